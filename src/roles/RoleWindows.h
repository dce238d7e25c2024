// The roles' windows that folders below open by their layout's name (the heads' buff panel, the
// HUD's auto-battle settings, the skill-learning panel): their loaders, registered once at start-up.
#pragma once

void registerRoleWindows();
