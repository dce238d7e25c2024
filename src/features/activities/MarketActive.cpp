/*
 * Runs the activity window: tabs along the top, the types of the chosen tab on the left, the
 * activities of the chosen type on the right. MarketActive requests a tab's types from the server,
 * keeps them and lends raw pointers to OpActiveView. That view gets the activities of the selected
 * type from ActiveMgr, sorts them and has an OpActiveNode show them, whose rows read the sorted
 * list back through OpActiveView::openedView. Answers and state changes arrive as ActiveMgr
 * notifications carrying an id. Since types belong to the window and records to ActiveMgr,
 * borrowed lists must be renewed when their owner replaces the objects.
 */
#include "features/activities/MarketActive.h"

#include "app/GlobalUI.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/ccMacros.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/ActivityUi.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/TagParser.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr int kRowTag = 12306;
// The 54 high background is centred at 30 in a 60 high row, which leaves a gap of 3 above and
// below it.
constexpr float kTitleCellW = 184, kTitleCellH = 60;
// The detail table is 250 high, so about two and a half rows are in sight at once.
constexpr float kRowH = 98;
const CCPoint kDetailAt(805, 20);
const ccColor3B kBlack = {0, 0, 0};
const ccColor3B kWhite = {255, 255, 255};
const ccColor3B kRed = {255, 0, 0};

// The result can be null; callers test it before they place or add the node.
TagNode* markup(int width, const std::string& text, bool fit, int size) {
    TagParser parser;
    return parser.makeTag(width, text, fit, size, 3, "Arial", "ffffff");
}

// The type list's row: its background and title.
class OpActiveViewTitleCell : public CCTableViewCell {
public:
    // The cell is handed over autoreleased, so whoever wants to keep it has to retain it or add it
    // to a parent.
    static OpActiveViewTitleCell* create() {
        auto* cell = new OpActiveViewTitleCell();
        cell->init();
        cell->autorelease();
        return cell;
    }
    // Builds the whole row anew from its arguments and keeps no state, so one cell can serve any
    // type and can be redrawn for a change of selection or mark alone.
    void show(const std::string& title, bool selected, bool marked) {
        // Without this a reused row would stack a second background and title on the old ones, and
        // a mark no longer due would stay.
        removeAllChildrenWithCleanup(true);
        CCNode* back = activityui::panel(selected ? "panel_box_04_smallest_down.png" : "panel_box_04_smallest.png",
                                         CCSize(184, 54));
        back->setAnchorPoint(CCPoint(0.5f, 0.5f));
        back->setPosition(CCPoint(92, 30));
        addChild(back);
        if (TagNode* name = markup(170, title, true, 0)) {
            name->setAnchorPoint(CCPoint(0.5f, 0.5f));
            name->setPosition(CCPoint(92, 30));
            addChild(name, 1);
        }
        if (marked) {
            CCSprite* flag = activityui::frameSprite("notice_flag.png");
            flag->setPosition(CCPoint(160, 50));
            // Drawn above the title, which is at 1, and tagged so that it can be found among the
            // row's children.
            addChild(flag, 10, OpActiveView::kFlagTag);
        }
    }
};
}  // namespace

// One activity row.

