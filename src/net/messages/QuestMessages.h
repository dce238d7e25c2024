#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// One goal of a quest. Map name and position are not on the wire: they come from the
// execute position ("map,x,y[,instance]") when the quest is built.
struct QuestCurProcess {
    int32_t conditionKey = 0; // objective kind
    std::string excutePos;
    int32_t curNum = 0;
    int32_t totalNum = 0; // 0: no counter
    std::string text1;
    std::string text2;
    std::string mapName;
    float x = 0;
    float y = 0;

    const std::string& getExcutePos() const { return excutePos; }
    void setMapName(const std::string& name) { mapName = name; }
    void setPosition(float px, float py) { x = px; y = py; }

    static std::unique_ptr<QuestCurProcess> read(ByteBuffer& in);
};

struct NpcState {
    int32_t npcId = 0;
    int8_t state = 0;

    static NpcState read(ByteBuffer& in);
};

// The body of GET_QUEST_INFO_RES, from which the handler builds the quest.
struct QuestInfo {
    int32_t questId = 0;
    int8_t questType = 0;
    std::string name;
    int8_t state = 0;
    std::string acceptNpc;
    std::string deliverNpc;
    std::string acceptPlace;  // "map,x,y"
    std::string deliverPlace;
    std::string midNpc;
    std::string midPlace;
    std::vector<std::unique_ptr<QuestCurProcess>> goals;
    std::string acceptText;
    std::string description;
    std::string unCompleteText;
    std::string completeText;
    std::vector<std::string> awards; // comma-separated award entries
    std::string cycleInfo;

    static QuestInfo read(ByteBuffer& in);
};
