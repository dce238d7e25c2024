/*
 * Implements actions that do their whole work in a single update: showing, hiding, moving or
 * removing the node, or calling back into another object. step ignores the time passed and calls
 * update(1); the callback actions route that to a virtual execute, which each subclass overrides
 * to pass its own arguments. A copy is built down the class chain, with the object under
 * construction handed to the base in a zone. Callback targets and object arguments are shared
 * between an action and its copies, each holding its own reference.
 */
#include "core/CCActionInstant.h"

#include "core/CCActionCopy.h"
#include "core/CCNode.h"

NS_CC_BEGIN

namespace {
// Kept out of line: calling the member pointer directly inside the execute bodies trips a
// false alignment report from GCC's sanitizer instrumentation.
template <class Fn, class... Args>
__attribute__((noinline)) void invokeSelector(CCObject* target, Fn fn, Args... args) {
  (target->*fn)(args...);
}
}  // namespace

CCObject* CCActionInstant::copyWithZone(CCZone* pZone) {
  // Called with a zone, this returns the subclass object already being built; called without one,
  // it makes a new CCActionInstant. The new zone passes that same object on to the base.
  CCActionInstant* pCopy = ccCopyTarget<CCActionInstant>(pZone);
  CCZone zone(pCopy);
  CCFiniteTimeAction::copyWithZone(&zone);
  return pCopy;
}

// dt has no influence: the full effect is applied at once, as if the action had reached its end.
void CCActionInstant::step(float dt) { update(1); }

// The default reverse is a copy that does the same thing again, which suits a toggle. The copy's
// reference goes to the autorelease pool, so the caller doesn't own it.
CCFiniteTimeAction* CCActionInstant::reverse() { return static_cast<CCFiniteTimeAction*>(copy()->autorelease()); }

// For actions with no fields of their own: create needs no init that could fail, and the copy has
// nothing to add after the base call.
#define CC_INSTANT_CREATE(T)                                                                       \
  T* T::create() {                                                                                 \
    T* pRet = new T();                                                                             \
    pRet->autorelease();                                                                           \
    return pRet;                                                                                   \
  }                                                                                                \
  CCObject* T::copyWithZone(CCZone* pZone) {                                                       \
    T* pCopy = ccCopyTarget<T>(pZone);                                                             \
    CCZone zone(pCopy);                                                                            \
    CCActionInstant::copyWithZone(&zone);                                                          \
    return pCopy;                                                                                  \
  }

CC_INSTANT_CREATE(CCShow)
CC_INSTANT_CREATE(CCHide)
CC_INSTANT_CREATE(CCToggleVisibility)
#undef CC_INSTANT_CREATE

void CCShow::update(float time) {
  if (m_pTarget) {
    m_pTarget->setVisible(true);
  }
}

// Show and hide reverse into each other whatever the node's visibility was before the action ran.
CCFiniteTimeAction* CCShow::reverse() { return CCHide::create(); }

void CCHide::update(float time) {
  if (m_pTarget) {
    m_pTarget->setVisible(false);
  }
}

CCFiniteTimeAction* CCHide::reverse() { return CCShow::create(); }

void CCToggleVisibility::update(float time) {
  if (m_pTarget) {
    // Works from the state at this moment, so two runs cancel each other out.
    m_pTarget->setVisible(!m_pTarget->isVisible());
  }
}

CCRemoveSelf* CCRemoveSelf::create(bool isNeedCleanUp) {
  CCRemoveSelf* pRet = new CCRemoveSelf();
  pRet->init(isNeedCleanUp);
  pRet->autorelease();
  return pRet;
}

bool CCRemoveSelf::init(bool isNeedCleanUp) {
  m_bIsNeedCleanUp = isNeedCleanUp;
  return true;
}

void CCRemoveSelf::update(float time) {
  if (m_pTarget) {
    // The removal may drop the last reference to the node, so nothing touches it afterwards.
    m_pTarget->removeFromParentAndCleanup(m_bIsNeedCleanUp);
  }
}

CCObject* CCRemoveSelf::copyWithZone(CCZone* pZone) {
  CCRemoveSelf* pCopy = ccCopyTarget<CCRemoveSelf>(pZone);
  CCZone zone(pCopy);
  CCActionInstant::copyWithZone(&zone);
  // The flag is filled in after the base part; otherwise the copy would keep the default of true.
  pCopy->init(m_bIsNeedCleanUp);
  return pCopy;
}

CCPlace* CCPlace::create(const CCPoint& pos) {
  CCPlace* pRet = new CCPlace();
  pRet->initWithPosition(pos);
  pRet->autorelease();
  return pRet;
}

bool CCPlace::initWithPosition(const CCPoint& pos) {
  m_tPosition = pos;
  return true;
}

void CCPlace::update(float time) {
  if (m_pTarget) {
    // Sets an absolute position; the place the node came from isn't kept.
    m_pTarget->setPosition(m_tPosition);
  }
}

CCObject* CCPlace::copyWithZone(CCZone* pZone) {
  CCPlace* pCopy = ccCopyTarget<CCPlace>(pZone);
  CCZone zone(pCopy);
  CCActionInstant::copyWithZone(&zone);
  pCopy->initWithPosition(m_tPosition);
  return pCopy;
}

// ---- Calls

CCCallFunc::CCCallFunc() : m_pSelectorTarget(nullptr) {}

CCCallFunc::~CCCallFunc() { CC_SAFE_RELEASE(m_pSelectorTarget); }

