// Any bytes as "UserDefault.xml": the settings store reads it at start-up, takes it or sets it
// aside as damaged, and answers every typed lookup from what it read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "gfx/CCFileUtils.h"
#include "gfx/CCUserDefault.h"

using namespace cocos2d;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("user_default_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        CCFileUtils::sharedFileUtils()->setWritablePath(dir.string() + "/");
        return dir.string();
    }();
    if (size > (1u << 20)) return 0;
    CCUserDefault::purgeSharedUserDefault();
    std::filesystem::remove(CCUserDefault::getXMLFilePath() + ".damaged");
    std::ofstream(CCUserDefault::getXMLFilePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    CCUserDefault* settings = CCUserDefault::sharedUserDefault();
    for (const char* key : {"music", "volume", "account", "a", ""}) {
        settings->getBoolForKey(key, true);
        settings->getIntegerForKey(key, 7);
        settings->getFloatForKey(key, 0.5f);
        settings->getDoubleForKey(key, 0.25);
        settings->getStringForKey(key, "x");
    }
    CCUserDefault::purgeSharedUserDefault();
    return 0;
}
