/*
 * Walks the hero and keeps the server told of it. Goals come from moveTo, from the joystick
 * through moveBy, or from a route across maps; moveTo bends them round collision polygons and
 * walks either a straight line or a path of waypoints. One reused action does the walking, and its
 * end comes back to endOfMoveToCallback, where the move style decides what follows. For routes,
 * findWay searches the shared map graph, moveToMap walks the first leg and movetoNextMap each
 * later one. Positions here are layer points, which synY flips for the server, and a zero point
 * means no point.
 */
#include "world/MoveManager.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "core/CCNotificationCenter.h"
#include "core/ccMacros.h"
#include "world/CutScene.h"
#include "roles/Team.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/HeadTitle.h"
#include "roles/HudLinks.h"
#include "roles/NPC.h"
#include "roles/QuestLinks.h"
#include "roles/Hero.h"
#include "roles/HangSettingManager.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "ui/TipsCenter.h"
#include "ui/WaitingLayer.h"
#include "world/GMapLayer.h"
#include "world/GPathFinder.h"
#include "world/MapGeometry.h"

USING_NS_CC;

namespace {

constexpr float kDegreesPerRadian = 57.29577951308232f;

bool isZero(const CCPoint& p) { return p.x == 0 && p.y == 0; }

// The result lies between -180 and 180, so two directions close to each other can differ by nearly
// 360 in number; callers have to fold the difference.
float degreesOf(const CCPoint& v) { return std::atan2(v.y, v.x) * kDegreesPerRadian; }

// Trace fields are 16-bit on the wire; a far joystick aim must not wrap around.
int16_t wire16(double v) {
    // The clamp has to come before the cast: 40000 goes out as 32767, while 12.9 simply loses its
    // fraction and becomes 12.
    const double clamped = std::clamp(v, double(INT16_MIN), double(INT16_MAX));
    return static_cast<int16_t>(static_cast<int32_t>(clamped));
}

GMapLayer* currentMap() { return Global::Instance()->getMap(); }

// Points beyond the border count as in the band too, since each test is open to the outside.
bool inEdgeBand(const CCPoint& p, const GMapLayer* map) {
    const float band = MapGeometry::kEdgeBand;
    return p.x <= band || p.x >= float(map->getMapWidth()) - band || p.y <= band ||
           p.y >= float(map->getMapHeight()) - band;
}

void send(Message* message) { NetworkLogic::send_message(message); }

}  // namespace

MoveManager::~MoveManager() {
    if (m_moveAction) {
        // The action is counted by reference and may outlive this object in the role's action
        // list, so it must lose its way back here first.
        m_moveAction->setDelegate(nullptr);
        if (m_role) m_role->stopAction(m_moveAction);
    }
    CC_SAFE_RELEASE_NULL(m_moveAction);
    CC_SAFE_RELEASE_NULL(m_pathFinder);
}

// ---- the hero as this manager sees it ----

bool MoveManager::heroRefusesControl() const {
    // A missing role counts as a refusal; moveTo and moveToMap rely on this check when they use
    // m_role afterwards without testing it.
    return !m_role || m_role->getIsPulling() || m_role->getIsBeingPull() || m_role->getIsRushing();
}

float MoveManager::heroSpeed() const {
    // A role that is no player has speed 0, which moveTo answers by refusing to walk.
    auto* player = dynamic_cast<PlayerBase*>(m_role);
    return player ? float(player->getInfo()->getSpeed()) : 0;
}

bool MoveManager::heroRiding() const {
    auto* player = dynamic_cast<PlayerBase*>(m_role);
    return player && player->getInfo()->getHorse() != 0;
}

bool MoveManager::walksServerTrace() const { return m_role && m_role->getTrace(); }

void MoveManager::sendAutoControl() const { send(GameMessageFactory::construct_PLAYER_AUTO_CONTROL_REQ(0)); }

void MoveManager::showAutoWalkMark(bool on) const {
    // The plate stands beside the role on its parent; off the map there is none to mark.
    if (!m_role || !m_role->getParent()) return;
    if (HeadTitle* title = m_role->getTitleLabel()) title->setAutoFindingWay(on);
}

static bool questIsCurrent() {
    return quest_links::currentQuestId() != -1;
}

static bool autoAttackOn() {
    SkillCenter* skills = SkillCenter::existing();
    return skills && skills->getIsAutoAttack();
}

// ---- collision ----

bool MoveManager::isPointInCollisionRegion(const CCPoint& point) {
    GMapLayer* map = currentMap();
    // Without a map no point collides.
    return map && map->isPointInCollisionRegion(point);
}

bool MoveManager::isPointInPolygon(const CCPoint& point, const MapPolygon& polygon) {
    return MapGeometry::isPointInPolygon(point, polygon);
}

// A plain search through the map's waypoints; the zero point comes back when there is no map or it
// has none.
CCPoint MoveManager::getNearestNavigator(const CCPoint& point) {
    GMapLayer* map = currentMap();
    if (!map) return CCPointZero;
    CCPoint best = CCPointZero;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Navigator& waypoint : map->getNavigators()) {
        const float d = waypoint.getPoint().getDistance(point);
        if (d < bestDistance) {
            bestDistance = d;
            best = waypoint.getPoint();
        }
    }
    return best;
}

