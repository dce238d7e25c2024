// The deferred-upload textures: PVR containers into levels and refusals, PNG pixel conversions,
// and uploads under the headless GL.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>

#include "TexFixture.h"
#include "core/CCString.h"
#include "gfx/CCImage.h"
#include "gfx/ccGLStateCache.h"
#include "gfx/ZipUtils.h"
#include "resources/GFileReader.h"

using namespace cocos2d;
using animdata::Bytes;

namespace {

const char kRGBA[4] = {'r', 'g', 'b', 'a'};
const uint8_t k8888[4] = {8, 8, 8, 8};

// A version 3 file whose header claims another metadata size than it holds.
Bytes withMetadataSize(Bytes file, uint32_t size) {
    // The metadata size is the last field of the 52-byte version 3 header, at bytes 48 to 51, low
    // byte first: 0xFFFFFFF0 is written as F0 FF FF FF. Added to 52 in 32 bits it would wrap round
    // to 36, which looks like a place inside the file, so the bounds check has to survive that.
    for (int i = 0; i < 4; ++i) file[48 + size_t(i)] = uint8_t(size >> (8 * i));
    return file;
}

// For a refused file levelLengths is left empty and not looked at.
struct PvrCase {
    const char* name;
    Bytes file;
    GTexturePVR::Support support;
    bool good;
    std::vector<size_t> levelLengths;
};

}  // namespace

// Gives the smallest power of two that is not below the input. Powers of two stay as they are, 0
// becomes 1, and 1025 goes up to 2048.
TEST(GTexturePVRTest, NextPowerOfTwo) {
    struct Case { unsigned long in, out; };
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 4}, Case{1024, 1024}, Case{1025, 2048}}) {
        EXPECT_EQ(GTexturePVR::ccNextPOT(c.in), c.out) << c.in;
    }
}

TEST(GTexturePVRTest, LevelsAndRefusals) {
    GTexturePVR::Support none{false, false};
    GTexturePVR::Support all{true, true};
    // At 4 bytes a pixel, 4x4 takes 64 bytes and 2x2 takes 16. The last level takes 16 as well,
    // not 4, because a side is not counted below 2.
    Bytes chain(64 + 16 + 16, 7);  // 4x4, 2x2 and 1x1 counted as 2x2
    // One 4x4 level, one 2x2 and fifteen more of 16 bytes make seventeen, one above the limit of
    // 16.
    Bytes seventeen(64 + 16 + 16 * 15, 1);
    // Missing data is fatal only for the first level: 63 of 64 bytes refuses the file, while a
    // later level that is short is dropped and the ones before it are kept. A lone 1x1 image with
    // 4 bytes is the exception to the 2x2 count and is accepted with length 4. A version 2 data
    // size of 1000 over 64 real bytes is cut to what the file holds. The header-only case is 51
    // bytes, one less than a header.
    const PvrCase cases[] = {
        {"v2 full chain, 1x1 counted as 2x2", animdata::pvrV2(0x12, 4, 4, chain), none, true, {64, 16, 16}},
        {"v2 1x1 with only 4 bytes left", animdata::pvrV2(0x12, 1, 1, Bytes(4, 1)), none, true, {4}},
        {"v2 short last level is left out", animdata::pvrV2(0x12, 4, 4, Bytes(64 + 16 + 2, 1)), none, true, {64, 16}},
        {"v2 data size beyond the file", animdata::pvrV2(0x12, 4, 4, Bytes(64, 1), 1000), none, true, {64}},
        {"v2 first level short", animdata::pvrV2(0x12, 4, 4, Bytes(63, 1)), none, false, {}},
        {"v2 NPOT refused without support", animdata::pvrV2(0x12, 3, 4, Bytes(48, 1)), none, false, {}},
        {"v2 NPOT with support", animdata::pvrV2(0x12, 3, 4, Bytes(48, 1)), all, true, {48}},
        {"v2 BGRA refused without support", animdata::pvrV2(0x1A, 2, 2, Bytes(16, 1)), none, false, {}},
        {"v2 BGRA with support", animdata::pvrV2(0x1A, 2, 2, Bytes(16, 1)), all, true, {16}},
        {"v2 unknown format code", animdata::pvrV2(0x0C, 2, 2, Bytes(16, 1)), all, false, {}},
        {"v2 more than 16 levels", animdata::pvrV2(0x12, 4, 4, seventeen), none, false, {}},
        {"v2 zero width", animdata::pvrV2(0x12, 0, 4, Bytes(64, 1)), all, false, {}},
        {"v3 two levels after metadata", animdata::pvrV3(kRGBA, k8888, 4, 4, 2, Bytes(80, 1), 8), none, true, {64, 16}},
        {"v3 level past the end is left out", animdata::pvrV3(kRGBA, k8888, 4, 4, 3, Bytes(80, 1)), none, true, {64, 16}},
        {"v3 no complete level", animdata::pvrV3(kRGBA, k8888, 4, 4, 1, Bytes(10, 1)), none, false, {}},
        {"v3 seventeen levels", animdata::pvrV3(kRGBA, k8888, 1, 1, 17, Bytes(17 * 16, 1)), none, false, {}},
        {"v3 metadata past the end", withMetadataSize(animdata::pvrV3(kRGBA, k8888, 1, 1, 1, Bytes(16, 1)), 0xFFFFFFF0u), none, false, {}},
        {"header only", Bytes(51, 0), all, false, {}},
    };
    for (const PvrCase& c : cases) {
        GTexturePVR pvr;
        bool ok = pvr.initWithBytes(c.file.data(), c.file.size(), c.support);
        EXPECT_EQ(ok, c.good) << c.name;
        if (!ok) continue;
        ASSERT_EQ(pvr.levelCount(), c.levelLengths.size()) << c.name;
        // The first offset is taken as given, since it depends on the version and on the metadata.
        // From there each level must start where the one before it ends.
        size_t offset = pvr.level(0).offset;
        for (unsigned i = 0; i < pvr.levelCount(); ++i) {
            EXPECT_EQ(pvr.level(i).length, c.levelLengths[i]) << c.name << " level " << i;
            EXPECT_EQ(pvr.level(i).offset, offset) << c.name << " level " << i;
            // Guards the upload, which reads length bytes from offset: a level may not reach past
            // the end of the file.
            EXPECT_LE(pvr.level(i).offset + pvr.level(i).length, c.file.size()) << c.name;
            offset += pvr.level(i).length;
        }
    }
}

