// Retaining dictionary keyed by strings or by integers (one kind per dictionary), iterated in
// insertion order.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/CCArray.h"
#include "core/CCString.h"

NS_CC_BEGIN

class CCDictElement {
 public:
  const char* getStrKey() const { return m_strKey.c_str(); }
  intptr_t getIntKey() const { return m_iKey; }
  CCObject* getObject() const { return m_pObject; }

 private:
  friend class CCDictionary;
  CCDictElement(const std::string& key, CCObject* object) : m_strKey(key), m_iKey(0), m_pObject(object) {}
  CCDictElement(intptr_t key, CCObject* object) : m_iKey(key), m_pObject(object) {}
  std::string m_strKey;
  intptr_t m_iKey;
  CCObject* m_pObject;
};

class CCDictionary : public CCObject {
 public:
  enum CCDictType { kCCDictUnknown = 0, kCCDictStr, kCCDictInt };

  CCDictionary() = default;
  ~CCDictionary() override;

  static CCDictionary* create();
  static CCDictionary* createWithDictionary(CCDictionary* srcDict);
  // Declared here, built with the property-list reader in engine_gfx: null when unreadable.
  static CCDictionary* createWithContentsOfFile(const char* pFileName);
  static CCDictionary* createWithContentsOfFileThreadSafe(const char* pFileName);

  unsigned int count() const { return static_cast<unsigned int>(m_elements.size()); }
  CCDictType getType() const { return m_eDictType; }
  // Keys as CCString (string dictionaries) or CCInteger (integer dictionaries).
  CCArray* allKeys();
  CCArray* allKeysForObject(CCObject* object);

  CCObject* objectForKey(const std::string& key);
  CCObject* objectForKey(intptr_t key);
  // The string stored under the key; an empty string when absent or not a string.
  const CCString* valueForKey(const std::string& key);
  const CCString* valueForKey(intptr_t key);

  // Setting a key on a dictionary of the other kind is refused (logged).
  void setObject(CCObject* pObject, const std::string& key);
  void setObject(CCObject* pObject, intptr_t key);
  void removeObjectForKey(const std::string& key);
  void removeObjectForKey(intptr_t key);
  void removeObjectsForKeys(CCArray* pKeyArray);
  void removeObjectForElememt(CCDictElement* pElement);
  void removeAllObjects();
  CCObject* randomObject();

  CCDictElement* elementAtIndex(unsigned int index) const {
    return index < m_elements.size() ? m_elements[index] : nullptr;
  }

  CCObject* copyWithZone(CCZone* pZone) override;

 private:
  void removeElementAt(size_t index);
  template <class Index, class Key>
  void putObject(Index& index, const Key& key, CCObject* pObject);
  CCDictType m_eDictType = kCCDictUnknown;
  std::vector<CCDictElement*> m_elements;
  std::unordered_map<std::string, CCDictElement*> m_byString;
  std::unordered_map<intptr_t, CCDictElement*> m_byInt;
};

#define CCDICT_FOREACH(__dict__, __el__)                                                            \
  for (unsigned int __idx_##__el__ = 0;                                                            \
       (__dict__) && ((__el__) = (__dict__)->elementAtIndex(__idx_##__el__)) != nullptr;           \
       ++__idx_##__el__)

NS_CC_END