// Finds a free point near a blocked one. The scan begins at the corner (-2, -2), not at the point
// itself, so even a free point is moved when that corner is free; stopMove uses this to push the
// hero off a polygon corner. The first free candidate wins, not the nearest.
CCPoint MoveManager::macroAdjustPosition(const CCPoint& point) {
    auto freeAt = [&](int i, int j, CCPoint& out) {
        out = CCPoint(point.x + float(i), point.y + float(j));
        return !isPointInCollisionRegion(out);
    };
    // Whole squares of growing size, every candidate counted; from the 101st failure on the
    // nearest waypoint is taken when the map has one.
    int failures = 0;
    CCPoint candidate;
    for (int r = 2; r <= kStuckExactRadius; ++r) {
        for (int i = -r; i <= r; ++i) {
            for (int j = -r; j <= r; ++j) {
                if (freeAt(i, j, candidate)) return candidate;
                if (++failures <= kStuckTriesBeforeWaypoint) continue;
                const CCPoint waypoint = getNearestNavigator(point);
                if (isZero(waypoint)) continue;
                // The waypoint may lie far off, so the server is told of the jump at once; the
                // small shifts found by the squares are not reported here.
                send(GameMessageFactory::construct_STOP_MOVETRACE_REQ(static_cast<int32_t>(waypoint.x),
                                                                      static_cast<int32_t>(synY(waypoint.y))));
                return waypoint;
            }
        }
    }
    // No waypoint to flee to: the squares go on, and since each inner square failed already,
    // only its ring needs testing, in the same order.
    for (int r = kStuckExactRadius + 1; r <= kStuckMaxRadius; ++r) {
        for (int i = -r; i <= r; ++i) {
            const bool edgeRow = i == -r || i == r;
            // The two outer columns test every j, the others only their two ends. A ring of r = 3
            // takes 2 * 7 + 5 * 2 = 24 tests, which is the 49 points of its square less the 25 of
            // the square inside.
            for (int j = -r; j <= r; j += edgeRow ? 1 : 2 * r) {
                if (freeAt(i, j, candidate)) return candidate;
            }
        }
    }
    // A map closed all round: stay rather than search for ever.
    CCLog("no free point near %g, %g", point.x, point.y);
    return point;
}

// Turns a wish into a point the hero can head for. With no polygon edge in the way it is the
// target; with an edge further off than kProbeStep, a point kEdgeStop short of it; with an edge
// closer than that, a corner of the polygon to slide along to. Zero means there is nowhere to go,
// and moveTo then stops the hero.
CCPoint MoveManager::getDestinationByTargetPoint(const CCPoint& target) {
    GMapLayer* map = currentMap();
    if (!m_role || !map) return target;
    const CCPoint hero = m_role->getPosition();
    const CCPoint v = target - hero;
    const float length = v.getLength();
    const CCPoint s = length > 0 ? v * (kProbeStep / length) : CCPointZero;
    // The tested line starts one probe step behind the hero, so that an edge he is standing on is
    // still crossed by it.
    const CCPoint behind = hero - s;
    const bool ahead = isPointInCollisionRegion(hero + s);

    const MapPolygon* hitPolygon = nullptr;
    size_t hitEdge = 0;
    CCPoint crossing;
    float best = std::numeric_limits<float>::max();
    for (const MapPolygon& polygon : map->getPolygons()) {
        for (size_t e = 0; e < polygon.size(); ++e) {
            // Edge e runs from vertex e - 1 to vertex e; edge 0 closes the polygon from its last
            // vertex.
            const CCPoint& a = polygon[e == 0 ? polygon.size() - 1 : e - 1];
            CCPoint at;
            if (!MapGeometry::segmentsCross(behind, target, a, polygon[e], &at)) continue;
            const float d = behind.getDistance(at);
            // The distance from the hero himself to the crossing, as d is measured from one probe
            // step behind him. Negative values lie at his back and are skipped. A crossing 0.5
            // before or behind him is cut to 0 and counts only when the next step ahead is
            // blocked, so that walking away from an edge is not held up by it.
            const int ahead10 = static_cast<int>(d - kProbeStep);
            if (!(ahead10 > 0 || (ahead10 == 0 && ahead))) continue;
            if (d < best) {
                best = d;
                hitPolygon = &polygon;
                hitEdge = e;
                crossing = at;
            }
        }
    }
    if (!hitPolygon) {
        m_slideAngle = kNoAngle;
        return isPointInCollisionRegion(target) ? CCPointZero : target;
    }
    const float toCrossing = hero.getDistance(crossing);
    if (toCrossing >= kProbeStep) {
        // No slide is going on any more, so the next one may take whatever direction it needs.
        m_slideAngle = kNoAngle;
        if (toCrossing == 0) return CCPointZero;
        const CCPoint shortOf = hero + (crossing - hero) * ((toCrossing - kEdgeStop) / toCrossing);
        return isPointInCollisionRegion(shortOf) ? CCPointZero : shortOf;
    }
    const CCPoint slide = destBetweenTwoVertex(*hitPolygon, hitEdge, hero, target);
    if (isZero(slide) || isDirectionOpposite(slide)) return CCPointZero;
    return slide;
}

