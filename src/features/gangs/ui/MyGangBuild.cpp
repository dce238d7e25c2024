/*
 * Shows the records of one activity type as a scrolling list and keeps its rows in step with the
 * activity manager. The page asks the manager for the records, fills a table from them and reloads
 * it when the manager announces new data for that type. Of its record a row keeps just the id, and
 * it looks the record up again for later redraws and presses, so it works on the manager's current
 * data. Page and rows listen for notifications only between onEnter and onExit.
 */
#include "features/gangs/ui/MyGangBuild.h"

#include <cstring>

#include "core/CCNotificationCenter.h"
#include "features/activities/ActiveConfig.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/ActivityUi.h"
#include "features/gangs/ui/GangList.h"
#include "gfx/CCLabelTTF.h"
#include "hud/panels/SystemHelp.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "app/GlobalUI.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCSize kTableSize(810, 350);
const CCSize kRowSize(810, 75);
const CCPoint kTablePosition(0, 60);
constexpr int kHelpZ = 10;
constexpr float kHelpRise = 20;

// Looks a record up by type and id together. Callers test the result for null, which stands for an
// id with no record under this type.
ActiveResData* buildTask(int32_t id) {
    return ActiveMgr::Instance()->getActiveDataForTypeAndId(MyGang_build::kBuildType, id);
}
}  // namespace

// ---- GangBuildCell ----

GangBuildCell* GangBuildCell::createWithActiveId(const ActiveResData* record) {
    if (!record) return nullptr;
    // Registered before createFile so that the layout reader knows which loader builds a node of
    // this class.
    registerLayoutClass<GangBuildCellLoader>(kClassName);
    GangBuildCell* cell = createFile(kClassName, ganglayout::kFolder);
    if (!cell || !cell->initWithActiveId(record)) return nullptr;
    return cell;
}

bool GangBuildCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    // The strings below are the names given in the layout and have to match it letter for letter;
    // a name that never turns up leaves its field at the null default.
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_taskNameLab", CCLabelTTF, m_taskNameLab)
    CCB_MEMBER_ASSIGN("_progressLab", CCNode, m_progressLab)
    CCB_MEMBER_ASSIGN("_buildLab", CCNode, m_buildLab)
    CCB_MEMBER_ASSIGN("_offerLab", CCNode, m_offerLab)
    CCB_MEMBER_ASSIGN("_btnLab", CCNode, m_btnLab)
    CCB_MEMBER_ASSIGN("_finishFlag", CCNode, m_finishFlag)
    CCB_MEMBER_ASSIGN("btn", UDButton, m_btn)
    return false;
}

void GangBuildCell::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_taskNameLab) AddStroke(m_taskNameLab);
    activityui::setLabelString(m_buildLab, "");
    activityui::setLabelString(m_offerLab, "");
    if (m_btn) m_btn->registerMenuHandler(this, menu_selector(GangBuildCell::buttonCallBack));
}

// The names are the same ones the layout uses. The result is also null for a known label that the
// layout did not supply, and member itself must not be null, because strcmp reads it.
CCNode* GangBuildCell::label(const char* member) const {
    if (std::strcmp(member, "_taskNameLab") == 0) return m_taskNameLab;
    if (std::strcmp(member, "_progressLab") == 0) return m_progressLab;
    if (std::strcmp(member, "_buildLab") == 0) return m_buildLab;
    if (std::strcmp(member, "_offerLab") == 0) return m_offerLab;
    if (std::strcmp(member, "_btnLab") == 0) return m_btnLab;
    return nullptr;
}

ActiveResData* GangBuildCell::record() const { return buildTask(m_activeId); }

