#include "features/items/NewGoodThingPrompt.h"

void NewGoodThingPrompt::onExitView() { removeFromParentAndCleanup(true); }
