// The NPC's window at the bottom of the screen: its half-body picture, name and chat text, then a
// list of the quests it offers or takes back and its function options. The quest dialog embeds
// one of these as its frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ext/CCNodeLoader.h"
#include "net/messages/WindowTeamMessages.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/ListView.h"

namespace cocos2d {
class CCLabelTTF;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}
}  // namespace cocos2d

class Task;
class TaskAcceptView;
class NPC;

class npcDialog : public ccbClass<npcDialog, cocos2d::CCNode>, public ListViewDelegate, public UIHandleTouchDelegate {
public:
    static constexpr const char* kClassName = "npcDialog";
    static constexpr const char* kFolder = "ccb/ccb";
    // Window-root tag and kind of the dialog opened by the NPC window message.
    static constexpr int kTag = 10;
    static constexpr int kKind = 6;
    static constexpr float kListWidth = 342;
    static constexpr float kRowHeight = 34;
    static constexpr float kRowMargin = 20;
    static constexpr int kFontSize = 22;
    static constexpr float kChatRightInset = 15;
    static constexpr float kIndicatorGap = 8;
    static constexpr float kMarkX = 65;
    static constexpr int kOptionLabelTag = 100;
    // Beyond this the hero has walked away from the NPC.
    static constexpr float kSightRange = 250;
    static constexpr int kDefaultHalfBody = 28;
    static constexpr int kHalfBodyKind = 4;
    static constexpr float kSlayerHalfBodyX = 30;
    static constexpr const char* kSlayerHalfBody = "icon/head/chumoling_half.pvr.ccz";
    static constexpr const char* kRowPicture = "npc_window_list.png";
    static constexpr const char* kOptionMark = "liaotian_npc_01.png";

    // Loads the layout; null when it cannot be read.
    static npcDialog* createFromLayout();
    ~npcDialog() override;

    void initContext(int npcId, const ServerWindowTemplate& window, std::vector<std::unique_ptr<NpcQuestInfo>>& quests,
                     std::vector<std::unique_ptr<Option>>& options);
    void showNpcInfo(const std::string& name, bool slayer);
    static void reorderTasks(std::vector<std::unique_ptr<NpcQuestInfo>>& entries);
    // A quest record arrived: a row waiting for it acts as if touched.
    void recvTaskData(const Task& task);
    bool canSeeTheNpc();
    void closeMe();
    void adjustChatArea2Mid() {}
    void onlyShowChatText() {}
    // Puts a text in the chat area: centred, or scrolling from its top when taller than the area.
    void showChatText(const std::string& text);

    void setOwner(TaskAcceptView* owner) { m_owner = owner; }
    TaskAcceptView* getOwner() const { return m_owner; }
    const std::string& getNpcName() const { return m_npcName; }
    ListView* getList() const { return m_list; }
    int getTaskCount() const { return m_taskCount; }
    int getQuestRowCount() const { return m_questRows; }
    cocos2d::CCNode* getChatArea() const { return m_chatPos; }
    cocos2d::CCNode* getListArea() const { return m_optionsPos; }
    cocos2d::CCNode* getHalfBodyArea() const { return m_halfBodyPos; }
    cocos2d::CCNode* getChatContent() const { return m_chatContent; }

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void listCellTouched(ListCell* row) override;

    static NPC* findNpc(const std::string& name, bool firstName);

private:
    ListCell* questRow(const Task& task, const NpcQuestInfo& entry);
    ListCell* optionRow(const Option& option, int index);

    cocos2d::extension::CCScale9Sprite* m_bg = nullptr;
    cocos2d::CCNode* m_halfBodyPos = nullptr;
    cocos2d::CCLabelTTF* m_name = nullptr;
    cocos2d::CCNode* m_chatPos = nullptr;
    cocos2d::CCNode* m_optionsPos = nullptr;
    cocos2d::CCNode* m_chatContent = nullptr;
    TaskAcceptView* m_owner = nullptr;
    ListView* m_list = nullptr;
    int m_taskCount = 0;
    int m_questRows = 0;
    std::string m_npcName;
    std::vector<std::unique_ptr<Option>> m_options;
};

class npcDialogLoader : public ccbClassLoader<npcDialog, npcDialogLoader, cocos2d::extension::CCNodeLoader> {};
