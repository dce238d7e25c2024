/*
 * Turns a finger's drag into walking orders for the hero. A touch sets the base under the finger
 * and waits; once the finger is kStartDistance away, a repeating step starts. From then on
 * ccTouchMoved records the knob's offset in m_delta, and checkLocation, run by the scheduler,
 * passes it to the move manager when the direction has changed enough. Lifting the finger ends the
 * step, and the walk if one is on.
 */
#include "world/ControlStick.h"

#include <cmath>

#include "app/Global.h"
#include "core/CCDirector.h"
#include "core/CCScheduler.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "roles/BattleSystem.h"
#include "roles/Hero.h"
#include "world/MoveManager.h"

USING_NS_CC;

namespace {
float distance(const CCPoint& a, const CCPoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

ControlStick* ControlStick::create() {
    ControlStick* stick = new ControlStick();
    if (stick->init()) {
        stick->autorelease();
        return stick;
    }
    delete stick;
    return nullptr;
}

bool ControlStick::init() {
    if (!initWithSpriteFrameName(kBaseFrame)) return false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setPosition(CCPoint(130, 160));
    const CCSize size = getContentSize();
    // In the stick's own space, whose origin is the lower left corner whatever the anchor: a 200
    // by 180 base gives (100, 90).
    m_centre = CCPoint(size.width / 2, size.height / 2);
    m_knob = CCSprite::createWithSpriteFrameName(kKnobFrame);
    // An empty sprite replaces a missing one, as the touch handlers use m_knob unconditionally.
    if (!m_knob) m_knob = CCSprite::create();
    m_knob->setPosition(m_centre);
    addChild(m_knob);
    m_delta = CCPointZero;
    show(false);
    return true;
}

void ControlStick::onEnter() {
    CCSprite::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void ControlStick::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    // A scheduled step must not outlive the stage (the scheduler does not hold the joystick).
    if (m_scheduled) {
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(ControlStick::checkLocation), this);
        m_scheduled = false;
    }
    m_pending = false;
    CCSprite::onExit();
}

void ControlStick::setTarget(Hero* hero) {
    m_hero = hero;
    m_moveManager = hero ? hero->getMoveManager() : nullptr;
}

void ControlStick::show(bool visible) {
    const unsigned char opacity = visible ? 255 : 0;
    setOpacity(opacity);
    if (m_knob) m_knob->setOpacity(opacity);
}

void ControlStick::setSwallow(const bool& swallow) {
    CCTouchHandler* handler = CCDirector::sharedDirector()->getTouchDispatcher()->findHandler(this);
    // With no handler registered the cast gives null and nothing changes.
    if (auto* targeted = dynamic_cast<CCTargetedTouchHandler*>(handler)) targeted->setSwallowsTouches(swallow);
}

void ControlStick::showAndStart(float unused) {
    m_pending = false;
    show(true);
    start();
    setSwallow(true);
}

void ControlStick::stopScheduleStart() {
    m_pending = false;
    setSwallow(false);
}

void ControlStick::start() {
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    scheduler->scheduleSelector(schedule_selector(ControlStick::checkLocation), this, kCheckInterval, kCCRepeatForever, 0, false);
    m_scheduled = true;
    Global::Instance()->breakoffByAction(kActionTypeMove);
}

void ControlStick::stop() {
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(ControlStick::checkLocation), this);
    m_scheduled = false;
    if (m_state == kMoving) {
        m_delta = CCPointZero;
        m_state = kIdle;
        if (m_moveManager) m_moveManager->stopMove();
        // Lets the next drag go out even in the same direction: with 90 kept, a new drag at 90
        // would differ by 0 and checkLocation would send nothing.
        m_lastAngle = kNoAngle;
    }
}

void ControlStick::pause() {
    m_state = kPaused;
    if (m_moveManager) m_moveManager->stopMove();
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(ControlStick::checkLocation), this);
    m_scheduled = false;
}

void ControlStick::resume() {
    if (m_hero) m_hero->stopAddMotionStreak();
    if (m_state == kPaused) start();
}

CCPoint ControlStick::touchInParent(CCTouch* touch) {
    const CCPoint location = touch->getLocation();
    return getParent() ? getParent()->convertToNodeSpace(location) : location;
}

bool ControlStick::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    // A touch on roles belongs to targeting.
    if (!BattleSystem::Instance()->getChoosedRoles().empty()) return false;
    setPosition(touchInParent(pTouch));
    m_pending = true;
    // The touch is claimed before any drag shows, since the dispatcher sends moves and the end
    // only to a delegate that claimed the beginning.
    return true;
}

void ControlStick::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) {
    if (m_pending) {
        const CCPoint at = touchInParent(pTouch);
        if (distance(at, getPosition()) < kStartDistance) return;
        // The order matters: this call turns swallowing off and showAndStart turns it on again.
        // m_delta must be set before checkLocation, which ignores a zero offset; calling it here
        // sends the first direction without waiting for the scheduler.
        stopScheduleStart();
        showAndStart(0.1f);
        m_delta = CCPoint(at.x - getPosition().x, at.y - getPosition().y);
        checkLocation(0);
    }
    if (!isShown() || Global::checkAction(kActionTypeMove) != kActionAllowed || m_state == kPaused) return;
    m_state = kMoving;
    CCPoint p = convertToNodeSpace(pTouch->getLocation());
    const float d = distance(p, m_centre);
    if (d > kKnobRadius) {
        // Pulls the knob back to the rim along the same direction: at twice the radius, an offset
        // of (60, 80) becomes (30, 40).
        p = CCPoint(m_centre.x + (p.x - m_centre.x) * kKnobRadius / d, m_centre.y + (p.y - m_centre.y) * kKnobRadius / d);
    }
    m_knob->setPosition(p);
    m_delta = CCPoint(p.x - m_centre.x, p.y - m_centre.y);
}

void ControlStick::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    if (m_pending) {
        stopScheduleStart();
        return;
    }
    // Swallowing goes off before the dispatcher looks again, so the scene sees this end too.
    setSwallow(false);
    m_knob->setPosition(m_centre);
    stop();
}

// A touch the system takes away ends the drag as a lifted finger would; otherwise the hero would
// keep walking with nobody holding the joystick.
void ControlStick::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) {
    ccTouchEnded(pTouch, pEvent);
}

void ControlStick::checkLocation(float dt) {
    // A centred knob has no direction; atan2(0, 0) would give 0, an order to the right.
    if (m_delta.x == 0 && m_delta.y == 0) return;
    const float angle = std::atan2(m_delta.y, m_delta.x) * kDegreesPerRadian;
    // Measured from the last angle sent, not the last one read, so a slow turn adds up until it
    // passes the threshold. kNoAngle lets the first reading through.
    if (m_lastAngle != kNoAngle && std::fabs(m_lastAngle - angle) <= kTurnThreshold) return;
    m_lastAngle = angle;
    if (m_state != kMoving) m_state = kMoving;
    if (m_moveManager) m_moveManager->moveBy(m_delta);
}
