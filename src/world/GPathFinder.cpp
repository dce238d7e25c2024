#include "world/GPathFinder.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <limits>
#include <map>
#include <optional>

#include "app/Global.h"
#include "world/CollisionGrid.h"
#include "world/GMapLayer.h"
#include "world/MapGeometry.h"
#include "world/Navigator.h"

USING_NS_CC;

namespace {

int32_t distanceBetween(const CCPoint& a, const CCPoint& b) { return int32_t(a.getDistance(b)); }

int32_t startLinkLength(const CCPoint& start, const CCPoint& waypoint) {
    return int16_t(std::min<int32_t>(distanceBetween(start, waypoint), INT16_MAX));
}

// A start link waiting in line: its cost (sign bit flipped, so keys order as the costs do) above
// its waypoint, whose index is its place in the list.
uint64_t candidateKey(int32_t f, uint32_t waypoint) { return (uint64_t(uint32_t(f) ^ 0x80000000u) << 32) | waypoint; }
int32_t keyCost(uint64_t key) { return int32_t(uint32_t(key >> 32) ^ 0x80000000u); }

// Sorts keys by their upper half, keeping the order of equal ones (they come in waypoint order):
// a radix sort, which skips the digits all keys share.
void sortKeys(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch) {
    constexpr int kBits = 11, kDigits = 3;
    constexpr uint32_t kMask = (1u << kBits) - 1;
    static thread_local uint32_t counts[kDigits][1u << kBits];
    std::memset(counts, 0, sizeof counts);
    for (uint64_t key : keys) {
        for (int d = 0; d < kDigits; ++d) ++counts[d][(key >> (32 + d * kBits)) & kMask];
    }
    scratch.resize(keys.size());
    for (int d = 0; d < kDigits; ++d) {
        uint32_t* count = counts[d];
        if (std::find(count, count + kMask + 1, uint32_t(keys.size())) != count + kMask + 1) continue;
        uint32_t at = 0;
        for (uint32_t b = 0; b <= kMask; ++b) {
            const uint32_t n = count[b];
            count[b] = at;
            at += n;
        }
        for (uint64_t key : keys) scratch[count[(key >> (32 + d * kBits)) & kMask]++] = key;
        keys.swap(scratch);
    }
}

// A waypoint's state in one search. Every waypoint is a candidate link of the start until the
// line from the start to it is tested, which happens only once the search needs it.
enum : uint8_t { kCandidate, kNone, kOpen, kClosed };
// A distance not worked out yet (distances are never negative).
constexpr int32_t kCostUnknown = -1;

}  // namespace

Navigator GPathFinder::navigatorFromPoint(GMapLayer* map, const CCPoint& point) {
    Navigator start(Navigator::kStartIndex, point);
    for (const Navigator& waypoint : map->getNavigators()) {
        if (map->isWaylineIntersectCollisionLine(point, waypoint.getPoint())) continue;
        start.setNeighborPoint(int16_t(waypoint.getIndex()), int16_t(startLinkLength(point, waypoint.getPoint())));
    }
    if (start.getNeighborId().empty()) start.setUsable(false);
    return start;
}

Navigator* GPathFinder::navigatorFromIndex(GMapLayer* map, int index) {
    std::vector<Navigator>& navigators = map->getNavigators();
    if (index < 0 || size_t(index) >= navigators.size()) return nullptr;
    return &navigators[size_t(index)];
}

void GPathFinder::clearAttrs(GMapLayer* map) {
    for (Navigator& waypoint : map->getNavigators()) waypoint.clearAttrs();
}

std::vector<CCPoint> GPathFinder::findNavigatorPath(const CCPoint& start, const CCPoint& end) {
    return findNavigatorPath(Global::Instance()->getMap(), start, end);
}

