/*
 * Keeps the client's quests by id and steers the hero through the current one. New records, state
 * changes and progress update the store, refresh the windows that are running and may start the
 * next step. beginTask picks a map for the quest's state and hands the route to the hero's
 * MoveManager; getTargetPosOnTargetMap names the spot there, and autoFindingWayFinished talks to
 * the NPC or calls doTask. m_curTaskId ties these steps together, with kNoTask for none. Ended
 * quests are erased on the way, so a Task pointer must not be used after changeTaskState.
 */
#include "features/quests/TaskManager.h"
#include "features/quests/TaskLookup.h"
#include "features/quests/ui/DoTaskPromptView.h"
#include "features/quests/ui/TaskView.h"
#include "features/quests/ui/TeamTaskWindow.h"
#include "features/quests/ui/TaskAcceptView.h"
#include "features/quests/ui/npcDialog.h"

#include <algorithm>

#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/NumberText.h"
#include "app/Strings.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/CCScheduler.h"
#include "features/activities/ActiveDetailDialog.h"
#include "features/activities/ActivityDataManager.h"
#include "features/items/BagDataManager.h"
#include "features/quests/MovieHouse.h"
#include "features/quests/NewGuideManager.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "hud/FeatureLinks.h"
#include "hud/MainUIPage.h"
#include "hud/panels/TargetInfo.h"
#include "roles/BattleSystem.h"
#include "roles/HangSettingManager.h"
#include "roles/HeadTitle.h"
#include "roles/Hero.h"
#include "roles/QuestLinks.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "ui/TipsCenter.h"
#include "ui/UIHandle.h"
#include "ui/player_status_prompt.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace {

constexpr int kStateOffered = 0;
constexpr int kStateRunning = 1;
constexpr int kStateDone = 2;
constexpr int kStateInterrupted = 5;
constexpr int kGoalKillMonster = 0;
constexpr int kGoalCollectFromMonster = 2;
// Quests of this type stay in the store after they end; changeTaskState erases the others.
constexpr int kTypeKept = 2;
// The kKind values are compared with an objective's conditionKey, as the kGoal values are, so 0
// and 2 here are the same two kinds as above.
constexpr int kKindAttack = 0;
constexpr int kKindAttackToo = 2;
constexpr int kKindTalk = 1;
constexpr int kKindHandIn = 4;
constexpr int kKindEscort = 5;
constexpr int kKindTalkByName = 7;
constexpr int kKindUseItem = 8;
constexpr int kKindSlayerOrder = 14;
constexpr int kDungeonMapType = 1;
// An offered quest's NPC this near, chosen in the target head, is talked to at once.
constexpr float kOfferTalkReach = 100;

// Gives null without a main page or a target head: dynamic_cast passes a null pointer through as
// null.
RoleBase* targetHeadRole() {
    MainUIPage* page = MainUIPage::existing();
    auto* head = page ? dynamic_cast<TargetInfo*>(page->getTargetInfo()) : nullptr;
    return head ? head->getTarget() : nullptr;
}

// Empty without a loaded map, which isMapLinked then answers as not linked.
std::string currentMapName() {
    GMapLayer* map = Global::Instance()->getMap();
    return map ? map->getMapName() : std::string();
}

// The prefix from Global keeps the saved lists of different unique keys apart.
std::string untracedKey() { return Global::Instance()->getUniqueKey() + TaskManager::kUntracedKey; }

}  // namespace

TaskManager::TaskManager() {
    // The hooks capture nothing and look the manager up through existing() at each call, so a hook
    // that fires while there is no manager does nothing.
    installQuestLinks();
    // The main page begins a new hero's first quest and opens the quest window on its tab.
    featureLinks.firstBeginTask = [] {
        if (TaskManager* tasks = existing()) tasks->firstBeginTask();
    };
    featureLinks.noQuestAccepted = [] {
        TaskManager* tasks = existing();
        return tasks && !tasks->isHaveAcceptedTask();
    };
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(TaskManager::onGuideFinish), kGuideFinish, nullptr);
}

void TaskManager::installQuestLinks() {
    questLinks.mapEntered = [] {
        if (TaskManager* tasks = existing()) tasks->mapChanged();
    };
    questLinks.beginFirstQuest = [] {
        if (TaskManager* tasks = existing()) tasks->firstBeginTask();
    };
    questLinks.leavingWorld = [] {
        if (TaskManager* tasks = existing()) tasks->clear();
    };
    questLinks.currentQuestId = [] {
        TaskManager* tasks = existing();
        return tasks ? tasks->getCurTaskId() : kNoTask;
    };
    // Fills in the name only when the current quest is running and its first objective is about
    // killing or collecting from monsters; on false the caller's string is left as it was.
    questLinks.huntedMonster = [](std::string& name) {
        TaskManager* tasks = existing();
        Task* task = tasks ? tasks->getCurTask() : nullptr;
        QuestCurProcess* goal = task ? task->getProcessWithIndex(0) : nullptr;
        if (!task || task->getTaskState() != kStateRunning || !goal) return false;
        if (goal->conditionKey != kGoalKillMonster && goal->conditionKey != kGoalCollectFromMonster) return false;
        name = goal->text2;
        return true;
    };
    // True means that this NPC is the station the current quest needs in its state, even when the
    // dialog could not be created.
    questLinks.openQuestDialogAt = [](const std::string& npcName) {
        TaskManager* tasks = existing();
        const Task* task = tasks ? tasks->getCurTask() : nullptr;
        if (!task) return false;
        const int state = task->getTaskState();
        if (!(state == kStateOffered && task->getAcceptNPC() == npcName) && !(state == kStateDone && task->getDeliverNPC() == npcName))
            return false;
        if (TaskAcceptView* view = TaskAcceptView::create(task->getTaskId(), npcName, TaskAcceptView::kOwnState))
            UIHandle::Instance()->addChild(view, TaskAcceptView::kTag, TaskAcceptView::kKind, 0);
        return true;
    };
}

