/*
 * Runs actions that stretch over time. step adds up elapsed time, turns it into a fraction from 0
 * to 1 and hands it to the virtual update, where each action computes the node's state from values
 * captured in startWithTarget. Containers such as sequence, repeat and spawn translate their own
 * fraction and drive their children through update, so a child's elapsed time doesn't advance;
 * CCRepeatForever is the exception and steps its child. The order is init, startWithTarget, steps
 * or updates, then stop. Containers retain their children, and copies get children of their own.
 */
#include "core/CCActionInterval.h"

#include <cmath>
#include <cstdarg>

#include "core/CCActionCopy.h"
#include "core/CCActionInstant.h"
#include "core/CCNode.h"
#include "core/CCProtocols.h"

NS_CC_BEGIN

// ---- CCActionInterval

CCActionInterval* CCActionInterval::create(float d) {
  CCActionInterval* pRet = new CCActionInterval();
  pRet->initWithDuration(d);
  pRet->autorelease();
  return pRet;
}

bool CCActionInterval::initWithDuration(float d) {
  m_fDuration = d;
  // Keeps elapsed / duration finite for zero-length actions.
  if (m_fDuration == 0) {
    m_fDuration = FLT_EPSILON;
  }
  // Every init also rewinds the action, so an action set up again starts from the beginning.
  m_elapsed = 0;
  m_bFirstTick = true;
  return true;
}

CCObject* CCActionInterval::copyWithZone(CCZone* pZone) {
  CCActionInterval* pCopy = ccCopyTarget<CCActionInterval>(pZone);
  CCZone zone(pCopy);
  CCFiniteTimeAction::copyWithZone(&zone);
  // Carries over just the duration; the copy starts unplayed, even if the source is in mid-run.
  pCopy->initWithDuration(m_fDuration);
  return pCopy;
}

// Elapsed time grows in step alone. An action with a positive duration that is driven by a
// parent's update therefore reports false throughout, and CCSequence depends on that.
bool CCActionInterval::isDone() { return m_elapsed >= m_fDuration; }

void CCActionInterval::step(float dt) {
  // The first step after a start ignores its dt, so the action begins at 0 however long the frame
  // took. With duration 1 and steps of 0.5 the updates are 0, 0.5 and 1.
  if (m_bFirstTick) {
    m_bFirstTick = false;
    m_elapsed = 0;
  } else {
    m_elapsed += dt;
  }
  // Clamped because the last step usually runs past the duration: 1.1 of 1 second still gives 1.
  // Eases can pass fractions outside this range to their inner action, though.
  update(MAX(0.0f, MIN(1.0f, m_elapsed / MAX(m_fDuration, FLT_EPSILON))));
}

void CCActionInterval::startWithTarget(CCNode* pTarget) {
  CCFiniteTimeAction::startWithTarget(pTarget);
  m_elapsed = 0.0f;
  m_bFirstTick = true;
}

CCActionInterval* CCActionInterval::reverse() {
  // Reached when a subclass has no reverse of its own. Containers check for this null and return
  // null themselves.
  CCLog("cocos2d: IntervalAction: reverse not implemented.");
  return nullptr;
}

// ---- CCSequence

namespace {
std::vector<CCFiniteTimeAction*> collect(CCFiniteTimeAction* first, va_list args) {
  std::vector<CCFiniteTimeAction*> out;
  // The variable arguments have to end with a null pointer, since that is the one thing that stops
  // the loop.
  for (CCFiniteTimeAction* a = first; a != nullptr; a = va_arg(args, CCFiniteTimeAction*)) {
    out.push_back(a);
  }
  return out;
}

std::vector<CCFiniteTimeAction*> collect(CCArray* array) {
  std::vector<CCFiniteTimeAction*> out;
  if (array) {
    for (CCObject* o : array->data()) {
      // Array elements of other types are skipped without notice; a null array gives an empty
      // list.
      if (CCFiniteTimeAction* a = dynamic_cast<CCFiniteTimeAction*>(o)) {
        out.push_back(a);
      }
    }
  }
  return out;
}

// Folds a list into nested pairs. A single action is paired with an empty one, so the result is
// always of the pair's own type.
template <class Pair>
Pair* chainPairs(const std::vector<CCFiniteTimeAction*>& actions) {
  if (actions.empty()) {
    return nullptr;
  }
  CCFiniteTimeAction* prev = actions[0];
  if (actions.size() == 1) {
    return Pair::createWithTwoActions(prev, CCDelayTime::create(0));
  }
  // A, B, C becomes ((A, B), C). Each inner pair is autoreleased and retained by the pair around
  // it. A null entry makes the pair creation fail, and the whole chain then returns null.
  for (size_t i = 1; i < actions.size(); ++i) {
    prev = Pair::createWithTwoActions(prev, actions[i]);
    if (!prev) {
      return nullptr;
    }
  }
  // With two or more actions prev was last set by createWithTwoActions, so it is a Pair here.
  return static_cast<Pair*>(prev);
}
}  // namespace

CCSequence::~CCSequence() {
  CC_SAFE_RELEASE(m_pActions[0]);
  CC_SAFE_RELEASE(m_pActions[1]);
}

