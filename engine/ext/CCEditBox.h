// A one-line text field: a control button that opens the platform's edit field on touch up
// inside. The field itself is a CCEditBoxImpl; on the desktop it is CCEditBoxImplDesktop, whose
// state tests read and whose typing, return and begin-editing tests drive.
#pragma once
#include <string>

#include "ext/CCControlButton.h"
#include "ext/CCIMEDispatcher.h"

NS_CC_EXT_BEGIN

enum KeyboardReturnType {
    kKeyboardReturnTypeDefault = 0,
    kKeyboardReturnTypeDone,
    kKeyboardReturnTypeSend,
    kKeyboardReturnTypeSearch,
    kKeyboardReturnTypeGo
};

enum EditBoxInputMode {
    kEditBoxInputModeAny = 0,
    kEditBoxInputModeEmailAddr,
    kEditBoxInputModeNumeric,
    kEditBoxInputModePhoneNumber,
    kEditBoxInputModeUrl,
    kEditBoxInputModeDecimal,
    kEditBoxInputModeSingleLine
};

enum EditBoxInputFlag {
    kEditBoxInputFlagPassword = 0,
    kEditBoxInputFlagSensitive,
    kEditBoxInputFlagInitialCapsWord,
    kEditBoxInputFlagInitialCapsSentence,
    kEditBoxInputFlagInitialCapsAllCharacters
};

class CCEditBox;

class CCEditBoxDelegate {
public:
    virtual ~CCEditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(CCEditBox* editBox) {}
    virtual void editBoxEditingDidEnd(CCEditBox* editBox) {}
    virtual void editBoxTextChanged(CCEditBox* editBox, const std::string& text) {}
    virtual void editBoxReturn(CCEditBox* editBox) = 0;
};

// The platform's field behind an edit box.
class CCEditBoxImpl {
public:
    explicit CCEditBoxImpl(CCEditBox* editBox) : m_pEditBox(editBox) {}
    virtual ~CCEditBoxImpl() = default;

    virtual bool initWithSize(const CCSize& size) = 0;
    virtual void setFont(const char* fontName, int fontSize) = 0;
    virtual void setFontColor(const ccColor3B& color) = 0;
    virtual void setPlaceholderFont(const char* fontName, int fontSize) = 0;
    virtual void setPlaceholderFontColor(const ccColor3B& color) = 0;
    virtual void setInputMode(EditBoxInputMode inputMode) = 0;
    virtual void setInputFlag(EditBoxInputFlag inputFlag) = 0;
    virtual void setMaxLength(int maxLength) = 0;
    virtual int getMaxLength() = 0;
    virtual void setReturnType(KeyboardReturnType returnType) = 0;
    virtual bool isEditing() = 0;
    virtual void setText(const char* pText) = 0;
    virtual const char* getText() = 0;
    virtual void setPlaceHolder(const char* pText) = 0;
    virtual void doAnimationWhenKeyboardMove(float duration, float distance) = 0;
    virtual void openKeyboard() = 0;
    virtual void closeKeyboard() = 0;
    virtual void setPosition(const CCPoint& pos) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setContentSize(const CCSize& size) = 0;
    virtual void setAnchorPoint(const CCPoint& anchorPoint) = 0;
    virtual void visit() = 0;
    virtual void onEnter() = 0;
    // Whether the field shows its own text (a box that shows the text elsewhere hides it).
    virtual void setTextLabelVisible(bool visible) {}

    void setDelegate(CCEditBoxDelegate* pDelegate) { m_pDelegate = pDelegate; }
    CCEditBoxDelegate* getDelegate() { return m_pDelegate; }
    CCEditBox* getCCEditBox() { return m_pEditBox; }

protected:
    CCEditBoxDelegate* m_pDelegate = nullptr;
    CCEditBox* m_pEditBox;
};

// The desktop field: no window of its own, only the state a real one keeps.
class CCEditBoxImplDesktop : public CCEditBoxImpl {
public:
    explicit CCEditBoxImplDesktop(CCEditBox* editBox) : CCEditBoxImpl(editBox) {}

    bool initWithSize(const CCSize& size) override;
    void setFont(const char* fontName, int fontSize) override;
    void setFontColor(const ccColor3B& color) override { m_fontColor = color; }
    void setPlaceholderFont(const char* fontName, int fontSize) override;
    void setPlaceholderFontColor(const ccColor3B& color) override { m_placeholderColor = color; }
    void setInputMode(EditBoxInputMode inputMode) override { m_inputMode = inputMode; }
    void setInputFlag(EditBoxInputFlag inputFlag) override { m_inputFlag = inputFlag; }
    void setMaxLength(int maxLength) override { m_maxLength = maxLength; }
    int getMaxLength() override { return m_maxLength; }
    void setReturnType(KeyboardReturnType returnType) override { m_returnType = returnType; }
    bool isEditing() override { return m_open; }
    void setText(const char* pText) override;
    const char* getText() override { return m_text.c_str(); }
    void setPlaceHolder(const char* pText) override { m_placeholder = pText ? pText : ""; }
    void doAnimationWhenKeyboardMove(float duration, float distance) override { m_keyboardAdjust = distance; }
    void openKeyboard() override;
    void closeKeyboard() override;
    void setPosition(const CCPoint& pos) override;
    void setVisible(bool visible) override { m_visible = visible; }
    void setContentSize(const CCSize& size) override { m_size = size; }
    void setAnchorPoint(const CCPoint& anchorPoint) override { m_anchor = anchorPoint; }
    void visit() override;
    void onEnter() override;
    void setTextLabelVisible(bool visible) override { m_textVisible = visible; }