TaskManager::~TaskManager() {
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kGuideFinish);
    // Both schedules name this object as their target, so they have to end before it does. Either
    // call returns at once when its schedule is not running.
    removeDoTaskPromptSchedule();
    stopScheduleForMonster();
}

// The pointer leads into m_allTasks, so it is dead once that quest is erased.
Task* TaskManager::getTaskWithId(int id) {
    auto found = m_allTasks.find(id);
    return found == m_allTasks.end() ? nullptr : &found->second;
}

std::vector<Task*> TaskManager::getTasksWtihType(char type) {
    std::vector<Task*> tasks;
    for (auto& [id, task] : m_allTasks) {
        if (task.getTaskType() == type) tasks.push_back(&task);
    }
    return tasks;
}

// Looks through the offered quests once. Type 0 ends the search at once; otherwise a later quest
// replaces the candidate when its type is lower, or when it lies on the loaded map and the
// candidate does not. The second rule does not look at the type: a type 3 quest on this map
// replaces a type 1 quest elsewhere.
Task* TaskManager::getDefaultUnAcceptedTask() {
    Task* candidate = nullptr;
    for (auto& [id, task] : m_allTasks) {
        if (task.getTaskState() != kStateOffered) continue;
        if (!candidate) {
            candidate = &task;
        } else if (task.getTaskType() < candidate->getTaskType() ||
                   (!candidate->isCurScene() && task.isCurScene())) {
            candidate = &task;
        }
        if (candidate->getTaskType() == 0) return candidate;
    }
    return candidate;
}

bool TaskManager::isHaveAcceptedTask() const {
    return std::any_of(m_allTasks.begin(), m_allTasks.end(), [](const auto& entry) { return entry.second.isAccept(); });
}

void TaskManager::guideHook(const Task& task) {
    // Only a tutorial manager that exists hears it; asking must not create one.
    NewGuideManager* guides = NewGuideManager::existing();
    if (!guides || guides->isAllGuideFinish()) return;
    // The tutorial check receives 0, the quest id and the state in this order, and the closing
    // nullptr ends the argument list.
    CCArray* check = CCArray::create(CCInteger::create(0), CCInteger::create(task.getTaskId()),
                                     CCInteger::create(task.getTaskState()), nullptr);
    Global::Instance()->GuideCheck(check);
}

void TaskManager::addTask(const Task& task) {
    // An empty store marks the first quest, also after clear(), so the saved untracked ids are
    // loaded here, before isTaskTraced can find this quest.
    if (m_allTasks.empty()) initSavedInfo();
    // A record with the same id is replaced whole, its state and progress included.
    m_allTasks[task.getTaskId()] = task;
    // An open NPC dialog answers a row that was waiting for this record.
    if (task.getTaskState() == 0 && task.getTaskType() != 2 && task.getTaskType() != 5) {
        if (auto* dialog = UIHandle::existing() ? dynamic_cast<npcDialog*>(UIHandle::existing()->getChildByTag(npcDialog::kTag)) : nullptr) {
            dialog->recvTaskData(m_allTasks[task.getTaskId()]);
        } else if (RoleBase* npc = findRole(task.getAcceptNPC(), kRoleTypeNPC)) {
            Hero* hero = Hero::Instance();
            MoveManager* mover = hero ? hero->getMoveManager() : nullptr;
            if (hero && npc == targetHeadRole() && !mover->getIsMoving() &&
                ccpDistance(npc->getPosition(), hero->getPosition()) <= kOfferTalkReach) {
                // Reached only for an offered quest outside types 2 and 5 with no NPC dialog open:
                // the accept NPC must be the role in the target head, and the hero must stand
                // still within kOfferTalkReach of it.
                BattleSystem::Instance()->contactWithNPCDelay(npc->getId());
            }
        }
    }
    if (TeamTaskWindow* box = shownBox()) box->addTask(m_allTasks[task.getTaskId()]);
    if (TaskView* view = shownView()) view->refreshTaskWithId(task.getTaskId());
    guideHook(task);
}

// A box that is set but not running counts as absent, so refreshes pass it by. Removing a quest
// uses the plain pointer instead, so the row also goes from a box that is not on screen.
TeamTaskWindow* TaskManager::shownBox() const { return m_taskBox && m_taskBox->isRunning() ? m_taskBox : nullptr; }

TaskView* TaskManager::shownView() const { return m_taskView && m_taskView->isRunning() ? m_taskView : nullptr; }

void TaskManager::mapChanged() {
    if (m_taskView) m_taskView->mapChanged();
}

