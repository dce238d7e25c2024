#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class Message;

// The server-to-client frame: flag, big-endian body length, body. A flag other
// than 0 scrambles the body with that byte; flag 0 means the body is a raw
// length and a zlib stream. The resulting block holds whole messages.
namespace downlink {

constexpr uint32_t kHeadSize = 5;
constexpr uint32_t kMaxBodyLength = 204800;
constexpr uint32_t kMaxRawLength = 2097152;
// Length, type and sequence number.
constexpr uint32_t kMessageHeaderSize = 12;

enum class FrameError {
    None,
    BodyTooLong,
    ShortBody,
    RawTooLong,
    Inflate,
    InflatedSize,
    BadMessageLength,
    // A message could not be copied out of the block; the link is dropped like any bad frame.
    OutOfMemory,
};

const char* describe(FrameError e);

struct Head {
    uint8_t flag = 0;
    uint32_t bodyLength = 0;
};

Head parseHead(const unsigned char head[kHeadSize]);

using MessageSink = std::function<void(Message*)>;

// Checks every message length of the block first (each at least 12 and within
// what is left), so a malformed block delivers nothing; then hands each message
// to `sink`, which owns it. The messages read the block in place and share it.
// A failed allocation, here or in `sink`, ends the split with OutOfMemory;
// nothing is thrown.
FrameError splitShared(const std::shared_ptr<const char[]>& block, uint32_t len, const MessageSink& sink);

// As splitShared over one copy of `block`.
FrameError splitBlock(const char* block, uint32_t len, const MessageSink& sink);

// Unscrambles the body or inflates it (whole, to the declared raw length) into one
// new block, then splits it. The inflated size must be the declared raw length.
// `inflateCode` receives the inflater's code when inflation fails.
FrameError decodeBody(uint8_t flag, const char* body, uint32_t bodyLength, const MessageSink& sink,
                      int* inflateCode = nullptr);

} // namespace downlink