// Picks the end of the edge that lies most nearly the way the hero is heading: the corner whose
// direction from the edge's middle differs most from the way back. With an edge from (0, 0) to
// (100, 0), the hero at (50, -10) and the target at (80, 20), the way back is -135 degrees; the
// corner (100, 0) differs by 135 and (0, 0) by 45, so (100, 0) is chosen.
CCPoint MoveManager::destBetweenTwoVertex(const MapPolygon& polygon, size_t edge, const CCPoint& hero,
                                          const CCPoint& target) {
    m_slidePolygon = nullptr;
    const size_t n = polygon.size();
    const size_t first = edge == 0 ? n - 1 : edge - 1;
    const size_t second = edge;
    const CCPoint middle = (polygon[first] + polygon[second]) * 0.5f;
    const float back = degreesOf(hero - target);
    auto difference = [&](const CCPoint& corner) {
        float d = std::fabs(degreesOf(corner - middle) - back);
        while (d > 360) d -= 360;
        return d > 180 ? 360 - d : d;
    };
    size_t chosen = difference(polygon[second]) > difference(polygon[first]) ? second : first;
    // Already at that corner, the hero goes on to the next one in the same sense round the
    // polygon. With only two vertices the next one would be the end he came from.
    if (servernum::clampTo<int>(hero.getDistance(polygon[chosen])) <= kCornerReach && n > 2) {
        chosen = chosen == first ? (first + n - 1) % n : (second + 1) % n;
    }
    const CCPoint corner = polygon[chosen];
    GMapLayer* map = currentMap();
    if (!map || inEdgeBand(corner, map)) return CCPointZero;
    // The slide is looked at again in stopMove, so it points to a copy of its own and does not
    // depend on the map keeping its polygons.
    m_slidePolygonCopy = polygon;
    m_slidePolygon = &m_slidePolygonCopy;
    return corner;
}

// Compares a slide with the last accepted one; the first only sets the angle. Since a held
// joystick asks for a new goal at the end of each stretch, a hero in a notch could otherwise be
// sent to and fro between two corners. A refused turn leaves the stored angle as it was.
bool MoveManager::isDirectionOpposite(const CCPoint& point) {
    const float angle = degreesOf(point - m_role->getPosition());
    CCLog("direction opposite: %g, %g", m_slideAngle, angle);
    if (m_slideAngle != kNoAngle) {
        // Folded, so a slide crossing the west direction (179 to -179) is not taken for a turn.
        float turn = std::fabs(m_slideAngle - angle);
        if (turn > 180) turn = 360 - turn;
        if (static_cast<int>(turn) > kSlideTurnLimit) return true;
    }
    m_slideAngle = angle;
    return false;
}

bool MoveManager::onSlideCorner(const CCPoint& at) const {
    if (!m_slidePolygon) return false;
    for (const CCPoint& corner : *m_slidePolygon) {
        // Compared in whole units, because a walk may end a fraction away from the corner.
        if (int(corner.x) == int(at.x) && int(corner.y) == int(at.y)) return true;
    }
    return false;
}

// Only the direction of the stick counts: (3, 4) has length 5 and gives (0.6, 0.8) times
// kJoystickReach. A centred stick gives the zero point, which moveTo takes as a stop.
CCPoint MoveManager::getExtendDestinationByDelta(const CCPoint& delta) {
    const float length = delta.getLength();
    if (!m_role || length == 0) return CCPointZero;
    return getDestinationByTargetPoint(m_role->getPosition() + delta * (kJoystickReach / length));
}

int MoveManager::getStandInteval() const {
    if (!m_role) return RoleBase::kDefaultContactDistance;
    return m_role->getTargetType() == kRoleTypeNPC ? kNpcStandInterval : m_role->getContactDistance();
}

void MoveManager::changeDestinationToContactPosition(CCPoint& point) const {
    // The hero stops 10 units inside the stand distance, not on its very edge. With a distance of
    // 100 and the target 300 away, reach is 90 and he walks 210. A point already closer than reach
    // stays as it is.
    const float reach = float(getStandInteval() - 10);
    const CCPoint hero = m_role->getPosition();
    const float d = point.getDistance(hero);
    if (static_cast<int>(d) < reach || d == 0) return;
    point = point + (hero - point) * (reach / d);
}

// The flip is its own inverse, so it serves both ways: on a map 2000 high, 300 becomes 1700 and
// 1700 becomes 300. Off a map y stays unchanged.
float MoveManager::synY(float y) {
    GMapLayer* map = currentMap();
    return map ? static_cast<float>(map->getMapHeight()) - y : y;
}

// ---- walking ----

bool MoveManager::inContactRange(RoleBase* target) const {
    auto* hero = dynamic_cast<Hero*>(m_role);
    return hero && hero->isInContactRange(target, false, false, m_role->getContactDistance());
}

// True when the chosen target is already within reach; the contact is then announced and no walk
// is needed. Otherwise it may shorten m_destination, so moveTo must set that field before the
// call. Only a destination exactly at the target's position is shortened; a point beside it is
// kept.
bool MoveManager::isChoosedTarget() {
    auto* hero = dynamic_cast<Hero*>(m_role);
    RoleBase* target = m_role->getTarget();
    if (!hero || !target || !hero->getIsDoubleChoosedTarget()) return false;
    if (inContactRange(target)) {
        CCNotificationCenter::sharedNotificationCenter()->postNotification(kContactNotification);
        return true;
    }
    if (m_destination.equals(target->getPosition())) changeDestinationToContactPosition(m_destination);
    return false;
}