void TaskManager::showTaskGuide(const int& id) {
    if (m_taskBox) m_taskBox->showTaskGuide(id);
}

// Does nothing for a null NPC, which lets callers pass the result of findRole straight in.
void TaskManager::talkTo(RoleBase* npc) {
    Hero* hero = Hero::Instance();
    if (!npc || !hero) return;
    RoleManager::Instance()->setRoleChoosed(npc);
    BattleSystem::Instance()->contactWithNPCDelay(npc->getId());
}

// The first row of the tracker wins. Without a box, or when that row's id has no record, the
// default offered quest is taken, so the result can still be null.
Task* TaskManager::firstTrackedOrDefault() {
    if (m_taskBox) {
        if (Task* first = getTaskWithId(m_taskBox->getTaskIdAtIndex(0))) return first;
    }
    return getDefaultUnAcceptedTask();
}

void TaskManager::changeTaskState(int id) { changeTaskState(getTaskWithId(id)); }

// Spreads a state that is already set on the task: it breaks off the quest action if the current
// quest was interrupted, refreshes the running windows, informs the tutorial and drops an ended
// quest. A null task is ignored, so an unknown id may be passed to the overload above.
void TaskManager::changeTaskState(Task* task) {
    if (!task) return;
    int id = task->getTaskId();
    int state = task->getTaskState();
    if (id == m_curTaskId && state == kStateInterrupted) {
        Global::Instance()->breakoffByAction(kActionTypeTask);
    }
    if (TeamTaskWindow* box = shownBox()) box->refreshTask(id);
    if (TaskView* view = shownView()) view->refreshTaskWithId(id);
    guideHook(*task);
    // The erase has to follow guideHook, which still reads the task. From here on the caller's
    // pointer may be dead.
    if (state >= 3 && state <= 5 && task->getTaskType() != kTypeKept) {
        m_allTasks.erase(id);
    }
    addDoTaskPromptSchedule();
}

// An unknown id returns before the windows are touched. Removing the current quest also stops the
// hero, who would otherwise walk on towards a quest that is gone.
void TaskManager::removeTaskWithId(int id) {
    if (m_allTasks.erase(id) == 0) return;
    if (m_taskBox) m_taskBox->removeTask(id);
    if (m_taskView) m_taskView->removeTaskWithId(id);
    if (id == m_curTaskId) {
        m_curTaskId = kNoTask;
        if (Hero* hero = Hero::Instance()) hero->getMoveManager()->stopMove();
    }
}

void TaskManager::onQuestStateChanged(int id, int8_t state) {
    if (state == kStateDone) player_status_prompt::show(player_status_prompt::kQuestFinished);
    if (state == kStateRunning) player_status_prompt::show(player_status_prompt::kQuestAccepted);
    Task* task = getTaskWithId(id);
    if (!task) {
        CCLOG("can't find task data");
        return;
    }
    if (task->getTaskState() == state) {
        CCLOG("TASK: task state setting repeat");
        return;
    }
    // The old state is kept because the next step depends on the change and not on the new state
    // alone: running to done leads to the delivery, offered to running starts the objective.
    int old = task->getTaskState();
    task->setTaskState(state);
    QuestCurProcess* goal = task->getProcessWithIndex(0);
    // Quests the NPC dialogs never list show their own dialog when the server accepts them.
    const bool ownDialog = task->getTaskType() == 5 || (task->getTaskType() == kTypeKept && goal &&
                                                         goal->conditionKey == kKindSlayerOrder);
    if (ownDialog && old == kStateOffered && state == kStateRunning) {
        if (TaskAcceptView* view = TaskAcceptView::create(id, task->getAcceptNPC(), 0)) {
            view->setBeginTaskWhenClickSureBtn(true);
            UIHandle::Instance()->addChild(view, TaskAcceptView::kTag, TaskAcceptView::kKind, 0);
        }
    }
    // A quest that falls back to offered counts its first objective from 0 again.
    if (state == kStateOffered && goal) goal->curNum = 0;
    int kind = goal ? goal->conditionKey : -1;
    changeTaskState(id);
    // The quest may be gone now (ended); only the id and what was read before are used below.
    if (Global::Instance()->isGuideing()) return;
    if (old == kStateRunning && state == kStateDone) {
        // A talk-by-name objective (kind 7) is only logged here. After the others the hero sets
        // off to deliver at once, and the false argument keeps a missing route from raising a
        // message the player did not ask for.
        if (kind == 7) {
            CCLOG("process: %d, %d, %d", id, old, state);
        } else {
            beginTask(id, false);
        }
    } else if (old == kStateOffered && (state == kStateRunning || state == kStateDone)) {
        beginTask(id, false);
    }
}

// Only the first value and the first objective are used; an unknown quest, a quest without
// objectives or an empty list changes nothing.
void TaskManager::onQuestProcessChanged(int id, const std::vector<int32_t>& values) {
    Task* task = getTaskWithId(id);
    QuestCurProcess* goal = task ? task->getProcessWithIndex(0) : nullptr;
    if (!goal || values.empty()) return;
    goal->curNum = values[0];
    // Progress can go backwards. With a total of 5 and a new count of 3, a done quest turns back
    // to running, and the call below then refreshes the windows with that state.
    if (task->getTaskState() == kStateDone && goal->curNum < goal->totalNum) task->setTaskState(kStateRunning);
    if (goal->totalNum != 0 && goal->totalNum >= goal->curNum) changeTaskState(id);
}

