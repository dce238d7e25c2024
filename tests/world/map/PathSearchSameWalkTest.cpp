// The path search and the indexed way-line test give exactly what the plain forms give (open
// list scanned for its minimum, every edge tested): over mazes, open fields and long walls,
// and over odd waypoint data.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "PathMaps.h"
#include "world/CollisionGrid.h"
#include "world/GMapLayer.h"
#include "world/GPathFinder.h"
#include "world/MapGeometry.h"

using cocos2d::CCPoint;

namespace {

// Gives up one reference to the layer at the end of its scope, also when a failed ASSERT leaves
// the test early. It must be built in place and not copied, since each copy would release the
// layer again.
struct Released {
    GMapLayer* layer;
    ~Released() { layer->release(); }
};

// Turns a walk into text so that one comparison covers length, order and points, and a failure
// prints both walks. std::to_string gives six decimals, so (1.5, 2) reads "(1.500000,2.000000)".
// An empty walk gives an empty string, so two searches that find nothing agree.
std::string describe(const std::vector<CCPoint>& path) {
    std::string s;
    for (const CCPoint& p : path) s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    return s;
}

// Point for point, and the plain search's walk is one the map allows.
void expectSameWalk(GPathFinder& finder, GMapLayer* layer, const CCPoint& from, const CCPoint& to,
                    const std::string& name) {
    // The list scan is the yardstick and runs on the same layer just before the fast search, so
    // marks it left behind could also reach the second search.
    const std::vector<CCPoint> plain = GPathFinder::findNavigatorPathByListScan(layer, from, to);
    const std::vector<CCPoint> fast = finder.findNavigatorPath(layer, from, to);
    ASSERT_EQ(describe(fast), describe(plain)) << name;
    // Runs after both searches, so open or closed marks left by either one fail here. An ASSERT in
    // this helper returns only from the helper; the calling loop goes on to its next query.
    for (const Navigator& n : layer->getNavigators()) ASSERT_EQ(n.opened + n.closed, 0) << name;
}

// The yardstick for the line tests: it hands the polygons themselves to the geometry routine and
// so goes through none of the layer's edge index.
bool plainBlocked(GMapLayer* layer, const CCPoint& from, const CCPoint& to) {
    return MapGeometry::isWaylineIntersectCollisionLine(from, to, layer->getPolygons(), float(layer->getMapWidth()),
                                                        float(layer->getMapHeight()));
}

}  // namespace

TEST(PathSearchSameWalk, MapsAndQueriesGiveThePlainSearchsWalk) {
    struct Case {
        pathmaps::Kind kind;
        int side;
        uint32_t seed;
    };
    const Case cases[] = {
        {pathmaps::Kind::Maze, 15, 1},      {pathmaps::Kind::Maze, 24, 2},   {pathmaps::Kind::Sparse, 15, 3},
        {pathmaps::Kind::Sparse, 24, 4},    {pathmaps::Kind::LongWalls, 15, 5}, {pathmaps::Kind::LongWalls, 24, 6},
        {pathmaps::Kind::Serpentine, 16, 7}, {pathmaps::Kind::Serpentine, 30, 8},
    };
    GPathFinder finder;  // one finder over every map: its scratch must not leak between searches
    for (const Case& c : cases) {
        // Declared inside the loop, so each layer is released before the next one is built, while
        // the finder lives on across them.
        Released map{pathmaps::layerOf(pathmaps::plan(c.kind, c.side, c.seed))};
        const std::string name = std::string(pathmaps::kindName(c.kind)) + " " + std::to_string(c.side);
        const std::vector<pathmaps::Query> queries = pathmaps::blockedQueries(map.layer, 25, c.seed);
        // Takes however many queries came back, but at least one is needed, because the corner and
        // outside cases below reuse the end of queries[0].
        for (size_t i = 0; i < queries.size(); ++i) {
            expectSameWalk(finder, map.layer, queries[i].first, queries[i].second, name + " query " + std::to_string(i));
        }
        // The end in sight of the start, a start on a wall's corner, and a start outside the map.
        const CCPoint a = map.layer->getNavigators()[0].getPoint();
        expectSameWalk(finder, map.layer, a, CCPoint(a.x + 30, a.y + 20), name + " in sight");
        const CCPoint corner = map.layer->getPolygons().front().front();
        // A start on a corner touches two wall edges at once, where a strict and a loose
        // comparison in the intersection test would give different answers.
        expectSameWalk(finder, map.layer, corner, queries[0].second, name + " from a corner");
        expectSameWalk(finder, map.layer, CCPoint(-500, -500), queries[0].second, name + " from outside");
    }
}

