/*
 * Lists the daily activities as table rows that read their content from ActiveMgr and keep just
 * the activity's id. The view builds its table from what the manager already holds, requests the
 * type's data, and reloads when kRecvActTypeData arrives. While on stage, a row listens for news
 * of its own id and redraws either its button or its award. Gaining a daily award makes the view
 * request the list again. Rows are recycled, so initWithActiveId has to be able to turn a used row
 * into another activity's row.
 */
#include "features/activities/DailyActiveView.h"

#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "features/activities/ActiveConfig.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/ActivityUi.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "app/GlobalUI.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr float kAwardX = 626;
// The table spans y 15 to 375, just under the titles at 390, and shows 360 / 75 = 4.8 rows at a
// time.
constexpr float kTableH = 360;
constexpr float kTableY = 15;
constexpr float kTitleY = 390;
constexpr float kTitleXs[] = {206, 443, 625};
// Paired by index with kTitleXs; init walks both with a fixed count of three, so they have to
// change together.
constexpr const char* kTitleKeys[] = {"title_dailyActive_1", "title_dailyActive_2", "title_dailyActive_3"};

}  // namespace

// One row.

DailyActiveCell* DailyActiveCell::createWithActiveId(int32_t id) {
    // The record is checked before the layout is loaded, so an unknown id costs no file work.
    if (!ActiveMgr::Instance()->getActiveDataForTypeAndId(DailyActiveView::kDailyType, id)) return nullptr;
    registerLayoutClass<DailyActiveCellLoader>(kClassName);
    DailyActiveCell* cell = createFile(kClassName, kFolder);
    if (!cell || !cell->initWithActiveId(id)) return nullptr;
    return cell;
}

// btnLab is bound as a plain node so that either kind of label fits; the label helpers of
// activityui sort out which one it is.
bool DailyActiveCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("nameLab", CCLabelTTF, _nameLab)
    CCB_MEMBER_ASSIGN("progressLab", CCLabelTTF, _progressLab)
    CCB_MEMBER_ASSIGN("btnLab", CCNode, _btnLab)
    CCB_MEMBER_ASSIGN("btn", UDButton, _btn)
    return false;
}

void DailyActiveCell::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    if (_btn) _btn->registerCallFunc(this, callfunc_selector(DailyActiveCell::buttonCallBack));
}

ActiveResData* DailyActiveCell::record() const {
    // Looked up afresh for each use instead of being held, so a row has no pointer to a record the
    // manager may have replaced. The result can be null and callers check it.
    return ActiveMgr::Instance()->getActiveDataForTypeAndId(DailyActiveView::kDailyType, m_activeId);
}

bool DailyActiveCell::initWithActiveId(int32_t id) {
    ActiveResData* data = ActiveMgr::Instance()->getActiveDataForTypeAndId(DailyActiveView::kDailyType, id);
    if (!data) return false;
    // Set before the resets below, because they find their record through this id. On a reused row
    // it still names the former activity until here.
    m_activeId = id;
    // The award drawn below can still be empty at this point; when kRecvActData arrives with this
    // id, onAwardData draws it again.
    ActiveMgr::Instance()->requestActiveDataIfNeed(id);
    if (_nameLab) {
        _nameLab->setString(data->getName().c_str());
        AddStroke(_nameLab);
    }
    if (_progressLab) {
        _progressLab->setString(data->getProcess().c_str());
        AddStroke(_progressLab);
    }
    resetButtonState();
    resetAwardItem();
    return true;
}

bool DailyActiveCell::isFunctionBtn() const {
    ActiveResData* data = record();
    // Zero counts as a lead type; a negative first value or an empty list means there is nowhere
    // to go.
    return data && !data->getValues().empty() && data->getValues().front() >= 0;
}

std::string DailyActiveCell::getCaption() const { return activityui::labelString(_btnLab); }

void DailyActiveCell::resetButtonState() {
    ActiveResData* data = record();
    if (!data) return;
    const bool claimable = data->getState() == ActiveMgr::kStateClaimable;
    // A claimable award comes before a lead: a row that has both reads "get", and it turns to
    // "goto" only when there is nothing to claim.
    const char* key = claimable ? "get" : isFunctionBtn() ? "goto" : "doing";
    const std::string caption = activityui::text(activityui::kLabelDictionary, key);
    activityui::setLabelString(_btnLab, caption);
    if (!_btn) return;
    // If the frame is not loaded the button keeps its former image, while caption and enabled
    // state still change.
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
            claimable ? "button_short_red.png" : "button_short.png")) {
        _btn->setNormalImage(frame);
    }
    // A lead alone is not enough: in a state other than claimable or not earned the button is
    // disabled even where the caption says "goto".
    const bool enabled = claimable || (data->getState() == ActiveMgr::kStateNotEarned && isFunctionBtn());
    _btn->setEnabled(enabled, false, !enabled);
}

void DailyActiveCell::resetAwardItem() {
    ActiveResData* data = record();
    // The entry is borrowed from the record. A record without first awards passes null, and the
    // cell is still requested.
    const ClientTradeItem* entry = data && !data->getFirstAwards().empty() ? data->getFirstAwards().front().get() : nullptr;
    // A fresh cell each time: the entry may have changed kind.
    if (m_award) m_award->removeFromParentAndCleanup(true);
    // Assigned even when creation fails, so the member never goes on pointing at the cell removed
    // above.
    m_award = ClientTradeItemCell::create(m_activeId, entry, true, false);
    if (!m_award) return;
    m_award->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_award->setPosition(CCPoint(kAwardX, DailyActiveView::kRowHeight / 2));
    m_award->setDelegate(this);
    addChild(m_award, 1);
    m_award->setTag(m_activeId);
}

