/*
 * Checks the ByteBuffer wire format byte by byte, once in each direction, and the error rules that
 * hold when input runs short or a length is bad. Read tests feed fixed bytes through Reader; write
 * tests compare what written() returns with a literal byte list. The error state belongs to one
 * buffer and persists, so a test that needs a good buffer after a failure builds a new one.
 * Seeking and list or block counts are tested with values on both sides of their limits.
 */
#include "net/ByteBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the input alive next to the buffer that reads it. Members are destroyed in reverse order,
// so bytes outlives in.
struct Reader {
    std::vector<char> bytes;
    ByteBuffer in;
    explicit Reader(std::vector<unsigned char> b) : bytes(b.begin(), b.end())
    {
        in.setInput(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
};

// Returns the output as unsigned bytes, so that 0xFE compares as 254 even where plain char is
// signed.
std::vector<unsigned char> written(const ByteBuffer& b)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.getOutputData());
    return std::vector<unsigned char>(p, p + b.getSize());
}

} // namespace

TEST(ByteBuffer, ReadsBigEndianForms)
{
    Reader r({0xFF, 0x12, 0x34, 0x80, 0x00, 0x00, 0x01, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
              0x00, 0x03, 'a', 0x00, 'b'});
    EXPECT_EQ(r.in.readInt8(), -1);
    EXPECT_EQ(r.in.readUInt16(), 0x1234);
    EXPECT_EQ(r.in.readInt32(), INT32_MIN + 1);
    EXPECT_EQ(r.in.readInt64(), 0x0102030405060708LL);
    // The explicit length 3 keeps the embedded NUL; built from the literal alone, the expected
    // string would end after "a".
    EXPECT_EQ(r.in.readString(), std::string("a\0b", 3));
    EXPECT_TRUE(r.in.good());
    EXPECT_EQ(r.in.remaining(), 0u);
}

TEST(ByteBuffer, ShortReadsSetStickyError)
{
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        int width; // 1, 2, 4, 8 or 0 for a string
        // A failed number consumes nothing. A string whose two-byte count was read but whose text
        // is short stops after the count, at 2; half a count leaves the position at 0.
        uint32_t posAfter;
    };
    const std::vector<Case> cases = {
        {"int8 at end", {}, 1, 0},
        {"int16 one byte", {0x01}, 2, 0},
        {"int32 three bytes", {0x01, 0x02, 0x03}, 4, 0},
        {"int64 seven bytes", {1, 2, 3, 4, 5, 6, 7}, 8, 0},
        {"string count past end", {0x00, 0x05, 'a', 'b'}, 0, 2},
        {"string count byte only", {0x00}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reader r(c.bytes);
        switch (c.width) {
        case 1: EXPECT_EQ(r.in.readInt8(), 0); break;
        case 2: EXPECT_EQ(r.in.readUInt16(), 0); break;
        case 4: EXPECT_EQ(r.in.readInt32(), 0); break;
        case 8: EXPECT_EQ(r.in.readInt64(), 0); break;
        default: EXPECT_EQ(r.in.readString(), ""); break;
        }
        EXPECT_FALSE(r.in.good());
        EXPECT_EQ(r.in.errorState(), ByteBuffer::kReadPastEnd);
        EXPECT_EQ(r.in.getPosition(), c.posAfter);
        // Sticky: a byte may be there, but every later read yields zero.
        uint32_t pos = r.in.getPosition();
        // In the "int16 one byte" case 0x01 is still unread at position 0, so without the sticky
        // error this read would return 1.
        EXPECT_EQ(r.in.readInt8(), 0);
        EXPECT_EQ(r.in.readString(), "");
        EXPECT_EQ(r.in.getPosition(), pos);
    }
}

TEST(ByteBuffer, RawReadRefusesNegativeAndShortLengths)
{
    Reader r({'x', 'y', 'z'});
    char dst[4] = {'-', '-', '-', '-'};
    EXPECT_STREQ(r.in.read(dst, -1), "");
    EXPECT_EQ(dst[0], '-');
    EXPECT_FALSE(r.in.good());

    Reader s({'x', 'y', 'z'});
    EXPECT_STREQ(s.in.read(dst, 4), "");
    EXPECT_FALSE(s.in.good());

    Reader t({'x', 'y', 'z'});
    // Compares addresses: success returns the destination itself, while failure returns an empty
    // string.
    EXPECT_EQ(t.in.read(dst, 3), dst);
    EXPECT_EQ(std::string(dst, 3), "xyz");
    EXPECT_TRUE(t.in.good());
}

