// Makes the social windows the HUD opens by class name (the mail windows, the team window, the
// player lists and the player menu of a head; the mail tab opens the writing window while the
// player menu asks for it) and installs the main screen's team board.
#pragma once

void registerSocialWindows();
