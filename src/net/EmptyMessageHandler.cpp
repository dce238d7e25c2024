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

// Pets
void EmptyMessageHandler::handle_PET_QUERY_ALL_RES(std::vector<int32_t>& petIds) { WARN_NOT_IMPLEMENTED(PET_QUERY_ALL_RES); }
void EmptyMessageHandler::handle_PET_QUERY_DATA_RES(int8_t operation, int32_t ownerId, std::vector<std::unique_ptr<Pet>>& pets, std::vector<PetSkillPojo>& skills) { WARN_NOT_IMPLEMENTED(PET_QUERY_DATA_RES); }
void EmptyMessageHandler::handle_PET_CHANGE_REQ(int32_t petId, std::vector<std::unique_ptr<FieldChangeEvent>>& changes) { WARN_NOT_IMPLEMENTED(PET_CHANGE_REQ); }
void EmptyMessageHandler::handle_PET_OPERATION_RES(int32_t showPetId, int32_t summonedPetId, int32_t possessionPetId) { WARN_NOT_IMPLEMENTED(PET_OPERATION_RES); }
void EmptyMessageHandler::handle_PET_RENAME_RES(int32_t petId, const std::string& name) { WARN_NOT_IMPLEMENTED(PET_RENAME_RES); }
void EmptyMessageHandler::handle_PET_AUTOFEED_SETTING_RES(int8_t automatic, int8_t secondFlag, int32_t percentage, int8_t fourthFlag) { WARN_NOT_IMPLEMENTED(PET_AUTOFEED_SETTING_RES); }
void EmptyMessageHandler::handle_PET_SET_ACTION_MODE_RES(int32_t petId, int8_t mode) { WARN_NOT_IMPLEMENTED(PET_SET_ACTION_MODE_RES); }
void EmptyMessageHandler::handle_PET_SKILL_LEVELUP_DATA_RES(std::vector<std::unique_ptr<SkillLevelUpData>>& conditions) { WARN_NOT_IMPLEMENTED(PET_SKILL_LEVELUP_DATA_RES); }
void EmptyMessageHandler::handle_PET_NURTURE_RES() { WARN_NOT_IMPLEMENTED(PET_NURTURE_RES); }
void EmptyMessageHandler::handle_PET_SKILL_NURTURE_RES() { WARN_NOT_IMPLEMENTED(PET_SKILL_NURTURE_RES); }
void EmptyMessageHandler::handle_PET_REMOVE_NOTIFY_REQ(int32_t petId) { WARN_NOT_IMPLEMENTED(PET_REMOVE_NOTIFY_REQ); }
void EmptyMessageHandler::handle_PET_SKILL_INFO_REQ(int32_t petId, int8_t index, PetSkillPojo& skill) { WARN_NOT_IMPLEMENTED(PET_SKILL_INFO_REQ); }
void EmptyMessageHandler::handle_PET_SKILL_LOCK_NOTIFY_REQ(int32_t petId, int8_t index, int8_t lockFlag) { WARN_NOT_IMPLEMENTED(PET_SKILL_LOCK_NOTIFY_REQ); }
void EmptyMessageHandler::handle_PET_TRAIN_RULES_RES(std::vector<std::unique_ptr<PetSuccinctOperation>>& rules) { WARN_NOT_IMPLEMENTED(PET_TRAIN_RULES_RES); }

// Forging, equipment and bag
void EmptyMessageHandler::handle_QUERY_ENHANCE_DATA_RES(std::vector<std::unique_ptr<OutfitEnhanceData>>& enhance, std::vector<std::unique_ptr<EquipmentRebuildData>>& rebuild, std::vector<std::unique_ptr<EquipmentRefiningData>>& refining) { WARN_NOT_IMPLEMENTED(QUERY_ENHANCE_DATA_RES); }
void EmptyMessageHandler::handle_QUERY_OUTFIT_CURRENT_RES(int64_t equipmentId, int8_t operation, const std::string& description) { WARN_NOT_IMPLEMENTED(QUERY_OUTFIT_CURRENT_RES); }
void EmptyMessageHandler::handle_QUERY_OUTFIT_PREVIEW_RES(int64_t equipmentId, int8_t operation, int64_t previewId, const std::string& description, const std::string& previewDescription) { WARN_NOT_IMPLEMENTED(QUERY_OUTFIT_PREVIEW_RES); }
void EmptyMessageHandler::handle_OUTFIT_UPDATE_RES(int8_t operation, int64_t itemId, const std::string& description, int8_t result) { WARN_NOT_IMPLEMENTED(OUTFIT_UPDATE_RES); }
void EmptyMessageHandler::handle_OUTFIT_SCORE_OPENHOLE_VIEW_RES(int64_t equipmentId, int32_t valueD, int32_t valueE, int8_t valueA, int8_t valueX, int8_t valueC) { WARN_NOT_IMPLEMENTED(OUTFIT_SCORE_OPENHOLE_VIEW_RES); }
void EmptyMessageHandler::handle_SEND_EQUIPMENT_ISREPAIR_REQ(int8_t flag) { WARN_NOT_IMPLEMENTED(SEND_EQUIPMENT_ISREPAIR_REQ); }
void EmptyMessageHandler::handle_QUERY_ARTICLE_DESCRIPTION_RES(int32_t articleId, const std::string& description) { WARN_NOT_IMPLEMENTED(QUERY_ARTICLE_DESCRIPTION_RES); }
void EmptyMessageHandler::handle_FUSION_OPERATE_RES(const std::string& newItems, const std::string& text) { WARN_NOT_IMPLEMENTED(FUSION_OPERATE_RES); }
void EmptyMessageHandler::handle_NOTIFY_EXTEND_PACKAGE_REQ(int8_t container, int16_t firstCell, int16_t cellCount) { WARN_NOT_IMPLEMENTED(NOTIFY_EXTEND_PACKAGE_REQ); }
void EmptyMessageHandler::handle_EQUIP_RESOLVE_RES(std::vector<std::unique_ptr<EquipResolveData>>& entries) { WARN_NOT_IMPLEMENTED(EQUIP_RESOLVE_RES); }

