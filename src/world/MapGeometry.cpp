/*
 * Answers whether a point or a straight walk touches the blocked polygons of a map. Everything
 * rests on segmentsCross: the point test counts crossings along rays, the region test adds a
 * blocked band at the map's border, and the walk test checks each polygon edge. Polygons are
 * closed implicitly, the last point being joined to the first. The arithmetic is done in double,
 * though the points hold floats.
 */
#include "world/MapGeometry.h"

#include <cmath>

using cocos2d::CCPoint;

namespace {

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

}  // namespace

bool MapGeometry::segmentsCross(const CCPoint& a1, const CCPoint& a2, const CCPoint& b1, const CCPoint& b2,
                                CCPoint* at) {
    const double rx = double(a2.x) - a1.x, ry = double(a2.y) - a1.y;
    const double sx = double(b2.x) - b1.x, sy = double(b2.y) - b1.y;
    const double d = cross(rx, ry, sx, sy);
    // Parallel segments never count as crossing, even when they overlap, and neither does one of
    // zero length.
    if (d == 0) return false;
    const double qx = double(b1.x) - a1.x, qy = double(b1.y) - a1.y;
    // For (0,0)-(10,0) and (4,-5)-(4,5), d is 100, t is 0.4 and u is 0.5, which puts the crossing
    // at (4,0).
    const double t = cross(qx, qy, sx, sy) / d;  // along a
    const double u = cross(qx, qy, rx, ry) / d;  // along b
    // The end of b is left out so that a corner shared by two polygon edges counts for one of them
    // only.
    if (t < 0 || t > 1 || u < 0 || u >= 1) return false;
    if (at) *at = CCPoint(float(a1.x + t * rx), float(a1.y + t * ry));
    return true;
}

int MapGeometry::intersectCountWithExtend(const CCPoint& from, const CCPoint& to, const MapPolygon& polygon) {
    int count = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const CCPoint& previous = polygon[i == 0 ? polygon.size() - 1 : i - 1];
        if (segmentsCross(from, to, previous, polygon[i])) ++count;
    }
    return count;
}

bool MapGeometry::isPointInPolygon(const CCPoint& p, const MapPolygon& polygon) {
    if (polygon.empty()) return false;
    static const CCPoint rays[] = {CCPoint(kRayLength, kRayLength), CCPoint(-kRayLength, -kRayLength),
                                   CCPoint(-kRayLength, kRayLength), CCPoint(kRayLength, -kRayLength),
                                   CCPoint(kRayLength, 0)};
    int odd = 0;
    for (const CCPoint& ray : rays) {
        if (intersectCountWithExtend(p, CCPoint(p.x + ray.x, p.y + ray.y), polygon) % 2 == 1) ++odd;
    }
    // An odd count means inside. At least three of the five rays must agree, so one ray misled by
    // a corner is outvoted. The rays must be long enough to leave the polygon.
    return odd > 2;
}

bool MapGeometry::isPointInCollisionRegion(const CCPoint& p, const std::vector<MapPolygon>& polygons, float mapWidth,
                                           float mapHeight) {
    if (p.x <= kEdgeBand || p.x >= mapWidth - kEdgeBand || p.y <= kEdgeBand || p.y >= mapHeight - kEdgeBand) {
        return true;
    }
    for (const MapPolygon& polygon : polygons) {
        if (isPointInPolygon(p, polygon)) return true;
    }
    return false;
}

bool MapGeometry::isWaylineIntersectCollisionLine(const CCPoint& from, const CCPoint& to,
                                                  const std::vector<MapPolygon>& polygons, float mapWidth,
                                                  float mapHeight) {
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Without this a walk of no length would divide by zero below.
    if (d == 0) return false;
    // The test starts a little behind the walker, so that an edge right at its feet is still
    // crossed.
    const CCPoint start(float(from.x - dx * (kWaylineBackStep / d)), float(from.y - dy * (kWaylineBackStep / d)));
    const double h = std::hypot(double(from.x) - start.x, double(from.y) - start.y);
    int startInCollision = -1;  // worked out on first need
    for (const MapPolygon& polygon : polygons) {
        for (size_t i = 0; i < polygon.size(); ++i) {
            const CCPoint& previous = polygon[i == 0 ? polygon.size() - 1 : i - 1];
            CCPoint c;
            if (!segmentsCross(start, to, previous, polygon[i], &c)) continue;
            const double g = std::hypot(double(c.x) - start.x, double(c.y) - start.y);
            // This crossing lies behind the real starting point and does not block.
            if (g < h) continue;
            // A crossing at least one unit ahead blocks: a distance of 1.3 becomes 1, while 0.6
            // becomes 0 and goes on to the check below.
            if (int(g - h) != 0) return true;
            if (startInCollision < 0) {
                startInCollision = isPointInCollisionRegion(start, polygons, mapWidth, mapHeight) ? 1 : 0;
            }
            // An edge at the walker's feet blocks only if the point behind is free; otherwise the
            // walk may be leaving a blocked region, and the remaining edges decide.
            if (!startInCollision) return true;
        }
    }
    return false;
}
