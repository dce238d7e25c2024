// Touch callbacks: one touch at a time (targeted) or all touches at once (standard).
#pragma once

#include "core/CCSet.h"
#include "core/CCTouch.h"

NS_CC_BEGIN

class CCTouchDelegate {
 public:
  virtual ~CCTouchDelegate() = default;
  // True claims the touch: its moves, end or cancel will come to this delegate.
  virtual bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) { return false; }
  virtual void ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) {}
  virtual void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {}
  virtual void ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) {}

  virtual void ccTouchesBegan(CCSet* pTouches, CCEvent* pEvent) {}
  virtual void ccTouchesMoved(CCSet* pTouches, CCEvent* pEvent) {}
  virtual void ccTouchesEnded(CCSet* pTouches, CCEvent* pEvent) {}
  virtual void ccTouchesCancelled(CCSet* pTouches, CCEvent* pEvent) {}
};

class CCTargetedTouchDelegate : public CCTouchDelegate {};
class CCStandardTouchDelegate : public CCTouchDelegate {};

NS_CC_END
