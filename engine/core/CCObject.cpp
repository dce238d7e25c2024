/*
 * Counts references on each object and deletes it when the last one goes, with logging and
 * assertion reporting alongside. A new object starts with one reference for its creator, who
 * either releases it or hands it to the pool through autorelease(). The counters are atomic, and
 * the live count follows constructors and destructors.
 */
#include "core/CCObject.h"

#include <cstdarg>
#include <cstdio>

#include "core/CCAutoreleasePool.h"

NS_CC_BEGIN

namespace {
std::atomic<long> s_liveObjects{0};
std::atomic<unsigned int> s_nextObjectId{0};
std::atomic<CCAssertHandler> s_assertHandler{nullptr};
}  // namespace

void CCLog(const char* format, ...) {
  char buffer[16 * 1024];
  va_list args;
  va_start(args, format);
  // Longer text is cut to 16383 characters, leaving one byte of the 16384 for the terminator.
  std::vsnprintf(buffer, sizeof(buffer), format, args);
  va_end(args);
  std::fprintf(stderr, "%s\n", buffer);
}

void ccSetAssertHandler(CCAssertHandler handler) { s_assertHandler.store(handler); }

void ccAssertFailed(const char* condition, const char* message, const char* file, int line) {
  CCLog("Assert failed: %s (%s) at %s:%d", message ? message : "", condition, file, line);
  if (CCAssertHandler handler = s_assertHandler.load()) {
    handler(condition, message, file, line);
  }
}

// copy() ends here for a class without its own override and yields null.
CCObject* CCCopying::copyWithZone(CCZone* pZone) {
  CCAssert(false, "not implemented");
  return nullptr;
}

// The increment comes first, so the first object gets id 1.
CCObject::CCObject() : m_uID(++s_nextObjectId), m_nLuaID(0), m_uReference(1), m_uAutoReleaseCount(0) {
  ++s_liveObjects;
}

CCObject::~CCObject() {
  // Deleting an object still waiting in a pool would leave the pool with a dangling pointer.
  if (m_uAutoReleaseCount > 0) {
    CCPoolManager::sharedPoolManager()->removeObject(this);
  }
  --s_liveObjects;
}

void CCObject::release() {
  // fetch_sub returns the count before the subtraction, so just one of several concurrent callers
  // sees 1 and deletes.
  unsigned int before = m_uReference.fetch_sub(1);
  CCAssert(before > 0, "reference count should greater than 0");
  if (before == 1) {
    delete this;
  }
}

void CCObject::retain() {
  CCAssert(m_uReference > 0, "reference count should greater than 0");
  ++m_uReference;
}

CCObject* CCObject::autorelease() {
  CCPoolManager::sharedPoolManager()->addObject(this);
  return this;
}

CCObject* CCObject::copy() { return copyWithZone(nullptr); }

bool CCObject::isSingleReference() const { return m_uReference == 1; }

unsigned int CCObject::retainCount() const { return m_uReference; }

bool CCObject::isEqual(const CCObject* pObject) { return this == pObject; }

long CCObject::liveCount() { return s_liveObjects.load(); }

NS_CC_END
