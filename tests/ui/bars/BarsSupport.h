// Frames and textures the bar, reward and joystick tests draw with.
#pragma once
#include <string>
#include <vector>

#include "UiFrames.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"

namespace barstest {

using uitest::addFrame;
using uitest::whiteTexture;

// A white image of that size cached under the file's name, as if the file had been loaded.
inline cocos2d::CCTexture2D* addTexture(const char* path, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 255);
    cocos2d::CCImage image;
    image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), cocos2d::CCImage::kFmtRawData, width, height);
    const std::string key = cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename(path);
    return cocos2d::CCTextureCache::sharedTextureCache()->addUIImage(&image, key.c_str());
}

}  // namespace barstest
