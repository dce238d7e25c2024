#include "net/EmptyMessageHandler.h"

#include <cstdio>

namespace {

enum class Slot : int {
#define X(NAME, TYPE, PROTOCOL, CALL) NAME,
#include "net/IncomingMessages.def"
#undef X
};

constexpr const char* kProtocolNames[] = {
#define X(NAME, TYPE, PROTOCOL, CALL) PROTOCOL,
#include "net/IncomingMessages.def"
#undef X
};

} // namespace

#define WARN_NOT_IMPLEMENTED(NAME) warnNotImplemented(kProtocolNames[static_cast<int>(Slot::NAME)])

EmptyMessageHandler::~EmptyMessageHandler() = default;

void EmptyMessageHandler::warnNotImplemented(const char* protocol)
{
    std::fprintf(stderr, "警告：客户端没有实现协议 %s 的处理函数\n", protocol);
}

// Login, time and system
void EmptyMessageHandler::handle_TIME_SYNC_REQ(int32_t seqNum, int64_t serverTime) { WARN_NOT_IMPLEMENTED(TIME_SYNC_REQ); }
void EmptyMessageHandler::handle_TIME_SETTING_REQ(int64_t serverTime, int64_t delay) { WARN_NOT_IMPLEMENTED(TIME_SETTING_REQ); }
void EmptyMessageHandler::handle_COLLECTION_IDLE_REQ() { WARN_NOT_IMPLEMENTED(COLLECTION_IDLE_REQ); }
void EmptyMessageHandler::handle_OPERATION_FAIL_RES(const std::string& firstText, const std::string& message) { WARN_NOT_IMPLEMENTED(OPERATION_FAIL_RES); }
void EmptyMessageHandler::handle_SYSTEM_MESSAGE_REQ(const std::string& text, int32_t kind) { WARN_NOT_IMPLEMENTED(SYSTEM_MESSAGE_REQ); }
void EmptyMessageHandler::handle_OFF_LINE_RES(int8_t kind, const std::string& text) { WARN_NOT_IMPLEMENTED(OFF_LINE_RES); }
void EmptyMessageHandler::handle_USER_LOGIN_RES(std::vector<Career>& careers) { WARN_NOT_IMPLEMENTED(USER_LOGIN_RES); }
void EmptyMessageHandler::handle_SDK_USER_LOGIN_RES(std::vector<Career>& careers) { WARN_NOT_IMPLEMENTED(SDK_USER_LOGIN_RES); }

// Mentor, friend, chat and voice
void EmptyMessageHandler::handle_STUDENT_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<RecruitStudentItem>>& items) { WARN_NOT_IMPLEMENTED(STUDENT_LIST_REQ); }
void EmptyMessageHandler::handle_MY_MENTOR_REQ(std::vector<std::unique_ptr<Student>>& mentors) { WARN_NOT_IMPLEMENTED(MY_MENTOR_REQ); }
void EmptyMessageHandler::handle_MY_STUDENT_REQ(std::vector<std::unique_ptr<Student>>& students) { WARN_NOT_IMPLEMENTED(MY_STUDENT_REQ); }
void EmptyMessageHandler::handle_FIRE_STUDENT_REQ(int8_t kind, std::vector<std::unique_ptr<FireStuInfo>>& infos) { WARN_NOT_IMPLEMENTED(FIRE_STUDENT_REQ); }
void EmptyMessageHandler::handle_ONE_MENTOR_REQ(MentorInfo& info) { WARN_NOT_IMPLEMENTED(ONE_MENTOR_REQ); }
void EmptyMessageHandler::handle_FRIEND_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<FriendPojo>>& friends) { WARN_NOT_IMPLEMENTED(FRIEND_LIST_REQ); }
void EmptyMessageHandler::handle_NOTIFY_ONLINE_REQ(int8_t kind, int8_t flag, int32_t playerId) { WARN_NOT_IMPLEMENTED(NOTIFY_ONLINE_REQ); }
void EmptyMessageHandler::handle_VIEW_PLAYERINFO_REQ(PlayerInfoVo& info) { WARN_NOT_IMPLEMENTED(VIEW_PLAYERINFO_REQ); }
void EmptyMessageHandler::handle_BLACK_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<BlackPojo>>& entries) { WARN_NOT_IMPLEMENTED(BLACK_LIST_REQ); }
void EmptyMessageHandler::handle_CHAT_BROADCAST_REQ(std::unique_ptr<ChatMsg>& line) { WARN_NOT_IMPLEMENTED(CHAT_BROADCAST_REQ); }
void EmptyMessageHandler::handle_VOICE_BROADCAST_REQ(VoiceMessage& voice) { WARN_NOT_IMPLEMENTED(VOICE_BROADCAST_REQ); }
void EmptyMessageHandler::handle_VOICE_BROADCAST_WITHOUT_DATA_REQ(VoiceMessage& voice) { WARN_NOT_IMPLEMENTED(VOICE_BROADCAST_WITHOUT_DATA_REQ); }
void EmptyMessageHandler::handle_VOICE_DATA_RES(int32_t soundId, const std::string& text, const std::string& data) { WARN_NOT_IMPLEMENTED(VOICE_DATA_RES); }

