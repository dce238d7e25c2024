/*
 * Fills a scrolling table with the worn or carried equipment that passes a filter, and reports
 * touches on it to an owner. A choice of menu picks the container, the bag supplies the ids, the
 * owner may reorder them, and the table then asks for its rows by index. Marks are kept as row
 * indices in the list and painted again whenever a row is built, because table cells are reused
 * while scrolling. The list is loaded from its layout before it is initialised, so the buttons are
 * bound by the first fill. While on stage it refills itself on bag changes, unless the owner has
 * turned that off.
 */
#include "features/items/forging/Forging_equipList.h"

#include <algorithm>
#include <new>
#include <string>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "core/CCNotificationCenter.h"
#include "features/items/ItemIcon.h"
#include "features/items/ItemInfoView.h"
#include "features/items/forging/ForgingDataManager.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCPoint kTableAt(5, 50);
// Added to kTableAt this gives (5 + 282, 50 + 200) = (287, 250): two points right of the 280 wide
// table and halfway up its 400 height.
const CCPoint kIndicatorOffset(282, 200);
const CCPoint kEnhanceMarkAt(245, 70);
constexpr int kEnhanceMarkZ = 10;
constexpr float kResolveMarkX = 0.6f;
const ccColor3B kNameStroke = {0, 0, 0};
constexpr float kNameStrokeSize = 1;
const char* const kChosenFrame = "button_2chose_yes.png";
const char* const kUnchosenFrame = "button_2chose_no.png";

BagDataManager* bag() { return BagDataManager::Instance(); }

// Null both for an id the bag does not find and for an item that is not equipment, since the cast
// fails in either case.
EquipItem* equipmentOf(long long itemId) { return dynamic_cast<EquipItem*>(bag()->getItem(itemId)); }

// A frame name missing from the cache leaves the sprite with the picture it already shows.
void showFrame(CCSprite* sprite, const char* name) {
    if (!sprite) return;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        sprite->setDisplayFrame(frame);
    }
}
}  // namespace

// --- rows

Forging_equipItem* Forging_equipItem::createWithItem(EquipItem* equip) {
    registerLayoutClass<Forging_equipItemLoader>(kClassName);
    Forging_equipItem* row = createFile(kClassName, kFolder);
    if (!row || !row->initWithItem(equip)) return nullptr;
    return row;
}

// Binds layout nodes to fields by their name in the layout. A node the layout lacks leaves its
// field null, which is why the other methods test each field before use.
bool Forging_equipItem::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("cellLayer", CCNode, m_cellLayer)
    CCB_MEMBER_ASSIGN("itemBg", CCSprite, m_itemBg)
    CCB_MEMBER_ASSIGN("iconBg", CCScale9Sprite, m_iconBg)
    CCB_MEMBER_ASSIGN("iconLayer", CCNode, m_iconLayer)
    CCB_MEMBER_ASSIGN("nameLab", CCLabelTTF, m_nameLab)
    CCB_MEMBER_ASSIGN("starLayer", CCNode, m_starLayer)
    CCB_MEMBER_ASSIGN("scoreLab", CCLabelBMFont, m_scoreLab)
    return false;
}

// Serves both the first fill and the reuse of a row for another piece. Item and template are
// checked before anything changes, so a failed refill leaves the row's old content and id as they
// were.
bool Forging_equipItem::initWithItem(EquipItem* equip) {
    if (!equip) return false;
    Article* article = bag()->getArticleById(equip->articleId, false);
    if (!article) return false;
    m_identity = equip->itemId;
    // A reused row refills the icon it has; a new one is made just once and centred in its layer.
    if (m_icon) {
        m_icon->initEquipIcon(equip, false, true);
    } else if (m_iconLayer && (m_icon = ItemIcon::createEquipIcon(equip, false, true))) {
        const CCSize size = m_iconLayer->getContentSize();
        m_icon->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_iconLayer->addChild(m_icon);
    }
    if (m_nameLab) {
        m_nameLab->setString(article->getName().c_str());
        m_nameLab->setColor(BagDataManager::getTypeColor(article->getColorType()));
        m_nameLab->enableStroke(kNameStroke, kNameStrokeSize);
    }
    if (m_scoreLab) m_scoreLab->setString(std::to_string(equip->extraValue).c_str());
    // The mark may belong to the piece this row showed before. The list puts it back through
    // setSelectedInBreak if the new piece is chosen too.
    if (m_cellLayer) m_cellLayer->removeChildByTag(kResolveMarkTag, true);
    return true;
}

