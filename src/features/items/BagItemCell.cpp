/*
 * Draws one item cell with its frame, icon, count, marks and cool-down sweep, and keeps it in step
 * with BagDataManager through notifications. The item and data paths first clear the old content,
 * then fill the cell; a template that is not stored leaves an empty frame until kNewArticle brings
 * its id. Cool-down notices are heard between onEnter and onExit, and onEnter picks up a cool-down
 * already running. The overlays are child nodes held by plain pointers, so whatever removes the
 * children must also null those pointers.
 */
#include "features/items/BagItemCell.h"

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "ext/CCParticleSystemQuad.h"
#include "features/items/BagDataManager.h"
#include "features/items/ColdSweep.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"

USING_NS_CC;

// A cell can wait for a template without ever entering a scene, so onExit alone would not cover
// it. The notification center does not keep its observers alive and would otherwise call a deleted
// cell.
BagItemCell::~BagItemCell() {
    forget(BagDataManager::kNewArticle, m_waitingArticle);
    forget(BagDataManager::kItemChange, m_observingItems);
    forget(BagDataManager::kArticleCold, m_observingCold);
    forget(BagDataManager::kArticleColdCancel, m_observingColdCancel);
}

// The flag allows one registration per notice, so filling a waiting cell again does not make its
// handler run twice.
void BagItemCell::observe(const char* name, SEL_CallFuncO selector, bool& flag) {
    if (flag) return;
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, selector, name, nullptr);
    flag = true;
}

// Does nothing when the flag is off, so onExit and the destructor can both call it.
void BagItemCell::forget(const char* name, bool& flag) {
    if (!flag) return;
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, name);
    flag = false;
}

bool BagItemCell::init() {
    // If the empty frame cannot be loaded, a plain page cell is tried; init fails only when both
    // fail.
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

BagItemCell* BagItemCell::createWithData(int64_t itemId, int32_t iconId, int colorType, int count, bool binding,
                                         bool enabled, bool doubleTouch, bool alt, bool ignoreGray) {
    BagItemCell* cell = create();
    if (cell) cell->initWithData(itemId, iconId, colorType, count, binding, enabled, doubleTouch, alt, ignoreGray);
    return cell;
}

BagItemCell* BagItemCell::createArticle(int32_t articleId, bool request, int32_t iconId, bool alt) {
    BagItemCell* cell = create();
    if (cell) cell->initWithArticleId(articleId, request, iconId, alt);
    return cell;
}

// Both tables are indexed up to kLockedFrameValue, so a new frame value needs an entry in each.
// The other style has no locked picture: its null entry is logged and replaced by that style's
// empty frame, as is any value out of range.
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
    return BagDataManager::Instance()->getImageByIconId(iconId, kIconPartWhole);
}

void BagItemCell::setFrame(int frameValue) {
    const char* name = getImageName(frameValue);
    // The name is recorded even when the frame is not in the cache; the old picture then stays.
    m_frameName = name;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) {
        setDisplayFrame(frame);
        setNormalImage(frame);
    }
}

// Also drops the locked mark, which clear_cell alone leaves as it was.
void BagItemCell::removeItem() {
    clear_cell();
    m_locked = false;
}

void BagItemCell::clear_cell() {
    // These are children without a reference of their own. Left set after the clearing, they would
    // make setIsBinding and setIsGray work on removed sprites instead of creating new ones.
    m_lockFlag = nullptr;
    m_grayMask = nullptr;
    m_isBinding = false;
    m_isGray = false;
    // The sweep and the opening overlay are children too: they go with the content.
    if (m_coldTimer) m_coldTimer->stopAllActions();
    m_coldTimer = nullptr;
    m_isColding = false;
    m_openingOverlay = nullptr;
    m_opening = false;
    m_openingEndTime = -1;
    UDPageCell::clear_cell();
    m_hasItem = false;
    m_canCold = false;
    // Matches no requested template, so notices about other articles pass the emptied cell by.
    m_articleId = -1;
    if (getTexture()) setFrame(kEmptyFrameValue);
}

