#include "world/CollisionGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "world/MapGeometry.h"

using cocos2d::CCPoint;

namespace {

// A stand-in for the angle of (x, y) from the x axis, counter-clockwise, in [0, 4): it grows
// with the angle, and costs one division.
double diamond(double x, double y) {
    if (y >= 0) return x >= 0 ? y / (x + y + 1e-300) : 1 - x / (-x + y);
    return x < 0 ? 2 - y / (-x - y) : 3 + x / (x - y);
}

// Crossings are worked out in doubles from float points; a pixel of margin keeps every cell a
// crossing can fall in.
constexpr double kMargin = 1;

}  // namespace

CollisionGrid::CollisionGrid(const std::vector<MapPolygon>& polygons) {
    for (const MapPolygon& polygon : polygons) {
        for (size_t i = 0; i < polygon.size(); ++i) {
            m_edges.push_back({polygon[i == 0 ? polygon.size() - 1 : i - 1], polygon[i]});
        }
    }
    if (m_edges.empty()) return;
    double minX = m_edges[0].a.x, minY = m_edges[0].a.y, maxX = minX, maxY = minY;
    for (const Edge& e : m_edges) {
        minX = std::min({minX, double(e.a.x), double(e.b.x)});
        minY = std::min({minY, double(e.a.y), double(e.b.y)});
        maxX = std::max({maxX, double(e.a.x), double(e.b.x)});
        maxY = std::max({maxY, double(e.a.y), double(e.b.y)});
    }
    m_originX = minX - 2 * kMargin;
    m_originY = minY - 2 * kMargin;
    // About two edges' worth of room per cell: small cells for a maze of short walls, large ones
    // for a few long walls, so that a line passes few cells of few edges. Map points are 16-bit,
    // so the grid stays small; a wider spread only makes cells coarser.
    const double area = std::max(1.0, (maxX - minX) * (maxY - minY));
    const double cell = std::max({double(kCellSize), std::min(512.0, std::sqrt(area / double(m_edges.size())) * 1.5),
                                  std::max(maxX - minX, maxY - minY) / 2048});
    m_cellSize = cell;
    m_columns = int((maxX + 2 * kMargin - m_originX) / cell) + 1;
    m_rows = int((maxY + 2 * kMargin - m_originY) / cell) + 1;
    std::vector<uint32_t> counts(size_t(m_columns) * size_t(m_rows) + 1, 0);
    for (const Edge& e : m_edges) {
        forCellsAlong(e.a, e.b, [&](int column, int row) {
            ++counts[size_t(row) * size_t(m_columns) + size_t(column)];
            return false;
        });
    }
    m_cellStart.assign(counts.size(), 0);
    uint32_t total = 0;
    for (size_t i = 0; i + 1 < counts.size(); ++i) {
        m_cellStart[i] = total;
        total += counts[i];
    }
    m_cellStart.back() = total;
    m_cellEdges.resize(total);
    std::vector<uint32_t> fill(m_cellStart.begin(), m_cellStart.end() - 1);
    for (size_t id = 0; id < m_edges.size(); ++id) {
        forCellsAlong(m_edges[id].a, m_edges[id].b, [&](int column, int row) {
            m_cellEdges[fill[size_t(row) * size_t(m_columns) + size_t(column)]++] = uint32_t(id);
            return false;
        });
    }
}

template <typename Visit>
bool CollisionGrid::forCellsAlong(const CCPoint& a, const CCPoint& b, Visit&& visit) const {
    const double ax = a.x - m_originX, ay = a.y - m_originY, bx = b.x - m_originX, by = b.y - m_originY;
    const double dx = bx - ax, dy = by - ay;
    const double lowX = std::min(ax, bx) - kMargin, highX = std::max(ax, bx) + kMargin;
    if (highX < 0 || lowX >= m_columns * m_cellSize) return false;
    const int firstColumn = std::max(0, int(std::floor(lowX / m_cellSize)));
    const int lastColumn = std::min(m_columns - 1, int(std::floor(highX / m_cellSize)));
    const bool rightwards = dx >= 0, upwards = dy >= 0;
    const int columnCount = lastColumn - firstColumn + 1;
    for (int step = 0; step < columnCount; ++step) {
        const int column = rightwards ? firstColumn + step : lastColumn - step;
        // The part of the segment over this column's x span, grown by the margin.
        const double x0 = std::max(lowX, column * m_cellSize), x1 = std::min(highX, (column + 1) * m_cellSize);
        double y0, y1;
        if (std::fabs(dx) < 1e-9) {
            y0 = std::min(ay, by);
            y1 = std::max(ay, by);
        } else {
            const double t0 = std::clamp((x0 - ax) / dx, 0.0, 1.0), t1 = std::clamp((x1 - ax) / dx, 0.0, 1.0);
            y0 = ay + t0 * dy;
            y1 = ay + t1 * dy;
            if (y0 > y1) std::swap(y0, y1);
        }
        y0 -= kMargin;
        y1 += kMargin;
        if (y1 < 0 || y0 >= m_rows * m_cellSize) continue;
        const int firstRow = std::max(0, int(std::floor(y0 / m_cellSize)));
        const int lastRow = std::min(m_rows - 1, int(std::floor(y1 / m_cellSize)));
        for (int r = 0; r <= lastRow - firstRow; ++r) {
            if (visit(column, upwards ? firstRow + r : lastRow - r)) return true;
        }
    }
    return false;
}

