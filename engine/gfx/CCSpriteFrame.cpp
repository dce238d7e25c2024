/*
 * Describes a region of a texture either by a texture pointer or by a file name that is resolved
 * on request. The short init methods and factories fill in no rotation, no offset and an original
 * size equal to the rect's, then use the long forms. Points and pixels receive the same numbers in
 * the init methods. getTexture prefers the held pointer and otherwise asks the texture cache by
 * name.
 */
#include "gfx/CCSpriteFrame.h"

#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"

namespace cocos2d {

CCSpriteFrame::~CCSpriteFrame() { CC_SAFE_RELEASE(m_pobTexture); }

CCSpriteFrame* CCSpriteFrame::create(const char* filename, const CCRect& rect) {
    auto* frame = new CCSpriteFrame();
    frame->initWithTextureFilename(filename, rect);
    frame->autorelease();
    return frame;
}

CCSpriteFrame* CCSpriteFrame::create(const char* filename, const CCRect& rect, bool rotated, const CCPoint& offset,
                                     const CCSize& originalSize) {
    auto* frame = new CCSpriteFrame();
    frame->initWithTextureFilename(filename, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rect) {
    auto* frame = new CCSpriteFrame();
    frame->initWithTexture(texture, rect);
    frame->autorelease();
    return frame;
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated,
                                                const CCPoint& offset, const CCSize& originalSize) {
    auto* frame = new CCSpriteFrame();
    frame->initWithTexture(texture, rect, rotated, offset, originalSize);
    frame->autorelease();
    return frame;
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* texture, const CCRect& rect) {
    // A 32 by 48 rect thus gets an original size of 32 by 48 and a zero offset, meaning nothing
    // was trimmed.
    return initWithTexture(texture, rect, false, CCPointZero, rect.size);
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated, const CCPoint& offset,
                                    const CCSize& originalSize) {
    setTexture(texture);
    m_obRectInPixels = m_obRect = rect;
    m_obOffsetInPixels = m_obOffset = offset;
    m_obOriginalSizeInPixels = m_obOriginalSize = originalSize;
    m_bRotated = rotated;
    return true;
}

bool CCSpriteFrame::initWithTextureFilename(const char* filename, const CCRect& rect) {
    return initWithTextureFilename(filename, rect, false, CCPointZero, rect.size);
}

bool CCSpriteFrame::initWithTextureFilename(const char* filename, const CCRect& rect, bool rotated,
                                            const CCPoint& offset, const CCSize& originalSize) {
    // Dropping the held texture makes getTexture go by the new name; a kept pointer would win over
    // it.
    CC_SAFE_RELEASE_NULL(m_pobTexture);
    // Building a std::string from a null pointer is undefined, hence the substitute.
    m_strTextureFilename = filename ? filename : "";
    m_obRectInPixels = m_obRect = rect;
    m_obOffsetInPixels = m_obOffset = offset;
    m_obOriginalSizeInPixels = m_obOriginalSize = originalSize;
    m_bRotated = rotated;
    return true;
}

void CCSpriteFrame::setRect(const CCRect& rect) { m_obRectInPixels = m_obRect = rect; }
void CCSpriteFrame::setRectInPixels(const CCRect& rect) { m_obRectInPixels = m_obRect = rect; }
void CCSpriteFrame::setOffset(const CCPoint& offset) { m_obOffsetInPixels = m_obOffset = offset; }
void CCSpriteFrame::setOffsetInPixels(const CCPoint& offset) { m_obOffsetInPixels = m_obOffset = offset; }

CCTexture2D* CCSpriteFrame::getTexture() {
    if (m_pobTexture) return m_pobTexture;
    if (m_strTextureFilename.empty()) return nullptr;
    // The result is not stored in the frame, so each call without a held texture asks the cache
    // again.
    return CCTextureCache::sharedTextureCache()->addImage(m_strTextureFilename.c_str());
}

void CCSpriteFrame::setTexture(CCTexture2D* texture) {
    if (texture == m_pobTexture) return;
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pobTexture);
    m_pobTexture = texture;
}

CCObject* CCSpriteFrame::copyWithZone(CCZone*) {
    auto* copy = new CCSpriteFrame();
    copy->initWithTextureFilename(m_strTextureFilename.c_str(), m_obRectInPixels, m_bRotated, m_obOffsetInPixels,
                                  m_obOriginalSizeInPixels);
    // This has to follow the init call, which clears the texture; the copy then holds its own
    // reference.
    copy->setTexture(m_pobTexture);
    // Not autoreleased: the caller owns the single reference from new.
    return copy;
}

}  // namespace cocos2d
