#include "core/CCTouchDispatcher.h"

#include <algorithm>

NS_CC_BEGIN

namespace {
CCObject* asObject(CCTouchDelegate* d) { return dynamic_cast<CCObject*>(d); }

std::vector<CCTouchHandler*> retainedCopy(const std::vector<CCTouchHandler*>& list) {
  std::vector<CCTouchHandler*> out = list;
  for (CCTouchHandler* h : out) {
    h->retain();
  }
  return out;
}

void releaseAll(std::vector<CCTouchHandler*>& list) {
  for (CCTouchHandler* h : list) {
    h->release();
  }
  list.clear();
}
}  // namespace

CCTouchHandler::CCTouchHandler(CCTouchDelegate* pDelegate, int nPriority)
    : m_pDelegate(pDelegate), m_nPriority(nPriority) {
  if (CCObject* o = asObject(pDelegate)) {
    o->retain();
  }
}

CCTouchHandler::~CCTouchHandler() {
  if (CCObject* o = asObject(m_pDelegate)) {
    o->release();
  }
}

CCStandardTouchHandler* CCStandardTouchHandler::handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority) {
  CCStandardTouchHandler* h = new CCStandardTouchHandler(pDelegate, nPriority);
  h->autorelease();
  return h;
}

CCTargetedTouchHandler::CCTargetedTouchHandler(CCTouchDelegate* pDelegate, int nPriority, bool bSwallow)
    : CCTouchHandler(pDelegate, nPriority), m_bSwallowsTouches(bSwallow), m_pClaimedTouches(new CCSet()) {}

CCTargetedTouchHandler::~CCTargetedTouchHandler() { m_pClaimedTouches->release(); }

CCTargetedTouchHandler* CCTargetedTouchHandler::handlerWithDelegate(CCTouchDelegate* pDelegate, int nPriority,
                                                                    bool bSwallow) {
  CCTargetedTouchHandler* h = new CCTargetedTouchHandler(pDelegate, nPriority, bSwallow);
  h->autorelease();
  return h;
}

CCTouchDispatcher::~CCTouchDispatcher() { removeAllDelegates(); }

void CCTouchDispatcher::insertSorted(std::vector<CCTouchHandler*>& list, CCTouchHandler* handler) {
  auto pos = std::upper_bound(list.begin(), list.end(), handler, [](CCTouchHandler* a, CCTouchHandler* b) {
    return a->m_nPriority != b->m_nPriority ? a->m_nPriority < b->m_nPriority : a->m_order < b->m_order;
  });
  list.insert(pos, handler);
}

void CCTouchDispatcher::addStandardDelegate(CCTouchDelegate* pDelegate, int nPriority) {
  if (!pDelegate || findHandler(pDelegate)) {
    return;
  }
  CCTouchHandler* h = new CCStandardTouchHandler(pDelegate, nPriority);
  h->m_order = m_nextOrder++;
  insertSorted(m_standard, h);
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallowsTouches) {
  if (!pDelegate || findHandler(pDelegate)) {
    return;
  }
  CCTouchHandler* h = new CCTargetedTouchHandler(pDelegate, nPriority, bSwallowsTouches);
  h->m_order = m_nextOrder++;
  insertSorted(m_targeted, h);
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* pDelegate) {
  if (!pDelegate) {
    return;
  }
  for (auto* list : {&m_targeted, &m_standard}) {
    for (auto it = list->begin(); it != list->end(); ++it) {
      if ((*it)->m_pDelegate == pDelegate) {
        CCTouchHandler* h = *it;
        h->m_removed = true;
        list->erase(it);
        h->release();
        return;
      }
    }
  }
}

void CCTouchDispatcher::removeAllDelegates() {
  for (auto* list : {&m_targeted, &m_standard}) {
    std::vector<CCTouchHandler*> handlers;
    handlers.swap(*list);
    for (CCTouchHandler* h : handlers) {
      h->m_removed = true;
      h->release();
    }
  }
}

