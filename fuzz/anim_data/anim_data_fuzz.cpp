// Feeds arbitrary bytes to the animation data readers: the manager's four file types (the type
// byte decides) and a single "full/6.dat" record, then composes and maps what was read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/CCAutoreleasePool.h"
#include "resources/CBAnimation.h"
#include "resources/CBAnimationManager.h"
#include "resources/GFileReader.h"

namespace {

class Values : public CBMappingObject {
public:
    int getMappingFieldValue(int i) override { return (i * 7 + 3) % 11 - 2; }
    int getMappingID() override { return 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > UINT32_MAX) return 0;
    auto* reader = new GFileReader();
    reader->loadFromMemory(data, static_cast<uint32_t>(size));
    CBAnimationManager* manager = CBAnimationManager::sharedCBAnimationMgr();
    manager->loadAnimationResource(*reader);

    static const int8_t slots[CBAnimationManager::kSlotCount] = {0, 1, 2, 3, 4, 5, 6, -1, 0, 1, 2, 3, 4, 5, 6, -1, 0, 1, 2};
    std::vector<uint8_t> parts = {0, 1, 2, 255, 0, 3, 1};
    for (int a = -1; a < 4; ++a) {
        manager->getAllImageIdsForAvatarAnimation(a, parts, slots);
        manager->translate(a, parts, slots);
    }
    Values values;
    for (int m = 0; m < 3; ++m) {
        if (CBMapping* mapping = manager->getMapping(m)) mapping->getAnimationId(&values);
    }
    for (int p = 0; p < 3; ++p) {
        if (CBPart* part = manager->getPart(p)) part->getImageId(p - 1, p);
    }

    reader->setOffset(0);
    reader->clearError();
    if (CBAnimation* animation = CBAnimation::create(0, reader)) {
        animation->retain();
        CBSimpleBitSet bits(16);
        animation->markImage(&bits);
        animation->calcRectangle();
        animation->release();
    }
    reader->release();
    CBAnimationManager::purgeAnimationManager();
    // The animations made above are autoreleased; a frame's end would free them.
    cocos2d::CCPoolManager::sharedPoolManager()->finalize();
    return 0;
}
