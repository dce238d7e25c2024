// The client's copy of one quest: its state, its three NPC stations, its objectives with progress,
// its texts and awards. The server owns every quest; this record only mirrors it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CCGeometry.h"
#include "net/messages/QuestMessages.h"

// A Task's objectives keep the received record's fields with these meanings: excutePos the place
// ("map,x,y[,dungeon key]"), text1 the objective text shown in the log, text2 the target key (a
// monster or NPC name, or an article id in decimal); mapName/x/y the parsed place.
inline const std::string& processDesc(const QuestCurProcess& goal) { return goal.text1; }
inline const std::string& targetKey(const QuestCurProcess& goal) { return goal.text2; }

#define TASK_FIELD(type, name)                                   \
public:                                                          \
    virtual const type& get##name() const { return m_##name; }   \
    virtual void set##name(const type& value) { m_##name = value; } \
                                                                 \
private:                                                         \
    type m_##name{};

class Task {
    TASK_FIELD(int32_t, TaskId)
    TASK_FIELD(int8_t, TaskState)
    TASK_FIELD(int8_t, TaskType)
    TASK_FIELD(std::string, TaskName)
    TASK_FIELD(std::string, AcceptNPC)
    TASK_FIELD(std::string, AcceptMap)
    TASK_FIELD(cocos2d::CCPoint, AcceptPos)
    TASK_FIELD(std::string, DeliverNPC)
    TASK_FIELD(std::string, DeliverMap)
    TASK_FIELD(cocos2d::CCPoint, DeliverPos)
    TASK_FIELD(std::string, AcceptPreStr)
    TASK_FIELD(std::string, Description)
    TASK_FIELD(std::string, UnCompleteStr)
    TASK_FIELD(std::string, CompleteStr)
    TASK_FIELD(std::string, MidNPC)
    TASK_FIELD(std::string, MidMap)
    TASK_FIELD(cocos2d::CCPoint, MidPos)

public:
    // The only getter that lets the objectives change in place (progress updates).
    virtual std::vector<QuestCurProcess>& getCurProcess() { return m_CurProcess; }
    virtual void setCurProcess(const std::vector<QuestCurProcess>& value) { m_CurProcess = value; }

private:
    std::vector<QuestCurProcess> m_CurProcess;

    TASK_FIELD(std::vector<std::string>, AwardNames)
    TASK_FIELD(std::vector<std::string>, AwardVals)
    TASK_FIELD(std::vector<std::string>, AwardTypes)
    TASK_FIELD(std::vector<int32_t>, ArticleIds)
    TASK_FIELD(std::vector<int32_t>, ArticleCount)

public:
    virtual const int32_t& getAwardPetType() const { return m_AwardPetType; }
    virtual void setAwardPetType(const int32_t& value) { m_AwardPetType = value; }

private:
    int32_t m_AwardPetType = -1;

    TASK_FIELD(std::string, CurCycleInfo)
    TASK_FIELD(std::string, InstanceId)

public:
    // Builds the quest from the server's record. Places shorter than "map,x,y" count as no place
    // (empty map, point (0, 0)); mid NPC and place are kept only when both are given.
    static Task fromQuestInfo(const QuestInfo& info);

    // Objective `index`, or null outside the list.
    QuestCurProcess* getProcessWithIndex(int index);
    const QuestCurProcess* firstProcess() const { return m_CurProcess.empty() ? nullptr : &m_CurProcess.front(); }

    bool isAccept() const { return m_TaskState == 1 || m_TaskState == 2; }
    bool isTraced() const;
    // Whether the place this quest needs now is the loaded map; false without a map.
    bool isCurScene() const;
    // Tracker display order: zero means the same priority. Wraps like an unsigned byte.
    uint8_t compareShowPriority(const Task& other) const;
    void description() const;
};

#undef TASK_FIELD
