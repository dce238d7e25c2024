// Frames the slider, menu, table and effect tests draw with.
#pragma once
#include <vector>

#include "UiFrames.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"

namespace menustest {

using uitest::addFrame;
using uitest::whiteTexture;

}  // namespace menustest
