// The bare icon of an item: the image numbered by the icon id's thousands, with the image of its
// remainder under it when there is one, and a count badge while more than one is shown.
#pragma once
#include <cstdint>

#include "gfx/CCSprite.h"

namespace cocos2d {
class CCLabelTTF;
class CCSpriteFrame;
class CCTexture2D;
}  // namespace cocos2d

class ArticleSprite : public cocos2d::CCSprite {
public:
    static constexpr const char* kTextureFormat = "icon/item/%03d.pvr.ccz";
    static constexpr const char* kFallbackTexture = "icon/item/001.pvr.ccz";
    static constexpr const char* kFallbackFrame = "000_001.png";
    static constexpr const char* kCountBackground = "article_count_bg.png";
    static constexpr int kIconsPerImage = 1000;

    static ArticleSprite* create(int32_t iconId);
    bool initWithIconId(int32_t iconId);
    // The icon file of the number, or the fallback icon (logged) when it cannot be loaded.
    static cocos2d::CCTexture2D* getArticleTexture(int number);
    // The sprite frame of that name, or the fallback frame (logged).
    static cocos2d::CCSpriteFrame* getSpriteFrame(const char* name);
    void setCount(int32_t n);
    int32_t getIconId() const { return m_iconId; }
    cocos2d::CCLabelTTF* getCountLabel() const { return m_countLabel; }

private:
    int32_t m_iconId = 0;
    cocos2d::CCSprite* m_countBg = nullptr;
    cocos2d::CCLabelTTF* m_countLabel = nullptr;
};