// Role list and world entry
void EmptyMessageHandler::handle_GET_PLAYERS_RES(std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& roles) { WARN_NOT_IMPLEMENTED(GET_PLAYERS_RES); }
void EmptyMessageHandler::handle_SELECT_PLAYER_RES(int32_t value) { WARN_NOT_IMPLEMENTED(SELECT_PLAYER_RES); }
void EmptyMessageHandler::handle_DELETE_PLAYER_RES(int32_t playerId, OpRes& result) { WARN_NOT_IMPLEMENTED(DELETE_PLAYER_RES); }
void EmptyMessageHandler::handle_ENTER_WORLD_RES(Location& location) { WARN_NOT_IMPLEMENTED(ENTER_WORLD_RES); }
void EmptyMessageHandler::handle_ENTER_GAME_RES(const std::string& showName, std::vector<std::unique_ptr<ClientNPC>>& npcs, const std::string& questStates, int8_t mapType) { WARN_NOT_IMPLEMENTED(ENTER_GAME_RES); }
void EmptyMessageHandler::handle_NOTIFY_BATTLE_AGENT_REQ(PlayerBattleAgent& agent) { WARN_NOT_IMPLEMENTED(NOTIFY_BATTLE_AGENT_REQ); }
void EmptyMessageHandler::handle_QUERY_TOPOLOGICALDIAGRAM_RES(std::vector<std::string>& names, std::vector<std::string>& secondNames, const std::string& linkCounts, std::vector<int16_t>& links) { WARN_NOT_IMPLEMENTED(QUERY_TOPOLOGICALDIAGRAM_RES); }

