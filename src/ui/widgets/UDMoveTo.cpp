#include "ui/widgets/UDMoveTo.h"

#include <cfloat>

#include "core/CCActionCopy.h"
#include "core/CCNode.h"
#include "core/ccMacros.h"

USING_NS_CC;

namespace {
// The engine stores a zero duration as FLT_EPSILON; for speeds it is still zero.
bool isZeroDuration(float d) { return d <= FLT_EPSILON; }
}  // namespace

UDMoveTo* UDMoveTo::create(float duration, const CCPoint& position) {
    UDMoveTo* move = new UDMoveTo();
    move->initWithDuration(duration, position);
    move->autorelease();
    return move;
}

CCObject* UDMoveTo::copyWithZone(CCZone* pZone) {
    UDMoveTo* copy = ccCopyTarget<UDMoveTo>(pZone);
    CCZone zone(copy);
    CCMoveTo::copyWithZone(&zone);
    copy->m_delegate = m_delegate;
    copy->m_speed = m_speed;
    return copy;
}

void UDMoveTo::startWithTarget(CCNode* pTarget) {
    CCMoveTo::startWithTarget(pTarget);
    if (!isZeroDuration(m_fDuration)) m_speed = ccpDistance(m_endPosition, pTarget->getPosition()) / m_fDuration;
}

void UDMoveTo::step(float dt) {
    if (m_bFirstTick) {
        m_bFirstTick = false;
        m_elapsed = 0;
    } else {
        m_elapsed += dt;
    }
    update(MAX(0.0f, MIN(1.0f, m_elapsed / MAX(m_fDuration, FLT_EPSILON))));
}

bool UDMoveTo::isDone() {
    bool done = CCMoveTo::isDone();
    if (done != m_done) {
        m_done = done;
        if (done && m_delegate) m_delegate->endOfMoveToCallback(m_pTarget);
    }
    return m_done;
}

void UDMoveTo::stop() {
    // The target is kept so the same action can be reset and run again.
    m_done = true;
    m_elapsed = 0;
    m_fDuration = 0;
    if (m_pTarget) m_previousPosition = m_startPosition = m_pTarget->getPosition();
    m_positionDelta = CCPointZero;
}

void UDMoveTo::reset(const CCPoint& position, float duration) {
    m_elapsed = 0;
    m_bFirstTick = true;
    m_endPosition = position;
    CCPoint from = m_pTarget ? m_pTarget->getPosition() : CCPointZero;
    float distance = ccpDistance(m_endPosition, from);
    if (duration == 0) {
        if (m_speed == 0) return;
        m_fDuration = distance / m_speed;
    } else {
        m_fDuration = duration;
        m_speed = distance / duration;
    }
    if (!m_pTarget) return;
    if (m_done) {
        m_done = false;
        CCNode* node = m_pTarget;
        // Held across the stop: the action manager may let go of its reference there.
        retain();
        node->stopAction(this);
        node->runAction(this);
        release();
    } else {
        m_positionDelta = m_endPosition - from;
        m_previousPosition = m_startPosition = from;
    }
}

void UDMoveTo::resetSpeed(float speed) {
    if (speed == 0) {
        CCLog("set invalid speed value");
        return;
    }
    m_speed = speed;
    CCLog("speed 2: %g", speed);
    if (m_endPosition.equals(CCPointZero)) {
        CCLog("target position error");
        return;
    }
    if (!m_pTarget) return;
    m_fDuration = ccpDistance(m_pTarget->getPosition(), m_endPosition) / speed;
    if (!m_done) reset(m_endPosition, 0);
}

void UDMoveTo::stopMove() {
    m_elapsed = 0;
    m_fDuration = 0;
    // Without this the next step would be a first tick and leave the node where it started.
    m_bFirstTick = false;
}

UDFollow* UDFollow::create(CCNode* followedNode, const CCRect& boundary, const CCPoint& offset) {
    UDFollow* follow = new UDFollow();
    if (!follow->initWithTarget(followedNode, boundary)) {
        delete follow;
        return nullptr;
    }
    follow->m_offset = offset;
    follow->autorelease();
    return follow;
}

void UDFollow::step(float dt) {
    if (!m_pTarget || !m_pobFollowedNode) return;
    if (!m_bBoundarySet) {
        CCFollow::step(dt);
        return;
    }
    if (m_bBoundaryFullyCovered) return;
    CCPoint p = m_obHalfScreenSize - (m_pobFollowedNode->getPosition() + m_offset);
    m_pTarget->setPosition(CCPoint(clampf(p.x, m_fLeftBoundary, m_fRightBoundary),
                                   clampf(p.y, m_fBottomBoundary, m_fTopBoundary)));
}
