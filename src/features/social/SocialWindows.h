// Makes the social windows the HUD opens by class name (the mail windows).
#pragma once

void registerSocialWindows();
