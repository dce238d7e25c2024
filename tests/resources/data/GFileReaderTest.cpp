/*
 * Feeds byte arrays and small files to GFileReader and checks the decoded values, the offset after
 * each step and the error flag. All reads share one offset, so the order of the calls in a test
 * decides what each one sees. A failed read answers zero or an empty string, which can also be
 * real data, so callers have to ask hasError(). The flag stays up until clearError() or the next
 * load().
 */
#include "resources/GFileReader.h"

#include "ResDataFixture.h"

#include <cstring>

namespace {

// The caller owns the new reader and ends it with release(). The tests read after the byte vector
// passed in here is gone, so they rely on the reader keeping its own copy.
GFileReader* readerOf(const std::vector<uint8_t>& bytes) {
    auto* reader = new GFileReader();
    reader->loadFromMemory(bytes.data(), uint32_t(bytes.size()));
    return reader;
}

TEST(ResFileReader, ReadsBigEndianValues) {
    GFileReader* r = readerOf({0xFF, 0xFE, 0x00, 0x00, 0x01, 0x00, 0x80, 0x02, 0x00,
                               0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08});
    EXPECT_EQ(r->readShort(), -2);
    EXPECT_EQ(r->readInt(), 256);
    EXPECT_EQ(r->readByte(), -128);
    EXPECT_TRUE(r->readBool());
    EXPECT_FALSE(r->readBool());
    EXPECT_EQ(r->readLong(), 0x0102030405060708LL);
    // 2 + 4 + 1 + 1 + 1 + 8 bytes have been read, which is all of the input.
    EXPECT_EQ(r->getOffset(), 17u);
    EXPECT_FALSE(r->hasError());
    r->release();
}

TEST(ResFileReader, ReadsPastTheEndGiveZerosAndAStickyError) {
    struct Case {
        const char* name;
        size_t bytesLeft;
        int width;
    };
    // Each case leaves one byte less than the read needs.
    for (const Case& c : {Case{"short of 1", 1, 2}, Case{"int of 3", 3, 4}, Case{"long of 7", 7, 8}, Case{"byte of 0", 0, 1}}) {
        std::vector<uint8_t> bytes(c.bytesLeft, 0x7F);
        GFileReader* r = readerOf(bytes);
        int64_t value = c.width == 1 ? r->readByte() : c.width == 2 ? r->readShort() : c.width == 4 ? r->readInt() : r->readLong();
        EXPECT_EQ(value, 0) << c.name;
        EXPECT_TRUE(r->hasError()) << c.name;
        // A read that does not fit consumes nothing, not even the bytes that were there.
        EXPECT_EQ(r->getOffset(), c.bytesLeft) << c.name;
        r->setOffset(0);
        if (c.bytesLeft) {
            EXPECT_EQ(r->readByte(), 0x7F) << c.name;
        }
        EXPECT_TRUE(r->hasError()) << c.name << ": the error stays";
        r->release();
    }
}

TEST(ResFileReader, StringsAreBoundedAndShareOneBuffer) {
    fixtures::BigEndianWriter w;
    w.raw({'a', 'b', 'c', 'x', 'y'});
    w.raw(std::vector<uint8_t>(300, 'L'));
    w.raw({'e', 'n', 'd'});
    GFileReader* r = readerOf(w.bytes());
    const char* empty = r->readString(0);
    EXPECT_STREQ(empty, "");
    EXPECT_EQ(r->getOffset(), 0u);
    const char* first = r->readString(3);
    EXPECT_STREQ(first, "abc");
    const char* second = r->readString(2);
    // Both calls return the same buffer, so the second read has overwritten "abc". Use or copy a
    // string before reading the next one.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "xy");
    const char* cut = r->readString(300);
    EXPECT_EQ(std::strlen(cut), GFileReader::kStringBufferSize - 1);
    // The text is cut to the buffer, but the offset moves by the full length asked for, 3 + 2 +
    // 300, so the next field is still found.
    EXPECT_EQ(r->getOffset(), 305u);
    EXPECT_STREQ(r->readString(3), "end");
    EXPECT_FALSE(r->hasError());
    EXPECT_STREQ(r->readString(1), "");
    EXPECT_TRUE(r->hasError());
    r->release();
}

TEST(ResFileReader, ImageBuffersSkipsAndBacksStayInside) {
    GFileReader* r = readerOf({1, 2, 3, 4, 5, 6});
    uint8_t out[8];
    std::memset(out, 0xEE, sizeof out);
    // A null target answers the size asked for without moving the offset.
    EXPECT_EQ(r->readImageBuffer(nullptr, 4), 4);
    EXPECT_EQ(r->readImageBuffer(out, 0), 0);
    EXPECT_EQ(r->getOffset(), 0u);
    EXPECT_EQ(r->readImageBuffer(out, 4), 4);
    EXPECT_EQ(out[3], 4);
    r->back(2);
    EXPECT_EQ(r->readByte(), 3);
    r->skip(2);
    EXPECT_EQ(r->readByte(), 6);
    EXPECT_FALSE(r->hasError());
    std::memset(out, 0xEE, sizeof out);
    r->setOffset(2);
    // Only 4 of the 8 bytes are left. The return value is still 8 and the target is zeroed, so
    // hasError() is the only sign of the failure.
    EXPECT_EQ(r->readImageBuffer(out, 8), 8);
    EXPECT_EQ(out[0], 0);
    EXPECT_TRUE(r->hasError());
    r->clearError();
    r->back(100);
    EXPECT_TRUE(r->hasError());
    EXPECT_EQ(r->getOffset(), 0u);
    r->clearError();
    // The largest 64-bit count would wrap if added to the offset. The skip has to stop at the end,
    // 6, and raise the error.
    r->skip(~uint64_t(0));
    EXPECT_TRUE(r->hasError());
    EXPECT_EQ(r->getOffset(), 6u);
    r->release();
}

class ResFileReaderFiles : public ResDataFixture {};

TEST_F(ResFileReaderFiles, LoadReplacesTheFileAndMissingLeavesItEmpty) {
    writeBytes("full/a.dat", {0, 1, 0, 2});
    writeBytes("full/b.dat", {0x12, 0x34});
    GFileReader reader;
    reader.load("full/a.dat");
    EXPECT_EQ(reader.getLength(), 4u);
    EXPECT_EQ(reader.readInt(), 0x00010002);
    // Raises the error on purpose, so that the next load can be seen to reset both it and the
    // offset.
    reader.readByte();
    EXPECT_TRUE(reader.hasError());
    reader.load("full/b.dat");
    EXPECT_EQ(reader.getOffset(), 0u);
    EXPECT_FALSE(reader.hasError());
    EXPECT_EQ(reader.readShort(), 0x1234);
    reader.load("full/missing.dat");
    EXPECT_EQ(reader.getLength(), 0u);
    EXPECT_EQ(reader.getData(), nullptr);
    EXPECT_EQ(reader.readInt(), 0);
}

}  // namespace
