// Closing the notice page or the feedback form while the settings window is open takes that
// window back to its game settings page. The settings window (a HUD panel) fills the opener in
// when it comes up; this folder only asks it.
#pragma once
#include <functional>

namespace settingsreturn {

// The opener shows the open settings window's game settings page and answers whether one was open.
void setOpener(std::function<bool()> opener);
// False when no settings window is open (or none ever filled the opener in).
bool showGameSettings();

}  // namespace settingsreturn
