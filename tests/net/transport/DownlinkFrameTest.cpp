/*
 * Drives the downlink decoder with frames built by the wire helpers and checks both the error it
 * returns and the messages it hands out. A frame is a head, holding a flag and a body length,
 * followed by the body. Flag 0 marks a body that starts with a four-byte raw length followed by
 * zlib data, and the non-zero flags used here are the xor key of the body. Once decoded, the block
 * is split into messages that go one by one to a sink, which owns what it receives.
 */
#include "net/DownlinkFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <random>
#include <vector>

#include <zlib.h>

#include "WireCodec.h"
#include "net/Message.h"

namespace {

struct Decoded {
    downlink::FrameError error = downlink::FrameError::None;
    std::vector<std::unique_ptr<Message>> messages;
};

// Runs a whole frame (head and body) through the client's decoder.
Decoded decodeFrame(const wire::Bytes& frame)
{
    Decoded out;
    downlink::Head h = downlink::parseHead(frame.data());
    std::vector<char> body(frame.begin() + downlink::kHeadSize, frame.end());
    // A length over kMaxBodyLength is let through without this check, as the decoder is expected
    // to refuse it by the length alone.
    if (h.bodyLength != body.size() && h.bodyLength <= downlink::kMaxBodyLength) {
        ADD_FAILURE() << "frame head disagrees with its body";
    }
    // The sink gets a bare pointer and must take ownership at once, so it goes straight into a
    // unique_ptr.
    out.error = downlink::decodeBody(h.flag, body.data(), h.bodyLength,
                                     [&](Message* m) { out.messages.emplace_back(m); });
    return out;
}

wire::Bytes block(std::initializer_list<wire::Bytes> messages)
{
    wire::Bytes b;
    for (const auto& m : messages) {
        wire::putBytes(b, m);
    }
    return b;
}

// A block of exactly `size` bytes: one message padded to fill it.
wire::Bytes blockOfSize(uint32_t size)
{
    // The 12 bytes taken off are the message's own length, type and sequence number, so 204,800
    // leaves a payload of 204,788. A size under 12 would wrap around to a huge unsigned count.
    return wire::message(0x80000004u, 1, wire::Bytes(size - 12, 0x42));
}

} // namespace

