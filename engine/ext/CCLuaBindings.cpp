/*
 * Exposes a small part of the engine to Lua scripts through tolua++. Each bound function reads its
 * arguments from the Lua stack, calls the C++ object and returns the number of values it pushed.
 * Points and sizes are heap copies that Lua's garbage collector deletes, while CCObject types are
 * pushed as plain pointers and live by their reference count. The two open functions at the end
 * register the names, and tolua_Cocos2d_open() has to run first because the CCB bindings build on
 * its CCObject and CCNode types.
 */
#include "ext/CCLuaBindings.h"

#include "core/CCArray.h"
#include "core/CCNode.h"
#include "core/CCString.h"
#include "ext/CCBReader.h"
#include "tolua++.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Every bound function checks its arguments first; a wrong one is a script error naming it.
#define LUA_CHECK(cond, fn)                                              \
    do {                                                                 \
        if (!(cond)) {                                                   \
            tolua_error(L, "#ferror in function '" fn "'.", &tolua_err); \
            return 0;                                                    \
        }                                                                \
    } while (0)

// Takes the object from stack slot 1 without checking its type, so callers check first or test for
// null. The pointer passes through void*, which means no base-class adjustment: an object pushed
// under a derived name must have its bound base at the same address.
template <class T>
T* self(lua_State* L) {
    return static_cast<T*>(tolua_tousertype(L, 1, nullptr));
}

// Gives Lua its own copy of the point. Registering it for collection makes Lua run collectPoint()
// on it, so C++ code must not delete or keep the pointer.
void pushPoint(lua_State* L, const CCPoint& p) {
    tolua_pushusertype(L, new CCPoint(p), "CCPoint");
    tolua_register_gc(L, lua_gettop(L));
}

// Called by the garbage collector for points registered with tolua_register_gc(); it matches the
// new in pushPoint().
int collectPoint(lua_State* L) {
    delete self<CCPoint>(L);
    return 0;
}

// The counterpart for sizes, matching the new in size_new().
int collectSize(lua_State* L) {
    delete self<CCSize>(L);
    return 0;
}

// Called with a colon, so slot 1 is the class table and the numbers start at slot 2. Both are
// optional and default to 0: CCPoint:new(5) gives (5, 0). Anything in slot 4 is an error.
// LUA_CHECK relies on locals named L and tolua_err, which is why each checked function declares
// the latter.
int point_new(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertable(L, 1, "CCPoint", 0, &tolua_err) && tolua_isnumber(L, 2, 1, &tolua_err) &&
                  tolua_isnumber(L, 3, 1, &tolua_err) && tolua_isnoobj(L, 4, &tolua_err),
              "new");
    pushPoint(L, CCPoint(static_cast<float>(tolua_tonumber(L, 2, 0)), static_cast<float>(tolua_tonumber(L, 3, 0))));
    return 1;
}

// A plain function without a class table, so its numbers are in slots 1 and 2. Unlike in
// CCPoint:new, both are required.
int ccp(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isnumber(L, 1, 0, &tolua_err) && tolua_isnumber(L, 2, 0, &tolua_err) &&
                  tolua_isnoobj(L, 3, &tolua_err),
              "ccp");
    pushPoint(L, CCPoint(static_cast<float>(tolua_tonumber(L, 1, 0)), static_cast<float>(tolua_tonumber(L, 2, 0))));
    return 1;
}

int point_get_x(lua_State* L) {
    CCPoint* p = self<CCPoint>(L);
    // tolua_error() raises a Lua error and does not return, so p is not used when null. The
    // message has no leading '#', so no tolua_Error is needed.
    if (!p) tolua_error(L, "invalid 'self' in accessing variable 'x'", nullptr);
    tolua_pushnumber(L, p->x);
    return 1;
}
int point_set_x(lua_State* L) {
    CCPoint* p = self<CCPoint>(L);
    if (!p) tolua_error(L, "invalid 'self' in accessing variable 'x'", nullptr);
    // In a setter, slot 1 is the object and slot 2 the assigned value. The change is made in the
    // point Lua holds, narrowed from double to float.
    p->x = static_cast<float>(tolua_tonumber(L, 2, 0));
    return 0;
}
int point_get_y(lua_State* L) {
    CCPoint* p = self<CCPoint>(L);
    if (!p) tolua_error(L, "invalid 'self' in accessing variable 'y'", nullptr);
    tolua_pushnumber(L, p->y);
    return 1;
}
int point_set_y(lua_State* L) {
    CCPoint* p = self<CCPoint>(L);
    if (!p) tolua_error(L, "invalid 'self' in accessing variable 'y'", nullptr);
    p->y = static_cast<float>(tolua_tonumber(L, 2, 0));
    return 0;
}

