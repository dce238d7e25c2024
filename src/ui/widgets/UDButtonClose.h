// A button that plays the button sound when released on it.
#pragma once
#include "ui/widgets/UDButton.h"

class UDButtonClose : public UDButton {
public:
    static UDButtonClose* create();
    static UDButtonClose* createWithSpriteFrameName(const char* name);
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
};

class UDButtonCloseLoader : public ccbClassLoader<UDButtonClose, UDButtonCloseLoader, UDButtonLoader> {};
