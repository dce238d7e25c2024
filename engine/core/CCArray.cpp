#include "core/CCArray.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>

#include "core/CCZone.h"

NS_CC_BEGIN

CCArray::~CCArray() { removeAllObjects(); }

CCArray* CCArray::create() {
  CCArray* pArray = new CCArray();
  pArray->autorelease();
  return pArray;
}

CCArray* CCArray::create(CCObject* pObject, ...) {
  CCArray* pArray = create();
  va_list args;
  va_start(args, pObject);
  for (CCObject* i = pObject; i != nullptr; i = va_arg(args, CCObject*)) {
    pArray->addObject(i);
  }
  va_end(args);
  return pArray;
}

CCArray* CCArray::createWithObject(CCObject* pObject) {
  CCArray* pArray = create();
  pArray->addObject(pObject);
  return pArray;
}

CCArray* CCArray::createWithCapacity(unsigned int capacity) {
  CCArray* pArray = create();
  pArray->initWithCapacity(capacity);
  return pArray;
}

CCArray* CCArray::createWithArray(CCArray* otherArray) {
  CCArray* pArray = create();
  pArray->addObjectsFromArray(otherArray);
  return pArray;
}

bool CCArray::init() { return initWithCapacity(1); }

bool CCArray::initWithObject(CCObject* pObject) {
  removeAllObjects();
  addObject(pObject);
  return true;
}

bool CCArray::initWithCapacity(unsigned int capacity) {
  removeAllObjects();
  m_data.reserve(capacity);
  return true;
}

bool CCArray::initWithArray(CCArray* otherArray) {
  removeAllObjects();
  addObjectsFromArray(otherArray);
  return true;
}

unsigned int CCArray::indexOfObject(CCObject* object) const {
  auto it = std::find(m_data.begin(), m_data.end(), object);
  return it == m_data.end() ? CC_INVALID_INDEX : static_cast<unsigned int>(it - m_data.begin());
}

CCObject* CCArray::objectAtIndex(unsigned int index) const {
  if (index >= m_data.size()) {
    CCAssert(false, "index out of range in objectAtIndex()");
    return nullptr;
  }
  return m_data[index];
}

CCObject* CCArray::lastObject() const { return m_data.empty() ? nullptr : m_data.back(); }

CCObject* CCArray::randomObject() const {
  if (m_data.empty()) {
    return nullptr;
  }
  return m_data[static_cast<size_t>(std::rand()) % m_data.size()];
}

bool CCArray::containsObject(CCObject* object) const { return indexOfObject(object) != CC_INVALID_INDEX; }

bool CCArray::isEqualToArray(CCArray* pOtherArray) {
  if (!pOtherArray || pOtherArray->count() != count()) {
    return false;
  }
  for (unsigned int i = 0; i < count(); ++i) {
    if (!m_data[i]->isEqual(pOtherArray->m_data[i])) {
      return false;
    }
  }
  return true;
}

void CCArray::addObject(CCObject* object) {
  if (!object) {
    CCAssert(false, "Invalid parameter!");
    return;
  }
  object->retain();
  m_data.push_back(object);
}

void CCArray::addObjectsFromArray(CCArray* otherArray) {
  if (!otherArray) {
    return;
  }
  std::vector<CCObject*> items = otherArray->m_data;
  for (CCObject* o : items) {
    addObject(o);
  }
}

void CCArray::insertObject(CCObject* object, unsigned int index) {
  if (!object) {
    CCAssert(false, "Invalid parameter!");
    return;
  }
  if (index > m_data.size()) {
    index = static_cast<unsigned int>(m_data.size());
  }
  object->retain();
  m_data.insert(m_data.begin() + index, object);
}

void CCArray::removeLastObject(bool bReleaseObj) {
  if (m_data.empty()) {
    return;
  }
  CCObject* o = m_data.back();
  m_data.pop_back();
  if (bReleaseObj) {
    o->release();
  }
}

void CCArray::removeObject(CCObject* object, bool bReleaseObj) {
  unsigned int index = indexOfObject(object);
  if (index != CC_INVALID_INDEX) {
    removeObjectAtIndex(index, bReleaseObj);
  }
}

void CCArray::removeObjectAtIndex(unsigned int index, bool bReleaseObj) {
  if (index >= m_data.size()) {
    return;
  }
  CCObject* o = m_data[index];
  m_data.erase(m_data.begin() + index);
  if (bReleaseObj) {
    o->release();
  }
}

void CCArray::removeObjectsInArray(CCArray* otherArray) {
  if (!otherArray) {
    return;
  }
  std::vector<CCObject*> items = otherArray->m_data;
  for (CCObject* o : items) {
    removeObject(o);
  }
}

void CCArray::removeAllObjects() {
  // Release after clearing: a destructor run by a release may look at this array.
  std::vector<CCObject*> items;
  items.swap(m_data);
  for (CCObject* o : items) {
    o->release();
  }
}

void CCArray::fastRemoveObject(CCObject* object) { removeObject(object); }

void CCArray::fastRemoveObjectAtIndex(unsigned int index) { removeObjectAtIndex(index); }

void CCArray::exchangeObject(CCObject* object1, CCObject* object2) {
  exchangeObjectAtIndex(indexOfObject(object1), indexOfObject(object2));
}

void CCArray::exchangeObjectAtIndex(unsigned int index1, unsigned int index2) {
  if (index1 >= m_data.size() || index2 >= m_data.size()) {
    return;
  }
  std::swap(m_data[index1], m_data[index2]);
}

void CCArray::replaceObjectAtIndex(unsigned int uIndex, CCObject* pObject, bool bReleaseObject) {
  if (!pObject || uIndex >= m_data.size()) {
    return;
  }
  pObject->retain();
  CCObject* old = m_data[uIndex];
  m_data[uIndex] = pObject;
  if (bReleaseObject) {
    old->release();
  }
}

void CCArray::reverseObjects() { std::reverse(m_data.begin(), m_data.end()); }

CCObject* CCArray::copyWithZone(CCZone* pZone) {
  CCArray* pArray = new CCArray();
  for (CCObject* o : m_data) {
    CCObject* c = o->copy();
    if (c) {
      pArray->addObject(c);
      c->release();
    }
  }
  return pArray;
}

NS_CC_END
