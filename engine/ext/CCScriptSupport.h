// The engine's script-engine seam: one engine installed at a time, owned by the manager.
#pragma once
#include <memory>

namespace cocos2d {

enum ccScriptType {
    kScriptTypeNone = 0,
    kScriptTypeLua,
    kScriptTypeJavascript
};

class CCScriptEngineProtocol {
public:
    virtual ~CCScriptEngineProtocol() = default;
    virtual ccScriptType getScriptType() { return kScriptTypeNone; }
    virtual void addSearchPath(const char* path) = 0;
    // Run a chunk of code, a script file found through the file utilities, or a global function;
    // each returns the script's integer result, 0 when it failed (the error is logged).
    virtual int executeString(const char* codes) = 0;
    virtual int executeScriptFile(const char* filename) = 0;
    virtual int executeGlobalFunction(const char* functionName) = 0;
};

class CCScriptEngineManager {
public:
    static CCScriptEngineManager* sharedManager();
    static void purgeSharedManager();

    // Takes ownership; a previously installed engine is deleted.
    void setScriptEngine(CCScriptEngineProtocol* scriptEngine);
    CCScriptEngineProtocol* getScriptEngine() const { return engine_.get(); }
    void removeScriptEngine();

private:
    std::unique_ptr<CCScriptEngineProtocol> engine_;
};

}  // namespace cocos2d