void Forging_equipItem::showBackground(bool selected) {
    if (!m_itemBg) return;
    showFrame(m_itemBg, selected ? kSelectedFrame : kNormalFrame);
    // The frame is stretched to its parent's width: one 140 wide in a 280 wide parent gets scale
    // 2. The width is read after the frame change because the two pictures may differ in size, and
    // a zero width is left out to avoid dividing by it.
    const float width = m_itemBg->getContentSize().width;
    if (CCNode* parent = m_itemBg->getParent(); parent && width > 0) {
        m_itemBg->setScaleX(parent->getContentSize().width / width);
    }
}

// Single choice style: a changed background and, if the row may shine, a blink. An unchanged state
// returns at once, so a second call does not start a second blink.
void Forging_equipItem::setSelected(bool on) {
    if (on == m_selected) return;
    m_selected = on;
    showBackground(on);
    if (!m_itemBg) return;
    if (on && m_isShine) {
        m_shineTag = Global::shared()->makeSpriteShine(m_itemBg);
    } else if (m_shineTag != -1) {
        Global::shared()->stopShineAction(m_itemBg);
        m_shineTag = -1;
    }
}

// Multiple choice style for the resolve page: a background and a mark, with no blink. It leaves
// m_selected alone, so the two styles keep separate state.
void Forging_equipItem::setSelectedInBreak(bool on) {
    showBackground(on);
    if (!m_cellLayer) return;
    if (!on) {
        m_cellLayer->removeChildByTag(kResolveMarkTag, true);
        return;
    }
    // One mark is enough. The table may paint the same chosen row many times, and each pass would
    // otherwise add another child.
    if (m_cellLayer->getChildByTag(kResolveMarkTag)) return;
    if (CCSprite* mark = CCSprite::createWithSpriteFrameName(kResolveMark)) {
        const CCSize size = m_cellLayer->getContentSize();
        // In a 280 by 100 layer the mark lands at (168, 50).
        mark->setPosition(CCPoint(size.width * kResolveMarkX, size.height / 2));
        m_cellLayer->addChild(mark, 1, kResolveMarkTag);
    }
}

void Forging_equipItem::onEnter() {
    ccbClass<Forging_equipItem, CCNode>::onEnter();
    // Starts the blink for a row that is already selected when it comes on stage, which
    // setSelected would not do because the state has not changed.
    if (m_selected && m_isShine && m_itemBg) m_shineTag = Global::shared()->makeSpriteShine(m_itemBg);
}

// The window root hands touches to the rows inside its windows.
bool Forging_equipItem::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    // Only a touch on the icon of a row that is shown opens the tip; the table still takes it.
    if (!isVisible() || !isContainTouch(this, pTouch) || !m_iconBg || !isContainTouch(m_iconBg, pTouch)) return false;
    if (ItemInfoView* tip = ItemInfoView::create(nullptr, m_identity, -1, false); tip && m_delegate) {
        m_delegate->equipItemInfoViewCallBack(tip);
    }
    return false;
}

