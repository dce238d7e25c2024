/*
 * Joins a button used as a text field to an implementation object that holds the text and the
 * keyboard state. Setters on the box record a value and forward it; a release inside the box opens
 * the keyboard, and typed text travels back through setText() and then to the delegate. The
 * implementation is created only after the button base is set up, so forwarding code checks for
 * null. Node callbacks pass on drawing and entering and close the keyboard on exit, while keyboard
 * notices shift the view when the box would be covered.
 */
#include "ext/CCEditBox.h"

NS_CC_EXT_BEGIN
namespace {

// Length in characters of UTF-8 text; the maximum length counts characters, not bytes.
size_t utf8Length(const std::string& s) {
    size_t n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the two bytes of "é"
    // count as one.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first `count` characters of UTF-8 text.
std::string utf8Prefix(const std::string& s, size_t count) {
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // The cut falls on the first byte of a character, never inside one: "aéb" with a count
            // of 2 stops at byte 3 and gives "aé".
            if (chars == count) return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

}  // namespace

CCEditBoxImpl* __createSystemEditBox(CCEditBox* pEditBox) { return new CCEditBoxImplDesktop(pEditBox); }

bool CCEditBoxImplDesktop::initWithSize(const CCSize& size) {
    m_size = size;
    return true;
}

void CCEditBoxImplDesktop::setFont(const char* fontName, int fontSize) {
    // A null name or a negative size leaves the current setting as it is.
    if (fontName) m_fontName = fontName;
    if (fontSize >= 0) m_fontSize = fontSize;
}

void CCEditBoxImplDesktop::setPlaceholderFont(const char* fontName, int fontSize) {
    if (fontName) m_placeholderFontName = fontName;
    if (fontSize >= 0) m_placeholderFontSize = fontSize;
}

void CCEditBoxImplDesktop::setText(const char* pText) { m_text = pText ? pText : ""; }

void CCEditBoxImplDesktop::openKeyboard() {
    // A second call while the keyboard is open does nothing, so the delegate hears of one
    // beginning per opening.
    if (!m_enabled || m_open) return;
    m_open = true;
    if (m_pDelegate) m_pDelegate->editBoxEditingDidBegin(m_pEditBox);
}

// Unlike pressReturn(), this reports nothing to the delegate.
void CCEditBoxImplDesktop::closeKeyboard() { m_open = false; }

void CCEditBoxImplDesktop::typeText(const std::string& text) {
    std::string updated = m_text + text;
    // The limit applies to the joined text: with a maximum of 5, "abc" plus "def" becomes "abcde".
    // Zero or less means no limit.
    if (m_maxLength > 0 && utf8Length(updated) > static_cast<size_t>(m_maxLength))
        updated = utf8Prefix(updated, static_cast<size_t>(m_maxLength));
    // Stored before the box is told, so that the comparison in CCEditBox::setText() finds the text
    // already here and does not send it back.
    m_text = updated;
    // The edit box keeps its own copy of the text, as the platform callback sets it.
    if (m_pEditBox) m_pEditBox->setText(m_text.c_str());
    if (m_pDelegate) m_pDelegate->editBoxTextChanged(m_pEditBox, m_text);
}

void CCEditBoxImplDesktop::pressReturn() {
    if (!m_open) return;
    // Cleared before the callbacks, so a delegate may open the keyboard again from inside them.
    m_open = false;
    // As on the phone: editing ends first, then the return key is reported.
    if (m_pDelegate) m_pDelegate->editBoxEditingDidEnd(m_pEditBox);
    // The pointer is tested again because the first callback may have cleared the delegate.
    if (m_pDelegate) m_pDelegate->editBoxReturn(m_pEditBox);
}

void CCEditBoxImplDesktop::setPosition(const CCPoint& pos) {
    m_position = pos;
    updateWorldPosition();
}

void CCEditBoxImplDesktop::updateWorldPosition() {
    if (!m_pEditBox) return;
    m_worldPosition = m_pEditBox->convertToWorldSpace(CCPoint(0, 0));
}

// Refreshing on each visit catches moves of an ancestor, which do not go through setPosition().
void CCEditBoxImplDesktop::visit() { updateWorldPosition(); }

void CCEditBoxImplDesktop::onEnter() { updateWorldPosition(); }

CCEditBox::CCEditBox()
    : m_pEditBoxImpl(nullptr),
      m_pDelegate(nullptr),
      m_eEditBoxInputMode(kEditBoxInputModeSingleLine),
      m_eEditBoxInputFlag(kEditBoxInputFlagInitialCapsAllCharacters),
      m_eKeyboardReturnType(kKeyboardReturnTypeDefault),
      m_nFontSize(-1),
      m_nPlaceholderFontSize(-1),
      m_colText(ccc3(255, 255, 255)),
      m_colPlaceHolder(ccc3(128, 128, 128)),
      m_nMaxLength(0),
      m_fAdjustHeight(0) {}

CCEditBox::~CCEditBox() { delete m_pEditBoxImpl; }

CCEditBox* CCEditBox::create(const CCSize& size, CCScale9Sprite* pNormal9SpriteBg, CCScale9Sprite* pPressed9SpriteBg,
                             CCScale9Sprite* pDisabled9SpriteBg) {
    auto* box = new CCEditBox();
    if (!box->initWithSizeAndBackgroundSprite(size, pNormal9SpriteBg)) {
        delete box;
        return nullptr;
    }
    // Both sprites are optional; a state without one shows the normal background.
    if (pPressed9SpriteBg) box->setBackgroundSpriteForState(pPressed9SpriteBg, CCControlStateHighlighted);
    if (pDisabled9SpriteBg) box->setBackgroundSpriteForState(pDisabled9SpriteBg, CCControlStateDisabled);
    box->autorelease();
    return box;
}

bool CCEditBox::initWithSizeAndBackgroundSprite(const CCSize& size, CCScale9Sprite* pNormal9SpriteBg) {
    // The base setup calls setters overridden below, such as setAnchorPoint(), while the
    // implementation pointer is still null.
    if (!CCControlButton::initWithBackgroundSprite(pNormal9SpriteBg)) return false;
    delete m_pEditBoxImpl;
    m_pEditBoxImpl = __createSystemEditBox(this);
    m_pEditBoxImpl->initWithSize(size);
    setZoomOnTouchDown(false);
    // Fixes the size so that the box does not fit itself to its title; the layout this triggers
    // also reaches the implementation through setContentSize().
    setPreferredSize(size);
    setPosition(CCPoint(0, 0));
    // The box is its own target, which makes no reference cycle because targets are not retained.
    // Despite its name, the handler runs on a release inside the box.
    addTargetWithActionForControlEvents(this, cccontrol_selector(CCEditBox::touchDownAction),
                                        CCControlEventTouchUpInside);
    return true;
}

void CCEditBox::touchDownAction(CCObject*, CCControlEvent) {
    if (m_pEditBoxImpl) m_pEditBoxImpl->openKeyboard();
}

void CCEditBox::setTextLabelVisible(bool visible) {
    if (m_pEditBoxImpl) m_pEditBoxImpl->setTextLabelVisible(visible);
}

void CCEditBox::setDelegate(CCEditBoxDelegate* pDelegate) {
    // A plain pointer that the box does not delete: the delegate must outlive the box or be
    // replaced first.
    m_pDelegate = pDelegate;
    if (m_pEditBoxImpl) m_pEditBoxImpl->setDelegate(pDelegate);
}

void CCEditBox::setText(const char* pText) {
    if (!pText) return;
    m_strText = pText;
    if (m_pEditBoxImpl && std::string(m_pEditBoxImpl->getText()) != m_strText) m_pEditBoxImpl->setText(pText);
}

// The implementation's text takes precedence over the box's own copy once it exists.
const char* CCEditBox::getText() { return m_pEditBoxImpl ? m_pEditBoxImpl->getText() : m_strText.c_str(); }

void CCEditBox::setFont(const char* pFontName, int fontSize) {
    if (pFontName) m_strFontName = pFontName;
    m_nFontSize = fontSize;
    if (m_pEditBoxImpl) m_pEditBoxImpl->setFont(m_strFontName.c_str(), m_nFontSize);
}

// The stored size is -1 until one is chosen, and CCEditBoxImplDesktop ignores a negative size, so
// a name alone does not change it.
void CCEditBox::setFontName(const char* pFontName) { setFont(pFontName, m_nFontSize); }

void CCEditBox::setFontSize(int fontSize) { setFont(m_strFontName.empty() ? nullptr : m_strFontName.c_str(), fontSize); }

void CCEditBox::setFontColor(const ccColor3B& color) {
    m_colText = color;
    if (m_pEditBoxImpl) m_pEditBoxImpl->setFontColor(color);
}

void CCEditBox::setPlaceholderFont(const char* pFontName, int fontSize) {
    if (pFontName) m_strPlaceholderFontName = pFontName;
    m_nPlaceholderFontSize = fontSize;
    if (m_pEditBoxImpl) m_pEditBoxImpl->setPlaceholderFont(pFontName, fontSize);
}

void CCEditBox::setPlaceholderFontName(const char* pFontName) { setPlaceholderFont(pFontName, m_nPlaceholderFontSize); }

// The null name means that only the size changes.
void CCEditBox::setPlaceholderFontSize(int fontSize) { setPlaceholderFont(nullptr, fontSize); }

void CCEditBox::setPlaceholderFontColor(const ccColor3B& color) {
    m_colPlaceHolder = color;
    if (m_pEditBoxImpl) m_pEditBoxImpl->setPlaceholderFontColor(color);
}

void CCEditBox::setPlaceHolder(const char* pText) {
    if (!pText) return;
    m_strPlaceHolder = pText;
    if (m_pEditBoxImpl) m_pEditBoxImpl->setPlaceHolder(pText);
}

void CCEditBox::setInputMode(EditBoxInputMode inputMode) {
    m_eEditBoxInputMode = inputMode;
    if (m_pEditBoxImpl) m_pEditBoxImpl->setInputMode(inputMode);
}

void CCEditBox::setMaxLength(int maxLength) {
    m_nMaxLength = maxLength;
    if (m_pEditBoxImpl) m_pEditBoxImpl->setMaxLength(maxLength);
}

void CCEditBox::setInputFlag(EditBoxInputFlag inputFlag) {
    m_eEditBoxInputFlag = inputFlag;
    if (m_pEditBoxImpl) m_pEditBoxImpl->setInputFlag(inputFlag);
}

void CCEditBox::setReturnType(KeyboardReturnType returnType) {
    m_eKeyboardReturnType = returnType;
    if (m_pEditBoxImpl) m_pEditBoxImpl->setReturnType(returnType);
}

void CCEditBox::setPosition(const CCPoint& pos) {
    CCControlButton::setPosition(pos);
    if (m_pEditBoxImpl) m_pEditBoxImpl->setPosition(pos);
}

void CCEditBox::setVisible(bool visible) {
    CCControlButton::setVisible(visible);
    if (m_pEditBoxImpl) m_pEditBoxImpl->setVisible(visible);
}

void CCEditBox::setContentSize(const CCSize& size) {
    CCControlButton::setContentSize(size);
    if (m_pEditBoxImpl) m_pEditBoxImpl->setContentSize(size);
}

void CCEditBox::setAnchorPoint(const CCPoint& anchorPoint) {
    CCControlButton::setAnchorPoint(anchorPoint);
    if (m_pEditBoxImpl) m_pEditBoxImpl->setAnchorPoint(anchorPoint);
}

void CCEditBox::visit() {
    CCControlButton::visit();
    if (m_pEditBoxImpl) m_pEditBoxImpl->visit();
}

void CCEditBox::onEnter() {
    CCControlButton::onEnter();
    if (m_pEditBoxImpl) m_pEditBoxImpl->onEnter();
}

void CCEditBox::onExit() {
    CCControlButton::onExit();
    // Leaving the scene ends input quietly, without the delegate's end or return callbacks.
    if (m_pEditBoxImpl) m_pEditBoxImpl->closeKeyboard();
}

void CCEditBox::keyboardWillShow(CCIMEKeyboardNotificationInfo& info) {
    CCRect tracked = boundingBox();
    // The bounding box is in the parent's space, while the keyboard's rectangle is compared in
    // world space.
    if (getParent()) tracked.origin = getParent()->convertToWorldSpace(tracked.origin);
    if (!info.end.intersectsRect(tracked)) {
        CCLOG("needn't to adjust view layout.");
        return;
    }
    // Raise the view by as much as the keyboard covers the box.
    m_fAdjustHeight = info.end.getMaxY() - tracked.getMinY();
    // With the keyboard's top at 300 and the box's bottom at 120, the shift is 180.
    if (m_pEditBoxImpl) m_pEditBoxImpl->doAnimationWhenKeyboardMove(info.duration, m_fAdjustHeight);
}

void CCEditBox::keyboardWillHide(CCIMEKeyboardNotificationInfo& info) {
    // A move back is requested only if keyboardWillShow() recorded a shift; clearing the height
    // then makes a second hide do nothing.
    if (m_fAdjustHeight != 0 && m_pEditBoxImpl) m_pEditBoxImpl->doAnimationWhenKeyboardMove(info.duration, 0);
    m_fAdjustHeight = 0;
}

NS_CC_EXT_END
