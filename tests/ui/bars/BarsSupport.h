// Frames the bar, reward and joystick tests draw with.
#pragma once
#include "UiFrames.h"

namespace barstest {

using uitest::addFrame;
using uitest::whiteTexture;

}  // namespace barstest
