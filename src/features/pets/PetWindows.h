// The pet windows the HUD opens by name.
#pragma once

// Called once at start-up.
void registerPetWindows();
