#pragma once

#include "ui/widgets/ClientTradeItem.h"
#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// One mail of the list; HasInfo tells whether its content has been received.
class ClientMail {
    RECORD_FIELD(std::string, MailId)
    RECORD_FIELD(std::string, Text1)
    RECORD_FIELD(std::string, Text2)
    RECORD_FIELD(int8_t, Value)
    RECORD_FIELD(int8_t, AnnexState)
    RECORD_FIELD(std::string, Text3)
    RECORD_FIELD(std::string, Text4)
    RECORD_FIELD(bool, HasInfo)
public:
    static std::unique_ptr<ClientMail> read(ByteBuffer& in);
};

// One welfare entry, filed by group and key. Its state comes from the message's state list, not the entry.
class Welfare {
    RECORD_FIELD(std::string, Group)
    RECORD_FIELD(std::string, Key)
    RECORD_FIELD(std::string, Text1)
    RECORD_FIELD(int8_t, Value1)
    RECORD_FIELD(std::string, Text2)
    RECORD_FIELD(std::string, Text3)
    RECORD_FIELD(int32_t, Value2)
    RECORD_FIELD(std::vector<int32_t>, List1)
    RECORD_FIELD(std::vector<int32_t>, List2)
    RECORD_FIELD(std::vector<int32_t>, List3)
    RECORD_FIELD(int8_t, State)
public:
    static std::unique_ptr<Welfare> read(ByteBuffer& in);
};

// One tutorial trigger.
class TriggerEventInfo {
    RECORD_FIELD(int8_t, Id)
    RECORD_FIELD(int8_t, GuideType)
    RECORD_FIELD(int8_t, TriggerType)
    RECORD_FIELD(int32_t, TriggerKey)
    RECORD_FIELD(int32_t, TriggerValue)
    RECORD_FIELD(std::string, TriggerTalk)
    RECORD_FIELD(int8_t, StepCount)
public:
    static std::unique_ptr<TriggerEventInfo> read(ByteBuffer& in);
};
