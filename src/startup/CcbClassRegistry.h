// The classes ResManager::registerCCBClass registers, in registration order.
#pragma once
#include <string>
#include <vector>

std::vector<std::string> ccbStartUpClassNames();
