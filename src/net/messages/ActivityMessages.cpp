/*
 * Decodes the server's activity messages from a ByteBuffer and passes the values on. Each
 * doHandle_ function reads its fields into locals and then makes one call to the handle_ function
 * of the same name, which MessageHandler can override with a reaction. The read functions build
 * single records and serve as element readers for readList(). Nothing in the data names a field,
 * so the order and width of the reads are the format: one wrong read shifts everything after it.
 * The lists live until the handler returns, and records it wants to keep must be moved out by
 * then.
 */
#include "net/messages/ActivityMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

// The six strings are told apart by position alone, so they must stay in this order.
std::unique_ptr<ActiveResTypeData> ActiveResTypeData::read(ByteBuffer& in)
{
    auto r = std::make_unique<ActiveResTypeData>();
    r->typeId = in.readInt32();
    r->text1 = in.readString();
    r->text2 = in.readString();
    r->text3 = in.readString();
    r->text4 = in.readString();
    r->text5 = in.readString();
    r->text6 = in.readString();
    return r;
}

// Fills just the four fields sent with the activity itself. Process, state, left count and awards
// arrive in other lists or messages and are not touched here.
std::unique_ptr<ActiveResData> ActiveResData::read(ByteBuffer& in)
{
    auto r = std::make_unique<ActiveResData>();
    r->setActiveId(in.readInt32());
    r->setName(in.readString());
    r->setValues(readList<int32_t>(in));
    r->setTexts(readList<std::string>(in));
    return r;
}

// The three lists follow one another, each with its own count, so they may differ in length.
std::unique_ptr<ActivityCodeInfo> ActivityCodeInfo::read(ByteBuffer& in)
{
    auto r = std::make_unique<ActivityCodeInfo>();
    r->id = in.readInt32();
    r->name = in.readString();
    r->list1 = readList<int32_t>(in);
    r->list2 = readList<int32_t>(in);
    r->list3 = readList<int32_t>(in);
    return r;
}

// Returned by value, unlike the other records here: it is five plain integers and is sent singly,
// not in a list.
AmassExpData AmassExpData::read(ByteBuffer& in)
{
    AmassExpData r;
    r.value1 = in.readInt32();
    r.value2 = in.readInt32();
    r.value3 = in.readInt32();
    r.value4 = in.readInt32();
    r.value5 = in.readInt32();
    return r;
}

std::unique_ptr<ActivityData> ActivityData::read(ByteBuffer& in)
{
    auto r = std::make_unique<ActivityData>();
    r->setActivityId(in.readInt32());
    r->setValue1(in.readInt32());
    r->setValue2(in.readInt32());
    r->setValue3(in.readInt32());
    // One byte between four-byte fields; reading it at their width would swallow three bytes of
    // the finish count.
    r->setValue4(in.readInt8());
    r->setCurFinishCount(in.readInt32());
    r->setAllFinishCount(in.readInt32());
    r->setConsumePower(in.readInt16());
    return r;
}

// The numbering in the names runs per type, not in reading order: text3 to text5 come between
// value4 and value5.
std::unique_ptr<WorldBossRuntimeData> WorldBossRuntimeData::read(ByteBuffer& in)
{
    auto r = std::make_unique<WorldBossRuntimeData>();
    r->text1 = in.readString();
    r->text2 = in.readString();
    r->value1 = in.readInt16();
    r->value2 = in.readInt8();
    r->value3 = in.readInt8();
    r->value4 = in.readInt8();
    r->text3 = in.readString();
    r->text4 = in.readString();
    r->text5 = in.readString();
    r->value5 = in.readInt32();
    r->value6 = in.readInt32();
    r->values = readList<int32_t>(in);
    return r;
}

