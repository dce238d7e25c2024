/*
 * Generates maps for the path search and sets up layers and walks to try on them. plan() seeds one
 * random generator and hands it to a map builder, which places waypoints through Grid and adds
 * links and wall polygons to its MapPlan. layerOf() sends that plan through the map file writer
 * and parser and fills a layer from the result; blockedQueries() then draws walks on such a layer.
 * The order of the random draws decides the map, so adding or moving one changes what a given seed
 * produces.
 */
#include "PathMaps.h"

#include <random>

#include "world/GMapLayer.h"
#include "world/MapFile.h"
#include "world/Navigator.h"

namespace pathmaps {

namespace {

constexpr int kStep = 200;

mapdata::Polygon box(int x0, int y0, int x1, int y1) {
    auto p = [](int x, int y) { return mapdata::Point{int16_t(x), int16_t(y)}; };
    // The corners run top-left, top-right, bottom-right, bottom-left; the walled() test in walls()
    // reads the box's edges from these positions.
    return {0, {p(x0, y0), p(x1, y0), p(x1, y1), p(x0, y1)}};
}

struct Grid {
    int side;
    mapdata::MapPlan plan;
    explicit Grid(int s) : side(s) {
        // Leaves one step of margin round the grid. With side 9 the size is 2000, which gives 2000
        // / 32 + 1 = 63 columns and a map width of 62 * 32 = 1984. Coordinates are stored as
        // int16_t, so sides up to 162 keep them in range.
        const int size = (side + 1) * kStep;
        plan.columns = int16_t(size / 32 + 1);
        plan.rows = plan.columns;
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) plan.waypoints.push_back({int16_t(x(column)), int16_t(y(row))});
        }
    }
    static int x(int column) { return kStep + column * kStep; }
    static int y(int row) { return kStep + row * kStep; }
    // Matches the row-by-row order in which the constructor pushes the waypoints: with side 5,
    // column 2 of row 1 is waypoint 7.
    int16_t at(int column, int row) const { return int16_t(row * side + column); }
    void link(int c0, int r0, int c1, int r1, int length) { plan.links.push_back({at(c0, r0), at(c1, r1), int16_t(length)}); }
};

// A maze dug from one corner, then one wall in eight knocked out so that walks have rivals of
// equal cost.
mapdata::MapPlan maze(int side, std::mt19937& random) {
    Grid grid(side);
    const int cells = side * side;
    std::vector<uint8_t> visited(size_t(cells), 0);
    // open[cell] bit 0: passage to the right, bit 1: passage downwards.
    std::vector<uint8_t> open(size_t(cells), 0);
    // Depth-first digging with its own stack instead of recursion, so a large side cannot exhaust
    // the call stack. Each cell is entered once, which makes the passages a tree that reaches
    // every cell.
    std::vector<int> stack{0};
    visited[0] = 1;
    while (!stack.empty()) {
        const int cell = stack.back();
        const int column = cell % side, row = cell / side;
        int choices[4], n = 0;
        if (column > 0 && !visited[size_t(cell - 1)]) choices[n++] = cell - 1;
        if (column + 1 < side && !visited[size_t(cell + 1)]) choices[n++] = cell + 1;
        if (row > 0 && !visited[size_t(cell - side)]) choices[n++] = cell - side;
        if (row + 1 < side && !visited[size_t(cell + side)]) choices[n++] = cell + side;
        if (n == 0) {
            stack.pop_back();
            continue;
        }
        const int next = choices[random() % uint32_t(n)];
        const int low = std::min(cell, next);
        // A passage is stored in the lower-numbered of its two cells. With side 5, digging from 8
        // to 7 sets bit 0 of cell 7, and from 7 to 12 sets bit 1 of cell 7.
        open[size_t(low)] |= (next - cell == 1 || cell - next == 1) ? 1 : 2;
        visited[size_t(next)] = 1;
        stack.push_back(next);
    }
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            uint8_t& o = open[size_t(row * side + column)];
            // The edge test comes first, so no number is drawn for a neighbour that does not
            // exist. Walls already open use up a draw too.
            if (column + 1 < side && random() % 8 == 0) o |= 1;
            if (row + 1 < side && random() % 8 == 0) o |= 2;
            const int x = Grid::x(column), y = Grid::y(row);
            if (column + 1 < side) {
                if (o & 1) grid.link(column, row, column + 1, row, kStep);
                else grid.plan.polygons.push_back(box(x + 95, y - 100, x + 105, y + 100));
            }
            if (row + 1 < side) {
                if (o & 2) grid.link(column, row, column, row + 1, kStep);
                else grid.plan.polygons.push_back(box(x - 100, y + 95, x + 100, y + 105));
            }
        }
    }
    return grid.plan;
}

