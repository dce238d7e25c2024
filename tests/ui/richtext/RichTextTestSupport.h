// Images, frames and fonts the rich-text and label tests draw with, made in the case's own
// resource root or straight in the caches.
#pragma once
#include <string>
#include <vector>

#include "UiWorld.h"
#include "core/CCArray.h"
#include "core/CCNode.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"

namespace richtexttest {

// A 128 x 128 white texture in the texture cache under the key.
inline cocos2d::CCTexture2D* whiteTexture(const std::string& key) {
    std::vector<unsigned char> pixels(128 * 128 * 4, 255);
    cocos2d::CCImage image;
    if (!image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), cocos2d::CCImage::kFmtRawData, 128, 128)) {
        return nullptr;
    }
    return cocos2d::CCTextureCache::sharedTextureCache()->addUIImage(&image, key.c_str());
}

// A sprite frame of w x h in the frame cache.
inline void addFrame(const std::string& name, float w, float h, const std::string& textureKey = "richtext-frames") {
    cocos2d::CCTexture2D* texture = whiteTexture(textureKey);
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        cocos2d::CCSpriteFrame::createWithTexture(texture, cocos2d::CCRect(0, 0, w, h)), name.c_str());
}

// Makes the texture cache hold a texture for the file (so no decoder is needed for ".pvr.ccz");
// the file itself must exist for lookups that check it.
inline void preloadImageFile(const std::string& path) {
    whiteTexture(cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename(path.c_str()));
}

// A PNG of one colour written through the engine's encoder.
inline bool writePng(const std::string& fullPath, int w, int h) {
    std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 4), 255);
    cocos2d::CCImage image;
    return image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), cocos2d::CCImage::kFmtRawData, w, h) &&
           image.saveToFile(fullPath.c_str(), false);
}

// A bitmap font of the digits, ',', '-', ' ' and 's', each 10 wide and 20 high.
inline std::string digitFont() {
    std::string fnt =
        "info face=\"d\" size=20\n"
        "common lineHeight=20 base=16 scaleW=128 scaleH=32 pages=1\n"
        "page id=0 file=\"digits.png\"\n";
    std::string chars = "0123456789,- s";
    fnt += "chars count=" + std::to_string(chars.size()) + "\n";
    int x = 0;
    for (char c : chars) {
        fnt += "char id=" + std::to_string(int(c)) + " x=" + std::to_string(x % 120) +
               " y=0 width=8 height=20 xoffset=0 yoffset=0 xadvance=10 page=0 chnl=0\n";
        x += 8;
    }
    return fnt;
}

template <class T>
std::vector<T*> childrenOf(cocos2d::CCNode* node) {
    std::vector<T*> out;
    cocos2d::CCArray* children = node ? node->getChildren() : nullptr;
    if (!children) return out;
    for (unsigned i = 0; i < children->count(); ++i) {
        if (T* typed = dynamic_cast<T*>(children->objectAtIndex(i))) out.push_back(typed);
    }
    return out;
}

}  // namespace richtexttest
