// The registry's choice of targets: the nearest enemy or friend, the quest's monster, the tower's
// position request, the hero's summons, and what choosing a role does; and the skill centre and
// auto-battle taking their targets from it.
#include <gtest/gtest.h>

#include "CombatWorld.h"
#include "features/items/BagDataManager.h"
#include "features/items/DroppingManager.h"
#include "features/items/ItemWindows.h"
#include "features/quests/TaskManager.h"
#include "features/quests/ui/InstanceConfig.h"
#include "net/messages/PresenceMessages.h"
#include "roles/BattleSystem.h"
#include "roles/Player.h"
#include "roles/RoleManager.h"

// Checks how the role registry picks a role, and that the skill centre and auto-battle act on its
// picks. The fixture places monsters, players and summons at chosen distances from the hero at
// (500, 500), each with a visible figure, and varies camp, owner and record type. A quest set as
// current can override plain distance. Where a choice also sends something, the test counts that
// type in the server's log, and counting empties the log.
USING_NS_CC;
using namespace combattest;

namespace {

constexpr uint32_t kMonsterPositionReq = 0x2E;
constexpr uint32_t kDropPickupReq = 0x86;
constexpr int kFriendCamp = 0;  // the hero's own camp
constexpr int kHostileCamp = 1;

class RoleChoiceTest : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        registerItemWindows();  // as the start-up does: auto battle's pick-up reaches the drops
    }
    void TearDown() override {
        // These singletons hold the state the tests set and go before the base tears down the
        // world. The base destroys DroppingManager once more, so destroying it without an instance
        // has to be harmless.
        TaskManager::DestoryInstance();
        InstanceConfig::DestoryInstance();
        DroppingManager::DestoryInstance();
        BagDataManager::DestoryInstance();
        CombatWorld::TearDown();
    }
    // A role showing its figure (what the registry asks of players and quest monsters).
    static void showFigure(RoleBase* role) { role->getProfile()->addChild(CCNode::create()); }
    // A caller may hand in a record of a derived type, such as a soul or summoned monster; without
    // one a plain record is made. The figure is added last, and without it the registry could pass
    // over a quest monster.
    CMonster* monster(int id, const CCPoint& at, int camp = kHostileCamp, std::unique_ptr<Monster> record = nullptr) {
        if (!record) record = std::make_unique<Monster>();
        record->setId(id);
        record->setName("m" + std::to_string(id));
        record->setPoliticalCamp(static_cast<int8_t>(camp));
        CMonster* m = CMonster::create(std::move(record));
        m->setPosition(at);
        map->addChild(m);
        showFigure(m);
        return m;
    }
    Player* player(int id, const CCPoint& at, int camp) {
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(id);
        record->setName("p" + std::to_string(id));
        record->setPoliticalCamp(static_cast<int8_t>(camp));
        Player* p = Player::create(std::move(record));
        p->setPosition(at);
        map->addChild(p);
        showFigure(p);
        return p;
    }
    // The owner goes into two fields, since a summon is told both by whom it belongs to and by who
    // created it. A nonzero ownByte means it is leaving, and a createSystem of 2 that the hero's
    // summoning called it. It stands in the hero's camp, so it is no enemy.
    CMonster* summon(int id, const CCPoint& at, int owner, int8_t leaving, int8_t createSystem) {
        auto record = std::make_unique<SummonedMonster>();
        record->ownerId = owner;
        record->ownByte = leaving;
        record->setCreateSystem(createSystem);
        record->setCreatePlayerID(owner);
        return monster(id, at, kFriendCamp, std::move(record));
    }
    // The hero's current quest: kill the named monster.
    void questToKill(const std::string& name, int8_t state = 1) {
        // The goal names its monster by text, so the hunt matches on the name and not on the id.
        // State 1 is a running quest. The task is added before its id is made current.
        Task task;
        task.setTaskId(7);
        task.setTaskState(state);
        QuestCurProcess goal;
        goal.conditionKey = 0;
        goal.text2 = name;
        task.setCurProcess({goal});
        TaskManager* quests = TaskManager::Instance();
        quests->addTask(task);
        quests->setCurTaskId(7);
    }
    size_t requestsOfType(uint32_t type) {
        size_t n = 0;
        // Each match adds 1. Because sent() clears the log, a second call for another type would
        // not see the requests this one read.
        for (const wire::Request& r : sent()) n += r.type == type;
        return n;
    }
    RoleManager* roles() { return RoleManager::Instance(); }
};

