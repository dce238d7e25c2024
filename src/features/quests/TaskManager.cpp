#include "features/quests/TaskManager.h"

void TaskManager::taskBreak() {
    if (m_curTaskId == kNoTask) return;
    m_curTaskId = kNoTask;
}
