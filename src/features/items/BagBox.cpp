/*
 * Shows one item container as pages of cells, built by index from BagDataManager and then patched
 * or rebuilt as change events arrive. Touches enter at pageCellTouchedForTimes: locked cells
 * branch off first, a box delegate takes the rest if one is set, and otherwise the cell gets a
 * button and a tip whose choices come back through doThingWithItem. The selection, light, tip and
 * opening index are shared by these paths, and reloadData resets them together. Observers, tip and
 * discard question last from onEnter to onExit at most.
 */
#include "features/items/BagBox.h"

#include <algorithm>
#include <cmath>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "app/media_manager.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCString.h"
#include "features/items/forging/Forging_break_Node.h"
#include "features/items/BagItemCell.h"
#include "features/items/OpenBagGrid.h"
#include "features/items/SliptItemDialog.h"
#include "hud/MainMenuPage.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"
#include "ui/CommonRewardWin.h"
#include "ui/TipsCenter.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/OutsideLight.h"

USING_NS_CC;

namespace {

constexpr const char* kCellLockedKey = "cellLocked";
constexpr const char* kEquipItemKey = "equipItem";
constexpr const char* kUseItemKey = "useItem";
constexpr const char* kThrowItemKey = "throwItem";
constexpr const char* kCannotSplitKey = "cannotSplit";
constexpr int kResolveWindow = 32;
// Children of the parent and of the cell container use this order; the item tip is added one
// higher, at 11, so it covers the opening-slot panel.
constexpr int kLightZOrder = 10;

// A missing string becomes an empty one, because building a std::string from a null pointer is
// undefined behaviour.
std::string text(const char* key) {
    const char* value = Strings::shared()->strForKey(key);
    return value ? value : "";
}

CCNotificationCenter* center() {
    return CCNotificationCenter::sharedNotificationCenter();
}

}  // namespace

