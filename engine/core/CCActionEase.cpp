/*
 * Reshapes the progress of a wrapped interval action: the inherited step turns elapsed time into a
 * fraction from 0 to 1, update bends that fraction, and the result goes to the inner action's
 * update. The inner action is started and stopped together with its wrapper, but its own step
 * isn't called from here, so its elapsed time doesn't advance. The wrapper holds a reference to
 * the inner action and takes over its duration. Two macros generate create, copyWithZone and
 * reverse for the concrete curves, which then differ in their update and in the class they reverse
 * to.
 */
#include "core/CCActionEase.h"

#include <cmath>

#include "core/CCActionCopy.h"

NS_CC_BEGIN

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

CCActionEase::~CCActionEase() { CC_SAFE_RELEASE(m_pInner); }

// On success the creating reference is handed to the autorelease pool. A null pAction fails the
// init, so the new object is deleted and the caller gets null.
CCActionEase* CCActionEase::create(CCActionInterval* pAction) {
  CCActionEase* pRet = new CCActionEase();
  if (pRet->initWithAction(pAction)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

bool CCActionEase::initWithAction(CCActionInterval* pAction) {
  if (!pAction) {
    return false;
  }
  // The wrapper lasts exactly as long as the inner action: a curve changes the pace, not the
  // length.
  CCActionInterval::initWithDuration(pAction->getDuration());
  // Retained before the old one is released, so that passing the current inner action again can't
  // destroy it.
  pAction->retain();
  CC_SAFE_RELEASE(m_pInner);
  m_pInner = pAction;
  return true;
}

CCObject* CCActionEase::copyWithZone(CCZone* pZone) {
  CCActionEase* pCopy = ccCopyTarget<CCActionEase>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  // The copy gets an inner action of its own, because the inner action holds the state of a run.
  // copy() hands over one reference and initWithAction takes another, so the first is released
  // below.
  CCActionInterval* inner = static_cast<CCActionInterval*>(m_pInner->copy());
  pCopy->initWithAction(inner);
  inner->release();
  return pCopy;
}

void CCActionEase::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  // The base call has to come first, since m_pTarget is read here.
  m_pInner->startWithTarget(m_pTarget);
}

void CCActionEase::stop() {
  m_pInner->stop();
  CCActionInterval::stop();
}

void CCActionEase::update(float time) { m_pInner->update(time); }

CCActionInterval* CCActionEase::reverse() {
  CCActionInterval* r = m_pInner->reverse();
  // An inner action without a reverse gives null, which is passed on instead of being wrapped.
  return r ? create(r) : nullptr;
}

CCEaseRateAction* CCEaseRateAction::create(CCActionInterval* pAction, float fRate) {
  CCEaseRateAction* pRet = new CCEaseRateAction();
  if (pRet->initWithAction(pAction, fRate)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

bool CCEaseRateAction::initWithAction(CCActionInterval* pAction, float fRate) {
  if (!CCActionEase::initWithAction(pAction)) {
    return false;
  }
  // Reached only when the base has accepted the action, so a failed init leaves the rate as it
  // was.
  m_fRate = fRate;
  return true;
}

// Four parabolas that meet at the value 1. The factor 7.5625 is 2.75 squared, so the first one
// reaches 1 at time 1/2.75. Each later one is centred on its own dip: the second has its low point
// of 0.75 at 1.5/2.75, the third 0.9375 and the last 0.984375. At time 1 the result is 1 again.
float ccBounceTime(float time) {
  if (time < 1 / 2.75f) {
    return 7.5625f * time * time;
  }
  if (time < 2 / 2.75f) {
    time -= 1.5f / 2.75f;
    return 7.5625f * time * time + 0.75f;
  }
  if (time < 2.5f / 2.75f) {
    time -= 2.25f / 2.75f;
    return 7.5625f * time * time + 0.9375f;
  }
  time -= 2.625f / 2.75f;
  return 7.5625f * time * time + 0.984375f;
}

// Generates the members that need the concrete type. The copy calls CCActionInterval's
// copyWithZone directly and skips CCActionEase's, which would copy the inner action a second time.
// The rate goes along into both the copy and the reverse.
#define CC_DEFINE_EASE_RATE(Name, Reverse)                                                         \
  Name* Name::create(CCActionInterval* pAction, float fRate) {                                     \
    Name* pRet = new Name();                                                                       \
    if (pRet->initWithAction(pAction, fRate)) {                                                    \
      pRet->autorelease();                                                                         \
      return pRet;                                                                                 \
    }                                                                                              \
    delete pRet;                                                                                   \
    return nullptr;                                                                                \
  }                                                                                                \
  CCObject* Name::copyWithZone(CCZone* pZone) {                                                    \
    Name* pCopy = ccCopyTarget<Name>(pZone);                                                       \
    CCZone zone(pCopy);                                                                            \
    CCActionInterval::copyWithZone(&zone);                                                         \
    CCActionInterval* inner = static_cast<CCActionInterval*>(m_pInner->copy());                    \
    pCopy->initWithAction(inner, m_fRate);                                                         \
    inner->release();                                                                              \
    return pCopy;                                                                                  \
  }                                                                                                \
  CCActionInterval* Name::reverse() {                                                              \
    CCActionInterval* r = m_pInner->reverse();                                                     \
    return r ? Reverse::create(r, m_fRate) : nullptr;                                              \
  }

// The same set of members for curves without a rate; the inner action is again copied once, here
// and not in CCActionEase.
#define CC_DEFINE_EASE(Name, Reverse)                                                              \
  Name* Name::create(CCActionInterval* pAction) {                                                  \
    Name* pRet = new Name();                                                                       \
    if (pRet->initWithAction(pAction)) {                                                           \
      pRet->autorelease();                                                                         \
      return pRet;                                                                                 \
    }                                                                                              \
    delete pRet;                                                                                   \
    return nullptr;                                                                                \
  }                                                                                                \
  CCObject* Name::copyWithZone(CCZone* pZone) {                                                    \
    Name* pCopy = ccCopyTarget<Name>(pZone);                                                       \
    CCZone zone(pCopy);                                                                            \
    CCActionInterval::copyWithZone(&zone);                                                         \
    CCActionInterval* inner = static_cast<CCActionInterval*>(m_pInner->copy());                    \
    pCopy->initWithAction(inner);                                                                  \
    inner->release();                                                                              \
    return pCopy;                                                                                  \
  }                                                                                                \
  CCActionInterval* Name::reverse() {                                                              \
    CCActionInterval* r = m_pInner->reverse();                                                     \
    return r ? Reverse::create(r) : nullptr;                                                       \
  }

// The second argument is the class that reverse() wraps around the reversed inner action. In and
// out curves name each other; the others name themselves.
CC_DEFINE_EASE_RATE(CCEaseIn, CCEaseOut)
CC_DEFINE_EASE_RATE(CCEaseOut, CCEaseIn)
CC_DEFINE_EASE_RATE(CCEaseInOut, CCEaseInOut)
CC_DEFINE_EASE_RATE(CCEaseElasticOut, CCEaseElasticOut)
CC_DEFINE_EASE(CCEaseSineIn, CCEaseSineOut)
CC_DEFINE_EASE(CCEaseSineOut, CCEaseSineIn)
CC_DEFINE_EASE(CCEaseSineInOut, CCEaseSineInOut)
CC_DEFINE_EASE(CCEaseExponentialIn, CCEaseExponentialOut)
CC_DEFINE_EASE(CCEaseExponentialOut, CCEaseExponentialIn)
CC_DEFINE_EASE(CCEaseBackIn, CCEaseBackOut)
CC_DEFINE_EASE(CCEaseBackOut, CCEaseBackIn)
CC_DEFINE_EASE(CCEaseBackInOut, CCEaseBackInOut)
CC_DEFINE_EASE(CCEaseBounceIn, CCEaseBounceOut)
CC_DEFINE_EASE(CCEaseBounceOut, CCEaseBounceIn)
CC_DEFINE_EASE(CCEaseBounceInOut, CCEaseBounceInOut)

void CCEaseElasticOut::update(float time) {
  // The end points are passed through unchanged so that the action starts and lands exactly. A
  // rate of 0 or less also falls back to linear, which keeps the division by m_fRate below
  // defined.
  if (time <= 0 || time >= 1 || m_fRate <= 0) {
    m_pInner->update(time);
    return;
  }
  // A quarter of the period as phase shift makes the curve start at 0: with rate 0.3 the sine at
  // time 0 is sin(-pi/2) = -1, plus 1 gives 0. At time 0.15 the result is about 1.35, past the end
  // value.
  const float s = m_fRate / 4;
  const float pi2 = 6.28318530718f;
  m_pInner->update(std::pow(2.0f, -10 * time) * std::sin((time - s) * pi2 / m_fRate) + 1);
}

// With rate 2, time 0.5 gives 0.25: a slow start for rates above 1.
void CCEaseIn::update(float time) { m_pInner->update(std::pow(time, m_fRate)); }

// The inverse function of CCEaseIn at the same rate: with rate 2, 0.25 gives 0.5.
void CCEaseOut::update(float time) { m_pInner->update(std::pow(time, 1 / m_fRate)); }

void CCEaseInOut::update(float time) {
  // Doubling gives each half its own run from 0 to 1 or from 1 to 2. With rate 2, time 0.25 gives
  // 0.125 and 0.75 gives 0.875; both halves meet at 0.5.
  time *= 2;
  if (time < 1) {
    m_pInner->update(0.5f * std::pow(time, m_fRate));
  } else {
    m_pInner->update(1.0f - 0.5f * std::pow(2 - time, m_fRate));
  }
}

// A quarter of a cosine wave: 0.5 gives about 0.29, and CCEaseSineOut gives the mirrored 0.71.
void CCEaseSineIn::update(float time) { m_pInner->update(-1 * std::cos(time * kPi / 2) + 1); }

void CCEaseSineOut::update(float time) { m_pInner->update(std::sin(time * kPi / 2)); }

void CCEaseSineInOut::update(float time) { m_pInner->update(-0.5f * (std::cos(kPi * time) - 1)); }

void CCEaseExponentialIn::update(float time) {
  // The power doesn't reach 0 by itself (2 to the -10 is about 0.00098), so time 0 is answered
  // directly.
  m_pInner->update(time == 0 ? 0 : std::pow(2.0f, 10 * (time / 1 - 1)) - 1 * 0.001f);
}

void CCEaseExponentialOut::update(float time) {
  // At time 1 the formula would stop at about 0.999, so the end value is given directly.
  m_pInner->update(time == 1 ? 1 : (-std::pow(2.0f, -10 * time / 1) + 1));
}

void CCEaseBackIn::update(float time) {
  // Goes below 0 first: time 0.5 gives about -0.088, so the inner action must cope with fractions
  // outside 0 to 1.
  m_pInner->update(time * time * ((kBackOvershoot + 1) * time - kBackOvershoot));
}

void CCEaseBackOut::update(float time) {
  // Shifted to run from -1 to 0, which mirrors CCEaseBackIn: 0.5 gives about 1.088, and time 1
  // gives exactly 1.
  time = time - 1;
  m_pInner->update(time * time * ((kBackOvershoot + 1) * time + kBackOvershoot) + 1);
}

void CCEaseBackInOut::update(float time) {
  // Each half is scaled by 0.5 below, so the overshoot is enlarged to about 2.59 to keep the swing
  // visible; time 0.25 gives about -0.1.
  float overshoot = kBackOvershoot * 1.525f;
  time = time * 2;
  if (time < 1) {
    m_pInner->update((time * time * ((overshoot + 1) * time - overshoot)) / 2);
  } else {
    time = time - 2;
    m_pInner->update((time * time * ((overshoot + 1) * time + overshoot)) / 2 + 1);
  }
}

// The bounce curve turned round in both time and value, so the small bounces come first.
void CCEaseBounceIn::update(float time) { m_pInner->update(1 - ccBounceTime(1 - time)); }

void CCEaseBounceOut::update(float time) { m_pInner->update(ccBounceTime(time)); }

void CCEaseBounceInOut::update(float time) {
  float newT;
  // The first half plays the mirrored bounce scaled to 0 to 0.5, the second the plain bounce
  // scaled to 0.5 to 1. Time 0.25 becomes 0.5, then 1 - 0.765625 = 0.234375, and halved about
  // 0.117.
  if (time < 0.5f) {
    time = time * 2;
    newT = (1 - ccBounceTime(1 - time)) * 0.5f;
  } else {
    newT = ccBounceTime(time * 2 - 1) * 0.5f + 0.5f;
  }
  m_pInner->update(newT);
}

NS_CC_END
