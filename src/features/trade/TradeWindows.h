// The shop and exchange windows the HUD, the arena, the bonus hub and the NPC shop message open
// by class name, and the HUD's choice of the NPC shop.
#pragma once

void registerTradeWindows();
