/*
 * Turns the server's quest record into the client's Task and answers questions about it: whether
 * it is tracked, whether its present step lies on the loaded map, and how it ranks against another
 * quest. The conversion cuts comma-separated place and award strings apart and copies the results
 * field by field. Tracking is not stored in the Task but asked of TaskManager, and the current map
 * comes from Global, so both answers can change while the Task itself stays the same.
 */
#include "features/quests/Task.h"

#include <cmath>
#include <cstdlib>

#include "app/Global.h"
#include "app/NumberText.h"
#include "features/quests/TaskManager.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace {

// Empty parts are kept: "a,,b" gives three parts and an empty text gives one empty part, so
// callers may read parts[0] without a check.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// A float read from outside text: garbage or out-of-range reads as 0.
float floatOf(const std::string& text) {
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    // strtof leaves end at the start when it finds no number, and overflow or words such as "inf"
    // and "nan" fail isfinite. Trailing text is ignored, so "12.5abc" gives 12.5.
    if (end == text.c_str() || !std::isfinite(value)) return 0;
    return value;
}

struct Place {
    std::string map;
    CCPoint pos;
    std::string extra;
    bool valid = false;
};

Place readPlace(const std::string& text, bool floatingPoint) {
    Place place;
    std::vector<std::string> parts = splitAt(text, ',');
    if (parts.size() < 3) return place;
    place.valid = true;
    place.map = parts[0];
    if (floatingPoint) {
        place.pos = CCPoint(floatOf(parts[1]), floatOf(parts[2]));
    } else {
        place.pos = CCPoint(static_cast<float>(leadingIntOf(parts[1])), static_cast<float>(leadingIntOf(parts[2])));
    }
    if (parts.size() >= 4) place.extra = parts[3];
    return place;
}

}  // namespace

Task Task::fromQuestInfo(const QuestInfo& info) {
    Task task;
    task.setTaskId(info.questId);
    task.setTaskType(info.questType);
    task.setTaskName(info.name);
    task.setTaskState(info.state);
    task.setAcceptNPC(info.acceptNpc);
    task.setDeliverNPC(info.deliverNpc);
    Place accept = readPlace(info.acceptPlace, false);
    task.setAcceptMap(accept.map);
    task.setAcceptPos(accept.pos);
    Place deliver = readPlace(info.deliverPlace, false);
    task.setDeliverMap(deliver.map);
    task.setDeliverPos(deliver.pos);
    if (!info.midNpc.empty() && !info.midPlace.empty()) {
        Place mid = readPlace(info.midPlace, false);
        // A mid place that does not split into three parts drops the mid NPC as well, so no NPC is
        // kept whose place could not be read.
        if (mid.valid) {
            task.setMidNPC(info.midNpc);
            task.setMidMap(mid.map);
            task.setMidPos(mid.pos);
        }
    }
    // The record's strings come in the order text, place, target; the decoder keeps them in
    // excutePos, text1 and text2 as read.
    std::vector<QuestCurProcess> goals;
    for (const auto& received : info.goals) {
        // Null entries are skipped, so an index in the task's list can differ from the index in
        // the received one.
        if (!received) continue;
        QuestCurProcess goal;
        goal.conditionKey = received->conditionKey;
        goal.curNum = received->curNum;
        goal.totalNum = received->totalNum;
        goal.text1 = received->excutePos;
        goal.excutePos = received->text1;
        goal.text2 = received->text2;
        // Reads goal.excutePos, so it must come after the strings have been moved to their
        // meanings above.
        Place place = readPlace(goal.excutePos, true);
        if (place.valid) {
            goal.setMapName(place.map);
            goal.setPosition(place.pos.x, place.pos.y);
            // When several objectives carry a dungeon key, the last one stays as the task's
            // instance id.
            if (!place.extra.empty()) task.setInstanceId(place.extra);
        }
        goals.push_back(std::move(goal));
    }
    task.setCurProcess(goals);
    task.setAcceptPreStr(info.acceptText);
    task.setDescription(info.description);
    task.setUnCompleteStr(info.unCompleteText);
    task.setCompleteStr(info.completeText);

    std::vector<std::string> names, vals, types;
    for (const std::string& award : info.awards) {
        std::vector<std::string> parts = splitAt(award, ',');
        // The first part names the kind. "item,101,2,102,5" gives the ids 101 and 102 with the
        // counts 2 and 5.
        if (parts[0] == "item") {
            // The last item list wins; an incomplete last pair is dropped.
            std::vector<int32_t> ids, counts;
            for (size_t i = 1; i + 1 < parts.size(); i += 2) {
                ids.push_back(leadingIntOf(parts[i]));
                counts.push_back(leadingIntOf(parts[i + 1]));
            }
            task.setArticleIds(ids);
            task.setArticleCount(counts);
        } else if (parts[0] == "petItem") {
            if (parts.size() >= 3) task.setAwardPetType(leadingIntOf(parts[2]));
        } else if (parts[0] == "title") {
            continue;
        } else if (parts.size() == 3 && !parts[0].empty() && !parts[1].empty() && !parts[2].empty() &&
                   floatOf(parts[2]) != 0) {
            // The three lists grow together, so one index describes the same award in each of
            // them.
            types.push_back(parts[0]);
            names.push_back(parts[1]);
            vals.push_back(parts[2]);
        }
    }
    task.setAwardNames(names);
    task.setAwardVals(vals);
    task.setAwardTypes(types);
    task.setCurCycleInfo(info.cycleInfo);
    return task;
}

QuestCurProcess* Task::getProcessWithIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_CurProcess.size()) return nullptr;
    return &m_CurProcess[static_cast<size_t>(index)];
}

bool Task::isTraced() const { return TaskManager::Instance()->isTaskTraced(m_TaskId); }

bool Task::isCurScene() const {
    GMapLayer* map = Global::Instance()->getMap();
    if (!map) return false;
    const std::string& current = map->getMapName();
    // The mid station is not considered, and a running quest is judged by its first objective
    // alone.
    switch (m_TaskState) {
    case 0: return m_AcceptMap == current;
    case 2: return m_DeliverMap == current;
    case 1: return !m_CurProcess.empty() && m_CurProcess.front().mapName == current;
    default: return false;
    }
}

namespace {

int stateRank(int state) {
    switch (state) {
    case 0: return 3;
    case 1: return 2;
    case 2: return 1;
    default: return 4;
    }
}

// Types 0..5 rank 1..6; others share the last rank.
int typeRank(int type) { return type >= 0 && type <= 5 ? type + 1 : 7; }

}  // namespace

// State decides first and type only breaks a tie. A done quest (rank 1) against an offered one
// (rank 3) gives -2, which is returned as 254, so a caller cannot test for a negative result.
uint8_t Task::compareShowPriority(const Task& other) const {
    int diff = stateRank(m_TaskState) - stateRank(other.m_TaskState);
    if (diff == 0) diff = typeRank(m_TaskType) - typeRank(other.m_TaskType);
    return static_cast<uint8_t>(diff);
}

void Task::description() const {
    const QuestCurProcess* goal = firstProcess();
    CCLOG("[Task] name %s, id %d, type %d, state %d, conditionKey %d, targetKey %s", m_TaskName.c_str(), m_TaskId,
          m_TaskType, m_TaskState, goal ? goal->conditionKey : -1, goal ? targetKey(*goal).c_str() : "");
}
