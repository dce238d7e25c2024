#pragma once

#include "net/messages/ItemMessages.h"
#include "net/messages/LoginMessages.h"
#include "net/messages/PresenceMessages.h"
#include "net/messages/QuestMessages.h"
#include "net/messages/SkillMessages.h"
#include "net/messages/SocialMessages.h"
#include "net/messages/WindowTeamMessages.h"
#include "net/messages/WorldEntryMessages.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// Decoders and default handlers of every incoming message. Decoder doHandle_<NAME> reads
// the body in wire order, builds the records and calls handle_<NAME>; the records it built
// are freed when the handler returns unless the handler moved them out. A default handler
// only prints the not-implemented warning; MessageHandler overrides the reactions.
class EmptyMessageHandler {
public:
    EmptyMessageHandler() = default;
    EmptyMessageHandler(const EmptyMessageHandler&) = delete;
    EmptyMessageHandler& operator=(const EmptyMessageHandler&) = delete;
    virtual ~EmptyMessageHandler();

    // Decoder slots, one per incoming message, in the list's order.
#define INCOMING_BODY(NAME) virtual void doHandle_##NAME(ByteBuffer& in);
#define INCOMING_BODY_SEQ(NAME) virtual void doHandle_##NAME(ByteBuffer& in, int32_t seqNum);
#define X(NAME, TYPE, PROTOCOL, CALL) INCOMING_##CALL(NAME)
#include "net/IncomingMessages.def"
#undef X
#undef INCOMING_BODY_SEQ
#undef INCOMING_BODY

    // Handler slots. Scalars come by value, texts and records by reference; a handler that
    // keeps records moves them out of the vector (or the pointer), the rest is freed after it.
    // Every default prints the not-implemented warning. The messages still without a
    // decoder get their handler slots with their decoders.

    // Login, time and system
    virtual void handle_TIME_SYNC_REQ(int32_t seqNum, int64_t serverTime);
    virtual void handle_TIME_SETTING_REQ(int64_t serverTime, int64_t delay);
    virtual void handle_COLLECTION_IDLE_REQ();
    virtual void handle_OPERATION_FAIL_RES(const std::string& firstText, const std::string& message);
    virtual void handle_SYSTEM_MESSAGE_REQ(const std::string& text, int32_t kind);
    virtual void handle_OFF_LINE_RES(int8_t kind, const std::string& text);
    virtual void handle_USER_LOGIN_RES(std::vector<Career>& careers);
    virtual void handle_SDK_USER_LOGIN_RES(std::vector<Career>& careers);

