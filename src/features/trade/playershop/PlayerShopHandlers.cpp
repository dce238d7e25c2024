// The player-shop messages: the server opens the browser, the own-shop list, the creation window
// and the management window by sending them; later messages refresh what is open.
#include "net/handlers/MessageHandler.h"

#include "app/GlobalUI.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/trade/playershop/PlayerShop_maintain.h"
#include "features/trade/playershop/PlayerShop_player.h"
#include "features/trade/playershop/PlayerShop_self.h"
#include "ui/AlertView.h"
#include "ui/UIHandle.h"

namespace {
// Any other result is treated as a failure.
constexpr int8_t kSucceeded = 1;

void alertIfAny(const std::string& text)
{
    // An empty text means the server has nothing to tell the player, so no alert appears.
    if (!text.empty()) AlertView::Instance()->show(text.c_str());
}

void setShopPrice(int64_t itemId, int32_t price)
{
    // Writes to the shared item record, which other views read too. An id the bag manager does not
    // know is skipped.
    if (Item* item = BagDataManager::Instance()->getItem(itemId)) item->shopPrice = price;
}
}  // namespace

void MessageHandler::handle_PLAYER_SHOP_LIST_RES(int16_t page, int16_t pageCount,
                                                 std::vector<std::unique_ptr<PlayerStoreCount>>& shops)
{
    // An open browser is refilled in place, so turning a page does not stack a second window. Only
    // when none is open is one created, centred and added.
    if (PlayerShop_player* browser = PlayerShop_player::openedView()) {
        browser->initPlayerStoreList(page, pageCount, shops);
        return;
    }
    if (PlayerShop_player* browser = PlayerShop_player::createWithData(page, pageCount, shops)) {
        browser->setPosition(ScreenCenter());
        UIHandle::Instance()->addChildWithShader(browser);
    }
}

void MessageHandler::handle_PLAYER_SHOP_GET_CARGO_LIST_RES(int32_t shopId, const std::string& shopName, int64_t shopKey,
                                                           const std::string& ownerName,
                                                           std::vector<std::unique_ptr<GameCommodity>>& goods)
{
    // Goods are shown only inside an open browser; a reply that arrives after it was closed is
    // dropped.
    if (PlayerShop_player* browser = PlayerShop_player::openedView()) {
        browser->initPlayerStoreInfo(shopId, shopName, shopKey, ownerName, goods);
    }
}

void MessageHandler::handle_PLAYER_SHOP_COMMODITY_UPDATE_RES(int64_t goodsId, int16_t count)
{
    // Passes on the goods id and its new count; like the goods list, it has no effect without an
    // open browser.
    if (PlayerShop_player* browser = PlayerShop_player::openedView()) browser->refreshPlayerShopData(goodsId, count);
}

void MessageHandler::handle_MY_SHOP_LIST_RES(std::vector<std::unique_ptr<PlayerStoreCount>>& shops)
{
    // Same pattern as the browser: refill the open list, or else create one, and do nothing if
    // creation returns null.
    if (PlayerShop_maintain* list = PlayerShop_maintain::openedView()) {
        list->initWithShopList(shops);
        return;
    }
    if (PlayerShop_maintain* list = PlayerShop_maintain::createWithShopList(shops)) {
        list->setPosition(ScreenCenter());
        UIHandle::Instance()->addChildWithShader(list);
    }
}

void MessageHandler::handle_CREATE_SHOP_RES(int16_t hot, int32_t money)
{
    // A repeated reply updates the hot and money figures of the open window instead of opening
    // another.
    if (PlayerShop_create* view = PlayerShop_create::openedView()) {
        view->initWithData(hot, money);
        return;
    }
    if (PlayerShop_create* view = PlayerShop_create::createWithData(hot, money)) {
        view->setPosition(ScreenCenter());
        UIHandle::Instance()->addChildWithShader(view);
    }
}

void MessageHandler::handle_MY_SHOP_VIEW_RES(int16_t taxRate, int16_t hot, int32_t dayCost, int32_t hourCost,
                                             PlayerStoreCount& shop)
{
    // The record is copied out of the message, which is only borrowed here, and the unique_ptr
    // hands that copy over to the window.
    PlayerShop_self::openWithRecord(
        std::make_unique<HeroStoreInfo>(HeroStoreInfo::fromView(taxRate, hot, dayCost, hourCost, shop)));
}

void MessageHandler::handle_QUERY_PLAYER_SHOP_COMMODITY_RES(int32_t shopId, int8_t container,
                                                            std::vector<std::unique_ptr<RealItemCommodity>>& commodities)
{
    std::vector<long long> ids;
    // An upper bound, as null entries are skipped: five entries with one null give four ids.
    ids.reserve(commodities.size());
    for (const std::unique_ptr<RealItemCommodity>& entry : commodities) {
        if (entry) {
            // Prices go in before the ids and the notification. Posting calls the observers at
            // once, so whatever they redraw must already be in place.
            setShopPrice(entry->itemId, entry->price);
            ids.push_back(entry->itemId);
        }
    }
    // An empty reply still goes through with an empty list, so a shelf whose last item is gone is
    // updated as well.
    BagDataManager::Instance()->setItemIdsInContainer(static_cast<kItemsContainerType>(container), ids);
    // The shelf grids over that container redraw.
    cocos2d::CCNotificationCenter::sharedNotificationCenter()->postNotification(
        BagDataManager::kBagChange, BagEventObject::create(container, -1, -1, -1));
}

void MessageHandler::handle_EDIT_PLAYER_SHOP_COMMODITY_RES(int8_t result, const std::string& text, int64_t itemId,
                                                           int32_t price)
{
    // Shown before the result is tested, so the reason for a refusal reaches the player.
    alertIfAny(text);
    if (result != kSucceeded) return;
    // The view is handed only the item id, so the record has to hold the new price first.
    setShopPrice(itemId, price);
    if (PlayerShop_self* view = PlayerShop_self::openedView()) view->setItemPrice(itemId);
}

void MessageHandler::handle_MY_SHOP_EDIT_RES(int8_t, const std::string& text)
{
    // The result is left unnamed because success and failure are treated alike: the text is the
    // only effect.
    alertIfAny(text);
}

void MessageHandler::handle_MY_SHOP_MONEY_OPERATE_RES(int8_t, const std::string& text)
{
    // No window is refreshed from this reply; it only reports the outcome of the money operation.
    alertIfAny(text);
}

void MessageHandler::handle_MY_SHOP_OPERATE_RES(int8_t result, const std::string& text)
{
    if (result == kSucceeded) {
        // Only the business part is asked to reload, and only after success; a failure changes
        // nothing on screen but the alert.
        if (PlayerShop_self* view = PlayerShop_self::openedView()) view->reloadData(kPlayerShopUpdateBusiness);
    }
    alertIfAny(text);
}
