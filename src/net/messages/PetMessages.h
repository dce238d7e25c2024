#pragma once

#include "net/records/Pet.h"
#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// One skill level-up condition, found by its two keys.
struct SkillLevelUpData {
    int8_t firstKey = 0;
    int8_t secondKey = 0;
    int16_t value1 = 0;
    int32_t value2 = 0;
    int16_t value3 = 0;
    int32_t value4 = 0;

    static std::unique_ptr<SkillLevelUpData> read(ByteBuffer& in);
};

// One training rule: the item to use up to a training value.
struct PetSuccinctOperation {
    int32_t articleId = 0;
    int16_t trainUpperBound = 0;
    int8_t order = 0;

    static std::unique_ptr<PetSuccinctOperation> read(ByteBuffer& in);
};
