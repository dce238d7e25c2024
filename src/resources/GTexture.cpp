/*
 * Prepares image and PVR textures in two steps: pixels are decoded and checked in memory, then
 * makeGLTexture hands them to GL. The decode step reads the device limits from atomics filled by
 * captureFromConfiguration, so that has to run first for the real values to count. GTexturePNG
 * keeps either the image or converted pixels until its upload. GTexturePVR parses a file into a
 * table of mip levels, and GTexture2D takes the GL name a GTexturePVR has created and carries on
 * as its owner.
 */
#include "resources/GTexture.h"

#include <GLES2/gl2ext.h>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <string>

#include "gfx/CCConfiguration.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCImage.h"
#include "gfx/ZipUtils.h"
#include "gfx/ccGLStateCache.h"

USING_NS_CC;

bool s_loadedImageInThisFrame = false;

// Values in force until the capture succeeds: sides up to 2048, no NPOT and no BGRA.
std::atomic<int> GTextureDeviceLimits::maxTextureSize{2048};
std::atomic<bool> GTextureDeviceLimits::supportsNPOT{false};
std::atomic<bool> GTextureDeviceLimits::supportsBGRA8888{false};

std::atomic<bool> GTextureDeviceLimits::captured{false};

void GTextureDeviceLimits::captureFromConfiguration() {
    // Without a GL context nothing is marked, so a later call tries again.
    if (captured || !CCGLContext::isReady()) return;
    CCConfiguration* config = CCConfiguration::sharedConfiguration();
    maxTextureSize = config->getMaxTextureSize();
    supportsNPOT = config->supportsNPOT();
    supportsBGRA8888 = config->supportsBGRA8888();
    // Stored last: a thread that sees captured as true also sees the three limits above.
    captured = true;
}

// ---- image textures ----

GTexturePNG::~GTexturePNG() { dropPixels(); }

void GTexturePNG::dropPixels() {
    CC_SAFE_RELEASE_NULL(m_image);
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<unsigned char>().swap(m_converted);
}

