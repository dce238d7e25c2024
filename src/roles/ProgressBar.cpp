/*
 * Shows a timed bar on the running scene and reports when it has filled. create builds the
 * sprites, run places the bar and starts the fill, and the end of the fill calls _end, which frees
 * the hero, tells the delegate and removes the bar. breakOff is the other way out: it frees the
 * hero too, but fades the bar away without a word to the delegate. The fill is simply the line's
 * horizontal scale going from 0 to 1, and the glow's place is worked out from that scale.
 */
#include "roles/ProgressBar.h"

#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "gfx/CCSpriteFrameCache.h"
#include "roles/Hero.h"
#include "ui/widgets/StrokeLabel.h"

USING_NS_CC;

ProgressBar* ProgressBar::openedView = nullptr;

ProgressBar* ProgressBar::create(float duration, const char* text, kProgressType type) {
    ProgressBar* bar = new ProgressBar();
    if (bar->init(duration, text, type)) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

ProgressBar::~ProgressBar() {
    CC_SAFE_RELEASE(m_object);
    if (openedView == this) openedView = nullptr;
}

bool ProgressBar::init(float duration, const char* text, kProgressType type) {
    if (!initWithSpriteFrameName(kBackgroundFrame)) return false;
    setTag(kTag);
    m_duration = duration;
    m_type = type;
    const CCSize size = getContentSize();

    m_line = CCSprite::createWithSpriteFrameName(kLineFrame);
    // An empty sprite stands in for a missing frame, because run, placeGlow and breakOff use the
    // line, glow and ring without a null check.
    if (!m_line) m_line = CCSprite::create();
    // Anchored at its left edge, the line grows to the right as its scale rises.
    m_line->setAnchorPoint(CCPoint(0, 0.5f));
    m_line->setPosition(CCPoint(0.073f * size.width, size.height / 2));
    m_line->setScaleX(0);
    addChild(m_line);

    m_glow = CCSprite::createWithSpriteFrameName(kGlowFrame);
    if (!m_glow) m_glow = CCSprite::create();
    addChild(m_glow);
    placeGlow();

    m_ring = CCSprite::createWithSpriteFrameName(kRingFrame);
    if (!m_ring) m_ring = CCSprite::create();
    m_ring->setPosition(CCPoint(0.053f * size.width, size.height / 2));
    m_ring->setTag(kRingTag);
    addChild(m_ring);

    m_label = StrokeLabel::create(text ? text : "", "Arial", 20, ccWHITE, ccBLACK);
    if (m_label) {
        m_label->setPosition(CCPoint(size.width / 2, size.height / 2));
        addChild(m_label);
    }
    return true;
}

void ProgressBar::setDelegate(ProgressBarDelegate* delegate, CCObject* object) {
    m_delegate = delegate;
    // Retained before the old one is released, so passing the same object again cannot free it.
    // The delegate itself is not retained and must outlive its use here.
    CC_SAFE_RETAIN(object);
    CC_SAFE_RELEASE(m_object);
    m_object = object;
}

void ProgressBar::placeGlow() {
    const float scaleX = m_line->getScaleX();
    const float left = m_line->getPositionX();
    // The glow rides on the line's right end. With the line at x 20, 200 wide, scaled to 0.5 and a
    // content scale of 1, x is 20 + 100 - 1.5 = 118.5.
    const float x = left + m_line->getContentSize().width * scaleX - 3 * scaleX / CCDirector::sharedDirector()->getContentScaleFactor();
    m_glow->setPosition(CCPoint(x, getContentSize().height / 2));
}

void ProgressBar::run() {
    CCDirector* director = CCDirector::sharedDirector();
    CCScene* scene = director->getRunningScene();
    if (!scene) return;
    setPosition(CCPoint(director->getWinSize().width / 2, kBaseY / director->getContentScaleFactor()));
    scene->addChild(this, 0, kTag);
    m_ring->runAction(CCRepeatForever::create(CCRotateBy::create(1.0f, 360)));
    m_glow->runAction(CCRepeatForever::create(
        CCSequence::createWithTwoActions(CCFadeTo::create(0.5f, 0), CCFadeTo::create(0.5f, 255))));
    // _end sits in the same sequence as the fill, so stopping the line's actions also cancels the
    // report; breakOff relies on this.
    m_line->runAction(CCSequence::createWithTwoActions(CCScaleTo::create(m_duration, 1, 1),
                                                       CCCallFunc::create(this, callfunc_selector(ProgressBar::_end))));
}

void ProgressBar::releaseHero() {
    Hero* hero = Hero::Instance();
    if (!hero) return;
    hero->stopFaceToTarget();
    // Only a hero still casting goes back to state 0; a state set meanwhile by something else is
    // kept.
    if (hero->getInfo()->getState() == kCastingState) hero->setState(0);
}

void ProgressBar::_end() {
    // Keeps the bar alive through the delegate and the removal.
    retain();
    releaseHero();
    if (m_delegate) m_delegate->progressEndCallback(m_object);
    removeFromParentAndCleanup(true);
    release();
}

void ProgressBar::breakOff() {
    releaseHero();
    m_line->stopAllActions();
    // The broken line is shown at full length, however far the fill had come.
    m_line->setScaleX(1);
    if (CCSpriteFrame* broken = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kBrokenLineFrame)) {
        m_line->setDisplayFrame(broken);
    }
    m_glow->stopAllActions();
    m_glow->setVisible(false);
    m_ring->runAction(CCFadeTo::create(kBreakOffFade, 0));
    m_line->runAction(CCFadeTo::create(kBreakOffFade, 0));
    if (m_label) m_label->runAction(CCFadeTo::create(kBreakOffFade, 0));
    // Broken off, the bar no longer answers its delegate.
    m_delegate = nullptr;
    // The bar's own fade lasts as long as its children's, so it is removed once all have faded.
    // Until then openedView still names it.
    runAction(CCSequence::createWithTwoActions(CCFadeTo::create(kBreakOffFade, 0),
                                               CCCallFunc::create(this, callfunc_selector(ProgressBar::removeSelf))));
}

void ProgressBar::removeSelf() {
    removeFromParentAndCleanup(true);
}

void ProgressBar::onEnter() {
    CCSprite::onEnter();
    openedView = this;
}

void ProgressBar::onExit() {
    // A newer bar may already have entered; its entry must not be wiped by the older one leaving.
    if (openedView == this) openedView = nullptr;
    CCSprite::onExit();
}

void ProgressBar::draw() {
    // Children at z 0 are drawn after their parent, so the glow moved here is right in the same
    // frame.
    placeGlow();
    CCSprite::draw();
}