// Shops, stalls and player shops
void EmptyMessageHandler::handle_SHOP_GET_CARGO_LIST_RES(int32_t shopId, int8_t flag, std::vector<std::unique_ptr<GameCommodity>>& goods) { WARN_NOT_IMPLEMENTED(SHOP_GET_CARGO_LIST_RES); }
void EmptyMessageHandler::handle_MORAL_SHOP_CARGO_LIST_RES(int32_t shopId, int8_t flag, int32_t fortune, int32_t extraValue, int32_t refreshCost, std::vector<std::unique_ptr<GameCommodity>>& goods) { WARN_NOT_IMPLEMENTED(MORAL_SHOP_CARGO_LIST_RES); }
void EmptyMessageHandler::handle_NEW1_MORAL_SHOP_CARGO_LIST_RES(int32_t shopId, int8_t flag, int32_t fortune, int32_t extraValue, int32_t refreshCost, std::vector<std::unique_ptr<GameCommodity>>& goods) { WARN_NOT_IMPLEMENTED(NEW1_MORAL_SHOP_CARGO_LIST_RES); }
void EmptyMessageHandler::handle_MORAL_STANDING_NOTIFY_REQ(int32_t fortune) { WARN_NOT_IMPLEMENTED(MORAL_STANDING_NOTIFY_REQ); }
void EmptyMessageHandler::handle_SHOP_BUY_GOODS_RES(int32_t shopId, const std::string& text, int32_t value1, int8_t result, int32_t value2) { WARN_NOT_IMPLEMENTED(SHOP_BUY_GOODS_RES); }
void EmptyMessageHandler::handle_SHOP_ITEM_DETAIL_QUERY_RES(int64_t commodityId, const std::string& text) { WARN_NOT_IMPLEMENTED(SHOP_ITEM_DETAIL_QUERY_RES); }
void EmptyMessageHandler::handle_SHOP_DELETE_GOODS_REQ(int32_t shopId, std::vector<int64_t>& commodityIds) { WARN_NOT_IMPLEMENTED(SHOP_DELETE_GOODS_REQ); }
void EmptyMessageHandler::handle_SHOP_WINDOW_INFO_NPC_REQ(int32_t shopId, const std::string& shopName, int8_t secret, int8_t payOrder, int32_t articleId, const std::string& currencyArticleName, int32_t iconId) { WARN_NOT_IMPLEMENTED(SHOP_WINDOW_INFO_NPC_REQ); }
void EmptyMessageHandler::handle_GOLD_INGOT_SHOP_OPEN_RES(const std::string& text) { WARN_NOT_IMPLEMENTED(GOLD_INGOT_SHOP_OPEN_RES); }
void EmptyMessageHandler::handle_DIRECT_COMMODITY_RES(int32_t id, std::vector<std::unique_ptr<GameCommodity>>& goods) { WARN_NOT_IMPLEMENTED(DIRECT_COMMODITY_RES); }
void EmptyMessageHandler::handle_PLAYER_ITEM_UPDATE_ON_STALL_RES(int8_t kind, StallItem& item) { WARN_NOT_IMPLEMENTED(PLAYER_ITEM_UPDATE_ON_STALL_RES); }
void EmptyMessageHandler::handle_PLAYER_STALL_STATE_NOTIFY_REQ(const std::string& title, int8_t state) { WARN_NOT_IMPLEMENTED(PLAYER_STALL_STATE_NOTIFY_REQ); }
void EmptyMessageHandler::handle_CHECK_PLAYER_STALL_ITEMS_RES(int32_t ownerId, const std::string& title, std::vector<std::unique_ptr<StallItem>>& goods, std::vector<std::unique_ptr<StallItem>>& pets) { WARN_NOT_IMPLEMENTED(CHECK_PLAYER_STALL_ITEMS_RES); }
void EmptyMessageHandler::handle_PLAYER_SHOP_GET_CARGO_LIST_RES(int32_t shopId, const std::string& shopName, int64_t ownerId, const std::string& ownerName, std::vector<std::unique_ptr<GameCommodity>>& goods) { WARN_NOT_IMPLEMENTED(PLAYER_SHOP_GET_CARGO_LIST_RES); }
void EmptyMessageHandler::handle_PLAYER_SHOP_LIST_RES(int16_t page, int16_t pageCount, std::vector<std::unique_ptr<PlayerStoreCount>>& shops) { WARN_NOT_IMPLEMENTED(PLAYER_SHOP_LIST_RES); }
void EmptyMessageHandler::handle_MY_SHOP_LIST_RES(std::vector<std::unique_ptr<PlayerStoreCount>>& shops) { WARN_NOT_IMPLEMENTED(MY_SHOP_LIST_RES); }
void EmptyMessageHandler::handle_CREATE_SHOP_RES(int16_t value1, int32_t value2) { WARN_NOT_IMPLEMENTED(CREATE_SHOP_RES); }
void EmptyMessageHandler::handle_MY_SHOP_VIEW_RES(int16_t value1, int16_t value2, int32_t value3, int32_t value4, PlayerStoreCount& shop) { WARN_NOT_IMPLEMENTED(MY_SHOP_VIEW_RES); }
void EmptyMessageHandler::handle_QUERY_PLAYER_SHOP_COMMODITY_RES(int32_t value, int8_t container, std::vector<std::unique_ptr<RealItemCommodity>>& commodities) { WARN_NOT_IMPLEMENTED(QUERY_PLAYER_SHOP_COMMODITY_RES); }
void EmptyMessageHandler::handle_EDIT_PLAYER_SHOP_COMMODITY_RES(int8_t result, const std::string& text, int64_t itemId, int32_t price) { WARN_NOT_IMPLEMENTED(EDIT_PLAYER_SHOP_COMMODITY_RES); }
void EmptyMessageHandler::handle_MY_SHOP_EDIT_RES(int8_t result, const std::string& text) { WARN_NOT_IMPLEMENTED(MY_SHOP_EDIT_RES); }
void EmptyMessageHandler::handle_MY_SHOP_MONEY_OPERATE_RES(int8_t result, const std::string& text) { WARN_NOT_IMPLEMENTED(MY_SHOP_MONEY_OPERATE_RES); }
void EmptyMessageHandler::handle_MY_SHOP_OPERATE_RES(int8_t result, const std::string& text) { WARN_NOT_IMPLEMENTED(MY_SHOP_OPERATE_RES); }
void EmptyMessageHandler::handle_PLAYER_SHOP_COMMODITY_UPDATE_RES(int64_t commodityId, int16_t count) { WARN_NOT_IMPLEMENTED(PLAYER_SHOP_COMMODITY_UPDATE_RES); }

