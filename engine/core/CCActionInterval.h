// Actions that run over a duration. The first step after a start counts as elapsed 0; the
// fields are protected so game actions can derive and reach them.
#pragma once

#include <vector>

#include "core/CCAction.h"
#include "core/CCArray.h"
#include "core/ccTypes.h"

// Changes a node's properties gradually over a duration. step() adds up the elapsed seconds and
// hands update() the progress as a fraction that ends at 1, so subclasses work in fractions and
// not in seconds. Starting values are read from the target in startWithTarget(), which therefore
// has to run before the first update(). The classes with a destructor wrap other actions: they
// hold references to them and pass start, progress and stop on to them. The others write straight
// to the node, either towards a fixed end value or by a relative amount.
NS_CC_BEGIN

class CCActionInterval : public CCFiniteTimeAction {
 public:
  CCActionInterval() : m_elapsed(0), m_bFirstTick(true) {}
  float getElapsed() const { return m_elapsed; }
  bool initWithDuration(float d);
  bool isDone() override;
  // Progress is elapsed time over duration, capped at 1, so a long frame still ends exactly on the
  // final value.
  void step(float dt) override;
  void startWithTarget(CCNode* pTarget) override;
  CCActionInterval* reverse() override;
  // Overridden by each concrete subclass so that the copy has the right type. A copy takes over
  // the settings, not the progress, and has to be started itself.
  CCObject* copyWithZone(CCZone* pZone) override;
  static CCActionInterval* create(float d);
  // An interval has no amplitude of its own, so this pair stores nothing and reports 0. Neither is
  // declared virtual here, so a same-named method in a subclass hides it, and a call through a
  // CCActionInterval pointer still lands here.
  void setAmplitudeRate(float amp) {}
  float getAmplitudeRate() { return 0; }

 protected:
  float m_elapsed;
  // Set on every start. The first step then clears it and zeroes m_elapsed, so time that passed
  // before that frame is not counted.
  bool m_bFirstTick;
};

// Runs two actions one after the other. Longer lists are folded into nested pairs, so A, B, C
// becomes ((A, B), C).
class CCSequence : public CCActionInterval {
 public:
  CCSequence() : m_pActions{nullptr, nullptr}, m_split(0), m_last(-1) {}
  ~CCSequence() override;
  // A null-terminated list.
  static CCSequence* create(CCFiniteTimeAction* pAction1, ...);
  static CCSequence* create(CCArray* arrayOfActions);
  static CCSequence* createWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo);
  static CCSequence* createWithList(const std::vector<CCFiniteTimeAction*>& actions);
  // The total duration is the sum of both, and both actions are retained until the destructor
  // runs.
  bool initWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void stop() override;
  void update(float t) override;
  CCActionInterval* reverse() override;

 protected:
  CCFiniteTimeAction* m_pActions[2];
  // Share of the total duration that belongs to the first action. With 1 s followed by 3 s it is
  // 0.25, so overall progress 0.625 puts the second action at (0.625 - 0.25) / 0.75 = 0.5.
  float m_split;
  // Index of the half that ran last, or -1 before either has. update() compares against it to
  // finish the first half and start the second, even when one long frame skips over the split.
  int m_last;
};

class CCRepeat : public CCActionInterval {
 public:
  CCRepeat() : m_uTimes(0), m_uTotal(0), m_fNextDt(0), m_bActionInstant(false), m_pInnerAction(nullptr) {}
  ~CCRepeat() override;
  static CCRepeat* create(CCFiniteTimeAction* pAction, unsigned int times);
  bool initWithAction(CCFiniteTimeAction* pAction, unsigned int times);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void stop() override;
  // Despite its name, dt is the fraction of the whole repeat, not a time in seconds.
  void update(float dt) override;
  bool isDone() override;
  CCActionInterval* reverse() override;
  CCFiniteTimeAction* getInnerAction() { return m_pInnerAction; }

 protected:
  unsigned int m_uTimes;
  // Rounds completed since the start; isDone() compares it with m_uTimes instead of relying on
  // elapsed time alone.
  unsigned int m_uTotal;
  // Progress at which the current round ends. Four rounds of 0.5 s last 2 s, so it starts at 0.25
  // and grows by 0.25 per round.
  float m_fNextDt;
  bool m_bActionInstant;
  CCFiniteTimeAction* m_pInnerAction;
};

