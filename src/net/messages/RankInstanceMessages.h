#pragma once

#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// A title the hero holds.
struct PlayerTitle {
    int32_t titleId = 0;

    static std::unique_ptr<PlayerTitle> read(ByteBuffer& in);
};

// One title. The detail form carries the values, description and obtain rule; the catalogue
// form the category ("1" to "3"), image frame (empty for a text title), a further text and the
// text colour (six hex digits).
struct TitleData {
    int8_t flag = 0; // 1 once the detail arrived
    int32_t titleId = 0;
    std::string name;
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string description;
    std::string obtainRule;
    std::string category;
    std::string image;
    std::string extra;
    std::string colour;

    static std::unique_ptr<TitleData> readData(ByteBuffer& in);
    static std::unique_ptr<TitleData> readBasic(ByteBuffer& in);
};

// One rank category with its sub-ranks.
struct RankStructA {
    std::string name;
    std::vector<std::string> subRanks;

    static std::unique_ptr<RankStructA> read(ByteBuffer& in);
};

// One rank entry.
struct RankShowInfo {
    int32_t value1 = 0;
    std::string name;
    int8_t value2 = 0;
    std::string text1;
    int32_t value3 = 0;
    std::string text2;

    static std::unique_ptr<RankShowInfo> read(ByteBuffer& in);
};

struct PersonalRankInfo {
    std::string text;
    int32_t value = 0;

    static std::unique_ptr<PersonalRankInfo> read(ByteBuffer& in);
};

struct TQHJLevelInfo {
    int16_t value1 = 0;
    std::string text;
    int8_t value2 = 0;

    static std::unique_ptr<TQHJLevelInfo> read(ByteBuffer& in);
};

// One battlefield.
struct BattleInfo {
    std::string text1;
    std::string text2;
    std::string text3;
    int8_t value = 0;

    static std::unique_ptr<BattleInfo> read(ByteBuffer& in);
};

// One group of an arena report.
struct InstancePassportGroup {
    int8_t value1 = 0;
    std::string text;
    int32_t value2 = 0;

    static std::unique_ptr<InstancePassportGroup> read(ByteBuffer& in);
};

// One player of an arena report.
struct InstancePassport {
    int32_t id = 0;
    std::string name;
    int8_t value1 = 0;
    int16_t value2 = 0;
    int16_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;

    static std::unique_ptr<InstancePassport> read(ByteBuffer& in);
};

// One team waiting for an instance.
struct InstanceTeamInfo {
    std::string text;
    int32_t value1 = 0;
    int8_t value2 = 0;
    int8_t value3 = 0;
    int32_t value4 = 0;
    int8_t value5 = 0;

    static std::unique_ptr<InstanceTeamInfo> read(ByteBuffer& in);
};

// One instance award.
struct AwardItem {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;

    static std::unique_ptr<AwardItem> read(ByteBuffer& in);
};
