// The hero's walks on the sample map (a 100-pixel border ring and a 200-pixel box in the middle,
// eight waypoints round the box), with what the server hears of them.
#include <gtest/gtest.h>

#include "MoveWorld.h"
#include "LayoutBuilder.h"
#include "core/CCNotificationCenter.h"
#include "roles/HeadTitle.h"
#include "roles/Wing.h"

using namespace cocos2d;
using namespace movetest;

namespace {

constexpr uint32_t kAutoControlReq = 0x700;

void expectPoint(const CCPoint& got, const CCPoint& want, float tolerance = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
}

// A 2048 x 1536 map with one small polygon far from the hero and no waypoints.
mapdata::MapPlan openMap() {
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.columns = 65;
    plan.rows = 49;
    plan.polygons = {{3, {{1900, 1400}, {1910, 1400}, {1910, 1410}}}};
    plan.waypoints.clear();
    plan.links.clear();
    plan.teleporters.clear();
    return plan;
}

class ContactCounter : public CCObject {
public:
    ContactCounter() {
        CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(ContactCounter::heard), MoveManager::kContactNotification, nullptr);
    }
    ~ContactCounter() override { CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }
    void heard(CCObject*) { ++count; }
    int count = 0;
};

}  // namespace

class MoveManagerTest : public MoveWorld {};

TEST_F(MoveManagerTest, StraightWalkSendsItsTraceArrivesOnTimeAndReportsTheStop) {
    ASSERT_NE(enterMap("plain"), nullptr);
    makeHero(CCPoint(200, 200));
    ASSERT_TRUE(move()->moveTo(CCPoint(300, 200), 0));
    EXPECT_TRUE(move()->getIsMoving());
    expectPoint(move()->getDestination(), CCPoint(300, 200));
    EXPECT_EQ(hero->getInfo()->getDirection(), 3) << "facing right";

    std::vector<wire::Request> traces = requestsOf(kMoveTraceReq, 1);
    ASSERT_EQ(traces.size(), 1u);
    Trace t = Trace::read(traces[0].body);
    EXPECT_EQ(t.kind, 0);
    EXPECT_EQ(t.id, kHeroId);
    EXPECT_EQ(t.lengths, (std::vector<int16_t>{100}));
    EXPECT_EQ(t.xs, (std::vector<int16_t>{200, 300}));
    EXPECT_EQ(t.ys, (std::vector<int16_t>{568, 568})) << "map coordinates, y from the top";
    EXPECT_EQ(t.speed, kSpeed);
    EXPECT_EQ(t.arrival - t.sentAt, 500);

    advance(0.4f);
    EXPECT_TRUE(move()->getIsMoving());
    advance(0.2f);
    EXPECT_FALSE(move()->getIsMoving());
    expectPoint(hero->getPosition(), CCPoint(300, 200));
    expectPoint(move()->getDestination(), CCPoint(0, 0));
    std::vector<wire::Request> stops = requestsOf(kStopMoveTraceReq, 1);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(int32_t(wire::get32(&stops[0].body[0])), 300);
    EXPECT_EQ(int32_t(wire::get32(&stops[0].body[4])), 568);

    // Already there: done at once, and the server hears nothing.
    clearRequests();
    EXPECT_TRUE(move()->moveTo(CCPoint(300, 200), 0));
    EXPECT_FALSE(move()->getIsMoving());
    // Less than a pixel: the hero walks, but no trace of no length goes out.
    EXPECT_TRUE(move()->moveTo(CCPoint(300.5f, 200), 0));
    EXPECT_TRUE(requestsOf(kMoveTraceReq).empty());
}

TEST_F(MoveManagerTest, RefusedWalksLeaveTheHeroStanding) {
    ASSERT_NE(enterMap("plain"), nullptr);
    struct Case {
        const char* name;
        int16_t speed;
        bool pulling, rushing, dead;
        CCPoint target;
    };
    for (const Case& c : {Case{"no speed", 0, false, false, false, CCPoint(300, 200)},
                          Case{"pulling", kSpeed, true, false, false, CCPoint(300, 200)},
                          Case{"rushing", kSpeed, false, true, false, CCPoint(300, 200)},
                          Case{"dead", kSpeed, false, false, true, CCPoint(300, 200)},
                          Case{"no point", kSpeed, false, false, false, CCPoint(0, 0)}}) {
        makeHero(CCPoint(200, 200), c.speed);
        hero->setIsPulling(c.pulling);
        hero->setIsRushing(c.rushing);
        hero->getInfo()->setDead(c.dead);
        EXPECT_FALSE(move()->moveTo(c.target, 0)) << c.name;
        EXPECT_FALSE(move()->getIsMoving()) << c.name;
        advance(0.2f);
        expectPoint(hero->getPosition(), CCPoint(200, 200));
        hero->removeFromParentAndCleanup(true);
        Hero::clearInstance();
    }
    hero = nullptr;
    EXPECT_TRUE(requestsOf(kMoveTraceReq).empty());
}

