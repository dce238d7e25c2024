// One Lua state (LuaJIT) with the standard libraries and tolua++'s runtime opened, so the game
// can open its own tolua++ bindings on it. Errors in scripts are logged and kept, never thrown.
#pragma once
#include <cstddef>
#include <string>

extern "C" {
#include "lua.h"
}

namespace cocos2d {

class CCLuaStack {
public:
    CCLuaStack();
    ~CCLuaStack();
    CCLuaStack(const CCLuaStack&) = delete;
    CCLuaStack& operator=(const CCLuaStack&) = delete;

    lua_State* getLuaState() const { return state_; }

    // Adds "<path>/?.lua" to the places `require` looks in (through the file utilities).
    void addSearchPath(const char* path);

    int executeString(const char* codes);
    int executeScriptFile(const char* filename);
    int executeGlobalFunction(const char* functionName);
    // Calls the function below numArgs pushed arguments; pops them and the function.
    int executeFunction(int numArgs);

    void pushInt(int value);
    void pushFloat(float value);
    void pushBoolean(bool value);
    void pushString(const char* value);
    void pushNil();
    void clean();

    // The last script error ("" after a success) and how many errors were seen.
    const std::string& lastError() const { return lastError_; }
    int errorCount() const { return errorCount_; }

    // Scripts are read through the file utilities; larger files are refused.
    static constexpr size_t kMaxScriptBytes = 16u << 20;
    // Reads a script through the file utilities; false when missing or too large.
    static bool readScript(const std::string& name, std::string& out);

private:
    void reportError(const std::string& what);
    int runLoadedChunk(int loadStatus, const char* what);

    lua_State* state_ = nullptr;
    std::string lastError_;
    int errorCount_ = 0;
};

}  // namespace cocos2d
