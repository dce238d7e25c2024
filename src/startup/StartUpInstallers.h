// What the launch installs before the first scene: the start-up's table of layout classes and
// windows by type, each feature's windows and links, the voice device, the scene cleaners and
// the HUD's links. The window tests install the same through this one call, so a class or an
// installer the launch forgets fails them too.
#pragma once

void installStartUpTables();