WaylineProbe::WaylineProbe(const CCPoint& from, const CCPoint& to, const std::vector<MapPolygon>& polygons,
                           float mapWidth, float mapHeight)
    : m_from(from), m_to(to), m_polygons(polygons), m_mapWidth(mapWidth), m_mapHeight(mapHeight) {
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0) return;
    m_hasLength = true;
    const double back = MapGeometry::kWaylineBackStep;
    m_start = CCPoint(float(from.x - dx * (back / d)), float(from.y - dy * (back / d)));
    m_rx = double(to.x) - m_start.x;
    m_ry = double(to.y) - m_start.y;
}

bool WaylineProbe::blocks(const CollisionEdge& e) {
    // Both ends of the edge clearly on one side of the line: no crossing, and no need for the
    // full test. The margin is far above the rounding of these products.
    const double ax = double(e.a.x) - m_start.x, ay = double(e.a.y) - m_start.y;
    const double bx = double(e.b.x) - m_start.x, by = double(e.b.y) - m_start.y;
    const double sa = m_rx * ay - m_ry * ax, sb = m_rx * by - m_ry * bx;
    const double margin = 1e-9 * (std::fabs(m_rx) + std::fabs(m_ry)) *
                          (std::fabs(ax) + std::fabs(ay) + std::fabs(bx) + std::fabs(by) + 1);
    if ((sa > margin && sb > margin) || (sa < -margin && sb < -margin)) return false;
    CCPoint c;
    if (!MapGeometry::segmentsCross(m_start, m_to, e.a, e.b, &c)) return false;
    if (m_h < 0) m_h = std::hypot(double(m_from.x) - m_start.x, double(m_from.y) - m_start.y);
    const double g = std::hypot(double(c.x) - m_start.x, double(c.y) - m_start.y);
    if (g < m_h) return false;
    if (int(g - m_h) != 0) return true;
    if (m_startInCollision < 0) {
        m_startInCollision =
            MapGeometry::isPointInCollisionRegion(m_start, m_polygons, m_mapWidth, m_mapHeight) ? 1 : 0;
    }
    return !m_startInCollision;
}

bool CollisionGrid::isWaylineIntersectCollisionLine(const CCPoint& from, const CCPoint& to,
                                                    const std::vector<MapPolygon>& polygons, float mapWidth,
                                                    float mapHeight) const {
    WaylineProbe probe(from, to, polygons, mapWidth, mapHeight);
    if (!probe.hasLength()) return false;
    if (m_edges.size() <= kFewEdges) {
        for (const Edge& e : m_edges) {
            if (probe.blocks(e)) return true;
        }
        return false;
    }
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double back = MapGeometry::kWaylineBackStep;
    const CCPoint start(float(from.x - dx * (back / d)), float(from.y - dy * (back / d)));
    return forCellsAlong(start, to, [&](int column, int row) {
        const size_t cell = size_t(row) * size_t(m_columns) + size_t(column);
        for (uint32_t k = m_cellStart[cell]; k < m_cellStart[cell + 1]; ++k) {
            if (probe.blocks(m_edges[m_cellEdges[k]])) return true;
        }
        return false;
    });
}

namespace {
// Lines are drawn from float points, the extended start rounded to a float: a crossing at least
// kNearCentre pixels from the centre lies within a few thousandths of a pixel of the line, so its
// direction is the line's within this margin (in stand-in angle units, which grow at most as fast
// as the angle).
constexpr double kNearCentre = 2.5;
constexpr double kDirectionMargin = 4e-3;
// Beyond this the rounding of float points outgrows the margin; such lines take every edge.
constexpr float kSureCoordinate = 65536;
bool sureCoordinates(const CCPoint& p) { return std::fabs(p.x) <= kSureCoordinate && std::fabs(p.y) <= kSureCoordinate; }
}  // namespace

