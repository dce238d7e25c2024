/*
 * Exercises the movement, targets, touches, visibility, shadow and tint of roles on a real map,
 * and the registry that finds them by kind and id. Stub roles record the states and directions the
 * base class asks for, so a test can read its decisions without animation data. A typical test
 * places roles, gives them a trace or a target, steps frames and then looks at position and
 * records. Map coordinates have y growing downwards and node coordinates upwards, so the tests
 * convert with the map height. Singletons and static flags outlive a test and are reset in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

#include "app/Global.h"
#include "app/Scheduler.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "gfx/CCImage.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTexture2D.h"
#include "features/quests/MovieHouse.h"
#include "roles/Team.h"
#include "roles/BattleSystem.h"
#include "roles/Hero.h"
#include "roles/RoleBase.h"
#include "roles/RoleManager.h"
#include "roles/Shadow.h"
#include "roles/HeadTitle.h"
#include "UiFrames.h"
#include "ShippedWorld.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCSpriteBatchNode.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace {
constexpr int kMapHeight = 2000;
// The length of one frame in seconds, which stepSeconds uses to turn a time into whole frames.
constexpr float kFrame = 1.f / 45;

// A monster-like role that records what the base asks of it.
class TestRole : public RoleBase {
public:
    // The role is autoreleased, so it lives on only if it is added to a parent before the pool is
    // next emptied.
    static TestRole* create(int id) {
        auto* role = new TestRole();
        role->init();
        role->m_id = id;
        role->setRoleType(kRoleTypeMonster);
        role->autorelease();
        return role;
    }
    ~TestRole() override { ++destroyed; }
    // Runs on across all tests in the process, so a test has to compare it with a value taken at
    // its own start.
    static inline int destroyed = 0;
    int getId() override { return m_id; }
    // Only records; the base version is not called, so no animation state is set up.
    void setState(int state) override { states.push_back(state); }
    void moveWithDirectionID(int direction) override { directions.push_back(direction); }

    int m_id = 0;
    std::vector<int> states;
    std::vector<int> directions;
};

// Builds a walk from points in map coordinates, with times in milliseconds of server time. There
// is one segment length fewer than points, and the walk depends on the lists agreeing. Lengths
// lose their fraction: from (300, 100) to (500, 300) is 282.8 and is stored as 282. Coordinates
// must fit 16 bits.
std::unique_ptr<MoveTrace4Client> traceOf(std::vector<CCPoint> mapPoints, int64_t start, int64_t arrival) {
    auto trace = std::make_unique<MoveTrace4Client>();
    trace->startTime = start;
    trace->arrivalTime = arrival;
    for (size_t i = 0; i < mapPoints.size(); ++i) {
        trace->xs.push_back(int16_t(mapPoints[i].x));
        trace->ys.push_back(int16_t(mapPoints[i].y));
        if (i > 0) trace->segmentLengths.push_back(int16_t(mapPoints[i - 1].getDistance(mapPoints[i])));
    }
    return trace;
}

// Roles on a map of the shipped program's scene: its shadow picture and plates; the figures are
// stand-in sprites of the case's own (a role's figure comes from animation data, not a frame).
class RoleBaseTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here. TearDown still runs after this return, which is why it tests map for null.
        if (HasFatalFailure()) return;
        map = GMapLayer::create();
        map->setMapWidth(4000);
        map->setMapHeight(kMapHeight);
        director()->getRunningScene()->addChild(map);
        Global::Instance()->setMap(map);
    }
    void TearDown() override {
        // Both the flag and the list of touched roles are shared by the whole process; left as
        // they were, they would hide or select roles in the next test.
        MovieHouse::isShowing = false;
        BattleSystem::Instance()->getChoosedRoles().clear();
        if (map) map->removeFromParentAndCleanup(true);
        Hero::clearInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    // The position is given in map coordinates before the role enters; entering the map turns it
    // into node coordinates.
    TestRole* addRole(int id, const CCPoint& mapPoint) {
        TestRole* role = TestRole::create(id);
        role->setPosition(mapPoint);
        role->addToCurrentMap();
        return role;
    }
    static int64_t now() { return Global::Instance()->getServerTime(); }
    // Rounds to the nearest whole frame: 2 seconds are 90 frames and 0.2 seconds are 9.
    void stepSeconds(float seconds) { stepFrames(unsigned(std::lround(seconds / kFrame))); }

    GMapLayer* map = nullptr;
};
}  // namespace

TEST(RoleDirectionTest, AnglesMapToFourDirections) {
    struct Case {
        const char* name;
        CCPoint vector;
        int expect;
    };
    // With NaN no angle can be worked out, and the expected answer is up. The four exact diagonals
    // all go to left or right, so up and down need a vector steeper than 45 degrees.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : {Case{"45 degrees", {1, 1}, kDirectionRight}, Case{"135 degrees", {-1, 1}, kDirectionLeft},
                          Case{"-45 degrees", {1, -1}, kDirectionRight}, Case{"-135 degrees", {-1, -1}, kDirectionLeft},
                          Case{"straight up", {0, 5}, kDirectionUp}, Case{"straight down", {0, -5}, kDirectionDown},
                          Case{"left", {-5, 0}, kDirectionLeft}, Case{"no angle", {nan, 1}, kDirectionUp}}) {
        EXPECT_EQ(RoleBase::fourDirOf(c.vector), c.expect) << c.name;
    }
}

TEST_F(RoleBaseTest, MapCoordinatesFlipAgainstTheMapHeight) {
    TestRole* role = addRole(1, CCPoint(300, 500));
    EXPECT_EQ(role->getParent(), map);
    EXPECT_FLOAT_EQ(role->getPositionY(), kMapHeight - 500);
    // The order is the negated node y, here -1500. A role lower on the screen has a smaller node
    // y, so a higher order, and is drawn in front.
    EXPECT_EQ(role->getZOrder(), -(kMapHeight - 500));
    EXPECT_TRUE(role->getSynPosition().equals(CCPoint(300, 500)));
    // Takes map coordinates: map y 60 becomes node y 1940. The position changes at once, the
    // drawing order only with the next frame.
    role->setSynPosition(40, 60);
    EXPECT_TRUE(role->getPosition().equals(CCPoint(40, kMapHeight - 60)));
    stepFrames(1);
    EXPECT_EQ(role->getZOrder(), -(kMapHeight - 60)) << "the map reorders a role as it moves";
}

TEST_F(RoleBaseTest, DelayedTraceStandsThenWalksAtTheSyncedSpeed) {
    TestRole* role = addRole(1, CCPoint(100, 100));
    const int64_t start = now() + 2000;
    // 300 px from the start's 2 s to the arrival 3 s later: 100 px per second.
    role->setTrace(traceOf({{100, 100}, {400, 100}}, start, start + 3000));
    EXPECT_TRUE(role->isTraceStartPending());
    EXPECT_EQ(role->states.back(), kRoleStateStand);
    EXPECT_FLOAT_EQ(role->getSynSpeed(), 100);
    stepSeconds(1.9f);
    EXPECT_FLOAT_EQ(role->getSynPosition().x, 100) << "still waiting for the start";
    // Three seconds have now passed, one of them after the start, so the role should be 100 px on
    // at x = 200. A frame covers about 2.2 px at this speed, and the tolerance of 6 allows for two
    // or three frames.
    stepSeconds(1.1f);
    EXPECT_FALSE(role->isTraceStartPending());
    EXPECT_EQ(role->directions.front(), kDirectionRight);
    EXPECT_NEAR(role->getSynPosition().x, 200, 6) << "one second of walking";
    // This reaches 5.5 seconds, past the arrival at 5. The role must stand exactly on the last
    // point with its trace gone and the index back at 0.
    stepSeconds(2.5f);
    EXPECT_FLOAT_EQ(role->getSynPosition().x, 400);
    EXPECT_EQ(role->getTrace(), nullptr);
    EXPECT_EQ(role->getTraceIndex(), 0);
    EXPECT_EQ(role->states.back(), kRoleStateStand);
}

TEST_F(RoleBaseTest, TracesThatCannotBeWalkedEndAtOnce) {
    struct Case {
        const char* name;
        int64_t duration;
        bool breakLists;
        CCPoint expect;
    };
    // A walk without positive duration has no usable speed, so the role is put on the last point.
    // If the lists disagree the points cannot be relied on, and the role stays at (100, 100).
    for (const Case& c : {Case{"arrival equals start", 0, false, {500, 300}},
                          Case{"arrival before start", -500, false, {500, 300}},
                          Case{"lists disagree", 1000, true, {100, 100}}}) {
        TestRole* role = addRole(1, CCPoint(100, 100));
        const int64_t start = now();
        auto trace = traceOf({{100, 100}, {300, 100}, {500, 300}}, start, start + c.duration);
        // Leaves three x values but only two y values.
        if (c.breakLists) trace->ys.pop_back();
        role->setTrace(std::move(trace));
        stepFrames(2);
        EXPECT_TRUE(role->getSynPosition().equals(c.expect)) << c.name;
        EXPECT_EQ(role->getTrace(), nullptr) << c.name;
        EXPECT_EQ(role->getTraceIndex(), 0) << c.name;
        EXPECT_EQ(role->states.back(), kRoleStateStand) << c.name;
        // Every case uses id 1, so this role has to leave before the next one enters.
        role->removeFromParentAndCleanup(true);
    }
}

TEST_F(RoleBaseTest, FarFromTheFirstPointJumpsThereBeforeWalking) {
    struct Case {
        CCPoint at;
        bool jumps;
    };
    // From (100, 100) the first point is about 1273 px away and the role jumps. From (900, 800) it
    // is about 224 px away and the role stays put to walk there.
    for (const Case& c : {Case{{100, 100}, true}, Case{{900, 800}, false}}) {
        TestRole* role = addRole(1, CCPoint(c.at));
        const int64_t start = now();
        role->setTrace(traceOf({{1000, 1000}, {1100, 1000}}, start, start + 10000));
        // Read without stepping a frame, so a jump has to happen inside setTrace itself.
        const CCPoint after = role->getSynPosition();
        EXPECT_EQ(after.equals(CCPoint(1000, 1000)), c.jumps) << c.at.x;
        role->removeFromParentAndCleanup(true);
    }
}

TEST_F(RoleBaseTest, ArrivalChangesResyncTheWalk) {
    TestRole* role = addRole(1, CCPoint(0, 100));
    int64_t start = now();
    role->setTrace(traceOf({{0, 100}, {1000, 100}}, start, start + 10000));
    stepSeconds(2);
    const float walked = role->getSynPosition().x;
    EXPECT_NEAR(walked, 200, 6);
    // The rest (about 800 px) is now due in 2 s.
    role->resetTraceDestinationTime(now() + 2000);
    // With about 200 px walked, 800 px remain for 2 seconds, so the speed rises from 100 to about
    // 400 px per second.
    EXPECT_NEAR(role->getSynSpeed(), (1000 - walked) / 2, 3);
    stepSeconds(2.2f);
    EXPECT_FLOAT_EQ(role->getSynPosition().x, 1000);
    EXPECT_EQ(role->getTrace(), nullptr);

    start = now();
    role->setTrace(traceOf({{1000, 100}, {0, 100}}, start, start + 10000));
    stepSeconds(1);
    // No frame is stepped after this call, so the jump to the last point and the end of the trace
    // must happen within it.
    role->resetTraceDestinationTime(now());
    EXPECT_FLOAT_EQ(role->getSynPosition().x, 0) << "an arrival that is not ahead jumps to the end";
    EXPECT_EQ(role->getTrace(), nullptr);
    role->resetTraceDestinationTime(now() + 1000);  // no trace: nothing
    EXPECT_EQ(role->getTrace(), nullptr);
}

TEST_F(RoleBaseTest, HeroWalksOnlyItsOwnRushes) {
    Hero* hero = Hero::makeInstance();
    hero->getInfo()->setId(77);
    hero->setPosition(CCPoint(500, 500));
    hero->addToCurrentMap();
    const int64_t start = now();
    hero->setTrace(traceOf({{500, 500}, {800, 500}}, start, start + 1000));
    EXPECT_EQ(hero->getTrace(), nullptr) << "the hero moves by its own requests";
    Team::setTeam(std::make_unique<Team>());
    // The same trace is refused without a team and accepted once the hero follows one, so this
    // flag is what makes the difference.
    Team::getTeam()->set_team_follow(true);
    hero->setTrace(traceOf({{500, 500}, {800, 500}}, start, start + 1000));
    EXPECT_NE(hero->getTrace(), nullptr) << "following its team, the hero walks the lead's trace";
    // The accepted trace is ended and the team removed, so that the rushes below start from a
    // standing hero that follows nobody.
    hero->stopMoveInTrace();
    Team::setTeam(nullptr);

    struct Case {
        float distance;
        float expectEndX;
    };
    // A rush further than 80 px stops 80 px short; a shorter one is walked whole. A figure gives
    // the rush its trail.
    uitest::addFrame("hero_figure.png", 40, 80);
    hero->getProfile()->addChild(CCSprite::createWithSpriteFrameName("hero_figure.png"));
    // Distance 50 ends at 500 + 50 = 550. Distance 300 ends at 500 + 300 - 80 = 720.
    for (const Case& c : {Case{50, 550}, Case{300, 720}}) {
        hero->setSynPosition(500, 500);
        // The target is in node coordinates, hence the flipped y, while setSynPosition just above
        // takes map coordinates. Both mean the same height, so the rush is level.
        hero->rushToTarget(CCPoint(500 + c.distance, kMapHeight - 500));
        ASSERT_NE(hero->getTrace(), nullptr) << c.distance;
        EXPECT_TRUE(hero->getIsRushing());
        EXPECT_TRUE(hero->isMoveWithMotionStreak()) << c.distance;
        EXPECT_EQ(hero->getMotionStreakBatch()->getParent(), map);
        EXPECT_EQ(hero->getTrace()->xs.back(), int16_t(c.expectEndX)) << c.distance;
        // Half a second is enough for either rush to finish, and the role must then have dropped
        // its trace, its rushing flag and its trail together.
        stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(hero->getSynPosition().x, c.expectEndX) << c.distance;
        EXPECT_FALSE(hero->getIsRushing()) << "the rush ends with its trace";
        EXPECT_FALSE(hero->isMoveWithMotionStreak()) << "and so does its trail";
        EXPECT_EQ(hero->getMotionStreakBatch(), nullptr);
    }
    hero->rushToTarget(hero->getPosition());
    EXPECT_EQ(hero->getTrace(), nullptr) << "rushing to where it stands is nothing";
    hero->removeFromParentAndCleanup(true);
}

TEST_F(RoleBaseTest, CutSceneHidesAllButActorsAndRestoresThem) {
    TestRole* extra = addRole(1, CCPoint(100, 100));
    TestRole* actor = addRole(2, CCPoint(200, 100));
    TestRole* hidden = addRole(3, CCPoint(300, 100));
    actor->setIsActor(true);
    // Hidden before the scene begins, so it can show that the end of the scene does not simply
    // make every role visible.
    hidden->setVisible(false);
    MovieHouse::isShowing = true;
    // The flag is a plain static that tells nobody when it changes; roles notice it in their own
    // frame update, so a frame is needed after each switch.
    stepFrames(1);
    EXPECT_FALSE(extra->isVisible());
    EXPECT_FALSE(extra->getTitleLabel()->isVisible()) << "its name plate goes too";
    EXPECT_TRUE(actor->isVisible());
    EXPECT_TRUE(actor->getTitleLabel()->isVisible());
    MovieHouse::isShowing = false;
    stepFrames(1);
    EXPECT_TRUE(extra->isVisible());
    EXPECT_TRUE(extra->getTitleLabel()->isVisible());
    EXPECT_FALSE(hidden->isVisible()) << "only what the cut-scene hid comes back";
}

TEST_F(RoleBaseTest, LeavingTheStageDropsTheHerosTargetAndTouches) {
    Hero* hero = Hero::makeInstance();
    // Map y is kMapHeight - 320, so the role stands at node position (480, 320), the point around
    // which the taps below are placed.
    TestRole* role = addRole(9, CCPoint(480, kMapHeight - 320));
    hero->setTarget(role);
    hero->setIsDoubleChoosedTarget(true);
    EXPECT_EQ(hero->getTargetId(), 9);
    EXPECT_EQ(hero->getTargetType(), kRoleTypeMonster);

    // A figure 40 px square, painted on its right half only.
    std::vector<unsigned char> pixels(40 * 40 * 4, 255);
    // Clears the alpha byte of the first 20 pixels in each row. The byte for x = 0, y = 1 is at 40
    // * 4 + 3 = 163.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x) pixels[size_t(y * 40 + x) * 4 + 3] = 0;
    auto* texture = new CCTexture2D();
    texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 40, 40, CCSize(40, 40));
    texture->autorelease();
    role->getProfile()->addChild(CCSprite::createWithTexture(texture));

    // A reference to the live list, so each check below sees what the taps and the role's leaving
    // do to it.
    std::vector<RoleBase*>& touched = BattleSystem::Instance()->getChoosedRoles();
    // The figure is centred on x = 480 and spans 460 to 500. The tap at 470 hits its transparent
    // left half, 530 misses it, and 490 hits the painted right half.
    touch().tap(CCPoint(470, 320));
    EXPECT_TRUE(touched.empty()) << "inside the bounds, on a transparent pixel";
    touch().tap(CCPoint(530, 320));
    EXPECT_TRUE(touched.empty()) << "outside the bounds";
    touch().tap(CCPoint(490, 320));
    ASSERT_EQ(touched.size(), 1u) << "on the painted half";
    EXPECT_EQ(touched[0], role);
    EXPECT_TRUE(role->getPosition().equals(CCPoint(480, 320))) << "the test drawing puts the role back";

    // Leaving has to clear everything that points at the role: the hero's target, its id, the
    // double-choice flag and the list of touched roles. A pointer left in one of them would
    // outlast the role.
    role->removeFromParentAndCleanup(true);
    EXPECT_EQ(hero->getTarget(), nullptr);
    EXPECT_EQ(hero->getTargetId(), RoleBase::kNoTarget);
    EXPECT_FALSE(hero->getIsDoubleChoosedTarget());
    EXPECT_TRUE(touched.empty()) << "a role that left is no longer a touched role";
}

TEST_F(RoleBaseTest, ARoleThatLeftIsNobodysTargetAndHoldsNone) {
    // The counter is static, so only the difference from here on belongs to this test.
    const int before = TestRole::destroyed;
    TestRole* a = addRole(11, CCPoint(400, 400));
    TestRole* b = addRole(12, CCPoint(500, 400));
    a->setTarget(b);
    b->setTarget(a);
    // Only b leaves, yet it is a that must forget its target, so leaving has to reach the roles
    // that aim at the one that goes.
    b->removeFromParentAndCleanup(true);
    EXPECT_EQ(a->getTarget(), nullptr) << "the target left the map";
    EXPECT_EQ(a->getTargetId(), RoleBase::kNoTarget);

    // Two roles aiming at each other do not keep each other alive once both are gone.
    TestRole* c = addRole(13, CCPoint(600, 400));
    a->setTarget(c);
    c->setTarget(a);
    a->removeFromParentAndCleanup(true);
    c->removeFromParentAndCleanup(true);
    // The roles were autoreleased when created, so the step gives the pool a chance to drop its
    // hold before the destructors are counted.
    stepFrames(1);
    EXPECT_EQ(TestRole::destroyed - before, 3) << "every role that left is freed";
}

TEST_F(RoleBaseTest, FacingFollowsTheTargetUntilItIsOutOfReach) {
    TestRole* role = addRole(1, CCPoint(500, 500));
    TestRole* target = addRole(2, CCPoint(500, 400));  // 100 px higher on screen
    role->setTarget(target);
    // The reach is 150 px. The target stands 100 px away at first, and the move to x = 800 puts it
    // 300 px away.
    role->keepFaceToTarget(150);
    stepSeconds(0.2f);
    ASSERT_FALSE(role->directions.empty());
    EXPECT_EQ(role->directions.back(), kDirectionUp);
    target->setSynPosition(800, 500);
    stepSeconds(0.2f);
    EXPECT_FALSE(role->isFaceToTarget()) << "out of reach stops facing";
    const size_t turns = role->directions.size();
    // Back within reach at 20 px, but facing has been switched off and must not resume by itself,
    // so the number of recorded turns stays the same.
    target->setSynPosition(520, 500);
    stepSeconds(0.3f);
    EXPECT_EQ(role->directions.size(), turns);
    role->setTarget(nullptr);
}

namespace {
// A named role of any kind, with or without a figure.
class NamedRole : public TestRole {
public:
    // A bare CCNode in the profile is enough to count as a figure; the registry's searches can ask
    // for roles that have one.
    static NamedRole* create(int id, int kind, const std::string& name, bool figure) {
        auto* role = new NamedRole();
        role->init();
        role->m_id = id;
        role->m_name = name;
        role->setRoleType(kind);
        if (figure) role->getProfile()->addChild(CCNode::create());
        role->autorelease();
        return role;
    }
    std::string getName() override { return m_name; }
    std::string m_name;
};
}  // namespace

// Adds named roles to the map of the base fixture. The registry is reached through its singleton,
// and roles enter it by being added to the map, not by a call from the tests.
class RoleRegistryTest : public RoleBaseTest {
protected:
    NamedRole* place(int id, int kind, const std::string& name, const CCPoint& mapPoint, bool figure = true) {
        NamedRole* role = NamedRole::create(id, kind, name, figure);
        role->setPosition(mapPoint);
        role->addToCurrentMap();
        return role;
    }
    RoleManager* registry() { return RoleManager::Instance(); }
};

TEST_F(RoleRegistryTest, RolesRegisterByKindAndIdWhileOnStage) {
    Hero* hero = Hero::makeInstance();
    // The hero and the monster share id 5 on purpose: ids are unique only within a kind, so a
    // lookup needs both.
    hero->getInfo()->setId(5);
    hero->addToCurrentMap();
    NamedRole* monster = place(5, kRoleTypeMonster, "wolf", {100, 100});
    NamedRole* npc = place(8, kRoleTypeNPC, "smith", {200, 100});
    NamedRole* actor = NamedRole::create(9, kRoleTypeMonster, "extra", true);
    // Marked as an actor before it enters, because registration happens on entering the map.
    actor->setIsActor(true);
    actor->addToCurrentMap();

    EXPECT_EQ(registry()->getRole(5, kRoleTypePlayer), hero);
    EXPECT_EQ(registry()->getRole(5, kRoleTypeMonster), monster) << "the hero's id with kind 1 looks at monsters";
    EXPECT_EQ(registry()->getRole(8, kRoleTypeNPC), npc);
    EXPECT_EQ(registry()->getRole(8, 2), nullptr);
    EXPECT_FALSE(registry()->isRoleExist(9, kRoleTypeMonster)) << "cut-scene actors stay out";
    EXPECT_TRUE(registry()->getPlayerList().empty()) << "the hero is kept apart";
    EXPECT_TRUE(registry()->isHero(5, false));
    EXPECT_FALSE(registry()->isHero(5, true));

    // The same player id entering twice keeps one entry, the newer node; the older leaving
    // does not take it away.
    NamedRole* older = place(30, kRoleTypePlayer, "bob", {300, 300});
    NamedRole* newer = place(30, kRoleTypePlayer, "bob", {310, 300});
    EXPECT_EQ(registry()->getPlayerList().size(), 1u);
    EXPECT_EQ(registry()->getRole(30, kRoleTypePlayer), newer);
    older->removeFromParentAndCleanup(true);
    EXPECT_EQ(registry()->getRole(30, kRoleTypePlayer), newer);

    // The id changes while the role is registered under 5. Leaving must remove the entry for 5, or
    // a lookup would return a role that is gone.
    monster->m_id = 55;  // a new record while on the map
    monster->removeFromParentAndCleanup(true);
    EXPECT_EQ(registry()->getRole(5, kRoleTypeMonster), nullptr) << "leaves under the id it entered with";
    // Empties the lists and also takes the roles off the map, as the NPC's missing parent shows.
    // The hero is removed separately below.
    registry()->removeAllRoleFromScene();
    EXPECT_TRUE(registry()->getPlayerList().empty());
    EXPECT_TRUE(registry()->getNPCList().empty());
    EXPECT_EQ(npc->getParent(), nullptr);
    hero->removeFromParentAndCleanup(true);
}

TEST_F(RoleRegistryTest, NearestAndRandomRolesOfAKind) {
    Hero* hero = Hero::makeInstance();
    hero->setPosition(CCPoint(1000, 1000));
    hero->addToCurrentMap();
    // Distances from the hero are 100 for the first two wolves, 50 for the bear, 20 for the wolf
    // without a figure and 300 for the last one.
    NamedRole* tieFirst = place(1, kRoleTypeMonster, "wolf", {1100, 1000});
    place(2, kRoleTypeMonster, "wolf", {900, 1000});  // as near: the lower id stays the answer
    NamedRole* bear = place(3, kRoleTypeMonster, "bear", {1050, 1000});
    NamedRole* bare = place(4, kRoleTypeMonster, "wolf", {1020, 1000}, false);
    NamedRole* far = place(6, kRoleTypeMonster, "wolf", {1300, 1000});

    EXPECT_EQ(registry()->getNearestRoleWithType("wolf", kRoleTypeMonster, 0, true), tieFirst);
    EXPECT_EQ(registry()->getNearestRoleWithType("", kRoleTypeMonster, 0, true), bear) << "an empty name matches all";
    // With false as the last argument a role without a figure counts too, so the wolf at 20 px
    // wins over the one at 100.
    EXPECT_EQ(registry()->getNearestRoleWithType("wolf", kRoleTypeMonster, 0, false), bare);
    // The third argument is a least distance: 200 rules out the wolves at 100 and leaves the one
    // at 300. With 500 nothing is left, and the search starts over without the limit.
    EXPECT_EQ(registry()->getNearestRoleWithType("wolf", kRoleTypeMonster, 200, true), far);
    EXPECT_EQ(registry()->getNearestRoleWithType("wolf", kRoleTypeMonster, 500, true), tieFirst)
        << "none that far: searched again from the hero";
    EXPECT_EQ(registry()->getNearestRoleWithType("wolf", 3, 0, true), nullptr);
    EXPECT_EQ(registry()->getNearestRoleWithType("deer", kRoleTypeMonster, 0, true), nullptr);

    EXPECT_EQ(registry()->getRandomRoleWithType("bear", kRoleTypeMonster), bear);
    EXPECT_EQ(registry()->getRandomRoleWithType("wolf", 2), nullptr);
    bear->setVisible(false);
    EXPECT_EQ(registry()->getRandomRoleWithType("bear", kRoleTypeMonster), nullptr) << "hidden roles are not chosen";
    // The choice is random, so a single draw could miss the bare wolf by luck; eight draws make a
    // wrong filter likely to show.
    for (int i = 0; i < 8; ++i) {
        RoleBase* wolf = registry()->getRandomRoleWithType("wolf", kRoleTypeMonster);
        ASSERT_NE(wolf, nullptr);
        EXPECT_NE(wolf, bare) << "a role without a figure is not chosen";
    }
    registry()->removeAllRoleFromScene();
    hero->removeFromParentAndCleanup(true);
}

TEST_F(RoleBaseTest, ShadowLiesUnderEveryRoleAndFollowsIt) {
    // Map y 1700 on a map of height 2000 is node y 300.
    TestRole* role = addRole(1, CCPoint(300, 1700));  // in view near the map's bottom
    stepFrames(1);
    auto* shadow = dynamic_cast<Shadow*>(role->getShadow());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->getParent(), map);
    // Roles are ordered by their negated node y, which goes down to -2000 at the top of this map.
    // At -1998 the shadow lies below every role with a node y under 1998, wherever on the map it
    // walks.
    EXPECT_EQ(shadow->getZOrder(), 2 - kMapHeight);
    EXPECT_FLOAT_EQ(shadow->getScale() * shadow->getContentSize().width, 80) << "the shipped shadow drawn 80 px wide";
    role->setSynPosition(350, 1650);
    stepFrames(1);
    EXPECT_TRUE(shadow->getPosition().equals(role->getPosition()));
    EXPECT_EQ(role->getTitleLabel()->getParent(), map);

    // Holds the shadow past its role's end so that its parent and target can still be read; the
    // release below balances it.
    shadow->retain();
    role->removeFromParentAndCleanup(true);
    EXPECT_EQ(shadow->getParent(), nullptr) << "the shadow goes with its role";
    EXPECT_EQ(shadow->getTarget(), nullptr);
    shadow->release();
}

namespace {
// Counts the calls the game's timers make of it.
class CountingRole : public TestRole {
public:
    static CountingRole* create() {
        auto* role = new CountingRole();
        role->init();
        role->setRoleType(kRoleTypeMonster);
        role->autorelease();
        return role;
    }
    // Matches the no-argument callback form that callfunc_selector expects.
    void later() { ++calls; }
    int calls = 0;
};
}  // namespace

TEST_F(RoleBaseTest, RedTintDrawsTheFigureRedderAndCallsWaitATick) {
    uitest::addFrame("grey_figure.png", 20, 20);
    TestRole* role = addRole(5, CCPoint(300, 1700));
    CCSprite* figure = CCSprite::createWithSpriteFrameName("grey_figure.png");
    role->getProfile()->addChild(figure);
    stepFrames(1);
    ASSERT_NE(drawn(figure), nullptr);
    EXPECT_EQ(drawn(figure)->program, kCCShader_PositionTextureColor);
    // Set on the role, yet what changes is the program of the sprite inside its profile, and only
    // when the next frame is drawn.
    role->setRedTint(true);
    stepFrames(1);
    EXPECT_EQ(drawn(figure)->program, RoleBase::kRedTintProgram);
    ASSERT_NE(RoleBase::redTintProgram(), nullptr);
    EXPECT_EQ(RoleBase::redTintProgram(), CCShaderCache::sharedShaderCache()->programForKey("node_red"));
    // Hits only call the flash hook: nothing in the game turns the tint on.
    TestRole* other = addRole(6, CCPoint(400, 1700));
    // Calls the hook directly on a second role, so the tint set on the first cannot affect the
    // answer.
    other->flashRed();
    EXPECT_FALSE(other->getRedTint());
    role->setRedTint(false);
    stepFrames(1);
    EXPECT_EQ(drawn(figure)->program, kCCShader_PositionTextureColor);

    CountingRole* counting = CountingRole::create();
    map->addChild(counting);
    counting->callDelay(callfunc_selector(CountingRole::later));
    // The call must not run inside callDelay itself but wait for the next frame, and the three
    // frames after that must not repeat it.
    EXPECT_EQ(counting->calls, 0);
    stepFrames(1);
    EXPECT_EQ(counting->calls, 1);
    stepFrames(3);
    EXPECT_EQ(counting->calls, 1) << "once";
    counting->removeFromParentAndCleanup(true);
    // This fixture's TearDown does not destroy the scheduler, so the test that used a delayed call
    // does it here.
    Scheduler::DestoryInstance();
}
