/*
 * Declares the plain records for gang battles and the arena, each with static readers that build
 * one from a ByteBuffer and hand ownership to the caller.
 */
#pragma once

#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Used only by reference here, so the forward declaration is enough and includers don't need the
// buffer's full definition.
class ByteBuffer;

// One gang in a gang battle.
struct GangBattlePassport {
    std::string gangName;
    // The zero initialisers matter: readNameOnly sets none of the nine values and relies on them.
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    int32_t value9 = 0;

    static std::unique_ptr<GangBattlePassport> read(ByteBuffer& in);
    static std::unique_ptr<GangBattlePassport> readNameOnly(ByteBuffer& in);
};

// One player's gang-battle result.
struct PlayerGangBattleInstancePassport {
    std::string text1;
    int32_t value1 = 0;
    std::string text2;
    int32_t value2 = 0;
    int8_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;

    static std::unique_ptr<PlayerGangBattleInstancePassport> read(ByteBuffer& in);
};

// One arena entry; the rank list sends values A and C only.
struct PlayerCompetitionRankPojo {
    int32_t playerId = 0;
    std::string name;
    int8_t value = 0;
    int32_t valueA = 0;
    // Stays 0 in a record made by readRank, so it is meaningful only after read.
    int32_t valueB = 0;
    int32_t valueC = 0;

    static std::unique_ptr<PlayerCompetitionRankPojo> read(ByteBuffer& in);
    static std::unique_ptr<PlayerCompetitionRankPojo> readRank(ByteBuffer& in);
};

// One arena record.
struct PlayerCompetitionRecordPojo {
    std::string name;
    int8_t value1 = 0;
    int8_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int64_t value5 = 0;

    static std::unique_ptr<PlayerCompetitionRecordPojo> read(ByteBuffer& in);
};