TEST(GTexturePVRTest, FormatsOfBothVersions) {
    struct Case {
        uint8_t code;
        // Unused channels are 0 with 0 bits, as in the RGB565 row, where the fourth place is
        // empty.
        char channels[4];
        uint8_t bits[4];
        GLenum format;
        GLenum type;
        unsigned bpp;
        bool alpha;
        CCTexture2DPixelFormat pixelFormat;
    };
    // Each row names one pixel layout twice, by its version 2 code and by its version 3 channels
    // and bits, and both must lead to the same format entry. A8 does carry an alpha channel, yet
    // hasAlpha is expected to be false for it.
    const Case cases[] = {
        {0x1A, {'b', 'g', 'r', 'a'}, {8, 8, 8, 8}, 0x80E1, GL_UNSIGNED_BYTE, 32, true, kCCTexture2DPixelFormat_RGBA8888},
        {0x12, {'r', 'g', 'b', 'a'}, {8, 8, 8, 8}, GL_RGBA, GL_UNSIGNED_BYTE, 32, true, kCCTexture2DPixelFormat_RGBA8888},
        {0x10, {'r', 'g', 'b', 'a'}, {4, 4, 4, 4}, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, true, kCCTexture2DPixelFormat_RGBA4444},
        {0x11, {'r', 'g', 'b', 'a'}, {5, 5, 5, 1}, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, true, kCCTexture2DPixelFormat_RGB5A1},
        {0x13, {'r', 'g', 'b', 0}, {5, 6, 5, 0}, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, false, kCCTexture2DPixelFormat_RGB565},
        {0x15, {'r', 'g', 'b', 0}, {8, 8, 8, 0}, GL_RGB, GL_UNSIGNED_BYTE, 24, false, kCCTexture2DPixelFormat_RGB888},
        {0x1B, {'a', 0, 0, 0}, {8, 0, 0, 0}, GL_ALPHA, GL_UNSIGNED_BYTE, 8, false, kCCTexture2DPixelFormat_A8},
        {0x16, {'l', 0, 0, 0}, {8, 0, 0, 0}, GL_LUMINANCE, GL_UNSIGNED_BYTE, 8, false, kCCTexture2DPixelFormat_I8},
        {0x17, {'l', 'a', 0, 0}, {8, 8, 0, 0}, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 16, true, kCCTexture2DPixelFormat_AI88},
    };
    GTexturePVR::Support all{true, true};
    for (const Case& c : cases) {
        // Enough for exactly one 4x4 level: at 16 bits a pixel that is 2 * 16 = 32 bytes, so
        // levelCount must be 1.
        Bytes payload(c.bpp / 8 * 4 * 4, 3);
        for (Bytes file : {animdata::pvrV2(c.code, 4, 4, payload, -1, c.alpha ? 0xFF : 0),
                           animdata::pvrV3(c.channels, c.bits, 4, 4, 1, payload)}) {
            GTexturePVR pvr;
            ASSERT_TRUE(pvr.initWithBytes(file.data(), file.size(), all)) << int(c.code);
            const GPVRFormat* f = pvr.formatEntry();
            EXPECT_EQ(f->format, c.format) << int(c.code);
            EXPECT_EQ(f->type, c.type) << int(c.code);
            EXPECT_EQ(f->bitsPerPixel, c.bpp) << int(c.code);
            EXPECT_EQ(f->pixelFormat, c.pixelFormat) << int(c.code);
            EXPECT_EQ(pvr.hasAlpha(), c.alpha) << int(c.code);
            EXPECT_EQ(pvr.levelCount(), 1u);
        }
    }
}

