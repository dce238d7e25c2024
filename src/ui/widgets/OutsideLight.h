// The outside-light family: highlight borders that run round a selected cell or button (particle
// dots chasing round a rectangle, or two light trails), and the light that orbits a HUD button.
// Each starts on entry and stops on exit; re-entering rebuilds it.
#pragma once
#include <vector>

#include "core/CCGeometry.h"
#include "core/CCNode.h"
#include "ext/CCParticleSystemQuad.h"

// The four corner points 3 points inside a node's edges, in chase order.
std::vector<cocos2d::CCPoint> outsideLightCorners(const cocos2d::CCSize& size);

class OutsideLight : public cocos2d::CCNode {
public:
    static constexpr float kSideSeconds = 0.6f;
    static constexpr int kDots = 4;

    static OutsideLight* create(const cocos2d::CCSize& size);
    ~OutsideLight() override;
    void onEnter() override;
    void onExit() override;
    void reSet();
    void run();

    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    const std::vector<cocos2d::CCPoint>& getCorners() const { return m_corners; }
    const std::vector<cocos2d::CCParticleSystem*>& getSystems() const { return m_systems; }

protected:
    void clearSystems();
    void rotateCorners();
    cocos2d::CCParticleSystem* addSystem(const char* file, const cocos2d::CCPoint& at);

    int m_index = -1;
    std::vector<cocos2d::CCPoint> m_corners;
    std::vector<cocos2d::CCParticleSystem*> m_systems;  // retained
};

class OutsideLightBig : public OutsideLight {
public:
    static constexpr float kPointsPerSecond = 120;

    static OutsideLightBig* create(const cocos2d::CCSize& size);
    void reSet();
    void run();
    void onEnter() override;

private:
    void runAgain();
};

class OutsideLightOneLine : public OutsideLight {
public:
    static constexpr int kSystemTag = 1000;
    static constexpr float kPointsPerSecond = 60;

    static OutsideLightOneLine* create(const cocos2d::CCSize& size);
    void reSet();
    void run();
    void onEnter() override;

private:
    void runAgain();
};

class OutsideLight1 : public cocos2d::CCNode {
public:
    static constexpr float kSpeed = 6;
    static constexpr float kTick = 0.01f;
    static constexpr float kStroke = 5;

    static OutsideLight1* create(const cocos2d::CCSize& size);
    void onEnter() override;
    void onExit() override;
    void reSet();
    void run();
    void tick(float dt);

    int getSide() const { return m_side; }
    float getOffset() const { return m_offset; }
    cocos2d::CCMotionStreak* getTrailA() const { return m_trailA; }
    cocos2d::CCMotionStreak* getTrailB() const { return m_trailB; }

private:
    cocos2d::CCMotionStreak* m_trailA = nullptr;
    cocos2d::CCMotionStreak* m_trailB = nullptr;
    int m_side = 0;
    float m_speed = kSpeed;
    float m_offset = 0;
};

class RotateLight : public cocos2d::CCNode {
public:
    static constexpr float kHalfTurnSeconds = 1.0f;
    static constexpr float kBulge = 1.16f;

    static RotateLight* create(const float& radius);
    void onEnter() override;
    float getRadius() const { return m_radius; }

private:
    float m_radius = 0;
};
