// Shakes a node around where it stands for a time, then puts it back. The offsets follow a fixed
// pseudo-random walk, so a replay of the same scene shakes the same way.
#pragma once
#include <cstdint>

#include "core/CCActionInterval.h"
#include "core/CCGeometry.h"

class MovieShake : public cocos2d::CCActionInterval {
public:
    // Strength is the largest offset in points on each axis.
    static MovieShake* create(float seconds, float strength);
    bool initWithDuration(float seconds, float strength);

    void startWithTarget(cocos2d::CCNode* target) override;
    void update(float t) override;
    void stop() override;
    cocos2d::CCObject* copyWithZone(cocos2d::CCZone* zone) override;

    const cocos2d::CCPoint& getRestPosition() const { return m_rest; }

private:
    float nextOffset();

    float m_strength = 0;
    cocos2d::CCPoint m_rest;
    uint32_t m_seed = 0;
};
