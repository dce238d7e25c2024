// The quest log, the main page's tracker and the tutorial's trigger table, fed by the server's
// messages through the real dispatch and reached from the main page as a player reaches them.
#include "HandlerWorld.h"


#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "features/quests/GuideDataManager.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/TaskManager.h"
#include "features/quests/ui/QuestWindows.h"
#include "features/quests/ui/TaskAcceptView.h"
#include "features/quests/ui/TaskView.h"
#include "features/quests/ui/TeamTaskWindow.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainMenuPage.h"
#include "hud/MainMutualMenu.h"
#include "ui/AlertView.h"
#include "hud/MainUIPage.h"
#include "roles/Hero.h"
#include "ui/widgets/OutsideLight.h"
#include "world/GMapLayer.h"
#include "app/DataCenter.h"
#include "ui/widgets/UDSelectBox.h"
#include "ui/widgets/UDTabBar.h"

namespace handlertest {
namespace {

// The four types with the top bit set are delivered to the client in these tests, the two whose
// names end in Req included. kGiveUpQuestReq has that bit clear and is the one expected among the
// client's own requests.
constexpr uint32_t kQuestInfoRes = 0x80000103u;
constexpr uint32_t kQuestStateReq = 0x80000109u;
constexpr uint32_t kQuestProcessReq = 0x80000111u;
constexpr uint32_t kTriggerEventRes = 0x80000322u;
constexpr uint32_t kGiveUpQuestReq = 0x00000108u;

// Holds just the fields the tests vary; questInfo fills in the rest. kind, cur and total describe
// the quest's single goal, so a quest given only four values has a goal of kind 1 with a progress
// of 0 of 0.
struct Quest {
    int id;
    int type;
    int state;
    const char* name;
    int kind = 1;
    int cur = 0;
    int total = 0;
};

// The order of the writes is the message's layout, so a field moved or left out shifts all that
// follow it.
Wire questInfo(const Quest& q) {
    Wire w;
    w.i32(q.id).i8(q.type).str(q.name).i8(q.state).str("Elder").str("Elder").str("town,100,100").str("town,100,100")
        .str("").str("");
    // One goal, placed in "town" for every quest made here. The current-map test relies on that
    // place.
    w.count(1).i32(q.kind).str(std::string("Do ") + q.name).i32(q.cur).i32(q.total).str("town,50,60").str("Wolf");
    return w.str("take it").str("about it").str("not yet").str("well done").strs({"exp,Exp,100"}).str("");
}

// Every text label under the node, joined.
std::string labelsOf(cocos2d::CCNode* node) {
    // Depth first, the node's own text before its children's, with no separator. A null node gives
    // an empty string, so searching the labels of a missing tracker cell fails a check instead of
    // crashing.
    std::string text;
    if (auto* label = dynamic_cast<cocos2d::CCLabelTTF*>(node)) text += label->getString();
    if (cocos2d::CCArray* children = node ? node->getChildren() : nullptr) {
        for (unsigned i = 0; i < children->count(); ++i) {
            text += labelsOf(static_cast<cocos2d::CCNode*>(children->objectAtIndex(i)));
        }
    }
    return text;
}

// Tests first call openMainPage, which sets m_page, and then openLog, which reaches the log
// through that page and gives null without it. Quests may be delivered before or after the log
// opens.
class QuestLogRoutesTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        Global::Instance()->getCurServ() = "s1";
        Global::Instance()->getCurRole() = "hero";
        Hero* hero = Hero::makeInstance();
        hero->getInfo()->setLevel(30);  // above the prompt's levels
    }
    // The guide is stopped and the views are removed while the managers still exist; only then are
    // the managers destroyed. existing() avoids creating a guide manager merely to stop it.
    // Destroying the managers keeps quests, guides and trigger entries from reaching the next
    // test.
    void TearDown() override {
        if (NewGuideManager* guides = NewGuideManager::existing()) guides->stopGuide();
        root()->removeAllChildrenWithCleanup(true);
        MainMutualMenu::setBoxMaker(nullptr);
        GuideDataManager::DestoryInstance();
        NewGuideManager::DestoryInstance();
        TaskManager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    // The shipped main page's task/team bar on the quest page.
    TeamTaskWindow* openMainPage() {
        // Must be repeated after rebuildHud, because m_page and the returned tracker are plain
        // pointers taken from the hud at the time of the call.
        m_page = hud();
        MainMutualMenu* bar = m_page ? m_page->getTeamTaskBar() : nullptr;
        return bar ? dynamic_cast<TeamTaskWindow*>(bar->getTeamTaskWin()) : nullptr;
    }
    // The shipped texts the log shows.
    static std::string text(const char* key, size_t index) {
        // An index past the end gives an empty string instead of reading outside the list.
        const std::vector<std::string> texts = Strings::shared()->textsForKey(key);
        return index < texts.size() ? texts[index] : std::string();
    }
    // Takes the menu's own route and then reads the view from its singleton. A log that exists but
    // is not running in the scene counts as not opened and gives null.
    TaskView* openLog() {
        MainMenuPage* menu = m_page ? m_page->getMainMenuPage() : nullptr;
        if (!menu) return nullptr;
        menu->openViewForType(kViewTask, 0);
        TaskView* log = TaskView::singleton;
        return log && log->isRunning() ? log : nullptr;
    }
    // Walks the indexes until the tracker answers -1, which marks the end of its rows. The tracker
    // itself must not be null.
    static std::vector<int> rows(TeamTaskWindow* tracker) {
        std::vector<int> ids;
        for (int i = 0; tracker->getTaskIdAtIndex(i) != -1; ++i) ids.push_back(tracker->getTaskIdAtIndex(i));
        return ids;
    }
    void quest(const Quest& q) { deliver(kQuestInfoRes, questInfo(q)); }

    MainUIPage* m_page = nullptr;
};

TEST_F(QuestLogRoutesTest, TheLogAndTheTrackerShowTheServersQuestsAndFollowTheirChanges) {
    TeamTaskWindow* tracker = openMainPage();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(TaskManager::Instance()->getTaskBox(), tracker);
    EXPECT_EQ(tracker->getPage(), TeamTaskWindow::kPageList) << "the bar opens on its quest page";

    // Three quests of three types, each starting a group of its own: the tracker goes from 301 to
    // 302, 301 and then to 303, 302, 301. Quest 301 carries a progress of 1 of 5, shown as
    // "(1/5)".
    quest({301, 0, 1, "Wolves", 0, 1, 5});
    quest({302, 1, 0, "Herbs"});
    quest({303, 3, 1, "Hidden"});
    EXPECT_EQ(rows(tracker), (std::vector<int>{303, 302, 301})) << "a new priority group goes to the top";
    EXPECT_NE(labelsOf(tracker->getCellByTaskId(301)).find("(1/5)"), std::string::npos);

    TaskView* log = openLog();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isAcceptedPage());
    // Quest 303 is accepted and has a tracker row, yet no root of the log lists it: root 0 holds
    // only 301 and the loop below finds the others empty. Quest 302 is missing because it is still
    // offered.
    EXPECT_EQ(log->getRootIds().at(0), std::vector<int>{301});
    for (int root = 1; root < TaskView::kRootCount; ++root) EXPECT_TRUE(log->getRootIds().at(root).empty()) << root;
    EXPECT_EQ(log->getSelectedTaskId(), 301);
    ASSERT_FALSE(log->getTree()->getRows().empty());
    // Row 0 is the root's title and row 1 its first quest, whose name is followed by the text for
    // state 1.
    EXPECT_EQ(log->getTree()->getRows()[0].text, text("taskTree", 0));
    EXPECT_EQ(log->getTree()->getRows()[1].text, "Wolves" + text("taskState", 1));