CCSequence* CCSequence::createWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo) {
  CCSequence* pRet = new CCSequence();
  if (pRet->initWithTwoActions(pActionOne, pActionTwo)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

CCSequence* CCSequence::createWithList(const std::vector<CCFiniteTimeAction*>& actions) {
  return chainPairs<CCSequence>(actions);
}

CCSequence* CCSequence::create(CCFiniteTimeAction* pAction1, ...) {
  va_list args;
  va_start(args, pAction1);
  std::vector<CCFiniteTimeAction*> actions = collect(pAction1, args);
  va_end(args);
  return createWithList(actions);
}

CCSequence* CCSequence::create(CCArray* arrayOfActions) { return createWithList(collect(arrayOfActions)); }

bool CCSequence::initWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo) {
  if (!pActionOne || !pActionTwo) {
    return false;
  }
  // Durations of 1 and 3 seconds make a sequence of 4. If both are 0, the base raises the sum to a
  // tiny positive value.
  CCActionInterval::initWithDuration(pActionOne->getDuration() + pActionTwo->getDuration());
  // Both new children are retained before the old ones are released, so reusing a current child
  // can't destroy it.
  pActionOne->retain();
  pActionTwo->retain();
  CC_SAFE_RELEASE(m_pActions[0]);
  CC_SAFE_RELEASE(m_pActions[1]);
  m_pActions[0] = pActionOne;
  m_pActions[1] = pActionTwo;
  return true;
}

CCObject* CCSequence::copyWithZone(CCZone* pZone) {
  CCSequence* pCopy = ccCopyTarget<CCSequence>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  CCFiniteTimeAction* one = static_cast<CCFiniteTimeAction*>(m_pActions[0]->copy());
  CCFiniteTimeAction* two = static_cast<CCFiniteTimeAction*>(m_pActions[1]->copy());
  // Sets the duration again from the copied children and takes a reference to each; the references
  // returned by copy() are dropped below.
  pCopy->initWithTwoActions(one, two);
  one->release();
  two->release();
  return pCopy;
}

void CCSequence::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  // The share of the total time that belongs to the first action: 1 second of 4 gives 0.25.
  m_split = m_pActions[0]->getDuration() / m_fDuration;
  // -1 means that neither child has been started in this run.
  m_last = -1;
}

void CCSequence::stop() {
  // Only the child in progress needs a stop: update has stopped the other one when it moved on, or
  // never started it. The check also keeps -1 from being used as an index.
  if (m_last != -1) {
    m_pActions[m_last]->stop();
  }
  CCActionInterval::stop();
}

void CCSequence::update(float t) {
  int found = 0;
  float new_t = 0.0f;
  // Scales the fraction to the child's own 0 to 1. With a split of 0.25, t = 0.125 gives the first
  // child 0.5, and t = 0.5 gives the second 0.25 / 0.75, about 0.33.
  if (t < m_split) {
    found = 0;
    new_t = m_split != 0 ? t / m_split : 1;
  } else {
    found = 1;
    // A split of 1 leaves no time for the second child, such as an instant action; it gets its end
    // value directly, which avoids dividing by 0.
    new_t = m_split == 1 ? 1 : (t - m_split) / (1 - m_split);
  }
  // The inner actions can end the sequence's node (remove self, a callback); keep the target.
  CCNode* target = m_pTarget;
  if (found == 1) {
    if (m_last == -1) {
      // The first action was skipped over in one frame: run it whole.
      m_pActions[0]->startWithTarget(target);
      m_pActions[0]->update(1.0f);
      m_pActions[0]->stop();
    } else if (m_last == 0) {
      // The last frame before the split rarely hit the first action's end, so it is brought there
      // before the second one starts from the resulting state.
      m_pActions[0]->update(1.0f);
      m_pActions[0]->stop();
    }
  } else if (found == 0 && m_last == 1) {
    // Time has moved backwards across the split, as happens under CCReverseTime or an overshooting
    // ease. The second action is returned to its start before the first one begins again.
    m_pActions[1]->update(0);
    m_pActions[1]->stop();
  }
  // Keeps a child from being run again on later frames: an instant action is done at once, and a
  // CCRepeat is done after its last round. Ordinary interval children still have an elapsed time
  // of 0 and carry on.
  if (found == m_last && m_pActions[found]->isDone()) {
    return;
  }
  // The child reads its starting values from the node here, so this must come after the other
  // child has been finished above.
  if (found != m_last) {
    m_pActions[found]->startWithTarget(target);
  }
  m_pActions[found]->update(new_t);
  m_last = found;
}

CCActionInterval* CCSequence::reverse() {
  CCFiniteTimeAction* two = m_pActions[1]->reverse();
  CCFiniteTimeAction* one = m_pActions[0]->reverse();
  if (!one || !two) {
    return nullptr;
  }
  // The children swap places, so the last movement is undone first.
  return createWithTwoActions(two, one);
}

// ---- CCRepeat

CCRepeat::~CCRepeat() { CC_SAFE_RELEASE(m_pInnerAction); }