// Creation fails as a whole when the piece cannot be shown: the cell is handed to the autorelease
// pool only after the row is filled, and is deleted directly otherwise.
Forging_equipItemCell* Forging_equipItemCell::createWithItem(EquipItem* equip) {
    auto* cell = new (std::nothrow) Forging_equipItemCell();
    if (cell && cell->init() && cell->initWithItem(equip)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool Forging_equipItemCell::initWithItem(EquipItem* equip) {
    if (m_item) return m_item->initWithItem(equip);
    m_item = Forging_equipItem::createWithItem(equip);
    if (!m_item) return false;
    addChild(m_item);
    // The cell takes its size from the layout, because it has no content of its own.
    setContentSize(m_item->getContentSize());
    return true;
}

// --- the list

Forging_equipList::~Forging_equipList() {
    // The table holds plain pointers back to this list and could outlive it if retained elsewhere,
    // so both are cleared. It is still a child at this point, as the base class releases children
    // later.
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

Forging_equipList* Forging_equipList::createWithType(int type) {
    registerLayoutClass<Forging_equipListLoader>(kClassName);
    Forging_equipList* list = createFile(kClassName, kFolder);
    if (!list || !list->initWithType(type)) return nullptr;
    return list;
}

bool Forging_equipList::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("usingBtn", UDButton, m_usingBtn)
    CCB_MEMBER_ASSIGN("unUsedBtn", UDButton, m_unUsedBtn)
    return false;
}

void Forging_equipList::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    for (UDButton* button : {m_usingBtn, m_unUsedBtn}) {
        if (button) button->registerMenuHandler(this, menu_selector(Forging_equipList::menuCallBack));
    }
}

bool Forging_equipList::initWithType(int type) {
    m_filterType = type;
    // Resetting to kNoMenu makes the next call count as a change; otherwise setSelectByType would
    // return early when the worn menu was already current.
    m_curSelectMenu = kNoMenu;
    setSelectByType(kMenuWorn);
    return true;
}

void Forging_equipList::showMenuButtons() {
    const bool shown = m_filterType != kResolveFilter;
    if (m_usingBtn) m_usingBtn->setVisible(shown);
    if (m_unUsedBtn) m_unUsedBtn->setVisible(shown);
}

// Switches container and refills. Values other than 0 and 1, and the current menu, are ignored.
// Both kinds of selection are dropped first, since row numbers of one container mean nothing in
// the other. With the resolve filter, menu 0 first picks the worn container and is then overridden
// to the bag, while m_curSelectMenu stays 0.
void Forging_equipList::setSelectByType(int menu) {
    if (menu < 0 || menu > kMenuBag || menu == m_curSelectMenu) return;
    m_curSelectMenu = menu;
    m_bagType = menu == kMenuWorn ? kContainerEquipment : kContainerBag;
    m_selectIdx = -1;
    m_selectIndexVec.clear();
    showFrame(m_usingBtn, menu == kMenuWorn ? kChosenFrame : kUnchosenFrame);
    showFrame(m_unUsedBtn, menu == kMenuWorn ? kUnchosenFrame : kChosenFrame);
    // Resolving takes carried pieces only.
    if (m_filterType == kResolveFilter) m_bagType = kContainerBag;
    showMenuButtons();
    initEquipListByType(m_bagType, m_filterType);
}

// Fetches the ids again and rebuilds the rows, without restoring the scroll position.
// reloadListView does the opposite: same ids, same position.
void Forging_equipList::reloadData() {
    showMenuButtons();
    initEquipListByType(m_bagType, m_filterType);
}

void Forging_equipList::resetEquipList(kItemsContainerType container, int filter) {
    m_equipItemIdList = bag()->getFilterItemsByType(container, static_cast<bagFilterType>(filter));
    // The owner sorts here, before the table is reloaded, so the rows appear in its order at once.
    // The first fill runs inside createWithType, when no delegate is set yet, and keeps the order
    // the bag gave.
    if (m_delegate) m_delegate->equipListSort(this);
}

// The container and filter given here are used for this fill and not stored; a later reloadData
// goes back to m_bagType and m_filterType. The ids come first because the table reads its row
// count and rows from them.
void Forging_equipList::initEquipListByType(kItemsContainerType container, int filter) {
    resetEquipList(container, filter);
    if (!m_tableView) {
        m_tableView = CCTableView::create(this, CCSize(kTableWidth, kTableHeight));
        if (!m_tableView) return;
        m_tableView->setVerticalFillOrder(kCCTableViewFillTopDown);
        m_tableView->setDelegate(this);
        m_tableView->setPosition(kTableAt);
        addChild(m_tableView);
        if (ScrollIndicator* indicator = ScrollIndicator::create(m_tableView)) {
            indicator->setPosition(kTableAt + kIndicatorOffset);
            addChild(indicator);
        }
    }
    m_tableView->reloadData();
}

void Forging_equipList::reloadKeepingOffset() {
    if (!m_tableView) return;
    // The offset must be read before the reload and put back after it, or marking a piece far down
    // could make the list jump.
    const CCPoint offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableView->setContentOffset(offset);
}

void Forging_equipList::reloadListView(bool clearSelection) {
    if (clearSelection) m_selectIndexVec.clear();
    reloadKeepingOffset();
}

CCSize Forging_equipList::cellSizeForTable(CCTableView* table) { return CCSize(kTableWidth, kCellHeight); }

unsigned int Forging_equipList::numberOfCellsInTableView(CCTableView* table) {
    return static_cast<unsigned>(m_equipItemIdList.size());
}

CCTableViewCell* Forging_equipList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    EquipItem* equip = idx < m_equipItemIdList.size() ? equipmentOf(m_equipItemIdList[idx]) : nullptr;
    if (!equip) return nullptr;
    // An empty placeholder cell may come out of the queue as well. The cast then gives null and a
    // proper row is built instead.
    auto* cell = dynamic_cast<Forging_equipItemCell*>(table->dequeueCell());
    if (cell) {
        cell->setIdx(idx);
        if (!cell->initWithItem(equip)) return CCTableViewCell::create();
    } else {
        cell = Forging_equipItemCell::createWithItem(equip);
        // A piece whose template is not cached yet keeps its place as an empty row.
        if (!cell) return CCTableViewCell::create();
    }
    Forging_equipItem* row = cell->getItem();
    row->setDelegate(this);
    const int index = static_cast<int>(idx);
    // A row reused from the resolve tab blinks again on the others.
    row->setIsShine(m_filterType != kResolveFilter);
    // Resolve rows take their look from the list of chosen indices, and lose any enhance mark left
    // from an earlier use of the cell.
    if (m_filterType == kResolveFilter) {
        const bool chosen = std::find(m_selectIndexVec.begin(), m_selectIndexVec.end(), index) != m_selectIndexVec.end();
        row->setSelectedInBreak(chosen);
        if (CCNode* layer = row->getCellLayer()) layer->removeChildByTag(kEnhanceMarkTag, true);
        return cell;
    }
    // Painting from the stored index is what keeps the choice visible after the chosen row has
    // scrolled away and come back.
    row->setSelected(index == m_selectIdx);
    CCNode* layer = row->getCellLayer();
    if (!layer) return cell;
    // The mark needs all three: filter 0, the worn menu, and the manager's agreement for this very
    // item. A carried piece with the same item data gets none.
    const bool enhanceable = m_filterType == kEnhanceFilter && m_curSelectMenu == kMenuWorn &&
                             ForgingDataManager::Instance()->isItemCanEnhance(equip->itemId);
    if (!enhanceable) {
        layer->removeChildByTag(kEnhanceMarkTag, true);
    } else if (!layer->getChildByTag(kEnhanceMarkTag)) {
        if (CCSprite* mark = CCSprite::createWithSpriteFrameName(kEnhanceMark)) {
            mark->setPosition(kEnhanceMarkAt);
            layer->addChild(mark, kEnhanceMarkZ, kEnhanceMarkTag);
        }
    }
    return cell;
}