void TaskManager::onQuestCycleInfo(int id, const std::string& text) {
    if (Task* task = getTaskWithId(id)) task->setDescription(task->getDescription() + text);
}

void TaskManager::onClickNpcEnd() {
    // A talk objective is done once the talk ends: go on to the next step.
    Task* task = getCurTask();
    const QuestCurProcess* goal = task ? task->firstProcess() : nullptr;
    // The talk may already have moved the quest on, so the state is tested again; only a quest
    // still running on a talk objective is restarted here.
    if (goal && task->getTaskState() == kStateRunning && goal->conditionKey == 1) beginTask(m_curTaskId, true);
}

// Keeps the order of the given ids, and an id listed twice is returned twice.
std::vector<int32_t> TaskManager::missingTaskIds(const std::vector<int32_t>& ids) const {
    std::vector<int32_t> missing;
    for (int32_t id : ids) {
        if (!m_allTasks.count(id)) missing.push_back(id);
    }
    return missing;
}

// An empty name on either side counts as not linked, so a quest without a mid map never gets a
// route to one.
bool TaskManager::isMapLinked(const std::string& name) {
    std::string current = currentMapName();
    if (name.empty() || current.empty()) return false;
    // A map the server's graph lacks is still reachable from itself.
    return name == current || MoveManager::isTwoMapsLinked(current, name);
}

// Besides telling the player, this gives up the current quest, so callers return right after it.
void TaskManager::cannotFindWay() {
    m_curTaskId = kNoTask;
    TipsCenter::Instance()->addMessage(Strings::Instance()->strForKey("cannotFindWay"), TipsCenter::kInstant);
}

void TaskManager::goToMap(const std::string& map) {
    // The route asks getTargetPosOnTargetMap once the hero is on that map.
    if (Hero* hero = Hero::Instance()) hero->getMoveManager()->moveToMap(map, this, true, CCPointZero);
}

// Starts the step that fits the quest's state: it breaks off the running quest action and auto
// attack, makes the quest current, highlights it and then picks a route. During a movie or while
// the hero is hanging it returns first, leaving the current quest as it was. reportNoWay is looked
// at only for a done quest; an offered one without a route reports regardless.
void TaskManager::beginTask(int id, bool reportNoWay) {
    HangSettingManager* hang = HangSettingManager::existing();
    if (MovieHouse::isShowing || (hang && hang->isHanging())) return;
    Global::Instance()->breakoffByAction(kActionTypeTask);
    SkillCenter::Instance()->stopAutoAttack();
    m_curTaskId = id;
    if (MainUIPage* page = MainUIPage::existing(); page && page->getTeamTaskBar()) {
        page->getTeamTaskBar()->setTaskHighlight(id);
    } else if (m_taskBox) {
        m_taskBox->setTaskCellHighlight(id);
    }
    Task* task = getTaskWithId(id);
    if (!task) return;
    std::string here = currentMapName();
    switch (task->getTaskState()) {
    case kStateOffered:
        // The mid map is the fallback when the accept map cannot be reached. Once the hero is
        // there, getTargetPosOnTargetMap and autoFindingWayFinished choose the mid NPC by
        // comparing map names.
        if (isMapLinked(task->getAcceptMap())) {
            goToMap(task->getAcceptMap());
        } else if (isMapLinked(task->getMidMap())) {
            goToMap(task->getMidMap());
        } else {
            cannotFindWay();
        }
        return;
    case kStateDone:
        if (isMapLinked(task->getDeliverMap())) {
            goToMap(task->getDeliverMap());
        } else if (isMapLinked(task->getMidMap())) {
            goToMap(task->getMidMap());
        } else if (reportNoWay) {
            cannotFindWay();
        }
        return;
    case kStateRunning: break;
    default: return;
    }
    QuestCurProcess* goal = task->getProcessWithIndex(0);
    if (!goal) return;
    // A running quest with an instance id does not walk to its objective. It opens the detail
    // dialog of the activity found by that id, and does nothing when there is no such activity.
    if (!task->getInstanceId().empty()) {
        // Inside a dungeon (map type 1) there is nothing to start; an open detail stays. The lookup
        // asks the server for the entry's state, which refreshes the dialog.
        GMapLayer* map = Global::Instance()->getMap();
        if (map && map->getMapType() == kDungeonMapType) return;
        if (ActiveDetailDialog::openedView) return;
        ActivityItem* entry = ActivityDataManager::Instance()->getActivityItemByValue(task->getInstanceId());
        if (!entry) return;
        if (ActiveDetailDialog* detail = ActiveDetailDialog::createCCBNode()) {
            detail->updateByData(entry);
            const CCSize win = CCDirector::sharedDirector()->getWinSize();
            detail->setPosition(CCPoint(win.width / 2, win.height / 2));
            UIHandle::Instance()->addChild(detail, 0, UIHandle::kChildExclusive, 0);
        }
        return;
    }
    // This objective is carried out by an item from the bag and needs no route, so the quest stops
    // being current. The request is sent only when the bag holds the article named in the string
    // table.
    if (goal->conditionKey == kKindSlayerOrder) {
        m_curTaskId = kNoTask;
        const char* article = Strings::Instance()->strForKey("chuMoLingArtId");
        Item* order = BagDataManager::Instance()->getItemByArticleId(leadingIntOf(article ? article : ""));
        if (order) NetworkLogic::send_message(GameMessageFactory::construct_USE_FINDMONSTER_REQ(order->itemId));
        return;
    }
    bool hasMid = !task->getMidMap().empty() && !task->getMidNPC().empty();
    if (!isMapLinked(goal->mapName) && !isMapLinked(task->getMidMap())) {
        // An objective that names no map at all is not a failed route: nothing is shown and the
        // quest stays current.
        if (goal->mapName.empty() && task->getMidMap().empty()) return;
        cannotFindWay();
        return;
    }
    if (hasMid) {
        // Already on the objective's map, and not on the mid map, the hero acts on the spot; in
        // the other cases the way leads to the mid map first.
        if (goal->mapName == here && task->getMidMap() != here) {
            doTask(task);
        } else {
            goToMap(task->getMidMap());
        }
    } else if (goal->conditionKey == kKindEscort) {
        doTask(task);
    } else {
        // Called for its side effects, the returned point is not used: it sets the hero's target,
        // which is read just below, and for an attack objective on this map it starts or stops the
        // monster search.
        getTargetPosOnTargetMap();
        Hero* hero = Hero::Instance();
        RoleBase* target = hero ? hero->getTarget() : nullptr;
        if (goal->mapName == here && target && hero->isInContactRange(target, false, true, 0)) {
            doTask(task);
        } else {
            goToMap(goal->mapName);
        }
    }
}

