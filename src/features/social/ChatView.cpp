/*
 * Fills and drives the chat panel. Loading the layout stores its nodes and builds the tabs;
 * entering the scene resets the chat state, puts the input bar in place and filters the lines; the
 * table follows once two frames have been drawn. A new channel or a new line goes through
 * filterMessages, which refills m_filtered, the array the table's data source methods read, and
 * then through reloadTable, which picks the scroll offset. The cells show the chat store's own
 * line nodes, not copies, so a line can sit in only one cell at a time. Touches on a line's labels
 * end in an item tip or a player menu, both added to UIHandle.
 */
#include "features/social/ChatView.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCString.h"
#include "features/items/ItemInfoView.h"
#include "features/social/ChatInputBox.h"
#include "features/social/ChatManager.h"
#include "features/social/PlayerMenu.h"
#include "roles/Hero.h"
#include "ui/UIHandle.h"
#include "ui/UIHelper.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/TouchableLabel.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
constexpr const char* kTabFont = "font/font_label.fnt";
constexpr const char* kTabNormal = "cm_tab_btn_normal.png";
constexpr const char* kTabSelected = "cm_tab_btn_selected.png";
const CCPoint kTablePosition(42.5f, 125);
constexpr float kIndicatorInset = 30;
constexpr float kIndicatorY = 122;
const CCRect kTipMargins(5, 5, 5, 20);
const CCRect kMenuMargins(20, 20, 20, 20);
constexpr int kItemLink = 1;

// False while there is no hero or the hero has no info yet, so a link is then treated as another
// player's.
bool isHeroId(int64_t id) {
    Hero* hero = Hero::Instance();
    return hero && hero->getInfo() && hero->getInfo()->getId() == id;
}

std::string heroName() {
    Hero* hero = Hero::Instance();
    return hero && hero->getInfo() ? hero->getInfo()->getName() : std::string();
}
}  // namespace

ChatView* ChatView::openedView = nullptr;

ChatView* ChatView::createFromLayout() {
    // Both loaders are registered before the layout is read; the input bar's own layout is loaded
    // later, in placeInputBar.
    registerLayoutClass<ChatViewLoader>(kLayoutName);
    registerLayoutClass<ChatInputBoxLayoutLoader>(ChatInputBox::kLayoutName);
    return createFile(kLayoutName, kLayoutFolder);
}

ChatView::~ChatView() {
    // Only the panel that is registered clears the pointer, so destroying an old panel cannot
    // unregister a newer one.
    if (openedView == this) openedView = nullptr;
    CC_SAFE_RELEASE(m_filtered);
}

bool ChatView::init() {
    if (!CCLayer::init()) return false;
    m_filtered = CCArray::create();
    // The array comes autoreleased; this reference keeps it for the panel's whole life and the
    // destructor gives it back. The data source methods use it without a null check.
    m_filtered->retain();
    return true;
}

bool ChatView::onAssignCCBMemberVariable(CCObject* pTarget, const char* name, CCNode* pNode) {
    if (pTarget != this) return false;
    if (std::strcmp(name, "_inputBar") == 0) {
        m_inputBarSlot = pNode;
        return true;
    }
    if (std::strcmp(name, "_msgWindow") == 0) {
        m_msgWindow = pNode;
        return true;
    }
    if (std::strcmp(name, "close") == 0) {
        m_close = pNode;
        if (auto* button = dynamic_cast<UDButton*>(pNode)) button->registerMenuHandler(this, menu_selector(ChatView::closeClicked));
        return true;
    }
    return false;
}

SEL_MenuHandler ChatView::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* name) {
    if (pTarget == this && std::strcmp(name, "closeClicked") == 0) return menu_selector(ChatView::closeClicked);
    return nullptr;
}

void ChatView::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // The tab of all channels (the names' last entry) first, then the channels 0 to 6.
    std::vector<std::string> titles;
    if (CCArray* names = Strings::shared()->strArrayForKey("chatChannel")) {
        for (unsigned i = 0; i < names->count(); ++i) {
            if (auto* name = dynamic_cast<CCString*>(names->objectAtIndex(i))) titles.push_back(name->getCString());
        }
    }
    if (titles.empty()) return;
    // Moves the last name to the front. With names A, B, C the tabs read C, A, B, so tab 0 is the
    // former last entry and tab n is channel n - 1, which segmentChoosedAtIndexCallback relies on.
    titles.insert(titles.begin(), titles.back());
    titles.pop_back();
    // Cut only after the move, so the tab of all channels survives even when there are more names
    // than tabs.
    if (titles.size() > kMaxTabs) titles.resize(kMaxTabs);
    m_tabs = UDStackSegment::create(titles, false, 1, kTabFont, kTabFont, 0, kTabNormal, kTabSelected);
    if (!m_tabs) return;
    m_tabs->setDelegate(this);
    m_tabs->setScale(kTabScale);
    m_tabs->setAnchorPoint(CCPoint(0.5f, 0));
    // Without a message window in the layout the panel itself serves as the frame; viewDidOpened
    // makes the same choice, so tabs and table share one coordinate space.
    CCNode* frame = m_msgWindow ? m_msgWindow : static_cast<CCNode*>(this);
    m_tabs->setPosition(CCPoint(frame->getContentSize().width / 2, kTabY));
    frame->addChild(m_tabs);
}