OpActiveNodeCell* OpActiveNodeCell::create(const ActiveResData* data) {
    auto* cell = new OpActiveNodeCell();
    // Not autoreleased yet at this point, so a failed cell has to be deleted directly.
    if (!cell->initWithData(data)) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

// Builds the fixed parts once, then fills them through showState and reloadAwards, the same two
// steps that updateSelf repeats when the table reuses the row. Fails on null data before the node
// itself is initialised.
bool OpActiveNodeCell::initWithData(const ActiveResData* data) {
    if (!data || !CCNode::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    CCNode* back = activityui::panel("panel_box_01.png", CCSize(580, 90));
    back->setAnchorPoint(CCPoint(0.5f, 0.5f));
    back->setPosition(CCPoint(300, 45));
    addChild(back);
    m_flag = activityui::frameSprite("sign_yunyinghuodong_yilingqu.png");
    m_flag->setPosition(CCPoint(458, 45));
    addChild(m_flag, 2);
    m_menu = UDButton::createWithSpriteFrameName("hud_wheel.png");
    // The button must exist from here on, because showState uses m_menu without a test; a plain
    // button stands in when the frame can't be loaded.
    if (!m_menu) m_menu = UDButton::create();
    m_menu->setPosition(CCPoint(532, 45));
    CCNode* caption = activityui::bitmap(activityui::text("get"), activityui::kButtonFont);
    if (!caption) caption = CCLabelTTF::create(activityui::text("get").c_str(), "Arial", 20);
    // Children are placed from the parent's lower left corner, so half the button's size centres
    // the caption.
    caption->setPosition(CCPoint(m_menu->getContentSize().width / 2, m_menu->getContentSize().height / 2));
    m_menu->addChild(caption, 1);
    m_menu->registerCallFunc(this, callfunc_selector(OpActiveNodeCell::claim));
    addChild(m_menu, 2);
    m_process = StrokeLabel::create("", "Arial", 20, kWhite, kBlack);
    if (m_process) {
        m_process->setPosition(CCPoint(420, 20));
        addChild(m_process, 2);
    }
    m_grid = UDPageViewGrid::create(1, 8, this, -1, 2, 10);
    if (m_grid) {
        m_grid->setAnchorPoint(CCPoint(0, 0.5f));
        m_grid->setPosition(CCPoint(20, 25));
        m_grid->setScale(0.7f);
        m_grid->setTouchEnabled(false);
        addChild(m_grid, 1);
    }
    // Has to come before reloadAwards: the grid callbacks look the awards up by this id.
    m_activeId = data->getActiveId();
    showState(data->getState(), data->getProcess(), data->getName(), 20);
    reloadAwards();
    // Award details may still be missing here, which leaves the grid short of them; when they come
    // in, OpActiveView::onAwardData gets this row's grid reloaded.
    ActiveMgr::Instance()->requestActiveDataIfNeed(m_activeId);
    return true;
}

// Shows one state of the activity. The description is replaced by a new node on each call, while
// the progress label, the button and the flag are kept and only adjusted.
void OpActiveNodeCell::showState(int8_t state, const std::string& process, const std::string& text, float textX) {
    // The parent's reference goes with the removal, so the pointer must be assigned again at once,
    // as the next line does even when markup yields null.
    if (m_description) m_description->removeFromParentAndCleanup(true);
    m_description = markup(380, text, false, 0);
    if (m_description) {
        m_description->setAnchorPoint(CCPoint(0, 0.5f));
        m_description->setPosition(CCPoint(textX, 70));
        addChild(m_description, 2);
    }
    const std::string progress = activityui::text("completeProgress") + process;
    CCLog("strProgress : %s", progress.c_str());
    if (m_process) {
        m_process->setString(progress.c_str());
        // White for an activity that can be claimed or isn't earned yet, red in any other state, a
        // claimed one included.
        m_process->setColor(state == ActiveMgr::kStateClaimable || state == ActiveMgr::kStateNotEarned ? kWhite : kRed);
    }
    const bool claimable = state == ActiveMgr::kStateClaimable;
    // The button works in the claimable state alone and the flag shows in the claimed state alone,
    // so an activity not yet earned has a disabled button and no flag.
    m_menu->setEnabled(claimable, false, !claimable);
    m_flag->setVisible(state == ActiveMgr::kStateClaimed);
}

// Turns an existing row into the row of the given activity, which may be a different one from
// before, so the id is taken over before anything is looked up with it. Null leaves the row as it
// is.
void OpActiveNodeCell::updateSelf(const ActiveResData* data) {
    if (!data) return;
    m_activeId = data->getActiveId();
    showState(data->getState(), data->getProcess(), data->getName(), 30);
    reloadAwards();
    ActiveMgr::Instance()->requestActiveDataIfNeed(m_activeId);
}

void OpActiveNodeCell::reloadAwards() {
    if (m_grid) m_grid->reloadData();
}

int OpActiveNodeCell::numberOfCellsInPageView(UDPageViewGrid* grid) {
    return ActiveMgr::Instance()->getAwardCountForActiveId(m_activeId);
}

// Never answers a missing item with null on purpose: the index then gets an empty cell numbered
// -1, made with both flags off.
UDPageCell* OpActiveNodeCell::gridCellAtIndex(UDPageViewGrid* grid, int index) {
    ClientTradeItem* item = ActiveMgr::Instance()->getAwardItemAtIdx(m_activeId, index);
    ClientTradeItemCell* cell =
        item ? ClientTradeItemCell::create(index, item, true, true) : ClientTradeItemCell::create(-1, nullptr, false, false);
    if (cell) cell->enableDoubleTouchMode(false);
    return cell;
}

void OpActiveNodeCell::pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) {
    if (!cell) return;
    // The item is looked up again at the touch instead of being remembered, so the tip shows what
    // ActiveMgr holds now; without an item there is no tip.
    ClientTradeItem* item = ActiveMgr::Instance()->getAwardItemAtIdx(m_activeId, cell->getIndex());
    if (!item) return;
    if (ItemInfoView* tip = ItemInfoView::create(item)) {
        UIHandle::Instance()->addChild(tip);
        ccnode_adjust_postion(tip, cell, CCRect(5, 5, 5, 20));
    }
}

// Sends the request and changes nothing on screen. The row is redrawn once ActiveMgr::kAwardGained
// reaches OpActiveNode::onAwardGained.
void OpActiveNodeCell::claim() {
    NetworkLogic::send_message(GameMessageFactory::construct_GAIN_ACTIVE_AWARD_REQ(m_activeId, ""));
}

// The detail of one type.

OpActiveNode* OpActiveNode::createCCBNode() {
    // The loader has to be registered under the class name before the layout is read, as the
    // reader creates the root node through it.
    registerLayoutClass<OpActiveNodeLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

bool OpActiveNode::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_titleContentNode", CCNode, _titleContentNode)
    return false;
}

void OpActiveNode::onEnter() {
    ccbClass::onEnter();
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(OpActiveNode::onAwardGained),
                                                                  ActiveMgr::kAwardGained, nullptr);
}

