/*
 * Runs one private conversation as a window that is either maximised, with its bubbles, or
 * minimised to a small strip whose name blinks when a line arrives. initTargetInfo binds the
 * window to a partner, enters it in the ChatManager dictionary and replays the saved lines through
 * addMessage, as new lines are laid out too. setViewState switches between the two looks, while
 * touches drag the window, switch it or give it the focus. The maximised windows share the static
 * count s_maximised and one input bar, so every way out of the maximised state has to go through
 * leaveMaximised.
 */
#include "features/social/ChatPrivate.h"

#include <cstring>
#include <utility>

#include "app/Global.h"
#include "app/GlobalUI.h"
#include "core/CCArray.h"
#include "core/CCNotificationCenter.h"
#include "core/CCTouch.h"
#include "features/social/ChatInputBox.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "features/social/ChatFloatBox.h"
#include "core/CCDirector.h"
#include "features/social/ChatBubble.h"
#include "features/social/ChatManager.h"
#include "features/social/ChatView.h"
#include "features/social/PlayerMenu.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"
#include "ui/widgets/TagNode.h"
#include "ui/widgets/TouchableLabel.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const CCPoint kMaxNamePosition(-10, 190);
const CCPoint kMaxClosePosition(211, 222);
const CCPoint kMinNamePosition(0, -40);
const CCPoint kMinClosePosition(39, 0);
// Also marks the focused window's name while maximised; the others take kOtherNameColour.
const ccColor3B kMinNameColour = {255, 255, 0};
constexpr unsigned char kShineDim = 150;
constexpr unsigned char kShineFull = 255;
const ccColor3B kOtherNameColour = {0xa6, 0xa6, 0xa6};
// The x also sets the width of the list: it runs from -150 to 150, so layoutMessages gets 300 from
// -kListTop.x * 2.
const CCPoint kListTop(-150, 170);
constexpr const char* kTouchEndNote = "touchEnd";
constexpr int kHeadKind = 0;
constexpr int kItemLink = 1;

// The touch is turned into the node's own space, so the test still holds after the window has been
// dragged. Only the node's own visible flag is looked at, not its parents', and the edges count as
// inside.
bool touchIn(CCNode* node, CCTouch* touch) {
    if (!node || !node->isVisible()) return false;
    const CCPoint local = node->convertToNodeSpace(touch->getLocation());
    const CCSize size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}
}  // namespace

ChatPrivate* ChatPrivate::createFromLayout() {
    // The loader must be registered before the layout is read, or the reader cannot build this
    // class for the root node. The cast gives null when the root is something else.
    registerLayoutClass<ChatPrivateLoader>(kLayoutName);
    return dynamic_cast<ChatPrivate*>(ccb::readLayout(kLayoutName, kLayoutFolder));
}

bool ChatPrivate::onAssignCCBMemberVariable(CCObject* pTarget, const char* name, CCNode* pNode) {
    if (pTarget != this) return false;
    struct Member {
        const char* name;
        CCNode** slot;
    };
    // Maps layout names to member slots. The slots get plain pointers without a retain, and a name
    // the layout lacks leaves its slot unassigned, which is why the other methods test them before
    // use.
    const Member members[] = {{"_name", &m_name},       {"_head", &m_head},   {"_maxView", &m_maxView},
                              {"_minView", &m_minView}, {"close", &m_close},  {"minBtn", &m_minBtn},
                              {"_maxNameBg", &m_maxNameBg}, {"titleBtn", &m_titleBtn}};
    for (const Member& member : members) {
        if (std::strcmp(name, member.name) == 0) {
            *member.slot = pNode;
            return true;
        }
    }
    return false;
}

SEL_MenuHandler ChatPrivate::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* name) {
    if (pTarget != this) return nullptr;
    if (std::strcmp(name, "minimizeWindow") == 0) return menu_selector(ChatPrivate::minimizeWindow);
    if (std::strcmp(name, "closeClicked") == 0) return menu_selector(ChatPrivate::closeClicked);
    if (std::strcmp(name, "titleBtnClicked") == 0) return menu_selector(ChatPrivate::titleBtnClicked);
    return nullptr;
}

void ChatPrivate::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    setPosition(CCPoint(win.width / 2, (win.height + kRaise) / 2));
    // Both looks start from the same place; they part once the player drags one of them, since
    // each remembers its own position.
    m_minPosition = getPosition();
    m_maxPosition = getPosition();
    if (UDButton* close = dynamic_cast<UDButton*>(m_close)) {
        close->registerMenuHandler(this, menu_selector(ChatPrivate::closeClicked));
    }
    if (UDButton* minimise = dynamic_cast<UDButton*>(m_minBtn)) {
        minimise->registerMenuHandler(this, menu_selector(ChatPrivate::minimizeWindow));
    }
    if (UDButton* title = dynamic_cast<UDButton*>(m_titleBtn)) {
        title->registerMenuHandler(this, menu_selector(ChatPrivate::titleBtnClicked));
    }
}