// Takes its arguments as CCPoint:new does: CCSize:new(40) gives width 40 and height 0.
int size_new(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertable(L, 1, "CCSize", 0, &tolua_err) && tolua_isnumber(L, 2, 1, &tolua_err) &&
                  tolua_isnumber(L, 3, 1, &tolua_err) && tolua_isnoobj(L, 4, &tolua_err),
              "new");
    tolua_pushusertype(L, new CCSize(static_cast<float>(tolua_tonumber(L, 2, 0)), static_cast<float>(tolua_tonumber(L, 3, 0))),
                       "CCSize");
    // Makes Lua the owner; without it collectSize() would not run for this object and the size
    // would leak.
    tolua_register_gc(L, lua_gettop(L));
    return 1;
}
int size_get_width(lua_State* L) {
    CCSize* s = self<CCSize>(L);
    if (!s) tolua_error(L, "invalid 'self' in accessing variable 'width'", nullptr);
    tolua_pushnumber(L, s->width);
    return 1;
}
int size_get_height(lua_State* L) {
    CCSize* s = self<CCSize>(L);
    if (!s) tolua_error(L, "invalid 'self' in accessing variable 'height'", nullptr);
    tolua_pushnumber(L, s->height);
    return 1;
}

// Lets a script keep an object beyond the life its C++ owners give it. Lua's collector does not
// undo this, so each retain needs a matching release from the script.
int object_retain(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCObject", 0, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "retain");
    self<CCObject>(L)->retain();
    return 0;
}
// May destroy the object if this was the last reference, so a script should release only what it
// has retained.
int object_release(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCObject", 0, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "release");
    self<CCObject>(L)->release();
    return 0;
}
int object_retainCount(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCObject", 0, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "retainCount");
    tolua_pushnumber(L, self<CCObject>(L)->retainCount());
    return 1;
}

int string_create(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertable(L, 1, "CCString", 0, &tolua_err) && tolua_isstring(L, 2, 0, &tolua_err) &&
                  tolua_isnoobj(L, 3, &tolua_err),
              "create");
    // No collector is registered, so dropping the Lua variable does not free the string. A script
    // that wants to keep it calls retain. The same holds for CCArray:create.
    tolua_pushusertype(L, CCString::create(tolua_tostring(L, 2, "")), "CCString");
    return 1;
}
int string_getCString(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCString", 0, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "getCString");
    tolua_pushstring(L, self<CCString>(L)->getCString());
    return 1;
}

int array_create(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertable(L, 1, "CCArray", 0, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "create");
    tolua_pushusertype(L, CCArray::create(), "CCArray");
    return 1;
}
int array_addObject(lua_State* L) {
    tolua_Error tolua_err;
    // Derived types such as CCNode pass this check as well, because they are registered with
    // CCObject as their base.
    LUA_CHECK(tolua_isusertype(L, 1, "CCArray", 0, &tolua_err) && tolua_isusertype(L, 2, "CCObject", 0, &tolua_err) &&
                  tolua_isnoobj(L, 3, &tolua_err),
              "addObject");
    self<CCArray>(L)->addObject(static_cast<CCObject*>(tolua_tousertype(L, 2, nullptr)));
    return 0;
}
int array_count(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCArray", 0, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "count");
    tolua_pushnumber(L, self<CCArray>(L)->count());
    return 1;
}
// Indexes count from zero as in C++, not from one as in Lua tables. With three elements, 0 to 2
// return an object, while 3 and -1 return nil.
int array_objectAtIndex(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCArray", 0, &tolua_err) && tolua_isnumber(L, 2, 0, &tolua_err) &&
                  tolua_isnoobj(L, 3, &tolua_err),
              "objectAtIndex");
    CCArray* array = self<CCArray>(L);
    // Kept as a double until the range is checked, since converting a negative number to unsigned
    // first would lose its sign. The later cast drops any fraction, so 1.5 reads element 1.
    double index = tolua_tonumber(L, 2, 0);
    // Out of range is nil, not a read past the end.
    if (index < 0 || index >= array->count()) {
        lua_pushnil(L);
        return 1;
    }
    // Pushed under the base name CCObject, as the array does not tell the element's class.
    tolua_pushusertype(L, array->objectAtIndex(static_cast<unsigned int>(index)), "CCObject");
    return 1;
}

