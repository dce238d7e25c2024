// What the tutorial's routines read of the quest store without its header.
#pragma once
#include <string>

// The dungeon a quest leads to (its instance id); empty for no such quest.
std::string taskInstanceId(int taskId);