class GTextureFiles : public TexFixture {};

// One image in three wrappings must come out with the same levels, which shows that createData
// unwraps the file before it parses it.
TEST_F(GTextureFiles, PvrFromPlainCczAndGzipFiles) {
    Bytes file = animdata::pvrV2(0x12, 4, 4, Bytes(64 + 16 + 16, 9));
    write("t/plain.pvr", file);
    Bytes ccz = ZipUtils::makeCCZ(file.data(), file.size());
    write("t/wrapped.pvr.ccz", ccz);
    std::string gz = path("t/wrapped.pvr.gz");
    gzFile out = gzopen(gz.c_str(), "wb");
    ASSERT_TRUE(out);
    gzwrite(out, file.data(), unsigned(file.size()));
    gzclose(out);
    bool npot = GTextureDeviceLimits::supportsNPOT;
    // The limits are global to the process, so the old value is saved and put back for later
    // tests. Switching support off shows that a 4x4 file doesn't depend on it.
    GTextureDeviceLimits::supportsNPOT = false;
    for (const char* name : {"t/plain.pvr", "t/wrapped.pvr.ccz", "t/wrapped.pvr.gz"}) {
        GTexturePVR* pvr = GTexturePVR::createData(path(name).c_str());
        ASSERT_TRUE(pvr) << name;
        // The 96 bytes split into 64 + 16 + 16, so no byte may be lost on the way through the
        // compression.
        EXPECT_EQ(pvr->levelCount(), 3u) << name;
        EXPECT_EQ(pvr->getTag(), -1);
    }
    // A file that can't be read and one that can't be unpacked both give null instead of a
    // half-filled texture.
    EXPECT_EQ(GTexturePVR::createData(path("t/missing.pvr").c_str()), nullptr);
    write("t/garbage.pvr.ccz", Bytes(40, 0x55));
    EXPECT_EQ(GTexturePVR::createData(path("t/garbage.pvr.ccz").c_str()), nullptr);
    GTextureDeviceLimits::supportsNPOT = npot;
}

