/*
 * Shows the tiers of a recharge activity as a table, one row per ActiveMgr record, with two
 * windows that differ only in their look and loader. The window asks for the type's records, then
 * for the awards of tiers that have none, and reloads the table. Each row listens on its own for
 * notices about its activity id and redraws its grid or button. Rows are reused while scrolling,
 * so refresh must be able to turn a row from one tier into another.
 */
#include "features/activities/recharge/RechargeAwards.h"

#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/RechargeCenter.h"
#include "features/activities/welfare/WelfareCells.h"
#include "gfx/CCScale9Sprite.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/ResManager.h"
#include "ui/UIHandle.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
using welfare::intOf;
constexpr int kRechargeTag = 34;


// The window is deleted if init fails, so callers get either an autoreleased window or null.
template <class W>
W* makeWindow() {
    auto* window = new W();
    if (window->init()) {
        window->autorelease();
        return window;
    }
    delete window;
    return nullptr;
}

// Registers the loader first, since the layout names the class it needs. The cast gives null when
// the layout's root is some other type.
template <class W, class L>
W* readWindow() {
    registerLayoutClass<L>(W::kClassName);
    return dynamic_cast<W*>(ccb::readLayout(W::kClassName, W::kFolder));
}
}  // namespace

// Rows keep a pointer to the look they are given and read it again in refresh, so a look has to
// outlive its rows. This one names no sheet, so the window loads and releases none.
const RechargeAwardLook AccumRecharge::kLook{40001, nullptr, CCSize(776, 400), CCSize(776, 132), CCSize(658, 94),
                                             CCPoint(0, 0), CCPoint(0, 0), CCPoint(728, 46), CCPoint(0, 108), 0.9f,
                                             50, CCPoint(53, -18)};
const RechargeAwardLook DailyRecharge::kLook{40002, "dailyRecharge", CCSize(770, 260), CCSize(770, 126), CCSize(490, 114),
                                             CCPoint(0, 0.5f), CCPoint(183, 63), CCPoint(725, 63), CCPoint(-5, 63), 1.0f,
                                             14, CCPoint(225, -2)};

AccumRecharge* AccumRecharge::create() { return makeWindow<AccumRecharge>(); }
AccumRecharge* AccumRecharge::createCCBNode() { return readWindow<AccumRecharge, AccumRechargeLoader>(); }
DailyRecharge* DailyRecharge::create() { return makeWindow<DailyRecharge>(); }
DailyRecharge* DailyRecharge::createCCBNode() { return readWindow<DailyRecharge, DailyRechargeLoader>(); }

// One tier.

