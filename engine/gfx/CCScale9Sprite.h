// A sprite frame stretched in nine pieces: corners keep their size, edges and centre stretch
// to the preferred size. Its first child is the batch node holding the pieces.
#pragma once
#include "core/CCNode.h"
#include "core/CCProtocols.h"

namespace cocos2d {
class CCSprite;
class CCSpriteBatchNode;
class CCSpriteFrame;
}  // namespace cocos2d

namespace cocos2d {
namespace extension {

// The class keeps the image (batch node, source rectangle, rotation) apart from the displayed
// size, so the pieces can be cut again at any time without loading the frame anew.
class CCScale9Sprite : public CCNode, public CCRGBAProtocol {
public:
    CCScale9Sprite();
    ~CCScale9Sprite() override;

    static CCScale9Sprite* create();
    static CCScale9Sprite* create(const char* file);
    static CCScale9Sprite* create(const char* file, const CCRect& rect);
    static CCScale9Sprite* create(const char* file, const CCRect& rect, const CCRect& capInsets);
    // Uses the whole texture; the argument order is what sets it apart from the overload taking a
    // rectangle.
    static CCScale9Sprite* create(const CCRect& capInsets, const char* file);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* spriteFrame);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* spriteFrame, const CCRect& capInsets);
    // Null when the shared frame cache has no such frame.
    static CCScale9Sprite* createWithSpriteFrameName(const char* spriteFrameName);
    static CCScale9Sprite* createWithSpriteFrameName(const char* spriteFrameName, const CCRect& capInsets);

    bool init() override;
    virtual bool initWithFile(const char* file, const CCRect& rect, const CCRect& capInsets);
    virtual bool initWithFile(const char* file);
    virtual bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, const CCRect& capInsets);
    virtual bool initWithSpriteFrame(CCSpriteFrame* spriteFrame);
    // False when the frame is missing.
    virtual bool initWithSpriteFrameName(const char* spriteFrameName, const CCRect& capInsets);
    virtual bool initWithSpriteFrameName(const char* spriteFrameName);
    virtual bool initWithBatchNode(CCSpriteBatchNode* batchnode, const CCRect& rect, bool rotated,
                                   const CCRect& capInsets);
    // Replaces the image and resets the content and preferred sizes to the original size. False
    // only for a null batch node.
    virtual bool updateWithBatchNode(CCSpriteBatchNode* batchnode, const CCRect& rect, bool rotated,
                                     const CCRect& capInsets);
    virtual void setSpriteFrame(CCSpriteFrame* spriteFrame);
    // Null when this sprite has no image yet; the result is autoreleased.
    CCScale9Sprite* resizableSpriteWithCapInsets(const CCRect& capInsets);

    void setContentSize(const CCSize& size) override;
    // Also sets the content size, whereas setContentSize leaves the preferred size as it was.
    virtual void setPreferredSize(const CCSize& size);
    virtual CCSize getPreferredSize() { return m_preferredSize; }
    virtual void setCapInsets(const CCRect& capInsets);
    // The insets as they were last passed in, so an empty rectangle is returned as such even
    // though the pieces were cut in thirds.
    virtual CCRect getCapInsets() { return m_capInsets; }
    const CCSize& getOriginalSize() const { return m_originalSize; }
    // Each inset setter cuts the pieces again at once when an image is present, so four calls mean
    // four rebuilds; setCapInsets does it in one.
    void setInsetLeft(float v);
    void setInsetTop(float v);
    void setInsetRight(float v);
    void setInsetBottom(float v);
    float getInsetLeft() const { return m_insetLeft; }
    float getInsetTop() const { return m_insetTop; }
    float getInsetRight() const { return m_insetRight; }
    float getInsetBottom() const { return m_insetBottom; }

    void setColor(const ccColor3B& color) override;
    const ccColor3B& getColor() override { return m_tColor; }
    unsigned char getOpacity() override { return m_cOpacity; }
    void setOpacity(unsigned char opacity) override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() override { return m_bIsOpacityModifyRGB; }

    CCSpriteBatchNode* getBatchNode() { return m_scale9Image; }

protected:
    // Derives the cap insets from the four border fields and applies them.
    void updateCapInset();
    // Needs m_originalSize, the border fields and the content size to be current.
    void updatePositions();
    void applyColorAndOpacity();

    // Retained here as well as by the node tree; null until an image is set.
    CCSpriteBatchNode* m_scale9Image;
    // Indexed from bottom left to top right, row by row. Entries are retained, and null where a
    // part has no area.
    CCSprite* m_pieces[9];
    // Source area in the texture, never the empty rectangle that stood for the whole texture.
    CCRect m_spriteRect;
    bool m_spriteFrameRotated;
    CCRect m_capInsets;
    // The insets after the default split in thirds has been filled in, but before clamping.
    CCRect m_capInsetsInternal;
    CCSize m_originalSize;
    CCSize m_preferredSize;
    // Border widths really used for the last cut, in units of the source rectangle.
    float m_insetLeft, m_insetTop, m_insetRight, m_insetBottom;
    ccColor3B m_tColor;
    unsigned char m_cOpacity;
    bool m_bIsOpacityModifyRGB;
    bool m_positionsAreDirty;
};

}  // namespace extension
}  // namespace cocos2d