// Serves new rows and reused ones alike, so it has to overwrite whatever the previous task left in
// the row.
bool GangBuildCell::initWithActiveId(const ActiveResData* data) {
    if (!data) return false;
    // The id comes first because resetButtonState below finds its record through m_activeId; set
    // later, a reused row would get the button of its former task.
    m_activeId = data->getActiveId();
    ActiveMgr::Instance()->requestActiveDataIfNeed(m_activeId);
    if (m_taskNameLab) m_taskNameLab->setString(data->getName().c_str());
    activityui::setLabelString(m_progressLab, data->getProcess());
    // A reused row shows no counts of the task it showed before.
    activityui::setLabelString(m_buildLab, "");
    activityui::setLabelString(m_offerLab, "");
    showAwards(*data);
    resetButtonState();
    return true;
}

void GangBuildCell::showAwards(const ActiveResData& data) {
    // Position decides the meaning: entry 0 goes to the build label, entry 1 to the offer label.
    // With a single entry of value 50 the build label shows 50 and the offer label keeps its text,
    // which is why initWithActiveId blanks both beforehand.
    const auto& awards = data.getSecondAwards();
    if (!awards.empty() && awards[0]) activityui::setLabelString(m_buildLab, awards[0]->value);
    if (awards.size() > 1 && awards[1]) activityui::setLabelString(m_offerLab, awards[1]->value);
}

bool GangBuildCell::isFunctionBtn() const {
    ActiveResData* data = record();
    // The emptiness test has to come before front(), which is undefined on an empty vector. A
    // first value of 0 still counts as a lead, -1 does not.
    return data && !data->getValues().empty() && data->getValues().front() >= 0;
}

// The finish flag and the button exclude each other. A task not yet earned whose first value is 3
// shows an enabled button reading "goto"; with -1 the button is disabled and reads "doing". In the
// other states the flag shows, the button hides and its caption is left as it was.
void GangBuildCell::resetButtonState() {
    ActiveResData* data = record();
    if (!data) return;
    const bool open = data->getState() == ActiveMgr::kStateNotEarned;
    if (m_finishFlag) m_finishFlag->setVisible(!open);
    if (m_btn) m_btn->setVisible(open);
    if (!open) return;
    const bool leads = isFunctionBtn();
    activityui::setLabelString(m_btnLab, activityui::text(activityui::kLabelDictionary, leads ? "goto" : "doing"));
    if (m_btn) m_btn->setEnabled(leads, true, true);
}

// Decides by the record's state at the moment of the press, not by the state the row was last
// drawn with. Only the claimable state sends a request.
void GangBuildCell::buttonCallBack(CCObject*) {
    ActiveResData* data = record();
    if (!data) return;
    if (data->getState() == ActiveMgr::kStateClaimable) {
        NetworkLogic::send_message(GameMessageFactory::construct_GAIN_ACTIVE_AWARD_REQ(data->getActiveId(), ""));
        return;
    }
    // A lead needs both its type and its text, so both lists must have a first entry before
    // front() is called on them.
    if (!data->getValues().empty() && !data->getTexts().empty()) {
        ActiveConfig::ActiveLead(static_cast<int8_t>(data->getValues().front()), data->getTexts().front());
    }
}

void GangBuildCell::onEnter() {
    ccbClass::onEnter();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // The centre sends these to every listening row, so both callbacks compare the id they receive
    // with m_activeId, which also follows the row when it is reused for another task.
    centre->addObserver(this, callfuncO_selector(GangBuildCell::stateChangeCallBack), ActiveMgr::kActStateChg, nullptr);
    centre->addObserver(this, callfuncO_selector(GangBuildCell::awardChangeCallBack), ActiveMgr::kRecvActData, nullptr);
}

void GangBuildCell::onExit() {
    // The centre does not retain its observers, so a row left registered would be called after its
    // deletion.
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    ccbClass::onExit();
}

void GangBuildCell::stateChangeCallBack(CCObject* object) {
    if (activityui::intOf(object) == m_activeId) resetButtonState();
}

void GangBuildCell::awardChangeCallBack(CCObject* object) {
    if (activityui::intOf(object) != m_activeId) return;
    if (ActiveResData* data = record()) showAwards(*data);
}

