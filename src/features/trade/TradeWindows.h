// The shop and exchange windows the HUD, the arena, the bonus hub and the NPC shop message open
// by class name.
#pragma once

void registerTradeWindows();
