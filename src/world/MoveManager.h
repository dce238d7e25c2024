// The hero's movement manager, so far as the joystick and the action break-offs drive it: the
// joystick's direction and move style, stopping (with the stop told to the server), and the
// break-off of a cross-map walk. Walking along the map's collision regions, the move traces and
// the route search come with the map scene.
#pragma once
#include <cmath>
#include <string>

#include "core/CCGeometry.h"

namespace cocos2d {
class CCNode;
}

// Whoever asked for a cross-map walk; told when the walk is broken off.
class AutoFindingProtocol {
public:
    virtual ~AutoFindingProtocol() = default;
    virtual void autoFindingWayBreakoff() = 0;
    // The hero reached the requester's point.
    virtual void autoFindingWayFinished() {}
    // Where to walk once on the requested map.
    virtual cocos2d::CCPoint getTargetPosOnTargetMap() { return cocos2d::CCPoint(0, 0); }
    virtual bool closeFollow() { return true; }
};

class MoveManager {
public:
    static constexpr int kStyleNone = 0;
    static constexpr int kStyleJoystick = 1;
    static constexpr float kNoAngle = 10000;
    static constexpr float kJoystickReach = 10000;

    // The role this manager walks; its position is what a stop reports.
    void setRole(cocos2d::CCNode* role) { m_role = role; }

    // Walks along the vector, far ahead of the hero; a zero vector keeps the hero where it is.
    void moveBy(const cocos2d::CCPoint& delta);
    // Walks to the point (layer coordinates) in the style given; the hero's own point is no walk.
    void moveTo(const cocos2d::CCPoint& point, int style);
    // Safe when the hero stands still; only a hero that was moving tells the server it stopped.
    void stopMove();

    // Drops a cross-map walk, telling whoever asked for it first.
    void autoFindingWayBreakoff();
    // Ends a cross-map walk without telling anyone.
    void autoFindingWayStoped();
    // A cross-map walk for the requester (may be null); the route itself comes with the map scene.
    void beginFindingWay(AutoFindingProtocol* requester);
    bool getFindingWay() const { return m_findingWay; }
    // A cross-map walk to the map and point for the requester; the point (0, 0) leaves it to
    // the requester's getTargetPosOnTargetMap on arrival. The route search comes with the map scene.
    void moveToMap(const std::string& map, AutoFindingProtocol* requester, int mode, const cocos2d::CCPoint& point) {
        beginFindingWay(requester);
        m_targetMap = map;
        m_targetMode = mode;
        m_targetPoint = point;
    }
    const std::string& getTargetMap() const { return m_targetMap; }
    int getTargetMode() const { return m_targetMode; }
    const cocos2d::CCPoint& getTargetPoint() const { return m_targetPoint; }
    AutoFindingProtocol* getRequester() const { return m_requester; }

    // The wire form of a y position: the current map's height minus y (y itself with no map).
    static float synY(float y);
    // The current map's 40-pixel edge band or any of its collision polygons; false without a map.
    static bool isPointInCollisionRegion(const cocos2d::CCPoint& point);

    void setOrigin(const cocos2d::CCPoint& origin) { m_origin = origin; }
    bool isMoving() const { return m_moving; }
    bool getIsMoving() const { return m_moving; }
    int getMoveStyle() const { return m_style; }
    const cocos2d::CCPoint& getDelta() const { return m_delta; }
    const cocos2d::CCPoint& getDestination() const { return m_destination; }
    int moveCount() const { return m_moveCount; }
    int stopCount() const { return m_stopCount; }

private:
    cocos2d::CCNode* m_role = nullptr;
    AutoFindingProtocol* m_requester = nullptr;
    std::string m_targetMap;
    int m_targetMode = 0;
    cocos2d::CCPoint m_targetPoint;
    cocos2d::CCPoint m_origin;
    cocos2d::CCPoint m_delta;
    cocos2d::CCPoint m_destination;
    float m_lastAngle = kNoAngle;
    int m_style = kStyleNone;
    bool m_moving = false;
    bool m_findingWay = false;
    int m_moveCount = 0;
    int m_stopCount = 0;
};
