/*
 * Builds the tabs and keeps one tab marked and at most one page shown. The factories all end in
 * initWith, which checks the frames, places the tabs for the requested form and collects them in a
 * retained array whose index equals each tab's tag. A click goes from tabClicked to
 * setTabAtIndexSelected, which changes the look, asks the delegate for a page and hands that page
 * to showPage. defaultViewAtIndex takes the same path with a page supplied by the caller and
 * without asking the delegate.
 */
#include "ui/widgets/UDTabBar.h"

#include <cstdarg>

#include "app/GlobalUI.h"
#include "core/CCDirector.h"
#include "core/CCString.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/UIHelper.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/VerticalBMFontLabel.h"

USING_NS_CC;

namespace {
// The large windows are 876 by 505 with 40 for the tabs and 115 for the top bar.
const float kWindowWidth = 876;
const float kTabsWidth = 40;
const float kWindowHeight = 505;
const float kTopBar = 115;
const float kMinTopGap = 20;
const float kTabTopOffset = 90;
const float kRightTabsArea = 610;
const float kRightTabsOffset = 63;
const float kRightOverlap = 3;
const float kLeftSpacing = 8;
const float kTouchExtension = 4;
const float kVerticalTitleWidth = 100;
const CCPoint kVerticalTitlePosition(19, 66);
const char* const kTextTitleFont = "Arial";
const float kTextTitleSize = 30;
const float kPageInset = 22;
const int kRightTabZ = 1;


bool s_layoutFixed = false;
UDTabBar::Layout s_layout;
}  // namespace

const UDTabBar::Layout& UDTabBar::sharedLayout() {
    if (!s_layoutFixed) {
        CCSize win = CCDirector::sharedDirector()->getWinSize();
        // Computed on the first call and then kept, even if the window size changes later. A
        // window of 1136 by 640 gives a left margin of (1136 - 876 - 40) / 2 = 110. Its vertical
        // rest is only (640 - 115 - 505) / 2 = 10, so the gap is raised to 20 and the tabs start
        // 110 below the top.
        s_layout.leftMargin = (win.width - kWindowWidth - kTabsWidth) / 2;
        s_layout.topGap = std::max((win.height - kTopBar - kWindowHeight) / 2, kMinTopGap);
        s_layout.tabTop = s_layout.topGap + kTabTopOffset;
        s_layoutFixed = true;
    }
    return s_layout;
}

