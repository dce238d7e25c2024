/*
 * Declares the records that the activity decoders fill and hand to the reactions. Records sent in
 * lists come from a static read() as unique_ptr, so a handler can take one over by moving the
 * pointer, without copying its strings and vectors. AmassExpData is the exception and is returned
 * by value. Plain members start at zero or empty. Many names only number the fields, so a field's
 * meaning has to be looked up in the handler that uses it.
 */
#pragma once

#include "net/records/ClientTradeItem.h"
#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A forward declaration is enough, as the buffer is only passed by reference here.
class ByteBuffer;

// One activity type of a segment.
struct ActiveResTypeData {
    int32_t typeId = 0;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
    std::string text5;
    std::string text6;

    static std::unique_ptr<ActiveResTypeData> read(ByteBuffer& in);
};

// One activity of a type. Progress, state and left count come from the message's other lists; the awards from GET_ACTIVE_AWARD_DATA_RES.
class ActiveResData {
    // read() sets ActiveId, Name, Values and Texts; the fields before them are for whoever merges
    // in the other lists.
    RECORD_FIELD(std::string, Process)
    RECORD_FIELD(int8_t, State)
    RECORD_FIELD(int32_t, ActiveTypeId)
    RECORD_FIELD(int16_t, VipLevel)
    RECORD_FIELD(int8_t, Times)
    RECORD_FIELD(int8_t, LeftCount)
    RECORD_FIELD(int32_t, ActiveId)
    RECORD_FIELD(std::string, Name)
    RECORD_FIELD(std::vector<int32_t>, Values)
    RECORD_FIELD(std::vector<std::string>, Texts)
public:
    // The non-const form lets a handler move award records in after the activity was read.
    std::vector<std::unique_ptr<ClientTradeItem>>& getFirstAwards() { return m_FirstAwards; }
    const std::vector<std::unique_ptr<ClientTradeItem>>& getFirstAwards() const { return m_FirstAwards; }
    std::vector<std::unique_ptr<ClientTradeItem>>& getSecondAwards() { return m_SecondAwards; }
    const std::vector<std::unique_ptr<ClientTradeItem>>& getSecondAwards() const { return m_SecondAwards; }
    static std::unique_ptr<ActiveResData> read(ByteBuffer& in);

private:
    // Vectors of unique_ptr make the class impossible to copy, so an activity is passed on by
    // pointer or reference.
    std::vector<std::unique_ptr<ClientTradeItem>> m_FirstAwards;
    std::vector<std::unique_ptr<ClientTradeItem>> m_SecondAwards;
};

// One gift-code award.
struct ActivityCodeInfo {
    int32_t id = 0;
    std::string name;
    std::vector<int32_t> list1;
    std::vector<int32_t> list2;
    std::vector<int32_t> list3;

    static std::unique_ptr<ActivityCodeInfo> read(ByteBuffer& in);
};

// Accumulated experience.
struct AmassExpData {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;

    static AmassExpData read(ByteBuffer& in);
};

// One entry of the daily activity list.
class ActivityData {
    // The setters in read() are called in the order of these fields, which is also the order in
    // the message.
    RECORD_FIELD(int32_t, ActivityId)
    RECORD_FIELD(int32_t, Value1)
    RECORD_FIELD(int32_t, Value2)
    RECORD_FIELD(int32_t, Value3)
    RECORD_FIELD(int8_t, Value4)
    RECORD_FIELD(int32_t, CurFinishCount)
    RECORD_FIELD(int32_t, AllFinishCount)
    RECORD_FIELD(int16_t, ConsumePower)
public:
    static std::unique_ptr<ActivityData> read(ByteBuffer& in);
};

// One world boss.
struct WorldBossRuntimeData {
    std::string text1;
    std::string text2;
    int16_t value1 = 0;
    int8_t value2 = 0;
    int8_t value3 = 0;
    int8_t value4 = 0;
    std::string text3;
    std::string text4;
    std::string text5;
    int32_t value5 = 0;
    int32_t value6 = 0;
    std::vector<int32_t> values;

    static std::unique_ptr<WorldBossRuntimeData> read(ByteBuffer& in);
};

// One limited mall goods entry; entries of the second list carry one more value.
struct ActivityComodity {
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::string text;
    int32_t value3 = 0;
    int8_t value4 = 0;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int32_t value7 = 0;
    int32_t value8 = 0;
    // Filled by readWithExtra() alone; after read() it is 0, which can't be told from a 0 that was
    // sent.
    int32_t extraValue = 0;
    int8_t value9 = 0;

    // For the first list of GET_ACTIVITY_SHOP_RES; the second needs readWithExtra().
    static std::unique_ptr<ActivityComodity> read(ByteBuffer& in);
    static std::unique_ptr<ActivityComodity> readWithExtra(ByteBuffer& in);
};

// One golden egg's content.
struct EggContent {
    int8_t value1 = 0;
    int32_t value2 = 0;
    int16_t value3 = 0;
    int32_t value4 = 0;
    int8_t value5 = 0;
    int8_t value6 = 0;

    static std::unique_ptr<EggContent> read(ByteBuffer& in);
};