TEST(PathSearchSameWalk, OddWaypointDataGivesThePlainSearchsWalk) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*edit)(std::vector<Navigator>&);
    };
    const Case cases[] = {
        {"links to missing waypoints", [](std::vector<Navigator>& w) {
             // With n waypoints the places run from 0 to n - 1, so n is the first missing one
             // above and -1 the first below. The edits need at least six waypoints, as w[5] is
             // written.
             w[3].setNeighborPoint(int16_t(w.size()), 10);
             w[5].setNeighborPoint(-1, 10);
         }},
        {"links twice and to itself", [](std::vector<Navigator>& w) {
             for (size_t i = 0; i < w.size(); i += 3) {
                 // A link from a waypoint to itself, then a second link to its first neighbour
                 // with length 5, so one pair can carry two different costs.
                 w[i].setNeighborPoint(int16_t(i), 1);
                 if (!w[i].getNeighborId().empty()) w[i].setNeighborPoint(w[i].getNeighborId()[0], 5);
             }
         }},
        {"equal costs everywhere", [](std::vector<Navigator>& w) {
             // With each link costing 1, many routes tie, and the walk then depends on the order
             // in which equal entries leave the open list. The new list is sized by the ids to
             // keep ids and lengths in step.
             for (Navigator& n : w) n.setNeighborLen(std::vector<int16_t>(n.getNeighborId().size(), 1));
         }},
        {"no links", [](std::vector<Navigator>& w) {
             // Ids and lengths are cleared together. Without links the search cannot step from one
             // waypoint to another.
             for (Navigator& n : w) n.setNeighborId({}), n.setNeighborLen({});
         }},
        {"indices that are not places", [](std::vector<Navigator>& w) {
             // Turns the numbering round: among 10 waypoints, index 3 becomes 10 - 1 - 3 = 6. Code
             // that takes a waypoint's index for its place in the list would then read the wrong
             // entry.
             for (Navigator& n : w) n.setIndex(int32_t(w.size()) - 1 - n.getIndex());
         }},
    };
    GPathFinder finder;
    for (const Case& c : cases) {
        for (pathmaps::Kind kind : {pathmaps::Kind::Maze, pathmaps::Kind::LongWalls, pathmaps::Kind::Serpentine}) {
            Released map{pathmaps::layerOf(pathmaps::plan(kind, 12, 9))};
            // Picked before the edit, so the queries come from the map as it was built and not
            // from the odd data.
            const std::vector<pathmaps::Query> queries = pathmaps::blockedQueries(map.layer, 10, 11);
            // Edited as a copy and handed back through setNavigators; the next test writes into
            // the layer's own list instead.
            std::vector<Navigator> waypoints = map.layer->getNavigators();
            c.edit(waypoints);
            map.layer->setNavigators(waypoints);
            for (size_t i = 0; i < queries.size(); ++i) {
                expectSameWalk(finder, map.layer, queries[i].first, queries[i].second,
                               std::string(c.name) + " " + pathmaps::kindName(kind) + " " + std::to_string(i));
            }
        }
    }
}

