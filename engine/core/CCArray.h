// Retaining array of engine objects, in insertion order.
#pragma once

#include <vector>

#include "core/CCObject.h"

NS_CC_BEGIN

#define CC_INVALID_INDEX 0xffffffffu

class CCArray : public CCObject {
 public:
  CCArray() = default;
  ~CCArray() override;

  static CCArray* create();
  // A null-terminated list of objects.
  static CCArray* create(CCObject* pObject, ...);
  static CCArray* createWithObject(CCObject* pObject);
  static CCArray* createWithCapacity(unsigned int capacity);
  static CCArray* createWithArray(CCArray* otherArray);
  // Declared here, built with the property-list reader in engine_gfx.
  static CCArray* createWithContentsOfFile(const char* pFileName);
  static CCArray* createWithContentsOfFileThreadSafe(const char* pFileName);

  bool init();
  bool initWithObject(CCObject* pObject);
  bool initWithCapacity(unsigned int capacity);
  bool initWithArray(CCArray* otherArray);

  unsigned int count() const { return static_cast<unsigned int>(m_data.size()); }
  unsigned int capacity() const { return static_cast<unsigned int>(m_data.capacity()); }
  unsigned int indexOfObject(CCObject* object) const;
  // Null when the index is out of range.
  CCObject* objectAtIndex(unsigned int index) const;
  CCObject* lastObject() const;
  CCObject* randomObject() const;
  bool containsObject(CCObject* object) const;
  bool isEqualToArray(CCArray* pOtherArray);

  void addObject(CCObject* object);
  void addObjectsFromArray(CCArray* otherArray);
  void insertObject(CCObject* object, unsigned int index);
  void removeLastObject(bool bReleaseObj = true);
  // Removes the first occurrence.
  void removeObject(CCObject* object, bool bReleaseObj = true);
  void removeObjectAtIndex(unsigned int index, bool bReleaseObj = true);
  void removeObjectsInArray(CCArray* otherArray);
  void removeAllObjects();
  void fastRemoveObject(CCObject* object);
  void fastRemoveObjectAtIndex(unsigned int index);
  void exchangeObject(CCObject* object1, CCObject* object2);
  void exchangeObjectAtIndex(unsigned int index1, unsigned int index2);
  void replaceObjectAtIndex(unsigned int uIndex, CCObject* pObject, bool bReleaseObject = true);
  void reverseObjects();
  void reduceMemoryFootprint() { m_data.shrink_to_fit(); }

  CCObject* copyWithZone(CCZone* pZone) override;

  // Direct access for iteration; valid until the array changes.
  const std::vector<CCObject*>& data() const { return m_data; }

 private:
  std::vector<CCObject*> m_data;
};

// Iterates by index, so the loop stays valid when the body appends to the array.
#define CCARRAY_FOREACH(__array__, __object__)                                                      \
  for (unsigned int __idx_##__object__ = 0;                                                        \
       (__array__) && __idx_##__object__ < (__array__)->count() &&                                 \
       (((__object__) = (__array__)->objectAtIndex(__idx_##__object__)), true);                    \
       ++__idx_##__object__)

#define CCARRAY_FOREACH_REVERSE(__array__, __object__)                                              \
  for (unsigned int __idx_##__object__ = (__array__) ? (__array__)->count() : 0;                  \
       __idx_##__object__ > 0 &&                                                                   \
       (((__object__) = (__array__)->objectAtIndex(__idx_##__object__ - 1)), true);                \
       --__idx_##__object__)

NS_CC_END