// Mail, welfare, gift codes and guide
void EmptyMessageHandler::handle_PLAYER_SEND_MAIL_RES(int8_t result, const std::string& text) { WARN_NOT_IMPLEMENTED(PLAYER_SEND_MAIL_RES); }
void EmptyMessageHandler::handle_GET_MAIL_LIST_RES(int8_t value, std::vector<std::unique_ptr<ClientMail>>& mails) { WARN_NOT_IMPLEMENTED(GET_MAIL_LIST_RES); }
void EmptyMessageHandler::handle_GET_MAIL_INFO_RES(const std::string& mailId, const std::string& content, std::vector<std::unique_ptr<ClientTradeItem>>& annexes) { WARN_NOT_IMPLEMENTED(GET_MAIL_INFO_RES); }
void EmptyMessageHandler::handle_GET_MAIL_ANNEX_RES(const std::string& mailId, int8_t annexState) { WARN_NOT_IMPLEMENTED(GET_MAIL_ANNEX_RES); }
void EmptyMessageHandler::handle_MAIL_DELETE_ALL_READ_RES(std::vector<std::string>& mailIds) { WARN_NOT_IMPLEMENTED(MAIL_DELETE_ALL_READ_RES); }
void EmptyMessageHandler::handle_GET_WELFARE_LIST_RES(int8_t flag, std::vector<std::unique_ptr<Welfare>>& welfares, const std::string& states) { WARN_NOT_IMPLEMENTED(GET_WELFARE_LIST_RES); }
void EmptyMessageHandler::handle_GET_WELFARE_AWARD_RES(const std::string& key, int8_t state) { WARN_NOT_IMPLEMENTED(GET_WELFARE_AWARD_RES); }
void EmptyMessageHandler::handle_UPDATE_WELFARE_STATE_REQ(std::vector<std::string>& keys, const std::string& states) { WARN_NOT_IMPLEMENTED(UPDATE_WELFARE_STATE_REQ); }
void EmptyMessageHandler::handle_SUBMIT_ACTIVE_CODE_RES(int8_t result, const std::string& text) { WARN_NOT_IMPLEMENTED(SUBMIT_ACTIVE_CODE_RES); }
void EmptyMessageHandler::handle_SYSTEM_OPERATER_RES(int32_t operation, const std::string& value) { WARN_NOT_IMPLEMENTED(SYSTEM_OPERATER_RES); }
void EmptyMessageHandler::handle_TRIGGER_CLIENT_EVENT_RES(std::vector<std::unique_ptr<TriggerEventInfo>>& events, int64_t defaultState) { WARN_NOT_IMPLEMENTED(TRIGGER_CLIENT_EVENT_RES); }

