#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ext/CCLuaEngine.h"
#include "gfx/CCFileUtils.h"

extern "C" {
#include "lauxlib.h"
}
#include "tolua++.h"


namespace {

// A tiny class exposed through tolua++, as the game's generated bindings do.
struct Counter {
    int total = 0;
    int add(int n) { return total += n; }
};
Counter g_counter;

int tolua_Counter_shared(lua_State* L) {
    tolua_pushusertype(L, &g_counter, "Counter");
    return 1;
}

int tolua_Counter_add(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "Counter", 0, &err) || !tolua_isnumber(L, 2, 0, &err) ||
        !tolua_isnoobj(L, 3, &err)) {
        tolua_error(L, "#ferror in function 'add'.", &err);
        return 0;
    }
    auto* self = static_cast<Counter*>(tolua_tousertype(L, 1, nullptr));
    tolua_pushnumber(L, self->add(static_cast<int>(tolua_tonumber(L, 2, 0))));
    return 1;
}

int tolua_TestBindings_open(lua_State* L) {
    tolua_open(L);
    tolua_usertype(L, "Counter");
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_cclass(L, "Counter", "Counter", "", nullptr);
    tolua_beginmodule(L, "Counter");
    tolua_function(L, "shared", tolua_Counter_shared);
    tolua_function(L, "add", tolua_Counter_add);
    tolua_endmodule(L);
    tolua_endmodule(L);
    return 1;
}

class ExtLuaEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_counter = Counter{};
        engine = cocos2d::CCLuaEngine::defaultEngine();
        cocos2d::CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
        dir = std::filesystem::temp_directory_path() /
              ("lua_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "lib");
    }
    void TearDown() override {
        cocos2d::CCScriptEngineManager::purgeSharedManager();
        std::filesystem::remove_all(dir);
    }
    void write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
    cocos2d::CCLuaEngine* engine = nullptr;
    std::filesystem::path dir;
};

TEST_F(ExtLuaEngineTest, ChunkCallsAToluaBoundFunctionOnTheEngineState) {
    lua_State* L = engine->getLuaStack()->getLuaState();
    tolua_TestBindings_open(L);
    EXPECT_EQ(engine->executeString("local c = Counter.shared(); c:add(5); return c:add(37)"), 42);
    EXPECT_EQ(g_counter.total, 42);
    EXPECT_EQ(engine->getLuaStack()->lastError(), "");
    EXPECT_EQ(lua_gettop(L), 0);
    // LuaJIT is the runtime underneath.
    EXPECT_EQ(engine->executeString("return jit ~= nil and 1 or 0"), 1);
}

TEST_F(ExtLuaEngineTest, ScriptErrorsAreReportedAndLeaveTheStackUsable) {
    cocos2d::CCLuaStack* stack = engine->getLuaStack();
    tolua_TestBindings_open(stack->getLuaState());
    struct Case { const char* name; const char* code; const char* inError; };
    for (Case c : {Case{"syntax", "return (", "executeString"},
                   Case{"runtime", "error('boom')", "boom"},
                   Case{"bad binding argument", "Counter.shared():add('x', 2)", "add"},
                   Case{"nil call", "undefinedFunction()", "undefinedFunction"}}) {
        int before = stack->errorCount();
        EXPECT_EQ(engine->executeString(c.code), 0) << c.name;
        EXPECT_EQ(stack->errorCount(), before + 1) << c.name;
        EXPECT_NE(stack->lastError().find(c.inError), std::string::npos) << c.name << ": " << stack->lastError();
        EXPECT_EQ(lua_gettop(stack->getLuaState()), 0) << c.name;
    }
    EXPECT_EQ(engine->executeString("return 7"), 7);
    EXPECT_EQ(stack->lastError(), "");
}

TEST_F(ExtLuaEngineTest, FilesGlobalFunctionsAndRequireThroughSearchPaths) {
    write(dir / "lib" / "helper.lua", "local M = {} function M.triple(x) return 3 * x end return M");
    write(dir / "main.lua", "local h = require('lib.helper') function answer() return h.triple(14) end");
    engine->addSearchPath(dir.c_str());
    EXPECT_EQ(engine->executeScriptFile((dir / "main.lua").c_str()), 0);
    EXPECT_EQ(engine->getLuaStack()->lastError(), "");
    EXPECT_EQ(engine->executeGlobalFunction("answer"), 42);

    EXPECT_EQ(engine->executeScriptFile((dir / "missing.lua").c_str()), 0);
    EXPECT_NE(engine->getLuaStack()->lastError().find("missing.lua"), std::string::npos);
    EXPECT_EQ(engine->executeGlobalFunction("noSuchFunction"), 0);
    EXPECT_NE(engine->getLuaStack()->lastError().find("noSuchFunction"), std::string::npos);
    EXPECT_EQ(engine->executeString("return pcall(require, 'lib.absent') and 1 or 0"), 0);
}

TEST_F(ExtLuaEngineTest, ScriptsAndModulesAreFoundUnderTheResourceRoot) {
    write(dir / "lib" / "util.lua", "return { twice = function(x) return 2 * x end }");
    write(dir / "start.lua", "local u = require('lib.util') return u.twice(21)");
    cocos2d::CCFileUtils::sharedFileUtils()->setResourceRoot(dir.string());
    EXPECT_EQ(engine->executeScriptFile("start.lua"), 42) << engine->getLuaStack()->lastError();
    cocos2d::CCFileUtils::purgeFileUtils();
}

TEST_F(ExtLuaEngineTest, FunctionArgumentsArePushedAndPopped) {
    cocos2d::CCLuaStack* stack = engine->getLuaStack();
    engine->executeString("function sum(a, b, flag) if flag then return a + b end return -1 end");
    lua_getglobal(stack->getLuaState(), "sum");
    stack->pushInt(40);
    stack->pushFloat(2.0f);
    stack->pushBoolean(true);
    EXPECT_EQ(stack->executeFunction(3), 42);
    EXPECT_EQ(lua_gettop(stack->getLuaState()), 0);
    // Nothing callable below the arguments: reported, stack cleaned.
    stack->pushInt(1);
    EXPECT_EQ(stack->executeFunction(1), 0);
    EXPECT_EQ(lua_gettop(stack->getLuaState()), 0);
}

TEST_F(ExtLuaEngineTest, ManagerOwnsAndReplacesItsEngine) {
    auto* manager = cocos2d::CCScriptEngineManager::sharedManager();
    EXPECT_EQ(manager->getScriptEngine(), engine);
    EXPECT_EQ(manager->getScriptEngine()->getScriptType(), cocos2d::kScriptTypeLua);
    manager->removeScriptEngine();
    EXPECT_EQ(manager->getScriptEngine(), nullptr);
    // The default engine was deleted with it; a new one is made on demand.
    cocos2d::CCLuaEngine* again = cocos2d::CCLuaEngine::defaultEngine();
    manager->setScriptEngine(again);
    EXPECT_EQ(again->executeString("return 1"), 1);
}

}  // namespace
