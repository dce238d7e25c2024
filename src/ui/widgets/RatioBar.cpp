/*
 * Draws bars whose shown ratio follows a target ratio, one step per visit. setRatio() sets the
 * target, and without animation the shown ratio too; visit() then moves the shown ratio through
 * stepToward() and turns it into a width. RatioBar either resizes its nine-patch to that width or
 * clips its drawing to it, while ScrewRatioBar always clips and keeps its screw at the clipped
 * end. Since the step is taken in visit(), a hidden bar stands still and the speed follows the
 * frame rate.
 */
#include "ui/widgets/RatioBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/GlobalUI.h"
#include "core/CCActionInterval.h"
#include "core/CCArray.h"
#include "core/CCDictionary.h"
#include "ext/CCBValue.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "gfx/CCAnimation.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "resources/ResManager.h"

USING_NS_CC;
USING_NS_CC_EXT;

float ratiobar::stepToward(float shown, float target, float step) {
    if (shown < target) {
        // The min and max stop the step at the target, so the bar cannot swing around it: from
        // 0.50 toward 0.52 with a step of 0.03 it lands on 0.52, not 0.53.
        shown = std::min(shown + step, target);
    } else if (shown > target) {
        shown = std::max(shown - step, target);
    }
    return std::clamp(shown, 0.0f, 1.0f);
}

