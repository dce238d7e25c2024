/*
 * Shows the list of exchange offers and lets the player ask the server for one of them. The view
 * fills itself from SuperExchangeManager when its layout loads, or sends an information request if
 * the store is empty and gets its rows later through addCell. A row keeps just an entry id, looks
 * the entry up again when it draws or answers its grids, and sends that id when its button is
 * pressed. Between onEnter and onExit both classes listen for bag changes, and the view also
 * listens for hero property changes. During the same span the view is published in openedView, so
 * a row can attach its item tips to it.
 */
#include "features/trade/exchange/SuperExchangeView.h"

#include <cstdio>

#include "app/Strings.h"
#include "app/TextFormat.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "ext/CCScrollView.h"
#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/trade/exchange/SuperExchangeManager.h"
#include "features/trade/shop/shop_manager.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/ForgingMessages.h"
#include "roles/Hero.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr const char* kBagChange = "bagChange";
constexpr const char* kPropertyChanged = "propertyChanged";
// Property ids as they arrive in the CCInteger of a propertyChanged notification; the handler
// picks the label to refresh by comparing with them.
constexpr int kCoinProperty = 35;
constexpr int kIngotProperty = 38;
const ccColor3B kStrokeColor = {0, 0, 0};
const ccColor3B kCostColor = {0, 255, 0};
const ccColor3B kVipColor = {255, 0, 0};
const CCRect kTipMargins(5, 5, 5, 20);

// A null label is accepted because the layout may not supply it. The longest value,
// -9223372036854775808, takes 20 characters and a terminator, so 24 bytes hold any amount.
void setNumber(CCLabelBMFont* label, long long value) {
    if (!label) return;
    char text[24];
    std::snprintf(text, sizeof text, "%lld", value);
    label->setString(text);
}

// The grid comes back unattached and may be null; the caller adds it. With the anchor honoured and
// set to (0, 0), position is the grid's lower left corner.
UDPageViewGrid* makeGrid(int columns, UDPageViewGridDelegate* delegate, const CCPoint& position) {
    UDPageViewGrid* grid = UDPageViewGrid::create(1, columns, delegate, -1, 6, 10);
    if (!grid) return nullptr;
    grid->ignoreAnchorPointForPosition(false);
    grid->setAnchorPoint(ccp(0, 0));
    grid->setPosition(position);
    return grid;
}

}  // namespace

// ---- SuperExchangeCell ----

SuperExchangeCell::~SuperExchangeCell() {
    // The notification center does not retain its observers, so a registration outliving the row
    // would be called on freed memory. This covers a row destroyed without a matching onExit.
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

void SuperExchangeCell::registerLoader() { registerLayoutClass<SuperExchangeCellLoader>(kClassName); }

// The loader must be registered before the file is read, since the reader finds the class to build
// by its registered name.
SuperExchangeCell* SuperExchangeCell::createFromLayout() {
    registerLoader();
    return createFile(kClassName, kFolder);
}

// The strings have to match the variable names in the layout. A member that is not assigned stays
// null, which is why the drawing code tests these pointers before use.
bool SuperExchangeCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_exchangeBtn", UDButton, m_exchangeBtn)
    CCB_MEMBER_ASSIGN("_vipDesc", CCLabelTTF, m_vipDesc)
    CCB_MEMBER_ASSIGN("_limitLabel", CCLabelBMFont, m_limitLabel)
    return false;
}

void SuperExchangeCell::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_exchangeBtn) {
        m_exchangeBtn->registerCallFunc(this, callfunc_selector(SuperExchangeCell::doExchange));
        // A touch that is not swallowed travels on to the handlers behind, so a drag starting on
        // the button can still reach the scroll view.
        m_exchangeBtn->setSwallowTouch(false);
    }
}

void SuperExchangeCell::onEnter() {
    ccbClass::onEnter();
    // onEnter runs again whenever the row is put back on stage; the flag keeps each registration
    // paired with one removal.
    if (!m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(SuperExchangeCell::bagChanged), kBagChange, nullptr);
        m_observing = true;
    }
}

void SuperExchangeCell::onExit() {
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        m_observing = false;
    }
    ccbClass::onExit();
}

// Null when there is no store or the store has no such id, so callers check the result. They use
// the pointer at once and do not keep it, because the server may replace the entry.
const SuperExchangeItem* SuperExchangeCell::entry() const {
    SuperExchangeManager* store = SuperExchangeManager::existing();
    return store ? store->getItemById(m_entryId) : nullptr;
}

