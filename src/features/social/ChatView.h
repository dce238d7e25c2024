// The chat panel: every saved public line in a table, filtered by channel tabs, with the input
// bar below. Single and modal; rebuilt on every opening. Name and item links of its lines open
// the item tip or act on the player.
#pragma once
#include "core/CCLayer.h"
#include "ext/CCBAnimationManager.h"
#include "ext/CCStandardLoaders.h"
#include "ext/CCTableView.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDStackSegment.h"

namespace cocos2d {
class CCArray;
}

class ChatInputBox;
class ScrollIndicator;
class TouchableLabel;

class ChatView : public ccbClass<ChatView, cocos2d::CCLayer>,
                 public CCBAnimationManagerAssigner,
                 public cocos2d::extension::CCBAnimationManagerDelegate,
                 public cocos2d::extension::CCTableViewDataSource,
                 public UDStackSegmentDelegate {
public:
    static constexpr const char* kLayoutName = "ChatView";
    static constexpr const char* kLayoutFolder = "ccb/ccb";
    static constexpr int kAllChannels = -1;
    static constexpr int kWindowTag = 3;
    static constexpr unsigned kMaxTabs = 8;
    static constexpr float kTableWidth = 795;
    static constexpr float kTableHeight = 345;
    static constexpr float kTabScale = 0.76f;
    static constexpr float kTabY = 478;
    static constexpr const char* kHideSequence = "hide";

    ~ChatView() override;

    // The open panel, or null.
    static ChatView* openedView;

    // The panel read from its layout (autoreleased), or null.
    static ChatView* createFromLayout();

    bool init() override;
    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    cocos2d::SEL_MenuHandler onResolveCCBCCMenuItemSelector(cocos2d::CCObject* pTarget,
                                                            const char* pSelectorName) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    void visit() override;

    // The channel shown; kAllChannels shows every saved line.
    int getFilter() const { return m_filter; }
    void setFilter(int channel);
    // Copies the chat store's saved lines of the channel shown.
    void filterMessages();
    // A new saved line at `index` of the store's lines.
    void insertMessage(int index);
    cocos2d::CCArray* getFilteredMessages() { return m_filtered; }
    // Builds the table, on the panel's second drawn frame.
    void viewDidOpened();
    cocos2d::extension::CCTableView* getTable() const { return m_table; }
    ScrollIndicator* getIndicator() const { return m_indicator; }
    UDStackSegment* getTabs() const { return m_tabs; }
    cocos2d::CCNode* getClose() const { return m_close; }
    ChatInputBox* getInputBar() const { return m_inputBar; }

    void segmentChoosedAtIndexCallback(UDStackSegment* segment, int index) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* table) override;
    cocos2d::CCSize tableCellSizeForIndex(cocos2d::extension::CCTableView* table, unsigned int idx) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* table, unsigned int idx) override;
    void registerTouchableLabelEvent(cocos2d::CCNode* line);
    void touchableLabelTouched(TouchableLabel* label);
    void completedAnimationSequenceNamed(const char* name) override;
    void closeClicked(cocos2d::CCObject* sender = nullptr);

private:
    void reloadTable(bool keepPlace, float addedHeight);
    void placeInputBar();

    cocos2d::CCArray* m_filtered = nullptr;  // retained
    int m_filter = kAllChannels;
    ChatInputBox* m_inputBar = nullptr;       // a child
    cocos2d::CCNode* m_inputBarSlot = nullptr;  // the layout's place for the bar, until loaded
    cocos2d::CCNode* m_msgWindow = nullptr;
    cocos2d::CCNode* m_close = nullptr;
    cocos2d::extension::CCTableView* m_table = nullptr;  // a child of the message window
    ScrollIndicator* m_indicator = nullptr;              // beside the table
    UDStackSegment* m_tabs = nullptr;
    int m_drawnFrames = 0;
};

class ChatViewLoader : public ccbClassLoader<ChatView, ChatViewLoader, cocos2d::extension::CCLayerLoader> {};

// An item link of a chat line: asks for another player's item and opens its tip beside the link.
void openChatItemTip(TouchableLabel* link);
