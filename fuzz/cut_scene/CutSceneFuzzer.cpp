// Any text as a downloaded cut-scene script, played by the cut-scene player on a map with the hero
// in a running world: the sandbox, every binding's argument checks, the waits, the actors, and the
// budget that stops a script looping without waiting. Each input plays for two thirds of a second of frames,
// then is skipped, so a script that waits for ever is cut off as the skip button would.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "FuzzWorld.h"
#include "NpkWriter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "ext/CCBReader.h"
#include "ext/CCLuaEngine.h"
#include "ext/CCScriptSupport.h"
#include "features/quests/MovieHouse.h"
#include "gfx/CCFileUtils.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "world/GMapLayer.h"

extern "C" {
#include "lua.h"
}

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr uint32_t kPackedFlags = 0x1010;
constexpr int kPackageVersion = 27;
constexpr size_t kMaxScript = 64 * 1024;
constexpr unsigned kFramesPerInput = 30;
constexpr const char* kScriptName = "fuzz.lua";

std::string sourceText(const std::string& relativePath)
{
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/" + relativePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The packages go to a folder of their own searched before the shipped resources, so the
// source tree is never written.
std::filesystem::path makePackageFolder()
{
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cut_scene_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "data");
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    files->setSearchPaths({folder.string() + "/", files->getResourceRoot()});
    fixtures::NpkWriter config(kPackageVersion);
    config.add("Strings.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
               "<key>skip</key><string>Skip</string></dict></plist>",
               kPackedFlags);
    config.add("SceneDialog.plist", sourceText("res/packages/config/SceneDialog.plist"), kPackedFlags);
    config.writeFile((folder / ResManager::kConfigPackage).string());
    return folder;
}

void setUpWorld(CCLayer* game)
{
    Global::Instance()->getCurServ() = "s1";
    Global::Instance()->getCurRole() = "hero";
    ResManager::registerCCBClass();
    CCLuaEngine* engine = CCLuaEngine::defaultEngine();
    CCScriptEngineManager::sharedManager()->setScriptEngine(engine);
    tolua_MyLuaClass_open(engine->getLuaStack()->getLuaState());
    GMapLayer* map = GMapLayer::create();
    map->setMapName("village");
    map->setMapWidth(2000);
    map->setMapHeight(1500);
    game->addChild(map, -2);
    Global::Instance()->setMap(map);
    Hero* hero = Hero::makeInstance();
    hero->getInfo()->setName("Ayla");
    hero->setPosition(CCPoint(500, 400));
    map->addChild(hero, -400);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::filesystem::path folder = [] {
        CCLayer* game = fuzzworld::start();
        std::filesystem::path made = makePackageFolder();
        setUpWorld(game);
        return made;
    }();
    static const std::string base = sourceText("res/packages/scene/base.lua");
    if (size > kMaxScript) return 0;

    fixtures::NpkWriter scenes(kPackageVersion);
    scenes.add(MovieHouse::kBaseScript, base, kPackedFlags);
    scenes.add(kScriptName, std::string(reinterpret_cast<const char*>(data), size), kPackedFlags);
    scenes.writeFile((folder / ResManager::kScenePackage).string());
    ResManager::shared()->resetNpkData();

    MovieHouse* house = MovieHouse::shared();
    house->dofile(kScriptName);
    CCDirector::sharedDirector()->stepFrames(kFramesPerInput);
    house->skip();
    CCDirector::sharedDirector()->stepFrames(1);
    // What the script made lives in the Lua heap, which the leak check does not read: collected
    // here, so only what the script's end really leaves behind counts.
    lua_gc(CCLuaEngine::defaultEngine()->getLuaStack()->getLuaState(), LUA_GCCOLLECT, 0);
    CCBReader::clearLog();
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
