// The Lua script engine: a CCLuaStack behind the engine's script-engine seam.
#pragma once
#include <memory>

#include "ext/CCLuaStack.h"
#include "ext/CCScriptSupport.h"

namespace cocos2d {

class CCLuaEngine : public CCScriptEngineProtocol {
public:
    // The process's Lua engine, made on first use; hand it to CCScriptEngineManager, which owns it.
    static CCLuaEngine* defaultEngine();
    ~CCLuaEngine() override;

    CCLuaStack* getLuaStack() { return &stack_; }

    ccScriptType getScriptType() override { return kScriptTypeLua; }
    void addSearchPath(const char* path) override { stack_.addSearchPath(path); }
    int executeString(const char* codes) override { return stack_.executeString(codes); }
    int executeScriptFile(const char* filename) override { return stack_.executeScriptFile(filename); }
    int executeGlobalFunction(const char* functionName) override {
        return stack_.executeGlobalFunction(functionName);
    }

private:
    CCLuaEngine() = default;
    CCLuaStack stack_;
};

}  // namespace cocos2d