// Eight-way links; a rock in one quad in sixteen, which cuts that quad's diagonals.
mapdata::MapPlan sparse(int side, std::mt19937& random) {
    Grid grid(side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            if (column + 1 < side) grid.link(column, row, column + 1, row, kStep);
            if (row + 1 < side) grid.link(column, row, column, row + 1, kStep);
            // The last column and row have no full quad to their lower right, so they get neither
            // rock nor diagonals.
            if (column + 1 >= side || row + 1 >= side) continue;
            const int cx = Grid::x(column) + kStep / 2, cy = Grid::y(row) + kStep / 2;
            if (random() % 16 == 0) {
                // The rock reaches 40 from the quad's centre while the straight links run 100 away
                // from it, so only the diagonals are blocked.
                grid.plan.polygons.push_back(box(cx - 40, cy - 40, cx + 40, cy + 40));
            } else {
                // The diagonal of a 200-pixel quad is 282.84, cut to whole pixels.
                grid.link(column, row, column + 1, row + 1, 282);
                grid.link(column + 1, row, column, row + 1, 282);
            }
        }
    }
    return grid.plan;
}

// A wall below every `every`th row, open for `gap` cells at alternating ends, with short spurs
// hanging from every wall when asked.
mapdata::MapPlan walls(int side, std::mt19937& random, int every, int gap, bool spurs) {
    Grid grid(side);
    std::vector<uint8_t> wallBelow(size_t(side), 0);
    // With every = 7 the walls lie below rows 6, 13, 20 and so on; the last row gets none, as
    // nothing lies beneath it.
    for (int row = every - 1; row + 1 < side; row += every) wallBelow[size_t(row)] = 1;
    int wall = 0;
    for (int row = 0; row < side; ++row) {
        if (wallBelow[size_t(row)]) {
            const bool gapRight = wall++ % 2 == 0;
            const int y = Grid::y(row) + kStep / 2;
            // The closed end runs to the margin, so the way round is the gap alone. With side 20
            // and gap 2, a right-hand gap ends the wall at 3700, leaving columns 18 and 19 (x 3800
            // and 4000) open; a left-hand gap starts it at 500, leaving columns 0 and 1 open.
            const int x0 = gapRight ? 0 : Grid::x(gap) - kStep / 2;
            const int x1 = gapRight ? Grid::x(side - 1 - gap) + kStep / 2 : (side + 1) * kStep;
            grid.plan.polygons.push_back(box(x0, y - 5, x1, y + 5));
            // Spurs are 5 to 8 columns apart and keep away from both sides. Without spurs nothing
            // is drawn, so the seed has no effect on the map.
            for (int column = 3; spurs && column + 3 < side; column += 5 + int(random() % 4)) {
                const int x = Grid::x(column) + kStep / 2;
                // The spur hangs midway between two columns, crosses the next row of waypoints and
                // stops before the row after it, so it cuts one link and can be walked round.
                grid.plan.polygons.push_back(box(x - 5, y + 5, x + 5, y + kStep));
            }
        }
    }
    // Links wherever no wall lies across the middle of the way between two neighbours.
    auto walled = [&](int x, int y) {
        for (const mapdata::Polygon& p : grid.plan.polygons) {
            // One midpoint is enough to test, because walls and spurs are centred on the lines
            // midway between waypoints. The polygons must all be in place before this is used.
            if (p.points[0].x < x && x < p.points[1].x && p.points[0].y < y && y < p.points[2].y) return true;
        }
        return false;
    };
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const int x = Grid::x(column), y = Grid::y(row);
            if (column + 1 < side && !walled(x + kStep / 2, y)) grid.link(column, row, column + 1, row, kStep);
            if (row + 1 < side && !walled(x, y + kStep / 2)) grid.link(column, row, column, row + 1, kStep);
        }
    }
    return grid.plan;
}

}  // namespace

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Maze: return "maze";
        case Kind::Sparse: return "sparse";
        case Kind::LongWalls: return "long_walls";
        case Kind::Serpentine: return "serpentine";
    }
    return "?";
}