    // The platform field's own switch (the engine control has another).
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    // What the player does, for tests and the desktop program.
    // Opens the field as a touch would (nothing while the field is disabled).
    void beginEditing() { openKeyboard(); }
    // Appends as the keyboard would: cut to the maximum length, then text-changed.
    void typeText(const std::string& text);
    // Return: the field closes, editing ends, then the return callback.
    void pressReturn();

    bool isOpen() const { return m_open; }
    const std::string& text() const { return m_text; }
    const std::string& placeholder() const { return m_placeholder; }
    const std::string& fontName() const { return m_fontName; }
    int fontSize() const { return m_fontSize; }
    const ccColor3B& fontColor() const { return m_fontColor; }
    EditBoxInputMode inputMode() const { return m_inputMode; }
    EditBoxInputFlag inputFlag() const { return m_inputFlag; }
    KeyboardReturnType returnType() const { return m_returnType; }
    // The position last given to the field (the edit box gives its own position; a subclass may
    // place the field itself), and the world position of the edit box's origin at its last visit.
    const CCPoint& position() const { return m_position; }
    const CCPoint& worldPosition() const { return m_worldPosition; }
    bool isTextLabelVisible() const { return m_textVisible; }
    const CCSize& size() const { return m_size; }
    bool isVisible() const { return m_visible; }
    float keyboardAdjust() const { return m_keyboardAdjust; }

private:
    void updateWorldPosition();

    bool m_open = false;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_textVisible = true;
    std::string m_text;
    std::string m_placeholder;
    std::string m_fontName = "Arial";
    int m_fontSize = 20;
    std::string m_placeholderFontName = "Arial";
    int m_placeholderFontSize = 20;
    ccColor3B m_fontColor{255, 255, 255};
    ccColor3B m_placeholderColor{128, 128, 128};
    EditBoxInputMode m_inputMode = kEditBoxInputModeSingleLine;
    EditBoxInputFlag m_inputFlag = kEditBoxInputFlagInitialCapsAllCharacters;
    KeyboardReturnType m_returnType = kKeyboardReturnTypeDefault;
    int m_maxLength = -1;
    CCPoint m_position;
    CCPoint m_worldPosition;
    CCPoint m_anchor{0.5f, 0.5f};
    CCSize m_size;
    float m_keyboardAdjust = 0;
};

// The platform's field for an edit box; the desktop one here.
CCEditBoxImpl* __createSystemEditBox(CCEditBox* pEditBox);

class CCEditBox : public CCControlButton, public CCIMEDelegate {
public:
    CCEditBox();
    ~CCEditBox() override;

    static CCEditBox* create(const CCSize& size, CCScale9Sprite* pNormal9SpriteBg,
                             CCScale9Sprite* pPressed9SpriteBg = nullptr, CCScale9Sprite* pDisabled9SpriteBg = nullptr);
    bool initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* pNormal9SpriteBg);

    void setDelegate(CCEditBoxDelegate* pDelegate);
    CCEditBoxDelegate* getDelegate() { return m_pDelegate; }

    void setText(const char* pText);
    const char* getText();
    void setFont(const char* pFontName, int fontSize);
    void setFontName(const char* pFontName);
    void setFontSize(int fontSize);
    void setFontColor(const ccColor3B& color);
    void setPlaceholderFont(const char* pFontName, int fontSize);
    void setPlaceholderFontName(const char* pFontName);
    void setPlaceholderFontSize(int fontSize);
    void setPlaceholderFontColor(const ccColor3B& color);
    void setPlaceHolder(const char* pText);
    const char* getPlaceHolder() { return m_strPlaceHolder.c_str(); }
    void setInputMode(EditBoxInputMode inputMode);
    EditBoxInputMode getInputMode() const { return m_eEditBoxInputMode; }
    void setMaxLength(int maxLength);
    int getMaxLength() { return m_nMaxLength; }
    void setInputFlag(EditBoxInputFlag inputFlag);
    void setReturnType(KeyboardReturnType returnType);
    KeyboardReturnType getReturnType() const { return m_eKeyboardReturnType; }

    void setPosition(const CCPoint& pos) override;
    void setVisible(bool visible) override;
    void setContentSize(const CCSize& size) override;
    void setAnchorPoint(const CCPoint& anchorPoint) override;
    void visit() override;
    void onEnter() override;
    void onExit() override;

    void keyboardWillShow(CCIMEKeyboardNotificationInfo& info) override;
    void keyboardDidShow(CCIMEKeyboardNotificationInfo& info) override {}
    void keyboardWillHide(CCIMEKeyboardNotificationInfo& info) override;
    void keyboardDidHide(CCIMEKeyboardNotificationInfo& info) override {}

    // Opens the field as a touch up inside does.
    void touchDownAction(CCObject* sender, CCControlEvent controlEvent);
    virtual void setTextLabelVisible(bool visible);

    CCEditBoxImpl* getEditBoxImpl() { return m_pEditBoxImpl; }

protected:
    CCEditBoxImpl* m_pEditBoxImpl;
    CCEditBoxDelegate* m_pDelegate;
    EditBoxInputMode m_eEditBoxInputMode;
    EditBoxInputFlag m_eEditBoxInputFlag;
    KeyboardReturnType m_eKeyboardReturnType;
    std::string m_strText;
    std::string m_strPlaceHolder;
    std::string m_strFontName;
    std::string m_strPlaceholderFontName;
    int m_nFontSize;
    int m_nPlaceholderFontSize;
    ccColor3B m_colText;
    ccColor3B m_colPlaceHolder;
    int m_nMaxLength;
    float m_fAdjustHeight;
};

NS_CC_EXT_END