void BagItemCell::initWithItemId(int64_t itemId, bool enabled, bool doubleTouch, bool request, bool alt, bool ignoreGray) {
    removeItem();
    m_altFrame = alt;
    m_ignoreGrayState = ignoreGray;
    // Two special ids stand for an empty and a locked cell; neither is looked up as an item, and
    // the identifier is not set to them.
    if (itemId == kEmptyId || itemId == kLockedId) {
        setFrame(itemId == kEmptyId ? kEmptyFrameValue : kLockedFrameValue);
        m_locked = itemId == kLockedId;
        setEnabled(enabled, false, false);
        enableDoubleTouchMode(doubleTouch);
        return;
    }
    // Set before filling, because receivedArticleData and itemChanged find the item through the
    // identifier.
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
    // Binding and gray marks wait for the template; if it comes later, receivedArticleData sets
    // them.
    if (bag->getArticleById(item->articleId, false)) {
        setIsBinding(item->binding != 0);
        setIsGray(item->state == 1);
    }
    showItemState(item->state);
    setAnchorPoint(CCPointZero);
    setEnabled(enabled, false, false);
    enableDoubleTouchMode(doubleTouch);
}

// Fills frame and icon from the template. If it is not stored, the cell listens for kNewArticle,
// even when request is false, since another cell may have asked for it. An iconId of 0 or more
// shows a picture in the meantime; initWithItemId passes -1 and shows none.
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
        observe(BagDataManager::kNewArticle, callfuncO_selector(BagItemCell::receivedArticleData), m_waitingArticle);
        setFrame(kEmptyFrameValue);
        if (iconId >= 0) texture = getImageByIconId(iconId);
    }
    if (texture) setImage(CCSprite::createWithTexture(texture));
}

void BagItemCell::receivedArticleData(CCObject* object) {
    auto* id = dynamic_cast<CCInteger*>(object);
    // Every stored template is announced to every waiting cell, so ids other than this cell's own
    // are ignored.
    if (!id || id->getValue() != m_articleId) return;
    forget(BagDataManager::kNewArticle, m_waitingArticle);
    // Position and tag are kept across the refill; visit compares the tag with the opening grid
    // index, so losing it would hide the opening overlay.
    const CCPoint position = getPosition();
    const int tag = getTag();
    initWithArticleId(m_articleId, false, -1, m_altFrame);
    setPosition(position);
    setTag(tag);
    // A cell showing only a template finds no item here and gets no marks.
    if (Item* item = BagDataManager::Instance()->getItem(getIdentifier())) {
        setIsBinding(item->binding != 0);
        setIsGray(item->state == 1);
    }
}

void BagItemCell::showItemState(int state) {
    // Removing the old mask first keeps repeated calls from stacking masks and clears it when the
    // state is no longer 2.
    if (CCNode* old = getChildByTag(kOutdatedTag)) old->removeFromParentAndCleanup(true);
    if (state != 2) return;
    CCSprite* mask = CCSprite::createWithSpriteFrameName(kOutdated);
    if (!mask) return;
    const CCSize size = mask->getContentSize();
    // A sprite is placed by its centre, so half its size puts its lower left corner on the cell's
    // origin: a 40 by 20 mask goes to (20, 10).
    mask->setPosition(CCPoint(size.width / 2, size.height / 2));
    addChild(mask, 0, kOutdatedTag);
}

// The lock sprite is made on first need and afterwards only shown or hidden. An unchanged value
// returns early, which relies on clear_cell resetting m_isBinding together with the sprite
// pointer.
void BagItemCell::setIsBinding(bool on) {
    if (on == m_isBinding) return;
    m_isBinding = on;
    if (!m_lockFlag && on) {
        m_lockFlag = CCSprite::createWithSpriteFrameName(kLockFlag);
        if (!m_lockFlag) return;
        m_lockFlag->setAnchorPoint(CCPoint(0, 1));
        // Anchored at its top left corner and set 9 points in from the cell's; in a cell 80 high
        // that is (9, 71).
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
        // Order 2 puts the mask above the lock mark and the cool-down sweep, which both use 1.
        addChild(m_grayMask, 2);
    }
    if (m_grayMask) m_grayMask->setVisible(getIsGray());
}

