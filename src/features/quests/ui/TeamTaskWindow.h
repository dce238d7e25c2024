// The quest tracker at the side of the main page: a short list of the quests the player works on
// (type, name, objective and progress per row; touching a row runs the quest), sharing its place
// with the team board. The main page's task/team bar makes it and switches its pages; the quest
// store keeps its rows up to date.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/CCNode.h"
#include "core/CCTouchDelegateProtocol.h"
#include "features/quests/guide/GuideWindows.h"
#include "hud/MainMutualMenu.h"
#include "ui/widgets/ListView.h"

class Task;
class OutsideLightBig;

class TeamTaskWindow : public cocos2d::CCNode,
                       public TeamTaskBox,
                       public guide::TeamTaskWindow,
                       public ListViewDelegate,
                       public cocos2d::CCTargetedTouchDelegate {
public:
    enum Page : int8_t { kPageNone = 0, kPageBoard = 1, kPageList = 2 };
    static constexpr float kWidth = 255;
    static constexpr float kMaxHeight = 227;
    static constexpr float kTopMargin = 140;
    static constexpr float kListWidth = 250;
    static constexpr float kAwayX = -500;
    static constexpr int kRowWidth = 215;
    static constexpr int kFontSize = 20;
    static constexpr int kRowBackgroundTag = 3;
    static constexpr size_t kMaxRows = 2;
    static constexpr int kGlowMaxLevel = 50;
    static constexpr int kObserveMaxLevel = 10;
    static constexpr int kTouchPriority = 2;
    static constexpr const char* kRowPicture = "task_item.png";
    static constexpr const char* kSelectedRowPicture = "task_item_selected.png";

    // One row of the tracker, in the order shown.
    struct ShowEntry {
        int32_t id;
        int8_t type;
        int8_t state;
    };

    CREATE_FUNC(TeamTaskWindow)
    // Makes the team page's board; the social windows install it at start-up.
    using BoardMaker = std::function<cocos2d::CCNode*()>;
    static void setBoardMaker(BoardMaker maker) { boardMaker() = std::move(maker); }
    ~TeamTaskWindow() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void openTaskList() override;
    void openTeamList() override;
    // Highlights the quest's row; used when a quest is run.
    void setTaskCellHighlight(int taskId) override;

    // 0 on the team board, 1 on the quest list (the bar's tab order).
    int getCurWinIdx() override { return m_page == kPageList ? 1 : 0; }
    cocos2d::CCNode* getPageSwitch() override;
    cocos2d::CCNode* getCellByTaskId(int taskId) override;

    void addTask(Task& task);
    // Rebuilds the quest's row, or removes it once the quest left states 0 to 2.
    void refreshTask(int taskId);
    void removeTask(int taskId);
    int getTaskIdAtIndex(int index);
    // Brings the bar out on its quest page and scrolls to the quest's row.
    void showTaskGuide(const int& taskId);
    void listCellTouched(ListCell* row) override;

    static bool isSuitableTask(const Task& task);
    static bool isSuitableTask(int taskId);
    bool isCanAddToList(const Task& task);
    // The first stored quest of the type lists, lowest type first.
    Task* getDefaultTask();

    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    int getPage() const { return m_page; }
    ListView* getList() const { return m_list; }
    cocos2d::CCNode* getBoard() const { return m_board; }
    ListCell* getHighlighted() const { return m_highlighted; }
    OutsideLightBig* getGlow() const { return m_glow; }
    const std::vector<ShowEntry>& getShowOrder() const { return m_showOrder; }
    bool getTouchedByPlayer() const { return m_touched; }

private:
    static BoardMaker& boardMaker() {
        static BoardMaker maker;
        return maker;
    }
    void addTaskCell(Task& task);
    // With keepPlace the quest's place in the show order stays for the row that replaces it.
    void removeTaskCell(int taskId, bool keepPlace);
    int addShowId(const Task& task);
    ListCell* createTaskCell(Task& task);
    void dynamicRemoveCell();
    void loadTasks();
    void addDefaultUnAcceptedTask(Task* task);
    void setHighlightCell(ListCell* row);
    void scrollToShow(ListCell* row);
    void onPropertyChanged(cocos2d::CCObject* object) {}
    static void paintRow(ListCell* row, const char* picture);

    int8_t m_page = kPageNone;
    ListView* m_list = nullptr;        // child
    cocos2d::CCNode* m_board = nullptr;  // child
    ListCell* m_highlighted = nullptr;  // one of the list's rows
    bool m_touched = false;
    OutsideLightBig* m_glow = nullptr;  // retained
    std::map<int8_t, std::vector<int32_t>> m_typeLists;
    std::vector<ShowEntry> m_showOrder;
    // Which part claimed the touch in progress: 0 none, 1 the list, 2 the board.
    int m_touchOwner = 0;
    bool m_observing = false;
};
