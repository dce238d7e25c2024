#include "core/CCDictionary.h"

#include <cstdlib>

#include "core/CCNumbers.h"

NS_CC_BEGIN

CCDictionary::~CCDictionary() { removeAllObjects(); }

CCDictionary* CCDictionary::create() {
  CCDictionary* pRet = new CCDictionary();
  pRet->autorelease();
  return pRet;
}

CCDictionary* CCDictionary::createWithDictionary(CCDictionary* srcDict) {
  if (!srcDict) {
    return create();
  }
  CCDictionary* pRet = static_cast<CCDictionary*>(srcDict->copy());
  pRet->autorelease();
  return pRet;
}

CCArray* CCDictionary::allKeys() {
  CCArray* keys = CCArray::createWithCapacity(count());
  for (CCDictElement* e : m_elements) {
    if (m_eDictType == kCCDictStr) {
      keys->addObject(CCString::create(e->m_strKey));
    } else {
      keys->addObject(CCInteger::create(static_cast<int>(e->m_iKey)));
    }
  }
  return keys;
}

CCArray* CCDictionary::allKeysForObject(CCObject* object) {
  CCArray* keys = CCArray::create();
  for (CCDictElement* e : m_elements) {
    if (e->m_pObject != object) {
      continue;
    }
    if (m_eDictType == kCCDictStr) {
      keys->addObject(CCString::create(e->m_strKey));
    } else {
      keys->addObject(CCInteger::create(static_cast<int>(e->m_iKey)));
    }
  }
  return keys;
}

CCObject* CCDictionary::objectForKey(const std::string& key) {
  if (m_eDictType != kCCDictStr) {
    return nullptr;
  }
  auto it = m_byString.find(key);
  return it == m_byString.end() ? nullptr : it->second->m_pObject;
}

CCObject* CCDictionary::objectForKey(intptr_t key) {
  if (m_eDictType != kCCDictInt) {
    return nullptr;
  }
  auto it = m_byInt.find(key);
  return it == m_byInt.end() ? nullptr : it->second->m_pObject;
}

namespace {
// Made before main, so it is part of every live-object baseline.
CCString* const s_empty = new CCString("");

const CCString* asStringOrEmpty(CCObject* o) {
  const CCString* s = dynamic_cast<CCString*>(o);
  return s ? s : s_empty;
}
}  // namespace

const CCString* CCDictionary::valueForKey(const std::string& key) { return asStringOrEmpty(objectForKey(key)); }

const CCString* CCDictionary::valueForKey(intptr_t key) { return asStringOrEmpty(objectForKey(key)); }

// Takes a reference to the new object before dropping the old one, so setting an object under
// the key it already has is safe.
template <class Index, class Key>
void CCDictionary::putObject(Index& index, const Key& key, CCObject* pObject) {
  pObject->retain();
  auto it = index.find(key);
  if (it != index.end()) {
    CCObject* old = it->second->m_pObject;
    it->second->m_pObject = pObject;
    old->release();
    return;
  }
  CCDictElement* e = new CCDictElement(key, pObject);
  m_elements.push_back(e);
  index[key] = e;
}

void CCDictionary::setObject(CCObject* pObject, const std::string& key) {
  if (!pObject) {
    CCAssert(false, "Invalid Argument!");
    return;
  }
  if (m_eDictType == kCCDictInt) {
    CCAssert(false, "this dictionary does not use string as key.");
    return;
  }
  m_eDictType = kCCDictStr;
  putObject(m_byString, key, pObject);
}

void CCDictionary::setObject(CCObject* pObject, intptr_t key) {
  if (!pObject) {
    CCAssert(false, "Invalid Argument!");
    return;
  }
  if (m_eDictType == kCCDictStr) {
    CCAssert(false, "this dictionary does not use integer as key.");
    return;
  }
  m_eDictType = kCCDictInt;
  putObject(m_byInt, key, pObject);
}

void CCDictionary::removeElementAt(size_t index) {
  CCDictElement* e = m_elements[index];
  m_elements.erase(m_elements.begin() + static_cast<long>(index));
  if (m_eDictType == kCCDictStr) {
    m_byString.erase(e->m_strKey);
  } else {
    m_byInt.erase(e->m_iKey);
  }
  CCObject* o = e->m_pObject;
  delete e;
  o->release();
}

void CCDictionary::removeObjectForKey(const std::string& key) {
  if (m_eDictType != kCCDictStr) {
    return;
  }
  auto it = m_byString.find(key);
  if (it == m_byString.end()) {
    return;
  }
  removeObjectForElememt(it->second);
}

void CCDictionary::removeObjectForKey(intptr_t key) {
  if (m_eDictType != kCCDictInt) {
    return;
  }
  auto it = m_byInt.find(key);
  if (it == m_byInt.end()) {
    return;
  }
  removeObjectForElememt(it->second);
}

void CCDictionary::removeObjectsForKeys(CCArray* pKeyArray) {
  if (!pKeyArray) {
    return;
  }
  for (CCObject* key : std::vector<CCObject*>(pKeyArray->data())) {
    if (CCString* s = dynamic_cast<CCString*>(key)) {
      removeObjectForKey(s->m_sString);
    } else if (CCInteger* i = dynamic_cast<CCInteger*>(key)) {
      removeObjectForKey(static_cast<intptr_t>(i->getValue()));
    }
  }
}

void CCDictionary::removeObjectForElememt(CCDictElement* pElement) {
  for (size_t i = 0; i < m_elements.size(); ++i) {
    if (m_elements[i] == pElement) {
      removeElementAt(i);
      return;
    }
  }
}

void CCDictionary::removeAllObjects() {
  std::vector<CCDictElement*> elements;
  elements.swap(m_elements);
  m_byString.clear();
  m_byInt.clear();
  for (CCDictElement* e : elements) {
    CCObject* o = e->m_pObject;
    delete e;
    o->release();
  }
}

CCObject* CCDictionary::randomObject() {
  if (m_elements.empty()) {
    return nullptr;
  }
  return m_elements[static_cast<size_t>(std::rand()) % m_elements.size()]->m_pObject;
}

CCObject* CCDictionary::copyWithZone(CCZone* pZone) {
  CCDictionary* pNew = new CCDictionary();
  for (CCDictElement* e : m_elements) {
    CCObject* c = e->m_pObject->copy();
    if (!c) {
      continue;
    }
    if (m_eDictType == kCCDictStr) {
      pNew->setObject(c, e->m_strKey);
    } else {
      pNew->setObject(c, e->m_iKey);
    }
    c->release();
  }
  return pNew;
}

NS_CC_END
