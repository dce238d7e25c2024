/*
 * Builds the world a cut-scene plays in and takes it down again after each case. SetUp binds the
 * script classes to the Lua engine's state, then puts a map and the hero into the running scene.
 * The two write functions replace a resource package on disk and then reset the resource manager,
 * so they have to run before the code that reads the package. TearDown stops a running movie first
 * and destroys the shared managers afterwards, since they would otherwise carry state into the
 * next case.
 */
#include "MovieWorld.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "NpkWriter.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCScene.h"
#include "ext/CCLuaEngine.h"
#include "ext/CCScriptSupport.h"
#include "app/Scheduler.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "ext/SimpleAudioEngine.h"
#include "features/quests/ShortGuideManager.h"
#include "features/quests/NewGuideManager.h"
#include "features/social/ChatManager.h"
#include "features/social/TalkingRecordeManager.h"
#include "resources/ResManager.h"
#include "roles/HangSettingManager.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "ui/AlertView.h"
#include "world/GMapLayer.h"
#include "world/MapTileThread.h"

extern "C" {
#include "lauxlib.h"
#include "lua.h"
}

USING_NS_CC;

namespace movietest {

constexpr uint32_t kPackedFlags = 0x1010;

// Reads in binary mode, so the bytes reach the package unchanged. A file that cannot be opened
// yields an empty string, not an error.
std::string MovieWorld::shippedFile(const std::string& relativePath) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void MovieWorld::SetUp() {
    ShippedWorld::SetUp();
    Global::Instance()->getCurServ() = "s1";
    Global::Instance()->getCurRole() = "hero";
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    // The bindings go into the same Lua state that lua() returns, so code passed to run() sees
    // them as well.
    tolua_MyLuaClass_open(engine->getLuaStack()->getLuaState());

    m_map = GMapLayer::create();
    // The fixture holds its own reference, so m_map stays valid even if a case takes the map out
    // of the scene; TearDown releases it.
    m_map->retain();
    m_map->setMapName("village");
    m_map->setMapWidth(kMapWidth);
    m_map->setMapHeight(kMapHeight);
    director()->getRunningScene()->addChild(m_map, -2);
    Global::Instance()->setMap(m_map);
    m_hero = Hero::makeInstance();
    m_hero->getInfo()->setName("Ayla");
    m_hero->setPosition(CCPoint(500, 400));
    m_map->addChild(m_hero, -400);
}

void MovieWorld::TearDown() {
    // The movie is skipped while the map and the hero still exist. Asking existing() avoids
    // creating a player only to destroy it.
    if (MovieHouse* player = MovieHouse::existing()) player->skip();
    MovieHouse::DestoryInstance();
    // The flag is static and outlives the instance, so it is cleared by hand.
    MovieHouse::isShowing = false;
    // Global's pointer is cleared before the map is released, so it never refers to a destroyed
    // layer.
    Global::Instance()->setMap(nullptr);
    m_map->removeFromParentAndCleanup(true);
    m_map->release();
    Hero::clearInstance();
    // What a game scene makes when a case enters and leaves one.
    MapTileThread::purgeInstance();
    AlertView::DestoryInstance();
    Scheduler::DestoryInstance();
    NewGuideManager::DestoryInstance();
    TalkingRecordeManager::DestoryInstance();
    ShortGuideManager::DestoryInstance();
    media_manager::DestoryInstance();
    ChatManager::DestoryInstance();
    RoleManager::DestoryInstance();
    HangSettingManager::DestoryInstance();
    SkillCenter::DestoryInstance();
    DataCenter::DestoryInstance();  // before the settings, so they leave nothing behind
    player_setting_manager::DestoryInstance();
    Global::DestoryInstance();
    CocosDenshion::SimpleAudioEngine::end();
    CCScriptEngineManager::purgeSharedManager();
    ShippedWorld::TearDown();
}

void MovieWorld::writeScenes(std::map<std::string, std::string> scripts) {
    // The map is taken by value, so the base script can be added without touching the caller's
    // copy.
    if (!scripts.count(MovieHouse::kBaseScript)) scripts[MovieHouse::kBaseScript] = shippedFile("res/packages/scene/base.lua");
    fixtures::NpkWriter writer(27);
    for (const auto& [name, text] : scripts) writer.add(name, text, kPackedFlags);
    std::filesystem::create_directories(resourceRoot() + "/data");
    ASSERT_TRUE(writer.writeFile(resourceRoot() + "/" + ResManager::kScenePackage));
    ResManager::shared()->resetNpkData();
}

void MovieWorld::writeConfig(const std::string& sceneDialogPlist) {
    fixtures::NpkWriter writer(27);
    const std::filesystem::path shipped = std::filesystem::path(CLIENT_SOURCE_DIR) / "res/packages/config";
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        const std::string name = entry.path().filename().string();
        // The shipped dialogue table is left out here because the case's own is added below under
        // the same name.
        if (name != "SceneDialog.plist") writer.add(name, shippedFile("res/packages/config/" + name), kPackedFlags);
    }
    writer.add("SceneDialog.plist", sceneDialogPlist, kPackedFlags);
    std::filesystem::create_directories(resourceRoot() + "/data");
    ASSERT_TRUE(writer.writeFile(resourceRoot() + "/" + ResManager::kConfigPackage));
    ResManager::shared()->resetNpkData();
    Strings::purgeShared();
}

// Converts seconds to frames at 45 a second, rounding up: 0.5 gives 22.5 and so 23 frames. The
// small subtraction absorbs float error: 0.6f * 45 can land just above 27, which would otherwise
// become 28.
void MovieWorld::seconds(float s) { stepFrames(static_cast<unsigned>(std::ceil(s * 45 - 1e-3))); }

lua_State* MovieWorld::lua() const { return CCLuaEngine::defaultEngine()->getLuaStack()->getLuaState(); }

std::string MovieWorld::run(const std::string& code) {
    lua_State* L = lua();
    if (luaL_dostring(L, code.c_str()) == 0) return "";
    // An error value that is neither a string nor a number has no text, hence the "?". The message
    // is copied before the pop, after which Lua may free its string.
    std::string message = lua_tostring(L, -1) ? lua_tostring(L, -1) : "?";
    lua_pop(L, 1);
    return message;
}

}  // namespace movietest