// ---- MyGang_build ----

MyGang_build* MyGang_build::createFromLayout() {
    registerLayoutClass<MyGang_buildLoader>(kClassName);
    return MyGang_build::createFile(kClassName, ganglayout::kFolder);
}

bool MyGang_build::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("guideBtn", UDButton, m_guideBtn)
    return false;
}

void MyGang_build::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_guideBtn) m_guideBtn->registerMenuHandler(this, menu_selector(MyGang_build::guideView));
}

void MyGang_build::onEnter() {
    MyGangSegView::onEnter();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // The observers are added before the request at the end, so that even an answer posted at once
    // would reach the page.
    centre->addObserver(this, callfuncO_selector(MyGang_build::activeDataChangeCallBack), ActiveMgr::kRecvActTypeData,
                        nullptr);
    // Two overloads of update are visible in this class; the selector's type picks the one that
    // takes a CCObject.
    centre->addObserver(this, callfuncO_selector(MyGang_build::update), ActiveMgr::kAwardGained, nullptr);
    // Shows what the manager already holds, without waiting for the request below.
    makeTable();
    ActiveMgr::Instance()->requestTypeDataIfNeed(kBuildType, true, true);
}

void MyGang_build::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    MyGangSegView::onExit();
}

void MyGang_build::makeTable() {
    // The table survives leaving and entering the page again; without this check every onEnter
    // would stack another one on top.
    if (m_table) return;
    m_table = CCTableView::create(this, kTableSize);
    if (!m_table) return;
    m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_table->setPosition(kTablePosition);
    addChild(m_table);
    m_table->reloadData();
}

void MyGang_build::activeDataChangeCallBack(CCObject* object) {
    if (activityui::intOf(object) != kBuildType) return;
    // Without a table, because an earlier creation failed, the arrival of data is a second chance
    // to build it.
    if (m_table) {
        m_table->reloadData();
    } else {
        makeTable();
    }
}

void MyGang_build::update(CCObject* object) {
    // Awards are gained on other pages too, so only an id that has a record under this page's type
    // leads to a new request.
    const int id = activityui::intOf(object);
    if (id >= 0 && buildTask(id)) ActiveMgr::Instance()->requestTypeDataIfNeed(kBuildType, true, true);
}

void MyGang_build::guideView(CCObject*) {
    // The tag finds a help panel that is already open, so a second press does not lay another over
    // it.
    if (dynamic_cast<SystemHelp*>(getChildByTag(kHelpTag))) return;
    registerLayoutClass<SystemHelpLoader>(SystemHelp::kClassName);
    if (SystemHelp* help = SystemHelp::createFile(SystemHelp::kClassName, SystemHelp::kFolder)) {
        help->showHelpId(kHelpId);
        const CCSize size = getContentSize();
        // Centred and then raised by kHelpRise: on a page of 810 by 400 the panel lands at (405,
        // 220).
        help->setPosition(CCPoint(size.width / 2, size.height / 2 + kHelpRise));
        addChild(help, kHelpZ, kHelpTag);
    }
}

CCSize MyGang_build::cellSizeForTable(CCTableView*) { return kRowSize; }

unsigned int MyGang_build::numberOfCellsInTableView(CCTableView*) {
    return static_cast<unsigned int>(ActiveMgr::Instance()->getActiveCountForType(kBuildType));
}

CCTableViewCell* MyGang_build::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    ActiveResData* data = ActiveMgr::Instance()->getActiveDataForTypeAtIdx(kBuildType, static_cast<int>(idx));
    if (!data) return nullptr;
    // dequeueCell gives null when no row is spare, and the cast passes that on, so a new row is
    // built below. A reused row is refilled by the same method that fills a new one.
    if (auto* reused = dynamic_cast<GangBuildCell*>(table->dequeueCell())) {
        if (reused->initWithActiveId(data)) return reused;
    }
    return GangBuildCell::createWithActiveId(data);
}
