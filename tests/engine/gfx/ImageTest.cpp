/*
 * Checks that image and container decoders give exact pixels for good input and a clear failure
 * for damaged input. The pictures are encoded in memory by the gfxtest helpers, then decoded by
 * CCImage from bytes, from a resource name or from a full path. Expected colours are computed from
 * the source pixels with the same integer formula that premultiplied alpha has to follow. The
 * compressed container and PVR tests build or alter header bytes by hand, so a refusal can be tied
 * to one field.
 */
#include <cstring>

#include <gtest/gtest.h>

#include <random>
#include <zlib.h>

#include "GfxTestSupport.h"
#include "core/CCAutoreleasePool.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "gfx/CCTexturePVRFile.h"
#include "gfx/ZipUtils.h"

USING_NS_CC;
using gfxtest::TempDir;

namespace {

// Points the resource root at a temp folder, so short names such as img/c.png resolve there; calls
// that take a full path get res.path() in front.
class GfxImage : public ::testing::Test {
protected:
    void SetUp() override {
        CCFileUtils::purgeFileUtils();
        CCFileUtils::sharedFileUtils()->setResourceRoot(res.path());
    }
    void TearDown() override { CCFileUtils::purgeFileUtils(); }
    TempDir res;
};

// Pixels with an even x + y are opaque with red 255; the others have red 0 and alpha 128. Green
// and blue grow by 10 per column and row, which exposes swapped axes. The casts wrap at 256, so
// column 26 has green 4.
std::vector<unsigned char> checker(int w, int h) {
    std::vector<unsigned char> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool on = (x + y) % 2 == 0;
            px.insert(px.end(), {static_cast<unsigned char>(on ? 255 : 0), static_cast<unsigned char>(x * 10),
                                 static_cast<unsigned char>(y * 10), static_cast<unsigned char>(on ? 255 : 128)});
        }
    return px;
}

}  // namespace

TEST_F(GfxImage, PngDecodesSizeAlphaAndPremultipliedPixels) {
    std::vector<unsigned char> px = checker(5, 3);
    std::vector<unsigned char> png = gfxtest::encodePng(5, 3, 4, px);
    res.write("img/c.png", png);
    CCImage image;
    ASSERT_TRUE(image.initWithImageFile("img/c.png")) << image.lastError();
    EXPECT_EQ(image.getWidth(), 5);
    EXPECT_EQ(image.getHeight(), 3);
    EXPECT_TRUE(image.hasAlpha());
    EXPECT_TRUE(image.isPremultipliedAlpha());
    EXPECT_EQ(image.getBitsPerComponent(), 8);
    ASSERT_EQ(image.getDataLen(), 5 * 3 * 4);
    const unsigned char* d = image.getData();
    // (0,0) is opaque and unchanged; (1,0) has alpha 128 and is premultiplied.
    EXPECT_EQ(d[0], 255);
    EXPECT_EQ(d[3], 255);
    // Pixel (1,0) has green 10 and alpha 128: 10 * 128 / 255 = 1280 / 255, which truncates to 5.
    EXPECT_EQ(d[4 + 1], 10 * 128 / 255);
    EXPECT_EQ(d[4 + 3], 128);

    std::vector<unsigned char> rgb = gfxtest::solid(4, 2, 3, {10, 20, 30});
    std::vector<unsigned char> png3 = gfxtest::encodePng(4, 2, 3, rgb);
    CCImage opaque;
    // The bytes are a PNG although the format argument says JPEG, and the decode must still
    // succeed.
    ASSERT_TRUE(opaque.initWithImageData(png3.data(), int(png3.size()), CCImage::kFmtJpg));  // the data decides
    EXPECT_FALSE(opaque.hasAlpha());
    EXPECT_FALSE(opaque.isPremultipliedAlpha());
    ASSERT_EQ(opaque.getDataLen(), 4 * 2 * 3);
    EXPECT_EQ(std::vector<unsigned char>(opaque.getData(), opaque.getData() + 3), (std::vector<unsigned char>{10, 20, 30}));

    CCImage threadSafe;
    EXPECT_TRUE(threadSafe.initWithImageFileThreadSafe((res.path() + "img/c.png").c_str()));
    EXPECT_FALSE(threadSafe.initWithImageFileThreadSafe((res.path() + "img/none.png").c_str()));
}

