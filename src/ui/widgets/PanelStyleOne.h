// The touch test of panels with a head area: the head or close area is the child with tag 1.
#pragma once
#include "core/CCNode.h"
#include "core/CCTouch.h"

class PanelStyleOne {
public:
    static constexpr int kHeadTag = 1;

    bool checkTouchInHeadOrClose(cocos2d::CCTouch* touch, cocos2d::CCNode* node);
    bool isTouchInHeadOrClose() const { return m_inHeadOrClose; }

private:
    bool m_inHeadOrClose = false;
};
