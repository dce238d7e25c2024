/*
 * Keeps one script engine manager for the whole program, created on first use, and through it at
 * most one engine. Purging destroys both, so pointers obtained earlier become invalid, and the
 * next request builds an empty manager.
 */
#include "ext/CCScriptSupport.h"

namespace cocos2d {
namespace {
std::unique_ptr<CCScriptEngineManager>& managerSlot() {
    static std::unique_ptr<CCScriptEngineManager> manager;
    return manager;
}
}  // namespace

CCScriptEngineManager* CCScriptEngineManager::sharedManager() {
    auto& slot = managerSlot();
    if (!slot) slot = std::make_unique<CCScriptEngineManager>();
    return slot.get();
}

void CCScriptEngineManager::purgeSharedManager() { managerSlot().reset(); }

void CCScriptEngineManager::setScriptEngine(CCScriptEngineProtocol* scriptEngine) {
    // Resetting to the pointer already held would delete the installed engine and keep its
    // dangling address.
    if (engine_.get() == scriptEngine) return;
    engine_.reset(scriptEngine);
}

void CCScriptEngineManager::removeScriptEngine() { engine_.reset(); }

}  // namespace cocos2d
