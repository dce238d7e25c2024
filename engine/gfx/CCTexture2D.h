// A GL texture with the engine's pixel formats. Subclasses (the game's deferred-upload textures)
// fill the protected fields themselves.
#pragma once
#include <GLES2/gl2.h>

#include "core/CCObject.h"
#include "core/CCGeometry.h"

namespace cocos2d {

class CCImage;
class CCGLProgram;

typedef enum {
    kCCTexture2DPixelFormat_RGBA8888,
    kCCTexture2DPixelFormat_RGB888,
    kCCTexture2DPixelFormat_RGB565,
    kCCTexture2DPixelFormat_A8,
    kCCTexture2DPixelFormat_I8,
    kCCTexture2DPixelFormat_AI88,
    kCCTexture2DPixelFormat_RGBA4444,
    kCCTexture2DPixelFormat_RGB5A1,
    kCCTexture2DPixelFormat_PVRTC4,
    kCCTexture2DPixelFormat_PVRTC2,
    kCCTexture2DPixelFormat_Default = kCCTexture2DPixelFormat_RGBA8888,
} CCTexture2DPixelFormat;

struct ccTexParams {
    GLuint minFilter;
    GLuint magFilter;
    GLuint wrapS;
    GLuint wrapT;
};

class CCTexture2D : public CCObject {
public:
    CCTexture2D();
    ~CCTexture2D() override;

    // Uploads pixels (tightly packed rows of the format) of pixelsWide × pixelsHigh.
    // False without GL, with a bad size or an unknown format.
    virtual bool initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                              unsigned int pixelsHigh, const CCSize& contentSize);
    // RGBA images take the default alpha format, RGB ones RGB888 (RGB565 below 8 bits).
    virtual bool initWithImage(CCImage* image);

    void releaseData(void* data) { delete[] static_cast<unsigned char*>(data); }

    CCTexture2DPixelFormat getPixelFormat() const { return m_ePixelFormat; }
    unsigned int getPixelsWide() const { return m_uPixelsWide; }
    unsigned int getPixelsHigh() const { return m_uPixelsHigh; }
    GLuint getName() const { return m_uName; }
    GLfloat getMaxS() const { return m_fMaxS; }
    void setMaxS(GLfloat s) { m_fMaxS = s; }
    GLfloat getMaxT() const { return m_fMaxT; }
    void setMaxT(GLfloat t) { m_fMaxT = t; }
    CCSize getContentSize() const;
    const CCSize& getContentSizeInPixels() const { return m_tContentSize; }
    bool hasPremultipliedAlpha() const { return m_bHasPremultipliedAlpha; }
    void setHasPremultipliedAlpha(bool value) { m_bHasPremultipliedAlpha = value; }
    bool hasMipmaps() const { return m_bHasMipmaps; }
    CCGLProgram* getShaderProgram() const { return m_pShaderProgram; }
    void setShaderProgram(CCGLProgram* program);

    void setTexParameters(const ccTexParams& params);
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    void generateMipmap();

    unsigned int bitsPerPixelForFormat() const;
    static unsigned int bitsPerPixelForFormat(CCTexture2DPixelFormat format);
    const char* stringForFormat() const;
    // Bytes the texture holds on the GPU, for the memory check.
    unsigned long byteCount() const;

    static void setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format);
    static CCTexture2DPixelFormat defaultAlphaPixelFormat();
    static void PVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied);

    static unsigned long ccNextPOT(unsigned long x);

protected:
    // Deletes the GL name (when this object owns one) and clears the fields.
    void releaseGLTexture();

    CCTexture2DPixelFormat m_ePixelFormat;
    unsigned int m_uPixelsWide;
    unsigned int m_uPixelsHigh;
    GLuint m_uName;
    GLfloat m_fMaxS;
    GLfloat m_fMaxT;
    CCSize m_tContentSize;
    bool m_bHasPremultipliedAlpha;
    bool m_bHasMipmaps;
    CCGLProgram* m_pShaderProgram;
};

// A PVR texture: the game's own subclass parses the file and uploads the levels.
class CCTexturePVR : public CCObject {
public:
    CCTexturePVR() = default;
    ~CCTexturePVR() override;
    virtual bool initWithContentsOfFile(const char* path) { return false; }

    GLuint getName() const { return m_uName; }
    unsigned int getWidth() const { return m_uWidth; }
    unsigned int getHeight() const { return m_uHeight; }
    bool hasAlpha() const { return m_bHasAlpha; }
    bool hasPremultipliedAlpha() const { return m_bHasPremultipliedAlpha; }
    unsigned int getNumberOfMipmaps() const { return m_uNumberOfMipmaps; }
    CCTexture2DPixelFormat getFormat() const { return m_eFormat; }
    bool isRetainName() const { return m_bRetainName; }
    void setRetainName(bool retainName) { m_bRetainName = retainName; }

protected:
    GLuint m_uName = 0;
    unsigned int m_uWidth = 0;
    unsigned int m_uHeight = 0;
    unsigned int m_uNumberOfMipmaps = 0;
    bool m_bHasAlpha = false;
    bool m_bHasPremultipliedAlpha = false;
    bool m_bRetainName = false;
    CCTexture2DPixelFormat m_eFormat = kCCTexture2DPixelFormat_Default;
};

}  // namespace cocos2d
