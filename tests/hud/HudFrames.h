// Plain white frames under the names the HUD asks for, so its sprites and buttons are made.
#pragma once
#include <vector>

#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"

namespace hudtest {

inline void addFrame(const char* name, int width = 40, int height = 40) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 255);
    auto* texture = new cocos2d::CCTexture2D();
    texture->initWithData(pixels.data(), cocos2d::kCCTexture2DPixelFormat_RGBA8888, width, height,
                          cocos2d::CCSize(width, height));
    texture->autorelease();
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        cocos2d::CCSpriteFrame::createWithTexture(texture, cocos2d::CCRect(0, 0, width, height)), name);
}

}  // namespace hudtest
