// Actions that finish in their first step.
#pragma once

#include "core/CCAction.h"

NS_CC_BEGIN

class CCActionInstant : public CCFiniteTimeAction {
 public:
  CCObject* copyWithZone(CCZone* pZone) override;
  // True even before the first step, so it can't tell whether the effect has been applied.
  // CCSequence relies on it to avoid running the action twice.
  bool isDone() override { return true; }
  void step(float dt) override;
  // Does nothing here, so a plain CCActionInstant is an empty step.
  void update(float time) override {}
  // Returns a copy unless a subclass overrides it; the result is autoreleased.
  CCFiniteTimeAction* reverse() override;
};

class CCShow : public CCActionInstant {
 public:
  static CCShow* create();
  void update(float time) override;
  CCObject* copyWithZone(CCZone* pZone) override;
  CCFiniteTimeAction* reverse() override;
};

class CCHide : public CCActionInstant {
 public:
  static CCHide* create();
  void update(float time) override;
  CCObject* copyWithZone(CCZone* pZone) override;
  CCFiniteTimeAction* reverse() override;
};

// Has no reverse of its own: the inherited copy toggles once more, which restores the state.
class CCToggleVisibility : public CCActionInstant {
 public:
  static CCToggleVisibility* create();
  void update(float time) override;
  CCObject* copyWithZone(CCZone* pZone) override;
};

// Removes its node from the parent (through the parent's removeChild).
class CCRemoveSelf : public CCActionInstant {
 public:
  static CCRemoveSelf* create(bool isNeedCleanUp = true);
  // Reports true in every case, so create doesn't test the result.
  bool init(bool isNeedCleanUp);
  void update(float time) override;
  CCObject* copyWithZone(CCZone* pZone) override;

 protected:
  // Handed to removeFromParentAndCleanup when the action runs.
  bool m_bIsNeedCleanUp = true;
};

// Moves the node to a fixed position in one step. As reverse isn't overridden, it yields a copy
// with the same position, not a way back.
class CCPlace : public CCActionInstant {
 public:
  static CCPlace* create(const CCPoint& pos);
  bool initWithPosition(const CCPoint& pos);
  void update(float time) override;
  CCObject* copyWithZone(CCZone* pZone) override;

 protected:
  CCPoint m_tPosition;
};

// Calls a member function of a target, which it retains while it exists.
class CCCallFunc : public CCActionInstant {
 public:
  CCCallFunc();
  ~CCCallFunc() override;
  static CCCallFunc* create(CCObject* pSelectorTarget, SEL_CallFunc selector);
  // Sets just the target. Subclasses add overloads that also take their selector.
  virtual bool initWithTarget(CCObject* pSelectorTarget);
  void update(float time) override;
  // The point where subclasses differ: update calls it, and each override picks its own selector
  // field and arguments.
  virtual void execute();
  CCObject* copyWithZone(CCZone* pZone) override;
  CCObject* getTargetCallback() { return m_pSelectorTarget; }
  // Swaps the retained target and leaves the selector alone, so the new object must be of a class
  // that has that method.
  void setTargetCallback(CCObject* pSel);

 protected:
  CCObject* m_pSelectorTarget;
  // One field per callback signature. A class sets and reads the one that fits its own execute;
  // the rest stay null.
  SEL_CallFunc m_pCallFunc = nullptr;
  SEL_CallFuncN m_pCallFuncN = nullptr;
  SEL_CallFuncND m_pCallFuncND = nullptr;
  SEL_CallFuncO m_pCallFuncO = nullptr;
};

// Calls with the node the action runs on.
class CCCallFuncN : public CCCallFunc {
 public:
  static CCCallFuncN* create(CCObject* pSelectorTarget, SEL_CallFuncN selector);
  using CCCallFunc::initWithTarget;
  // An overload, not an override, of the one-argument form; the using line keeps that form
  // visible.
  bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncN selector);
  void execute() override;
  CCObject* copyWithZone(CCZone* pZone) override;
};

// Passes the node plus an untyped data pointer.
class CCCallFuncND : public CCCallFuncN {
 public:
  static CCCallFuncND* create(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d);
  using CCCallFuncN::initWithTarget;
  bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d);
  void execute() override;
  CCObject* copyWithZone(CCZone* pZone) override;

 protected:
  // Not owned and not freed here; copies share the same pointer.
  void* m_pData = nullptr;
};

// Calls with an object, which it retains.
class CCCallFuncO : public CCCallFunc {
 public:
  CCCallFuncO() : m_pObject(nullptr) {}
  ~CCCallFuncO() override;
  static CCCallFuncO* create(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject);
  using CCCallFunc::initWithTarget;
  bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject);
  void execute() override;
  CCObject* copyWithZone(CCZone* pZone) override;
  // Returns the retained object without giving the caller a reference.
  CCObject* getObject() { return m_pObject; }

 protected:
  // Owned reference, released in the destructor; may be null.
  CCObject* m_pObject;
};

NS_CC_END