    // Carries the quest id and a list with one current count per goal. The total stays as it was,
    // so 3 gives "(3/5)" in both the tracker and the open log.
    deliver(kQuestProcessReq, Wire().i32(301).i32s({3}));
    EXPECT_NE(labelsOf(tracker->getCellByTaskId(301)).find("(3/5)"), std::string::npos);
    EXPECT_NE(log->getDetailText().find("(3/5)"), std::string::npos);

    // Accepting 302 moves it into root 1 of the open log, and the state change also brings it to
    // the front of the tracker.
    deliver(kQuestStateReq, Wire().i32(302).i8(1));
    EXPECT_EQ(log->getRootIds().at(1), std::vector<int>{302});
    EXPECT_EQ(tracker->getShowOrder().front().id, 302);

    // An ended quest leaves the store, the log and the tracker.
    deliver(kQuestStateReq, Wire().i32(301).i8(3));
    EXPECT_TRUE(log->getRootIds().at(0).empty());
    EXPECT_EQ(tracker->getCellByTaskId(301), nullptr);
    EXPECT_EQ(log->getCurRootIdx(), 1) << "the first root with quests";
    expectLogLines();
}

TEST_F(QuestLogRoutesTest, TheOfferedPageHidesTheQuestControlsAndGivingUpAsksFirst) {
    openMainPage();
    quest({311, 0, 0, "Offer"});
    TaskView* log = openLog();
    ASSERT_NE(log, nullptr);
    EXPECT_FALSE(log->isAcceptedPage()) << "no accepted quest: the log opens on the offered page";
    EXPECT_FALSE(log->getGiveupButton()->isVisible());
    EXPECT_FALSE(log->getTraceBox()->isVisible());
    EXPECT_FLOAT_EQ(log->getSearchButton()->getPositionX(), TaskView::kSearchXOffered);
    EXPECT_EQ(log->getRootIds().at(0), std::vector<int>{311});

    quest({312, 0, 1, "Taken"});
    // The log is still on the offered page when 312 arrives, so the test selects tab 0, the
    // accepted page, itself. The give-up button returns and 312 becomes the selected quest.
    log->tabBarSelectAtIndex(nullptr, 0);
    EXPECT_TRUE(log->getGiveupButton()->isVisible());
    EXPECT_EQ(log->getSelectedTaskId(), 312);
    // Takes out the requests made so far, so the checks below count only what the answers to the
    // question cause.
    sent();

    // Cancelling sends nothing; agreeing gives up the selected quest.
    AlertMsg msg;
    // discardTask only asks. The test then answers by calling the log's callback directly, first
    // with the cancel button and then with the agree button.
    log->discardTask(nullptr);
    log->alertViewCallback(msg, kAlertBtnCancel);
    EXPECT_TRUE(sent().empty());
    log->discardTask(nullptr);
    log->alertViewCallback(msg, kAlertBtnSure);
    std::vector<wire::Request> asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type, kGiveUpQuestReq);
    EXPECT_EQ(int32_t(wire::get32(&asked[0].body[0])), 312);
    expectLogLines();
}

