#include "world/GPathFinder.h"

#include <algorithm>
#include <climits>
#include <map>

#include "app/Global.h"
#include "world/GMapLayer.h"
#include "world/Navigator.h"

USING_NS_CC;

namespace {

int32_t distanceBetween(const CCPoint& a, const CCPoint& b) { return int32_t(a.getDistance(b)); }

}  // namespace

Navigator GPathFinder::navigatorFromPoint(GMapLayer* map, const CCPoint& point) {
    Navigator start(Navigator::kStartIndex, point);
    for (const Navigator& waypoint : map->getNavigators()) {
        if (map->isWaylineIntersectCollisionLine(point, waypoint.getPoint())) continue;
        const int32_t length = std::min<int32_t>(distanceBetween(point, waypoint.getPoint()), INT16_MAX);
        start.setNeighborPoint(int16_t(waypoint.getIndex()), int16_t(length));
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

std::vector<CCPoint> GPathFinder::findNavigatorPath(GMapLayer* map, const CCPoint& start, const CCPoint& end) {
    std::vector<CCPoint> path;
    if (!map) return path;
    Navigator s = navigatorFromPoint(map, start);
    if (!s.getUsable()) {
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
        if (!map->isWaylineIntersectCollisionLine(current->getPoint(), end)) {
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