// Reads the shorter form of the entry and leaves extraValue at 0.
std::unique_ptr<ActivityComodity> ActivityComodity::read(ByteBuffer& in)
{
    auto r = std::make_unique<ActivityComodity>();
    r->value1 = in.readInt32();
    r->value2 = in.readInt32();
    r->text = in.readString();
    r->value3 = in.readInt32();
    r->value4 = in.readInt8();
    r->value5 = in.readInt32();
    r->value6 = in.readInt32();
    r->value7 = in.readInt32();
    r->value8 = in.readInt32();
    r->value9 = in.readInt8();
    return r;
}

std::unique_ptr<ActivityComodity> ActivityComodity::readWithExtra(ByteBuffer& in)
{
    auto r = std::make_unique<ActivityComodity>();
    r->value1 = in.readInt32();
    r->value2 = in.readInt32();
    r->text = in.readString();
    r->value3 = in.readInt32();
    r->value4 = in.readInt8();
    r->value5 = in.readInt32();
    r->value6 = in.readInt32();
    r->value7 = in.readInt32();
    r->value8 = in.readInt32();
    // The extra value sits before the last byte, not at the end, so this can't be written as
    // read() followed by one more integer.
    r->extraValue = in.readInt32();
    r->value9 = in.readInt8();
    return r;
}

// A fixed 13 bytes, 1 + 4 + 2 + 4 + 1 + 1, with no string or list.
std::unique_ptr<EggContent> EggContent::read(ByteBuffer& in)
{
    auto r = std::make_unique<EggContent>();
    r->value1 = in.readInt8();
    r->value2 = in.readInt32();
    r->value3 = in.readInt16();
    r->value4 = in.readInt32();
    r->value5 = in.readInt8();
    r->value6 = in.readInt8();
    return r;
}

void EmptyMessageHandler::doHandle_GET_ACTIVE_RES_TYPE_DATA_RES(ByteBuffer& in)
{
    std::string segmentName = in.readString();
    // 16 matches the shortest possible record: 4 bytes for the id and 2 for each of six empty
    // strings. The figure belongs to the fields in ActiveResTypeData::read and has to change with
    // them.
    auto types = readList<std::unique_ptr<ActiveResTypeData>>(in, ActiveResTypeData::read, 16);
    handle_GET_ACTIVE_RES_TYPE_DATA_RES(segmentName, types);
}

void EmptyMessageHandler::doHandle_GET_ACTIVE_RES_DATA_RES(ByteBuffer& in)
{
    int32_t typeId = in.readInt32();
    // 14 adds up in the same way: 4 for the id, 2 for an empty name and 4 for each of two empty
    // lists.
    auto activities = readList<std::unique_ptr<ActiveResData>>(in, ActiveResData::read, 14);
    // Progress, states and left counts come after the whole activity list, not inside its records.
    // Each carries its own length, and pairing them with the activities is left to the handler.
    auto processes = readList<std::string>(in);
    std::string states = readBlock(in);
    std::string leftCounts = readBlock(in);
    handle_GET_ACTIVE_RES_DATA_RES(typeId, activities, processes, states, leftCounts);
}

void EmptyMessageHandler::doHandle_GET_ACTIVE_AWARD_DATA_RES(ByteBuffer& in)
{
    int32_t activeId = in.readInt32();
    // Two lists of the same record type, one after the other; only their order tells first from
    // second awards.
    auto firstAwards = readList<std::unique_ptr<ClientTradeItem>>(in, ClientTradeItem::read, 12);
    auto secondAwards = readList<std::unique_ptr<ClientTradeItem>>(in, ClientTradeItem::read, 12);
    int16_t vipLevel = in.readInt16();
    int8_t times = in.readInt8();
    handle_GET_ACTIVE_AWARD_DATA_RES(activeId, firstAwards, secondAwards, vipLevel, times);
}

void EmptyMessageHandler::doHandle_GAIN_ACTIVE_AWARD_RES(ByteBuffer& in)
{
    int32_t activeId = in.readInt32();
    int8_t result = in.readInt8();
    std::string text = in.readString();
    handle_GAIN_ACTIVE_AWARD_RES(activeId, result, text);
}