// Has no finite duration, so it can't be an element of a sequence or a spawn; run it on the node
// directly.
class CCRepeatForever : public CCActionInterval {
 public:
  CCRepeatForever() : m_pInnerAction(nullptr) {}
  ~CCRepeatForever() override;
  static CCRepeatForever* create(CCActionInterval* pAction);
  bool initWithAction(CCActionInterval* pAction);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  // Steps the inner action itself, and when that is done restarts it and carries the overshoot
  // into the new round. The restart needs a step of 0 first, because the first step after a start
  // discards its time.
  void step(float dt) override;
  bool isDone() override;
  CCActionInterval* reverse() override;
  CCActionInterval* getInnerAction() { return m_pInnerAction; }

 protected:
  CCActionInterval* m_pInnerAction;
};

// Runs two actions side by side, with longer lists nested in pairs. The shorter one is padded with
// a delay so both share one progress value: 1 s beside 3 s becomes 1 s plus a 2 s delay.
class CCSpawn : public CCActionInterval {
 public:
  CCSpawn() : m_pOne(nullptr), m_pTwo(nullptr) {}
  ~CCSpawn() override;
  static CCSpawn* create(CCFiniteTimeAction* pAction1, ...);
  static CCSpawn* create(CCArray* arrayOfActions);
  static CCSpawn* createWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2);
  static CCSpawn* createWithList(const std::vector<CCFiniteTimeAction*>& actions);
  bool initWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void stop() override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  CCFiniteTimeAction* m_pOne;
  CCFiniteTimeAction* m_pTwo;
};

class CCRotateTo : public CCActionInterval {
 public:
  // fDeltaAngle is the angle to end at, in degrees, not an amount to turn by; it is stored in
  // m_fDstAngle.
  static CCRotateTo* create(float fDuration, float fDeltaAngle);
  bool initWithDuration(float fDuration, float fDeltaAngle);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void update(float time) override;

 protected:
  float m_fDstAngle = 0;
  float m_fStartAngle = 0;
  // Signed turn, chosen at start to go the short way round. From 350 to 10 the plain difference is
  // -340, which becomes +20.
  float m_fDiffAngle = 0;
};

class CCRotateBy : public CCActionInterval {
 public:
  static CCRotateBy* create(float fDuration, float fDeltaAngle);
  bool initWithDuration(float fDuration, float fDeltaAngle);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  float m_fAngle = 0;
  float m_fStartAngle = 0;
};

// Moves by a delta. Stackable: a change of the node's position made by someone else while the
// move runs shifts the path by the same amount.
class CCMoveBy : public CCActionInterval {
 public:
  static CCMoveBy* create(float duration, const CCPoint& deltaPosition);
  bool initWithDuration(float duration, const CCPoint& deltaPosition);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  CCPoint m_positionDelta;
  CCPoint m_startPosition;
  // Position written by the last update. If it was 50 and the node now stands at 60, the start
  // shifts by 10; a 100-unit move that began at 0 then gives 10 + 60 = 70 at progress 0.6.
  CCPoint m_previousPosition;
};

class CCMoveTo : public CCMoveBy {
 public:
  static CCMoveTo* create(float duration, const CCPoint& position);
  // Hides the CCMoveBy version instead of overriding it, so a call through a CCMoveBy pointer
  // would treat the position as a delta.
  bool initWithDuration(float duration, const CCPoint& position);
  CCObject* copyWithZone(CCZone* pZone) override;
  // Derives m_positionDelta from the end position and where the node stands now, so the same
  // action can be started again from another place.
  void startWithTarget(CCNode* pTarget) override;

 protected:
  CCPoint m_endPosition;
};

class CCSkewTo : public CCActionInterval {
 public:
  static CCSkewTo* create(float t, float sx, float sy);
  bool initWithDuration(float t, float sx, float sy);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void update(float time) override;

 protected:
  float m_fSkewX = 0, m_fSkewY = 0, m_fStartSkewX = 0, m_fStartSkewY = 0, m_fEndSkewX = 0, m_fEndSkewY = 0;
  float m_fDeltaX = 0, m_fDeltaY = 0;
};

// CCBezierBy reads all three points relative to the start position, CCBezierTo as absolute
// positions.
struct ccBezierConfig {
  CCPoint endPosition;
  CCPoint controlPoint_1;
  CCPoint controlPoint_2;
};

class CCBezierBy : public CCActionInterval {
 public:
  static CCBezierBy* create(float t, const ccBezierConfig& c);
  bool initWithDuration(float t, const ccBezierConfig& c);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  ccBezierConfig m_sConfig{};
  CCPoint m_startPosition;
  CCPoint m_previousPosition;
};