// Fills the cell from the values given, without needing a stored item or template. m_articleId
// stays -1 from the clearing, so template notices do not match such a cell.
void BagItemCell::initWithData(int64_t itemId, int32_t iconId, int colorType, int count, bool binding, bool enabled,
                               bool doubleTouch, bool alt, bool ignoreGray) {
    removeItem();
    m_altFrame = alt;
    m_ignoreGrayState = ignoreGray;
    CCTexture2D* texture = getImageByIconId(iconId);
    // getImageByIconId already tries a fallback picture, so this is reached only when that failed
    // too; the cell is then shown empty and disabled.
    if (!texture) {
        setFrame(kEmptyFrameValue);
        setAnchorPoint(CCPointZero);
        setEnabled(false, false, false);
        enableDoubleTouchMode(false);
        return;
    }
    setFrame(colorType);
    m_hasItem = true;
    setIdentifier(itemId);
    setCount(count);
    setImage(CCSprite::createWithTexture(texture));
    setIsBinding(binding);
    setEnabled(enabled, false, false);
    enableDoubleTouchMode(doubleTouch);
    setAnchorPoint(CCPointZero);
    if (Item* item = BagDataManager::Instance()->getItem(itemId)) showItemState(item->state);
}

void BagItemCell::hideBoxImage() { setOpacity(0); }

// The choice is remembered in m_autoRefresh because onExit drops the registration and onEnter
// restores it from there.
void BagItemCell::enabledAutoRefresh(bool on) {
    m_autoRefresh = on;
    if (on) {
        observe(BagDataManager::kItemChange, callfuncO_selector(BagItemCell::itemChanged), m_observingItems);
    } else {
        forget(BagDataManager::kItemChange, m_observingItems);
    }
}

// Refreshes count, marks and state mask only; frame and icon are left alone.
void BagItemCell::itemChanged(CCObject* object) {
    auto* id = dynamic_cast<BoxedInt64*>(object);
    if (!id || id->getValue() != getIdentifier()) return;
    Item* item = BagDataManager::Instance()->getItem(id->getValue());
    if (!item) return;
    setCount(item->count);
    setIsBinding(item->binding != 0);
    setIsGray(item->state == 1);
    showItemState(item->state);
}

void BagItemCell::onEnter() {
    UDPageCell::onEnter();
    BagDataManager* bag = BagDataManager::Instance();
    if (m_canCold && bag->isUseableArticleColding(m_articleId)) {
        // A cool-down of 0 would divide by zero in the percentage below.
        if (UseableArticle* useable = bag->getUseableArticle(m_articleId, false); useable && useable->getCoolDown() > 0) {
            const int64_t coolDown = useable->getCoolDown();
            const int64_t remaining = coolDown - (Global::getSystemTime() - bag->getColdOriginTimeForArticel(m_articleId));
            const float seconds = static_cast<float>(remaining) / 1000.0f;
            // With a cool-down of 10000 ms used 4000 ms ago, 6000 remain: the sweep runs 6 seconds
            // and starts at 600 / 10 = 60 percent.
            coldFor(seconds, seconds * 100.0f / (static_cast<float>(coolDown) / 1000.0f));
        }
    }
    observe(BagDataManager::kArticleCold, callfuncO_selector(BagItemCell::beginCold), m_observingCold);
    observe(BagDataManager::kArticleColdCancel, callfuncO_selector(BagItemCell::coldCancelCallBack),
            m_observingColdCancel);
    if (m_autoRefresh) enabledAutoRefresh(true);
}

void BagItemCell::onExit() {
    forget(BagDataManager::kNewArticle, m_waitingArticle);
    forget(BagDataManager::kItemChange, m_observingItems);
    forget(BagDataManager::kArticleCold, m_observingCold);
    forget(BagDataManager::kArticleColdCancel, m_observingColdCancel);
    UDPageCell::onExit();
}

// Starts at 100 percent with the full cool-down, because makeArticleCold posts this notice before
// it writes the time of use.
void BagItemCell::beginCold(CCObject* object) {
    auto* id = dynamic_cast<CCInteger*>(object);
    if (!m_canCold || !id || id->getValue() != m_articleId) return;
    UseableArticle* useable = BagDataManager::Instance()->getUseableArticle(m_articleId, false);
    if (!useable || useable->getCoolDown() == 0) return;
    coldFor(static_cast<float>(useable->getCoolDown()) / 1000.0f, 100);
}

