// A button that also reports double touches and, held still, a long press that repeats.
#pragma once
#include <cstdint>

#include "ui/widgets/UDButton.h"

class UDTouchStyleButton : public UDButton {
public:
    static constexpr int64_t kLongPressDelay = 1000;
    static constexpr int64_t kLongPressRepeat = 100;
    static constexpr int64_t kDoubleTouchInterval = 250;
    static constexpr unsigned char kLongPressOpacity = 150;
    static constexpr float kLongPressScale = 1.2f;
    // A move over this on either axis keeps the press from becoming a long press.
    static constexpr float kFarMove = 1.0f;

    static UDTouchStyleButton* create();
    static UDTouchStyleButton* createWithSpriteFrameName(const char* name);

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchCancelled(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    // Both use the button's shared callback target.
    void registerDoubleTouchCallBack(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler fn);
    void registerLongPressCallBack(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler fn);
    void setDoubleTouchOption(int64_t ms);
    void setLongPressOption(int64_t repeatMs, int opacity, float scale);
    void setEnabled(bool enabled, bool greyChildren, bool grey);

    bool isLongPressActive() const { return m_longPressActive; }
    bool isPressed() const { return m_pressed; }
    // Forgets the last single touch of every button of this kind.
    static void resetDoubleTouchClock() { s_lastSingleTouch = 0; }

protected:
    void longPressCheck(float dt);
    void longPressEvent(float dt);
    bool isDoubleTouch();
    void resetPress();

    cocos2d::SEL_MenuHandler m_doubleTouchFunc = nullptr;
    cocos2d::SEL_MenuHandler m_longPressFunc = nullptr;
    bool m_pressed = false;
    bool m_movedFar = false;
    bool m_longPressActive = false;
    int64_t m_pressTime = -1;
    int64_t m_longPressDelay = kLongPressDelay;
    int64_t m_longPressRepeat = kLongPressRepeat;
    int64_t m_doubleTouchInterval = kDoubleTouchInterval;
    unsigned char m_longPressOpacity = kLongPressOpacity;
    float m_longPressScale = kLongPressScale;

    static uint32_t s_lastSingleTouch;
};

class UDTouchStyleButtonLoader
    : public ccbClassLoader<UDTouchStyleButton, UDTouchStyleButtonLoader, UDButtonLoader> {};