// The question is about the quest selected when it was asked: when that quest ends while the
// question is up, the log selects another, and agreeing must not give that one up.
TEST_F(QuestLogRoutesTest, GivingUpActsOnTheAskedQuestOnlyWhileItIsStillTaken) {
    openMainPage();
    quest({331, 0, 1, "First"});
    quest({332, 0, 1, "Second"});
    TaskView* log = openLog();
    ASSERT_NE(log, nullptr);
    ASSERT_EQ(log->getSelectedTaskId(), 331);
    sent();
    log->discardTask(nullptr);
    // The question has to be waiting in the alert queue before the quest ends, otherwise the order
    // under test would not occur.
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    deliver(kQuestStateReq, Wire().i32(331).i8(3));
    EXPECT_EQ(log->getSelectedTaskId(), 332) << "the log moved on";
    // Answers through the alert view and not through the log's callback, so the log gets back the
    // very message it queued when it asked about 331.
    AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure);
    EXPECT_TRUE(sent().empty()) << "neither the ended quest nor the newly selected one";

    // Asked again, now about 332, which is selected and still taken, so agreeing sends exactly one
    // request with that id.
    log->discardTask(nullptr);
    AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure);
    std::vector<wire::Request> asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type, kGiveUpQuestReq);
    EXPECT_EQ(int32_t(wire::get32(&asked[0].body[0])), 332);
    // The alert view is shared, so its remaining data is cleared before the test ends.
    AlertView::Instance()->closeViewAndClearAllData();
    expectLogLines();
}

