// A floor object or building of the map. Its animation plays only while it is on screen: it is
// loaded the first time the object comes into view and dropped when the object leaves it, and in
// the whole game at most one such animation starts per frame.
#pragma once
#include <cstdint>

#include "core/CCGeometry.h"
#include "core/CCNode.h"

class CBAnimation;

// Set when a role figure or a floor object started an animation in this frame; the game scene
// clears it at the start of every frame.
inline bool s_addNewAnimationInThisFrame = false;

class LandObject : public cocos2d::CCNode {
public:
    // Stands for the object's size until its animation has measurable children.
    static constexpr float kDefaultSize = 100;

    static LandObject* create(int animationId);
    ~LandObject() override;

    int getAnimationId() const { return m_animationId; }
    CBAnimation* getAnimation() const { return m_animation; }
    int getWaitKey() const { return m_waitKey; }
    const cocos2d::CCRect& getBounds() const { return m_bounds; }

    void doAnimation();
    void imagesLoadFinished(cocos2d::CCObject* object);

    void visit() override;
    void onExit() override;

private:
    void dropAnimation();
    void stopWaiting();

    int m_animationId = -1;
    int m_waitKey = -1;
    CBAnimation* m_animation = nullptr;  // retained only while its images load
    bool m_playing = false;
    bool m_missing = false;  // the animation's record is not there: not looked for again
    cocos2d::CCRect m_bounds;
};