CCRepeat* CCRepeat::create(CCFiniteTimeAction* pAction, unsigned int times) {
  CCRepeat* pRet = new CCRepeat();
  if (pRet->initWithAction(pAction, times)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

bool CCRepeat::initWithAction(CCFiniteTimeAction* pAction, unsigned int times) {
  if (!pAction) {
    return false;
  }
  // The total of all rounds: 3 rounds of 2 seconds last 6.
  float d = pAction->getDuration() * times;
  CCActionInterval::initWithDuration(d);
  m_uTimes = times;
  pAction->retain();
  CC_SAFE_RELEASE(m_pInnerAction);
  m_pInnerAction = pAction;
  // Instant actions need their own path in update, because they have no partial progress to show.
  m_bActionInstant = dynamic_cast<CCActionInstant*>(pAction) != nullptr;
  m_uTotal = 0;
  return true;
}

CCObject* CCRepeat::copyWithZone(CCZone* pZone) {
  CCRepeat* pCopy = ccCopyTarget<CCRepeat>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  CCFiniteTimeAction* inner = static_cast<CCFiniteTimeAction*>(m_pInnerAction->copy());
  pCopy->initWithAction(inner, m_uTimes);
  inner->release();
  return pCopy;
}

void CCRepeat::startWithTarget(CCNode* pTarget) {
  m_uTotal = 0;
  // The fraction at which the first round ends: a third of the run for 3 rounds. update moves it
  // on by one slice per completed round.
  m_fNextDt = m_pInnerAction->getDuration() / m_fDuration;
  CCActionInterval::startWithTarget(pTarget);
  m_pInnerAction->startWithTarget(pTarget);
}

void CCRepeat::stop() {
  m_pInnerAction->stop();
  CCActionInterval::stop();
}

void CCRepeat::update(float dt) {
  CCNode* target = m_pTarget;
  float slice = m_pInnerAction->getDuration() / m_fDuration;
  if (dt >= m_fNextDt) {
    // Finishes every round that lies fully behind dt, even several in one frame. With 3 rounds and
    // dt jumping to 0.5, round 1 is completed, the child restarts and the boundary moves from
    // 0.333 to 0.667. If the slice is 0, the boundary stays at 0 and all rounds run in a single
    // call.
    while (dt > m_fNextDt && m_uTotal < m_uTimes) {
      m_pInnerAction->update(1.0f);
      m_uTotal++;
      m_pInnerAction->stop();
      // The last round is complete; restarting it would run it once more.
      if (m_uTotal == m_uTimes) {
        return;
      }
      m_pInnerAction->startWithTarget(target);
      m_fNextDt += slice;
    }
    // Float rounding can leave the last round uncounted at the very end.
    if (dt >= 1.0f && m_uTotal < m_uTimes) {
      m_uTotal++;
    }
    // An instant child did its work in the loop; a further update would fire it again.
    if (!m_bActionInstant) {
      if (m_uTotal == m_uTimes) {
        m_pInnerAction->update(1);
        m_pInnerAction->stop();
      } else if (slice > 0) {
        // Progress inside the current round: with dt 0.5, boundary 0.667 and slice 0.333 the child
        // gets 0.5. The check on slice avoids a division by 0.
        m_pInnerAction->update((dt - (m_fNextDt - slice)) / slice);
      }
    }
  } else {
    // Still inside the current round: the fraction within it is what remains after removing whole
    // rounds, so dt 0.1 with 3 rounds gives 0.3.
    m_pInnerAction->update(std::fmod(dt * m_uTimes, 1.0f));
  }
}

// Counts rounds instead of time, so the action ends when the last round has really been completed.
bool CCRepeat::isDone() { return m_uTotal == m_uTimes; }

CCActionInterval* CCRepeat::reverse() {
  CCFiniteTimeAction* r = m_pInnerAction->reverse();
  // Reverses each round and keeps the count; the order of equal rounds doesn't matter.
  return r ? create(r, m_uTimes) : nullptr;
}

// ---- CCRepeatForever

CCRepeatForever::~CCRepeatForever() { CC_SAFE_RELEASE(m_pInnerAction); }

CCRepeatForever* CCRepeatForever::create(CCActionInterval* pAction) {
  CCRepeatForever* pRet = new CCRepeatForever();
  if (pRet->initWithAction(pAction)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

bool CCRepeatForever::initWithAction(CCActionInterval* pAction) {
  if (!pAction) {
    return false;
  }
  pAction->retain();
  CC_SAFE_RELEASE(m_pInnerAction);
  m_pInnerAction = pAction;
  // No duration is taken over from the child, since this action has no end; step works from the
  // child's own timing.
  return true;
}

CCObject* CCRepeatForever::copyWithZone(CCZone* pZone) {
  CCRepeatForever* pCopy = ccCopyTarget<CCRepeatForever>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  CCActionInterval* inner = static_cast<CCActionInterval*>(m_pInnerAction->copy());
  pCopy->initWithAction(inner);
  inner->release();
  return pCopy;
}

void CCRepeatForever::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  m_pInnerAction->startWithTarget(pTarget);
}

// Replaces the base step: the child is stepped with real time and keeps its own elapsed count, so
// no fraction is computed here.
void CCRepeatForever::step(float dt) {
  m_pInnerAction->step(dt);
  if (m_pInnerAction->isDone()) {
    // The part of this frame that belongs to the next round: a child of 1 second at 1.1 leaves
    // 0.1. Dropping it would make the loop drift by a little every round.
    float diff = m_pInnerAction->getElapsed() - m_pInnerAction->getDuration();
    m_pInnerAction->startWithTarget(m_pTarget);
    // The restart's first tick, then the time left over from the previous round.
    m_pInnerAction->step(0.0f);
    // This step counts because the zero step above has used up the first tick, which would have
    // thrown the 0.1 away.
    m_pInnerAction->step(diff);
  }
}

// The run lasts until something outside stops it; in a sequence, no later action could wait for it
// to finish.
bool CCRepeatForever::isDone() { return false; }

CCActionInterval* CCRepeatForever::reverse() {
  CCActionInterval* r = m_pInnerAction->reverse();
  return r ? create(r) : nullptr;
}

// ---- CCSpawn

CCSpawn::~CCSpawn() {
  CC_SAFE_RELEASE(m_pOne);
  CC_SAFE_RELEASE(m_pTwo);
}

CCSpawn* CCSpawn::createWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2) {
  CCSpawn* pRet = new CCSpawn();
  if (pRet->initWithTwoActions(pAction1, pAction2)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

CCSpawn* CCSpawn::createWithList(const std::vector<CCFiniteTimeAction*>& actions) {
  return chainPairs<CCSpawn>(actions);
}

CCSpawn* CCSpawn::create(CCFiniteTimeAction* pAction1, ...) {
  va_list args;
  va_start(args, pAction1);
  std::vector<CCFiniteTimeAction*> actions = collect(pAction1, args);
  va_end(args);
  return createWithList(actions);
}

CCSpawn* CCSpawn::create(CCArray* arrayOfActions) { return createWithList(collect(arrayOfActions)); }

bool CCSpawn::initWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2) {
  if (!pAction1 || !pAction2) {
    return false;
  }
  float d1 = pAction1->getDuration();
  float d2 = pAction2->getDuration();
  CCActionInterval::initWithDuration(MAX(d1, d2));
  CC_SAFE_RELEASE(m_pOne);
  CC_SAFE_RELEASE(m_pTwo);
  m_pOne = pAction1;
  m_pTwo = pAction2;
  // The shorter action is padded with a delay so both end together.
  if (d1 > d2) {
    // Actions of 5 and 2 seconds: the second becomes a sequence of itself and a 3 second delay.
    // Equal lengths matter because update gives both children the same fraction.
    m_pTwo = CCSequence::createWithTwoActions(pAction2, CCDelayTime::create(d1 - d2));
  } else if (d1 < d2) {
    m_pOne = CCSequence::createWithTwoActions(pAction1, CCDelayTime::create(d2 - d1));
  }
  // Retained after the padding has been chosen, so the reference is held on the sequence that may
  // have replaced the action, which would otherwise be left to the autorelease pool.
  m_pOne->retain();
  m_pTwo->retain();
  return true;
}

CCObject* CCSpawn::copyWithZone(CCZone* pZone) {
  CCSpawn* pCopy = ccCopyTarget<CCSpawn>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  CCFiniteTimeAction* one = static_cast<CCFiniteTimeAction*>(m_pOne->copy());
  CCFiniteTimeAction* two = static_cast<CCFiniteTimeAction*>(m_pTwo->copy());
  // The children are copied together with their padding, so the copy starts from two actions that
  // are already matched in length.
  pCopy->initWithTwoActions(one, two);
  one->release();
  two->release();
  return pCopy;
}

void CCSpawn::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  m_pOne->startWithTarget(pTarget);
  m_pTwo->startWithTarget(pTarget);
}

void CCSpawn::stop() {
  m_pOne->stop();
  m_pTwo->stop();
  CCActionInterval::stop();
}

void CCSpawn::update(float time) {
  if (m_pOne) {
    // The first child is updated before the second, so when both set the same absolute property,
    // the second one wins.
    m_pOne->update(time);
  }
  if (m_pTwo) {
    m_pTwo->update(time);
  }
}

CCActionInterval* CCSpawn::reverse() {
  CCFiniteTimeAction* one = m_pOne->reverse();
  CCFiniteTimeAction* two = m_pTwo->reverse();
  // Both children have to be reversible; half a spawn isn't returned.
  return (one && two) ? createWithTwoActions(one, two) : nullptr;
}

// ---- Rotation

CCRotateTo* CCRotateTo::create(float fDuration, float fDeltaAngle) {
  CCRotateTo* pRet = new CCRotateTo();
  pRet->initWithDuration(fDuration, fDeltaAngle);
  pRet->autorelease();
  return pRet;
}

bool CCRotateTo::initWithDuration(float fDuration, float fDeltaAngle) {
  CCActionInterval::initWithDuration(fDuration);
  // Despite the parameter's name this is the angle to end at, not a difference.
  m_fDstAngle = fDeltaAngle;
  return true;
}

CCObject* CCRotateTo::copyWithZone(CCZone* pZone) {
  CCRotateTo* pCopy = ccCopyTarget<CCRotateTo>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  pCopy->initWithDuration(m_fDuration, m_fDstAngle);
  return pCopy;
}

void CCRotateTo::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  m_fStartAngle = pTarget->getRotation();
  // Removes whole turns and keeps the sign, so the start lies between -360 and 360: 730 becomes
  // 10.
  m_fStartAngle = m_fStartAngle > 0 ? std::fmod(m_fStartAngle, 360.0f) : std::fmod(m_fStartAngle, -360.0f);
  // The shorter way round.
  m_fDiffAngle = m_fDstAngle - m_fStartAngle;
  if (m_fDiffAngle > 180) {
    m_fDiffAngle -= 360;
  }
  // From 350 to 10 the difference is -340, which becomes 20: the node turns on to 370 instead of
  // going back almost a full turn.
  if (m_fDiffAngle < -180) {
    m_fDiffAngle += 360;
  }
}

void CCRotateTo::update(float time) {
  if (m_pTarget) {
    // Computed from the captured start each time, so rounding errors don't add up over the frames.
    m_pTarget->setRotation(m_fStartAngle + m_fDiffAngle * time);
  }
}

CCRotateBy* CCRotateBy::create(float fDuration, float fDeltaAngle) {
  CCRotateBy* pRet = new CCRotateBy();
  pRet->initWithDuration(fDuration, fDeltaAngle);
  pRet->autorelease();
  return pRet;
}

bool CCRotateBy::initWithDuration(float fDuration, float fDeltaAngle) {
  CCActionInterval::initWithDuration(fDuration);
  m_fAngle = fDeltaAngle;
  return true;
}

CCObject* CCRotateBy::copyWithZone(CCZone* pZone) {
  CCRotateBy* pCopy = ccCopyTarget<CCRotateBy>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  pCopy->initWithDuration(m_fDuration, m_fAngle);
  return pCopy;
}

void CCRotateBy::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  // Read at the start of each run, so a repeated action turns on from where the last round ended.
  m_fStartAngle = pTarget->getRotation();
}

