// The shared tap effect on the map: read once from its layout, shown where the player taps, and
// hidden when its "shine" sequence completes.
#pragma once
#include "ext/CCBAnimationManager.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "ui/ccb/CcbObject.h"

class TouchEffect : public ccbClass<TouchEffect, cocos2d::CCSprite>,
                    public cocos2d::extension::CCBAnimationManagerDelegate {
public:
    static constexpr const char* kLayoutName = "TouchEffect";
    static constexpr const char* kLayoutFolder = "ccb/ccb";
    static constexpr const char* kSequence = "shine";

    ~TouchEffect() override;

    static void show(const cocos2d::CCPoint& p);
    static void remove();
    // The shared effect, or null before the first show.
    static TouchEffect* sharedEffect();
    // Drops the shared effect (shutdown and tests).
    static void purge();

    void setAnimaitonMger(cocos2d::extension::CCBAnimationManager* manager);
    cocos2d::extension::CCBAnimationManager* getAnimationMger() const { return m_animationManager; }
    void completedAnimationSequenceNamed(const char* name) override;

private:
    cocos2d::extension::CCBAnimationManager* m_animationManager = nullptr;
};

class TouchEffectLoader : public ccbClassLoader<TouchEffect, TouchEffectLoader, cocos2d::extension::CCSpriteLoader> {};