// The open list as a heap ordered by cost, then by place in the list; a cheaper second route
// pushes the waypoint again under its old place, and the entry left behind is dropped when it
// comes up. The start's links are all in the list at once, in waypoint order, before any other:
// they wait in a line of their own, sorted once. On a map of many edges each is tested for sight
// only when it comes up or is reached from another waypoint, so a search tests a few of them
// instead of every waypoint of the map; on a map of few edges the test is cheap, and once a
// search has taken many the rest are tested together, so that only the true links wait. Costs
// and places never tie between entries, so the line and the heap hand out the entries in the
// very order one list would.
std::vector<CCPoint> GPathFinder::findNavigatorPath(GMapLayer* map, const CCPoint& start, const CCPoint& end) {
    std::vector<CCPoint> path;
    if (!map) return path;
    const NavigatorGraph& graph = map->navigatorGraph();
    if (!graph.indicesArePlaces()) return findNavigatorPathByListScan(map, start, end);
    const size_t count = graph.size();
    m_nodes.resize(count);
    Node* const nodes = m_nodes.data();
    m_open.clear();
    m_candidates.clear();
    const auto later = [](const Entry& a, const Entry& b) { return a.f != b.f ? a.f > b.f : a.order > b.order; };
    uint32_t nextOrder = uint32_t(count);
    size_t seen = 0;  // start links found in sight
    // Sight from the start and to the end, set up once for the search. Where the map has few
    // edges, the edges by direction from each point; else the walls right around each point,
    // which settle most lines, then the edge grid.
    const CollisionGrid& grid = map->collisionGrid();
    const float width = float(map->getMapWidth()), height = float(map->getMapHeight());
    const bool binned = grid.edgeCount() <= kBinnedEdges;
    std::optional<SightFan> aroundStart, aroundEnd;
    if (binned) {
        m_fromStart.build(grid.edges(), start);
        m_toEnd.build(grid.edges(), end);
    } else {
        aroundStart.emplace(grid, start);
        aroundEnd.emplace(grid, end);
    }
    const auto startSees = [&](const CCPoint& point) {
        if (binned) return !m_fromStart.blocked(start, point, map->getPolygons(), width, height);
        return !aroundStart->hides(point) && !map->isWaylineIntersectCollisionLine(start, point);
    };
    const auto seesEnd = [&](const CCPoint& point) {
        if (binned) return !m_toEnd.blocked(point, end, map->getPolygons(), width, height);
        return !aroundEnd->hides(point) && !map->isWaylineIntersectCollisionLine(point, end);
    };
    // A candidate becomes an open waypoint linked from the start, or nothing yet.
    const auto settle = [&](size_t i) {
        if (nodes[i].state != kCandidate) return;
        if (startSees(graph.point(i))) {
            nodes[i].state = kOpen;
            ++seen;
        } else {
            nodes[i].state = kNone;
        }
    };
    // Walls all round the start hide every waypoint past them: those are no candidates.
    const double startSeesWithin = binned ? std::numeric_limits<double>::infinity() : aroundStart->hidesAllBeyond();
    // Only candidates need their costs now; the others work out the distance to the end when a
    // link first reaches them.
    for (size_t i = 0; i < count; ++i) {
        const CCPoint& point = graph.point(i);
        Node& node = nodes[i];
        node.parent = -1;
        node.order = uint32_t(i);
        const double x = double(point.x) - start.x, y = double(point.y) - start.y;
        if (x * x + y * y > startSeesWithin) {
            node.state = kNone;
            node.h = kCostUnknown;
        } else {
            node.state = kCandidate;
            node.g = startLinkLength(start, point);
            node.h = distanceBetween(point, end);
            node.f = node.g + node.h;
            m_candidates.push_back(candidateKey(node.f, uint32_t(i)));
        }
    }
    sortKeys(m_candidates, m_sortScratch);
    size_t nextCandidate = 0;
    // Where sight is cheap, a search that has taken many candidates will take most: the rest are
    // tested at once, and only the true links stay in line.
    const auto settleTheRest = [&]() {
        size_t kept = nextCandidate;
        for (size_t k = nextCandidate; k < m_candidates.size(); ++k) {
            const size_t i = size_t(uint32_t(m_candidates[k]));
            settle(i);
            if (nodes[i].state == kOpen) m_candidates[kept++] = m_candidates[k];
        }
        m_candidates.resize(kept);
    };
    bool settledAll = false;
    const auto pop = [&]() -> int32_t {
        for (;;) {
            if (binned && !settledAll && nextCandidate == kSettleAllAfter) {
                settleTheRest();
                settledAll = true;
            }
            // The earlier of the next candidate and the heap's top.
            Entry top{};
            const bool haveCandidate = nextCandidate < m_candidates.size();
            if (haveCandidate) {
                const uint64_t key = m_candidates[nextCandidate];
                top = {keyCost(key), uint32_t(key), int32_t(uint32_t(key))};
            }
            if (haveCandidate && (m_open.empty() || later(m_open.front(), top))) {
                ++nextCandidate;
            } else if (!m_open.empty()) {
                std::pop_heap(m_open.begin(), m_open.end(), later);
                top = m_open.back();
                m_open.pop_back();
            } else {
                return -1;
            }
            const size_t i = size_t(top.waypoint);
            settle(i);
            if (nodes[i].state == kOpen && nodes[i].order == top.order && nodes[i].f == top.f) return top.waypoint;
        }
    };

    // The start first: the end in sight of it is a walk of its own, if the start sees any waypoint.
    if (!map->isWaylineIntersectCollisionLine(start, end)) {
        if (pop() < 0) {
            CCLog("no available nav-pointor around");
            return path;
        }
        return {start, end};
    }
    for (;;) {
        const int32_t current = pop();
        if (current < 0) {
            if (seen == 0) CCLog("no available nav-pointor around");
            return path;
        }
        Node& here = nodes[size_t(current)];
        if (seesEnd(graph.point(size_t(current)))) {
            for (int32_t at = current; at >= 0; at = nodes[size_t(at)].parent) path.push_back(graph.point(size_t(at)));
            path.push_back(start);
            std::reverse(path.begin(), path.end());
            path.push_back(end);
            return path;
        }
        here.state = kClosed;
        for (const NavigatorGraph::Link* link = graph.linksBegin(size_t(current)); link != graph.linksEnd(size_t(current));
             ++link) {
            const size_t n = size_t(link->to);
            settle(n);
            Node& next = nodes[n];
            if (next.state == kClosed) continue;
            const int32_t t = link->length + here.g;
            if (next.state != kOpen) {
                next.state = kOpen;
                next.order = nextOrder++;
                if (next.h == kCostUnknown) next.h = distanceBetween(graph.point(n), end);
            } else if (t >= next.g) {
                continue;
            }
            next.parent = current;
            next.g = t;
            next.f = t + next.h;
            m_open.push_back({next.f, next.order, int32_t(n)});
            std::push_heap(m_open.begin(), m_open.end(), later);
        }
    }
}

