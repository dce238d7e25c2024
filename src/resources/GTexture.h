// Textures whose creation is split in two: a decode step any thread may run (read, unpack or
// convert the pixels and keep them) and an upload step, makeGLTexture, that the main thread runs
// later. One upload per frame across every loader keeps frames from stuttering.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/CCTexture2D.h"

namespace cocos2d {
class CCImage;
}

// Set by whichever loader uploads in the current frame; cleared by the running scene at the
// start of each drawing pass. Main thread only.
extern bool s_loadedImageInThisFrame;

// What the device can do, read once on the main thread so decode steps on workers never ask GL.
struct GTextureDeviceLimits {
    static std::atomic<int> maxTextureSize;
    static std::atomic<bool> supportsNPOT;
    static std::atomic<bool> supportsBGRA8888;
    static std::atomic<bool> captured;
    // Reads the engine's configuration (main thread, needs the GL context); loaders call it
    // before they start decoders, and it does nothing once it has succeeded.
    static void captureFromConfiguration();
};

class GTexturePNG : public cocos2d::CCTexture2D {
public:
    GTexturePNG() = default;
    ~GTexturePNG() override;

    virtual bool getIsConvertedToGL() const { return m_isConvertedToGL; }
    virtual void setIsConvertedToGL(bool value) { m_isConvertedToGL = value; }
    virtual int getTag() const { return m_tag; }
    virtual void setTag(int tag) { m_tag = tag; }

    // Any thread. Keeps the image (referenced) or a converted copy of its pixels.
    bool initWithImage(cocos2d::CCImage* image) override;
    // Main thread; does nothing the second time.
    void makeGLTexture();

    // The format chosen by the decode step (valid before the upload).
    cocos2d::CCTexture2DPixelFormat chosenPixelFormat() const { return m_ePixelFormat; }
    // Bytes of the converted buffer (0 when the image is kept as it is).
    size_t convertedBytes() const { return m_converted.size(); }
    const std::vector<unsigned char>& convertedPixels() const { return m_converted; }
    bool keepsImage() const { return m_image != nullptr; }

private:
    void dropPixels();

    bool m_isConvertedToGL = false;
    int m_tag = 0;
    cocos2d::CCImage* m_image = nullptr;
    std::vector<unsigned char> m_converted;
};

// Decoded like a PNG; the map tile loader picks one or the other by its tile format.
class GTextureJPG : public GTexturePNG {};

// One entry of the supported uncompressed PVR formats.
struct GPVRFormat {
    GLenum internalFormat;
    GLenum format;
    GLenum type;
    unsigned bitsPerPixel;
    bool compressed;
    bool alpha;
    cocos2d::CCTexture2DPixelFormat pixelFormat;
};

class GTexturePVR : public cocos2d::CCTexturePVR {
public:
    static constexpr unsigned kMaxLevels = 16;
    // Larger sides are refused before any level arithmetic.
    static constexpr unsigned kMaxSide = 16384;

    struct Level {
        size_t offset = 0;  // into the file data
        size_t length = 0;
    };
    struct Support {
        bool npot = false;
        bool bgra8888 = false;
    };

    GTexturePVR() = default;
    ~GTexturePVR() override = default;

    // A new autoreleased texture or null. Any thread.
    static GTexturePVR* createData(const char* path);
    bool initData(const char* path);
    // Parses bytes already in memory (takes a copy) with the given device support.
    bool initWithBytes(const unsigned char* data, size_t length, const Support& support);

    virtual int getTag() const { return m_tag; }
    virtual void setTag(int tag) { m_tag = tag; }

    // Main thread.
    bool makeGLTexture();

    static unsigned long ccNextPOT(unsigned long n);

    unsigned levelCount() const { return m_levelCount; }
    // The levels the upload gives GL: all of a complete chain (power-of-two sides down to 1 x 1),
    // else level 0 alone, since GLES2 draws an incomplete chain as black.
    unsigned uploadLevelCount() const;
    const Level& level(unsigned i) const { return m_levels[i]; }
    const GPVRFormat* formatEntry() const { return m_format; }
    const unsigned char* fileData() const { return m_data.empty() ? nullptr : m_data.data(); }
    bool keepName() const { return m_bRetainName; }
    void setKeepName(bool keep) { m_bRetainName = keep; }

private:
    bool unpackV2(const Support& support);
    bool unpackV3();
    // Splits the data from start on into levels of the format; stops at the last complete one.
    bool splitLevels(size_t start, size_t end, unsigned maxLevels, bool untilEnd);

    int m_tag = -1;
    std::vector<unsigned char> m_data;
    Level m_levels[kMaxLevels];
    unsigned m_levelCount = 0;
    const GPVRFormat* m_format = nullptr;
};

class GTexture2D : public cocos2d::CCTexture2D {
public:
    GTexture2D() = default;
    ~GTexture2D() override;

    virtual int getTag() const { return m_tag; }
    virtual void setTag(int tag) { m_tag = tag; }
    virtual GTexturePVR* getPvrTex() const { return m_pvr; }
    virtual void setPvrTex(GTexturePVR* pvr);

    // Main thread: uploads at once.
    bool initWithPVRTexture(GTexturePVR* pvr);
    // Main thread: uploads the attached PVR, then lets it go. False without one.
    bool makeGLTexture();

private:
    bool takeOver(GTexturePVR* pvr);

    int m_tag = 0;
    GTexturePVR* m_pvr = nullptr;
};