// Checks size and data, picks a pixel format, then either converts the pixels into m_converted or
// retains the image. The upload relies on just one of the two being set.
bool GTexturePNG::initWithImage(CCImage* image) {
    if (!image) {
        CCLog("GTexturePNG: the image is null");
        return false;
    }
    // A negative limit becomes 0 here instead of wrapping to a huge unsigned value.
    unsigned maxSize = unsigned(std::max(0, GTextureDeviceLimits::maxTextureSize.load()));
    unsigned w = image->getWidth();
    unsigned h = image->getHeight();
    if (w > maxSize || h > maxSize) {
        CCLog("cocos2d: WARNING: Image (%u x %u) is bigger than the supported %u x %u", w, h, maxSize, maxSize);
        return false;
    }
    const unsigned char* in = image->getData();
    size_t pixels = size_t(w) * h;
    bool alpha = image->hasAlpha();
    size_t channels = alpha ? 4 : 3;
    // The data has to cover every pixel, since the loops below read without further checks: 10 x
    // 10 needs 400 bytes with alpha and 300 without.
    if (!in || w == 0 || h == 0 || size_t(image->getDataLen()) < pixels * channels) {
        CCLog("GTexturePNG: the image holds no pixels");
        return false;
    }

    CCTexture2DPixelFormat format;
    if (alpha) {
        // Images with alpha follow the engine-wide default format, so changing that setting
        // changes which conversion runs below.
        format = CCTexture2D::defaultAlphaPixelFormat();
    } else {
        format = image->getBitsPerComponent() >= 8 ? kCCTexture2DPixelFormat_RGB888 : kCCTexture2DPixelFormat_RGB565;
    }

    // Comes after the checks above, so an image refused there leaves earlier pixels in place.
    dropPixels();
    // Writes 16 bits in the machine's own byte order, as GL expects for packed pixel types; memcpy
    // avoids any alignment demand on the byte buffer.
    auto put16 = [](unsigned char* out, size_t i, unsigned v) {
        uint16_t value = uint16_t(v);
        std::memcpy(out + i * 2, &value, 2);
    };
    // RGBA8888 needs no conversion and falls through to the branch that keeps the image.
    if (alpha && format != kCCTexture2DPixelFormat_RGBA8888) {
        switch (format) {
            case kCCTexture2DPixelFormat_RGB565:
            case kCCTexture2DPixelFormat_RGBA4444:
            case kCCTexture2DPixelFormat_RGB5A1:
                m_converted.resize(pixels * 2);
                break;
            case kCCTexture2DPixelFormat_A8:
                m_converted.resize(pixels);
                break;
            case kCCTexture2DPixelFormat_RGB888:
                m_converted.resize(pixels * 3);
                break;
            default:
                CCLog("GTexturePNG: unsupported default alpha format %d", int(format));
                return false;
        }
        unsigned char* out = m_converted.data();
        for (size_t i = 0; i < pixels; ++i) {
            const unsigned char* p = in + i * 4;
            unsigned r = p[0], g = p[1], b = p[2], a = p[3];
            switch (format) {
                // Drops the low bits of each channel: r 255, g 128, b 0 become 31, 32, 0, packed
                // as 0xF800 | 0x0400 = 0xFC00.
                case kCCTexture2DPixelFormat_RGB565: put16(out, i, ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)); break;
                case kCCTexture2DPixelFormat_RGBA4444:
                    put16(out, i, ((r >> 4) << 12) | ((g >> 4) << 8) | ((b >> 4) << 4) | (a >> 4));
                    break;
                case kCCTexture2DPixelFormat_RGB5A1:
                    // Alpha shrinks to one bit: 128 and above gives 1, anything lower 0.
                    put16(out, i, ((r >> 3) << 11) | ((g >> 3) << 6) | ((b >> 3) << 1) | (a >> 7));
                    break;
                case kCCTexture2DPixelFormat_A8: out[i] = uint8_t(a); break;
                default:
                    out[i * 3] = uint8_t(r);
                    out[i * 3 + 1] = uint8_t(g);
                    out[i * 3 + 2] = uint8_t(b);
                    break;
            }
        }
    } else if (!alpha && format == kCCTexture2DPixelFormat_RGB565) {
        m_converted.resize(pixels * 2);
        for (size_t i = 0; i < pixels; ++i) {
            // Opaque images are stored with 3 bytes per pixel, hence the stride of 3 instead of 4.
            const unsigned char* p = in + i * 3;
            put16(m_converted.data(), i, ((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3));
        }
    } else {
        m_image = image;
        // The caller may release its reference right after this call, as readPNGImage does, so the
        // pixels need one of their own.
        m_image->retain();
    }

    // Set before any upload, so size and format can be asked for while the texture still waits.
    m_ePixelFormat = format;
    m_uPixelsWide = w;
    m_uPixelsHigh = h;
    m_tContentSize = CCSizeMake(float(w), float(h));
    m_bHasPremultipliedAlpha = image->isPremultipliedAlpha();
    return true;
}

void GTexturePNG::makeGLTexture() {
    if (m_isConvertedToGL) return;
    // Set before the upload is tried, so a failed one is not repeated either.
    m_isConvertedToGL = true;
    const void* pixels = m_image ? static_cast<const void*>(m_image->getData()) : m_converted.data();
    if (pixels && initWithData(pixels, m_ePixelFormat, m_uPixelsWide, m_uPixelsHigh, m_tContentSize)) {
        if (m_image) m_bHasPremultipliedAlpha = m_image->isPremultipliedAlpha();
    }
    // Runs whether or not the upload worked; the pixels are not needed again because the flag
    // blocks a second try.
    dropPixels();
}

// ---- PVR ----