    // Mentor, friend, chat and voice
    virtual void handle_STUDENT_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<RecruitStudentItem>>& items);
    virtual void handle_MY_MENTOR_REQ(std::vector<std::unique_ptr<Student>>& mentors);
    virtual void handle_MY_STUDENT_REQ(std::vector<std::unique_ptr<Student>>& students);
    virtual void handle_FIRE_STUDENT_REQ(int8_t kind, std::vector<std::unique_ptr<FireStuInfo>>& infos);
    virtual void handle_ONE_MENTOR_REQ(MentorInfo& info);
    virtual void handle_FRIEND_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<FriendPojo>>& friends);
    virtual void handle_NOTIFY_ONLINE_REQ(int8_t kind, int8_t flag, int32_t playerId);
    virtual void handle_VIEW_PLAYERINFO_REQ(PlayerInfoVo& info);
    virtual void handle_BLACK_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<BlackPojo>>& entries);
    virtual void handle_CHAT_BROADCAST_REQ(std::unique_ptr<ChatMsg>& line);
    virtual void handle_VOICE_BROADCAST_REQ(VoiceMessage& voice);
    virtual void handle_VOICE_BROADCAST_WITHOUT_DATA_REQ(VoiceMessage& voice);
    virtual void handle_VOICE_DATA_RES(int32_t soundId, const std::string& text, const std::string& data);

    // Role list and world entry
    virtual void handle_GET_PLAYERS_RES(std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& roles);
    virtual void handle_SELECT_PLAYER_RES(int32_t value);
    virtual void handle_DELETE_PLAYER_RES(int32_t playerId, OpRes& result);
    virtual void handle_ENTER_WORLD_RES(Location& location);
    virtual void handle_ENTER_GAME_RES(const std::string& showName, std::vector<std::unique_ptr<ClientNPC>>& npcs, const std::string& questStates, int8_t mapType);
    virtual void handle_NOTIFY_BATTLE_AGENT_REQ(PlayerBattleAgent& agent);
    virtual void handle_QUERY_TOPOLOGICALDIAGRAM_RES(std::vector<std::string>& names, std::vector<std::string>& secondNames, const std::string& linkCounts, std::vector<int16_t>& links);

    // Map presence and movement
    virtual void handle_AROUND_CHANGE_REQ(AroundChange& change);
    virtual void handle_SELF_CHANGE_REQ(std::vector<std::unique_ptr<FieldChangeEvent>>& events);
    virtual void handle_NPC_CHANGE_REQ(std::vector<int32_t>& hideIds, std::vector<int32_t>& showIds);
    virtual void handle_FLOAT_NUMBER_NOTIFY_REQ(int8_t roleType, int32_t roleId, int32_t number, int8_t kind);
    virtual void handle_DESTINE_TIME_CHANGED_REQ(int8_t roleType, int32_t roleId, int64_t arrivalTime);
    virtual void handle_AROUND_FIELD_CHANGE_REQ(std::vector<std::unique_ptr<FieldChangeEvent>>& events);
    virtual void handle_MOVETRACE_NOTIFY_REQ(MoveTrace4Client& trace);
    virtual void handle_MOVE_TO_REQ(Location& location);
    virtual void handle_NPC_ENTER_GAME_REQ(ClientNPC& npc, int8_t questState);
    virtual void handle_NPC_LEAVE_GAME_REQ(int32_t npcId);
    virtual void handle_MONSTER_DIE_REQ(int8_t roleType, int32_t roleId, int8_t killerType, int32_t killerId);
    virtual void handle_MONSTER_POSITION_RES(std::vector<int16_t>& xs, std::vector<int16_t>& ys);

    // Items and drops
    virtual void handle_QUERY_ARTICLE_RES(Article& article);
    virtual void handle_QUERY_EQUIPMENT_RES(EquipArticle& article);
    virtual void handle_QUERY_USEABLEITEM_RES(UseableArticle& article);
    virtual void handle_QUERY_KNAPSACK_RES(int8_t container, std::vector<int64_t>& itemIds);
    virtual void handle_MULTI_ITEM_INFO_RES(int8_t kind, std::vector<std::unique_ptr<Item>>& items);
    virtual void handle_MULTI_EQUIPMENT_ITEM_INFO_RES(int8_t kind, std::vector<std::unique_ptr<EquipItem>>& items);
    virtual void handle_DELETE_ITEM_NOTIFY_REQ(std::vector<int64_t>& itemIds);
    virtual void handle_GET_EQUIPTABLE_RES(int32_t playerId, std::vector<int64_t>& itemIds);
    virtual void handle_GET_NEW_NBTHING_REQ(int64_t itemId, int32_t index, int32_t iconId, int8_t colorType, const std::string& name, const std::string& description, int8_t kind);
    virtual void handle_KNAPSACK_CELL_NOTIFY_REQ(int8_t container, int32_t index, int64_t itemId);
    virtual void handle_USE_ITEM_RES(int32_t articleId, int8_t result);
    virtual void handle_UNLOCK_KNAPSACK_CELL_REQ(int8_t container, int16_t firstIndex, int32_t cellCount, int32_t seconds, std::vector<int16_t>& prices);
    virtual void handle_DROP_ITEM_CONTAINER_ADD_NOTIFY(int64_t containerId, int64_t x, int64_t y, int8_t copyright, std::vector<std::unique_ptr<DropItem>>& items);
    virtual void handle_DROP_ITEM_DEL_NOTIFY(int64_t containerId, int8_t index);

    // Skills, buffs and positions
    virtual void handle_QUERY_ACTIVE_SKILL_RES(int32_t skillCount, int32_t buffCount);
    virtual void handle_ACTIVE_SKILL_DATA_REQ(int32_t part, int32_t partCount, ActiveSkillData& skills);
    virtual void handle_QUERY_SKILL_PANEL_INFO_RES(int16_t panel, std::vector<std::unique_ptr<SkillPanelInfoBean>>& beans);
    virtual void handle_TARGET_SKILL_BROADCAST_REQ(int8_t casterType, int32_t casterId, int8_t targetType, int32_t targetId, int32_t value1, int32_t value2, int32_t skillId, int32_t skillLevel);
    virtual void handle_SELF_SKILL_BROADCAST_REQ(int8_t casterType, int32_t casterId, int32_t skillId, int32_t skillLevel);
    virtual void handle_GROUND_SKILL_BROADCAST_REQ(int8_t byte1, int32_t value1, int32_t value2, int32_t value3, int32_t value4, int32_t value5);
    virtual void handle_SKILL_BREAK_REQ(int8_t casterType, int32_t casterId, int32_t value);
    virtual void handle_TCP_SKILL_RESULT_REQ(int32_t value1, int32_t value2, int8_t roleType, int32_t roleId, int8_t targetType, int32_t targetId, int32_t x, int32_t y);
    virtual void handle_BUFF_ADD_REQ(std::unique_ptr<Buff>& buff);
    virtual void handle_BUFF_REMOVE_REQ(int64_t iid, int16_t value);
    virtual void handle_BUFF_INFOMATION_RES(int16_t descriptionId, std::unique_ptr<BuffDescription>& description);
    virtual void handle_BUFF_QUERY_RES(int8_t targetType, int32_t targetId, std::vector<std::unique_ptr<Buff>>& buffs);
    virtual void handle_ACTIVITY_SHORTCUT_REQ(int8_t open, int32_t value);
    virtual void handle_SET_POSITION_REQ(int8_t roleType, int32_t roleId, int32_t x, int32_t y);
    virtual void handle_NEXT_LOCATION_REQ(Location& location);

    // Windows, NPC, team and organisation
    virtual void handle_CONFIRM_WINDOW_REQ(int32_t windowId, const std::string& text, std::vector<std::string>& options, int16_t kind);
    virtual void handle_OPEN_THEWINDOW_REQ(int32_t windowType);
    virtual void handle_NPC_WINDOW_RES(int32_t npcId, ServerWindowTemplate& window, std::vector<std::unique_ptr<NpcQuestInfo>>& quests, std::vector<std::unique_ptr<Option>>& options);
    virtual void handle_CLICK_NPC_END_REQ(int32_t value);
    virtual void handle_NOTIFY_TEAM_PUB_INFO_CHANGE_REQ(int32_t key, int32_t value);
    virtual void handle_NOTIFY_FOLLOW_REQ(int32_t playerId, int8_t follow);
    virtual void handle_APPLY_JOIN_ORGANIZATION_REQ(int8_t flag, int32_t playerId);
    virtual void handle_CLEAR_CONFIRM_RES(int8_t flag, int32_t playerId);
    virtual void handle_ORGANIZATION_REMOVE_MEMBER_REQ(int8_t flag, int32_t playerId);
    virtual void handle_ORGANIZATION_SET_MEMBER_ROLE_REQ(int8_t kind, int32_t playerId, int8_t role);
    virtual void handle_TEAM_MEMBER_INFOS_REQ(std::vector<int32_t>& playerIds, const std::string& permissions);
    virtual void handle_GANG_PERMISSION_REQ(int32_t memberId, int32_t permission);
    virtual void handle_GANG_POST_REQ(int32_t memberId, int32_t post);
    virtual void handle_GANG_LIST_REQ(int8_t flag, std::vector<std::unique_ptr<GangPojo>>& gangs);
    virtual void handle_GANG_APPLYLIST_RES(int8_t kind, std::vector<std::unique_ptr<JoinRequest>>& requests);
    virtual void handle_GANG_INTO_SET_RES(int8_t kind, const std::string& text);
    virtual void handle_GANG_MEMBER_REQ(int8_t kind, GangPojo& gang, std::vector<std::unique_ptr<GangMemberPojo>>& members, int32_t totalTribute);
    virtual void handle_ORGANIZATION_QUERY_PLAYER_RES(int8_t kind, std::vector<std::unique_ptr<PlayerBattleAgent>>& players, std::vector<int8_t>& onlineFlags);
    virtual void handle_TEAM_PLAYEY_INFO_RES(int32_t playerId, int32_t level, int32_t trainValue, int8_t state);
    virtual void handle_TEAM_QUERY_PLAYER_RES(int32_t playerId, int32_t hp, const std::string& mapShowName, int32_t x, int32_t y);
    virtual void handle_PLAYER_OFFLINE_REQ(int32_t playerId, int8_t flag);

    // Quests
    virtual void handle_GET_ACCEPTABLE_QUEST_LIST_RES(std::vector<int32_t>& questIds);
    virtual void handle_GET_ACCEPTED_QUEST_LIST_RES(std::vector<int32_t>& questIds);
    virtual void handle_GET_QUEST_INFO_RES(QuestInfo& quest);
    virtual void handle_GET_NPC_QUEST_LIST_RES(std::vector<std::unique_ptr<NpcQuestInfo>>& quests);
    virtual void handle_CHANGE_QUEST_STATE_REQ(int32_t questId, int8_t state);
    virtual void handle_UPDATE_ACCEPTABLE_QUEST_LIST_REQ(std::vector<int32_t>& addedIds, std::vector<int32_t>& removedIds);
    virtual void handle_CHANGE_QUEST_PROCESS_REQ(int32_t questId, std::vector<int32_t>& values);
    virtual void handle_UPDATE_NPC_HEAD_STATE_REQ(std::vector<NpcState>& states);
    virtual void handle_SUBMIT_ITEM_RES(int32_t value, const std::string& text);

    // The warning every default handler prints, for the given protocol name.
    static void warnNotImplemented(const char* protocol);
};
