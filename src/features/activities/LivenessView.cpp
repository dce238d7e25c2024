/*
 * Shows scoring activities in one grid and threshold awards in another, both fed by ActiveMgr. On
 * entering, the panel subscribes to the manager's notifications and asks for both record types;
 * onTypeData turns the records into m_items or m_awards and asks for the details of each entry.
 * takeAwardData adds the points or award items, and a grid is drawn once its whole list is
 * complete. The grids call back into the panel for their cells, which hold copies of the data and
 * follow later state changes on their own. A tap on a scoring cell selects it and opens a menu of
 * places to go.
 */
#include "features/activities/LivenessView.h"

#include <algorithm>

#include "app/GlobalUI.h"
#include "app/NumberText.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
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
#include "roles/Hero.h"
#include "ui/UIHandle.h"
#include "ui/widgets/ClientTradeItemCell.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/popup_menu.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// The tags of a scoring cell's four parts, by which redraw finds and removes the previous drawing.
constexpr int kBackgroundTag = 1;
constexpr int kNameTag = 2;
constexpr int kProgressTag = 3;
constexpr int kPointsTag = 4;
constexpr int kMenuTag = 4701;
const ccColor3B kGreen = {0, 255, 0};
const ccColor3B kRedText = {235, 74, 78};
const ccColor3B kYellow = {251, 255, 40};
const ccColor3B kWhite = {255, 255, 255};
const ccColor3B kCaption = {255, 254, 203};

// A label in the label font, else in Arial when that font is not there.
CCNode* labelText(const std::string& text, const ccColor3B& colour) {
    CCNode* label = activityui::bitmap(text, activityui::kLabelFont);
    if (!label) label = CCLabelTTF::create(text.c_str(), "Arial", 20);
    // The two label classes are reached through their shared colour interface, as the variable is
    // only a CCNode.
    if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(label)) rgba->setColor(colour);
    return label;
}

}  // namespace

// Scoring cell.

LivenessActiveCell* LivenessActiveCell::create(const LivenessItemData& item) {
    // Builds the cell around a copy of the item. A failed init is deleted directly because the
    // cell is not in the autorelease pool yet; a good one is autoreleased, so the caller must add
    // or retain it.
    auto* cell = new LivenessActiveCell();
    if (!cell->UDButton::init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->setContentSize(CCSize(kWidth, kHeight));
    cell->m_data = item;
    cell->redraw();
    return cell;
}

void LivenessActiveCell::redraw() {
    // Removes just the parts drawn here, so other children of the button stay. Without this each
    // redraw would stack new labels on the old ones.
    for (int tag : {kBackgroundTag, kNameTag, kProgressTag, kPointsTag}) removeChildByTag(tag, true);
    const CCSize size = getContentSize();
    CCNode* back = activityui::panel(m_selected ? "panel_box_02_xuanzhong.png" : "panel_box_02.png",
                                     CCSize(size.width, size.height - 10));
    back->setAnchorPoint(CCPoint(0.5f, 0.5f));
    back->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(back, 0, kBackgroundTag);
    if (CCLabelTTF* name = activityui::arial(m_data.name, 20, kGreen)) {
        name->setPosition(CCPoint(140, size.height / 2));
        addChild(name, 1, kNameTag);
    }
    const bool started = m_data.state != 0;
    CCNode* progress = labelText(m_data.process, started ? kRedText : kGreen);
    progress->setPosition(CCPoint(313, size.height / 2));
    addChild(progress, 1, kProgressTag);
    CCNode* points = labelText(std::to_string(m_data.score), started ? kYellow : kWhite);
    points->setPosition(CCPoint(404, size.height / 2));
    addChild(points, 1, kPointsTag);
}

void LivenessActiveCell::setSelect(bool selected) {
    // An unchanged selection returns early and saves rebuilding the parts.
    if (m_selected == selected) return;
    m_selected = selected;
    redraw();
}

void LivenessActiveCell::onEnter() {
    UDPageCell::onEnter();
    // The centre does not retain its observers, so onExit must remove the cell again before it can
    // be freed.
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(LivenessActiveCell::onChanged), ActiveMgr::kActStateChg, nullptr);
    centre->addObserver(this, callfuncO_selector(LivenessActiveCell::onChanged), ActiveMgr::kAwardGained, nullptr);
}

