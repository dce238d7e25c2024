/*
 * Runs a page with two segments, a grid of gang skills and a table of lucky-bag activities whose
 * awards can be claimed. Choosing a segment shows its layer and builds its view on first need;
 * missing data is requested and the view is made or reloaded when a notification reports the
 * answer. The records stay with ActiveMgr and GangDataManager, and the lucky-bag rows keep just an
 * activity id and look their record up at each use. Observers and the money label's binding last
 * only while the node is on screen, so onEnter and onExit must mirror each other.
 */
#include "features/gangs/ui/MyGangWelfare.h"

#include <cstring>
#include <vector>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/ActivityUi.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/ui/GangList.h"
#include "features/gangs/ui/GangSkill.h"
#include "features/items/MoneyLabels.h"
#include "gfx/CCLabelTTF.h"
#include "hud/panels/SystemHelp.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Hero.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/SensitiveLabel.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCSize kRowSize(810, 110);
const CCSize kSkillCellSize(267, 180);
constexpr float kTableWidth = 810;
// Chosen first the table leaves room under the segments; made by an early answer it is taller.
constexpr float kTableHeight = 310;
constexpr float kEarlyTableHeight = 360;
const CCPoint kSegmentPosition(5, 410);
const CCPoint kGridPosition(5, -27);
constexpr int kGridRows = 2;
constexpr int kGridColumns = 3;
constexpr int kGridId = 1;
const char* const kSegmentNormal = "cm_tab_btn02_normal.png";
const char* const kSegmentSelected = "cm_tab_btn02_selected.png";
constexpr int kHelpZ = 10;
constexpr float kHelpRise = 43;
constexpr float kTipRise = 20;

ActiveResData* luckyBag(int32_t id) {
    return ActiveMgr::Instance()->getActiveDataForTypeAndId(MyGang_welfare::kFudaiType, id);
}

// Returns the manager's own list by reference. The beans belong to it through unique_ptr, so a raw
// pointer taken from it is good only until that entry is replaced.
std::vector<std::unique_ptr<SkillPanelInfoBean>>& gangSkills() {
    return GangDataManager::Instance()->getGangSkillList();
}
}  // namespace

// ---- GangFudaiCell ----

GangFudaiCell* GangFudaiCell::createWithActiveId(int32_t id) {
    // Tested before the layout is loaded, so an id without a record costs no node; the caller gets
    // null here and also when loading or filling fails.
    if (!luckyBag(id)) return nullptr;
    registerLayoutClass<GangFudaiCellLoader>(kClassName);
    GangFudaiCell* cell = createFile(kClassName, ganglayout::kFolder);
    if (!cell || !cell->initWithActiveId(id)) return nullptr;
    return cell;
}

bool GangFudaiCell::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_nameLab", CCLabelTTF, m_nameLab)
    CCB_MEMBER_ASSIGN("_progressLab", CCNode, m_progressLab)
    CCB_MEMBER_ASSIGN("_btnLab", CCNode, m_btnLab)
    CCB_MEMBER_ASSIGN("receiveBtn", UDButton, m_receiveBtn)
    return false;
}

void GangFudaiCell::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_nameLab) AddStroke(m_nameLab);
    if (m_receiveBtn) m_receiveBtn->registerMenuHandler(this, menu_selector(GangFudaiCell::buttonCallBack));
}

CCNode* GangFudaiCell::label(const char* member) const {
    if (std::strcmp(member, "_nameLab") == 0) return m_nameLab;
    if (std::strcmp(member, "_progressLab") == 0) return m_progressLab;
    if (std::strcmp(member, "_btnLab") == 0) return m_btnLab;
    return nullptr;
}

// Looked up anew on each use because the manager may have replaced or dropped the record since;
// each caller therefore handles null.
ActiveResData* GangFudaiCell::record() const { return luckyBag(m_activeId); }

bool GangFudaiCell::initWithActiveId(int32_t id) {
    // Fails before anything is changed, so a reused row keeps its old content and the table can
    // make a new one instead.
    ActiveResData* data = luckyBag(id);
    if (!data) return false;
    m_activeId = data->getActiveId();
    // The row is filled at once from what is known already; details that come later reach it
    // through awardChangeCallBack.
    ActiveMgr::Instance()->requestActiveDataIfNeed(m_activeId);
    if (m_nameLab) m_nameLab->setString(data->getName().c_str());
    activityui::setLabelString(m_progressLab, data->getProcess());
    resetButtonState();
    resetAwardItem();
    return true;
}

