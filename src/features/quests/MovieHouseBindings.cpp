// Lua bindings of the cut-scene player, in the shape tolua++ generates them.
#include "features/quests/MovieHouse.h"

extern "C" {
#include "lua.h"
}
#include "tolua++.h"

namespace {

int MovieHouse_shared(lua_State* L) {
    tolua_Error tolua_err;
    if (!tolua_isusertable(L, 1, "MovieHouse", 0, &tolua_err) || !tolua_isnoobj(L, 2, &tolua_err)) {
        tolua_error(L, "#ferror in function 'shared'.", &tolua_err);
        return 0;
    }
    tolua_pushusertype(L, MovieHouse::shared(), "MovieHouse");
    return 1;
}

}  // namespace

int tolua_MyLuaClass_open(lua_State* L) {
    tolua_open(L);
    tolua_usertype(L, "CCObject");
    tolua_usertype(L, "CCNode");
    tolua_usertype(L, "MovieHouse");
    tolua_usertype(L, "RoleBase");
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);

    tolua_cclass(L, "RoleBase", "RoleBase", "CCNode", nullptr);
    tolua_beginmodule(L, "RoleBase");
    tolua_endmodule(L);

    tolua_cclass(L, "MovieHouse", "MovieHouse", "CCObject", nullptr);
    tolua_beginmodule(L, "MovieHouse");
    tolua_function(L, "shared", MovieHouse_shared);
    tolua_endmodule(L);

    tolua_endmodule(L);
    return 1;
}

extern "C" int luaopen_MyLuaClass(lua_State* L) { return tolua_MyLuaClass_open(L); }
