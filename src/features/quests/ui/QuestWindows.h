// Puts the quest windows where the main page and the main menu find them: the quest log's layout
// class, and the tracker as the box of the main page's task/team bar. Called once at start-up.
#pragma once

namespace quests {
void installWindows();
// The scene's welcome window and short guides (src/roles/QuestLinks.h); installWindows calls it.
void installSceneLinks();
}
