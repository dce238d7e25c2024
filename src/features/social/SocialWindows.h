// Makes the social windows the HUD opens by class name (the mail windows; the mail tab opens the
// writing window while the player menu asks for it).
#pragma once

void registerSocialWindows();
