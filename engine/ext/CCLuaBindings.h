// The engine's own tolua++ bindings on a Lua state. The base set (opened by every CCLuaStack)
// exports the types the game's bindings take and give: CCObject, CCPoint (and ccp), CCSize,
// CCString, CCArray and a little of CCNode. The layout-reader set is opened by the game.
#pragma once

extern "C" {
#include "lua.h"
}

int tolua_Cocos2d_open(lua_State* L);
// CCBReader.readNodeGraphFromFile(path) and the CCBAnimationManager of a loaded root.
int tolua_extensions_ccb_open(lua_State* L);