// Map presence and movement
void EmptyMessageHandler::handle_AROUND_CHANGE_REQ(AroundChange& change) { WARN_NOT_IMPLEMENTED(AROUND_CHANGE_REQ); }
void EmptyMessageHandler::handle_SELF_CHANGE_REQ(std::vector<std::unique_ptr<FieldChangeEvent>>& events) { WARN_NOT_IMPLEMENTED(SELF_CHANGE_REQ); }
void EmptyMessageHandler::handle_NPC_CHANGE_REQ(std::vector<int32_t>& hideIds, std::vector<int32_t>& showIds) { WARN_NOT_IMPLEMENTED(NPC_CHANGE_REQ); }
void EmptyMessageHandler::handle_FLOAT_NUMBER_NOTIFY_REQ(int8_t roleType, int32_t roleId, int32_t number, int8_t kind) { WARN_NOT_IMPLEMENTED(FLOAT_NUMBER_NOTIFY_REQ); }
void EmptyMessageHandler::handle_DESTINE_TIME_CHANGED_REQ(int8_t roleType, int32_t roleId, int64_t arrivalTime) { WARN_NOT_IMPLEMENTED(DESTINE_TIME_CHANGED_REQ); }
void EmptyMessageHandler::handle_AROUND_FIELD_CHANGE_REQ(std::vector<std::unique_ptr<FieldChangeEvent>>& events) { WARN_NOT_IMPLEMENTED(AROUND_FIELD_CHANGE_REQ); }
void EmptyMessageHandler::handle_MOVETRACE_NOTIFY_REQ(MoveTrace4Client& trace) { WARN_NOT_IMPLEMENTED(MOVETRACE_NOTIFY_REQ); }
void EmptyMessageHandler::handle_MOVE_TO_REQ(Location& location) { WARN_NOT_IMPLEMENTED(MOVE_TO_REQ); }
void EmptyMessageHandler::handle_NPC_ENTER_GAME_REQ(ClientNPC& npc, int8_t questState) { WARN_NOT_IMPLEMENTED(NPC_ENTER_GAME_REQ); }
void EmptyMessageHandler::handle_NPC_LEAVE_GAME_REQ(int32_t npcId) { WARN_NOT_IMPLEMENTED(NPC_LEAVE_GAME_REQ); }
void EmptyMessageHandler::handle_MONSTER_DIE_REQ(int8_t roleType, int32_t roleId, int8_t killerType, int32_t killerId) { WARN_NOT_IMPLEMENTED(MONSTER_DIE_REQ); }
void EmptyMessageHandler::handle_MONSTER_POSITION_RES(std::vector<int16_t>& xs, std::vector<int16_t>& ys) { WARN_NOT_IMPLEMENTED(MONSTER_POSITION_RES); }

// Items and drops
void EmptyMessageHandler::handle_QUERY_ARTICLE_RES(Article& article) { WARN_NOT_IMPLEMENTED(QUERY_ARTICLE_RES); }
void EmptyMessageHandler::handle_QUERY_EQUIPMENT_RES(EquipArticle& article) { WARN_NOT_IMPLEMENTED(QUERY_EQUIPMENT_RES); }
void EmptyMessageHandler::handle_QUERY_USEABLEITEM_RES(UseableArticle& article) { WARN_NOT_IMPLEMENTED(QUERY_USEABLEITEM_RES); }
void EmptyMessageHandler::handle_QUERY_KNAPSACK_RES(int8_t container, std::vector<int64_t>& itemIds) { WARN_NOT_IMPLEMENTED(QUERY_KNAPSACK_RES); }
void EmptyMessageHandler::handle_MULTI_ITEM_INFO_RES(int8_t kind, std::vector<std::unique_ptr<Item>>& items) { WARN_NOT_IMPLEMENTED(MULTI_ITEM_INFO_RES); }
void EmptyMessageHandler::handle_MULTI_EQUIPMENT_ITEM_INFO_RES(int8_t kind, std::vector<std::unique_ptr<EquipItem>>& items) { WARN_NOT_IMPLEMENTED(MULTI_EQUIPMENT_ITEM_INFO_RES); }
void EmptyMessageHandler::handle_DELETE_ITEM_NOTIFY_REQ(std::vector<int64_t>& itemIds) { WARN_NOT_IMPLEMENTED(DELETE_ITEM_NOTIFY_REQ); }
void EmptyMessageHandler::handle_GET_EQUIPTABLE_RES(int32_t playerId, std::vector<int64_t>& itemIds) { WARN_NOT_IMPLEMENTED(GET_EQUIPTABLE_RES); }
void EmptyMessageHandler::handle_GET_NEW_NBTHING_REQ(int64_t itemId, int32_t index, int32_t iconId, int8_t colorType, const std::string& name, const std::string& description, int8_t kind) { WARN_NOT_IMPLEMENTED(GET_NEW_NBTHING_REQ); }
void EmptyMessageHandler::handle_KNAPSACK_CELL_NOTIFY_REQ(int8_t container, int32_t index, int64_t itemId) { WARN_NOT_IMPLEMENTED(KNAPSACK_CELL_NOTIFY_REQ); }
void EmptyMessageHandler::handle_USE_ITEM_RES(int32_t articleId, int8_t result) { WARN_NOT_IMPLEMENTED(USE_ITEM_RES); }
void EmptyMessageHandler::handle_UNLOCK_KNAPSACK_CELL_REQ(int8_t container, int16_t firstIndex, int32_t cellCount, int32_t seconds, std::vector<int16_t>& prices) { WARN_NOT_IMPLEMENTED(UNLOCK_KNAPSACK_CELL_REQ); }
void EmptyMessageHandler::handle_DROP_ITEM_CONTAINER_ADD_NOTIFY(int64_t containerId, int64_t x, int64_t y, int8_t copyright, std::vector<std::unique_ptr<DropItem>>& items) { WARN_NOT_IMPLEMENTED(DROP_ITEM_CONTAINER_ADD_NOTIFY); }
void EmptyMessageHandler::handle_DROP_ITEM_DEL_NOTIFY(int64_t containerId, int8_t index) { WARN_NOT_IMPLEMENTED(DROP_ITEM_DEL_NOTIFY); }

