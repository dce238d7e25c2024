// A rectangle of a texture, with its trim offset, original size and rotation on the sheet.
#pragma once
#include <string>

#include "core/CCGeometry.h"
#include "core/CCObject.h"

namespace cocos2d {

class CCTexture2D;

// Keeps rect, offset and original size twice, once in points and once in pixels. The rect and
// offset setters write both copies, while the two original size setters write one each.
class CCSpriteFrame : public CCObject {
public:
    CCSpriteFrame() = default;
    ~CCSpriteFrame() override;

    static CCSpriteFrame* create(const char* filename, const CCRect& rect);
    static CCSpriteFrame* create(const char* filename, const CCRect& rect, bool rotated, const CCPoint& offset,
                                 const CCSize& originalSize);
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rect);
    static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated,
                                            const CCPoint& offset, const CCSize& originalSize);

    // Returns true even for a null texture, so the factories do not test the result.
    bool initWithTexture(CCTexture2D* texture, const CCRect& rect);
    bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated, const CCPoint& offset,
                         const CCSize& originalSize);
    // Records the name without opening the file, so a bad name shows only when getTexture is
    // called.
    bool initWithTextureFilename(const char* filename, const CCRect& rect);
    bool initWithTextureFilename(const char* filename, const CCRect& rect, bool rotated, const CCPoint& offset,
                                 const CCSize& originalSize);

    // The reference is tied to the frame; copy the rect if the frame may go away.
    const CCRect& getRectInPixels() const { return m_obRectInPixels; }
    void setRectInPixels(const CCRect& rect);
    bool isRotated() const { return m_bRotated; }
    void setRotated(bool rotated) { m_bRotated = rotated; }
    const CCRect& getRect() const { return m_obRect; }
    void setRect(const CCRect& rect);
    const CCPoint& getOffsetInPixels() const { return m_obOffsetInPixels; }
    void setOffsetInPixels(const CCPoint& offset);
    const CCPoint& getOffset() const { return m_obOffset; }
    void setOffset(const CCPoint& offset);
    const CCSize& getOriginalSizeInPixels() const { return m_obOriginalSizeInPixels; }
    // copyWithZone reads this field for both sizes of the copy.
    void setOriginalSizeInPixels(const CCSize& size) { m_obOriginalSizeInPixels = size; }
    const CCSize& getOriginalSize() const { return m_obOriginalSize; }
    void setOriginalSize(const CCSize& size) { m_obOriginalSize = size; }
    // Loads the texture file through the texture cache when the frame was made from a name.
    CCTexture2D* getTexture();
    // Takes precedence over the file name; null brings back loading by name if there is one.
    void setTexture(CCTexture2D* texture);
    const std::string& getTextureFilename() const { return m_strTextureFilename; }

    // The returned frame shares the texture but has its own geometry.
    CCObject* copyWithZone(CCZone* zone) override;

protected:
    CCPoint m_obOffset;
    CCSize m_obOriginalSize;
    CCRect m_obRectInPixels;
    bool m_bRotated = false;
    CCRect m_obRect;
    CCPoint m_obOffsetInPixels;
    CCSize m_obOriginalSizeInPixels;
    // Owned reference, or null when the frame knows its texture by name or has none.
    CCTexture2D* m_pobTexture = nullptr;
    std::string m_strTextureFilename;
};

}  // namespace cocos2d
