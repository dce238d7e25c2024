/*
 * Creates a GL texture from pixel data and keeps its size, format, alpha kind and usable extent.
 * initWithImage picks a format, repacks the pixels if their layout differs, and passes them to
 * initWithData, which does the upload and needs a GL context on the calling thread. A zero GL name
 * means no texture, and the parameter and mipmap methods then do nothing. Binding and deleting go
 * through the state cache's functions rather than straight to GL.
 */
#include "gfx/CCTexture2D.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/ccMacros.h"
#include "gfx/CCConfiguration.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCImage.h"
#include "gfx/ccGLStateCache.h"

namespace cocos2d {

namespace {

// Read when initWithImage handles an image with alpha; changing it does not affect textures
// already made.
CCTexture2DPixelFormat g_defaultAlphaPixelFormat = kCCTexture2DPixelFormat_Default;

// One format serves as both the internal and the external one, because OpenGL ES 2 requires them
// to match.
struct GLFormat {
    GLenum format;
    GLenum type;
};

// Formats outside the list, such as the PVRTC ones, give false and leave out untouched.
bool glFormatFor(CCTexture2DPixelFormat pf, GLFormat* out) {
    switch (pf) {
        case kCCTexture2DPixelFormat_RGBA8888: *out = {GL_RGBA, GL_UNSIGNED_BYTE}; return true;
        case kCCTexture2DPixelFormat_RGB888: *out = {GL_RGB, GL_UNSIGNED_BYTE}; return true;
        case kCCTexture2DPixelFormat_RGB565: *out = {GL_RGB, GL_UNSIGNED_SHORT_5_6_5}; return true;
        case kCCTexture2DPixelFormat_A8: *out = {GL_ALPHA, GL_UNSIGNED_BYTE}; return true;
        case kCCTexture2DPixelFormat_I8: *out = {GL_LUMINANCE, GL_UNSIGNED_BYTE}; return true;
        case kCCTexture2DPixelFormat_AI88: *out = {GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE}; return true;
        case kCCTexture2DPixelFormat_RGBA4444: *out = {GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4}; return true;
        case kCCTexture2DPixelFormat_RGB5A1: *out = {GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1}; return true;
        default: return false;
    }
}

// Converts 8-bit RGBA or RGB pixels into the packed layout of a format.
std::vector<unsigned char> convertPixels(const unsigned char* src, size_t count, int channels, CCTexture2DPixelFormat pf) {
    std::vector<unsigned char> out;
    // A channel the source lacks reads as 255, so RGB pixels come out fully opaque.
    auto pixel = [&](size_t i, int c) -> unsigned { return c < channels ? src[i * channels + c] : 255u; };
    switch (pf) {
        case kCCTexture2DPixelFormat_RGB565:
        case kCCTexture2DPixelFormat_RGBA4444:
        case kCCTexture2DPixelFormat_RGB5A1: {
            out.resize(count * 2);
            for (size_t i = 0; i < count; ++i) {
                unsigned r = pixel(i, 0), g = pixel(i, 1), b = pixel(i, 2), a = pixel(i, 3);
                uint16_t v = 0;
                // The low bits are cut off. For r 255, g 128, b 0, a 255: RGB565 gives 31, 32, 0
                // and so 0xFC00; RGBA4444 gives 15, 8, 0, 15 and so 0xF80F; RGB5A1 gives 31, 16,
                // 0, 1 and so 0xFC01.
                if (pf == kCCTexture2DPixelFormat_RGB565) v = uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
                else if (pf == kCCTexture2DPixelFormat_RGBA4444) v = uint16_t(((r >> 4) << 12) | ((g >> 4) << 8) | ((b >> 4) << 4) | (a >> 4));
                else v = uint16_t(((r >> 3) << 11) | ((g >> 3) << 6) | ((b >> 3) << 1) | (a >> 7));
                // The value is stored in the machine's own byte order, as GL expects for packed
                // 16-bit types.
                std::memcpy(&out[i * 2], &v, 2);
            }
            break;
        }
        case kCCTexture2DPixelFormat_A8:
            out.resize(count);
            for (size_t i = 0; i < count; ++i) out[i] = static_cast<unsigned char>(pixel(i, 3));
            break;
        case kCCTexture2DPixelFormat_RGB888:
            out.resize(count * 3);
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < 3; ++c) out[i * 3 + c] = static_cast<unsigned char>(pixel(i, c));
            break;
        default:
            out.resize(count * 4);
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < 4; ++c) out[i * 4 + c] = static_cast<unsigned char>(pixel(i, c));
            break;
    }
    return out;
}

}  // namespace

CCTexture2D::CCTexture2D()
    : m_ePixelFormat(kCCTexture2DPixelFormat_Default),
      m_uPixelsWide(0),
      m_uPixelsHigh(0),
      m_uName(0),
      m_fMaxS(0),
      m_fMaxT(0),
      m_tContentSize(),
      m_bHasPremultipliedAlpha(false),
      m_bHasMipmaps(false),
      m_pShaderProgram(nullptr) {}