UDTabBar* UDTabBar::create(CCArray* titles) {
    std::vector<std::string> texts;
    if (titles) {
        for (unsigned i = 0; i < titles->count(); ++i) {
            CCString* text = dynamic_cast<CCString*>(titles->objectAtIndex(i));
            // An item that is not a CCString still gets a tab, with an empty title, so that the
            // indices of the tabs after it match the array. A null array leaves the list empty,
            // which initWith refuses.
            texts.emplace_back(text ? text->getCString() : "");
        }
    }
    UDTabBar* bar = new UDTabBar();
    if (!bar->initWith(Form::RightVertical, texts, {})) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

UDTabBar* UDTabBar::create(const std::vector<std::string>& titles) {
    UDTabBar* bar = new UDTabBar();
    if (!bar->initWith(Form::LeftText, titles, {})) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

UDTabBar* UDTabBar::create(const std::vector<std::string>& normalTitleFrames,
                           const std::vector<std::string>& selectedTitleFrames) {
    // initWith reads both lists with one index, so a shorter second list would be read past its
    // end.
    if (normalTitleFrames.size() != selectedTitleFrames.size()) return nullptr;
    UDTabBar* bar = new UDTabBar();
    if (!bar->initWith(Form::LeftImage, normalTitleFrames, selectedTitleFrames)) {
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

UDTabBar* UDTabBar::create(const char* title, ...) {
    std::vector<std::string> titles;
    va_list args;
    va_start(args, title);
    // The list must end with a null of pointer type, since va_arg reads a const char* each time;
    // without it the loop runs past the arguments. A null first title gives an empty list and so
    // no bar.
    for (const char* t = title; t; t = va_arg(args, const char*)) titles.emplace_back(t);
    va_end(args);
    return create(titles);
}

UDTabBar::~UDTabBar() {
    // The array is still null when initWith failed before making it, and create deletes such a bar
    // through here.
    if (m_tabs) m_tabs->release();
}

bool UDTabBar::initWith(Form form, const std::vector<std::string>& titles,
                        const std::vector<std::string>& selectedFrames) {
    if (!CCLayer::init()) return false;
    // Said in the log: a window without its tabs opens nothing, and the reason is otherwise lost.
    if (titles.empty()) {
        CCLog("UDTabBar: refused: no tab titles");
        return false;
    }
    CCSpriteFrame* tabFrame = getSpriteFrame(kNormalFrame);
    if (!tabFrame || !getSpriteFrame(kSelectedFrame)) {
        CCLog("UDTabBar: refused: no frame %s or %s", kNormalFrame, kSelectedFrame);
        return false;
    }
    if (form == Form::LeftImage) {
        // Every frame is checked before the first tab is made, so a missing image refuses the
        // whole bar instead of leaving a tab without its title.
        for (size_t i = 0; i < titles.size(); ++i)
            if (!getSpriteFrame(titles[i].c_str()) || !getSpriteFrame(selectedFrames[i].c_str())) return false;
        m_normalTitleFrames = titles;
        m_selectedTitleFrames = selectedFrames;
        m_textTitles = false;
    }
    const Layout& layout = sharedLayout();
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // The 4 is only the initial capacity; the array grows with more tabs. It comes back
    // autoreleased, so the retain below keeps it until the destructor.
    m_tabs = CCArray::createWithCapacity(4);
    m_tabs->retain();
    for (size_t n = 0; n < titles.size(); ++n) {
        const float i = static_cast<float>(n);
        UDButton* tab = UDButton::createWithSpriteFrameName(kNormalFrame);
        if (!tab) return false;
        const CCSize size = tab->getContentSize();
        tab->setTag(static_cast<int>(n));
        tab->registerMenuHandler(this, menu_selector(UDTabBar::tabClicked));
        if (form == Form::RightVertical) {
            tab->setHightlightWhenTouch(false);
            tab->setAnchorPoint(CCPoint(0, 0.5f));
            // The first tab's top edge lies (height - 610) / 2 + 63 below the screen top, and each
            // next tab overlaps the one before by 3. At a height of 640 with tabs 100 high, the
            // centres are at 512 and 415.
            float y = win.height - ((win.height - kRightTabsArea) / 2 + kRightTabsOffset) -
                      i * (size.height - kRightOverlap) - size.height / 2;
            // With the anchor on the tab's left edge, this leaves leftMargin free between its
            // right edge and the screen's.
            tab->setPosition(CCPoint(win.width - layout.leftMargin - size.width, y));
            tab->extendTouchRect(0, -kTouchExtension, 0, kTouchExtension);
            // The raised order keeps these tabs in front of a page of order 0, which reaches 22
            // under them.
            addChild(tab, kRightTabZ);
            if (VerticalBMFontLabel* title =
                    VerticalBMFontLabel::create(titles[n].c_str(), kTabFont, kVerticalTitleWidth)) {
                title->setPosition(kVerticalTitlePosition);
                tab->addChild(title, 0, kTitleTag);
            }
        } else {
            tab->setAnchorPoint(CCPoint(1, 0.5f));
            // Here the tabs are 8 apart. At a height of 640 with tabTop at 110 and tabs 60 high,
            // the centres are at 500 and 432.
            float y = win.height - layout.tabTop - i * (size.height + kLeftSpacing) - size.height / 2;
            tab->setPosition(CCPoint(layout.leftMargin + size.width, y));
            addChild(tab);
            CCNode* title = nullptr;
            if (form == Form::LeftText) {
                CCLabelTTF* label = CCLabelTTF::create(titles[n].c_str(), kTextTitleFont, kTextTitleSize);
                if (label) {
                    label->setColor(m_titleColor);
                    AddStroke(label);
                }
                title = label;
            } else {
                title = CCSprite::createWithSpriteFrameName(titles[n].c_str());
            }
            if (title) {
                title->setPosition(CCPoint(size.width / 2, size.height / 2));
                tab->addChild(title, 0, kTitleTag);
            }
        }
        // Added in the order of creation, which keeps the array index equal to the tag that
        // tabClicked passes on.
        m_tabs->addObject(tab);
    }
    return true;
}

UDButton* UDTabBar::getTabAtIndex(int index) {
    // The negative test must come before the cast, which would turn -1 into a huge unsigned
    // number. It also makes the initial current index of -1 yield no tab.
    if (!m_tabs || index < 0 || static_cast<unsigned>(index) >= m_tabs->count()) return nullptr;
    return dynamic_cast<UDButton*>(m_tabs->objectAtIndex(static_cast<unsigned>(index)));
}

void UDTabBar::markCurrent(int index) {
    auto showTitleFrame = [this](UDButton* tab, int i, bool selected) {
        // Only image titles have a second picture; text titles look the same on a selected tab.
        if (m_textTitles) return;
        CCSprite* title = dynamic_cast<CCSprite*>(tab->getChildByTag(kTitleTag));
        const std::vector<std::string>& frames = selected ? m_selectedTitleFrames : m_normalTitleFrames;
        if (!title || i < 0 || static_cast<size_t>(i) >= frames.size()) return;
        if (CCSpriteFrame* frame = getSpriteFrame(frames[static_cast<size_t>(i)].c_str())) title->setDisplayFrame(frame);
    };
    // The old tab is reset before the new one is marked, so marking the current tab again still
    // ends with the selected look. On the first call there is no old tab and this step is skipped.
    if (UDButton* previous = getTabAtIndex(m_curTabIndex)) {
        if (CCSpriteFrame* frame = getSpriteFrame(kNormalFrame)) previous->setDisplayFrame(frame);
        showTitleFrame(previous, m_curTabIndex, false);
    }
    m_curTabIndex = index;
    if (UDButton* tab = getTabAtIndex(index)) {
        if (CCSpriteFrame* frame = getSpriteFrame(kSelectedFrame)) tab->setDisplayFrame(frame);
        showTitleFrame(tab, index, true);
    }
}

void UDTabBar::showPage(CCNode* node, UDButton* tab) {
    // The old page loses its parent here and may be freed, so the node passed in must not be the
    // page already shown. Both callers check for that.
    if (m_curNode) m_curNode->removeFromParent();
    m_curNode = node;
    // Layers ignore their anchor when positioned, which would make the position below mean the
    // bottom left corner rather than the top right.
    node->ignoreAnchorPointForPosition(false);
    node->setAnchorPoint(CCPoint(1, 1));
    const float winHeight = CCDirector::sharedDirector()->getWinSize().height;
    // The page's right edge goes 22 past the tab's left edge: a tab starting at 900 gives a page
    // ending at 922.
    node->setPosition(CCPoint(tab->boundingBox().getMinX() + kPageInset, winHeight - sharedLayout().topGap));
    addChild(node);
}

void UDTabBar::setTabAtIndexSelected(int index) {
    UDButton* tab = getTabAtIndex(index);
    if (!tab || index == m_curTabIndex) return;
    // Marked before the delegate is asked, so getCurTabIndex already gives the new index during
    // the call. Without a delegate only the look changes.
    markCurrent(index);
    if (!m_delegate) return;
    retain();  // the delegate may close the window holding the bar
    CCNode* node = m_delegate->tabBarSelectAtIndex(this, index);
    // Null leaves the old page in place under the newly marked tab. The current page returned
    // again is left alone, because showPage would remove it first.
    if (node && node != m_curNode) showPage(node, tab);
    // This may free the bar, so nothing may touch a member after it.
    release();
}

void UDTabBar::tabClicked(CCObject* sender) {
    if (CCNode* tab = dynamic_cast<CCNode*>(sender)) setTabAtIndexSelected(tab->getTag());
}

void UDTabBar::defaultViewAtIndex(CCNode* node, int index) {
    UDButton* tab = getTabAtIndex(index);
    // A node that already has a parent is refused before anything changes, since it cannot be
    // added a second time; the marked tab then stays as it was.
    if (!node || !tab || node->getParent()) return;
    markCurrent(index);
    showPage(node, tab);
}

void UDTabBar::setBtnEnableByIndex(int index, bool enabled) {
    if (UDButton* tab = getTabAtIndex(index)) tab->setEnabled(enabled, true, true);
}