void SightBins::build(const std::vector<CollisionEdge>& edges, const CCPoint& centre) {
    m_edges = &edges;
    m_centre = centre;
    m_near.clear();
    m_views.resize(edges.size());
    m_count.assign(kBins + 1, 0);
    constexpr double kScale = kBins / 4.0;
    const bool sure = sureCoordinates(centre);
    for (size_t i = 0; i < edges.size(); ++i) {
        const CollisionEdge& e = edges[i];
        View& v = m_views[i];
        const double ax = double(e.a.x) - centre.x, ay = double(e.a.y) - centre.y;
        const double bx = double(e.b.x) - centre.x, by = double(e.b.y) - centre.y;
        const double ex = bx - ax, ey = by - ay, len2 = ex * ex + ey * ey;
        const double t = len2 > 0 ? std::clamp(-(ax * ex + ay * ey) / len2, 0.0, 1.0) : 0.0;
        v.nearest = std::hypot(ax + t * ex, ay + t * ey);
        if (!sure || v.nearest < kNearCentre) {
            m_near.push_back(uint32_t(i));
            v.low = 1;
            v.high = 0;
            continue;
        }
        // The edge keeps off the centre, so it spans less than half a turn, from a to b
        // counter-clockwise when b lies to the left of a.
        double low = diamond(ax, ay), high = diamond(bx, by);
        if (ax * by - ay * bx < 0) std::swap(low, high);
        if (high < low) high += 4;
        low -= kDirectionMargin;
        high += kDirectionMargin;
        if (low < 0) {
            low += 4;
            high += 4;
        }
        v.low = low;
        v.high = high;
        // The edge's line, in the centre's own coordinates: n.p = d, the centre (0, 0) on the
        // positive side.
        const double length = std::sqrt(len2);
        v.nx = -ey / length;
        v.ny = ex / length;
        v.d = v.nx * ax + v.ny * ay;
        if (v.d > 0) {
            v.nx = -v.nx;
            v.ny = -v.ny;
            v.d = -v.d;
        }
        v.centreSide = -v.d;
        for (int b = int(std::floor(low * kScale)); b <= int(std::floor(high * kScale)); ++b) ++m_count[size_t(b % kBins)];
    }
    m_binStart.assign(kBins + 1, 0);
    uint32_t total = 0;
    for (int b = 0; b < kBins; ++b) {
        m_binStart[size_t(b)] = total;
        total += m_count[size_t(b)];
    }
    m_binStart[kBins] = total;
    m_binEdges.resize(total);
    for (int b = 0; b < kBins; ++b) m_count[size_t(b)] = m_binStart[size_t(b)];
    m_byNearest.resize(edges.size());
    for (size_t i = 0; i < edges.size(); ++i) m_byNearest[i] = uint32_t(i);
    std::sort(m_byNearest.begin(), m_byNearest.end(),
              [this](uint32_t a, uint32_t b) { return m_views[a].nearest < m_views[b].nearest; });
    for (uint32_t i : m_byNearest) {
        const View& v = m_views[i];
        if (v.low > v.high) continue;
        for (int b = int(std::floor(v.low * kScale)); b <= int(std::floor(v.high * kScale)); ++b) {
            m_binEdges[m_count[size_t(b % kBins)]++] = uint32_t(i);
        }
    }
}

bool SightBins::blocked(const CCPoint& from, const CCPoint& to, const std::vector<MapPolygon>& polygons,
                        float mapWidth, float mapHeight) const {
    if (from.x == to.x && from.y == to.y) return false;
    const std::vector<CollisionEdge>& edges = *m_edges;
    std::optional<WaylineProbe> probe;
    const auto fullTest = [&](uint32_t i) {
        if (!probe) probe.emplace(from, to, polygons, mapWidth, mapHeight);
        return probe->blocks(edges[i]);
    };
    for (uint32_t i : m_near) {
        if (fullTest(i)) return true;
    }
    const bool fromCentre = from.x == m_centre.x && from.y == m_centre.y;
    const CCPoint& other = fromCentre ? to : from;
    if (!sureCoordinates(other)) {
        for (uint32_t i = 0; i < uint32_t(edges.size()); ++i) {
            if (m_views[i].low <= m_views[i].high && fullTest(i)) return true;
        }
        return false;
    }
    const double x = double(other.x) - m_centre.x, y = double(other.y) - m_centre.y;
    const double angle = diamond(x, y);
    // How far past an edge's line the other end must lie for a sure crossing: a crossing within
    // a pixel of the line's start is weighed against the collision region, so a line to the
    // centre must start clearly behind the edge.
    const double behind = fromCentre ? 0.05 : 1.5;
    constexpr double kSide = 0.05, kCentreOff = 1;
    // A crossing that counts lies between the two ends, give or take rounding.
    const double reach = std::sqrt(x * x + y * y) + 1;
    const int bin = std::min(kBins - 1, int(angle * (kBins / 4.0)));
    for (uint32_t k = m_binStart[size_t(bin)]; k < m_binStart[size_t(bin) + 1]; ++k) {
        const uint32_t i = m_binEdges[k];
        const View& v = m_views[i];
        if (v.nearest > reach) break;
        const double a = angle < v.low ? angle + 4 : angle;
        if (a > v.high) continue;  // outside the edge's directions
        const double side = v.nx * x + v.ny * y - v.d;
        if (side >= kSide && v.centreSide >= kSide) continue;  // both ends on the centre's side
        const bool inside = a >= v.low + 2 * kDirectionMargin && a <= v.high - 2 * kDirectionMargin;
        if (inside && side <= -behind && v.centreSide >= kCentreOff) return true;  // crosses well inside
        if (fullTest(i)) return true;
    }
    return false;
}

