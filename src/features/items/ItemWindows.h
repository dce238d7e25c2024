// What the item feature installs into the lower layers at start-up.
#pragma once

void registerItemWindows();