// Skills, buffs and positions
void EmptyMessageHandler::handle_QUERY_ACTIVE_SKILL_RES(int32_t skillCount, int32_t buffCount) { WARN_NOT_IMPLEMENTED(QUERY_ACTIVE_SKILL_RES); }
void EmptyMessageHandler::handle_ACTIVE_SKILL_DATA_REQ(int32_t part, int32_t partCount, ActiveSkillData& skills) { WARN_NOT_IMPLEMENTED(ACTIVE_SKILL_DATA_REQ); }
void EmptyMessageHandler::handle_QUERY_SKILL_PANEL_INFO_RES(int16_t panel, std::vector<std::unique_ptr<SkillPanelInfoBean>>& beans) { WARN_NOT_IMPLEMENTED(QUERY_SKILL_PANEL_INFO_RES); }
void EmptyMessageHandler::handle_TARGET_SKILL_BROADCAST_REQ(int8_t casterType, int32_t casterId, int8_t targetType, int32_t targetId, int32_t value1, int32_t value2, int32_t skillId, int32_t skillLevel) { WARN_NOT_IMPLEMENTED(TARGET_SKILL_BROADCAST_REQ); }
void EmptyMessageHandler::handle_SELF_SKILL_BROADCAST_REQ(int8_t casterType, int32_t casterId, int32_t skillId, int32_t skillLevel) { WARN_NOT_IMPLEMENTED(SELF_SKILL_BROADCAST_REQ); }
void EmptyMessageHandler::handle_GROUND_SKILL_BROADCAST_REQ(int8_t byte1, int32_t value1, int32_t value2, int32_t value3, int32_t value4, int32_t value5) { WARN_NOT_IMPLEMENTED(GROUND_SKILL_BROADCAST_REQ); }
void EmptyMessageHandler::handle_SKILL_BREAK_REQ(int8_t casterType, int32_t casterId, int32_t value) { WARN_NOT_IMPLEMENTED(SKILL_BREAK_REQ); }
void EmptyMessageHandler::handle_TCP_SKILL_RESULT_REQ(int32_t value1, int32_t value2, int8_t roleType, int32_t roleId, int8_t targetType, int32_t targetId, int32_t x, int32_t y) { WARN_NOT_IMPLEMENTED(TCP_SKILL_RESULT_REQ); }
void EmptyMessageHandler::handle_BUFF_ADD_REQ(std::unique_ptr<Buff>& buff) { WARN_NOT_IMPLEMENTED(BUFF_ADD_REQ); }
void EmptyMessageHandler::handle_BUFF_REMOVE_REQ(int64_t iid, int16_t value) { WARN_NOT_IMPLEMENTED(BUFF_REMOVE_REQ); }
void EmptyMessageHandler::handle_BUFF_INFOMATION_RES(int16_t descriptionId, std::unique_ptr<BuffDescription>& description) { WARN_NOT_IMPLEMENTED(BUFF_INFOMATION_RES); }
void EmptyMessageHandler::handle_BUFF_QUERY_RES(int8_t targetType, int32_t targetId, std::vector<std::unique_ptr<Buff>>& buffs) { WARN_NOT_IMPLEMENTED(BUFF_QUERY_RES); }
void EmptyMessageHandler::handle_ACTIVITY_SHORTCUT_REQ(int8_t open, int32_t value) { WARN_NOT_IMPLEMENTED(ACTIVITY_SHORTCUT_REQ); }
void EmptyMessageHandler::handle_SET_POSITION_REQ(int8_t roleType, int32_t roleId, int32_t x, int32_t y) { WARN_NOT_IMPLEMENTED(SET_POSITION_REQ); }
void EmptyMessageHandler::handle_NEXT_LOCATION_REQ(Location& location) { WARN_NOT_IMPLEMENTED(NEXT_LOCATION_REQ); }