// Creates the sweep once and reuses it until clear_cell drops it. The percentage runs down to 0
// over the given seconds, then coldEnd clears the flag.
void BagItemCell::coldFor(float seconds, float fromPercent) {
    if (!m_coldTimer) {
        m_coldTimer = ColdSweep::create();
        if (!m_coldTimer) return;
        m_coldTimer->setReverseDirection(true);
        m_coldTimer->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
        addChild(m_coldTimer, 1);
    }
    CCLog("bag item cell cold: %g, %g", static_cast<double>(seconds), static_cast<double>(fromPercent));
    if (seconds > 0) {
        // Without this an earlier run would go on beside the new one and its coldEnd would clear
        // the flag too soon.
        m_coldTimer->stopAllActions();
        m_coldTimer->setPercentage(fromPercent);
        m_coldTimer->runAction(CCSequence::createWithTwoActions(
            ColdSweepFromTo::create(seconds, fromPercent, 0), CCCallFunc::create(this, callfunc_selector(BagItemCell::coldEnd))));
    }
    m_isColding = true;
}

void BagItemCell::stopCold() {
    if (m_coldTimer) {
        m_coldTimer->stopAllActions();
        m_coldTimer->setPercentage(0);
    }
    // Stopping the actions also drops the pending coldEnd call, so the flag has to be cleared
    // here.
    m_isColding = false;
}

void BagItemCell::coldEnd() { m_isColding = false; }

void BagItemCell::coldCancelCallBack(CCObject* object) {
    auto* id = dynamic_cast<CCInteger*>(object);
    if (!m_isColding || !id) return;
    // A template shown without an item cools under its own id.
    Item* item = BagDataManager::Instance()->getItem(getIdentifier());
    const int32_t articleId = item ? item->articleId : m_articleId;
    if (id->getValue() == articleId) stopCold();
}

void BagItemCell::unlockCell(bool animated) {
    // The lock goes at once, even when the picture changes only after kUnlockDelay.
    m_locked = false;
    if (!animated) {
        setFrame(kEmptyFrameValue);
        return;
    }
    scheduleOnce(schedule_selector(BagItemCell::showUnlockedFrame), kUnlockDelay);
}

void BagItemCell::showUnlockedFrame(float) {
    setFrame(kEmptyFrameValue);
    CCParticleSystemQuad* burst = CCParticleSystemQuad::create(kUnlockParticle);
    if (!burst) return;
    burst->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    // The burst removes itself when its particles are done; no pointer to it is kept.
    burst->setAutoRemoveOnFinish(true);
    addChild(burst, 3);
}

void BagItemCell::openingCell(int64_t endTime, int totalSeconds) {
    const int64_t remaining = servernum::saturatingSub(endTime, Global::Instance()->getServerTime()) / 1000;
    // Less than a full second left divides down to 0 and shows nothing. Refusing more than the
    // total also means totalSeconds is positive from here on, so the scale below lies above 0 and
    // at most 1.
    if (remaining <= 0 || remaining > totalSeconds) return;
    m_opening = true;
    m_openingEndTime = endTime;
    // A repeated call updates the end time but keeps the overlay as it was first drawn.
    if (m_openingOverlay) return;
    const CCSize size = getContentSize();
    m_openingOverlay = CCNode::create();
    m_openingOverlay->setContentSize(size);
    if (CCSprite* mask = CCSprite::createWithSpriteFrameName(kGrayMask)) {
        mask->setAnchorPoint(CCPoint(0.5f, 0));
        mask->setPosition(CCPoint(size.width / 2, 0));
        // The mask is anchored at its bottom edge and so covers the lower part of the cell: 30 of
        // 120 seconds left give a quarter of its height.
        mask->setScaleY(static_cast<float>(remaining) / static_cast<float>(totalSeconds));
        m_openingOverlay->addChild(mask);
    }
    if (CCSprite* label = CCSprite::createWithSpriteFrameName(kOpeningLabel)) {
        label->setPosition(CCPoint(size.width / 2, size.height / 2));
        m_openingOverlay->addChild(label);
    }
    addChild(m_openingOverlay);
}

// The node is removed before its pointer is cleared; afterwards openingCell can build a new
// overlay.
void BagItemCell::removeOpeningState() {
    if (m_openingOverlay) m_openingOverlay->removeFromParentAndCleanup(true);
    m_openingOverlay = nullptr;
    m_opening = false;
    m_openingEndTime = -1;
}

// Checks on every draw, so the overlay follows setCurOpeningGridData without listening for its
// notice. This needs the cell's tag to be its index in the grid.
void BagItemCell::visit() {
    // Only the cell the grid is opening right now shows the overlay.
    if (m_openingOverlay) m_openingOverlay->setVisible(BagDataManager::Instance()->getOpeningGridIndex() == getTag());
    UDPageCell::visit();
}
