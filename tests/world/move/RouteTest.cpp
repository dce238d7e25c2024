// Routes across maps: the search over the server's map graph, walking to the exit of each map
// (a teleporter or a transport NPC), the map changes in between, and the end on the last map.
#include <gtest/gtest.h>

#include "MoveWorld.h"
#include "hud/DynamicMenu.h"
#include "ui/fixture/UiFrames.h"

using namespace cocos2d;
using namespace movetest;

namespace {

constexpr uint32_t kAutoControlReq = 0x700;
constexpr uint32_t kOptionOperateReq = 0x1E21;

using Names = std::vector<std::string>;

// plain -> mapB -> mapC, plain -> side -> mapC, and a dead end; one link names no map at all.
void loadTopology() {
    MoveManager::addMapUnit(topoUnit(0, "plain", {1, 3, 42}));
    MoveManager::addMapUnit(topoUnit(1, "mapB", {0, 2}));
    MoveManager::addMapUnit(topoUnit(2, "mapC", {1}));
    MoveManager::addMapUnit(topoUnit(3, "side", {0, 2}));
    MoveManager::addMapUnit(topoUnit(4, "island", {}));
}

// The sample map with its gate leading to another map.
mapdata::MapPlan mapWithGate(const std::string& target, mapdata::Point at = {850, 384}) {
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.teleporters = {{at, target, "To " + target, {200, 300}}};
    return plan;
}

void expectPoint(const CCPoint& got, const CCPoint& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
}

}  // namespace

class RouteTest : public MoveWorld {
protected:
    void TearDown() override {
        WaitingLayer::instance()->hide();
        cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        MoveWorld::TearDown();
    }
};

TEST_F(RouteTest, WayFindingTakesTheFewestStepsAndKnowsOnlyTheMapsOfTheGraph) {
    loadTopology();
    struct Case {
        const char* from;
        const char* to;
        Names way;
    };
    for (const Case& c : {Case{"plain", "mapB", {"plain", "mapB"}},
                          // two ways of two steps: the map reached first wins
                          Case{"plain", "mapC", {"plain", "mapB", "mapC"}},
                          Case{"mapC", "side", {"mapC", "mapB", "plain", "side"}},
                          Case{"plain", "island", {}}, Case{"island", "plain", {}},
                          Case{"plain", "atlantis", {}}, Case{"atlantis", "plain", {}}, Case{"", "plain", {}},
                          Case{"plain", "", {}}}) {
        EXPECT_EQ(MoveManager::findWay(c.from, c.to), c.way) << c.from << " -> " << c.to;
        EXPECT_EQ(MoveManager::isTwoMapsLinked(c.from, c.to), !c.way.empty()) << c.from << " -> " << c.to;
    }
    for (const auto& [name, node] : MoveManager::getTopology()) {
        EXPECT_FALSE(node.opened || node.closed || node.steps || !node.parent.empty()) << name;
    }
}

TEST_F(RouteTest, RouteThroughTwoGatesEndsAtThePointOnTheLastMap) {
    loadTopology();
    ASSERT_NE(enterMap("plain", mapWithGate("mapB")), nullptr);
    makeHero(CCPoint(200, 384));
    DynamicMenu* menu = DynamicMenu::create();
    menu->retain();
    menu->onEnter();
    RecordingRequester requester;

    move()->moveToMap("mapC", &requester, true, CCPoint(300, 200));
    EXPECT_TRUE(move()->getFindingWay());
    EXPECT_EQ(move()->getFullRoute(), (Names{"plain", "mapB", "mapC"}));
    EXPECT_EQ(move()->getRoute(), (Names{"mapC"}));
    EXPECT_EQ(move()->getEndMapName(), "mapC");
    expectPoint(move()->getEndMapPos(), CCPoint(300, 200));
    // the gate to mapB
    expectPoint(move()->getDestination(), CCPoint(850, 384));
    EXPECT_EQ(requestsOf(kAutoControlReq, 1).size(), 1u);
    EXPECT_TRUE(menu->hasButton(MoveManager::kAutoWalkButton));

    // Arriving at the gate ends the walk on this map; the route waits for the map change.
    advance(4);
    EXPECT_FALSE(move()->getIsMoving());
    EXPECT_TRUE(move()->getFindingWay());
    EXPECT_EQ(requester.finished, 0);

    ASSERT_NE(enterMap("mapB", mapWithGate("mapC", {150, 384})), nullptr);
    hero->setPosition(CCPoint(700, 384));
    move()->movetoNextMap();
    expectPoint(move()->getDestination(), CCPoint(150, 384));
    EXPECT_TRUE(move()->getRoute().empty());
    advance(4);

    ASSERT_NE(enterMap("mapC", mapdata::sampleMap()), nullptr);
    hero->setPosition(CCPoint(200, 384));
    move()->movetoNextMap();
    EXPECT_TRUE(move()->getOnTargetMap());
    // the map point turned into layer y
    expectPoint(move()->getDestination(), CCPoint(300, 568));
    // still the map point the route was given
    expectPoint(move()->getEndMapPos(), CCPoint(300, 200));
    advance(2);
    EXPECT_EQ(requester.finished, 1);
    EXPECT_EQ(requester.brokenOff, 0);
    EXPECT_FALSE(move()->getFindingWay());
    EXPECT_EQ(move()->getEndMapName(), "");
    EXPECT_FALSE(menu->hasButton(MoveManager::kAutoWalkButton));
    menu->onExit();
    menu->release();
}

