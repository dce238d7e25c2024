/*
 * Decodes the messages for the scene panel, the dart car, the enemy list, battle awards and red
 * packets. Each doHandle_ method reads its fields in wire order into locals and then calls the
 * handle_ method of the same name, with no checks or stored state of its own. Rewards and enemies
 * are built by their read functions, either once or through readList. A read that is added,
 * dropped or changed in width shifts whatever follows it in the same message.
 */
#include "net/messages/ScenePanelMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

std::unique_ptr<YunDartReward> YunDartReward::read(ByteBuffer& in)
{
    auto r = std::make_unique<YunDartReward>();
    r->value1 = in.readInt32();
    r->value2 = in.readInt32();
    r->value3 = in.readInt32();
    r->value4 = in.readInt32();
    r->value5 = in.readInt16();
    return r;
}

std::unique_ptr<EnemyMember> EnemyMember::read(ByteBuffer& in)
{
    auto r = std::make_unique<EnemyMember>();
    r->value = in.readInt8();
    r->id = in.readInt32();
    return r;
}

void EmptyMessageHandler::doHandle_INIT_SCENE_PANEL_INFO_REQ(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    int64_t value = in.readInt64();
    // Names and values are two separate lists, one after the other, not pairs. The update message
    // sends values without names, so names reach the handler through this message.
    auto names = readList<std::string>(in);
    auto values = readList<std::string>(in);
    handle_INIT_SCENE_PANEL_INFO_REQ(kind, value, names, values);
}

void EmptyMessageHandler::doHandle_UPDATE_SCENE_PANEL_INFO_REQ(ByteBuffer& in)
{
    int8_t close = in.readInt8();
    auto values = readList<std::string>(in);
    handle_UPDATE_SCENE_PANEL_INFO_REQ(close, values);
}

void EmptyMessageHandler::doHandle_NOTIFY_ICON_EFFECT_REQ(ByteBuffer& in)
{
    int8_t valueA = in.readInt8();
    int32_t functionId = in.readInt32();
    int32_t valueB = in.readInt32();
    handle_NOTIFY_ICON_EFFECT_REQ(valueA, functionId, valueB);
}

void EmptyMessageHandler::doHandle_DARTCAR_STATE_CHANGE_NOTIFY_REQ(ByteBuffer& in)
{
    int32_t carId = in.readInt32();
    int8_t state = in.readInt8();
    int16_t value = in.readInt16();
    handle_DARTCAR_STATE_CHANGE_NOTIFY_REQ(carId, state, value);
}

void EmptyMessageHandler::doHandle_DARTCAR_WIN_INFO_RES(ByteBuffer& in)
{
    int8_t byte1 = in.readInt8();
    int8_t byte2 = in.readInt8();
    int8_t byte3 = in.readInt8();
    int32_t value = in.readInt32();
    // One reward takes 18 bytes, four int32 and one int16. The text and two shorts at the end come
    // after two lists of varying length, so they are found only if both lists are consumed
    // exactly.
    auto rewards = readList<std::unique_ptr<YunDartReward>>(in, YunDartReward::read, 18);
    auto values = readList<int32_t>(in);
    std::string text = in.readString();
    int16_t short1 = in.readInt16();
    int16_t short2 = in.readInt16();
    handle_DARTCAR_WIN_INFO_RES(byte1, byte2, byte3, value, rewards, values, text, short1, short2);
}

void EmptyMessageHandler::doHandle_DARTCAR_RESULT_NOTIFY_REQ(ByteBuffer& in)
{
    int8_t kind = in.readInt8();
    std::string textA = in.readString();
    std::string textB = in.readString();
    int16_t value = in.readInt16();
    // A single reward stands here without a count before it, unlike the list in the win message.
    // It is freed on return, so the handler must copy it to keep it.
    auto reward = YunDartReward::read(in);
    handle_DARTCAR_RESULT_NOTIFY_REQ(kind, textA, textB, value, *reward);
}

void EmptyMessageHandler::doHandle_ENEMY_MEMBER_LIST_RES(ByteBuffer& in)
{
    int8_t operation = in.readInt8();
    int8_t value = in.readInt8();
    // An entry is 5 bytes: one int8, then the int32 id.
    auto enemies = readList<std::unique_ptr<EnemyMember>>(in, EnemyMember::read, 5);
    handle_ENEMY_MEMBER_LIST_RES(operation, value, enemies);
}

void EmptyMessageHandler::doHandle_SHOW_BATTLE_AWARD_REQ(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    auto awards = readList<std::unique_ptr<ClientTradeItem>>(in, ClientTradeItem::read, 12);
    handle_SHOW_BATTLE_AWARD_REQ(result, awards);
}

void EmptyMessageHandler::doHandle_REDPACKETS_NOTIFY_REQ(ByteBuffer& in)
{
    int32_t packetId = in.readInt32();
    int8_t kind = in.readInt8();
    int32_t amount = in.readInt32();
    std::string text = in.readString();
    handle_REDPACKETS_NOTIFY_REQ(packetId, kind, amount, text);
}

void EmptyMessageHandler::doHandle_REDPACKETS_RECEIVE_RES(ByteBuffer& in)
{
    int32_t packetId = in.readInt32();
    int8_t result = in.readInt8();
    handle_REDPACKETS_RECEIVE_RES(packetId, result);
}
