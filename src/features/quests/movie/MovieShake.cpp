/*
 * Throws a node to a new random offset from its resting place on each update. Starting the action
 * records that place and resets the random walk, and both the last update and an early stop write
 * it back.
 */
#include "features/quests/movie/MovieShake.h"

#include "core/CCNode.h"

USING_NS_CC;

namespace {
constexpr uint32_t kSeed = 0x2545F491u;
}

MovieShake* MovieShake::create(float seconds, float strength) {
    auto* shake = new MovieShake();
    if (!shake->initWithDuration(seconds, strength)) {
        delete shake;
        return nullptr;
    }
    shake->autorelease();
    return shake;
}

bool MovieShake::initWithDuration(float seconds, float strength) {
    if (!CCActionInterval::initWithDuration(seconds)) return false;
    m_strength = strength;
    return true;
}

void MovieShake::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    m_rest = target->getPosition();
    m_seed = kSeed;
}

float MovieShake::nextOffset() {
    // Unsigned arithmetic wraps at 32 bits, which keeps the walk identical from run to run.
    m_seed = m_seed * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result cannot round up to 1.
    const float unit = static_cast<float>(m_seed >> 8) / static_cast<float>(1u << 24);  // [0, 1)
    // With strength 10, a unit of 0.75 gives an offset of 5.
    return (unit * 2 - 1) * m_strength;
}

void MovieShake::update(float t) {
    if (!m_pTarget) return;
    if (t >= 1) {
        m_pTarget->setPosition(m_rest);
        return;
    }
    const float dx = nextOffset();
    const float dy = nextOffset();
    m_pTarget->setPosition(CCPoint(m_rest.x + dx, m_rest.y + dy));
}

void MovieShake::stop() {
    // Stopped early (the scene skipped) or done: the node stands where it was.
    if (m_pTarget) m_pTarget->setPosition(m_rest);
    CCActionInterval::stop();
}

CCObject* MovieShake::copyWithZone(CCZone*) {
    // The copy is not autoreleased; the caller owns it.
    auto* copy = new MovieShake();
    copy->initWithDuration(getDuration(), m_strength);
    return copy;
}
