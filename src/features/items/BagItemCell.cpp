#include "features/items/BagItemCell.h"

#include <cstdio>

#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTextureCache.h"

USING_NS_CC;

BagItemCell::~BagItemCell() {
    if (m_waitingArticle) CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, BagDataManager::kNewArticle);
}

bool BagItemCell::init() {
    if (!initWithSpriteFrameName(kEmptyFrame) && !UDPageCell::init()) return false;
    m_frameName = kEmptyFrame;
    setCellType(kBagCellType);
    // A bag cell on screen sounds its item's material when touched.
    BagDataManager::installMaterialLookup();
    return true;
}

BagItemCell* BagItemCell::create() {
    auto* cell = new BagItemCell();
    if (cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

BagItemCell* BagItemCell::create(int64_t itemId, bool enabled, bool doubleTouch, bool request, bool alt, bool ignoreGray) {
    BagItemCell* cell = create();
    if (cell) cell->initWithItemId(itemId, enabled, doubleTouch, request, alt, ignoreGray);
    return cell;
}

BagItemCell* BagItemCell::createArticle(int32_t articleId, bool request, int32_t iconId, bool alt) {
    BagItemCell* cell = create();
    if (cell) cell->initWithArticleId(articleId, request, iconId, alt);
    return cell;
}

const char* BagItemCell::getImageName(int frameValue) const {
    static const char* const kPlain[] = {kEmptyFrame, "article_green.png", "article_blue.png", "article_pink.png",
                                         "article_purple.png", "article_purple.png", kEmptyFrame, "bag_locked.png"};
    static const char* const kAlt[] = {"article_white1.png", "article_green1.png", "article_blue1.png",
                                       "article_pink1.png", "article_purple1.png", "article_purple1.png",
                                       "bag_empty1.png", nullptr};
    const char* name = nullptr;
    if (frameValue >= 0 && frameValue <= kLockedFrameValue) name = m_altFrame ? kAlt[frameValue] : kPlain[frameValue];
    if (!name) {
        CCLog("[WARN] can't find color type image: type %d", frameValue);
        name = m_altFrame ? "bag_empty1.png" : kEmptyFrame;
    }
    return name;
}

CCTexture2D* BagItemCell::getImageByIconId(int32_t iconId) {
    char name[64];
    std::snprintf(name, sizeof name, kIconFormat, iconId / 1000);
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    if (CCTexture2D* texture = cache->addImage(name)) return texture;
    CCLog("can't find item icon: %d, %s, %d", iconId, name, 0);
    return cache->addImage(kFallbackIcon);
}

void BagItemCell::setFrame(int frameValue) {
    const char* name = getImageName(frameValue);
    m_frameName = name;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        setDisplayFrame(frame);
        setNormalImage(frame);
    }
}

void BagItemCell::removeItem() {
    clear_cell();
    m_locked = false;
}

void BagItemCell::clear_cell() {
    m_lockFlag = nullptr;
    m_grayMask = nullptr;
    m_isBinding = false;
    m_isGray = false;
    UDPageCell::clear_cell();
    m_hasItem = false;
    m_articleId = -1;
    if (getTexture()) setFrame(kEmptyFrameValue);
}

void BagItemCell::initWithItemId(int64_t itemId, bool enabled, bool doubleTouch, bool request, bool alt, bool ignoreGray) {
    removeItem();
    m_altFrame = alt;
    m_ignoreGrayState = ignoreGray;
    if (itemId == kEmptyId || itemId == kLockedId) {
        setFrame(itemId == kEmptyId ? kEmptyFrameValue : kLockedFrameValue);
        m_locked = itemId == kLockedId;
        setEnabled(enabled, false, false);
        enableDoubleTouchMode(doubleTouch);
        return;
    }
    setIdentifier(itemId);
    BagDataManager* bag = BagDataManager::Instance();
    Item* item = bag->getItem(itemId);
    if (!item) {
        setFrame(kEmptyFrameValue);
        setAnchorPoint(CCPointZero);
        return;
    }
    initWithArticleId(item->articleId, request, -1, alt);
    setCount(item->count);
    if (bag->getArticleById(item->articleId, false)) {
        setIsBinding(item->binding != 0);
        setIsGray(item->state == 1);
    }
    showItemState(item->state);
    setAnchorPoint(CCPointZero);
    setEnabled(enabled, false, false);
    enableDoubleTouchMode(doubleTouch);
}

void BagItemCell::initWithArticleId(int32_t articleId, bool request, int32_t iconId, bool alt) {
    m_altFrame = alt;
    m_articleId = articleId;
    BagDataManager* bag = BagDataManager::Instance();
    Article* article = bag->getArticleById(articleId, request);
    CCTexture2D* texture = nullptr;
    if (article) {
        setFrame(article->getColorType());
        m_hasItem = true;
        texture = getImageByIconId(article->getIcon());
    } else {
        if (!m_waitingArticle) {
            CCNotificationCenter::sharedNotificationCenter()->addObserver(
                this, callfuncO_selector(BagItemCell::receivedArticleData), BagDataManager::kNewArticle, nullptr);
            m_waitingArticle = true;
        }
        setFrame(kEmptyFrameValue);
        if (iconId >= 0) texture = getImageByIconId(iconId);
    }
    if (texture) setImage(CCSprite::createWithTexture(texture));
}

void BagItemCell::receivedArticleData(CCObject* object) {
    auto* id = dynamic_cast<CCInteger*>(object);
    if (!id || id->getValue() != m_articleId) return;
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, BagDataManager::kNewArticle);
    m_waitingArticle = false;
    initWithArticleId(m_articleId, false, -1, m_altFrame);
    if (Item* item = BagDataManager::Instance()->getItem(getIdentifier())) {
        setIsBinding(item->binding != 0);
        setIsGray(item->state == 1);
    }
}

void BagItemCell::showItemState(int state) {
    if (CCNode* old = getChildByTag(kOutdatedTag)) old->removeFromParentAndCleanup(true);
    if (state != 2) return;
    CCSprite* mask = CCSprite::createWithSpriteFrameName(kOutdated);
    if (!mask) return;
    const CCSize size = mask->getContentSize();
    mask->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(mask, 0, kOutdatedTag);
}

void BagItemCell::setIsBinding(bool on) {
    if (on == m_isBinding) return;
    m_isBinding = on;
    if (!m_lockFlag && on) {
        m_lockFlag = CCSprite::createWithSpriteFrameName(kLockFlag);
        if (!m_lockFlag) return;
        m_lockFlag->setAnchorPoint(CCPoint(0, 1));
        m_lockFlag->setPosition(CCPoint(9, getContentSize().height - 9));
        addChild(m_lockFlag, 1);
    }
    if (m_lockFlag) m_lockFlag->setVisible(on);
}

void BagItemCell::setIsGray(bool on) {
    if (on == m_isGray) return;
    m_isGray = on;
    if (!m_grayMask && on) {
        m_grayMask = CCSprite::createWithSpriteFrameName(kGrayMask);
        if (!m_grayMask) return;
        m_grayMask->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_grayMask->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
        addChild(m_grayMask, 2);
    }
    if (m_grayMask) m_grayMask->setVisible(getIsGray());
}

void BagItemCell::onExit() {
    if (m_waitingArticle) {
        CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, BagDataManager::kNewArticle);
        m_waitingArticle = false;
    }
    UDPageCell::onExit();
}