void OpActiveNode::onExit() {
    // The notification centre doesn't retain its observers, so one left registered would be called
    // after the node is freed. Adding in onEnter and removing here keeps the two in balance.
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    ccbClass::onExit();
}

// Fills the detail with one type and may be called again at any time: the two texts are replaced,
// while the table is created at the first call and just reloaded later. Null is ignored.
void OpActiveNode::updateByDate(const ActiveResTypeData* type) {
    if (!type) return;
    // Must be set before reloadData below, since the table callbacks find their activities through
    // this id.
    m_typeId = type->typeId;
    CCLog("_activeTypeId = %d ,%s", m_typeId, type->text1.c_str());
    // A second fill replaces the texts of the first.
    if (m_title) m_title->removeFromParentAndCleanup(true);
    if (m_time) m_time->removeFromParentAndCleanup(true);
    m_title = markup(170, type->text1, true, 24);
    if (m_title) {
        m_title->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_title->setPosition(CCPoint(295, 375));
        addChild(m_title, 1);
    }
    // The text joins three parts: when the activity runs, from text2 to text3; when awards are
    // given, from text4 to text5; and the description in text6.
    const std::string text = activityui::text("activityTime") + type->text2 + activityui::text("to") + type->text3 +
                             "<|c>" + activityui::text("awardTime") + type->text4 + activityui::text("to") +
                             type->text5 + "<|c>" + activityui::text("activityDescription") + type->text6;
    // The layout's node gives the space for the text; without it a fixed 570 by 80 is used.
    const CCSize area = _titleContentNode ? _titleContentNode->getContentSize() : CCSize(570, 80);
    m_time = markup(static_cast<int>(area.width), text, false, 0);
    if (m_time) {
        m_time->setAnchorPoint(CCPoint(0, 1));
        if (_titleContentNode) m_time->setPosition(_titleContentNode->getPosition());
        // Caps the height and keeps the width: with an area of 80, a text 120 high is set to 80,
        // and one 60 high is left alone.
        if (m_time->getContentSize().height > area.height) {
            m_time->setContentSize(CCSize(m_time->getContentSize().width, area.height));
        }
        addChild(m_time, 1);
    }
    if (!m_table) {
        m_table = CCTableView::create(this, CCSize(570, 250));
        if (!m_table) return;
        m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
        m_table->setPosition(CCPoint(5, 5));
        addChild(m_table, 1);
    }
    // Also needed when the table already existed, since its rows may show another type or a list
    // in its former order.
    m_table->reloadData();
}

