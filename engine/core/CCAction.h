// Action base classes, speed and follow.
#pragma once

#include "core/CCGeometry.h"
#include "core/CCObject.h"

NS_CC_BEGIN

class CCNode;
class CCActionInterval;

enum { kCCActionTagInvalid = -1 };

class CCAction : public CCObject {
 public:
  CCAction();
  ~CCAction() override;

  static CCAction* create();
  CCObject* copyWithZone(CCZone* pZone) override;

  virtual bool isDone();
  // Called by the action manager when the action starts on a node.
  virtual void startWithTarget(CCNode* pTarget);
  // Called when the action finishes or is stopped; clears the target.
  virtual void stop();
  // Called once per frame with the seconds since the last frame.
  virtual void step(float dt);
  // t in [0, 1]: the fraction of the action done.
  virtual void update(float time) override;

  CCNode* getTarget() { return m_pTarget; }
  void setTarget(CCNode* pTarget) { m_pTarget = pTarget; }
  CCNode* getOriginalTarget() { return m_pOriginalTarget; }
  void setOriginalTarget(CCNode* pOriginalTarget) { m_pOriginalTarget = pOriginalTarget; }
  int getTag() const { return m_nTag; }
  void setTag(int nTag) { m_nTag = nTag; }

 protected:
  CCNode* m_pOriginalTarget;
  CCNode* m_pTarget;
  int m_nTag;
};

class CCFiniteTimeAction : public CCAction {
 public:
  CCFiniteTimeAction() : m_fDuration(0) {}
  float getDuration() const { return m_fDuration; }
  void setDuration(float duration) { m_fDuration = duration; }
  virtual CCFiniteTimeAction* reverse();

 protected:
  float m_fDuration;
};

// Runs an interval action at a changed speed.
class CCSpeed : public CCAction {
 public:
  CCSpeed() : m_fSpeed(0), m_pInnerAction(nullptr) {}
  ~CCSpeed() override;
  static CCSpeed* create(CCActionInterval* pAction, float fSpeed);
  bool initWithAction(CCActionInterval* pAction, float fSpeed);
  float getSpeed() const { return m_fSpeed; }
  void setSpeed(float fSpeed) { m_fSpeed = fSpeed; }
  CCActionInterval* getInnerAction() { return m_pInnerAction; }
  CCObject* copyWithZone(CCZone* pZone) override;
  void startWithTarget(CCNode* pTarget) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() override;

 protected:
  float m_fSpeed;
  CCActionInterval* m_pInnerAction;
};

// Keeps the followed node at the centre of the screen by moving the target (a layer), clamped
// to a boundary when one is given.
class CCFollow : public CCAction {
 public:
  CCFollow();
  ~CCFollow() override;
  // Null when there is no node to follow. A zero rectangle means no boundary.
  static CCFollow* create(CCNode* pFollowedNode, const CCRect& rect = CCRect(0, 0, 0, 0));
  bool initWithTarget(CCNode* pFollowedNode, const CCRect& rect = CCRect(0, 0, 0, 0));
  bool isBoundarySet() const { return m_bBoundarySet; }
  void setBoudarySet(bool bValue) { m_bBoundarySet = bValue; }
  CCObject* copyWithZone(CCZone* pZone) override;
  void step(float dt) override;
  bool isDone() override;
  void stop() override;

 protected:
  CCNode* m_pobFollowedNode;
  bool m_bBoundarySet;
  bool m_bBoundaryFullyCovered;
  CCPoint m_obHalfScreenSize;
  CCPoint m_obFullScreenSize;
  float m_fLeftBoundary;
  float m_fRightBoundary;
  float m_fTopBoundary;
  float m_fBottomBoundary;
};

NS_CC_END