// Carries out the first objective from where the hero stands, chosen by its condition key. Without
// an objective, a hero or the wanted role it returns without a message, and a kind not listed does
// nothing.
void TaskManager::doTask(Task* task) {
    const QuestCurProcess* goal = task ? task->firstProcess() : nullptr;
    Hero* hero = Hero::Instance();
    if (!goal || !hero) return;
    const std::string& target = targetKey(*goal);
    switch (goal->conditionKey) {
    case kKindAttack:
    case kKindAttackToo: {
        // A full count needs no further kills, so auto attack is not switched on again.
        if (goal->curNum >= goal->totalNum) return;
        RoleBase* monster = targetOf(target, kRoleTypeMonster);
        if (!monster) return;
        RoleManager::Instance()->setRoleChoosed(monster);
        SkillCenter::Instance()->setIsAutoAttack(true);
        break;
    }
    case kKindTalk:
    case kKindTalkByName: {
        // Kind 1 keeps the hero's present target when its name fits, while kind 7 asks for the
        // nearest NPC of that name each time.
        RoleBase* npc = goal->conditionKey == kKindTalk ? targetOf(target, kRoleTypeNPC) : findRole(target, kRoleTypeNPC);
        if (!npc) return;
        RoleManager::Instance()->setRoleChoosed(npc);
        CCNotificationCenter::sharedNotificationCenter()->postNotification(kContact);
        break;
    }
    case kKindUseItem:
        // For this kind the target key is an article id in decimal and not a name.
        BagDataManager::Instance()->useItemByArticleId(leadingIntOf(target));
        break;
    case kKindHandIn:
        if (TaskAcceptView* view = TaskAcceptView::create(task->getTaskId(), task->getDeliverNPC(), TaskAcceptView::kOwnState)) {
            UIHandle::Instance()->addChild(view, TaskAcceptView::kTag, TaskAcceptView::kKind, 0);
        }
        break;
    case kKindEscort:
        // The escort is the hero's own summon.
        if (hero->getSummonId() != 0) {
            if (RoleBase* escort = RoleManager::Instance()->getRole(hero->getSummonId(), kRoleTypeMonster)) {
                hero->follow(escort);
            }
        }
        break;
    default: break;
    }
}

// Ends the current quest together with what it set going: following, the way-finding title and the
// monster search. Without a current quest it returns at once, so a second call changes nothing.
void TaskManager::taskBreak() {
    if (m_curTaskId == kNoTask) return;
    m_curTaskId = kNoTask;
    if (Hero* hero = Hero::Instance()) {
        hero->setFollowing(false);
        hero->getTitleLabel()->setAutoFindingWay(false);
    }
    stopScheduleForMonster();
}

