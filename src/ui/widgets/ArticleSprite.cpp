/*
 * Builds an item icon from a numeric id, as one texture or as two stacked ones, and keeps an
 * optional count badge on it. Missing images are logged and replaced by a fallback. The badge is
 * made on first need by setCount() and reused after that.
 */
#include "ui/widgets/ArticleSprite.h"

#include <cstdio>

#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"

USING_NS_CC;

ArticleSprite* ArticleSprite::create(int32_t iconId) {
    ArticleSprite* sprite = new ArticleSprite();
    if (sprite->initWithIconId(iconId)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

// Can still return null when the fallback texture fails to load too, so callers check.
CCTexture2D* ArticleSprite::getArticleTexture(int number) {
    char name[64];
    std::snprintf(name, sizeof name, kTextureFormat, number);
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* texture = cache->addImage(name)) return texture;
    CCLog("articleSpriteName find't %s!!!", name);
    return cache->addImage(kFallbackTexture);
}

CCSpriteFrame* ArticleSprite::getSpriteFrame(const char* name) {
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    if (CCSpriteFrame* frame = name ? cache->spriteFrameByName(name) : nullptr) return frame;
    CCLog("articleSpriteName find't %s!!!", name ? name : "");
    return cache->spriteFrameByName(kFallbackFrame);
}

bool ArticleSprite::initWithIconId(int32_t iconId) {
    m_iconId = iconId;
    // The id packs two texture numbers. If kIconsPerImage is above 7, the id 3 * kIconsPerImage +
    // 7 draws texture 7 with texture 3 centred over it; with no remainder, texture 3 stands alone.
    const int image = iconId / kIconsPerImage;
    const int rest = iconId % kIconsPerImage;
    CCTexture2D* main = getArticleTexture(rest == 0 ? image : rest);
    // With no texture at all the sprite starts empty, so a missing image alone does not make
    // create() fail.
    if (!(main ? initWithTexture(main) : init())) return false;
    if (rest != 0) {
        CCTexture2D* top = getArticleTexture(image);
        CCSprite* over = top ? CCSprite::createWithTexture(top) : nullptr;
        if (over) {
            over->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
            addChild(over);
        }
    }
    return true;
}

void ArticleSprite::setCount(int32_t n) {
    if (n <= 1) {
        // The label is a child of the background and leaves with it, so both pointers must be
        // cleared together.
        if (m_countBg) m_countBg->removeFromParentAndCleanup(true);
        m_countBg = nullptr;
        m_countLabel = nullptr;
        return;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    if (m_countLabel) {
        m_countLabel->setString(text);
        return;
    }
    m_countBg = CCSprite::createWithSpriteFrameName(kCountBackground);
    // m_countLabel stays null here, so the next call tries to build the badge again.
    if (!m_countBg) return;
    m_countBg->setAnchorPoint(CCPointZero);
    // Z-order 1 keeps the badge above the overlay texture, which is added at the default 0.
    addChild(m_countBg, 1);
    m_countLabel = CCLabelTTF::create(text, "Arial", 18);
    const CCSize size = m_countBg->getContentSize();
    m_countLabel->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_countBg->addChild(m_countLabel);
}