RechargeAwardCell* RechargeAwardCell::create(const RechargeAwardLook& look) {
    auto* cell = new RechargeAwardCell();
    if (cell->initWithLook(look)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

// Not-earned and claimable share a title; the tap handler tells them apart. An unknown state gives
// an empty title.
std::string RechargeAwardCell::btnStateTitle(int8_t state) {
    switch (state) {
        case ActiveMgr::kStateNotEarned:
        case ActiveMgr::kStateClaimable: return welfare::text("get");
        case ActiveMgr::kStateClaimed: return welfare::text("gained2");
        default: return "";
    }
}

bool RechargeAwardCell::initWithLook(const RechargeAwardLook& look) {
    if (!CCNode::init()) return false;
    // Keeps the address, not a copy: refresh still needs the positions, scale and gap.
    m_look = &look;
    setContentSize(look.rowSize);
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName("panel_box_04_yellow.png");
    // If the frame is missing, an empty sprite takes its place and the row is still built.
    if (!background) background = CCScale9Sprite::create();
    if (background) {
        background->setContentSize(look.backgroundSize);
        background->setAnchorPoint(look.backgroundAnchor);
        background->setPosition(look.backgroundPosition);
        addChild(background);
    }
    m_button = UDButton::createWithSpriteFrameName("hud_wheel.png");
    // An empty button stands in for a missing frame, because the title label is centred on the
    // button and added to it.
    if (!m_button) m_button = UDButton::create();
    m_button->setPosition(look.buttonPosition);
    m_button->registerCallFunc(this, callfunc_selector(RechargeAwardCell::onBtnClicked));
    // Order 1 keeps the button above the background, which is added at the default order 0.
    addChild(m_button, 1);
    return true;
}

void RechargeAwardCell::refresh(ActiveResData* record) {
    // Both fields are set before the grid is created or reloaded, because its callbacks below read
    // them to count and fetch awards.
    m_data = record;
    m_id = record ? record->getActiveId() : -1;
    // With no record the id is -1, the award count is 0 and taps and notices are ignored, but
    // labels already drawn stay as they are.
    if (!record) return;
    // Created on the first refresh only. A reused row keeps its label and just gets the new text
    // below, so names do not pile up.
    if (!m_name && (m_name = welfare::fontLabel(record->getName(), "font/font_label.fnt"))) {
        m_name->setAnchorPoint(CCPoint(0, 0.5f));
        m_name->setPosition(m_look->namePosition);
        m_name->setScale(m_look->nameScale);
        addChild(m_name, 1);
    }
    welfare::setLabelText(m_name, record->getName());
    if (!m_title && (m_title = welfare::fontLabel("", "font/font_button.fnt"))) {
        m_title->setPosition(CCPoint(m_button->getContentSize().width / 2, m_button->getContentSize().height / 2));
        m_button->addChild(m_title);
    }
    showState(record->getState());
    if (!m_grid) {
        if ((m_grid = UDPageViewGrid::create(1, 5, this, -1, m_look->gridGap, 10))) {
            m_grid->setTouchEnabled(false);
            m_grid->setPosition(m_look->gridPosition);
            addChild(m_grid, 1);
        }
    } else {
        // A reused row still shows the former tier's awards until this reload.
        m_grid->reloadData();
        m_grid->setTouchEnabled(false);
    }
}

void RechargeAwardCell::showState(int8_t state) {
    welfare::setLabelText(m_title, btnStateTitle(state));
    // Unlike the first-recharge button, this one stays enabled when nothing is earned, since a tap
    // then opens the recharge centre. Only a claimed tier turns it off.
    m_button->setEnabled(state != ActiveMgr::kStateClaimed, false, true);
}

int RechargeAwardCell::numberOfCellsInPageView(UDPageViewGrid*) {
    return m_data ? ActiveMgr::Instance()->getAwardCountForActiveId(m_id) : 0;
}

// Without a record this hands the cell builder null, just as the default cell does.
UDPageCell* RechargeAwardCell::gridCellAtIndex(UDPageViewGrid*, int index) {
    return welfare::rechargeAwardCell(m_data ? ActiveMgr::Instance()->getAwardItemAtIdx(m_id, index) : nullptr);
}

UDPageCell* RechargeAwardCell::defaultCellInPageView(UDPageViewGrid*) { return welfare::rechargeAwardCell(nullptr); }

void RechargeAwardCell::pageCellTouchedForTimes(UDPageViewGrid*, UDPageCell* cell, int) {
    if (!cell || !m_data) return;
    const ClientTradeItem* award = ActiveMgr::Instance()->getAwardItemAtIdx(m_id, cell->getIndex());
    // Climbs from the row through the table to the window, so the tip is opened on the window and
    // not on the scrolling row. A row outside such a window uses itself.
    CCNode* window = getParent();
    while (window && !dynamic_cast<RechargeAwards*>(window)) window = window->getParent();
    welfare::openAwardTip(window ? window : this, cell, award, 0);
}

void RechargeAwardCell::onBtnClicked() {
    if (!m_data) return;
    // The state as the award store holds it now, not as the row was drawn.
    const int8_t state = ActiveMgr::Instance()->getActiveState(m_id);
    // A claimed or unknown state matches neither branch, so the tap does nothing.
    if (state == ActiveMgr::kStateNotEarned) {
        if (RechargeCenter* centre = RechargeCenter::createInstance()) {
            UIHandle::Instance()->addChildWithShader(centre, kRechargeTag, 0, true, UIHandle::kChildNormal, true);
        }
    } else if (state == ActiveMgr::kStateClaimable) {
        NetworkLogic::send_message(GameMessageFactory::construct_GAIN_ACTIVE_AWARD_REQ(m_id, ""));
    }
}

// Notices are followed only while the row is on stage. A row that scrolls out misses them, and
// catches up when refresh reads the record on its return.
void RechargeAwardCell::onEnter() {
    CCTableViewCell::onEnter();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(RechargeAwardCell::recvActiveData), ActiveMgr::kRecvActData, nullptr);
    centre->addObserver(this, callfuncO_selector(RechargeAwardCell::activeStateChanged), ActiveMgr::kActStateChg, nullptr);
    centre->addObserver(this, callfuncO_selector(RechargeAwardCell::activeAwardGained), ActiveMgr::kAwardGained, nullptr);
}

void RechargeAwardCell::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CCTableViewCell::onExit();
}

// The m_data test comes first so that an empty row, whose id is -1, cannot match a notice carrying
// -1.
bool RechargeAwardCell::isMine(CCObject* object) const { return m_data && intOf(object) == m_id; }

void RechargeAwardCell::recvActiveData(CCObject* object) {
    // Without a grid there is nothing to update: refresh will create it and read the awards then.
    if (!isMine(object) || !m_grid) return;
    m_grid->reloadData();
    m_grid->setTouchEnabled(false);
}

void RechargeAwardCell::activeStateChanged(CCObject* object) {
    // The notice carries only the id, so the new state is read from ActiveMgr.
    if (isMine(object)) showState(ActiveMgr::Instance()->getActiveState(m_id));
}

