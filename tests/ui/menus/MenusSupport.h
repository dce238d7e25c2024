// Frames the slider, menu, table and effect tests draw with.
#pragma once
#include <vector>

#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"

namespace menustest {

inline cocos2d::CCTexture2D* whiteTexture(int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 255);
    auto* texture = new cocos2d::CCTexture2D();
    texture->initWithData(pixels.data(), cocos2d::kCCTexture2DPixelFormat_RGBA8888, width, height,
                          cocos2d::CCSize(width, height));
    texture->autorelease();
    return texture;
}

// A plain white frame of that size in the shared frame cache.
inline void addFrame(const char* name, int width, int height) {
    cocos2d::CCSpriteFrame* frame =
        cocos2d::CCSpriteFrame::createWithTexture(whiteTexture(width, height), cocos2d::CCRect(0, 0, width, height));
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(frame, name);
}

}  // namespace menustest
