/*
 * Launches the app and runs small Lua chunks to see that the cut-scene player and the layout
 * reader are both bound in the same script state. A second test covers the stored flag that says
 * whether a movie was shown, whose key is built from server, role and movie id. The launch brings
 * up several singletons, which the fixture takes down one by one.
 */
#include "../startup/AppTestSupport.h"
#include "startup/AppDelegate.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "ext/CCLuaEngine.h"
#include "ext/CCScriptSupport.h"
#include "ext/SimpleAudioEngine.h"
#include "features/quests/MovieHouse.h"
#include "platform/LocalNotifyManager.h"

USING_NS_CC;

namespace {

class MovieHouseLuaTest : public apptest::AppTest {
protected:
    void TearDown() override {
        MovieHouse::DestoryInstance();
        LocalNotifyManager::DestoryInstance();
        media_manager::DestoryInstance();
        player_setting_manager::DestoryInstance();
        CocosDenshion::SimpleAudioEngine::end();
        AppTest::TearDown();
        // The script engine goes last, after the base teardown has run.
        CCScriptEngineManager::purgeSharedManager();
    }
};

}  // namespace

TEST_F(MovieHouseLuaTest, LaunchOpensTheCutSceneBindingsBesideTheLayoutReader) {
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    CCLuaEngine* lua = CCLuaEngine::defaultEngine();
    CCLuaStack* stack = lua->getLuaStack();

    struct Case {
        const char* name;
        const char* code;
        int result;
    };
    for (const Case& c : {
             // Each chunk turns its condition into 1 or 0, because executeString hands back an
             // integer.
             Case{"player type", "return tolua.type(MovieHouse:shared()) == 'MovieHouse' and 1 or 0", 1},
             Case{"one player", "return MovieHouse:shared() == MovieHouse:shared() and 1 or 0", 1},
             Case{"role type", "return RoleBase ~= nil and 1 or 0", 1},
             Case{"layout reader too", "return CCBReader ~= nil and 1 or 0", 1},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lua->executeString(c.code), c.result);
        EXPECT_EQ(stack->lastError(), "");
    }
    lua_State* L = stack->getLuaState();
    lua_getglobal(L, "MovieHouse");
    ASSERT_TRUE(lua_istable(L, -1));
    lua_pop(L, 1);

    // A wrong argument is a script error naming the function; the state stays usable.
    EXPECT_EQ(lua->executeString("MovieHouse.shared(5); return 1"), 0);
    // The dot call passes 5 where the class table belongs. The error ends the chunk before its
    // return 1, which is why the result above is 0.
    EXPECT_NE(stack->lastError().find("error in function 'shared'."), std::string::npos) << stack->lastError();
    // Answers 2, so the result cannot be mistaken for a 1 from an earlier chunk.
    EXPECT_EQ(lua->executeString("return tolua.type(MovieHouse:shared()) == 'MovieHouse' and 2 or 0"), 2);
    CCDirector::sharedDirector()->purgeDirector();
}

TEST_F(MovieHouseLuaTest, ShownFlagIsPerServerAndRole) {
    Global* global = Global::Instance();
    global->getCurServ() = "s1";
    global->getCurRole() = "hero";
    EXPECT_EQ(MovieHouse::shownKey(7), "s1heromovie7");
    EXPECT_FALSE(MovieHouse::shared()->hasMovieShown(7));
    // Written straight to the data store under the key, which shows that hasMovieShown looks
    // there.
    DataCenter::Instance()->setBoolForKey(true, MovieHouse::shownKey(7));
    EXPECT_TRUE(MovieHouse::shared()->hasMovieShown(7));
    EXPECT_FALSE(MovieHouse::shared()->hasMovieShown(8));
    // Only the role part of the key changes, so the flag stored for hero no longer matches.
    global->getCurRole() = "other";
    EXPECT_FALSE(MovieHouse::shared()->hasMovieShown(7)) << "another role on the same device still sees it";
}
