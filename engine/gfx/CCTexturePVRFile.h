// Reads the uncompressed PVR (version 2 and 3) files the game ships, plain or inside ".ccz"/".gz".
#pragma once
#include <cstddef>
#include <vector>

#include "gfx/CCTexture2D.h"

namespace cocos2d {

struct CCPVRPixels {
    CCTexture2DPixelFormat format = kCCTexture2DPixelFormat_Default;
    unsigned width = 0;
    unsigned height = 0;
    bool hasAlpha = false;
    std::vector<unsigned char> level0;  // tightly packed pixels of the format
};

// False on an unknown version, format or a level running past the data.
bool ccParsePVR(const unsigned char* data, size_t length, CCPVRPixels* out);
// A new texture (one reference the caller owns) or null.
CCTexture2D* ccLoadPVRTextureFile(const char* fullPath);

}  // namespace cocos2d
