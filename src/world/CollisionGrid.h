// The map's collision edges sorted into square cells, so that a way-line test only looks at the
// edges near the line. It answers exactly as the test over every edge: a line is blocked by any
// one crossing that counts, whichever edge is found first.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/CCGeometry.h"
#include "world/MapFile.h"

struct CollisionEdge {
    cocos2d::CCPoint a, b;
};

// One way-line test, edge by edge: the steps of MapGeometry::isWaylineIntersectCollisionLine for
// one edge at a time. Any edge that blocks decides the answer, so the edges may come in any order
// and any subset that holds every blocking edge gives the all-edges answer.
class WaylineProbe {
public:
    WaylineProbe(const cocos2d::CCPoint& from, const cocos2d::CCPoint& to, const std::vector<MapPolygon>& polygons,
                 float mapWidth, float mapHeight);
    // False for a line of no length: it is never blocked.
    bool hasLength() const { return m_hasLength; }
    bool blocks(const CollisionEdge& e);

private:
    cocos2d::CCPoint m_from, m_to, m_start;
    double m_rx = 0, m_ry = 0, m_h = -1;
    int m_startInCollision = -1;
    bool m_hasLength = false;
    const std::vector<MapPolygon>& m_polygons;
    float m_mapWidth, m_mapHeight;
};

class CollisionGrid {
public:
    using Edge = CollisionEdge;

public:
    static constexpr float kCellSize = 64;
    // Up to this many edges a line is tested against every edge: a flat pass is cheaper than
    // walking the cells.
    static constexpr size_t kFewEdges = 600;

    explicit CollisionGrid(const std::vector<MapPolygon>& polygons);

    // As MapGeometry::isWaylineIntersectCollisionLine over the polygons the grid was built from.
    bool isWaylineIntersectCollisionLine(const cocos2d::CCPoint& from, const cocos2d::CCPoint& to,
                                         const std::vector<MapPolygon>& polygons, float mapWidth,
                                         float mapHeight) const;

    size_t edgeCount() const { return m_edges.size(); }
    const std::vector<Edge>& edges() const { return m_edges; }

    // Calls visit(a, b) for every edge with a cell within radius of p (an edge may come more than once).
    template <typename Visit>
    void forEdgesNear(const cocos2d::CCPoint& p, float radius, Visit&& visit) const {
        if (m_edges.empty()) return;
        auto index = [this](double v, double origin, int count) {
            return std::clamp(int(std::floor((v - origin) / m_cellSize)), 0, count - 1);
        };
        const int c0 = index(p.x - radius, m_originX, m_columns), c1 = index(p.x + radius, m_originX, m_columns);
        const int r0 = index(p.y - radius, m_originY, m_rows), r1 = index(p.y + radius, m_originY, m_rows);
        for (int row = r0; row <= r1; ++row) {
            for (int column = c0; column <= c1; ++column) {
                const size_t cell = size_t(row) * size_t(m_columns) + size_t(column);
                for (uint32_t k = m_cellStart[cell]; k < m_cellStart[cell + 1]; ++k) {
                    const Edge& e = m_edges[m_cellEdges[k]];
                    visit(e.a, e.b);
                }
            }
        }
    }

private:
    // Calls visit(column, row) for every cell the segment a-b may touch, with a margin that
    // covers rounding, in order from a towards b; stops when visit returns true.
    template <typename Visit>
    bool forCellsAlong(const cocos2d::CCPoint& a, const cocos2d::CCPoint& b, Visit&& visit) const;

    std::vector<Edge> m_edges;
    double m_originX = 0, m_originY = 0, m_cellSize = kCellSize;
    int m_columns = 0, m_rows = 0;
    std::vector<uint32_t> m_cellStart;  // m_columns * m_rows + 1 offsets into m_cellEdges
    std::vector<uint32_t> m_cellEdges;
};

// What the walls near one point hide from it: the directions, seen from the centre, in which a
// straight line surely meets a collision edge at least two pixels away, with the distance the
// line must reach. A way line from the centre (or to it) in such a direction and long enough is
// blocked; any other is left to the full test. Margins keep the answer clear of rounding and of
// the test's one-pixel rule, so "hidden" is never said of a line the full test lets through.
class SightFan {
public:
    static constexpr float kRadius = 300;

    SightFan(const CollisionGrid& grid, const cocos2d::CCPoint& centre);
    bool hides(const cocos2d::CCPoint& p) const;
    // When the walls close the centre in all round: hides(p) holds for every p whose squared
    // distance from the centre is above this. Infinite otherwise.
    double hidesAllBeyond() const { return m_allBeyond; }

private:
    // Directions as CollisionGrid's stand-in angle (0 to 4), reach squared.
    struct Arc {
        double from, to, reach;
    };
    cocos2d::CCPoint m_centre;
    std::vector<Arc> m_arcs;  // sorted, disjoint
    double m_allBeyond;
};

// The map's edges sorted by their direction seen from one point, for the lines from that point
// or to it: such a line is tested only against the edges whose direction range holds the line's,
// and against those passing within a few pixels of the point (whose direction is unsure); each
// direction's edges come nearest first, so the test stops at the line's far end. Most edges are
// settled by which side of them the two ends lie on; only a line that passes near an edge's end
// or line takes the full test. The answer is the all-edges test's. Worth building
// once per search where a map has few edges.
class SightBins {
public:
    static constexpr int kBins = 256;

    void build(const std::vector<CollisionEdge>& edges, const cocos2d::CCPoint& centre);
    // The way-line test from `from` to `to`, one of which is the centre.
    bool blocked(const cocos2d::CCPoint& from, const cocos2d::CCPoint& to, const std::vector<MapPolygon>& polygons,
                 float mapWidth, float mapHeight) const;

private:
    // An edge as seen from the centre: its line as unit normal and offset, the centre's side
    // positive, and its direction range (stand-in angle, widened by the margin; may pass 4).
    struct View {
        double nx, ny, d, centreSide, low, high, nearest;
    };
    const std::vector<CollisionEdge>* m_edges = nullptr;
    cocos2d::CCPoint m_centre;
    std::vector<uint32_t> m_near;
    std::vector<uint32_t> m_binStart;  // kBins + 1 offsets into m_binEdges
    std::vector<uint32_t> m_binEdges;
    std::vector<uint32_t> m_count;
    std::vector<View> m_views;
    std::vector<uint32_t> m_byNearest;  // edge ids, nearest to the centre first
};
