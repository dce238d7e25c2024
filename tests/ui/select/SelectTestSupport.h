#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include <vector>

#include "UiFrames.h"
#include "UiWorld.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"

namespace selecttest {

// The shipped layout file, as the client reads it from its resource root.
inline std::string shippedLayout(const std::string& relative) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using uitest::addFrame;

}  // namespace selecttest
