#include "core/CCSet.h"

#include <algorithm>

NS_CC_BEGIN

CCSet::CCSet(const CCSet& rSetObject) : CCObject() {
  for (CCObject* o : rSetObject.m_objects) {
    addObject(o);
  }
}

CCSet::~CCSet() { removeAllObjects(); }

CCSet* CCSet::create() {
  CCSet* pRet = new CCSet();
  pRet->autorelease();
  return pRet;
}

CCSet* CCSet::copy() { return new CCSet(*this); }

CCSet* CCSet::mutableCopy() { return copy(); }

void CCSet::addObject(CCObject* pObject) {
  if (!pObject || containsObject(pObject)) {
    return;
  }
  pObject->retain();
  m_objects.push_back(pObject);
}

void CCSet::removeObject(CCObject* pObject) {
  auto it = std::find(m_objects.begin(), m_objects.end(), pObject);
  if (it != m_objects.end()) {
    m_objects.erase(it);
    pObject->release();
  }
}

void CCSet::removeAllObjects() {
  std::vector<CCObject*> objects;
  objects.swap(m_objects);
  for (CCObject* o : objects) {
    o->release();
  }
}

bool CCSet::containsObject(CCObject* pObject) const {
  return std::find(m_objects.begin(), m_objects.end(), pObject) != m_objects.end();
}

NS_CC_END