// Windows, NPC, team and organisation
void EmptyMessageHandler::handle_CONFIRM_WINDOW_REQ(int32_t windowId, const std::string& text, std::vector<std::string>& options, int16_t kind) { WARN_NOT_IMPLEMENTED(CONFIRM_WINDOW_REQ); }
void EmptyMessageHandler::handle_OPEN_THEWINDOW_REQ(int32_t windowType) { WARN_NOT_IMPLEMENTED(OPEN_THEWINDOW_REQ); }
void EmptyMessageHandler::handle_NPC_WINDOW_RES(int32_t npcId, ServerWindowTemplate& window, std::vector<std::unique_ptr<NpcQuestInfo>>& quests, std::vector<std::unique_ptr<Option>>& options) { WARN_NOT_IMPLEMENTED(NPC_WINDOW_RES); }
void EmptyMessageHandler::handle_CLICK_NPC_END_REQ(int32_t value) { WARN_NOT_IMPLEMENTED(CLICK_NPC_END_REQ); }
void EmptyMessageHandler::handle_NOTIFY_TEAM_PUB_INFO_CHANGE_REQ(int32_t key, int32_t value) { WARN_NOT_IMPLEMENTED(NOTIFY_TEAM_PUB_INFO_CHANGE_REQ); }
void EmptyMessageHandler::handle_NOTIFY_FOLLOW_REQ(int32_t playerId, int8_t follow) { WARN_NOT_IMPLEMENTED(NOTIFY_FOLLOW_REQ); }
void EmptyMessageHandler::handle_APPLY_JOIN_ORGANIZATION_REQ(int8_t flag, int32_t playerId) { WARN_NOT_IMPLEMENTED(APPLY_JOIN_ORGANIZATION_REQ); }
void EmptyMessageHandler::handle_CLEAR_CONFIRM_RES(int8_t flag, int32_t playerId) { WARN_NOT_IMPLEMENTED(CLEAR_CONFIRM_RES); }
void EmptyMessageHandler::handle_ORGANIZATION_REMOVE_MEMBER_REQ(int8_t flag, int32_t playerId) { WARN_NOT_IMPLEMENTED(ORGANIZATION_REMOVE_MEMBER_REQ); }
void EmptyMessageHandler::handle_ORGANIZATION_SET_MEMBER_ROLE_REQ(int8_t kind, int32_t playerId, int8_t role) { WARN_NOT_IMPLEMENTED(ORGANIZATION_SET_MEMBER_ROLE_REQ); }
void EmptyMessageHandler::handle_TEAM_MEMBER_INFOS_REQ(std::vector<int32_t>& playerIds, const std::string& permissions) { WARN_NOT_IMPLEMENTED(TEAM_MEMBER_INFOS_REQ); }
void EmptyMessageHandler::handle_GANG_PERMISSION_REQ(int32_t memberId, int32_t permission) { WARN_NOT_IMPLEMENTED(GANG_PERMISSION_REQ); }
void EmptyMessageHandler::handle_GANG_POST_REQ(int32_t memberId, int32_t post) { WARN_NOT_IMPLEMENTED(GANG_POST_REQ); }
void EmptyMessageHandler::handle_GANG_LIST_REQ(int8_t flag, std::vector<std::unique_ptr<GangPojo>>& gangs) { WARN_NOT_IMPLEMENTED(GANG_LIST_REQ); }
void EmptyMessageHandler::handle_GANG_APPLYLIST_RES(int8_t kind, std::vector<std::unique_ptr<JoinRequest>>& requests) { WARN_NOT_IMPLEMENTED(GANG_APPLYLIST_RES); }
void EmptyMessageHandler::handle_GANG_INTO_SET_RES(int8_t kind, const std::string& text) { WARN_NOT_IMPLEMENTED(GANG_INTO_SET_RES); }
void EmptyMessageHandler::handle_GANG_MEMBER_REQ(int8_t kind, GangPojo& gang, std::vector<std::unique_ptr<GangMemberPojo>>& members, int32_t totalTribute) { WARN_NOT_IMPLEMENTED(GANG_MEMBER_REQ); }
void EmptyMessageHandler::handle_ORGANIZATION_QUERY_PLAYER_RES(int8_t kind, std::vector<std::unique_ptr<PlayerBattleAgent>>& players, std::vector<int8_t>& onlineFlags) { WARN_NOT_IMPLEMENTED(ORGANIZATION_QUERY_PLAYER_RES); }
void EmptyMessageHandler::handle_TEAM_PLAYEY_INFO_RES(int32_t playerId, int32_t level, int32_t trainValue, int8_t state) { WARN_NOT_IMPLEMENTED(TEAM_PLAYEY_INFO_RES); }
void EmptyMessageHandler::handle_TEAM_QUERY_PLAYER_RES(int32_t playerId, int32_t hp, const std::string& mapShowName, int32_t x, int32_t y) { WARN_NOT_IMPLEMENTED(TEAM_QUERY_PLAYER_RES); }
void EmptyMessageHandler::handle_PLAYER_OFFLINE_REQ(int32_t playerId, int8_t flag) { WARN_NOT_IMPLEMENTED(PLAYER_OFFLINE_REQ); }