void GangFudaiCell::resetButtonState() {
    ActiveResData* data = record();
    if (!data) return;
    const char* key = "";
    // The label key follows the state, and only the claimable state enables the button.
    switch (data->getState()) {
        case ActiveMgr::kStateClaimable: key = "receive"; break;
        case ActiveMgr::kStateNotEarned: key = "un_receive"; break;
        case ActiveMgr::kStateClaimed: key = "received"; break;
        default: break;
    }
    activityui::setLabelString(m_btnLab, ganglayout::text(key));
    const bool claimable = data->getState() == ActiveMgr::kStateClaimable;
    if (m_receiveBtn) m_receiveBtn->setEnabled(claimable, true, !claimable);
}

void GangFudaiCell::resetAwardItem() {
    ActiveResData* data = record();
    if (!data) return;
    // Shows the first award alone. Without awards the entry is null, but the icon is still set up,
    // so that a later notice can fill it.
    const ClientTradeItem* entry = data->getFirstAwards().empty() ? nullptr : data->getFirstAwards().front().get();
    // An existing icon is refilled in place; creating another on each notice would stack icons on
    // the row.
    if (m_award) {
        m_award->initWithItem(m_activeId, entry, true, false);
        m_award->setAnchorPoint(CCPoint(0.5f, 0.5f));
        return;
    }
    m_award = ClientTradeItemCell::create(m_activeId, entry, false, false);
    if (!m_award) return;
    m_award->setDelegate(this);
    m_award->setEnabled(true, false, false);
    m_award->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_award->setPosition(CCPoint(kAwardX, getContentSize().height / 2));
    addChild(m_award);
}

void GangFudaiCell::buttonCallBack(CCObject*) {
    ActiveResData* data = record();
    // The state is tested again at the click, because the record may have changed since the button
    // was last set.
    if (data && data->getState() == ActiveMgr::kStateClaimable) {
        NetworkLogic::send_message(GameMessageFactory::construct_GAIN_ACTIVE_AWARD_REQ(data->getActiveId(), ""));
    }
}

void GangFudaiCell::cellTouchedForTimes(UDPageCell* cell, int) {
    ActiveResData* data = record();
    // The list must not be empty here, since front() on an empty vector is undefined.
    if (!data || data->getFirstAwards().empty()) return;
    activityui::showRewardTip(data->getFirstAwards().front().get(), cell);
}

void GangFudaiCell::onEnter() {
    ccbClass::onEnter();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // The two notices are handled apart: a state change redraws the button, arrived data redraws
    // the award.
    centre->addObserver(this, callfuncO_selector(GangFudaiCell::stateChangeCallBack), ActiveMgr::kActStateChg, nullptr);
    centre->addObserver(this, callfuncO_selector(GangFudaiCell::awardChangeCallBack), ActiveMgr::kRecvActData, nullptr);
}

void GangFudaiCell::onExit() {
    // The notification centre does not retain its observers, so a row that left without this call
    // could be called after its deletion.
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    ccbClass::onExit();
}

void GangFudaiCell::stateChangeCallBack(CCObject* object) {
    // The notice goes to all rows on screen, and each acts only on its own id.
    if (activityui::intOf(object) == m_activeId) resetButtonState();
}

void GangFudaiCell::awardChangeCallBack(CCObject* object) {
    if (activityui::intOf(object) == m_activeId) resetAwardItem();
}

// ---- MyGang_welfare ----

MyGang_welfare* MyGang_welfare::createFromLayout() {
    registerLayoutClass<MyGang_welfareLoader>(kClassName);
    return MyGang_welfare::createFile(kClassName, ganglayout::kFolder);
}

bool MyGang_welfare::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (pTarget != this) return false;
    CCB_MEMBER_ASSIGN("_offer", CCNode, m_offer)
    CCB_MEMBER_ASSIGN("skillLayer", CCNode, m_skillLayer)
    CCB_MEMBER_ASSIGN("fudaiLayer", CCNode, m_fudaiLayer)
    CCB_MEMBER_ASSIGN("guideBtnLab", CCNode, m_guideBtnLab)
    CCB_MEMBER_ASSIGN("fudaiGuide", UDButton, m_fudaiGuide)
    return false;
}

void MyGang_welfare::onNodeLoaded(CCNode*, CCNodeLoader*) {
    if (m_fudaiGuide) m_fudaiGuide->registerMenuHandler(this, menu_selector(MyGang_welfare::guideView));
    // The money label sits inside the node assigned as _offer, so it can be fetched only now that
    // the assignments are done.
    m_offerLabel = moneylabels::labelIn(m_offer);
    if (m_offerLabel) m_offerLabel->setMaxWidth(kOfferWidth);
}

