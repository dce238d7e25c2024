// Item and drop messages: templates, item records, container contents and ground drops.
#include "net/handlers/MessageHandler.h"

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCNumbers.h"
#include "core/CCNotificationCenter.h"
#include "core/ccMacros.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagView.h"
#include "features/items/DroppingManager.h"
#include "features/items/NewGoodThingPrompt.h"
#include "features/quests/guide/GuideWindows.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "roles/Hero.h"
#include "features/items/player_look_detail.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;

namespace {
constexpr const char* kPlayerDetailTabsKey = "playerLookDetailTab";
const CCPoint kPlayerDetailTabsPosition(-150, 0);
constexpr int kPlayerDetailView = 12;
// On platforms where int64_t is not long long, the two vector types are unrelated, so the ids are
// copied one by one into the type the bag store's calls take.
std::vector<long long> toCellIds(const std::vector<int64_t>& ids)
{
    return std::vector<long long>(ids.begin(), ids.end());
}

// The notification centre calls its observers before postNotification returns, so the store must
// already hold the change when this runs. A whole container being replaced is posted with -1 for
// index, item and previous item.
void postBagChange(int8_t container, int32_t index, int64_t itemId, int64_t previousId)
{
    CCNotificationCenter::sharedNotificationCenter()->postNotification(
        BagDataManager::kBagChange, BagEventObject::create(container, index, itemId, previousId));
}

constexpr int8_t kNewItems = 1;

// Kinds 0 to 3 hand every record to the bag store; others (negative ones too) are dropped.
template <typename Record>
void addItems(int8_t kind, std::vector<std::unique_ptr<Record>>& items, const char* changedLog)
{
    // A refused batch stays in the caller's vector, which still owns the records and frees them.
    if (kind < 0 || kind > 3) {
        return;
    }
    BagDataManager* bag = BagDataManager::Instance();
    if (kind == 2) {
        // The text is passed in as a format, so it must hold %ld and then %s, in that order, to
        // match these two arguments.
        CCLOG(changedLog, static_cast<long>(items.size()), "handle_MULTI_ITEM_INFO_RES");
    }
    std::vector<int64_t> ids;
    for (std::unique_ptr<Record>& item : items) {
        // The id is read first because release() leaves the pointer null. From then on the vector
        // no longer frees the record.
        const int64_t id = item->itemId;
        ids.push_back(id);
        bag->addItem(item.release());
        // Kind 2 announces each record only after it has been handed to the store, so an observer
        // that looks the id up there finds the new state.
        if (kind == 2) {
            CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kItemChange,
                                                                               BoxedInt64::create(id));
        }
    }
    // After the loop the vector holds nothing but null pointers, so it is emptied before the
    // caller gets it back.
    items.clear();
    // New items fly into the bag unless the bag or the stove shows them already.
    if (kind == kNewItems && BagView::openedView == nullptr && guide::open<guide::BaGuaStovePanel>() == nullptr) {
        if (MainUIPage* page = MainUIPage::existing()) {
            page->showNewItemsAni(ids);
        }
    }
}
// Another player's detail view as the first page of its own tab bar, shaded under the windows.
player_look_detail* openPlayerDetail(int32_t playerId)
{
    UDTabBar* bar = UDTabBar::create(Strings::shared()->strArrayForKey(kPlayerDetailTabsKey));
    // The view is built only if the bar exists, so the one null test below covers a failure of
    // either.
    player_look_detail* view = bar != nullptr ? player_look_detail::createView() : nullptr;
    if (view == nullptr) {
        CCLOG("[ERROR] %s: the player detail view cannot be built", "handle_GET_EQUIPTABLE_RES");
        return nullptr;
    }
    // The id is set before the view becomes a page of the bar, so the view already knows its
    // player when it is first shown.
    view->set_player_id(playerId);
    // With no main menu open the bar gets a null delegate and there is no view type to switch. The
    // bar is shown all the same.
    MainMenuPage* menu = MainMenuPage::openedView;
    bar->setDelegate(menu);
    bar->defaultViewAtIndex(view, 0);
    if (menu != nullptr) {
        menu->setViewType(kPlayerDetailView);
    }
    bar->setPosition(kPlayerDetailTabsPosition);
    UIHandle::Instance()->addChildWithShader(bar);
    return view;
}
} // namespace

// This handler and the next two store templates, not owned items. An item record points to its
// template by articleId, which is how ItemIcon finds the picture and colour for a record.
void MessageHandler::handle_QUERY_ARTICLE_RES(Article& article)
{
    BagDataManager::Instance()->addNormalArticle(article);
}

void MessageHandler::handle_QUERY_EQUIPMENT_RES(EquipArticle& article)
{
    BagDataManager::Instance()->addEquipArticle(article);
}

void MessageHandler::handle_QUERY_USEABLEITEM_RES(UseableArticle& article)
{
    BagDataManager::Instance()->addUseableArticle(article);
}

void MessageHandler::handle_QUERY_KNAPSACK_RES(int8_t container, std::vector<int64_t>& itemIds)
{
    CCLOG("bag container: %d", container);
    BagDataManager* bag = BagDataManager::Instance();
    std::vector<long long> cells = toCellIds(itemIds);
    // The order matters here: the cells are replaced first, then observers are told, then the
    // capacity is checked against the new contents. The check is made for the bag alone.
    bag->setItemIdsInContainer(static_cast<kItemsContainerType>(container), cells);
    postBagChange(container, -1, -1, -1);
    if (container == kContainerBag) {
        bag->checkCapacity();
    }
}

