/*
 * Keeps a list of observers and delivers each post on the caller's stack. Adding and removing edit
 * the live list, while a post walks a retained copy of it. The two meet in the removed flag:
 * removal sets it before giving up the list's reference, and delivery tests it just before each
 * call. The shared instance is created on first use and again on the first use after a purge.
 */
#include "core/CCNotificationCenter.h"

#include <cstring>

NS_CC_BEGIN

namespace {
CCNotificationCenter* s_sharedNotifCenter = nullptr;
}

CCNotificationObserver::CCNotificationObserver(CCObject* target, SEL_CallFuncO selector, const char* name,
                                               CCObject* obj)
    : m_target(target), m_selector(selector), m_name(name ? name : ""), m_object(obj) {}

// The posted object wins; the object given at registration is passed only when the post carries
// none.
void CCNotificationObserver::performSelector(CCObject* obj) {
  if (m_target && m_selector) {
    (m_target->*m_selector)(obj ? obj : m_object);
  }
}

CCNotificationCenter::~CCNotificationCenter() {
  for (CCNotificationObserver* o : m_observers) {
    o->m_removed = true;
    o->release();
  }
}

CCNotificationCenter* CCNotificationCenter::sharedNotificationCenter() {
  if (!s_sharedNotifCenter) {
    s_sharedNotifCenter = new CCNotificationCenter();
  }
  return s_sharedNotifCenter;
}

void CCNotificationCenter::purgeNotificationCenter() { CC_SAFE_RELEASE_NULL(s_sharedNotifCenter); }

// The duplicate test ignores selector and object: a second registration of the pair with another
// selector is dropped and the first one stays.
void CCNotificationCenter::addObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* obj) {
  if (!target || !name) {
    return;
  }
  for (CCNotificationObserver* o : m_observers) {
    if (o->m_target == target && o->m_name == name) {
      return;
    }
  }
  // The list takes over the reference the new observer is born with, so removal releases it
  // without any retain here.
  m_observers.push_back(new CCNotificationObserver(target, selector, name, obj));
}

void CCNotificationCenter::removeObserver(CCObject* target, const char* name) {
  if (!name) {
    return;
  }
  for (auto it = m_observers.begin(); it != m_observers.end(); ++it) {
    CCNotificationObserver* o = *it;
    if (o->m_target == target && o->m_name == name) {
      o->m_removed = true;
      m_observers.erase(it);
      o->release();
      return;
    }
  }
}

int CCNotificationCenter::removeAllObservers(CCObject* target) {
  int removed = 0;
  for (auto it = m_observers.begin(); it != m_observers.end();) {
    CCNotificationObserver* o = *it;
    if (o->m_target == target) {
      o->m_removed = true;
      // erase() returns the following element, so the iterator advances only in the other branch.
      it = m_observers.erase(it);
      o->release();
      ++removed;
    } else {
      ++it;
    }
  }
  return removed;
}

void CCNotificationCenter::postNotification(const char* name) { postNotification(name, nullptr); }

void CCNotificationCenter::postNotification(const char* name, CCObject* object) {
  if (!name) {
    return;
  }
  std::vector<CCNotificationObserver*> snapshot = m_observers;
  // Without these references, a callback that removes an observer could delete it while the copy
  // still points to it.
  for (CCNotificationObserver* o : snapshot) {
    o->retain();
  }
  for (CCNotificationObserver* o : snapshot) {
    if (o->m_removed || o->m_name != name) {
      continue;
    }
    // An observer registered with A hears posts of A and posts without an object, but not posts of
    // B.
    if (o->m_object == object || o->m_object == nullptr || object == nullptr) {
      o->performSelector(object);
    }
  }
  for (CCNotificationObserver* o : snapshot) {
    o->release();
  }
}

unsigned int CCNotificationCenter::observerCount(const char* name) const {
  unsigned int n = 0;
  for (CCNotificationObserver* o : m_observers) {
    if (!name || o->m_name == name) {
      ++n;
    }
  }
  return n;
}

NS_CC_END
