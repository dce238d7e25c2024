// What the item feature installs into the lower layers at start-up.
#pragma once

// The reward's item tip and auto battle's pick-up.
void registerItemWindows();
