// A textured quad node: a texture rectangle or a sprite frame, flips, colour, opacity, blend
// function and shader program ("ShaderPositionTextureColor" by default).
#pragma once
#include <string>

#include "core/CCNode.h"
#include "core/CCProtocols.h"
#include "gfx/CCGLRenderer.h"

namespace cocos2d {

class CCTexture2D;
class CCSpriteFrame;
class CCSpriteBatchNode;

class CCTextureProtocol : public CCBlendProtocol {
public:
    virtual CCTexture2D* getTexture() = 0;
    virtual void setTexture(CCTexture2D* texture) = 0;
};

class CCSprite : public CCNode, public CCRGBAProtocol, public CCTextureProtocol {
public:
    CCSprite();
    ~CCSprite() override;

    static CCSprite* create();
    // Null when the file cannot be loaded.
    static CCSprite* create(const char* fileName);
    static CCSprite* create(const char* fileName, const CCRect& rect);
    static CCSprite* createWithTexture(CCTexture2D* texture);
    static CCSprite* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    static CCSprite* createWithSpriteFrame(CCSpriteFrame* frame);
    // Null when the shared frame cache has no such frame.
    static CCSprite* createWithSpriteFrameName(const char* frameName);

    bool init() override;
    virtual bool initWithTexture(CCTexture2D* texture);
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect);
    virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated);
    virtual bool initWithSpriteFrame(CCSpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const char* frameName);
    virtual bool initWithFile(const char* fileName);
    virtual bool initWithFile(const char* fileName, const CCRect& rect);

    void draw() override;

    // Texture and rectangle
    CCTexture2D* getTexture() override { return m_pobTexture; }
    void setTexture(CCTexture2D* texture) override;
    virtual void setTextureRect(const CCRect& rect);
    virtual void setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize);
    virtual void setVertexRect(const CCRect& rect);
    const CCRect& getTextureRect() const { return m_obRect; }
    bool isTextureRectRotated() const { return m_bRectRotated; }
    const CCPoint& getOffsetPosition() const { return m_obOffsetPosition; }
    const ccV3F_C4B_T2F_Quad& getQuad() const { return m_sQuad; }

    // Frames
    virtual void setDisplayFrame(CCSpriteFrame* frame);
    virtual bool isFrameDisplayed(CCSpriteFrame* frame);
    // A new autoreleased frame describing what is shown now.
    virtual CCSpriteFrame* displayFrame();
    virtual void setDisplayFrameWithAnimationName(const char* animationName, int frameIndex);

    // Flips
    void setFlipX(bool flipX);
    bool isFlipX() const { return m_bFlipX; }
    void setFlipY(bool flipY);
    bool isFlipY() const { return m_bFlipY; }

    // Colour and opacity
    void setColor(const ccColor3B& color) override;
    const ccColor3B& getColor() override { return m_sColor; }
    unsigned char getOpacity() override { return m_nOpacity; }
    void setOpacity(unsigned char opacity) override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() override { return m_bOpacityModifyRGB; }

    // Blending
    void setBlendFunc(ccBlendFunc blendFunc) override { m_sBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_sBlendFunc; }

    // Batch node the sprite is drawn through (its program and blend apply).
    virtual void setBatchNode(CCSpriteBatchNode* batchNode) { m_pobBatchNode = batchNode; }
    virtual CCSpriteBatchNode* getBatchNode() { return m_pobBatchNode; }

protected:
    // The kind of leaf the draw log shows for this node.
    virtual const char* drawKind() const { return "sprite"; }
    void updateColor();
    virtual void setTextureCoords(const CCRect& rect);
    virtual void updateBlendFunc();
    void setDefaultProgram();

    CCTexture2D* m_pobTexture;
    CCSpriteBatchNode* m_pobBatchNode;
    ccBlendFunc m_sBlendFunc;
    CCRect m_obRect;
    bool m_bRectRotated;
    CCPoint m_obOffsetPosition;
    CCPoint m_obUnflippedOffsetPositionFromCenter;
    ccV3F_C4B_T2F_Quad m_sQuad;
    bool m_bOpacityModifyRGB;
    bool m_bFlipX;
    bool m_bFlipY;
    ccColor3B m_sColor;
    unsigned char m_nOpacity;
};

}  // namespace cocos2d
