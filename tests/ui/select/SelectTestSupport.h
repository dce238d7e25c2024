// Frames of known sizes for the selection widget tests.
#pragma once
#include "UiFrames.h"
#include "UiWorld.h"

namespace selecttest {

using uitest::addFrame;

}  // namespace selecttest
