// Lua bindings of the cut-scene player, in the shape tolua++ generates them: every argument is
// checked first, a wrong one raises "error in function '<name>'." and a missing object "invalid
// 'self' in function '<name>'".
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/CCArray.h"
#include "core/CCGeometry.h"
#include "core/CCString.h"
#include "features/quests/MovieHouse.h"
#include "roles/RoleBase.h"

extern "C" {
#include "lua.h"
}
#include "tolua++.h"

// Registers the cut-scene player and its roles with Lua and carries script calls over to C++. A
// call enters through a static function that checks the types and number of the Lua arguments,
// fetches the player from stack slot 1, converts the rest and calls the method of the same name;
// failures leave as Lua errors. Roles travel as bare pointers, so the player, not this layer,
// decides whether one still acts. The open function builds the class tables and overlays calls on
// them that scripts are denied.
USING_NS_CC;

namespace {

// Expects locals named L and tolua_err in the calling function, and a string literal as NAME,
// since it is pasted into the message. The "#f" prefix makes tolua append the argument's number,
// its actual type and the expected one, taken from tolua_err. tolua_error raises a Lua error and
// does not come back, so the return only completes the function for the compiler.
#define MH_CHECK(cond, NAME)                                                  \
    do {                                                                      \
        if (!(cond)) {                                                        \
            tolua_error(L, "#ferror in function '" NAME "'.", &tolua_err);    \
            return 0;                                                         \
        }                                                                     \
    } while (0)

// Needed after the type check because tolua's user type test lets nil through: a nil self passes
// isSelf and turns into a null pointer here. The macro declares `self` in the surrounding scope,
// so it fits once per function and cannot be the body of an unbraced if.
#define MH_SELF(NAME)                                                                 \
    auto* self = static_cast<MovieHouse*>(tolua_tousertype(L, 1, nullptr));           \
    if (!self) {                                                                      \
        tolua_error(L, "invalid 'self' in function '" NAME "'", nullptr);             \
        return 0;                                                                     \
    }

bool isSelf(lua_State* L, tolua_Error* err) { return tolua_isusertype(L, 1, "MovieHouse", 0, err) != 0; }

// A by-value point: nil is refused.
bool isPoint(lua_State* L, int at, tolua_Error* err) {
    // The nil test comes first because tolua_isusertype accepts nil, and pointAt dereferences what
    // it gets. Call pointAt only on a slot that has passed this check.
    return !tolua_isvaluenil(L, at, err) && tolua_isusertype(L, at, "CCPoint", 0, err);
}
// Nil counts as a role here and reaches the player as a null pointer.
bool isRole(lua_State* L, int at, tolua_Error* err) { return tolua_isusertype(L, at, "RoleBase", 0, err) != 0; }

CCPoint pointAt(lua_State* L, int at) { return *static_cast<CCPoint*>(tolua_tousertype(L, at, nullptr)); }
// Only compared with the player's live roles, never followed before that.
RoleBase* roleAt(lua_State* L, int at) { return static_cast<RoleBase*>(tolua_tousertype(L, at, nullptr)); }
// Copies the text, so the result does not depend on the Lua string staying alive. Nil passes
// tolua_isstring but reads as a null pointer, which std::string must not be built from, hence the
// empty fallback. A text with an embedded zero byte ends there.
std::string stringAt(lua_State* L, int at) {
    const char* text = tolua_tostring(L, at, nullptr);
    return text ? text : "";
}
// Script numbers outside the int range (or not numbers at all) read as 0.
int intAt(lua_State* L, int at) {
    const double value = tolua_tonumber(L, at, 0);
    // Casting a double that does not fit an int is undefined behaviour, so the range is tested
    // before the cast. Inside the range the fraction is cut toward zero: 3.9 gives 3 and -3.9
    // gives -3, while 2147483648 gives 0.
    if (!std::isfinite(value) || value < -2147483648.0 || value > 2147483647.0) return 0;
    return static_cast<int>(value);
}
float floatAt(lua_State* L, int at) { return static_cast<float>(tolua_tonumber(L, at, 0)); }

// No collector is registered for the pushed value, so Lua dropping its reference leaves the role
// untouched. A null role reaches the script as nil, which it can test for.
void pushRole(lua_State* L, RoleBase* role) {
    if (role)
        tolua_pushusertype(L, role, "RoleBase");
    else
        lua_pushnil(L);
}

int MovieHouse_shared(lua_State* L) {
    tolua_Error tolua_err;
    // The first argument must be the class table itself, so scripts write MovieHouse:shared() with
    // a colon; with a dot the slot is empty and the call is refused.
    MH_CHECK(tolua_isusertable(L, 1, "MovieHouse", 0, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "shared");
    tolua_pushusertype(L, MovieHouse::shared(), "MovieHouse");
    return 1;
}

int MovieHouse_allEnd(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "allEnd");
    MH_SELF("allEnd");
    self->allEnd();
    return 0;
}

int MovieHouse_hero(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "hero");
    MH_SELF("hero");
    pushRole(L, self->hero());
    return 1;
}