TEST(DownlinkFrame, FramesDecodeOrRefuse)
{
    using E = downlink::FrameError;
    wire::Bytes two = block({wire::message(0x80000011u, 5, {0, 0, 0, 0}), wire::message(0x1E30u, 6)});
    // The two messages take 16 + 12 = 28 bytes, so this frame declares 29 and the next one 27, one
    // byte either side of the truth.
    wire::Bytes shortInflate = wire::zlibFrameDeclaring(uint32_t(two.size() + 1), two);
    wire::Bytes longInflate = wire::zlibFrameDeclaring(uint32_t(two.size() - 1), two);
    wire::Bytes overBody = wire::head(7, downlink::kMaxBodyLength + 1);
    overBody.resize(overBody.size() + downlink::kMaxBodyLength + 1, 0);

    struct Case {
        const char* name;
        wire::Bytes frame;
        E error;
        size_t messages;
    };
    // The limits are tested on both sides: the largest accepted size, then one byte more. The 2
    // MiB blocks fit in a 204,800-byte body because their payload is a single repeated byte that
    // compresses well. Message lengths count their 12-byte header, so 11 is too small, and 13 runs
    // past a 12-byte block. The last case requires the lengths of the whole block to be checked
    // before the first message is delivered, or the good message would already have reached the
    // sink.
    const std::vector<Case> cases = {
        {"flag 0x5A, one empty message", wire::xorFrame(0x5A, wire::message(0x1E30u, 3)), E::None, 1},
        {"xor, two messages", wire::xorFrame(0x33, two), E::None, 2},
        {"flag 0xFF", wire::xorFrame(0xFF, two), E::None, 2},
        {"zlib, two messages", wire::zlibFrame(two), E::None, 2},
        {"empty xor body", wire::xorFrame(9, {}), E::None, 0},
        {"body 204,800 accepted", wire::xorFrame(1, blockOfSize(downlink::kMaxBodyLength)), E::None, 1},
        {"body 204,801 refused", overBody, E::BodyTooLong, 0},
        {"raw 2 MiB accepted", wire::zlibFrame(blockOfSize(downlink::kMaxRawLength)), E::None, 1},
        {"raw 2 MiB + 1 refused", wire::zlibFrame(blockOfSize(downlink::kMaxRawLength + 1)), E::RawTooLong, 0},
        {"corrupt zlib", wire::badZlibFrame(two), E::Inflate, 0},
        {"inflates short of raw length", shortInflate, E::InflatedSize, 0},
        {"inflates past raw length", longInflate, E::Inflate, 0},
        {"zlib body under 4 bytes", wire::Bytes{0, 0, 0, 0, 2, 0, 0}, E::ShortBody, 0},
        {"message length 0", wire::xorFrame(3, wire::messageWithLength(0, 1, 1)), E::BadMessageLength, 0},
        {"message length 11", wire::xorFrame(3, wire::messageWithLength(11, 1, 1)), E::BadMessageLength, 0},
        {"message past block end", wire::xorFrame(3, wire::messageWithLength(13, 1, 1)), E::BadMessageLength, 0},
        {"negative message length", wire::xorFrame(3, wire::messageWithLength(0xFFFFFFF0u, 1, 1)),
         E::BadMessageLength, 0},
        {"three trailing bytes", wire::xorFrame(3, block({wire::message(1, 1), wire::Bytes{0, 0, 0}})),
         E::BadMessageLength, 0},
        {"good then bad delivers nothing",
         wire::xorFrame(3, block({wire::message(1, 1), wire::messageWithLength(5, 1, 1)})), E::BadMessageLength, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Decoded d = decodeFrame(c.frame);
        EXPECT_EQ(d.error, c.error) << downlink::describe(d.error);
        EXPECT_EQ(d.messages.size(), c.messages);
    }
}

TEST(DownlinkFrame, MessagesKeepOrderHeaderAndPayload)
{
    wire::Bytes payload;
    wire::put32(payload, 0xDEADBEEF);
    wire::putString(payload, "hi");
    wire::Bytes b = block({wire::message(0x80000011u, 5, payload), wire::message(0x1E30u, -2)});
    // The same block goes through both encodings, so a difference between the xor and zlib paths
    // shows up as a failure in one pass of the loop.
    for (const wire::Bytes& frame : {wire::xorFrame(0x5A, b), wire::zlibFrame(b)}) {
        Decoded d = decodeFrame(frame);
        ASSERT_EQ(d.messages.size(), 2u);
        // The top bit is set, so as a signed int this type is negative; the cast lets it compare
        // equal to the unsigned constant.
        EXPECT_EQ(static_cast<uint32_t>(d.messages[0]->getType()), 0x80000011u);
        EXPECT_EQ(d.messages[0]->getSeqNum(), 5);
        ByteBuffer& in = d.messages[0]->getBuffer();
        EXPECT_EQ(static_cast<uint32_t>(in.readInt32()), 0xDEADBEEFu);
        EXPECT_EQ(in.readString(), "hi");
        // Nothing may be left after the integer and the string, which proves that the buffer ends
        // at this message and not at the end of the shared block.
        EXPECT_EQ(in.remaining(), 0u);
        EXPECT_EQ(d.messages[1]->getType(), 0x1E30);
        EXPECT_EQ(d.messages[1]->getSeqNum(), -2);
    }
}

// A failed allocation while a block is split ends the split with an error the receive thread turns
// into a dropped link; nothing is thrown on the worker.
TEST(DownlinkFrame, FailedAllocationInTheSinkIsAFrameError)
{
    wire::Bytes b = block({wire::message(1, 1), wire::message(2, 2), wire::message(3, 3)});
    for (const wire::Bytes& frame : {wire::xorFrame(0x21, b), wire::zlibFrame(b)}) {
        // decodeBody wants the body alone, with the flag passed separately, so the head is cut off
        // and its first byte is given as the flag.
        std::vector<char> body(frame.begin() + downlink::kHeadSize, frame.end());
        std::vector<std::unique_ptr<Message>> kept;
        downlink::FrameError error = downlink::FrameError::None;
        EXPECT_NO_THROW(error = downlink::decodeBody(frame[0], body.data(), uint32_t(body.size()),
                                                     [&](Message* m) {
                                                         // The message is stored before the throw, so the
                                                         // sink already owns it and a decoder that deleted it
                                                         // as well would free it twice. The throw comes on
                                                         // the second of three messages, and the count of 2
                                                         // below shows that the third was never offered.
                                                         kept.emplace_back(m);
                                                         if (kept.size() == 2) throw std::bad_alloc();
                                                     }));
        EXPECT_EQ(error, downlink::FrameError::OutOfMemory);
        EXPECT_EQ(kept.size(), 2u);
        EXPECT_STREQ(downlink::describe(error), "out of memory");
    }
}

// The whole-buffer inflater must give back the server's block byte for byte, whatever zlib made of
// it (stored, fixed or dynamic blocks, several of them), and the messages of one frame read one
// shared block that lives as long as any of them.
TEST(DownlinkFrame, InflatedMessagesAreTheServersBytesAndOutliveEachOther)
{
    // The fixed seed gives the same block on every run, so a failure can be repeated.
    std::mt19937 rng(5);
    wire::Bytes b;
    std::vector<wire::Bytes> sent;
    // Messages average about 460 bytes, so 300 of them come to roughly 138,000. Level 0 stores the
    // data without shrinking it, which means the block must fit the 204,800-byte body limit as
    // well as the raw one. Keep that in mind before raising either number.
    for (int i = 0; i < 300; ++i) {
        wire::Bytes payload(rng() % 900);
        // Half the payloads repeat a little alphabet, half are noise.
        for (auto& c : payload) c = uint8_t(i % 2 ? rng() : 'a' + rng() % 4);
        sent.push_back(wire::message(uint32_t(0x100 + i), i, payload));
        wire::putBytes(b, sent.back());
    }
    for (int level : {0, 1, 6, 9}) {
        SCOPED_TRACE(level);
        // compressBound gives the worst case for the buffer. compress2 then overwrites zLen with
        // the size really used, and the body has to be cut to that, since its size is what the
        // decoder is told.
        uLongf zLen = compressBound(uLong(b.size()));
        std::vector<char> body(4 + zLen);
        // The raw length goes in front with its high byte first: 0x00012345 is written as 00 01 23
        // 45.
        for (int k = 0; k < 4; ++k) body[size_t(k)] = char(b.size() >> (24 - 8 * k));
        ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(body.data() + 4), &zLen, b.data(), uLong(b.size()), level), Z_OK);
        body.resize(4 + zLen);
        std::vector<std::unique_ptr<Message>> got;
        ASSERT_EQ(downlink::decodeBody(0, body.data(), uint32_t(body.size()),
                                       [&](Message* m) { got.emplace_back(m); }),
                  downlink::FrameError::None);
        // The body buffer is the receive thread's own and is reused for the next frame.
        std::fill(body.begin(), body.end(), char(0x55));
        ASSERT_EQ(got.size(), sent.size());
        // Dropped out of order, the rest still read their own bytes.
        for (size_t i = 0; i < got.size(); i += 2) got[i].reset();
        for (size_t i = 1; i < got.size(); i += 2) {
            const ByteBuffer& in = got[i]->getBuffer();
            // The buffer spans the whole message including its 12-byte header, so it is compared
            // with the complete sent bytes and not just the payload.
            ASSERT_EQ(in.getSize(), sent[i].size());
            EXPECT_EQ(std::memcmp(in.getInputData(), sent[i].data(), sent[i].size()), 0) << "message " << i;
        }
    }
}
