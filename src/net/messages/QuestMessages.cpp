/*
 * Decodes the quest messages: lists of quest ids, the full data of one quest, progress and state
 * changes, and the marks over NPCs. The doHandle_ methods read the body in wire order and pass it
 * to the handle_ method of the same name. Nothing is stored here; a decoded record lasts for the
 * call unless the handler takes it over.
 */
#include "net/messages/QuestMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

std::unique_ptr<QuestCurProcess> QuestCurProcess::read(ByteBuffer& in)
{
    // mapName, x and y stay at their defaults here, since they are worked out later from
    // excutePos. The smallest goal is 4+2+4+4+2+2 = 18 bytes, with empty strings counted as 2.
    auto goal = std::make_unique<QuestCurProcess>();
    goal->conditionKey = in.readInt32();
    goal->excutePos = in.readString();
    goal->curNum = in.readInt32();
    goal->totalNum = in.readInt32();
    goal->text1 = in.readString();
    goal->text2 = in.readString();
    return goal;
}

NpcState NpcState::read(ByteBuffer& in)
{
    NpcState state;
    state.npcId = in.readInt32();
    state.state = in.readInt8();
    return state;
}

QuestInfo QuestInfo::read(ByteBuffer& in)
{
    QuestInfo quest;
    quest.questId = in.readInt32();
    quest.questType = in.readInt8();
    quest.name = in.readString();
    quest.state = in.readInt8();
    // Names and places are grouped unevenly: both NPCs, then both places, then the middle NPC with
    // its place. All are strings, so a wrong order would not fail but put texts in the wrong
    // fields.
    quest.acceptNpc = in.readString();
    quest.deliverNpc = in.readString();
    quest.acceptPlace = in.readString();
    quest.deliverPlace = in.readString();
    quest.midNpc = in.readString();
    quest.midPlace = in.readString();
    // The goals sit in the middle of the record; the texts after them are found only if each goal
    // is read to its end.
    quest.goals = readList<std::unique_ptr<QuestCurProcess>>(in, QuestCurProcess::read, 18);
    quest.acceptText = in.readString();
    quest.description = in.readString();
    quest.unCompleteText = in.readString();
    quest.completeText = in.readString();
    quest.awards = readList<std::string>(in);
    quest.cycleInfo = in.readString();
    return quest;
}

void EmptyMessageHandler::doHandle_GET_ACCEPTABLE_QUEST_LIST_RES(ByteBuffer& in)
{
    auto questIds = readList<int32_t>(in);
    handle_GET_ACCEPTABLE_QUEST_LIST_RES(questIds);
}

void EmptyMessageHandler::doHandle_GET_ACCEPTED_QUEST_LIST_RES(ByteBuffer& in)
{
    auto questIds = readList<int32_t>(in);
    handle_GET_ACCEPTED_QUEST_LIST_RES(questIds);
}

void EmptyMessageHandler::doHandle_GET_QUEST_INFO_RES(ByteBuffer& in)
{
    // QuestInfo owns its goals through unique pointers, so it can be moved but not copied.
    QuestInfo quest = QuestInfo::read(in);
    handle_GET_QUEST_INFO_RES(quest);
}

void EmptyMessageHandler::doHandle_GET_NPC_QUEST_LIST_RES(ByteBuffer& in)
{
    auto quests = readList<std::unique_ptr<NpcQuestInfo>>(in, NpcQuestInfo::read, 7);
    handle_GET_NPC_QUEST_LIST_RES(quests);
}

void EmptyMessageHandler::doHandle_CHANGE_QUEST_STATE_REQ(ByteBuffer& in)
{
    int32_t questId = in.readInt32();
    int8_t state = in.readInt8();
    handle_CHANGE_QUEST_STATE_REQ(questId, state);
}

void EmptyMessageHandler::doHandle_UPDATE_ACCEPTABLE_QUEST_LIST_REQ(ByteBuffer& in)
{
    // Carries differences, not the whole list: ids that became acceptable, then ids to take out.
    auto addedIds = readList<int32_t>(in);
    auto removedIds = readList<int32_t>(in);
    handle_UPDATE_ACCEPTABLE_QUEST_LIST_REQ(addedIds, removedIds);
}

void EmptyMessageHandler::doHandle_CHANGE_QUEST_PROCESS_REQ(ByteBuffer& in)
{
    int32_t questId = in.readInt32();
    // The values come without keys, so their position in the list is all that tells them apart.
    auto values = readList<int32_t>(in);
    handle_CHANGE_QUEST_PROCESS_REQ(questId, values);
}

void EmptyMessageHandler::doHandle_UPDATE_NPC_HEAD_STATE_REQ(ByteBuffer& in)
{
    // 5 is the 4-byte NPC id plus the state byte.
    auto states = readList<NpcState>(in, NpcState::read, 5);
    handle_UPDATE_NPC_HEAD_STATE_REQ(states);
}

void EmptyMessageHandler::doHandle_SUBMIT_ITEM_RES(ByteBuffer& in)
{
    int32_t value = in.readInt32();
    std::string text = in.readString();
    handle_SUBMIT_ITEM_RES(value, text);
}
