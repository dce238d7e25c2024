// Registers the gang windows with the main menu's window makers (called at start-up).
#pragma once

void registerGangWindows();