SightFan::SightFan(const CollisionGrid& grid, const CCPoint& centre) : m_centre(centre) {
    constexpr double kPi = 3.14159265358979323846;
    std::vector<Arc> arcs;
    grid.forEdgesNear(centre, kRadius, [&](const CCPoint& a, const CCPoint& b) {
        const double ax = double(a.x) - centre.x, ay = double(a.y) - centre.y;
        const double bx = double(b.x) - centre.x, by = double(b.y) - centre.y;
        const double da = std::hypot(ax, ay), db = std::hypot(bx, by);
        // The edge's nearest point must be two pixels off, so a crossing is never within the
        // pixel the test treats apart.
        const double ex = bx - ax, ey = by - ay, len2 = ex * ex + ey * ey;
        const double t = len2 > 0 ? std::clamp(-(ax * ex + ay * ey) / len2, 0.0, 1.0) : 0.0;
        if (std::hypot(ax + t * ex, ay + t * ey) < 2.5 || da < 2.5 || db < 2.5) return;
        double from = std::atan2(ay, ax), to = std::atan2(by, bx);
        double span = to - from;
        if (span > kPi) span -= 2 * kPi;
        if (span < -kPi) span += 2 * kPi;
        if (span < 0) {
            std::swap(from, to);
            span = -span;
        }
        // Stay a twentieth of a pixel inside both ends: the line the test draws starts ten
        // pixels back, rounded to floats, and may pass a hair beside the centre.
        const double inset = 0.05 / std::min(da, db);
        if (span <= 2 * inset + 1e-9 || span >= kPi - 1e-6) return;
        if (from < 0) from += 2 * kPi;
        from += inset;
        const double end = from + span - 2 * inset;
        const double reach = std::max(da, db) + 2;
        auto turn = [](double angle) { return diamond(std::cos(angle), std::sin(angle)); };
        if (end >= 2 * kPi) {
            arcs.push_back({turn(from), 4, reach * reach});
            arcs.push_back({0, turn(end - 2 * kPi), reach * reach});
        } else if (from >= 2 * kPi) {
            arcs.push_back({turn(from - 2 * kPi), turn(end - 2 * kPi), reach * reach});
        } else {
            arcs.push_back({turn(from), turn(end), reach * reach});
        }
    });
    std::sort(arcs.begin(), arcs.end(), [](const Arc& x, const Arc& y) { return x.from < y.from; });
    for (const Arc& arc : arcs) {
        // Overlapping arcs merge, needing the longer reach; touching ones do not.
        if (!m_arcs.empty() && arc.from < m_arcs.back().to) {
            m_arcs.back().to = std::max(m_arcs.back().to, arc.to);
            m_arcs.back().reach = std::max(m_arcs.back().reach, arc.reach);
        } else {
            m_arcs.push_back(arc);
        }
    }
    // Closed in when the arcs leave no direction open: each starts where the one before ends.
    m_allBeyond = std::numeric_limits<double>::infinity();
    if (m_arcs.empty() || m_arcs.front().from > 0 || m_arcs.back().to < 4) return;
    double reach = 0;
    for (size_t i = 0; i < m_arcs.size(); ++i) {
        if (i > 0 && m_arcs[i].from > m_arcs[i - 1].to) return;
        reach = std::max(reach, m_arcs[i].reach);
    }
    m_allBeyond = reach;
}

bool SightFan::hides(const CCPoint& p) const {
    if (m_arcs.empty()) return false;
    const double x = double(p.x) - m_centre.x, y = double(p.y) - m_centre.y;
    const double angle = diamond(x, y);
    auto it = std::upper_bound(m_arcs.begin(), m_arcs.end(), angle, [](double a, const Arc& arc) { return a < arc.from; });
    if (it == m_arcs.begin()) return false;
    --it;
    return angle < it->to && x * x + y * y > it->reach;
}
