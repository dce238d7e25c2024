/*
 * Runs Lua text on one interpreter state and turns the outcome into an int plus a recorded error.
 * Strings and files are compiled first, then runLoadedChunk hands the chunk to executeFunction,
 * where global functions end up too, so one protected call covers all three routes. Script files
 * started from C++ and those found by the require hook, loadfile or dofile come in through
 * readScript. To call with arguments, push the function, then the arguments, then use
 * executeFunction, which removes them all again.
 */
#include "ext/CCLuaStack.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "ext/CCLuaBindings.h"
#include "gfx/CCFileUtils.h"

extern "C" {
#include "lauxlib.h"
#include "lualib.h"
}
#include "tolua++.h"

namespace cocos2d {
namespace {

// Scripts are loaded as text only: LuaJIT does not check bytecode, so a crafted chunk could
// reach outside the interpreter.
constexpr const char* kTextOnly = "t";

// Leaves one value on the stack either way: the compiled chunk on 0, the message otherwise. A name
// without a leading '@' or '=' shows in messages as [string "main.lua"].
int loadText(lua_State* L, const std::string& code, const char* name) {
    return luaL_loadbufferx(L, code.data(), code.size(), name, kTextOnly);
}

// The script-side loaders, text only: loadstring(s [, name]) and loadfile(name) give the chunk or
// nil and the message; dofile(name) runs it or raises the message.
int textLoadString(lua_State* L) {
    size_t size = 0;
    const char* code = luaL_checklstring(L, 1, &size);
    const char* name = luaL_optstring(L, 2, code);
    if (luaL_loadbufferx(L, code, size, name, kTextOnly) == 0) return 1;
    // The failed load left its message on top; moving nil beneath it returns the pair nil,
    // message.
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

int loadScriptFile(lua_State* L, const char* name);

int textLoadFile(lua_State* L) {
    if (loadScriptFile(L, luaL_checkstring(L, 1)) == 0) return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

int textDoFile(lua_State* L) {
    if (loadScriptFile(L, luaL_checkstring(L, 1)) != 0) return lua_error(L);
    // Counts the slots below the chunk, so that they are not returned. With the name at 1 and the
    // chunk at 2, base is 1; three results then leave the top at 4, and 4 - 1 = 3 are returned.
    const int base = lua_gettop(L) - 1;
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - base;
}

// Error handler for lua_pcall: the message with a traceback.
int traceback(lua_State* L) {
    const char* msg = lua_tostring(L, 1);
    if (!msg) msg = "(error object is not a string)";
    lua_getglobal(L, "debug");
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, "traceback");
        if (lua_isfunction(L, -1)) {
            lua_pushstring(L, msg);
            // Level 2 starts the trace above this handler, at the function that raised the error.
            lua_pushinteger(L, 2);
            lua_call(L, 2, 1);
            return 1;
        }
    }
    lua_pushstring(L, msg);
    return 1;
}

// `require` through the file utilities: "a.b" is looked up as "a/b.lua" in each search path.
int fileUtilsLoader(lua_State* L) {
    std::string module = luaL_checkstring(L, 1);
    for (char& c : module)
        if (c == '.') c = '/';
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "path");
    std::string paths = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 2);
    std::string tried;
    size_t start = 0;
    // With package.path "scripts/?.lua;?.lua", module "ui.menu" tries "scripts/ui/menu.lua", then
    // "ui/menu.lua". The last pattern sets start to size + 1, which ends the loop; patterns
    // without '?' are skipped, and just the first '?' is replaced.
    while (start <= paths.size()) {
        size_t end = paths.find(';', start);
        if (end == std::string::npos) end = paths.size();
        std::string pattern = paths.substr(start, end - start);
        start = end + 1;
        size_t q = pattern.find('?');
        if (pattern.empty() || q == std::string::npos) continue;
        std::string candidate = pattern.substr(0, q) + module + pattern.substr(q + 1);
        std::string code;
        if (CCLuaStack::readScript(candidate, code)) {
            // A script that is found but does not compile raises its error here, so require stops
            // instead of trying later places.
            if (loadText(L, code, candidate.c_str()) != 0)
                return lua_error(L);
            return 1;
        }
        tried += "\n\tno file '" + candidate + "'";
    }
    // A string result tells require that nothing was found; it adds the text to its own "module
    // not found" message.
    lua_pushstring(L, tried.c_str());
    return 1;
}

