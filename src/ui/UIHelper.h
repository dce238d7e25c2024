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
// Places a popup panel beside the node it describes, away from the screen edge nearest to that
// node and inside the margins (x = left, y = bottom, width = right, height = top).
void ccnode_adjust_postion(cocos2d::CCNode* node, cocos2d::CCNode* anchorNode, const cocos2d::CCRect& margins);
// Places a panel inside its parent beside the anchor node (right of it when the anchor is in the
// left half of the screen, else left of it), at least 15 units from the parent's edges.
void ccnode_adjust_postion_center(cocos2d::CCNode* node, cocos2d::CCNode* anchorNode, const cocos2d::CCRect& rect);
// The decimal text of the number. A value of its own, so two results can be used together.
std::string constNameInt(int value);
