// NPC shops: goods lists into the shop store, and the server's answers as alerts.
#include "net/handlers/MessageHandler.h"

#include "core/ccMacros.h"
#include "features/trade/mall/FastStore.h"
#include "features/trade/mall/MallPage.h"
#include "features/trade/shop/shop_manager.h"
#include "features/trade/rareshops/HongYun.h"
#include "hud/MainUIPage.h"
#include "ui/AlertView.h"

namespace {
// No icon of its own: the item tip keeps the one it shows.
constexpr int32_t kKeepIcon = -1;
} // namespace

void MessageHandler::handle_SHOP_GET_CARGO_LIST_RES(int32_t shopId, int8_t flag, std::vector<std::unique_ptr<GameCommodity>>& goods)
{
    shop_manager::Instance()->push_shop_data(shopId, static_cast<uint8_t>(flag), &goods);
}

void MessageHandler::handle_NEW1_MORAL_SHOP_CARGO_LIST_RES(int32_t shopId, int8_t flag, int32_t fortune, int32_t extraValue,
                                                           int32_t refreshCost, std::vector<std::unique_ptr<GameCommodity>>& goods)
{
    // Only the open fortune shop takes this list; otherwise it is dropped with the message.
    HongYun* panel = HongYun::singleton;
    if (!panel) return;
    shop_manager::Instance()->push_shop_data(shopId, static_cast<uint8_t>(flag), &goods);
    panel->setShopId(shopId);
    panel->setHongYunValue(fortune);
    panel->setExtraValue(extraValue);
    panel->setRefreshConsume(refreshCost);
    panel->deploy();
}

void MessageHandler::handle_MORAL_STANDING_NOTIFY_REQ(int32_t fortune)
{
    if (HongYun* panel = HongYun::singleton) panel->setHongYunValue(fortune);
}

void MessageHandler::handle_SHOP_BUY_GOODS_RES(int32_t shopId, const std::string&, int32_t, int8_t result, int32_t)
{
    // A quick buy waiting for its item learns here that the shop refused the purchase.
    if (FastStore* store = FastStore::existing()) store->buyAnswered(shopId, result);
}

void MessageHandler::handle_GET_ACTIVITY_SHOP_RES(std::vector<std::unique_ptr<ActivityComodity>>& first,
                                                  std::vector<std::unique_ptr<ActivityComodity>>& second)
{
    // Offers that arrive while the mall is closed are dropped.
    if (MallPage* mall = MallPage::openedView) mall->updateLimitCommodity(first, second);
}

void MessageHandler::handle_DIRECT_COMMODITY_RES(int32_t id, std::vector<std::unique_ptr<GameCommodity>>& goods)
{
    FastStore::shared()->initWithData(id, goods);
}

void MessageHandler::handle_SHOP_ITEM_DETAIL_QUERY_RES(int64_t commodityId, const std::string& text)
{
    CCLOG("%s:%s", "handle_SHOP_ITEM_DETAIL_QUERY_RES", text.c_str());
    shop_manager::Instance()->push_wait_data(commodityId, kKeepIcon, text);
}

void MessageHandler::handle_SHOP_DELETE_GOODS_REQ(int32_t shopId, std::vector<int64_t>& commodityIds)
{
    shop_manager::Instance()->delectGoods(shopId, commodityIds);
}

void MessageHandler::handle_SHOP_WINDOW_INFO_NPC_REQ(int32_t shopId, const std::string& shopName, int8_t secret,
                                                     int8_t payOrder, int32_t articleId,
                                                     const std::string& currencyArticleName, int32_t iconId)
{
    // The store logs what it takes.
    shop_manager::Instance()->storeNpcShopInfo(shopId, shopName, secret, payOrder, articleId, currencyArticleName, iconId);
    if (MainUIPage* page = MainUIPage::existing()) {
        page->open_npc_shop(shopId, shopName);
    }
}

void MessageHandler::handle_GOLD_INGOT_SHOP_OPEN_RES(const std::string& text)
{
    GameAlert::Instance()->shoppingGuide(text);
}