void LivenessActiveCell::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    UDPageCell::onExit();
}

void LivenessActiveCell::onChanged(CCObject* object) {
    // The notification goes to every observing cell and carries an activity id; a cell reacts to
    // its own and reads the new state from the manager.
    if (activityui::intOf(object) != m_data.id) return;
    m_data.state = ActiveMgr::Instance()->getActiveState(m_data.id);
    redraw();
}

// Threshold award cell.

LivenessAwardCell* LivenessAwardCell::create(const LivenessAwardData& award) {
    auto* cell = new LivenessAwardCell();
    if (!cell->UDButton::init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->setContentSize(CCSize(kWidth, kHeight));
    cell->m_data = award;
    cell->redraw();
    return cell;
}

void LivenessAwardCell::redraw() {
    CCLog("------- LivenessAwardCell::init --------");
    CCLog("id:%d", m_data.id);
    CCLog("score:%s", m_data.threshold.c_str());
    CCLog("state:%d", m_data.state);
    // Everything is rebuilt from m_data. The two pointers are cleared with the children because
    // they would otherwise point to removed nodes, and either part may fail to be created again.
    removeAllChildrenWithCleanup(true);
    m_award = nullptr;
    m_button = nullptr;
    const CCSize size = getContentSize();
    // Just the first award gets an icon; with none, the icon cell is created from a null item.
    const ClientTradeItem* first = m_data.awards.empty() ? nullptr : &m_data.awards.front();
    m_award = ClientTradeItemCell::create(m_data.id, first, true, false);
    if (m_award) {
        m_award->setTag(m_data.id);
        m_award->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_award->setPosition(CCPoint(80, size.height / 2));
        m_award->setDelegate(this);
        addChild(m_award);
    }
    CCNode* threshold = labelText(m_data.threshold, kYellow);
    // The number ends at x 185 and the word after it starts at 190, so a longer number grows to
    // the left and the gap stays 5.
    threshold->setAnchorPoint(CCPoint(1, 0.5f));
    threshold->setPosition(CCPoint(185, 60));
    addChild(threshold);
    CCNode* score = labelText(activityui::text("scoreLab"), kYellow);
    score->setAnchorPoint(CCPoint(0, 0.5f));
    score->setPosition(CCPoint(190, 60));
    addChild(score);
    m_button = UDButton::createWithSpriteFrameName("button_short_red.png");
    // Without the button's picture a plain button takes its place, so the award can still be
    // claimed.
    if (!m_button) m_button = UDButton::create();
    if (m_button) {
        m_button->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_button->setPosition(CCPoint(190, 25));
        // A claimed award reads "gained"; the other states read "get", also while the award cannot
        // be claimed yet and the button is disabled.
        CCNode* caption = activityui::bitmap(activityui::text(m_data.state == ActiveMgr::kStateClaimed ? "gained" : "get"),
                                             activityui::kButtonFont);
        if (!caption) {
            caption = CCLabelTTF::create(
                activityui::text(m_data.state == ActiveMgr::kStateClaimed ? "gained" : "get").c_str(), "Arial", 20);
        }
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(caption)) rgba->setColor(kCaption);
        caption->setPosition(CCPoint(m_button->getContentSize().width / 2, m_button->getContentSize().height / 2));
        // Tag 1 is what getCaption uses to find this label.
        m_button->addChild(caption, 1, 1);
        const bool claimable = m_data.state == ActiveMgr::kStateClaimable;
        m_button->setEnabled(claimable, false, !claimable);
        m_button->registerCallFunc(this, callfunc_selector(LivenessAwardCell::claim));
        addChild(m_button);
    }
}

std::string LivenessAwardCell::getCaption() const { return m_button ? activityui::labelString(m_button->getChildByTag(1)) : ""; }

// Sends the request and changes nothing here. The button changes when a notification with this id
// arrives and onChanged reads the new state.
void LivenessAwardCell::claim() {
    NetworkLogic::send_message(GameMessageFactory::construct_GAIN_ACTIVE_AWARD_REQ(m_data.id, ""));
}

// The touched cell is the award icon, whose delegate redraw sets to this cell. The tip describes
// the same first award as the icon.
void LivenessAwardCell::cellTouchedForTimes(UDPageCell* cell, int times) {
    if (!m_data.awards.empty()) activityui::showRewardTip(&m_data.awards.front(), cell);
}