std::vector<CCPoint> GPathFinder::findNavigatorPathByListScan(GMapLayer* map, const CCPoint& start, const CCPoint& end) {
    std::vector<CCPoint> path;
    if (!map) return path;
    const auto blocked = [map](const CCPoint& from, const CCPoint& to) {
        return MapGeometry::isWaylineIntersectCollisionLine(from, to, map->getPolygons(), float(map->getMapWidth()),
                                                            float(map->getMapHeight()));
    };
    Navigator s(Navigator::kStartIndex, start);
    for (const Navigator& waypoint : map->getNavigators()) {
        if (blocked(start, waypoint.getPoint())) continue;
        s.setNeighborPoint(int16_t(waypoint.getIndex()), int16_t(startLinkLength(start, waypoint.getPoint())));
    }
    if (s.getNeighborId().empty()) {
        CCLog("no available nav-pointor around");
        return path;
    }
    // The open list keeps entry order: among equal costs the earliest entry is taken.
    std::vector<Navigator*> open{&s};
    std::map<int32_t, Navigator*> parent;
    s.opened = 1;
    s.closed = 0;
    s.g = 0;
    s.h = distanceBetween(start, end);
    s.f = s.g + s.h;

    for (;;) {
        Navigator* current = nullptr;
        size_t currentAt = 0;
        int32_t best = INT32_MAX;
        for (size_t i = 0; i < open.size(); ++i) {
            if (open[i]->f < best) {
                best = open[i]->f;
                current = open[i];
                currentAt = i;
            }
        }
        if (!current) {
            clearAttrs(map);
            return path;
        }
        if (!blocked(current->getPoint(), end)) {
            path.push_back(current->getPoint());
            for (auto it = parent.find(current->getIndex()); it != parent.end(); it = parent.find(current->getIndex())) {
                current = it->second;
                path.push_back(current->getPoint());
            }
            std::reverse(path.begin(), path.end());
            path.push_back(end);
            clearAttrs(map);
            return path;
        }
        open.erase(open.begin() + std::ptrdiff_t(currentAt));
        current->opened = 0;
        current->closed = 1;

        const std::vector<int16_t>& ids = current->getNeighborId();
        const std::vector<int16_t>& lengths = current->getNeighborLen();
        for (size_t k = 0; k < ids.size() && k < lengths.size(); ++k) {
            Navigator* n = navigatorFromIndex(map, ids[k]);
            if (!n || n->closed) continue;
            const int32_t t = int32_t(lengths[k]) + current->g;
            if (!n->opened) {
                open.push_back(n);
                n->opened = 1;
                n->closed = 0;
                parent[n->getIndex()] = current;
                n->g = t;
                n->h = distanceBetween(n->getPoint(), end);
                n->f = t + n->h;
            } else if (t < n->g) {
                parent[n->getIndex()] = current;
                n->g = t;
                n->f = t + n->h;
            }
        }
    }
}
