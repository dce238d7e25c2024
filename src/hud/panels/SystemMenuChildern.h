// An entry of the system menus that greys out while it cannot be used; a grey entry answers
// tag -1, so it never matches a menu action.
#pragma once
#include "ui/widgets/GraySprite.h"

class SystemMenuChildern : public CcbObject<SystemMenuChildern, GraySprite> {
public:
    static constexpr const char* kClassName = "SystemMenuChildern";

    void setIsTouch(bool touchable) { setGray(!touchable); }
    int getTag() const override { return getGray() ? -1 : GraySprite::getTag(); }
};

class SystemMenuChildernLoader : public ccbClassLoader<SystemMenuChildern, SystemMenuChildernLoader, GraySpriteLoader> {};