void EmptyMessageHandler::doHandle_GET_ACTIVE_NOTICE_RES(ByteBuffer& in)
{
    std::string text = in.readString();
    handle_GET_ACTIVE_NOTICE_RES(text);
}

void EmptyMessageHandler::doHandle_GET_SIGN_IN_DATA_RES(ByteBuffer& in)
{
    // The states stay a raw block of bytes held in a string; they are not text.
    std::string states = readBlock(in);
    handle_GET_SIGN_IN_DATA_RES(states);
}

void EmptyMessageHandler::doHandle_SIGN_IN_RES(ByteBuffer& in)
{
    int8_t day = in.readInt8();
    // The result byte and its message travel together as one OpRes, while the day read before them
    // is passed separately.
    OpRes result;
    result.result = in.readInt8();
    result.message = in.readString();
    handle_SIGN_IN_RES(day, result);
}

void EmptyMessageHandler::doHandle_GET_ACTIVE_RECHARGE_TYPE_RES(ByteBuffer& in)
{
    // Each field gets a statement of its own because C++ leaves the evaluation order of function
    // arguments open. With the reads written inside the call below, the description could be read
    // before the type id.
    int32_t typeId = in.readInt32();
    std::string description = in.readString();
    int32_t value = in.readInt32();
    handle_GET_ACTIVE_RECHARGE_TYPE_RES(typeId, description, value);
}

void EmptyMessageHandler::doHandle_GET_WORSHIP_DATA_RES(ByteBuffer& in)
{
    int32_t value = in.readInt32();
    std::string description = in.readString();
    handle_GET_WORSHIP_DATA_RES(value, description);
}

void EmptyMessageHandler::doHandle_WORSHIP_RES(ByteBuffer& in)
{
    int32_t value1 = in.readInt32();
    std::string text = in.readString();
    int8_t byte1 = in.readInt8();
    int32_t value2 = in.readInt32();
    int32_t value3 = in.readInt32();
    handle_WORSHIP_RES(value1, text, byte1, value2, value3);
}

void EmptyMessageHandler::doHandle_GET_ACTIVE_CODE_AWARD_RES(ByteBuffer& in)
{
    // 18 is 4 for the id, 2 for an empty name and 3 x 4 for the empty lists.
    auto awards = readList<std::unique_ptr<ActivityCodeInfo>>(in, ActivityCodeInfo::read, 18);
    handle_GET_ACTIVE_CODE_AWARD_RES(awards);
}

void EmptyMessageHandler::doHandle_NOTIFY_ACTIVE_STATE_UPDATE(ByteBuffer& in)
{
    int32_t typeId = in.readInt32();
    int32_t activeId = in.readInt32();
    int8_t state = in.readInt8();
    handle_NOTIFY_ACTIVE_STATE_UPDATE(typeId, activeId, state);
}

void EmptyMessageHandler::doHandle_GET_AMASS_EXP_RES(ByteBuffer& in)
{
    // The record takes the first 20 bytes, five integers of 4; the separate value follows
    // directly.
    auto exp = AmassExpData::read(in);
    int32_t value = in.readInt32();
    handle_GET_AMASS_EXP_RES(exp, value);
}

void EmptyMessageHandler::doHandle_GET_VALID_ACTIVE_TYPE_RES(ByteBuffer& in)
{
    auto typeIds = readList<int32_t>(in);
    handle_GET_VALID_ACTIVE_TYPE_RES(typeIds);
}

void EmptyMessageHandler::doHandle_GET_ACTIVITIES_INFO_RES(ByteBuffer& in)
{
    // 27 is the exact size of an entry, as it has no string or list: 4 x 4 + 1 + 4 + 4 + 2.
    auto activities = readList<std::unique_ptr<ActivityData>>(in, ActivityData::read, 27);
    handle_GET_ACTIVITIES_INFO_RES(activities);
}

