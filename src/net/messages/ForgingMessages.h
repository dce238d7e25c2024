#pragma once

#include "core/CCObject.h"
#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// One enhance condition.
struct OutfitEnhanceData {
    int8_t value1 = 0;
    int16_t value2 = 0;
    int16_t value3 = 0;
    int32_t value4 = 0;

    static std::unique_ptr<OutfitEnhanceData> read(ByteBuffer& in);
};

// One rebuild condition.
struct EquipmentRebuildData {
    int16_t value1 = 0;
    int16_t value2 = 0;
    std::vector<int32_t> values;

    static std::unique_ptr<EquipmentRebuildData> read(ByteBuffer& in);
};

// One refining condition; laid out like a rebuild condition.
struct EquipmentRefiningData {
    int16_t value1 = 0;
    int16_t value2 = 0;
    std::vector<int32_t> values;

    static std::unique_ptr<EquipmentRefiningData> read(ByteBuffer& in);
};

// One entry of the resolve preview.
struct EquipResolveData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int8_t value4 = 0;

    static std::unique_ptr<EquipResolveData> read(ByteBuffer& in);
};

// The object posted with "bagChange": which cell of which container changed, and the
// item before and after. Reference counted like every engine object.
class BagEventObject : public cocos2d::CCObject {
    RECORD_FIELD(int8_t, ContainerType)
    RECORD_FIELD(int32_t, Index)
    RECORD_FIELD(int64_t, ItemId)
    RECORD_FIELD(int64_t, OrigItemId)
public:
    // A new object in the autorelease pool with the four fields set.
    static BagEventObject* create(int8_t containerType, int32_t index, int64_t itemId, int64_t origItemId);
};
