/*
 * Lays out a dialog with the chosen number on top, a row of number keys in the middle and the
 * confirm and cancel buttons below. Each key carries its number as its tag; choosedNumber copies
 * the tag to m_chosen and refreshes the value label. clickOK reports m_chosen with the identity
 * given at creation, while cancelling or touching outside removes the dialog without a report.
 */
#include "ui/widgets/CertainNumKeyboard.h"

#include <string>

#include "app/GlobalUI.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "resources/ResManager.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const ccColor3B kTitleColour = {0, 200, 0};
const char* const kTitleFont = "font/font_button.fnt";
const char* const kNumberFont = "font/font_number.fnt";
const char* const kLabelFont = "font/font_label.fnt";
const float kLabelScale = 1.5f;
// The three heights are measured from the bottom edge of a dialog that is kHeight, 250, high.
const float kRowY = 210;
const float kKeysY = 140;
const float kButtonsY = 55;
const float kButtonsOffset = 100;
const CCSize kValueBoxSize(143, 50);

std::string numberText(int32_t number) {
    return std::to_string(number);
}

// A button on its frame with a bitmap-font caption centred on it; null when the frame is missing.
UDButton* captionedButton(const char* frame, const std::string& caption, const char* font, bool coloured) {
    UDButton* button = UDButton::createWithSpriteFrameName(frame);
    if (!button) return nullptr;
    if (CCLabelBMFont* label = CCLabelBMFont::create(caption.c_str(), font)) {
        label->setScale(kLabelScale);
        if (coloured) label->setColor(kTitleColour);
        label->setPosition(CCPoint(button->getContentSize().width / 2, button->getContentSize().height / 2));
        button->addChild(label);
    }
    return button;
}
}  // namespace

CertainNumKeyboard* CertainNumKeyboard::create(const std::vector<int32_t>& numbers, int64_t identity) {
    CertainNumKeyboard* keyboard = new CertainNumKeyboard();
    if (!keyboard->init(numbers, identity)) {
        delete keyboard;
        return nullptr;
    }
    keyboard->autorelease();
    return keyboard;
}

bool CertainNumKeyboard::init(const std::vector<int32_t>& numbers, int64_t identity) {
    m_identity = identity;
    // The sheet has to be loaded before any frame is looked up. A missing background makes init
    // fail, so create returns null.
    ResManager::Instance()->loadIfNotExist(kSheet);
    if (!getSpriteFrame(kBackgroundFrame) || !initWithSpriteFrameName(kBackgroundFrame)) return false;

    CCSpriteFrame* keyFrame = getSpriteFrame(kKeyFrame);
    // Without the key frame the width counts as 0, and the dialog still opens but has no keys.
    const float w = keyFrame ? keyFrame->getRect().size.width : 0;
    const float n = static_cast<float>(numbers.size());
    // One gap on each side of every key. Three keys 80 wide give 110 * 3 + 30 = 360, which is
    // raised to 420; five give 580.
    float width = (w + kKeyGap) * n + kKeyGap;
    if (width < kMinWidth) width = kMinWidth;
    setContentSize(CCSize(width, kHeight));

    Strings* strings = Strings::Instance();
    float titleWidth = 0;
    if (CCLabelBMFont* title = CCLabelBMFont::create(strings->strForKey("choosedNum"), kTitleFont)) {
        title->setScale(kLabelScale);
        title->setColor(kTitleColour);
        // Title and value box are centred as a pair, with the title moved 10 to the left as a gap.
        // For width 420 and a title 120 wide, the title spans 68.5 to 188.5 and the box 198.5 to
        // 341.5.
        title->setPosition(CCPoint((width - kValueBoxSize.width) / 2 - 10, kRowY));
        addChild(title);
        // The content size ignores the node's own scale, so the scale is multiplied in.
        titleWidth = title->getContentSize().width * kLabelScale;
    }
    // The first number is chosen from the start, so confirming without touching a key reports it;
    // an empty list gives 0.
    m_chosen = numbers.empty() ? 0 : numbers.front();
    if (CCScale9Sprite* box = CCScale9Sprite::createWithSpriteFrameName(kValueBoxFrame)) {
        box->setPreferredSize(kValueBoxSize);
        box->setPosition(CCPoint((width + titleWidth) / 2, kRowY));
        addChild(box);
        m_valueLabel = CCLabelBMFont::create(numberText(m_chosen).c_str(), kNumberFont);
        if (m_valueLabel) {
            m_valueLabel->setPosition(CCPoint(box->getContentSize().width / 2, box->getContentSize().height / 2));
            box->addChild(m_valueLabel);
        }
    }

    // Centres the keys when the minimum width applies: three keys 80 wide in 420 start at (420 -
    // 240 - 60) / 2 = 60. Above the minimum the result is exactly one gap.
    const float start = (width - n * w - (n - 1) * kKeyGap) / 2;
    for (size_t i = 0; i < numbers.size(); ++i) {
        UDButton* key = captionedButton(kKeyFrame, numberText(numbers[i]), kNumberFont, false);
        // All keys use the same frame, so if one cannot be made the rest cannot either.
        if (!key) break;
        key->setTag(numbers[i]);
        // Anchored at the left edge, so the x below is where the key begins and not its centre.
        key->setAnchorPoint(CCPoint(0, 0.5f));
        key->setPosition(CCPoint(start + static_cast<float>(i) * (w + kKeyGap), kKeysY));
        key->registerMenuHandler(this, menu_selector(CertainNumKeyboard::choosedNumber));
        addChild(key);
    }

    if (UDButton* ok = captionedButton(kButtonFrame, strings->strForKey("sure"), kLabelFont, true)) {
        ok->setPosition(CCPoint(width / 2 - kButtonsOffset, kButtonsY));
        ok->registerMenuHandler(this, menu_selector(CertainNumKeyboard::clickOK));
        addChild(ok);
    }
    if (UDButton* cancel = captionedButton(kButtonFrame, strings->strForKey("arenaCancel"), kLabelFont, true)) {
        cancel->setPosition(CCPoint(width / 2 + kButtonsOffset, kButtonsY));
        cancel->registerMenuHandler(this, menu_selector(CertainNumKeyboard::clickCancel));
        addChild(cancel);
    }
    return true;
}

// A touch outside closes the dialog and is not claimed. Removal may destroy the object, so no
// member may be used after it.
bool CertainNumKeyboard::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    if (!getParent()) return false;
    if (isContainTouch(this, pTouch)) return true;
    removeFromParent();
    return false;
}

void CertainNumKeyboard::choosedNumber(CCObject* sender) {
    CCNode* key = dynamic_cast<CCNode*>(sender);
    if (!key) return;
    m_chosen = key->getTag();
    if (m_valueLabel) m_valueLabel->setString(numberText(m_chosen).c_str());
}

void CertainNumKeyboard::clickOK(CCObject* sender) {
    // The extra reference keeps the object alive through the callback, which might remove the
    // dialog itself, and through removeFromParent. It also keeps m_chosen valid, as the delegate
    // receives it by reference.
    retain();
    if (CertainNumKeyboardDelegate* delegate = m_delegate.get()) delegate->certainNumSelected(m_chosen, m_identity);
    removeFromParent();
    release();
}

void CertainNumKeyboard::clickCancel(CCObject* sender) {
    removeFromParent();
}