TEST_F(RoleChoiceTest, NearestEnemyAndFriendFollowWhoCanBeAttacked) {
    // Distances from the hero: soul monster 10, tame one 20, near 60, mate 150, rival 200, far
    // 400. The two closest are therefore the ones an enemy search has to skip.
    CMonster* near = monster(11, CCPoint(560, 500));
    CMonster* far = monster(12, CCPoint(900, 500));
    CMonster* tame = monster(13, CCPoint(520, 500), kFriendCamp);
    auto soulRecord = std::make_unique<SoulMonster>();
    monster(14, CCPoint(510, 500), kHostileCamp, std::move(soulRecord));
    Player* rival = player(21, CCPoint(700, 500), kHostileCamp);
    Player* mate = player(22, CCPoint(650, 500), kFriendCamp);

    EXPECT_EQ(roles()->getNearestRole(false, false), near) << "the soul monster and the tame one are no enemies";
    EXPECT_EQ(roles()->getNearestRole(true, false), tame);
    // A hidden role is no longer a candidate, which leaves the rival at 200 against far at 400.
    near->setVisible(false);
    EXPECT_EQ(roles()->getNearestRole(false, false), rival) << "a nearer player beats a farther monster";
    rival->removeFromParentAndCleanup(true);
    EXPECT_EQ(roles()->getNearestRole(false, false), far);
    // With the tame monster gone the mate is next, so friends are sought among players as well as
    // monsters.
    tame->removeFromParentAndCleanup(true);
    EXPECT_EQ(roles()->getNearestRole(true, false), mate);
}

TEST_F(RoleChoiceTest, PreferringTheTaskTakesTheQuestMonsterOnlyWhenTheQuestRuns) {
    CMonster* near = monster(11, CCPoint(560, 500));
    CMonster* quarry = monster(12, CCPoint(900, 500));
    questToKill(quarry->getName());
    // The quarry is 400 units away and the other monster 60, so the quest outweighs distance here.
    EXPECT_EQ(roles()->getNearestRole(false, true), quarry);
    EXPECT_EQ(roles()->getNearestRole(false, false), near);
    // No friend is on the map, so a null result shows that the quest's hostile monster is not
    // returned in a friend's place.
    EXPECT_EQ(roles()->getNearestRole(true, true), nullptr) << "the quest's monster is no friend";
    // The stored task is changed in place. The next search reads the new state without the quest
    // being set again.
    TaskManager::Instance()->getCurTask()->setTaskState(2);
    EXPECT_EQ(roles()->getNearestRole(false, true), near) << "a finished quest hunts nothing";
}

TEST_F(RoleChoiceTest, AnEmptyTowerFloorAsksWhereItsMonstersAreUntilTheTowerIsDone) {
    struct Case {
        const char* map;
        int percent;
        bool asks;
    };
    // Asking needs both a tower map and a percentage below 100: 40 asks, 100 does not, and an
    // ordinary map does not even at 0.
    for (const Case& c : {Case{"tianqianhuanjing_3", 40, true}, Case{"tianqianhuanjing_3", 100, false},
                          Case{"xinshoucun", 0, false}}) {
        SCOPED_TRACE(c.map);
        map->setMapName(c.map);
        InstanceConfig::Instance()->setCurTowerPercent(c.percent);
        // Reset in each round, so that a 1 afterwards was set by this very call.
        roles()->setAutoExplore(0);
        // The search still returns null: the request only asks the server, and a target can be
        // found once monsters appear.
        EXPECT_EQ(roles()->getNearestRole(false, true), nullptr);
        EXPECT_EQ(requestsOfType(kMonsterPositionReq), c.asks ? 1u : 0u);
        EXPECT_EQ(roles()->getAutoExplore(), c.asks ? 1 : 0);
    }
    // Map and percentage would allow asking here, so the monster in sight is what prevents it.
    monster(11, CCPoint(560, 500));
    map->setMapName("tianqianhuanjing_3");
    InstanceConfig::Instance()->setCurTowerPercent(0);
    EXPECT_NE(roles()->getNearestRole(false, true), nullptr);
    EXPECT_EQ(requestsOfType(kMonsterPositionReq), 0u) << "monsters in sight need no search";
}