// Names the point to walk to for the current quest and, on the way, sets the hero's target. A role
// found on the loaded map gives its own position; otherwise the position recorded in the quest is
// used. The zero point stands for no current quest, no objective or a state without a step.
CCPoint TaskManager::getTargetPosOnTargetMap() {
    Task* task = getCurTask();
    if (!task) return CCPointZero;
    Hero* hero = Hero::Instance();
    auto choose = [hero](RoleBase* role) {
        if (hero) {
            hero->setTarget(role);
            hero->setIsDoubleChoosedTarget(true);
        }
        return role->getPosition();
    };
    // Only the flag is cleared; the hero's target stays what it was.
    auto fallBack = [hero](const CCPoint& point) {
        if (hero) hero->setIsDoubleChoosedTarget(false);
        return point;
    };
    std::string here = currentMapName();
    switch (task->getTaskState()) {
    case kStateOffered: {
        RoleBase* npc = nullptr;
        // The station's own map is tried before the mid map. On neither, npc stays null and the
        // recorded accept position is returned.
        if (task->getAcceptMap() == here) {
            npc = findRole(task->getAcceptNPC(), kRoleTypeNPC);
        } else if (task->getMidMap() == here) {
            npc = findRole(task->getMidNPC(), kRoleTypeNPC);
        }
        if (npc) {
            CCLOG("TASK: enter accept npc map");
            return choose(npc);
        }
        CCLOG("debug: 没找到接任务npc");
        return fallBack(task->getAcceptPos());
    }
    case kStateDone: {
        RoleBase* npc = nullptr;
        if (task->getDeliverMap() == here) {
            npc = findRole(task->getDeliverNPC(), kRoleTypeNPC);
        } else if (task->getMidMap() == here) {
            npc = findRole(task->getMidNPC(), kRoleTypeNPC);
        }
        if (npc) {
            CCLOG("TASK: found deliver task map");
            return choose(npc);
        }
        CCLOG("debug: deliver npc not found: %s, %s, %s", task->getDeliverMap().c_str(), here.c_str(),
              task->getDeliverNPC().c_str());
        return fallBack(task->getDeliverPos());
    }
    case kStateRunning: break;
    default: return CCPointZero;
    }
    // While a quest has a mid station, that station decides the point for the whole running step,
    // and the objective's own place below is not reached.
    if (!task->getMidMap().empty() && !task->getMidNPC().empty()) {
        RoleBase* npc = task->getMidMap() == here ? findRole(task->getMidNPC(), kRoleTypeNPC) : nullptr;
        if (npc) return choose(npc);
        CCLOG("debug: not found mid npc");
        return fallBack(task->getMidPos());
    }
    const QuestCurProcess* goal = task->firstProcess();
    if (!goal) return CCPointZero;
    CCPoint place(goal->x, goal->y);
    int kind = goal->conditionKey;
    bool attack = kind == kKindAttack || kind == kKindAttackToo;
    if (goal->mapName != here) {
        if (hero) hero->setIsDoubleChoosedTarget(true);
        return attack ? convert(place) : place;
    }
    CCLOG("TASK: enter task excute map: %s", here.c_str());
    const std::string& target = targetKey(*goal);
    if (attack) {
        RoleBase* monster = targetOf(target, kRoleTypeMonster);
        if (!monster) {
            // No such monster was found, so the hero goes to the recorded place while searchTick
            // keeps looking for one.
            scheduleForMonster(target.c_str());
            CCLOG("save searching monster %s", target.c_str());
            return fallBack(convert(place));
        }
        stopScheduleForMonster();
        return choose(monster);
    }
    RoleBase* npc = nullptr;
    switch (kind) {
    case kKindTalk: npc = targetOf(target, kRoleTypeNPC); break;
    case kKindHandIn: {
        // A hand-in NPC that is already the target is kept, so the search for the nearest one
        // cannot switch to another NPC of the same name.
        RoleBase* current = hero ? hero->getTarget() : nullptr;
        if (current && current->getRoleType() == kRoleTypeNPC && current->getName() == task->getDeliverNPC()) {
            hero->setIsDoubleChoosedTarget(true);
            return current->getPosition();
        }
        npc = findRole(task->getDeliverNPC(), kRoleTypeNPC);
        break;
    }
    case kKindTalkByName: npc = findRole(target, kRoleTypeNPC); break;
    default: return convert(place);
    }
    return npc ? choose(npc) : fallBack(convert(place));
}

// An empty name finds nothing, so callers may pass an NPC name that was never set.
RoleBase* TaskManager::findRole(const std::string& name, int kind) {
    if (name.empty()) return nullptr;
    return RoleManager::Instance()->getNearestRoleWithType(name, kind, kRoleSearchDistance, true);
}

// The hero's present target is preferred when kind and name fit, so another role of the same name
// that happens to be nearer does not take its place.
RoleBase* TaskManager::targetOf(const std::string& name, int kind) {
    Hero* hero = Hero::Instance();
    RoleBase* current = hero ? hero->getTarget() : nullptr;
    // The kind of the role itself (its target type is what that role aims at).
    if (current && current->getRoleType() == kind && current->getName() == name) return current;
    return findRole(name, kind);
}

void TaskManager::scheduleForMonster(const char* name) {
    // A non-empty m_searchingMonster is also the sign that searchTick is scheduled. A new name
    // therefore only changes what is looked for and adds no second schedule, and
    // stopScheduleForMonster clears the name to mark the end.
    if (m_searchingMonster.empty()) {
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(TaskManager::searchTick), this, kSearchInterval, false);
    }
    m_searchingMonster = name ? name : "";
}

void TaskManager::stopScheduleForMonster() {
    if (m_searchingMonster.empty()) return;
    m_searchingMonster.clear();
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(TaskManager::searchTick), this);
}