// The search reads the waypoints from a flat copy the map keeps; the map hands its list out for
// writing, so every way of writing it between two searches must reach the next search.
TEST(PathSearchSameWalk, WaypointsWrittenInPlaceReachTheNextSearch) {
    struct Case {
        const char* name;
        // The second argument is the place in the list of a waypoint on the walk found before the
        // edit.
        void (*edit)(std::vector<Navigator>& w, size_t onWalk);
    };
    const Case cases[] = {
        {"links dropped", [](std::vector<Navigator>& w, size_t i) { w[i].setNeighborId({}); }},
        {"lengths changed", [](std::vector<Navigator>& w, size_t i) {
             // Only the links leaving this waypoint become dear; links from its neighbours to it
             // keep their lengths.
             w[i].setNeighborLen(std::vector<int16_t>(w[i].getNeighborId().size(), 3000));
         }},
        {"a link added", [](std::vector<Navigator>& w, size_t i) { w[i].setNeighborPoint(int16_t(w.size() - 1), 1); }},
        {"moved", [](std::vector<Navigator>& w, size_t i) { w[i].setPoint(w[0].getPoint()); }},
        {"assigned another", [](std::vector<Navigator>& w, size_t i) { w[i] = w[w.size() - 1 - i]; }},
        {"swapped", [](std::vector<Navigator>& w, size_t i) { std::swap(w[i], w[(i + 1) % w.size()]); }},
        {"index changed", [](std::vector<Navigator>& w, size_t i) { w[i].setIndex(0); }},
        {"one added", [](std::vector<Navigator>& w, size_t i) {
             // The new waypoint's index is the size before it is added, which is its place: with
             // 40 waypoints it gets 40, and the link back below uses 41 - 1 = 40. Growing may move
             // the whole list to new memory, so elements are reached by place and not through kept
             // references.
             w.emplace_back(int32_t(w.size()), w[i].getPoint());
             w.back().setNeighborPoint(int16_t(i), 1);
             w[i].setNeighborPoint(int16_t(w.size() - 1), 1);
         }},
        {"the last taken away", [](std::vector<Navigator>& w, size_t) { w.pop_back(); }},
        {"list replaced", [](std::vector<Navigator>& w, size_t i) {
             // The change is made in a copy and arrives by swapping buffers, so no element of the
             // layer's own list is written. Noticing it takes more than watching the elements'
             // setters.
             std::vector<Navigator> other = w;
             other[i].setNeighborId({});
             w.swap(other);
         }},
    };
    GPathFinder finder;
    // Ten edits on two kinds of map make 20 runs, of which at least 10 must end in a different
    // walk.
    int changed = 0;
    for (const Case& c : cases) {
        for (pathmaps::Kind kind : {pathmaps::Kind::Maze, pathmaps::Kind::Serpentine}) {
            Released map{pathmaps::layerOf(pathmaps::plan(kind, 14, 5))};
            const std::string name = std::string(c.name) + " " + pathmaps::kindName(kind);
            const pathmaps::Query q = pathmaps::blockedQueries(map.layer, 1, 3)[0];
            // Must come before the edit: this search makes the layer read its waypoints, so there
            // is something stale to catch afterwards.
            const std::vector<CCPoint> before = finder.findNavigatorPath(map.layer, q.first, q.second);
            // Three points mean start, at least one waypoint and end, which makes before[1] a
            // waypoint and not the end.
            ASSERT_GE(before.size(), 3u) << name;
            // A waypoint the walk takes, so that most edits change the walk.
            std::vector<Navigator>& waypoints = map.layer->getNavigators();
            size_t onWalk = 0;
            // Stops at the waypoint with exactly the coordinates of before[1]. The bound onWalk +
            // 1 < size keeps the result a valid place even without a match: it then ends on the
            // last waypoint.
            while (onWalk + 1 < waypoints.size() && !(waypoints[onWalk].getPoint().x == before[1].x &&
                                                      waypoints[onWalk].getPoint().y == before[1].y)) {
                ++onWalk;
            }
            // Writes straight into the layer's list; no setter of the layer is called to announce
            // the change.
            c.edit(waypoints, onWalk);
            expectSameWalk(finder, map.layer, q.first, q.second, name);
            changed += describe(finder.findNavigatorPath(map.layer, q.first, q.second)) != describe(before) ? 1 : 0;
        }
    }
    // Most edits change the walk, so a search on the stale copy would have shown.
    EXPECT_GE(changed, 10);
}

