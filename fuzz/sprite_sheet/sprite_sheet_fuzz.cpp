// Any bytes as a sheet description: the property list, its "frames" in every format into the
// engine's frame cache and the game's, frame lookups by the names it gave; and the bytes as the
// rectangle, point and size texts the descriptions carry.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/CCAutoreleasePool.h"
#include "core/CCDictionary.h"
#include "core/CCGeometry.h"
#include "gfx/CCPlistReader.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "resources/ResTextureCache.h"

USING_NS_CC;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    CCRectFromString(text.c_str());
    CCPointFromString(text.c_str());
    CCSizeFromString(text.c_str());

    CCDictionary* sheet = CCPlistReader::dictionaryWithData(text.data(), unsigned(text.size()));
    if (sheet) {
        auto* texture = new CCTexture2D();
        auto* cache = new CCSpriteFrameCache();
        cache->init();
        cache->addSpriteFramesWithDictionary(sheet, texture);
        ResFrameCache::shared()->addSpriteFramesWithDictionary(sheet, texture);
        if (CCDictionary* frames = dynamic_cast<CCDictionary*>(sheet->objectForKey("frames"))) {
            CCDictElement* element = nullptr;
            CCDICT_FOREACH(frames, element) {
                cache->spriteFrameByName(element->getStrKey());
                ResFrameCache::shared()->spriteFrameByName(element->getStrKey());
            }
        }
        cache->removeSpriteFramesFromDictionary(sheet);
        cache->release();
        ResFrameCache::shared()->removeSpriteFrames();
        texture->release();
    }
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