mapdata::MapPlan plan(Kind kind, int side, uint32_t seed) {
    std::mt19937 random(seed);
    switch (kind) {
        case Kind::Maze: return maze(side, random);
        case Kind::Sparse: return sparse(side, random);
        case Kind::LongWalls: return walls(side, random, 7, 2, true);
        case Kind::Serpentine: return walls(side, random, 5, 1, false);
    }
    return {};
}

GMapLayer* layerOf(const mapdata::MapPlan& plan) {
    MapFileData data;
    std::string error;
    const mapdata::Bytes file = mapdata::mapFile(plan);
    MapFile::parse(file.data(), uint32_t(file.size()), data, error);
    GMapLayer* layer = GMapLayer::create();
    // create() follows the cocos2d-x habit of returning an autoreleased object; this reference
    // keeps the layer alive after the pool is drained.
    layer->retain();
    layer->setMapWidth(data.mapWidth);
    layer->setMapHeight(data.mapHeight);
    layer->setPolygons(data.polygons);
    std::vector<Navigator> navigators;
    for (size_t i = 0; i < data.waypoints.size(); ++i) navigators.emplace_back(int32_t(i), data.waypoints[i]);
    for (const MapLink& link : data.links) {
        // The file lists a link once, but it can be walked both ways, so both ends learn of it.
        // The ends serve as indexes, so a plan given here must link existing waypoints only.
        navigators[size_t(link.a)].setNeighborPoint(link.b, link.length);
        navigators[size_t(link.b)].setNeighborPoint(link.a, link.length);
    }
    layer->setNavigators(navigators);
    return layer;
}

std::vector<Query> blockedQueries(GMapLayer* layer, int count, uint32_t seed) {
    std::mt19937 random(seed);
    const std::vector<Navigator>& waypoints = layer->getNavigators();
    // The standard leaves this distribution's algorithm open, so the same seed may give other
    // walks with another standard library.
    std::uniform_int_distribution<int> offset(-50, 50);
    auto near = [&]() {
        const cocos2d::CCPoint& w = waypoints[random() % waypoints.size()].getPoint();
        return cocos2d::CCPoint(w.x + float(offset(random)), w.y + float(offset(random)));
    };
    std::vector<Query> queries;
    // Pairs are drawn until enough of them pass, so the layer needs waypoints, and obstacles that
    // block some of the walks.
    while (int(queries.size()) < count) {
        const cocos2d::CCPoint from = near(), to = near();
        // An end inside an obstacle would make the walk impossible and not merely blocked, so such
        // pairs are drawn again.
        if (layer->isPointInCollisionRegion(from) || layer->isPointInCollisionRegion(to)) continue;
        if (layer->isWaylineIntersectCollisionLine(from, to)) queries.emplace_back(from, to);
    }
    return queries;
}

}  // namespace pathmaps