// Starts a walk in the current map. True means that it began or that the hero is already there.
// False covers refusals and dead ends, but also a chosen target already within reach, so it does
// not always mean failure.
bool MoveManager::moveTo(const CCPoint& requested, int style) {
    if (heroRefusesControl()) return false;
    if (heroSpeed() <= 0) {
        CCLog("role speed is 0");
        return false;
    }
    // A walk dictated by the server ends first: while one is running, stopMove does nothing except
    // end it and would leave the rest of the state untouched.
    if (walksServerTrace()) {
        m_role->stopMoveInTrace();
        if (m_moveAction) {
            m_moveAction->stop();
            m_role->stopAction(m_moveAction);
        }
    }
    m_moveStyle = style;
    m_enterMapAndMoved = true;
    CCPoint point = requested;
    if (Global::checkAction(kActionTypeMove) != kActionAllowed || isZero(point)) {
        stopMove();
        return false;
    }
    // The hero must stand free before the tests below, since the line and the path both start from
    // his position.
    if (isPointInCollisionRegion(m_role->getPosition())) m_role->setPosition(macroAdjustPosition(m_role->getPosition()));
    // Joystick goals have already been through getDestinationByTargetPoint in
    // getExtendDestinationByDelta, so they skip this step and the path search.
    if (style != kStyleJoystick && isPointInCollisionRegion(point)) {
        CCLog("Target Position is in collision region:%g,%g", point.x, point.y);
        point = getDestinationByTargetPoint(point);
        if (isZero(point)) {
            stopMove();
            return false;
        }
    }
    GMapLayer* map = currentMap();
    const CCPoint hero = m_role->getPosition();
    if (style != kStyleJoystick && map && map->isWaylineIntersectCollisionLine(hero, point)) {
        if (!m_pathFinder) {
            m_pathFinder = GPathFinder::create();
            m_pathFinder->retain();
        }
        std::vector<CCPoint> path = m_pathFinder->findNavigatorPath(map, hero, point);
        if (path.empty()) return false;
        if (!heroRiding()) {
            float total = 0;
            for (size_t i = 1; i < path.size(); ++i) total += path[i - 1].getDistance(path[i]);
            if (total >= kAutoControlDistance) sendAutoControl();
        }
        if (questIsCurrent()) showAutoWalkMark(true);
        m_wayPoints = path;
        m_destination = point;
        // Sent before moveInPath, which drops the first point of the path. sendTrace skips that
        // point too and puts the hero's present position in its place.
        sendTrace(m_wayPoints);
        moveInPath();
        m_isMoving = true;
        ++m_moveCount;
        return true;
    }

    m_destination = point;
    if (isChoosedTarget()) return false;
    m_wayPoints.clear();
    // Already there: moveEnd runs at once, so a route or a waiting action goes on as after a real
    // walk.
    if (m_destination.equals(hero)) {
        moveEnd();
        return true;
    }
    if (style != kStyleJoystick && !heroRiding() && hero.getDistance(m_destination) >= kAutoControlDistance) {
        sendAutoControl();
    }
    if (questIsCurrent() && !autoAttackOn()) showAutoWalkMark(true);
    walkStraightTo(m_destination);
    m_isMoving = true;
    sendBackDirectionTo(m_destination);
    sendTrace(m_destination);
    ++m_moveCount;
    return true;
}

void MoveManager::moveBy(const CCPoint& delta) {
    m_slideAngle = kNoAngle;
    // Kept so that endOfMoveToCallback can ask for the next stretch in the same direction without
    // new input.
    m_joystickDelta = delta;
    m_moveStyle = kStyleJoystick;
    moveTo(getExtendDestinationByDelta(delta), kStyleJoystick);
}

void MoveManager::walkStraightTo(const CCPoint& point) {
    const float speed = heroSpeed();
    if (speed <= 0) {
        stopMove();
        return;
    }
    // At speed 200 a distance of 600 takes 3 seconds.
    const float duration = m_role->getPosition().getDistance(point) / speed;
    if (!m_moveAction) {
        m_moveAction = UDMoveTo::create(duration, point);
        m_moveAction->retain();
        m_moveAction->setDelegate(this);
        // The tag lets later calls find out whether the hero is still running this very action. It
        // is made once, retained and reset for each walk.
        m_moveAction->setTag(kMoveActionTag);
        m_role->runAction(m_moveAction);
        return;
    }
    // Someone may have stopped every action of the hero; the walk must then be run again.
    if (m_role->getActionByTag(kMoveActionTag) != m_moveAction) {
        m_moveAction->stop();
        m_moveAction->reset(point, duration);  // a stopped action runs itself again on its target
        if (m_role->getActionByTag(kMoveActionTag) != m_moveAction) m_role->runAction(m_moveAction);
        return;
    }
    m_moveAction->reset(point, 0);
}

// Drops the point just reached and walks to the next. For a path A, B, C the first call drops A,
// where the hero stands, and heads for B; the second heads for C; the third finds nothing left and
// ends the walk. Between calls the first element is therefore the point being walked to, which
// speedChanged relies on.
void MoveManager::moveInPath() {
    if (!m_wayPoints.empty()) m_wayPoints.erase(m_wayPoints.begin());
    if (m_wayPoints.empty()) {
        moveEnd();
        return;
    }
    // moveTo stored the caller's style; without this one the end of the leg would not come back
    // here.
    m_moveStyle = kStylePath;
    CCPoint next = m_wayPoints[0];
    auto* hero = dynamic_cast<Hero*>(m_role);
    RoleBase* target = m_role->getTarget();
    if (m_wayPoints.size() == 1 && !m_role->getWillRush() && hero && target && hero->getIsDoubleChoosedTarget()) {
        // The last leg aims at where the chosen target stands now, as it may have moved since the
        // path was found.
        next = target->getPosition();
        if (servernum::clampTo<int>(m_role->getPosition().getDistance(next)) < getStandInteval()) {
            stopMove();
            CCNotificationCenter::sharedNotificationCenter()->postNotification(kContactNotification);
            return;
        }
        changeDestinationToContactPosition(next);
    }
    walkStraightTo(next);
    sendBackDirectionTo(next);
}

