// The server's messages for activities and their awards, recharge goods and records, the banked experience
// panel and the red packets.
#include "net/handlers/MessageHandler.h"

#include "core/CCNotificationCenter.h"
#include "core/ccMacros.h"
#include "features/activities/ActiveDetailDialog.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/ActiveView.h"
#include "features/activities/ActivityDataManager.h"
#include "features/activities/GetMultiExp.h"
#include "features/activities/MarketActive.h"
#include "features/activities/RechargeRecord.h"
#include "features/activities/RedPacketDataManager.h"
#include "features/activities/recharge_data_manager.h"
#include "ui/TipsCenter.h"

namespace {
constexpr int kBuyPowerTipKind = 2;
}  // namespace

void MessageHandler::handle_TIMES_EXP_INFO_RES(int32_t doubleBank, int32_t doubleCapacity, const std::string& doubleText,
                                               int32_t trebleBank, int32_t trebleCapacity, const std::string& trebleText)
{
    // An open panel keeps what it shows.
    GetMultiExp::openWithInfo(doubleBank, doubleCapacity, doubleText, trebleBank, trebleCapacity, trebleText);
}

void MessageHandler::handle_TIMES_EXP_CONFIRM_GAIN_RES(int8_t kind, int32_t newBank)
{
    // The panel pointer is tested because the reply can come after the panel has closed; the new
    // bank value is then dropped.
    if (GetMultiExp* panel = GetMultiExp::openedView) panel->updateAfterGet(kind, newBank);
}

void MessageHandler::handle_REDPACKETS_NOTIFY_REQ(int32_t packetId, int8_t kind, int32_t amount, const std::string& sender)
{
    RedPacketDataManager::Instance()->addRedPacketData(packetId, kind, amount, sender);
}

void MessageHandler::handle_REDPACKETS_RECEIVE_RES(int32_t packetId, int8_t result)
{
    RedPacketDataManager::Instance()->removeRedpacketData(packetId, result);
}

void MessageHandler::handle_GET_ACTIVITIES_INFO_RES(std::vector<std::unique_ptr<ActivityData>>& activities)
{
    // Picks the overload for owning pointers, which only borrows the entries. The message's list
    // still owns them afterwards and frees them with itself.
    ActivityDataManager::Instance()->receivedServerData(activities);
}

void MessageHandler::handle_GET_WORLD_BOSS_INFO_RES(std::vector<std::unique_ptr<WorldBossRuntimeData>>& bosses)
{
    cocos2d::CCLog("handle_GET_WORLD_BOSS_INFO_RES");
    // With the activity window open, the manager takes the bosses over and leaves this list empty.
    // With it closed, the list stays untouched and its owner frees the bosses.
    ActivityDataManager::Instance()->receivedWorldBossData(bosses);
}

void MessageHandler::handle_GET_ACTIVE_RES_DATA_RES(int32_t typeId, std::vector<std::unique_ptr<ActiveResData>>& activities,
                                                    std::vector<std::string>& processes, const std::string& states,
                                                    const std::string& leftCounts)
{
    // Both lists go on as non-const references, so the receiver may move the entries out; nothing
    // here reads them after the call.
    ActiveMgr::Instance()->receiveTypeData(typeId, activities, processes, states, leftCounts);
}

void MessageHandler::handle_GET_ACTIVE_AWARD_DATA_RES(int32_t activeId, std::vector<std::unique_ptr<ClientTradeItem>>& firstAwards,
                                                      std::vector<std::unique_ptr<ClientTradeItem>>& secondAwards,
                                                      int16_t vipLevel, int8_t times)
{
    ActiveMgr::Instance()->receiveAwardData(activeId, firstAwards, secondAwards, vipLevel, times);
}

void MessageHandler::handle_GAIN_ACTIVE_AWARD_RES(int32_t activeId, int8_t result, const std::string& text)
{
    ActiveMgr::Instance()->gainActiveResponse(activeId, result, text);
}

void MessageHandler::handle_NOTIFY_ACTIVE_STATE_UPDATE(int32_t typeId, int32_t activeId, int8_t state)
{
    ActiveMgr::Instance()->notifyStateUpdate(typeId, activeId, state);
}

