// The one full-width edit box the touch-to-edit views share. It rides on top of the platform
// keyboard on the director's notification node, edits for one delegate at a time, and hands the
// text back to that delegate on Return (or when another view takes the bar over).
#pragma once
#include <string>

#include "ext/CCEditBox.h"

class InputBarDelegate {
public:
    virtual ~InputBarDelegate() = default;
    virtual void inputFinished(const std::string& text) = 0;
};

class InputBar : public cocos2d::extension::CCEditBox, public cocos2d::extension::CCEditBoxDelegate {
public:
    static constexpr float kHeight = 60.0f;
    static constexpr int kMaxLength = 1000;
    static constexpr float kMoveSeconds = 0.12f;
    static constexpr float kOffScreenY = -100.0f;
    static constexpr int kBackOpacity = 200;
    static constexpr int kMoveActionTag = 0x1B01;

    // Made on first use and kept for the whole process.
    static InputBar* shared();
    // The bar when it was made, else null.
    static InputBar* existing();
    // Drops the bar (tests, shutdown): it leaves its parent and is released.
    static void purgeShared();

    virtual InputBarDelegate* getInputDelegate() { return m_inputDelegate; }
    virtual void setInputDelegate(InputBarDelegate* delegate) { m_inputDelegate = delegate; }

    // Starts editing `text` for `delegate`; a delegate being edited first gets its text back.
    void attachForTarget(InputBarDelegate* delegate, const std::string& text, const std::string& placeHolder);

    void keyboardWillShow(cocos2d::CCIMEKeyboardNotificationInfo& info) override;
    void keyboardWillHide(cocos2d::CCIMEKeyboardNotificationInfo& info) override {}
    void editBoxReturn(cocos2d::extension::CCEditBox* editBox) override;

private:
    InputBar() = default;
    bool initBar();
    void moveTo(const cocos2d::CCPoint& to, bool thenLeave);

    InputBarDelegate* m_inputDelegate = nullptr;
};