void MoveManager::endOfMoveToCallback(CCNode*) {
    switch (m_moveStyle) {
    case kStyleNone:
        moveEnd();
        break;
    case kStyleJoystick:
        // The slide angle is kept here, unlike in moveBy, so isDirectionOpposite can compare this
        // stretch with the one before.
        moveTo(getExtendDestinationByDelta(m_joystickDelta), kStyleJoystick);
        break;
    case kStylePath:
        moveInPath();
        break;
    case kStyleAuto:
        // Auto-battle walked back home or to a drop: its fight back ends and it looks for drops.
        stopMove();
        if (HangSettingManager* hang = HangSettingManager::existing(); hang && hang->getIsHanging()) {
            if (hang->getIsFightingBack()) hang->stopFightBack(0);
            hang->checkAutoPick(0);
        }
        break;
    default:
        moveEnd();
        break;
    }
}

// Ends a walk that reached its goal. stopMove clears the walk but leaves the route fields alone,
// so a route can go on from here. A route comes before the contact with a chosen target, and that
// before the next skill of an auto-attack.
void MoveManager::moveEnd() {
    stopMove();
    if (m_findingWay) {
        moveStopedInCurrentMap();
    } else {
        auto* hero = dynamic_cast<Hero*>(m_role);
        SkillCenter* skills = SkillCenter::existing();
        if (hero && hero->getTarget() && hero->getIsDoubleChoosedTarget()) {
            CCNotificationCenter::sharedNotificationCenter()->postNotification(kContactNotification);
        } else if (hero && skills && skills->getIsAutoAttack() && skills->getSkillUseNext() != SkillCenter::kNoSkill) {
            skills->useSkill(skills->getSkillUseNext(), false);
        }
    }
    if (m_role && m_role->getMovieAct() == 2) {
        m_role->setMovieAct(0);
        CutScene::actFinished();
    }
    RoleManager* roles = RoleManager::existing();
    if (roles && roles->getAutoExplore()) {
        // Cleared first, so that only this arrival starts the attack and later walks end normally.
        roles->setAutoExplore(0);
        SkillCenter::Instance()->autoAttack();
    }
}

// Ends the walk and clears its destination, waypoints and slide. Calling it again while standing
// sends no second stop message, because m_isMoving is already false. The route across maps is not
// touched.
void MoveManager::stopMove() {
    if (walksServerTrace()) {
        m_role->stopMoveInTrace();
        return;
    }
    if (m_role) showAutoWalkMark(false);
    if (!m_moveAction || !m_role) {
        m_isMoving = false;
        m_destination = CCPointZero;
        m_wayPoints.clear();
        return;
    }
    m_moveAction->stop();
    m_role->stopAction(m_moveAction);
    m_moveStyle = kStyleNone;
    // Asked before the slide polygon is cleared on the next line, as the answer depends on it.
    const bool onCorner = onSlideCorner(m_role->getPosition());
    m_slidePolygon = nullptr;
    m_slideAngle = kNoAngle;
    if (m_enterMapAndMoved && (isPointInCollisionRegion(m_role->getPosition()) || onCorner)) {
        CCLog("role in collision area");
        m_role->setPosition(macroAdjustPosition(m_role->getPosition()));
    }
    if (m_isMoving) ++m_stopCount;
    if (m_isMoving && currentMap()) {
        // Read after the correction above, so the server hears the place where the hero really
        // ends up.
        const CCPoint at = m_role->getSynPosition();
        send(GameMessageFactory::construct_STOP_MOVETRACE_REQ(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y)));
    }
    sendBackDirection(kDirectionStand);
    m_destination = CCPointZero;
    m_isMoving = false;
    m_wayPoints.clear();
}

// The arrival time in a trace was worked out from the old speed, so the rest of the walk is sent
// again from the hero's present position.
void MoveManager::speedChanged() {
    if (!m_moveAction || !m_role) return;
    const float speed = heroSpeed();
    if (speed <= 0) {
        // Nothing can be walked at no speed; a walk under way ends where the hero is.
        if (m_isMoving) stopMove();
        return;
    }
    m_moveAction->resetSpeed(speed);
    if (!currentMap()) return;
    if (!m_wayPoints.empty()) {
        std::vector<CCPoint> rest;
        rest.reserve(m_wayPoints.size() + 1);
        // sendTrace skips the first element, so the hero's position is put there; otherwise the
        // point he is walking to would be missing from the trace.
        rest.push_back(m_role->getPosition());
        rest.insert(rest.end(), m_wayPoints.begin(), m_wayPoints.end());
        sendTrace(rest);
    } else if (!isZero(m_destination)) {
        sendTrace(m_destination);
    }
}

// ---- what the server hears ----

void MoveManager::sendTrace(const CCPoint& point) {
    auto* hero = dynamic_cast<Hero*>(m_role);
    if (!hero || hero != Hero::Instance()) return;
    const CCPoint from = m_role->getPosition();
    const double d = from.getDistance(point);
    // Less than one whole unit is not worth a trace.
    if (static_cast<int>(d) == 0) return;
    MoveTrace4Client trace;
    trace.segmentLengths.push_back(wire16(d));
    trace.xs = {wire16(from.x), wire16(point.x)};
    // From (100, 300) to (400, 700) on a map 2000 high, the trace holds the length 500, the xs 100
    // and 400, and the ys 1700 and 1300.
    trace.ys = {wire16(synY(from.y)), wire16(synY(point.y))};
    sendMoveTrace(trace, d);
}

