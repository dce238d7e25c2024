// The map's collision edges sorted into square cells, so that a way-line test only looks at the
// edges near the line. It answers exactly as the test over every edge: a line is blocked by any
// one crossing that counts, whichever edge is found first.
#pragma once
#include <cstdint>
#include <vector>

#include "core/CCGeometry.h"
#include "world/MapFile.h"

class CollisionGrid {
public:
    static constexpr float kCellSize = 64;

    explicit CollisionGrid(const std::vector<MapPolygon>& polygons);

    // As MapGeometry::isWaylineIntersectCollisionLine over the polygons the grid was built from.
    bool isWaylineIntersectCollisionLine(const cocos2d::CCPoint& from, const cocos2d::CCPoint& to,
                                         const std::vector<MapPolygon>& polygons, float mapWidth,
                                         float mapHeight) const;

    size_t edgeCount() const { return m_edges.size(); }

private:
    struct Edge {
        cocos2d::CCPoint a, b;
    };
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