// Touching a row changes no selection here. The owner decides in its callback and calls
// setSelected or setSelectedInBreak itself.
void Forging_equipList::tableCellTouched(CCTableView* table, CCTableViewCell* cell) {
    auto* row = dynamic_cast<Forging_equipItemCell*>(cell);
    if (row && row->getItem() && m_delegate) m_delegate->touchCellCallBack(row);
}

void Forging_equipList::equipItemInfoViewCallBack(ItemInfoView* view) {
    if (m_delegate) m_delegate->equipItemInfoViewCallBack(view);
}

// Index -1, meaning no selection, gives null. So does a row scrolled out of view, which has no
// live cell, and an empty placeholder, which fails the cast.
Forging_equipItemCell* Forging_equipList::getCellAtIdx(int index) {
    if (!m_tableView || index < 0) return nullptr;
    return dynamic_cast<Forging_equipItemCell*>(m_tableView->cellAtIndex(static_cast<unsigned>(index)));
}

// Null with the resolve filter, where the menu buttons are hidden.
CCNode* Forging_equipList::getBagPageBtn() {
    return m_unUsedBtn && m_unUsedBtn->isVisible() ? static_cast<CCNode*>(m_unUsedBtn) : nullptr;
}

void Forging_equipList::unSelect() {
    if (Forging_equipItemCell* old = getCellAtIdx(m_selectIdx); old && old->getItem()) old->getItem()->setSelected(false);
    m_selectIdx = -1;
}

// The old row is cleared first so that at most one index is held. A null cell therefore just
// removes the selection.
void Forging_equipList::setSelected(Forging_equipItemCell* cell) {
    unSelect();
    if (!cell || !cell->getItem()) return;
    cell->getItem()->setSelected(true);
    m_selectIdx = static_cast<int>(cell->getIdx());
}

int Forging_equipList::rowOf(long long itemId) const {
    const auto it = std::find(m_equipItemIdList.begin(), m_equipItemIdList.end(), itemId);
    return it == m_equipItemIdList.end() ? -1 : static_cast<int>(it - m_equipItemIdList.begin());
}

