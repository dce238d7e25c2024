// A list of waypoints' points and links in flat arrays, the path search's hot read: one waypoint's
// links sit next to the next one's instead of in two heap blocks of their own. Built from a list
// and stale as soon as any waypoint is written (Navigator::writes) or the list is another.
#pragma once
#include <cstdint>
#include <vector>

#include "core/CCGeometry.h"
#include "world/Navigator.h"

class NavigatorGraph {
public:
    struct Link {
        int32_t to;      // a place in the list
        int32_t length;
    };

    // Built again when the list or any waypoint has changed since the last build.
    void update(const std::vector<Navigator>& navigators);
    bool isCurrent(const std::vector<Navigator>& navigators) const;

    size_t size() const { return m_points.size(); }
    // Whether every waypoint's index is its place; the graph's links are by place.
    bool indicesArePlaces() const { return m_indicesArePlaces; }
    const cocos2d::CCPoint& point(size_t i) const { return m_points[i]; }
    // A waypoint's links in their order, those to an index outside the list left out (as the
    // search skips them).
    const Link* linksBegin(size_t i) const { return m_links.data() + m_first[i]; }
    const Link* linksEnd(size_t i) const { return m_links.data() + m_first[i + 1]; }

private:
    const std::vector<Navigator>* m_list = nullptr;
    const Navigator* m_data = nullptr;
    size_t m_size = 0;
    uint64_t m_writes = 0;
    bool m_built = false;
    bool m_indicesArePlaces = false;
    std::vector<cocos2d::CCPoint> m_points;
    std::vector<uint32_t> m_first;
    std::vector<Link> m_links;
};
