/*
 * Drives the quest manager through the calls the game makes (quests added, states and progress
 * changed, a run begun, finished or broken off) and reads the outcome from the hero, the role
 * registry, the settings store and the notifications. The state lies in singletons shared by the
 * cases, so the fixture names a player before each case and clears up behind it. A case that walks
 * or looks for roles first loads a map, then makes the hero, places roles and adds quests. A
 * second fixture adds a scripted server, so that requests can be counted and their bytes read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QuestRecords.h"
#include "ShippedWorld.h"
#include "WireCodec.h"
#include "support/ConnectedServer.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "net/GameMessageFactory.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScene.h"
#include "features/activities/ActiveDetailDialog.h"
#include "features/activities/ActivityDataManager.h"
#include "features/items/BagDataManager.h"
#include "features/quests/MovieHouse.h"
#include "features/quests/TaskManager.h"
#include "roles/BattleSystem.h"
#include "roles/HangSettingManager.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "ui/TipsCenter.h"
#include "world/GMapLayer.h"
#include "ui/player_status_prompt.h"

USING_NS_CC;

namespace {

using questtest::makeTask;

// A monster or NPC with a name and a figure, as the role registry finds them.
class QuestRole : public RoleBase {
public:
    // The role is autoreleased, so it lives on only if something retains it before the pool
    // drains; place() adds it to the map at once for that reason. The empty node under the profile
    // stands in for the figure.
    static QuestRole* create(int id, int kind, const std::string& name) {
        auto* role = new QuestRole();
        role->init();
        role->m_id = id;
        role->m_name = name;
        role->setRoleType(kind);
        role->getProfile()->addChild(CCNode::create());
        role->autorelease();
        return role;
    }
    int getId() override { return m_id; }
    std::string getName() override { return m_name; }

    int m_id = 0;
    std::string m_name;
};

// Accepting and finishing show the shipped status notice; the quest texts are the shipped ones.
class TaskManagerTest : public uitest::ShippedWorld {
protected:
    // The server and role names together form the front of the settings key, here "s1hero", under
    // which the list of untraced quests is kept. They have to be set before the first quest is
    // added, because that is when the list is read.
    void SetUp() override {
        ShippedWorld::SetUp();
        Global::Instance()->getCurServ() = "s1";
        Global::Instance()->getCurRole() = "hero";
    }
    // The global map pointer is cleared before the map goes, so nothing can reach a released layer
    // through it. The release() here pairs with the retain() in loadMap(). The cut scene flag is
    // static and would otherwise stay set for the next case.
    void TearDown() override {
        if (m_map) {
            Global::Instance()->setMap(nullptr);
            m_map->removeFromParentAndCleanup(true);
            m_map->release();
        }
        BattleSystem::Instance()->releaseChoosedEffect();
        ActivityDataManager::DestoryInstance();
        MovieHouse::isShowing = false;
        HangSettingManager::DestoryInstance();
        SkillCenter::DestoryInstance();
        ShippedWorld::TearDown();
    }

    // Makes a square map, puts it in the running scene and publishes it as the current one. The
    // height matters to the cases, since an objective's y is turned over against it. Call it once
    // per case: m_map holds one map, and only that one is released in TearDown().
    void loadMap(const std::string& name, int height = 1000) {
        m_map = GMapLayer::create();
        m_map->retain();
        m_map->setMapName(name);
        m_map->setMapWidth(height);  // a map of no width would be all edge band
        m_map->setMapHeight(height);
        director()->getRunningScene()->addChild(m_map);
        Global::Instance()->setMap(m_map);
    }
    Hero* makeHero(int level) {
        Hero* hero = Hero::makeInstance();
        hero->getInfo()->setLevel(static_cast<int16_t>(level));
        hero->getInfo()->setSpeed(200);  // a hero with no speed never walks
        return hero;
    }
    TaskManager* tasks() { return TaskManager::Instance(); }

    // A hunt for a boar on this map, the hero at (500, 500) and no boar about yet.
    Hero* startBoarHunt(int contactDistance) {
        loadMap("forest", 1000);
        Hero* hero = makeHero(5);
        hero->setPosition(CCPoint(500, 500));
        hero->setContactDistance(contactDistance);
        Task hunt = makeTask(9, 1, 0, "", 0);
        QuestCurProcess& goal = hunt.getCurProcess()[0];
        goal.text2 = "Boar";
        goal.mapName = "forest";
        // The record counts y from the top of the map, so 480 on a map 1000 high becomes 1000 -
        // 480 = 520. The hunt's point is thus (520, 520), about 28 away from the hero.
        goal.setPosition(520, 480);
        goal.totalNum = 5;
        tasks()->addTask(hunt);
        tasks()->beginTask(9, true);
        return hero;
    }
    // Map coordinates (y up from the bottom of the map).
    QuestRole* place(int id, int kind, const std::string& name, const CCPoint& mapPoint) {
        QuestRole* role = QuestRole::create(id, kind, name);
        role->setPosition(mapPoint);
        role->addToCurrentMap();
        return role;
    }

    GMapLayer* m_map = nullptr;
};

// States 3, 4 and 5 end a quest and remove it from the list, but a quest of type 2 stays through 3
// and 5 and keeps the new state. State 2 means done, not ended, so the quest stays whatever its
// type here.
TEST_F(TaskManagerTest, EndedStatesDropTheQuestUnlessItIsKept) {
    struct Case {
        int type, newState;
        bool stays;
    } cases[] = {{2, 3, true}, {1, 3, false}, {1, 4, false}, {0, 5, false}, {2, 5, true}, {1, 2, true}};
    for (const Case& c : cases) {
        tasks()->addTask(makeTask(7, 1, c.type));
        tasks()->onQuestStateChanged(7, static_cast<int8_t>(c.newState));
        // The status notice belongs to state 2 alone; the ended states show none. The root is
        // emptied afterwards, or the notice of one round would be found by the next.
        EXPECT_EQ(root()->getChildByTag(player_status_prompt::kRootTag) != nullptr, c.newState == 2);
        root()->removeAllChildren();
        Task* stored = tasks()->getTaskWithId(7);
        EXPECT_EQ(stored != nullptr, c.stays) << "type " << c.type << " state " << c.newState;
        if (stored) {
            EXPECT_EQ(stored->getTaskState(), c.newState);
        }
        tasks()->clear();
    }
}

// A state the quest already has must not count as a change: the progress of 4 survives a second
// report of state 1. An unknown id must not create a quest either, so the count stays at 1.
TEST_F(TaskManagerTest, RepeatedOrUnknownStateChangesNothing) {
    tasks()->addTask(makeTask(3, 1, 0, "", 0));
    tasks()->getTaskWithId(3)->getCurProcess()[0].curNum = 4;
    tasks()->onQuestStateChanged(3, 1);
    tasks()->onQuestStateChanged(99, 2);
    EXPECT_EQ(tasks()->getTaskWithId(3)->getCurProcess()[0].curNum, 4);
    EXPECT_EQ(tasks()->getTaskCount(), 1u);
    // Going back to offered resets the progress.
    tasks()->onQuestStateChanged(3, 0);
    EXPECT_EQ(tasks()->getTaskWithId(3)->getCurProcess()[0].curNum, 0);
}

// The quest starts out done with 3 of 3. A report of 2 falls below the goal, so the state goes
// back from 2 to 1 and the new number is stored.
TEST_F(TaskManagerTest, ProgressBelowTheGoalReopensADoneQuest) {
    Task task = makeTask(5, 2, 0, "", 0);
    task.getCurProcess()[0].curNum = 3;
    task.getCurProcess()[0].totalNum = 3;
    tasks()->addTask(task);
    tasks()->onQuestProcessChanged(5, {2});
    EXPECT_EQ(tasks()->getTaskWithId(5)->getTaskState(), 1);
    EXPECT_EQ(tasks()->getTaskWithId(5)->getCurProcess()[0].curNum, 2);
    // An empty progress list and ids that are not stored have to be put up with. The description
    // was empty before, so after the cycle report it holds just that text.
    tasks()->onQuestProcessChanged(5, {});
    tasks()->onQuestProcessChanged(77, {1});
    tasks()->onQuestCycleInfo(5, " (2/10)");
    tasks()->onQuestCycleInfo(77, "x");
    EXPECT_EQ(tasks()->getTaskWithId(5)->getDescription(), " (2/10)");
    // Returns the ids that have no stored quest, in the order they were asked for: of 4, 5 and 6
    // only 5 is known.
    EXPECT_EQ(tasks()->missingTaskIds({4, 5, 6}), (std::vector<int32_t>{4, 6}));
}

TEST_F(TaskManagerTest, DefaultQuestPrefersLowTypeThenTheCurrentMap) {
    loadMap("town");
    tasks()->addTask(makeTask(1, 0, 1, "town"));
    tasks()->addTask(makeTask(2, 0, 0, "far"));
    tasks()->addTask(makeTask(3, 0, 0, "town"));
    tasks()->addTask(makeTask(4, 1, 0, "town"));
    // Among the offered quests type 0 goes first, and there the map does not count: quest 2 is far
    // away, yet it wins over quest 3 of the same type in town, which was added later. Quest 4 is
    // already accepted and is no candidate.
    EXPECT_EQ(tasks()->getDefaultUnAcceptedTask()->getTaskId(), 2);

    tasks()->clear();
    tasks()->addTask(makeTask(1, 0, 2, "far"));
    tasks()->addTask(makeTask(2, 0, 3, "town"));
    tasks()->addTask(makeTask(3, 0, 3, "far"));
    // With only types 2 and 3 on offer the current map decides: quest 2 has the higher type but
    // starts in town, so it is taken before quest 1 of type 2, which starts elsewhere.
    EXPECT_EQ(tasks()->getDefaultUnAcceptedTask()->getTaskId(), 2);
    EXPECT_TRUE(tasks()->getTaskWithId(2)->isCurScene());

    tasks()->clear();
    tasks()->addTask(makeTask(1, 1, 0));
    // The only quest left is accepted, so there is nothing to offer and the caller has to expect a
    // null pointer.
    EXPECT_EQ(tasks()->getDefaultUnAcceptedTask(), nullptr);
    EXPECT_TRUE(tasks()->isHaveAcceptedTask());
}

// Before the next case, which saves the same player's list: a settings store outliving its case
// would hand that case this one's list.
TEST_F(TaskManagerTest, TheUntracedListIsLoadedWithTheFirstQuest) {
    // The value comes first and the key second. Reading the list skips the piece that is no number
    // and the empty one but keeps the negative id, so "5,x1,,-3,8" becomes 5, -3, 8.
    DataCenter::Instance()->setStringForKey("5,x1,,-3,8", "s1herountracedTask");
    DataCenter::Instance()->setStringForKey("99", "s2otheruntracedTask");
    tasks()->addTask(makeTask(5, 1, 0));
    EXPECT_EQ(tasks()->getUntracedTaskIds(), (std::vector<int>{5, -3, 8}));
    EXPECT_FALSE(tasks()->isTaskTraced(5));

    // Another player enters after the scene was left.
    tasks()->clear();
    // clear() has to forget the loaded list too. If it did not, the list of the new player would
    // not be read with the next first quest, and quest 5 would still count as untraced.
    Global::Instance()->getCurServ() = "s2";
    Global::Instance()->getCurRole() = "other";
    tasks()->addTask(makeTask(5, 1, 0));
    EXPECT_EQ(tasks()->getUntracedTaskIds(), (std::vector<int>{99}));
    EXPECT_TRUE(tasks()->isTaskTraced(5));
}

TEST_F(TaskManagerTest, UntracedQuestsAreSavedPerPlayerOnlyWhileAccepted) {
    tasks()->addTask(makeTask(10, 1, 0));
    tasks()->addTask(makeTask(11, 2, 1));
    tasks()->addTask(makeTask(12, 0, 0));
    // Only accepted quests can be traced: quest 10 in state 1 is, while quest 12 in state 0 is
    // not, even before it is put on the untraced list.
    EXPECT_TRUE(tasks()->isTaskTraced(10));
    EXPECT_FALSE(tasks()->isTaskTraced(12));
    tasks()->saveUntracedTaskIds(10, false);
    tasks()->saveUntracedTaskIds(11, false);
    tasks()->saveUntracedTaskIds(12, false);
    EXPECT_FALSE(tasks()->isTaskTraced(10));
    EXPECT_FALSE(tasks()->getTaskWithId(10)->isTraced());
    // Quest 12 was marked untraced as well, but it is merely offered, so the save leaves it out.
    // States 1 and 2 both count as accepted here.
    EXPECT_EQ(DataCenter::Instance()->getStringForKey("s1herountracedTask"), "10,11");

    // Quest 10 ends: the next save leaves it out, though it stays listed in memory.
    tasks()->onQuestStateChanged(10, 3);
    tasks()->addTask(makeTask(13, 1, 0));
    tasks()->saveUntracedTaskIds(13, false);
    tasks()->saveUntracedTaskIds(11, true);
    // Tracing quest 11 again takes it off the list altogether. Of the remaining 10, 12 and 13, the
    // first is no longer stored and the second is not accepted, so 13 alone is written while
    // memory keeps the three.
    EXPECT_EQ(DataCenter::Instance()->getStringForKey("s1herountracedTask"), "13");
    EXPECT_EQ(tasks()->getUntracedTaskIds(), (std::vector<int>{10, 12, 13}));
    EXPECT_TRUE(tasks()->isTaskTraced(11));
}

// The two conditions are tried one at a time. The cut scene flag is taken back before auto battle
// starts, so the second refusal can only come from auto battle.
TEST_F(TaskManagerTest, BeginTaskDoesNothingDuringACutSceneOrAutoBattle) {
    loadMap("town");
    makeHero(5);
    tasks()->addTask(makeTask(1, 0, 0, "town"));
    MovieHouse::isShowing = true;
    tasks()->beginTask(1, true);
    EXPECT_EQ(tasks()->getCurTaskId(), TaskManager::kNoTask);
    MovieHouse::isShowing = false;
    HangSettingManager::Instance()->startHang();
    tasks()->beginTask(1, true);
    EXPECT_EQ(tasks()->getCurTaskId(), TaskManager::kNoTask);
}

TEST_F(TaskManagerTest, BeginTaskWalksOnTheMapOrGivesUpWithoutAWay) {
    loadMap("town", 1000);
    Hero* hero = makeHero(5);
    Task offered = makeTask(1, 0, 0, "town");
    offered.setAcceptPos(CCPoint(300, 200));
    tasks()->addTask(offered);
    tasks()->beginTask(1, true);
    EXPECT_EQ(tasks()->getCurTaskId(), 1);
    EXPECT_TRUE(hero->getMoveManager()->getFindingWay());
    EXPECT_EQ(hero->getMoveManager()->getDestination().x, 300);

    // Breaking the walk off ends the quest's run.
    Global::Instance()->breakoffByAction(kActionTypeMove);
    EXPECT_EQ(tasks()->getCurTaskId(), TaskManager::kNoTask);

    // An offered quest without a way is given up even when no report is wanted. A done quest stays
    // current in that case and is given up only when the missing way is to be reported.
    struct Case {
        int state;
        bool reportNoWay;
        int expectedCurrent;
    } cases[] = {{0, false, TaskManager::kNoTask}, {2, false, 2}, {2, true, TaskManager::kNoTask}};
    for (const Case& c : cases) {
        Task far = makeTask(2, c.state, 0, "elsewhere");
        far.setDeliverMap("elsewhere");
        far.setMidMap("cave");  // no mid NPC: not a mid station
        // The same id is added in each round, so adding has to replace the stored quest: the
        // rounds with state 2 would otherwise run the offered quest of the first round.
        // taskBreak() then clears the current quest, which a round may leave behind.
        tasks()->addTask(far);
        tasks()->beginTask(2, c.reportNoWay);
        EXPECT_EQ(tasks()->getCurTaskId(), c.expectedCurrent) << c.state << " " << c.reportNoWay;
        tasks()->taskBreak();
    }
}

TEST_F(TaskManagerTest, ObjectivePositionsAreTurnedIntoMapCoordinates) {
    loadMap("forest", 1000);
    makeHero(5);
    Task task = makeTask(4, 1, 0, "", 0);
    task.getCurProcess()[0].mapName = "forest";
    // The point in the record is measured from the top left, map coordinates from the bottom: on
    // this map of height 1000 the y of 300 becomes 1000 - 300 = 700, while x stays 100.
    task.getCurProcess()[0].setPosition(100, 300);
    task.getCurProcess()[0].totalNum = 2;
    tasks()->addTask(task);
    tasks()->setCurTaskId(4);
    CCPoint target = tasks()->getTargetPosOnTargetMap();
    EXPECT_EQ(target.x, 100);
    EXPECT_EQ(target.y, 700);
    // Without a current quest there is no target and the result falls back to zero, so a caller
    // cannot tell it from a real point by the value alone.
    tasks()->setCurTaskId(TaskManager::kNoTask);
    EXPECT_EQ(tasks()->getTargetPosOnTargetMap().x, 0);
}

// Removing a quest has to end its run as well, or the current id would name a quest that can no
// longer be looked up.
TEST_F(TaskManagerTest, RemovingTheCurrentQuestStopsTheRun) {
    makeHero(5);
    tasks()->addTask(makeTask(8, 1, 0));
    tasks()->setCurTaskId(8);
    tasks()->removeTaskWithId(8);
    EXPECT_EQ(tasks()->getCurTaskId(), TaskManager::kNoTask);
    EXPECT_EQ(tasks()->getTaskWithId(8), nullptr);
}

// Level 20 is the last one with the prompt and 21 the first without. The 46 * 45 = 2070 frames
// give the scheduled prompt time to come due and meet the new level.
TEST_F(TaskManagerTest, ThePromptStopsOnceTheHeroOutgrowsIt) {
    Hero* hero = makeHero(20);
    tasks()->addTask(makeTask(1, 1, 0));
    tasks()->onQuestStateChanged(1, 2);
    EXPECT_TRUE(tasks()->isPromptScheduled());
    hero->getInfo()->setLevel(21);
    stepFrames(46 * 45);
    EXPECT_FALSE(tasks()->isPromptScheduled());

    // Above level 20 the first quest is not started either.
    tasks()->taskBreak();
    tasks()->addTask(makeTask(2, 0, 0));
    tasks()->firstBeginTask();
    EXPECT_EQ(tasks()->getCurTaskId(), TaskManager::kNoTask);
}

// Only the first round may start the quest. An open window under the root holds it back, and so
// does a dungeon id on the quest, even with no window open.
TEST_F(TaskManagerTest, AFinishedGuideStartsTheDefaultQuestUnlessAWindowIsOpen) {
    loadMap("town");
    makeHero(3);
    struct Case {
        bool windowOpen;
        const char* dungeon;
        int expectedCurrent;
    } cases[] = {{false, "", 6}, {true, "", TaskManager::kNoTask}, {false, "d1", TaskManager::kNoTask}};
    for (const Case& c : cases) {
        Task task = makeTask(6, 0, 0, "town");
        task.setAcceptPos(CCPoint(300, 300));  // a walk to nowhere is broken off
        task.setInstanceId(c.dungeon);
        tasks()->addTask(task);
        CCNode* window = CCNode::create();
        if (c.windowOpen) root()->addChild(window);
        // Notifications are delivered before postNotification() returns, so the current quest can
        // be checked on the next line without stepping frames.
        CCNotificationCenter::sharedNotificationCenter()->postNotification(TaskManager::kGuideFinish);
        EXPECT_EQ(tasks()->getCurTaskId(), c.expectedCurrent) << c.windowOpen << " " << c.dungeon;
        root()->removeAllChildren();
        tasks()->taskBreak();
    }
}

// The scripted server, to see what is sent.
class TaskRequestTest : public TaskManagerTest {
protected:
    // A fatal failure in SetUp() keeps gtest from running the case, so no case waits for requests
    // from a server that did not start.
    void SetUp() override {
        TaskManagerTest::SetUp();
        ASSERT_TRUE(link.start());
    }
    // The link goes down first, in the reverse order of SetUp(), while the singletons that send
    // through it still exist.
    void TearDown() override {
        link.stop();
        TaskManagerTest::TearDown();
    }
    // Registers the article before the item that refers to it by id. The item is not yet in a bag
    // cell; the case lists the cells itself through setItemIdsInContainer().
    static void stock(long long itemId, int articleId) {
        Article article;
        article.setId(articleId);
        BagDataManager::Instance()->addNormalArticle(article);
        auto* item = new Item();
        item->itemId = itemId;
        item->articleId = articleId;
        item->count = 1;
        BagDataManager::Instance()->addItem(item);
    }
    ConnectedServer link;
};

TEST_F(TaskRequestTest, TheSlayerOrderQuestUsesTheOrderItemFromTheBag) {
    loadMap("town");
    makeHero(5);
    tasks()->addTask(makeTask(30, 1, 2, "", 14));
    // Without the order item nothing is sent.
    tasks()->beginTask(30, true);
    EXPECT_EQ(tasks()->getCurTaskId(), TaskManager::kNoTask);

    // The first cell holds an item of another article, so taking just the first item of the bag
    // would send the wrong id. The item of article 9001 is the one to be used.
    stock(5, 8000);
    stock(0x0102030405060708LL, 9001);
    std::vector<long long> cells{5, 0x0102030405060708LL};
    BagDataManager::Instance()->setItemIdsInContainer(kContainerBag, cells);
    tasks()->beginTask(30, true);
    // Using the item is a single request and not a run, so no quest becomes current although
    // something was sent.
    EXPECT_EQ(tasks()->getCurTaskId(), TaskManager::kNoTask);
    ASSERT_TRUE(link.server.waitForRequests(1));
    std::vector<wire::Request> sent = link.server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].type, static_cast<uint32_t>(OutgoingType::USE_FINDMONSTER_REQ));
    // The body is the item id alone, as eight bytes with the highest first. Each byte of
    // 0x0102030405060708 is different, so a wrong byte order or a cut to 32 bits would show.
    EXPECT_EQ(sent[0].body, (wire::Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Types without an entry, such as 3 and -1, give an empty name and not an error.
TEST_F(TaskRequestTest, TypeNamesComeFromTheStringTable) {
    struct Case {
        int type;
        const char* name;
    } cases[] = {{0, "主线"}, {1, "支线"}, {2, "日常"}, {5, "活动"}, {3, ""}, {-1, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(TaskManager::typePre(makeTask(1, 0, c.type)), c.name) << c.type;
    }
}

TEST_F(TaskManagerTest, TheQuestsNpcIsChosenWhenItStandsOnTheMap) {
    loadMap("town", 1000);
    Hero* hero = makeHero(5);
    Task task = makeTask(1, 0, 0, "town");
    task.setAcceptNPC("Elder");
    task.setAcceptPos(CCPoint(10, 20));
    tasks()->addTask(task);
    tasks()->setCurTaskId(1);
    // Not on the map: the stored position.
    EXPECT_EQ(tasks()->getTargetPosOnTargetMap().x, 10);
    EXPECT_FALSE(hero->getIsDoubleChoosedTarget());

    QuestRole* elder = place(40, kRoleTypeNPC, "Elder", CCPoint(200, 300));
    // Asking for the position also has an effect: once the NPC is found by name, it becomes the
    // hero's target and is marked as chosen twice. Its own position then replaces the stored (10,
    // 20).
    CCPoint target = tasks()->getTargetPosOnTargetMap();
    EXPECT_EQ(target.x, elder->getPosition().x);
    EXPECT_EQ(target.y, elder->getPosition().y);
    EXPECT_EQ(hero->getTarget(), elder);
    EXPECT_TRUE(hero->getIsDoubleChoosedTarget());
}

TEST_F(TaskManagerTest, AHandInGoesToTheDeliverNpcTheHeroChose) {
    loadMap("town", 1000);
    Hero* hero = makeHero(5);
    place(44, kRoleTypeNPC, "Clerk", CCPoint(200, 300));
    // Two NPCs share the name, and the other one was placed first. The hero's present target has
    // to win over a search by name, which could return either of them. The goal kind 4 sends the
    // hero to the deliver NPC although the quest is still in state 1.
    QuestRole* chosen = place(45, kRoleTypeNPC, "Clerk", CCPoint(800, 300));
    Task task = makeTask(3, 1, 0, "", 4);
    task.setDeliverNPC("Clerk");
    task.getCurProcess()[0].mapName = "town";
    tasks()->addTask(task);
    tasks()->setCurTaskId(3);
    hero->setTarget(chosen);
    EXPECT_EQ(tasks()->getTargetPosOnTargetMap().x, 800);
    EXPECT_EQ(hero->getTarget(), chosen);
}

TEST_F(TaskManagerTest, DoingAnObjectiveTalksOrAttacksOnlyWhileItIsOpen) {
    loadMap("town", 1000);
    Hero* hero = makeHero(5);
    QuestRole* smith = place(41, kRoleTypeNPC, "Smith", CCPoint(200, 300));
    QuestRole* wolf = place(42, kRoleTypeMonster, "Wolf", CCPoint(250, 300));
    notes().listen(TaskManager::kContact);

    Task talk = makeTask(1, 1, 0, "", 1);
    talk.getCurProcess()[0].text2 = "Smith";
    // doTask() works on the quest it is handed; this one was never added to the manager. Goal kind
    // 1 makes the named NPC the target and posts the contact note, kind 0 below attacks instead.
    tasks()->doTask(&talk);
    EXPECT_EQ(hero->getTarget(), smith);
    EXPECT_EQ(BattleSystem::Instance()->getChoosedId(), 41) << "the NPC is shown as chosen";
    EXPECT_EQ(notes().count(TaskManager::kContact), 1);

    Task hunt = makeTask(2, 1, 0, "", 0);
    hunt.getCurProcess()[0].text2 = "Wolf";
    hunt.getCurProcess()[0].curNum = 3;
    hunt.getCurProcess()[0].totalNum = 3;
    // With 3 of 3 the goal is met, so neither the target nor auto attack may change. One kill
    // fewer, 2 of 3, opens it again and the same call attacks.
    tasks()->doTask(&hunt);
    EXPECT_EQ(hero->getTarget(), smith) << "a finished count attacks nothing";
    EXPECT_FALSE(SkillCenter::Instance()->getIsAutoAttack());
    hunt.getCurProcess()[0].curNum = 2;
    tasks()->doTask(&hunt);
    EXPECT_EQ(hero->getTarget(), wolf);
    EXPECT_EQ(BattleSystem::Instance()->getChoosedId(), 42);
    EXPECT_TRUE(SkillCenter::Instance()->getIsAutoAttack());

    // The hero's own choice among monsters of that name is kept.
    QuestRole* farWolf = place(43, kRoleTypeMonster, "Wolf", CCPoint(900, 300));
    hero->setTarget(farWolf);
    tasks()->doTask(&hunt);
    EXPECT_EQ(hero->getTarget(), farWolf);
    // The count is still the one from the talk: attacking posts no contact note.
    EXPECT_EQ(notes().count(TaskManager::kContact), 1);
}

TEST_F(TaskManagerTest, AnEscortObjectiveFollowsTheHerosOwnSummonUntilTheQuestBreaksOff) {
    loadMap("town", 1000);
    Hero* hero = makeHero(5);
    // Both carts have the same name and kind, so only the hero's summon id can tell them apart.
    // Until it is set to 61 nothing is followed, although a cart stands on the map.
    place(60, kRoleTypeMonster, "Cart", CCPoint(200, 300));
    QuestRole* own = place(61, kRoleTypeMonster, "Cart", CCPoint(600, 300));
    Task escort = makeTask(7, 1, 0, "", 5);
    escort.getCurProcess()[0].mapName = "town";
    tasks()->addTask(escort);
    tasks()->beginTask(7, true);
    EXPECT_FALSE(hero->getFollowing()) << "no summon of the hero's own";

    hero->setSummonId(61);
    tasks()->beginTask(7, true);
    EXPECT_TRUE(hero->getFollowing());
    EXPECT_EQ(hero->getTarget(), own);
    tasks()->taskBreak();
    EXPECT_FALSE(hero->getFollowing());
}

TEST_F(TaskManagerTest, AMissingMonsterIsWaitedForUntilItComesNear) {
    Hero* hero = startBoarHunt(RoleBase::kDefaultContactDistance);
    EXPECT_EQ(tasks()->getSearchingMonster(), "Boar");
    EXPECT_EQ(hero->getMoveManager()->getDestination().y, 520) << "the objective point, turned into map y";

    // Out of reach the search goes on.
    QuestRole* boar = place(50, kRoleTypeMonster, "Boar", CCPoint(800, 500));
    stepFrames(45);
    EXPECT_EQ(tasks()->getSearchingMonster(), "Boar");
    EXPECT_EQ(tasks()->getCurTaskId(), 9);

    // Now 60 from the hero's starting point. The next look finds the boar, ends the search and
    // begins the quest again, which this time has a monster to take as target.
    boar->setPosition(CCPoint(560, 500));
    stepFrames(23);
    EXPECT_EQ(tasks()->getSearchingMonster(), "");
    EXPECT_EQ(tasks()->getCurTaskId(), 9) << "the quest runs again";
    EXPECT_EQ(hero->getTarget(), boar);

    // Breaking off ends a search too.
    tasks()->scheduleForMonster("Boar");
    tasks()->taskBreak();
    EXPECT_EQ(tasks()->getSearchingMonster(), "");
}

TEST_F(TaskManagerTest, AHeroThatContactsFromFarWaitsForTheMonsterFartherOff) {
    Hero* hero = startBoarHunt(400);  // reach 400 - 150
    // The reach is 250 here, so 260 is just outside and the later 200 is inside. This counts on
    // the hero still being at (500, 500): from the hunt's point (520, 520) the boar would be only
    // about 241 away and found too early.
    QuestRole* boar = place(50, kRoleTypeMonster, "Boar", CCPoint(760, 500));
    stepFrames(45);
    EXPECT_EQ(tasks()->getSearchingMonster(), "Boar") << "260 away is still too far";
    boar->setPosition(CCPoint(700, 500));
    stepFrames(45);
    EXPECT_EQ(tasks()->getSearchingMonster(), "");
    EXPECT_EQ(hero->getTarget(), boar);
    EXPECT_EQ(BattleSystem::Instance()->getChoosedId(), 50);
}

TEST_F(TaskManagerTest, ArrivalChoosesTheNpcOfTheStationOnThisMap) {
    loadMap("town", 1000);
    Hero* hero = makeHero(5);
    QuestRole* elder = place(60, kRoleTypeNPC, "Elder", CCPoint(100, 100));
    QuestRole* guard = place(61, kRoleTypeNPC, "Guard", CCPoint(300, 100));
    struct Case {
        int state;
        const char* deliverMap;
        const char* midMap;
        RoleBase* expected;
    } cases[] = {
        {0, "far", "", elder},       // accept map is here
        {2, "town", "", elder},      // deliver NPC is the elder too
        {2, "far", "town", guard},   // the mid station is here
        {2, "far", "cave", nullptr}, // nothing on this map
        {1, "town", "town", guard},  // a running quest with its mid station here talks to it
    };
    // The state picks the stations that matter: in the fourth round the elder stands in town, the
    // accept map, but a done quest no longer goes there, so no one is chosen. In the last round
    // the mid station comes before the deliver map, which is here too.
    for (const Case& c : cases) {
        Task task = makeTask(3, c.state, 0, "town", 3);
        task.setAcceptNPC("Elder");
        task.setDeliverNPC("Elder");
        task.setDeliverMap(c.deliverMap);
        task.setMidMap(c.midMap);
        task.setMidNPC(*c.midMap ? "Guard" : "");
        tasks()->addTask(task);
        tasks()->setCurTaskId(3);
        // The target is cleared in each round, since the round that expects none would otherwise
        // see the NPC of the round before.
        hero->setTarget(nullptr);
        tasks()->autoFindingWayFinished();
        EXPECT_EQ(hero->getTarget(), c.expected) << c.state << " " << c.deliverMap << " " << c.midMap;
    }
}

TEST_F(TaskRequestTest, ADungeonQuestAsksForItsActivityOutsideDungeons) {
    loadMap("town");
    makeHero(5);
    ActivityDataManager::Instance()->readJsonText(
        R"([{"name": "Crypt", "key": 3, "page": 1, "activityType": 4, "value": "crypt1"}])");
    // Reading the calendar asks for the player's state of every entry; only what the quest sends counts here.
    ASSERT_TRUE(link.server.waitForRequests(1));
    link.server.clearRequests();
    Task task = makeTask(12, 1, 0, "", 0);
    task.getCurProcess()[0].mapName = "crypt";
    task.setInstanceId("crypt1");
    tasks()->addTask(task);
    // The first begin runs with map type 1, inside a dungeon, and must send nothing. Only the
    // second, with type 0, may ask, so a single request proves both halves.
    m_map->setMapType(1);
    tasks()->beginTask(12, true);
    m_map->setMapType(0);
    tasks()->beginTask(12, true);
    ASSERT_TRUE(link.server.waitForRequests(1));
    std::vector<wire::Request> sent = link.server.requests();
    ASSERT_EQ(sent.size(), 1u) << "nothing from inside the dungeon";
    EXPECT_EQ(sent[0].type, static_cast<uint32_t>(OutgoingType::GET_ACTIVITIES_INFO_REQ));
    wire::Reader body(sent[0].body);
    // The request lists one entry: its key 3, the activity type 4 as a single byte and the value.
    // The quest finds this entry because its instance id equals the value "crypt1" in the
    // calendar.
    EXPECT_EQ(body.u32(), 1u);
    EXPECT_EQ(body.u32(), 3u);
    EXPECT_EQ(body.u8(), 4u);
    EXPECT_EQ(body.str(), "crypt1");
    EXPECT_EQ(tasks()->getCurTaskId(), 12);
}

TEST_F(TaskRequestTest, ADungeonQuestOpensTheDetailOfItsActivityOnce) {
    loadMap("town");
    makeHero(5);
    ActivityDataManager::Instance()->readJsonText(
        R"([{"name": "Crypt", "key": 3, "page": 1, "activityType": 4, "value": "crypt1"}])");
    ASSERT_TRUE(link.server.waitForRequests(1));
    link.server.clearRequests();
    Task task = makeTask(12, 1, 0, "", 0);
    task.getCurProcess()[0].mapName = "crypt";
    task.setInstanceId("crypt1");
    tasks()->addTask(task);
    tasks()->beginTask(12, true);
    ActiveDetailDialog* detail = ActiveDetailDialog::openedView;
    ASSERT_NE(detail, nullptr) << "the quest log's dungeon quest shows its activity";
    // The dialog shows the very entry the activity manager holds, found through the quest's
    // instance id.
    EXPECT_EQ(detail->getEntry(), ActivityDataManager::Instance()->getActivityItem(3));
    EXPECT_EQ(detail->labelText("_name"), "Crypt");
    tasks()->beginTask(12, true);
    EXPECT_EQ(ActiveDetailDialog::openedView, detail) << "an open detail stays the only one";
    ASSERT_TRUE(link.server.waitForRequests(1));
    EXPECT_EQ(link.server.requests().size(), 1u) << "the state is asked for once";
    // openedView is static, so the dialog is taken down here and not left for the next case to
    // find.
    detail->removeFromParentAndCleanup(true);
}

}  // namespace
