/*
 * Keeps one lazily made engine in a file-level pointer, which the destructor clears so it never
 * dangles.
 */
#include "ext/CCLuaEngine.h"

namespace cocos2d {
namespace {
CCLuaEngine* g_defaultEngine = nullptr;
}

CCLuaEngine* CCLuaEngine::defaultEngine() {
    if (!g_defaultEngine) g_defaultEngine = new CCLuaEngine();
    return g_defaultEngine;
}

CCLuaEngine::~CCLuaEngine() {
    if (g_defaultEngine == this) g_defaultEngine = nullptr;
}

}  // namespace cocos2d
