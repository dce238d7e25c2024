#pragma once

#include "net/messages/RecordField.h"
#include "net/messages/WorldEntryMessages.h"
#include "net/records/Monster.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// One attribute change: the value is the attribute in big-endian form, decoded by the role
// record with the width of the field its id selects.
struct FieldChangeEvent {
    int8_t attributeId = 0;
    int8_t secondByte = 0;
    std::vector<char> value;
    int8_t roleType = 0; // changes of other roles only
    int32_t roleId = 0;

    // The hero's own change (SELF_CHANGE_REQ).
    static std::unique_ptr<FieldChangeEvent> readSelf(ByteBuffer& in);
    // A change of a role around the hero (AROUND_FIELD_CHANGE_REQ).
    static std::unique_ptr<FieldChangeEvent> readAround(ByteBuffer& in);
};

// A role's move trace; y values are server coordinates, origin at the top of the map.
struct MoveTrace4Client {
    int8_t roleType = 0;
    int32_t roleId = 0;
    int64_t arrivalTime = 0;
    std::vector<int16_t> segmentLengths;
    std::vector<int16_t> xs;
    std::vector<int16_t> ys;
    int64_t startTime = 0; // 0 when the message carries none

    // The AROUND_CHANGE_REQ form: type, id, arrival, the three lists.
    static std::unique_ptr<MoveTrace4Client> read(ByteBuffer& in);
    void readPath(ByteBuffer& in);
};

// Decoded and freed; nothing reads it.
struct EntitySummoned {
    int32_t value1 = 0;
    int8_t byte1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::vector<int32_t> values;
    std::vector<int16_t> list1;
    std::vector<int16_t> list2;

    static std::unique_ptr<EntitySummoned> read(ByteBuffer& in);
};

class SummonedMonster : public Monster {
public:
    int8_t ownByte = 0;
    int32_t ownerId = 0; // the player who summoned it
    std::string ownText;

    static std::unique_ptr<SummonedMonster> read(ByteBuffer& in);
};

class SoulMonster : public Monster {
public:
    std::string ownText;

    static std::unique_ptr<SoulMonster> read(ByteBuffer& in);
};

class DartCar : public Monster {
public:
    std::string ownText;
    int8_t ownByte = 0;
    int16_t ownValue1 = 0;
    int16_t ownValue2 = 0;

    static std::unique_ptr<DartCar> read(ByteBuffer& in);
};

// The body of AROUND_CHANGE_REQ: who came into view, who left, and the move traces.
struct AroundChange {
    std::vector<std::unique_ptr<PlayerBattleAgent>> players;
    std::vector<std::unique_ptr<Monster>> monsters;
    std::vector<std::unique_ptr<SummonedMonster>> summonedMonsters;
    std::vector<std::unique_ptr<SoulMonster>> soulMonsters;
    std::vector<std::unique_ptr<EntitySummoned>> summonedEntities;
    std::vector<std::unique_ptr<DartCar>> dartCars;
    std::vector<int32_t> leftPlayerIds;
    std::vector<int32_t> leftMonsterIds;
    std::vector<int32_t> thirdIds;
    std::vector<std::unique_ptr<MoveTrace4Client>> traces;

    static AroundChange read(ByteBuffer& in);
};
