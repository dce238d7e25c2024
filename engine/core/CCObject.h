// The engine's reference-counted base object and the member-function pointer types used as
// callbacks throughout the engine.
#pragma once

#include <atomic>

#include "core/ccMacros.h"

NS_CC_BEGIN

class CCZone;
class CCObject;
class CCNode;
class CCEvent;

class CCCopying {
 public:
  virtual ~CCCopying() = default;
  virtual CCObject* copyWithZone(CCZone* pZone);
};

class CCObject : public CCCopying {
 public:
  unsigned int m_uID;
  int m_nLuaID;

 protected:
  std::atomic<unsigned int> m_uReference;
  std::atomic<unsigned int> m_uAutoReleaseCount;

 public:
  CCObject();
  CCObject(const CCObject&) = delete;
  CCObject& operator=(const CCObject&) = delete;
  virtual ~CCObject();

  void release();
  void retain();
  CCObject* autorelease();
  // A new object with one reference the caller owns (copyWithZone of the class).
  CCObject* copy();
  bool isSingleReference() const;
  unsigned int retainCount() const;
  virtual bool isEqual(const CCObject* pObject);

  // Per-frame update, called by the scheduler for targets registered with scheduleUpdateForTarget.
  virtual void update(float dt) {}

  // Objects alive in the process right now; tests compare it before and after.
  static long liveCount();

  friend class CCAutoreleasePool;
};

typedef void (CCObject::*SEL_SCHEDULE)(float);
typedef void (CCObject::*SEL_CallFunc)();
typedef void (CCObject::*SEL_CallFuncN)(CCNode*);
typedef void (CCObject::*SEL_CallFuncND)(CCNode*, void*);
typedef void (CCObject::*SEL_CallFuncO)(CCObject*);
typedef void (CCObject::*SEL_MenuHandler)(CCObject*);
typedef void (CCObject::*SEL_EventHandler)(CCEvent*);
typedef int (CCObject::*SEL_Compare)(CCObject*);

#define schedule_selector(_SELECTOR) (::cocos2d::SEL_SCHEDULE)(&_SELECTOR)
#define callfunc_selector(_SELECTOR) (::cocos2d::SEL_CallFunc)(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) (::cocos2d::SEL_CallFuncN)(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) (::cocos2d::SEL_CallFuncND)(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) (::cocos2d::SEL_CallFuncO)(&_SELECTOR)
#define menu_selector(_SELECTOR) (::cocos2d::SEL_MenuHandler)(&_SELECTOR)
#define event_selector(_SELECTOR) (::cocos2d::SEL_EventHandler)(&_SELECTOR)
#define compare_selector(_SELECTOR) (::cocos2d::SEL_Compare)(&_SELECTOR)

NS_CC_END
