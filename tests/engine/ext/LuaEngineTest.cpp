/*
 * Tests the Lua engine through its public calls: running strings, files and global functions,
 * loading modules, reporting errors and using bound C++ types. A small class bound by hand with
 * tolua++ stands in for generated bindings, and its single global object lets a test compare what
 * Lua returned with what C++ holds. The fixture gives each test a fresh counter, an engine
 * registered with the script manager and a temporary directory for script files. A result of 0 can
 * mean failure as well as a chunk without a value, so many checks read lastError() too.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "LayoutBuilder.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "ext/CCBReader.h"
#include "ext/CCLuaBindings.h"
#include "ext/CCLuaEngine.h"
#include "gfx/CCFileUtils.h"
#include "support/CompiledLua.h"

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
// Lua receives this object's address rather than a copy, so changes made by a script show up here.
// SetUp resets it because it outlives a single test.
Counter g_counter;

int tolua_Counter_shared(lua_State* L) {
    tolua_pushusertype(L, &g_counter, "Counter");
    return 1;
}

// In a call such as c:add(5), stack slot 1 is the object and slot 2 the number. The check on slot
// 3 refuses extra arguments.
int tolua_Counter_add(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "Counter", 0, &err) || !tolua_isnumber(L, 2, 0, &err) ||
        !tolua_isnoobj(L, 3, &err)) {
        // tolua_error raises a Lua error and does not come back, so the return below only
        // satisfies the compiler. The #f prefix makes tolua++ add which argument had the wrong
        // type, taken from err.
        tolua_error(L, "#ferror in function 'add'.", &err);
        return 0;
    }
    auto* self = static_cast<Counter*>(tolua_tousertype(L, 1, nullptr));
    tolua_pushnumber(L, self->add(static_cast<int>(tolua_tonumber(L, 2, 0))));
    return 1;
}

// A game function that takes the engine's own point type.
int tolua_Counter_addPoint(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "Counter", 0, &err) || !tolua_isusertype(L, 2, "CCPoint", 0, &err)) {
        tolua_error(L, "#ferror in function 'addPoint'.", &err);
        return 0;
    }
    auto* self = static_cast<Counter*>(tolua_tousertype(L, 1, nullptr));
    auto* p = static_cast<cocos2d::CCPoint*>(tolua_tousertype(L, 2, nullptr));
    // The sum is cut to an int before it is added, so ccp(20, 22) on a fresh counter gives 42.
    tolua_pushnumber(L, self->add(static_cast<int>(p->x + p->y)));
    return 1;
}

// The type name is registered before the class that uses it. The module without a name is the
// global table, which makes Counter a global in scripts. Each beginmodule needs its endmodule,
// since the calls in between register into the module currently open.
int tolua_TestBindings_open(lua_State* L) {
    tolua_open(L);
    tolua_usertype(L, "Counter");
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_cclass(L, "Counter", "Counter", "", nullptr);
    tolua_beginmodule(L, "Counter");
    tolua_function(L, "shared", tolua_Counter_shared);
    tolua_function(L, "add", tolua_Counter_add);
    tolua_function(L, "addPoint", tolua_Counter_addPoint);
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
        // The process id and the test name keep test runs that go on at the same time out of each
        // other's files.
        dir = std::filesystem::temp_directory_path() /
              ("lua_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "lib");
    }
    // Undoes the process-wide state a test may have touched, so that the next one starts anew. The
    // file utilities are purged before the directory goes, since some tests make that directory
    // their resource root.
    void TearDown() override {
        cocos2d::CCScriptEngineManager::purgeSharedManager();
        cocos2d::CCPoolManager::sharedPoolManager()->finalize();
        cocos2d::extension::CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary();
        cocos2d::CCDirector::sharedDirector()->purgeDirector();
        cocos2d::CCFileUtils::purgeFileUtils();
        std::filesystem::remove_all(dir);
    }
    // The parent directory must exist already; SetUp creates dir and dir/lib. The temporary stream
    // closes at the end of the statement, so the file is complete before a script loads it.
    // Writing a std::string keeps zero bytes, which compiled chunks need.
    void write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
    cocos2d::CCLuaEngine* engine = nullptr;
    std::filesystem::path dir;
};

TEST_F(ExtLuaEngineTest, ChunkCallsAToluaBoundFunctionOnTheEngineState) {
    lua_State* L = engine->getLuaStack()->getLuaState();
    tolua_TestBindings_open(L);
    // add returns the running total: the first call leaves 5 and the second returns 5 + 37 = 42.
    // The same 42 in g_counter shows that the script worked on the C++ object.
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
    // One case for each stage that can fail: parsing, an error raised by the script, the type
    // check inside a binding, and a call on nil. The last field is text the message must contain.
    for (Case c : {Case{"syntax", "return (", "executeString"},
                   Case{"runtime", "error('boom')", "boom"},
                   Case{"bad binding argument", "Counter.shared():add('x', 2)", "add"},
                   Case{"nil call", "undefinedFunction()", "undefinedFunction"}}) {
        // The count keeps growing from case to case, so each one is measured against its own
        // starting value. Exactly one more means the error was neither missed nor reported twice.
        int before = stack->errorCount();
        EXPECT_EQ(engine->executeString(c.code), 0) << c.name;
        EXPECT_EQ(stack->errorCount(), before + 1) << c.name;
        EXPECT_NE(stack->lastError().find(c.inError), std::string::npos) << c.name << ": " << stack->lastError();
        EXPECT_EQ(lua_gettop(stack->getLuaState()), 0) << c.name;
    }
    EXPECT_EQ(engine->executeString("return 7"), 7);
    // A successful run also clears the message left by the last failing case.
    EXPECT_EQ(stack->lastError(), "");
}

TEST_F(ExtLuaEngineTest, FilesGlobalFunctionsAndRequireThroughSearchPaths) {
    write(dir / "lib" / "helper.lua", "local M = {} function M.triple(x) return 3 * x end return M");
    // This chunk only defines a global and returns nothing, hence the 0 expected from
    // executeScriptFile below. The dot in lib.helper stands for a directory level, so the module
    // is lib/helper.lua under the search path.
    write(dir / "main.lua", "local h = require('lib.helper') function answer() return h.triple(14) end");
    engine->addSearchPath(dir.c_str());
    EXPECT_EQ(engine->executeScriptFile((dir / "main.lua").c_str()), 0);
    EXPECT_EQ(engine->getLuaStack()->lastError(), "");
    // The function is called after its file has finished running, so both the global and the
    // loaded module must have survived: 3 * 14 = 42.
    EXPECT_EQ(engine->executeGlobalFunction("answer"), 42);

    EXPECT_EQ(engine->executeScriptFile((dir / "missing.lua").c_str()), 0);
    EXPECT_NE(engine->getLuaStack()->lastError().find("missing.lua"), std::string::npos);
    EXPECT_EQ(engine->executeGlobalFunction("noSuchFunction"), 0);
    EXPECT_NE(engine->getLuaStack()->lastError().find("noSuchFunction"), std::string::npos);
    // pcall catches the failed require inside the script, so here the 0 is the script's own
    // answer.
    EXPECT_EQ(engine->executeString("return pcall(require, 'lib.absent') and 1 or 0"), 0);
}

TEST_F(ExtLuaEngineTest, CompiledChunksAreRefusedOnEveryRoadAndTextStillRuns) {
    // If this chunk ever ran, it would leave the global compiledRan behind and return 5. Both
    // traces are looked for below.
    const std::string compiled = testsupport::compiledLua("compiledRan = 1 return 5");
    ASSERT_FALSE(compiled.empty());
    // A compiled Lua chunk starts with the escape character, which is how a loader tells it from
    // text. Without this check the test could pass on a chunk that was plain source.
    ASSERT_EQ(compiled[0], '\033');
    write(dir / "lib" / "binary.lua", compiled);
    write(dir / "binary.lua", compiled);
    write(dir / "lib" / "plain.lua", "return 9");
    engine->addSearchPath(dir.c_str());
    cocos2d::CCLuaStack* stack = engine->getLuaStack();

    EXPECT_EQ(engine->executeScriptFile((dir / "binary.lua").c_str()), 0);
    EXPECT_NE(stack->lastError().find("binary.lua"), std::string::npos) << stack->lastError();
    EXPECT_EQ(engine->executeString(compiled.c_str()), 0);
    // From inside a script: every loader says no and nothing of the chunk runs.
    const std::string file = (dir / "binary.lua").string();
    // The snippets try require, loadstring, load with a string, load with a reader function,
    // loadfile and dofile. The load functions return nil when they refuse, while require and
    // dofile raise an error and so need pcall. Either way the script handles the refusal itself
    // and returns 0, which is why lastError() must stay empty.
    for (const std::string& code :
         {std::string("return pcall(require, 'lib.binary') and 1 or 0"),
          "local f = io.open('" + file + "', 'rb') local b = f:read('*a') f:close() return loadstring(b) and 1 or 0",
          "local f = io.open('" + file + "', 'rb') local b = f:read('*a') f:close() return load(b) and 1 or 0",
          "local f = io.open('" + file + "', 'rb') local b = f:read('*a') f:close()"
          " local parts = {b} return load(function() return table.remove(parts) end) and 1 or 0",
          "return loadfile('" + file + "') and 1 or 0", "return pcall(dofile, '" + file + "') and 1 or 0"}) {
        EXPECT_EQ(engine->executeString(code.c_str()), 0) << code;
        EXPECT_EQ(stack->lastError(), "") << code;
    }
    EXPECT_EQ(engine->executeString("return compiledRan or 0"), 0);

    const std::string plain = (dir / "lib" / "plain.lua").string();
    // The same loaders must still accept source text: 9 + 1 + 2 + 9 + 9 = 30.
    const std::string text = "return require('lib.plain') + loadstring('return 1')() + load('return 2')()"
                             " + loadfile('" + plain + "')() + dofile('" + plain + "')";
    EXPECT_EQ(engine->executeString(text.c_str()), 30) << stack->lastError();
}

TEST_F(ExtLuaEngineTest, ScriptsAndModulesAreFoundUnderTheResourceRoot) {
    write(dir / "lib" / "util.lua", "return { twice = function(x) return 2 * x end }");
    write(dir / "start.lua", "local u = require('lib.util') return u.twice(21)");
    // With the root set, start.lua and the module it requires are found by relative names, with no
    // call to addSearchPath.
    cocos2d::CCFileUtils::sharedFileUtils()->setResourceRoot(dir.string());
    EXPECT_EQ(engine->executeScriptFile("start.lua"), 42) << engine->getLuaStack()->lastError();
    cocos2d::CCFileUtils::purgeFileUtils();
}

TEST_F(ExtLuaEngineTest, TheEnginesOwnTypesAreThereForScriptsAndBindings) {
    cocos2d::CCLuaStack* stack = engine->getLuaStack();
    tolua_TestBindings_open(stack->getLuaState());
    struct Case { const char* code; int result; };
    // In the first case p becomes (4, 4) and q.y is 2, so 4 * 100 + 4 * 10 + 2 = 442. In the array
    // case two elements give 20, the matching string adds 1 and the nil for an index past the end
    // adds 100, making 121. The cast gives the element its string type so that getCString can be
    // called on it.
    for (Case c : {Case{"local p = ccp(3, 4) p.x = p.x + 1 local q = CCPoint:new(1, 2) return p.x * 100 + p.y * 10 + q.y", 442},
                   Case{"return Counter.shared():addPoint(ccp(20, 22))", 42},
                   Case{"local s = CCSize:new(30, 12) return s.width + s.height", 42},
                   Case{"local a = CCArray:create() a:addObject(CCString:create('hi')) a:addObject(CCString:create('yo'))"
                        " local s = tolua.cast(a:objectAtIndex(1), 'CCString')"
                        " return a:count() * 10 + (s:getCString() == 'yo' and 1 or 0) + (a:objectAtIndex(5) == nil and 100 or 0)", 121}}) {
        EXPECT_EQ(engine->executeString(c.code), c.result) << c.code << "\n" << stack->lastError();
    }
    EXPECT_EQ(engine->executeString("return ccp('a')"), 0);
    EXPECT_NE(stack->lastError().find("error in function 'ccp'"), std::string::npos) << stack->lastError();
    // An engine object of the wrong class must be refused by the binding's own type check, before
    // the pointer is cast to CCPoint.
    EXPECT_EQ(engine->executeString("return Counter.shared():addPoint(CCArray:create())"), 0);
    EXPECT_NE(stack->lastError().find("addPoint"), std::string::npos) << stack->lastError();
}

TEST_F(ExtLuaEngineTest, ScriptsLoadLayoutsAndRunTheirSequences) {
    LayoutNode root("CCNode");
    // The tag travels through the layout file and back: 9 * 10, plus 1 if the running sequence is
    // named s, makes the 91 expected below.
    root.tag(9);
    LayoutBuilder layout(root);
    layout.sequence("s", 1.0f);
    ASSERT_TRUE(layout.writeTo((dir / "ccb" / "t" / "Thing.ccbi").string()));
    cocos2d::CCFileUtils::sharedFileUtils()->setResourceRoot(dir.string());
    // The layout bindings are opened on the state here, before the script uses CCBReader. The
    // script names the layout without its .ccbi ending.
    tolua_extensions_ccb_open(engine->getLuaStack()->getLuaState());
    EXPECT_EQ(engine->executeString("local n = CCBReader.readNodeGraphFromFile('ccb/t/Thing')"
                                    " local m = CCBAnimationManager.fromNode(n)"
                                    " m:runAnimationsForSequenceNamed('s')"
                                    " return n:getTag() * 10 + (m:getRunningSequenceName() == 's' and 1 or 0)"),
              91)
        << engine->getLuaStack()->lastError();
    EXPECT_EQ(engine->executeString("return CCBReader.readNodeGraphFromFile('ccb/t/None') == nil and 1 or 0"), 1);
    cocos2d::extension::CCBReader::clearLog();
}

TEST_F(ExtLuaEngineTest, FunctionArgumentsArePushedAndPopped) {
    cocos2d::CCLuaStack* stack = engine->getLuaStack();
    engine->executeString("function sum(a, b, flag) if flag then return a + b end return -1 end");
    // The function goes on the stack first, then its arguments in order, and executeFunction is
    // told how many there are. If the flag did not arrive as true, sum would return -1 instead of
    // 42.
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
    // From here on the fixture's engine pointer is stale and must not be used. The test goes on
    // with the engine it fetches afterwards.
    manager->removeScriptEngine();
    EXPECT_EQ(manager->getScriptEngine(), nullptr);
    // The default engine was deleted with it; a new one is made on demand.
    cocos2d::CCLuaEngine* again = cocos2d::CCLuaEngine::defaultEngine();
    manager->setScriptEngine(again);
    EXPECT_EQ(again->executeString("return 1"), 1);
}

}  // namespace
