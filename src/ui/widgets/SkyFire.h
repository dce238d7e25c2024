// Falling sky-fire particles and the blue fire that flies to a target. The flock and the blue
// fire have no users yet.
#pragma once
#include <string>

#include "core/CCNode.h"
#include "ext/CCParticleSystemQuad.h"

// A particle system read from the file its class names (T::kFile).
template <class T>
class ParticleBase : public cocos2d::CCParticleSystemQuad {
public:
    static T* create() {
        T* system = new T();
        if (!system->initWithFile(T::kFile)) {
            delete system;
            return nullptr;
        }
        system->m_fileName = T::kFile;
        system->autorelease();
        return system;
    }
    const std::string& getFileName() const { return m_fileName; }

protected:
    std::string m_fileName;
};

class ParticleSkyFire : public ParticleBase<ParticleSkyFire> {
public:
    // From the resource root, not from "data/particle/".
    static constexpr const char* kFile = "SkyFire.plist";
    static constexpr float kPointsPerSecond = 1000;
    static constexpr float kStartOffsetX = 200;
    static constexpr float kBurnOut = 0.1f;

    void fallTo(const cocos2d::CCPoint& p);

private:
    void landed();
};

class ParticleSkyFireflock : public cocos2d::CCNode {
public:
    static constexpr float kInterval = 0.05f;
    static constexpr float kSpread = 100;

    CREATE_FUNC(ParticleSkyFireflock)
    void fallTo(const cocos2d::CCPoint& p);
    int getCount() const { return m_count; }

private:
    void next(float dt);

    int m_count = 0;
    cocos2d::CCPoint m_target;
};

class ParticleBlueFire : public cocos2d::CCParticleSystemQuad {
public:
    static constexpr float kPointsPerSecond = 1000;

    static ParticleBlueFire* create(const char* plistFile);
    void sendTo(const cocos2d::CCPoint& from, const cocos2d::CCPoint& to);

private:
    void arrived();
};
