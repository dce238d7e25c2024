/*
 * Declares the record for one entry of the monster area list, filled from the buffer by its static
 * read.
 */
#pragma once

#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// One monster area of a map.
struct MonsterPointInfo {
    std::string name;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;

    static std::unique_ptr<MonsterPointInfo> read(ByteBuffer& in);
};