RatioBar* RatioBar::create() {
    RatioBar* bar = new RatioBar();
    if (bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

RatioBar* RatioBar::create(const char* frameName, const CCSize& size, kRatioBarStyle style) {
    RatioBar* bar = new RatioBar();
    if (bar->initRatio(frameName, size, style)) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

RatioBar* RatioBar::create(const char* frameName) {
    return create(frameName, CCSizeZero, kRatioBarStyleClip);
}

bool RatioBar::initRatio(const char* frameName, const CCSize& size, kRatioBarStyle style) {
    if (!frameName || !CCScale9Sprite::initWithSpriteFrameName(frameName)) return false;
    // A stretched nine-patch is held at least as wide as its source frame, so its end caps are not
    // squeezed.
    if (style == kRatioBarStyleStretch) m_minWidth = getOriginalSize().width;
    CCSize wanted = size;
    // A zero size means the frame's own size, which is what the one-argument create() relies on.
    if (wanted.width == 0 && wanted.height == 0) {
        wanted = getContentSize();
    } else if (style == kRatioBarStyleClip) {
        CCScale9Sprite::setPreferredSize(wanted);
    }
    m_maxWidth = wanted.width;
    m_style = style;
    return true;
}

void RatioBar::setRatio(const float& ratio, bool animate) {
    if (animate) {
        // The target is stored unclamped; stepToward() keeps the shown ratio within 0..1, so a
        // target of 1.5 fills the bar and stays there, though getRatio() still returns 1.5.
        m_targetRatio = ratio;
        return;
    }
    float clamped = std::clamp(ratio, 0.0f, 1.0f);
    m_shownRatio = clamped;
    m_targetRatio = clamped;
}

void RatioBar::setPreferredSize(const CCSize& size) {
    CCScale9Sprite::setPreferredSize(size);
    // Only the first width is taken as the full width. visit() calls the base version instead, so
    // the widths it sets while stretching are not mistaken for the maximum.
    if (m_maxWidth == 0) m_maxWidth = size.width;
}

// The bar keeps its place on screen when it switches to stretching from its left end: only the
// anchor changes, and the position moves by the anchor's shift so nothing jumps.
void RatioBar::setStyle(kRatioBarStyle style) {
    m_style = style;
    if (style != kRatioBarStyleStretch) return;
    const CCPoint anchor = getAnchorPoint();
    const CCPoint wanted(0, 0.5f);
    if (anchor.x == wanted.x && anchor.y == wanted.y) return;
    const CCSize size = getContentSize();
    CCPoint pos = getPosition();
    // For a centred anchor, a width of 200 and a scale of 1, this moves the position by (0 - 0.5)
    // * 200 = -100, which is where the left end already was.
    pos.x += (wanted.x - anchor.x) * size.width * getScaleX();
    pos.y += (wanted.y - anchor.y) * size.height * getScaleY();
    setAnchorPoint(wanted);
    setPosition(pos);
}

void RatioBar::visit() {
    if (!isVisible()) return;
    m_shownRatio = ratiobar::stepToward(m_shownRatio, m_targetRatio, m_animateStep);
    if (m_style == kRatioBarStyleStretch) {
        const float w = m_maxWidth * m_shownRatio;
        const CCSize preferred = getPreferredSize();
        // Comparing whole points skips the resize while the ratio changes by less than a point or
        // rests.
        if (static_cast<int>(preferred.width) != static_cast<int>(w)) {
            CCScale9Sprite::setPreferredSize(CCSize(std::max(w, m_minWidth), preferred.height));
        }
        CCScale9Sprite::visit();
    } else if (m_style == kRatioBarStyleClip) {
        const float w = std::max(m_minWidth, m_maxWidth * m_shownRatio);
        // An empty bar with no minimum width draws nothing at all, its children included.
        if (w == 0) return;
        CCPoint origin = convertToWorldSpace(CCPointZero);
        beforeDraw(CCRect(origin.x, origin.y, w, getContentSize().height));
        CCScale9Sprite::visit();
        afterDraw();
    }
}

bool RatioBar::onAssignCCBCustomProperty(CCObject* pTarget, const char* pMemberVariableName, CCBValue* pCCBValue) {
    // False leaves every other property to the caller.
    if (!pMemberVariableName || !pCCBValue || std::string(pMemberVariableName) != kMinPercentProperty) return false;
    const float percent = std::clamp(pCCBValue->getFloatValue(), 0.0f, 1.0f);
    // The minimum is worked out from the content width at this moment and does not follow later
    // resizing: a width of 200 and a value of 0.1 give 20.
    m_minWidth = getContentSize().width * percent;
    if (CCNodeLoader* loader = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader(kLoaderName)) {
        // The handled entry is taken out of the loader's own dictionary, so it is not found there
        // again.
        if (CCDictionary* pending = loader->getCustomProperties()) pending->removeObjectForKey(kMinPercentProperty);
    }
    return true;
}

ScrewRatioBar* ScrewRatioBar::create() {
    ScrewRatioBar* bar = new ScrewRatioBar();
    if (bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

bool ScrewRatioBar::init() {
    if (!CCNode::init()) return false;
    // The sheet has to be loaded before onEnter() looks up the screw frames by name.
    ResManager::Instance()->loadIfNotExist(kSheet);
    return true;
}

ScrewRatioBar::~ScrewRatioBar() {
    CC_SAFE_RELEASE(m_screw);
}

void ScrewRatioBar::setRatio(const float& ratio, bool animate) {
    if (animate) {
        m_targetRatio = ratio;
        return;
    }
    float clamped = std::clamp(ratio, 0.0f, 1.0f);
    m_shownRatio = clamped;
    m_targetRatio = clamped;
}

void ScrewRatioBar::setMaxWidth(const float& width) {
    m_maxWidth = width;
    setContentSize(CCSize(width, getContentSize().height));
}

void ScrewRatioBar::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    const CCSize size = getContentSize();
    // A node laid out without a width gets the default size; otherwise the width is brought into
    // the allowed range, so by default 600 becomes 486 and 20 becomes 40.
    if (size.width == 0) {
        setContentSize(CCSize(kDefaultMaxWidth, kHeight));
        return;
    }
    const float width = std::max(std::min(size.width, m_maxWidth), m_minWidth);
    if (width == size.width && size.height == kHeight) return;
    setContentSize(CCSize(width, kHeight));
    m_maxWidth = width;
}

float ScrewRatioBar::barWidth() const {
    return std::max(m_minWidth, m_maxWidth * m_shownRatio);
}

void ScrewRatioBar::onEnter() {
    CCNode::onEnter();
    // The screw is built on the first entry only; without this check each re-entry would add
    // another one and lose the retained pointer.
    if (m_screw) return;
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCArray* frames = CCArray::create();
    for (int i = 1; i <= kScrewFrames; ++i) {
        const std::string name = "screw_" + std::to_string(i) + ".png";
        // Frames missing from the cache are left out, and with none found the screw stays still.
        if (CCSpriteFrame* frame = cache->spriteFrameByName(name.c_str())) frames->addObject(frame);
    }
    m_screw = CCSprite::createWithSpriteFrameName("screw_1.png");
    if (!m_screw) m_screw = CCSprite::create();
    m_screw->retain();
    // The anchor on the right edge puts the screw's right side exactly at the bar's end, inside
    // the clip rectangle.
    m_screw->setAnchorPoint(CCPoint(1, 0.5f));
    m_screw->setPosition(CCPoint(barWidth(), getContentSize().height / 2));
    if (frames->count() > 0) {
        m_screw->runAction(CCRepeatForever::create(CCAnimate::create(CCAnimation::createWithSpriteFrames(frames, kScrewFrameTime))));
    }
    addChild(m_screw);
}

void ScrewRatioBar::visit() {
    if (!isVisible()) return;
    m_shownRatio = ratiobar::stepToward(m_shownRatio, m_targetRatio, m_animateStep);
    const float w = barWidth();
    if (w == 0) return;
    // The screw is moved before the children are drawn, so it and the clip edge agree within the
    // same frame.
    if (m_screw) m_screw->setPositionX(w);
    CCPoint origin = convertToWorldSpace(CCPointZero);
    beforeDraw(CCRect(origin.x, origin.y, w, getContentSize().height));
    CCNode::visit();
    afterDraw();
}