namespace {

constexpr GLenum kGLBGRA = 0x80E1;  // GL_BGRA_EXT
constexpr size_t kHeaderBytes = 52;
constexpr uint32_t kV3Identifier = 0x03525650;  // "PVR" 3, little-endian

// The version 2 code and the version 3 channel letters and bit counts of each supported format.
struct PVRFormatRow {
    uint8_t v2Code;
    // Unused channels are 0 in both arrays, which lets unpackV3 compare all four bytes at once.
    char channels[4];
    uint8_t bits[4];
    GPVRFormat entry;
};

// m_format points into this table, which lives as long as the program, so the pointer is not
// owned. Bits per pixel are multiples of 8 because splitLevels divides them into whole bytes.
const PVRFormatRow kFormats[] = {
    {0x1A, {'b', 'g', 'r', 'a'}, {8, 8, 8, 8}, {GL_RGBA, kGLBGRA, GL_UNSIGNED_BYTE, 32, false, true, kCCTexture2DPixelFormat_RGBA8888}},
    {0x12, {'r', 'g', 'b', 'a'}, {8, 8, 8, 8}, {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, 32, false, true, kCCTexture2DPixelFormat_RGBA8888}},
    {0x10, {'r', 'g', 'b', 'a'}, {4, 4, 4, 4}, {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, false, true, kCCTexture2DPixelFormat_RGBA4444}},
    {0x11, {'r', 'g', 'b', 'a'}, {5, 5, 5, 1}, {GL_RGBA, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, false, true, kCCTexture2DPixelFormat_RGB5A1}},
    {0x13, {'r', 'g', 'b', 0}, {5, 6, 5, 0}, {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, false, false, kCCTexture2DPixelFormat_RGB565}},
    {0x15, {'r', 'g', 'b', 0}, {8, 8, 8, 0}, {GL_RGB, GL_RGB, GL_UNSIGNED_BYTE, 24, false, false, kCCTexture2DPixelFormat_RGB888}},
    {0x1B, {'a', 0, 0, 0}, {8, 0, 0, 0}, {GL_ALPHA, GL_ALPHA, GL_UNSIGNED_BYTE, 8, false, false, kCCTexture2DPixelFormat_A8}},
    {0x16, {'l', 0, 0, 0}, {8, 0, 0, 0}, {GL_LUMINANCE, GL_LUMINANCE, GL_UNSIGNED_BYTE, 8, false, false, kCCTexture2DPixelFormat_I8}},
    {0x17, {'l', 'a', 0, 0}, {8, 8, 0, 0}, {GL_LUMINANCE_ALPHA, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 16, false, true, kCCTexture2DPixelFormat_AI88}},
};

// Builds the value byte by byte, independent of alignment and the machine's byte order: 34 00 00
// 00 gives 52. The casts keep a high top byte from shifting into a sign bit.
uint32_t le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// A power of two has a single bit set: 8 & 7 is 0, but 6 & 5 is 4. Zero is refused.
bool isPOT(unsigned v) { return v && !(v & (v - 1)); }

void logGLError(const char* function, int line) {
    GLenum e = glGetError();
    if (e != GL_NO_ERROR) CCLog("OpenGL error 0x%04X in %s %s %d\n", unsigned(e), __FILE__, function, line);
}

}  // namespace

// Smallest power of two not below n: 5 gives 8, 8 stays 8, and 0 gives 1.
unsigned long GTexturePVR::ccNextPOT(unsigned long n) {
    unsigned long p = 1;
    while (p < n) p <<= 1;
    return p;
}

GTexturePVR* GTexturePVR::createData(const char* path) {
    GTexturePVR* pvr = new GTexturePVR();
    if (!pvr->initData(path)) {
        pvr->release();
        return nullptr;
    }
    pvr->autorelease();
    return pvr;
}

