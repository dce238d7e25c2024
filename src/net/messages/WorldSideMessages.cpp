/*
 * Decodes the side messages of the game world, such as revival options, special effects, nearby
 * players and monster areas. Each doHandle_ function reads its fields in wire order and passes
 * them to the matching handle_ function. List entries are built by static read functions given to
 * readList, so an entry's read must consume exactly its own bytes or the next entry starts in the
 * wrong place.
 */
#include "net/messages/WorldSideMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

std::unique_ptr<MonsterPointInfo> MonsterPointInfo::read(ByteBuffer& in)
{
    auto r = std::make_unique<MonsterPointInfo>();
    r->name = in.readString();
    r->value1 = in.readInt32();
    r->value2 = in.readInt32();
    r->value3 = in.readInt32();
    return r;
}

// The short form of the record: sex, avatar and map name are not sent and keep their defaults, and
// TrainValue is filled instead.
std::unique_ptr<PlayerBaseInfoPojo> PlayerBaseInfoPojo::readAround(ByteBuffer& in)
{
    auto player = std::make_unique<PlayerBaseInfoPojo>();
    player->setPlayerId(in.readInt32());
    player->setName(in.readString());
    player->setCareer(in.readInt8());
    player->setLevel(in.readInt16());
    player->setTrainValue(in.readInt16());
    return player;
}

// The sequence number comes in as a parameter, not from the buffer, and is passed on first so that
// the handler has it at hand.
void EmptyMessageHandler::doHandle_RELIVE_OPERATE_REQ(ByteBuffer& in, int32_t seqNum)
{
    auto options = readList<std::string>(in);
    std::string optionBytes = readBlock(in);
    int8_t value = in.readInt8();
    std::string text = in.readString();
    handle_RELIVE_OPERATE_REQ(seqNum, options, optionBytes, value, text);
}

void EmptyMessageHandler::doHandle_QUEST_CYCLE_INFO_REQ(ByteBuffer& in)
{
    int32_t questId = in.readInt32();
    std::string text = in.readString();
    handle_QUEST_CYCLE_INFO_REQ(questId, text);
}

void EmptyMessageHandler::doHandle_OPEN_FINDMONSTERMIRROR_REQ(ByteBuffer& in)
{
    int64_t orderId = in.readInt64();
    int8_t value = in.readInt8();
    handle_OPEN_FINDMONSTERMIRROR_REQ(orderId, value);
}

void EmptyMessageHandler::doHandle_PLAYER_AUTO_EAT_MEDICINE_RES(ByteBuffer& in)
{
    int8_t medicineType = in.readInt8();
    int32_t articleId = in.readInt32();
    handle_PLAYER_AUTO_EAT_MEDICINE_RES(medicineType, articleId);
}

// This message has no fields to read, so the buffer is left untouched.
void EmptyMessageHandler::doHandle_STOP_AUTO_BATTLE_REQ(ByteBuffer& in)
{
    handle_STOP_AUTO_BATTLE_REQ();
}

void EmptyMessageHandler::doHandle_BROCAST_SPECIAL_ON_POS_REQ(ByteBuffer& in)
{
    int32_t x = in.readInt32();
    int32_t y = in.readInt32();
    int8_t kind = in.readInt8();
    std::string effectName = in.readString();
    handle_BROCAST_SPECIAL_ON_POS_REQ(x, y, kind, effectName);
}

// Names its target by role type and id, where the message above gives a point; kind and effect
// name follow in both.
void EmptyMessageHandler::doHandle_BROCAST_SPECIAL_ON_OBJECT_REQ(ByteBuffer& in)
{
    int8_t roleType = in.readInt8();
    int32_t roleId = in.readInt32();
    int8_t kind = in.readInt8();
    std::string effectName = in.readString();
    handle_BROCAST_SPECIAL_ON_OBJECT_REQ(roleType, roleId, kind, effectName);
}

void EmptyMessageHandler::doHandle_GET_AROUND_PLAYERS_RES(ByteBuffer& in)
{
    int8_t value = in.readInt8();
    int32_t page = in.readInt32();
    int32_t pageCount = in.readInt32();
    // The 11 equals an entry with an empty name: 4 for the id, 2 for the string length, 1 for the
    // career and 2 each for level and train value.
    auto players = readList<std::unique_ptr<PlayerBaseInfoPojo>>(in, PlayerBaseInfoPojo::readAround, 11);
    auto values = readList<int32_t>(in);
    handle_GET_AROUND_PLAYERS_RES(value, page, pageCount, players, values);
}

void EmptyMessageHandler::doHandle_QUERY_MAP_MONSTERS_RES(ByteBuffer& in)
{
    std::string mapName = in.readString();
    // The 14 equals an entry with an empty name: 2 for its length plus three 32-bit values.
    auto areas = readList<std::unique_ptr<MonsterPointInfo>>(in, MonsterPointInfo::read, 14);
    handle_QUERY_MAP_MONSTERS_RES(mapName, areas);
}