// The first element stands for the hero's place and is replaced by his actual position. There is
// one more point than there are lengths, since each length joins two neighbouring points.
void MoveManager::sendTrace(const std::vector<CCPoint>& points) {
    auto* hero = dynamic_cast<Hero*>(m_role);
    if (!hero || hero != Hero::Instance() || points.empty()) return;
    const CCPoint start = m_role->getPosition();
    MoveTrace4Client trace;
    trace.xs.push_back(wire16(start.x));
    trace.ys.push_back(wire16(synY(start.y)));
    CCPoint previous = start;
    double total = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const double d = previous.getDistance(points[i]);
        // Points closer than 1 to the last one sent are left out; previous stays put, so the next
        // length is still measured between points the server gets.
        if (!(d >= 1)) continue;
        trace.segmentLengths.push_back(wire16(d));
        trace.xs.push_back(wire16(points[i].x));
        trace.ys.push_back(wire16(synY(points[i].y)));
        previous = points[i];
        total += d;
    }
    CCLog("2 send duration: %f", heroSpeed() > 0 ? total / heroSpeed() : 0.0);
    sendMoveTrace(trace, total);
}

void MoveManager::sendMoveTrace(MoveTrace4Client& trace, double total) {
    const float speed = heroSpeed();
    // The arrival time divides by the speed: a hero that cannot walk sends no trace. Off a map the
    // points mean nothing to the server.
    if (speed <= 0 || !currentMap()) return;
    // Both sendTrace versions have checked that the role is a Hero before coming here; a new
    // caller has to do the same.
    auto* hero = static_cast<Hero*>(m_role);
    trace.roleType = 0;
    trace.roleId = hero->getId();
    const int64_t now = Global::Instance()->getServerTime();
    // Milliseconds: 600 units at speed 200 arrive 3000 after now. At a very low speed the quotient
    // can grow huge, hence the clamp and the saturating sum.
    trace.arrivalTime = servernum::saturatingAdd(now, servernum::clampTo<int64_t>(total * 1000 / speed));
    if (Team* team = Team::getTeam()) team->team_move(m_requester);
    send(GameMessageFactory::construct_MOVETRACE_REQ(trace, static_cast<int16_t>(speed), now));
}

void MoveManager::sendBackDirection(int direction) {
    // Callers may repeat a direction freely; the role is only told when it changes.
    if (direction == m_lastDirection) return;
    m_lastDirection = direction;
    if (m_role) m_role->moveWithDirectionID(direction);
}

void MoveManager::sendBackDirectionTo(const CCPoint& point) {
    sendBackDirection(m_role->getFourDirToTargetPoint(point));
}

// ---- routes across maps ----

void MoveManager::addMapUnit(const MapTopoUnit& unit) {
    TopoNode node;
    node.unit = unit;
    // A map added again under the same name replaces its earlier entry.
    s_topology[unit.mapName] = node;
}

void MoveManager::clearTopology() { s_topology.clear(); }

// Searches the graph by fewest map changes and returns the names from start to goal, both
// included, or nothing when there is no way. If A links to B and B to C, the way from A to C is A,
// B, C. Asking for the way from a map to itself can give a detour out and back, so moveToMap deals
// with that case before calling.
std::vector<std::string> MoveManager::findWay(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return {};
    // Names the server's graph lacks have no way, rather than a search through nothing.
    auto start = s_topology.find(from);
    auto goal = s_topology.find(to);
    if (start == s_topology.end() || goal == s_topology.end()) return {};
    // Links name maps by index while the graph is keyed by name. The pointers stay good because
    // nothing is added to the graph during the search.
    std::map<int32_t, TopoNode*> byIndex;
    for (auto& [name, node] : s_topology) {
        node.parent.clear();
        node.opened = node.closed = false;
        node.steps = 0;
        byIndex.emplace(node.unit.index, &node);
    }
    const int32_t goalIndex = goal->second.unit.index;
    std::vector<TopoNode*> open{&start->second};
    start->second.opened = true;
    std::vector<std::string> result;
    while (!open.empty()) {
        size_t pick = 0;
        int32_t fewest = INT32_MAX;
        for (size_t i = 0; i < open.size(); ++i) {
            if (open[i]->steps < fewest) {
                fewest = open[i]->steps;
                pick = i;
            }
        }
        TopoNode* current = open[pick];
        const auto& links = current->unit.links;
        // The goal is looked for among the links of the map being visited, so it is not opened
        // itself and is added after the walk back through the parents.
        if (std::find(links.begin(), links.end(), goalIndex) != links.end()) {
            for (TopoNode* n = current; n;) {
                result.push_back(n->unit.mapName);
                // An empty parent marks the start map.
                if (n->parent.empty()) break;
                auto up = s_topology.find(n->parent);
                n = up == s_topology.end() ? nullptr : &up->second;
            }
            std::reverse(result.begin(), result.end());
            result.push_back(to);
            break;
        }
        open.erase(open.begin() + long(pick));
        current->closed = true;
        for (int16_t index : links) {
            auto linked = byIndex.find(index);
            if (linked == byIndex.end()) continue;  // a link to a map the graph does not hold
            TopoNode* next = linked->second;
            if (next->closed) continue;
            const int32_t steps = current->steps + 1;
            if (!next->opened) {
                open.push_back(next);
                next->opened = true;
                next->parent = current->unit.mapName;
                next->steps = steps;
            } else if (steps < next->steps) {
                next->parent = current->unit.mapName;
                next->steps = steps;
            }
        }
    }
    for (auto& [name, node] : s_topology) {
        node.parent.clear();
        node.opened = node.closed = false;
        node.steps = 0;
    }
    return result;
}

