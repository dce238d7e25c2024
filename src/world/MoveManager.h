// The hero's movement manager, so far only as the joystick drives it: the joystick's direction
// and move style, and stopping. Walking along the map's collision regions and the move traces
// sent to the server come with the map scene.
#pragma once
#include <cmath>

#include "core/CCGeometry.h"

class MoveManager {
public:
    static constexpr int kStyleNone = 0;
    static constexpr int kStyleJoystick = 1;
    static constexpr float kNoAngle = 10000;
    static constexpr float kJoystickReach = 10000;

    // Walks along the vector, far ahead of the hero; a zero vector keeps the hero where it is.
    void moveBy(const cocos2d::CCPoint& delta) {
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
    // Safe when the hero stands still.
    void stopMove() {
        if (m_moving) ++m_stopCount;
        m_moving = false;
        m_style = kStyleNone;
    }

    void setOrigin(const cocos2d::CCPoint& origin) { m_origin = origin; }
    bool isMoving() const { return m_moving; }
    int getMoveStyle() const { return m_style; }
    const cocos2d::CCPoint& getDelta() const { return m_delta; }
    const cocos2d::CCPoint& getDestination() const { return m_destination; }
    int moveCount() const { return m_moveCount; }
    int stopCount() const { return m_stopCount; }

private:
    cocos2d::CCPoint m_origin;
    cocos2d::CCPoint m_delta;
    cocos2d::CCPoint m_destination;
    float m_lastAngle = kNoAngle;
    int m_style = kStyleNone;
    bool m_moving = false;
    int m_moveCount = 0;
    int m_stopCount = 0;
};