bool GTexturePVR::initData(const char* path) {
    if (!path) return false;
    std::string lower(path);
    // Only the extension test uses the lowered copy; the file is opened by the path as given,
    // since case can matter there.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::vector<unsigned char> bytes;
    long length = -1;
    if (lower.find(".ccz") != std::string::npos || lower.find(".gz") != std::string::npos) {
        unsigned char* inflated = nullptr;
        int n = lower.find(".ccz") != std::string::npos ? ZipUtils::ccInflateCCZFile(path, &inflated)
                                                        : ZipUtils::ccInflateGZipFile(path, &inflated);
        if (n >= 0 && inflated) bytes.assign(inflated, inflated + n);
        delete[] inflated;
        length = n;
    } else {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            length = long(bytes.size());
        }
    }
    // Negative means the read or inflation failed. An empty file has length 0, passes here and is
    // refused by the header size checks in both unpack methods.
    if (length < 0) {
        CCLog("[GTexturePVR] get file data failed: %s", path);
        return false;
    }
    Support support{GTextureDeviceLimits::supportsNPOT.load(), GTextureDeviceLimits::supportsBGRA8888.load()};
    return initWithBytes(bytes.data(), bytes.size(), support);
}

bool GTexturePVR::initWithBytes(const unsigned char* data, size_t length, const Support& support) {
    m_data.assign(data, data + length);
    m_levelCount = 0;
    m_uName = 0;
    m_uWidth = m_uHeight = 0;
    m_format = nullptr;
    m_bHasAlpha = false;
    m_bRetainName = false;
    // A version 2 file that unpackV2 refuses still goes on to unpackV3, so its log can show the
    // real reason followed by a version mismatch.
    if (!unpackV2(support) && !unpackV3()) {
        CCLog("[GTexturePVR] unpack pvr data failed");
        std::vector<unsigned char>().swap(m_data);
        m_levelCount = 0;
        return false;
    }
    m_uNumberOfMipmaps = m_levelCount;
    // Either unpack method sets m_format before it can return true, so it is not null here.
    m_eFormat = m_format->pixelFormat;
    return true;
}

// Records offset and length of each level without copying pixels. With untilEnd it goes on until
// the data is used up and ignores maxLevels; otherwise it stops at maxLevels. Running short keeps
// the levels found so far, while exceeding kMaxLevels with untilEnd fails the whole split.
bool GTexturePVR::splitLevels(size_t start, size_t end, unsigned maxLevels, bool untilEnd) {
    unsigned w = m_uWidth, h = m_uHeight;
    size_t offset = start;
    size_t bytesPerPixel = m_format->bitsPerPixel / 8;
    m_levelCount = 0;
    while (untilEnd ? offset < end : m_levelCount < maxLevels) {
        if (m_levelCount == kMaxLevels) {
            CCLog("[GTexturePVR] more than %u levels", kMaxLevels);
            return false;
        }
        // Each side counts as at least 2 here, though a smaller level may be stored tightly. For 4
        // x 4 at 32 bits and 84 bytes of data, the levels take 64, 16 and then 4: the last allows
        // up to 16 but needs just 4.
        size_t full = bytesPerPixel * std::max(w, 2u) * std::max(h, 2u);
        size_t left = offset < end ? end - offset : 0;
        size_t take = std::min(full, left);
        // GL reads w x h pixels of every level it is given: a level shorter than that is left
        // out, with every level after it.
        if (take < bytesPerPixel * w * h) {
            CCLog("[GTexturePVR] level %u runs past the data (%zu of %zu bytes)", m_levelCount, take, full);
            break;
        }
        m_levels[m_levelCount].offset = offset;
        m_levels[m_levelCount].length = take;
        ++m_levelCount;
        offset += take;
        // Halves each side but never below 1, so 8 x 2 goes to 4 x 1 and then 2 x 1.
        w = std::max(w >> 1, 1u);
        h = std::max(h >> 1, 1u);
    }
    return m_levelCount > 0;
}