void CCRotateBy::update(float time) {
  if (m_pTarget) {
    m_pTarget->setRotation(m_fStartAngle + m_fAngle * time);
  }
}

// Needs no started action, because the angle is relative.
CCActionInterval* CCRotateBy::reverse() { return create(m_fDuration, -m_fAngle); }

// ---- Movement

CCMoveBy* CCMoveBy::create(float duration, const CCPoint& deltaPosition) {
  CCMoveBy* pRet = new CCMoveBy();
  pRet->initWithDuration(duration, deltaPosition);
  pRet->autorelease();
  return pRet;
}

bool CCMoveBy::initWithDuration(float duration, const CCPoint& deltaPosition) {
  CCActionInterval::initWithDuration(duration);
  m_positionDelta = deltaPosition;
  return true;
}

CCObject* CCMoveBy::copyWithZone(CCZone* pZone) {
  CCMoveBy* pCopy = ccCopyTarget<CCMoveBy>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  pCopy->initWithDuration(m_fDuration, m_positionDelta);
  return pCopy;
}

void CCMoveBy::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  // Both begin at the node's position: one is the base of the path, the other remembers what this
  // action set last.
  m_previousPosition = m_startPosition = pTarget->getPosition();
}

void CCMoveBy::update(float t) {
  if (!m_pTarget) {
    return;
  }
  CCPoint currentPos = m_pTarget->getPosition();
  // Takes in whatever else has moved the node since the last update. With start 0 and delta 100, t
  // = 0.5 sets 50; if another action then shifts the node to 60, the start becomes 10 and t = 0.6
  // gives 70. This lets several movements run at once.
  m_startPosition = m_startPosition + (currentPos - m_previousPosition);
  CCPoint newPos = m_startPosition + m_positionDelta * t;
  m_pTarget->setPosition(newPos);
  m_previousPosition = newPos;
}