TEST(PathSearchSameWalk, IndexedWaylineTestAnswersAsEveryEdge) {
    // The maze and the field take the edge grid; the walls are few enough for the flat pass.
    for (pathmaps::Kind kind : {pathmaps::Kind::Maze, pathmaps::Kind::Sparse, pathmaps::Kind::LongWalls}) {
        Released map{pathmaps::layerOf(pathmaps::plan(kind, 20, 3))};
        GMapLayer* layer = map.layer;
        std::vector<CCPoint> corners;
        for (const MapPolygon& polygon : layer->getPolygons()) corners.insert(corners.end(), polygon.begin(), polygon.end());
        std::mt19937 random(5);
        // Reaches 100 pixels past the map's width on both sides and serves for x and y alike, so
        // some lines start or end outside the map.
        std::uniform_real_distribution<float> anywhere(-100, float(layer->getMapWidth()) + 100);
        // Free points, wall corners, points on edges, and short hops beside them.
        auto pick = [&]() {
            const CCPoint c = corners[random() % corners.size()], d = corners[random() % corners.size()];
            switch (random() % 4) {
                case 0: return CCPoint(anywhere(random), anywhere(random));
                case 1: return c;
                // Halfway in x between two corners, at the height of the first: (100, 200) and
                // (300, 500) give (200, 200). When both end the same level edge, the point lies on
                // that edge.
                case 2: return CCPoint((c.x + d.x) / 2, c.y);
                // The remainder 0 to 20 becomes an offset of -10 to 10. The cast to int comes
                // before the subtraction, because the generator's values are unsigned and 3 - 10
                // would wrap round.
                default: return CCPoint(c.x + float(int(random() % 21) - 10), c.y + float(int(random() % 21) - 10));
            }
        };
        int blocked = 0;
        for (int i = 0; i < 4000; ++i) {
            // Every third line is a hop of 11 pixels to the right, which long random lines would
            // hardly ever produce.
            const CCPoint from = pick(), to = i % 3 == 0 ? CCPoint(from.x + 11, from.y) : pick();
            const bool want = plainBlocked(layer, from, to);
            ASSERT_EQ(layer->isWaylineIntersectCollisionLine(from, to), want)
                << pathmaps::kindName(kind) << " (" << from.x << "," << from.y << ")-(" << to.x << "," << to.y << ")";
            blocked += want ? 1 : 0;
        }
        // Both answers must turn up more than 400 times in 4000 lines, or a test that gave one
        // fixed answer could pass.
        EXPECT_GT(blocked, 400) << pathmaps::kindName(kind);
        EXPECT_GT(4000 - blocked, 400) << pathmaps::kindName(kind);
        // New polygons take effect at once.
        const pathmaps::Query q = pathmaps::blockedQueries(layer, 1, 1)[0];
        // The 4000 lines before this have already used the old edges. The query was blocked by
        // them, so an index kept past setPolygons would still answer true.
        layer->setPolygons({});
        EXPECT_FALSE(layer->isWaylineIntersectCollisionLine(q.first, q.second));
    }
}

TEST(PathSearchSameWalk, WhatTheWallsAroundAPointHideIsBlockedBothWays) {
    for (pathmaps::Kind kind : {pathmaps::Kind::Maze, pathmaps::Kind::Sparse, pathmaps::Kind::LongWalls}) {
        Released map{pathmaps::layerOf(pathmaps::plan(kind, 16, 4))};
        GMapLayer* layer = map.layer;
        std::mt19937 random(8);
        std::uniform_real_distribution<float> anywhere(0, float(layer->getMapWidth()));
        const std::vector<CCPoint> corners = layer->getPolygons().front();
        int hidden = 0, enclosed = 0;
        for (int c = 0; c < 60; ++c) {
            // Free points, waypoints (the middles of the maze's cells), and points right on and
            // beside a wall's corner.
            const std::vector<Navigator>& waypoints = layer->getNavigators();
            // Moves the corner sideways by -2 to 2 pixels: c = 3 gives +1, while c = 12 gives 12 %
            // 5 - 2 = 0, right on the corner.
            const CCPoint centre = c % 3 == 0   ? CCPoint(corners[size_t(c) % corners.size()].x + float(c % 5) - 2,
                                                          corners[size_t(c) % corners.size()].y)
                                   : c % 3 == 1 ? waypoints[random() % waypoints.size()].getPoint()
                                                : CCPoint(anywhere(random), anywhere(random));
            const SightFan fan(layer->collisionGrid(), centre);
            // A finite bound means walls close the centre in all round; an infinite one leaves the
            // check below without effect.
            enclosed += std::isfinite(fan.hidesAllBeyond()) ? 1 : 0;
            for (int i = 0; i < 300; ++i) {
                const CCPoint p(anywhere(random), anywhere(random));
                // Worked out in double and compared as a squared distance, without a root: a point
                // 60 by 80 away counts as 10000, not 100.
                const double x = double(p.x) - centre.x, y = double(p.y) - centre.y;
                // Closed in all round: whatever lies past the walls is hidden.
                if (x * x + y * y > fan.hidesAllBeyond()) {
                    ASSERT_TRUE(fan.hides(p)) << pathmaps::kindName(kind) << " " << c;
                }
                // The fan promises one thing only: what it hides is blocked. A point it does not
                // hide may be blocked or free, so nothing is checked for it.
                if (!fan.hides(p)) continue;
                ++hidden;
                ASSERT_TRUE(plainBlocked(layer, centre, p)) << pathmaps::kindName(kind) << " from the centre, " << c;
                ASSERT_TRUE(plainBlocked(layer, p, centre)) << pathmaps::kindName(kind) << " to the centre, " << c;
            }
        }
        // Guards against a fan that hides next to nothing, which would pass the checks above: more
        // than 1000 of the 60 x 300 = 18000 points must be hidden.
        EXPECT_GT(hidden, 1000) << pathmaps::kindName(kind);
        if (kind == pathmaps::Kind::Maze) {
            EXPECT_GT(enclosed, 0);
        }
    }
}

