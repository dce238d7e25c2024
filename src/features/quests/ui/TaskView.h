// The quest log: a tree of quests grouped by type on the left, the chosen quest's objective,
// description and awards on the right, and buttons to track, give up or walk to it. Two pages,
// accepted quests and offered ones, optionally only those of the current map. The main menu opens
// it inside a tab bar; the quest store refreshes it while it is on screen.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "ext/CCNodeLoader.h"
#include "gfx/CCSprite.h"
#include "app/AlertMsg.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/CBTreeView.h"
#include "ui/widgets/UDPageViewGrid.h"
#include "ui/widgets/UDTabBar.h"

namespace cocos2d {
class CCLabelTTF;
}
class Task;
class UDButton;
class UDFormatText;
class UDSelectBox;

class TaskView : public ccbClass<TaskView, cocos2d::CCSprite>,
                 public once_singleton<TaskView>,
                 public UDTabBarDelegate,
                 public UIHandleTouchDelegate,
                 public AlertViewDelegate,
                 public UDPageViewGridDelegate,
                 public CBTreeViewDelegate {
public:
    static constexpr const char* kClassName = "TaskView";
    static constexpr const char* kFolder = "ccb/ccb";
    static constexpr const char* kCurSceneKey = "curSceneTask";
    static constexpr int kRootCount = 4;
    static constexpr int kNoRoot = 4;
    static constexpr int kTitleTag = 1;
    static constexpr int kFontSize = 20;
    static constexpr float kSearchXAccepted = 743;
    static constexpr float kSearchXOffered = 560;

    // Registers the layout class; the main menu reads the layout by name.
    static void registerLayout();

    bool onAssignCCBMemberVariable(cocos2d::CCObject* pTarget, const char* pMemberVariableName,
                                   cocos2d::CCNode* pNode) override;
    void onNodeLoaded(cocos2d::CCNode* pNode, cocos2d::extension::CCNodeLoader* pNodeLoader) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;

    cocos2d::CCNode* tabBarSelectAtIndex(UDTabBar* bar, int index) override;
    void touchedNode(int rootIndex, int subIndex) override;
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override;
    UDPageCell* gridCellAtIndex(UDPageViewGrid* grid, int index) override;
    int numberOfCellsInPageView(UDPageViewGrid* grid) override;
    void pageCellTouchedForTimes(UDPageViewGrid* grid, UDPageCell* cell, int times) override;

    void loadTaskWithState(bool accepted);
    void refreshTaskWithId(int id);
    void removeTaskWithId(int id);
    // The game scene calls this on every map load.
    void mapChanged();
    void showTaskInfo(int id);
    void showDefaultTaskInfo();
    // Root of the tree for a quest type: 0, 1, 2 and 3 (type 5); 4 (none) for the rest.
    static int converTaskType(int type);
    bool isTaskSuitCurTab(const Task& task, int tab, bool accepted) const;
    bool isTaskSuitCurPage(const Task& task, bool accepted) const;
    static int indexOfValueInVector(const std::vector<int>& list, int value);

    void discardTask(cocos2d::CCObject* sender);
    void searchWay(cocos2d::CCObject* sender);
    void selectBoxClicked(cocos2d::CCObject* sender);
    void closeClicked(cocos2d::CCObject* sender);

    int getCurRootIdx() const { return m_curRootIdx; }
    int getSelectedTaskId() const { return m_selectedTaskId; }
    bool isAcceptedPage() const { return m_accepted; }
    bool isCurSceneOnly() const { return m_curSceneOnly; }
    const std::map<int, std::vector<int>>& getRootIds() const { return m_rootIds; }
    CBTreeView* getTree() const { return m_tree; }
    UDPageViewGrid* getAwardGrid() const { return m_awards; }
    UDSelectBox* getCurSceneBox() const { return m_curSceneBtn; }
    UDSelectBox* getTraceBox() const { return m_traceBtn; }
    UDButton* getGiveupButton() const { return m_giveupBtn; }
    UDButton* getSearchButton() const { return m_searchWay; }
    UDFormatText* getDetailView() const { return m_detail; }
    cocos2d::CCNode* getAwardBackground() const { return m_awardBg; }
    cocos2d::CCSprite* getTitleBackground() const { return m_titleBg; }
    const std::string& getDetailText() const { return m_detailText; }

private:
    static std::string persistedKey();
    void showAwards(const Task& task);
    void showPageControls();

    UDSelectBox* m_curSceneBtn = nullptr;
    UDSelectBox* m_traceBtn = nullptr;
    UDFormatText* m_detail = nullptr;
    cocos2d::CCNode* m_awardBg = nullptr;
    UDButton* m_giveupBtn = nullptr;
    UDButton* m_searchWay = nullptr;
    cocos2d::CCSprite* m_titleBg = nullptr;
    cocos2d::CCNode* m_traceLabel = nullptr;
    UDButton* m_close = nullptr;

    int m_curRootIdx = 0;
    int m_selectedTaskId = -1;
    // The quest the give-up question is about: the log may select another while it is up.
    int m_giveUpTaskId = -1;
    bool m_accepted = true;
    bool m_curSceneOnly = false;
    CBTreeView* m_tree = nullptr;         // child
    UDPageViewGrid* m_awards = nullptr;   // child
    std::vector<cocos2d::CCNode*> m_awardLabels;  // children of the award background
    std::map<int, std::vector<int>> m_rootIds;
    std::string m_detailText;
};

class TaskViewLoader : public ccbClassLoader<TaskView, TaskViewLoader, cocos2d::extension::CCSpriteLoader> {};