CCTexture2D::~CCTexture2D() {
    CC_SAFE_RELEASE(m_pShaderProgram);
    releaseGLTexture();
}

void CCTexture2D::releaseGLTexture() {
    if (m_uName) ccGLDeleteTexture(m_uName);
    m_uName = 0;
}

// Smears the highest set bit of x - 1 downwards, then adds one. 100 becomes 99, then 127, then
// 128. The initial subtraction keeps 64 at 64 instead of doubling it. Zero gives 1, and a value
// above the largest power the type can hold wraps to 0.
unsigned long CCTexture2D::ccNextPOT(unsigned long x) {
    if (x == 0) return 1;
    x = x - 1;
    x |= x >> 1;
    x |= x >> 2;
    x |= x >> 4;
    x |= x >> 8;
    x |= x >> 16;
    // A shift by 32 is undefined on a 32-bit type, so it is made only where long is wider.
    if constexpr (sizeof(unsigned long) > 4) x |= x >> 32;
    return x + 1;
}

CCSize CCTexture2D::getContentSize() const { return m_tContentSize; }

void CCTexture2D::setShaderProgram(CCGLProgram* program) {
    // There is no test for the same program, so retaining must come first: releasing first could
    // destroy the program about to be kept.
    CC_SAFE_RETAIN(program);
    CC_SAFE_RELEASE(m_pShaderProgram);
    m_pShaderProgram = program;
}

// Format, size and context are checked before the old texture is freed, so a call rejected there
// leaves the object as it was. An upload error instead leaves it without a texture. Null data is
// passed on and gives storage with undefined pixels.
bool CCTexture2D::initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                               unsigned int pixelsHigh, const CCSize& contentSize) {
    GLFormat gl{};
    if (!glFormatFor(pixelFormat, &gl)) {
        CCLog("CCTexture2D: unsupported pixel format %d", static_cast<int>(pixelFormat));
        return false;
    }
    if (pixelsWide == 0 || pixelsHigh == 0) return false;
    if (!CCGLContext::ensure() || !CCGLContext::isGLThread()) {
        CCLog("CCTexture2D: no GL context on this thread (%s)", CCGLContext::lastError().c_str());
        return false;
    }
    unsigned maxSide = CCConfiguration::sharedConfiguration()->getMaxTextureSize();
    if (pixelsWide > maxSide || pixelsHigh > maxSide) {
        CCLog("WARNING: Image (%u x %u) is bigger than the supported %u x %u", pixelsWide, pixelsHigh,
              maxSide, maxSide);
        return false;
    }
    releaseGLTexture();
    // An error left by earlier calls must not be taken for this upload's.
    for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
    }
    // Rows are tightly packed. At the default alignment of 4, an RGB888 row 5 pixels wide would be
    // read as 16 bytes instead of 15.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &m_uName);
    ccGLBindTexture2D(m_uName);
    // The GL default minifying filter uses mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Plain OpenGL ES 2 requires clamping for textures whose sides are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl.format), static_cast<GLsizei>(pixelsWide),
                 static_cast<GLsizei>(pixelsHigh), 0, gl.format, gl.type, data);
    GLenum err = glGetError();
    if (err != GL_NO_ERROR) {
        CCLog("OpenGL error 0x%04X in %s %s %d", static_cast<unsigned>(err), __FILE__, __FUNCTION__, __LINE__);
        releaseGLTexture();
        return false;
    }
    m_tContentSize = contentSize;
    m_uPixelsWide = pixelsWide;
    m_uPixelsHigh = pixelsHigh;
    m_ePixelFormat = pixelFormat;
    // Share of the texture the content covers: 100 pixels of content in a 128 wide texture give
    // 0.78125.
    m_fMaxS = contentSize.width / static_cast<float>(pixelsWide);
    m_fMaxT = contentSize.height / static_cast<float>(pixelsHigh);
    m_bHasPremultipliedAlpha = false;
    m_bHasMipmaps = false;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture));
    return true;
}

