// LuaJIT bytecode of a source text, made with the interpreter's own string.dump: what a hostile
// package would ship in place of a script.
#pragma once
#include <string>

extern "C" {
#include "lauxlib.h"
#include "lualib.h"
}

namespace testsupport {

inline std::string compiledLua(const std::string& source) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    std::string out;
    lua_getglobal(L, "string");
    lua_getfield(L, -1, "dump");
    if (luaL_loadbuffer(L, source.data(), source.size(), "=compiled") == 0 && lua_pcall(L, 1, 1, 0) == 0) {
        size_t size = 0;
        const char* bytes = lua_tolstring(L, -1, &size);
        if (bytes) out.assign(bytes, size);
    }
    lua_close(L);
    return out;
}

}  // namespace testsupport