// Hangs the player menu under the name background: its anchor is the middle of its top edge,
// placed at the bottom middle of that box. The child tag doubles as the check that keeps a second
// tap from stacking another menu.
void ChatPrivate::titleBtnClicked(CCObject* sender) {
    // The system channel's windows have no player behind them.
    if (m_channelType == kSystemChannel || !m_maxView || m_maxView->getChildByTag(kPlayerMenuTag)) return;
    PlayerMenu* menu = PlayerMenu::createMenu(m_targetId, m_targetName, 0, -1);
    if (!menu) return;
    menu->setAnchorPoint(CCPoint(0.5f, 1));
    if (m_maxNameBg) {
        const CCRect box = m_maxNameBg->boundingBox();
        menu->setPosition(CCPoint(box.getMidX(), box.getMinY()));
    }
    m_maxView->addChild(menu, 0, kPlayerMenuTag);
}

void ChatPrivate::onEnter() {
    ccbClass<ChatPrivate, CCNode>::onEnter();
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(ChatPrivate::recolourName),
                                                                  kTouchEndNote, nullptr);
}

void ChatPrivate::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kTouchEndNote);
    // A closed window must not be found again as the partner's open window.
    if (ChatManager* chat = ChatManager::existing()) {
        // The entry is removed only if it is this window; a newer window entered under the same
        // partner id keeps its place.
        if (chat->getPrivates()->objectForKey(m_targetId) == this) chat->getPrivates()->removeObjectForKey(m_targetId);
    }
    const bool wasMaximised = m_viewState == kChatPrivMax;
    // -1 is neither look, so touches are refused and new lines start no blinking. It is set before
    // leaveMaximised, so this window no longer reads as maximised while the focus is handed on.
    m_viewState = -1;
    if (wasMaximised) leaveMaximised();
    stopShine();
    ccbClass<ChatPrivate, CCNode>::onExit();
}

// The name must be stored before the replay, because addMessage writes it into links that carry no
// owner. Each saved line is laid out afresh, oldest first, and goes to the partner's side unless
// the hero sent it.
void ChatPrivate::initTargetInfo(int32_t id, const std::string& name, int headId) {
    m_targetId = id;
    m_targetName = name;
    if (CCLabelProtocol* label = dynamic_cast<CCLabelProtocol*>(m_name)) label->setString(name.c_str());
    showHead(headId);
    ChatManager* chat = ChatManager::shared();
    chat->getPrivates()->setObject(this, id);
    if (const std::deque<ChatMsg>* saved = chat->loadSavedPrivateMsg(id)) {
        for (const ChatMsg& msg : *saved) {
            if (TagNode* line = ChatManager::makePrivateLine(msg)) addMessage(line, !ChatManager::isHero(msg.getSenderId()));
        }
    }
}

// The partner's head picture centred in "_head"; without a picture the head is hidden.
void ChatPrivate::showHead(int headId) {
    if (!m_head) return;
    // Dropping the old picture first keeps a second call from stacking heads.
    m_head->removeChildByTag(kHeadPictureTag, true);
    CCTexture2D* texture = Global::shared()->getHeadTexture(kHeadKind, headId);
    m_head->setVisible(texture != nullptr);
    if (!texture) return;
    CCSprite* picture = CCSprite::createWithTexture(texture);
    if (!picture) return;
    const CCSize size = m_head->getContentSize();
    picture->setPosition(CCPoint(size.width / 2, size.height / 2));
    m_head->addChild(picture, 0, kHeadPictureTag);
}