CCActionInterval* CCMoveBy::reverse() { return create(m_fDuration, -m_positionDelta); }

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position) {
  CCMoveTo* pRet = new CCMoveTo();
  pRet->initWithDuration(duration, position);
  pRet->autorelease();
  return pRet;
}

bool CCMoveTo::initWithDuration(float duration, const CCPoint& position) {
  CCActionInterval::initWithDuration(duration);
  m_endPosition = position;
  return true;
}

CCObject* CCMoveTo::copyWithZone(CCZone* pZone) {
  CCMoveTo* pCopy = ccCopyTarget<CCMoveTo>(pZone);
  CCZone zone(pCopy);
  // The base part is filled in first, then the target position, which is what this class is
  // defined by.
  CCMoveBy::copyWithZone(&zone);
  pCopy->initWithDuration(m_fDuration, m_endPosition);
  return pCopy;
}

void CCMoveTo::startWithTarget(CCNode* pTarget) {
  CCMoveBy::startWithTarget(pTarget);
  // Turns the end position into a delta for the inherited update: from 10 to 100 is 90. It is
  // worked out anew for each start, so the action can be run again from another place.
  m_positionDelta = m_endPosition - pTarget->getPosition();
}

// ---- Skew

CCSkewTo* CCSkewTo::create(float t, float sx, float sy) {
  CCSkewTo* pRet = new CCSkewTo();
  pRet->initWithDuration(t, sx, sy);
  pRet->autorelease();
  return pRet;
}

bool CCSkewTo::initWithDuration(float t, float sx, float sy) {
  CCActionInterval::initWithDuration(t);
  m_fEndSkewX = sx;
  m_fEndSkewY = sy;
  return true;
}

CCObject* CCSkewTo::copyWithZone(CCZone* pZone) {
  CCSkewTo* pCopy = ccCopyTarget<CCSkewTo>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  pCopy->initWithDuration(m_fDuration, m_fEndSkewX, m_fEndSkewY);
  return pCopy;
}

void CCSkewTo::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  m_fStartSkewX = pTarget->getSkewX();
  m_fStartSkewY = pTarget->getSkewY();
  // Deltas depend on the node's skew at the start, so they belong here and not in the init.
  m_fDeltaX = m_fEndSkewX - m_fStartSkewX;
  m_fDeltaY = m_fEndSkewY - m_fStartSkewY;
}

void CCSkewTo::update(float t) {
  if (m_pTarget) {
    m_pTarget->setSkewX(m_fStartSkewX + m_fDeltaX * t);
    m_pTarget->setSkewY(m_fStartSkewY + m_fDeltaY * t);
  }
}

// ---- Bezier

namespace {
// Cubic Bezier curve for one coordinate: a is the value at t = 0, d at t = 1, b and c pull the
// curve between them. At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8, so 0, 0, 100, 100 gives
// 50.
float bezierat(float a, float b, float c, float d, float t) {
  return std::pow(1 - t, 3) * a + 3 * t * std::pow(1 - t, 2) * b + 3 * std::pow(t, 2) * (1 - t) * c +
         std::pow(t, 3) * d;
}
}  // namespace

CCBezierBy* CCBezierBy::create(float t, const ccBezierConfig& c) {
  CCBezierBy* pRet = new CCBezierBy();
  pRet->initWithDuration(t, c);
  pRet->autorelease();
  return pRet;
}

bool CCBezierBy::initWithDuration(float t, const ccBezierConfig& c) {
  CCActionInterval::initWithDuration(t);
  m_sConfig = c;
  return true;
}

CCObject* CCBezierBy::copyWithZone(CCZone* pZone) {
  CCBezierBy* pCopy = ccCopyTarget<CCBezierBy>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  pCopy->initWithDuration(m_fDuration, m_sConfig);
  return pCopy;
}