TEST(ByteBuffer, WritesBigEndianAndGrowsBy256)
{
    ByteBuffer b;
    EXPECT_EQ(b.getCapacity(), 0u);
    b.writeInt8(-2);
    EXPECT_EQ(b.getCapacity(), 256u);
    b.writeInt16(-2);
    b.writeUInt16(0xABCD);
    b.writeInt32(0x01020304);
    b.writeInt64(0x1112131415161718ULL);
    b.writeString(std::string());
    const char blk[] = {9, 8};
    b.write(blk, 2);
    // The empty string adds only its two-byte zero count, and write() puts a four-byte count
    // before its data: 0, 0, 0, 2, 9, 8.
    EXPECT_EQ(written(b), (std::vector<unsigned char>{0xFE, 0xFF, 0xFE, 0xAB, 0xCD, 1, 2, 3, 4, 0x11, 0x12, 0x13,
                                                     0x14, 0x15, 0x16, 0x17, 0x18, 0x00, 0x00, 0, 0, 0, 2, 9, 8}));

    ByteBuffer big;
    big.writeString(std::string(300, 'q'));
    // 2 count bytes plus 300 characters make 302, which needs two steps of 256.
    EXPECT_EQ(big.getCapacity(), 512u);
    EXPECT_EQ(big.getSize(), 302u);

    // The 16-bit count keeps only the length modulo 65,536.
    ByteBuffer cut;
    cut.writeString(std::string(65536 + 3, 'w'));
    EXPECT_EQ(cut.getSize(), 5u);
    EXPECT_EQ(written(cut)[1], 3);
}

TEST(ByteBuffer, SeekBoundsAndOverwrite)
{
    ByteBuffer b;
    b.writeInt32(0);
    b.writeInt32(7);
    // Signed, so that -size below is really negative.
    const long size = b.getSize();
    struct Case { ByteBufferPos whence; long offset; bool ok; };
    for (const Case& c : {Case{ByteBufferPos_Begin, size, true}, Case{ByteBufferPos_Begin, size + 1, false},
                          Case{ByteBufferPos_Begin, -1, false}, Case{ByteBufferPos_End, 0, true},
                          Case{ByteBufferPos_End, 1, false}, Case{ByteBufferPos_End, -size, true},
                          Case{ByteBufferPos_End, -size - 1, false}, Case{ByteBufferPos_Current, 0, true}}) {
        // Position 2 is neither end of the data, so a refused seek that still moved would show.
        ASSERT_TRUE(b.seek(ByteBufferPos_Begin, 2));
        EXPECT_EQ(b.seek(c.whence, c.offset), c.ok) << c.whence << " " << c.offset;
        if (!c.ok) {
            EXPECT_EQ(b.getPosition(), 2u);
        }
    }
    ASSERT_TRUE(b.seek(ByteBufferPos_Begin, 0));
    b.writeInt32(0xCAFEBABE);
    // The size does not follow the position: after this write the position is 4, but all 8 bytes
    // still count and the old 7 stays.
    EXPECT_EQ(b.getSize(), 8u);
    EXPECT_EQ(written(b), (std::vector<unsigned char>{0xCA, 0xFE, 0xBA, 0xBE, 0, 0, 0, 7}));
}

TEST(ByteBuffer, HostileCountsAndBlocksSetTheError)
{
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        size_t expectCount;
        bool good;
    };
    // Counts are signed and checked against the bytes left: 3 ints need 12 bytes, only 8 follow,
    // so the list comes back empty rather than with the two that fit.
    const std::vector<Case> cases = {
        {"two ints", {0, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 6}, 2, true},
        {"negative count", {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 5}, 0, false},
        {"huge count", {0x7F, 0xFF, 0xFF, 0xFF, 0, 0, 0, 5}, 0, false},
        {"count beyond bytes", {0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0, 6}, 0, false},
        {"empty", {0, 0, 0, 0}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reader r(c.bytes);
        auto list = readList<int32_t>(r.in);
        EXPECT_EQ(list.size(), c.expectCount);
        EXPECT_EQ(r.in.good(), c.good);
    }

    // The count reads as -2.
    Reader neg({0xFF, 0xFF, 0xFF, 0xFE, 'a', 'b'});
    EXPECT_EQ(readBlock(neg.in), "");
    EXPECT_FALSE(neg.in.good());
    Reader ok({0, 0, 0, 2, 'a', 'b'});
    EXPECT_EQ(readBlock(ok.in), "ab");
    EXPECT_TRUE(ok.in.good());
}

TEST(ByteBuffer, WritesAfterAnErrorDoNothing)
{
    ByteBuffer b;
    // A negative length puts the buffer into its error state without any real allocation failing.
    // Later writes then add nothing, not even a count, so the size stays 0.
    b.write(nullptr, -5);
    EXPECT_EQ(b.errorState(), ByteBuffer::kOutOfMemory);
    b.writeInt32(1);
    b.writeString("abc");
    EXPECT_EQ(b.getSize(), 0u);
    EXPECT_FALSE(b.checkCapacityForWrite(1));
}