void ChatView::onEnter() {
    // The panel always opens on the public channels (before its bar takes the chat state).
    ChatManager* chat = ChatManager::shared();
    chat->setCurTargetId(-1);
    chat->setChatState(kChatPublic);
    ccbClass<ChatView, CCLayer>::onEnter();
    placeInputBar();
    filterMessages();
    // Open from the start, so a line that arrives before the table is built is not lost.
    openedView = this;
}

// The bar has a layout of its own: it takes the place the panel's layout keeps for it, once the
// panel is shown.
void ChatView::placeInputBar() {
    // Runs on the first entry only, as the slot is cleared below. The bar copies the slot's
    // position and joins the slot's parent, so both must happen before the slot is removed. If the
    // bar cannot be created the slot still goes and the panel works without one.
    if (m_inputBarSlot && m_inputBarSlot->getParent()) {
        m_inputBar = ChatInputBox::createCCBNode();
        if (m_inputBar) {
            m_inputBar->setPosition(m_inputBarSlot->getPosition());
            m_inputBarSlot->getParent()->addChild(m_inputBar, 1);
        }
        m_inputBarSlot->removeFromParentAndCleanup(true);
        m_inputBarSlot = nullptr;
    }
    // Also runs when the panel enters the scene again with a bar it already has: the bar is put
    // back at z-order 1 and its present height is stored as its saved one.
    if (m_inputBar) {
        m_inputBar->getParent()->reorderChild(m_inputBar, 1);
        m_inputBar->setSavedPosY(m_inputBar->getPositionY());
    }
}

void ChatView::onExit() {
    if (openedView == this) openedView = nullptr;
    ccbClass<ChatView, CCLayer>::onExit();
}

void ChatView::visit() {
    ccbClass<ChatView, CCLayer>::visit();
    // The count stops at 2, so the table is built once, after the second frame has been drawn by
    // the base class call above. The first frames thus appear without waiting for the rows.
    if (m_drawnFrames < 2 && ++m_drawnFrames == 2) viewDidOpened();
}

void ChatView::setFilter(int channel) {
    m_filter = channel;
    filterMessages();
    // Before the table exists only the filter changes; viewDidOpened then builds the table from
    // it. A change of channel does not keep the scroll place but jumps to the newest line.
    if (m_table) reloadTable(false, 0);
}

// Rebuilds the list from the store in its order, oldest decisions included: a line's tag is its
// channel, and kAllChannels takes every line. The array holds references to the same nodes, so
// nothing is laid out again.
void ChatView::filterMessages() {
    m_filtered->removeAllObjects();
    CCArray* saved = ChatManager::shared()->getSavedMessages();
    for (unsigned i = 0; i < saved->count(); ++i) {
        CCNode* line = static_cast<CCNode*>(saved->objectAtIndex(i));
        if (m_filter == kAllChannels || line->getTag() == m_filter) m_filtered->addObject(line);
    }
}

void ChatView::viewDidOpened() {
    if (m_table) return;
    // Filters again, since lines may have been stored between entering the scene and this frame.
    filterMessages();
    m_table = CCTableView::create(this, CCSize(kTableWidth, kTableHeight));
    m_table->setDirection(kCCScrollViewDirectionVertical);
    m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_table->setPosition(kTablePosition);
    CCNode* frame = m_msgWindow ? m_msgWindow : static_cast<CCNode*>(this);
    frame->addChild(m_table);
    if ((m_indicator = ScrollIndicator::create(m_table))) {
        m_indicator->setAnchorPoint(CCPoint(1, 0));
        m_indicator->setPosition(CCPoint(frame->getContentSize().width - kIndicatorInset, kIndicatorY));
        frame->addChild(m_indicator);
    }
    reloadTable(false, 0);
}

// Shows the newest lines unless the reader scrolled back; then the lines on screen stay put.
void ChatView::reloadTable(bool keepPlace, float addedHeight) {
    // Offset 0 shows the bottom of the content, where the last line stands, and negative values
    // show what is above. All three old values must be read before reloadData, which changes the
    // content size.
    const CCPoint before = m_table->getContentOffset();
    const float viewHeight = m_table->getViewSize().height;
    const bool wasShort = m_table->getContentSize().height <= viewHeight;
    m_table->reloadData();
    const float contentHeight = m_table->getContentSize().height;
    if (contentHeight <= viewHeight) {
        // Content shorter than the view is pushed up to start at the top edge: 200 high in a view
        // of 345 gives an offset of 145.
        m_table->setContentOffset(CCPoint(0, viewHeight - contentHeight));
    } else if (!keepPlace || wasShort || before.y == 0) {
        m_table->setContentOffset(CCPointZero);
    } else {
        m_table->setContentOffset(CCPoint(0, before.y - addedHeight));
    }
}

