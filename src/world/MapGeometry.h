// The map's collision geometry: segment crossings, points in polygons and the collision region,
// and the straight way-line test. One crossing rule serves all of them, so the movement, the
// path search and the map layer always agree on what blocks.
#pragma once
#include <vector>

#include "core/CCGeometry.h"
#include "world/MapFile.h"

class MapGeometry {
public:
    // Pixels along the map's edge that count as collision.
    static constexpr float kEdgeBand = 40;
    // How far the way line is extended backwards before it is tested.
    static constexpr float kWaylineBackStep = 10;
    static constexpr float kRayLength = 10000;

    // Whether segment a1-a2 crosses edge b1-b2. Parallel segments never cross; the edge's own end
    // point is left to the next edge, so a crossing through a shared corner counts once.
    static bool segmentsCross(const cocos2d::CCPoint& a1, const cocos2d::CCPoint& a2, const cocos2d::CCPoint& b1,
                              const cocos2d::CCPoint& b2, cocos2d::CCPoint* at = nullptr);
    // Edges of the polygon (last to first, then in order) crossed by the segment.
    static int intersectCountWithExtend(const cocos2d::CCPoint& from, const cocos2d::CCPoint& to,
                                        const MapPolygon& polygon);
    // Five rays from p; inside when more than two cross an odd number of edges. False when empty.
    static bool isPointInPolygon(const cocos2d::CCPoint& p, const MapPolygon& polygon);
    // The 40-pixel band along the map's edge, or inside any polygon.
    static bool isPointInCollisionRegion(const cocos2d::CCPoint& p, const std::vector<MapPolygon>& polygons,
                                         float mapWidth, float mapHeight);
    // Whether walking straight from from to to runs into a collision edge. The line is extended
    // 10 pixels backwards; crossings behind from are ignored, and one within a pixel of from blocks
    // only when the extended start lies outside the collision region (a walker standing on an edge
    // may leave it). A line of no length is never blocked.
    static bool isWaylineIntersectCollisionLine(const cocos2d::CCPoint& from, const cocos2d::CCPoint& to,
                                                const std::vector<MapPolygon>& polygons, float mapWidth,
                                                float mapHeight);
};