// The returned box is autoreleased, so the caller must add it to a parent or retain it. A box that
// fails to initialise is deleted at once and has not entered the autorelease pool.
BagBox* BagBox::create(int rows, int capacity, kItemsContainerType container, bool ignoreGray) {
    auto* box = new BagBox();
    if (box->initBox(rows, capacity, container, ignoreGray)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool BagBox::initBox(int rows, int capacity, kItemsContainerType container, bool ignoreGray) {
    // The grid asks for its cells while it is set up, so the box must know its container first.
    m_capacity = capacity;
    m_container = container;
    // The bag ignores the caller's flag and keeps false; other containers take it as given.
    // gridCellAtIndex passes the result to the item cells it builds.
    m_ignoreGrayState = container == kContainerBag ? false : ignoreGray;
    if (!initWithGrid(rows, kColumns, this, 0, kHorizontalGap, kVerticalGap)) return false;
    setTouchEventTimes(2);
    return true;
}

// Unregisters here as well, for a box destroyed while still observing: the notification center
// keeps plain pointers and would call a dead object. The light is not released, since its parent
// node owns it.
BagBox::~BagBox() {
    if (m_observing) center()->removeAllObservers(this);
    CC_SAFE_RELEASE(m_tip);
    CC_SAFE_RELEASE(m_mark);
}

void BagBox::onEnter() {
    UDPageViewGrid::onEnter();
    // The flag keeps registration and removal paired, so a repeated onEnter does not register the
    // same handlers twice.
    if (!m_observing) {
        center()->addObserver(this, callfuncO_selector(BagBox::containerChanged), BagDataManager::kBagChange,
                              nullptr);
        if (m_container == kContainerBag) {
            center()->addObserver(this, callfuncO_selector(BagBox::openGridIdxChange),
                                  BagDataManager::kCurOpeningGrid, nullptr);
        }
        m_observing = true;
    }
}

void BagBox::onExit() {
    if (m_observing) {
        center()->removeAllObservers(this);
        m_observing = false;
    }
    // Questions raised by throwItem name this box as their delegate, so they are withdrawn before
    // the box leaves the screen. With both pending values back at -1, an answer that still came
    // would send nothing.
    if (AlertView* alerts = AlertView::existing()) alerts->removeMsgsForDelegateOrTarget(this);
    m_pendingDiscard = -1;
    m_pendingDiscardItem = -1;
    // The tip calls this grid back: it must not outlive the grid's stay on screen.
    dropTip();
    UDPageViewGrid::onExit();
}

// A null message is skipped, so callers can pass a factory result straight in.
void BagBox::send(Message* message) {
    if (message) NetworkLogic::send_message(message);
}

// Null means either that no cell exists at the index or that it is of another type; callers have
// to test for it.
BagItemCell* BagBox::itemCellAt(int index) {
    return dynamic_cast<BagItemCell*>(getCellAtIndex(index));
}

int BagBox::numberOfCellsInPageView(UDPageViewGrid*) {
    // The larger number wins. With a capacity of 160 and 155 slots in the store there are 160
    // cells, the last five drawn locked; with 170 slots there are 170 cells and none is locked for
    // lying past the end.
    return std::max(m_capacity, BagDataManager::Instance()->getItemsCountInContainer(m_container));
}

UDPageCell* BagBox::gridCellAtIndex(UDPageViewGrid*, int index) {
    BagDataManager* bag = BagDataManager::Instance();
    const int size = bag->getItemsCountInContainer(m_container);
    BagItemCell* cell = nullptr;
    if (index >= size) {
        cell = BagItemCell::create(BagItemCell::kLockedId, true, false, false, false, true);
    } else {
        const long long id = bag->getItemIdAtIndexInContainer(m_container, index);
        // Inside the container's size a locked id is drawn as an empty slot; the locked look is
        // for indexes past the end.
        if (id == BagItemCell::kEmptyId || id == BagItemCell::kLockedId) {
            const bool shelf =
                m_container >= kContainerPlayerShopFirst && m_container <= kContainerPlayerShopLast;
            cell = BagItemCell::create(BagItemCell::kEmptyId, shelf, false, false, false, true);
        } else {
            cell = BagItemCell::create(id, true, true, false, false, m_ignoreGrayState);
            if (cell) cell->setCanCold(true);
        }
    }
    if (!cell) return nullptr;
    cell->setTag(index);
    // A rebuilt cell knows nothing of a running unlock, so the countdown is put back from the
    // store's end time and total, and the index is noted for openGridIdxChange to clear later.
    if (m_container == kContainerBag && index == bag->getOpeningGridIndex()) {
        cell->openingCell(bag->getOpeningGridEndTime(), bag->getOpeningGridTotalSeconds());
        m_shownOpeningIndex = index;
    }
    return cell;
}

void BagBox::reloadData() {
    CCLog("bagbox reload data");
    // The tip hangs on the grid's parent, so rebuilding the cells would not remove it.
    dropTip();
    m_highlight = nullptr;  // goes with the container's children
    m_selectedIndex = -1;
    m_lastTouchedIndex = -1;
    // Must be reset before the base class rebuilds: gridCellAtIndex sets it again on building the
    // opening cell, and a later reset would lose that.
    m_shownOpeningIndex = -1;
    UDPageViewGrid::reloadData();
}

void BagBox::containerChanged(CCObject* object) {
    auto* event = dynamic_cast<BagEventObject*>(object);
    // The notification is shared by the boxes of different containers, so events for another
    // container are dropped here.
    if (!event || event->getContainerType() != m_container) return;
    const int index = event->getIndex();
    // An index of -1 stands for the whole container and causes a full rebuild; other values patch
    // a single cell in place.
    if (index == -1) {
        reloadData();
        return;
    }
    BagItemCell* cell = itemCellAt(index);
    if (!cell) {
        CCLog("not found cell at index: %d", index);
        return;
    }
    const long long id = event->getItemId();
    if (id == BagItemCell::kEmptyId) {
        // The emptied cell stays where it is, so the indexes of the cells after it do not shift. A
        // tip or selection on it is dropped, because its item is gone.
        cell->initWithItemId(BagItemCell::kEmptyId, false, false, false, false, true);
        if (m_selectedIndex == index) unchoosCell();
        if (m_lastTouchedIndex == index) m_lastTouchedIndex = -1;
        return;
    }
    cell->initWithItemId(id, true, true, false, false, true);
    cell->setCanCold(true);
}

void BagBox::openGridIdxChange(CCObject*) {
    BagDataManager* bag = BagDataManager::Instance();
    const int first = bag->getOpeningGridIndex();
    // The same slot is still opening, so its running countdown is left alone. Otherwise the old
    // cell loses its opening state before the new one receives it: going from 40 to 41 clears 40
    // first.
    if (first == m_shownOpeningIndex) return;
    if (BagItemCell* old = itemCellAt(m_shownOpeningIndex)) old->removeOpeningState();
    m_shownOpeningIndex = first;
    if (BagItemCell* cell = itemCellAt(first))
        cell->openingCell(bag->getOpeningGridEndTime(), bag->getOpeningGridTotalSeconds());
}

// Only the bag and the depot react. In the bag, the slot now being opened shows its progress panel
// and other locked slots bring up the unlock window; the depot just shows a message. Elsewhere the
// touch does nothing.
void BagBox::lockedCellTouched(BagItemCell* cell) {
    const int index = cell->getIndex();
    if (m_container == kContainerBag) {
        if (index == BagDataManager::Instance()->getOpeningGridIndex()) {
            CCNode* parent = getParent();
            // A panel that is already open is refilled for this cell instead of putting a second
            // one on top.
            if (OpenBagGridInfo* info = OpenBagGridInfo::openedView) {
                info->initWithCell(cell);
            } else if (parent) {
                if (OpenBagGridInfo* made = OpenBagGridInfo::createWithCell(cell)) {
                    // The anchor has to count for the position, or the panel's corner instead of
                    // its middle would land on the parent's centre.
                    made->ignoreAnchorPointForPosition(false);
                    made->setAnchorPoint(CCPoint(0.5f, 0.5f));
                    const CCSize size = parent->getContentSize();
                    made->setPosition(CCPoint(size.width / 2, size.height / 2));
                    parent->addChild(made, kLightZOrder);
                }
            }
        } else if (!OpenBagGrid::openedView) {
            if (OpenBagGrid* window = OpenBagGrid::createWithGridIdx(index))
                UIHandle::Instance()->addChildAtCenter(window, 0, 0, 0);
        }
        return;
    }
    if (m_container == kContainerDepot) {
        std::string page;
        if (CCArray* numbers = Strings::shared()->strArrayForKey("chnNum")) {
            const int number = getCurrentPage();
            // Pages count from 0, so page 0 takes the first entry. Past the end of the list the
            // page word stays empty and the message is still shown.
            if (number >= 0 && static_cast<unsigned>(number) < numbers->count()) {
                if (auto* word =
                        dynamic_cast<CCString*>(numbers->objectAtIndex(static_cast<unsigned>(number)))) {
                    page = word->getCString();
                }
            }
        }
        const std::string message =
            formatWithParts(text(kCellLockedKey).c_str(), {text("tianGongKaiWu"), page, text("tian_ce")});
        TipsCenter::Instance()->addMessage(message, TipsCenter::kInstant);
    }
}

void BagBox::pageCellTouchedForTimes(UDPageViewGrid*, UDPageCell* touched, int times) {
    auto* cell = dynamic_cast<BagItemCell*>(touched);
    if (!cell) return;
    const int index = cell->getIndex();
    if (cell->isLocked()) {
        lockedCellTouched(cell);
        return;
    }
    // Empty cells skip this step: touching one neither hides the earlier button nor replaces the
    // remembered index.
    if (cell->hasItem()) {
        if (m_lastTouchedIndex != -1 && m_lastTouchedIndex != index) hideButtonOfLastTouchedCell();
        m_lastTouchedIndex = index;
    }
    // With a delegate set, the box's own button, light and tip are bypassed. The second touch on a
    // gray cell is swallowed; a first touch on it is still passed on.
    if (m_boxDelegate) {
        if (!(times == 2 && cell->getIsGray())) m_boxDelegate->bagCellTouchedForTimes(this, cell, times);
        return;
    }
    BagDataManager* bag = BagDataManager::Instance();
    Item* item = bag->getItem(cell->getIdentifier());
    Article* article = item ? bag->getArticleById(item->articleId, false) : nullptr;
    if (!item || !article) return;
    if (times == 2 && cell->isDoubleTouchMode()) {
        useItem(index);
        return;
    }
    // Equipment gets an equip button, and a usable article off cooldown gets a use button. An
    // article still cooling gets none but keeps its double-touch mode; an unusable one loses the
    // mode, so a second touch shows its tip again.
    if (cell->isDoubleTouchMode() && !cell->getIsGray()) {
        if (bag->getEquipArticle(item->articleId, false)) {
            cell->showButton(text(kEquipItemKey), kButtonFont);
        } else if (bag->isArticleUseable(item->articleId) && !bag->isUseableArticleColding(item->articleId)) {
            cell->showButton(text(kUseItemKey), kButtonFont);
        } else if (!bag->isArticleUseable(item->articleId)) {
            cell->enableDoubleTouchMode(false);
        }
    }
    showOutsideLight(cell);
    m_selectedIndex = index;
    ItemInfoView* tip = showItemInfoView(cell, true);
    // A gray cell still shows its tip, but without this delegate the tip's choices do not reach
    // doThingWithItem.
    if (tip && !cell->getIsGray()) tip->setDelegate(this);
}

void BagBox::showOutsideLight(UDPageCell* cell) {
    if (!cell || !m_pContainer) return;
    // A single light is made on first use and then moved from cell to cell. As a child of the
    // scrolling container it travels with the cells and can take a cell's position unconverted.
    if (!m_highlight) {
        m_highlight = OutsideLight::create(cell->getContentSize());
        if (!m_highlight) return;
        m_pContainer->addChild(m_highlight, kLightZOrder);
    }
    m_highlight->setAnchorPoint(cell->getAnchorPoint());
    m_highlight->setPosition(cell->getPosition());
}

void BagBox::dropTip() {
    if (!m_tip) return;
    ItemInfoView* tip = m_tip;
    // The field is cleared before the tip is touched, so a nested call finds nothing to drop. The
    // local pointer stays valid through the retain taken in showItemInfoView, which the release at
    // the end gives back.
    m_tip = nullptr;
    if (tip->getDelegate() == this) tip->setDelegate(nullptr);
    // A window that is leaving takes the tip along; only a running one is changed under way.
    if (tip->getParent() && tip->getParent()->isRunning()) tip->removeFromParentAndCleanup(true);
    tip->release();
}

ItemInfoView* BagBox::showItemInfoView(UDPageCell* cell, bool compare) {
    dropTip();
    if (!cell) return nullptr;
    const int index = cell->getIndex();
    // The id is read from the store, not from the cell. An empty or locked slot, or a grid without
    // a parent, gives no tip, and by then the previous one is already gone.
    const long long id = BagDataManager::Instance()->getItemIdAtIndexInContainer(m_container, index);
    CCNode* parent = getParent();
    if (id == BagItemCell::kEmptyId || id == BagItemCell::kLockedId || !parent) return nullptr;
    ItemInfoView* tip = ItemInfoView::create(cell, id, index, compare);
    if (!tip) return nullptr;

    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const CCSize size = tip->getContentSize();
    const CCPoint cellWorld = cell->convertToWorldSpace(CCPoint(0, 0));
    const bool leftHalf = cellWorld.x + cell->getContentSize().width / 2 < win.width / 2;
    // On a 640 high screen with the grid's top at 500, the tip's top goes to 560. A tip 580 high
    // is raised to 590 so that its bottom stays at 10; the last limit wins, which favours the
    // bottom edge.
    float top = convertToWorldSpace(CCPoint(0, getViewSize().height)).y + kTipRise;
    top = std::min(top, win.height - kTipMargin);
    top = std::max(top, size.height + kTipMargin);
    // Beside the grid, on the side away from the touched cell, so the cells stay free for the
    // second touch.
    const CCPoint gridLeft = convertToWorldSpace(CCPoint(0, 0));
    // Take a 960 wide screen, a grid from 300 to 700 and a tip 250 wide. A cell in the left half
    // gives x = 700 with a left anchor, so the tip covers 700 to 950; one in the right half gives
    // x = 300 with a right anchor, covering 50 to 300.
    float x = leftHalf ? convertToWorldSpace(CCPoint(getViewSize().width, 0)).x : gridLeft.x;
    x = leftHalf ? std::min(x, win.width - size.width) : std::max(x, size.width);
    // Matters for a tip wider than the screen, where the step before gives a negative x or one
    // beyond the right edge.
    x = std::clamp(x, 0.0f, win.width);
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(CCPoint(leftHalf ? 0.0f : 1.0f, 1.0f));
    tip->setPosition(parent->convertToNodeSpace(CCPoint(x, top)));
    parent->addChild(tip, kLightZOrder + 1);
    m_tip = tip;
    // The extra retain keeps the pointer valid even if the parent removes the tip on its own;
    // dropTip balances it.
    m_tip->retain();
    return tip;
}

void BagBox::unchoosCell() {
    // The cells stay here, unlike in reloadData, so the light must be taken off its parent
    // explicitly.
    if (m_highlight) m_highlight->removeFromParentAndCleanup(true);
    m_highlight = nullptr;
    m_selectedIndex = -1;
    dropTip();
}

void BagBox::hideButtonOfLastTouchedCell() {
    if (UDPageCell* cell = getCellAtIndex(m_lastTouchedIndex)) cell->hideButton();
}

void BagBox::arrange() {
    send(GameMessageFactory::construct_QUERY_KNAPSACK_REQ(static_cast<int8_t>(m_container), 1));
}

void BagBox::useItem(int index) {
    BagDataManager::Instance()->useItemAtIndex(index);
    hideButtonOfLastTouchedCell();
}

// Nothing is sent yet; the request waits for alertViewCallback. That step works from the stored
// item id, and the stored index serves getPendingDiscardIndex.
void BagBox::throwItem(int index) {
    m_pendingDiscard = index;
    m_pendingDiscardItem = BagDataManager::Instance()->getItemIdAtIndexInContainer(m_container, index);
    AlertView::Instance()->show(text(kThrowItemKey).c_str(), this, true);
}

void BagBox::alertViewCallback(AlertMsg&, kAlertBtnType button) {
    // The id is copied before the fields are cleared, so one question leads to one request at
    // most. If the item moved from slot 7 to slot 3 in the meantime, 3 is sent.
    const long long itemId = m_pendingDiscardItem;
    m_pendingDiscard = -1;
    m_pendingDiscardItem = -1;
    if (button != kAlertBtnSure || itemId <= 0) return;
    // The cell is named on the wire: the one that holds the asked item now, none once it left.
    const int index = BagDataManager::Instance()->getItemIndexInContainer(m_container, itemId);
    if (index >= 0) send(GameMessageFactory::construct_DISCARD_ITEM_REQ(index));
}

void BagBox::splitItem(int index) {
    BagDataManager* bag = BagDataManager::Instance();
    // A split needs a free slot for the new stack, so a full bag stops it before the dialog is
    // made.
    if (bag->isBagFull()) {
        AlertView::Instance()->show(text(kCannotSplitKey).c_str());
    } else {
        Item* item = bag->getItem(bag->getItemIdAtIndexInContainer(m_container, index));
        if (item && item->count > 1) {
            if (SliptItemDialog* dialog = SliptItemDialog::create()) {
                if (dialog->initWithItemId(item->itemId)) {
                    // The slot index travels with the dialog, and splitChosen reads it back for
                    // the request.
                    dialog->set_use_data(index);
                    dialog->set_target(this, sliptitem_selector(BagBox::splitChosen));
                    UIHandle::Instance()->addChildAtCenter(dialog, 0, 0, 0);
                }
            }
        }
    }
    hideButtonOfLastTouchedCell();
}

void BagBox::splitChosen(SliptItemDialog* dialog, int amount) {
    if (!dialog || amount < 1) return;
    send(GameMessageFactory::construct_SPLIT_ITEM_REQ(static_cast<int8_t>(m_container),
                                                      dialog->get_use_data(), amount));
}

void BagBox::resolveItem(int index) {
    // The resolve page belongs to the forging window, opened on its last tab.
    UICenter::Instance()->openWindows(kResolveWindow, -1);
    if (Forging_break_Node* page = Forging_break_Node::openedView) page->addItemToPutInByBagIdx(index);
}

void BagBox::doThingWithItem(const int& index, const int& action) {
    // Opening the resolve window closes the windows, this grid's among them: it lives to the frame's end.
    retain();
    autorelease();
    // The action codes come from the item tip. Codes 3 and 4 send the same request with a
    // different last argument, and 4 also hides the main menu page; codes outside 0 to 5 do
    // nothing.
    switch (action) {
        case 0:
            BagDataManager::Instance()->useItemAtIndex(index);
            hideButtonOfLastTouchedCell();
            break;
        case 1:
            splitItem(index);
            break;
        case 2:
            throwItem(index);
            break;
        case 3:
            send(GameMessageFactory::construct_ITEM_EXTENDS_OPERATE_REQ(index, 0));
            break;
        case 4:
            send(GameMessageFactory::construct_ITEM_EXTENDS_OPERATE_REQ(index, 1));
            if (MainMenuPage* menu = MainMenuPage::openedView) menu->hideMenuPage();
            break;
        case 5:
            resolveItem(index);
            break;
        default:
            break;
    }
}

void BagBox::unlockBagCell(int first, int count) {
    // The sound plays once for the whole range, not per cell. The range excludes its end: first 40
    // and count 5 unlock 40 to 44.
    if (media_manager* media = media_manager::existing()) media->playGameMusicByType(kUnlockSound, -1, false);
    for (int i = first; i < first + count; ++i) unlockBagCellAtIndex(i);
}

void BagBox::unlockBagCellAtIndex(int index) {
    if (BagItemCell* cell = itemCellAt(index)) {
        // The countdown is taken off before the cell unlocks, and its index is forgotten so that
        // openGridIdxChange does not look for it again.
        if (index == m_shownOpeningIndex) {
            cell->removeOpeningState();
            m_shownOpeningIndex = -1;
        }
        cell->unlockCell(false);
    }
}

void BagBox::openingBagCellAtIndex(int index, int64_t endTime, int totalSeconds) {
    if (BagItemCell* cell = itemCellAt(index)) {
        cell->openingCell(endTime, totalSeconds);
        m_shownOpeningIndex = index;
    }
}

void BagBox::removeOpeningCellState(int index) {
    if (BagItemCell* cell = itemCellAt(index)) cell->removeOpeningState();
    // The remembered index is cleared only when it names this cell; removing the state from
    // another cell leaves it as it was.
    if (index == m_shownOpeningIndex) m_shownOpeningIndex = -1;
}

int BagBox::getCurrentPage() {
    if (m_pageSize.width <= 0) return 0;
    // The offset grows negative as pages advance. With pages 500 wide, -1200 gives 2.4 and page 2,
    // and -1300 gives 2.6 and page 3; a pull to +300 rounds to -1 and is raised to 0. The width
    // test above avoids dividing by zero.
    return std::max(0, static_cast<int>(std::lround(-getContentOffset().x / m_pageSize.width)));
}

UDPageCell* BagBox::getCellAndShowInPage(int articleId, int minCount) {
    BagDataManager* bag = BagDataManager::Instance();
    const int perPage = std::max(1, getRowCount()) * kColumns;
    // Emptied cells sit between items: the walk goes on to the last cell built.
    for (int index = 0;; ++index) {
        BagItemCell* cell = itemCellAt(index);
        if (!cell) return nullptr;
        if (!cell->hasItem()) continue;
        Item* item = bag->getItem(cell->getIdentifier());
        // The amount is tested per stack, not summed: stacks of 3 and 4 do not satisfy a minCount
        // of 5.
        if (cell->getArticleId() != articleId || !item || item->count < minCount) continue;
        // With 4 rows a page holds 20 cells, so index 43 lies on page 2.
        const int page = index / perPage;
        if (page != 0) switchToPage(page, false);
        return cell;
    }
}

void BagBox::setIconTextMark(CCNode* mark) {
    // Setting the same mark again changes nothing, which also protects it from being released
    // before it is retained. Passing null just removes the current one.
    if (m_mark == mark) return;
    if (m_mark) {
        m_mark->removeFromParentAndCleanup(true);
        m_mark->release();
    }
    m_mark = mark;
    if (!m_mark) return;
    m_mark->retain();
    // Anchored by its top left corner at the grid's origin, the mark hangs just below the bottom
    // edge. One 40 high covers -40 to 0 there, and 0 to 40 after showIconTextMark.
    m_mark->setAnchorPoint(CCPoint(0, 1));
    m_mark->setPosition(CCPoint(0, 0));
    addChild(m_mark);
}

void BagBox::showIconTextMark() {
    if (!m_mark) return;
    m_mark->stopAllActions();
    m_mark->runAction(CCMoveTo::create(kMarkSlide, CCPoint(0, m_mark->getContentSize().height)));
}

void BagBox::hideIconTextMark() {
    if (!m_mark) return;
    // A slide still running is stopped first, or two opposite moves would both set the position.
    m_mark->stopAllActions();
    m_mark->runAction(CCMoveTo::create(kMarkSlide, CCPoint(0, 0)));
}
