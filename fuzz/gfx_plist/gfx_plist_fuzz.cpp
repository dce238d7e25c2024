// Feeds arbitrary bytes to the property-list reader (and so to the SAX parser under it).
#include <cstddef>
#include <cstdint>

#include "core/CCAutoreleasePool.h"
#include "core/CCObject.h"
#include "gfx/CCPlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    cocos2d::CCObject* root =
        cocos2d::CCPlistReader::newRootWithData(reinterpret_cast<const char*>(data), static_cast<unsigned>(size));
    if (root) root->release();
    cocos2d::CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
