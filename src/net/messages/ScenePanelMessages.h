/*
 * Declares the records for a dart reward and an enemy; the fields follow the order in which the
 * read functions consume them, and the defaults are zero.
 */
#pragma once

#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// The escort cart's reward.
struct YunDartReward {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int16_t value5 = 0;

    static std::unique_ptr<YunDartReward> read(ByteBuffer& in);
};

// One enemy of the gang.
struct EnemyMember {
    int8_t value = 0;
    int32_t id = 0;

    static std::unique_ptr<EnemyMember> read(ByteBuffer& in);
};
