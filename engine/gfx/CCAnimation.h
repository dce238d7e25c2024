// Frame animations: a list of sprite frames with delays, a cache of them by name, and the
// action that plays one on a sprite.
#pragma once
#include <string>

#include "core/CCActionInterval.h"
#include "core/CCArray.h"
#include "core/CCDictionary.h"

namespace cocos2d {

// Only declared here, so users that look inside a frame must include its own header.
class CCSpriteFrame;

// One step of an animation. Its length is held in units, and the owning animation's delay per unit
// turns it into seconds: 2 units at 0.1 s per unit last 0.2 s.
class CCAnimationFrame : public CCObject {
public:
    CCAnimationFrame() = default;
    ~CCAnimationFrame() override;
    bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo);
    CCSpriteFrame* getSpriteFrame() { return m_pSpriteFrame; }
    void setSpriteFrame(CCSpriteFrame* frame);
    float getDelayUnits() const { return m_fDelayUnits; }
    // Changes this frame alone. An animation that already holds the frame keeps its own
    // m_fTotalDelayUnits, which this setter does not touch.
    void setDelayUnits(float units) { m_fDelayUnits = units; }
    CCDictionary* getUserInfo() { return m_pUserInfo; }
    CCObject* copyWithZone(CCZone* zone) override;

private:
    CCSpriteFrame* m_pSpriteFrame = nullptr;
    float m_fDelayUnits = 1;
    CCDictionary* m_pUserInfo = nullptr;
};

class CCAnimation : public CCObject {
public:
    CCAnimation() = default;
    ~CCAnimation() override;

    static CCAnimation* create();
    // Sprite frames, each shown for delay seconds.
    static CCAnimation* createWithSpriteFrames(CCArray* frames, float delay = 0.0f);
    // CCAnimationFrames with their own delay units.
    static CCAnimation* create(CCArray* animationFrames, float delayPerUnit, unsigned int loops = 1);

    bool init();
    bool initWithSpriteFrames(CCArray* frames, float delay);
    bool initWithAnimationFrames(CCArray* animationFrames, float delayPerUnit, unsigned int loops);

    void addSpriteFrame(CCSpriteFrame* frame);
    void addSpriteFrameWithFileName(const char* fileName);

    // Seconds for one pass, worked out on demand: 8 units at 0.25 s give 2 s. m_uLoops is not
    // multiplied in, so 3 loops still report 2 s here.
    float getDuration() const { return m_fTotalDelayUnits * m_fDelayPerUnit; }
    float getTotalDelayUnits() const { return m_fTotalDelayUnits; }
    float getDelayPerUnit() const { return m_fDelayPerUnit; }
    // Rescales every frame at once, because the duration is recomputed from this value on the next
    // getDuration().
    void setDelayPerUnit(float delay) { m_fDelayPerUnit = delay; }
    // Hands out the animation's own array, not a copy. Adding to it directly bypasses
    // addSpriteFrame and leaves m_fTotalDelayUnits, and so the duration, as they were.
    CCArray* getFrames() { return m_pFrames; }
    unsigned int getLoops() const { return m_uLoops; }
    void setLoops(unsigned int loops) { m_uLoops = loops; }
    bool getRestoreOriginalFrame() const { return m_bRestoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_bRestoreOriginalFrame = restore; }
    CCObject* copyWithZone(CCZone* zone) override;

private:
    float m_fTotalDelayUnits = 0;
    float m_fDelayPerUnit = 0;
    CCArray* m_pFrames = nullptr;
    unsigned int m_uLoops = 1;
    bool m_bRestoreOriginalFrame = false;
};

class CCAnimationCache : public CCObject {
public:
    static CCAnimationCache* sharedAnimationCache();
    static void purgeSharedAnimationCache();
    void addAnimation(CCAnimation* animation, const char* name);
    void removeAnimationByName(const char* name);
    CCAnimation* animationByName(const char* name);

private:
    // Private, so code outside the class cannot construct a cache and has to go through
    // sharedAnimationCache().
    CCAnimationCache();
    ~CCAnimationCache() override;
    // Has no default value, unlike the pointers in the classes above, so the constructor must set
    // it.
    CCDictionary* m_pAnimations;
};

// Shows the animation's frames on the target sprite over the animation's duration.
class CCAnimate : public CCActionInterval {
public:
    CCAnimate() = default;
    ~CCAnimate() override;
    static CCAnimate* create(CCAnimation* animation);
    bool initWithAnimation(CCAnimation* animation);
    CCAnimation* getAnimation() { return m_pAnimation; }

    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCObject* copyWithZone(CCZone* zone) override;

private:
    CCAnimation* m_pAnimation = nullptr;
    std::vector<float> m_splitTimes;
    // The playback position lives in the action object, so one CCAnimate can follow only one run
    // at a time.
    int m_nNextFrame = 0;
    CCSpriteFrame* m_pOrigFrame = nullptr;
    unsigned int m_uExecutedLoops = 0;
};

}  // namespace cocos2d
