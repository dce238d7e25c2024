/*
 * Builds frame animations, keeps them by name in a shared cache, and plays them on sprites. A
 * CCAnimation holds frames with a delay in units and keeps their sum; CCAnimate turns these into
 * start times within one loop, which update() compares with the action's progress. Ownership is by
 * reference count: setters and initialisers retain what they store, create functions return
 * autoreleased objects, and copies are returned with a count the caller must release.
 */
#include "gfx/CCAnimation.h"

#include <cmath>

#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"

namespace cocos2d {

namespace {
CCAnimationCache* s_animationCache = nullptr;
}

CCAnimationFrame::~CCAnimationFrame() {
    CC_SAFE_RELEASE(m_pSpriteFrame);
    CC_SAFE_RELEASE(m_pUserInfo);
}

bool CCAnimationFrame::initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo) {
    setSpriteFrame(spriteFrame);
    m_fDelayUnits = delayUnits;
    // Retaining the new object before releasing the old one keeps it alive when both are the same.
    CC_SAFE_RETAIN(userInfo);
    CC_SAFE_RELEASE(m_pUserInfo);
    m_pUserInfo = userInfo;
    return true;
}

void CCAnimationFrame::setSpriteFrame(CCSpriteFrame* frame) {
    CC_SAFE_RETAIN(frame);
    CC_SAFE_RELEASE(m_pSpriteFrame);
    m_pSpriteFrame = frame;
}

// The copy is a new frame object, but it shares the sprite frame and the user info with this one.
CCObject* CCAnimationFrame::copyWithZone(CCZone*) {
    auto* copy = new CCAnimationFrame();
    copy->initWithSpriteFrame(m_pSpriteFrame, m_fDelayUnits, m_pUserInfo);
    return copy;
}

CCAnimation::~CCAnimation() { CC_SAFE_RELEASE(m_pFrames); }

CCAnimation* CCAnimation::create() {
    auto* a = new CCAnimation();
    a->init();
    a->autorelease();
    return a;
}

CCAnimation* CCAnimation::createWithSpriteFrames(CCArray* frames, float delay) {
    auto* a = new CCAnimation();
    a->initWithSpriteFrames(frames, delay);
    a->autorelease();
    return a;
}

CCAnimation* CCAnimation::create(CCArray* animationFrames, float delayPerUnit, unsigned int loops) {
    auto* a = new CCAnimation();
    a->initWithAnimationFrames(animationFrames, delayPerUnit, loops);
    a->autorelease();
    return a;
}

bool CCAnimation::init() { return initWithSpriteFrames(nullptr, 0.0f); }

bool CCAnimation::initWithSpriteFrames(CCArray* frames, float delay) {
    m_uLoops = 1;
    m_fDelayPerUnit = delay;
    CC_SAFE_RELEASE(m_pFrames);
    m_pFrames = new CCArray();
    m_pFrames->init();
    m_fTotalDelayUnits = 0;
    // A null array gives an empty animation, and entries that are not sprite frames are skipped.
    for (unsigned i = 0; frames && i < frames->count(); ++i) {
        auto* spriteFrame = dynamic_cast<CCSpriteFrame*>(frames->objectAtIndex(i));
        if (spriteFrame) addSpriteFrame(spriteFrame);
    }
    return true;
}

bool CCAnimation::initWithAnimationFrames(CCArray* animationFrames, float delayPerUnit, unsigned int loops) {
    // This call empties the frame list and sets the loops to 1 and the unit total to 0, so the
    // loop count must be assigned after it.
    initWithSpriteFrames(nullptr, delayPerUnit);
    m_uLoops = loops;
    for (unsigned i = 0; animationFrames && i < animationFrames->count(); ++i) {
        auto* frame = dynamic_cast<CCAnimationFrame*>(animationFrames->objectAtIndex(i));
        if (!frame) continue;
        m_pFrames->addObject(frame);
        // Frames may last different numbers of units: delays of 1, 2 and 1 give a total of 4.
        m_fTotalDelayUnits += frame->getDelayUnits();
    }
    return true;
}

void CCAnimation::addSpriteFrame(CCSpriteFrame* frame) {
    if (!frame) return;
    auto* animationFrame = new CCAnimationFrame();
    animationFrame->initWithSpriteFrame(frame, 1.0f, nullptr);
    m_pFrames->addObject(animationFrame);
    // The array holds its own reference, so the one from new is given up here.
    animationFrame->release();
    m_fTotalDelayUnits += 1;
}

void CCAnimation::addSpriteFrameWithFileName(const char* fileName) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileName);
    if (!texture) return;
    CCRect rect = CCRectZero;
    // The whole texture becomes the frame.
    rect.size = texture->getContentSize();
    addSpriteFrame(CCSpriteFrame::createWithTexture(texture, rect));
}

CCObject* CCAnimation::copyWithZone(CCZone*) {
    auto* copy = new CCAnimation();
    // The copy gets its own array, but the CCAnimationFrame objects in it are shared, so changing
    // one shows in both animations.
    copy->initWithAnimationFrames(m_pFrames, m_fDelayPerUnit, m_uLoops);
    copy->setRestoreOriginalFrame(m_bRestoreOriginalFrame);
    return copy;
}

CCAnimationCache::CCAnimationCache() : m_pAnimations(new CCDictionary()) {}
CCAnimationCache::~CCAnimationCache() { CC_SAFE_RELEASE(m_pAnimations); }

CCAnimationCache* CCAnimationCache::sharedAnimationCache() {
    if (!s_animationCache) s_animationCache = new CCAnimationCache();
    return s_animationCache;
}

// Also nulls the pointer, so the next sharedAnimationCache() call creates an empty cache.
void CCAnimationCache::purgeSharedAnimationCache() { CC_SAFE_RELEASE_NULL(s_animationCache); }