TEST_F(QuestLogRoutesTest, UntickingTheTrackBoxTakesTheQuestOffTheTrackerForGood) {
    TeamTaskWindow* tracker = openMainPage();
    ASSERT_NE(tracker, nullptr);
    quest({321, 0, 1, "Tracked"});
    TaskView* log = openLog();
    ASSERT_NE(log, nullptr);
    ASSERT_NE(tracker->getCellByTaskId(321), nullptr);
    UDSelectBox* box = log->getTraceBox();
    ASSERT_TRUE(box->isSelected());
    // Setting the box changes only its look and state. The log learns of it through
    // selectBoxClicked, which the test has to call as a click would.
    box->setSelected(false);
    log->selectBoxClicked(box);
    EXPECT_EQ(tracker->getCellByTaskId(321), nullptr);
    EXPECT_FALSE(TaskManager::Instance()->isTaskTraced(321));

    // The next login reads the saved list with the first quest.
    TaskManager::Instance()->clear();
    quest({321, 0, 1, "Tracked"});
    EXPECT_FALSE(TaskManager::Instance()->isTaskTraced(321));
    expectLogLines();
}

// Type 5 opens the dialog with an ordinary goal, while type 2 does so with goal kind 14 but not
// with kind 1, and type 1 with kind 1 does not either. Neither the type nor the kind can be
// checked alone.
TEST_F(QuestLogRoutesTest, AcceptingAQuestTheNpcsNeverListOpensItsOwnDialog) {
    struct Case {
        int type;
        int kind;
        bool dialog;
    };
    for (const Case& c : {Case{5, 1, true}, Case{2, 14, true}, Case{2, 1, false}, Case{1, 1, false}}) {
        // Joins both values into one number for the failure text: type 2 with kind 14 reads 214,
        // type 5 with kind 1 reads 501.
        SCOPED_TRACE(c.type * 100 + c.kind);
        // Arrives as offered first, because it is the change to state 1 in the next message that
        // counts as accepting.
        quest({330, c.type, 0, "Own", c.kind});
        deliver(kQuestStateReq, Wire().i32(330).i8(1));
        auto* view = dynamic_cast<TaskAcceptView*>(root()->getChildByTag(TaskAcceptView::kTag));
        EXPECT_EQ(view != nullptr, c.dialog);
        if (view) {
            EXPECT_EQ(view->getTaskId(), 330);
            EXPECT_TRUE(view->getBeginTaskWhenClickSureBtn());
        }
        // Each case reuses id 330, so a dialog or stored quest left over would answer for the next
        // case.
        root()->removeAllChildrenWithCleanup(true);
        TaskManager::Instance()->clear();
    }
    expectLogLines();
}

TEST_F(QuestLogRoutesTest, TheTriggerTableArrivesAndAQuestStateStartsItsGuide) {
    Wire table;
    // One entry with id 7, waiting for quest 340 to reach state 1, with the texts of its steps as
    // JSON. The 64-bit number sent after the table is the finished set: bit 3, the value 8, is
    // read back unchanged below.
    table.count(1).i8(7).i8(0).i32(340).i32(1).str(R"({"1":["Look here"]})").i8(0).i8(0);
    deliver(kTriggerEventRes, table.i64(int64_t{1} << 3));
    ASSERT_NE(GuideDataManager::existing(), nullptr);
    TriggerEventInfo* entry = GuideDataManager::Instance()->getTriggerEventInfoById(7);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getTriggerKey(), 340);
    EXPECT_EQ(NewGuideManager::Instance()->getFinishedSet(), int64_t{1} << 3);
    EXPECT_FALSE(NewGuideManager::Instance()->isGuideing());

    quest({340, 0, 0, "Lesson"});
    EXPECT_FALSE(NewGuideManager::Instance()->isGuideing()) << "the entry waits for state 1";
    deliver(kQuestStateReq, Wire().i32(340).i8(1));
    EXPECT_EQ(NewGuideManager::Instance()->getRunningGuideId(), 7);
    expectLogLines();
}

