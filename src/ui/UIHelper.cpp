#include "ui/UIHelper.h"

#include "core/CCNode.h"
#include "core/CCTouch.h"
#include "gfx/CCSpriteFrameCache.h"

USING_NS_CC;

bool touchInSelf(CCNode* node, CCTouch* touch) {
    if (!node || !touch) return false;
    CCPoint p = touch->getLocation();
    if (CCNode* parent = node->getParent()) p = parent->convertToNodeSpace(p);
    return node->boundingBox().containsPoint(p);
}

CCPoint sizeToCenter(const CCSize& size) { return CCPoint(size.width / 2, size.height / 2); }

CCSpriteFrame* getSpriteFrame(const char* name) {
    if (!name) return nullptr;
    return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}

std::string constNameInt(int value) { return std::to_string(value); }
