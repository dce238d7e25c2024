// The walk over the current map's waypoints when a straight line is blocked: an A* search whose
// goal test is that the end can be seen in a straight line from the waypoint taken.
#pragma once
#include <cstdint>
#include <vector>

#include "core/CCGeometry.h"
#include "core/CCObject.h"
#include "world/CollisionGrid.h"

class GMapLayer;
class Navigator;

class GPathFinder : public cocos2d::CCObject {
public:
    static GPathFinder* create() {
        auto* finder = new GPathFinder();
        finder->autorelease();
        return finder;
    }

    // On the current map (Global::getMap). Empty when no walk exists; otherwise start, the
    // waypoints walked, end.
    std::vector<cocos2d::CCPoint> findNavigatorPath(const cocos2d::CCPoint& start, const cocos2d::CCPoint& end);
    std::vector<cocos2d::CCPoint> findNavigatorPath(GMapLayer* map, const cocos2d::CCPoint& start,
                                                    const cocos2d::CCPoint& end);
    // The same search over a plain open list scanned for its minimum, every line tested against
    // every collision edge, the start linked to every waypoint it sees up front. Slow; the
    // reference the search above must equal, and the road taken for waypoints whose index is not
    // their place in the list.
    static std::vector<cocos2d::CCPoint> findNavigatorPathByListScan(GMapLayer* map, const cocos2d::CCPoint& start,
                                                                     const cocos2d::CCPoint& end);

    // A temporary start waypoint (index -1) linked to every waypoint it sees; not usable when it
    // sees none.
    static Navigator navigatorFromPoint(GMapLayer* map, const cocos2d::CCPoint& point);
    // Null for an index the map lacks.
    static Navigator* navigatorFromIndex(GMapLayer* map, int index);
    static void clearAttrs(GMapLayer* map);

    // Up to this many collision edges the search sorts the edges by direction from the start and
    // from the end; past it the per-search sort costs more than the lines it saves.
    static constexpr size_t kBinnedEdges = 1024;
    // On such maps, after this many start links have come up the rest are tested at once.
    static constexpr size_t kSettleAllAfter = 48;

private:
    // Scratch of one search, kept between searches so that a search allocates little.
    struct Entry {
        int32_t f;
        uint32_t order;  // place in the open list: the earlier entry wins among equal costs
        int32_t waypoint;
    };
    std::vector<Entry> m_open;        // waypoints reached from another
    std::vector<uint64_t> m_candidates;  // possible start links by cost, then place
    std::vector<uint64_t> m_sortScratch;
    // One waypoint's search state in one place: a long search reads it at random.
    struct Node {
        int32_t g, h, f, parent;
        uint32_t order;
        uint8_t state;
    };
    std::vector<Node> m_nodes;
    SightBins m_fromStart, m_toEnd;
};