// The index counts the store's lines, not the filtered ones, so the line is looked up in the store
// and then searched for in m_filtered. A line of another channel adds no height and the view does
// not move.
void ChatView::insertMessage(int index) {
    filterMessages();
    if (!m_table) return;
    float added = 0;
    CCArray* saved = ChatManager::shared()->getSavedMessages();
    if (index >= 0 && static_cast<unsigned>(index) < saved->count()) {
        CCNode* line = static_cast<CCNode*>(saved->objectAtIndex(static_cast<unsigned>(index)));
        if (m_filtered->containsObject(line)) added = line->getContentSize().height;
    }
    reloadTable(true, added);
}

// Tab 0 gives -1, which is kAllChannels; tab 1 gives channel 0.
void ChatView::segmentChoosedAtIndexCallback(UDStackSegment*, int index) { setFilter(index - 1); }

unsigned int ChatView::numberOfCellsInTableView(CCTableView*) { return m_filtered->count(); }

CCSize ChatView::tableCellSizeForIndex(CCTableView*, unsigned int idx) {
    if (idx >= m_filtered->count()) return CCSizeZero;
    return static_cast<CCNode*>(m_filtered->objectAtIndex(idx))->getContentSize();
}

CCTableViewCell* ChatView::tableCellAtIndex(CCTableView* table, unsigned int idx) {
    CCTableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = new CCTableViewCell();
        cell->autorelease();
    }
    // Takes out the line of the cell's former row without cleanup, because that node still belongs
    // to the store and will be shown again.
    cell->removeAllChildrenWithCleanup(false);
    if (idx >= m_filtered->count()) return cell;
    // The cell holds the saved line itself, taken from whichever cell showed it before.
    CCNode* line = static_cast<CCNode*>(m_filtered->objectAtIndex(idx));
    // A node can have only one parent, so the line must leave its old cell before addChild. The
    // extra reference keeps it alive between the two steps.
    line->retain();
    line->removeFromParentAndCleanup(false);
    line->setAnchorPoint(CCPointZero);
    line->setPosition(CCPointZero);
    cell->addChild(line);  // keeps the line's tag, its channel
    line->release();
    // Done on each fill, so the links of the line call this panel and not whatever handled them
    // before.
    registerTouchableLabelEvent(line);
    return cell;
}

// Looks at the direct children only; a label nested deeper gets no handler. A line without
// children is skipped.
void ChatView::registerTouchableLabelEvent(CCNode* line) {
    CCArray* children = line ? line->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
        if (auto* label = dynamic_cast<TouchableLabel*>(children->objectAtIndex(i))) {
            label->registerMenuHandler(this, touchablelabel_selector(ChatView::touchableLabelTouched));
        }
    }
}

void ChatView::touchableLabelTouched(TouchableLabel* label) {
    if (!label) return;
    if (label->getType() == kItemLink) {
        openChatItemTip(label);
        return;
    }
    // The hero's own name opens no menu. The check uses the full 64-bit argument, while the menu
    // below takes it as 32 bits.
    if (isHeroId(label->getArgument())) return;
    CCLog("touch role: %lld", static_cast<long long>(label->getArgument()));
    PlayerMenu* menu = PlayerMenu::createMenu(static_cast<int32_t>(label->getArgument()), label->getStrArgument(),
                                              label->getSenderHeadId(), -1);
    if (!menu) return;
    UIHandle::Instance()->addChild(menu);
    ccnode_adjust_postion(menu, label, kMenuMargins);
}

void openChatItemTip(TouchableLabel* link) {
    if (!link) return;
    const long long itemId = link->getArgument();
    // The link's string is compared with the hero's name: only for another owner is checkItemData
    // called, and before the tip for the same item is created.
    if (link->getStrArgument() != heroName()) ItemInfoView::checkItemData(itemId, link->getStrArgument());
    ItemInfoView* tip = ItemInfoView::create(link, itemId, 0, false);
    if (!tip) return;
    UIHandle::Instance()->addChild(tip);
    ccnode_adjust_postion(tip, link, kTipMargins);
}

// The panel removes itself when the hide animation has finished; the end of other sequences is
// ignored.
void ChatView::completedAnimationSequenceNamed(const char* name) {
    if (name && std::strcmp(name, kHideSequence) == 0) closeClicked();
}

void ChatView::closeClicked(CCObject*) {
    // Removal drops the parent's reference, which may be the last one. This one keeps the object
    // alive until the call has returned, and nothing may touch members after the release.
    retain();
    removeFromParentAndCleanup(true);
    release();
}