TEST_F(GTextureFiles, PngPixelFormatsByDefaultAlphaFormat) {
    // One RGBA pixel (200, 100, 50, 255) and its packed forms.
    struct Case {
        CCTexture2DPixelFormat defaultFormat;
        size_t bytesPerPixel;  // 0: the image is kept as it is
    };
    const unsigned r = 200, g = 100, b = 50, a = 255;
    const Case cases[] = {
        {kCCTexture2DPixelFormat_RGBA8888, 0}, {kCCTexture2DPixelFormat_RGB565, 2},
        {kCCTexture2DPixelFormat_RGBA4444, 2}, {kCCTexture2DPixelFormat_RGB5A1, 2},
        {kCCTexture2DPixelFormat_A8, 1},       {kCCTexture2DPixelFormat_RGB888, 3},
    };
    // The default alpha format is a global setting that initWithImage consults when the image has
    // alpha, so it must be restored before other tests run.
    CCTexture2DPixelFormat saved = CCTexture2D::defaultAlphaPixelFormat();
    Bytes rgba;
    for (int i = 0; i < 4; ++i) rgba.insert(rgba.end(), {uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)});
    write("p/rgba.png", animdata::png(2, 2, 4, rgba));
    for (const Case& c : cases) {
        CCTexture2D::setDefaultAlphaPixelFormat(c.defaultFormat);
        // Declared before the texture, so it is destroyed after it. That order matters in the
        // RGBA8888 case, where the texture keeps the image instead of a converted copy.
        CCImage image;
        ASSERT_TRUE(image.initWithImageFileThreadSafe(path("p/rgba.png").c_str()));
        GTexturePNG texture;
        ASSERT_TRUE(texture.initWithImage(&image));
        EXPECT_EQ(texture.chosenPixelFormat(), c.defaultFormat);
        // Four pixels: RGB565 gives 8 bytes and RGB888 gives 12. For RGBA8888 nothing is
        // converted, so the count is 0 and keepsImage is true.
        EXPECT_EQ(texture.convertedBytes(), c.bytesPerPixel * 4) << int(c.defaultFormat);
        EXPECT_EQ(texture.keepsImage(), c.bytesPerPixel == 0);
        texture.makeGLTexture();
        EXPECT_NE(texture.getName(), 0u) << int(c.defaultFormat);
        // Uploading frees the converted pixels, since GL has its own copy by then.
        EXPECT_EQ(texture.convertedBytes(), 0u);
    }
    CCTexture2D::setDefaultAlphaPixelFormat(saved);

    // Three channels mean no alpha to preserve, so the image stays RGB888 and is kept without
    // conversion.
    Bytes rgb(2 * 2 * 3, 77);
    write("p/rgb.png", animdata::png(2, 2, 3, rgb));
    CCImage image;
    ASSERT_TRUE(image.initWithImageFileThreadSafe(path("p/rgb.png").c_str()));
    GTexturePNG texture;
    ASSERT_TRUE(texture.initWithImage(&image));
    EXPECT_EQ(texture.chosenPixelFormat(), kCCTexture2DPixelFormat_RGB888);
    EXPECT_TRUE(texture.keepsImage());
    EXPECT_EQ(texture.getContentSizeInPixels().width, 2.0f);
}

TEST_F(GTextureFiles, ConvertedPixelValues) {
    CCTexture2DPixelFormat saved = CCTexture2D::defaultAlphaPixelFormat();
    Bytes pixel = {200, 100, 50, 255};
    CCImage image;
    // One raw pixel, 4 bytes for 1x1, keeps file decoding out of the picture so that the result
    // depends on the packing alone.
    ASSERT_TRUE(image.initWithImageData(pixel.data(), 4, CCImage::kFmtRawData, 1, 1));
    struct Case { CCTexture2DPixelFormat format; std::vector<unsigned> expect; bool sixteen; };
    // Low bits are cut off, not rounded. For RGB565, 200 >> 3 = 25, 100 >> 2 = 25 and 50 >> 3 = 6,
    // which packs to 52006. RGBA4444 shifts each channel by 4 to get 12, 6, 3 and 15. RGB5A1 keeps
    // five bits of green, 100 >> 3 = 12, and one bit of alpha.
    const Case cases[] = {
        {kCCTexture2DPixelFormat_RGB565, {(25u << 11) | (25u << 5) | 6u}, true},
        {kCCTexture2DPixelFormat_RGBA4444, {(12u << 12) | (6u << 8) | (3u << 4) | 15u}, true},
        {kCCTexture2DPixelFormat_RGB5A1, {(25u << 11) | (12u << 6) | (6u << 1) | 1u}, true},
        {kCCTexture2DPixelFormat_A8, {255}, false},
        {kCCTexture2DPixelFormat_RGB888, {200, 100, 50}, false},
    };
    for (const Case& c : cases) {
        CCTexture2D::setDefaultAlphaPixelFormat(c.format);
        GTexturePNG texture;
        ASSERT_TRUE(texture.initWithImage(&image));
        const std::vector<unsigned char>& out = texture.convertedPixels();
        std::vector<unsigned> got;
        if (c.sixteen) {
            ASSERT_EQ(out.size(), 2u);
            uint16_t v;
            // Packed pixels are 16-bit values in the machine's own byte order, as GL reads them.
            // Copying them out avoids reading a byte buffer through a pointer of another type.
            std::memcpy(&v, out.data(), 2);
            got.push_back(v);
        } else {
            for (unsigned char byte : out) got.push_back(byte);
        }
        EXPECT_EQ(got, c.expect) << int(c.format);
    }
    CCTexture2D::setDefaultAlphaPixelFormat(saved);
}