void DailyActiveCell::buttonCallBack() {
    ActiveResData* data = record();
    if (!data) return;
    if (data->getState() == ActiveMgr::kStateClaimable) {
        // The row does not change on the click itself; its button is redrawn when kActStateChg
        // arrives for this id.
        NetworkLogic::send_message(GameMessageFactory::construct_GAIN_ACTIVE_AWARD_REQ(m_activeId, ""));
        return;
    }
    // Lead type and lead text are used as a pair, so both lists need an entry. Negative types are
    // held back earlier, by resetButtonState leaving the button of such a row disabled.
    if (!data->getValues().empty() && !data->getTexts().empty()) {
        ActiveConfig::ActiveLead(static_cast<int8_t>(data->getValues().front()), data->getTexts().front());
    }
}

void DailyActiveCell::cellTouchedForTimes(UDPageCell* cell, int times) {
    ActiveResData* data = record();
    // The award is read from the record at the time of the touch, so the tip follows the current
    // data.
    if (!data || data->getFirstAwards().empty()) return;
    activityui::showRewardTip(data->getFirstAwards().front().get(), cell);
}

void DailyActiveCell::onEnter() {
    ccbClass::onEnter();
    // The centre does not retain its observers, so what is added here has to be removed in onExit.
    // A row off the stage misses notifications, and initWithActiveId brings it up to date when it
    // is reused.
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(DailyActiveCell::onStateChanged), ActiveMgr::kActStateChg, nullptr);
    centre->addObserver(this, callfuncO_selector(DailyActiveCell::onAwardData), ActiveMgr::kRecvActData, nullptr);
}

void DailyActiveCell::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    ccbClass::onExit();
}

void DailyActiveCell::onStateChanged(CCObject* object) {
    // The notification reaches all rows on stage, and the id picks the one concerned.
    if (activityui::intOf(object) == m_activeId) resetButtonState();
}

void DailyActiveCell::onAwardData(CCObject* object) {
    if (activityui::intOf(object) == m_activeId) resetAwardItem();
}

// The list.

DailyActiveView* DailyActiveView::create() {
    auto* view = new DailyActiveView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    // The view belongs to the autorelease pool from here on; the caller has to add it to a parent
    // or retain it to keep it.
    view->autorelease();
    return view;
}

bool DailyActiveView::init() {
    if (!CCNode::init()) return false;
    setContentSize(CCSize(kWidth, kHeight));
    for (int i = 0; i < 3; ++i) {
        // A title whose font cannot be read is left out and the rest of the view is still built.
        if (CCLabelBMFont* title = activityui::bitmap(activityui::text(activityui::kLabelDictionary, kTitleKeys[i]),
                                                      activityui::kLabelFont)) {
            title->setPosition(CCPoint(kTitleXs[i], kTitleY));
            addChild(title);
        }
    }
    if (CCLabelTTF* note = CCLabelTTF::create(activityui::text(activityui::kLabelDictionary, "title_dailyActive_4").c_str(),
                                              "Arial", 24)) {
        note->setAnchorPoint(CCPoint(1, 1));
        note->setPosition(CCPoint(780, 5));
        addChild(note);
    }
    makeTable();
    // Comes after makeTable, so rows already held are shown while the request is under way.
    ActiveMgr::Instance()->requestTypeDataIfNeed(kDailyType, true, true);
    return true;
}

void DailyActiveView::makeTable() {
    // Makes repeated calls harmless: onTypeData calls this too, which gives a failed creation
    // another try.
    if (m_table) return;
    m_table = CCTableView::create(this, CCSize(kWidth, kTableH));
    if (!m_table) return;
    // Puts index 0 at the top; the table's default order fills from the bottom. It is set before
    // reloadData lays out the rows.
    m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_table->setPosition(CCPoint(0, kTableY));
    addChild(m_table);
    m_table->reloadData();
}

CCSize DailyActiveView::cellSizeForTable(CCTableView* table) { return CCSize(kWidth, kRowHeight); }

unsigned int DailyActiveView::numberOfCellsInTableView(CCTableView* table) {
    return static_cast<unsigned int>(ActiveMgr::Instance()->getActiveCountForType(kDailyType));
}

CCTableViewCell* DailyActiveView::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    ActiveResData* data = ActiveMgr::Instance()->getActiveDataForTypeAtIdx(kDailyType, static_cast<int>(idx));
    // Count and record are fetched from the manager in separate calls, so an index may have no
    // record by now.
    if (!data) return nullptr;
    // A recycled row is filled again instead of loading the layout anew. If that fails, the
    // creation below makes its own check of the id.
    if (auto* reused = dynamic_cast<DailyActiveCell*>(table->dequeueCell())) {
        if (reused->initWithActiveId(data->getActiveId())) return reused;
    }
    return DailyActiveCell::createWithActiveId(data->getActiveId());
}

void DailyActiveView::onEnter() {
    CCNode::onEnter();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(DailyActiveView::onTypeData), ActiveMgr::kRecvActTypeData, nullptr);
    centre->addObserver(this, callfuncO_selector(DailyActiveView::onAwardGained), ActiveMgr::kAwardGained, nullptr);
}

void DailyActiveView::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CCNode::onExit();
}

void DailyActiveView::onTypeData(CCObject* object) {
    if (activityui::intOf(object) != kDailyType) return;
    makeTable();
    if (m_table) m_table->reloadData();
}

void DailyActiveView::onAwardGained(CCObject* object) {
    // The notification can carry an award of another type; the lookup by daily type filters those
    // out before the list is requested again.
    if (ActiveMgr::Instance()->getActiveDataForTypeAndId(kDailyType, activityui::intOf(object))) {
        ActiveMgr::Instance()->requestTypeDataIfNeed(kDailyType, true, true);
    }
}