void CCBezierBy::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  m_previousPosition = m_startPosition = pTarget->getPosition();
}

void CCBezierBy::update(float time) {
  if (!m_pTarget) {
    return;
  }
  // The curve starts at 0 because all points of m_sConfig are offsets from the start position.
  float x = bezierat(0, m_sConfig.controlPoint_1.x, m_sConfig.controlPoint_2.x, m_sConfig.endPosition.x, time);
  float y = bezierat(0, m_sConfig.controlPoint_1.y, m_sConfig.controlPoint_2.y, m_sConfig.endPosition.y, time);
  CCPoint currentPos = m_pTarget->getPosition();
  // As in CCMoveBy, outside movement shifts the start, so the curve adds to other actions instead
  // of overriding them.
  m_startPosition = m_startPosition + (currentPos - m_previousPosition);
  CCPoint newPos = m_startPosition + CCPoint(x, y);
  m_pTarget->setPosition(newPos);
  m_previousPosition = newPos;
}

CCActionInterval* CCBezierBy::reverse() {
  ccBezierConfig r;
  r.endPosition = -m_sConfig.endPosition;
  // The same curve walked from its end: the control points swap places and are measured from the
  // old end. With 10, 40 and end 50 the reverse has -10, -40 and end -50.
  r.controlPoint_1 = m_sConfig.controlPoint_2 - m_sConfig.endPosition;
  r.controlPoint_2 = m_sConfig.controlPoint_1 - m_sConfig.endPosition;
  return create(m_fDuration, r);
}

CCBezierTo* CCBezierTo::create(float t, const ccBezierConfig& c) {
  CCBezierTo* pRet = new CCBezierTo();
  pRet->initWithDuration(t, c);
  pRet->autorelease();
  return pRet;
}

bool CCBezierTo::initWithDuration(float t, const ccBezierConfig& c) {
  CCActionInterval::initWithDuration(t);
  // Kept apart from m_sConfig, which is overwritten with offsets at each start; the absolute
  // points must survive for the next run.
  m_sToConfig = c;
  return true;
}

CCObject* CCBezierTo::copyWithZone(CCZone* pZone) {
  CCBezierTo* pCopy = ccCopyTarget<CCBezierTo>(pZone);
  CCZone zone(pCopy);
  CCBezierBy::copyWithZone(&zone);
  pCopy->initWithDuration(m_fDuration, m_sToConfig);
  return pCopy;
}

void CCBezierTo::startWithTarget(CCNode* pTarget) {
  CCBezierBy::startWithTarget(pTarget);
  // Absolute points become offsets for the inherited update. m_startPosition is set by the base
  // call above, so the order matters.
  m_sConfig.controlPoint_1 = m_sToConfig.controlPoint_1 - m_startPosition;
  m_sConfig.controlPoint_2 = m_sToConfig.controlPoint_2 - m_startPosition;
  m_sConfig.endPosition = m_sToConfig.endPosition - m_startPosition;
}

// ---- Scale

CCScaleTo* CCScaleTo::create(float duration, float s) { return create(duration, s, s); }

CCScaleTo* CCScaleTo::create(float duration, float sx, float sy) {
  CCScaleTo* pRet = new CCScaleTo();
  pRet->initWithDuration(duration, sx, sy);
  pRet->autorelease();
  return pRet;
}

bool CCScaleTo::initWithDuration(float duration, float s) { return initWithDuration(duration, s, s); }

bool CCScaleTo::initWithDuration(float duration, float sx, float sy) {
  CCActionInterval::initWithDuration(duration);
  m_fEndScaleX = sx;
  m_fEndScaleY = sy;
  return true;
}

CCObject* CCScaleTo::copyWithZone(CCZone* pZone) {
  CCScaleTo* pCopy = ccCopyTarget<CCScaleTo>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  pCopy->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
  return pCopy;
}

void CCScaleTo::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  m_fStartScaleX = pTarget->getScaleX();
  m_fStartScaleY = pTarget->getScaleY();
  // The distance from the node's current scale to the end scale; update covers it linearly, per
  // axis.
  m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
  m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void CCScaleTo::update(float time) {
  if (m_pTarget) {
    m_pTarget->setScaleX(m_fStartScaleX + m_fDeltaX * time);
    m_pTarget->setScaleY(m_fStartScaleY + m_fDeltaY * time);
  }
}

CCScaleBy* CCScaleBy::create(float duration, float s) { return create(duration, s, s); }

CCScaleBy* CCScaleBy::create(float duration, float sx, float sy) {
  CCScaleBy* pRet = new CCScaleBy();
  pRet->initWithDuration(duration, sx, sy);
  pRet->autorelease();
  return pRet;
}

CCObject* CCScaleBy::copyWithZone(CCZone* pZone) {
  CCScaleBy* pCopy = ccCopyTarget<CCScaleBy>(pZone);
  CCZone zone(pCopy);
  // Copies the end scales too, which serve as factors in this class, so nothing remains to be
  // added.
  CCScaleTo::copyWithZone(&zone);
  return pCopy;
}

void CCScaleBy::startWithTarget(CCNode* pTarget) {
  CCScaleTo::startWithTarget(pTarget);
  // Replaces the deltas the base has just computed, since the end values are factors here: start 2
  // with factor 3 gives a delta of 4 and ends at 6.
  m_fDeltaX = m_fStartScaleX * m_fEndScaleX - m_fStartScaleX;
  m_fDeltaY = m_fStartScaleY * m_fEndScaleY - m_fStartScaleY;
}