TEST_F(MoveManagerTest, TapsIntoCollisionStopShortOrGiveNoWalk) {
    // Inside the box: 5 pixels before its left edge on the way.
    ASSERT_NE(enterMap("plain"), nullptr);
    makeHero(CCPoint(300, 384));
    ASSERT_TRUE(move()->moveTo(CCPoint(500, 384), 0));
    expectPoint(move()->getDestination(), CCPoint(407, 384));
    move()->stopMove();

    // Inside the edge band with no edge on the way: no walk.
    hero->removeFromParentAndCleanup(true);
    ASSERT_NE(enterMap("open", openMap()), nullptr);
    hero->setPosition(CCPoint(500, 300));
    Global::Instance()->getMap()->addChild(hero, 10);
    clearRequests();
    EXPECT_FALSE(move()->moveTo(CCPoint(500, 20), 0));
    EXPECT_FALSE(move()->getIsMoving());
    EXPECT_TRUE(requestsOf(kMoveTraceReq).empty());
}

TEST_F(MoveManagerTest, BlockedLineWalksTheWaypointsAndResendsTheRestWhenTheSpeedChanges) {
    ASSERT_NE(enterMap("plain"), nullptr);
    makeHero(CCPoint(300, 384));
    ASSERT_TRUE(move()->moveTo(CCPoint(700, 384), 0));
    EXPECT_EQ(move()->getMoveStyle(), MoveManager::kStylePath);
    const std::vector<CCPoint> path = move()->getWayPoints();
    ASSERT_GE(path.size(), 2u);
    expectPoint(path.back(), CCPoint(700, 384));

    std::vector<wire::Request> traces = requestsOf(kMoveTraceReq, 1);
    ASSERT_EQ(traces.size(), 1u);
    Trace t = Trace::read(traces[0].body);
    ASSERT_EQ(t.xs.size(), t.lengths.size() + 1);
    EXPECT_EQ(t.xs.front(), 300);
    EXPECT_EQ(t.ys.front(), 384);
    EXPECT_EQ(t.xs.back(), 700);
    EXPECT_EQ(t.ys.back(), 384);
    int total = 0;
    for (int16_t l : t.lengths) total += l;
    EXPECT_NEAR(double(t.arrival - t.sentAt), total * 1000.0 / kSpeed, double(t.lengths.size()) * 5 + 1);

    advance(0.5f);
    const CCPoint midway = hero->getPosition();
    hero->getInfo()->setSpeed(400);
    move()->speedChanged();
    traces = requestsOf(kMoveTraceReq, 2);
    ASSERT_EQ(traces.size(), 2u);
    Trace again = Trace::read(traces[1].body);
    EXPECT_EQ(again.speed, 400);
    EXPECT_EQ(again.xs.front(), int16_t(midway.x));
    EXPECT_EQ(again.xs.back(), 700);
    EXPECT_EQ(again.xs.size(), move()->getWayPoints().size() + 1) << "from the hero through what is left";

    advance(5);
    EXPECT_FALSE(move()->getIsMoving());
    expectPoint(hero->getPosition(), CCPoint(700, 384));
    EXPECT_EQ(requestsOf(kStopMoveTraceReq, 1).size(), 1u);
}

TEST_F(MoveManagerTest, BlockedLineWithNoWaypointInSightSendsNothing) {
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.waypoints = {{700, 600}};
    plan.links.clear();
    ASSERT_NE(enterMap("plain", plan), nullptr);
    makeHero(CCPoint(300, 384));
    EXPECT_FALSE(move()->moveTo(CCPoint(700, 384), 0));
    EXPECT_FALSE(move()->getIsMoving());
    EXPECT_TRUE(requests().empty());
}

