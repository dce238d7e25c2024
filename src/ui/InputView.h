// The modal dialog that asks for a short text or a number and answers the opener with a result
// record. Number modes show the number on a label and take it from the numeric keypad.
#pragma once
#include <cstdint>
#include <string>

#include "ext/CCEditBox.h"
#include "ext/CCStandardLoaders.h"
#include "gfx/CCSprite.h"
#include "app/Lifeline.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace cocos2d {
class CCLabelTTF;
class CCLabelBMFont;
}  // namespace cocos2d
class UDEditBox;
class UDButton;
struct _sKeyBoardData;

// Lives only for the delegate's call: delegates copy what they keep.
class InputViewResult : public cocos2d::CCObject {
public:
    int32_t id = -1;
    bool confirmed = false;
    std::string text;
};

// A delegate carries a Lifeline: the dialog answers it only while it is alive and on the screen.
class InputViewDelegate : public virtual Lifeline {
public:
    virtual ~InputViewDelegate() = default;
    // `result` is an InputViewResult.
    virtual void inputViewResultCallBack(cocos2d::CCObject* result) = 0;
};

class InputView : public ccbClass<InputView, cocos2d::CCSprite>, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "InputView";
    static constexpr const char* kFolder = "ccb/ccb/";
    static constexpr int32_t kDefaultUpperBound = 999999999;
    static constexpr int kConfirmTag = 1;

    // Answers with one reference for the caller (release it), or null.
    static InputView* createWithData(std::string title, cocos2d::extension::EditBoxInputMode mode, int32_t maxLength,
                                     std::string text, std::string explain);
    bool initWithData(std::string title, cocos2d::extension::EditBoxInputMode mode, int32_t maxLength,
                      std::string text, std::string explain);

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    virtual cocos2d::CCSprite* getEditBoxBg() { return m_editBoxBg; }
    virtual cocos2d::CCLabelTTF* getTitleName() { return m_titleName; }
    virtual cocos2d::CCLabelTTF* getExplain() { return m_explain; }
    virtual UDEditBox* getEditBox() { return m_editBox; }
    virtual cocos2d::CCLabelBMFont* getNumberLab() { return m_numberLab; }
    virtual int32_t getId() { return m_id; }
    virtual void setId(int32_t id) { m_id = id; }
    virtual InputViewDelegate* getDelegate() { return m_delegate.get(); }
    virtual void setDelegate(InputViewDelegate* delegate) { m_delegate = delegate; }

    // Bounds of the keypad; arguments outside the 32-bit range are clamped into it.
    void setInputLimit(int64_t max, int64_t min);
    int32_t getUpperBound() const { return m_upperBound; }
    int32_t getLowerBound() const { return m_lowerBound; }
    cocos2d::extension::EditBoxInputMode getInputMode() const { return m_inputMode; }
    static bool isNumberMode(cocos2d::extension::EditBoxInputMode mode);

    void checkInputPageNum(cocos2d::CCTouch* touch);
    void numberinputCallback(_sKeyBoardData* userData, int64_t value);
    void menuCallBack(cocos2d::CCObject* sender);

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;

private:
    cocos2d::CCSprite* m_editBoxBg = nullptr;
    cocos2d::CCLabelTTF* m_titleName = nullptr;
    cocos2d::CCLabelTTF* m_explain = nullptr;
    UDEditBox* m_editBox = nullptr;
    cocos2d::CCLabelBMFont* m_numberLab = nullptr;
    UDButton* m_confirm = nullptr;
    UDButton* m_cancel = nullptr;
    int32_t m_id = -1;
    CallerRef<InputViewDelegate> m_delegate;
    cocos2d::extension::EditBoxInputMode m_inputMode = cocos2d::extension::kEditBoxInputModeAny;
    int32_t m_upperBound = kDefaultUpperBound;
    int32_t m_lowerBound = 0;
};

class InputViewLoader : public ccbClassLoader<InputView, InputViewLoader, cocos2d::extension::CCSpriteLoader> {};
