#pragma once

#include "net/EmptyMessageHandler.h"

// The game's reactions to the server's messages: each handle_<NAME> brings what its decoder read
// into the stores, roles and windows, and sends the follow-up requests. One instance serves the
// whole process (shared()); NetworkLogic hands it every pumped message. Records a reaction keeps
// are moved out of the decoder's vectors; everything else is copied. Each block's reactions are defined
// in the folder of what they feed (named at the block), so this protocol folder includes none of them.
class MessageHandler : public EmptyMessageHandler {
public:
    MessageHandler() = default;
    ~MessageHandler() override;

    // The process's handler, made on first use and kept to the end (src/startup/MessageHandler.cpp).
    static MessageHandler* shared();

    // Login, time and system (src/entry/login/LoginHandlers.cpp; the time setting in src/hud/HudHandlers.cpp)
    void handle_TIME_SYNC_REQ(int32_t seqNum, int64_t serverTime) override;
    void handle_TIME_SETTING_REQ(int64_t serverTime, int64_t delay) override;
    void handle_COLLECTION_IDLE_REQ() override;
    void handle_OPERATION_FAIL_RES(const std::string& firstText, const std::string& message) override;
    void handle_SYSTEM_MESSAGE_REQ(const std::string& text, int32_t kind) override;
    void handle_OFF_LINE_RES(int8_t kind, const std::string& text) override;
    void handle_USER_LOGIN_RES(std::vector<Career>& careers) override;
    void handle_SDK_USER_LOGIN_RES(std::vector<Career>& careers) override;