TEST_F(MoveManagerTest, LongWalksTellTheServerTheClientWalksOnItsOwn) {
    // A wall far to the right stops the joystick's aim inside the map.
    mapdata::MapPlan plan = openMap();
    plan.polygons.push_back({3, {{1700, 50}, {1710, 50}, {1710, 1500}, {1700, 1500}}});
    ASSERT_NE(enterMap("open", plan), nullptr);
    struct Case {
        const char* name;
        float distance;
        int style;
        int8_t horse;
        bool told;
    };
    makeHero(CCPoint(100, 300));
    for (const Case& c : {Case{"999 pixels", 999, 0, 0, false}, Case{"1000 pixels", 1000, 0, 0, true},
                          Case{"riding", 1500, 0, 1, false}, Case{"joystick", 1500, 1, 0, false}}) {
        hero->setPosition(CCPoint(100, 300));
        hero->getInfo()->setHorse(c.horse);
        clearRequests();
        if (c.style == MoveManager::kStyleJoystick) move()->moveBy(CCPoint(1, 0));
        else ASSERT_TRUE(move()->moveTo(CCPoint(100 + c.distance, 300), c.style)) << c.name;
        EXPECT_EQ(requestsOf(kMoveTraceReq, 1).size(), 1u) << c.name;
        EXPECT_EQ(requestsOf(kAutoControlReq).size(), c.told ? 1u : 0u) << c.name;
        move()->stopMove();
    }
}

TEST_F(MoveManagerTest, JoystickAtAWallSlidesToACornerAndRefusesToTurnBack) {
    ASSERT_NE(enterMap("plain"), nullptr);
    makeHero(CCPoint(405, 384));
    // Straight at the box's left edge: the slide goes to the first end of the edge.
    move()->moveBy(CCPoint(1, 0));
    EXPECT_TRUE(move()->getIsMoving());
    expectPoint(move()->getDestination(), CCPoint(412, 284));
    ASSERT_NE(move()->getSlidePolygon(), nullptr);
    EXPECT_NEAR(move()->getSlideAngle(), std::atan2(-100.0f, 7.0f) * 57.2958f, 0.01f);

    // Within one push, a slide towards the other corner would turn back by 172 degrees.
    expectPoint(move()->getDestinationByTargetPoint(CCPoint(10405, 1384)), CCPoint(0, 0));
    // A new push starts afresh.
    move()->moveBy(CCPoint(10, 1));
    expectPoint(move()->getDestination(), CCPoint(412, 484));

    // Pushing at the wall from afar walks up to it.
    move()->stopMove();
    hero->setPosition(CCPoint(300, 384));
    expectPoint(move()->getExtendDestinationByDelta(CCPoint(5, 0)), CCPoint(407, 384));
}

TEST_F(MoveManagerTest, StuckHeroGoesToTheNearestFreePointOrWaypoint) {
    ASSERT_NE(enterMap("plain"), nullptr);
    makeHero(CCPoint(200, 200));
    // 3.5 pixels inside the box's left edge: the squares of half-size 2 and 3 fail.
    expectPoint(move()->macroAdjustPosition(CCPoint(415.5f, 384)), CCPoint(411.5f, 380));
    EXPECT_TRUE(requestsOf(kStopMoveTraceReq).empty());

    // Deep inside: the 101st failure takes the nearest waypoint and tells the server.
    expectPoint(move()->macroAdjustPosition(CCPoint(512, 384)), CCPoint(512, 534));
    std::vector<wire::Request> stops = requestsOf(kStopMoveTraceReq, 1);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(int32_t(wire::get32(&stops[0].body[0])), 512);
    EXPECT_EQ(int32_t(wire::get32(&stops[0].body[4])), 234);

    // A map closed all round with no waypoint: the search ends where it began.
    mapdata::MapPlan closed = openMap();
    closed.polygons = {{3, {{0, 0}, {2048, 0}, {2048, 1536}, {0, 1536}}}};
    ASSERT_NE(enterMap("closed", closed), nullptr);
    expectPoint(move()->macroAdjustPosition(CCPoint(1000, 700)), CCPoint(1000, 700));
}

TEST_F(MoveManagerTest, WalkingAtAChosenTargetStopsInContactRange) {
    ASSERT_NE(enterMap("open", openMap()), nullptr);
    makeHero(CCPoint(200, 300));
    NPC* npc = addNpc(501, CCPoint(600, 300));
    hero->setTarget(npc);
    hero->setIsDoubleChoosedTarget(true);
    ContactCounter contact;
    // Aimed at the target itself: the walk ends 70 pixels short (the NPC interval less 10).
    ASSERT_TRUE(move()->moveTo(npc->getPosition(), 0));
    expectPoint(move()->getDestination(), CCPoint(530, 300));
    advance(2);
    EXPECT_FALSE(move()->getIsMoving());
    EXPECT_EQ(contact.count, 1) << "arrival at a target chosen twice";

    // Already in contact: no walk, and the contact is posted again.
    EXPECT_FALSE(move()->moveTo(npc->getPosition(), 0));
    EXPECT_EQ(contact.count, 2);
    hero->setTarget(nullptr);
}
