// Quest messages: the quest lists, one quest's full description and its cycle text, state and
// progress changes and the quest marks over NPCs.
#include "net/handlers/MessageHandler.h"

#include "core/ccMacros.h"
#include "features/quests/Task.h"
#include "features/quests/TaskManager.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Effect.h"
#include "roles/Hero.h"
#include "roles/NPC.h"
#include "roles/RoleManager.h"

namespace {
// GET_QUEST_INFO_REQ's list: the quest is offered (0) or already taken (1).
constexpr int8_t kAcceptableList = 0;
constexpr int8_t kAcceptedList = 1;
constexpr int8_t kStateDone = 2;
// A use-an-item goal plays this effect on the hero once it is met.
constexpr int32_t kUseItemGoal = 8;
constexpr const char* kUseItemEffect = "shiyongwupin";
constexpr int kNpcRoleType = 4;

// Only the ids that missingTaskIds returns are asked for, one request per quest. The list value
// goes along with each request, and the answers come back through handle_GET_QUEST_INFO_RES.
void askForMissingQuests(const std::vector<int32_t>& ids, int8_t list)
{
    for (int32_t id : TaskManager::Instance()->missingTaskIds(ids)) {
        NetworkLogic::send_message(GameMessageFactory::construct_GET_QUEST_INFO_REQ(list, id));
    }
}
} // namespace

void MessageHandler::handle_GET_ACCEPTABLE_QUEST_LIST_RES(std::vector<int32_t>& questIds)
{
    CCLOG("handle_GET_ACCEPTABLE_QUEST_LIST_RES");
    askForMissingQuests(questIds, kAcceptableList);
}

void MessageHandler::handle_GET_ACCEPTED_QUEST_LIST_RES(std::vector<int32_t>& questIds)
{
    CCLOG("handle_GET_ACCEPTED_QUEST_LIST_RES");
    askForMissingQuests(questIds, kAcceptedList);
}

void MessageHandler::handle_UPDATE_ACCEPTABLE_QUEST_LIST_REQ(std::vector<int32_t>& addedIds,
                                                             std::vector<int32_t>& removedIds)
{
    CCLOG("%s: add: %ld, reduce: %ld", "handle_UPDATE_ACCEPTABLE_QUEST_LIST_REQ", static_cast<long>(addedIds.size()),
          static_cast<long>(removedIds.size()));
    askForMissingQuests(addedIds, kAcceptableList);
}

// Last leg of the list handlers: a quest that askForMissingQuests requested arrives here in full,
// is turned into a Task and goes into the store, where the other handlers look it up by id.
void MessageHandler::handle_GET_QUEST_INFO_RES(QuestInfo& quest)
{
    CCLOG("%s, taskId: %d", "handle_GET_QUEST_INFO_RES", quest.questId);
    for (const std::unique_ptr<QuestCurProcess>& goal : quest.goals) {
        CCLOG("q->getExcutePos(): %s", goal->getExcutePos().c_str());
    }
    Task task = Task::fromQuestInfo(quest);
    TaskManager::Instance()->addTask(task);
}

// The effect depends on the change, not on the new state alone, so the stored state is compared
// before onQuestStateChanged is called. Stored 1 and incoming 2 with a first goal of condition 8
// plays it; stored 2 and incoming 2 does not.
void MessageHandler::handle_CHANGE_QUEST_STATE_REQ(int32_t questId, int8_t state)
{
    TaskManager* quests = TaskManager::Instance();
    if (Task* task = quests->getTaskWithId(questId)) {
        CCLOG("taskId: %d, newState: %d, lastState: %d", questId, state, task->getTaskState());
        const QuestCurProcess* goal = task->firstProcess();
        // Decided before the store runs on: an ended quest may leave it.
        if (state == kStateDone && task->getTaskState() != state && goal != nullptr &&
            goal->conditionKey == kUseItemGoal) {
            // No hero or no effect only skips the animation; the state change below still goes
            // through.
            if (Hero* hero = Hero::Instance()) {
                if (Effect* effect = Effect::create(kUseItemEffect)) {
                    effect->addToRole(hero);
                }
            }
        }
    }
    // Called for an unknown quest id as well, leaving that case to the store.
    quests->onQuestStateChanged(questId, state);
}

// The first goal and the first value serve the log line only; the store gets the full list of
// values, even when it is empty or the quest is unknown.
void MessageHandler::handle_CHANGE_QUEST_PROCESS_REQ(int32_t questId, std::vector<int32_t>& values)
{
    CCLOG("handle_CHANGE_QUEST_PROCESS_REQ");
    TaskManager* quests = TaskManager::Instance();
    Task* task = quests->getTaskWithId(questId);
    const QuestCurProcess* goal = task != nullptr ? task->firstProcess() : nullptr;
    if (goal != nullptr && !values.empty()) {
        CCLOG("set process: %d, %d, %d", goal->curNum, values.front(), goal->totalNum);
    }
    quests->onQuestProcessChanged(questId, values);
}

void MessageHandler::handle_UPDATE_NPC_HEAD_STATE_REQ(std::vector<NpcState>& states)
{
    RoleManager* roles = RoleManager::Instance();
    for (const NpcState& state : states) {
        // The NPC keeps the state in its record and shows it over its plate.
        if (auto* npc = dynamic_cast<NPC*>(roles->getRole(state.npcId, kNpcRoleType))) {
            npc->setState(state.state);
        }
    }
}

// Adds the text to the end of the stored description, so the quest must be in the store already;
// for an unknown id the text is dropped.
void MessageHandler::handle_QUEST_CYCLE_INFO_REQ(int32_t questId, const std::string& text)
{
    CCLOG("que: %s", text.c_str());
    if (text.empty()) {
        CCLOG("[ERROR] %s: the cycle text is empty", "handle_QUEST_CYCLE_INFO_REQ");
    }
    CCLOG("QUEST_CYCLE_INFO_REQ questId=%d", questId);
    if (Task* task = TaskManager::Instance()->getTaskWithId(questId)) {
        task->setDescription(task->getDescription() + text);
    }
}