CCCallFunc* CCCallFunc::create(CCObject* pSelectorTarget, SEL_CallFunc selector) {
  CCCallFunc* pRet = new CCCallFunc();
  if (pRet->initWithTarget(pSelectorTarget)) {
    // initWithTarget takes just the target because the subclasses share it, so the selector is
    // stored separately here.
    pRet->m_pCallFunc = selector;
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

bool CCCallFunc::initWithTarget(CCObject* pSelectorTarget) {
  setTargetCallback(pSelectorTarget);
  return true;
}

void CCCallFunc::setTargetCallback(CCObject* pSel) {
  // Setting the same target again changes nothing. For a new one the retain comes before the
  // release, in case the old target holds the last reference to the new one. Null is accepted and
  // clears the target.
  if (pSel != m_pSelectorTarget) {
    CC_SAFE_RETAIN(pSel);
    CC_SAFE_RELEASE(m_pSelectorTarget);
    m_pSelectorTarget = pSel;
  }
}

// Each call of update fires the callback once, whatever the time value. A parent action therefore
// has to avoid updating a finished one again, as CCSequence does with its isDone check.
void CCCallFunc::update(float time) { execute(); }

void CCCallFunc::execute() {
  // Without a target or a selector the action passes silently.
  if (m_pSelectorTarget && m_pCallFunc) {
    (m_pSelectorTarget->*m_pCallFunc)();
  }
}

CCObject* CCCallFunc::copyWithZone(CCZone* pZone) {
  CCCallFunc* pCopy = ccCopyTarget<CCCallFunc>(pZone);
  CCZone zone(pCopy);
  CCActionInstant::copyWithZone(&zone);
  // The copy calls the same target object and takes its own reference to it; the target itself
  // isn't copied.
  pCopy->initWithTarget(m_pSelectorTarget);
  pCopy->m_pCallFunc = m_pCallFunc;
  return pCopy;
}

CCCallFuncN* CCCallFuncN::create(CCObject* pSelectorTarget, SEL_CallFuncN selector) {
  CCCallFuncN* pRet = new CCCallFuncN();
  if (pRet->initWithTarget(pSelectorTarget, selector)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

bool CCCallFuncN::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncN selector) {
  CCCallFunc::initWithTarget(pSelectorTarget);
  m_pCallFuncN = selector;
  return true;
}

void CCCallFuncN::execute() {
  if (m_pSelectorTarget && m_pCallFuncN) {
    // m_pTarget is the node the action runs on, while m_pSelectorTarget is the object whose method
    // is called.
    invokeSelector(m_pSelectorTarget, m_pCallFuncN, m_pTarget);
  }
}

CCObject* CCCallFuncN::copyWithZone(CCZone* pZone) {
  CCCallFuncN* pCopy = ccCopyTarget<CCCallFuncN>(pZone);
  CCZone zone(pCopy);
  CCCallFunc::copyWithZone(&zone);
  // The base has already carried over the target; this call sets it again, which changes nothing,
  // and adds the selector of this class.
  pCopy->initWithTarget(m_pSelectorTarget, m_pCallFuncN);
  return pCopy;
}

CCCallFuncND* CCCallFuncND::create(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d) {
  CCCallFuncND* pRet = new CCCallFuncND();
  if (pRet->initWithTarget(pSelectorTarget, selector, d)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

bool CCCallFuncND::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d) {
  CCCallFunc::initWithTarget(pSelectorTarget);
  m_pCallFuncND = selector;
  // The pointer is stored as it is, with no ownership: what it points to must stay alive as long
  // as this action or a copy may still run.
  m_pData = d;
  return true;
}

void CCCallFuncND::execute() {
  if (m_pSelectorTarget && m_pCallFuncND) {
    invokeSelector(m_pSelectorTarget, m_pCallFuncND, m_pTarget, m_pData);
  }
}

CCObject* CCCallFuncND::copyWithZone(CCZone* pZone) {
  CCCallFuncND* pCopy = ccCopyTarget<CCCallFuncND>(pZone);
  CCZone zone(pCopy);
  // Goes straight to CCCallFunc, since the selector field of CCCallFuncN isn't used by this class.
  CCCallFunc::copyWithZone(&zone);
  pCopy->initWithTarget(m_pSelectorTarget, m_pCallFuncND, m_pData);
  return pCopy;
}

CCCallFuncO::~CCCallFuncO() { CC_SAFE_RELEASE(m_pObject); }

CCCallFuncO* CCCallFuncO::create(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject) {
  CCCallFuncO* pRet = new CCCallFuncO();
  if (pRet->initWithTarget(pSelectorTarget, selector, pObject)) {
    pRet->autorelease();
    return pRet;
  }
  delete pRet;
  return nullptr;
}

bool CCCallFuncO::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject) {
  CCCallFunc::initWithTarget(pSelectorTarget);
  // Retain before release, so passing the same object again keeps it alive; null is allowed.
  CC_SAFE_RETAIN(pObject);
  CC_SAFE_RELEASE(m_pObject);
  m_pObject = pObject;
  m_pCallFuncO = selector;
  return true;
}

void CCCallFuncO::execute() {
  if (m_pSelectorTarget && m_pCallFuncO) {
    // Passes the stored object instead of the node. A null object doesn't prevent the call, so the
    // callback must be ready for it.
    invokeSelector(m_pSelectorTarget, m_pCallFuncO, m_pObject);
  }
}

CCObject* CCCallFuncO::copyWithZone(CCZone* pZone) {
  CCCallFuncO* pCopy = ccCopyTarget<CCCallFuncO>(pZone);
  CCZone zone(pCopy);
  CCCallFunc::copyWithZone(&zone);
  // Both actions refer to the same object, so a change to it is seen by either callback.
  pCopy->initWithTarget(m_pSelectorTarget, m_pCallFuncO, m_pObject);
  return pCopy;
}

NS_CC_END
