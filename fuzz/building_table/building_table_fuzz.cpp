// Feeds arbitrary bytes to the building-table parser of "full/7.dat" through the bounded file reader.
#include "resources/GFileReader.h"
#include "resources/ResManager.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > UINT32_MAX) return 0;
    auto* reader = new GFileReader();
    reader->loadFromMemory(data, static_cast<uint32_t>(size));
    static ResManager* res = new ResManager();  // the table is replaced on every read
    res->readBuildingTable(reader);
    for (int16_t group = 0; group < 8; ++group)
        for (int16_t index = 0; index < 4; ++index) res->getLandObjectId(group, index);
    reader->release();
    return 0;
}