// Follows the contract of loadText: a nonzero status comes with a message on the stack, so callers
// treat read and syntax failures alike.
int loadScriptFile(lua_State* L, const char* name) {
    std::string code;
    if (!CCLuaStack::readScript(name, code)) {
        lua_pushfstring(L, "cannot read script %s", name);
        return LUA_ERRFILE;
    }
    return loadText(L, code, name);
}

}  // namespace

bool CCLuaStack::readScript(const std::string& name, std::string& out) {
    if (name.empty()) return false;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    std::string path = files->fullPathForFilename(name.c_str());
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    // The size is checked before reading, so an oversized file never gets into memory. A file of
    // exactly 16,777,216 bytes still passes; a read that gives a different length is refused.
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxScriptBytes) return false;
    std::vector<unsigned char> bytes = files->readFile(path);
    if (bytes.size() != size) return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

CCLuaStack::CCLuaStack() {
    state_ = luaL_newstate();
    // The standard libraries must be opened before the loaders below are replaced, or opening them
    // would put the stock ones back.
    luaL_openlibs(state_);
    // `load` keeps its reader form but only ever takes text.
    static constexpr char kTextLoad[] =
        "local load = load\nreturn function(chunk, name) return load(chunk, name, 't') end";
    // The chunk keeps the original load in a local, so it still works once the global is
    // overwritten. Its size leaves out the terminating zero.
    luaL_loadbufferx(state_, kTextLoad, sizeof kTextLoad - 1, "=textload", kTextOnly);
    lua_call(state_, 0, 1);
    lua_setglobal(state_, "load");
    lua_register(state_, "loadstring", textLoadString);
    lua_register(state_, "loadfile", textLoadFile);
    lua_register(state_, "dofile", textDoFile);
    tolua_open(state_);
    tolua_Cocos2d_open(state_);
    // Our loader goes right after the preload searcher, ahead of the plain file searchers.
    lua_getglobal(state_, "package");
    lua_getfield(state_, -1, "loaders");
    if (lua_istable(state_, -1)) {
        int n = static_cast<int>(lua_objlen(state_, -1));
        // Shifts from the end so that no entry is overwritten before it is moved: with four
        // loaders, 4 goes to 5, 3 to 4, 2 to 3, and slot 2 is free.
        for (int i = n; i >= 2; --i) {
            lua_rawgeti(state_, -1, i);
            lua_rawseti(state_, -2, i + 1);
        }
        lua_pushcfunction(state_, fileUtilsLoader);
        lua_rawseti(state_, -2, 2);
    }
    lua_pop(state_, 1);
    lua_pushstring(state_, "?.lua");
    lua_setfield(state_, -2, "path");
    lua_pop(state_, 1);
}

CCLuaStack::~CCLuaStack() {
    if (state_) lua_close(state_);
}

void CCLuaStack::addSearchPath(const char* path) {
    if (!path || !*path) return;
    std::string dir = path;
    if (dir.back() != '/') dir += '/';
    lua_getglobal(state_, "package");
    lua_getfield(state_, -1, "path");
    std::string current = lua_isstring(state_, -1) ? lua_tostring(state_, -1) : "";
    lua_pop(state_, 1);
    // The newest directory goes in front and is searched first: adding "scripts" to "?.lua" gives
    // "scripts/?.lua;?.lua".
    std::string updated = dir + "?.lua";
    if (!current.empty()) updated += ";" + current;
    lua_pushstring(state_, updated.c_str());
    lua_setfield(state_, -2, "path");
    lua_pop(state_, 1);
}