TEST_F(GTextureFiles, RefusesNullAndOversizedImages) {
    Bytes pixels(8 * 8 * 4, 1);
    CCImage image;  // outlives the texture that keeps it
    ASSERT_TRUE(image.initWithImageData(pixels.data(), int(pixels.size()), CCImage::kFmtRawData, 8, 8));
    GTexturePNG texture;
    EXPECT_FALSE(texture.initWithImage(nullptr));
    int saved = GTextureDeviceLimits::maxTextureSize;
    // An 8x8 image against a limit of 4 is refused. Once the limit is back the same texture object
    // accepts it, so a refusal leaves the object usable.
    GTextureDeviceLimits::maxTextureSize = 4;
    EXPECT_FALSE(texture.initWithImage(&image));
    GTextureDeviceLimits::maxTextureSize = saved;
    EXPECT_TRUE(texture.initWithImage(&image));
}

TEST_F(GTextureFiles, ImageTextureUploadsOnce) {
    Bytes pixels(4 * 4 * 4, 120);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(pixels.data(), int(pixels.size()), CCImage::kFmtRawData, 4, 4));
    GTexturePNG texture;
    ASSERT_TRUE(texture.initWithImage(&image));
    // Until makeGLTexture runs there is only pixel data and the name is 0, so initWithImage itself
    // needs no GL texture.
    EXPECT_FALSE(texture.getIsConvertedToGL());
    EXPECT_EQ(texture.getName(), 0u);
    texture.makeGLTexture();
    GLuint name = texture.getName();
    EXPECT_NE(name, 0u);
    EXPECT_TRUE(texture.getIsConvertedToGL());
    // The image is let go after the upload, so from here on the texture no longer depends on it.
    EXPECT_FALSE(texture.keepsImage());
    // A second call must not create another GL texture, which would leave the first name without
    // an owner. The unchanged name shows that it does nothing.
    texture.makeGLTexture();
    EXPECT_EQ(texture.getName(), name);
}

TEST_F(GTextureFiles, PvrUploadsAndHandsItsNameOver) {
    // 96 bytes are 64 + 16 + 16, a whole chain down to 1x1, which is why hasMipmaps is expected to
    // be true further down.
    Bytes file = animdata::pvrV2(0x12, 4, 4, Bytes(96, 5));
    GTexturePVR* pvr = new GTexturePVR();
    ASSERT_TRUE(pvr->initWithBytes(file.data(), file.size(), {false, false}));
    auto* texture = new GTexture2D();
    EXPECT_FALSE(texture->makeGLTexture());  // nothing attached yet
    // The texture takes its own reference. The release below gives up the one from new, and the
    // count of 1 is then the texture's alone.
    texture->setPvrTex(pvr);
    pvr->release();
    EXPECT_EQ(pvr->retainCount(), 1u);
    ASSERT_TRUE(texture->makeGLTexture());
    EXPECT_NE(texture->getName(), 0u);
    // The upload drops the PVR data and the reference to it, so pvr must not be touched from here
    // on.
    EXPECT_EQ(texture->getPvrTex(), nullptr);
    EXPECT_TRUE(texture->hasMipmaps());
    EXPECT_EQ(texture->getMaxS(), 1.0f);
    EXPECT_EQ(texture->getPixelsWide(), 4u);
    EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    texture->release();

    // Every table format goes through GL without an error, through the map loader's path.
    const uint8_t codes[] = {0x12, 0x10, 0x11, 0x13, 0x15, 0x1B, 0x16, 0x17};
    const unsigned bpp[] = {32, 16, 16, 16, 24, 8, 8, 16};
    for (size_t i = 0; i < sizeof codes; ++i) {
        Bytes one = animdata::pvrV2(codes[i], 2, 2, Bytes(bpp[i] / 8 * 4, 1));
        GTexturePVR p;
        ASSERT_TRUE(p.initWithBytes(one.data(), one.size(), {false, false}));
        GTexture2D t;
        // Unlike setPvrTex followed by makeGLTexture, this uploads in one call and needs no
        // reference count on p, which lives on the stack. Afterwards the GL name is in use by t,
        // and p has to report keepName.
        EXPECT_TRUE(t.initWithPVRTexture(&p)) << int(codes[i]);
        EXPECT_TRUE(p.keepName());
        EXPECT_NE(t.getName(), 0u);
        EXPECT_FALSE(t.hasMipmaps());
    }
}