CCActionInterval* CCScaleBy::reverse() {
  // A factor of 0 has no inverse, so there is no reverse. Otherwise 3 becomes 1/3, which takes 6
  // back to 2.
  if (m_fEndScaleX == 0 || m_fEndScaleY == 0) {
    return nullptr;
  }
  return create(m_fDuration, 1 / m_fEndScaleX, 1 / m_fEndScaleY);
}

// ---- Blink

CCBlink* CCBlink::create(float duration, unsigned int uBlinks) {
  CCBlink* pRet = new CCBlink();
  pRet->initWithDuration(duration, uBlinks);
  pRet->autorelease();
  return pRet;
}

bool CCBlink::initWithDuration(float duration, unsigned int uBlinks) {
  CCActionInterval::initWithDuration(duration);
  m_nTimes = uBlinks;
  return true;
}

CCObject* CCBlink::copyWithZone(CCZone* pZone) {
  CCBlink* pCopy = ccCopyTarget<CCBlink>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  pCopy->initWithDuration(m_fDuration, m_nTimes);
  return pCopy;
}

void CCBlink::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  // Remembered so that stop can put it back: a blink may end on a hidden phase.
  m_bOriginalState = pTarget->isVisible();
}

void CCBlink::stop() {
  if (m_pTarget) {
    // Done before the base stop, as it still needs m_pTarget.
    m_pTarget->setVisible(m_bOriginalState);
  }
  CCActionInterval::stop();
}

void CCBlink::update(float time) {
  // When stepped directly, the final update is skipped because elapsed time has reached the
  // duration; visibility is then settled by stop. The count is checked because it is a divisor.
  if (m_pTarget && !isDone() && m_nTimes > 0) {
    float slice = 1.0f / m_nTimes;
    float m = std::fmod(time, slice);
    // Each blink is hidden for its first half and shown for its second. With 2 blinks the slice is
    // 0.5, so 0.1 is hidden and 0.3 is visible.
    m_pTarget->setVisible(m > slice / 2);
  }
}

// ---- Opacity and colour

namespace {
// Gives null for a null node and for one that doesn't implement the protocol, so the colour and
// opacity actions have no effect on those.
CCRGBAProtocol* rgba(CCNode* node) { return dynamic_cast<CCRGBAProtocol*>(node); }
}  // namespace

CCFadeIn* CCFadeIn::create(float d) {
  CCFadeIn* pRet = new CCFadeIn();
  pRet->initWithDuration(d);
  pRet->autorelease();
  return pRet;
}

CCObject* CCFadeIn::copyWithZone(CCZone* pZone) {
  CCFadeIn* pCopy = ccCopyTarget<CCFadeIn>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  return pCopy;
}

void CCFadeIn::update(float time) {
  if (CCRGBAProtocol* p = rgba(m_pTarget)) {
    // Runs from 0 whatever the node's opacity was; the fraction is cut off, so halfway gives 127.
    p->setOpacity(static_cast<unsigned char>(255 * time));
  }
}

CCActionInterval* CCFadeIn::reverse() { return CCFadeOut::create(m_fDuration); }

CCFadeOut* CCFadeOut::create(float d) {
  CCFadeOut* pRet = new CCFadeOut();
  pRet->initWithDuration(d);
  pRet->autorelease();
  return pRet;
}

CCObject* CCFadeOut::copyWithZone(CCZone* pZone) {
  CCFadeOut* pCopy = ccCopyTarget<CCFadeOut>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  return pCopy;
}

void CCFadeOut::update(float time) {
  if (CCRGBAProtocol* p = rgba(m_pTarget)) {
    // The mirror image of CCFadeIn: starts at 255 even if the node is already partly transparent.
    p->setOpacity(static_cast<unsigned char>(255 * (1 - time)));
  }
}

CCActionInterval* CCFadeOut::reverse() { return CCFadeIn::create(m_fDuration); }

CCFadeTo* CCFadeTo::create(float duration, unsigned char opacity) {
  CCFadeTo* pRet = new CCFadeTo();
  pRet->initWithDuration(duration, opacity);
  pRet->autorelease();
  return pRet;
}

bool CCFadeTo::initWithDuration(float duration, unsigned char opacity) {
  CCActionInterval::initWithDuration(duration);
  m_toOpacity = opacity;
  return true;
}

CCObject* CCFadeTo::copyWithZone(CCZone* pZone) {
  CCFadeTo* pCopy = ccCopyTarget<CCFadeTo>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  pCopy->initWithDuration(m_fDuration, m_toOpacity);
  return pCopy;
}

void CCFadeTo::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  if (CCRGBAProtocol* p = rgba(pTarget)) {
    // Without the protocol the old value stays, which doesn't matter because update skips such a
    // node as well.
    m_fromOpacity = p->getOpacity();
  }
}

void CCFadeTo::update(float time) {
  if (CCRGBAProtocol* p = rgba(m_pTarget)) {
    // A lower end opacity gives a negative difference: from 200 to 100 at 0.25 the result is 175.
    p->setOpacity(static_cast<unsigned char>(m_fromOpacity + (m_toOpacity - m_fromOpacity) * time));
  }
}

CCTintTo* CCTintTo::create(float duration, unsigned char red, unsigned char green, unsigned char blue) {
  CCTintTo* pRet = new CCTintTo();
  pRet->initWithDuration(duration, red, green, blue);
  pRet->autorelease();
  return pRet;
}

bool CCTintTo::initWithDuration(float duration, unsigned char red, unsigned char green, unsigned char blue) {
  CCActionInterval::initWithDuration(duration);
  m_to = ccc3(red, green, blue);
  return true;
}