int node_getTag(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCNode", 0, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "getTag");
    tolua_pushnumber(L, self<CCNode>(L)->getTag());
    return 1;
}
int node_setTag(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCNode", 0, &tolua_err) && tolua_isnumber(L, 2, 0, &tolua_err) &&
                  tolua_isnoobj(L, 3, &tolua_err),
              "setTag");
    // Lua numbers are doubles; the cast cuts towards zero, so 7.9 sets tag 7.
    self<CCNode>(L)->setTag(static_cast<int>(tolua_tonumber(L, 2, 0)));
    return 0;
}
int node_getPosition(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCNode", 0, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "getPosition");
    // The script receives a copy. Changing its x or y does not move the node; it has to be passed
    // back through setPosition.
    pushPoint(L, self<CCNode>(L)->getPosition());
    return 1;
}
int node_setPosition(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCNode", 0, &tolua_err) && tolua_isusertype(L, 2, "CCPoint", 0, &tolua_err) &&
                  tolua_isnoobj(L, 3, &tolua_err),
              "setPosition");
    // The point is handed over by reference to the object Lua owns, which stays alive during the
    // call because it is still on the stack.
    self<CCNode>(L)->setPosition(*static_cast<CCPoint*>(tolua_tousertype(L, 2, nullptr)));
    return 0;
}
int node_getChildByTag(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCNode", 0, &tolua_err) && tolua_isnumber(L, 2, 0, &tolua_err) &&
                  tolua_isnoobj(L, 3, &tolua_err),
              "getChildByTag");
    // When no child has the tag, tolua++ turns the null pointer into nil, so scripts should test
    // the result.
    tolua_pushusertype(L, self<CCNode>(L)->getChildByTag(static_cast<int>(tolua_tonumber(L, 2, 0))), "CCNode");
    return 1;
}
int node_addChild(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCNode", 0, &tolua_err) && tolua_isusertype(L, 2, "CCNode", 0, &tolua_err) &&
                  tolua_isnoobj(L, 3, &tolua_err),
              "addChild");
    // Only the one-argument form is bound, and the check refuses extra arguments, so a script
    // cannot pass a z-order or tag here.
    self<CCNode>(L)->addChild(static_cast<CCNode*>(tolua_tousertype(L, 2, nullptr)));
    return 0;
}
int node_removeFromParentAndCleanup(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCNode", 0, &tolua_err) && tolua_isboolean(L, 2, 0, &tolua_err) &&
                  tolua_isnoobj(L, 3, &tolua_err),
              "removeFromParentAndCleanup");
    // The flag must be given and must be a boolean. With true, the node's running actions and
    // scheduled selectors are stopped as well, so false is the choice for a node that will be
    // added again.
    self<CCNode>(L)->removeFromParentAndCleanup(tolua_toboolean(L, 2, 0) != 0);
    return 0;
}

// Called with a dot, as CCBReader.readNodeGraphFromFile(path): the path is in slot 1, where a
// colon call would put the class table.
int ccb_readNodeGraphFromFile(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isstring(L, 1, 0, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "readNodeGraphFromFile");
    auto* reader = new CCBReader(CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
    CCNode* root = reader->readNodeGraphFromFile(tolua_tostring(L, 1, ""));
    // Balances the new above. The root is used after this, so it must not depend on the reader to
    // stay alive.
    reader->release();
    if (root)
        tolua_pushusertype(L, root, "CCNode");
    else
        lua_pushnil(L);
    return 1;
}

// Also called with a dot, with the node itself in slot 1. The animation manager is looked up in
// the node's user object.
int ccb_managerOf(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCNode", 0, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err), "fromNode");
    // dynamic_cast gives null both for a node without a user object and for one holding another
    // class, and either case becomes nil in the script.
    auto* manager = dynamic_cast<CCBAnimationManager*>(static_cast<CCNode*>(tolua_tousertype(L, 1, nullptr))->getUserObject());
    if (manager)
        tolua_pushusertype(L, manager, "CCBAnimationManager");
    else
        lua_pushnil(L);
    return 1;
}

int ccb_runAnimations(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCBAnimationManager", 0, &tolua_err) && tolua_isstring(L, 2, 0, &tolua_err) &&
                  tolua_isnoobj(L, 3, &tolua_err),
              "runAnimationsForSequenceNamed");
    // Returns nothing to Lua, so a script learns of the outcome through getRunningSequenceName.
    self<CCBAnimationManager>(L)->runAnimationsForSequenceNamed(tolua_tostring(L, 2, ""));
    return 0;
}

int ccb_runningName(lua_State* L) {
    tolua_Error tolua_err;
    LUA_CHECK(tolua_isusertype(L, 1, "CCBAnimationManager", 0, &tolua_err) && tolua_isnoobj(L, 2, &tolua_err),
              "getRunningSequenceName");
    const char* name = self<CCBAnimationManager>(L)->getRunningSequenceName();
    // A null name means there is none to report and becomes nil, so a script can tell it from an
    // empty string.
    if (name)
        tolua_pushstring(L, name);
    else
        lua_pushnil(L);
    return 1;
}

}  // namespace