bool GTexturePVR::unpackV2(const Support& support) {
    if (m_data.size() < kHeaderBytes) return false;
    const unsigned char* p = m_data.data();
    // The tag sits in the last 4 of the 52 header bytes, so the size check above must come first.
    if (std::memcmp(p + 44, "PVR!", 4) != 0) return false;
    unsigned height = le32(p + 4);
    unsigned width = le32(p + 8);
    uint32_t flags = le32(p + 16);
    uint32_t dataSize = le32(p + 20);
    uint32_t alphaMask = le32(p + 40);
    if (flags & 0x10000) CCLog("[GTexturePVR] the image is stored upside down");
    // With sides capped at 16384, the largest level takes 16384 x 16384 x 4 = 2^30 bytes, which
    // fits even a 32-bit size_t.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        CCLog("[GTexturePVR] bad size %u x %u", width, height);
        return false;
    }
    if (!support.npot && (!isPOT(width) || !isPOT(height))) {
        CCLog("[GTexturePVR] ERROR: Loading an NPOT texture (%ux%u) but is not supported on this device", width, height);
        return false;
    }
    // Just the low byte names the format; the other bits are flags, so 0x10012 selects 0x12.
    uint8_t code = uint8_t(flags & 0xFF);
    const GPVRFormat* format = nullptr;
    for (const PVRFormatRow& row : kFormats) {
        if (row.v2Code == code) format = &row.entry;
    }
    if (!format || (format->format == kGLBGRA && !support.bgra8888)) {
        CCLog("[GTexturePVR] unsupported pvr format 0x%02X", unsigned(code));
        return false;
    }
    m_format = format;
    m_uWidth = width;
    m_uHeight = height;
    // Taken from the header's mask, unlike unpackV3, which goes by the format table.
    m_bHasAlpha = alphaMask != 0;
    // The header's data size is trusted only as far as the file goes.
    size_t end = kHeaderBytes + std::min<size_t>(dataSize, m_data.size() - kHeaderBytes);
    // The 0 is not used as a limit because untilEnd is true. A 652-byte file claiming 1000 data
    // bytes is split up to 652.
    return splitLevels(kHeaderBytes, end, 0, true);
}

bool GTexturePVR::unpackV3() {
    if (m_data.size() < kHeaderBytes) return false;
    const unsigned char* p = m_data.data();
    if (le32(p) != kV3Identifier) {
        CCLog("pvr file version mismatch");
        return false;
    }
    const GPVRFormat* format = nullptr;
    for (const PVRFormatRow& row : kFormats) {
        // Four channel letters at byte 8 and their bit counts at byte 12 must both match a row.
        if (std::memcmp(p + 8, row.channels, 4) == 0 && std::memcmp(p + 12, row.bits, 4) == 0) format = &row.entry;
    }
    if (!format) {
        CCLog("[GTexturePVR] unsupported pvr v3 pixel format");
        return false;
    }
    unsigned height = le32(p + 24);
    unsigned width = le32(p + 28);
    uint32_t levels = le32(p + 44);
    uint32_t metadata = le32(p + 48);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        CCLog("[GTexturePVR] bad size %u x %u", width, height);
        return false;
    }
    // The count comes from the file and has to fit the m_levels array.
    if (levels == 0 || levels > kMaxLevels) {
        CCLog("[GTexturePVR] bad level count %u", levels);
        return false;
    }
    // Compared by subtraction, since adding a huge metadata size to the header size could wrap
    // where size_t has 32 bits.
    if (metadata > m_data.size() - kHeaderBytes) {
        CCLog("[GTexturePVR] metadata runs past the end of the file");
        return false;
    }
    m_format = format;
    m_uWidth = width;
    m_uHeight = height;
    m_bHasAlpha = format->alpha;
    return splitLevels(kHeaderBytes + metadata, m_data.size(), levels, false);
}

unsigned GTexturePVR::uploadLevelCount() const {
    if (m_levelCount <= 1) return m_levelCount;
    if (!isPOT(m_uWidth) || !isPOT(m_uHeight)) return 1;
    unsigned full = 1;
    // Counts the levels down to 1 x 1 from the longer side: 8 x 4 needs 4 (8, 4, 2, 1). A file
    // holding 3 of them uploads level 0 alone.
    for (unsigned side = std::max(m_uWidth, m_uHeight); side > 1; side >>= 1) ++full;
    return m_levelCount == full ? m_levelCount : 1;
}