void CCAnimationCache::addAnimation(CCAnimation* animation, const char* name) {
    if (animation && name) m_pAnimations->setObject(animation, name);
}

void CCAnimationCache::removeAnimationByName(const char* name) {
    if (name) m_pAnimations->removeObjectForKey(name);
}

CCAnimation* CCAnimationCache::animationByName(const char* name) {
    // Gives null for an unknown name. The result is not retained for the caller, who must retain
    // it to keep it beyond its stay in the cache.
    return name ? dynamic_cast<CCAnimation*>(m_pAnimations->objectForKey(name)) : nullptr;
}

CCAnimate::~CCAnimate() {
    CC_SAFE_RELEASE(m_pAnimation);
    CC_SAFE_RELEASE(m_pOrigFrame);
}

CCAnimate* CCAnimate::create(CCAnimation* animation) {
    auto* a = new CCAnimate();
    if (!a->initWithAnimation(animation)) {
        // The object has not been autoreleased yet, so it is deleted directly.
        delete a;
        return nullptr;
    }
    a->autorelease();
    return a;
}

bool CCAnimate::initWithAnimation(CCAnimation* animation) {
    if (!animation) return false;
    float singleDuration = animation->getDuration();
    // The action spans all loops, so update() has to split its progress into loops again.
    if (!initWithDuration(singleDuration * float(animation->getLoops()))) return false;
    animation->retain();
    CC_SAFE_RELEASE(m_pAnimation);
    m_pAnimation = animation;
    m_splitTimes.clear();
    float accumulated = 0;
    float total = animation->getTotalDelayUnits();
    CCArray* frames = animation->getFrames();
    for (unsigned i = 0; frames && i < frames->count(); ++i) {
        // Stores the share of one loop that has passed when the frame starts: delays of 1, 2 and 1
        // give 0, 0.25 and 0.75. A zero total gives 0 for each frame. update() indexes this list
        // by frame number, so the animation must not gain frames after this.
        m_splitTimes.push_back(total > 0 ? accumulated / total : 0.0f);
        accumulated += static_cast<CCAnimationFrame*>(frames->objectAtIndex(i))->getDelayUnits();
    }
    return true;
}

void CCAnimate::startWithTarget(CCNode* target) {
    CCActionInterval::startWithTarget(target);
    // Drops the frame saved by an earlier run before a new one may be stored.
    CC_SAFE_RELEASE_NULL(m_pOrigFrame);
    auto* sprite = dynamic_cast<CCSprite*>(target);
    if (sprite && m_pAnimation->getRestoreOriginalFrame()) {
        m_pOrigFrame = sprite->displayFrame();
        m_pOrigFrame->retain();
    }
    m_nNextFrame = 0;
    m_uExecutedLoops = 0;
}

void CCAnimate::stop() {
    auto* sprite = dynamic_cast<CCSprite*>(m_pTarget);
    // The restore comes before the base stop(), which in cocos2d clears m_pTarget.
    if (sprite && m_pOrigFrame && m_pAnimation->getRestoreOriginalFrame()) sprite->setDisplayFrame(m_pOrigFrame);
    CCActionInterval::stop();
}

void CCAnimate::update(float t) {
    if (t < 1.0f) {
        // With 2 loops, a progress of 0.6 becomes 1.2: loop number 1 has begun, so the frames
        // restart, and fmod leaves 0.2 as the position within that loop. A progress of 1 skips
        // this block, so the remaining frames are all due and the last one stays on show.
        t *= float(m_pAnimation->getLoops());
        auto loopNumber = static_cast<unsigned int>(t);
        if (loopNumber > m_uExecutedLoops) {
            m_nNextFrame = 0;
            ++m_uExecutedLoops;
        }
        t = std::fmod(t, 1.0f);
    }
    CCArray* frames = m_pAnimation->getFrames();
    auto* sprite = dynamic_cast<CCSprite*>(m_pTarget);
    if (!frames || !sprite) return;
    int count = int(frames->count());
    // Resumes at the first frame not yet shown. With start times 0, 0.25 and 0.75, a first step to
    // 0.5 sets frames 0 and 1 and leaves m_nNextFrame at 2.
    for (int i = m_nNextFrame; i < count; ++i) {
        if (m_splitTimes[size_t(i)] > t) break;
        sprite->setDisplayFrame(static_cast<CCAnimationFrame*>(frames->objectAtIndex(unsigned(i)))->getSpriteFrame());
        m_nNextFrame = i + 1;
    }
}

CCActionInterval* CCAnimate::reverse() {
    auto* frames = new CCArray();
    frames->init();
    CCArray* own = m_pAnimation->getFrames();
    // Counting down to 1 and using i - 1 keeps the unsigned index from wrapping below zero.
    for (unsigned i = own ? own->count() : 0; i > 0; --i) frames->addObject(own->objectAtIndex(i - 1));
    // Start times are worked out anew from the reversed order: delays of 1 and 3 start at 0 and
    // 0.25, but reversed they start at 0 and 0.75.
    CCAnimation* reversed = CCAnimation::create(frames, m_pAnimation->getDelayPerUnit(), m_pAnimation->getLoops());
    frames->release();
    reversed->setRestoreOriginalFrame(m_pAnimation->getRestoreOriginalFrame());
    return CCAnimate::create(reversed);
}

CCObject* CCAnimate::copyWithZone(CCZone*) {
    auto* copy = new CCAnimate();
    auto* animation = static_cast<CCAnimation*>(m_pAnimation->copy());
    copy->initWithAnimation(animation);
    // The new action has retained the copied animation, so the reference from copy() is given up.
    animation->release();
    return copy;
}

}  // namespace cocos2d
