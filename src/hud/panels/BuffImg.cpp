/*
 * Builds a buff icon from the picture its icon id selects.
 */
#include "hud/panels/BuffImg.h"

#include <cstdio>

#include "gfx/CCTextureCache.h"

USING_NS_CC;

BuffImg* BuffImg::create(int64_t buffId, int iconId) {
    char path[64];
    std::snprintf(path, sizeof path, kIconPath, iconId);
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path);
    if (!texture) return nullptr;
    auto* icon = new BuffImg();
    if (!icon->initWithTexture(texture)) {
        // Not yet autoreleased, so a failed icon must be deleted here.
        delete icon;
        return nullptr;
    }
    icon->setIid(buffId);
    icon->autorelease();
    return icon;
}