// Trade and exchange
void EmptyMessageHandler::handle_SEND_TRANSACTION_RES(int64_t partnerId, const std::string& text, int32_t value) { WARN_NOT_IMPLEMENTED(SEND_TRANSACTION_RES); }
void EmptyMessageHandler::handle_NOTIFY_TRANSACTION_REQ(int32_t seqNum, int32_t inviterId, const std::string& text) { WARN_NOT_IMPLEMENTED(NOTIFY_TRANSACTION_REQ); }
void EmptyMessageHandler::handle_ADD_TRANSACTION_ITEM_RES(int32_t value1, const std::string& text, int64_t value2, int8_t byte1, int8_t byte2, int32_t value3, int16_t short1, int64_t value4, int32_t value5, int32_t value6) { WARN_NOT_IMPLEMENTED(ADD_TRANSACTION_ITEM_RES); }
void EmptyMessageHandler::handle_DEL_TRANSACTION_ITEM_RES(int32_t value1, int64_t itemId, int8_t byte1) { WARN_NOT_IMPLEMENTED(DEL_TRANSACTION_ITEM_RES); }
void EmptyMessageHandler::handle_CHANGE_TRANSACTION_STATE_RES(int32_t value1, int64_t value2, int8_t state) { WARN_NOT_IMPLEMENTED(CHANGE_TRANSACTION_STATE_RES); }
void EmptyMessageHandler::handle_TRANSACTION_RESULT_NOTIFY(int64_t value, int8_t result, const std::string& text) { WARN_NOT_IMPLEMENTED(TRANSACTION_RESULT_NOTIFY); }
void EmptyMessageHandler::handle_GET_ALL_BOURSE_ORDER_RES(std::vector<std::unique_ptr<BourseBuyOrder>>& buys, std::vector<std::unique_ptr<BourseSellOrder>>& sells) { WARN_NOT_IMPLEMENTED(GET_ALL_BOURSE_ORDER_RES); }
void EmptyMessageHandler::handle_GET_MY_ORDER_RES(std::vector<std::unique_ptr<BourseBuyOrder>>& buys, std::vector<std::unique_ptr<BourseSellOrder>>& sells) { WARN_NOT_IMPLEMENTED(GET_MY_ORDER_RES); }
void EmptyMessageHandler::handle_CANCEL_MY_ORDER_RES(int8_t result, int8_t value, int64_t orderId) { WARN_NOT_IMPLEMENTED(CANCEL_MY_ORDER_RES); }
void EmptyMessageHandler::handle_ADD_ORDER_RES(int8_t result, const std::string& text) { WARN_NOT_IMPLEMENTED(ADD_ORDER_RES); }
void EmptyMessageHandler::handle_GET_SELL_ORDER_RES(int8_t value1, int16_t page, int16_t pageCount, int32_t value2, std::vector<std::unique_ptr<SellOrder>>& orders) { WARN_NOT_IMPLEMENTED(GET_SELL_ORDER_RES); }
void EmptyMessageHandler::handle_ADD_SELL_ORDER_RES(int8_t result, const std::string& text) { WARN_NOT_IMPLEMENTED(ADD_SELL_ORDER_RES); }
void EmptyMessageHandler::handle_BUY_SELL_ORDER_RES(int8_t result, const std::string& text) { WARN_NOT_IMPLEMENTED(BUY_SELL_ORDER_RES); }
void EmptyMessageHandler::handle_SUPER_EXCHANGE_INFO_RES(const std::string& endTime) { WARN_NOT_IMPLEMENTED(SUPER_EXCHANGE_INFO_RES); }
void EmptyMessageHandler::handle_SUPER_EXCHANGE_INFO_NOTIFY_REQ(std::vector<std::unique_ptr<ArticleElement>>& first, std::vector<std::unique_ptr<ArticleElement>>& second, int16_t short1, int8_t byte1, int32_t value, int8_t byte2, int8_t byte3, int8_t byte4) { WARN_NOT_IMPLEMENTED(SUPER_EXCHANGE_INFO_NOTIFY_REQ); }

// Titles, ranks, battlefields and instances
void EmptyMessageHandler::handle_GET_PLAYER_TITLES_RES(std::vector<std::unique_ptr<PlayerTitle>>& titles) { WARN_NOT_IMPLEMENTED(GET_PLAYER_TITLES_RES); }
void EmptyMessageHandler::handle_GET_TITLE_DATA_RES(std::vector<std::unique_ptr<TitleData>>& titles) { WARN_NOT_IMPLEMENTED(GET_TITLE_DATA_RES); }
void EmptyMessageHandler::handle_UPDATE_CUR_TITLE_RES(int32_t shownId, int32_t attributeId) { WARN_NOT_IMPLEMENTED(UPDATE_CUR_TITLE_RES); }
void EmptyMessageHandler::handle_GET_BASIC_TITLES_DATA_RES(std::vector<std::unique_ptr<TitleData>>& titles) { WARN_NOT_IMPLEMENTED(GET_BASIC_TITLES_DATA_RES); }
void EmptyMessageHandler::handle_SHOW_FlOWER_RES() { WARN_NOT_IMPLEMENTED(SHOW_FlOWER_RES); }
void EmptyMessageHandler::handle_RANK_STRUCT_RES(std::vector<std::unique_ptr<RankStructA>>& ranks) { WARN_NOT_IMPLEMENTED(RANK_STRUCT_RES); }
void EmptyMessageHandler::handle_RANK_INFO_RES(int16_t kindA, int16_t kindB, const std::string& rankName, RankShowInfo& own, std::vector<std::unique_ptr<RankShowInfo>>& entries) { WARN_NOT_IMPLEMENTED(RANK_INFO_RES); }
void EmptyMessageHandler::handle_ALL_PERSONAL_RANK_RES(std::vector<std::unique_ptr<PersonalRankInfo>>& ranks) { WARN_NOT_IMPLEMENTED(ALL_PERSONAL_RANK_RES); }
void EmptyMessageHandler::handle_QXLJ_STAT_NOTIFY_REQ(int32_t value, int8_t state) { WARN_NOT_IMPLEMENTED(QXLJ_STAT_NOTIFY_REQ); }
void EmptyMessageHandler::handle_BATTLE_FILED_LIST_RES(std::vector<std::unique_ptr<BattleInfo>>& battles) { WARN_NOT_IMPLEMENTED(BATTLE_FILED_LIST_RES); }
void EmptyMessageHandler::handle_BATTLE_FILED_QXLJ_RANK_LIST_RES(const std::string& text, int32_t value1, int8_t value2, std::vector<std::unique_ptr<InstancePassportGroup>>& groups, std::vector<std::unique_ptr<InstancePassport>>& passportsA, std::vector<std::unique_ptr<InstancePassport>>& passportsB) { WARN_NOT_IMPLEMENTED(BATTLE_FILED_QXLJ_RANK_LIST_RES); }
void EmptyMessageHandler::handle_INSTANCE_STAT_NOTIFY_REQ(int32_t value1, int32_t value2) { WARN_NOT_IMPLEMENTED(INSTANCE_STAT_NOTIFY_REQ); }
void EmptyMessageHandler::handle_TQHJ_LIST_RES(std::vector<std::unique_ptr<TQHJLevelInfo>>& levels) { WARN_NOT_IMPLEMENTED(TQHJ_LIST_RES); }
void EmptyMessageHandler::handle_INSTANCE_SIGN_UP_RES(const std::string& text, int8_t state) { WARN_NOT_IMPLEMENTED(INSTANCE_SIGN_UP_RES); }
void EmptyMessageHandler::handle_INSTANCE_TEAM_LIST_RES(std::vector<std::unique_ptr<InstanceTeamInfo>>& teams) { WARN_NOT_IMPLEMENTED(INSTANCE_TEAM_LIST_RES); }
void EmptyMessageHandler::handle_INSTANCE_CONDITION_UPDATE_RES(int32_t monsterCount) { WARN_NOT_IMPLEMENTED(INSTANCE_CONDITION_UPDATE_RES); }
void EmptyMessageHandler::handle_RESET_ISNTANCE_INFO_RES(const std::string& text, int32_t value1, int32_t value2) { WARN_NOT_IMPLEMENTED(RESET_ISNTANCE_INFO_RES); }
void EmptyMessageHandler::handle_TOWER_KILL_MONSTER_PERCENT_RES(int32_t percent) { WARN_NOT_IMPLEMENTED(TOWER_KILL_MONSTER_PERCENT_RES); }
void EmptyMessageHandler::handle_INSTANCE_AWARD_RES(int32_t value1, int32_t value2, int32_t value3, int32_t value4, std::vector<std::unique_ptr<AwardItem>>& awards, const std::string& text) { WARN_NOT_IMPLEMENTED(INSTANCE_AWARD_RES); }
void EmptyMessageHandler::handle_NOTIFY_CLIENT_LOCK_TIME_UP(int64_t time, int32_t seconds, int8_t state) { WARN_NOT_IMPLEMENTED(NOTIFY_CLIENT_LOCK_TIME_UP); }

