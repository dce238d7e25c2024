// The waypoint search on real map files: direct view, no visible waypoint, the walk round an
// obstacle, ties and cheaper second routes in the open list, long walks past 16-bit costs, and
// no scratch left behind.
#include <gtest/gtest.h>

#include "MapWorld.h"
#include "world/GPathFinder.h"

using namespace cocos2d;
using maptest::MapWorld;

namespace {

// Layer points of a 1024 x 768 map are file points with y turned over.
CCPoint layer(float x, float mapY) { return CCPoint(x, 768 - mapY); }

std::vector<CCPoint> points(std::initializer_list<CCPoint> list) { return list; }

void expectPath(const std::vector<CCPoint>& got, const std::vector<CCPoint>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].x, want[i].x) << i;
        EXPECT_FLOAT_EQ(got[i].y, want[i].y) << i;
    }
}

void expectNoScratch(GMapLayer* map) {
    for (const Navigator& n : map->getNavigators()) {
        EXPECT_EQ(n.opened, 0);
        EXPECT_EQ(n.closed, 0);
        EXPECT_EQ(n.g, 0);
        EXPECT_EQ(n.h, 0);
        EXPECT_EQ(n.f, 0);
    }
}

}  // namespace

class GPathFinderTest : public MapWorld {
protected:
    GMapLayer* sample(const mapdata::MapPlan& plan = mapdata::sampleMap()) {
        writeMap("plain", plan);
        return makeMap("plain");
    }
    GPathFinder finder;
};

TEST_F(GPathFinderTest, StraightViewGivesStartAndEnd) {
    GMapLayer* map = sample();
    ASSERT_NE(map, nullptr);
    const CCPoint start = layer(200, 200), end = layer(300, 600);
    expectPath(finder.findNavigatorPath(start, end), points({start, end}));
    expectNoScratch(map);
}

TEST_F(GPathFinderTest, NoVisibleWaypointGivesNothingEvenInPlainView) {
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.waypoints = {{700, 600}};  // hidden behind the obstacle from the start below
    plan.links.clear();
    GMapLayer* map = sample(plan);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(finder.findNavigatorPath(layer(512, 150), layer(600, 150)).empty());
    expectNoScratch(map);
}

TEST_F(GPathFinderTest, WalksRoundTheObstacle) {
    GMapLayer* map = sample();
    ASSERT_NE(map, nullptr);
    // From left of the obstacle to right of it, at its middle height: start sees waypoints
    // 0, 6 and 7; the search goes over the top or the bottom corner pair.
    const CCPoint start = layer(250, 384), end = layer(780, 384);
    const std::vector<CCPoint> path = finder.findNavigatorPath(start, end);
    ASSERT_GE(path.size(), 3u);
    EXPECT_TRUE(path.front().equals(start));
    EXPECT_TRUE(path.back().equals(end));
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        EXPECT_FALSE(map->isWaylineIntersectCollisionLine(path[i], path[i + 1])) << "leg " << i;
    }
    // Both ways round cost the same (start to 0 or 6, then 150, 150); the tie goes to the
    // waypoint that entered the open list first, waypoint 0 (the top left corner).
    expectPath(path, points({start, layer(362, 234), layer(512, 234), layer(662, 234), end}));
    expectNoScratch(map);
}

TEST_F(GPathFinderTest, UnreachableEndGivesNothing) {
    GMapLayer* map = sample();
    ASSERT_NE(map, nullptr);
    // Inside the obstacle: no waypoint sees it.
    EXPECT_TRUE(finder.findNavigatorPath(layer(250, 384), layer(512, 384)).empty());
    expectNoScratch(map);
}

TEST_F(GPathFinderTest, CheaperSecondRouteChangesTheParent) {
    // A wall with a gap at its bottom; the end is behind the wall's right half. Waypoint 1 is
    // first reached over an expensive link from 0 and later more cheaply through 2.
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.polygons.pop_back();
    plan.polygons.push_back({0, {{500, 100}, {520, 100}, {520, 500}, {500, 500}}});  // wall x 500..520, y 100..500
    plan.waypoints = {{300, 300}, {600, 550}, {450, 550}};
    plan.links = {{0, 1, 2000}, {0, 2, 260}, {2, 1, 150}};
    GMapLayer* map = sample(plan);
    ASSERT_NE(map, nullptr);
    const CCPoint start = layer(250, 300), end = layer(700, 300);
    const std::vector<CCPoint> path = finder.findNavigatorPath(start, end);
    expectPath(path, points({start, layer(300, 300), layer(450, 550), layer(600, 550), end}));
    expectNoScratch(map);
}

TEST_F(GPathFinderTest, LongWalksPastSixteenBitCosts) {
    // Two walls across the map; the only way through is the file's links, whose lengths add up
    // far beyond what 16 bits hold.
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.polygons = {{0, {{350, 100}, {360, 100}, {360, 668}, {350, 668}}},
                     {0, {{500, 100}, {520, 100}, {520, 668}, {500, 668}}}};
    plan.waypoints = {{300, 300}, {450, 300}, {570, 300}};
    plan.links = {{0, 1, 30000}, {1, 2, 30000}};
    GMapLayer* map = sample(plan);
    ASSERT_NE(map, nullptr);
    const CCPoint start = layer(250, 300), end = layer(800, 300);
    expectPath(finder.findNavigatorPath(start, end),
               points({start, layer(300, 300), layer(450, 300), layer(570, 300), end}));
    expectNoScratch(map);
}

TEST_F(GPathFinderTest, StartWaypointSeesWaypointsInListOrder) {
    GMapLayer* map = sample();
    ASSERT_NE(map, nullptr);
    const Navigator start = GPathFinder::navigatorFromPoint(map, layer(250, 384));
    EXPECT_EQ(start.getIndex(), -1);
    EXPECT_TRUE(start.getUsable());
    EXPECT_EQ(start.getNeighborId(), (std::vector<int16_t>{0, 6, 7}));
    EXPECT_EQ(start.getNeighborLen(), (std::vector<int16_t>{187, 187, 112}));
    EXPECT_EQ(GPathFinder::navigatorFromIndex(map, 8), nullptr);
    EXPECT_EQ(GPathFinder::navigatorFromIndex(map, -1), nullptr);
}
