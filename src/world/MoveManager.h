// The hero's movement: taps, the joystick, paths over the waypoints when the straight line is
// blocked, walking up to a chosen role, and routes across maps through teleporters and transport
// NPCs. It tells the server the planned trace whenever a walk starts or changes and where the hero
// stopped. Movement works in the map layer's coordinates (y up); the server hears map coordinates
// (y down, through synY), truncated to integers.
#pragma once
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/CCGeometry.h"
#include "core/CCObject.h"
#include "net/messages/PresenceMessages.h"
#include "net/messages/WorldEntryMessages.h"
#include "ui/widgets/UDMoveTo.h"
#include "world/MapFile.h"

class RoleBase;
class GPathFinder;

// Whoever asked for a cross-map walk; told when the walk ends or is broken off.
class AutoFindingProtocol {
public:
    virtual ~AutoFindingProtocol() = default;
    virtual void autoFindingWayBreakoff() = 0;
    // The hero reached the requester's point.
    virtual void autoFindingWayFinished() {}
    // Where to walk once on the requested map (layer coordinates); zero when nowhere.
    virtual cocos2d::CCPoint getTargetPosOnTargetMap() { return cocos2d::CCPoint(0, 0); }
    virtual bool closeFollow() { return true; }
};

// The role that hears the directions of its walk.
class MoveManagerProtocol {
public:
    virtual ~MoveManagerProtocol() = default;
    virtual void moveWithDirectionID(int direction) = 0;
};

class MoveManager : public cocos2d::CCObject, public UDMoveToDelegate {
public:
    enum kMoveStyle { kStyleNone = 0, kStyleJoystick = 1, kStylePath = 2, kStyleAuto = 3 };
    static constexpr int kDirectionStand = 8;
    static constexpr float kNoAngle = 10000;
    static constexpr float kJoystickReach = 10000;
    // A walk this long tells the server the client walks on its own.
    static constexpr float kAutoControlDistance = 1000;
    // The hero stops this far before a collision edge it runs into.
    static constexpr float kEdgeStop = 5;
    static constexpr float kProbeStep = 10;
    // Within this of a slide's chosen corner the slide goes on to the next corner.
    static constexpr int kCornerReach = 4;
    // A slide that would turn back by more than this is refused.
    static constexpr int kSlideTurnLimit = 90;
    static constexpr int kNpcStandInterval = 80;
    // Failed candidates of the stuck search before the nearest waypoint is taken instead.
    static constexpr int kStuckTriesBeforeWaypoint = 100;
    // Squares up to this half-size are searched whole; by then a waypoint has been taken if any.
    static constexpr int kStuckExactRadius = 4;
    // Without waypoints the search gives up at this half-size rather than hang the frame.
    static constexpr int kStuckMaxRadius = 200;
    static constexpr const char* kContactNotification = "contact";
    static constexpr const char* kTransferringText = "transferring";
    static constexpr float kTransferWait = 30;
    static constexpr int kAutoWalkButton = 6;
    static constexpr int kMoveActionTag = 0x4D4F;

    // One map of the server's map graph with the search scratch.
    struct TopoNode {
        MapTopoUnit unit;
        std::string parent;
        bool opened = false;
        bool closed = false;
        int32_t steps = 0;
    };

    MoveManager() = default;
    ~MoveManager() override;

    // The role this manager walks (the hero).
    virtual RoleBase* getTarget2asd() const { return m_role; }
    virtual void setTarget2asd(RoleBase* role) { m_role = role; }
    void setRole(RoleBase* role) { m_role = role; }

    virtual bool getEnterMapAndMoved() const { return m_enterMapAndMoved; }
    virtual void setEnterMapAndMoved(bool v) { m_enterMapAndMoved = v; }
    virtual const cocos2d::CCPoint& getDestination() const { return m_destination; }
    virtual void setDestination(const cocos2d::CCPoint& v) { m_destination = v; }
    virtual bool getIsMoving() const { return m_isMoving; }
    virtual void setIsMoving(bool v) { m_isMoving = v; }
    virtual const std::vector<cocos2d::CCPoint>& getWayPoints() const { return m_wayPoints; }
    virtual void setWayPoints(const std::vector<cocos2d::CCPoint>& v) { m_wayPoints = v; }
    void endOfMoveToCallback(cocos2d::CCNode* node) override;
    virtual bool getFindingWay() const { return m_findingWay; }
    // Map coordinates until the route reaches the last map, where it is turned into layer ones.
    virtual const cocos2d::CCPoint& getPosOnTargetMap() const { return m_posOnTargetMap; }

    bool isMoving() const { return m_isMoving; }
    int getMoveStyle() const { return m_moveStyle; }
    const cocos2d::CCPoint& getDelta() const { return m_joystickDelta; }
    int getLastDirection() const { return m_lastDirection; }
    float getSlideAngle() const { return m_slideAngle; }
    const MapPolygon* getSlidePolygon() const { return m_slidePolygon; }
    UDMoveTo* getMoveAction() const { return m_moveAction; }
    // Walks started and stops told, for the joystick's callers.
    int moveCount() const { return m_moveCount; }
    int stopCount() const { return m_stopCount; }

    // The main entry: true when a walk started or the hero is already there.
    bool moveTo(const cocos2d::CCPoint& point, int style);
    // The joystick: walks far along the vector.
    void moveBy(const cocos2d::CCPoint& delta);
    void stopMove();
    void speedChanged();