std::string SuperExchangeCell::holdingText(int holding, int needed) {
    char text[48];
    if (holding < kHoldingLimit) {
        std::snprintf(text, sizeof text, "%d/%d", holding, needed);
    } else {
        std::snprintf(text, sizeof text, "%s/%d", "***", needed);
    }
    return text;
}

void SuperExchangeCell::initWithItem(int16_t entryId) {
    // The id is stored first because entry() and the grid callbacks find their data through it. If
    // the store lacks the entry, the row keeps what it showed before.
    m_entryId = entryId;
    const SuperExchangeItem* item = entry();
    if (!item) return;
    CCLog("*** ResultArticle = %d", item->get().empty() ? 0 : item->get().front().value1);

    // Drawn again from the store's entry: a replaced entry redraws its row in place.
    for (CCNode* old : {static_cast<CCNode*>(m_giveGrid), static_cast<CCNode*>(m_getGrid), static_cast<CCNode*>(m_cost)}) {
        // Removal can free the node, so the three members must not be used again until they are
        // reassigned below.
        if (old) old->removeFromParentAndCleanup(true);
    }
    // While the grid is being created this member does not hold it yet, so the callbacks cannot
    // tell by comparison that it is the give grid. The reload below asks again once both members
    // are set.
    m_giveGrid = makeGrid(4, this, ccp(30, 15));
    m_getGrid = makeGrid(3, this, ccp(440, 15));
    // Filled again now that the grids are known apart: making one already asks for its cells.
    for (UDPageViewGrid* grid : {m_giveGrid, m_getGrid}) {
        if (!grid) continue;
        grid->reloadData();
        addChild(grid);
    }

    std::string cost;
    // A cost below 1 shows the "empty" text. Otherwise the pay way selects the currency word: a
    // cost of 50 with pay way 2 gives "50" followed by the text under moneyType, type_2.
    if (item->getCost() < 1) {
        cost = Strings::shared()->strForKey("empty");
    } else {
        char typeKey[32];
        std::snprintf(typeKey, sizeof typeKey, "type_%d", static_cast<int>(item->getPayWay()));
        cost = std::to_string(item->getCost()) + Strings::shared()->strForKey("moneyType", typeKey);
    }
    // Assigning inside the condition also overwrites the pointer to the removed label with null
    // when creation fails.
    if ((m_cost = CCLabelTTF::create(cost.c_str(), "Arial", 22))) {
        m_cost->setColor(kCostColor);
        m_cost->enableStroke(kStrokeColor, 1);
        m_cost->setAnchorPoint(ccp(0, 0.5f));
        m_cost->setPosition(ccp(241, 19));
        addChild(m_cost, 0, kCostTag);
    }

    // Both branches set the visibility, because the same row can be redrawn with an entry whose
    // VIP level has changed from zero to a requirement or back.
    if (item->getVipLevel() == 0) {
        if (m_limitLabel) m_limitLabel->setVisible(false);
        if (m_vipDesc) m_vipDesc->setString("");
    } else {
        if (m_limitLabel) m_limitLabel->setVisible(true);
        const char* pattern = Strings::shared()->strForKey("superExchangeVipLimit");
        // The table text only gets its integer places filled.
        const std::string vip = fillNumbers(pattern, {item->getVipLevel()});
        CCLog("*** vipstr = %s , %s", pattern, vip.c_str());
        if (m_vipDesc) {
            m_vipDesc->setString(vip.c_str());
            m_vipDesc->setColor(kVipColor);
            m_vipDesc->enableStroke(kStrokeColor, 1);
        }
    }
}

// A grid other than m_giveGrid is answered with the size of the get list. A vanished entry counts
// as zero cells.
int SuperExchangeCell::numberOfCellsInPageView(UDPageViewGrid* grid) {
    const SuperExchangeItem* item = entry();
    if (!item) return 0;
    return static_cast<int>(grid == m_giveGrid ? item->give().size() : item->get().size());
}