void MyGang_welfare::onEnter() {
    MyGangSegView::onEnter();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(MyGang_welfare::skillDataCallBack), GangDataManager::kSkillListChange,
                        nullptr);
    centre->addObserver(this, callfuncO_selector(MyGang_welfare::activeDataChangeCallBack), ActiveMgr::kRecvActTypeData,
                        nullptr);
    centre->addObserver(this, callfuncO_selector(MyGang_welfare::update), ActiveMgr::kAwardGained, nullptr);
    // The label follows the hero's value while the page is on screen (the hero may go first).
    Hero* hero = Hero::Instance();
    // Without a hero the label is bound to null, the same call that onExit uses to let go of the
    // value.
    moneylabels::bind({{m_offerLabel, hero ? &hero->getGangHelptribute() : nullptr}});
    // A page that comes back keeps its segments and the chosen one. The return stands after the
    // observers and the binding because onExit undid those, and they are needed on each entry.
    if (m_segment) return;
    const std::vector<std::string> titles =
        activityui::textsOf(Strings::shared()->strArrayForKey(ganglayout::kGangText, "welfareSeg"));
    m_segment = UDStackSegment::create(titles, false, 1.0f, ganglayout::kSegmentFont, ganglayout::kSegmentFont, 1,
                                       kSegmentNormal, kSegmentSelected);
    if (m_segment) {
        m_segment->setDelegate(this);
        m_segment->setPosition(kSegmentPosition);
        addChild(m_segment);
        m_segment->chooseSegmentAtIndex(0);
    }
    // Called directly as well, so the skill view is set up even if the segment control could not
    // be created.
    changeSegByIdx(0);
}

void MyGang_welfare::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    moneylabels::bind({{m_offerLabel, nullptr}});
    MyGangSegView::onExit();
}

void MyGang_welfare::segmentChoosedAtIndexCallback(UDStackSegment*, int index) { changeSegByIdx(index); }

void MyGang_welfare::changeSegByIdx(int index) {
    // An index outside the range is ignored and the segment on show stays.
    if (index < 0 || index >= kSegmentCount) return;
    m_curSeg = index;
    if (m_skillLayer) m_skillLayer->setVisible(index == 0);
    if (m_fudaiLayer) m_fudaiLayer->setVisible(index == 1);
    if (index == 1) {
        initFudaiView();
    } else {
        initSkillView();
    }
    activityui::setLabelString(m_guideBtnLab, ganglayout::text(index == 1 ? "guide_fudai" : "guide_skill"));
}

void MyGang_welfare::guideView(CCObject*) {
    // An open help panel stays as it is, even if the segment has changed since; the help id is
    // picked only when a new panel is made.
    if (dynamic_cast<SystemHelp*>(getChildByTag(kHelpTag))) return;
    registerLayoutClass<SystemHelpLoader>(SystemHelp::kClassName);
    if (SystemHelp* help = SystemHelp::createFile(SystemHelp::kClassName, SystemHelp::kFolder)) {
        help->showHelpId(m_curSeg != 0 ? kFudaiHelpId : kSkillHelpId);
        const CCSize size = getContentSize();
        help->setPosition(CCPoint(size.width / 2, size.height / 2 + kHelpRise));
        addChild(help, kHelpZ, kHelpTag);
    }
}

// ---- the skill segment ----

void MyGang_welfare::initSkillView() {
    // An empty list is taken as not loaded yet: the request goes out and skillDataCallBack builds
    // the grid later. The positions run from 0, so a count of 3 asks for 0, 1 and 2.
    if (gangSkills().empty()) {
        std::vector<int32_t> positions;
        for (int i = 0; i < gangskill::heroLevelCount(); ++i) positions.push_back(i);
        NetworkLogic::send_message(GameMessageFactory::construct_QUERY_SKILL_PANEL_INFO_REQ(gangskill::kGangKind, positions));
        return;
    }
    makeSkillGrid();
}

void MyGang_welfare::makeSkillGrid() {
    // One grid serves the page's whole life, and later calls only reload it.
    if (m_skillGrid) {
        m_skillGrid->reloadData();
        return;
    }
    // Two rows of three give six cells a page, so seven skills need a second page. Three cells of
    // 267 are 801 wide.
    m_skillGrid = UDPageViewGrid::create(kGridRows, kGridColumns, this, kGridId, 0, 0);
    if (!m_skillGrid) return;
    m_skillGrid->setPosition(kGridPosition);
    (m_skillLayer ? m_skillLayer : this)->addChild(m_skillGrid);
}

void MyGang_welfare::skillDataCallBack(CCObject*) { makeSkillGrid(); }

int MyGang_welfare::numberOfCellsInPageView(UDPageViewGrid*) { return static_cast<int>(gangSkills().size()); }

CCSize MyGang_welfare::cellSizeInPageView(UDPageViewGrid*) { return kSkillCellSize; }

// Fills the places left over on a page with a cell that has no skill and index -1.
UDPageCell* MyGang_welfare::defaultCellInPageView(UDPageViewGrid*) { return GangSkillCell::createWithData(nullptr, -1); }

