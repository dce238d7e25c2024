// Sends touches to delegates by priority, most negative first, ties in registration order.
// A targeted delegate claims a touch by answering true to ccTouchBegan; its swallow flag is read
// after each callback, so a delegate may change it while handling the touch. Moves, ends and
// cancels go only to the delegates that claimed the touch. Every delegate sees the same touch
// object. Adding during a dispatch takes effect with the next touch event; removing takes effect
// at once. Delegates that are engine objects are retained while registered.
#pragma once

#include <memory>
#include <vector>

#include "core/CCSet.h"
#include "core/CCTouchDelegateProtocol.h"

NS_CC_BEGIN

enum { kCCTouchBegan, kCCTouchMoved, kCCTouchEnded, kCCTouchCancelled, kCCTouchMax };

class CCTouchHandler : public CCObject {
 public:
  ~CCTouchHandler() override;
  CCTouchDelegate* getDelegate() { return m_pDelegate; }
  int getPriority() const { return m_nPriority; }
  void setPriority(int nPriority) { m_nPriority = nPriority; }

 protected:
  friend class CCTouchDispatcher;
  CCTouchHandler(CCTouchDelegate* pDelegate, int nPriority);
  CCTouchDelegate* m_pDelegate;
  int m_nPriority;
  unsigned long m_order = 0;
  bool m_removed = false;
};

class CCStandardTouchHandler : public CCTouchHandler {
 public:
  static CCStandardTouchHandler* handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority);

 private:
  friend class CCTouchDispatcher;
  using CCTouchHandler::CCTouchHandler;
};

class CCTargetedTouchHandler : public CCTouchHandler {
 public:
  ~CCTargetedTouchHandler() override;
  static CCTargetedTouchHandler* handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallow);
  bool isSwallowsTouches() const { return m_bSwallowsTouches; }
  void setSwallowsTouches(bool bSwallowsTouches) { m_bSwallowsTouches = bSwallowsTouches; }
  CCSet* getClaimedTouches() { return m_pClaimedTouches; }

 private:
  friend class CCTouchDispatcher;
  CCTargetedTouchHandler(CCTouchDelegate* pDelegate, int nPriority, bool bSwallow);
  bool m_bSwallowsTouches;
  CCSet* m_pClaimedTouches;
};

class CCTouchDispatcher : public CCObject {
 public:
  CCTouchDispatcher() = default;
  ~CCTouchDispatcher() override;
  bool init() { return true; }

  bool isDispatchEvents() const { return m_bDispatchEvents; }
  void setDispatchEvents(bool bDispatchEvents) { m_bDispatchEvents = bDispatchEvents; }

  // A delegate already registered keeps its first registration.
  void addStandardDelegate(CCTouchDelegate* pDelegate, int nPriority);
  void addTargetedDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallowsTouches);
  void removeDelegate(CCTouchDelegate* pDelegate);
  void removeAllDelegates();
  // Moves the delegate to a new priority (keeping its registration order among equals).
  void setPriority(int nPriority, CCTouchDelegate* pDelegate);
  CCTouchHandler* findHandler(CCTouchDelegate* pDelegate);
  unsigned int targetedHandlerCount() const;

  void touches(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex);
  void touchesBegan(CCSet* touches, CCEvent* pEvent);
  void touchesMoved(CCSet* touches, CCEvent* pEvent);
  void touchesEnded(CCSet* touches, CCEvent* pEvent);
  void touchesCancelled(CCSet* touches, CCEvent* pEvent);

 private:
  void insertSorted(std::vector<CCTouchHandler*>& list, CCTouchHandler* handler);
  bool m_bDispatchEvents = true;
  unsigned long m_nextOrder = 0;
  std::vector<CCTouchHandler*> m_targeted;  // retained, sorted
  std::vector<CCTouchHandler*> m_standard;  // retained, sorted
};

NS_CC_END
