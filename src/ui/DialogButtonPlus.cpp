/*
 * Builds a framed dialog with a corner close button and one or two bottom buttons, and turns their
 * presses into an index for the derived dialog. initSelf has to load the frame before lazyInitBtn
 * runs, because the buttons are placed by the dialog's content size.
 */
#include "ui/DialogButtonPlus.h"

#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {
constexpr const char* kCloseFrame = "close_window.png";
constexpr const char* kButtonFrame = "common_button_normal.png";
const ccColor3B kTitleColour = {255, 243, 134};
const ccColor3B kStrokeColour = {0, 0, 0};
}  // namespace

DialogButtonPlus* DialogButtonPlus::create() {
    DialogButtonPlus* dialog = new DialogButtonPlus();
    if (dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool DialogButtonPlus::initSelf(const char* frameName) {
    if (!initWithSpriteFrameName(frameName)) return false;
    const CCSize size = getContentSize();
    m_closeButton = UDButton::createWithSpriteFrameName(kCloseFrame);
    if (m_closeButton) {
        m_closeButton->setPosition(ccp(size.width * 0.99f, size.height * 0.98f));
        m_closeButton->registerCallFunc(this, callfunc_selector(DialogButtonPlus::closeSelf));
        addChild(m_closeButton, 2);
    }
    return true;
}

void DialogButtonPlus::closeSelf() {
    // The pair puts the final release off until the autorelease pool drains, so the dialog and the
    // child button still handling the touch outlive the removal.
    retain();
    autorelease();  // called from its own button's touch
    removeFromParentAndCleanup(true);
}

UDButton* DialogButtonPlus::makeButton(const char* title) {
    UDButton* button = UDButton::createWithSpriteFrameName(kButtonFrame);
    if (!button) return nullptr;
    button->registerMenuHandler(this, menu_selector(DialogButtonPlus::UDbutton_call_Back));
    StrokeLabel* label = StrokeLabel::create(title ? title : "", "Arial", kTitleSize, kTitleColour, kStrokeColour);
    const CCSize size = button->getContentSize();
    label->setPosition(ccp(size.width / 2, size.height / 2));
    button->addChild(label, 1);
    addChild(button, 1);
    return button;
}

void DialogButtonPlus::lazyInitBtn(const char* first, const char* second) {
    if (!m_first) m_first = makeButton(first);
    if (!m_first) return;
    // On a frame 400 wide, a single button stands at x 200 and a pair at 100 and 300. A second
    // button that is no longer wanted is only hidden, so a later call can show it again.
    const CCSize size = getContentSize();
    if (!second) {
        if (m_second) m_second->setVisible(false);
        m_first->setPosition(ccp(size.width / 2, kButtonY));
        return;
    }
    if (m_second) {
        m_second->setVisible(true);  // keeps the title it was made with
    } else {
        m_second = makeButton(second);
    }
    m_first->setPosition(ccp(size.width * 0.25f, kButtonY));
    if (m_second) m_second->setPosition(ccp(size.width * 0.75f, kButtonY));
}

void DialogButtonPlus::UDbutton_call_Back(CCObject* sender) {
    // The null test matters because m_second stays null until a second button is made, and a null
    // sender would then match it.
    if (sender && sender == m_first) {
        button_call_back(0);
    } else if (sender && sender == m_second) {
        button_call_back(1);
    }
}