// Recharge, VIP and function icons
void EmptyMessageHandler::handle_GET_RECHAGE_GOODS_INFO_RES(std::vector<std::unique_ptr<RechargeItem>>& items) { WARN_NOT_IMPLEMENTED(GET_RECHAGE_GOODS_INFO_RES); }
void EmptyMessageHandler::handle_GET_VIP_INFO_RES(std::unique_ptr<VIPInfo>& info, std::vector<std::unique_ptr<PlayerCurVipRecord>>& records) { WARN_NOT_IMPLEMENTED(GET_VIP_INFO_RES); }
void EmptyMessageHandler::handle_UPDATE_VIP_LEVEL_INFO_REQ(int16_t curLevel, int16_t nextLevel, int32_t curIngots, int32_t nextIngots) { WARN_NOT_IMPLEMENTED(UPDATE_VIP_LEVEL_INFO_REQ); }
void EmptyMessageHandler::handle_USE_VIP_FUNCTION_RES(const std::string& funcName, int16_t timesUsed) { WARN_NOT_IMPLEMENTED(USE_VIP_FUNCTION_RES); }
void EmptyMessageHandler::handle_GET_LAST_RECHARGE_INFO_REQ(std::vector<std::unique_ptr<PlayerRechargeOrderInfo>>& orders) { WARN_NOT_IMPLEMENTED(GET_LAST_RECHARGE_INFO_REQ); }
void EmptyMessageHandler::handle_GET_RECHARGE_RECORD_RES(int32_t page, int32_t pageCount, std::vector<std::unique_ptr<PlayerRechargeOrderInfo>>& orders) { WARN_NOT_IMPLEMENTED(GET_RECHARGE_RECORD_RES); }
void EmptyMessageHandler::handle_NOTIFY_SHOW_DYNAMIC_FUNCTION_REQ(int8_t show, DynamicMenuFunction& function) { WARN_NOT_IMPLEMENTED(NOTIFY_SHOW_DYNAMIC_FUNCTION_REQ); }
void EmptyMessageHandler::handle_NOTIFY_HIDE_DYNAMIC_FUNCTION_REQ(int32_t functionId) { WARN_NOT_IMPLEMENTED(NOTIFY_HIDE_DYNAMIC_FUNCTION_REQ); }
void EmptyMessageHandler::handle_NOTIFY_ICON_SHOW_HIDDEN(int32_t iconId, int8_t state) { WARN_NOT_IMPLEMENTED(NOTIFY_ICON_SHOW_HIDDEN); }