bool MoveManager::isTwoMapsLinked(const std::string& from, const std::string& to) {
    return !from.empty() && !to.empty() && !findWay(from, to).empty();
}

void MoveManager::moveToMap(const std::string& map, AutoFindingProtocol* requester, bool hasTargetPoint,
                            const CCPoint& pointOnTargetMap) {
    GMapLayer* current = currentMap();
    if (heroRefusesControl() || map.empty() || !current) return;
    stopMove();
    if (autoAttackOn()) {
        SkillCenter::Instance()->stopAutoAttack();
        m_role->setTarget(nullptr);
    }
    // Clears the old route before the new fields are set, since it resets the same ones. The
    // earlier requester is not told.
    autoFindingWayStoped();
    m_targetMap = map;
    m_hasTargetPoint = hasTargetPoint;
    m_findingWay = true;
    m_posOnTargetMap = pointOnTargetMap;
    m_requester = requester;
    m_onTargetMap = false;
    if (current->getMapName() == map) {
        enterTargetMap();
        return;
    }
    m_route = findWay(current->getMapName(), map);
    // m_route is used up leg by leg; the full copy stays for getEndMapName.
    m_fullRoute = m_route;
    CCLog("posOnTargetMap:(%f, %f)", m_posOnTargetMap.x, m_posOnTargetMap.y);
    if (m_route.empty()) {
        CCLog("NO WAY FROM %s TO %s", current->getMapName().c_str(), map.c_str());
        autoFindingWayBreakoff();
        Team* team = Team::getTeam();
        // Compares the parameter, because the break-off above has already cleared m_requester.
        if (team && requester == static_cast<AutoFindingProtocol*>(team)) {
            TipsCenter::Instance()->addMessage(TipsCenter::Instance()->getTipString("stopFollow"), TipsCenter::kInstant);
            team->set_team_follow(false);
        }
        return;
    }
    // For a route A, B, C this drops A, where the hero is; B is taken just below as the next map
    // and C is left for movetoNextMap.
    m_route.erase(m_route.begin());
    if (m_route.empty()) {
        enterTargetMap();
        return;
    }
    const std::string next = m_route.front();
    m_route.erase(m_route.begin());
    const CCPoint exit = getTransferPosition(next);
    if (isZero(exit)) {
        CCLog("0 can't find the telepoter or transport npc");
        autoFindingWayBreakoff();
        return;
    }
    // Only the transport NPC counts: a target kept from before must not stall the route here.
    auto* hero = dynamic_cast<Hero*>(m_role);
    RoleBase* target = m_role->getTarget();
    if (m_transportByNpc && hero && target && hero->isInContactRange(target, false, true, 0)) {
        moveStopedInCurrentMap();
        return;
    }
    if (!heroRiding()) sendAutoControl();
    moveTo(exit, kStyleNone);
    if (hud_links::menuOpen()) hudLinks.menuButton(kAutoWalkButton, true);
}

// Chooses the nearer of the gate and the transport NPC; at equal distance the NPC wins. Looking
// for the NPC already marks him as the transport and makes him the hero's target, so when the gate
// wins those marks are undone.
CCPoint MoveManager::getTransferPosition(const std::string& map) {
    GMapLayer* current = currentMap();
    const CCPoint gate = current ? current->getPosOfTeleporter(map) : CCPointZero;
    const CCPoint npc = getPosOfTransportNPC(map);
    if (isZero(gate)) return npc;
    if (isZero(npc)) {
        m_transportByNpc = false;
        m_transportOptionId = -1;
        return gate;
    }
    const CCPoint hero = m_role->getPosition();
    if (hero.getDistance(gate) < hero.getDistance(npc)) {
        m_transportByNpc = false;
        m_transportOptionId = -1;
        m_role->setTarget(nullptr);
        return gate;
    }
    return npc;
}

CCPoint MoveManager::getPosOfTransportNPC(const std::string& map) {
    m_transportByNpc = false;
    m_transportOptionId = -1;
    RoleManager* roles = RoleManager::existing();
    if (!roles || !m_role) return CCPointZero;
    const CCPoint hero = m_role->getPosition();
    CCPoint best = CCPointZero;
    float bestDistance = -1;
    for (const auto& [id, role] : roles->getNPCList()) {
        auto* npc = dynamic_cast<NPC*>(role);
        if (!npc) continue;
        const std::vector<std::string>& maps = npc->getTransport();
        const std::vector<int32_t>& options = npc->getTransFuncIds();
        for (size_t i = 0; i < maps.size(); ++i) {
            if (maps[i] != map) continue;
            const float d = hero.getDistance(role->getPosition());
            // A negative bestDistance means none found yet. Each nearer NPC overwrites the target
            // and option of the one before, so the nearest is left at the end.
            if (bestDistance >= 0 && d >= bestDistance) continue;
            // The two lists run in parallel: options[i] is the choice that leads to maps[i]. An
            // entry without its option cannot be used.
            if (i >= options.size()) {
                CCLog("transprot npc data error");
                continue;
            }
            bestDistance = d;
            m_transportByNpc = true;
            m_transportOptionId = options[i];
            best = role->getPosition();
            m_role->setTarget(role);
            // With the NPC as chosen target, the walk stops at standing distance from him and not
            // on his position.
            if (auto* h = dynamic_cast<Hero*>(m_role)) h->setIsDoubleChoosedTarget(true);
        }
    }
    return best;
}

