// Retaining set of engine objects in insertion order (touch sets are iterated in arrival order).
#pragma once

#include <vector>

#include "core/CCObject.h"

NS_CC_BEGIN

typedef std::vector<CCObject*>::iterator CCSetIterator;

class CCSet : public CCObject {
 public:
  CCSet() = default;
  CCSet(const CCSet& rSetObject);
  ~CCSet() override;

  static CCSet* create();
  CCSet* copy();
  CCSet* mutableCopy();
  int count() const { return static_cast<int>(m_objects.size()); }
  void addObject(CCObject* pObject);
  void removeObject(CCObject* pObject);
  void removeAllObjects();
  bool containsObject(CCObject* pObject) const;
  CCSetIterator begin() { return m_objects.begin(); }
  CCSetIterator end() { return m_objects.end(); }
  CCObject* anyObject() { return m_objects.empty() ? nullptr : m_objects.front(); }

 private:
  std::vector<CCObject*> m_objects;
};

class CCEvent : public CCObject {};

NS_CC_END