// Activities, sign-in, worship, eggs and experience
void EmptyMessageHandler::handle_GET_ACTIVE_RES_TYPE_DATA_RES(const std::string& segmentName, std::vector<std::unique_ptr<ActiveResTypeData>>& types) { WARN_NOT_IMPLEMENTED(GET_ACTIVE_RES_TYPE_DATA_RES); }
void EmptyMessageHandler::handle_GET_ACTIVE_RES_DATA_RES(int32_t typeId, std::vector<std::unique_ptr<ActiveResData>>& activities, std::vector<std::string>& processes, const std::string& states, const std::string& leftCounts) { WARN_NOT_IMPLEMENTED(GET_ACTIVE_RES_DATA_RES); }
void EmptyMessageHandler::handle_GET_ACTIVE_AWARD_DATA_RES(int32_t activeId, std::vector<std::unique_ptr<ClientTradeItem>>& firstAwards, std::vector<std::unique_ptr<ClientTradeItem>>& secondAwards, int16_t vipLevel, int8_t times) { WARN_NOT_IMPLEMENTED(GET_ACTIVE_AWARD_DATA_RES); }
void EmptyMessageHandler::handle_GAIN_ACTIVE_AWARD_RES(int32_t activeId, int8_t result, const std::string& text) { WARN_NOT_IMPLEMENTED(GAIN_ACTIVE_AWARD_RES); }
void EmptyMessageHandler::handle_GET_ACTIVE_NOTICE_RES(const std::string& text) { WARN_NOT_IMPLEMENTED(GET_ACTIVE_NOTICE_RES); }
void EmptyMessageHandler::handle_GET_SIGN_IN_DATA_RES(const std::string& states) { WARN_NOT_IMPLEMENTED(GET_SIGN_IN_DATA_RES); }
void EmptyMessageHandler::handle_SIGN_IN_RES(int8_t day, OpRes& result) { WARN_NOT_IMPLEMENTED(SIGN_IN_RES); }
void EmptyMessageHandler::handle_GET_ACTIVE_RECHARGE_TYPE_RES(int32_t typeId, const std::string& description, int32_t value) { WARN_NOT_IMPLEMENTED(GET_ACTIVE_RECHARGE_TYPE_RES); }
void EmptyMessageHandler::handle_GET_WORSHIP_DATA_RES(int32_t value, const std::string& description) { WARN_NOT_IMPLEMENTED(GET_WORSHIP_DATA_RES); }
void EmptyMessageHandler::handle_WORSHIP_RES(int32_t value1, const std::string& text, int8_t byte1, int32_t value2, int32_t value3) { WARN_NOT_IMPLEMENTED(WORSHIP_RES); }
void EmptyMessageHandler::handle_GET_ACTIVE_CODE_AWARD_RES(std::vector<std::unique_ptr<ActivityCodeInfo>>& awards) { WARN_NOT_IMPLEMENTED(GET_ACTIVE_CODE_AWARD_RES); }
void EmptyMessageHandler::handle_NOTIFY_ACTIVE_STATE_UPDATE(int32_t typeId, int32_t activeId, int8_t state) { WARN_NOT_IMPLEMENTED(NOTIFY_ACTIVE_STATE_UPDATE); }
void EmptyMessageHandler::handle_GET_AMASS_EXP_RES(AmassExpData& exp, int32_t value) { WARN_NOT_IMPLEMENTED(GET_AMASS_EXP_RES); }
void EmptyMessageHandler::handle_GET_VALID_ACTIVE_TYPE_RES(std::vector<int32_t>& typeIds) { WARN_NOT_IMPLEMENTED(GET_VALID_ACTIVE_TYPE_RES); }
void EmptyMessageHandler::handle_GET_ACTIVITIES_INFO_RES(std::vector<std::unique_ptr<ActivityData>>& activities) { WARN_NOT_IMPLEMENTED(GET_ACTIVITIES_INFO_RES); }
void EmptyMessageHandler::handle_GET_ACTIVITY_SHOP_RES(std::vector<std::unique_ptr<ActivityComodity>>& first, std::vector<std::unique_ptr<ActivityComodity>>& second) { WARN_NOT_IMPLEMENTED(GET_ACTIVITY_SHOP_RES); }
void EmptyMessageHandler::handle_GET_WORLD_BOSS_INFO_RES(std::vector<std::unique_ptr<WorldBossRuntimeData>>& bosses) { WARN_NOT_IMPLEMENTED(GET_WORLD_BOSS_INFO_RES); }
void EmptyMessageHandler::handle_BREAK_EGG_INFO_RES(int8_t byte1, int8_t byte2, int32_t value, int8_t byte3, const std::string& text, std::vector<std::unique_ptr<EggContent>>& eggs) { WARN_NOT_IMPLEMENTED(BREAK_EGG_INFO_RES); }
void EmptyMessageHandler::handle_BREAK_EGG_OPERATION_RES(int8_t byte1, int8_t byte2, int8_t byte3, int32_t value, int8_t byte4) { WARN_NOT_IMPLEMENTED(BREAK_EGG_OPERATION_RES); }
void EmptyMessageHandler::handle_TIMES_EXP_INFO_RES(int32_t value1, int32_t value2, const std::string& text1, int32_t value3, int32_t value4, const std::string& text2) { WARN_NOT_IMPLEMENTED(TIMES_EXP_INFO_RES); }
void EmptyMessageHandler::handle_TIMES_EXP_CONFIRM_GAIN_RES(int8_t result, int32_t value) { WARN_NOT_IMPLEMENTED(TIMES_EXP_CONFIRM_GAIN_RES); }
void EmptyMessageHandler::handle_BUY_POWER_RES(int8_t result, const std::string& text) { WARN_NOT_IMPLEMENTED(BUY_POWER_RES); }
void EmptyMessageHandler::handle_GET_SERVER_NOTICE_RES(const std::string& notice) { WARN_NOT_IMPLEMENTED(GET_SERVER_NOTICE_RES); }
void EmptyMessageHandler::handle_GET_ACTIVE_TYPE_NAMES_RES(std::vector<std::string>& names) { WARN_NOT_IMPLEMENTED(GET_ACTIVE_TYPE_NAMES_RES); }

