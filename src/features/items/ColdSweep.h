// The cool-down sweep over an item cell: a radial progress of the mask image that runs from a
// percentage down to nothing, and the action that drives it.
#pragma once

#include <vector>

#include "core/CCActionInterval.h"
#include "gfx/CCSprite.h"

class ColdSweep : public cocos2d::CCSprite {
public:
    static constexpr const char* kMaskFrame = "icon_mask_2.png";

    // Null when the mask frame is not loaded.
    static ColdSweep* create();
    // Clamped to 0..100; nothing of the mask shows at 0.
    void setPercentage(float percent);
    float getPercentage() const { return m_percentage; }
    // The sweep unwinds the other way round (the cells use reversed).
    void setReverseDirection(bool on) { m_reverse = on; }
    bool isReverseDirection() const { return m_reverse; }
    // The part of the mask swept so far, as a fan from the centre, starting at twelve o'clock.
    void draw() override;

private:
    float m_percentage = 0;
    bool m_reverse = false;
};

// Moves a ColdSweep's percentage from one value to another over the duration.
class ColdSweepFromTo : public cocos2d::CCActionInterval {
public:
    static ColdSweepFromTo* create(float duration, float fromPercent, float toPercent);
    bool initWithDuration(float duration, float fromPercent, float toPercent);
    void update(float time) override;
    cocos2d::CCObject* copyWithZone(cocos2d::CCZone* zone) override;

private:
    float m_from = 0;
    float m_to = 0;
};
