// The server's messages open the quest and dungeon windows through the real dispatch.
#include <limits>

#include "HandlerWorld.h"
#include "UiFrames.h"

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "features/quests/TaskManager.h"
#include "features/quests/ui/InstanceComplete.h"
#include "features/quests/ui/InstanceConfig.h"
#include "features/quests/ui/InstanceSchedule.h"
#include "features/quests/ui/SlayerOrder.h"
#include "features/quests/ui/TaskAcceptView.h"
#include "features/quests/ui/npcDialog.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "ui/widgets/UDFormatText.h"
#include "world/MiniMap.h"

namespace handlertest {
namespace {

// These ids go to deliver() with a Wire whose fields must follow the order in which that message
// is read, since the body carries no field names.
constexpr uint32_t kNpcWindowRes = 0x80001E23u;
constexpr uint32_t kInstanceAwardRes = 0x80000929u;
constexpr uint32_t kScenePanelInitReq = 0x00000971u;
constexpr uint32_t kScenePanelUpdateReq = 0x00000972u;
constexpr uint32_t kSlayerOrderReq = 0x00000502u;
constexpr uint32_t kArenaStateReq = 0x00000603u;
constexpr uint32_t kInstanceStateReq = 0x00000606u;

// The shader cache hands out one shared program per key, so comparing pointers is enough. A null
// label counts as not stroked.
bool stroked(cocos2d::CCNode* label)
{
    return label != nullptr &&
           label->getShaderProgram() == cocos2d::CCShaderCache::sharedShaderCache()->programForKey(kLabelStrokeShader);
}


// Builds an npc's talk: id, name and greeting, then a counted list of quests and a counted list of
// options. Each count must match the entries after it, or the reader would take later fields for
// the wrong ones. For npcTalk({{50, 2}}, 2) the body holds quest 50 in state 2 and the options 700
// and 701.
Wire npcTalk(std::vector<std::pair<int32_t, int>> quests, int options)
{
    Wire w;
    w.i32(3).str("Elder").str("Welcome");
    w.count(static_cast<int64_t>(quests.size()));
    for (auto [id, state] : quests) {
        w.i32(id).str("q").i8(state);
    }
    w.count(options);
    for (int i = 0; i < options; ++i) {
        w.i32(700 + i).i32(0).str("option").i32(0).i32(0).strs({"x"});
    }
    return w;
}

// The talk carries only an id, a name and a state, so the quest must already be in TaskManager to
// count as known.
Task stored(int id, int state)
{
    Task task;
    task.setTaskId(id);
    task.setTaskState(static_cast<int8_t>(state));
    return task;
}

class QuestWindowRoutesTest : public ShippedHandlerWorld {
protected:
    void TearDown() override
    {
        TaskManager::DestoryInstance();
        InstanceConfig::DestoryInstance();
        // A dungeon message raises this static, and destroying InstanceConfig is not relied on to
        // lower it for the next test.
        MiniMap::isInstanceMap = false;
        ShippedHandlerWorld::TearDown();
    }
};

TEST_F(QuestWindowRoutesTest, AnNpcTalkOpensTheDialogOrTheSingleQuestsDialog)
{
    TaskManager::Instance()->addTask(stored(50, 2));
    TaskManager::Instance()->addTask(stored(51, 3));

    // One known quest and nothing else goes straight to the quest dialog.
    deliver(kNpcWindowRes, npcTalk({{50, 2}}, 0));
    auto* view = dynamic_cast<TaskAcceptView*>(root()->getChildByTag(TaskAcceptView::kTag));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTaskId(), 50);
    EXPECT_EQ(root()->getChildByTag(npcDialog::kTag), nullptr);
    // The root is emptied so that the next lookup by tag cannot find the window from this step.
    root()->removeAllChildren();

    // A delivered quest has no dialog.
    deliver(kNpcWindowRes, npcTalk({{51, 3}}, 0));
    EXPECT_EQ(root()->getChildByTag(TaskAcceptView::kTag), nullptr);

    // The same known quest together with two options no longer takes the short way: the dialog
    // opens with 1 + 2 = 3 rows.
    deliver(kNpcWindowRes, npcTalk({{50, 2}}, 2));
    auto* dialog = dynamic_cast<npcDialog*>(root()->getChildByTag(npcDialog::kTag));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getList(), nullptr);
    EXPECT_EQ(dialog->getList()->getRowCount(), 3);
    EXPECT_EQ(dialog->getNpcName(), "Elder");
    // Opening these windows is a local matter, and no request goes back to the server.
    EXPECT_TRUE(sent().empty());
}