CCObject* CCTintTo::copyWithZone(CCZone* pZone) {
  CCTintTo* pCopy = ccCopyTarget<CCTintTo>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  pCopy->initWithDuration(m_fDuration, m_to.r, m_to.g, m_to.b);
  return pCopy;
}

void CCTintTo::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  if (CCRGBAProtocol* p = rgba(pTarget)) {
    m_from = p->getColor();
  }
}

void CCTintTo::update(float time) {
  if (CCRGBAProtocol* p = rgba(m_pTarget)) {
    // Each channel moves on its own from the colour read at the start; at time 1 the result is
    // exactly m_to.
    p->setColor(ccc3(static_cast<unsigned char>(m_from.r + (m_to.r - m_from.r) * time),
                     static_cast<unsigned char>(m_from.g + (m_to.g - m_from.g) * time),
                     static_cast<unsigned char>(m_from.b + (m_to.b - m_from.b) * time)));
  }
}

CCTintBy* CCTintBy::create(float duration, short deltaRed, short deltaGreen, short deltaBlue) {
  CCTintBy* pRet = new CCTintBy();
  pRet->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue);
  pRet->autorelease();
  return pRet;
}

bool CCTintBy::initWithDuration(float duration, short deltaRed, short deltaGreen, short deltaBlue) {
  CCActionInterval::initWithDuration(duration);
  m_deltaR = deltaRed;
  m_deltaG = deltaGreen;
  m_deltaB = deltaBlue;
  return true;
}

CCObject* CCTintBy::copyWithZone(CCZone* pZone) {
  CCTintBy* pCopy = ccCopyTarget<CCTintBy>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  pCopy->initWithDuration(m_fDuration, m_deltaR, m_deltaG, m_deltaB);
  return pCopy;
}

void CCTintBy::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  if (CCRGBAProtocol* p = rgba(pTarget)) {
    ccColor3B c = p->getColor();
    // Stored as wider numbers than colour bytes, so that adding a negative delta can be worked out
    // before clamping.
    m_fromR = c.r;
    m_fromG = c.g;
    m_fromB = c.b;
  }
}

void CCTintBy::update(float time) {
  if (CCRGBAProtocol* p = rgba(m_pTarget)) {
    auto channel = [time](short from, short delta) {
      // A relative change can leave the byte range: 200 plus 100 is held at 255 instead of
      // wrapping round.
      return static_cast<unsigned char>(clampf(from + delta * time, 0, 255));
    };
    p->setColor(ccc3(channel(m_fromR, m_deltaR), channel(m_fromG, m_deltaG), channel(m_fromB, m_deltaB)));
  }
}

CCActionInterval* CCTintBy::reverse() {
  // Negates the deltas, so colour lost to clamping isn't restored: 200 plus 100 stops at 255, and
  // the reverse then leads to 155.
  return create(m_fDuration, static_cast<short>(-m_deltaR), static_cast<short>(-m_deltaG),
                static_cast<short>(-m_deltaB));
}

// ---- Delay and reverse

CCDelayTime* CCDelayTime::create(float d) {
  CCDelayTime* pRet = new CCDelayTime();
  pRet->initWithDuration(d);
  pRet->autorelease();
  return pRet;
}

CCObject* CCDelayTime::copyWithZone(CCZone* pZone) {
  CCDelayTime* pCopy = ccCopyTarget<CCDelayTime>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  return pCopy;
}

// A pause is the same backwards, but a new object is returned so that each has its own elapsed
// time.
CCActionInterval* CCDelayTime::reverse() { return create(m_fDuration); }

CCReverseTime::~CCReverseTime() { CC_SAFE_RELEASE(m_pOther); }

CCReverseTime* CCReverseTime::create(CCFiniteTimeAction* pAction) {
  CCReverseTime* pRet = new CCReverseTime();
  if (pRet->initWithAction(pAction)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

bool CCReverseTime::initWithAction(CCFiniteTimeAction* pAction) {
  // Besides null, the action already held is refused, so a repeated init with it returns false and
  // changes nothing.
  if (!pAction || pAction == m_pOther) {
    return false;
  }
  CCActionInterval::initWithDuration(pAction->getDuration());
  pAction->retain();
  CC_SAFE_RELEASE(m_pOther);
  m_pOther = pAction;
  return true;
}

CCObject* CCReverseTime::copyWithZone(CCZone* pZone) {
  CCReverseTime* pCopy = ccCopyTarget<CCReverseTime>(pZone);
  CCZone zone(pCopy);
  CCActionInterval::copyWithZone(&zone);
  CCFiniteTimeAction* other = static_cast<CCFiniteTimeAction*>(m_pOther->copy());
  // The copy takes its own reference to the copied child before the local one is released.
  pCopy->initWithAction(other);
  other->release();
  return pCopy;
}

void CCReverseTime::startWithTarget(CCNode* pTarget) {
  CCActionInterval::startWithTarget(pTarget);
  // The child reads its starting values from the node as it is now, although it will then be
  // played from its end.
  m_pOther->startWithTarget(pTarget);
}

void CCReverseTime::stop() {
  m_pOther->stop();
  CCActionInterval::stop();
}

void CCReverseTime::update(float time) {
  if (m_pOther) {
    // Plays the child from its end to its start: time 0.25 gives it 0.75. A child sequence sees
    // its time run backwards and crosses its split from the second action to the first.
    m_pOther->update(1 - time);
  }
}

// Reversing twice gives the original direction, so a copy of the child is enough; it is
// autoreleased and independent of this action.
CCActionInterval* CCReverseTime::reverse() { return static_cast<CCActionInterval*>(m_pOther->copy()->autorelease()); }

NS_CC_END