// The list belongs to the opened OpActiveView, not to this node. The result is null when no view
// is open, when the type has no list yet, or when idx is past the end, such as 3 in a list of
// three. The record is borrowed and must not be kept.
const ActiveResData* OpActiveNode::rowData(unsigned int idx) const {
    const OpActiveView* view = OpActiveView::openedView;
    const std::vector<ActiveResData*>* list = view ? view->activitiesOf(m_typeId) : nullptr;
    return list && idx < list->size() ? (*list)[idx] : nullptr;
}

CCSize OpActiveNode::cellSizeForTable(CCTableView* table) { return CCSize(570, kRowH); }

// Counts the same list that rowData reads, so the table asks for no row beyond it; no view or no
// list gives 0.
unsigned int OpActiveNode::numberOfCellsInTableView(CCTableView* table) {
    const OpActiveView* view = OpActiveView::openedView;
    const std::vector<ActiveResData*>* list = view ? view->activitiesOf(m_typeId) : nullptr;
    return list ? static_cast<unsigned int>(list->size()) : 0;
}

CCTableViewCell* OpActiveNode::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    const ActiveResData* data = rowData(idx);
    if (!data) return nullptr;
    // A reused row is refilled rather than rebuilt; if there is none, or it has another class, a
    // new one is made below.
    if (auto* reused = dynamic_cast<OpActiveNodeCell*>(table->dequeueCell())) {
        reused->updateSelf(data);
        return reused;
    }
    OpActiveNodeCell* row = OpActiveNodeCell::create(data);
    if (row) row->setTag(kRowTag);
    return row;
}

// Finds a row among the nodes now in the table's container. An activity scrolled out of sight may
// have none, and null is then no error: the row is filled with current data when tableCellAtIndex
// next supplies it.
OpActiveNodeCell* OpActiveNode::visibleRow(int32_t id) const {
    if (!m_table || !m_table->getContainer()) return nullptr;
    CCArray* rows = m_table->getContainer()->getChildren();
    // getChildren is null for a node that never had a child, hence the test of rows in the
    // condition.
    for (unsigned i = 0; rows && i < rows->count(); ++i) {
        auto* row = dynamic_cast<OpActiveNodeCell*>(rows->objectAtIndex(i));
        if (row && row->getActiveId() == id) return row;
    }
    return nullptr;
}

void OpActiveNode::onAwardGained(CCObject* object) {
    const int id = activityui::intOf(object);
    if (!ActiveMgr::Instance()->getActiveDatasForType(m_typeId)) {
        CCLog("ActiveResDatas not exsit %d", m_typeId);
        return;
    }
    // No visible row means nothing to do. A lookup that yields null is harmless too, because
    // updateSelf ignores it.
    if (OpActiveNodeCell* row = visibleRow(id)) row->updateSelf(ActiveMgr::Instance()->getActiveDataForTypeAndId(m_typeId, id));
}

// Reloads just the award icons of one row; its texts and state stay. An activity of another type
// is dropped early, as this detail has no row for it.
void OpActiveNode::updateCellItemByDate(int32_t id) {
    if (ActiveMgr::Instance()->getActiveTypeByActiveId(id) != m_typeId) return;
    if (OpActiveNodeCell* row = visibleRow(id)) row->reloadAwards();
}

// The type list.

