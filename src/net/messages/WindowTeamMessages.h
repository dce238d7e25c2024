#pragma once

#include "net/records/GangRecords.h"
#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// The NPC dialogue's template; the first text is what the quest-accept view shows.
struct ServerWindowTemplate {
    std::string firstText;
    std::string secondText;

    static ServerWindowTemplate read(ByteBuffer& in);
};

struct NpcQuestInfo {
    int32_t questId = 0;
    std::string questName;
    int8_t questState = 0;

    static std::unique_ptr<NpcQuestInfo> read(ByteBuffer& in);
};

// One dialogue option.
struct Option {
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string text;
    int32_t value3 = 0;
    int32_t value4 = 0;
    std::vector<std::string> texts;

    static std::unique_ptr<Option> read(ByteBuffer& in);
};