// The hero has stopped during a route. At a transport NPC the transfer is requested; on the target
// map the requester is told that he has arrived. At a gate neither applies, and the route stays as
// it is for movetoNextMap.
void MoveManager::moveStopedInCurrentMap() {
    if (!m_findingWay) return;
    if (m_transportByNpc && m_transportOptionId >= 0) {
        WaitingLayer::instance()->show(kTransferringText, kTransferWait);
        send(GameMessageFactory::construct_OPTION_OPERATE_REQ(m_transportOptionId));
        // Cleared so that a second stop beside the NPC does not request the transfer again.
        m_transportOptionId = -1;
        return;
    }
    if (m_onTargetMap) {
        // Copied because the reset clears the field. The reset comes before the call, so the
        // requester may start a new route from inside it.
        AutoFindingProtocol* requester = m_requester;
        autoFindingWayStoped();
        if (requester) requester->autoFindingWayFinished();
    }
}

// Keeps a goal in map coordinates for movetoNextMap, which takes it up once when the hero is on
// that map. The requester is held as a bare pointer and has to live until then.
void MoveManager::saveMapPos(const std::string& map, int32_t x, int32_t y, AutoFindingProtocol* requester) {
    m_savedMapName = map;
    m_savedX = x;
    m_savedY = y;
    m_savedRequester = requester;
}

void MoveManager::movetoNextMap() {
    GMapLayer* current = currentMap();
    if (!m_savedMapName.empty() && current && m_savedMapName == current->getMapName()) {
        // moveToMap takes the name by reference, so it gets a copy and the saved one can be
        // cleared, which keeps the goal from being taken up twice.
        const std::string name = m_savedMapName;
        m_savedMapName.clear();
        moveToMap(name, m_savedRequester, true, CCPoint(float(m_savedX), float(m_savedY)));
        return;
    }
    if (!m_findingWay) return;
    if (m_route.empty()) {
        enterTargetMap();
        return;
    }
    const std::string next = m_route.front();
    m_route.erase(m_route.begin());
    walkToExitOf(next, "1 can't find the telepoter or transport npc");
}

void MoveManager::walkToExitOf(const std::string& map, const char* failureLog) {
    const CCPoint exit = getTransferPosition(map);
    if (isZero(exit)) {
        CCLog("%s", failureLog);
        autoFindingWayBreakoff();
        return;
    }
    // With kStyleNone the arrival goes through moveEnd to moveStopedInCurrentMap, where a
    // transport NPC is asked.
    moveTo(exit, kStyleNone);
}

// The last leg. Without a target point, being on the map is already the goal and the requester
// hears of it at once.
void MoveManager::enterTargetMap() {
    m_onTargetMap = true;
    if (!m_hasTargetPoint) {
        AutoFindingProtocol* requester = m_requester;
        autoFindingWayStoped();
        if (requester) requester->autoFindingWayFinished();
        return;
    }
    CCPoint point;
    if (!isZero(m_posOnTargetMap)) {
        // The stored point is in map coordinates and is flipped with the height of the current
        // map, so the target map must be loaded by now. The requester's own point is a layer point
        // and is used as it is.
        point = CCPoint(m_posOnTargetMap.x, synY(m_posOnTargetMap.y));
    } else if (m_requester) {
        point = m_requester->getTargetPosOnTargetMap();
    }
    if (isZero(point)) {
        autoFindingWayBreakoff();
        return;
    }
    moveTo(point, kStyleNone);
}

// Resets the route without telling the requester; callers who owe him an answer copy the pointer
// first.
void MoveManager::autoFindingWayStoped() {
    m_findingWay = false;
    m_targetMap.clear();
    m_hasTargetPoint = false;
    m_onTargetMap = false;
    m_transportByNpc = false;
    m_transportOptionId = -1;
    m_route.clear();
    m_fullRoute.clear();
    m_requester = nullptr;
    m_posOnTargetMap = CCPointZero;
    if (hud_links::menuOpen()) hudLinks.menuButton(kAutoWalkButton, false);
}

void MoveManager::autoFindingWayBreakoff() {
    // Cleared before the requester hears of it, so a requester that breaks off again ends here.
    AutoFindingProtocol* requester = m_requester;
    m_requester = nullptr;
    if (requester) requester->autoFindingWayBreakoff();
    // Runs after the callback, so a route begun inside it would be cleared as well.
    autoFindingWayStoped();
}

// Only prepares a walk within the current map; the caller starts the walk itself. Because the
// target map counts as reached, the end of that walk goes straight to the requester as finished.
void MoveManager::beginFindingWay(AutoFindingProtocol* requester) {
    autoFindingWayStoped();
    m_findingWay = true;
    m_onTargetMap = true;
    m_requester = requester;
}

std::string MoveManager::getEndMapName() const {
    // A route that began on its own target map has no full route, so the name is empty then too.
    if (!m_findingWay || m_fullRoute.empty()) return "";
    return m_fullRoute.back();
}

CCPoint MoveManager::getEndMapPos() const {
    if (!isZero(m_posOnTargetMap)) return m_posOnTargetMap;
    if (!m_hasTargetPoint || !m_requester) return CCPointZero;
    // The requester gives a layer point to walk to; the server is told map coordinates.
    CCPoint point = m_requester->getTargetPosOnTargetMap();
    if (!isZero(point)) point.y = synY(point.y);
    return point;
}
