#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "net/ByteBuffer.h"
#include "net/GameMessageFactory.h"
#include "net/Message.h"

// The common form of every request: header placeholders, type, sequence number, the
// fields in wire order, then Message::writeHeader fills in the key and length and
// scrambles the frame.
namespace requests {

// A string's count is 16 bits and a list's is a signed 32-bit int; anything longer is
// cut so that the count always matches the bytes that follow it.
constexpr std::size_t kMaxStringBytes = 0xFFFF;
constexpr std::size_t kMaxListElements = static_cast<std::size_t>(std::numeric_limits<int32_t>::max());

// Bytes of `s` that are sent: at most kMaxStringBytes, and never half of a UTF-8 sequence.
std::size_t boundedStringLength(const std::string& s);
std::size_t boundedListCount(std::size_t n);

void putString(ByteBuffer& out, const std::string& s);
void put(ByteBuffer& out, const GameMessageFactory::MailAttachment& item);
void put(ByteBuffer& out, const GameMessageFactory::ActivityQuery& entry);
// The request forms of the decoders' records: only the fields the server expects from us.
void put(ByteBuffer& out, const MoveTrace4Client& trace);
void put(ByteBuffer& out, const ChatMsg& line);
void put(ByteBuffer& out, const VoiceMessage& voice);
void put(ByteBuffer& out, const PlayerRechargeOrderInfo& order);

template <class T>
void put(ByteBuffer& out, const T& value) {
    if constexpr (std::is_same_v<T, int8_t>) {
        out.writeInt8(value);
    } else if constexpr (std::is_same_v<T, int16_t>) {
        out.writeInt16(value);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        out.writeInt32(static_cast<uint32_t>(value));
    } else if constexpr (std::is_same_v<T, int64_t>) {
        out.writeInt64(static_cast<uint64_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        putString(out, value);
    } else {
        static_assert(std::is_same_v<T, void>, "no wire form for this field type");
    }
}

template <class T>
void put(ByteBuffer& out, const std::vector<T>& list) {
    std::size_t n = boundedListCount(list.size());
    out.writeInt32(static_cast<uint32_t>(n));
    for (std::size_t i = 0; i < n && out.good(); ++i) {
        put(out, list[i]);
    }
}

// A new frame with its header placeholders, type and sequence number written.
Message* beginRequest(uint32_t type, int32_t seqNum);
// Fills in the header. A frame whose buffer could not grow is unusable; it is replaced
// by an empty message, which the send queue drops.
Message* finishRequest(Message* message);

template <class... Fields>
Message* buildRequest(uint32_t type, int32_t seqNum, const Fields&... fields) {
    Message* message = beginRequest(type, seqNum);
    ByteBuffer& out = message->getBuffer();
    (put(out, fields), ...);
    return finishRequest(message);
}

}  // namespace requests
