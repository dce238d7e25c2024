// The super exchange: the end time and the entries the server pushes, into their store.
#include "net/handlers/MessageHandler.h"

#include "features/trade/exchange/SuperExchangeManager.h"

// The text is passed on unparsed; the manager stores it and updates the view if one is open.
void MessageHandler::handle_SUPER_EXCHANGE_INFO_RES(const std::string& endTime)
{
    SuperExchangeManager::Instance()->updateEndTime(endTime);
}

// Brings one entry per message. Both lists come in by reference because the manager empties them,
// so they hold nothing after this call.
void MessageHandler::handle_SUPER_EXCHANGE_INFO_NOTIFY_REQ(std::vector<std::unique_ptr<ArticleElement>>& give,
                                                           std::vector<std::unique_ptr<ArticleElement>>& get,
                                                           int16_t id, int8_t vipLevel, int32_t cost, int8_t payWay,
                                                           int8_t totalCount, int8_t usedCount)
{
    SuperExchangeManager::Instance()->addNewItem(give, get, id, vipLevel, cost, payWay, totalCount, usedCount);
}
