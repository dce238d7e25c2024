/*
 * Builds a particle effect from a table row: the type picks a main file, an optional second file
 * and whether both remove themselves when finished. The second system hangs on the first as a
 * tagged child, so it moves and dies with it.
 */
#include "ui/widgets/Particles.h"

#include <string>

USING_NS_CC;

namespace {
struct Kind {
    const char* main;
    const char* child;
    bool removeWhenDone;
};
// Indexed by kParticleType, so the row order must match the enum: type 3 loads Cure_1.plist and
// hangs Cure_2.plist on it.
const Kind kKinds[] = {
    {"EnhanceStars.plist", nullptr, true},
    {"EquipmentIcon.plist", nullptr, false},
    {"BigIconSelected_1.plist", "BigIconSelected_2.plist", false},
    {"Cure_1.plist", "Cure_2.plist", true},
    {"Mana_1.plist", "Mana_2.plist", true},
};
const std::string kFolder = "data/particle/";
}  // namespace

Particles* Particles::create(int type) {
    if (type < 0 || type >= static_cast<int>(sizeof kKinds / sizeof kKinds[0])) return nullptr;
    const Kind& kind = kKinds[type];
    auto* effect = new Particles();
    if (!effect->initWithFile((kFolder + kind.main).c_str())) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    effect->setAutoRemoveOnFinish(kind.removeWhenDone);
    if (kind.child) {
        CCParticleSystemQuad* child = CCParticleSystemQuad::create((kFolder + kind.child).c_str());
        // The effect is already autoreleased here, so giving up needs no delete.
        if (!child) return nullptr;
        child->setAutoRemoveOnFinish(kind.removeWhenDone);
        effect->addChild(child, 0, kChildTag);
    }
    return effect;
}

Particles::~Particles() { CCLog("~Particles"); }