void MessageHandler::handle_MULTI_ITEM_INFO_RES(int8_t kind, std::vector<std::unique_ptr<Item>>& items)
{
    addItems(kind, items, "items size: %ld [%s]");
}

void MessageHandler::handle_MULTI_EQUIPMENT_ITEM_INFO_RES(int8_t kind, std::vector<std::unique_ptr<EquipItem>>& items)
{
    addItems(kind, items, "equipment items size: %ld [%s]");
}

void MessageHandler::handle_DELETE_ITEM_NOTIFY_REQ(std::vector<int64_t>& itemIds)
{
    CCLOG("%s, %ld", "handle_DELETE_ITEM_NOTIFY_REQ", static_cast<long>(itemIds.size()));
}

void MessageHandler::handle_GET_EQUIPTABLE_RES(int32_t playerId, std::vector<int64_t>& itemIds)
{
    Hero* hero = Hero::Instance();
    // The hero and its info are both tested before the id is compared. The hero's own equipment
    // goes straight to the store and opens no window.
    if (hero != nullptr && hero->getInfo() != nullptr && hero->getId() == playerId) {
        std::vector<long long> cells = toCellIds(itemIds);
        BagDataManager::Instance()->setItemIdsInContainer(kContainerEquipment, cells);
        return;
    }
    // A detail view that is already open is reused, and set_item below is given the player id
    // along with the items, so the view can move on to another player. If no view can be built,
    // the reply is dropped.
    player_look_detail* view = player_look_detail::openedView;
    if (view == nullptr) {
        view = openPlayerDetail(playerId);
    }
    if (view != nullptr) {
        view->set_item(playerId, itemIds);
    }
}

void MessageHandler::handle_GET_NEW_NBTHING_REQ(int64_t itemId, int32_t index, int32_t iconId, int8_t colorType,
                                                const std::string& name, const std::string& description, int8_t kind)
{
    NewGoodThingPrompt::showForServer(itemId, index, iconId, colorType, name, description, kind);
}

void MessageHandler::handle_KNAPSACK_CELL_NOTIFY_REQ(int8_t container, int32_t index, int64_t itemId)
{
    CCLOG("%s, type %d, index %d, iid %lld", "handle_KNAPSACK_CELL_NOTIFY_REQ", container, index,
          static_cast<long long>(itemId));
    BagDataManager* bag = BagDataManager::Instance();
    // The call that overwrites the cell also returns what was in it. This is the one point where
    // the old id can be had, and both the notification and the guide check below need it.
    const int64_t previousId =
        bag->setItemIdAtIndexInContainer(static_cast<kItemsContainerType>(container), index, itemId);
    CCLOG("oldIId: %lld", static_cast<long long>(previousId));
    postBagChange(container, index, itemId, previousId);
    Global* global = Global::Instance();
    // Once all guides are finished, neither the item lookup nor the guide message is made.
    if (!global->isFinishAllGuide()) {
        // An emptied cell still tells the tutorial which item was there.
        const int64_t checked = itemId > 0 ? itemId : previousId;
        // For example, a cell that held item 900 and is now sent as 0 gives previousId 900, and
        // item 900 is looked up. If the store has no record for the id, nothing is sent.
        if (Item* item = bag->getItem(checked)) {
            // The trailing nullptr ends the variable argument list of CCArray::create and must
            // stay last.
            global->sendGuideCheckNotify(CCArray::create(CCInteger::create(BagDataManager::kGuideCheckItem),
                                                         CCInteger::create(item->articleId), nullptr));
        }
    }
    if (container == kContainerBag) {
        bag->checkCapacity();
    }
}

void MessageHandler::handle_USE_ITEM_RES(int32_t articleId, int8_t result)
{
    CCLOG("handle_USE_ITEM_RES result type: %d", result);
    // Zero leaves the article's state as it is; any other result, negative ones included, calls
    // cleanArticleCold.
    if (result != 0) {
        BagDataManager::Instance()->cleanArticleCold(articleId);
    }
}

void MessageHandler::handle_UNLOCK_KNAPSACK_CELL_REQ(int8_t container, int16_t firstIndex, int32_t cellCount,
                                                     int32_t seconds, std::vector<int16_t>& prices)
{
    if (container == kContainerBag) {
        // The store takes the seconds before the cell count, the reverse of the message's order.
        // Both are plain integers, so swapping them would still compile.
        BagDataManager::Instance()->setCurOpeningGridData(firstIndex, seconds, cellCount, prices);
    }
}

void MessageHandler::handle_DROP_ITEM_CONTAINER_ADD_NOTIFY(int64_t containerId, int64_t x, int64_t y, int8_t copyright,
                                                           std::vector<std::unique_ptr<DropItem>>& items)
{
    // The size is logged before the call because the manager gets the vector by non-const
    // reference and may empty it.
    CCLOG("%s, %ld", "handle_DROP_ITEM_CONTAINER_ADD_NOTIFY", static_cast<long>(items.size()));
    DroppingManager::onContainerAdded(containerId, x, y, copyright, items);
}

void MessageHandler::handle_DROP_ITEM_DEL_NOTIFY(int64_t containerId, int8_t index)
{
    // The index is the drop's key within its container, so it takes both values to name one drop.
    DroppingManager::onItemRemoved(containerId, index);
}
