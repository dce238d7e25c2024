// Copy context of copyWithZone: carries the object a subclass copy is being built into.
#pragma once

#include "core/CCObject.h"

NS_CC_BEGIN

class CCZone {
 public:
  explicit CCZone(CCObject* pObject = nullptr) : m_pCopyObject(pObject) {}
  CCObject* m_pCopyObject;
};

NS_CC_END