TEST_F(QuestWindowRoutesTest, TheAwardPanelClosesNineSecondsAfterItOpened)
{
    Wire award = Wire().i32(3).i32(1200).i32(500).i32(60);
    // Two awards follow the count, each of four numbers starting with its article id. The 500 in
    // the line above is the coin value checked below.
    award.count(2).i32(8001).i32(2).i32(0).i32(0).i32(8002).i32(1).i32(0).i32(0);
    deliver(kInstanceAwardRes, award.str("well done"));
    InstanceComplete* panel = InstanceComplete::openedView;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getAwardCount(), 2u);
    EXPECT_EQ(std::string(panel->getCoinValue()->getString()), "500");
    EXPECT_EQ(std::string(panel->getCountdownLabel()->getString()), "8");
    // The label starts at 8, so 365 frames (8.1 seconds) bring it to 0 with the panel still open.
    // Another 50 make 415, past the 405 frames of nine seconds, and the panel closes.
    stepFrames(45 * 8 + 5);
    EXPECT_NE(InstanceComplete::openedView, nullptr);
    EXPECT_EQ(std::string(panel->getCountdownLabel()->getString()), "0");
    stepFrames(45 + 5);
    EXPECT_EQ(InstanceComplete::openedView, nullptr);
}

TEST_F(QuestWindowRoutesTest, ALaterAwardRefillsTheOpenPanelWithItsLabelsStroked)
{
    Wire first = Wire().i32(3).i32(1200).i32(500).i32(60);
    first.count(1).i32(8001).i32(2).i32(0).i32(0);
    deliver(kInstanceAwardRes, first.str("well done"));
    InstanceComplete* panel = InstanceComplete::openedView;
    ASSERT_NE(panel, nullptr);
    // 140 frames are a little over three seconds, so the label has gone from 8 to 5 before the
    // second award arrives.
    stepFrames(45 * 3 + 5);
    EXPECT_EQ(std::string(panel->getCountdownLabel()->getString()), "5");

    Wire second = Wire().i32(4).i32(900).i32(700).i32(80);
    second.count(2).i32(8001).i32(1).i32(0).i32(0).i32(8002).i32(1).i32(0).i32(0);
    deliver(kInstanceAwardRes, second.str("again"));
    EXPECT_EQ(InstanceComplete::openedView, panel) << "one award panel at a time";
    int panels = 0;
    cocos2d::CCArray* children = root()->getChildren();
    // Counts panels by type, because openedView names a single panel and would not reveal a second
    // one left on the root. The child array can be null when the root has no children.
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (dynamic_cast<InstanceComplete*>(children->objectAtIndex(i)) != nullptr) ++panels;
    }
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(panel->getAwardCount(), 2u);
    EXPECT_EQ(std::string(panel->getCoinValue()->getString()), "700");
    EXPECT_EQ(std::string(panel->getCountdownLabel()->getString()), "8") << "the count starts again";
    for (cocos2d::CCNode* label : {static_cast<cocos2d::CCNode*>(panel->getCoinValue()),
                                   static_cast<cocos2d::CCNode*>(panel->getBindCoinValue()),
                                   static_cast<cocos2d::CCNode*>(panel->getCountdownLabel())}) {
        // New text must not cost a label its outline, so the shader is checked after the refill.
        EXPECT_TRUE(stroked(label));
    }
    // 415 frames counted from the second award, since the refill restarted the nine seconds.
    stepFrames(45 * 9 + 10);
    EXPECT_EQ(InstanceComplete::openedView, nullptr);
}

TEST_F(QuestWindowRoutesTest, TheScenePanelOpensInTheMainPagesCornerFollowsUpdatesAndCloses)
{
    // The panel hangs on a node of the main page, so without that page the rest of the test has
    // nothing to check.
    ASSERT_NE(MainUIPage::existing(), nullptr);
    const int64_t end = Global::Instance()->getServerTime() + 90'500;
    deliver(kScenePanelInitReq, Wire().i8(0).i64(end).strs({"Kill %s"}).strs({"3"}));
    InstanceSchedule* panel = InstanceSchedule::singleton;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), MainUIPage::existing()->getRightUpNode());
    // With the anchor at (1, 1), the panel's upper right corner sits 20 to the left of the node's
    // origin and 85 below it.
    EXPECT_EQ(panel->getPosition(), cocos2d::CCPoint(-20, -85));
    EXPECT_EQ(panel->getAnchorPoint(), cocos2d::CCPoint(1, 1));
    EXPECT_TRUE(panel->getTimeLayer()->isVisible());
    EXPECT_EQ(panel->getInfoField()->getText(), "Kill 3");
    EXPECT_TRUE(stroked(panel->getTimeTitleLabel()));

    // A second start refills the open panel.
    deliver(kScenePanelInitReq, Wire().i8(0).i64(end).strs({"Guard %s"}).strs({"1"}));
    EXPECT_EQ(InstanceSchedule::singleton, panel);
    EXPECT_EQ(panel->getInfoField()->getText(), "Guard 1");
    // An update whose first byte is 0 carries values only. The panel puts them into the template
    // kept from the last start, so "Guard %s" with 2 becomes "Guard 2".
    deliver(kScenePanelUpdateReq, Wire().i8(0).strs({"2"}));
    EXPECT_EQ(panel->getInfoField()->getText(), "Guard 2");
    // A first byte of 1 closes the panel instead, and the single frame after it gives the removal
    // time to happen.
    deliver(kScenePanelUpdateReq, Wire().i8(1).strs({}));
    stepFrames(1);
    EXPECT_EQ(InstanceSchedule::singleton, nullptr);
}

