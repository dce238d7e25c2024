/*
 * Adds a sound to the ordinary button release and leaves the click itself to the base class.
 */
#include "ui/widgets/UDButtonClose.h"

#include "ui/widgets/ButtonSounds.h"

USING_NS_CC;

UDButtonClose* UDButtonClose::create() {
    UDButtonClose* button = new UDButtonClose();
    if (button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

UDButtonClose* UDButtonClose::createWithSpriteFrameName(const char* name) {
    UDButtonClose* button = new UDButtonClose();
    if (button->initWithSpriteFrameName(name)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

void UDButtonClose::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    // Only a release on the button itself sounds; the click allowance does not count here.
    if (containsTouch(pTouch)) {
        ButtonSounds::playEffect(ButtonSounds::kTouchButton);
        CCLog("play close effect");
    }
    // Comes last, since the click callback may destroy the button. The base decides on the click
    // separately, so the sound can play without one when moving is not allowed.
    UDButton::ccTouchEnded(pTouch, pEvent);
}