TEST_F(RouteTest, TransportNpcAsksTheServerToCarryTheHero) {
    loadTopology();
    // The gate and the NPC are both 200 pixels away: the NPC wins the tie.
    ASSERT_NE(enterMap("plain", mapWithGate("mapB", {400, 384})), nullptr);
    makeHero(CCPoint(200, 384));
    NPC* ferry = addNpc(900, CCPoint(200, 184));
    ferry->setTransport({"side", "mapB"});
    ferry->setTransFuncIds({71, 72});
    RecordingRequester requester;

    move()->moveToMap("mapB", &requester, false, CCPoint());
    EXPECT_TRUE(move()->getTransportByNpc());
    EXPECT_EQ(move()->getTransportOptionId(), 72);
    EXPECT_EQ(hero->getTarget(), ferry);
    EXPECT_TRUE(hero->getIsDoubleChoosedTarget());
    advance(3);
    EXPECT_FALSE(move()->getIsMoving());
    std::vector<wire::Request> asks = requestsOf(kOptionOperateReq, 1);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(int32_t(wire::get32(&asks[0].body[0])), 72);
    EXPECT_EQ(move()->getTransportOptionId(), -1);
    EXPECT_NE(WaitingLayer::instance()->getParent(), nullptr);

    // On the last map with no point: the requester is told at once.
    ASSERT_NE(enterMap("mapB"), nullptr);
    move()->movetoNextMap();
    EXPECT_EQ(requester.finished, 1);
    EXPECT_FALSE(move()->getFindingWay());
    hero->setTarget(nullptr);
}

TEST_F(RouteTest, RoutesWithoutWayOrExitAreBrokenOff) {
    loadTopology();
    mapdata::MapPlan noGate = mapdata::sampleMap();
    noGate.teleporters.clear();
    ASSERT_NE(enterMap("plain", noGate), nullptr);
    makeHero(CCPoint(200, 384));
    RecordingRequester requester;
    move()->moveToMap("island", &requester, true, CCPoint(10, 10));
    EXPECT_EQ(requester.brokenOff, 1);
    EXPECT_FALSE(move()->getFindingWay());

    move()->moveToMap("mapB", &requester, true, CCPoint(10, 10));
    EXPECT_EQ(requester.brokenOff, 2) << "no gate and no NPC lead there";
    EXPECT_FALSE(move()->getIsMoving());
    EXPECT_TRUE(requestsOf(kAutoControlReq).empty());
}

TEST_F(RouteTest, SavedRequestStartsOnItsMapAndARouteToTheCurrentMapWalksStraightThere) {
    loadTopology();
    ASSERT_NE(enterMap("plain"), nullptr);
    makeHero(CCPoint(200, 384));
    RecordingRequester requester;
    move()->saveMapPos("mapC", 300, 200, &requester);
    move()->movetoNextMap();
    EXPECT_FALSE(move()->getFindingWay()) << "saved for another map";

    ASSERT_NE(enterMap("mapC"), nullptr);
    move()->movetoNextMap();
    EXPECT_TRUE(move()->getFindingWay());
    EXPECT_EQ(move()->getRequester(), &requester);
    EXPECT_TRUE(move()->getSavedMapName().empty());
    EXPECT_TRUE(move()->getFullRoute().empty()) << "no map change on the way";
    expectPoint(move()->getDestination(), CCPoint(300, 568));
    advance(2);
    EXPECT_EQ(requester.finished, 1);

    // A requester that gives no point on the last map breaks the route off.
    requester.target = CCPoint();
    move()->moveToMap("mapC", &requester, true, CCPoint());
    EXPECT_EQ(requester.brokenOff, 1);
}