int MovieHouse_npc(lua_State* L) {
    tolua_Error tolua_err;
    // The tests run left to right and stop at the first failure, so tolua_err describes the first
    // wrong argument. The closing tolua_isnoobj refuses surplus arguments, which fixes the
    // argument count.
    MH_CHECK(isSelf(L, &tolua_err) && tolua_isstring(L, 2, 0, &tolua_err) && tolua_isnumber(L, 3, 0, &tolua_err) &&
                 isPoint(L, 4, &tolua_err) && tolua_isnoobj(L, 5, &tolua_err),
             "npc");
    MH_SELF("npc");
    pushRole(L, self->npc(stringAt(L, 2), intAt(L, 3), pointAt(L, 4)));
    return 1;
}

int MovieHouse_monster(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && tolua_isstring(L, 2, 0, &tolua_err) && tolua_isnumber(L, 3, 0, &tolua_err) &&
                 isPoint(L, 4, &tolua_err) && tolua_isnumber(L, 5, 0, &tolua_err) && tolua_isnoobj(L, 6, &tolua_err),
             "monster");
    MH_SELF("monster");
    pushRole(L, self->monster(stringAt(L, 2), intAt(L, 3), pointAt(L, 4), intAt(L, 5)));
    return 1;
}

int MovieHouse_remove(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && isRole(L, 2, &tolua_err) && tolua_isnoobj(L, 3, &tolua_err), "remove");
    MH_SELF("remove");
    self->remove(roleAt(L, 2));
    return 0;
}

int MovieHouse_move(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && isRole(L, 2, &tolua_err) && isPoint(L, 3, &tolua_err) &&
                 tolua_isnoobj(L, 4, &tolua_err),
             "move");
    MH_SELF("move");
    self->move(roleAt(L, 2), pointAt(L, 3));
    return 0;
}

int MovieHouse_faceTo(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && isRole(L, 2, &tolua_err) && tolua_isnumber(L, 3, 0, &tolua_err) &&
                 tolua_isnoobj(L, 4, &tolua_err),
             "faceTo");
    MH_SELF("faceTo");
    self->faceTo(roleAt(L, 2), intAt(L, 3));
    return 0;
}

int MovieHouse_speak(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && isRole(L, 2, &tolua_err) && tolua_isstring(L, 3, 0, &tolua_err) &&
                 tolua_isnumber(L, 4, 0, &tolua_err) && tolua_isnoobj(L, 5, &tolua_err),
             "speak");
    MH_SELF("speak");
    self->speak(roleAt(L, 2), stringAt(L, 3), floatAt(L, 4));
    return 0;
}

int MovieHouse_attack(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && isRole(L, 2, &tolua_err) && isRole(L, 3, &tolua_err) &&
                 tolua_isnoobj(L, 4, &tolua_err),
             "attack");
    MH_SELF("attack");
    self->attack(roleAt(L, 2), roleAt(L, 3));
    return 0;
}

int MovieHouse_focusPos(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && isPoint(L, 2, &tolua_err) && tolua_isnumber(L, 3, 0, &tolua_err) &&
                 tolua_isnoobj(L, 4, &tolua_err),
             "focusPos");
    MH_SELF("focusPos");
    self->focusPos(pointAt(L, 2), floatAt(L, 3));
    return 0;
}

