#include "net/requests/RequestWriter.h"

#include "net/messages/PresenceMessages.h"
#include "net/messages/RechargeVipMessages.h"
#include "net/messages/SocialMessages.h"

namespace requests {

std::size_t boundedStringLength(const std::string& s) {
    if (s.size() <= kMaxStringBytes) {
        return s.size();
    }
    auto continuation = [&](std::size_t i) { return (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; };
    // A UTF-8 character is at most four bytes: back off to its lead byte so the last
    // character sent is whole. Bytes that are not UTF-8 are simply cut at the limit.
    for (std::size_t n = kMaxStringBytes; n + 3 >= kMaxStringBytes && n > 0; --n) {
        if (!continuation(n)) {
            return n;
        }
    }
    return kMaxStringBytes;
}

std::size_t boundedListCount(std::size_t n) {
    return n < kMaxListElements ? n : kMaxListElements;
}

void putString(ByteBuffer& out, const std::string& s) {
    std::size_t n = boundedStringLength(s);
    if (n == s.size()) {
        out.writeString(s);
    } else {
        out.writeString(s.substr(0, n));
    }
}

void put(ByteBuffer& out, const GameMessageFactory::MailAttachment& item) {
    putString(out, item.kind);
    putString(out, item.id);
}

void put(ByteBuffer& out, const GameMessageFactory::ActivityQuery& entry) {
    put(out, entry.key);
    put(out, entry.activityType);
    putString(out, entry.typeValue);
}

// The short form of an order: its text and value byte.
void put(ByteBuffer& out, const PlayerRechargeOrderInfo& order) {
    putString(out, order.orderText);
    put(out, order.value1);
}

// Kind, role id and arrival time, then the segment lengths and the path points; the
// hero's current position is the first point.
void put(ByteBuffer& out, const MoveTrace4Client& trace) {
    put(out, trace.roleType);
    put(out, trace.roleId);
    put(out, trace.arrivalTime);
    put(out, trace.segmentLengths);
    put(out, trace.xs);
    put(out, trace.ys);
}

// Channel, text, target player (-1 for none) and the sender's head.
void put(ByteBuffer& out, const ChatMsg& line) {
    put(out, line.getChannel());
    putString(out, line.getContent());
    put(out, line.getTargetId());
    put(out, line.getSendHeadId());
}

// Channel, data format, the coded bytes (int32 count, then the bytes), duration, target
// player and the sender's head.
void put(ByteBuffer& out, const VoiceMessage& voice) {
    put(out, voice.channel);
    putString(out, voice.text2);
    std::size_t n = boundedListCount(voice.voiceData.size());
    out.write(voice.voiceData.data(), static_cast<int>(n));
    put(out, voice.byte1);
    put(out, voice.value1);
    put(out, voice.byte2);
}

Message* beginRequest(uint32_t type, int32_t seqNum) {
    auto* message = new Message();
    ByteBuffer& out = message->getBuffer();
    out.writeInt8(0);
    out.writeInt32(0);
    message->setType(static_cast<int>(type));
    out.writeInt32(type);
    message->setSeqNum(seqNum);
    out.writeInt32(static_cast<uint32_t>(seqNum));
    return message;
}

Message* finishRequest(Message* message) {
    if (!message->getBuffer().good()) {
        auto* empty = new Message();
        empty->setType(message->getType());
        empty->setSeqNum(message->getSeqNum());
        delete message;
        return empty;
    }
    message->writeHeader();
    return message;
}

}  // namespace requests
