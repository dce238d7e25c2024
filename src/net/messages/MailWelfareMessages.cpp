/*
 * Decodes mail, welfare and trigger-event messages. The readers build one record each in wire
 * order, and the doHandle methods collect them into lists, read whatever surrounds the lists and
 * call the matching handle method. The lists are local, so records the handler does not take over
 * end with the call.
 */
#include "net/messages/MailWelfareMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

std::unique_ptr<ClientMail> ClientMail::read(ByteBuffer& in)
{
    auto r = std::make_unique<ClientMail>();
    // The mail id is a string, not a number, here and in the content and annex answers.
    r->mailId = in.readString();
    r->title = in.readString();
    r->senderName = in.readString();
    r->readFlag = in.readInt8();
    r->annexState = in.readInt8();
    r->sendTime = in.readString();
    r->extra = in.readString();
    return r;
}

std::unique_ptr<Welfare> Welfare::read(ByteBuffer& in)
{
    auto r = std::make_unique<Welfare>();
    r->type = in.readString();
    r->name = in.readString();
    r->title = in.readString();
    // This byte and the text after it have to be read even if nobody uses them, or the description
    // and icon would be taken from the wrong place.
    r->unusedByte = in.readInt8();
    r->unusedText = in.readString();
    r->description = in.readString();
    r->iconId = in.readInt32();
    // Three separate lists, each with its own length. An empty welfare takes 15 bytes for the
    // fields above plus 4 for each list's count, giving the 27 used by the list handler.
    r->itemIds = readList<int32_t>(in);
    r->itemCounts = readList<int32_t>(in);
    r->fallbackIconIds = readList<int32_t>(in);
    return r;
}

// Single bytes and 4-byte integers are mixed: 1+1+4+4+2+1+1 = 14 with an empty talk text.
std::unique_ptr<TriggerEventInfo> TriggerEventInfo::read(ByteBuffer& in)
{
    auto r = std::make_unique<TriggerEventInfo>();
    r->setId(in.readInt8());
    r->setTriggerType(in.readInt8());
    r->setTriggerKey(in.readInt32());
    r->setTriggerValue(in.readInt32());
    r->setTriggerTalk(in.readString());
    r->setGuideType(in.readInt8());
    r->setStepCount(in.readInt8());
    return r;
}

void EmptyMessageHandler::doHandle_PLAYER_SEND_MAIL_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    std::string text = in.readString();
    handle_PLAYER_SEND_MAIL_RES(result, text);
}

void EmptyMessageHandler::doHandle_GET_MAIL_LIST_RES(ByteBuffer& in)
{
    int8_t value = in.readInt8();
    auto mails = readList<std::unique_ptr<ClientMail>>(in, ClientMail::read, 12);
    handle_GET_MAIL_LIST_RES(value, mails);
}

void EmptyMessageHandler::doHandle_GET_MAIL_INFO_RES(ByteBuffer& in)
{
    std::string mailId = in.readString();
    std::string content = in.readString();
    auto annexes = readList<std::unique_ptr<ClientTradeItem>>(in, ClientTradeItem::read, 12);
    handle_GET_MAIL_INFO_RES(mailId, content, annexes);
}

void EmptyMessageHandler::doHandle_GET_MAIL_ANNEX_RES(ByteBuffer& in)
{
    std::string mailId = in.readString();
    int8_t annexState = in.readInt8();
    handle_GET_MAIL_ANNEX_RES(mailId, annexState);
}

void EmptyMessageHandler::doHandle_MAIL_DELETE_ALL_READ_RES(ByteBuffer& in)
{
    auto mailIds = readList<std::string>(in);
    handle_MAIL_DELETE_ALL_READ_RES(mailIds);
}

void EmptyMessageHandler::doHandle_GET_WELFARE_LIST_RES(ByteBuffer& in)
{
    int8_t flag = in.readInt8();
    auto welfares = readList<std::unique_ptr<Welfare>>(in, Welfare::read, 27);
    // The states follow the whole list as one block of bytes, not one inside each welfare.
    std::string states = readBlock(in);
    handle_GET_WELFARE_LIST_RES(flag, welfares, states);
}

void EmptyMessageHandler::doHandle_GET_WELFARE_AWARD_RES(ByteBuffer& in)
{
    std::string key = in.readString();
    int8_t state = in.readInt8();
    handle_GET_WELFARE_AWARD_RES(key, state);
}

void EmptyMessageHandler::doHandle_UPDATE_WELFARE_STATE_REQ(ByteBuffer& in)
{
    auto keys = readList<std::string>(in);
    // Here the states come after a list of keys instead of full welfare records.
    std::string states = readBlock(in);
    handle_UPDATE_WELFARE_STATE_REQ(keys, states);
}

void EmptyMessageHandler::doHandle_SUBMIT_ACTIVE_CODE_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    std::string text = in.readString();
    handle_SUBMIT_ACTIVE_CODE_RES(result, text);
}

void EmptyMessageHandler::doHandle_SYSTEM_OPERATER_RES(ByteBuffer& in)
{
    int32_t operation = in.readInt32();
    std::string value = in.readString();
    handle_SYSTEM_OPERATER_RES(operation, value);
}

void EmptyMessageHandler::doHandle_TRIGGER_CLIENT_EVENT_RES(ByteBuffer& in)
{
    auto events = readList<std::unique_ptr<TriggerEventInfo>>(in, TriggerEventInfo::read, 14);
    // Sent once after the last event, so it can be read only when the list has been consumed
    // completely.
    int64_t defaultState = in.readInt64();
    handle_TRIGGER_CLIENT_EVENT_RES(events, defaultState);
}