void TaskManager::searchTick(float) {
    Hero* hero = Hero::Instance();
    RoleBase* monster = hero ? findRole(m_searchingMonster, kRoleTypeMonster) : nullptr;
    // A hero that contacts from far waits for the monster farther off too.
    const int contact = hero ? hero->getContactDistance() : 0;
    // A contact distance of kFarContactDistance or more sets the reach to that distance less
    // kFarContactMargin; below it the fixed kMonsterReach holds.
    const float reach = contact >= kFarContactDistance ? static_cast<float>(contact - kFarContactMargin) : kMonsterReach;
    // Without a hero the monster is null too, so both positions are read only when both roles
    // exist.
    if (!monster || ccpDistance(monster->getPosition(), hero->getPosition()) > reach) return;
    RoleManager::Instance()->setRoleChoosed(monster);
    if (m_curTaskId == kNoTask) return;
    // The id is set aside because m_curTaskId is reset before beginTask takes the quest up again.
    // If beginTask returns early, as during a movie, no quest stays current.
    int id = m_curTaskId;
    stopScheduleForMonster();
    m_curTaskId = kNoTask;
    beginTask(id, true);
}

// Acts at the end of a route. A running quest does its objective unless the hero stands on the mid
// map; in the other cases the hero talks to the station NPC of this map. When no station fits,
// npcName stays empty, findRole gives null and talkTo does nothing.
void TaskManager::autoFindingWayFinished() {
    CCLOG("TASK: move to target position, begin do task");
    Task* task = getCurTask();
    if (!task) return;
    std::string here = currentMapName();
    bool atMid = !task->getMidMap().empty() && !task->getMidNPC().empty() && task->getMidMap() == here;
    std::string npcName;
    switch (task->getTaskState()) {
    case kStateRunning:
        if (!atMid) {
            doTask(task);
            return;
        }
        npcName = task->getMidNPC();
        break;
    case kStateOffered:
        if (task->getAcceptMap() == here) {
            npcName = task->getAcceptNPC();
        } else if (task->getMidMap() == here) {
            npcName = task->getMidNPC();
        }
        break;
    case kStateDone:
        if (task->getDeliverMap() == here) {
            npcName = task->getDeliverNPC();
        } else if (task->getMidMap() == here) {
            npcName = task->getMidNPC();
        }
        break;
    default: return;
    }
    talkTo(findRole(npcName, kRoleTypeNPC));
}

void TaskManager::firstBeginTask() {
    Hero* hero = Hero::Instance();
    if (!hero) return;
    MoveManager* mover = hero->getMoveManager();
    // A hero already on the move is not redirected, and one above the prompt level chooses quests
    // without help. Without a tracker box nothing is begun either.
    if (!m_taskBox || mover->getIsMoving() || mover->getFindingWay() || !doTaskPrompt()) return;
    if (Task* task = firstTrackedOrDefault()) beginTask(task->getTaskId(), true);
}

void TaskManager::onGuideFinish(CCObject*) {
    // An open window keeps the hero where the player left it.
    UIHandle* windows = UIHandle::existing();
    if (windows && windows->getChildrenCount() > 0) return;
    Task* task = firstTrackedOrDefault();
    // A quest with an instance id is left alone, since beginTask could answer it with the activity
    // dialog instead of a walk.
    if (task && task->getInstanceId().empty()) beginTask(task->getTaskId(), true);
}

// Accepted quests are tracked by default: the list holds only the ids that were switched off, and
// a quest that is neither running nor done is not tracked even when it is not listed.
bool TaskManager::isTaskTraced(const int& id) const {
    if (std::find(m_untracedIds.begin(), m_untracedIds.end(), id) != m_untracedIds.end()) return false;
    auto found = m_allTasks.find(id);
    return found != m_allTasks.end() && isFitBaseTraceDemand(&found->second);
}

bool TaskManager::isFitBaseTraceDemand(const Task* task) const { return task && task->isAccept(); }

// Acts only when the wish differs from the list, so a repeated call neither saves again nor
// touches the tracker. Switching a quest back on returns its row only if the quest is accepted.
void TaskManager::saveUntracedTaskIds(const int& id, const bool& traced) {
    auto listed = std::find(m_untracedIds.begin(), m_untracedIds.end(), id);
    if (traced && listed != m_untracedIds.end()) {
        m_untracedIds.erase(listed);
        saveUntracedTaskIds();
        Task* task = getTaskWithId(id);
        if (m_taskBox && isFitBaseTraceDemand(task)) m_taskBox->addTask(*task);
    } else if (!traced && listed == m_untracedIds.end()) {
        m_untracedIds.push_back(id);
        saveUntracedTaskIds();
        if (m_taskBox) m_taskBox->removeTask(id);
    }
}

void TaskManager::saveUntracedTaskIds() {
    std::string text;
    for (int id : m_untracedIds) {
        auto found = m_allTasks.find(id);
        // Quests that are gone or not accepted are left out of the saved text but stay in the list
        // in memory. With 12, 15 and 20 listed and 15 gone, "12,20" is saved.
        if (found == m_allTasks.end() || !found->second.isAccept()) continue;
        if (!text.empty()) text += ",";
        text += std::to_string(id);
    }
    DataCenter::Instance()->setStringForKey(text, untracedKey());
}