void RechargeAwardCell::activeAwardGained(CCObject* object) {
    if (!isMine(object)) return;
    // The record is marked as well as the button. Otherwise the next refresh, which draws from the
    // record, would offer the claim again.
    if (ActiveResData* record = ActiveMgr::Instance()->getActiveDataForId(m_id)) record->setState(ActiveMgr::kStateClaimed);
    showState(ActiveMgr::kStateClaimed);
}

// The window.

RechargeAwards::RechargeAwards(const RechargeAwardLook& look) : m_look(look) {
    // Loaded in the constructor, so the pictures are there before the layout or any row needs
    // them; the destructor releases the same sheet.
    if (m_look.sheet) ResManager::shared()->loadIfNotExist(m_look.sheet);
}

RechargeAwards::~RechargeAwards() {
    if (!m_look.sheet) return;
    // Uses existing() so that destroying a window does not depend on the resource manager still
    // being there.
    if (ResManager* resources = ResManager::existing()) resources->unCacheFileForName(m_look.sheet);
}

bool RechargeAwards::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_endTime", CCNode, _endTime)
    CCB_MEMBER_ASSIGN("_rechargeNum", CCNode, _rechargeNum)
    CCB_MEMBER_ASSIGN("close", UDButton, _close)
    return false;
}

void RechargeAwards::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (_close) _close->registerCallFunc(this, callfunc_selector(RechargeAwards::closeClicked));
}

void RechargeAwards::closeClicked() { removeFromParentAndCleanup(true); }

void RechargeAwards::onEnter() {
    ccbClass::onEnter();
    setOpened(true);
    // Built on the first entry only; entering again keeps the same table.
    if (!m_table && (m_table = CCTableView::create(this, m_look.tableSize))) {
        m_table->setDirection(kCCScrollViewDirectionVertical);
        m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
        // A scroll view is a layer, and layers ignore their anchor by default. With this off, the
        // anchor (0.5, 0) centres the table across the window with its bottom edge at 35.
        m_table->ignoreAnchorPointForPosition(false);
        m_table->setAnchorPoint(CCPoint(0.5f, 0));
        m_table->setPosition(CCPoint(getContentSize().width / 2, 35));
        addChild(m_table);
        m_table->reloadData();
    }
    // The observer is added only when this call returns true, and m_observing remembers that for
    // onExit. The message after it is sent either way.
    if (ActiveMgr::Instance()->requestTypeDataIfNeed(m_look.type, false, true)) {
        m_observing = true;
        CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(RechargeAwards::recvActiveTypeData), ActiveMgr::kRecvActTypeData, nullptr);
    }
    NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVE_RECHARGE_TYPE_REQ(m_look.type));
}

void RechargeAwards::onExit() {
    // The window may close before its answer arrives, so the waiting layer is hidden here as well
    // as in the handler.
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    setOpened(false);
    if (m_observing) CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    m_observing = false;
    ccbClass::onExit();
}

// An amount of 30 gives "30", a space and then the unit text.
void RechargeAwards::setDescription(const std::string& description, int amount) {
    welfare::setLabelText(_endTime, description);
    welfare::setLabelText(_rechargeNum, std::to_string(amount) + " " + welfare::text("recharge_unit_yuan"));
}

void RechargeAwards::recvActiveTypeData(CCObject* object) {
    if (intOf(object) != m_look.type) return;
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    if (const ActiveMgr::Records* records = ActiveMgr::Instance()->getActiveDatasForType(m_look.type)) {
        for (const auto& record : *records) {
            // Only tiers with no awards yet are asked for, so a repeated type notice does not
            // fetch again what is already held. Each row picks up its answer in recvActiveData.
            if (record && record->getFirstAwards().empty()) {
                NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVE_AWARD_DATA_REQ(record->getActiveId()));
            }
        }
    }
    if (m_table) m_table->reloadData();
}

unsigned int RechargeAwards::numberOfCellsInTableView(CCTableView*) {
    // The clamp comes before the cast: a count of -1 would otherwise become 4294967295 rows.
    return static_cast<unsigned>(std::max(0, ActiveMgr::Instance()->getActiveCountForType(m_look.type)));
}

CCTableViewCell* RechargeAwards::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    // dequeueCell gives null when no row is free, and the cast passes that null on, so a new row
    // is made.
    auto* row = dynamic_cast<RechargeAwardCell*>(table->dequeueCell());
    if (!row) row = RechargeAwardCell::create(m_look);
    if (!row) return nullptr;
    if (ActiveResData* record = ActiveMgr::Instance()->getActiveDataForTypeAtIdx(m_look.type, static_cast<int>(idx))) {
        row->refresh(record);
    }
    return row;
}

// The table knows only the rows it currently shows, so an index scrolled out of view gives null
// even if that tier exists.
RechargeAwardCell* RechargeAwards::rowAt(unsigned index) const {
    return m_table ? dynamic_cast<RechargeAwardCell*>(m_table->cellAtIndex(index)) : nullptr;
}
