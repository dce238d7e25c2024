/*
 * Builds and draws one textured quad. The init methods set the defaults, the texture and then its
 * rectangle, and setTextureRect turns the rectangle, trim offset and flips into corner positions
 * and texture coordinates. Colour and opacity changes rewrite only the corner colours. The quad is
 * therefore always ready when draw hands it to the renderer, and any change to a field it depends
 * on has to go through the method that refreshes it.
 */
#include "gfx/CCSprite.h"

#include <cstring>
#include <utility>

#include <GLES2/gl2.h>

#include "gfx/CCAnimation.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCSpriteBatchNode.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"

namespace cocos2d {

namespace {

// Takes an init callback; on success the sprite is autoreleased, on failure it is deleted and null
// is returned.
template <class Init>
CCSprite* make(Init init) {
    auto* sprite = new CCSprite();
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

}  // namespace

CCSprite::CCSprite()
    : m_pobTexture(nullptr),
      m_pobBatchNode(nullptr),
      m_sBlendFunc{CC_BLEND_SRC, CC_BLEND_DST},
      m_obRect(),
      m_bRectRotated(false),
      m_obOffsetPosition(),
      m_obUnflippedOffsetPositionFromCenter(),
      m_sQuad(),
      m_bOpacityModifyRGB(true),
      m_bFlipX(false),
      m_bFlipY(false),
      m_sColor(ccWHITE),
      m_nOpacity(255) {
    CCGLRenderer::ensureInstalled();
}

// Only the texture is owned. The batch node is a plain pointer that is not retained.
CCSprite::~CCSprite() { CC_SAFE_RELEASE(m_pobTexture); }

CCSprite* CCSprite::create() {
    return make([](CCSprite* s) { return s->init(); });
}

CCSprite* CCSprite::create(const char* fileName) {
    return make([&](CCSprite* s) { return s->initWithFile(fileName); });
}

CCSprite* CCSprite::create(const char* fileName, const CCRect& rect) {
    return make([&](CCSprite* s) { return s->initWithFile(fileName, rect); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture) {
    return make([&](CCSprite* s) { return s->initWithTexture(texture); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture, const CCRect& rect) {
    return make([&](CCSprite* s) { return s->initWithTexture(texture, rect); });
}

CCSprite* CCSprite::createWithSpriteFrame(CCSpriteFrame* frame) {
    return make([&](CCSprite* s) { return s->initWithSpriteFrame(frame); });
}

CCSprite* CCSprite::createWithSpriteFrameName(const char* frameName) {
    return make([&](CCSprite* s) { return s->initWithSpriteFrameName(frameName); });
}

// A sprite without a texture is valid: it has an empty rectangle, and a texture can be set later.
bool CCSprite::init() { return initWithTexture(nullptr, CCRectZero); }

bool CCSprite::initWithTexture(CCTexture2D* texture) {
    if (!texture) return false;
    CCRect rect = CCRectZero;
    rect.size = texture->getContentSize();
    return initWithTexture(texture, rect);
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect) { return initWithTexture(texture, rect, false); }

void CCSprite::setDefaultProgram() {
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
}

// The init variants end up here. Defaults come first because setTexture may replace the blend
// function and opacity mode to suit the texture, and the rectangle comes last because its
// coordinates are divided by the texture's size.
bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated) {
    if (!CCNode::init()) return false;
    m_pobBatchNode = nullptr;
    m_bOpacityModifyRGB = true;
    m_nOpacity = 255;
    m_sColor = ccWHITE;
    m_sBlendFunc = {CC_BLEND_SRC, CC_BLEND_DST};
    m_bFlipX = m_bFlipY = false;
    setAnchorPoint(ccp(0.5f, 0.5f));
    m_obOffsetPosition = CCPointZero;
    std::memset(&m_sQuad, 0, sizeof m_sQuad);
    m_sQuad.bl.color = m_sQuad.br.color = m_sQuad.tl.color = m_sQuad.tr.color = ccc4(255, 255, 255, 255);
    setDefaultProgram();
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

// The first call sets up a plain sprite; setDisplayFrame then adds what it leaves out, namely
// rotation, trim offset and untrimmed size.
bool CCSprite::initWithSpriteFrame(CCSpriteFrame* frame) {
    if (!frame) return false;
    bool ok = initWithTexture(frame->getTexture(), frame->getRect());
    setDisplayFrame(frame);
    return ok;
}

bool CCSprite::initWithSpriteFrameName(const char* frameName) {
    if (!frameName) return false;
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    return frame && initWithSpriteFrame(frame);
}

bool CCSprite::initWithFile(const char* fileName) {
    if (!fileName) return false;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileName);
    return texture && initWithTexture(texture);
}

bool CCSprite::initWithFile(const char* fileName, const CCRect& rect) {
    if (!fileName) return false;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileName);
    return texture && initWithTexture(texture, rect);
}

// Does not touch the rectangle or the texture coordinates, so a texture of another size needs a
// setTextureRect call afterwards, as setDisplayFrame makes.
void CCSprite::setTexture(CCTexture2D* texture) {
    if (m_pobTexture != texture) {
        // Retained before the old texture is released, so the new one cannot be lost if the old
        // one held it.
        CC_SAFE_RETAIN(texture);
        CC_SAFE_RELEASE(m_pobTexture);
        m_pobTexture = texture;
        updateBlendFunc();
    }
}

// Matches blending to the pixel format. With straight alpha the blend multiplies by alpha itself,
// so the vertex colour must not be multiplied too; with premultiplied alpha the vertex colour has
// to be. A blend function set by hand is replaced when the texture changes.
void CCSprite::updateBlendFunc() {
    if (!m_pobTexture || !m_pobTexture->hasPremultipliedAlpha()) {
        m_sBlendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(false);
    } else {
        m_sBlendFunc = {CC_BLEND_SRC, CC_BLEND_DST};
        setOpacityModifyRGB(true);
    }
}

void CCSprite::setTextureRect(const CCRect& rect) { setTextureRect(rect, false, rect.size); }

// rect is the trimmed area in the texture and untrimmedSize the size before trimming, which
// becomes the content size. A 60 by 40 rect in a 100 by 80 frame with offset (5, -10) gets x = 5 +
// 20 = 25 and y = -10 + 20 = 10, so the quad spans (25, 10) to (85, 50). With flipX the x offset
// is negated and the quad starts at 15.
void CCSprite::setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize) {
    // Set before setTextureCoords, which picks its corner mapping by this flag.
    m_bRectRotated = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);

    // The offset is measured from centre to centre, so a flip mirrors it by changing its sign; the
    // half difference of the sizes then turns it into a bottom-left corner.
    CCPoint relativeOffset = m_obUnflippedOffsetPositionFromCenter;
    if (m_bFlipX) relativeOffset.x = -relativeOffset.x;
    if (m_bFlipY) relativeOffset.y = -relativeOffset.y;
    m_obOffsetPosition.x = relativeOffset.x + (m_obContentSize.width - m_obRect.size.width) / 2;
    m_obOffsetPosition.y = relativeOffset.y + (m_obContentSize.height - m_obRect.size.height) / 2;

    float x1 = m_obOffsetPosition.x, y1 = m_obOffsetPosition.y;
    float x2 = x1 + m_obRect.size.width, y2 = y1 + m_obRect.size.height;
    m_sQuad.bl.x = x1; m_sQuad.bl.y = y1; m_sQuad.bl.z = 0;
    m_sQuad.br.x = x2; m_sQuad.br.y = y1; m_sQuad.br.z = 0;
    m_sQuad.tl.x = x1; m_sQuad.tl.y = y2; m_sQuad.tl.z = 0;
    m_sQuad.tr.x = x2; m_sQuad.tr.y = y2; m_sQuad.tr.z = 0;
}

void CCSprite::setVertexRect(const CCRect& rect) { m_obRect = rect; }

void CCSprite::setTextureCoords(const CCRect& rect) {
    CCTexture2D* texture = m_pobTexture;
    // Without a texture the coordinates span the full 0 to 1 range, with v = 0 at the top, and
    // nothing is divided.
    if (!texture) {
        m_sQuad.bl.u = m_sQuad.tl.u = 0;
        m_sQuad.br.u = m_sQuad.tr.u = 1;
        m_sQuad.bl.v = m_sQuad.br.v = 1;
        m_sQuad.tl.v = m_sQuad.tr.v = 0;
        return;
    }
    float atlasWidth = float(texture->getPixelsWide());
    float atlasHeight = float(texture->getPixelsHigh());
    float left, right, top, bottom;
    // A rotated frame lies on its side in the atlas while rect.size holds its upright size, so
    // height is measured along u and width along v. For rect (10, 20, 60, 40) in a 200 by 200
    // atlas, u runs from 0.05 to 0.25 and v from 0.1 to 0.4.
    if (m_bRectRotated) {
        left = rect.origin.x / atlasWidth;
        right = (rect.origin.x + rect.size.height) / atlasWidth;
        top = rect.origin.y / atlasHeight;
        bottom = (rect.origin.y + rect.size.width) / atlasHeight;
        // The sprite's horizontal axis runs along v here, so flipX swaps top and bottom and flipY
        // swaps left and right, the reverse of the upright case.
        if (m_bFlipX) std::swap(top, bottom);
        if (m_bFlipY) std::swap(left, right);
        m_sQuad.bl.u = left; m_sQuad.bl.v = top;
        m_sQuad.br.u = left; m_sQuad.br.v = bottom;
        m_sQuad.tl.u = right; m_sQuad.tl.v = top;
        m_sQuad.tr.u = right; m_sQuad.tr.v = bottom;
    } else {
        left = rect.origin.x / atlasWidth;
        right = (rect.origin.x + rect.size.width) / atlasWidth;
        top = rect.origin.y / atlasHeight;
        bottom = (rect.origin.y + rect.size.height) / atlasHeight;
        if (m_bFlipX) std::swap(left, right);
        if (m_bFlipY) std::swap(top, bottom);
        m_sQuad.bl.u = left; m_sQuad.bl.v = bottom;
        m_sQuad.br.u = right; m_sQuad.br.v = bottom;
        m_sQuad.tl.u = left; m_sQuad.tl.v = top;
        m_sQuad.tr.u = right; m_sQuad.tr.v = top;
    }
}

void CCSprite::draw() {
    CCGLProgram* program = getShaderProgram();
    ccBlendFunc blend = m_sBlendFunc;
    if (m_pobBatchNode) {
        // Drawn through the batch: its program and blend apply, as the game sets them there.
        if (CCGLProgram* batchProgram = m_pobBatchNode->getShaderProgram()) program = batchProgram;
        // The batch's blend function always wins, while its program is used only if it has one.
        // The texture stays the sprite's own.
        blend = m_pobBatchNode->getBlendFunc();
    }
    CCGLRenderer::sharedRenderer()->drawQuads(this, drawKind(), &m_sQuad, 1, m_pobTexture, program, blend, m_nOpacity);
}

void CCSprite::setDisplayFrame(CCSpriteFrame* frame) {
    if (!frame) return;
    // Must precede setTextureRect, which places the quad from this offset.
    m_obUnflippedOffsetPositionFromCenter = frame->getOffset();
    CCTexture2D* texture = frame->getTexture();
    if (texture != m_pobTexture) setTexture(texture);
    m_bRectRotated = frame->isRotated();
    setTextureRect(frame->getRect(), m_bRectRotated, frame->getOriginalSize());
}

// Compares rectangle, texture and offset; rotation and untrimmed size are not looked at.
bool CCSprite::isFrameDisplayed(CCSpriteFrame* frame) {
    if (!frame) return false;
    CCRect r = frame->getRect();
    return r.equals(m_obRect) && frame->getTexture() == m_pobTexture &&
           frame->getOffset().equals(m_obUnflippedOffsetPositionFromCenter);
}

// Records the unflipped offset, so showing the frame again on a flipped sprite does not mirror it
// twice.
CCSpriteFrame* CCSprite::displayFrame() {
    return CCSpriteFrame::createWithTexture(m_pobTexture, m_obRect, m_bRectRotated, m_obUnflippedOffsetPositionFromCenter,
                                            m_obContentSize);
}

// An unknown animation or an index outside its frames leaves the sprite unchanged. Negative values
// are refused before the cast to unsigned.
void CCSprite::setDisplayFrameWithAnimationName(const char* animationName, int frameIndex) {
    CCAnimation* animation = CCAnimationCache::sharedAnimationCache()->animationByName(animationName);
    if (!animation || frameIndex < 0) return;
    CCArray* frames = animation->getFrames();
    if (!frames || unsigned(frameIndex) >= frames->count()) return;
    auto* animationFrame = static_cast<CCAnimationFrame*>(frames->objectAtIndex(unsigned(frameIndex)));
    setDisplayFrame(animationFrame->getSpriteFrame());
}

void CCSprite::setFlipX(bool flipX) {
    if (m_bFlipX == flipX) return;
    m_bFlipX = flipX;
    // Rebuilds the quad from the stored rectangle and size, since a flip changes both the texture
    // coordinates and the trim offset.
    setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
}

void CCSprite::setFlipY(bool flipY) {
    if (m_bFlipY == flipY) return;
    m_bFlipY = flipY;
    setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
}

// Writes one colour to the four corners. With premultiplied colour the channels are scaled by
// opacity: red 200 at opacity 128 becomes 200 * 128 / 255 = 100, rounded down. m_sColor keeps the
// unscaled value, so repeated opacity changes lose nothing.
void CCSprite::updateColor() {
    ccColor4B color4 = ccc4(m_sColor.r, m_sColor.g, m_sColor.b, m_nOpacity);
    if (m_bOpacityModifyRGB) {
        color4.r = static_cast<unsigned char>(color4.r * m_nOpacity / 255);
        color4.g = static_cast<unsigned char>(color4.g * m_nOpacity / 255);
        color4.b = static_cast<unsigned char>(color4.b * m_nOpacity / 255);
    }
    m_sQuad.bl.color = m_sQuad.br.color = m_sQuad.tl.color = m_sQuad.tr.color = color4;
}

void CCSprite::setColor(const ccColor3B& color) {
    m_sColor = color;
    updateColor();
}

void CCSprite::setOpacity(unsigned char opacity) {
    m_nOpacity = opacity;
    updateColor();
}

// Refreshes the corners at once, because the same colour and opacity give different vertex values
// in the two modes.
void CCSprite::setOpacityModifyRGB(bool modify) {
    m_bOpacityModifyRGB = modify;
    updateColor();
}

}  // namespace cocos2d
