#include "world/MoveManager.h"

#include "app/Global.h"
#include "core/CCNode.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "world/GMapLayer.h"

void MoveManager::moveBy(const cocos2d::CCPoint& delta) {
    m_style = kStyleJoystick;
    m_delta = delta;
    m_lastAngle = kNoAngle;
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    if (length == 0) return;
    m_destination = cocos2d::CCPoint(m_origin.x + delta.x / length * kJoystickReach,
                                     m_origin.y + delta.y / length * kJoystickReach);
    m_moving = true;
    ++m_moveCount;
}

void MoveManager::moveTo(const cocos2d::CCPoint& point, int style) {
    const cocos2d::CCPoint from = m_role ? m_role->getPosition() : m_origin;
    m_style = style;
    m_delta = cocos2d::CCPoint(point.x - from.x, point.y - from.y);
    m_lastAngle = kNoAngle;
    if (m_delta.x == 0 && m_delta.y == 0) return;
    m_destination = point;
    m_moving = true;
    ++m_moveCount;
}

void MoveManager::stopMove() {
    const bool wasMoving = m_moving;
    m_moving = false;
    m_style = kStyleNone;
    m_lastAngle = kNoAngle;
    m_destination = cocos2d::CCPoint();
    if (!wasMoving) return;
    ++m_stopCount;
    // The server only hears of stops on a map, where the position means something.
    if (!Global::Instance()->getMap()) return;
    const cocos2d::CCPoint at = m_role ? m_role->getPosition() : m_origin;
    NetworkLogic::send_message(GameMessageFactory::construct_STOP_MOVETRACE_REQ(
        static_cast<int32_t>(at.x), static_cast<int32_t>(synY(at.y))));
}

void MoveManager::autoFindingWayBreakoff() {
    // Cleared before the requester hears of it, so a requester that breaks off again ends here.
    AutoFindingProtocol* requester = m_requester;
    m_requester = nullptr;
    if (requester) requester->autoFindingWayBreakoff();
    autoFindingWayStoped();
}

void MoveManager::autoFindingWayStoped() {
    m_findingWay = false;
    m_requester = nullptr;
}

void MoveManager::beginFindingWay(AutoFindingProtocol* requester) {
    autoFindingWayStoped();
    m_findingWay = true;
    m_requester = requester;
}

float MoveManager::synY(float y) {
    GMapLayer* map = Global::Instance()->getMap();
    return map ? static_cast<float>(map->getMapHeight()) - y : y;
}

bool MoveManager::isPointInCollisionRegion(const cocos2d::CCPoint& point) {
    GMapLayer* map = Global::Instance()->getMap();
    return map && map->isPointInCollisionRegion(point);
}