// Gangs, gang battles and competition
void EmptyMessageHandler::handle_SEND_GANG_BATTLE_SIGNUP_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>& gangs, std::vector<int32_t>& values, std::vector<std::string>& texts) { WARN_NOT_IMPLEMENTED(SEND_GANG_BATTLE_SIGNUP_LIST_REQ); }
void EmptyMessageHandler::handle_SEND_GANG_BATTLE_SCORE_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>& gangs, std::vector<int32_t>& values1, std::vector<int32_t>& values2, std::vector<std::string>& texts) { WARN_NOT_IMPLEMENTED(SEND_GANG_BATTLE_SCORE_LIST_REQ); }
void EmptyMessageHandler::handle_SEND_GANG_BATTLE_DETAIL_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>& gangs, std::vector<std::unique_ptr<PlayerGangBattleInstancePassport>>& players) { WARN_NOT_IMPLEMENTED(SEND_GANG_BATTLE_DETAIL_LIST_REQ); }
void EmptyMessageHandler::handle_QUERY_COMPETITION_INFO_RES(std::vector<std::unique_ptr<PlayerCompetitionRankPojo>>& players) { WARN_NOT_IMPLEMENTED(QUERY_COMPETITION_INFO_RES); }
void EmptyMessageHandler::handle_QUERY_MY_COMPETITION_INFO_RES(int32_t value1, int32_t value2, int32_t value3, int32_t value4, int64_t value5, int32_t value6) { WARN_NOT_IMPLEMENTED(QUERY_MY_COMPETITION_INFO_RES); }
void EmptyMessageHandler::handle_WANT_COMPETITION_FIGHT_RES(int8_t result, const std::string& text) { WARN_NOT_IMPLEMENTED(WANT_COMPETITION_FIGHT_RES); }
void EmptyMessageHandler::handle_ADD_COMPETITION_COUNT_RES(int8_t result, int32_t value1, int32_t value2) { WARN_NOT_IMPLEMENTED(ADD_COMPETITION_COUNT_RES); }
void EmptyMessageHandler::handle_CLEAR_COMPETITION_COOLTIME_RES(int8_t result, int32_t cost) { WARN_NOT_IMPLEMENTED(CLEAR_COMPETITION_COOLTIME_RES); }
void EmptyMessageHandler::handle_QUERY_COMPETITION_RANK_RES(std::vector<std::unique_ptr<PlayerCompetitionRankPojo>>& players) { WARN_NOT_IMPLEMENTED(QUERY_COMPETITION_RANK_RES); }
void EmptyMessageHandler::handle_QUERY_COMPETITION_RECORD_RES(int8_t kind, std::vector<std::unique_ptr<PlayerCompetitionRecordPojo>>& records) { WARN_NOT_IMPLEMENTED(QUERY_COMPETITION_RECORD_RES); }
void EmptyMessageHandler::handle_GET_GANG1_LIST_RES(int32_t firstValue, int32_t secondValue, std::vector<std::unique_ptr<GangPojo>>& gangs, const std::string& flags) { WARN_NOT_IMPLEMENTED(GET_GANG1_LIST_RES); }
void EmptyMessageHandler::handle_CREATE_GANG1_RES(int8_t result, const std::string& text) { WARN_NOT_IMPLEMENTED(CREATE_GANG1_RES); }
void EmptyMessageHandler::handle_GET_GANG1_MEMBER_LIST_RES(int32_t firstValue, int32_t secondValue, std::vector<std::unique_ptr<GangMemberPojo>>& members) { WARN_NOT_IMPLEMENTED(GET_GANG1_MEMBER_LIST_RES); }
void EmptyMessageHandler::handle_GET_GANG1_DETAIL_INFO_RES(GangPojo& gang, std::vector<int32_t>& values) { WARN_NOT_IMPLEMENTED(GET_GANG1_DETAIL_INFO_RES); }
void EmptyMessageHandler::handle_APPLY_JOIN_GANG1_RES(const std::string& gangName, int8_t state) { WARN_NOT_IMPLEMENTED(APPLY_JOIN_GANG1_RES); }
void EmptyMessageHandler::handle_GET_GANG1_APPLY_LIST_RES(int8_t operation, int32_t firstValue, int32_t secondValue, std::vector<std::unique_ptr<JoinRequest>>& requests) { WARN_NOT_IMPLEMENTED(GET_GANG1_APPLY_LIST_RES); }
void EmptyMessageHandler::handle_GANG1_BUTTON_RES() { WARN_NOT_IMPLEMENTED(GANG1_BUTTON_RES); }
void EmptyMessageHandler::handle_GANG1_INTO_MODIFY_RES(const std::string& notice) { WARN_NOT_IMPLEMENTED(GANG1_INTO_MODIFY_RES); }
void EmptyMessageHandler::handle_GET_GANG1_MEMBER_INFO_RES(int8_t operation, int32_t playerId, int32_t build, int32_t helpTribute, int32_t post) { WARN_NOT_IMPLEMENTED(GET_GANG1_MEMBER_INFO_RES); }
void EmptyMessageHandler::handle_GET_GANG_BUTTON_STATE_RES(int8_t state1, int8_t state2, int64_t time1, int64_t time2) { WARN_NOT_IMPLEMENTED(GET_GANG_BUTTON_STATE_RES); }
void EmptyMessageHandler::handle_GET_DESC_RES(int32_t activeId, const std::string& description) { WARN_NOT_IMPLEMENTED(GET_DESC_RES); }
void EmptyMessageHandler::handle_GANG1_BATTLE_SIGNUP_LIST_REQ(std::vector<std::unique_ptr<GangPojo>>& gangs) { WARN_NOT_IMPLEMENTED(GANG1_BATTLE_SIGNUP_LIST_REQ); }
void EmptyMessageHandler::handle_GANG1_BATTLE_SCORE_LIST_REQ(std::vector<std::unique_ptr<GangPojo>>& gangs) { WARN_NOT_IMPLEMENTED(GANG1_BATTLE_SCORE_LIST_REQ); }

