// What the roles and the world ask of the quests, which sit above them. The quest store, the
// dungeon settings and the cut-scenes install these when they are made, the start-up the scene's
// welcome and short guides (quests::installSceneLinks); before that there is no current quest, the
// tower's progress is unknown and the scene shows no quest window.
#pragma once
#include <string>

#include "roles/LinkCall.h"

struct QuestLinks {
    // The current quest's id, -1 when none.
    int (*currentQuestId)() = nullptr;
    // The monster the running current quest's first goal kills or collects from; false when none.
    bool (*huntedMonster)(std::string& name) = nullptr;
    // When the current quest is taken (not yet accepted) or handed in at the NPC of that name, opens
    // its dialog and says true; false otherwise.
    bool (*openQuestDialogAt)(const std::string& npcName) = nullptr;
    // The tower's progress in percent, -1 when unknown.
    int (*towerPercent)() = nullptr;
    // The hero moved: an NPC dialog out of the hero's sight closes, with its quest dialog.
    void (*heroMoved)() = nullptr;
    // The hero's level changed: the short guides of that level.
    void (*heroLevelChanged)(int level) = nullptr;

    // The scene: a map entered (the quest marks and trackers follow it), the first quest begins,
    // the world is left (the quests go).
    void (*mapEntered)() = nullptr;
    void (*beginFirstQuest)() = nullptr;
    void (*leavingWorld)() = nullptr;
    // The scene loaded: the short guides look again.
    void (*sceneLoaded)() = nullptr;
    // The welcome window opens, once until the world is left; true when it did.
    bool (*showWelcome)() = nullptr;
    // The world is left: the next entry may welcome again.
    void (*welcomeForgotten)() = nullptr;
    // A cut-scene under way stops.
    void (*skipCutScene)() = nullptr;
};

inline QuestLinks questLinks;

namespace quest_links {
inline int currentQuestId() { return questLinks.currentQuestId ? questLinks.currentQuestId() : -1; }
inline bool huntedMonster(std::string& name) { return questLinks.huntedMonster && questLinks.huntedMonster(name); }
inline bool openQuestDialogAt(const std::string& npcName) {
    return questLinks.openQuestDialogAt && questLinks.openQuestDialogAt(npcName);
}
inline int towerPercent() { return questLinks.towerPercent ? questLinks.towerPercent() : -1; }
inline void heroMoved() {
    if (questLinks.heroMoved) questLinks.heroMoved();
}
inline void heroLevelChanged(int level) {
    if (questLinks.heroLevelChanged) questLinks.heroLevelChanged(level);
}
inline bool showWelcome() { return questLinks.showWelcome && questLinks.showWelcome(); }
using links::call;
}  // namespace quest_links
