#pragma once

#include "net/messages/RecordField.h"
#include "net/records/PlayerBattleAgent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// One entry of the role list.
class PlayerBaseInfoPojo {
    RECORD_FIELD(int32_t, PlayerId)
    RECORD_FIELD(std::string, Name)
    RECORD_FIELD(int8_t, Career)
    RECORD_FIELD(int8_t, Sex)
    RECORD_FIELD(int16_t, Level)
    RECORD_FIELD(std::string, Avatar)
    RECORD_FIELD(std::string, MapShowName)
    RECORD_FIELD(int16_t, TrainValue) // only in the nearby-player list
public:
    static std::unique_ptr<PlayerBaseInfoPojo> read(ByteBuffer& in);
    // An entry of GET_AROUND_PLAYERS_RES (WorldSideMessages.cpp).
    static std::unique_ptr<PlayerBaseInfoPojo> readAround(ByteBuffer& in);
};

// Result of an operation on a role: non-zero result means done.
struct OpRes {
    int8_t result = 0;
    std::string message;
};

// A map name and a point in map pixels.
struct Location {
    std::string mapName;
    int32_t x = 0;
    int32_t y = 0;

    static Location read(ByteBuffer& in);
};

// One NPC as the server describes it; the NPC role keeps it for its life.
struct ClientNPC {
    int32_t id = 0;
    int32_t secondNumber = 0;
    std::string titlePair;      // "title,image": split when the NPCs enter with the game
    std::string headName;
    std::string name;
    std::string furtherText;
    int8_t firstFlag = 0;
    int8_t appearance = 0;      // animation mapping 2
    int8_t hideQuestMark = 0;
    int32_t x = 0;
    int32_t y = 0;
    int8_t secondFlag = 0;
    std::string transportList;  // comma-separated function id / target pairs
    // Not on the wire.
    std::string titleImageName;
    int8_t questState = 0;
    // No field of the record carries these: every NPC is talked to unless they are filled in.
    int32_t collectTime = 0;  // seconds a gathering takes
    int8_t kind = 0;          // BattleSystem::kCollectableNpc for a thing to gather

    static std::unique_ptr<ClientNPC> read(ByteBuffer& in);
};

// One map of the world's map graph.
struct MapTopoUnit {
    int32_t index = 0;
    std::string mapName;
    std::string secondName;
    int32_t linkCount = 0;
    std::vector<int16_t> links;
};

// The units of QUERY_TOPOLOGICALDIAGRAM_RES. Link counts are unsigned bytes; a unit whose
// links run past the index list is skipped and a missing second name is empty, so a short
// list never reads outside what was sent.
std::vector<MapTopoUnit> makeMapTopoUnits(const std::vector<std::string>& names,
                                          const std::vector<std::string>& secondNames,
                                          const std::string& linkCounts,
                                          const std::vector<int16_t>& links);