int MovieHouse_focusRole(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && isRole(L, 2, &tolua_err) && tolua_isnumber(L, 3, 0, &tolua_err) &&
                 tolua_isnoobj(L, 4, &tolua_err),
             "focusRole");
    MH_SELF("focusRole");
    self->focusRole(roleAt(L, 2), floatAt(L, 3));
    return 0;
}

int MovieHouse_shake(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "shake");
    MH_SELF("shake");
    self->shake();
    return 0;
}

int MovieHouse_dialog(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && tolua_isnumber(L, 2, 0, &tolua_err) && tolua_isnoobj(L, 3, &tolua_err), "dialog");
    MH_SELF("dialog");
    self->dialog(intAt(L, 2));
    return 0;
}

int MovieHouse_effect(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && tolua_isstring(L, 2, 0, &tolua_err) && isPoint(L, 3, &tolua_err) &&
                 tolua_isnoobj(L, 4, &tolua_err),
             "effect");
    MH_SELF("effect");
    self->effect(stringAt(L, 2), pointAt(L, 3));
    return 0;
}

int MovieHouse_effectOnRole(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && tolua_isstring(L, 2, 0, &tolua_err) && isRole(L, 3, &tolua_err) &&
                 tolua_isnoobj(L, 4, &tolua_err),
             "effectOnRole");
    MH_SELF("effectOnRole");
    self->effectOnRole(stringAt(L, 2), roleAt(L, 3));
    return 0;
}

int MovieHouse_effectFly(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isSelf(L, &tolua_err) && tolua_isstring(L, 2, 0, &tolua_err) && isPoint(L, 3, &tolua_err) &&
                 isRole(L, 4, &tolua_err) && tolua_isnoobj(L, 5, &tolua_err),
             "effectFly");
    MH_SELF("effectFly");
    self->effectFly(stringAt(L, 2), pointAt(L, 3), roleAt(L, 4));
    return 0;
}

// The texts of a black screen: the engine's array of strings, or a plain table of strings.
// Entries that are not texts are left out.
std::vector<std::string> textsAt(lua_State* L, int at) {
    std::vector<std::string> texts;
    // A plain table is recognised before the user type is read, because a table is no userdata and
    // would yield no array. Nil matches neither branch and gives an empty list.
    if (lua_istable(L, at)) {
        const int count = static_cast<int>(lua_objlen(L, at));
        for (int i = 1; i <= count; ++i) {
            lua_rawgeti(L, at, i);
            // The type is tested by lua_type, so booleans, nested tables and nil are skipped while
            // numbers become text: {"a", 7, true, "b"} gives "a", "7", "b". lua_tostring converts
            // the stack copy, leaving the script's table unchanged. The text must be copied before
            // the pop, since a converted number's string may be held by that stack slot alone.
            if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) texts.emplace_back(lua_tostring(L, -1));
            lua_pop(L, 1);
        }
    } else if (auto* array = static_cast<CCArray*>(tolua_tousertype(L, at, nullptr))) {
        for (unsigned i = 0; i < array->count(); ++i)
            if (auto* text = dynamic_cast<CCString*>(array->objectAtIndex(i))) texts.emplace_back(text->getCString());
    }
    return texts;
}

int MovieHouse_blackScreen(lua_State* L) {
    tolua_Error tolua_err;
    // For a table the user type test is skipped; for anything else it runs and fills tolua_err for
    // the message.
    MH_CHECK(isSelf(L, &tolua_err) && (lua_istable(L, 2) || tolua_isusertype(L, 2, "CCArray", 0, &tolua_err)) &&
                 tolua_isnoobj(L, 3, &tolua_err),
             "blackScreen");
    MH_SELF("blackScreen");
    self->blackScreen(textsAt(L, 2));
    return 0;
}

// A script holds no references of its own to the player or its roles: it cannot free them or
// take them off the map behind the player's back.
int refuseOwnership(lua_State* L) {
    tolua_error(L, "cut-scene scripts cannot retain, release or detach the player and its roles", nullptr);
    return 0;
}

// Writes into whichever class table is open, so call it between tolua_beginmodule and
// tolua_endmodule. Names found on the class itself win over those inherited from its base, which
// is how these entries hide the engine's versions.
void shadowOwnership(lua_State* L) {
    for (const char* name : {"retain", "release", "removeFromParentAndCleanup"}) tolua_function(L, name, refuseOwnership);
}

