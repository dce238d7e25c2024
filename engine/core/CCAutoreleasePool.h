// Autorelease pools, one stack per thread. The director drains the main thread's pool once per
// frame; a worker that creates engine objects pushes and pops its own pool around each pass.
#pragma once

#include <vector>

#include "core/CCObject.h"

NS_CC_BEGIN

class CCAutoreleasePool {
 public:
  CCAutoreleasePool() = default;
  ~CCAutoreleasePool();
  CCAutoreleasePool(const CCAutoreleasePool&) = delete;
  CCAutoreleasePool& operator=(const CCAutoreleasePool&) = delete;

  void addObject(CCObject* pObject);
  void removeObject(CCObject* pObject);
  // Releases every pending object once, including ones autoreleased by the destructors it runs.
  void clear();
  unsigned int count() const { return static_cast<unsigned int>(m_objects.size()); }

 private:
  std::vector<CCObject*> m_objects;
};

class CCPoolManager {
 public:
  // The calling thread's manager.
  static CCPoolManager* sharedPoolManager();
  static void purgePoolManager();

  ~CCPoolManager();
  void push();
  void pop();
  // Drains the current pool of this thread.
  void finalize();
  void removeObject(CCObject* pObject);
  void addObject(CCObject* pObject);
  CCAutoreleasePool* getCurPool();
  unsigned int depth() const { return static_cast<unsigned int>(m_pools.size()); }

 private:
  std::vector<CCAutoreleasePool*> m_pools;
};

NS_CC_END