void LivenessAwardCell::onEnter() {
    UDPageCell::onEnter();
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(LivenessAwardCell::onChanged), ActiveMgr::kActStateChg, nullptr);
    centre->addObserver(this, callfuncO_selector(LivenessAwardCell::onChanged), ActiveMgr::kAwardGained, nullptr);
}

void LivenessAwardCell::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    UDPageCell::onExit();
}

void LivenessAwardCell::onChanged(CCObject* object) {
    if (activityui::intOf(object) != m_data.id) return;
    m_data.state = ActiveMgr::Instance()->getActiveState(m_data.id);
    redraw();
}

// The panel.

LivenessView* LivenessView::createWithData() {
    registerLayoutClass<LivenessViewLoader>(kClassName);
    LivenessView* view = createFile(kClassName, kFolder);
    if (view) view->initWithData();
    return view;
}

// Balances the retain that vGridCellTouched takes on the selected cell.
LivenessView::~LivenessView() {
    if (m_selected) m_selected->release();
}

bool LivenessView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_num", CCNode, _num)
    return false;
}

void LivenessView::initWithData() {
    // Draws at once when all data is held; otherwise the grids wait for the answers to the
    // requests made in onEnter.
    if (!isRequestAllData()) return;
    initActiveList();
    initAwardList();
}

void LivenessView::onEnter() {
    ccbClass::onEnter();
    // Subscribes before asking, so an answer that comes during the request itself is not missed.
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, callfuncO_selector(LivenessView::onTypeData), ActiveMgr::kRecvActTypeData, nullptr);
    centre->addObserver(this, callfuncO_selector(LivenessView::onAwardData), ActiveMgr::kRecvActData, nullptr);
    if (!isRequestAllData()) {
        ActiveMgr::Instance()->requestTypeDataIfNeed(kScoringType, true, false);
        ActiveMgr::Instance()->requestTypeDataIfNeed(kAwardType, true, false);
        activityui::showWaiting();
    }
}

void LivenessView::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    ccbClass::onExit();
}

void LivenessView::onTypeData(CCObject* object) {
    const int type = activityui::intOf(object);
    // Stands in when the manager holds no records of the type, so that the matching list is
    // emptied instead of a null pointer being read.
    static const ActiveMgr::Records kNone;
    const ActiveMgr::Records* held = ActiveMgr::Instance()->getActiveDatasForType(type);
    const ActiveMgr::Records& records = held ? *held : kNone;
    if (type == kScoringType) {
        activityui::hideWaiting();
        std::vector<LivenessItemData> items;
        for (const auto& record : records) {
            LivenessItemData item;
            item.id = record->getActiveId();
            item.name = record->getName();
            item.process = record->getProcess();
            item.state = record->getState();
            // Lead types and lead texts run in parallel: popMenu pairs them by index.
            item.leadTypes = record->getValues();
            item.leads = record->getTexts();
            items.push_back(std::move(item));
        }
        setLivenessItems(std::move(items));
    } else if (type == kAwardType) {
        activityui::hideWaiting();
        std::vector<LivenessAwardData> awards;
        for (const auto& record : records) {
            LivenessAwardData award;
            award.id = record->getActiveId();
            // In an award record the name field holds the threshold text, which the cell shows
            // next to its icon.
            award.threshold = record->getName();
            award.state = record->getState();
            awards.push_back(std::move(award));
        }
        setLivenessAwards(std::move(awards));
    }
}

void LivenessView::setLivenessItems(std::vector<LivenessItemData> items) {
    m_items = std::move(items);
    // Walks a copy, so the loop stays valid should a call inside it lead to m_items being
    // replaced.
    for (const LivenessItemData& item : std::vector<LivenessItemData>(m_items)) {
        CCLog("request active award info it->activeId: %d", item.id);
        // Details already held come in no answer: they are taken at once.
        if (!ActiveMgr::Instance()->requestActiveDataIfNeed(item.id)) takeAwardData(item.id);
    }
}

void LivenessView::setLivenessAwards(std::vector<LivenessAwardData> awards) {
    m_awards = std::move(awards);
    for (const LivenessAwardData& award : std::vector<LivenessAwardData>(m_awards)) {
        if (!ActiveMgr::Instance()->requestActiveDataIfNeed(award.id)) takeAwardData(award.id);
    }
}

