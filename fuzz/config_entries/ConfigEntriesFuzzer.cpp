// The configuration the game interprets, each entry as a device's tampered copy may hold it: the
// first byte picks the entry, the rest is its text. Entries of the configuration package (the
// string table, the tip texts, the scene dialogs, the random role names, the map configurations,
// the melting recipes, the event statistics) go into a package packed with the shipped entries; the animation mappings, a particle
// description and the alert's short string table are files of the resource root. Each is then read
// by the game's own reader and used the way the game uses it, in the launched program.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "LiveWorld.h"
#include "NpkWriter.h"
#include "app/Strings.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "entry/roles/GameCreateRole.h"
#include "ext/CCBReader.h"
#include "features/items/forging/BaGuaStovePanel.h"
#include "features/quests/movie/DialogScene.h"
#include "hud/HudWindows.h"
#include "gfx/CCFileUtils.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/UIHandle.h"
#include "ui/widgets/Particles.h"

USING_NS_CC;
USING_NS_CC_EXT;
namespace fs = std::filesystem;

namespace {

enum Entry {
    kStrings,
    kTipStrings,
    kSceneDialog,
    kRandRoleName,
    kMapConfigs,
    kAnimationMapping,
    kParticle,
    kAlertStrings,
    kMeltingDesc,
    kEventStatistic,
    kEntries
};

// By entry; null for the entries that are files of the resource root.
const char* const kPackageEntries[kEntries] = {"Strings.plist",      "tipStrings.plist", "SceneDialog.plist",
                                               "randRoleName.plist", "mapConfigs.json",  nullptr,
                                               nullptr,              nullptr,            "meltingDesc.json",
                                               "eventStatistic.json"};

std::string root() { return CCFileUtils::sharedFileUtils()->getSearchPaths().front(); }

void writeFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The shipped package with one entry replaced (or the shipped one again for an empty `text`).
void packConfig(const std::string& entry, const std::string& text) {
    static const fs::path folder = fs::temp_directory_path() / ("config_entries_" + std::to_string(::getpid()));
    static const bool copied = [] {
        fs::remove_all(folder);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        });
        fs::copy(fs::path(CLIENT_SOURCE_DIR) / "res/packages/config", folder, fs::copy_options::recursive);
        return true;
    }();
    (void)copied;
    for (const char* name : kPackageEntries)
        if (name) fs::remove(folder / name);
    fs::copy(fs::path(CLIENT_SOURCE_DIR) / "res/packages/config", folder,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (!entry.empty()) writeFile((folder / entry).string(), text);
    if (!fixtures::packFolder(folder.string(), root() + "data/config.cmd", 27, 0x1010)) std::abort();
    ResManager::shared()->resetNpkData();
}

void onStage(CCNode* node) {
    if (!node) return;
    if (CCScene* scene = CCDirector::sharedDirector()->getRunningScene()) scene->addChild(node);
    liveworld::step(3);
    node->removeFromParentAndCleanup(true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    liveworld::launchProgram();
    // The interface sheets, as the program loads them once logged in (the windows' frames).
    static const bool sheets = (ResManager::shared()->preloadPlistFile(), true);
    (void)sheets;
    if (size == 0) return 0;
    const int entry = data[0] % kEntries;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (entry) {
        case kStrings:
        case kTipStrings:
        case kSceneDialog:
        case kRandRoleName:
        case kMapConfigs:
        case kMeltingDesc:
        case kEventStatistic:
            packConfig(kPackageEntries[entry], text);
            break;
        case kAnimationMapping:
            writeFile(root() + ResManager::kNormalMappingFile, text);
            writeFile(root() + ResManager::kAvatarMappingFile, text);
            break;
        case kParticle:
            writeFile(root() + "data/particle/EnhanceStars.plist", text);
            break;
        case kAlertStrings:
            writeFile(root() + "data/config/simpleStrings.plist", text);
            break;
    }
    switch (entry) {
        case kStrings:
            Strings::purgeShared();
            Strings::shared()->strForKey("reqServerFail");
            Strings::shared()->strArrayForKey("InstanceScheduleTitleArray");
            Strings::shared()->strForKey("placeHolder", "inputAccount");
            Strings::shared()->textsForKey("InstanceScheduleTitleArray");
            break;
        case kTipStrings:
            TipsCenter::DestoryInstance();
            TipsCenter::Instance()->getTipString("1");
            break;
        case kSceneDialog:
            for (int key : {0, 1, 2}) onStage(DialogScene::createWithKey(key));
            break;
        case kRandRoleName:
            if (GameCreateRole* create = GameCreateRole::createFile(GameCreateRole::kClassName, GameCreateRole::kFolder)) {
                create->randomName();
                onStage(create);
            }
            break;
        case kMapConfigs:
            ResManager::shared()->initMapConfigs();
            ResManager::shared()->getMapConfig("demo");
            break;
        case kAnimationMapping:
            ResManager::shared()->initAnimationImageConfigs();
            for (int id : {0, 1, 1001, 70001}) {
                ResManager::shared()->getNormalAnimationFrame(id);
                ResManager::shared()->getAvatarAnimationFrame(id);
            }
            break;
        case kParticle:
            onStage(Particles::create(0));
            break;
        case kAlertStrings:
            Strings::purgeShared();
            AlertView::Instance()->show("fuzz", static_cast<AlertViewDelegate*>(nullptr), true);
            liveworld::step(2);
            AlertView::Instance()->closeViewAndClearAllData();
            break;
        case kMeltingDesc:
            // The stove's recipe button, then every tab of the recipes.
            if (auto* stove = dynamic_cast<BaGuaStovePanel*>(hud::readWindow("BaGuaStovePanel", "ccb/person"))) {
                // The window root on the stage, as the game scene holds it.
                CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
                if (scene && !UIHandle::Instance()->getParent()) scene->addChild(UIHandle::Instance());
                UIHandle::Instance()->addChild(stove);
                liveworld::step(1);
                stove->openRecipeView(nullptr);
                liveworld::step(3);
                if (MeltingItemsView* recipes = once_singleton<MeltingItemsView>::singleton) {
                    for (int tab : {1, 2, 0}) {
                        recipes->tabBarSelectAtIndex(nullptr, tab);
                        liveworld::step(1);
                    }
                }
                UIHandle::Instance()->closeViews();
                liveworld::step(1);
            }
            break;
        case kEventStatistic:
            // Read by nobody in the game; the package holding it must still give every entry.
            for (int index = kConfigActivity; index <= kConfigTipStrings; ++index) ResManager::shared()->readConfigData(index);
            break;
    }
    // Back to the shipped files for the next input.
    if (kPackageEntries[entry]) packConfig("", "");
    Strings::purgeShared();
    TipsCenter::DestoryInstance();
    liveworld::step(1);
    CCBReader::clearLog();
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
