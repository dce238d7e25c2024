// The full-screen dimming under a modal window: black at 150 of 255. It takes every touch the
// window root offers it, so nothing below a modal window is reached.
#pragma once
#include "core/CCLayer.h"

class ShaderLayer : public cocos2d::CCLayerColor {
public:
    static constexpr unsigned char kOpacity = 150;

    static ShaderLayer* create();
    bool init() override;
    // Touches come through the window root only; a registration of its own would claim touches
    // while the root is hidden.
    void registerWithTouchDispatcher() override {}
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { return true; }
};
