// Images inside the game's data files: a data file as GFileReader reads it, each image an int32
// length and its bytes, decoded by readPNGImage (any format the data names) and made a GL texture
// on a real context, as the map's and animations' loaders do.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/CCAutoreleasePool.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"
#include "resources/GFileReader.h"
#include "resources/GTexture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        cocos2d::CCGLRenderer::ensureInstalled();
        return cocos2d::CCGLContext::ensure();
    }();
    if (!ready) std::abort();
    auto* reader = new GFileReader();
    reader->loadFromMemory(data, static_cast<uint32_t>(size));
    // A handful of images is what a data file holds; the limit keeps one input short.
    for (int i = 0; i < 8 && reader->remaining() >= 4; ++i) {
        const int32_t length = reader->readInt();
        if (length <= 0) break;
        const uint64_t at = reader->getOffset();
        if (GTexturePNG* texture = reader->readPNGImage(static_cast<uint32_t>(length))) {
            texture->makeGLTexture();
            texture->release();
        }
        if (static_cast<uint64_t>(length) > reader->remaining()) break;
        reader->setOffset(at + static_cast<uint64_t>(length));
    }
    reader->release();
    cocos2d::CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
