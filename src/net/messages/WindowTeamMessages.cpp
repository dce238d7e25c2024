/*
 * Decodes the window, NPC, team, organization and gang messages. Each doHandle_ method reads its
 * fields from the ByteBuffer in wire order and calls the handle_ method of the same name; nested
 * records and list entries go through static readers. Those readers start where the previous read
 * stopped and leave the buffer just after their record, so they can be chained but not reordered.
 * GangPojo has two readers for two different layouts, each filling only part of the object.
 */
#include "net/messages/WindowTeamMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

ServerWindowTemplate ServerWindowTemplate::read(ByteBuffer& in)
{
    ServerWindowTemplate window;
    window.firstText = in.readString();
    window.secondText = in.readString();
    return window;
}

std::unique_ptr<NpcQuestInfo> NpcQuestInfo::read(ByteBuffer& in)
{
    auto quest = std::make_unique<NpcQuestInfo>();
    quest->questId = in.readInt32();
    quest->questName = in.readString();
    quest->questState = in.readInt8();
    return quest;
}

std::unique_ptr<Option> Option::read(ByteBuffer& in)
{
    auto option = std::make_unique<Option>();
    option->value1 = in.readInt32();
    option->value2 = in.readInt32();
    option->text = in.readString();
    option->value3 = in.readInt32();
    option->value4 = in.readInt32();
    // An option ends in a list of its own, so its length varies and the next option starts only
    // where this list ends.
    option->texts = readList<std::string>(in);
    return option;
}

// Layout of a gang in the gang list. The second gang text, the long value and the short value are
// not part of it and keep their construction values.
std::unique_ptr<GangPojo> GangPojo::readListEntry(ByteBuffer& in)
{
    auto gang = std::make_unique<GangPojo>();
    gang->setId(in.readInt32());
    gang->setName(in.readString());
    gang->setSecondName(in.readString());
    gang->setValue1(in.readInt32());
    gang->setValue2(in.readInt32());
    gang->setValue3(in.readInt32());
    gang->setGangText(in.readString());
    return gang;
}

// Layout of the gang at the head of the member message. It carries no id and none of the three int
// values, so the caller can't identify the gang by getId(). The gang text comes first here but
// last in a list entry, so the two readers are not interchangeable.
GangPojo GangPojo::readMemberHead(ByteBuffer& in)
{
    GangPojo gang;
    gang.setGangText(in.readString());
    gang.setSecondGangText(in.readString());
    gang.setName(in.readString());
    gang.setLongValue(in.readInt64());
    gang.setShortValue(in.readInt16());
    return gang;
}

std::unique_ptr<GangMemberPojo> GangMemberPojo::read(ByteBuffer& in)
{
    auto member = std::make_unique<GangMemberPojo>();
    member->memberId = in.readInt32();
    member->name = in.readString();
    member->byte1 = in.readInt8();
    member->value1 = in.readInt16();
    member->value2 = in.readInt32();
    member->value3 = in.readInt32();
    member->post = in.readInt32();
    member->value4 = in.readInt64();
    member->permission = in.readInt32();
    member->byte2 = in.readInt8();
    member->byte3 = in.readInt8();
    return member;
}

std::unique_ptr<JoinRequest> JoinRequest::read(ByteBuffer& in)
{
    auto request = std::make_unique<JoinRequest>();
    request->playerId = in.readInt32();
    request->name = in.readString();
    request->byte1 = in.readInt8();
    request->value1 = in.readInt16();
    request->text1 = in.readString();
    request->text2 = in.readString();
    return request;
}

void EmptyMessageHandler::doHandle_CONFIRM_WINDOW_REQ(ByteBuffer& in)
{
    int32_t windowId = in.readInt32();
    std::string text = in.readString();
    // The list has to be read before kind, which lies behind it at a place that depends on the
    // number and length of the options.
    auto options = readList<std::string>(in);
    int16_t kind = in.readInt16();
    handle_CONFIRM_WINDOW_REQ(windowId, text, options, kind);
}

void EmptyMessageHandler::doHandle_OPEN_THEWINDOW_REQ(ByteBuffer& in)
{
    int32_t windowType = in.readInt32();
    handle_OPEN_THEWINDOW_REQ(windowType);
}

void EmptyMessageHandler::doHandle_NPC_WINDOW_RES(ByteBuffer& in)
{
    int32_t npcId = in.readInt32();
    ServerWindowTemplate window = ServerWindowTemplate::read(in);
    // The 7 is the fixed 4 + 1 bytes of a NpcQuestInfo plus 2 for its string.
    auto quests = readList<std::unique_ptr<NpcQuestInfo>>(in, NpcQuestInfo::read, 7);
    // The 22 is made up of four int32 values, 16 bytes, 2 for the text and 4 for the nested list,
    // so it equals an option with no text and no list entries.
    auto options = readList<std::unique_ptr<Option>>(in, Option::read, 22);
    handle_NPC_WINDOW_RES(npcId, window, quests, options);
}

void EmptyMessageHandler::doHandle_CLICK_NPC_END_REQ(ByteBuffer& in)
{
    int32_t value = in.readInt32();
    handle_CLICK_NPC_END_REQ(value);
}

void EmptyMessageHandler::doHandle_NOTIFY_TEAM_PUB_INFO_CHANGE_REQ(ByteBuffer& in)
{
    int32_t key = in.readInt32();
    int32_t value = in.readInt32();
    handle_NOTIFY_TEAM_PUB_INFO_CHANGE_REQ(key, value);
}

void EmptyMessageHandler::doHandle_NOTIFY_FOLLOW_REQ(ByteBuffer& in)
{
    int32_t playerId = in.readInt32();
    int8_t follow = in.readInt8();
    handle_NOTIFY_FOLLOW_REQ(playerId, follow);
}