TEST_F(QuestLogRoutesTest, TheDungeonGuideWalksThroughTheTrackerToTheQuestsRow) {
    TeamTaskWindow* tracker = openMainPage();
    ASSERT_NE(tracker, nullptr);
    Wire table;
    // Entry 2 has texts for steps 1 to 3. The step of 4 checked below is one past the last of
    // them, so all three were passed within the stepped frames.
    table.count(1).i8(2).i8(0).i32(350).i32(1).str(R"({"1":["a"],"2":["b"],"3":["c"]})").i8(0).i8(0);
    deliver(kTriggerEventRes, table.i64(0));
    quest({350, 0, 0, "Dungeon"});
    deliver(kQuestStateReq, Wire().i32(350).i8(1));
    ASSERT_EQ(NewGuideManager::Instance()->getRunningGuideId(), 2);
    stepFrames(3);
    // Bar open, quest page shown, the row pointed at: the guide waits for the dungeon's dialog.
    EXPECT_EQ(NewGuideManager::Instance()->getCurStep(), 4);
    ASSERT_NE(tracker->getCellByTaskId(350), nullptr);
    expectLogLines();
}

// The tracker's rows: at most two unless accepted quests need more, grouped by display priority.
TEST_F(QuestLogRoutesTest, TrackerRowsKeepTheirPriorityGroupsAndTrimOfferedQuests) {
    TeamTaskWindow* tracker = openMainPage();
    ASSERT_NE(tracker, nullptr);
    quest({401, 0, 0, "Offer A"});
    quest({402, 0, 0, "Offer B"});
    EXPECT_EQ(rows(tracker), (std::vector<int>{401, 402})) << "one row: the second still joins, after its group";
    // By now two offered rows are shown. A third offered quest has the same priority as the last
    // row and is left out, though it stays in the store.
    quest({403, 0, 0, "Offer C"});
    EXPECT_EQ(rows(tracker), (std::vector<int>{401, 402})) << "the last row already shows that priority";
    // The accepted quest starts a group above the offers, which would make 404, 401, 402. The
    // third row is only an offer, so the list is cut back to two.
    quest({404, 0, 1, "Taken"});
    EXPECT_EQ(rows(tracker), (std::vector<int>{404, 401})) << "a third row that is only offered is trimmed";

    // A state change with the same state keeps the row's place; another state regroups it.
    deliver(kQuestStateReq, Wire().i32(401).i8(2));
    EXPECT_EQ(rows(tracker), (std::vector<int>{401, 404}));
    // Progress alone does not regroup: 404 keeps its place behind 401, which moved to the top when
    // it reached state 2.
    deliver(kQuestProcessReq, Wire().i32(404).i32s({1}));
    EXPECT_EQ(rows(tracker), (std::vector<int>{401, 404}));

    // Ending every listed quest brings back the default offer.
    deliver(kQuestStateReq, Wire().i32(401).i8(3));
    deliver(kQuestStateReq, Wire().i32(404).i8(3));
    // Quests 402 and 403 are both still stored as offered, but only the first of them comes back.
    EXPECT_EQ(rows(tracker), (std::vector<int>{402}));
    expectLogLines();
}

