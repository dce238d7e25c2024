// Light hints that complete when the player does one thing (ShortGuideItem holds one hint and its
// rule). The game calls these hooks at those moments: the scene loaded, the hero's level changed,
// an item arrived, an NPC window, a quest or a map. No hints are shipped, so the manager reads no
// configuration and every hook is without effect.
#pragma once
#include <string>

#include "app/Singleton.h"
#include "roles/QuestLinks.h"

class ShortGuideManager : public Utility::Singleton<ShortGuideManager> {
public:
    ShortGuideManager() {
        questLinks.heroLevelChanged = [](int level) {
            if (ShortGuideManager* guides = existing()) guides->checkShortGuideLevel(level);
        };
    }
    void checkShortGuide() {}
    void checkShortGuideLevel(int level) {}
    // An item of the article arrived in the bag.
    void checkShortGuideItem(int articleId) {}
    void checkShortGuideNPC(const std::string& first, const std::string& second) {}
    void checkShortGuideTask(const std::string& text) {}
    void checkShortGuideMap(const std::string& mapName) {}
    void hideGuideButtonIfNeed() {}
    void readShortGuideConfig() {}
    void purgePersonalData() {}
};