class CCBezierTo : public CCBezierBy {
 public:
  static CCBezierTo* create(float t, const ccBezierConfig& c);
  bool initWithDuration(float t, const ccBezierConfig& c);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;

 protected:
  // Keeps the absolute points as given. Each start subtracts the node's position and puts the
  // result in m_sConfig, so a restart doesn't convert points twice.
  ccBezierConfig m_sToConfig{};
};

class CCScaleTo : public CCActionInterval {
 public:
  static CCScaleTo* create(float duration, float s);
  static CCScaleTo* create(float duration, float sx, float sy);
  bool initWithDuration(float duration, float s);
  bool initWithDuration(float duration, float sx, float sy);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void update(float time) override;

 protected:
  float m_fScaleX = 1, m_fScaleY = 1;
  float m_fStartScaleX = 1, m_fStartScaleY = 1;
  float m_fEndScaleX = 1, m_fEndScaleY = 1;
  float m_fDeltaX = 0, m_fDeltaY = 0;
};

// Reuses the CCScaleTo initialisers, but the end values are factors. On a node at scale 2 a factor
// of 3 gives a delta of 2 * 3 - 2 = 4, ending at 6.
class CCScaleBy : public CCScaleTo {
 public:
  static CCScaleBy* create(float duration, float s);
  static CCScaleBy* create(float duration, float sx, float sy);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  CCActionInterval* reverse() override;
};

class CCBlink : public CCActionInterval {
 public:
  static CCBlink* create(float duration, unsigned int uBlinks);
  bool initWithDuration(float duration, unsigned int uBlinks);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void stop() override;
  void update(float time) override;

 protected:
  unsigned int m_nTimes = 0;
  // Visibility the node had at start. stop() puts it back, since a blink cut short could otherwise
  // leave the node hidden.
  bool m_bOriginalState = true;
};

// The opacity actions work on a target that implements CCRGBAProtocol and do nothing otherwise.
class CCFadeIn : public CCActionInterval {
 public:
  static CCFadeIn* create(float d);
  CCObject* copyWithZone(CCZone* pZone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

// Like CCFadeIn it stores no starting opacity: the value follows from progress alone, so a
// half-transparent node jumps to nearly opaque when the fade begins.
class CCFadeOut : public CCActionInterval {
 public:
  static CCFadeOut* create(float d);
  CCObject* copyWithZone(CCZone* pZone) override;
  void update(float time) override;
  CCActionInterval* reverse() override;
};

class CCFadeTo : public CCActionInterval {
 public:
  static CCFadeTo* create(float duration, unsigned char opacity);
  bool initWithDuration(float duration, unsigned char opacity);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void update(float time) override;

 protected:
  unsigned char m_toOpacity = 0;
  unsigned char m_fromOpacity = 0;
};

class CCTintTo : public CCActionInterval {
 public:
  static CCTintTo* create(float duration, unsigned char red, unsigned char green, unsigned char blue);
  bool initWithDuration(float duration, unsigned char red, unsigned char green, unsigned char blue);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void update(float time) override;

 protected:
  ccColor3B m_to{255, 255, 255};
  ccColor3B m_from{255, 255, 255};
};

class CCTintBy : public CCActionInterval {
 public:
  static CCTintBy* create(float duration, short deltaRed, short deltaGreen, short deltaBlue);
  bool initWithDuration(float duration, short deltaRed, short deltaGreen, short deltaBlue);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  // Signed and wider than a colour channel so that a delta can darken: 200 with a delta of -100 is
  // 150 halfway.
  short m_deltaR = 0, m_deltaG = 0, m_deltaB = 0;
  short m_fromR = 0, m_fromG = 0, m_fromB = 0;
};

// Changes nothing on the node; its duration alone holds back what follows it in a sequence.
class CCDelayTime : public CCActionInterval {
 public:
  static CCDelayTime* create(float d);
  CCObject* copyWithZone(CCZone* pZone) override;
  void update(float time) override {}
  CCActionInterval* reverse() override;
};

// Runs an action backwards.
class CCReverseTime : public CCActionInterval {
 public:
  CCReverseTime() : m_pOther(nullptr) {}
  ~CCReverseTime() override;
  static CCReverseTime* create(CCFiniteTimeAction* pAction);
  bool initWithAction(CCFiniteTimeAction* pAction);
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void stop() override;
  // Passes 1 - time to the wrapped action, so progress 0.25 here shows that action at 0.75.
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  CCFiniteTimeAction* m_pOther;
};

NS_CC_END