TEST_F(RoleChoiceTest, OwnSummonsNameTheHeroAndAreNotLeaving) {
    // The hero's id is 1, so owner 99 belongs to someone else even though this summon is the
    // nearest.
    summon(31, CCPoint(520, 500), 99, 0, 2);   // someone else's
    summon(32, CCPoint(530, 500), 1, 1, 2);    // the hero's, leaving
    // Belongs to the hero and stays, but its createSystem of 0 sets it apart: it counts as an own
    // summon and not as a called one.
    CMonster* mine = summon(33, CCPoint(540, 500), 1, 0, 0);
    EXPECT_EQ(roles()->getOwnSummon(), mine);
    EXPECT_EQ(roles()->getOwnCallSummon(), nullptr) << "not called by the hero's summoning";
    CMonster* called = summon(30, CCPoint(540, 500), 1, 0, 2);
    EXPECT_EQ(roles()->getOwnCallSummon(), called);
}

TEST_F(RoleChoiceTest, ASummonerWhoseSummonIsLeavingSummonsAgain) {
    // Career 2's automatic attack prefers its summoning (index 2) while it has no summon of its own.
    hero->getInfo()->setCareer(2);
    // The ids at an index depend on the career, so the career has to be set before they are read.
    const int summoning = skills->getSkillIdAtIndex(2);
    skills->setActiveSkill(rangeSkill(summoning, 0, 0, 200));
    // Gives the automatic attack something else to cast when no summoning is needed.
    skills->setActiveSkill(rangeSkill(skills->getSkillIdAtIndex(1), 0, 0, 200));
    // Just the id is set, with no task behind it. That is enough for the automatic attack to
    // consider more than the normal attack.
    TaskManager::Instance()->setCurTaskId(12);
    hero->setTarget(monster(11, CCPoint(560, 500)));
    struct Case {
        const char* name;
        int8_t leaving;
        int8_t createSystem;
        bool summonsAgain;
    };
    int id = 40;
    // Only a summon that was called and is not leaving keeps the hero from summoning. One that is
    // leaving, or that came about otherwise, leaves the place free.
    for (const Case& c : {Case{"its summon stays", 0, 2, false}, Case{"its summon is leaving", 1, 2, true},
                          Case{"a summon not of its calling", 0, 0, true}}) {
        CMonster* own = summon(id++, CCPoint(530, 500), 1, c.leaving, c.createSystem);
        advance(1.1);  // past the global cool-down
        // Throws away what was sent while the clock ran, so that cast holds this round's requests
        // alone.
        sent();
        skills->autoAttack();
        const std::vector<int32_t> cast = sentSkills();
        // Summoning again means exactly one skill request with that id; any other result counts as
        // not summoning.
        EXPECT_EQ(cast.size() == 1 && cast[0] == summoning, c.summonsAgain) << c.name;
        skills->stopAutoAttack();
        // A summon left over from the first round would stop the summoning in the later ones.
        own->removeFromParentAndCleanup(true);
    }
}

TEST_F(RoleChoiceTest, NpcByIndexChoosingAndShieldingFriends) {
    NPC* elder = addNpc(41, CCPoint(600, 500));
    elder->setIndex(5);
    EXPECT_EQ(roles()->getNPCAtIndex(5), elder);
    EXPECT_EQ(roles()->getNPCAtIndex(6), nullptr);
    elder->getInfo()->headName = "elder";
    struct Case {
        const char* name;
        bool firstName;
        RoleBase* expect;
    };
    // True compares with the record's name and false with its headName, so each text is found
    // under one setting only. An empty name finds nothing.
    for (const Case& c : {Case{"Elder Wu", true, elder}, Case{"elder", false, elder}, Case{"elder", true, nullptr},
                          Case{"Elder Wu", false, nullptr}, Case{"", true, nullptr}})
        EXPECT_EQ(roles()->getNPC(c.name, c.firstName), c.expect) << c.name << " " << c.firstName;

    CMonster* wolf = monster(11, CCPoint(560, 500));
    roles()->setRoleChoosed(nullptr);
    EXPECT_EQ(hero->getTarget(), nullptr);
    roles()->setRoleChoosed(wolf);
    EXPECT_EQ(hero->getTarget(), wolf);
    ASSERT_NE(BattleSystem::Instance()->getChoosedRing(), nullptr) << "the ring marks the chosen role";
    // Choosing the hero clears the target pointer but still records the hero's own id, so the id
    // is what tells "aimed at oneself" from "no target".
    roles()->setRoleChoosed(hero);
    EXPECT_EQ(hero->getTarget(), nullptr) << "the hero never holds itself";
    EXPECT_EQ(hero->getTargetId(), hero->getId());

    Player* rival = player(21, CCPoint(700, 500), kHostileCamp);
    player(22, CCPoint(650, 500), kFriendCamp);
    player(23, CCPoint(640, 500), kFriendCamp);
    // Both friends, 22 and 23, have to leave the player list, and the hostile player remains as
    // its single entry.
    roles()->shieldFriendPlayers();
    ASSERT_EQ(roles()->getPlayerList().size(), 1u);
    EXPECT_EQ(roles()->getPlayerList().begin()->second, rival);
}

