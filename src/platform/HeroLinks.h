// The hero, for the platform and the entry screens below the roles. The hero installs these when it
// is made; before that, and after it is gone, there is no hero.
#pragma once
#include "net/records/PlayerBattleAgent.h"

struct HeroLinks {
    // The hero's record; null while there is no hero.
    const PlayerBattleAgent* (*record)() = nullptr;
    // A walk of the hero under way stops.
    void (*stopWalk)() = nullptr;
};

inline HeroLinks heroLinks;

namespace hero_links {
inline const PlayerBattleAgent* record() { return heroLinks.record ? heroLinks.record() : nullptr; }
inline void stopWalk() {
    if (heroLinks.stopWalk) heroLinks.stopWalk();
}
}  // namespace hero_links
