// Any bytes as a layout file: the reader must give a tree or null, never crash or over-read.
#include <cstddef>
#include <cstdint>

#include "core/CCAutoreleasePool.h"
#include "ext/CCBReader.h"

USING_NS_CC;
USING_NS_CC_EXT;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
    auto* reader = new CCBReader(library);
    CCNode* root = reader->readNodeGraphFromData(reinterpret_cast<const char*>(data), size, nullptr, "fuzz.ccbi");
    if (root) {
        // Run every sequence once to its end on a fixed step.
        if (auto* manager = reader->getAnimationManager())
            for (const std::string& name : manager->getSequenceNames()) {
                manager->runAnimationsForSequenceNamed(name.c_str());
                for (int i = 0; i < 4; ++i) manager->update(0.5f);
            }
    }
    reader->release();
    CCBReader::clearLog();
    CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