// Lines from a point or to it, tested only against the edges in their direction, answer as every
// edge: from free points, wall corners, points on an edge and a pixel beside one, to points of
// the same kinds.
TEST(PathSearchSameWalk, EdgesByDirectionAnswerAsEveryEdge) {
    for (pathmaps::Kind kind : {pathmaps::Kind::Maze, pathmaps::Kind::Sparse, pathmaps::Kind::Serpentine}) {
        Released map{pathmaps::layerOf(pathmaps::plan(kind, 16, 6))};
        GMapLayer* layer = map.layer;
        std::vector<CCPoint> corners;
        for (const MapPolygon& polygon : layer->getPolygons()) corners.insert(corners.end(), polygon.begin(), polygon.end());
        std::mt19937 random(12);
        std::uniform_real_distribution<float> anywhere(-50, float(layer->getMapWidth()) + 50);
        auto pick = [&](int how) {
            const CCPoint c = corners[random() % corners.size()];
            const CCPoint d = corners[random() % corners.size()];
            // A negative number has a remainder of 0 or below, such as -7 % 5 = -2, and falls to
            // the default case, so a raw random value can be passed in.
            switch (how % 5) {
                case 0: return CCPoint(anywhere(random), anywhere(random));
                case 1: return c;
                case 2: return CCPoint((c.x + d.x) / 2, c.y);
                case 3: return CCPoint(c.x + float(int(random() % 7) - 3), c.y + float(int(random() % 7) - 3));
                default: return CCPoint(c.x + 0.5f, c.y - 1.0f);
            }
        };
        SightBins bins;
        int blocked = 0, lines = 0;
        for (int c = 0; c < 40; ++c) {
            // Counting c through the five kinds gives eight centres of each.
            const CCPoint centre = pick(c);
            // The bins hold the edges as seen from this one centre, so they are rebuilt for each
            // centre, and each line asked of them below has the centre at one end.
            bins.build(layer->collisionGrid().edges(), centre);
            for (int i = 0; i < 200; ++i) {
                // Every seventh point lies within two pixels in x and one in y of the centre,
                // where a tiny shift changes the direction most: i = 7 gives 7 % 5 - 2 = 0,
                // straight along y.
                const CCPoint p = i % 7 == 0 ? CCPoint(centre.x + float(i % 5) - 2, centre.y + 1) : pick(int(random()));
                const std::string at = std::string(pathmaps::kindName(kind)) + " centre (" + std::to_string(centre.x) +
                                       "," + std::to_string(centre.y) + ") point (" + std::to_string(p.x) + "," +
                                       std::to_string(p.y) + ")";
                const float w = float(layer->getMapWidth()), h = float(layer->getMapHeight());
                // Each direction has its own expected answer, so the test does not assume that
                // swapping the ends leaves the result alone.
                const bool out = plainBlocked(layer, centre, p), in = plainBlocked(layer, p, centre);
                ASSERT_EQ(bins.blocked(centre, p, layer->getPolygons(), w, h), out) << "from the " << at;
                ASSERT_EQ(bins.blocked(p, centre, layer->getPolygons(), w, h), in) << "to the " << at;
                blocked += int(out) + int(in);
                lines += 2;
            }
        }
        // 40 centres x 200 points x 2 directions make 16000 lines: more than 1600 must be blocked
        // and more than 800 free.
        EXPECT_GT(blocked, lines / 10) << pathmaps::kindName(kind);
        EXPECT_GT(lines - blocked, lines / 20) << pathmaps::kindName(kind);
    }
}
