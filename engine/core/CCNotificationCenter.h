// Synchronous notifications by name. Observers are called in registration order over a snapshot
// taken when the post starts: an observer removed during delivery is not called any more, one
// added during delivery hears the next post. Targets are not retained.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CCObject.h"

NS_CC_BEGIN

class CCNotificationObserver : public CCObject {
 public:
  CCNotificationObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* obj);
  void performSelector(CCObject* obj);
  CCObject* getTarget() const { return m_target; }
  SEL_CallFuncO getSelector() const { return m_selector; }
  const char* getName() const { return m_name.c_str(); }
  CCObject* getObject() const { return m_object; }
  bool isRemoved() const { return m_removed; }

 private:
  friend class CCNotificationCenter;
  CCObject* m_target;
  SEL_CallFuncO m_selector;
  std::string m_name;
  CCObject* m_object;
  bool m_removed = false;
};

class CCNotificationCenter : public CCObject {
 public:
  CCNotificationCenter() = default;
  ~CCNotificationCenter() override;

  static CCNotificationCenter* sharedNotificationCenter();
  static void purgeNotificationCenter();

  // The same (target, name) pair is registered once. With an object, only posts of that object
  // (or posts without one) reach the observer.
  void addObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* obj);
  void removeObserver(CCObject* target, const char* name);
  // Returns how many observers were removed.
  int removeAllObservers(CCObject* target);
  void postNotification(const char* name);
  void postNotification(const char* name, CCObject* object);
  // Observers registered under the name (or in total with null).
  unsigned int observerCount(const char* name = nullptr) const;

 private:
  std::vector<CCNotificationObserver*> m_observers;  // retained
};

NS_CC_END
