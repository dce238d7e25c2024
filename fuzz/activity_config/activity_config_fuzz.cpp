// Any configuration text must give entries or none, never a crash: wrongly typed members must
// not reach jsoncpp's asserting accessors, and odd times, weeks and levels must sort safely.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "features/activities/ActivityDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ActivityDataManager* manager = ActivityDataManager::Instance();
    manager->cleanInstanceData();
    manager->readJsonText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int page = 0; page <= 3; ++page) (void)manager->filterItems(page);
    return 0;
}