UDPageCell* SuperExchangeCell::gridCellAtIndex(UDPageViewGrid* grid, int index) {
    const SuperExchangeItem* item = entry();
    if (!item || index < 0) return nullptr;
    const bool giving = grid == m_giveGrid;
    const std::vector<ArticleElement>& list = giving ? item->give() : item->get();
    // The entry may have been replaced by a shorter one since the grid asked for its count, so the
    // index is tested against the current list.
    if (static_cast<size_t>(index) >= list.size()) return nullptr;
    const ArticleElement& element = list[static_cast<size_t>(index)];
    BagItemCell* cell = BagItemCell::createArticle(element.value1, true, element.value2, false);
    if (!cell) return nullptr;
    if (giving) {
        CCLog("*** reload data idx = %d, id = %d", index, element.value1);
        // Here value1 serves as the article id and value3 as the amount. Holding 7 of an article
        // with value3 at 10 shows "7/10" in the give grid, while the get grid shows plain "10".
        const int holding = BagDataManager::shared()->getItemCountByArticleId(element.value1);
        cell->setCount(holdingText(holding, element.value3), true);
    } else {
        cell->setCount(std::to_string(element.value3), true);
    }
    cell->setSwallowTouch(false);
    cell->setAnchorPoint(ccp(0.5f, 0.5f));
    return cell;
}

void SuperExchangeCell::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) {
    auto* item = dynamic_cast<BagItemCell*>(cell);
    if (!item) return;
    // The tip hangs on the open view, so it goes away together with the panel; the window root
    // takes it when no view is published.
    CCNode* window = SuperExchangeView::openedView;
    ItemInfoView* tip = ItemInfoView::create(item->getArticleId());
    if (!tip) return;
    (window ? window : static_cast<CCNode*>(UIHandle::Instance()))->addChild(tip, 2);
    ccnode_adjust_postion(tip, cell, kTipMargins);
}

// Just the give grid prints holdings, so the get grid needs no refresh. Events for a container
// type other than 0 are ignored.
void SuperExchangeCell::bagChanged(CCObject* object) {
    auto* event = dynamic_cast<BagEventObject*>(object);
    if (event && event->getContainerType() == 0 && m_giveGrid) m_giveGrid->reloadData();
}

// Nothing is changed locally here; the holdings are redrawn when a bag change is announced.
void SuperExchangeCell::doExchange() {
    CCLog("*** do exchange  id = %d", m_entryId);
    NetworkLogic::send_message(GameMessageFactory::construct_EXCHANGE_OPERATION_REQ(m_entryId));
}

// ---- SuperExchangeView ----

SuperExchangeView::~SuperExchangeView() {
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // The slot is cleared only if it still names this view, so a newer view that has already
    // entered keeps its place.
    if (openedView == this) openedView = nullptr;
}

void SuperExchangeView::registerLoader() {
    registerLayoutClass<SuperExchangeViewLoader>(kClassName);
    SuperExchangeCell::registerLoader();
}

SuperExchangeView* SuperExchangeView::createFromLayout() {
    registerLoader();
    return createFile(kClassName, kFolder);
}

bool SuperExchangeView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("close", UDButton, m_close)
    CCB_MEMBER_ASSIGN("_stopTimeLabel", CCLabelTTF, m_stopTime)
    CCB_MEMBER_ASSIGN("goldingot", CCLabelBMFont, m_ingot)
    CCB_MEMBER_ASSIGN("goldcoin", CCLabelBMFont, m_coin)
    CCB_MEMBER_ASSIGN("_bagLeft", CCLabelBMFont, m_bagLeft)
    return false;
}

// With a filled store the rows and the end time are drawn right away. With an empty one there is
// nothing to draw yet, so the method stops after the request.
void SuperExchangeView::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (m_close) m_close->registerCallFunc(this, callfunc_selector(SuperExchangeView::closeClicked));
    SuperExchangeManager* store = SuperExchangeManager::shared();
    if (store->items().empty()) {
        // The server answers with the end time and then the entries one by one.
        NetworkLogic::send_message(GameMessageFactory::construct_SUPER_EXCHANGE_INFO_REQ());
        return;
    }
    for (const auto& [id, item] : store->items()) addCell(id);
    showEndTime(store->getEndTime());
}

void SuperExchangeView::onEnter() {
    ccbClass::onEnter();
    openedView = this;
    showBagLeft();
    Hero* hero = Hero::Instance();
    // Without a hero or its info both amounts start at 0.
    setNumber(m_ingot, hero && hero->getInfo() ? hero->getInfo()->getGoldingot() : 0);
    setNumber(m_coin, hero && hero->getInfo() ? hero->getInfo()->getGoldcoin() : 0);
    if (!m_observing) {
        CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
        center->addObserver(this, callfuncO_selector(SuperExchangeView::bagChanged), kBagChange, nullptr);
        center->addObserver(this, callfuncO_selector(SuperExchangeView::propertyChanged), kPropertyChanged, nullptr);
        m_observing = true;
    }
}