void LivenessView::onAwardData(CCObject* object) { takeAwardData(activityui::intOf(object)); }

// Takes the details of one activity into whichever list holds its id. Ids in neither list are
// ignored, since the notification also reaches the panel for other activities. A list is drawn
// when its last missing detail arrives, and again for details that come after that.
void LivenessView::takeAwardData(int32_t id) {
    ActiveResData* record = ActiveMgr::Instance()->getActiveDataForId(id);
    if (!record) return;
    CCLog("LivenessView::awardDataCallback  %ld, %ld", static_cast<long>(record->getFirstAwards().size()),
          static_cast<long>(record->getSecondAwards().size()));
    if (isLivenessActive(id) && !record->getSecondAwards().empty()) {
        const ClientTradeItem* first = record->getSecondAwards().front().get();
        // The points are read from the key of the first entry among the second awards; a null
        // entry counts as 0 points but still marks the score as known.
        setScore(id, first ? leadingIntOf(first->key) : 0);
        if (isRequestAllActive()) initActiveList();
    } else if (isLivenessAward(id)) {
        setAward(id, record->getFirstAwards());
        if (isRequestAllAward()) initAwardList();
    }
}

// The loop does not stop at a match, so entries sharing an id all get the points.
void LivenessView::setScore(int32_t id, int32_t points) {
    for (LivenessItemData& item : m_items) {
        if (item.id != id) continue;
        item.score = points;
        item.scoreKnown = true;
    }
}

void LivenessView::setAward(int32_t id, const std::vector<std::unique_ptr<ClientTradeItem>>& entries) {
    for (LivenessAwardData& award : m_awards) {
        if (award.id != id) continue;
        // Copied: the award manager keeps its record whole for the other windows.
        award.awards.clear();
        for (const auto& entry : entries) {
            if (entry) award.awards.push_back(*entry);
        }
        // An empty list, or one of null entries only, does not mark the award as known, so the
        // award grid goes on waiting for it.
        if (!award.awards.empty()) award.awardsKnown = true;
    }
}

bool LivenessView::isLivenessActive(int32_t id) const {
    return std::any_of(m_items.begin(), m_items.end(), [id](const LivenessItemData& item) { return item.id == id; });
}

bool LivenessView::isLivenessAward(int32_t id) const {
    return std::any_of(m_awards.begin(), m_awards.end(), [id](const LivenessAwardData& award) { return award.id == id; });
}

bool LivenessView::isRequestAllActive() const {
    // all_of is true for an empty list, so without this test a list that has not arrived yet would
    // count as complete.
    return !m_items.empty() &&
           std::all_of(m_items.begin(), m_items.end(), [](const LivenessItemData& item) { return item.scoreKnown; });
}

bool LivenessView::isRequestAllAward() const {
    return !m_awards.empty() &&
           std::all_of(m_awards.begin(), m_awards.end(), [](const LivenessAwardData& award) { return award.awardsKnown; });
}

std::string LivenessView::getScoreText() const { return activityui::labelString(_num); }

// Creates the grid on the first call and reloads it on later ones. The header line shows the
// hero's points against the sum of all items: items worth 10, 20 and 30 with 25 earned give
// "25/60". Without hero data the first number is 0.
void LivenessView::initActiveList() {
    if (!m_activeGrid) {
        m_activeGrid = VerticalGrid::create(this, 1, CCSize(500, 362));
        if (!m_activeGrid) return;
        m_activeGrid->setPosition(CCPoint(10, 20));
        addChild(m_activeGrid, 1);
    }
    long long total = 0;
    for (const LivenessItemData& item : m_items) total += item.score;
    Hero* hero = Hero::Instance();
    const long long current = hero && hero->getInfo() ? hero->getInfo()->getCurLiveness() : 0;
    const std::string score = std::to_string(current) + "/" + std::to_string(total);
    activityui::setLabelString(_num, score);
    m_activeGrid->reloadData();
}

void LivenessView::initAwardList() {
    if (!m_awardGrid) {
        m_awardGrid = VerticalGrid::create(this, 1, CCSize(286, 362));
        if (!m_awardGrid) return;
        // The scoring grid starts at x 10 and is 500 wide, so it ends at 510; this one begins 10
        // further right.
        m_awardGrid->setPosition(CCPoint(520, 15));
        addChild(m_awardGrid, 1);
    }
    m_awardGrid->reloadData();
}

