/*
 * Cuts a texture rectangle into a three by three grid and lays the pieces out so that a sprite can
 * be resized without distorting its corners. The factories and init methods lead to
 * updateWithBatchNode, which does the cutting, creates the piece sprites inside a batch node and
 * records the four border widths. updatePositions then reads those borders and the content size to
 * place and scale the pieces, and runs again on every resize. Changing the insets or the frame
 * rebuilds the pieces, so pointers to old pieces must not be kept across such calls.
 */
#include "gfx/CCScale9Sprite.h"

#include <algorithm>

#include "gfx/CCSprite.h"
#include "gfx/CCSpriteBatchNode.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"

namespace cocos2d {
namespace extension {

namespace {

enum Piece { kBottomLeft, kBottom, kBottomRight, kLeft, kCentre, kRight, kTopLeft, kTop, kTopRight };

// Shared by the factories: init returns true to hand out an autoreleased sprite, or false to have
// the half-built one deleted and null returned.
template <class Init>
CCScale9Sprite* make(Init init) {
    auto* s = new CCScale9Sprite();
    if (init(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

}  // namespace

CCScale9Sprite::CCScale9Sprite()
    : m_scale9Image(nullptr),
      m_pieces{},
      m_spriteFrameRotated(false),
      m_insetLeft(0),
      m_insetTop(0),
      m_insetRight(0),
      m_insetBottom(0),
      m_tColor(ccWHITE),
      m_cOpacity(255),
      m_bIsOpacityModifyRGB(false),
      m_positionsAreDirty(false) {}

// The sprite holds its own reference to the pieces and the batch node, besides those held by the
// node tree, so both are dropped here.
CCScale9Sprite::~CCScale9Sprite() {
    for (auto*& piece : m_pieces) CC_SAFE_RELEASE_NULL(piece);
    CC_SAFE_RELEASE(m_scale9Image);
}

CCScale9Sprite* CCScale9Sprite::create() {
    return make([](CCScale9Sprite* s) { return s->init(); });
}
CCScale9Sprite* CCScale9Sprite::create(const char* file) {
    return make([&](CCScale9Sprite* s) { return s->initWithFile(file); });
}
CCScale9Sprite* CCScale9Sprite::create(const char* file, const CCRect& rect) {
    return make([&](CCScale9Sprite* s) { return s->initWithFile(file, rect, CCRectZero); });
}
CCScale9Sprite* CCScale9Sprite::create(const char* file, const CCRect& rect, const CCRect& capInsets) {
    return make([&](CCScale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}
CCScale9Sprite* CCScale9Sprite::create(const CCRect& capInsets, const char* file) {
    return make([&](CCScale9Sprite* s) { return s->initWithFile(file, CCRectZero, capInsets); });
}
CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* frame) {
    return make([&](CCScale9Sprite* s) { return s->initWithSpriteFrame(frame); });
}
CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets) {
    return make([&](CCScale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}
CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* name) {
    return make([&](CCScale9Sprite* s) { return s->initWithSpriteFrameName(name); });
}
CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* name, const CCRect& capInsets) {
    return make([&](CCScale9Sprite* s) { return s->initWithSpriteFrameName(name, capInsets); });
}

bool CCScale9Sprite::init() { return initWithBatchNode(nullptr, CCRectZero, false, CCRectZero); }

bool CCScale9Sprite::initWithFile(const char* file, const CCRect& rect, const CCRect& capInsets) {
    CCTexture2D* texture = file ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
    if (!texture) return false;
    CCRect r = rect;
    // A rectangle without area stands for the whole texture; the factory that takes only insets
    // and a file relies on this.
    if (r.size.width <= 0 || r.size.height <= 0) r = CCRect(0, 0, texture->getContentSize().width, texture->getContentSize().height);
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(texture, 9);
    return initWithBatchNode(batch, r, false, capInsets);
}

bool CCScale9Sprite::initWithFile(const char* file) { return initWithFile(file, CCRectZero, CCRectZero); }

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets) {
    if (!frame || !frame->getTexture()) return false;
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(frame->getTexture(), 9);
    return initWithBatchNode(batch, frame->getRect(), frame->isRotated(), capInsets);
}

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* frame) { return initWithSpriteFrame(frame, CCRectZero); }

bool CCScale9Sprite::initWithSpriteFrameName(const char* name, const CCRect& capInsets) {
    if (!name) return false;
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    // A name the cache does not know gives false here, which the factories turn into null.
    return frame && initWithSpriteFrame(frame, capInsets);
}

bool CCScale9Sprite::initWithSpriteFrameName(const char* name) { return initWithSpriteFrameName(name, CCRectZero); }

// A null batch node still succeeds and leaves an empty node with no pieces. init() uses this, and
// setSpriteFrame can supply the image later.
bool CCScale9Sprite::initWithBatchNode(CCSpriteBatchNode* batchnode, const CCRect& rect, bool rotated,
                                       const CCRect& capInsets) {
    if (!CCNode::init()) return false;
    setAnchorPoint(ccp(0.5f, 0.5f));
    if (batchnode) updateWithBatchNode(batchnode, rect, rotated, capInsets);
    return true;
}

// Rebuilds everything that depends on the image: batch node, source rectangle, insets, pieces and
// sizes. Content size and preferred size go back to the size of the source rectangle, so callers
// that want to keep the present size must save it and set it again, as setCapInsets and
// setSpriteFrame do.
bool CCScale9Sprite::updateWithBatchNode(CCSpriteBatchNode* batchnode, const CCRect& originalRect, bool rotated,
                                         const CCRect& capInsets) {
    if (!batchnode) return false;
    // Drops only this class's references; the old pieces leave the batch node in
    // removeAllChildrenWithCleanup below.
    for (auto*& piece : m_pieces) CC_SAFE_RELEASE_NULL(piece);
    // setCapInsets passes the present batch node back in. It must then stay retained and attached,
    // so the swap is done only for a different one.
    if (m_scale9Image != batchnode) {
        if (m_scale9Image) {
            m_scale9Image->removeFromParentAndCleanup(true);
            m_scale9Image->release();
        }
        batchnode->retain();
        m_scale9Image = batchnode;
    }
    m_scale9Image->removeAllChildrenWithCleanup(true);
    if (!m_scale9Image->getParent()) {
        // Kept first among the children: the game finds it as the first child.
        addChild(m_scale9Image, 0);
        m_scale9Image->setOrderOfArrival(0);
    }
    m_capInsets = capInsets;
    m_spriteFrameRotated = rotated;
    CCRect rect = originalRect;
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        CCSize t = m_scale9Image->getTexture() ? m_scale9Image->getTexture()->getContentSize() : CCSizeZero;
        rect = CCRect(0, 0, t.width, t.height);
    }
    // Kept after the whole-texture fallback, so a later change of insets cuts the same area again.
    m_spriteRect = rect;
    m_originalSize = rect.size;
    m_preferredSize = m_originalSize;
    m_capInsetsInternal = capInsets;
    // Insets without a positive centre mean an even split: a 30 by 30 rectangle gets borders of 10
    // and a centre of 10 by 10.
    if (m_capInsetsInternal.size.width <= 0 || m_capInsetsInternal.size.height <= 0)
        m_capInsetsInternal = CCRect(rect.size.width / 3, rect.size.height / 3, rect.size.width / 3, rect.size.height / 3);