OpActiveView* OpActiveView::createCCBNode() {
    registerLayoutClass<OpActiveViewLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

void OpActiveView::onEnter() {
    ccbClass::onEnter();
    // From here on the detail's table can reach the activity lists, which it finds through this
    // pointer.
    openedView = this;
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(OpActiveView::onTypeData), ActiveMgr::kRecvActTypeData, nullptr);
    centre->addObserver(this, callfuncO_selector(OpActiveView::onAwardData), ActiveMgr::kRecvActData, nullptr);
    centre->addObserver(this, callfuncO_selector(OpActiveView::onStateChanged), ActiveMgr::kActStateChg, nullptr);
}

void OpActiveView::onExit() {
    // Leaving while an answer is pending would otherwise keep the waiting indicator up with nobody
    // left to hide it.
    activityui::hideWaiting();
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // Another view may have entered and taken the pointer over; its entry must survive this exit.
    if (openedView == this) openedView = nullptr;
    ccbClass::onExit();
}

// Takes over the types of a tab. The pointers are borrowed, so their owner must keep the types
// alive for as long as this view shows them.
void OpActiveView::updateByResTypeData(const std::vector<const ActiveResTypeData*>& types) {
    activityui::hideWaiting();
    m_types = types;
    // Reset before the reload: an old selection of 4 would point past the end of a new list of
    // two, and rows are highlighted by comparing with it.
    m_selected = 0;
    if (!m_table) {
        m_table = MyTable::create(this, CCSize(188, 382));
        if (!m_table) return;
        // Touches come through the first delegate as tableCellTouched, changes of highlight
        // through the second as myTableCellSelected.
        m_table->setDelegate(this);
        m_table->setMyTableDelegate(this);
        m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
        m_table->setPosition(CCPoint(20, 25));
        addChild(m_table, 1);
    }
    m_table->reloadData();
    showDefaultDetail();
}

// Null and empty differ: null means no list is held and makes fillDetail request one, while an
// empty list counts as received and is shown as it is. The pointer goes stale once the type's
// entry is erased from m_activities.
const std::vector<ActiveResData*>* OpActiveView::activitiesOf(int32_t typeId) const {
    auto it = m_activities.find(typeId);
    return it == m_activities.end() ? nullptr : &it->second;
}

// The range test comes first, so a row outside the list is simply unmarked.
bool OpActiveView::titleMarked(int row) const {
    return row >= 0 && static_cast<size_t>(row) < m_types.size() &&
           ActiveMgr::Instance()->hasActiveForTypeUngained(m_types[row]->typeId);
}

CCSize OpActiveView::cellSizeForTable(CCTableView* table) { return CCSize(kTitleCellW, kTitleCellH); }

unsigned int OpActiveView::numberOfCellsInTableView(CCTableView* table) { return static_cast<unsigned int>(m_types.size()); }

CCTableViewCell* OpActiveView::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    if (idx >= m_types.size()) return nullptr;
    auto* cell = dynamic_cast<OpActiveViewTitleCell*>(table->dequeueCell());
    if (!cell) cell = OpActiveViewTitleCell::create();
    cell->setTag(kRowTag);
    cell->show(m_types[idx]->text1, static_cast<int>(idx) == m_selected, titleMarked(static_cast<int>(idx)));
    return cell;
}

void OpActiveView::myTableCellSelected(CCTableViewCell* cell, bool selected) {
    auto* title = dynamic_cast<OpActiveViewTitleCell*>(cell);
    const unsigned idx = cell ? cell->getIdx() : CCTableViewCell::kInvalidIndex;
    if (title && idx < m_types.size()) title->show(m_types[idx]->text1, selected, titleMarked(static_cast<int>(idx)));
}

// Replaces the detail instead of refilling it, so a new selection starts with an empty one until
// its data is there. If creation fails, m_detail is left null and not pointing at the removed
// node, and fillDetail copes with that.
void OpActiveView::newDetail() {
    if (m_detail) m_detail->removeFromParentAndCleanup(true);
    m_detail = OpActiveNode::createCCBNode();
    if (!m_detail) return;
    m_detail->setPosition(kDetailAt);
    addChild(m_detail, 2);
}