void ChatPrivate::addMessage(TagNode* line, bool fromPartner) {
    if (!line) return;
    ChatBubble* bubble = ChatBubble::create(line, fromPartner ? kBubbleLeft : kBubbleRight, 0);
    if (!bubble) return;
    if (!m_list) {
        m_list = CCNode::create();
        m_list->setPosition(kListTop);
        (m_maxView ? m_maxView : static_cast<CCNode*>(this))->addChild(m_list);
    }
    // Room is made before the new bubble is added, so the list never grows past kMaxShownLines.
    // The oldest bubble leaves the node tree before its entry is erased, as the entry is how it is
    // reached here.
    if (m_messages.size() >= kMaxShownLines) {
        m_messages.front()->removeFromParentAndCleanup(true);
        m_messages.erase(m_messages.begin());
    }
    // Links without an owner are the partner's; the window handles their taps.
    CCArray* pieces = line->getChildren();
    // getChildren gives null for a node that never had a child, hence the test in the loop
    // condition.
    for (unsigned i = 0; pieces && i < pieces->count(); ++i) {
        auto* link = dynamic_cast<TouchableLabel*>(pieces->objectAtIndex(i));
        if (!link) continue;
        if (link->getStrArgument().empty()) link->setStrArgument(m_targetName);
        link->registerMenuHandler(this, touchablelabel_selector(ChatPrivate::touchableLabelTouched));
    }
    m_messages.push_back(bubble);
    m_list->addChild(bubble);
    layoutMessages();
    if (m_viewState == kChatPrivMin) beginShine();
}

// Oldest bubble at the top; the partner's on the left, the hero's on the right.
void ChatPrivate::layoutMessages() {
    float y = 0;
    for (ChatBubble* bubble : m_messages) {
        y -= bubble->getContentSize().height;
        const float x = bubble->getStyle() == kBubbleLeft ? 0 : -kListTop.x * 2 - bubble->getContentSize().width;
        bubble->setPosition(CCPoint(x, y));
    }
}

void ChatPrivate::touchableLabelTouched(TouchableLabel* label) {
    if (label && label->getType() == kItemLink) openChatItemTip(label);
}

void ChatPrivate::beginShine() {
    // Further lines arriving while the name already blinks must not schedule the timer again or
    // restart its rhythm.
    if (m_shining) return;
    m_shining = true;
    m_dimmed = false;
    schedule(schedule_selector(ChatPrivate::shine), kShineInterval);
}

void ChatPrivate::stopShine() {
    if (!m_shining) return;
    m_shining = false;
    m_dimmed = false;
    unschedule(schedule_selector(ChatPrivate::shine));
    // The timer may stop on a dimmed tick, so full opacity is put back here.
    if (CCRGBAProtocol* name = dynamic_cast<CCRGBAProtocol*>(m_name)) name->setOpacity(kShineFull);
}

void ChatPrivate::shine(float dt) {
    // beginShine clears the flag, so the first tick dims to 150, the second returns to 255, and so
    // on.
    m_dimmed = !m_dimmed;
    if (CCRGBAProtocol* name = dynamic_cast<CCRGBAProtocol*>(m_name)) name->setOpacity(m_dimmed ? kShineDim : kShineFull);
}

// Any state other than kChatPrivMax is treated as minimising. Asking for the current state again
// is harmless to the count, which changes only on a real switch.
void ChatPrivate::setViewState(int state) {
    if (state == kChatPrivMax) {
        UIHandle::Instance()->closeViews();
        if (m_viewState != kChatPrivMax) ++s_maximised;
        m_viewState = kChatPrivMax;
        stopShine();
        if (m_maxView) m_maxView->setVisible(true);
        if (m_minView) m_minView->setVisible(false);
        // The name and the close button serve both looks, so they are moved rather than swapped
        // with the views.
        if (m_name) m_name->setPosition(kMaxNamePosition);
        if (m_close) m_close->setPosition(kMaxClosePosition);
        setPosition(m_maxPosition);
        ChatManager* chat = ChatManager::shared();
        chat->setCurTargetId(m_targetId);
        chat->focusOnFrontChatPrivateView();
        chat->setChatState(kChatPrivate7);
        openInputBar();
        ShowWithBackOutAct(this);
        return;
    }
    // The old state is read before it is overwritten, and the count is given back only if this
    // window held a share of it.
    const bool wasMaximised = m_viewState == kChatPrivMax;
    m_viewState = kChatPrivMin;
    if (wasMaximised) leaveMaximised();
    if (m_maxView) m_maxView->setVisible(false);
    if (m_minView) m_minView->setVisible(true);
    if (m_name) m_name->setPosition(kMinNamePosition);
    if (m_close) m_close->setPosition(kMinClosePosition);
    // A window that was maximised without the focus may still have a grey name.
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(m_name)) label->setColor(kMinNameColour);
    setPosition(m_minPosition);
}

// The window is no longer maximised (minimised or leaving): the focus goes to another window, or
// with none left the input bar goes and the main page shows again.
void ChatPrivate::leaveMaximised() {
    // With two windows maximised, the first to leave takes the count to 1 and at most passes the
    // focus on; the second takes it to 0 and removes the input bar. A negative count means a leave
    // without a matching maximise; it is reset to 0 and handled as none left.
    if (--s_maximised < 0) {
        CCLog("[WARN] chatting views number count error");
        s_maximised = 0;
    }
    ChatManager* chat = ChatManager::existing();
    if (s_maximised > 0) {
        // If another window has the focus already, it keeps it.
        if (chat && chat->getCurTargetId() == m_targetId) chat->focusOnFrontChatPrivateView();
        return;
    }
    if (ChatInputBox::openedView) ChatInputBox::openedView->removeFromParentAndCleanup(true);
    hideDownsideViews(false);
}

