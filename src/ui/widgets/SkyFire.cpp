/*
 * Moves fire particles to a point with an action that ends in a callback, and the callback closes
 * the emitter down. The flock is a short-lived node: its first fallTo stores the target and
 * schedules next(), which makes the second and third falls, and the third takes the flock off its
 * parent. Its fires are added to that parent, so they outlive it.
 */
#include "ui/widgets/SkyFire.h"

#include "core/CCActionEase.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"

USING_NS_CC;

void ParticleSkyFire::fallTo(const CCPoint& p) {
    // The fall starts one window height above the target and 200 to its right; with a window 640
    // high the path is about 670 points, so it takes about 0.67 s.
    const CCPoint start(p.x + kStartOffsetX, p.y + CCDirector::sharedDirector()->getWinSize().height);
    setPosition(start);
    const float seconds = ccpDistance(start, p) / kPointsPerSecond;
    runAction(CCSequence::createWithTwoActions(CCEaseBounceOut::create(CCMoveTo::create(seconds, p)),
                                               CCCallFunc::create(this, callfunc_selector(ParticleSkyFire::landed))));
}

void ParticleSkyFire::landed() {
    // A finite duration ends emission, and the flag then lets the node go once its last particles
    // have died.
    setAutoRemoveOnFinish(true);
    setDuration(kBurnOut);
}

void ParticleSkyFireflock::fallTo(const CCPoint& p) {
    ++m_count;
    // A null fire still counts, so the flock reaches its third call and goes even when nothing
    // could be shown.
    ParticleSkyFire* fire = getParent() ? ParticleSkyFire::create() : nullptr;
    if (fire) getParent()->addChild(fire);
    if (m_count == 1) {
        m_target = p;
        if (fire) fire->fallTo(p);
        // A repeat of 1 gives two ticks, which are the second and third falls.
        schedule(schedule_selector(ParticleSkyFireflock::next), kInterval, 1, kInterval);
    } else if (m_count == 2) {
        // From the second call on, p is ignored and the stored target is used, 100 to the left and
        // then 100 to the right.
        if (fire) fire->fallTo(CCPoint(m_target.x - kSpread, m_target.y));
    } else {
        if (fire) fire->fallTo(CCPoint(m_target.x + kSpread, m_target.y));
        unschedule(schedule_selector(ParticleSkyFireflock::next));
        removeFromParentAndCleanup(true);
    }
}

void ParticleSkyFireflock::next(float dt) {
    retain();  // the third fall removes the flock
    fallTo(m_target);
    release();
}

ParticleBlueFire* ParticleBlueFire::create(const char* plistFile) {
    auto* fire = new ParticleBlueFire();
    if (!fire->initWithFile(plistFile)) {
        delete fire;
        return nullptr;
    }
    fire->autorelease();
    return fire;
}

void ParticleBlueFire::sendTo(const CCPoint& from, const CCPoint& to) {
    setPosition(from);
    runAction(CCSequence::createWithTwoActions(CCMoveTo::create(ccpDistance(from, to) / kPointsPerSecond, to),
                                               CCCallFunc::create(this, callfunc_selector(ParticleBlueFire::arrived))));
}

// A short burst where it lands.
void ParticleBlueFire::arrived() {
    setAutoRemoveOnFinish(true);
    setEndSize(15);
    setSpeed(300);
    setLife(0.2f);
    setLifeVar(0);
    setDuration(0.1f);
    // Restarts the emitter's clock, so the 0.1 s of the burst counts from the landing.
    resetSystem();
}
