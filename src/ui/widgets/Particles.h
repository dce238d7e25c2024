// The named particle effects of items and potions, read from "data/particle/".
#pragma once
#include "ext/CCParticleSystemQuad.h"

enum kParticleType {
    kParticleEnhanceStars = 0,
    kParticleEquipmentIcon = 1,
    kParticleBigIconSelected = 2,
    kParticleCure = 3,
    kParticleMana = 4,
};

class Particles : public cocos2d::CCParticleSystemQuad {
public:
    static constexpr int kChildTag = 1;

    // Null for a type outside the table or a file that cannot be read.
    static Particles* create(int type);
    ~Particles() override;

private:
    Particles() = default;
};