// Scene panel, escort cart, battle awards and red packets
void EmptyMessageHandler::handle_INIT_SCENE_PANEL_INFO_REQ(int8_t kind, int64_t value, std::vector<std::string>& names, std::vector<std::string>& values) { WARN_NOT_IMPLEMENTED(INIT_SCENE_PANEL_INFO_REQ); }
void EmptyMessageHandler::handle_UPDATE_SCENE_PANEL_INFO_REQ(int8_t close, std::vector<std::string>& values) { WARN_NOT_IMPLEMENTED(UPDATE_SCENE_PANEL_INFO_REQ); }
void EmptyMessageHandler::handle_NOTIFY_ICON_EFFECT_REQ(int8_t valueA, int32_t functionId, int32_t valueB) { WARN_NOT_IMPLEMENTED(NOTIFY_ICON_EFFECT_REQ); }
void EmptyMessageHandler::handle_DARTCAR_STATE_CHANGE_NOTIFY_REQ(int32_t carId, int8_t state, int16_t value) { WARN_NOT_IMPLEMENTED(DARTCAR_STATE_CHANGE_NOTIFY_REQ); }
void EmptyMessageHandler::handle_DARTCAR_WIN_INFO_RES(int8_t byte1, int8_t byte2, int8_t byte3, int32_t value, std::vector<std::unique_ptr<YunDartReward>>& rewards, std::vector<int32_t>& values, const std::string& text, int16_t short1, int16_t short2) { WARN_NOT_IMPLEMENTED(DARTCAR_WIN_INFO_RES); }
void EmptyMessageHandler::handle_DARTCAR_RESULT_NOTIFY_REQ(int8_t kind, const std::string& textA, const std::string& textB, int16_t value, YunDartReward& reward) { WARN_NOT_IMPLEMENTED(DARTCAR_RESULT_NOTIFY_REQ); }
void EmptyMessageHandler::handle_ENEMY_MEMBER_LIST_RES(int8_t operation, int8_t value, std::vector<std::unique_ptr<EnemyMember>>& enemies) { WARN_NOT_IMPLEMENTED(ENEMY_MEMBER_LIST_RES); }
void EmptyMessageHandler::handle_SHOW_BATTLE_AWARD_REQ(int8_t result, std::vector<std::unique_ptr<ClientTradeItem>>& awards) { WARN_NOT_IMPLEMENTED(SHOW_BATTLE_AWARD_REQ); }
void EmptyMessageHandler::handle_REDPACKETS_NOTIFY_REQ(int32_t packetId, int8_t kind, int32_t amount, const std::string& text) { WARN_NOT_IMPLEMENTED(REDPACKETS_NOTIFY_REQ); }
void EmptyMessageHandler::handle_REDPACKETS_RECEIVE_RES(int32_t packetId, int8_t result) { WARN_NOT_IMPLEMENTED(REDPACKETS_RECEIVE_RES); }

// Revive, quest cycle, effects and other world-side messages
void EmptyMessageHandler::handle_RELIVE_OPERATE_REQ(int32_t seqNum, std::vector<std::string>& options, const std::string& optionBytes, int8_t value, const std::string& text) { WARN_NOT_IMPLEMENTED(RELIVE_OPERATE_REQ); }
void EmptyMessageHandler::handle_QUEST_CYCLE_INFO_REQ(int32_t questId, const std::string& text) { WARN_NOT_IMPLEMENTED(QUEST_CYCLE_INFO_REQ); }
void EmptyMessageHandler::handle_OPEN_FINDMONSTERMIRROR_REQ(int64_t orderId, int8_t value) { WARN_NOT_IMPLEMENTED(OPEN_FINDMONSTERMIRROR_REQ); }
void EmptyMessageHandler::handle_PLAYER_AUTO_EAT_MEDICINE_RES(int8_t medicineType, int32_t articleId) { WARN_NOT_IMPLEMENTED(PLAYER_AUTO_EAT_MEDICINE_RES); }
void EmptyMessageHandler::handle_STOP_AUTO_BATTLE_REQ() { WARN_NOT_IMPLEMENTED(STOP_AUTO_BATTLE_REQ); }
void EmptyMessageHandler::handle_BROCAST_SPECIAL_ON_POS_REQ(int32_t x, int32_t y, int8_t kind, const std::string& effectName) { WARN_NOT_IMPLEMENTED(BROCAST_SPECIAL_ON_POS_REQ); }
void EmptyMessageHandler::handle_BROCAST_SPECIAL_ON_OBJECT_REQ(int8_t roleType, int32_t roleId, int8_t kind, const std::string& effectName) { WARN_NOT_IMPLEMENTED(BROCAST_SPECIAL_ON_OBJECT_REQ); }
void EmptyMessageHandler::handle_GET_AROUND_PLAYERS_RES(int8_t value, int32_t page, int32_t pageCount, std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& players, std::vector<int32_t>& values) { WARN_NOT_IMPLEMENTED(GET_AROUND_PLAYERS_RES); }
void EmptyMessageHandler::handle_QUERY_MAP_MONSTERS_RES(const std::string& mapName, std::vector<std::unique_ptr<MonsterPointInfo>>& areas) { WARN_NOT_IMPLEMENTED(QUERY_MAP_MONSTERS_RES); }
