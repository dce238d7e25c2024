#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include <vector>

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

// A plain white frame of that size in the shared frame cache.
inline void addFrame(const char* name, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 255);
    cocos2d::CCTexture2D* texture = new cocos2d::CCTexture2D();
    texture->initWithData(pixels.data(), cocos2d::kCCTexture2DPixelFormat_RGBA8888, width, height,
                          cocos2d::CCSize(width, height));
    cocos2d::CCSpriteFrame* frame = cocos2d::CCSpriteFrame::createWithTexture(texture, cocos2d::CCRect(0, 0, width, height));
    texture->release();
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(frame, name);
}

}  // namespace selecttest
