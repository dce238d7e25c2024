/*
 * Shows the newest chat lines over a scaled background and lets a tap on the box open or close the
 * chat panel. Each added line first pushes out older ones by count and by height, then the whole
 * stack is laid out again from the bottom. The lines belong to the list node; the vector only
 * keeps their order, so a line must leave both together. The static pointer follows the stage: set
 * on enter, cleared on exit or destruction.
 */
#include "features/social/ChatFloatBox.h"

#include <algorithm>

#include "core/CCDirector.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "features/social/ChatInputBox.h"
#include "features/social/ChatView.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/TagNode.h"

USING_NS_CC;

namespace {
constexpr float kSideSpace = 540 + 75;
constexpr float kMaxWidth = 420;
constexpr const char* kBackground = "hud_chat_box.png";
const CCPoint kBoxPosition(70, -5);
const CCPoint kListPosition(30, 18);
constexpr float kLineSpacing = 2;
const CCPoint kButtonPosition(80, 0);
constexpr float kButtonHeight = 85;
}  // namespace

ChatFloatBox* ChatFloatBox::openedView = nullptr;

ChatFloatBox::~ChatFloatBox() {
    if (openedView == this) openedView = nullptr;
}

bool ChatFloatBox::init() {
    if (!CCNode::init()) return false;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    // The width follows the window up to a cap: 960 gives 960 - 615 = 345, 1136 would give 521 and
    // is cut to 420, and a window narrower than 615 gives 0 instead of a negative size.
    m_width = std::max(0.0f, std::min(win.width - kSideSpace, kMaxWidth));
    setContentSize(CCSize(m_width, kHeight));
    setPosition(kBoxPosition);
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kBackground)) {
        CCSprite* back = CCSprite::createWithSpriteFrame(frame);
        back->setAnchorPoint(CCPointZero);
        const CCSize own = back->getContentSize();
        if (own.width > 0 && own.height > 0) {
            back->setScaleX(m_width / own.width);
            back->setScaleY(kHeight / own.height);
        }
        addChild(back);
    }
    m_list = CCNode::create();
    // Takes off the same 45 as getCellWidth, so lines laid out to that width match the list.
    m_list->setContentSize(CCSize(std::max(0.0f, m_width - 45), kHeight - 30));
    m_list->setPosition(kListPosition);
    addChild(m_list);
    // An invisible button over the box opens the chat panel.
    if (UDButton* button = UDButton::create()) {
        button->setContentSize(CCSize(std::max(0.0f, m_width - 100), kButtonHeight));
        button->setAnchorPoint(CCPointZero);
        button->setPosition(kButtonPosition);
        button->registerMenuHandler(this, menu_selector(ChatFloatBox::button_chat));
        addChild(button);
        m_button = button;
    }
    return true;
}

void ChatFloatBox::button_chat(CCObject*) {
    UIHandle* root = UIHandle::Instance();
    if (CCNode* panel = root->getChildByTag(ChatView::kWindowTag)) {
        // The type is checked as well as the tag, so only a real chat panel counts as open and is
        // closed by the tap.
        if (dynamic_cast<ChatView*>(panel)) {
            root->removeChild(panel, true);
            return;
        }
    }
    if (ChatInputBox::openedView) ChatInputBox::openedView->removeFromParentAndCleanup(true);
    ChatView* panel = ChatView::createFromLayout();
    if (!panel) return;
    root->addChildWithShader(panel, ChatView::kWindowTag, 0, true, UIHandle::kChildNormal, true);
}

void ChatFloatBox::onEnter() {
    CCNode::onEnter();
    openedView = this;
}

void ChatFloatBox::onExit() {
    clearLines();
    // Cleared only while it still points here, so a newer box that has already entered keeps its
    // place.
    if (openedView == this) openedView = nullptr;
    CCNode::onExit();
}

void ChatFloatBox::addMessage(TagNode* line) {
    if (!line) return;
    line->setIntervalY(kLineSpacing);
    // One removal is enough, because each call adds a single line and the count never passes
    // kMaxLines.
    if (m_lines.size() >= kMaxLines) {
        m_lines.front()->removeFromParentAndCleanup(true);
        m_lines.erase(m_lines.begin());
    }
    const float height = line->getContentSize().height;
    // A line as tall as the whole box gets it to itself.
    if (height >= kHeight) {
        clearLines();
    } else if (!m_lines.empty()) {
        float listHeight = 0;
        for (TagNode* l : m_lines) listHeight += l->getContentSize().height;
        if (listHeight - m_lines.front()->getContentSize().height + height >= kHeight) {
            m_lines.front()->removeFromParentAndCleanup(true);
            m_lines.erase(m_lines.begin());
        }
    }
    m_lines.push_back(line);
    m_list->addChild(line);
    layoutLines();
}

void ChatFloatBox::clearLines() {
    for (TagNode* line : m_lines) line->removeFromParentAndCleanup(true);
    m_lines.clear();
}

// Newest line at the bottom of the list, the older ones above it.
void ChatFloatBox::layoutLines() {
    float y = 0;
    // Walks from the newest line back: with heights 20 for the newest and 30 for the one before,
    // they stand at y 0 and 20, and the next at 50.
    for (auto it = m_lines.rbegin(); it != m_lines.rend(); ++it) {
        (*it)->setAnchorPoint(CCPointZero);
        (*it)->setPosition(CCPoint(0, y));
        y += (*it)->getContentSize().height;
    }
}
