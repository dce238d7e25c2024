/*
 * Runs a text entry dialog loaded from a layout file. The loader hands the named nodes to
 * onAssignCCBMemberVariable, which stores them and connects the two buttons. Confirming passes the
 * trimmed text and the flag to the target's callback and removes the dialog; closing just removes
 * it. The setters act only on a node that is already bound, so values set earlier are dropped.
 */
#include "ui/TextInputView.h"

#include "app/GlobalUI.h"
#include "gfx/CCLabelBMFont.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDTextView.h"

USING_NS_CC;
USING_NS_CC_EXT;

TextInputView* TextInputView::createFromLayout() {
    registerLayoutClass<TextInputViewLoader>(kClassName);
    return createFile(kClassName, kFolder);
}

void TextInputView::setTitle(const char* title) {
    if (m_title) m_title->setString(title ? title : "");
}

void TextInputView::setText(const std::string& text) {
    if (m_textView) m_textView->setString(text);
}

std::string TextInputView::getText() { return m_textView ? m_textView->getString() : ""; }

void TextInputView::setPlaceHoder(const std::string& text) {
    if (m_textView) m_textView->setPlaceHolder(text);
}

void TextInputView::setMaxLenght(int32_t length) {
    if (m_textView) m_textView->setMaxLength(length);
}

void TextInputView::onEnter() {
    CCSprite::onEnter();
    ShowWithBackOutAct(this);
}

// Strips spaces at both ends and keeps inner ones: "  a b " becomes "a b", and text of spaces
// alone becomes empty. Tabs and line breaks stay.
std::string TextInputView::trimmed(const std::string& text) {
    std::string s = text;
    for (int pass = 0; pass < 2; ++pass) {
        const size_t first = s.find_first_not_of(' ');
        s.erase(0, first == std::string::npos ? s.size() : first);
        const size_t last = s.find_last_not_of(' ');
        s.erase(last == std::string::npos ? 0 : last + 1);
    }
    return s;
}

void TextInputView::sureBtnClicked() {
    // Removal, here or inside the callback, may drop the last reference, so the view holds one on
    // itself until it is done. Without a target or callback it still closes.
    retain();
    if (CCObject* target = m_target.get(); target && m_callback) (target->*m_callback)(trimmed(getText()), m_flag);
    removeFromParentAndCleanup(true);
    release();
}

void TextInputView::closeClicked() { removeFromParentAndCleanup(true); }

bool TextInputView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_title", CCLabelBMFont, m_title)
    CCB_MEMBER_ASSIGN("_textView", UDTextView, m_textView)
    const std::string name = pMemberVariableName;
    if (name == "close" || name == "sureBtn") {
        UDButton* button = dynamic_cast<UDButton*>(pNode);
        // A node of another type is logged and refused, so no callback is registered on a null
        // button.
        if (!button) {
            ccb::logWrongMember(pMemberVariableName, "UDButton", pNode, __FUNCTION__, __LINE__);
            return false;
        }
        if (name == "close") {
            m_close = button;
            button->registerCallFunc(this, callfunc_selector(TextInputView::closeClicked));
        } else {
            m_sure = button;
            button->registerCallFunc(this, callfunc_selector(TextInputView::sureBtnClicked));
        }
        return true;
    }
    return false;
}
