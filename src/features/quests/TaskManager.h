// The quest manager, so far as breaking off the hero's action needs it: the quest the hero is
// carrying out now, and dropping it. The quest log, its messages and the walks to quest NPCs come
// with the quests.
#pragma once

#include "app/Singleton.h"
#include "world/MoveManager.h"

class TaskManager : public Utility::Singleton<TaskManager>, public AutoFindingProtocol {
    friend class Utility::Singleton<TaskManager>;

public:
    static constexpr int kNoTask = -1;

    // Stops carrying out the current quest; nothing when none runs.
    void taskBreak();
    // A walk asked for by a quest was broken off: the quest stops too.
    void autoFindingWayBreakoff() override { taskBreak(); }

    // Drops the quest data of the role that leaves the world.
    void clear() { m_curTaskId = kNoTask; }

    int getCurTaskId() const { return m_curTaskId; }
    void setCurTaskId(int id) { m_curTaskId = id; }

private:
    TaskManager() = default;

    int m_curTaskId = kNoTask;
};
