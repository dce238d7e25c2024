// Global UI helpers shared by every screen: the pop-in of new windows and the scissor clip around
// custom drawing. Only the helpers the window root and the clipping node need so far.
#pragma once
#include "core/CCGeometry.h"

namespace cocos2d {
class CCNode;
}

// Scale set to `from`, then an ease-back-out scale to `to` over 0.25 s.
void ShowWithBackOutAct(cocos2d::CCNode* node, float from, float to);
void ShowWithBackOutAct(cocos2d::CCNode* node);

// Clips what is drawn until the matching afterDraw to the rectangle (world points), inside any
// clip already in force. Pairs nest: each afterDraw restores the state of its own beforeDraw.
void beforeDraw(const cocos2d::CCRect& rect);
void afterDraw();