void SuperExchangeView::onExit() {
    if (m_observing) {
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        m_observing = false;
    }
    if (openedView == this) openedView = nullptr;
    ccbClass::onExit();
}

void SuperExchangeView::showEndTime(const std::string& text) {
    if (!m_stopTime) return;
    m_stopTime->setString(text.c_str());
    m_stopTime->enableStroke(kStrokeColor, 1);
}

void SuperExchangeView::showBagLeft() { setNumber(m_bagLeft, BagDataManager::shared()->get_bag_item_empty_count()); }

void SuperExchangeView::bagChanged(CCObject*) { showBagLeft(); }

// The notification carries the id of the changed property, not its new value; the amount is read
// from the hero.
void SuperExchangeView::propertyChanged(CCObject* object) {
    auto* member = dynamic_cast<CCInteger*>(object);
    Hero* hero = Hero::Instance();
    if (!member || !hero || !hero->getInfo()) return;
    if (member->getValue() == kCoinProperty && m_coin)
        m_coin->setString(shop_manager::amountText(hero->getInfo()->getGoldcoin()).c_str());
    if (member->getValue() == kIngotProperty && m_ingot)
        m_ingot->setString(shop_manager::amountText(hero->getInfo()->getGoldingot()).c_str());
}

// An entry that already has a row is redrawn where it stands, so no duplicate appears and the
// order stays.
void SuperExchangeView::addCell(int16_t entryId) {
    for (SuperExchangeCell* row : m_rows) {
        if (row->getEntryId() == entryId) {
            row->initWithItem(entryId);
            return;
        }
    }
    // The scroll view is built with the first row, so getScroll() returns null until then.
    if (!m_scroll) {
        m_scroll = CCScrollView::create(CCSize(kScrollWidth, kScrollHeight));
        if (!m_scroll) return;
        m_scroll->setDirection(kCCScrollViewDirectionVertical);
        m_scroll->setContentSize(CCSize(kScrollWidth, kScrollHeight));
        m_scroll->ignoreAnchorPointForPosition(false);
        m_scroll->setAnchorPoint(ccp(0, 0));
        m_scroll->setPosition(ccp(45, 85));
        addChild(m_scroll);
    }
    SuperExchangeCell* row = SuperExchangeCell::createFromLayout();
    if (!row) return;
    row->initWithItem(entryId);
    // Rows hang from their top edge, the first at the top of the content.
    row->ignoreAnchorPointForPosition(false);
    row->setAnchorPoint(ccp(0, 1));
    const float rowHeight = kRowHeight;
    float height = m_scroll->getContentSize().height;
    // The y axis points up, so later rows get smaller values: at height 400 the third row has its
    // top at 400 - 2 * 136 = 128.
    row->setPosition(ccp(0, height - m_rows.size() * rowHeight));
    m_scroll->getContainer()->addChild(row);
    m_rows.push_back(row);
    // This counts the store's entries, not the rows added so far. With five stored entries the
    // first call already makes the content 5 * 136 = 680 high, and the following rows are placed
    // against that height.
    const size_t entries = SuperExchangeManager::shared()->items().size();
    if (entries > kRowsWithoutScroll) {
        height = entries * rowHeight;
        m_scroll->setContentSize(CCSize(kScrollWidth, height));
        // Growing the content raises its top edge, so the earlier rows must move too: going from
        // four entries to five lifts the first row from 544 to 680.
        for (size_t i = 0; i < m_rows.size(); ++i) m_rows[i]->setPosition(ccp(0, height - i * rowHeight));
        // The minimum offset shows the top of the content, here 400 - 680 = -280 for five entries.
        // Adding a row therefore returns the list to its first row.
        m_scroll->setContentOffset(m_scroll->minContainerOffset());
    }
    CCLog("*** _scroll->getContentSize().height = %f _curCellNums = %d cell posY = %f id = %d", height,
          static_cast<int>(m_rows.size() - 1), row->getPositionY(), entryId);
}

void SuperExchangeView::closeClicked() { UIHandle::Instance()->closeViews(); }