void EmptyMessageHandler::doHandle_GET_ACTIVITY_SHOP_RES(ByteBuffer& in)
{
    // The two lists differ in layout, so each needs its own reader. An entry with empty text takes
    // 4 + 4 + 2 + 4 + 1 + 4 x 4 + 1 = 32 bytes, and the extra integer makes it 36 in the second
    // list. Swapping the readers would misread every field after value8.
    auto first = readList<std::unique_ptr<ActivityComodity>>(in, ActivityComodity::read, 32);
    auto second = readList<std::unique_ptr<ActivityComodity>>(in, ActivityComodity::readWithExtra, 36);
    handle_GET_ACTIVITY_SHOP_RES(first, second);
}

void EmptyMessageHandler::doHandle_GET_WORLD_BOSS_INFO_RES(ByteBuffer& in)
{
    // 27 again, but here as a minimum: 5 x 2 for the empty strings, 2 + 3 x 1 + 2 x 4 for the
    // numbers and 4 for the empty list.
    auto bosses = readList<std::unique_ptr<WorldBossRuntimeData>>(in, WorldBossRuntimeData::read, 27);
    handle_GET_WORLD_BOSS_INFO_RES(bosses);
}

void EmptyMessageHandler::doHandle_BREAK_EGG_INFO_RES(ByteBuffer& in)
{
    int8_t byte1 = in.readInt8();
    int8_t byte2 = in.readInt8();
    int32_t value = in.readInt32();
    int8_t byte3 = in.readInt8();
    std::string text = in.readString();
    // The eggs come last, after the single values; 13 is the fixed size of one EggContent.
    auto eggs = readList<std::unique_ptr<EggContent>>(in, EggContent::read, 13);
    handle_BREAK_EGG_INFO_RES(byte1, byte2, value, byte3, text, eggs);
}

void EmptyMessageHandler::doHandle_BREAK_EGG_OPERATION_RES(ByteBuffer& in)
{
    int8_t byte1 = in.readInt8();
    int8_t byte2 = in.readInt8();
    int8_t byte3 = in.readInt8();
    // The integer stands between the third and fourth byte, so the bytes can't be read as one run.
    int32_t value = in.readInt32();
    int8_t byte4 = in.readInt8();
    handle_BREAK_EGG_OPERATION_RES(byte1, byte2, byte3, value, byte4);
}

void EmptyMessageHandler::doHandle_TIMES_EXP_INFO_RES(ByteBuffer& in)
{
    // Two groups of the same shape, each two integers and a string; the second begins at value3.
    int32_t value1 = in.readInt32();
    int32_t value2 = in.readInt32();
    std::string text1 = in.readString();
    int32_t value3 = in.readInt32();
    int32_t value4 = in.readInt32();
    std::string text2 = in.readString();
    handle_TIMES_EXP_INFO_RES(value1, value2, text1, value3, value4, text2);
}

void EmptyMessageHandler::doHandle_TIMES_EXP_CONFIRM_GAIN_RES(ByteBuffer& in)
{
    // The result byte is passed on as received, and the value is read whatever the result says.
    int8_t result = in.readInt8();
    int32_t value = in.readInt32();
    handle_TIMES_EXP_CONFIRM_GAIN_RES(result, value);
}

void EmptyMessageHandler::doHandle_BUY_POWER_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    std::string text = in.readString();
    handle_BUY_POWER_RES(result, text);
}

void EmptyMessageHandler::doHandle_GET_SERVER_NOTICE_RES(ByteBuffer& in)
{
    std::string notice = in.readString();
    handle_GET_SERVER_NOTICE_RES(notice);
}

void EmptyMessageHandler::doHandle_GET_ACTIVE_TYPE_NAMES_RES(ByteBuffer& in)
{
    auto names = readList<std::string>(in);
    handle_GET_ACTIVE_TYPE_NAMES_RES(names);
}