// Registers the core types. Type names come first, then one global module holds a block for each
// class. Every tolua_beginmodule() needs its tolua_endmodule(), because the pair pushes and pops
// the table that the calls between them write into.
int tolua_Cocos2d_open(lua_State* L) {
    tolua_open(L);
    tolua_usertype(L, "CCObject");
    tolua_usertype(L, "CCPoint");
    tolua_usertype(L, "CCSize");
    tolua_usertype(L, "CCString");
    tolua_usertype(L, "CCArray");
    tolua_usertype(L, "CCNode");
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);

    tolua_cclass(L, "CCObject", "CCObject", "", nullptr);
    tolua_beginmodule(L, "CCObject");
    tolua_function(L, "retain", object_retain);
    tolua_function(L, "release", object_release);
    tolua_function(L, "retainCount", object_retainCount);
    tolua_endmodule(L);

    // The last argument is the collector for objects registered with tolua_register_gc(). Value
    // types have one; the CCObject types pass null, since they are reference-counted.
    tolua_cclass(L, "CCPoint", "CCPoint", "", collectPoint);
    tolua_beginmodule(L, "CCPoint");
    tolua_function(L, "new", point_new);
    // Both names create a point that Lua owns, so scripts may use either without freeing anything.
    tolua_function(L, "new_local", point_new);
    tolua_variable(L, "x", point_get_x, point_set_x);
    tolua_variable(L, "y", point_get_y, point_set_y);
    tolua_endmodule(L);
    // Placed after the class block is closed, which makes ccp a global function instead of a
    // member of CCPoint.
    tolua_function(L, "ccp", ccp);

    tolua_cclass(L, "CCSize", "CCSize", "", collectSize);
    tolua_beginmodule(L, "CCSize");
    tolua_function(L, "new", size_new);
    tolua_function(L, "new_local", size_new);
    // The null setter makes width read-only for scripts, and height likewise; a different size
    // takes a new CCSize.
    tolua_variable(L, "width", size_get_width, nullptr);
    tolua_variable(L, "height", size_get_height, nullptr);
    tolua_endmodule(L);

    // Naming CCObject as the base gives strings retain, release and retainCount, and lets them
    // pass checks that ask for a CCObject. CCArray and CCNode do the same.
    tolua_cclass(L, "CCString", "CCString", "CCObject", nullptr);
    tolua_beginmodule(L, "CCString");
    tolua_function(L, "create", string_create);
    tolua_function(L, "getCString", string_getCString);
    tolua_endmodule(L);

    tolua_cclass(L, "CCArray", "CCArray", "CCObject", nullptr);
    tolua_beginmodule(L, "CCArray");
    tolua_function(L, "create", array_create);
    tolua_function(L, "addObject", array_addObject);
    tolua_function(L, "count", array_count);
    tolua_function(L, "objectAtIndex", array_objectAtIndex);
    tolua_endmodule(L);

    tolua_cclass(L, "CCNode", "CCNode", "CCObject", nullptr);
    tolua_beginmodule(L, "CCNode");
    tolua_function(L, "getTag", node_getTag);
    tolua_function(L, "setTag", node_setTag);
    tolua_function(L, "getPosition", node_getPosition);
    tolua_function(L, "setPosition", node_setPosition);
    tolua_function(L, "getChildByTag", node_getChildByTag);
    tolua_function(L, "addChild", node_addChild);
    tolua_function(L, "removeFromParentAndCleanup", node_removeFromParentAndCleanup);
    tolua_endmodule(L);

    tolua_endmodule(L);
    return 1;
}

// Registers the CCB types in the same pattern, adding to the global module. It does not register
// CCObject or CCNode, although the base class entries and the check in ccb_managerOf() use those
// names.
int tolua_extensions_ccb_open(lua_State* L) {
    tolua_open(L);
    tolua_usertype(L, "CCBReader");
    tolua_usertype(L, "CCBAnimationManager");
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_cclass(L, "CCBReader", "CCBReader", "CCObject", nullptr);
    tolua_beginmodule(L, "CCBReader");
    tolua_function(L, "readNodeGraphFromFile", ccb_readNodeGraphFromFile);
    tolua_endmodule(L);
    tolua_cclass(L, "CCBAnimationManager", "CCBAnimationManager", "CCObject", nullptr);
    tolua_beginmodule(L, "CCBAnimationManager");
    // The script name differs from the C++ one: CCBAnimationManager.fromNode(node) runs
    // ccb_managerOf().
    tolua_function(L, "fromNode", ccb_managerOf);
    tolua_function(L, "runAnimationsForSequenceNamed", ccb_runAnimations);
    tolua_function(L, "getRunningSequenceName", ccb_runningName);
    tolua_endmodule(L);
    tolua_endmodule(L);
    return 1;
}
