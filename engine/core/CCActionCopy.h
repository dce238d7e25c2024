// Internal helper of the actions' copyWithZone: a subclass passes the copy it is building in the
// zone, so every base fills in its own fields.
#pragma once

#include "core/CCZone.h"

NS_CC_BEGIN

template <class T>
T* ccCopyTarget(CCZone* pZone) {
  return (pZone && pZone->m_pCopyObject) ? static_cast<T*>(pZone->m_pCopyObject) : new T();
}

NS_CC_END
