// Any bytes as the map configuration file ("full/map_npc_monster_showtypes.json", read whole by
// the minimap's store), as the feedback service's answer and as the help file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "entry/notice/UserSuggestions.h"
#include "gfx/CCFileUtils.h"
#include "hud/panels/SystemHelp.h"
#include "world/MiniMapDataManager.h"

// The input reaches its readers by two routes: through a file on disk for the shared map store,
// and straight from memory for the feedback and help parsers. The first call makes a per-process
// temporary folder the resource root, and later inputs reuse it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path root = [] {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("config_json_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir / "full");
        cocos2d::CCFileUtils::sharedFileUtils()->setResourceRoot(dir.string() + "/");
        return dir;
    }();
    if (size > (1u << 20)) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The temporary stream closes at the end of this statement, so the text is flushed before
    // readAllMapConfig runs; truncation drops the tail of a longer earlier input.
    std::ofstream(root / MiniMapDataManager::kConfigFile, std::ios::binary | std::ios::trunc) << text;
    MiniMapDataManager* maps = MiniMapDataManager::Instance();
    maps->readAllMapConfig();
    for (const auto& [name, config] : maps->getConfigs()) {
        maps->getMapConfig(name);
        config->getFunctionNpcList();
        config->getCopyNpcList();
        config->getCommonNpcList();
    }
    UserSuggestions::answerCode(text);
    std::string title, content;
    // Both strings are reused, so a later lookup starts with what an earlier one left.
    for (int id : {0, 1, 7, -1}) SystemHelp::findEntryIn(text, id, title, content);
    return 0;
}