// A mip chain that stops short of 1 x 1 is incomplete on GLES2 and draws black: level 0 goes up
// alone, with a plain filter.
TEST_F(GTextureFiles, AShortMipChainUploadsItsFirstLevelWithAPlainFilter) {
    struct Case {
        const char* name;
        Bytes file;
        bool mipmaps;
    };
    // A 4x4 image needs three levels, 4, 2 and 1. The second and third cases have 64 + 16 bytes
    // and stop at 2x2, one in each file version. The last has the first level alone.
    const Case cases[] = {
        {"v2 whole chain to 1 x 1", animdata::pvrV2(0x12, 4, 4, Bytes(64 + 16 + 16, 5)), true},
        {"v2 chain stops at 2 x 2", animdata::pvrV2(0x12, 4, 4, Bytes(64 + 16, 5)), false},
        {"v3 two of three levels", animdata::pvrV3(kRGBA, k8888, 4, 4, 2, Bytes(80, 1)), false},
        {"v2 one level", animdata::pvrV2(0x12, 4, 4, Bytes(64, 5)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* pvr = new GTexturePVR();
        ASSERT_TRUE(pvr->initWithBytes(c.file.data(), c.file.size(), {false, false}));
        auto* texture = new GTexture2D();
        texture->setPvrTex(pvr);
        pvr->release();
        ASSERT_TRUE(texture->makeGLTexture());
        EXPECT_EQ(texture->hasMipmaps(), c.mipmaps);
        // The query below reads whichever texture is bound. Binding through the state cache keeps
        // the cache in step with GL.
        ccGLBindTexture2D(texture->getName());
        GLint filter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        // Reads the filter from GL itself and not from the flag. A mipmap filter on a texture with
        // only level 0 would make it incomplete.
        EXPECT_EQ(filter, c.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        texture->release();
    }
}

TEST_F(GTextureFiles, ReaderDecodesAnImageInPlace) {
    Bytes png = animdata::png(3, 2, 4, Bytes(3 * 2 * 4, 60));
    // Three bytes in front put the image at an offset other than 0, so a reader that always
    // decoded from the start of its data would fail.
    Bytes data = {1, 2, 3};
    data.insert(data.end(), png.begin(), png.end());
    GFileReader* reader = new GFileReader();
    reader->loadFromMemory(data.data(), uint32_t(data.size()));
    reader->skip(3);
    GTexturePNG* texture = reader->readPNGImage(uint32_t(png.size()));
    ASSERT_TRUE(texture);
    // Reading the image leaves the position where it was. A caller that wants to go on behind the
    // image has to skip its bytes itself.
    EXPECT_EQ(reader->getOffset(), 3u);
    EXPECT_EQ(texture->getPixelsWide(), 3u);
    EXPECT_EQ(texture->getPixelsHigh(), 2u);
    texture->release();
    // The position is still 3, so exactly png.size() bytes remain and one more must be refused,
    // not read past the end.
    EXPECT_EQ(reader->readPNGImage(uint32_t(png.size()) + 1), nullptr);  // more than is left
    reader->setOffset(0);
    // From offset 0 the ten bytes begin with 1, 2, 3 instead of the PNG signature, so decoding
    // fails and the result is null.
    EXPECT_EQ(reader->readPNGImage(10), nullptr);  // not an image
    reader->release();
}