TEST_F(RoleChoiceTest, TheSkillCentreTargetsTheQuestMonsterAndChoosesIt) {
    monster(11, CCPoint(560, 500));
    CMonster* quarry = monster(12, CCPoint(620, 500));
    questToKill(quarry->getName());
    // The second argument tells a player's tap from an automatic use; false asks the registry with
    // the quest preferred.
    skills->useSkill(kNormal, false);
    EXPECT_EQ(hero->getTarget(), quarry) << "an automatic use prefers the quest's monster";
    // Clears the hero's target only. The head on the HUD still shows the quarry, and the tap takes
    // it from there.
    hero->setTarget(nullptr);
    skills->useSkill(kNormal, true);
    EXPECT_EQ(hero->getTarget(), quarry) << "the role the HUD's target head shows comes first";
    hero->setTarget(nullptr);
    // Without the head the tap falls back on distance, where the other monster at 60 beats the
    // quarry at 120. Only the target is checked, so it does not matter that the normal attack may
    // still be cooling.
    hud()->getTargetInfo()->setVisible(false);
    skills->useSkill(kNormal, true);
    EXPECT_NE(hero->getTarget(), quarry) << "with no head shown a tap takes the nearest";
}

TEST_F(RoleChoiceTest, AutoBattlePicksUpADropInReachAndWalksToOneFarther) {
    hero->getInfo()->setSpeed(200);
    // An id of -1 marks a free cell, so there is room for one more item.
    std::vector<long long> bag{5, -1};  // one free cell
    BagDataManager::Instance()->setItemIdsInContainer(kContainerBag, bag);
    HangSettingManager* hang = HangSettingManager::Instance();
    // Every setting is written, which leaves type 2 as the only one switched on whatever was
    // stored before.
    for (int type = 0; type < HangSettingManager::kSettingCount; ++type) hang->setSettingByType(type, type == 2);
    struct Case {
        float distance;
        bool pickedHere;
    };
    // The reach lies between the two distances: at 15 the drop is requested on the spot, at 25 the
    // hero starts walking and sends nothing yet.
    for (const Case& c : {Case{15, true}, Case{25, false}}) {
        SCOPED_TRACE(c.distance);
        // A fresh manager lets the container id 77 be used again, and stopping the hero makes sure
        // a movement seen below belongs to this round.
        DroppingManager::DestoryInstance();
        hero->getMoveManager()->stopMove();
        DropItem record;
        record.setCid(77);
        record.setColorType(3);
        DropItemNode* drop = DropItemNode::create(record);
        drop->setPosition(CCPoint(500 + c.distance, 500));
        // The drop is marked ready by hand so that auto-battle may take it at once.
        drop->setReady(true);
        map->addChild(drop);
        DroppingManager::Instance()->addContainer({{0, drop}}, 77);
        hang->checkAutoPick(1);
        EXPECT_EQ(requestsOfType(kDropPickupReq), c.pickedHere ? 1u : 0u);
        EXPECT_EQ(hero->getMoveManager()->getIsMoving(), !c.pickedHere);
        drop->removeFromParentAndCleanup(true);
    }
    // Both cells are taken now. The new drop lies only 10 units away, well within reach, so the
    // full bag is the reason that nothing is requested.
    bag = {5, 6};
    BagDataManager::Instance()->setItemIdsInContainer(kContainerBag, bag);
    DropItem record;
    record.setCid(78);
    DropItemNode* drop = DropItemNode::create(record);
    drop->setPosition(CCPoint(510, 500));
    drop->setReady(true);
    map->addChild(drop);
    DroppingManager::Instance()->addContainer({{0, drop}}, 78);
    hang->checkAutoPick(1);
    EXPECT_EQ(requestsOfType(kDropPickupReq), 0u) << "a full bag takes nothing";
}

}  // namespace