// Premultiplying must truncate exactly as colour * alpha / 255 does in integers; 100 at alpha 128
// gives 12800 / 255 = 50. A faster approximation that is off by one for a single pair fails here.
TEST_F(GfxImage, PremultipliedPixelsAreExactForEveryColourAndAlpha) {
    // One pixel per (colour, alpha) pair, each channel a different colour.
    std::vector<unsigned char> px;
    // The image is 256 x 256 with one alpha per row. Within a row c, 255 - c and c * 7 % 256 each
    // run through the 256 colour values, the last because 7 is odd, so the three colour channels
    // are fully covered.
    for (int a = 0; a < 256; ++a)
        for (int c = 0; c < 256; ++c)
            px.insert(px.end(), {static_cast<unsigned char>(c), static_cast<unsigned char>(255 - c),
                                 static_cast<unsigned char>(c * 7 % 256), static_cast<unsigned char>(a)});
    // Read as the worker reads it (the file in one piece) and from memory, plain and interlaced.
    for (bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "plain");
        const std::vector<unsigned char> png = gfxtest::encodePng(256, 256, 4, px, interlaced);
        res.write("img/all.png", png);
        CCImage fromFile, fromData;
        ASSERT_TRUE(fromFile.initWithImageFileThreadSafe((res.path() + "img/all.png").c_str())) << fromFile.lastError();
        ASSERT_TRUE(fromData.initWithImageData(const_cast<unsigned char*>(png.data()), int(png.size())));
        for (CCImage* image : {&fromFile, &fromData}) {
            ASSERT_EQ(image->getDataLen(), int(px.size()));
            const unsigned char* d = image->getData();
            for (size_t i = 0; i < px.size(); i += 4) {
                const unsigned a = px[i + 3];
                for (size_t k = 0; k < 3; ++k) ASSERT_EQ(d[i + k], px[i + k] * a / 255) << "pixel " << i / 4;
                ASSERT_EQ(d[i + 3], a);
            }
        }
    }
    // Narrow images leave pixels past the last group of four; mixed groups take the full sum.
    std::mt19937 random(3);
    // None of these widths divides by 4; they leave 1 or 3 pixels over at the end of a row.
    for (unsigned width : {1u, 3u, 5u, 7u, 9u}) {
        SCOPED_TRACE(width);
        std::vector<unsigned char> mixed;
        for (unsigned i = 0; i < width * 5; ++i) {
            const uint32_t r = random();
            // About a third of the pixels are fully transparent, a third opaque and the rest have
            // alpha from the random bits, so neighbours often need different treatment.
            const unsigned char alpha = r % 3 == 0 ? 0 : r % 3 == 1 ? 255 : static_cast<unsigned char>(r >> 8);
            mixed.insert(mixed.end(), {static_cast<unsigned char>(r >> 16), static_cast<unsigned char>(r >> 24),
                                       static_cast<unsigned char>(r >> 4), alpha});
        }
        const std::vector<unsigned char> png = gfxtest::encodePng(int(width), 5, 4, mixed);
        CCImage image;
        ASSERT_TRUE(image.initWithImageData(const_cast<unsigned char*>(png.data()), int(png.size())));
        ASSERT_EQ(image.getDataLen(), int(mixed.size()));
        for (size_t i = 0; i < mixed.size(); ++i) {
            // i | 3 is the index of the alpha byte in the same pixel: for i = 4 to 7 it is 7.
            const unsigned a = mixed[i | 3];
            ASSERT_EQ(image.getData()[i], i % 4 == 3 ? a : mixed[i] * a / 255) << "byte " << i;
        }
    }
    res.write("img/empty.png", std::string());
    CCImage empty;
    EXPECT_FALSE(empty.initWithImageFileThreadSafe((res.path() + "img/empty.png").c_str()));
    EXPECT_FALSE(empty.initWithImageFileThreadSafe(res.path().c_str()));  // a folder
}

TEST_F(GfxImage, JpegDecodesToRgbOfTheRightSize) {
    std::vector<unsigned char> rgb = gfxtest::solid(16, 8, 3, {200, 40, 40});
    std::vector<unsigned char> jpg = gfxtest::encodeJpeg(16, 8, rgb);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(jpg.data(), int(jpg.size()))) << image.lastError();
    EXPECT_EQ(image.getWidth(), 16);
    EXPECT_EQ(image.getHeight(), 8);
    EXPECT_FALSE(image.hasAlpha());
    ASSERT_EQ(image.getDataLen(), 16 * 8 * 3);
    // JPEG is lossy, so even a plain colour may come back slightly changed; 6 steps are allowed.
    EXPECT_NEAR(image.getData()[0], 200, 6);
    EXPECT_NEAR(image.getData()[1], 40, 6);
    EXPECT_NEAR(image.getData()[2], 40, 6);
}

