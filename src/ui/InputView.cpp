/*
 * Shows one of two inputs depending on the mode: an edit box for text, or a label fed by the
 * numeric keypad. initWithData picks the input, a touch on the box background opens the keypad,
 * and numberinputCallback writes the confirmed number to the label. menuCallBack then reads
 * whichever input is in use, reports to the delegate and closes the dialog. The bounds from
 * setInputLimit are copied into a keypad when it opens, so they have to be set before that.
 */
#include "ui/InputView.h"

#include <cinttypes>
#include <cstdio>
#include <limits>

#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "ui/NumberInputView.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDEditBox.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Saturates instead of wrapping: 3000000000 becomes 2147483647, where a bare cast would give
// -1294967296.
int32_t toInt32(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}
}  // namespace

InputView* InputView::createWithData(std::string title, EditBoxInputMode mode, int32_t maxLength, std::string text,
                                     std::string explain) {
    // The loader has to be registered before createFile, which needs it to build this class from
    // the layout.
    registerLayoutClass<InputViewLoader>(kClassName);
    InputView* view = createFile(kClassName, kFolder);
    if (!view || !view->initWithData(title, mode, maxLength, text, explain)) return nullptr;
    view->retain();
    view->setAnchorPoint(CCPoint(0.5f, 0.5f));
    return view;
}

// Decimal mode counts as a number mode too, although the keypad hands back whole numbers.
bool InputView::isNumberMode(EditBoxInputMode mode) {
    return mode == kEditBoxInputModeNumeric || mode == kEditBoxInputModePhoneNumber || mode == kEditBoxInputModeDecimal;
}

// Leaves one input visible and hides the other; menuCallBack relies on that visibility to choose
// its source. In number modes maxLength is not used, as the bounds limit the value instead.
bool InputView::initWithData(std::string title, EditBoxInputMode mode, int32_t maxLength, std::string text,
                             std::string explain) {
    m_inputMode = mode;
    if (isNumberMode(mode)) {
        if (m_numberLab) {
            m_numberLab->setVisible(true);
            m_numberLab->setString(text.c_str());
        }
        if (m_editBox) m_editBox->setVisible(false);
    } else {
        if (m_numberLab) m_numberLab->setVisible(false);
        if (m_editBox) {
            m_editBox->setVisible(true);
            if (CCEditBox* box = m_editBox->getEditBox()) {
                box->setInputMode(mode);
                // A length of zero or less becomes 1, so the box still accepts a character.
                box->setMaxLength(maxLength > 0 ? maxLength : 1);
            }
            m_editBox->setText(text);
        }
    }
    if (m_titleName) m_titleName->setString(title.c_str());
    if (m_explain) m_explain->setString(explain.c_str());
    return true;
}

// The maximum comes first. A negative minimum becomes 0, and a maximum below the minimum is raised
// to it: (5, 10) gives the range 10 to 10. A number already on the label is not changed.
void InputView::setInputLimit(int64_t max, int64_t min) {
    m_lowerBound = toInt32(min < 0 ? 0 : min);
    m_upperBound = std::max(toInt32(max), m_lowerBound);
}

bool InputView::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    if (isNumberMode(m_inputMode)) checkInputPageNum(pTouch);
    return true;
}

void InputView::checkInputPageNum(CCTouch* touch) {
    if (!m_editBoxBg || !touchInSelf(m_editBoxBg, touch)) return;
    NumberInputView* keypad = NumberInputView::createFromLayout();
    if (!keypad) return;
    keypad->setInputLimit(m_upperBound, m_lowerBound);
    // Clamped against the limits set just above. The keypad starts from the lower bound, not from
    // the number on the label.
    keypad->setDefaultValue(m_lowerBound);
    keypad->setTarget(this, numberinput_selector(InputView::numberinputCallback));
    keypad->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    addChild(keypad);
}

// Writes plain digits without the keypad's grouping, since this text is what the delegate later
// receives. No record was attached on opening, so userData is null here. The longest int64_t needs
// 20 characters and a terminator, which fits the buffer.
void InputView::numberinputCallback(_sKeyBoardData* userData, int64_t value) {
    if (!m_numberLab) return;
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64, value);
    m_numberLab->setString(text);
}

void InputView::menuCallBack(CCObject* sender) {
    UDButton* button = dynamic_cast<UDButton*>(sender);
    if (!button) return;
    // The delegate may drop its reference to this dialog.
    retain();
    // Null once the delegate is gone; the dialog then closes without an answer. Cancel is reported
    // as well, with confirmed false and the current text.
    if (InputViewDelegate* delegate = m_delegate.get()) {
        InputViewResult result;
        result.id = m_id;
        result.confirmed = button->getTag() == kConfirmTag;
        if (m_editBox && m_editBox->isVisible()) {
            result.text = m_editBox->getText();
        } else if (m_numberLab) {
            result.text = m_numberLab->getString();
        }
        delegate->inputViewResultCallBack(&result);
    }
    removeFromParentAndCleanup(true);
    // May destroy this object, so no member may be touched after it.
    release();
}

bool InputView::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("editBoxBg", CCSprite, m_editBoxBg)
    CCB_MEMBER_ASSIGN("titleName", CCLabelTTF, m_titleName)
    CCB_MEMBER_ASSIGN("explain", CCLabelTTF, m_explain)
    CCB_MEMBER_ASSIGN("editBox", UDEditBox, m_editBox)
    CCB_MEMBER_ASSIGN("numberLab", CCLabelBMFont, m_numberLab)
    if (std::string(pMemberVariableName) == "confirm" || std::string(pMemberVariableName) == "cancel") {
        UDButton* button = dynamic_cast<UDButton*>(pNode);
        if (!button) {
            ccb::logWrongMember(pMemberVariableName, "UDButton", pNode, __FUNCTION__, __LINE__);
            return false;
        }
        // Both buttons share one handler that tells them apart by tag, so the layout has to give
        // the confirm button the tag kConfirmTag.
        button->registerMenuHandler(this, menu_selector(InputView::menuCallBack));
        (std::string(pMemberVariableName) == "confirm" ? m_confirm : m_cancel) = button;
        return true;
    }
    return false;
}
