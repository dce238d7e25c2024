// The walk over the current map's waypoints when a straight line is blocked: an A* search whose
// goal test is that the end can be seen in a straight line from the waypoint taken.
#pragma once
#include <vector>

#include "core/CCGeometry.h"
#include "core/CCObject.h"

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

    // A temporary start waypoint (index -1) linked to every waypoint it sees; not usable when it
    // sees none.
    static Navigator navigatorFromPoint(GMapLayer* map, const cocos2d::CCPoint& point);
    // Null for an index the map lacks.
    static Navigator* navigatorFromIndex(GMapLayer* map, int index);
    static void clearAttrs(GMapLayer* map);
};