void MessageHandler::handle_GET_RECHAGE_GOODS_INFO_RES(std::vector<std::unique_ptr<RechargeItem>>& items)
{
    recharge_data_manager* goods = recharge_data_manager::Instance();
    // The old goods go first because each reply is treated as the complete list. Were they cleared
    // after the loop, the new goods would be lost as well.
    goods->clearAllOldData();
    for (std::unique_ptr<RechargeItem>& item : items) {
        // Ownership moves to the data manager one item at a time, and null items are left out.
        if (item) goods->addRechargeItem(std::move(item));
    }
    // After the moves only empty pointers remain in the list, so clearing it frees no goods.
    items.clear();
    // Posted after the last item is added, so observers find the finished list. An empty reply
    // posts it too, which lets them learn that the old goods are gone.
    cocos2d::CCNotificationCenter::sharedNotificationCenter()->postNotification(recharge_data_manager::kRechargeDataResp);
}

void MessageHandler::handle_GET_RECHARGE_RECORD_RES(int32_t page, int32_t pageCount,
                                                    std::vector<std::unique_ptr<PlayerRechargeOrderInfo>>& orders)
{
    // A page that arrives after its screen closed is dropped.
    if (RechargeRecord* records = RechargeRecord::openedView) records->updateByDate(page, pageCount, orders);
}

// The server's last-recharge notice and activity notice carry nothing the client shows.
void MessageHandler::handle_GET_LAST_RECHARGE_INFO_REQ(std::vector<std::unique_ptr<PlayerRechargeOrderInfo>>& orders) {}

void MessageHandler::handle_GET_ACTIVE_NOTICE_RES(const std::string& text) {}

// The detail dialog shows the dungeon's sign-up and keeps its reset information.
void MessageHandler::handle_INSTANCE_SIGN_UP_RES(const std::string& instanceId, int8_t state)
{
    // The dialog gets the dungeon's id along with the state, since the reply may belong to another
    // dungeon than the one on show. Without an open dialog the reply is dropped.
    if (ActiveDetailDialog* detail = ActiveDetailDialog::openedView) detail->updateSignUpState(instanceId, state);
}

void MessageHandler::handle_RESET_ISNTANCE_INFO_RES(const std::string& instanceId, int32_t value1, int32_t value2)
{
    // Unlike data kept by a manager, these two values have no other holder here: with no dialog
    // open they are gone.
    if (ActiveDetailDialog* detail = ActiveDetailDialog::openedView) detail->updateResetInfo(instanceId, value1, value2);
}

// A power purchase says how it went and the power line shows the new value.
void MessageHandler::handle_BUY_POWER_RES(int8_t result, const std::string& text)
{
    // The server words the outcome itself, for success and failure alike; an empty text shows no
    // tip.
    if (!text.empty()) TipsCenter::Instance()->addMessage(text, kBuyPowerTipKind);
    // Refreshed whatever the result code says, as the line is drawn afresh and not adjusted by an
    // amount from this message.
    if (ActiveView* view = ActiveView::openedView) view->refreshPower();
}

void MessageHandler::handle_GET_ACTIVE_TYPE_NAMES_RES(std::vector<std::string>& names)
{
    // An open window keeps its segments.
    MarketActive::openWithNames(names);
}

void MessageHandler::handle_GET_ACTIVE_RES_TYPE_DATA_RES(const std::string& segmentName,
                                                         std::vector<std::unique_ptr<ActiveResTypeData>>& types)
{
    cocos2d::CCLog("typeName: %s", segmentName.c_str());
    // The cast makes the argument match %ld, because size_t need not have the width of long on
    // every platform.
    cocos2d::CCLog("Active size: %ld", static_cast<long>(types.size()));
    // The segment name travels with the types so that the window can tell which segment they
    // belong to. If the window has closed meanwhile, the types stay in the message's list and are
    // freed with it.
    if (MarketActive* window = MarketActive::openedView()) window->setActiveTypesBySegName(segmentName, types);
}