UDPageCell* MyGang_welfare::gridCellAtIndex(UDPageViewGrid*, int index) {
    auto& skills = gangSkills();
    // The signed index is tested for being negative before the cast, which would turn -1 into a
    // huge number. An empty entry in the list gives null too.
    if (index < 0 || static_cast<size_t>(index) >= skills.size() || !skills[static_cast<size_t>(index)]) return nullptr;
    const SkillPanelInfoBean* skill = skills[static_cast<size_t>(index)].get();
    CCLog("getSkillId:%d", skill->skillId);
    CCLog("getCur_level_desc:%s", gangskill::currentDescription(*skill).c_str());
    GangSkillCell* cell = GangSkillCell::createWithData(skill, index);
    // Sends touches on the skill icon to cellTouchedForTimes of this page.
    if (cell) cell->setSkillIconDelegate(this);
    return cell;
}

void MyGang_welfare::cellTouchedForTimes(UDPageCell* icon, int) {
    // The touched cell is the icon, so the skill cell is its parent. A cell without a skill, or
    // with an index past the hero's levels, opens nothing.
    auto* cell = icon ? dynamic_cast<GangSkillCell*>(icon->getParent()) : nullptr;
    if (!cell || !cell->getSkillInfo() || cell->getIdx() >= gangskill::heroLevelCount()) return;
    const int level = gangskill::heroLevelAt(cell->getIdx());
    if (level < 0) return;
    // A tip the same touch took away lives on to the end of the frame, off the page: not open.
    GangSkillInfoView* open = GangSkillInfoView::singleton;
    if (open && open->getParent()) {
        // An open tip is refilled for the new skill, so a second one never lies on top of it.
        open->initWithData(cell->getSkillInfo(), level);
        return;
    }
    if (GangSkillInfoView* tip = GangSkillInfoView::createWithData(cell->getSkillInfo(), level)) {
        const CCSize size = getContentSize();
        tip->setPosition(CCPoint(size.width / 2, size.height / 2 + kTipRise));
        addChild(tip);
    }
}

// ---- the lucky-bag segment ----

void MyGang_welfare::makeFudaiTable(float height) {
    m_fudaiTable = CCTableView::create(this, CCSize(kTableWidth, height));
    if (!m_fudaiTable) return;
    // Puts row 0 at the top; a cocos2d table fills from the bottom unless told otherwise.
    m_fudaiTable->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_fudaiTable->setPosition(CCPoint(0, 0));
    (m_fudaiLayer ? m_fudaiLayer : this)->addChild(m_fudaiTable);
    m_fudaiTable->reloadData();
}

void MyGang_welfare::initFudaiView() {
    // The table is made before the request, so the answer finds it and only has to reload it.
    if (!m_fudaiTable) makeFudaiTable(kTableHeight);
    ActiveMgr::Instance()->requestTypeDataIfNeed(kFudaiType, true, true);
}

void MyGang_welfare::activeDataChangeCallBack(CCObject* object) {
    // The notice is sent for other activity types too, and those must not reload this table.
    if (activityui::intOf(object) != kFudaiType) return;
    if (m_fudaiTable) {
        m_fudaiTable->reloadData();
    } else {
        makeFudaiTable(kEarlyTableHeight);
    }
}

void MyGang_welfare::update(CCObject* object) {
    const int id = activityui::intOf(object);
    // A gained award matters here only if its id belongs to a lucky bag; then the whole type is
    // requested again, and the answer reloads the rows.
    if (id >= 0 && luckyBag(id)) ActiveMgr::Instance()->requestTypeDataIfNeed(kFudaiType, true, true);
}

CCSize MyGang_welfare::cellSizeForTable(CCTableView*) { return kRowSize; }

unsigned int MyGang_welfare::numberOfCellsInTableView(CCTableView*) {
    // Count and rows must come from the same type in ActiveMgr, otherwise the table would ask for
    // indexes that have no record.
    return static_cast<unsigned int>(ActiveMgr::Instance()->getActiveCountForType(kFudaiType));
}

CCTableViewCell* MyGang_welfare::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    ActiveResData* data = ActiveMgr::Instance()->getActiveDataForTypeAtIdx(kFudaiType, static_cast<int>(idx));
    if (!data) return nullptr;
    // With no spare cell dequeueCell gives null, the cast stays null, and a new row is made below.
    // A reused row has its name, progress, button and award all set again, so nothing of the
    // former activity remains.
    if (auto* reused = dynamic_cast<GangFudaiCell*>(table->dequeueCell())) {
        if (reused->initWithActiveId(data->getActiveId())) return reused;
    }
    return GangFudaiCell::createWithActiveId(data->getActiveId());
}
