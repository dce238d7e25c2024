// How leaving a map and leaving the world clear the features' stores.
#pragma once

// Installs into the game scene what goes with a map and with a session; called at start-up.
void installSceneCleaners();
