#include "net/DownlinkFrame.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include <zlib.h>

#include "net/Message.h"

namespace downlink {

namespace {
uint32_t be32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
} // namespace

const char* describe(FrameError e)
{
    switch (e) {
    case FrameError::None: return "none";
    case FrameError::BodyTooLong: return "body too long";
    case FrameError::ShortBody: return "short body";
    case FrameError::RawTooLong: return "raw length too long";
    case FrameError::Inflate: return "inflate failed";
    case FrameError::InflatedSize: return "inflated size differs from raw length";
    case FrameError::BadMessageLength: return "bad message length";
    case FrameError::OutOfMemory: return "out of memory";
    }
    return "unknown";
}

Head parseHead(const unsigned char head[kHeadSize])
{
    return Head{head[0], be32(head + 1)};
}

FrameError splitBlock(const char* block, uint32_t len, const MessageSink& sink)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(block);
    for (uint32_t off = 0; off < len;) {
        uint32_t left = len - off;
        if (left < 4) {
            return FrameError::BadMessageLength;
        }
        uint32_t n = be32(bytes + off);
        if (n < kMessageHeaderSize || n > left) {
            return FrameError::BadMessageLength;
        }
        off += n;
    }
    for (uint32_t off = 0; off < len;) {
        uint32_t n = be32(bytes + off);
        char* copy = static_cast<char*>(std::malloc(n));
        if (copy == nullptr) {
            return FrameError::OutOfMemory;
        }
        std::memcpy(copy, block + off, n);
        Message* message = new (std::nothrow) Message(copy, static_cast<int>(n));
        if (message == nullptr) {
            std::free(copy);
            return FrameError::OutOfMemory;
        }
        try {
            sink(message);
        } catch (const std::bad_alloc&) {
            return FrameError::OutOfMemory;
        }
        off += n;
    }
    return FrameError::None;
}

FrameError decodeBody(uint8_t flag, char* body, uint32_t bodyLength, char* inflateBuf, const MessageSink& sink,
                      int* zlibCode)
{
    if (bodyLength > kMaxBodyLength) {
        return FrameError::BodyTooLong;
    }
    if (flag != 0) {
        Message::magicN(static_cast<char>(flag), body, 0, static_cast<int>(bodyLength));
        return splitBlock(body, bodyLength, sink);
    }
    if (bodyLength < 4) {
        return FrameError::ShortBody;
    }
    uint32_t raw = be32(reinterpret_cast<const unsigned char*>(body));
    if (raw > kMaxRawLength) {
        return FrameError::RawTooLong;
    }
    uLongf outLen = raw;
    int rc = uncompress(reinterpret_cast<Bytef*>(inflateBuf), &outLen, reinterpret_cast<const Bytef*>(body + 4),
                        bodyLength - 4);
    if (zlibCode != nullptr) {
        *zlibCode = rc;
    }
    if (rc != Z_OK) {
        return FrameError::Inflate;
    }
    // A stream that inflates short would leave stale bytes of an earlier frame in the block.
    if (outLen != raw) {
        return FrameError::InflatedSize;
    }
    return splitBlock(inflateBuf, raw, sink);
}

} // namespace downlink