// Shows the selected type at once if its list is held; otherwise requests it, and onTypeData
// completes the fill. The flag is handed on to the request: false when a tab opens, true when a
// row is tapped.
void OpActiveView::fillDetail(bool wait) {
    if (m_selected < 0 || static_cast<size_t>(m_selected) >= m_types.size()) return;
    const ActiveResTypeData* type = m_types[m_selected];
    if (activitiesOf(type->typeId)) {
        if (m_detail) m_detail->updateByDate(type);
    } else {
        ActiveMgr::Instance()->requestTypeDataIfNeed(type->typeId, true, wait);
    }
}

void OpActiveView::showDefaultDetail() {
    if (m_types.empty() || !m_table) return;
    // Assigned directly, because selectRow(0) would return at once when row 0 is already the
    // selected one and no detail would be made.
    m_selected = 0;
    if (CCTableViewCell* first = m_table->cellAtIndex(0)) m_table->selectCell(first, true, 0);
    newDetail();
    fillDetail(false);
    refreshMarks();
}

// Tapping the row already shown does nothing, which spares the detail a rebuild and keeps its
// scroll position.
void OpActiveView::selectRow(int row) {
    if (row == m_selected || row < 0 || static_cast<size_t>(row) >= m_types.size()) return;
    m_selected = row;
    if (m_table) {
        // The table may have no cell for a row out of sight; tableCellAtIndex highlights it later
        // by comparing its index with m_selected.
        if (CCTableViewCell* cell = m_table->cellAtIndex(row)) m_table->selectCell(cell, true, row);
    }
    newDetail();
    fillDetail(true);
}

void OpActiveView::tableCellTouched(CCTableView* table, CCTableViewCell* cell) {
    if (cell) selectRow(static_cast<int>(cell->getIdx()));
}

// Redraws the title rows that exist at the moment. Others get their mark from tableCellAtIndex
// when they come into sight.
void OpActiveView::refreshMarks() {
    if (!m_table || !m_table->getContainer()) return;
    CCArray* rows = m_table->getContainer()->getChildren();
    for (unsigned i = 0; rows && i < rows->count(); ++i) {
        auto* title = dynamic_cast<OpActiveViewTitleCell*>(rows->objectAtIndex(i));
        // Other children take the invalid index, which the range test on the next line has to
        // reject, because title is null for them.
        const unsigned idx = title ? title->getIdx() : CCTableViewCell::kInvalidIndex;
        if (idx < m_types.size()) title->show(m_types[idx]->text1, static_cast<int>(idx) == m_selected, titleMarked(static_cast<int>(idx)));
    }
}

// Handles the arrival of one type's activities. For the selected type it builds the sorted list
// and fills the detail; for another type it just drops the held list, so that fillDetail requests
// it anew on the next selection.
void OpActiveView::onTypeData(CCObject* object) {
    activityui::hideWaiting();
    const int typeId = activityui::intOf(object);
    // The award manager replaced that type's records: a list held for another row is stale.
    if (m_selected < 0 || static_cast<size_t>(m_selected) >= m_types.size() || m_types[m_selected]->typeId != typeId) {
        // The held pointers lead to records that ActiveMgr has destroyed, so keeping them would
        // mean reading freed memory.
        m_activities.erase(typeId);
    }
    if (m_selected < 0 || static_cast<size_t>(m_selected) >= m_types.size() || m_types[m_selected]->typeId != typeId) return;
    const ActiveMgr::Records* records = ActiveMgr::Instance()->getActiveDatasForType(typeId);
    if (!records) return;
    std::vector<ActiveResData*> list;
    // Copies the pointers alone: the records remain ActiveMgr's, and the sorting below doesn't
    // disturb its own order.
    for (const auto& record : *records) list.push_back(record.get());
    // Claimable and claimed before those not yet earned.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (list[i]->getState() == 0 && (list[j]->getState() == 1 || list[j]->getState() == 2)) std::swap(list[i], list[j]);
        }
    }
    // Stored before the detail is updated, because its rows read this very list through
    // activitiesOf.
    m_activities[typeId] = std::move(list);
    if (m_detail) m_detail->updateByDate(m_types[m_selected]);
}