// After a failed decode the image must hold no pixels and must carry an error text, so a caller
// cannot go on with a half-decoded picture.
TEST_F(GfxImage, TruncatedOrCorruptImagesFailCleanly) {
    std::vector<unsigned char> png = gfxtest::encodePng(32, 32, 4, checker(32, 32));
    std::vector<unsigned char> jpg = gfxtest::encodeJpeg(32, 32, gfxtest::solid(32, 32, 3, {1, 2, 3}));
    std::vector<unsigned char> badCrc = png;
    // The PNG signature takes 8 bytes and the chunk length and type 8 more, so the width is at
    // bytes 16 to 19 and the height starts at 20. The checksum is left as it was and no longer
    // matches.
    badCrc[20] ^= 0xFF;  // inside the header chunk
    std::vector<unsigned char> hugePng = png;
    // Width 0x7fffffff in the header: refused before any allocation.
    hugePng[16] = 0x7f; hugePng[17] = hugePng[18] = hugePng[19] = 0xff;
    struct Case { const char* name; std::vector<unsigned char> bytes; };
    // The cuts fall at different stages: 8 bytes are the bare signature, and dropping the last 12
    // removes just the closing IEND chunk, with the pixel data complete.
    for (const Case& c : {Case{"png signature only", {png.begin(), png.begin() + 8}},
                          Case{"png half", {png.begin(), png.begin() + long(png.size() / 2)}},
                          Case{"png without end", {png.begin(), png.end() - 12}},
                          Case{"png bad crc", badCrc},
                          Case{"png huge", hugePng},
                          Case{"jpeg half", {jpg.begin(), jpg.begin() + long(jpg.size() / 2)}},
                          Case{"jpeg header only", {jpg.begin(), jpg.begin() + 3}},
                          Case{"garbage", {1, 2, 3, 4, 5, 6, 7, 8, 9}}}) {
        CCImage image;
        EXPECT_FALSE(image.initWithImageData(const_cast<unsigned char*>(c.bytes.data()), int(c.bytes.size()))) << c.name;
        EXPECT_EQ(image.getData(), nullptr) << c.name;
        EXPECT_FALSE(image.lastError().empty()) << c.name;
    }
    CCImage none;
    EXPECT_FALSE(none.initWithImageFile("missing.png"));
}

// The inflate functions return the number of bytes and hand over a buffer that the caller frees
// with delete[]; failure is a negative number.
TEST_F(GfxImage, CczAndGzipInflate) {
    std::string payload = "hello ccz payload, repeated repeated repeated";
    auto raw = reinterpret_cast<const unsigned char*>(payload.data());
    std::vector<unsigned char> ccz = ZipUtils::makeCCZ(raw, payload.size());
    res.write("a.ccz", ccz);
    unsigned char* out = nullptr;
    int n = ZipUtils::ccInflateCCZFile("a.ccz", &out);
    ASSERT_EQ(n, int(payload.size()));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), size_t(n)), payload);
    delete[] out;

    std::vector<unsigned char> wrongLength = ccz;
    // The stored length is big-endian at bytes 12 to 15. Flipping the lowest bit turns 45 into 44,
    // so the header no longer agrees with the data it describes.
    wrongLength[15] ^= 0x01;
    std::vector<unsigned char> badVersion = ccz;
    badVersion[7] = 9;
    struct Case { const char* name; std::vector<unsigned char> bytes; };
    for (const Case& c : {Case{"truncated", {ccz.begin(), ccz.end() - 5}}, Case{"wrong length", wrongLength},
                          Case{"bad version", badVersion}, Case{"header only", {ccz.begin(), ccz.begin() + 16}},
                          Case{"not ccz", {'C', 'C', 'Z', '?', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}}) {
        // The pointer starts as a non-null dummy, so finding null afterwards proves that the
        // function cleared it. The dummy must not be read or freed.
        unsigned char* bad = reinterpret_cast<unsigned char*>(1);
        EXPECT_LT(ZipUtils::ccInflateCCZBuffer(c.bytes.data(), unsigned(c.bytes.size()), &bad), 0) << c.name;
        EXPECT_EQ(bad, nullptr) << c.name;
    }

    // gzip written with zlib's own gz writer.
    std::string gzPath = res.path() + "b.gz";
    // Using an independent writer shows that the reader takes ordinary gzip files, not just data
    // from ZipUtils. gzclose has to come before reading, as it writes out what is still buffered.
    gzFile gz = gzopen(gzPath.c_str(), "wb");
    gzwrite(gz, payload.data(), unsigned(payload.size()));
    gzclose(gz);
    n = ZipUtils::ccInflateGZipFile(gzPath.c_str(), &out);
    ASSERT_EQ(n, int(payload.size()));
    EXPECT_EQ(std::memcmp(out, payload.data(), payload.size()), 0);
    delete[] out;
    // The CCZ file from above does not start with the gzip signature, so it must be refused and
    // not passed on as raw bytes.
    EXPECT_LT(ZipUtils::ccInflateGZipFile((res.path() + "a.ccz").c_str(), &out), 0);
}