TEST_F(QuestLogRoutesTest, TheHighlightGlowsOnlyUpToLevelFifty) {
    // The limit includes 50, so both sides of it are tried. The highlighted cell is set at either
    // level; only the glow depends on the level.
    for (int level : {50, 51}) {
        SCOPED_TRACE(level);
        Hero::Instance()->getInfo()->setLevel(static_cast<int16_t>(level));
        TeamTaskWindow* tracker = openMainPage();
        ASSERT_NE(tracker, nullptr);
        quest({410, 0, 1, "One"});
        quest({411, 1, 1, "Two"});
        tracker->setTaskCellHighlight(410);
        EXPECT_EQ(tracker->getHighlighted(), tracker->getCellByTaskId(410));
        OutsideLightBig* glow = tracker->getGlow();
        // True only when a glow exists and hangs on the highlighted cell. At level 51 a missing
        // glow and one attached elsewhere both count as not glowing.
        EXPECT_EQ(glow != nullptr && glow->getParent() == tracker->getCellByTaskId(410), level <= 50);
        // Starts the second level with an empty store and a fresh hud, so no glow or row from the
        // first one is left.
        TaskManager::Instance()->clear();
        rebuildHud();
    }
    expectLogLines();
}

TEST_F(QuestLogRoutesTest, TheCurrentMapBoxListsOnlyThisMapsQuestsAndFollowsMapChanges) {
    GMapLayer* map = GMapLayer::create();
    map->setMapName("cave");
    Global::Instance()->setMap(map);
    openMainPage();
    quest({421, 0, 1, "In town"});  // its objective is done in town
    TaskView* log = openLog();
    ASSERT_NE(log, nullptr);
    // With the box not ticked the current map does not matter: the hero's map is "cave" and the
    // quest's goal lies in "town", yet it is listed.
    EXPECT_EQ(log->getRootIds().at(0), std::vector<int>{421});
    log->getCurSceneBox()->setSelected(true);
    log->selectBoxClicked(log->getCurSceneBox());
    EXPECT_TRUE(log->getRootIds().at(0).empty()) << "not a quest of this map";
    // The choice is also saved, under a key that joins the unique key with the log's own one.
    EXPECT_EQ(DataCenter::Instance()->getBoolForKey(Global::Instance()->getUniqueKey() + TaskView::kCurSceneKey), 1);

    // Renaming the map tells nobody. mapChanged is the call that makes the log filter again, and
    // now the goal's place matches.
    map->setMapName("town");
    TaskManager::Instance()->mapChanged();
    EXPECT_EQ(log->getRootIds().at(0), std::vector<int>{421});

    // With the box cleared a map change leaves the page alone.
    log->getCurSceneBox()->setSelected(false);
    log->selectBoxClicked(log->getCurSceneBox());
    log->touchedNode(0, 0);
    map->setMapName("cave");
    TaskManager::Instance()->mapChanged();
    EXPECT_EQ(log->getRootIds().at(0), std::vector<int>{421});
    // Clears the global pointer so that later code does not reach this test's map.
    Global::Instance()->setMap(nullptr);
    expectLogLines();
}

TEST_F(QuestLogRoutesTest, AwardsShowOnlyWhenNamesAndValuesPair) {
    openMainPage();
    Task paired;
    paired.setTaskId(431);
    paired.setTaskState(1);
    paired.setAwardNames({"Exp", "Gold", "Honour"});
    paired.setAwardVals({"100", "5", "2"});
    // Copies the first quest and changes only the id and the values, which leaves three names
    // against one value.
    Task unpaired = paired;
    unpaired.setTaskId(432);
    unpaired.setAwardVals({"100"});
    TaskManager::Instance()->addTask(paired);
    TaskManager::Instance()->addTask(unpaired);
    TaskView* log = openLog();
    ASSERT_NE(log, nullptr);
    log->showTaskInfo(431);
    std::vector<std::string> names;
    // Looks at direct children only and collects just the name labels, each with a colon and a
    // space added.
    for (unsigned i = 0; i < log->getAwardBackground()->getChildrenCount(); ++i) {
        if (auto* label = dynamic_cast<cocos2d::CCLabelTTF*>(log->getAwardBackground()->getChildren()->objectAtIndex(i))) {
            names.emplace_back(label->getString());
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Exp: ", "Gold: ", "Honour: "}));
    log->showTaskInfo(432);
    // This search covers the whole subtree, so an empty result means that no award text is left at
    // any depth, including those shown for quest 431 just before.
    EXPECT_EQ(labelsOf(log->getAwardBackground()), "");
    expectLogLines();
}

}  // namespace
}  // namespace handlertest
