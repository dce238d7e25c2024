// What the forging windows' tests share: the item icon texture the cells draw, and readers of the
// big-endian request bodies the scripted server received.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "GameServer.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "gfx/CCTextureCache.h"

namespace forgingtest {

// A plain texture for the icons of image 0 (icon ids below 1000).
inline void addItemIcons() {
    std::vector<unsigned char> pixels(50 * 50 * 4, 255);
    cocos2d::CCImage image;
    image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), cocos2d::CCImage::kFmtRawData, 50, 50);
    const std::string key = cocos2d::CCFileUtils::sharedFileUtils()->fullPathForFilename("icon/item/000.pvr.ccz");
    cocos2d::CCTextureCache::sharedTextureCache()->addUIImage(&image, key.c_str());
}

inline int64_t get64(const std::vector<uint8_t>& b, size_t at) {
    int64_t v = 0;
    for (size_t i = 0; i < 8; ++i) v = v << 8 | b[at + i];
    return v;
}
inline int32_t get32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int32_t>(static_cast<uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]);
}
inline int16_t get16(const std::vector<uint8_t>& b, size_t at) { return static_cast<int16_t>(b[at] << 8 | b[at + 1]); }

inline std::vector<wire::Request> ofType(const std::vector<wire::Request>& all, uint32_t type) {
    std::vector<wire::Request> out;
    for (const wire::Request& r : all) {
        if (r.type == type) out.push_back(r);
    }
    return out;
}

}  // namespace forgingtest
