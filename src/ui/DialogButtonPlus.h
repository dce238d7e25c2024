// A dialog base with one or two bottom buttons and a corner close button. Derived dialogs answer
// button_call_back: 0 for the first button, 1 for the second.
#pragma once
#include <cstdint>

#include "gfx/CCSprite.h"

class UDButton;

class DialogButtonPlus : public cocos2d::CCSprite {
public:
    static constexpr float kButtonY = 60;
    static constexpr int kTitleSize = 32;

    static DialogButtonPlus* create();
    bool initSelf(const char* frameName);
    // The first button is made once; the second is shown with `second` and hidden without it.
    void lazyInitBtn(const char* first, const char* second);
    void UDbutton_call_Back(cocos2d::CCObject* sender);
    virtual void button_call_back(int8_t second) {}

    UDButton* getFirstButton() { return m_first; }
    UDButton* getSecondButton() { return m_second; }
    UDButton* getCloseButton() { return m_closeButton; }

private:
    UDButton* makeButton(const char* title);
    void closeSelf();

    UDButton* m_first = nullptr;
    UDButton* m_second = nullptr;
    UDButton* m_closeButton = nullptr;
};
