/*
 * Covers how a hero's running actions are broken off and what the server hears of it. One test
 * walks the hero on a map over a real connection and looks for a single stop message; the others
 * start a skill, a quest, a path walk or a cast bar and check which of them each kind of break
 * ends. The hero, map, skills, tasks and Global are shared state, so every case sets up all it
 * needs again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/ConnectedServer.h"
#include "ShippedWorld.h"
#include "WireCodec.h"
#include "app/Global.h"
#include "features/quests/TaskManager.h"
#include "net/GameMessageFactory.h"
#include "roles/Hero.h"
#include "roles/SkillCenter.h"
#include "roles/ProgressBar.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace {

// Stands in for whoever asked for the path walk and counts how often it is told that the walk
// broke.
struct CountingRequester : public AutoFindingProtocol {
    int breakoffs = 0;
    void autoFindingWayBreakoff() override { ++breakoffs; }
};

class ActionBreakoffTest : public uitest::ShippedWorld {
protected:
    static constexpr unsigned kFadeFrames = 50;  // past the one-second fade of a broken bar

    void SetUp() override {
        ShippedWorld::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // here. TearDown still runs then, which is why it tests hero and map for null.
        if (HasFatalFailure()) return;
        hero = Hero::makeInstance();
        hero->getInfo()->setSpeed(200);  // a hero with no speed never walks
    }
    void TearDown() override {
        // Global lets go of the map before the fixture gives up its own reference.
        Global::Instance()->setMap(nullptr);
        if (map) map->release();
        if (hero && hero->getParent()) hero->removeFromParent();
        Hero::clearInstance();
        SkillCenter::DestoryInstance();
        TaskManager::DestoryInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    void enterMap(int32_t height) {
        map = GMapLayer::create();
        // create returns an autoreleased layer, and the map has to outlive the frames stepped by
        // the test.
        map->retain();
        map->setMapHeight(height);
        map->setMapWidth(height);  // a map of no width would be all edge band
        Global::Instance()->setMap(map);
        if (!hero->getParent()) sceneHandler()->addChild(hero);  // walks run only on the stage
    }
    ProgressBar* openBar(kProgressType type) {
        ProgressBar* bar = ProgressBar::create(10.0f, "Casting", type);
        // EXPECT and a null return, because the fatal ASSERT macros work only in functions that
        // return void.
        EXPECT_NE(bar, nullptr) << "the cast bar's shipped frames";
        if (!bar) return nullptr;
        bar->run();
        stepFrames(1);
        return bar;
    }
    void closeBar() {
        stepFrames(kFadeFrames);
        // After the fade a broken bar is gone already; this removes one that was spared, so that
        // the next case starts without a bar.
        if (ProgressBar::openedView) ProgressBar::openedView->removeFromParentAndCleanup(true);
    }
    Hero* hero = nullptr;
    GMapLayer* map = nullptr;
};

TEST_F(ActionBreakoffTest, OnlyAMovingHeroTellsTheServerItStopped) {
    ConnectedServer link;
    GameServer& server = link.server;
    ASSERT_TRUE(link.start());
    MoveManager* move = hero->getMoveManager();

    // Off the map nothing is sent, moving or not.
    move->stopMove();
    move->moveBy(CCPoint(1, 0));
    move->stopMove();
    EXPECT_FALSE(move->isMoving());

    enterMap(1000);
    // The fractions are there to show how the position is cut to whole numbers in the message.
    hero->setPosition(CCPoint(120.7f, 300.2f));
    move->stopMove();  // standing still
    move->moveBy(CCPoint(0, 0));
    move->stopMove();  // a zero joystick vector never set the hero walking
    move->moveTo(CCPoint(120.7f, 500), MoveManager::kStylePath);  // a tapped point inside the map
    move->stopMove();
    move->stopMove();  // already stopped

    // The walk sends its trace, then the one stop; a marker sent last shows no second stop is on the way.
    NetworkLogic::send_message(GameMessageFactory::construct_STOP_MOVETRACE_REQ(-1, -1));
    // The marker's two int32 values of -1 make eight 0xff bytes, which no position on this map can
    // produce.
    const wire::Bytes marker{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    std::vector<wire::Request> got;
    // The number of trace messages is not fixed, so this waits for one more request at a time
    // until the marker is the last to have arrived.
    for (size_t want = 2; want < 10; ++want) {
        ASSERT_TRUE(server.waitForRequests(want));
        got = server.requests();
        if (got.back().body == marker) break;
    }
    std::vector<wire::Request> stops;
    for (const wire::Request& r : got) {
        if (r.type == static_cast<uint32_t>(OutgoingType::STOP_MOVETRACE_REQ)) stops.push_back(r);
    }
    // One stop from the walk plus the marker; each needless stopMove above would have added
    // another.
    ASSERT_EQ(stops.size(), 2u);
    // x 120, y 1000 - 300.2 cut to 699, both big-endian int32.
    EXPECT_EQ(stops[0].body, (wire::Bytes{0, 0, 0, 120, 0, 0, 0x02, 0xbb}));
    // Being last, the marker shows that the list holds every stop sent before it.
    EXPECT_EQ(stops[1].body, marker);
    link.stop();
}

TEST_F(ActionBreakoffTest, SkillQuestAndPathFindingBreakOffByActionType) {
    struct Case {
        const char* name;
        int type;
        bool skillBroken;  // auto attack, running skill and quest
        bool wayBroken;
        bool stillMoving;
    };
    // A hit leaves everything running, and a skill, item or buff ends only the walk. Steering
    // breaks the path walk but keeps the hero moving, since the player now leads him.
    const Case cases[] = {
        {"everything", kActionTypeAll, true, true, false},
        {"steering", kActionTypeMove, true, true, true},
        {"death", kActionTypeDead, true, true, false},
        {"picking a target", kActionTypeChooseTarget, true, true, false},
        {"a quest step", kActionTypeTask, true, true, false},
        {"a hit", kActionTypeHurt, false, false, true},
        {"a skill", kActionTypeSkill, false, true, false},
        {"an item", kActionTypeItem, false, true, false},
        {"a buff", kActionTypeBuff, false, true, false},
        {"another type", 5, false, false, true},
    };
    SkillCenter* skills = SkillCenter::Instance();
    TaskManager* tasks = TaskManager::Instance();
    MoveManager* move = hero->getMoveManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingRequester requester;
        // Everything is set again for each case, because the one before may have cleared it.
        skills->setIsAutoAttack(true);
        skills->setSkillUseNext(7);
        skills->setRunningSkillId(7);
        skills->setLastShownSkillId(7);
        tasks->setCurTaskId(42);
        hero->setWillRush(true);
        move->beginFindingWay(&requester);
        move->moveBy(CCPoint(1, 1));

        // True for every type here, as no cast bar is open to refuse the action.
        EXPECT_TRUE(Global::Instance()->breakoffByAction(c.type));
        EXPECT_EQ(skills->getIsAutoAttack(), !c.skillBroken);
        EXPECT_EQ(skills->getSkillUseNext() == SkillCenter::kNoSkill, c.skillBroken);
        EXPECT_EQ(skills->getRunningSkillId() == SkillCenter::kNoSkill, c.skillBroken);
        EXPECT_EQ(skills->getLastShownSkillId() == SkillCenter::kNoSkill, c.skillBroken);
        EXPECT_EQ(hero->getWillRush(), !c.skillBroken);
        EXPECT_EQ(tasks->getCurTaskId() == TaskManager::kNoTask, c.skillBroken);
        EXPECT_EQ(move->getFindingWay(), !c.wayBroken);
        // Exactly one call, so a break is not reported twice.
        EXPECT_EQ(requester.breakoffs, c.wayBroken ? 1 : 0);
        EXPECT_EQ(move->isMoving(), c.stillMoving);
        // A hit and the unlisted type leave the path walk on. It must end before requester goes
        // out of scope, and this way of ending it does not report a break.
        move->autoFindingWayStoped();
        move->stopMove();
    }
}

TEST_F(ActionBreakoffTest, ASkillBreakOffSparesAnItemBar) {
    struct Case {
        kProgressType type;
        bool broken;
    };
    // The gathering bar breaks along with the skill bar; only the item bar survives.
    for (const Case& c : {Case{kProgressSkill, true}, Case{kProgressItem, false}, Case{kProgressContact, true}}) {
        SCOPED_TRACE(c.type);
        ProgressBar* bar = openBar(c.type);
        SkillCenter::Instance()->skillBreakOff();
        stepFrames(kFadeFrames);
        EXPECT_EQ(ProgressBar::openedView == nullptr, c.broken);
        // The spared bar must be the very one opened, not a new one in its place.
        EXPECT_TRUE(c.broken || ProgressBar::openedView == bar);
        closeBar();
    }
    SkillCenter::Instance()->skillBreakOff();  // no bar: nothing to break
    EXPECT_EQ(ProgressBar::openedView, nullptr);
}

TEST_F(ActionBreakoffTest, ABrokenQuestWalkEndsTheQuest) {
    TaskManager* tasks = TaskManager::Instance();
    MoveManager* move = hero->getMoveManager();
    tasks->setCurTaskId(42);
    // The task manager is itself the requester here, so a broken walk calls back into it and
    // clears the current quest.
    move->beginFindingWay(tasks);
    move->autoFindingWayBreakoff();
    EXPECT_EQ(tasks->getCurTaskId(), TaskManager::kNoTask);
    EXPECT_FALSE(move->getFindingWay());
    move->autoFindingWayBreakoff();  // no walk left: nothing more
    tasks->taskBreak();              // no quest left: nothing more
    EXPECT_EQ(tasks->getCurTaskId(), TaskManager::kNoTask);

    // A walk ended quietly leaves the quest running.
    tasks->setCurTaskId(43);
    move->beginFindingWay(tasks);
    move->autoFindingWayStoped();
    EXPECT_EQ(tasks->getCurTaskId(), 43);
}

}  // namespace
