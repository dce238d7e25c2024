// Frames and textures the bar, reward and joystick tests draw with.
#pragma once
#include "UiFrames.h"

namespace barstest {

using uitest::addFrame;
using uitest::whiteTexture;
// A white image of that size cached under the file's name, as if the file had been loaded.
inline cocos2d::CCTexture2D* addTexture(const char* path, int width, int height) {
    return uitest::addPicture(path, width, height);
}

}  // namespace barstest
