/*
 * Pins down the byte layout of single messages in both directions. An outgoing frame is one key
 * byte followed by length, type, sequence number and body, all of them xored with that key. A
 * received message has no key byte and is parsed from a block it takes over. The key source is
 * shared static state, so tests that set it must also clear it.
 */
#include "net/Message.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int keyZero() { return 0; }
int keyA5() { return 0xA5; }

// Clears the key source in the destructor, so a failed ASSERT that leaves the test early cannot
// pass a fixed key on to the next test.
struct KeyPin {
    explicit KeyPin(Message::KeySource s) { Message::setKeySource(s); }
    ~KeyPin() { Message::setKeySource(nullptr); }
};

// Builds the frame of a request the way every builder does.
Message* buildRequest(int type, int seq, const std::vector<int32_t>& body)
{
    auto* m = new Message();
    ByteBuffer& b = m->getBuffer();
    // The key byte and the length are placeholders that hold their places. writeHeader has to come
    // last, because the length is known, and the bytes can be scrambled, only when the body is
    // complete.
    b.writeInt8(0);
    b.writeInt32(0);
    m->setType(type);
    b.writeInt32(static_cast<unsigned>(type));
    m->setSeqNum(seq);
    b.writeInt32(static_cast<unsigned>(seq));
    for (int32_t v : body) {
        b.writeInt32(static_cast<unsigned>(v));
    }
    m->writeHeader();
    return m;
}

std::vector<unsigned char> frameBytes(const Message& m)
{
    const auto* p = reinterpret_cast<const unsigned char*>(m.getData());
    return std::vector<unsigned char>(p, p + m.getLength());
}

} // namespace

TEST(MessageFrame, UplinkFrames)
{
    struct Case {
        const char* name;
        Message::KeySource key;
        int type;
        std::vector<int32_t> body;
        std::vector<unsigned char> plain; // all bytes after the key, unscrambled
    };
    // The length counts itself but not the key byte: 4 + 4 + 4 = 12 for an empty body, and 16 with
    // one integer.
    const std::vector<Case> cases = {
        {"empty GET_PLAYERS_REQ, key 0", keyZero, 0x11, {}, {0, 0, 0, 12, 0, 0, 0, 0x11, 0, 0, 0, 7}},
        {"SELECT_PLAYER_REQ 42, key A5", keyA5, 0x12, {42}, {0, 0, 0, 16, 0, 0, 0, 0x12, 0, 0, 0, 7, 0, 0, 0, 42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyPin pin(c.key);
        std::unique_ptr<Message> m(buildRequest(c.type, 7, c.body));
        auto frame = frameBytes(*m);
        ASSERT_EQ(frame.size(), c.plain.size() + 1);
        EXPECT_EQ(m->getLength(), static_cast<int>(frame.size()));
        unsigned char key = frame[0];
        EXPECT_EQ(key, static_cast<unsigned char>(c.key()));
        for (size_t i = 0; i < c.plain.size(); ++i) {
            // The key stays readable at index 0, so plain byte i sits at i + 1. With key 0xA5 the
            // length byte 16 goes out as 0xB5.
            EXPECT_EQ(frame[i + 1], static_cast<unsigned char>(c.plain[i] ^ key)) << "byte " << i + 1;
        }
    }
}

TEST(MessageFrame, KeyInRangeAndSameWithinASecond)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        time_t before = time(nullptr);
        char a = Message::genMagicNum();
        char b = Message::genMagicNum();
        time_t after = time(nullptr);
        EXPECT_LE(static_cast<unsigned char>(a), 254);
        // The two keys must match only if both were made within one second. If the clock ticked in
        // between, the attempt proves nothing and is repeated.
        if (before == after) {
            EXPECT_EQ(a, b);
            return;
        }
    }
    FAIL() << "the clock kept crossing a second";
}

TEST(MessageFrame, ReceivedMessageReadsHeaderAndOwnsBlock)
{
    const unsigned char raw[] = {0, 0, 0, 14, 0x80, 0, 0, 0x11, 0, 0, 0, 9, 0x12, 0x34};
    char* block = static_cast<char*>(std::malloc(sizeof raw));
    std::memcpy(block, raw, sizeof raw);
    Message m(block, sizeof raw);
    EXPECT_EQ(static_cast<unsigned>(m.getType()), 0x80000011u);
    EXPECT_EQ(m.getSeqNum(), 9);
    EXPECT_EQ(m.getBuffer().readUInt16(), 0x1234);
    EXPECT_TRUE(m.getBuffer().good());
}

TEST(MessageFrame, MagicNIsItsOwnInverse)
{
    char data[6] = {1, 2, 3, 4, 5, 6};
    Message::magicN(0x5A, data, 1, 4);
    EXPECT_EQ(data[0], 1);
    EXPECT_EQ(data[1], 2 ^ 0x5A);
    EXPECT_EQ(data[5], 6);
    // Applying the same key twice gives the old value back: 2 becomes 0x58, then 2 again.
    Message::magicN(0x5A, data, 1, 4);
    EXPECT_EQ(data[1], 2);
}