TEST_F(QuestWindowRoutesTest, TheScenePanelsClockTakesEndTimesAtTheEndsOfTheRange)
{
    // A positive server time makes the lower case a real edge: the smallest 64-bit number minus a
    // positive one does not fit in 64 bits, so a plain subtraction would overflow. The largest
    // number minus a positive one still fits.
    ASSERT_GT(Global::Instance()->getServerTime(), 0);
    struct Case { int64_t end; bool timed; };
    for (const Case& c : {Case{std::numeric_limits<int64_t>::min(), false}, Case{std::numeric_limits<int64_t>::max(), true}}) {
        SCOPED_TRACE(c.end);
        deliver(kScenePanelInitReq, Wire().i8(0).i64(c.end).strs({"Kill %s"}).strs({"3"}));
        InstanceSchedule* panel = InstanceSchedule::singleton;
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getTimeLayer()->isVisible(), c.timed);
        EXPECT_EQ(panel->getRemaining() > 0, c.timed);
        // Two frames let the panel run on with the extreme value. It stays open, so the second
        // case refills it.
        stepFrames(2);
    }
    deliver(kScenePanelUpdateReq, Wire().i8(1).strs({}));
    stepFrames(1);
}

TEST_F(QuestWindowRoutesTest, TheSlayerOrderOpensOnceFromTheServersRequest)
{
    deliver(kSlayerOrderReq, Wire().i64(42).i8(3));
    auto* order = dynamic_cast<SlayerOrder*>(root()->getChildByTag(SlayerOrder::kTag));
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->getItemId(), 42);
    deliver(kSlayerOrderReq, Wire().i64(43).i8(1));
    EXPECT_EQ(root()->getChildByTag(SlayerOrder::kTag), order);
    EXPECT_EQ(order->getItemId(), 42) << "a second request while it is open changes nothing";
    // Neither request uses the item: showing the order sends nothing by itself.
    EXPECT_TRUE(sent().empty());
}

TEST_F(QuestWindowRoutesTest, DungeonAndArenaStatesFeedTheDungeonStoreAndItsCountdown)
{
    // 600 is the remaining time and 12 the number of monsters, which at the start is both the
    // remainder and the total, hence "12/12".
    deliver(kInstanceStateReq, Wire().i32(600).i32(12));
    InstanceConfig* dungeon = InstanceConfig::existing();
    ASSERT_NE(dungeon, nullptr);
    EXPECT_TRUE(dungeon->getIsInInstance());
    EXPECT_FLOAT_EQ(dungeon->getLastTime(), 600);
    EXPECT_EQ(dungeon->getLeftMonster(), "12/12");
    EXPECT_TRUE(MiniMap::isInstanceMap);

    // The arena's preparation: five seconds, then the big count on the window root.
    deliver(kArenaStateReq, Wire().i32(5).i8(2));
    EXPECT_TRUE(dungeon->getisQXLJPreparing());
    EXPECT_EQ(dungeon->getLeftPrepareTime(), 5);
    // The arena message brings no monster count, and -1 replaces the 12 of the dungeon before it.
    EXPECT_EQ(dungeon->getMonsterMaxNum(), -1);
    // 47 frames are just over one second of the five, enough for the tick that starts the count.
    stepFrames(45 + 2);
    EXPECT_TRUE(dungeon->isCountingDown()) << "the main page's second tick starts the count";
    EXPECT_EQ(root()->getChildByTag(InstanceConfig::kCountdownTag), dungeon->getCountDownNode());

    // The fight starts: the phase ends and the time is the fight's.
    deliver(kArenaStateReq, Wire().i32(300).i8(3));
    EXPECT_FALSE(dungeon->getisQXLJPreparing());
    EXPECT_FLOAT_EQ(dungeon->getLastTime(), 300);
}

}  // namespace
}  // namespace handlertest
