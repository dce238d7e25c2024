// An offscreen target: nodes visited between begin() and end() draw into its texture, which
// can be read back as an image or shown through its sprite.
#pragma once
#include "core/CCNode.h"
#include "gfx/CCTexture2D.h"

namespace cocos2d {

class CCSprite;
class CCImage;

class CCRenderTexture : public CCNode {
public:
    CCRenderTexture();
    ~CCRenderTexture() override;

    // Null without GL or with a bad size.
    static CCRenderTexture* create(int w, int h, CCTexture2DPixelFormat format = kCCTexture2DPixelFormat_RGBA8888);
    bool initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat format);

    // Draws into the texture until end(); nodes visited meanwhile are placed in the texture's
    // own space (origin bottom-left, in points).
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    void clear(float r, float g, float b, float a);

    CCSprite* getSprite() { return m_pSprite; }
    CCTexture2D* getTexture() { return m_pTexture; }
    // RGBA pixels (8 bits, not premultiplied back), top row first when flipImage; the caller
    // releases the image. Null without GL.
    CCImage* newCCImage(bool flipImage = true);
    bool saveToFile(const char* path);

    void visit() override;

private:
    unsigned int m_uFBO = 0;
    unsigned int m_uDepthStencil = 0;
    int m_nOldFBO = 0;
    int m_oldViewport[4] = {0, 0, 0, 0};
    bool m_oldScissor = false;
    bool m_bBegun = false;
    CCTexture2D* m_pTexture = nullptr;
    CCSprite* m_pSprite = nullptr;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace cocos2d
