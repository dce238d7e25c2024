/*
 * Flattens the waypoint list so that m_first[i] and m_first[i + 1] bound waypoint i's run inside
 * one shared link array. A caller runs update before reading the graph; while isCurrent holds,
 * that costs a few comparisons.
 */
#include "world/NavigatorGraph.h"

#include <algorithm>

bool NavigatorGraph::isCurrent(const std::vector<Navigator>& navigators) const {
    return m_built && m_list == &navigators && m_data == navigators.data() && m_size == navigators.size() &&
           m_writes == Navigator::writes();
}

void NavigatorGraph::update(const std::vector<Navigator>& navigators) {
    if (isCurrent(navigators)) return;
    // Read before the copy, so a write during the build leaves the graph stale rather than current.
    const uint64_t writes = Navigator::writes();
    const size_t count = navigators.size();
    m_points.resize(count);
    // One entry more than there are waypoints, so linksEnd of the last one has a bound to read.
    // Three waypoints with 2, 0 and 3 kept links give 0, 2, 2, 5.
    m_first.resize(count + 1);
    m_links.clear();
    m_indicesArePlaces = true;
    for (size_t i = 0; i < count; ++i) {
        const Navigator& waypoint = navigators[i];
        m_indicesArePlaces = m_indicesArePlaces && waypoint.getIndex() == int32_t(i);
        m_points[i] = waypoint.getPoint();
        m_first[i] = uint32_t(m_links.size());
        const std::vector<int16_t>& ids = waypoint.getNeighborId();
        const std::vector<int16_t>& lengths = waypoint.getNeighborLen();
        // The two lists are set separately and may differ in length, so an id without a length is
        // dropped.
        const size_t links = std::min(ids.size(), lengths.size());
        for (size_t k = 0; k < links; ++k) {
            if (ids[k] < 0 || size_t(ids[k]) >= count) continue;
            m_links.push_back({int32_t(ids[k]), int32_t(lengths[k])});
        }
    }
    m_first[count] = uint32_t(m_links.size());
    m_list = &navigators;
    m_data = navigators.data();
    m_size = count;
    m_writes = writes;
    m_built = true;
}