// The node calls a script could make on a role: a role that has left the scene may be gone, so
// only its position is offered, and only while it acts.
int refuseNodeCall(lua_State* L) {
    tolua_error(L, "cut-scene scripts move roles through the player", nullptr);
    return 0;
}

int RoleBase_getPosition(lua_State* L) {
    tolua_Error tolua_err;
    MH_CHECK(isRole(L, 1, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "getPosition");
    RoleBase* role = roleAt(L, 1);
    MovieHouse* player = MovieHouse::existing();
    // The pointer may belong to a role that is already destroyed, so it is checked against the
    // live roles before getPosition follows it. Without a player no role counts as live.
    if (!player || !player->isLiveRole(role)) {
        tolua_error(L, "invalid 'self' in function 'getPosition': the role has left the scene", nullptr);
        return 0;
    }
    // The script receives a heap copy, a snapshot that does not follow the role as it walks on.
    // Registering the value just pushed, at the top of the stack, hands the copy to Lua's garbage
    // collector; without that, every call would leak a point.
    tolua_pushusertype(L, new CCPoint(role->getPosition()), "CCPoint");
    tolua_register_gc(L, lua_gettop(L));
    return 1;
}

// Hides the ownership calls as well, then replaces getPosition with the checked version. Like
// shadowOwnership, it needs the role's class table to be open.
void shadowNodeCalls(lua_State* L) {
    shadowOwnership(L);
    tolua_function(L, "getPosition", RoleBase_getPosition);
    for (const char* name : {"getTag", "setTag", "setPosition", "getChildByTag", "addChild"}) tolua_function(L, name, refuseNodeCall);
}

}  // namespace

int tolua_MyLuaClass_open(lua_State* L) {
    // The order matters: tolua_open sets up tolua's own tables, the type names are registered
    // next, and only then can classes be declared with a base. Each tolua_beginmodule needs its
    // tolua_endmodule, or later functions would land in the wrong table.
    tolua_open(L);
    tolua_usertype(L, "CCObject");
    tolua_usertype(L, "CCNode");
    tolua_usertype(L, "CCPoint");
    tolua_usertype(L, "CCArray");
    tolua_usertype(L, "MovieHouse");
    tolua_usertype(L, "RoleBase");
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);

    // The final null means no collector: when Lua discards a role value, the C++ object is not
    // deleted. The same holds for the player's class below.
    tolua_cclass(L, "RoleBase", "RoleBase", "CCNode", nullptr);
    tolua_beginmodule(L, "RoleBase");
    shadowNodeCalls(L);
    tolua_endmodule(L);

    tolua_cclass(L, "MovieHouse", "MovieHouse", "CCObject", nullptr);
    tolua_beginmodule(L, "MovieHouse");
    tolua_function(L, "shared", MovieHouse_shared);
    tolua_function(L, "allEnd", MovieHouse_allEnd);
    tolua_function(L, "hero", MovieHouse_hero);
    tolua_function(L, "npc", MovieHouse_npc);
    tolua_function(L, "monster", MovieHouse_monster);
    tolua_function(L, "remove", MovieHouse_remove);
    tolua_function(L, "move", MovieHouse_move);
    tolua_function(L, "faceTo", MovieHouse_faceTo);
    tolua_function(L, "speak", MovieHouse_speak);
    tolua_function(L, "attack", MovieHouse_attack);
    tolua_function(L, "focusPos", MovieHouse_focusPos);
    tolua_function(L, "focusRole", MovieHouse_focusRole);
    tolua_function(L, "shake", MovieHouse_shake);
    tolua_function(L, "dialog", MovieHouse_dialog);
    tolua_function(L, "effect", MovieHouse_effect);
    tolua_function(L, "effectOnRole", MovieHouse_effectOnRole);
    tolua_function(L, "effectFly", MovieHouse_effectFly);
    tolua_function(L, "blackScreen", MovieHouse_blackScreen);
    // The player derives from CCObject, so only the ownership calls are hidden here; the node
    // calls concern roles.
    shadowOwnership(L);
    tolua_endmodule(L);

    tolua_endmodule(L);
    return 1;
}

// C linkage keeps the name unmangled, in the luaopen_ form Lua's module loader looks up.
extern "C" int luaopen_MyLuaClass(lua_State* L) { return tolua_MyLuaClass_open(L); }
