#pragma once

#include "net/records/ClientTradeItem.h"
#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// One mail. The list entry carries the id, title, sender, flags and texts; the receiver is set when sending, the content comes with the mail's information.
struct ClientMail {
    std::string receiver;
    std::string title;
    std::string content;
    std::string mailId;
    std::string senderName;
    int8_t readFlag = 0;
    int8_t annexState = 0;
    std::string sendTime;
    std::string extra;
    bool hasInfo = false;

    virtual ~ClientMail() = default;
    // Whether the mail's text and attachments have arrived.
    virtual bool getHasInfo() const { return hasInfo; }
    virtual void setHasInfo(bool value) { hasInfo = value; }

    static std::unique_ptr<ClientMail> read(ByteBuffer& in);
};

// One welfare package, filed by type ("vip" for the VIP packages) and name. Its state comes from the message's state list, not the entry: 0 claimable, 1 and 3 not now, 2 claimed.
struct Welfare {
    std::string type;
    std::string name;
    std::string title;
    int8_t unusedByte = 0;
    std::string unusedText;
    std::string description;
    int32_t iconId = 0;
    std::vector<int32_t> itemIds;
    std::vector<int32_t> itemCounts;
    std::vector<int32_t> fallbackIconIds;
    int8_t state = 0;

    virtual ~Welfare() = default;
    virtual int8_t getState() const { return state; }
    virtual void setState(int8_t value) { state = value; }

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
