// What the quest manager's tests and the quest records' tests share: a quest of the test and a
// goal as the server's record carries it.
#pragma once
#include <memory>
#include <string>

#include "features/quests/Task.h"
#include "net/messages/QuestMessages.h"

namespace questtest {

inline Task makeTask(int id, int state, int type, const std::string& acceptMap = "", int kind = -1) {
    Task task;
    task.setTaskId(id);
    task.setTaskState(static_cast<int8_t>(state));
    task.setTaskType(static_cast<int8_t>(type));
    task.setAcceptMap(acceptMap);
    if (kind >= 0) {
        QuestCurProcess goal;
        goal.conditionKey = kind;
        task.setCurProcess({goal});
    }
    return task;
}

inline std::unique_ptr<QuestCurProcess> goal(int kind, const std::string& text, const std::string& place,
                                             const std::string& target) {
    auto received = std::make_unique<QuestCurProcess>();
    received->conditionKey = kind;
    received->excutePos = text;  // the decoder keeps the record's strings in reading order
    received->curNum = 1;
    received->totalNum = 5;
    received->text1 = place;
    received->text2 = target;
    return received;
}

}  // namespace questtest