void ChatPrivate::openInputBar() {
    // One bar serves all maximised windows, so a second window reuses it. If the bar cannot be
    // created, the method returns before hiding the main page, which leaves the player its
    // controls.
    if (ChatInputBox::openedView) return;
    ChatInputBox* bar = ChatInputBox::createCCBNode();
    if (!bar) return;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    bar->setPosition(CCPoint(win.width / 2, 0));
    UIHandle::Instance()->addChild(bar, kInputBarTag, UIHandle::kChildKeep, kInputBarZOrder);
    bar->chatInPrivateMode(true);
    hideDownsideViews(true);
}

void ChatPrivate::hideDownsideViews(bool hide) {
    if (MainUIPage* page = MainUIPage::existing()) {
        if (CCNode* box = page->getMsgBox()) box->setVisible(!hide);
        if (CCNode* stick = page->getStick()) stick->setVisible(!hide);
    }
    if (MainMenuPage::openedView) MainMenuPage::openedView->setVisible(!hide);
}

// A tap on a maximised window makes its partner the current target. Only this name is coloured at
// once; the other windows follow in recolourName when the next touchEnd notice comes.
void ChatPrivate::takeFocus() {
    ChatManager* chat = ChatManager::shared();
    chat->setCurTargetId(m_targetId);
    chat->focusOnFrontChatPrivateView();
    openInputBar();
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(m_name)) label->setColor(kMinNameColour);
}

void ChatPrivate::recolourName(CCObject*) {
    if (m_viewState != kChatPrivMax) return;
    ChatManager* chat = ChatManager::existing();
    const bool focused = chat && chat->getCurTargetId() == m_targetId;
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(m_name)) label->setColor(focused ? kMinNameColour : kOtherNameColour);
}

// Returning true claims the touch, and only then do the move and end calls follow. A minimised
// window can be dragged by its whole strip, a maximised one only by the band from kTitleBandY
// upwards, yet it claims touches all over so that a tap on the body can take the focus.
bool ChatPrivate::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!isVisible()) return false;
    m_touchMoved = false;
    m_dragging = false;
    m_touchDone = false;
    if (m_viewState == kChatPrivMin) {
        m_dragging = touchIn(m_minView, touch);
        return m_dragging;
    }
    if (m_viewState != kChatPrivMax || !touchIn(m_maxView, touch)) return false;
    if (Global::shared()->isDoubleClick(this)) {
        setViewState(kChatPrivMin);
        m_touchDone = true;  // the release must not open it again
        return true;
    }
    m_dragging = m_maxView->convertToNodeSpace(touch->getLocation()).y >= kTitleBandY;
    return true;
}

void ChatPrivate::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (!m_dragging) return;
    const CCPoint delta = ccpSub(touch->getLocation(), touch->getPreviousLocation());
    // A move event without any shift must not turn a tap into a drag. Any other shift does, as
    // there is no threshold.
    if (delta.x == 0 && delta.y == 0) return;
    m_touchMoved = true;
    setPosition(ccpAdd(getPosition(), delta));
}

// Settles what the touch meant. After a drag, the position is stored for the current look alone; a
// tap opens a minimised window or focuses a maximised one. Sliding a finger over the body below
// the title band never sets m_touchMoved, so it ends as a tap.
void ChatPrivate::ccTouchEnded(CCTouch*, CCEvent*) {
    const bool moved = m_touchMoved;
    m_touchMoved = false;
    m_dragging = false;
    // Reads and clears the mark in one step, so it swallows just the release of the double click.
    if (std::exchange(m_touchDone, false)) return;
    if (m_viewState == kChatPrivMin) {
        if (moved) {
            m_minPosition = getPosition();
        } else {
            setViewState(kChatPrivMax);
        }
        return;
    }
    if (m_viewState != kChatPrivMax) return;
    if (moved) {
        m_maxPosition = getPosition();
        return;
    }
    takeFocus();
}

void ChatPrivate::minimizeWindow(CCObject* sender) { setViewState(kChatPrivMin); }

// Removal from a running scene calls onExit, which drops the dictionary entry and gives back the
// maximised count.
void ChatPrivate::closeClicked(CCObject* sender) { removeFromParentAndCleanup(true); }
