// Small helpers of the widget set: hit-testing a touch against a node, the centre of a size,
// sprite-frame lookup and integer text.
#pragma once
#include <string>

#include "core/CCGeometry.h"

namespace cocos2d {
class CCNode;
class CCTouch;
class CCSpriteFrame;
}  // namespace cocos2d

// True when the touch, in the node's parent space, lies inside the node's bounding box.
bool touchInSelf(cocos2d::CCNode* node, cocos2d::CCTouch* touch);
cocos2d::CCPoint sizeToCenter(const cocos2d::CCSize& size);
// From the sprite-frame cache, or null.
cocos2d::CCSpriteFrame* getSpriteFrame(const char* name);
// The decimal text of the number. A value of its own, so two results can be used together.
std::string constNameInt(int value);
