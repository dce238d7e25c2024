/*
 * Builds a panel with a column of titled buttons and reports the chosen row's index to its owner.
 * Both init paths end in init_with_string_vec, which makes the buttons, sizes the background from
 * them and then places the rows. The menu takes touches while it is in the scene, and a choice or
 * an outside touch can close it, depending on its flags. Closing runs through closeView, which
 * tells the owner first and then detaches the menu.
 */
#include "ui/widgets/popup_menu.h"

#include "app/GlobalUI.h"
#include "core/CCDirector.h"
#include "core/CCString.h"
#include "core/CCTouchDispatcher.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSprite.h"
#include "ui/UIHelper.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDButtonClose.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const char* kCloseFrame = "tips_button_close.png";
const char* kTitleFont = "Arial";
constexpr int kTitleSize = 26;
const ccColor3B kTitleColour = {255, 243, 134};
const ccColor3B kTitleStroke = {0, 0, 0};
}  // namespace

bool popup_menu::init(CCArray* titles) {
    std::vector<std::string> texts;
    CCObject* item = nullptr;
    CCARRAY_FOREACH(titles, item) {
        // Items that are not strings are skipped, so row indexes count the strings and not the
        // array's positions.
        if (auto* text = dynamic_cast<CCString*>(item)) texts.emplace_back(text->getCString());
    }
    return init_with_string_vec(texts);
}

bool popup_menu::init_with_string_vec(std::vector<std::string>& titles) {
    if (!CCNode::init()) return false;
    // Clears the rows of an earlier init, so a second call does not stack a new menu on the old
    // one.
    removeAllChildrenWithCleanup(true);
    std::vector<UDButton*> buttons;
    // All buttons are made before anything is added, because the panel's size depends on them and
    // a failure then leaves no half-built menu.
    for (size_t i = 0; i < titles.size(); ++i) {
        UDButton* button = UDButton::createWithSpriteFrameName(m_defaultBut.c_str());
        if (!button) return false;  // a missing frame: no menu rather than rows of no size
        buttons.push_back(button);
    }
    // The first button's size stands for every row; they share one frame. With no titles it is
    // zero.
    const CCSize button = buttons.empty() ? CCSizeZero : buttons.front()->getContentSize();
    const float n = static_cast<float>(titles.size());

    CCNode* background = nullptr;
    if (m_autoSize) {
        CCScale9Sprite* panel = CCScale9Sprite::createWithSpriteFrameName(m_defaultBg.c_str());
        if (panel) panel->setContentSize(CCSize(button.width + kSideMargin, (button.height + kRowGap) * n + kEndMargin));
        background = panel;
    } else {
        background = CCSprite::createWithSpriteFrameName(m_defaultBg.c_str());
    }
    const CCSize size = background ? background->getContentSize() : CCSizeZero;
    setContentSize(size);
    if (background) {
        background->setPosition(CCPoint(size.width / 2, size.height / 2));
        addChild(background);
    }

    for (size_t i = 0; i < buttons.size(); ++i) {
        UDButton* row = buttons[i];
        // The tag is the index that onRow hands to the owner.
        row->setTag(static_cast<int>(i));
        row->setTouchPriority(m_touchPriority);
        // Counts down from the top edge: with buttons 40 high, row 0 is centred 20 + kTopMargin
        // below it, and each further row lies 40 + kRowGap lower.
        row->setPosition(
            CCPoint(size.width / 2, size.height - button.height / 2 - kTopMargin - static_cast<float>(i) * (button.height + kRowGap)));
        const CCPoint centre(row->getContentSize().width / 2, row->getContentSize().height / 2);
        CCNode* title = nullptr;
        if (m_useBmfont) {
            title = CCLabelBMFont::create(titles[i].c_str(), m_fntFile.c_str());
        } else {
            title = StrokeLabel::create(titles[i].c_str(), kTitleFont, kTitleSize, kTitleColour, kTitleStroke);
        }
        // A title that could not be made leaves a blank row that still works, so the indexes of
        // the others hold.
        if (title) {
            title->setPosition(centre);
            row->addChild(title);
        }
        row->registerMenuHandler(this, menu_selector(popup_menu::onRow));
        addChild(row, 0);
    }
    return true;
}

void popup_menu::addCloseButton() {
    UDButtonClose* close = UDButtonClose::createWithSpriteFrameName(kCloseFrame);
    if (!close) return;
    close->setPosition(CCPoint(getContentSize().width - 10, getContentSize().height));
    close->registerCallFunc(this, callfunc_selector(popup_menu::closeView));
    addChild(close);
}

void popup_menu::closeView() {
    // The owner's handler may drop its last reference on us; stay alive until we are detached.
    retain();
    if (CCObject* owner = m_owner.get(); owner && m_close) (owner->*m_close)();
    removeFromParentAndCleanup(true);
    release();
}

void popup_menu::onRow(CCObject* sender) {
    auto* row = dynamic_cast<CCNode*>(sender);
    CCObject* owner = m_owner.get();
    if (!row || !owner || !m_choice) return;
    CCLog("popup_menu choese index %d", row->getTag());
    // The choice handler may remove this menu, and the lines below still read its members.
    retain();
    (owner->*m_choice)(row->getTag());
    // No parent means the handler has already detached the menu; closeView would then tell the
    // owner of a close a second time.
    if (m_autoButtonClose && getParent()) closeView();
    release();
}

void popup_menu::onEnter() {
    CCNode::onEnter();
    // After the rows (entered above), so at equal priority the rows see a touch first.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, true);
    m_registered = true;
    ShowWithBackOutAct(this);
}

void popup_menu::onExit() {
    // Pairs one removal with one registration, so an exit without a registered delegate leaves the
    // dispatcher alone.
    if (m_registered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_registered = false;
    }
    CCNode::onExit();
}

bool popup_menu::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    // Claiming a touch on the panel, together with the swallowing registration, keeps it from
    // targeted delegates further down.
    if (touchInSelf(this, pTouch)) return true;
    // closeView may free this menu, so no member is read after it. Returning false lets the
    // outside touch go on to whatever lies beneath.
    if (m_autoOtherClose) closeView();
    return false;
}