bool GTexturePVR::makeGLTexture() {
    // Checked before touching GL, so a failure here leaves an earlier texture as it was.
    if (m_levelCount == 0 || !m_format || !CCGLContext::isReady()) return false;
    const unsigned levels = uploadLevelCount();
    if (levels < m_levelCount) CCLog("[GTexturePVR] the mip chain stops short: level 0 alone is used");
    if (m_uName) ccGLDeleteTexture(m_uName);
    m_uName = 0;
    // Rows are packed without padding: 3 RGB888 pixels take 9 bytes, where the default alignment
    // of 4 would make GL step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &m_uName);
    // Binding and deleting go through the engine's state cache; direct GL calls would leave it
    // with a stale name.
    ccGLBindTexture2D(m_uName);
    // A mipmap filter on a single level would make a larger texture incomplete, so that case gets
    // plain linear filtering.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels == 1 ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // GLES2 without an NPOT extension samples textures with other than power-of-two sides only
    // when they are clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    logGLError(__func__, __LINE__);
    unsigned w = m_uWidth, h = m_uHeight;
    for (unsigned i = 0; i < levels; ++i) {
        if (i > 0 && (w != h || !isPOT(w))) {
            CCLog("[GTexturePVR] level %u is not square with a power-of-two side (%u x %u)", i, w, h);
        }
        glTexImage2D(GL_TEXTURE_2D, GLint(i), GLint(m_format->internalFormat), GLsizei(w), GLsizei(h), 0,
                     m_format->format, m_format->type, m_data.data() + m_levels[i].offset);
        GLenum e = glGetError();
        if (e != GL_NO_ERROR) {
            CCLog("[GTexturePVR] level %u upload failed: 0x%04X", i, unsigned(e));
            // One failed level discards the whole texture, so a name is not left with part of its
            // levels.
            ccGLDeleteTexture(m_uName);
            m_uName = 0;
            return false;
        }
        // Must halve the same way as splitLevels, or sizes and stored offsets would drift apart.
        w = std::max(w >> 1, 1u);
        h = std::max(h >> 1, 1u);
    }
    return true;
}

// ---- GTexture2D ----

GTexture2D::~GTexture2D() { CC_SAFE_RELEASE_NULL(m_pvr); }

void GTexture2D::setPvrTex(GTexturePVR* pvr) {
    if (pvr == m_pvr) return;
    // The new one is retained before the old one is released, in case the old one holds the last
    // reference to it.
    CC_SAFE_RETAIN(pvr);
    CC_SAFE_RELEASE(m_pvr);
    m_pvr = pvr;
}

bool GTexture2D::takeOver(GTexturePVR* pvr) {
    // The upload comes first, so when it fails this texture keeps its current GL name.
    if (!pvr || !pvr->makeGLTexture()) return false;
    // Tells the PVR object to leave the GL texture alone when it is destroyed, because the name
    // belongs to this texture from here on.
    pvr->setKeepName(true);
    releaseGLTexture();
    m_uName = pvr->getName();
    // The image fills the whole GL texture without padding, so coordinates run up to 1.
    m_fMaxS = m_fMaxT = 1.0f;
    m_uPixelsWide = pvr->getWidth();
    m_uPixelsHigh = pvr->getHeight();
    m_tContentSize = CCSizeMake(float(m_uPixelsWide), float(m_uPixelsHigh));
    m_ePixelFormat = pvr->formatEntry()->pixelFormat;
    m_bHasMipmaps = pvr->uploadLevelCount() > 1;
    m_bHasPremultipliedAlpha = pvr->hasPremultipliedAlpha();
    return true;
}

bool GTexture2D::initWithPVRTexture(GTexturePVR* pvr) { return takeOver(pvr); }

bool GTexture2D::makeGLTexture() {
    if (!m_pvr) return false;
    bool ok = takeOver(m_pvr);
    // Lets go of the PVR after success and failure alike, and with it this texture's hold on the
    // file bytes; another try needs a new setPvrTex.
    setPvrTex(nullptr);
    return ok;
}
