// Running a quest whose NPC stands on another map: the route across the server's map graph, the
// map change on the way, and the talk with the NPC once the hero reaches it.
#include <gtest/gtest.h>

#include "MoveWorld.h"
#include "features/quests/TaskManager.h"
#include "roles/BattleSystem.h"
#include "ui/TipsCenter.h"

using namespace cocos2d;
using namespace movetest;

namespace {

// Assigning the list replaces whatever teleporters the sample map has, so the one way off this map
// is the gate at (850, 384) and the walk can only head for it.
mapdata::MapPlan mapWithGate(const std::string& target) {
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.teleporters = {{{850, 384}, target, "To " + target, {200, 300}}};
    return plan;
}

// State 0 is a quest still on offer, so its run heads for the accept map and the accept NPC. The
// stored point (400, 384) differs from where the case puts the NPC.
Task offeredOn(int id, const std::string& map, const std::string& npc) {
    Task task;
    task.setTaskId(id);
    task.setTaskState(0);
    task.setAcceptMap(map);
    task.setAcceptNPC(npc);
    task.setAcceptPos(CCPoint(400, 384));
    return task;
}

class QuestMapRouteTest : public MoveWorld {
protected:
    // The quest manager, the tips and the chosen role live in singletons and would carry over into
    // the next case. They go before the base takes down the world they refer to.
    void TearDown() override {
        TaskManager::DestoryInstance();
        TipsCenter::DestoryInstance();
        BattleSystem::Instance()->releaseChoosedEffect();
        MoveWorld::TearDown();
    }
    NPC* placeNpc(int id, const CCPoint& at, const std::string& name) {
        auto record = std::make_unique<ClientNPC>();
        record->id = id;
        record->name = name;
        NPC* npc = NPC::create(std::move(record));
        npc->setPosition(at);
        npc->getProfile()->addChild(CCNode::create());  // a figure, as the role search wants
        npc->addToCurrentMap();
        return npc;
    }
    TaskManager* tasks() { return TaskManager::Instance(); }
};

}  // namespace

TEST_F(QuestMapRouteTest, TheQuestNpcOnAnotherMapIsWalkedToAcrossTheMapChangeAndTalkedTo) {
    MoveManager::addMapUnit(topoUnit(0, "town", {1}));
    MoveManager::addMapUnit(topoUnit(1, "farm", {0}));
    ASSERT_NE(enterMap("town", mapWithGate("farm")), nullptr);
    makeHero(CCPoint(200, 384));
    tasks()->addTask(offeredOn(40, "farm", "Farmer"));

    tasks()->beginTask(40, true);
    EXPECT_EQ(tasks()->getCurTaskId(), 40);
    EXPECT_EQ(move()->getRequester(), static_cast<AutoFindingProtocol*>(tasks()));
    EXPECT_EQ(move()->getFullRoute(), (std::vector<std::string>{"town", "farm"}));
    advance(4);
    EXPECT_TRUE(move()->getFindingWay()) << "waits at the gate for the map change";

    // The case plays the map change by hand: new map, hero at the arrival point, NPC in place.
    // Only then does movetoNextMap() resume the route, and the target is checked right after it,
    // so the NPC has to stand there already.
    ASSERT_NE(enterMap("farm"), nullptr);
    hero->setPosition(CCPoint(100, 384));
    NPC* farmer = placeNpc(900, CCPoint(900, 384), "Farmer");
    move()->movetoNextMap();
    EXPECT_EQ(hero->getTarget(), farmer) << "the quest's NPC is the walk's target on its map";
    advance(5);
    EXPECT_FALSE(move()->getFindingWay());
    EXPECT_EQ(BattleSystem::Instance()->getChoosedId(), 900) << "the NPC is chosen to be talked to";
    // Arriving does not end the run: the quest stays current while the NPC is being talked to.
    EXPECT_EQ(tasks()->getCurTaskId(), 40);
}

TEST_F(QuestMapRouteTest, AMapWithoutAWayThereGivesUpTheQuest) {
    // Neither map lists a neighbour, so the graph holds no route from town to island and
    // beginTask() drops the quest instead of leaving it current.
    MoveManager::addMapUnit(topoUnit(0, "town", {}));
    MoveManager::addMapUnit(topoUnit(1, "island", {}));
    ASSERT_NE(enterMap("town"), nullptr);
    makeHero(CCPoint(200, 384));
    tasks()->addTask(offeredOn(41, "island", "Hermit"));
    tasks()->beginTask(41, true);
    EXPECT_EQ(tasks()->getCurTaskId(), TaskManager::kNoTask);
    EXPECT_FALSE(move()->getFindingWay());
}
