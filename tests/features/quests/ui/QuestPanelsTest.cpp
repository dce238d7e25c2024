/*
 * Opens the quest windows on a live scene, steps frames and taps points, then checks what the
 * windows show, start or send. Time is counted in frames, 45 to a second. Windows and tests meet
 * in process-wide singletons: TaskManager holds the quests and the current quest id, Global holds
 * the map and the server time. A test that calls townWithTrackedQuest ends its walk with
 * leaveTown, and TearDown then destroys the singletons so that the next test starts empty. The
 * slayer seal test is the one that also needs a server connection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "WireCodec.h"
#include "support/ConnectedServer.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "features/items/BagDataManager.h"
#include "features/quests/TaskManager.h"
#include "features/quests/ui/TeamTaskWindow.h"
#include "features/quests/WelcomeView.h"
#include "features/quests/ui/DoTaskPromptView.h"
#include "features/quests/ui/InstanceSchedule.h"
#include "features/quests/ui/SlayerOrder.h"
#include "core/CCScene.h"
#include "gfx/CCLabelTTF.h"
#include "world/GMapLayer.h"
#include "net/GameMessageFactory.h"
#include "roles/HangSettingManager.h"
#include "roles/Hero.h"
#include "roles/QuestLinks.h"
#include "roles/SkillCenter.h"
#include "roles/RoleManager.h"
#include "ui/TipsCenter.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;

namespace {

class QuestPanelsTest : public uitest::ShippedWorld {
protected:
    // The link stops first and the nodes leave the root while the managers still exist, so cleanup
    // code that asks for a manager finds the one it used. The base class goes last because root()
    // belongs to it.
    void TearDown() override {
        if (m_linked) link.stop();
        root()->removeAllChildrenWithCleanup(true);
        RoleManager::DestoryInstance();
        TaskManager::DestoryInstance();
        BagDataManager::DestoryInstance();
        TipsCenter::DestoryInstance();
        SkillCenter::DestoryInstance();
        HangSettingManager::DestoryInstance();
        Hero::clearInstance();
        DataCenter::DestoryInstance();
        Global::DestoryInstance();
        // This flag is a static that no DestoryInstance call resets, and showWelcome() raises it,
        // so it would leak into the next test.
        WelcomeView::showUIFlag = false;
        ShippedWorld::TearDown();
    }
    // A failed ASSERT leaves only this helper. m_linked then stays false and TearDown does not
    // stop a link that did not start.
    void connect() {
        ASSERT_TRUE(link.start());
        m_linked = true;
    }
    static Hero* makeHero(int level) {
        Hero* hero = Hero::makeInstance();
        hero->getInfo()->setLevel(static_cast<int16_t>(level));
        return hero;
    }
    static Task offered(int id, int state = 0) {
        Task task;
        task.setTaskId(id);
        task.setTaskState(static_cast<int8_t>(state));
        task.setTaskName("First steps");
        return task;
    }

    // A town map the hero stands on, with the quest offered there as the tracker's first row.
    void townWithTrackedQuest(int id) {
        // create() hands back an autoreleased node, so the scene's reference keeps the map alive
        // and m_town only borrows it.
        m_town = GMapLayer::create();
        m_town->setMapName("town");
        m_town->setMapWidth(1000);
        m_town->setMapHeight(1000);
        director()->getRunningScene()->addChild(m_town);
        Global::Instance()->setMap(m_town);
        Task quest = offered(id);
        quest.setAcceptMap("town");
        quest.setAcceptPos(CCPoint(300, 300));  // a walk to nowhere is broken off
        // The quest is stored before the tracker opens its list, which is how it becomes a row
        // there.
        TaskManager::Instance()->addTask(quest);
        m_tracker = TeamTaskWindow::create();
        director()->getRunningScene()->addChild(m_tracker);
        m_tracker->openTaskList();
    }
    // The order matters: the walk is broken off first, then Global drops its map pointer, and only
    // then is the map node removed. Otherwise Global would keep pointing at a map that may be
    // gone.
    void leaveTown() {
        TaskManager::Instance()->taskBreak();
        Global::Instance()->setMap(nullptr);
        m_town->removeFromParentAndCleanup(true);
        m_tracker->removeFromParentAndCleanup(true);
    }

    GMapLayer* m_town = nullptr;
    TeamTaskWindow* m_tracker = nullptr;
    ConnectedServer link;
    bool m_linked = false;
};

TEST_F(QuestPanelsTest, TheSlayerSealIsUsedOnceAndTheCloseButtonUsesNothing) {
    connect();
    // Eight different bytes make the id reveal its byte order. The request body must read 1 to 8,
    // so the id travels with its highest byte first.
    SlayerOrder::openForServer(0x0102030405060708LL, 3);
    auto* order = dynamic_cast<SlayerOrder*>(root()->getChildByTag(SlayerOrder::kTag));
    ASSERT_NE(order, nullptr);
    // A second request while it is open changes nothing.
    SlayerOrder::openForServer(99, 1);
    EXPECT_EQ(order->getItemId(), 0x0102030405060708LL);
    EXPECT_EQ(root()->getChildrenCount(), 1u);
    stepFrames(1);

    // The seal's place on the panel, taken before the tap that uses it.
    ASSERT_NE(order->getSeal(), nullptr);
    const CCPoint seal = order->convertToWorldSpace(order->getSeal()->getPosition());
    touch().tap(seal);
    EXPECT_EQ(order->getSeal(), nullptr);
    // The seal is already gone but the panel may still be closing. This tap on the same spot must
    // not send a second request.
    touch().tap(seal);
    stepFrames(20);
    EXPECT_EQ(root()->getChildByTag(SlayerOrder::kTag), nullptr);
    ASSERT_TRUE(link.server.waitForRequests(1));
    std::vector<wire::Request> sent = link.server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, static_cast<uint32_t>(OutgoingType::USE_FINDMONSTER_REQ));
    EXPECT_EQ(sent[0].body, (wire::Bytes{1, 2, 3, 4, 5, 6, 7, 8}));

    // Closed with its button, the order stays unused.
    SlayerOrder::openForServer(5, 1);
    CCNode* again = root()->getChildByTag(SlayerOrder::kTag);
    ASSERT_NE(again, nullptr);
    stepFrames(1);
    // The close button sits at (0.99, 0.98) of the panel.
    const CCSize panel = again->getContentSize();
    // The position is a fraction of the panel's size, measured from its lower left corner: on a
    // panel of 400 by 300 the tap would land at (396, 294).
    touch().tap(again->convertToWorldSpace(CCPoint(0.99f * panel.width, 0.98f * panel.height)));
    stepFrames(20);
    EXPECT_EQ(root()->getChildByTag(SlayerOrder::kTag), nullptr);
    // This unrelated request is a marker. Had the close button sent a use request, that one would
    // have arrived first and taken the second place, so finding the marker there proves that
    // closing sent nothing.
    NetworkLogic::send_message(GameMessageFactory::construct_LEVELUP_REQ());
    ASSERT_TRUE(link.server.waitForRequests(2));
    sent = link.server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].type, static_cast<uint32_t>(OutgoingType::LEVELUP_REQ));
    expectLogLines();
}

TEST_F(QuestPanelsTest, TheWelcomePanelStartsTheFirstQuestAfterFiveSeconds) {
    makeHero(1);
    // The quest is taken on this map, so running it keeps it current while the hero walks; the first
    // quest is the tracker's first row.
    townWithTrackedQuest(3);
    // As the first entry into the world opens it.
    ASSERT_TRUE(questLinks.showWelcome());
    WelcomeView* welcome = WelcomeView::singleton;
    ASSERT_NE(welcome, nullptr);
    ASSERT_NE(welcome->getConfirmButton(), nullptr);
    EXPECT_TRUE(WelcomeView::showUIFlag);
    EXPECT_FALSE(questLinks.showWelcome()) << "once";
    // Modal: a tap beside the panel reaches nothing below.
    stepFrames(1);
    touch().tap(CCPoint(100, 320));
    stepFrames(1);
    EXPECT_EQ(sceneHandler()->began, 0);
    EXPECT_NE(welcome->getParent(), nullptr);
    // With the two single frames above, 182 frames have passed, just over four seconds. The next
    // 47 bring it to 229, past the 225 that make five seconds.
    stepFrames(4 * 45);
    EXPECT_NE(welcome->getParent(), nullptr);
    EXPECT_EQ(TaskManager::Instance()->getCurTaskId(), TaskManager::kNoTask);
    stepFrames(45 + 2);
    EXPECT_EQ(WelcomeView::singleton, nullptr);
    EXPECT_EQ(TaskManager::Instance()->getCurTaskId(), 3);
    leaveTown();
    expectLogLines();
}

TEST_F(QuestPanelsTest, ATouchOutsideThePromptClosesItAndRestartsTheClock) {
    makeHero(5);
    // A quest in a state the runner stops at keeps the current id, so the run is seen.
    TaskManager::Instance()->addTask(offered(4, 3));
    // The tap outside comes first because the tap inside leaves 4 as the current quest, and
    // nothing in this loop clears it.
    for (bool inside : {false, true}) {
        DoTaskPromptView* prompt = DoTaskPromptView::createWithTask(TaskManager::Instance()->getTaskWithId(4));
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->getTaskId(), 4);
        prompt->setPosition(CCPoint(480, 320));
        root()->addChild(prompt);
        // With the clock removed here, a prompt clock found running after the tap must have been
        // started by the closing prompt.
        TaskManager::Instance()->removeDoTaskPromptSchedule();
        stepFrames(1);
        touch().tap(inside ? CCPoint(480, 320) : CCPoint(20, 20));
        stepFrames(1);
        EXPECT_EQ(DoTaskPromptView::singleton, nullptr) << inside;
        EXPECT_TRUE(TaskManager::Instance()->isPromptScheduled()) << inside;
        EXPECT_EQ(TaskManager::Instance()->getCurTaskId(), inside ? 4 : TaskManager::kNoTask);
    }
    EXPECT_EQ(DoTaskPromptView::createWithTask(nullptr), nullptr);
    expectLogLines();
}

TEST_F(QuestPanelsTest, TheQuestManagersPromptComesEveryFortyFiveSecondsAndATouchAnywhereAnswersIt) {
    makeHero(5);
    // The tracker's first row is the quest the prompt names.
    townWithTrackedQuest(4);
    TaskManager::Instance()->addDoTaskPromptSchedule();

    for (bool inside : {false, true}) {
        // 44 * 45 is 1980 frames, short of the 2025 that make 45 seconds, and 47 more reach 2027.
        // The second pass starts two frames after the touch that restarted the clock, so the same
        // steps fit again.
        stepFrames(44 * 45);
        EXPECT_EQ(DoTaskPromptView::singleton, nullptr) << "not before 45 s";
        stepFrames(45 + 2);
        DoTaskPromptView* prompt = DoTaskPromptView::singleton;
        ASSERT_NE(prompt, nullptr) << inside;
        EXPECT_EQ(prompt->getParent(), root()) << "a modal window of the window root";
        EXPECT_EQ(prompt->getTaskId(), 4);
        stepFrames(30);  // the pop-in ends
        touch().tap(inside ? CCPoint(480, 320) : CCPoint(20, 20));
        stepFrames(2);
        EXPECT_EQ(DoTaskPromptView::singleton, nullptr) << inside;
        EXPECT_EQ(root()->getChildrenCount(), 0u) << "the shading goes with the prompt";
        EXPECT_EQ(TaskManager::Instance()->getCurTaskId(), inside ? 4 : TaskManager::kNoTask) << inside;
        EXPECT_TRUE(TaskManager::Instance()->isPromptScheduled());
        // Clears the current quest and its walk, so a pass cannot inherit the id from the one
        // before.
        TaskManager::Instance()->taskBreak();
    }
    leaveTown();
    expectLogLines();
}

TEST_F(QuestPanelsTest, TheScenePanelCountsDownToTheSceneEnd) {
    const int64_t now = Global::Instance()->getServerTime();
    // The end lies 65.5 seconds ahead. The spare half second absorbs the time spent building the
    // panel, so the label still reads 65 whole seconds, or 1 minute 5.
    InstanceSchedule* panel = InstanceSchedule::createWithData(0, now + 65500, {"Kill %s", "Bring %s"}, {"3", "2"});
    ASSERT_NE(panel, nullptr);
    root()->addChild(panel);
    EXPECT_TRUE(panel->getTimeLayer()->isVisible());
    EXPECT_EQ(std::string(panel->getTimerLabel()->getString()), " 1: 5");
    EXPECT_FLOAT_EQ(panel->getInfoField()->getContentSize().height, InstanceSchedule::kInfoHeightTimed);
    EXPECT_EQ(panel->getInfoField()->getText(), "Kill 3<|c>Bring 2");
    stepFrames(45 * 2 + 2);
    EXPECT_EQ(panel->getRemaining(), 63);

    panel->btnClickCallBack(nullptr);
    EXPECT_FALSE(panel->getFoldingView()->isVisible());
    panel->btnClickCallBack(nullptr);
    EXPECT_TRUE(panel->getFoldingView()->isVisible());

    // Eleven values are too many; the text empties.
    panel->updateView(std::vector<std::string>(11, "1"));
    EXPECT_EQ(panel->getInfoField()->getText(), "");

    // Filling the same panel with an end time already past hides the clock and switches the text
    // field to its other height.
    panel->initWithData(0, now - 1000, {"Hold"}, {"x"});
    EXPECT_FALSE(panel->getTimeLayer()->isVisible());
    EXPECT_FLOAT_EQ(panel->getInfoField()->getContentSize().height, InstanceSchedule::kInfoHeight);
    expectLogLines();
}

TEST_F(QuestPanelsTest, SceneTimesAreSpacePadded) {
    struct Case {
        long long seconds;
        const char* text;
    };
    // Each part is padded to two places. Exactly 3600 seconds still counts as 60 minutes, and
    // hours appear only beyond that: 3661 gives 1, 1 and 1. Zero gives no text, and large hour
    // counts keep all their digits.
    for (const Case& c : {Case{0, ""}, Case{59, " 0:59"}, Case{3600, "60: 0"}, Case{3661, " 1: 1: 1"},
                          Case{3600LL * 123456 + 5, "123456: 0: 5"}}) {
        EXPECT_EQ(InstanceSchedule::getTimeStr(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