// A later successful executeFunction clears the text but leaves the count, so comparing errorCount
// before and after a call shows whether anything failed in between.
void CCLuaStack::reportError(const std::string& what) {
    lastError_ = what;
    ++errorCount_;
    std::fprintf(stderr, "[LUA ERROR] %s\n", what.c_str());
}

// Expects the single value a load leaves on top, chunk or message, and consumes it in both cases.
// A failure returns 0, which a script can also return, so the result alone does not signal an
// error.
int CCLuaStack::runLoadedChunk(int loadStatus, const char* what) {
    if (loadStatus != 0) {
        const char* msg = lua_tostring(state_, -1);
        reportError(std::string(what) + ": " + (msg ? msg : "cannot load"));
        lua_pop(state_, 1);
        return 0;
    }
    return executeFunction(0);
}

int CCLuaStack::executeString(const char* codes) {
    if (!codes) {
        reportError("executeString: no code");
        return 0;
    }
    return runLoadedChunk(luaL_loadbufferx(state_, codes, std::char_traits<char>::length(codes), "[string]", kTextOnly),
                          "executeString");
}

int CCLuaStack::executeScriptFile(const char* filename) {
    std::string code;
    if (!filename || !readScript(filename, code)) {
        reportError(std::string("cannot read script ") + (filename ? filename : "(null)"));
        return 0;
    }
    return runLoadedChunk(loadText(state_, code, filename), filename);
}

int CCLuaStack::executeGlobalFunction(const char* functionName) {
    if (!functionName) return 0;
    lua_getglobal(state_, functionName);
    if (!lua_isfunction(state_, -1)) {
        reportError(std::string("global function not found: ") + functionName);
        lua_pop(state_, 1);
        return 0;
    }
    return executeFunction(0);
}

int CCLuaStack::executeFunction(int numArgs) {
    int top = lua_gettop(state_);
    if (numArgs < 0 || numArgs >= top || !lua_isfunction(state_, -(numArgs + 1))) {
        reportError("executeFunction: no function to call");
        // Drops the function slot and its arguments even when the call is refused, so the stack
        // does not grow. If more is asked for than is there, as with numArgs 5 and top 2, the
        // stack is emptied; a negative count removes nothing.
        int drop = numArgs < 0 ? 0 : numArgs + 1;
        lua_settop(state_, drop > top ? 0 : top - drop);
        return 0;
    }
    // With a function and two arguments top is 3 and funcIndex 1. The handler is inserted at 1,
    // moving the function to 2; after the call the handler and one result remain, and settop(0)
    // removes both.
    int funcIndex = top - numArgs;
    lua_pushcfunction(state_, traceback);
    lua_insert(state_, funcIndex);
    if (lua_pcall(state_, numArgs, 1, funcIndex) != 0) {
        const char* msg = lua_tostring(state_, -1);
        reportError(msg ? msg : "unknown error");
        lua_settop(state_, funcIndex - 1);
        return 0;
    }
    int result = 0;
    // Numeric strings count as numbers here, so "12" gives 12. Booleans give 1 or 0; nil, tables
    // and other values give 0.
    if (lua_isnumber(state_, -1))
        result = static_cast<int>(lua_tointeger(state_, -1));
    else if (lua_isboolean(state_, -1))
        result = lua_toboolean(state_, -1);
    lua_settop(state_, funcIndex - 1);
    lastError_.clear();
    return result;
}

void CCLuaStack::pushInt(int value) { lua_pushinteger(state_, value); }
void CCLuaStack::pushFloat(float value) { lua_pushnumber(state_, value); }
void CCLuaStack::pushBoolean(bool value) { lua_pushboolean(state_, value ? 1 : 0); }
void CCLuaStack::pushString(const char* value) { lua_pushstring(state_, value ? value : ""); }
void CCLuaStack::pushNil() { lua_pushnil(state_); }
// Discards everything on the stack, including a function or arguments pushed for a call not yet
// made.
void CCLuaStack::clean() { lua_settop(state_, 0); }

}  // namespace cocos2d
