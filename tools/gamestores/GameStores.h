// The stores a session of the game fills (the hero, team, chat, bag, quests, roles, windows and
// settings), dropped so the next test case or fuzz input starts from none of them.
#pragma once

namespace gamestores {

void dropAll();

}  // namespace gamestores