void OpActiveView::onAwardData(CCObject* object) {
    activityui::hideWaiting();
    const int id = activityui::intOf(object);
    // An id that ActiveMgr doesn't know is ignored, and so is an answer that comes while there is
    // no detail.
    if (ActiveMgr::Instance()->getActiveDataForId(id) && m_detail) m_detail->updateCellItemByDate(id);
}

void OpActiveView::onStateChanged(CCObject* object) {
    if (ActiveMgr::Instance()->getActiveDataForId(activityui::intOf(object))) refreshMarks();
}

// The window.

MarketActive* MarketActive::openedView() {
    MarketActive* window = once_singleton<MarketActive>::singleton;
    return window && window->isRunning() ? window : nullptr;
}

// Null has two meanings for the caller: a window is already open, or the layout couldn't be
// loaded.
MarketActive* MarketActive::openWithNames(const std::vector<std::string>& names) {
    if (openedView()) return nullptr;
    MarketActive* window = createWithData(names);
    if (!window) return nullptr;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    window->setPosition(CCPoint(win.width / 2, win.height / 2));
    UIHandle::Instance()->addChildWithShader(window);
    return window;
}

// Fills the window before it is on stage, so the first request can go out before onEnter has
// registered the observer.
MarketActive* MarketActive::createWithData(const std::vector<std::string>& names) {
    registerLayoutClass<MarketActiveLoader>(kClassName);
    MarketActive* window = createFile(kClassName, kFolder);
    if (window) window->initWithData(names);
    return window;
}

bool MarketActive::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_background", CCSprite, _background)
    CCB_MEMBER_ASSIGN("_promptLab", CCLabelTTF, _promptLab)
    CCB_MEMBER_ASSIGN("close", UDButton, _close)
    return false;
}

// Works on the members set by onAssignCCBMemberVariable, each of which stays null if the layout
// lacks that name. The prompt is hidden here and shown again by initWithData when there are no
// tabs.
void MarketActive::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (_promptLab) {
        AddStroke(_promptLab);
        _promptLab->setVisible(false);
    }
    if (_close) _close->registerCallFunc(this, callfunc_selector(MarketActive::close));
}

// Removal can drop the last reference to the window, so nothing may touch its members afterwards.
void MarketActive::close() { removeFromParentAndCleanup(true); }

void MarketActive::onEnter() {
    ccbClass::onEnter();
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(MarketActive::onStateChanged),
                                                                  ActiveMgr::kActStateChg, nullptr);
}

void MarketActive::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    ccbClass::onExit();
}

// With names it creates the tabs and opens the first; without names it takes tabs and view down
// and shows the prompt instead.
void MarketActive::initWithData(const std::vector<std::string>& names) {
    m_names = names;
    if (names.empty()) {
        if (m_segment) m_segment->removeFromParentAndCleanup(true);
        // The parent held the reference, so after the removal the pointer must be cleared; later
        // code tests it to see whether there are tabs.
        m_segment = nullptr;
        if (m_view) m_view->removeFromParentAndCleanup(true);
        m_view = nullptr;
        m_current = 0;
        if (_promptLab) _promptLab->setVisible(true);
        return;
    }
    if (m_segment) return;
    for (const std::string& name : names) CCLog("title item: %s", name.c_str());
    m_segment = UDStackSegment::create(names, false, 1, "", "", 0, "cm_tab_btn_normal.png", "cm_tab_btn_selected.png");
    if (!m_segment) return;
    m_segment->setPosition(CCPoint(40, 466));
    m_segment->setDelegate(this);
    addChild(m_segment, 1);
    openSegByIndex(0);
}

