/*
 * Keeps an edit box and a centred label of the same size on top of each other and passes the text
 * between them. When editing begins the label's text moves into the box; while typing, each change
 * is copied to the label; when editing ends the label is shown again and the box's own text is
 * hidden.
 */
#include "ui/widgets/UDEditBoxExp.h"

#include "gfx/CCLabelTTF.h"
#include "gfx/CCScale9Sprite.h"

USING_NS_CC;
USING_NS_CC_EXT;

UDEditBoxExp::~UDEditBoxExp() {
    if (m_editBox) m_editBox->setDelegate(nullptr);
}

UDEditBoxExp* UDEditBoxExp::create(const CCSize& size, CCScale9Sprite* background, int labelFontSize,
                                   const char* fontName) {
    auto* box = new UDEditBoxExp();
    if (box->initWith(size, background, labelFontSize, fontName)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool UDEditBoxExp::initWith(const CCSize& size, CCScale9Sprite* background, int labelFontSize, const char* fontName) {
    // A fully transparent layer, used only for its size and as the parent.
    if (!initWithColor(ccc4(0, 0, 0, 0), size.width, size.height)) return false;
    const char* font = fontName ? fontName : "Arial";
    m_editBox = CCEditBox::create(size, background ? background : CCScale9Sprite::create());
    if (m_editBox) {
        m_editBox->setAnchorPoint(CCPoint(0, 0));
        m_editBox->setPosition(CCPoint(0, 0));
        m_editBox->setDelegate(this);
        m_editBox->setFont(font, kEditFontSize);
        addChild(m_editBox);
    }
    m_label = CCLabelTTF::create("", font, static_cast<float>(labelFontSize), size, kCCTextAlignmentCenter,
                                 kCCVerticalTextAlignmentCenter);
    m_label->setAnchorPoint(CCPoint(0, 0));
    m_label->setPosition(CCPoint(0, 0));
    addChild(m_label, 1);
    return true;
}

std::string UDEditBoxExp::getText() const { return m_editBox ? m_editBox->getText() : ""; }

void UDEditBoxExp::setText(const std::string& text) {
    if (m_editBox) {
        m_editBox->setText(text.c_str());
    } else if (m_label) {
        m_label->setString(text.c_str());
    }
}

void UDEditBoxExp::editBoxEditingDidBegin(CCEditBox* editBox) {
    m_label->setVisible(false);
    // The label holds the text between edits, because Return empties the box.
    editBox->setText(m_label->getString());
    editBox->setTextLabelVisible(true);
}

void UDEditBoxExp::editBoxTextChanged(CCEditBox* editBox, const std::string& text) {
    m_label->setString(editBox->getText());
}

// Copies from the box, so it must run while the box still holds the text.
void UDEditBoxExp::showLabel() {
    m_label->setString(m_editBox->getText());
    m_label->setVisible(true);
    m_editBox->setTextLabelVisible(false);
}

void UDEditBoxExp::editBoxEditingDidEnd(CCEditBox* editBox) { showLabel(); }

void UDEditBoxExp::editBoxReturn(CCEditBox* editBox) {
    showLabel();
    // Cleared only after showLabel has copied the text; the other order would blank the label.
    editBox->setText("");
}