// Records the row even when it is out of view; tableCellAtIndex paints the mark once the row
// scrolls in. Ids not in the list and rows already chosen are ignored.
void Forging_equipList::setSelectedInBreak(long long itemId) {
    const int row = rowOf(itemId);
    if (row < 0 || std::find(m_selectIndexVec.begin(), m_selectIndexVec.end(), row) != m_selectIndexVec.end()) return;
    m_selectIndexVec.push_back(row);
    if (Forging_equipItemCell* cell = getCellAtIdx(row); cell && cell->getItem()) cell->getItem()->setSelectedInBreak(true);
}

void Forging_equipList::setSelectedInBreak(Forging_equipItemCell* cell) {
    if (!cell) return;
    const int row = static_cast<int>(cell->getIdx());
    if (std::find(m_selectIndexVec.begin(), m_selectIndexVec.end(), row) == m_selectIndexVec.end()) {
        m_selectIndexVec.push_back(row);
    }
    if (cell->getItem()) cell->getItem()->setSelectedInBreak(true);
}

// With rows {2, 5} chosen, giving the id at row 5 leaves {2}, and the reload paints row 5 unmarked
// without moving the list.
void Forging_equipList::unSelectedInBreak(long long itemId) {
    if (m_selectIndexVec.empty()) return;
    const int row = rowOf(itemId);
    m_selectIndexVec.erase(std::remove(m_selectIndexVec.begin(), m_selectIndexVec.end(), row), m_selectIndexVec.end());
    reloadKeepingOffset();
}

CCPoint Forging_equipList::getContentOffset() const {
    return m_tableView ? m_tableView->getContentOffset() : CCPoint(0, 0);
}

void Forging_equipList::setContentOffset(const CCPoint& offset) {
    if (m_tableView) m_tableView->setContentOffset(offset);
}

// Brings the first weapon to the top and keeps the others in order: ids A, B, W, C become W, A, B,
// C. True means a weapon is now in row 0, even if it was there already; false means none was
// found. Items without a cached template are passed over.
bool Forging_equipList::resortByWeapon() {
    for (size_t i = 0; i < m_equipItemIdList.size(); ++i) {
        Item* item = bag()->getItem(m_equipItemIdList[i]);
        EquipArticle* article = item ? bag()->getEquipArticle(item->articleId, false) : nullptr;
        if (!article || article->getPart() != kWeaponPart) continue;
        if (i > 0) {
            // Copied before the erase, which shifts the later ids down into this slot.
            const long long weapon = m_equipItemIdList[i];
            m_equipItemIdList.erase(m_equipItemIdList.begin() + static_cast<long>(i));
            m_equipItemIdList.insert(m_equipItemIdList.begin(), weapon);
            reloadKeepingOffset();
        }
        return true;
    }
    return false;
}

// The button's layout tag is the menu number. The owner is told first, so it still reads the old
// menu from the list, and it is told even when the current tab is pressed again.
void Forging_equipList::menuCallBack(CCObject* sender) {
    auto* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    if (m_delegate) m_delegate->menuChangeCallBack(static_cast<char>(tag));
    setSelectByType(tag);
}

void Forging_equipList::bagChanged(CCObject* payload) {
    auto* event = dynamic_cast<BagEventObject*>(payload);
    if (!event || event->getContainerType() != m_bagType) return;
    // The original id stands in when there is no positive item id: item 0 with original 77 looks
    // up 77.
    const long long id = event->getItemId() > 0 ? event->getItemId() : event->getOrigItemId();
    if (equipmentOf(id)) initEquipListByType(m_bagType, m_filterType);
}

void Forging_equipList::removeEquipChangeNotify() {
    // Clearing this flag as well keeps a later onEnter from registering again; removing the
    // observer alone would last only until the list next came on stage.
    m_followsBag = false;
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        m_observing = false;
    }
}

void Forging_equipList::onEnter() {
    ccbClass<Forging_equipList, CCNode>::onEnter();
    // m_observing guards against registering twice, which could run the refill twice for one
    // change.
    if (m_followsBag && !m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(Forging_equipList::bagChanged), BagDataManager::kBagChange, nullptr);
        m_observing = true;
    }
}

void Forging_equipList::onExit() {
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        // Reset so that the next onEnter can register again; m_followsBag is left alone because
        // leaving the stage does not change the owner's wish.
        m_observing = false;
    }
    ccbClass<Forging_equipList, CCNode>::onExit();
}