void EmptyMessageHandler::doHandle_APPLY_JOIN_ORGANIZATION_REQ(ByteBuffer& in)
{
    int8_t flag = in.readInt8();
    int32_t playerId = in.readInt32();
    handle_APPLY_JOIN_ORGANIZATION_REQ(flag, playerId);
}

void EmptyMessageHandler::doHandle_CLEAR_CONFIRM_RES(ByteBuffer& in)
{
    int8_t flag = in.readInt8();
    int32_t playerId = in.readInt32();
    handle_CLEAR_CONFIRM_RES(flag, playerId);
}

// Same layout as the join and clear-confirm messages above: flag byte first, then the player id.
void EmptyMessageHandler::doHandle_ORGANIZATION_REMOVE_MEMBER_REQ(ByteBuffer& in)
{
    int8_t flag = in.readInt8();
    int32_t playerId = in.readInt32();
    handle_ORGANIZATION_REMOVE_MEMBER_REQ(flag, playerId);
}

void EmptyMessageHandler::doHandle_ORGANIZATION_SET_MEMBER_ROLE_REQ(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    int32_t playerId = in.readInt32();
    int8_t role = in.readInt8();
    handle_ORGANIZATION_SET_MEMBER_ROLE_REQ(kind, playerId, role);
}

void EmptyMessageHandler::doHandle_TEAM_MEMBER_INFOS_REQ(ByteBuffer& in)
{
    auto playerIds = readList<int32_t>(in);
    // The permissions arrive as one byte block held in a std::string, not as a list, so a zero
    // byte is data and does not end it.
    std::string permissions = readBlock(in);
    handle_TEAM_MEMBER_INFOS_REQ(playerIds, permissions);
}

void EmptyMessageHandler::doHandle_GANG_PERMISSION_REQ(ByteBuffer& in)
{
    int32_t memberId = in.readInt32();
    int32_t permission = in.readInt32();
    handle_GANG_PERMISSION_REQ(memberId, permission);
}

void EmptyMessageHandler::doHandle_GANG_POST_REQ(ByteBuffer& in)
{
    int32_t memberId = in.readInt32();
    int32_t post = in.readInt32();
    handle_GANG_POST_REQ(memberId, post);
}

void EmptyMessageHandler::doHandle_GANG_LIST_REQ(ByteBuffer& in)
{
    int8_t flag = in.readInt8();
    // Seven fields make up the 22: four int32 values, 16 bytes, and three strings at 2 each.
    auto gangs = readList<std::unique_ptr<GangPojo>>(in, GangPojo::readListEntry, 22);
    handle_GANG_LIST_REQ(flag, gangs);
}

void EmptyMessageHandler::doHandle_GANG_APPLYLIST_RES(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    auto requests = readList<std::unique_ptr<JoinRequest>>(in, JoinRequest::read, 13);
    handle_GANG_APPLYLIST_RES(kind, requests);
}

void EmptyMessageHandler::doHandle_GANG_INTO_SET_RES(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    std::string text = in.readString();
    handle_GANG_INTO_SET_RES(kind, text);
}

// The message is a head, a list and a trailer: the gang's own fields, its members, then the total
// tribute. The gang is a local value and the members are held by unique_ptr, so what the handler
// wants to keep after the call it has to copy or move out.
void EmptyMessageHandler::doHandle_GANG_MEMBER_REQ(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    GangPojo gang = GangPojo::readMemberHead(in);
    // The 35 is the sum of a member's fixed fields, 4 + 1 + 2 + 4 + 4 + 4 + 8 + 4 + 1 + 1 = 33,
    // plus 2 for the name.
    auto members = readList<std::unique_ptr<GangMemberPojo>>(in, GangMemberPojo::read, 35);
    int32_t totalTribute = in.readInt32();
    handle_GANG_MEMBER_REQ(kind, gang, members, totalTribute);
}

void EmptyMessageHandler::doHandle_ORGANIZATION_QUERY_PLAYER_RES(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    auto players = readList<std::unique_ptr<PlayerBattleAgent>>(in, PlayerBattleAgent::readMember, 44);
    // The flags are a separate list, not a field of each player. The two lists are read
    // independently, so their lengths agree only if the sender makes them agree; compare the sizes
    // before pairing entries by index.
    auto onlineFlags = readList<int8_t>(in);
    handle_ORGANIZATION_QUERY_PLAYER_RES(kind, players, onlineFlags);
}

void EmptyMessageHandler::doHandle_TEAM_PLAYEY_INFO_RES(ByteBuffer& in)
{
    int32_t playerId = in.readInt32();
    int32_t level = in.readInt32();
    int32_t trainValue = in.readInt32();
    int8_t state = in.readInt8();
    handle_TEAM_PLAYEY_INFO_RES(playerId, level, trainValue, state);
}

void EmptyMessageHandler::doHandle_TEAM_QUERY_PLAYER_RES(ByteBuffer& in)
{
    int32_t playerId = in.readInt32();
    int32_t hp = in.readInt32();
    // The map name has no fixed length, so x and y can only be reached by reading it first.
    std::string mapShowName = in.readString();
    int32_t x = in.readInt32();
    int32_t y = in.readInt32();
    handle_TEAM_QUERY_PLAYER_RES(playerId, hp, mapShowName, x, y);
}

// The player id comes before the flag, the reverse of the organization messages above. Both
// layouts take 5 bytes, so mixing them up would leave the buffer at the right place but give two
// wrong values.
void EmptyMessageHandler::doHandle_PLAYER_OFFLINE_REQ(ByteBuffer& in)
{
    int32_t playerId = in.readInt32();
    int8_t flag = in.readInt8();
    handle_PLAYER_OFFLINE_REQ(playerId, flag);
}