    float w = rect.size.width, h = rect.size.height;
    // Clamping keeps the cuts inside the rectangle and the borders at zero or more. With a width
    // of 40, an inset origin of 50 gives l = 40, cw = 0 and r = 0.
    float l = std::clamp(m_capInsetsInternal.origin.x, 0.0f, w);
    float cw = std::clamp(m_capInsetsInternal.size.width, 0.0f, w - l);
    float t = std::clamp(m_capInsetsInternal.origin.y, 0.0f, h);
    float ch = std::clamp(m_capInsetsInternal.size.height, 0.0f, h - t);
    // What is left after the top-left border and the centre. A 40 by 30 rectangle with insets (10,
    // 5, 20, 15) gives l = 10, cw = 20, r = 10 and t = 5, ch = 15, b = 10, so the bottom row is
    // read from y0 + 20 and the top row from y0.
    float r = w - l - cw, b = h - t - ch;
    float x0 = rect.origin.x, y0 = rect.origin.y;
    CCTexture2D* texture = m_scale9Image->getTexture();

    // Rows of the texture run top-down; the pieces are named as they sit on screen.
    const CCRect rects[9] = {
        CCRect(x0, y0 + t + ch, l, b),      CCRect(x0 + l, y0 + t + ch, cw, b), CCRect(x0 + l + cw, y0 + t + ch, r, b),
        CCRect(x0, y0 + t, l, ch),          CCRect(x0 + l, y0 + t, cw, ch),     CCRect(x0 + l + cw, y0 + t, r, ch),
        CCRect(x0, y0, l, t),               CCRect(x0 + l, y0, cw, t),          CCRect(x0 + l + cw, y0, r, t),
    };
    for (int i = 0; i < 9; ++i) {
        if (rotated) {
            // A rotated frame is stretched whole; only its centre piece is used.
            if (i != kCentre) continue;
            m_pieces[i] = new CCSprite();
            m_pieces[i]->initWithTexture(texture, rect, true);
        } else {
            // A part without area gets no sprite and its slot stays null, which is why the loops
            // over m_pieces test for null.
            if (rects[i].size.width <= 0 || rects[i].size.height <= 0) continue;
            m_pieces[i] = new CCSprite();
            m_pieces[i]->initWithTexture(texture, rects[i]);
        }
        m_pieces[i]->setAnchorPoint(CCPointZero);
        m_scale9Image->addChild(m_pieces[i], 0, i);
    }
    // Must be stored before updatePositions, which lays the pieces out from these values.
    m_insetLeft = l;
    m_insetTop = t;
    m_insetRight = r;
    m_insetBottom = b;
    // The base version is called because the override would also run updatePositions, which
    // follows here anyway.
    CCNode::setContentSize(m_originalSize);
    updatePositions();
    applyColorAndOpacity();
    return true;
}

// Corners keep scale 1, the middle column stretches in x and the middle row in y. With borders l =
// 10, r = 10, t = 5, b = 10 and a 20 by 15 centre, a size of 100 by 60 gives a centre of 80 by 45,
// so sx = 4 and sy = 3; the right column starts at x = 90 and the top row at y = 55.
void CCScale9Sprite::updatePositions() {
    CCSize size = m_obContentSize;
    // A rotated frame has just the centre piece, which covers the full size, so borders play no
    // part and its corners stretch too.
    if (m_spriteFrameRotated) {
        if (CCSprite* c = m_pieces[kCentre]) {
            c->setPosition(CCPointZero);
            c->setScaleX(m_originalSize.width > 0 ? size.width / m_originalSize.width : 0);
            c->setScaleY(m_originalSize.height > 0 ? size.height / m_originalSize.height : 0);
        }
        return;
    }
    float l = m_insetLeft, r = m_insetRight, t = m_insetTop, b = m_insetBottom;
    float cw = m_originalSize.width - l - r, ch = m_originalSize.height - t - b;
    // Below the sum of the borders the centre shrinks to nothing while the corners keep their
    // size, so the pieces then reach beyond the content size.
    float centreW = std::max(0.0f, size.width - l - r);
    float centreH = std::max(0.0f, size.height - t - b);
    float sx = cw > 0 ? centreW / cw : 0, sy = ch > 0 ? centreH / ch : 0;
    const CCPoint positions[9] = {
        ccp(0, 0), ccp(l, 0), ccp(l + centreW, 0),
        ccp(0, b), ccp(l, b), ccp(l + centreW, b),
        ccp(0, b + centreH), ccp(l, b + centreH), ccp(l + centreW, b + centreH),
    };
    for (int i = 0; i < 9; ++i) {
        CCSprite* piece = m_pieces[i];
        if (!piece) continue;
        piece->setPosition(positions[i]);
        // Piece order runs left to right from the bottom row, so the remainder is the column and
        // the quotient the row: piece 5 is the right column of the middle row.
        int column = i % 3, row = i / 3;
        piece->setScaleX(column == 1 ? sx : 1.0f);
        piece->setScaleY(row == 1 ? sy : 1.0f);
    }
}

void CCScale9Sprite::setContentSize(const CCSize& size) {
    CCNode::setContentSize(size);
    updatePositions();
}

void CCScale9Sprite::setPreferredSize(const CCSize& size) {
    m_preferredSize = size;
    setContentSize(size);
}

// Recuts the same source rectangle with new insets at the present size. Without a batch node there
// is nothing to cut and only the value is stored.
void CCScale9Sprite::setCapInsets(const CCRect& capInsets) {
    if (!m_scale9Image) {
        m_capInsets = capInsets;
        return;
    }
    // Taken before the rebuild, which resets the content size to the original one.
    CCSize size = m_obContentSize;
    updateWithBatchNode(m_scale9Image, m_spriteRect, m_spriteFrameRotated, capInsets);
    setContentSize(size);
    m_preferredSize = size;
}

// Turns the four borders into a centre rectangle. For a 30 by 30 sprite with borders of 10,
// setting the left one to 5 gives (5, 10, 15, 10). Borders that leave no positive centre end in
// the even split of updateWithBatchNode, which also overwrites the border fields.
void CCScale9Sprite::updateCapInset() {
    CCRect insets;
    if (!(m_insetLeft == 0 && m_insetTop == 0 && m_insetRight == 0 && m_insetBottom == 0))
        insets = CCRect(m_insetLeft, m_insetTop, m_spriteRect.size.width - m_insetLeft - m_insetRight,
                        m_spriteRect.size.height - m_insetTop - m_insetBottom);
    setCapInsets(insets);
}

void CCScale9Sprite::setInsetLeft(float v) { m_insetLeft = v; updateCapInset(); }
void CCScale9Sprite::setInsetTop(float v) { m_insetTop = v; updateCapInset(); }
void CCScale9Sprite::setInsetRight(float v) { m_insetRight = v; updateCapInset(); }
void CCScale9Sprite::setInsetBottom(float v) { m_insetBottom = v; updateCapInset(); }

// Swaps in another frame and goes back to the default insets. The present size is kept if it has
// area; otherwise the sprite takes the size of the new frame.
void CCScale9Sprite::setSpriteFrame(CCSpriteFrame* spriteFrame) {
    if (!spriteFrame || !spriteFrame->getTexture()) return;
    CCSize size = m_obContentSize;
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(spriteFrame->getTexture(), 9);
    updateWithBatchNode(batch, spriteFrame->getRect(), spriteFrame->isRotated(), CCRectZero);
    if (size.width > 0 && size.height > 0) setPreferredSize(size);
}

// Builds a new sprite from the same texture area with other insets. It gets its own batch node,
// starts at the original size, and does not take over colour or opacity. Null when this sprite has
// no image.
CCScale9Sprite* CCScale9Sprite::resizableSpriteWithCapInsets(const CCRect& capInsets) {
    auto* copy = new CCScale9Sprite();
    if (!m_scale9Image || !copy->initWithBatchNode(CCSpriteBatchNode::createWithTexture(m_scale9Image->getTexture(), 9),
                                                   m_spriteRect, m_spriteFrameRotated, capInsets)) {
        delete copy;
        return nullptr;
    }
    copy->autorelease();
    return copy;
}

// Also called after a rebuild, because new pieces start white and opaque.
void CCScale9Sprite::applyColorAndOpacity() {
    for (CCSprite* piece : m_pieces) {
        if (!piece) continue;
        piece->setColor(m_tColor);
        piece->setOpacity(m_cOpacity);
    }
}

void CCScale9Sprite::setColor(const ccColor3B& color) {
    m_tColor = color;
    applyColorAndOpacity();
}

void CCScale9Sprite::setOpacity(unsigned char opacity) {
    m_cOpacity = opacity;
    applyColorAndOpacity();
}

void CCScale9Sprite::setOpacityModifyRGB(bool modify) {
    m_bIsOpacityModifyRGB = modify;
    for (CCSprite* piece : m_pieces)
        if (piece) piece->setOpacityModifyRGB(modify);
}

}  // namespace extension
}  // namespace cocos2d
