// The tutorial's talk text comes from the server: any bytes must give a map, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "features/quests/GuideDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GuideTalkMap talk = parseGuideTalk(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& step : talk) {
        if (step.first <= 0) __builtin_trap();
    }
    return 0;
}