TEST_F(GfxImage, PvrHeadersOfBothVersions) {
    // Writes x in little-endian order, lowest byte first; the caller makes sure that at + 4 fits
    // in the vector.
    auto le32 = [](std::vector<unsigned char>& v, size_t at, uint32_t x) {
        for (int i = 0; i < 4; ++i) v[at + size_t(i)] = static_cast<unsigned char>(x >> (8 * i));
    };
    // Version 2, RGBA8888 (0x12), 2 x 2.
    std::vector<unsigned char> v2(52 + 16, 0);
    // Offset 0 holds the header length, 4 the height, 8 the width, 16 the pixel type and 20 the
    // data size. The size is 2 * 2 * 4 = 16 bytes.
    le32(v2, 0, 52);
    le32(v2, 4, 2);
    le32(v2, 8, 2);
    le32(v2, 16, 0x12);
    le32(v2, 20, 16);
    std::memcpy(&v2[44], "PVR!", 4);
    for (int i = 0; i < 16; ++i) v2[52 + size_t(i)] = static_cast<unsigned char>(i);
    CCPVRPixels pixels;
    ASSERT_TRUE(ccParsePVR(v2.data(), v2.size(), &pixels));
    EXPECT_EQ(pixels.width, 2u);
    EXPECT_EQ(pixels.format, kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_EQ(pixels.level0.size(), 16u);

    // Version 3, "rgb" 5-6-5, 4 x 1, with 4 bytes of metadata.
    std::vector<unsigned char> v3(52 + 4 + 8, 0);
    std::memcpy(&v3[0], "PVR\3", 4);
    // Version 3 names the channels in four bytes and gives their bit counts in the next four, so
    // rgb with 5, 6, 5 means 16 bits a pixel.
    std::memcpy(&v3[8], "rgb\0", 4);
    v3[12] = 5; v3[13] = 6; v3[14] = 5;
    // Height is at 24, width at 28 and the metadata size at 48. The pixels start after header and
    // metadata, at 52 + 4 = 56, and take 4 * 1 * 2 = 8 bytes.
    le32(v3, 24, 1);
    le32(v3, 28, 4);
    le32(v3, 48, 4);
    ASSERT_TRUE(ccParsePVR(v3.data(), v3.size(), &pixels));
    EXPECT_EQ(pixels.format, kCCTexture2DPixelFormat_RGB565);
    EXPECT_EQ(pixels.width, 4u);
    EXPECT_EQ(pixels.height, 1u);

    // One byte short: the last pixel is incomplete, so the size check must count the metadata too.
    std::vector<unsigned char> shortData(v3.begin(), v3.end() - 1);
    std::vector<unsigned char> hugeMeta = v3;
    // In 32-bit arithmetic 52 + 0xFFFFFFF0 wraps round to 36, which would look like an offset
    // inside the data. The check has to hold without that wrap.
    le32(hugeMeta, 48, 0xFFFFFFF0u);
    std::vector<unsigned char> unknown = v2;
    le32(unknown, 16, 0x01);
    for (const auto* bad : {&shortData, &hugeMeta, &unknown})
        EXPECT_FALSE(ccParsePVR(bad->data(), bad->size(), &pixels));
}
