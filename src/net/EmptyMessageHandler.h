#pragma once

#include "net/messages/ActivityMessages.h"
#include "net/messages/ForgingMessages.h"
#include "net/messages/GangMessages.h"
#include "net/messages/ItemMessages.h"
#include "net/messages/LoginMessages.h"
#include "net/messages/MailWelfareMessages.h"
#include "net/messages/PetMessages.h"
#include "net/messages/PresenceMessages.h"
#include "net/messages/QuestMessages.h"
#include "net/messages/RankInstanceMessages.h"
#include "net/messages/RechargeVipMessages.h"
#include "net/messages/ScenePanelMessages.h"
#include "net/messages/ShopMessages.h"
#include "net/messages/SkillMessages.h"
#include "net/messages/SocialMessages.h"
#include "net/messages/TradeMessages.h"
#include "net/messages/WindowTeamMessages.h"
#include "net/messages/WorldEntryMessages.h"
#include "net/messages/WorldSideMessages.h"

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
    // Every default prints the not-implemented warning.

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

    // Pets
    virtual void handle_PET_QUERY_ALL_RES(std::vector<int32_t>& petIds);
    virtual void handle_PET_QUERY_DATA_RES(int8_t operation, int32_t ownerId, std::vector<std::unique_ptr<Pet>>& pets, std::vector<PetSkillPojo>& skills);
    virtual void handle_PET_CHANGE_REQ(int32_t petId, std::vector<std::unique_ptr<FieldChangeEvent>>& changes);
    virtual void handle_PET_OPERATION_RES(int32_t showPetId, int32_t summonedPetId, int32_t possessionPetId);
    virtual void handle_PET_RENAME_RES(int32_t petId, const std::string& name);
    virtual void handle_PET_AUTOFEED_SETTING_RES(int8_t automatic, int8_t secondFlag, int32_t percentage, int8_t fourthFlag);
    virtual void handle_PET_SET_ACTION_MODE_RES(int32_t petId, int8_t mode);
    virtual void handle_PET_SKILL_LEVELUP_DATA_RES(std::vector<std::unique_ptr<SkillLevelUpData>>& conditions);
    virtual void handle_PET_NURTURE_RES();
    virtual void handle_PET_SKILL_NURTURE_RES();
    virtual void handle_PET_REMOVE_NOTIFY_REQ(int32_t petId);
    virtual void handle_PET_SKILL_INFO_REQ(int32_t petId, int8_t index, PetSkillPojo& skill);
    virtual void handle_PET_SKILL_LOCK_NOTIFY_REQ(int32_t petId, int8_t index, int8_t lockFlag);
    virtual void handle_PET_TRAIN_RULES_RES(std::vector<std::unique_ptr<PetSuccinctOperation>>& rules);

    // Forging, equipment and bag
    virtual void handle_QUERY_ENHANCE_DATA_RES(std::vector<std::unique_ptr<OutfitEnhanceData>>& enhance, std::vector<std::unique_ptr<EquipmentRebuildData>>& rebuild, std::vector<std::unique_ptr<EquipmentRefiningData>>& refining);
    virtual void handle_QUERY_OUTFIT_CURRENT_RES(int64_t equipmentId, int8_t operation, const std::string& description);
    virtual void handle_QUERY_OUTFIT_PREVIEW_RES(int64_t equipmentId, int8_t operation, int64_t previewId, const std::string& description, const std::string& previewDescription);
    virtual void handle_OUTFIT_UPDATE_RES(int8_t operation, int64_t itemId, const std::string& description, int8_t result);
    virtual void handle_OUTFIT_SCORE_OPENHOLE_VIEW_RES(int64_t equipmentId, int32_t valueD, int32_t valueE, int8_t valueA, int8_t valueX, int8_t valueC);
    virtual void handle_SEND_EQUIPMENT_ISREPAIR_REQ(int8_t flag);
    virtual void handle_QUERY_ARTICLE_DESCRIPTION_RES(int32_t articleId, const std::string& description);
    virtual void handle_FUSION_OPERATE_RES(const std::string& newItems, const std::string& text);
    virtual void handle_NOTIFY_EXTEND_PACKAGE_REQ(int8_t container, int16_t firstCell, int16_t cellCount);
    virtual void handle_EQUIP_RESOLVE_RES(std::vector<std::unique_ptr<EquipResolveData>>& entries);

    // Shops, stalls and player shops
    virtual void handle_SHOP_GET_CARGO_LIST_RES(int32_t shopId, int8_t flag, std::vector<std::unique_ptr<GameCommodity>>& goods);
    virtual void handle_MORAL_SHOP_CARGO_LIST_RES(int32_t shopId, int8_t flag, int32_t fortune, int32_t extraValue, int32_t refreshCost, std::vector<std::unique_ptr<GameCommodity>>& goods);
    virtual void handle_NEW1_MORAL_SHOP_CARGO_LIST_RES(int32_t shopId, int8_t flag, int32_t fortune, int32_t extraValue, int32_t refreshCost, std::vector<std::unique_ptr<GameCommodity>>& goods);
    virtual void handle_MORAL_STANDING_NOTIFY_REQ(int32_t fortune);
    virtual void handle_SHOP_BUY_GOODS_RES(int32_t shopId, const std::string& text, int32_t value1, int8_t result, int32_t value2);
    virtual void handle_SHOP_ITEM_DETAIL_QUERY_RES(int64_t commodityId, const std::string& text);
    virtual void handle_SHOP_DELETE_GOODS_REQ(int32_t shopId, std::vector<int64_t>& commodityIds);
    virtual void handle_SHOP_WINDOW_INFO_NPC_REQ(int32_t shopId, const std::string& shopName, int8_t secret, int8_t payOrder, int32_t articleId, const std::string& currencyArticleName, int32_t iconId);
    virtual void handle_GOLD_INGOT_SHOP_OPEN_RES(const std::string& text);
    virtual void handle_DIRECT_COMMODITY_RES(int32_t id, std::vector<std::unique_ptr<GameCommodity>>& goods);
    virtual void handle_PLAYER_ITEM_UPDATE_ON_STALL_RES(int8_t kind, StallItem& item);
    virtual void handle_PLAYER_STALL_STATE_NOTIFY_REQ(const std::string& title, int8_t state);
    virtual void handle_CHECK_PLAYER_STALL_ITEMS_RES(int32_t ownerId, const std::string& title, std::vector<std::unique_ptr<StallItem>>& goods, std::vector<std::unique_ptr<StallItem>>& pets);
    virtual void handle_PLAYER_SHOP_GET_CARGO_LIST_RES(int32_t shopId, const std::string& shopName, int64_t ownerId, const std::string& ownerName, std::vector<std::unique_ptr<GameCommodity>>& goods);
    virtual void handle_PLAYER_SHOP_LIST_RES(int16_t page, int16_t pageCount, std::vector<std::unique_ptr<PlayerStoreCount>>& shops);
    virtual void handle_MY_SHOP_LIST_RES(std::vector<std::unique_ptr<PlayerStoreCount>>& shops);
    virtual void handle_CREATE_SHOP_RES(int16_t value1, int32_t value2);
    virtual void handle_MY_SHOP_VIEW_RES(int16_t value1, int16_t value2, int32_t value3, int32_t value4, PlayerStoreCount& shop);
    virtual void handle_QUERY_PLAYER_SHOP_COMMODITY_RES(int32_t value, int8_t container, std::vector<std::unique_ptr<RealItemCommodity>>& commodities);
    virtual void handle_EDIT_PLAYER_SHOP_COMMODITY_RES(int8_t result, const std::string& text, int64_t itemId, int32_t price);
    virtual void handle_MY_SHOP_EDIT_RES(int8_t result, const std::string& text);
    virtual void handle_MY_SHOP_MONEY_OPERATE_RES(int8_t result, const std::string& text);
    virtual void handle_MY_SHOP_OPERATE_RES(int8_t result, const std::string& text);
    virtual void handle_PLAYER_SHOP_COMMODITY_UPDATE_RES(int64_t commodityId, int16_t count);

    // Mail, welfare, gift codes and guide
    virtual void handle_PLAYER_SEND_MAIL_RES(int8_t result, const std::string& text);
    virtual void handle_GET_MAIL_LIST_RES(int8_t value, std::vector<std::unique_ptr<ClientMail>>& mails);
    virtual void handle_GET_MAIL_INFO_RES(const std::string& mailId, const std::string& content, std::vector<std::unique_ptr<ClientTradeItem>>& annexes);
    virtual void handle_GET_MAIL_ANNEX_RES(const std::string& mailId, int8_t annexState);
    virtual void handle_MAIL_DELETE_ALL_READ_RES(std::vector<std::string>& mailIds);
    virtual void handle_GET_WELFARE_LIST_RES(int8_t flag, std::vector<std::unique_ptr<Welfare>>& welfares, const std::string& states);
    virtual void handle_GET_WELFARE_AWARD_RES(const std::string& key, int8_t state);
    virtual void handle_UPDATE_WELFARE_STATE_REQ(std::vector<std::string>& keys, const std::string& states);
    virtual void handle_SUBMIT_ACTIVE_CODE_RES(int8_t result, const std::string& text);
    virtual void handle_SYSTEM_OPERATER_RES(int32_t operation, const std::string& value);
    virtual void handle_TRIGGER_CLIENT_EVENT_RES(std::vector<std::unique_ptr<TriggerEventInfo>>& events, int64_t defaultState);

    // Trade and exchange
    virtual void handle_SEND_TRANSACTION_RES(int64_t partnerId, const std::string& text, int32_t value);
    virtual void handle_NOTIFY_TRANSACTION_REQ(int32_t seqNum, int32_t inviterId, const std::string& text);
    virtual void handle_ADD_TRANSACTION_ITEM_RES(int32_t value1, const std::string& text, int64_t value2, int8_t byte1, int8_t byte2, int32_t value3, int16_t short1, int64_t value4, int32_t value5, int32_t value6);
    virtual void handle_DEL_TRANSACTION_ITEM_RES(int32_t value1, int64_t itemId, int8_t byte1);
    virtual void handle_CHANGE_TRANSACTION_STATE_RES(int32_t value1, int64_t value2, int8_t state);
    virtual void handle_TRANSACTION_RESULT_NOTIFY(int64_t value, int8_t result, const std::string& text);
    virtual void handle_GET_ALL_BOURSE_ORDER_RES(std::vector<std::unique_ptr<BourseBuyOrder>>& buys, std::vector<std::unique_ptr<BourseSellOrder>>& sells);
    virtual void handle_GET_MY_ORDER_RES(std::vector<std::unique_ptr<BourseBuyOrder>>& buys, std::vector<std::unique_ptr<BourseSellOrder>>& sells);
    virtual void handle_CANCEL_MY_ORDER_RES(int8_t result, int8_t value, int64_t orderId);
    virtual void handle_ADD_ORDER_RES(int8_t result, const std::string& text);
    virtual void handle_GET_SELL_ORDER_RES(int8_t value1, int16_t page, int16_t pageCount, int32_t value2, std::vector<std::unique_ptr<SellOrder>>& orders);
    virtual void handle_ADD_SELL_ORDER_RES(int8_t result, const std::string& text);
    virtual void handle_BUY_SELL_ORDER_RES(int8_t result, const std::string& text);
    virtual void handle_SUPER_EXCHANGE_INFO_RES(const std::string& endTime);
    virtual void handle_SUPER_EXCHANGE_INFO_NOTIFY_REQ(std::vector<std::unique_ptr<ArticleElement>>& first, std::vector<std::unique_ptr<ArticleElement>>& second, int16_t short1, int8_t byte1, int32_t value, int8_t byte2, int8_t byte3, int8_t byte4);

    // Titles, ranks, battlefields and instances
    virtual void handle_GET_PLAYER_TITLES_RES(std::vector<std::unique_ptr<PlayerTitle>>& titles);
    virtual void handle_GET_TITLE_DATA_RES(std::vector<std::unique_ptr<TitleData>>& titles);
    virtual void handle_UPDATE_CUR_TITLE_RES(int32_t shownId, int32_t attributeId);
    virtual void handle_GET_BASIC_TITLES_DATA_RES(std::vector<std::unique_ptr<TitleData>>& titles);
    virtual void handle_SHOW_FlOWER_RES();
    virtual void handle_RANK_STRUCT_RES(std::vector<std::unique_ptr<RankStructA>>& ranks);
    virtual void handle_RANK_INFO_RES(int16_t kindA, int16_t kindB, const std::string& rankName, RankShowInfo& own, std::vector<std::unique_ptr<RankShowInfo>>& entries);
    virtual void handle_ALL_PERSONAL_RANK_RES(std::vector<std::unique_ptr<PersonalRankInfo>>& ranks);
    virtual void handle_QXLJ_STAT_NOTIFY_REQ(int32_t value, int8_t state);
    virtual void handle_BATTLE_FILED_LIST_RES(std::vector<std::unique_ptr<BattleInfo>>& battles);
    virtual void handle_BATTLE_FILED_QXLJ_RANK_LIST_RES(const std::string& text, int32_t value1, int8_t value2, std::vector<std::unique_ptr<InstancePassportGroup>>& groups, std::vector<std::unique_ptr<InstancePassport>>& passportsA, std::vector<std::unique_ptr<InstancePassport>>& passportsB);
    virtual void handle_INSTANCE_STAT_NOTIFY_REQ(int32_t value1, int32_t value2);
    virtual void handle_TQHJ_LIST_RES(std::vector<std::unique_ptr<TQHJLevelInfo>>& levels);
    virtual void handle_INSTANCE_SIGN_UP_RES(const std::string& text, int8_t state);
    virtual void handle_INSTANCE_TEAM_LIST_RES(std::vector<std::unique_ptr<InstanceTeamInfo>>& teams);
    virtual void handle_INSTANCE_CONDITION_UPDATE_RES(int32_t monsterCount);
    virtual void handle_RESET_ISNTANCE_INFO_RES(const std::string& text, int32_t value1, int32_t value2);
    virtual void handle_TOWER_KILL_MONSTER_PERCENT_RES(int32_t percent);
    virtual void handle_INSTANCE_AWARD_RES(int32_t value1, int32_t value2, int32_t value3, int32_t value4, std::vector<std::unique_ptr<AwardItem>>& awards, const std::string& text);
    virtual void handle_NOTIFY_CLIENT_LOCK_TIME_UP(int64_t time, int32_t seconds, int8_t state);

    // Recharge, VIP and function icons
    virtual void handle_GET_RECHAGE_GOODS_INFO_RES(std::vector<std::unique_ptr<RechargeItem>>& items);
    virtual void handle_GET_VIP_INFO_RES(std::unique_ptr<VIPInfo>& info, std::vector<std::unique_ptr<PlayerCurVipRecord>>& records);
    virtual void handle_UPDATE_VIP_LEVEL_INFO_REQ(int16_t curLevel, int16_t nextLevel, int32_t curIngots, int32_t nextIngots);
    virtual void handle_USE_VIP_FUNCTION_RES(const std::string& funcName, int16_t timesUsed);
    virtual void handle_GET_LAST_RECHARGE_INFO_REQ(std::vector<std::unique_ptr<PlayerRechargeOrderInfo>>& orders);
    virtual void handle_GET_RECHARGE_RECORD_RES(int32_t page, int32_t pageCount, std::vector<std::unique_ptr<PlayerRechargeOrderInfo>>& orders);
    virtual void handle_NOTIFY_SHOW_DYNAMIC_FUNCTION_REQ(int8_t show, DynamicMenuFunction& function);
    virtual void handle_NOTIFY_HIDE_DYNAMIC_FUNCTION_REQ(int32_t functionId);
    virtual void handle_NOTIFY_ICON_SHOW_HIDDEN(int32_t iconId, int8_t state);

    // Activities, sign-in, worship, eggs and experience
    virtual void handle_GET_ACTIVE_RES_TYPE_DATA_RES(const std::string& segmentName, std::vector<std::unique_ptr<ActiveResTypeData>>& types);
    virtual void handle_GET_ACTIVE_RES_DATA_RES(int32_t typeId, std::vector<std::unique_ptr<ActiveResData>>& activities, std::vector<std::string>& processes, const std::string& states, const std::string& leftCounts);
    virtual void handle_GET_ACTIVE_AWARD_DATA_RES(int32_t activeId, std::vector<std::unique_ptr<ClientTradeItem>>& firstAwards, std::vector<std::unique_ptr<ClientTradeItem>>& secondAwards, int16_t vipLevel, int8_t times);
    virtual void handle_GAIN_ACTIVE_AWARD_RES(int32_t activeId, int8_t result, const std::string& text);
    virtual void handle_GET_ACTIVE_NOTICE_RES(const std::string& text);
    virtual void handle_GET_SIGN_IN_DATA_RES(const std::string& states);
    virtual void handle_SIGN_IN_RES(int8_t day, OpRes& result);
    virtual void handle_GET_ACTIVE_RECHARGE_TYPE_RES(int32_t typeId, const std::string& description, int32_t value);
    virtual void handle_GET_WORSHIP_DATA_RES(int32_t value, const std::string& description);
    virtual void handle_WORSHIP_RES(int32_t value1, const std::string& text, int8_t byte1, int32_t value2, int32_t value3);
    virtual void handle_GET_ACTIVE_CODE_AWARD_RES(std::vector<std::unique_ptr<ActivityCodeInfo>>& awards);
    virtual void handle_NOTIFY_ACTIVE_STATE_UPDATE(int32_t typeId, int32_t activeId, int8_t state);
    virtual void handle_GET_AMASS_EXP_RES(AmassExpData& exp, int32_t value);
    virtual void handle_GET_VALID_ACTIVE_TYPE_RES(std::vector<int32_t>& typeIds);
    virtual void handle_GET_ACTIVITIES_INFO_RES(std::vector<std::unique_ptr<ActivityData>>& activities);
    virtual void handle_GET_ACTIVITY_SHOP_RES(std::vector<std::unique_ptr<ActivityComodity>>& first, std::vector<std::unique_ptr<ActivityComodity>>& second);
    virtual void handle_GET_WORLD_BOSS_INFO_RES(std::vector<std::unique_ptr<WorldBossRuntimeData>>& bosses);
    virtual void handle_BREAK_EGG_INFO_RES(int8_t byte1, int8_t byte2, int32_t value, int8_t byte3, const std::string& text, std::vector<std::unique_ptr<EggContent>>& eggs);
    virtual void handle_BREAK_EGG_OPERATION_RES(int8_t byte1, int8_t byte2, int8_t byte3, int32_t value, int8_t byte4);
    virtual void handle_TIMES_EXP_INFO_RES(int32_t value1, int32_t value2, const std::string& text1, int32_t value3, int32_t value4, const std::string& text2);
    virtual void handle_TIMES_EXP_CONFIRM_GAIN_RES(int8_t result, int32_t value);
    virtual void handle_BUY_POWER_RES(int8_t result, const std::string& text);
    virtual void handle_GET_SERVER_NOTICE_RES(const std::string& notice);
    virtual void handle_GET_ACTIVE_TYPE_NAMES_RES(std::vector<std::string>& names);

    // Gangs, gang battles and competition
    virtual void handle_SEND_GANG_BATTLE_SIGNUP_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>& gangs, std::vector<int32_t>& values, std::vector<std::string>& texts);
    virtual void handle_SEND_GANG_BATTLE_SCORE_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>& gangs, std::vector<int32_t>& values1, std::vector<int32_t>& values2, std::vector<std::string>& texts);
    virtual void handle_SEND_GANG_BATTLE_DETAIL_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>& gangs, std::vector<std::unique_ptr<PlayerGangBattleInstancePassport>>& players);
    virtual void handle_QUERY_COMPETITION_INFO_RES(std::vector<std::unique_ptr<PlayerCompetitionRankPojo>>& players);
    virtual void handle_QUERY_MY_COMPETITION_INFO_RES(int32_t value1, int32_t value2, int32_t value3, int32_t value4, int64_t value5, int32_t value6);
    virtual void handle_WANT_COMPETITION_FIGHT_RES(int8_t result, const std::string& text);
    virtual void handle_ADD_COMPETITION_COUNT_RES(int8_t result, int32_t value1, int32_t value2);
    virtual void handle_CLEAR_COMPETITION_COOLTIME_RES(int8_t result, int32_t cost);
    virtual void handle_QUERY_COMPETITION_RANK_RES(std::vector<std::unique_ptr<PlayerCompetitionRankPojo>>& players);
    virtual void handle_QUERY_COMPETITION_RECORD_RES(int8_t kind, std::vector<std::unique_ptr<PlayerCompetitionRecordPojo>>& records);
    virtual void handle_GET_GANG1_LIST_RES(int32_t firstValue, int32_t secondValue, std::vector<std::unique_ptr<GangPojo>>& gangs, const std::string& flags);
    virtual void handle_CREATE_GANG1_RES(int8_t result, const std::string& text);
    virtual void handle_GET_GANG1_MEMBER_LIST_RES(int32_t firstValue, int32_t secondValue, std::vector<std::unique_ptr<GangMemberPojo>>& members);
    virtual void handle_GET_GANG1_DETAIL_INFO_RES(GangPojo& gang, std::vector<int32_t>& values);
    virtual void handle_APPLY_JOIN_GANG1_RES(const std::string& gangName, int8_t state);
    virtual void handle_GET_GANG1_APPLY_LIST_RES(int8_t operation, int32_t firstValue, int32_t secondValue, std::vector<std::unique_ptr<JoinRequest>>& requests);
    virtual void handle_GANG1_BUTTON_RES();
    virtual void handle_GANG1_INTO_MODIFY_RES(const std::string& notice);
    virtual void handle_GET_GANG1_MEMBER_INFO_RES(int8_t operation, int32_t playerId, int32_t build, int32_t helpTribute, int32_t post);
    virtual void handle_GET_GANG_BUTTON_STATE_RES(int8_t state1, int8_t state2, int64_t time1, int64_t time2);
    virtual void handle_GET_DESC_RES(int32_t activeId, const std::string& description);
    virtual void handle_GANG1_BATTLE_SIGNUP_LIST_REQ(std::vector<std::unique_ptr<GangPojo>>& gangs);
    virtual void handle_GANG1_BATTLE_SCORE_LIST_REQ(std::vector<std::unique_ptr<GangPojo>>& gangs);

    // Scene panel, escort cart, battle awards and red packets
    virtual void handle_INIT_SCENE_PANEL_INFO_REQ(int8_t kind, int64_t value, std::vector<std::string>& names, std::vector<std::string>& values);
    virtual void handle_UPDATE_SCENE_PANEL_INFO_REQ(int8_t close, std::vector<std::string>& values);
    virtual void handle_NOTIFY_ICON_EFFECT_REQ(int8_t valueA, int32_t functionId, int32_t valueB);
    virtual void handle_DARTCAR_STATE_CHANGE_NOTIFY_REQ(int32_t carId, int8_t state, int16_t value);
    virtual void handle_DARTCAR_WIN_INFO_RES(int8_t byte1, int8_t byte2, int8_t byte3, int32_t value, std::vector<std::unique_ptr<YunDartReward>>& rewards, std::vector<int32_t>& values, const std::string& text, int16_t short1, int16_t short2);
    virtual void handle_DARTCAR_RESULT_NOTIFY_REQ(int8_t kind, const std::string& textA, const std::string& textB, int16_t value, YunDartReward& reward);
    virtual void handle_ENEMY_MEMBER_LIST_RES(int8_t operation, int8_t value, std::vector<std::unique_ptr<EnemyMember>>& enemies);
    virtual void handle_SHOW_BATTLE_AWARD_REQ(int8_t result, std::vector<std::unique_ptr<ClientTradeItem>>& awards);
    virtual void handle_REDPACKETS_NOTIFY_REQ(int32_t packetId, int8_t kind, int32_t amount, const std::string& text);
    virtual void handle_REDPACKETS_RECEIVE_RES(int32_t packetId, int8_t result);

    // Revive, quest cycle, effects and other world-side messages
    virtual void handle_RELIVE_OPERATE_REQ(int32_t seqNum, std::vector<std::string>& options, const std::string& optionBytes, int8_t value, const std::string& text);
    virtual void handle_QUEST_CYCLE_INFO_REQ(int32_t questId, const std::string& text);
    virtual void handle_OPEN_FINDMONSTERMIRROR_REQ(int64_t orderId, int8_t value);
    virtual void handle_PLAYER_AUTO_EAT_MEDICINE_RES(int8_t medicineType, int32_t articleId);
    virtual void handle_STOP_AUTO_BATTLE_REQ();
    virtual void handle_BROCAST_SPECIAL_ON_POS_REQ(int32_t x, int32_t y, int8_t kind, const std::string& effectName);
    virtual void handle_BROCAST_SPECIAL_ON_OBJECT_REQ(int8_t roleType, int32_t roleId, int8_t kind, const std::string& effectName);
    virtual void handle_GET_AROUND_PLAYERS_RES(int8_t value, int32_t page, int32_t pageCount, std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& players, std::vector<int32_t>& values);
    virtual void handle_QUERY_MAP_MONSTERS_RES(const std::string& mapName, std::vector<std::unique_ptr<MonsterPointInfo>>& areas);
    // The warning every default handler prints, for the given protocol name.
    static void warnNotImplemented(const char* protocol);
};
