#include "core/CCAutoreleasePool.h"

#include <algorithm>
#include <memory>

NS_CC_BEGIN

CCAutoreleasePool::~CCAutoreleasePool() { clear(); }

void CCAutoreleasePool::addObject(CCObject* pObject) {
  m_objects.push_back(pObject);
  ++pObject->m_uAutoReleaseCount;
}

void CCAutoreleasePool::removeObject(CCObject* pObject) {
  for (auto it = m_objects.begin(); it != m_objects.end();) {
    if (*it == pObject) {
      it = m_objects.erase(it);
      --pObject->m_uAutoReleaseCount;
    } else {
      ++it;
    }
  }
}

void CCAutoreleasePool::clear() {
  while (!m_objects.empty()) {
    std::vector<CCObject*> pending;
    pending.swap(m_objects);
    for (CCObject* pObject : pending) {
      --pObject->m_uAutoReleaseCount;
      pObject->release();
    }
  }
}

namespace {
thread_local std::unique_ptr<CCPoolManager> t_poolManager;
}

CCPoolManager* CCPoolManager::sharedPoolManager() {
  if (!t_poolManager) {
    t_poolManager.reset(new CCPoolManager());
  }
  return t_poolManager.get();
}

void CCPoolManager::purgePoolManager() { t_poolManager.reset(); }

CCPoolManager::~CCPoolManager() {
  while (!m_pools.empty()) {
    pop();
  }
}

void CCPoolManager::push() { m_pools.push_back(new CCAutoreleasePool()); }

void CCPoolManager::pop() {
  if (m_pools.empty()) {
    return;
  }
  // Leave the pool in the stack while it drains, so objects autoreleased by destructors land in it.
  CCAutoreleasePool* pool = m_pools.back();
  pool->clear();
  m_pools.pop_back();
  delete pool;
}

void CCPoolManager::finalize() {
  if (!m_pools.empty()) {
    m_pools.back()->clear();
  }
}

void CCPoolManager::removeObject(CCObject* pObject) {
  for (CCAutoreleasePool* pool : m_pools) {
    pool->removeObject(pObject);
  }
}

void CCPoolManager::addObject(CCObject* pObject) { getCurPool()->addObject(pObject); }

CCAutoreleasePool* CCPoolManager::getCurPool() {
  if (m_pools.empty()) {
    push();
  }
  return m_pools.back();
}

NS_CC_END
