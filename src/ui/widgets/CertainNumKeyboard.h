// A small dialog that offers a fixed list of numbers (the allowed counts of a forging material,
// for example) and reports the one chosen.
#pragma once
#include <cstdint>
#include <vector>

#include "core/CCTouchDelegateProtocol.h"
#include "gfx/CCScale9Sprite.h"
#include "app/Lifeline.h"
#include "ui/UIHandle.h"

namespace cocos2d {
class CCLabelBMFont;
}

// A delegate carries a Lifeline: the keypad answers it only while it is alive and on the screen.
class CertainNumKeyboardDelegate : public virtual Lifeline {
public:
    virtual ~CertainNumKeyboardDelegate() = default;
    virtual void certainNumSelected(const int32_t& number, int64_t identity) = 0;
};

class CertainNumKeyboard : public cocos2d::extension::CCScale9Sprite, public UIHandleTouchDelegate {
public:
    static constexpr const char* kSheet = "keyboard";
    static constexpr const char* kBackgroundFrame = "keyboard_dlg_bgd.png";
    static constexpr const char* kKeyFrame = "keyboard_num_bgd.png";
    static constexpr const char* kValueBoxFrame = "money_box.png";
    static constexpr const char* kButtonFrame = "sub_button_normal.png";
    static constexpr float kMinWidth = 420;
    static constexpr float kHeight = 250;
    static constexpr float kKeyGap = 30;

    static CertainNumKeyboard* create(const std::vector<int32_t>& numbers, int64_t identity);
    bool init(const std::vector<int32_t>& numbers, int64_t identity);

    virtual CertainNumKeyboardDelegate* getDelegate() { return m_delegate.get(); }
    virtual void setDelegate(CertainNumKeyboardDelegate* delegate) { m_delegate = delegate; }
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual int64_t getIdentity() { return m_identity; }
    virtual void setIdentity(int64_t identity) { m_identity = identity; }

    int32_t getChosenNumber() const { return m_chosen; }
    cocos2d::CCLabelBMFont* getValueLabel() const { return m_valueLabel; }

    void choosedNumber(cocos2d::CCObject* sender);
    void clickOK(cocos2d::CCObject* sender);
    void clickCancel(cocos2d::CCObject* sender);

private:
    CallerRef<CertainNumKeyboardDelegate> m_delegate;
    int64_t m_identity = -1;
    int32_t m_chosen = 0;
    cocos2d::CCLabelBMFont* m_valueLabel = nullptr;
};