// Switches to a tab. Types already held are shown straight away; otherwise they are requested and
// setActiveTypesBySegName carries on when they arrive. An index out of range or equal to the
// current one is ignored.
void MarketActive::openSegByIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_names.size() || index == m_current) return;
    // Set before chooseSegmentAtIndex, so that a call back into this method with the same index
    // ends at the test above.
    m_current = static_cast<uint8_t>(index);
    if (m_segment && m_segment->getSelectedIndex() != index) m_segment->chooseSegmentAtIndex(index);
    const std::string& name = m_names[index];
    if (m_types.count(name)) {
        updateViewFor(name);
        return;
    }
    NetworkLogic::send_message(GameMessageFactory::construct_GET_ACTIVE_RES_TYPE_DATA_REQ(name));
    // Hides the types of the previous tab during the wait; updateViewFor shows the view again.
    if (m_view) m_view->setVisible(false);
}

// Keeps the first list received for a name and takes its types out of the caller's vector, which
// ends up empty. A later list for the same name is left with the caller untouched.
void MarketActive::setActiveTypesBySegName(const std::string& name, std::vector<std::unique_ptr<ActiveResTypeData>>& list) {
    if (!m_types.count(name)) {
        // The entry is created even if the list is empty, so an empty answer counts as held and
        // openSegByIndex doesn't request it again.
        auto& held = m_types[name];
        for (auto& type : list) {
            if (type) held.push_back(std::move(type));
        }
        list.clear();
        for (size_t i = 0; i < m_names.size(); ++i) {
            if (m_names[i] == name) checkSegExclamationMarkState(static_cast<int>(i));
        }
    }
    // The player may have moved to another tab since the request, and a late answer must not
    // replace what that tab shows.
    if (m_current < m_names.size() && m_names[m_current] == name) updateViewFor(name);
}

void MarketActive::updateViewFor(const std::string& name) {
    if (m_current >= m_names.size() || m_names[m_current] != name) return;
    auto it = m_types.find(name);
    // Returns before the view is made visible, so a tab without types leaves it hidden if
    // openSegByIndex hid it.
    if (it == m_types.end() || it->second.empty()) return;
    if (!m_view) {
        m_view = OpActiveView::createCCBNode();
        if (!m_view) return;
        CCNode* host = _background ? static_cast<CCNode*>(_background) : this;
        host->addChild(m_view, 1);
    }
    m_view->setVisible(true);
    std::vector<const ActiveResTypeData*> types;
    // The view gets plain pointers while m_types keeps ownership; an entry isn't replaced once
    // stored, so they stay valid as long as the window holds it.
    for (const auto& type : it->second) types.push_back(type.get());
    m_view->updateByResTypeData(types);
}

// Marks a tab if at least one of its types has something ungained. A tab whose types aren't held
// yet ends up unmarked, and setActiveTypesBySegName runs the check again when they arrive.
void MarketActive::checkSegExclamationMarkState(int index) {
    if (!m_segment || index < 0 || static_cast<size_t>(index) >= m_names.size()) return;
    auto it = m_types.find(m_names[index]);
    bool marked = false;
    if (it != m_types.end()) {
        // Once marked is true the rest of the condition is skipped, so ActiveMgr isn't asked about
        // the remaining types.
        for (const auto& type : it->second) marked = marked || ActiveMgr::Instance()->hasActiveForTypeUngained(type->typeId);
    }
    if (marked) {
        m_segment->addExclamationMarkAtIndex(index);
    } else {
        m_segment->removeExclamationMarkAtIndex(index);
    }
}

void MarketActive::onStateChanged(CCObject* object) {
    const int32_t type = ActiveMgr::Instance()->getActiveTypeByActiveId(activityui::intOf(object));
    // No type is known for this activity, so there is no tab to check.
    if (type == -1) return;
    // The first segment, in name order, that holds the type.
    for (const auto& [name, types] : m_types) {
        for (const auto& held : types) {
            if (held->typeId != type) continue;
            // m_types is ordered by name and not by tab, so the tab's index has to be looked up in
            // m_names.
            for (size_t i = 0; i < m_names.size(); ++i) {
                if (m_names[i] == name) checkSegExclamationMarkState(static_cast<int>(i));
            }
            return;
        }
    }
}