    // Mentor, friend, chat and voice (src/features/social/SocialHandlers.cpp)
    void handle_STUDENT_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<RecruitStudentItem>>& items) override;
    void handle_MY_MENTOR_REQ(std::vector<std::unique_ptr<Student>>& mentors) override;
    void handle_MY_STUDENT_REQ(std::vector<std::unique_ptr<Student>>& students) override;
    void handle_FIRE_STUDENT_REQ(int8_t kind, std::vector<std::unique_ptr<FireStuInfo>>& infos) override;
    void handle_ONE_MENTOR_REQ(MentorInfo& info) override;
    void handle_FRIEND_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<FriendPojo>>& friends) override;
    void handle_NOTIFY_ONLINE_REQ(int8_t kind, int8_t flag, int32_t playerId) override;
    void handle_VIEW_PLAYERINFO_REQ(PlayerInfoVo& info) override;
    void handle_BLACK_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<BlackPojo>>& entries) override;
    void handle_CHAT_BROADCAST_REQ(std::unique_ptr<ChatMsg>& line) override;
    void handle_VOICE_BROADCAST_REQ(VoiceMessage& voice) override;
    void handle_VOICE_BROADCAST_WITHOUT_DATA_REQ(VoiceMessage& voice) override;
    void handle_VOICE_DATA_RES(int32_t soundId, const std::string& text, const std::string& data) override;

    // Role list and world entry (src/entry/roles/RoleListHandlers.cpp, src/world/WorldEntryHandlers.cpp)
    void handle_GET_PLAYERS_RES(std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& roles) override;
    void handle_SELECT_PLAYER_RES(int32_t value) override;
    void handle_DELETE_PLAYER_RES(int32_t playerId, OpRes& result) override;
    void handle_ENTER_WORLD_RES(Location& location) override;
    void handle_ENTER_GAME_RES(const std::string& showName, std::vector<std::unique_ptr<ClientNPC>>& npcs, const std::string& questStates, int8_t mapType) override;
    void handle_NOTIFY_BATTLE_AGENT_REQ(PlayerBattleAgent& agent) override;
    void handle_QUERY_TOPOLOGICALDIAGRAM_RES(std::vector<std::string>& names, std::vector<std::string>& secondNames, const std::string& linkCounts, std::vector<int16_t>& links) override;

    // Map presence and movement (src/world/PresenceHandlers.cpp)
    void handle_AROUND_CHANGE_REQ(AroundChange& change) override;
    void handle_SELF_CHANGE_REQ(std::vector<std::unique_ptr<FieldChangeEvent>>& events) override;
    void handle_NPC_CHANGE_REQ(std::vector<int32_t>& hideIds, std::vector<int32_t>& showIds) override;
    void handle_FLOAT_NUMBER_NOTIFY_REQ(int8_t roleType, int32_t roleId, int32_t number, int8_t kind) override;
    void handle_DESTINE_TIME_CHANGED_REQ(int8_t roleType, int32_t roleId, int64_t arrivalTime) override;
    void handle_AROUND_FIELD_CHANGE_REQ(std::vector<std::unique_ptr<FieldChangeEvent>>& events) override;
    void handle_MOVETRACE_NOTIFY_REQ(MoveTrace4Client& trace) override;
    void handle_MOVE_TO_REQ(Location& location) override;
    void handle_NPC_ENTER_GAME_REQ(ClientNPC& npc, int8_t questState) override;
    void handle_NPC_LEAVE_GAME_REQ(int32_t npcId) override;
    void handle_MONSTER_DIE_REQ(int8_t roleType, int32_t roleId, int8_t killerType, int32_t killerId) override;
    void handle_MONSTER_POSITION_RES(std::vector<int16_t>& xs, std::vector<int16_t>& ys) override;

    // Skills, buffs and positions (src/roles/SkillBuffHandlers.cpp, SkillPositionHandlers.cpp; buffs in
    // src/hud/BuffHandlers.cpp, beside the heads)
    void handle_QUERY_ACTIVE_SKILL_RES(int32_t skillCount, int32_t buffCount) override;
    void handle_ACTIVE_SKILL_DATA_REQ(int32_t part, int32_t partCount, ActiveSkillData& skills) override;
    void handle_QUERY_SKILL_PANEL_INFO_RES(int16_t panel, std::vector<std::unique_ptr<SkillPanelInfoBean>>& beans) override;
    void handle_TARGET_SKILL_BROADCAST_REQ(int8_t casterType, int32_t casterId, int8_t targetType, int32_t targetId, int32_t value1, int32_t value2, int32_t skillId, int32_t skillLevel) override;
    void handle_SELF_SKILL_BROADCAST_REQ(int8_t casterType, int32_t casterId, int32_t skillId, int32_t skillLevel) override;
    void handle_GROUND_SKILL_BROADCAST_REQ(int8_t byte1, int32_t value1, int32_t value2, int32_t value3, int32_t value4, int32_t value5) override;
    void handle_SKILL_BREAK_REQ(int8_t casterType, int32_t casterId, int32_t value) override;
    void handle_BUFF_ADD_REQ(std::unique_ptr<Buff>& buff) override;
    void handle_BUFF_REMOVE_REQ(int64_t iid, int16_t value) override;
    void handle_BUFF_INFOMATION_RES(int16_t descriptionId, std::unique_ptr<BuffDescription>& description) override;
    void handle_BUFF_QUERY_RES(int8_t targetType, int32_t targetId, std::vector<std::unique_ptr<Buff>>& buffs) override;
    void handle_SET_POSITION_REQ(int8_t roleType, int32_t roleId, int32_t x, int32_t y) override;
    void handle_NEXT_LOCATION_REQ(Location& location) override;

    // Forging, equipment and bag (src/features/items/forging/ForgingBagHandlers.cpp)
    void handle_OUTFIT_UPDATE_RES(int8_t operation, int64_t itemId, const std::string& description, int8_t result) override;
    void handle_SEND_EQUIPMENT_ISREPAIR_REQ(int8_t flag) override;
    void handle_QUERY_ARTICLE_DESCRIPTION_RES(int32_t articleId, const std::string& description) override;
    void handle_FUSION_OPERATE_RES(const std::string& newItems, const std::string& text) override;
    void handle_NOTIFY_EXTEND_PACKAGE_REQ(int8_t container, int16_t firstCell, int16_t cellCount) override;
    void handle_EQUIP_RESOLVE_RES(std::vector<std::unique_ptr<EquipResolveData>>& entries) override;
    void handle_QUERY_ENHANCE_DATA_RES(std::vector<std::unique_ptr<OutfitEnhanceData>>& enhance, std::vector<std::unique_ptr<EquipmentRebuildData>>& rebuild, std::vector<std::unique_ptr<EquipmentRefiningData>>& refining) override;

    // Pets (src/features/pets/PetHandlers.cpp)
    void handle_PET_QUERY_ALL_RES(std::vector<int32_t>& petIds) override;
    void handle_PET_QUERY_DATA_RES(int8_t operation, int32_t ownerId, std::vector<std::unique_ptr<Pet>>& pets, std::vector<PetSkillPojo>& skills) override;
    void handle_PET_CHANGE_REQ(int32_t petId, std::vector<std::unique_ptr<FieldChangeEvent>>& changes) override;
    void handle_PET_OPERATION_RES(int32_t showPetId, int32_t summonedPetId, int32_t possessionPetId) override;
    void handle_PET_RENAME_RES(int32_t petId, const std::string& name) override;
    void handle_PET_AUTOFEED_SETTING_RES(int8_t automatic, int8_t secondFlag, int32_t percentage, int8_t fourthFlag) override;
    void handle_PET_SET_ACTION_MODE_RES(int32_t petId, int8_t mode) override;
    void handle_PET_SKILL_LEVELUP_DATA_RES(std::vector<std::unique_ptr<SkillLevelUpData>>& conditions) override;
    void handle_PET_NURTURE_RES() override;
    void handle_PET_SKILL_NURTURE_RES() override;
    void handle_PET_REMOVE_NOTIFY_REQ(int32_t petId) override;
    void handle_PET_SKILL_INFO_REQ(int32_t petId, int8_t index, PetSkillPojo& skill) override;
    void handle_PET_SKILL_LOCK_NOTIFY_REQ(int32_t petId, int8_t index, int8_t lockFlag) override;
    void handle_PET_TRAIN_RULES_RES(std::vector<std::unique_ptr<PetSuccinctOperation>>& rules) override;

    // Shops, stalls and player shops (src/features/trade/ShopHandlers.cpp)
    void handle_SHOP_GET_CARGO_LIST_RES(int32_t shopId, int8_t flag, std::vector<std::unique_ptr<GameCommodity>>& goods) override;
    void handle_GET_ACTIVITY_SHOP_RES(std::vector<std::unique_ptr<ActivityComodity>>& first, std::vector<std::unique_ptr<ActivityComodity>>& second) override;
    void handle_DIRECT_COMMODITY_RES(int32_t id, std::vector<std::unique_ptr<GameCommodity>>& goods) override;
    void handle_NEW1_MORAL_SHOP_CARGO_LIST_RES(int32_t shopId, int8_t flag, int32_t fortune, int32_t extraValue, int32_t refreshCost, std::vector<std::unique_ptr<GameCommodity>>& goods) override;
    void handle_MORAL_STANDING_NOTIFY_REQ(int32_t fortune) override;
    void handle_SHOP_BUY_GOODS_RES(int32_t shopId, const std::string& text, int32_t value1, int8_t result, int32_t value2) override;
    void handle_SHOP_ITEM_DETAIL_QUERY_RES(int64_t commodityId, const std::string& text) override;
    void handle_SHOP_DELETE_GOODS_REQ(int32_t shopId, std::vector<int64_t>& commodityIds) override;
    void handle_SHOP_WINDOW_INFO_NPC_REQ(int32_t shopId, const std::string& shopName, int8_t secret, int8_t payOrder, int32_t articleId, const std::string& currencyArticleName, int32_t iconId) override;
    void handle_GOLD_INGOT_SHOP_OPEN_RES(const std::string& text) override;
    void handle_PLAYER_ITEM_UPDATE_ON_STALL_RES(int8_t kind, StallItem& item) override;
    void handle_QUERY_PLAYER_SHOP_COMMODITY_RES(int32_t value, int8_t container, std::vector<std::unique_ptr<RealItemCommodity>>& commodities) override;
    void handle_EDIT_PLAYER_SHOP_COMMODITY_RES(int8_t result, const std::string& text, int64_t itemId, int32_t price) override;
    void handle_MY_SHOP_EDIT_RES(int8_t result, const std::string& text) override;
    void handle_MY_SHOP_MONEY_OPERATE_RES(int8_t result, const std::string& text) override;
    void handle_MY_SHOP_OPERATE_RES(int8_t result, const std::string& text) override;

    // Trade and exchange (src/features/trade/TradeHandlers.cpp)
    void handle_SEND_TRANSACTION_RES(int64_t partnerId, const std::string& text, int32_t value) override;
    void handle_NOTIFY_TRANSACTION_REQ(int32_t seqNum, int32_t inviterId, const std::string& text) override;
    void handle_CANCEL_MY_ORDER_RES(int8_t result, int8_t value, int64_t orderId) override;
    void handle_ADD_ORDER_RES(int8_t result, const std::string& text) override;
    void handle_ADD_SELL_ORDER_RES(int8_t result, const std::string& text) override;
    void handle_BUY_SELL_ORDER_RES(int8_t result, const std::string& text) override;

    // Titles, battlefield and instances (src/features/quests/ui/RankInstanceHandlers.cpp)
    void handle_QXLJ_STAT_NOTIFY_REQ(int32_t value, int8_t state) override;
    void handle_INSTANCE_STAT_NOTIFY_REQ(int32_t value1, int32_t value2) override;
    void handle_NOTIFY_CLIENT_LOCK_TIME_UP(int64_t time, int32_t seconds, int8_t state) override;

    // Gangs, gang battles and the arena (src/features/gangs/GangHandlers.cpp)
    void handle_SEND_GANG_BATTLE_SIGNUP_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>& gangs, std::vector<int32_t>& values, std::vector<std::string>& texts) override;
    void handle_SEND_GANG_BATTLE_SCORE_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>& gangs, std::vector<int32_t>& values1, std::vector<int32_t>& values2, std::vector<std::string>& texts) override;
    void handle_GANG1_BUTTON_RES() override;
    void handle_CREATE_GANG1_RES(int8_t result, const std::string& text) override;
    void handle_GET_GANG1_LIST_RES(int32_t firstValue, int32_t secondValue, std::vector<std::unique_ptr<GangPojo>>& gangs, const std::string& flags) override;
    void handle_GET_GANG1_MEMBER_LIST_RES(int32_t firstValue, int32_t secondValue, std::vector<std::unique_ptr<GangMemberPojo>>& members) override;
    void handle_APPLY_JOIN_GANG1_RES(const std::string& gangName, int8_t state) override;
    void handle_GET_GANG1_APPLY_LIST_RES(int8_t operation, int32_t firstValue, int32_t secondValue, std::vector<std::unique_ptr<JoinRequest>>& requests) override;
    void handle_GET_GANG1_MEMBER_INFO_RES(int8_t operation, int32_t playerId, int32_t build, int32_t helpTribute, int32_t post) override;
    void handle_WANT_COMPETITION_FIGHT_RES(int8_t result, const std::string& text) override;
    void handle_QUERY_COMPETITION_RECORD_RES(int8_t kind, std::vector<std::unique_ptr<PlayerCompetitionRecordPojo>>& records) override;

    // Revive, quest cycle, effects and other world-side messages (src/world/WorldSideHandlers.cpp)
    void handle_RELIVE_OPERATE_REQ(int32_t seqNum, std::vector<std::string>& options, const std::string& optionBytes, int8_t value, const std::string& text) override;
    void handle_QUEST_CYCLE_INFO_REQ(int32_t questId, const std::string& text) override;
    void handle_STOP_AUTO_BATTLE_REQ() override;
    void handle_BROCAST_SPECIAL_ON_POS_REQ(int32_t x, int32_t y, int8_t kind, const std::string& effectName) override;
    void handle_BROCAST_SPECIAL_ON_OBJECT_REQ(int8_t roleType, int32_t roleId, int8_t kind, const std::string& effectName) override;
    void handle_QUERY_MAP_MONSTERS_RES(const std::string& mapName, std::vector<std::unique_ptr<MonsterPointInfo>>& areas) override;

    // Items and drops (src/features/items/ItemHandlers.cpp)
    void handle_QUERY_ARTICLE_RES(Article& article) override;
    void handle_QUERY_EQUIPMENT_RES(EquipArticle& article) override;
    void handle_QUERY_USEABLEITEM_RES(UseableArticle& article) override;
    void handle_QUERY_KNAPSACK_RES(int8_t container, std::vector<int64_t>& itemIds) override;
    void handle_MULTI_ITEM_INFO_RES(int8_t kind, std::vector<std::unique_ptr<Item>>& items) override;
    void handle_MULTI_EQUIPMENT_ITEM_INFO_RES(int8_t kind, std::vector<std::unique_ptr<EquipItem>>& items) override;
    void handle_DELETE_ITEM_NOTIFY_REQ(std::vector<int64_t>& itemIds) override;
    void handle_GET_EQUIPTABLE_RES(int32_t playerId, std::vector<int64_t>& itemIds) override;
    void handle_GET_NEW_NBTHING_REQ(int64_t itemId, int32_t index, int32_t iconId, int8_t colorType, const std::string& name, const std::string& description, int8_t kind) override;
    void handle_KNAPSACK_CELL_NOTIFY_REQ(int8_t container, int32_t index, int64_t itemId) override;
    void handle_USE_ITEM_RES(int32_t articleId, int8_t result) override;
    void handle_UNLOCK_KNAPSACK_CELL_REQ(int8_t container, int16_t firstIndex, int32_t cellCount, int32_t seconds, std::vector<int16_t>& prices) override;
    void handle_DROP_ITEM_CONTAINER_ADD_NOTIFY(int64_t containerId, int64_t x, int64_t y, int8_t copyright, std::vector<std::unique_ptr<DropItem>>& items) override;
    void handle_DROP_ITEM_DEL_NOTIFY(int64_t containerId, int8_t index) override;

    // Windows, NPC, team and organisation (src/features/quests/ui/NpcWindowHandlers.cpp, src/roles/TeamHandlers.cpp,
    // src/features/gangs/OrganizationHandlers.cpp)
    void handle_CONFIRM_WINDOW_REQ(int32_t windowId, const std::string& text, std::vector<std::string>& options, int16_t kind) override;
    void handle_OPEN_THEWINDOW_REQ(int32_t windowType) override;
    void handle_NPC_WINDOW_RES(int32_t npcId, ServerWindowTemplate& window, std::vector<std::unique_ptr<NpcQuestInfo>>& quests, std::vector<std::unique_ptr<Option>>& options) override;
    void handle_CLICK_NPC_END_REQ(int32_t value) override;
    void handle_NOTIFY_TEAM_PUB_INFO_CHANGE_REQ(int32_t key, int32_t value) override;
    void handle_NOTIFY_FOLLOW_REQ(int32_t playerId, int8_t follow) override;
    void handle_APPLY_JOIN_ORGANIZATION_REQ(int8_t flag, int32_t playerId) override;
    void handle_CLEAR_CONFIRM_RES(int8_t flag, int32_t playerId) override;
    void handle_ORGANIZATION_SET_MEMBER_ROLE_REQ(int8_t kind, int32_t playerId, int8_t role) override;
    void handle_TEAM_MEMBER_INFOS_REQ(std::vector<int32_t>& playerIds, const std::string& permissions) override;
    void handle_GANG_PERMISSION_REQ(int32_t memberId, int32_t permission) override;
    void handle_GANG_POST_REQ(int32_t memberId, int32_t post) override;
    void handle_GANG_LIST_REQ(int8_t flag, std::vector<std::unique_ptr<GangPojo>>& gangs) override;
    void handle_GANG_APPLYLIST_RES(int8_t kind, std::vector<std::unique_ptr<JoinRequest>>& requests) override;
    void handle_GANG_INTO_SET_RES(int8_t kind, const std::string& text) override;
    void handle_GANG_MEMBER_REQ(int8_t kind, GangPojo& gang, std::vector<std::unique_ptr<GangMemberPojo>>& members, int32_t totalTribute) override;
    void handle_ORGANIZATION_QUERY_PLAYER_RES(int8_t kind, std::vector<std::unique_ptr<PlayerBattleAgent>>& players, std::vector<int8_t>& onlineFlags) override;
    void handle_TEAM_PLAYEY_INFO_RES(int32_t playerId, int32_t level, int32_t trainValue, int8_t state) override;
    void handle_TEAM_QUERY_PLAYER_RES(int32_t playerId, int32_t hp, const std::string& mapShowName, int32_t x, int32_t y) override;
    void handle_PLAYER_OFFLINE_REQ(int32_t playerId, int8_t flag) override;

    // Mail (src/features/social/MailHandlers.cpp)
    void handle_GET_MAIL_LIST_RES(int8_t value, std::vector<std::unique_ptr<ClientMail>>& mails) override;
    void handle_GET_MAIL_INFO_RES(const std::string& mailId, const std::string& content, std::vector<std::unique_ptr<ClientTradeItem>>& annexes) override;
    void handle_GET_MAIL_ANNEX_RES(const std::string& mailId, int8_t annexState) override;
    void handle_MAIL_DELETE_ALL_READ_RES(std::vector<std::string>& mailIds) override;
    void handle_PLAYER_SEND_MAIL_RES(int8_t result, const std::string& text) override;

    // Titles (src/features/social/TitleHandlers.cpp)
    void handle_GET_BASIC_TITLES_DATA_RES(std::vector<std::unique_ptr<TitleData>>& titles) override;
    void handle_GET_TITLE_DATA_RES(std::vector<std::unique_ptr<TitleData>>& titles) override;
    void handle_UPDATE_CUR_TITLE_RES(int32_t shownId, int32_t attributeId) override;
    void handle_GET_PLAYER_TITLES_RES(std::vector<std::unique_ptr<PlayerTitle>>& titles) override;

    // Rank lists (src/features/social/RankHandlers.cpp)
    void handle_RANK_STRUCT_RES(std::vector<std::unique_ptr<RankStructA>>& ranks) override;
    void handle_RANK_INFO_RES(int16_t kindA, int16_t kindB, const std::string& rankName, RankShowInfo& own, std::vector<std::unique_ptr<RankShowInfo>>& entries) override;

    // Welfare packages, sign-in, VIP and gift codes (src/features/activities/WelfareHandlers.cpp)
    void handle_GET_WELFARE_LIST_RES(int8_t flag, std::vector<std::unique_ptr<Welfare>>& welfares, const std::string& states) override;
    void handle_GET_WELFARE_AWARD_RES(const std::string& key, int8_t state) override;
    void handle_UPDATE_WELFARE_STATE_REQ(std::vector<std::string>& keys, const std::string& states) override;
    void handle_SUBMIT_ACTIVE_CODE_RES(int8_t result, const std::string& text) override;
    void handle_GET_SIGN_IN_DATA_RES(const std::string& states) override;
    void handle_SIGN_IN_RES(int8_t day, OpRes& result) override;
    void handle_GET_VIP_INFO_RES(std::unique_ptr<VIPInfo>& info, std::vector<std::unique_ptr<PlayerCurVipRecord>>& records) override;
    void handle_UPDATE_VIP_LEVEL_INFO_REQ(int16_t curLevel, int16_t nextLevel, int32_t curIngots, int32_t nextIngots) override;
    void handle_USE_VIP_FUNCTION_RES(const std::string& funcName, int16_t timesUsed) override;

    // Welfare hub pages: gift bags and offline experience (src/features/activities/WelfareHandlers.cpp)
    void handle_GET_ACTIVE_CODE_AWARD_RES(std::vector<std::unique_ptr<ActivityCodeInfo>>& awards) override;
    void handle_GET_AMASS_EXP_RES(AmassExpData& exp, int32_t hours) override;

    // Quests (src/features/quests/QuestHandlers.cpp)
    void handle_GET_ACCEPTABLE_QUEST_LIST_RES(std::vector<int32_t>& questIds) override;
    void handle_GET_ACCEPTED_QUEST_LIST_RES(std::vector<int32_t>& questIds) override;
    void handle_GET_QUEST_INFO_RES(QuestInfo& quest) override;
    void handle_CHANGE_QUEST_STATE_REQ(int32_t questId, int8_t state) override;
    void handle_UPDATE_ACCEPTABLE_QUEST_LIST_REQ(std::vector<int32_t>& addedIds, std::vector<int32_t>& removedIds) override;
    void handle_CHANGE_QUEST_PROCESS_REQ(int32_t questId, std::vector<int32_t>& values) override;
    void handle_UPDATE_NPC_HEAD_STATE_REQ(std::vector<NpcState>& states) override;

    // Quest and dungeon windows (src/features/quests/ui/QuestWindowHandlers.cpp)
    void handle_OPEN_FINDMONSTERMIRROR_REQ(int64_t orderId, int8_t value) override;
    void handle_INSTANCE_AWARD_RES(int32_t value1, int32_t value2, int32_t value3, int32_t value4,
                                   std::vector<std::unique_ptr<AwardItem>>& awards, const std::string& text) override;
    void handle_INIT_SCENE_PANEL_INFO_REQ(int8_t kind, int64_t value, std::vector<std::string>& names,
                                          std::vector<std::string>& values) override;
    void handle_UPDATE_SCENE_PANEL_INFO_REQ(int8_t close, std::vector<std::string>& values) override;

    // Tutorial triggers and cut-scenes (src/features/quests)
    void handle_TRIGGER_CLIENT_EVENT_RES(std::vector<std::unique_ptr<TriggerEventInfo>>& events, int64_t defaultState) override;
    void handle_SYSTEM_OPERATER_RES(int32_t operation, const std::string& value) override;

    // Main page: potions, dungeon block, activity entrances and server-lit buttons
    // (src/hud/HudHandlers.cpp, src/features/quests/ui/DungeonCountHandlers.cpp,
    // src/features/gangs/DynamicMenuHandlers.cpp)
    void handle_PLAYER_AUTO_EAT_MEDICINE_RES(int8_t medicineType, int32_t articleId) override;
    void handle_INSTANCE_CONDITION_UPDATE_RES(int32_t monsterCount) override;
    void handle_TOWER_KILL_MONSTER_PERCENT_RES(int32_t percent) override;
    void handle_ACTIVITY_SHORTCUT_REQ(int8_t open, int32_t value) override;
    void handle_NOTIFY_ICON_EFFECT_REQ(int8_t valueA, int32_t functionId, int32_t valueB) override;

    // Roles on the map (src/roles/RoleHandlers.cpp)
    void handle_TCP_SKILL_RESULT_REQ(int32_t value1, int32_t value2, int8_t roleType, int32_t roleId, int8_t targetType,
                                     int32_t targetId, int32_t x, int32_t y) override;

    // Activities and their awards, banked experience and red packets (src/features/activities)
    void handle_GET_ACTIVITIES_INFO_RES(std::vector<std::unique_ptr<ActivityData>>& activities) override;
    void handle_GET_WORLD_BOSS_INFO_RES(std::vector<std::unique_ptr<WorldBossRuntimeData>>& bosses) override;
    void handle_GET_ACTIVE_RES_DATA_RES(int32_t typeId, std::vector<std::unique_ptr<ActiveResData>>& activities,
                                        std::vector<std::string>& processes, const std::string& states,
                                        const std::string& leftCounts) override;
    void handle_GET_ACTIVE_AWARD_DATA_RES(int32_t activeId, std::vector<std::unique_ptr<ClientTradeItem>>& firstAwards,
                                          std::vector<std::unique_ptr<ClientTradeItem>>& secondAwards, int16_t vipLevel,
                                          int8_t times) override;
    void handle_GAIN_ACTIVE_AWARD_RES(int32_t activeId, int8_t result, const std::string& text) override;
    void handle_NOTIFY_ACTIVE_STATE_UPDATE(int32_t typeId, int32_t activeId, int8_t state) override;
    void handle_GET_RECHAGE_GOODS_INFO_RES(std::vector<std::unique_ptr<RechargeItem>>& items) override;
    void handle_GET_RECHARGE_RECORD_RES(int32_t page, int32_t pageCount,
                                        std::vector<std::unique_ptr<PlayerRechargeOrderInfo>>& orders) override;
    void handle_GET_LAST_RECHARGE_INFO_REQ(std::vector<std::unique_ptr<PlayerRechargeOrderInfo>>& orders) override;
    void handle_GET_ACTIVE_NOTICE_RES(const std::string& text) override;

    // Gang-war enemies and server-driven function buttons (src/features/gangs)
    void handle_ENEMY_MEMBER_LIST_RES(int8_t result, int8_t mode, std::vector<std::unique_ptr<EnemyMember>>& enemies) override;
    void handle_NOTIFY_SHOW_DYNAMIC_FUNCTION_REQ(int8_t show, DynamicMenuFunction& function) override;
    void handle_NOTIFY_HIDE_DYNAMIC_FUNCTION_REQ(int32_t functionId) override;

    // The main page's icons (src/hud)
    void handle_NOTIFY_ICON_SHOW_HIDDEN(int32_t iconId, int8_t state) override;

    // The server's notice board (src/entry/notice)
    void handle_GET_SERVER_NOTICE_RES(const std::string& notice) override;
    void handle_TIMES_EXP_INFO_RES(int32_t doubleBank, int32_t doubleCapacity, const std::string& doubleText,
                                   int32_t trebleBank, int32_t trebleCapacity, const std::string& trebleText) override;
    void handle_TIMES_EXP_CONFIRM_GAIN_RES(int8_t kind, int32_t newBank) override;
    void handle_REDPACKETS_NOTIFY_REQ(int32_t packetId, int8_t kind, int32_t amount, const std::string& sender) override;
    void handle_REDPACKETS_RECEIVE_RES(int32_t packetId, int8_t result) override;

private:
    // The role list's records; Global's role list points into it for the entry screens.
    std::vector<std::unique_ptr<PlayerBaseInfoPojo>> m_roleList;
    // Role-independent tables are asked for at the first role selection of a run only.
    bool m_firstSelect = true;
};