    static bool isPointInCollisionRegion(const cocos2d::CCPoint& point);
    static bool isPointInPolygon(const cocos2d::CCPoint& point, const MapPolygon& polygon);
    // The nearest point outside the collision region, or the nearest waypoint after many tries.
    cocos2d::CCPoint macroAdjustPosition(const cocos2d::CCPoint& point);
    // The current map's waypoint nearest to the point; zero when none.
    static cocos2d::CCPoint getNearestNavigator(const cocos2d::CCPoint& point);
    cocos2d::CCPoint getExtendDestinationByDelta(const cocos2d::CCPoint& delta);
    cocos2d::CCPoint getDestinationByTargetPoint(const cocos2d::CCPoint& target);
    int getStandInteval() const;
    // The wire form of a y position: the current map's height minus y (y itself with no map).
    static float synY(float y);

    // Cross-map routes.
    void moveToMap(const std::string& map, AutoFindingProtocol* requester, bool hasTargetPoint,
                   const cocos2d::CCPoint& pointOnTargetMap);
    void movetoNextMap();
    // A route to start once that map is entered (the server's MOVE_TO_REQ).
    void saveMapPos(const std::string& map, int32_t x, int32_t y, AutoFindingProtocol* requester);
    static void addMapUnit(const MapTopoUnit& unit);
    static void clearTopology();
    static const std::map<std::string, TopoNode>& getTopology() { return s_topology; }
    // Map names from one map to the other, both included; empty when there is no way.
    static std::vector<std::string> findWay(const std::string& from, const std::string& to);
    static bool isTwoMapsLinked(const std::string& from, const std::string& to);
    void autoFindingWayBreakoff();
    void autoFindingWayStoped();
    // A walk on the current map on behalf of a requester, who is told when it ends.
    void beginFindingWay(AutoFindingProtocol* requester);
    std::string getEndMapName() const;
    cocos2d::CCPoint getEndMapPos() const;

    AutoFindingProtocol* getRequester() const { return m_requester; }
    // The map the route was asked for, or "" without a route.
    const std::string& getTargetMap() const { return m_targetMap; }
    bool getHasTargetPoint() const { return m_hasTargetPoint; }
    // 1 when the route ends at a point, 0 when the requester is told on arrival.
    int getTargetMode() const { return m_hasTargetPoint ? 1 : 0; }
    const cocos2d::CCPoint& getTargetPoint() const { return m_posOnTargetMap; }
    bool getOnTargetMap() const { return m_onTargetMap; }
    bool getTransportByNpc() const { return m_transportByNpc; }
    int getTransportOptionId() const { return m_transportOptionId; }
    const std::vector<std::string>& getRoute() const { return m_route; }
    const std::vector<std::string>& getFullRoute() const { return m_fullRoute; }
    const std::string& getSavedMapName() const { return m_savedMapName; }

private:
    bool heroRefusesControl() const;
    float heroSpeed() const;
    bool heroRiding() const;
    bool walksServerTrace() const;
    void sendAutoControl() const;
    void showAutoWalkMark(bool on) const;

    bool isChoosedTarget();
    bool inContactRange(RoleBase* target) const;
    void changeDestinationToContactPosition(cocos2d::CCPoint& point) const;
    cocos2d::CCPoint destBetweenTwoVertex(const MapPolygon& polygon, size_t edge, const cocos2d::CCPoint& hero,
                                          const cocos2d::CCPoint& target);
    bool isDirectionOpposite(const cocos2d::CCPoint& point);
    bool onSlideCorner(const cocos2d::CCPoint& at) const;
    void walkStraightTo(const cocos2d::CCPoint& point);
    void moveInPath();
    void moveEnd();
    void sendTrace(const cocos2d::CCPoint& point);
    void sendTrace(const std::vector<cocos2d::CCPoint>& points);
    void sendMoveTrace(MoveTrace4Client& trace, double total);
    void sendBackDirection(int direction);
    void sendBackDirectionTo(const cocos2d::CCPoint& point);

    cocos2d::CCPoint getTransferPosition(const std::string& map);
    cocos2d::CCPoint getPosOfTransportNPC(const std::string& map);
    void moveStopedInCurrentMap();
    void enterTargetMap();
    void walkToExitOf(const std::string& map, const char* failureLog);

    RoleBase* m_role = nullptr;
    GPathFinder* m_pathFinder = nullptr;  // retained, made on first use
    UDMoveTo* m_moveAction = nullptr;     // retained, re-aimed rather than replaced
    bool m_enterMapAndMoved = false;
    cocos2d::CCPoint m_destination;
    bool m_isMoving = false;
    std::vector<cocos2d::CCPoint> m_wayPoints;
    int m_moveStyle = kStyleNone;
    cocos2d::CCPoint m_joystickDelta;
    // A copy: the map's polygons go with its layer, and a slide may outlive a reload.
    MapPolygon m_slidePolygonCopy;
    const MapPolygon* m_slidePolygon = nullptr;
    float m_slideAngle = kNoAngle;
    int m_lastDirection = kDirectionStand;

    bool m_findingWay = false;
    bool m_hasTargetPoint = false;
    bool m_onTargetMap = false;
    bool m_transportByNpc = false;
    int m_transportOptionId = -1;
    AutoFindingProtocol* m_requester = nullptr;
    std::string m_targetMap;
    std::vector<std::string> m_route;
    std::vector<std::string> m_fullRoute;
    cocos2d::CCPoint m_posOnTargetMap;

    std::string m_savedMapName;
    int32_t m_savedX = 0;
    int32_t m_savedY = 0;
    AutoFindingProtocol* m_savedRequester = nullptr;

    int m_moveCount = 0;
    int m_stopCount = 0;

    static inline std::map<std::string, TopoNode> s_topology;
};
