// Frames for the HUD's sprites and buttons, square unless asked otherwise.
#pragma once
#include "ui/fixture/UiFrames.h"

namespace hudtest {
inline void addFrame(const char* name, int width = 40, int height = 40) { uitest::addFrame(name, width, height); }
}  // namespace hudtest