void TaskManager::initSavedInfo() {
    m_untracedIds.clear();
    std::string text = DataCenter::Instance()->getStringForKey(untracedKey(), kNothingSaved);
    // The marker was passed as the default for a missing key, so getting it back means that no
    // list was stored, which differs from a stored empty one.
    if (text == kNothingSaved) return;
    size_t start = 0;
    // Walks the text from comma to comma: "12,,x7,20" gives 12 and 20, as the empty part and "x7"
    // fail the test below. An empty text yields one empty part and thus no id.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Only whole decimal ids count; a damaged entry is skipped.
        if (!part.empty() && part.find_first_not_of("-0123456789") == std::string::npos) {
            m_untracedIds.push_back(leadingIntOf(part));
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// Decides both whether prompts are scheduled and whether firstBeginTask may act. A hero without
// info counts as no.
bool TaskManager::doTaskPrompt() const {
    Hero* hero = Hero::Instance();
    return hero && hero->getInfo() && hero->getInfo()->getLevel() <= kMaxPromptLevel;
}

void TaskManager::addDoTaskPromptSchedule() {
    if (!doTaskPrompt()) return;
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    // The old schedule is taken off first so that the interval starts anew; each quest change thus
    // puts the prompt off.
    scheduler->unscheduleSelector(schedule_selector(TaskManager::promptTick), this);
    scheduler->scheduleSelector(schedule_selector(TaskManager::promptTick), this, kPromptInterval, false);
    m_promptScheduled = true;
}

void TaskManager::removeDoTaskPromptSchedule() {
    if (!m_promptScheduled) return;
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(TaskManager::promptTick), this);
    m_promptScheduled = false;
}

void TaskManager::promptTick(float) {
    // A hero who has grown past the prompt level ends the schedule from within the tick.
    if (!doTaskPrompt()) {
        removeDoTaskPromptSchedule();
        return;
    }
    UIHandle* windows = UIHandle::existing();
    GMapLayer* map = Global::Instance()->getMap();
    // The prompt waits for a map of type 0 with no window, other prompt or tutorial in the way.
    // Returning leaves the schedule running, so a later tick tries again.
    if (DoTaskPromptView::singleton || !windows || windows->getChildrenCount() > 0 || !map || map->getMapType() != 0 ||
        Global::Instance()->isGuideing()) {
        return;
    }
    if (!m_taskBox) return;
    Task* task = firstTrackedOrDefault();
    if (DoTaskPromptView* prompt = DoTaskPromptView::createWithTask(task)) {
        const CCSize win = CCDirector::sharedDirector()->getWinSize();
        prompt->setPosition(CCPoint(win.width / 2, win.height / 2));
        windows->addChildWithShader(prompt);
    }
}

// Runs when the hero leaves the world. m_untracedIds is not emptied here; the emptied store makes
// addTask read it afresh with the next first quest.
void TaskManager::clear() {
    m_allTasks.clear();
    m_curTaskId = kNoTask;
    removeDoTaskPromptSchedule();
}

// Offered and done quests share one colour, running ones have their own, and every other state is
// white.
ccColor3B TaskManager::stateColor(const Task& task) {
    switch (task.getTaskState()) {
    case 0:
    case 2: return ccc3(102, 255, 95);
    case 1: return ccc3(245, 3, 30);
    default: return ccc3(255, 255, 255);
    }
}

ccColor3B TaskManager::typeColor(const Task& task) {
    switch (task.getTaskType()) {
    case 0: return ccc3(252, 214, 96);
    case 1: return ccc3(101, 255, 255);
    case 2: return ccc3(220, 120, 254);
    default: return ccc3(255, 255, 255);
    }
}

// Running and ended quests share one fixed picture. Otherwise the state gives the stem and the
// type the ending: offered with type 1 is "tanhao_y_01.png", done with type 2 is
// "wenhao_b_01.png".
std::string TaskManager::type_state_pic_name(const Task& task) {
    int state = task.getTaskState();
    if (state != kStateOffered && state != kStateDone) return "wenhao_h_01.png";
    std::string name = state == kStateOffered ? "tanhao_" : "wenhao_";
    return name + (task.getTaskType() > 1 ? "b_01.png" : "y_01.png");
}

std::string TaskManager::typePre(const Task& task) {
    int entry = -1;
    switch (task.getTaskType()) {
    case 0: entry = 0; break;
    case 1: entry = 1; break;
    case 2: entry = 2; break;
    // The table's entries are not numbered like the types: type 5 uses entry 3, and types 3 and 4
    // have none.
    case 5: entry = 3; break;
    default: CCLOG("[WARING] unknown task type: %d", task.getTaskType()); return "";
    }
    const char* text = Strings::Instance()->strForKey("taskType", entry);
    // A missing text must not reach std::string as a null pointer, so it becomes an empty one.
    return text ? text : "";
}

// Mirrors y within the map's height: on a map 600 high, (100, 150) becomes (100, 450), and a
// second call gives the first point back. Without a map the height is 0 and y only changes its
// sign, so the result means something only while a map is loaded.
CCPoint TaskManager::convert(const CCPoint& point) {
    GMapLayer* map = Global::Instance()->getMap();
    float height = map ? static_cast<float>(map->getMapHeight()) : 0;
    return CCPoint(point.x, height - point.y);
}

// Returns a copy, so the answer outlives the quest record. It uses existing(), so asking does not
// create the manager.
std::string taskInstanceId(int taskId) {
    TaskManager* quests = TaskManager::existing();
    Task* quest = quests ? quests->getTaskWithId(taskId) : nullptr;
    return quest ? quest->getInstanceId() : std::string();
}
