// Easing wrappers: they map the inner action's time fraction through a curve.
#pragma once

#include "core/CCActionInterval.h"

NS_CC_BEGIN

class CCActionEase : public CCActionInterval {
 public:
  // An object made this way has no inner action yet; initWithAction must succeed before start,
  // stop, update, copy or reverse, which use m_pInner without a check.
  CCActionEase() : m_pInner(nullptr) {}
  ~CCActionEase() override;
  static CCActionEase* create(CCActionInterval* pAction);
  // Returns false for null and leaves the current inner action in place. Calling it again swaps
  // the inner action and rewinds the wrapper.
  bool initWithAction(CCActionInterval* pAction);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void stop() override;
  void update(float time) override;
  CCActionInterval* reverse() override;
  // The reference stays with the wrapper; a caller that keeps the pointer longer has to retain it.
  CCActionInterval* getInnerAction() { return m_pInner; }

 protected:
  // Owned: retained in initWithAction and released in the destructor.
  CCActionInterval* m_pInner;
};

// Adds one shape parameter to the wrapper. What the rate means is up to the update of each
// subclass.
class CCEaseRateAction : public CCActionEase {
 public:
  static CCEaseRateAction* create(CCActionInterval* pAction, float fRate);
  // This overload hides the one-argument form of the base, so a subclass object is set up together
  // with its rate.
  bool initWithAction(CCActionInterval* pAction, float fRate);
  // Takes effect at the next update, since the curves read the rate each time; changing it in
  // mid-run makes the value jump.
  void setRate(float rate) { m_fRate = rate; }
  float getRate() const { return m_fRate; }

 protected:
  // A rate of 1 makes CCEaseIn, CCEaseOut and CCEaseInOut linear.
  float m_fRate = 1;
};

// Declares one rate-based curve. The matching CC_DEFINE_EASE_RATE line in the source file supplies
// create, copyWithZone and reverse; update has to be written by hand.
#define CC_DECLARE_EASE_RATE(Name)                                                                 \
  class Name : public CCEaseRateAction {                                                           \
   public:                                                                                         \
    static Name* create(CCActionInterval* pAction, float fRate);                                   \
    void update(float time) override;                                                              \
    CCObject* copyWithZone(CCZone* pZone) override;                                                \
    CCActionInterval* reverse() override;                                                          \
  };

// The counterpart for curves without a rate, matched by CC_DEFINE_EASE.
#define CC_DECLARE_EASE(Name)                                                                      \
  class Name : public CCActionEase {                                                               \
   public:                                                                                         \
    static Name* create(CCActionInterval* pAction);                                                \
    void update(float time) override;                                                              \
    CCObject* copyWithZone(CCZone* pZone) override;                                                \
    CCActionInterval* reverse() override;                                                          \
  };

CC_DECLARE_EASE_RATE(CCEaseIn)
CC_DECLARE_EASE_RATE(CCEaseOut)
CC_DECLARE_EASE_RATE(CCEaseInOut)
// Elastic overshoot at the end; the rate is the period of the swing.
CC_DECLARE_EASE_RATE(CCEaseElasticOut)
CC_DECLARE_EASE(CCEaseSineIn)
CC_DECLARE_EASE(CCEaseSineOut)
CC_DECLARE_EASE(CCEaseSineInOut)
CC_DECLARE_EASE(CCEaseExponentialIn)
CC_DECLARE_EASE(CCEaseExponentialOut)
CC_DECLARE_EASE(CCEaseBackIn)
CC_DECLARE_EASE(CCEaseBackOut)
CC_DECLARE_EASE(CCEaseBackInOut)
CC_DECLARE_EASE(CCEaseBounceIn)
CC_DECLARE_EASE(CCEaseBounceOut)
CC_DECLARE_EASE(CCEaseBounceInOut)

#undef CC_DECLARE_EASE_RATE
#undef CC_DECLARE_EASE

// The bounce curve shared by the bounce eases.
float ccBounceTime(float time);

NS_CC_END
