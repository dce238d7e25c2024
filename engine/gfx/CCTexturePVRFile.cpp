/*
 * Turns a PVR file into a texture in two steps: the loader reads the file and unpacks a ".ccz" or
 * ".gz" wrapper, then the parser checks the header and copies out the pixels of the first level.
 * Both header versions are matched against one format table, which supplies the engine's format
 * and the bits per pixel. The parser fills its output only after every check has passed, so a
 * rejected file leaves it untouched.
 */
#include "gfx/CCTexturePVRFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "core/ccMacros.h"
#include "gfx/CCConfiguration.h"
#include "gfx/CCFileUtils.h"
#include "gfx/ZipUtils.h"

namespace cocos2d {

namespace {

constexpr size_t kHeaderSize = 52;

// Builds the value byte by byte, so neither the alignment of p nor the machine's byte order
// matters: 34 00 00 00 in hex gives 52.
uint32_t le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// One row serves both versions: v2Code is compared for version 2, the letters and bit counts for
// version 3.
struct FormatEntry {
    uint32_t v2Code;
    const char* v3Channels;  // channel letters then bit counts, as in the header
    unsigned char v3Bits[4];
    CCTexture2DPixelFormat format;
    unsigned bitsPerPixel;
    bool alpha;
    bool bgra;
};

// Short channel names are padded with zero bytes because the parser compares exactly four.
const FormatEntry kFormats[] = {
    {0x1A, "bgra", {8, 8, 8, 8}, kCCTexture2DPixelFormat_RGBA8888, 32, true, true},
    {0x12, "rgba", {8, 8, 8, 8}, kCCTexture2DPixelFormat_RGBA8888, 32, true, false},
    {0x10, "rgba", {4, 4, 4, 4}, kCCTexture2DPixelFormat_RGBA4444, 16, true, false},
    {0x11, "rgba", {5, 5, 5, 1}, kCCTexture2DPixelFormat_RGB5A1, 16, true, false},
    {0x13, "rgb\0", {5, 6, 5, 0}, kCCTexture2DPixelFormat_RGB565, 16, false, false},
    {0x15, "rgb\0", {8, 8, 8, 0}, kCCTexture2DPixelFormat_RGB888, 24, false, false},
    {0x1B, "a\0\0\0", {8, 0, 0, 0}, kCCTexture2DPixelFormat_A8, 8, false, false},
    {0x16, "l\0\0\0", {8, 0, 0, 0}, kCCTexture2DPixelFormat_I8, 8, false, false},
    {0x17, "la\0\0", {8, 8, 0, 0}, kCCTexture2DPixelFormat_AI88, 16, true, false},
};

// A power of two has a single bit set, so 64 & 63 is 0 while 96 & 95 is 64. Zero is ruled out
// first.
bool isPOT(unsigned v) { return v && (v & (v - 1)) == 0; }

}  // namespace

bool ccParsePVR(const unsigned char* data, size_t length, CCPVRPixels* out) {
    if (!data || length < kHeaderSize) return false;
    const FormatEntry* entry = nullptr;
    unsigned width = 0, height = 0;
    size_t dataStart = 0;
    // Version 2 has its mark at offset 44, version 3 at the very start. Both reads lie within the
    // 52 bytes checked above.
    if (std::memcmp(data + 44, "PVR!", 4) == 0) {
        height = le32(data + 4);
        width = le32(data + 8);
        // Only the low byte of this field selects the format; the bits above it are masked off.
        uint32_t code = le32(data + 16) & 0xFF;
        for (const auto& f : kFormats)
            if (f.v2Code == code) entry = &f;
        dataStart = kHeaderSize;
        if (!CCConfiguration::sharedConfiguration()->supportsNPOT() && (!isPOT(width) || !isPOT(height))) {
            CCLog("ERROR: Loading an NPOT texture (%ux%u) but is not supported on this device", width, height);
            return false;
        }
    } else if (std::memcmp(data, "PVR\3", 4) == 0) {
        for (const auto& f : kFormats)
            if (std::memcmp(data + 8, f.v3Channels, 4) == 0 && std::memcmp(data + 12, f.v3Bits, 4) == 0) entry = &f;
        height = le32(data + 24);
        width = le32(data + 28);
        uint32_t metadata = le32(data + 48);
        // Compared this way round so that no sum can wrap. It also keeps dataStart within length,
        // which the subtraction in the level check relies on: a 100-byte file allows at most 48
        // bytes of metadata.
        if (metadata > length - kHeaderSize) return false;
        dataStart = kHeaderSize + metadata;
    } else {
        CCLog("pvr file version mismatch");
        return false;
    }
    if (!entry || width == 0 || height == 0 || width > 16384 || height > 16384) return false;
    if (entry->bgra && !CCConfiguration::sharedConfiguration()->supportsBGRA8888()) return false;
    // For example, 64 x 64 at 16 bits per pixel needs 8192 bytes. Bytes beyond that, such as
    // smaller levels, are ignored.
    size_t need = size_t(width) * height * entry->bitsPerPixel / 8;
    if (length - dataStart < need) {
        CCLog("TexturePVR: level 0 runs past the end of the file");
        return false;
    }
    out->format = entry->format;
    out->width = width;
    out->height = height;
    out->hasAlpha = entry->alpha;
    out->level0.assign(data + dataStart, data + dataStart + need);
    // The table maps this layout to RGBA8888, so bytes 0 and 2 of each pixel change places: B G R
    // A becomes R G B A.
    if (entry->bgra)
        for (size_t i = 0; i + 3 < need; i += 4) std::swap(out->level0[i], out->level0[i + 2]);
    return true;
}

CCTexture2D* ccLoadPVRTextureFile(const char* fullPath) {
    std::string path = fullPath ? fullPath : "";
    std::string lowered = path;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::vector<unsigned char> raw = CCFileUtils::sharedFileUtils()->readFile(path);
    std::vector<unsigned char> bytes;
    bool ok = !raw.empty();
    // The wrapper is recognised by name, in any case, not by content. An empty or unreadable file
    // leaves ok false and skips both unpackers.
    if (ok && lowered.find(".ccz") != std::string::npos) ok = ZipUtils::inflateCCZ(raw.data(), raw.size(), &bytes);
    else if (ok && lowered.find(".gz") != std::string::npos) ok = ZipUtils::inflate(raw.data(), raw.size(), &bytes);
    else bytes = std::move(raw);
    CCPVRPixels pixels;
    if (!ok || !ccParsePVR(bytes.data(), bytes.size(), &pixels)) {
        CCLog("TexturePVR: can't load %s", path.c_str());
        return nullptr;
    }
    auto* texture = new CCTexture2D();
    if (!texture->initWithData(pixels.level0.data(), pixels.format, pixels.width, pixels.height,
                               CCSizeMake(float(pixels.width), float(pixels.height)))) {
        // Drops the only reference, so a failed upload doesn't leak the texture.
        texture->release();
        return nullptr;
    }
    return texture;
}

}  // namespace cocos2d
