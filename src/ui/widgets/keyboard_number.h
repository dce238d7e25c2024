// A keypad node a layout can embed: its keys are buttons named "button_" whose tags are their
// values (a negative tag removes the last digit); every key press reports the number.
#pragma once
#include <cstdint>

#include "ui/ccb/CcbObject.h"

class keyboard_number;

typedef void (cocos2d::CCObject::*SEL_KeyboardNumberCallback)(keyboard_number* keypad, int64_t value);
#define keyboardnumber_selector(_SELECTOR) (SEL_KeyboardNumberCallback)(&_SELECTOR)

class keyboard_number : public ccbClass<keyboard_number, cocos2d::CCNode> {
public:
    static constexpr const char* kLoaderName = "keyboard_number";
    static constexpr const char* kKeyMember = "button_";
    static constexpr int64_t kDefaultUpperBound = 1000000;

    bool init() override { return true; }
    void setAuto(bool autoMode) { m_auto = autoMode; }
    void setLimitMax(int64_t max) { m_limitMax = max; }
    template <class T>
    void setTarget(T* target, SEL_KeyboardNumberCallback callback) {
        m_target = CallerRef<cocos2d::CCObject>(target);
        m_callback = callback;
    }
    int64_t getValue() const { return m_value; }

    void touch_UDButton_call_back(cocos2d::CCObject* sender);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

private:
    bool m_auto = true;
    int64_t m_value = 0;
    int64_t m_limitMax = kDefaultUpperBound;
    CallerRef<cocos2d::CCObject> m_target;
    SEL_KeyboardNumberCallback m_callback = nullptr;
};

class keyboard_numberLoader
    : public ccbClassLoader<keyboard_number, keyboard_numberLoader, cocos2d::extension::CCNodeLoader> {};