bool CCTexture2D::initWithImage(CCImage* image) {
    if (!image || !image->getData()) {
        CCLog("CCTexture2D. Can't create Texture. UIImage is nil");
        return false;
    }
    unsigned w = image->getWidth(), h = image->getHeight();
    CCTexture2DPixelFormat pf;
    int channels = image->hasAlpha() ? 4 : 3;
    if (image->hasAlpha()) pf = g_defaultAlphaPixelFormat;
    else pf = image->getBitsPerComponent() >= 8 ? kCCTexture2DPixelFormat_RGB888 : kCCTexture2DPixelFormat_RGB565;
    bool ok;
    if ((pf == kCCTexture2DPixelFormat_RGBA8888 && channels == 4) || (pf == kCCTexture2DPixelFormat_RGB888 && channels == 3)) {
        ok = initWithData(image->getData(), pf, w, h, CCSizeMake(float(w), float(h)));
    } else {
        // Widening w first keeps the pixel count from overflowing 32 bits where size_t is wider.
        // The buffer can go after the upload, since glTexImage2D has copied it.
        std::vector<unsigned char> packed = convertPixels(image->getData(), size_t(w) * h, channels, pf);
        ok = initWithData(packed.data(), pf, w, h, CCSizeMake(float(w), float(h)));
    }
    // Must follow initWithData, which resets the flag. CCSpriteBatchNode::setTexture reads it to
    // choose a blend.
    if (ok) m_bHasPremultipliedAlpha = image->isPremultipliedAlpha();
    return ok;
}

void CCTexture2D::setTexParameters(const ccTexParams& params) {
    if (!m_uName) return;
    ccGLBindTexture2D(m_uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(params.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(params.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(params.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(params.wrapT));
}

void CCTexture2D::setAntiAliasTexParameters() {
    // The mipmap filter is chosen only if this is called after generateMipmap, which leaves the
    // filter alone.
    setTexParameters({m_bHasMipmaps ? GLuint(GL_LINEAR_MIPMAP_NEAREST) : GLuint(GL_LINEAR), GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
}

void CCTexture2D::setAliasTexParameters() {
    setTexParameters({m_bHasMipmaps ? GLuint(GL_NEAREST_MIPMAP_NEAREST) : GLuint(GL_NEAREST), GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
}

// Plain OpenGL ES 2 accepts this only for textures with power-of-two sides.
void CCTexture2D::generateMipmap() {
    if (!m_uName) return;
    ccGLBindTexture2D(m_uName);
    glGenerateMipmap(GL_TEXTURE_2D);
    m_bHasMipmaps = true;
}

// Includes the compressed formats, which initWithData does not accept; an unknown value gives 0.
unsigned int CCTexture2D::bitsPerPixelForFormat(CCTexture2DPixelFormat format) {
    switch (format) {
        case kCCTexture2DPixelFormat_RGBA8888: return 32;
        case kCCTexture2DPixelFormat_RGB888: return 24;
        case kCCTexture2DPixelFormat_RGB565:
        case kCCTexture2DPixelFormat_RGBA4444:
        case kCCTexture2DPixelFormat_RGB5A1:
        case kCCTexture2DPixelFormat_AI88: return 16;
        case kCCTexture2DPixelFormat_A8:
        case kCCTexture2DPixelFormat_I8: return 8;
        case kCCTexture2DPixelFormat_PVRTC4: return 4;
        case kCCTexture2DPixelFormat_PVRTC2: return 2;
    }
    return 0;
}

unsigned int CCTexture2D::bitsPerPixelForFormat() const { return bitsPerPixelForFormat(m_ePixelFormat); }

const char* CCTexture2D::stringForFormat() const {
    switch (m_ePixelFormat) {
        case kCCTexture2DPixelFormat_RGBA8888: return "RGBA8888";
        case kCCTexture2DPixelFormat_RGB888: return "RGB888";
        case kCCTexture2DPixelFormat_RGB565: return "RGB565";
        case kCCTexture2DPixelFormat_RGBA4444: return "RGBA4444";
        case kCCTexture2DPixelFormat_RGB5A1: return "RGB5A1";
        case kCCTexture2DPixelFormat_AI88: return "AI88";
        case kCCTexture2DPixelFormat_A8: return "A8";
        case kCCTexture2DPixelFormat_I8: return "I8";
        case kCCTexture2DPixelFormat_PVRTC4: return "PVRTC4";
        case kCCTexture2DPixelFormat_PVRTC2: return "PVRTC2";
    }
    return "unknown";
}

unsigned long CCTexture2D::byteCount() const {
    // Multiplying before dividing matters for formats under 8 bits, whose bits / 8 would be 0. A
    // 256 by 256 RGBA4444 texture gives 65536 * 16 / 8 = 131072 bytes. Mipmap levels are not
    // counted.
    return static_cast<unsigned long>(m_uPixelsWide) * m_uPixelsHigh * bitsPerPixelForFormat() / 8;
}

void CCTexture2D::setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format) { g_defaultAlphaPixelFormat = format; }
CCTexture2DPixelFormat CCTexture2D::defaultAlphaPixelFormat() { return g_defaultAlphaPixelFormat; }
void CCTexture2D::PVRImagesHavePremultipliedAlpha(bool) {}

CCTexturePVR::~CCTexturePVR() {
    // With m_bRetainName set the GL texture outlives this object, and whoever took the name has to
    // delete it.
    if (m_uName && !m_bRetainName) ccGLDeleteTexture(m_uName);
}

}  // namespace cocos2d
