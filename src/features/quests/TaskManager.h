// The quest store: every quest the server told this client about, keyed by id, and the quest the
// hero is carrying out now. It also keeps which quests the player took off the tracker (saved per
// player), picks the default quest, and orders and colours quests for the windows.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/ccTypes.h"
#include "core/CCObject.h"
#include "features/quests/Task.h"
#include "world/MoveManager.h"

class RoleBase;
class TaskView;
class TeamTaskWindow;

class TaskManager : public cocos2d::CCObject, public Utility::Singleton<TaskManager>, public AutoFindingProtocol {
    friend class Utility::Singleton<TaskManager>;

public:
    static constexpr int kNoTask = -1;
    static constexpr int kMaxPromptLevel = 20;
    static constexpr float kPromptInterval = 45;
    static constexpr const char* kUntracedKey = "untracedTask";
    static constexpr const char* kNothingSaved = "notFound";
    static constexpr const char* kGuideFinish = "guide_finish";
    static constexpr const char* kContact = "contact";
    static constexpr float kSearchInterval = 0.5f;
    static constexpr float kMonsterReach = 100;
    static constexpr int kFarContactDistance = 250;
    static constexpr int kFarContactMargin = 150;
    static constexpr int kRoleSearchDistance = 50;

    ~TaskManager() override;

    // The open quest log and the main page's tracker; each registers itself while it exists.
    virtual TaskView* getTaskView() const { return m_taskView; }
    virtual void setTaskView(TaskView* view) { m_taskView = view; }
    virtual TeamTaskWindow* getTaskBox() const { return m_taskBox; }
    virtual void setTaskBox(TeamTaskWindow* box) { m_taskBox = box; }
    virtual int getCurTaskId() const { return m_curTaskId; }
    virtual void setCurTaskId(int id) { m_curTaskId = id; }
    virtual int getWaitingId() const { return m_waitingId; }
    virtual void setWaitingId(int id) { m_waitingId = id; }

    Task* getTaskWithId(int id);
    Task* getCurTask() { return getTaskWithId(m_curTaskId); }
    std::map<int, Task>& getAllTasks() { return m_allTasks; }
    size_t getTaskCount() const { return m_allTasks.size(); }
    std::vector<Task*> getTasksWtihType(char type);
    // The state-0 quest to offer: the lowest type wins, then one on the current map.
    Task* getDefaultUnAcceptedTask();
    bool isHaveAcceptedTask() const;

    // Stores a copy (replacing an earlier one) and tells the tutorial.
    void addTask(const Task& task);
    // After a new state was stored: breaks off a current quest that ended in 5, tells the
    // tutorial, drops ended quests (type 2 stays) and restarts the prompt.
    void changeTaskState(Task* task);
    void changeTaskState(int id);
    void removeTaskWithId(int id);

    // What the server's quest messages do to the store.
    void onQuestStateChanged(int id, int8_t state);
    void onQuestProcessChanged(int id, const std::vector<int32_t>& values);
    void onQuestCycleInfo(int id, const std::string& text);
    // The talk with an NPC ended.
    void onClickNpcEnd();
    // The ids among `ids` whose quest is not stored yet (to be asked for).
    std::vector<int32_t> missingTaskIds(const std::vector<int32_t>& ids) const;

    // Runs the quest: sets it current and starts what its state asks for.
    void beginTask(int id, bool reportNoWay);
    void doTask(Task* task);
    // Stops carrying out the current quest; nothing when none runs.
    void taskBreak();
    void autoFindingWayBreakoff() override { taskBreak(); }
    void autoFindingWayFinished() override;
    cocos2d::CCPoint getTargetPosOnTargetMap() override;
    void firstBeginTask();

    // Waits for the named monster to come near, then runs the current quest again.
    void scheduleForMonster(const char* name);
    void stopScheduleForMonster();
    virtual const std::string& getSearchingMonster() const { return m_searchingMonster; }
    virtual void setSearchingMonster(const std::string& name) { m_searchingMonster = name; }

    // Tracking: a quest is traced when accepted and not taken off the tracker by the player.
    bool isTaskTraced(const int& id) const;
    void saveUntracedTaskIds(const int& id, const bool& traced);
    void saveUntracedTaskIds();
    void initSavedInfo();
    const std::vector<int>& getUntracedTaskIds() const { return m_untracedIds; }
    bool isFitBaseTraceDemand(const Task* task) const;

    // The next-quest prompt applies while the hero is at level 20 or below.
    bool doTaskPrompt() const;
    void addDoTaskPromptSchedule();
    void removeDoTaskPromptSchedule();
    bool isPromptScheduled() const { return m_promptScheduled; }

    // Drops the quest data of the role that leaves the world.
    void clear();

    // A new map was loaded: the open quest log may list by map.
    void mapChanged();
    // Scrolls the tracker to the quest's row and shows the bar.
    void showTaskGuide(const int& id);

    static cocos2d::ccColor3B stateColor(const Task& task);
    static cocos2d::ccColor3B typeColor(const Task& task);
    static std::string type_state_pic_name(const Task& task);
    static std::string typePre(const Task& task);
    // Server y (down from the top) to map y.
    static cocos2d::CCPoint convert(const cocos2d::CCPoint& point);
    // Map `name` is the current map or the server's map graph has a way there.
    static bool isMapLinked(const std::string& name);

private:
    TaskManager();
    // Lets the roles and the world ask for the current quest.
    static void installQuestLinks();
    void guideHook(const Task& task);
    void promptTick(float dt);
    void onGuideFinish(cocos2d::CCObject* object);
    void goToMap(const std::string& map);
    void cannotFindWay();
    void searchTick(float dt);
    // The tracker and the quest log while they are on screen.
    TeamTaskWindow* shownBox() const;
    TaskView* shownView() const;
    // Chooses the NPC and has the battle side talk to it.
    static void talkTo(RoleBase* npc);
    // The quest the prompt and the automatic start name: the tracker's first, else the default.
    Task* firstTrackedOrDefault();
    // The nearest role of the kind so named; the hero's own target when it is one.
    static RoleBase* findRole(const std::string& name, int kind);
    static RoleBase* targetOf(const std::string& name, int kind);

    std::map<int, Task> m_allTasks;
    TaskView* m_taskView = nullptr;
    TeamTaskWindow* m_taskBox = nullptr;
    int m_curTaskId = kNoTask;
    int m_waitingId = kNoTask;
    std::string m_searchingMonster;
    std::vector<int> m_untracedIds;
    bool m_promptScheduled = false;
};