// One delegate serves both grids, and any grid other than m_awardGrid is taken as the scoring one.
// initAwardList stores the pointer before calling reloadData, so the comparison holds by then.
int LivenessView::vGridNumberOfCellsIn(VerticalGrid* grid) {
    return static_cast<int>(grid == m_awardGrid ? m_awards.size() : m_items.size());
}

CCSize LivenessView::vGridCellSize(VerticalGrid* grid) {
    return grid == m_awardGrid ? CCSize(LivenessAwardCell::kWidth, LivenessAwardCell::kHeight)
                               : CCSize(LivenessActiveCell::kWidth, LivenessActiveCell::kHeight);
}

UDPageCell* LivenessView::vGridCellAtIndex(VerticalGrid* grid, int index) {
    // Negative indexes are refused before the casts to size_t below; an index past the end of its
    // list gives null as well.
    if (index < 0) return nullptr;
    if (grid == m_awardGrid) {
        return static_cast<size_t>(index) < m_awards.size() ? LivenessAwardCell::create(m_awards[index]) : nullptr;
    }
    return static_cast<size_t>(index) < m_items.size() ? LivenessActiveCell::create(m_items[index]) : nullptr;
}

void LivenessView::vGridCellTouched(VerticalGrid* grid, UDPageCell* cell) {
    // Award cells fail this cast, so a tap on one neither changes the selection nor opens a menu.
    auto* scoring = dynamic_cast<LivenessActiveCell*>(cell);
    if (!scoring) return;
    if (m_selected) {
        m_selected->setSelect(false);
        m_selected->release();
    }
    m_selected = scoring;
    // Retained because the grid may drop the cell on a reload, while the next tap still has to
    // deselect it through this pointer.
    m_selected->retain();
    m_selected->setSelect(true);
    popMenu(scoring);
}

void LivenessView::popMenu(LivenessActiveCell* cell) {
    if (!cell) return;
    const std::vector<std::string> names = activityui::textsOf(Strings::shared()->strArrayForKey("activityLeadType"));
    const LivenessItemData& data = cell->getData();
    std::vector<std::string> titles;
    m_menuLeads.clear();
    for (size_t i = 0; i < data.leadTypes.size(); ++i) {
        const int32_t type = data.leadTypes[i];
        // Types count from 1: type 1 takes names[0]. With three names and types 2 and 5, the 5 is
        // skipped and the menu has one row, names[1].
        if (type < 1 || static_cast<size_t>(type) > names.size()) continue;
        titles.push_back(names[type - 1]);
        // Filled in step with titles, so a menu row's index finds its lead even after skipped
        // types. A type without a text gets an empty one.
        m_menuLeads.emplace_back(type, i < data.leads.size() ? data.leads[i] : std::string());
    }
    if (titles.empty()) return;
    popup_menu* menu = popup_menu::create();
    if (!menu || !menu->init_with_string_vec(titles)) return;
    menu->set_target(this, popup_choice_selector(LivenessView::popupMenuClicked),
                     callfunc_selector(LivenessView::menuClosed));
    menu->setAnchorPoint(CCPoint(0.5f, 1));
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // The menu hangs on UIHandle and not in the grid, so the cell's position is first turned into
    // world coordinates.
    const CCPoint world = cell->getParent() ? cell->getParent()->convertToWorldSpace(cell->getPosition()) : cell->getPosition();
    // The menu is anchored at its top edge, so its y must be at least its height to stay above the
    // bottom of the screen: for a cell at 100 and a menu 180 high, the top goes to 180.
    menu->setPosition(CCPoint(win.width / 2, std::max(world.y, menu->getContentSize().height)));
    UIHandle::Instance()->removeChildByTag(kMenuTag, true);
    UIHandle::Instance()->addChild(menu, kMenuTag);
}

// The index counts menu rows, not the cell's lead types, so it is looked up in m_menuLeads as
// popMenu left it. An index outside that list is ignored.
void LivenessView::popupMenuClicked(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_menuLeads.size()) return;
    const auto& [type, lead] = m_menuLeads[index];
    ActiveConfig::ActiveLead(static_cast<int8_t>(type), lead);
}