// Quests
void EmptyMessageHandler::handle_GET_ACCEPTABLE_QUEST_LIST_RES(std::vector<int32_t>& questIds) { WARN_NOT_IMPLEMENTED(GET_ACCEPTABLE_QUEST_LIST_RES); }
void EmptyMessageHandler::handle_GET_ACCEPTED_QUEST_LIST_RES(std::vector<int32_t>& questIds) { WARN_NOT_IMPLEMENTED(GET_ACCEPTED_QUEST_LIST_RES); }
void EmptyMessageHandler::handle_GET_QUEST_INFO_RES(QuestInfo& quest) { WARN_NOT_IMPLEMENTED(GET_QUEST_INFO_RES); }
void EmptyMessageHandler::handle_GET_NPC_QUEST_LIST_RES(std::vector<std::unique_ptr<NpcQuestInfo>>& quests) { WARN_NOT_IMPLEMENTED(GET_NPC_QUEST_LIST_RES); }
void EmptyMessageHandler::handle_CHANGE_QUEST_STATE_REQ(int32_t questId, int8_t state) { WARN_NOT_IMPLEMENTED(CHANGE_QUEST_STATE_REQ); }
void EmptyMessageHandler::handle_UPDATE_ACCEPTABLE_QUEST_LIST_REQ(std::vector<int32_t>& addedIds, std::vector<int32_t>& removedIds) { WARN_NOT_IMPLEMENTED(UPDATE_ACCEPTABLE_QUEST_LIST_REQ); }
void EmptyMessageHandler::handle_CHANGE_QUEST_PROCESS_REQ(int32_t questId, std::vector<int32_t>& values) { WARN_NOT_IMPLEMENTED(CHANGE_QUEST_PROCESS_REQ); }
void EmptyMessageHandler::handle_UPDATE_NPC_HEAD_STATE_REQ(std::vector<NpcState>& states) { WARN_NOT_IMPLEMENTED(UPDATE_NPC_HEAD_STATE_REQ); }
void EmptyMessageHandler::handle_SUBMIT_ITEM_RES(int32_t value, const std::string& text) { WARN_NOT_IMPLEMENTED(SUBMIT_ITEM_RES); }
