// The modal dialog for a longer text (the gang notice): edited through a text view, answered
// trimmed of spaces at both ends to the opener's callback with the opener's flag.
#pragma once
#include <cstdint>
#include <string>

#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "app/Lifeline.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelBMFont;
}
class UDTextView;
class UDButton;

typedef void (cocos2d::CCObject::*SEL_TextInputCallback)(const std::string& text, int32_t flag);
#define textinput_selector(_SELECTOR) (SEL_TextInputCallback)(&_SELECTOR)

class TextInputView : public ccbClass<TextInputView, cocos2d::CCSprite>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "TextInputView";
    static constexpr const char* kFolder = "ccb/ccb/";

    // Registers the loader and reads the layout; autoreleased, or null.
    static TextInputView* createFromLayout();

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override { return true; }
    virtual int32_t getFlag() { return m_flag; }
    virtual void setFlag(int32_t flag) { m_flag = flag; }

    void setTitle(const char* title);
    void setText(const std::string& text);
    std::string getText();
    void setPlaceHoder(const std::string& text);
    void setMaxLenght(int32_t length);
    // The caller is held by a reference that can tell: once it has closed, the text reaches nobody.
    template <class T>
    void setTextInputCallFunc(T* target, SEL_TextInputCallback callback) {
        m_target = CallerRef<cocos2d::CCObject>(target);
        m_callback = callback;
    }
    UDTextView* getTextView() { return m_textView; }

    void onEnter() override;
    void sureBtnClicked();
    void closeClicked();

    // Leading, then trailing spaces off, twice over; only ' ' counts.
    static std::string trimmed(const std::string& text);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

private:
    cocos2d::CCLabelBMFont* m_title = nullptr;
    UDTextView* m_textView = nullptr;
    UDButton* m_close = nullptr;
    UDButton* m_sure = nullptr;
    int32_t m_flag = -1;
    CallerRef<cocos2d::CCObject> m_target;
    SEL_TextInputCallback m_callback = nullptr;
};

class TextInputViewLoader
    : public ccbClassLoader<TextInputView, TextInputViewLoader, cocos2d::extension::CCSpriteLoader> {};
