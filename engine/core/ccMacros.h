// Namespace, memory and property macros the game's code is written against.
#pragma once

#include <cfloat>
#include <cstdlib>

#define NS_CC_BEGIN namespace cocos2d {
#define NS_CC_END }
#define USING_NS_CC using namespace cocos2d
#define NS_CC_EXT_BEGIN namespace cocos2d { namespace extension {
#define NS_CC_EXT_END } }
#define USING_NS_CC_EXT using namespace cocos2d::extension

#define CC_DLL

#define CC_SAFE_DELETE(p) do { delete (p); (p) = nullptr; } while (0)
#define CC_SAFE_DELETE_ARRAY(p) do { delete[] (p); (p) = nullptr; } while (0)
#define CC_SAFE_FREE(p) do { std::free(p); (p) = nullptr; } while (0)
#define CC_SAFE_RELEASE(p) do { if (p) { (p)->release(); } } while (0)
#define CC_SAFE_RELEASE_NULL(p) do { if (p) { (p)->release(); (p) = nullptr; } } while (0)
#define CC_SAFE_RETAIN(p) do { if (p) { (p)->retain(); } } while (0)
#define CC_BREAK_IF(cond) if (cond) break
#define CC_UNUSED_PARAM(unusedparam) (void)(unusedparam)

#ifndef MIN
#define MIN(x, y) (((x) > (y)) ? (y) : (x))
#endif
#ifndef MAX
#define MAX(x, y) (((x) < (y)) ? (y) : (x))
#endif

#define CC_DEGREES_TO_RADIANS(angle) ((angle) * 0.01745329252f)
#define CC_RADIANS_TO_DEGREES(angle) ((angle) * 57.29577951f)
#define CCRANDOM_MINUS1_1() ((2.0f * ((float)std::rand() / (float)RAND_MAX)) - 1.0f)
#define CCRANDOM_0_1() ((float)std::rand() / (float)RAND_MAX)

#define kCCRepeatForever (0xffffffffu - 1u)

// create() as the engine's classes spell it: autoreleased on success, destroyed and null on failure.
#define CREATE_FUNC(__TYPE__)                                                                      \
  static __TYPE__* create() {                                                                      \
    __TYPE__* pRet = new __TYPE__();                                                               \
    if (pRet->init()) {                                                                            \
      pRet->autorelease();                                                                         \
      return pRet;                                                                                 \
    }                                                                                              \
    delete pRet;                                                                                   \
    return nullptr;                                                                                \
  }

#define NODE_FUNC(__TYPE__) CREATE_FUNC(__TYPE__)

#define CC_SYNTHESIZE(varType, varName, funName)                                                   \
 protected:                                                                                        \
  varType varName;                                                                                 \
                                                                                                   \
 public:                                                                                           \
  virtual varType get##funName(void) const { return varName; }                                     \
  virtual void set##funName(varType var) { varName = var; }

#define CC_SYNTHESIZE_READONLY(varType, varName, funName)                                          \
 protected:                                                                                        \
  varType varName;                                                                                 \
                                                                                                   \
 public:                                                                                           \
  virtual varType get##funName(void) const { return varName; }

#define CC_SYNTHESIZE_PASS_BY_REF(varType, varName, funName)                                       \
 protected:                                                                                        \
  varType varName;                                                                                 \
                                                                                                   \
 public:                                                                                           \
  virtual const varType& get##funName(void) const { return varName; }                              \
  virtual void set##funName(const varType& var) { varName = var; }

#define CC_SYNTHESIZE_RETAIN(varType, varName, funName)                                            \
 private:                                                                                          \
  varType varName;                                                                                 \
                                                                                                   \
 public:                                                                                           \
  virtual varType get##funName(void) const { return varName; }                                     \
  virtual void set##funName(varType var) {                                                         \
    if (varName != var) {                                                                          \
      CC_SAFE_RETAIN(var);                                                                         \
      CC_SAFE_RELEASE(varName);                                                                    \
      varName = var;                                                                               \
    }                                                                                              \
  }

#define CC_PROPERTY(varType, varName, funName)                                                     \
 protected:                                                                                        \
  varType varName;                                                                                 \
                                                                                                   \
 public:                                                                                           \
  virtual varType get##funName(void);                                                              \
  virtual void set##funName(varType var);

#define CC_PROPERTY_READONLY(varType, varName, funName)                                            \
 protected:                                                                                        \
  varType varName;                                                                                 \
                                                                                                   \
 public:                                                                                           \
  virtual varType get##funName(void);

#define CC_PROPERTY_PASS_BY_REF(varType, varName, funName)                                         \
 protected:                                                                                        \
  varType varName;                                                                                 \
                                                                                                   \
 public:                                                                                           \
  virtual const varType& get##funName(void);                                                       \
  virtual void set##funName(const varType& var);

namespace cocos2d {

// Engine log, prefixed as the engine prints it; goes to standard error.
void CCLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A failed engine assertion is logged and handed to the installed handler. The default handler
// only logs: the callers of the engine are written to survive a failed check (a short read, a
// missing key), so a malformed file must not take the process down. Tests install a handler
// that records or fails.
using CCAssertHandler = void (*)(const char* condition, const char* message, const char* file, int line);
void ccSetAssertHandler(CCAssertHandler handler);
void ccAssertFailed(const char* condition, const char* message, const char* file, int line);

}  // namespace cocos2d

#define CCAssert(cond, msg)                                                                        \
  do {                                                                                             \
    if (!(cond)) {                                                                                 \
      ::cocos2d::ccAssertFailed(#cond, (msg), __FILE__, __LINE__);                                 \
    }                                                                                              \
  } while (0)

#define CCLOG(...) ::cocos2d::CCLog(__VA_ARGS__)
#define CCLOGINFO(...) ::cocos2d::CCLog(__VA_ARGS__)
#define CCLOGERROR(...) ::cocos2d::CCLog(__VA_ARGS__)
#define CCLOGWARN(...) ::cocos2d::CCLog(__VA_ARGS__)
