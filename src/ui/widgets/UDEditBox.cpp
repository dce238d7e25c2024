/*
 * Wraps an edit box that is created and configured once, by whichever comes first: an explicit
 * initEditBox, entering the scene, or an access that needs the box. The wrapper is the box's
 * delegate and passes Return on to its own.
 */
#include "ui/widgets/UDEditBox.h"

#include "core/CCDirector.h"
#include "gfx/CCScale9Sprite.h"

USING_NS_CC;
USING_NS_CC_EXT;

UDEditBox::~UDEditBox() {
    // The box holds a pointer to this node as its delegate and could outlive it if retained
    // elsewhere.
    if (m_editBox) m_editBox->setDelegate(nullptr);
}

UDEditBox* UDEditBox::createWithContentSize(const CCSize& size) {
    auto* box = new UDEditBox();
    if (box->initWithContentSize(size)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool UDEditBox::initWithContentSize(const CCSize& size) {
    if (!init()) return false;
    setContentSize(size);
    initDefault();
    return true;
}

void UDEditBox::initDefault() { initEditBox(kDefaultFontSize, kEditBoxInputModeAny, 0, ""); }

// The first call wins, so custom settings must come before the node enters the scene and before
// setText or getEditBox. A box from createWithContentSize already has the defaults.
void UDEditBox::initEditBox(int fontSize, EditBoxInputMode inputMode, int maxLength, const std::string& text) {
    if (m_initialised) return;
    m_initialised = true;
    const CCSize size = boundingBox().size;
    if (!m_editBox) {
        m_editBox = CCEditBox::create(size, CCScale9Sprite::create());
        if (!m_editBox) return;
        addChild(m_editBox);
        m_editBox->setDelegate(this);
    }
    m_editBox->setReturnType(kKeyboardReturnTypeDone);
    m_editBox->setInputMode(inputMode);
    // Zero or less leaves the box's own limit in place.
    if (maxLength > 0) m_editBox->setMaxLength(maxLength);
    m_editBox->setFont("Arial", fontSize);
    m_editBox->setText(text.c_str());
    m_editBox->setContentSize(size);
    m_editBox->ignoreAnchorPointForPosition(false);
    m_editBox->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_editBox->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
}

CCEditBox* UDEditBox::getEditBox() {
    initDefault();
    return m_editBox;
}

void UDEditBox::setText(const std::string& text) {
    if (CCEditBox* box = getEditBox()) box->setText(text.c_str());
}

// Being const, this does not create the box; before that the text is empty.
std::string UDEditBox::getText() const { return m_editBox ? m_editBox->getText() : ""; }

void UDEditBox::onEnter() {
    CCNode::onEnter();
    initDefault();
}

void UDEditBox::onExit() { CCNode::onExit(); }

void UDEditBox::editBoxReturn(CCEditBox* editBox) {
    CCLOG("UDEditBox::editBoxReturn");
    if (m_delegate && editBox == m_editBox) m_delegate->editBoxReturn(editBox);
}
