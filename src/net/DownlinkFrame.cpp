/*
 * Turns a received frame into separate messages. parseHead yields the flag and length that
 * decodeBody takes; decodeBody unscrambles or inflates the body into one block, and splitShared
 * cuts that block up and passes each piece to the sink. The block is reference-counted because the
 * messages point into it instead of copying their bytes. Failures come back as a FrameError, with
 * allocation failures converted on the way.
 */
#include "net/DownlinkFrame.h"

#include <cstring>
#include <memory>
#include <new>

#include <libdeflate.h>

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

// The bytes 00 00 00 01 2C give flag 0 and a body length of 300.
Head parseHead(const unsigned char head[kHeadSize])
{
    return Head{head[0], be32(head + 1)};
}

namespace {

struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// One per thread that inflates: the receive thread, and a test's or tool's own.
libdeflate_decompressor* threadDecompressor()
{
    // A libdeflate decompressor must not serve two threads at once; keeping one per thread also
    // spares an allocation for each compressed frame.
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorFree> decompressor(
        libdeflate_alloc_decompressor());
    return decompressor.get();
}

std::shared_ptr<char[]> newBlock(uint32_t len)
{
    try {
        // The bytes start uninitialised, so the caller must fill the block before it is split.
        return std::make_shared_for_overwrite<char[]>(len);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

FrameError splitShared(const std::shared_ptr<const char[]>& block, uint32_t len, const MessageSink& sink)
{
    const char* data = block.get();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    for (uint32_t off = 0; off < len;) {
        uint32_t left = len - off;
        if (left < 4) {
            return FrameError::BadMessageLength;
        }
        uint32_t n = be32(bytes + off);
        // The length counts its own header. The lower bound also guarantees progress, as a length
        // of 0 would loop forever, and the upper bound keeps off within len: lengths 12 and 28 in
        // a 40-byte block move it to 12, then 40.
        if (n < kMessageHeaderSize || n > left) {
            return FrameError::BadMessageLength;
        }
        off += n;
    }
    for (uint32_t off = 0; off < len;) {
        uint32_t n = be32(bytes + off);
        Message* message = new (std::nothrow) Message(block, data + off, static_cast<int>(n));
        if (message == nullptr) {
            return FrameError::OutOfMemory;
        }
        // Messages handed over before a failure here stay delivered; only the rest of the block is
        // dropped.
        try {
            sink(message);
        } catch (const std::bad_alloc&) {
            return FrameError::OutOfMemory;
        }
        off += n;
    }
    return FrameError::None;
}

FrameError splitBlock(const char* block, uint32_t len, const MessageSink& sink)
{
    if (len == 0) {
        return FrameError::None;
    }
    std::shared_ptr<char[]> copy = newBlock(len);
    if (!copy) {
        return FrameError::OutOfMemory;
    }
    std::memcpy(copy.get(), block, len);
    return splitShared(copy, len, sink);
}

FrameError decodeBody(uint8_t flag, const char* body, uint32_t bodyLength, const MessageSink& sink, int* inflateCode)
{
    if (bodyLength > kMaxBodyLength) {
        return FrameError::BodyTooLong;
    }
    // An empty scrambled body is a valid frame with no messages, while an empty body under flag 0
    // ends as ShortBody.
    if (flag != 0) {
        if (bodyLength == 0) {
            return FrameError::None;
        }
        std::shared_ptr<char[]> block = newBlock(bodyLength);
        if (!block) {
            return FrameError::OutOfMemory;
        }
        // Unscrambled on the way into the block the messages keep.
        const char key = static_cast<char>(flag);
        char* out = block.get();
        for (uint32_t i = 0; i < bodyLength; ++i) {
            out[i] = static_cast<char>(body[i] ^ key);
        }
        return splitShared(block, bodyLength, sink);
    }
    if (bodyLength < 4) {
        return FrameError::ShortBody;
    }
    uint32_t raw = be32(reinterpret_cast<const unsigned char*>(body));
    // Checked before allocating, because the declared length alone decides the block size.
    if (raw > kMaxRawLength) {
        return FrameError::RawTooLong;
    }
    libdeflate_decompressor* decompressor = threadDecompressor();
    if (decompressor == nullptr) {
        return FrameError::OutOfMemory;
    }
    // The raw length is known from the body, so the whole stream inflates in one call.
    std::shared_ptr<char[]> block = newBlock(raw == 0 ? 1 : raw);
    if (!block) {
        return FrameError::OutOfMemory;
    }
    size_t produced = 0;
    libdeflate_result rc =
        libdeflate_zlib_decompress(decompressor, body + 4, bodyLength - 4, block.get(), raw, &produced);
    // Written on success too, but left untouched by every return above.
    if (inflateCode != nullptr) {
        *inflateCode = static_cast<int>(rc);
    }
    if (rc != LIBDEFLATE_SUCCESS) {
        return FrameError::Inflate;
    }
    // Given a place for the produced count, libdeflate reports success even when the stream ends
    // early. Without this test the unfilled tail of the block would be parsed as messages.
    if (produced != raw) {
        return FrameError::InflatedSize;
    }
    return splitShared(block, raw, sink);
}

} // namespace downlink