void CCTouchDispatcher::setPriority(int nPriority, CCTouchDelegate* pDelegate) {
  for (auto* list : {&m_targeted, &m_standard}) {
    for (auto it = list->begin(); it != list->end(); ++it) {
      if ((*it)->m_pDelegate == pDelegate) {
        CCTouchHandler* h = *it;
        list->erase(it);
        h->m_nPriority = nPriority;
        insertSorted(*list, h);
        return;
      }
    }
  }
}

CCTouchHandler* CCTouchDispatcher::findHandler(CCTouchDelegate* pDelegate) {
  for (auto* list : {&m_targeted, &m_standard}) {
    for (CCTouchHandler* h : *list) {
      if (h->m_pDelegate == pDelegate) {
        return h;
      }
    }
  }
  return nullptr;
}

unsigned int CCTouchDispatcher::targetedHandlerCount() const { return static_cast<unsigned int>(m_targeted.size()); }

void CCTouchDispatcher::touches(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex) {
  if (!m_bDispatchEvents || !pTouches || uIndex >= kCCTouchMax) {
    return;
  }
  // Touches not swallowed by a targeted delegate go on to the standard ones.
  CCSet* pMutableTouches = pTouches->mutableCopy();
  std::vector<CCObject*> touchList(pTouches->begin(), pTouches->end());

  std::vector<CCTouchHandler*> targeted = retainedCopy(m_targeted);
  for (CCObject* o : touchList) {
    CCTouch* pTouch = static_cast<CCTouch*>(o);
    for (CCTouchHandler* base : targeted) {
      if (base->m_removed) {
        continue;
      }
      CCTargetedTouchHandler* h = static_cast<CCTargetedTouchHandler*>(base);
      CCTouchDelegate* d = h->m_pDelegate;
      bool claimed = false;
      if (uIndex == kCCTouchBegan) {
        claimed = d->ccTouchBegan(pTouch, pEvent);
        if (claimed && !h->m_removed) {
          h->m_pClaimedTouches->addObject(pTouch);
        }
      } else if (h->m_pClaimedTouches->containsObject(pTouch)) {
        claimed = true;
        if (uIndex == kCCTouchMoved) {
          d->ccTouchMoved(pTouch, pEvent);
        } else if (uIndex == kCCTouchEnded) {
          // Removed before the call, so the delegate may unregister or re-register inside it.
          h->m_pClaimedTouches->removeObject(pTouch);
          d->ccTouchEnded(pTouch, pEvent);
        } else {
          h->m_pClaimedTouches->removeObject(pTouch);
          d->ccTouchCancelled(pTouch, pEvent);
        }
      }
      // The flag is read after the callback: a delegate may change it while handling the touch.
      if (claimed && h->m_bSwallowsTouches) {
        pMutableTouches->removeObject(pTouch);
        break;
      }
    }
  }
  releaseAll(targeted);

  if (pMutableTouches->count() > 0) {
    std::vector<CCTouchHandler*> standard = retainedCopy(m_standard);
    for (CCTouchHandler* h : standard) {
      if (h->m_removed) {
        continue;
      }
      CCTouchDelegate* d = h->m_pDelegate;
      switch (uIndex) {
        case kCCTouchBegan:
          d->ccTouchesBegan(pMutableTouches, pEvent);
          break;
        case kCCTouchMoved:
          d->ccTouchesMoved(pMutableTouches, pEvent);
          break;
        case kCCTouchEnded:
          d->ccTouchesEnded(pMutableTouches, pEvent);
          break;
        default:
          d->ccTouchesCancelled(pMutableTouches, pEvent);
          break;
      }
    }
    releaseAll(standard);
  }
  pMutableTouches->release();
}

void CCTouchDispatcher::touchesBegan(CCSet* touches, CCEvent* pEvent) { this->touches(touches, pEvent, kCCTouchBegan); }

void CCTouchDispatcher::touchesMoved(CCSet* touches, CCEvent* pEvent) { this->touches(touches, pEvent, kCCTouchMoved); }

void CCTouchDispatcher::touchesEnded(CCSet* touches, CCEvent* pEvent) { this->touches(touches, pEvent, kCCTouchEnded); }

void CCTouchDispatcher::touchesCancelled(CCSet* touches, CCEvent* pEvent) {
  this->touches(touches, pEvent, kCCTouchCancelled);
}

NS_CC_END
