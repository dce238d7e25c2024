/*
 * Turns message handler calls into lines of text that can be compared as plain strings. Each
 * handler here passes its message name and parameters to rec2, which picks a show2::show overload
 * for each value by its static type and appends the finished line to calls, the list these
 * handlers share. Numbers and texts go on to show_detail, lists and owning pointers to two
 * templates, and records to one overload per type. These overloads must be declared ahead of rec2,
 * because it looks them up where it is defined. Handlers that are not overridden here stay as
 * Recorder has them.
 */
#pragma once

#include "Recorder.h"

#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// The text forms of the records of the later message groups, in the same notation as the
// first groups' Recorder: integers in decimal, texts quoted, lists in [], records in {}
// with every field in declaration order.
namespace show2 {

// The show_detail:: prefix matters: inside show2 a bare show(os, s) would find this same function
// and call itself without end. Because texts are quoted, one that holds a space still reads as a
// single value, as in PET_RENAME_RES 7 "Red Fox" for pet 7 and the name Red Fox. The function is
// defined in a header, so it must stay inline for several translation units to include it.
inline void show(std::ostream& os, const std::string& s) { show_detail::show(os, s); }

// Deduces the exact number type, so an int8_t arrives here as an int8_t and is not widened on the
// way. The enable_if condition removes this template from overload resolution for strings, lists,
// pointers and records and leaves those to their own overloads. It also matters because v is taken
// by value, and a unique_ptr could not be copied into it. Besides the integers, bool, character
// and floating-point types meet the condition.
template <class T>
std::enable_if_t<std::is_arithmetic_v<T>> show(std::ostream& os, T v)
{
    // Sending an int8_t straight to the stream with os << v would write the character with that
    // code, so 65 would come out as A. The notation asks for decimal, which is why the value goes
    // through show_detail::show instead.
    show_detail::show(os, v);
}

// Both container forms are declared before anything that uses them because they nest: for a
// vector<unique_ptr<Pet>>, T is unique_ptr<Pet>, so printing an element needs the pointer form,
// and the pointer form in turn needs the one for Pet. Ordinary name lookup in a template body sees
// just the overloads declared before that body, so the record declarations below have to stay
// above the include that follows them.
template <class T> void show(std::ostream& os, const std::vector<T>& v);
// Takes the pointer by const reference since a unique_ptr cannot be copied. Showing a value
// therefore leaves ownership where it was, and the caller still holds the object afterwards.
template <class T> void show(std::ostream& os, const std::unique_ptr<T>& p);

// Records of the first groups that these messages carry too.
void show(std::ostream& os, const GangPojo& r);
// One overload per record type is enough, because lists of records and pointers to records go
// through the two templates above. To carry a new record type in a message, declare its overload
// in this list: without it, the handler that passes the type to rec2 does not compile. These are
// declarations without bodies, so a forgotten definition shows up later, when the program is
// linked.
void show(std::ostream& os, const GangMemberPojo& r);
void show(std::ostream& os, const JoinRequest& r);
void show(std::ostream& os, const FieldChangeEvent& r);
void show(std::ostream& os, const PlayerBaseInfoPojo& r);
void show(std::ostream& os, const OpRes& r);
void show(std::ostream& os, const VIPInfo& r);
void show(std::ostream& os, const ClientTradeItem& r);
void show(std::ostream& os, const PetSkillPojo& r);
void show(std::ostream& os, const SkillLevelUpData& r);
void show(std::ostream& os, const PetSuccinctOperation& r);
void show(std::ostream& os, const Pet& r);
void show(std::ostream& os, const OutfitEnhanceData& r);
void show(std::ostream& os, const EquipmentRebuildData& r);
void show(std::ostream& os, const EquipmentRefiningData& r);
void show(std::ostream& os, const EquipResolveData& r);
void show(std::ostream& os, const GameCommodity& r);
// Serves two routes: PLAYER_ITEM_UPDATE_ON_STALL_RES passes a StallItem directly, while
// CHECK_PLAYER_STALL_ITEMS_RES passes lists of pointers to it. A change to this text form alters
// the expected lines of both messages.
void show(std::ostream& os, const StallItem& r);
void show(std::ostream& os, const PlayerStoreCount& r);
void show(std::ostream& os, const RealItemCommodity& r);
void show(std::ostream& os, const ClientMail& r);
void show(std::ostream& os, const Welfare& r);
void show(std::ostream& os, const TriggerEventInfo& r);
void show(std::ostream& os, const BourseBuyOrder& r);
void show(std::ostream& os, const BourseSellOrder& r);
void show(std::ostream& os, const SellOrder& r);
void show(std::ostream& os, const ArticleElement& r);
void show(std::ostream& os, const PlayerTitle& r);
void show(std::ostream& os, const TitleData& r);
void show(std::ostream& os, const RankStructA& r);
void show(std::ostream& os, const RankShowInfo& r);
void show(std::ostream& os, const PersonalRankInfo& r);
void show(std::ostream& os, const TQHJLevelInfo& r);
void show(std::ostream& os, const BattleInfo& r);
void show(std::ostream& os, const InstancePassportGroup& r);
void show(std::ostream& os, const InstancePassport& r);
void show(std::ostream& os, const InstanceTeamInfo& r);
void show(std::ostream& os, const AwardItem& r);
void show(std::ostream& os, const VipBaseFunction& r);
void show(std::ostream& os, const PlayerCurVipRecord& r);
void show(std::ostream& os, const RechargeItem& r);
void show(std::ostream& os, const PlayerRechargeOrderInfo& r);
void show(std::ostream& os, const DynamicMenuFunction& r);
void show(std::ostream& os, const ActiveResTypeData& r);
void show(std::ostream& os, const ActiveResData& r);
void show(std::ostream& os, const ActivityCodeInfo& r);
void show(std::ostream& os, const AmassExpData& r);
void show(std::ostream& os, const ActivityData& r);
void show(std::ostream& os, const WorldBossRuntimeData& r);
void show(std::ostream& os, const ActivityComodity& r);
void show(std::ostream& os, const EggContent& r);
void show(std::ostream& os, const GangBattlePassport& r);
void show(std::ostream& os, const PlayerGangBattleInstancePassport& r);
void show(std::ostream& os, const PlayerCompetitionRankPojo& r);
void show(std::ostream& os, const PlayerCompetitionRecordPojo& r);
void show(std::ostream& os, const YunDartReward& r);
void show(std::ostream& os, const EnemyMember& r);
void show(std::ostream& os, const MonsterPointInfo& r);

#include "../support/ContainerText.inc"

} // namespace show2

// Records every handler call of all 268 messages as "NAME a b c"; the records stay with the decoder.
class Recorder2 : public Recorder {
public:
    // Builds one line from the name and the values. The fold over the comma operator runs strictly
    // left to right and puts one space before each value, so PET_OPERATION_RES with 5, 0 and 9
    // becomes "PET_OPERATION_RES 5 0 9". The values are bound as const references, so lists and
    // owning pointers are neither copied nor emptied. The call to show2::show is qualified, which
    // switches off argument-dependent lookup: an overload declared after this class would not be
    // considered.
    template <class... Ts>
    void rec2(const char* name, const Ts&... vs)
    {
        // A new stream for every call starts empty and with default formatting, so no text or
        // number format carries over from one record to the next.
        std::ostringstream os;
        // The name goes out without a trailing space, since the separator belongs to the value
        // that follows it. With no values the fold does nothing and the line is just the name. The
        // name must not be null; the handlers below pass string literals.
        os << name;
        ((os << ' ', show2::show(os, vs)), ...);
        // The line is stored as finished text, so later changes to the decoded objects, or their
        // destruction, do not affect it. Lines are appended in call order, so a comparison by
        // position also checks the order in which messages were handled. The line is added only
        // after all values have been written; if writing one throws, no partial record is left
        // behind.
        calls.push_back(os.str());
    }

    // Pets
    void handle_PET_QUERY_ALL_RES(std::vector<int32_t>& petIds) override { rec2("PET_QUERY_ALL_RES", petIds); }
    // The two lists differ in how they hold their elements. Pets are owned through pointers, so
    // their elements take the unique_ptr form first, while skills are stored by value and go
    // straight to the PetSkillPojo overload.
    void handle_PET_QUERY_DATA_RES(int8_t operation, int32_t ownerId, std::vector<std::unique_ptr<Pet>>& pets, std::vector<PetSkillPojo>& skills) override { rec2("PET_QUERY_DATA_RES", operation, ownerId, pets, skills); }
    void handle_PET_CHANGE_REQ(int32_t petId, std::vector<std::unique_ptr<FieldChangeEvent>>& changes) override { rec2("PET_CHANGE_REQ", petId, changes); }
    void handle_PET_OPERATION_RES(int32_t showPetId, int32_t summonedPetId, int32_t possessionPetId) override { rec2("PET_OPERATION_RES", showPetId, summonedPetId, possessionPetId); }
    void handle_PET_RENAME_RES(int32_t petId, const std::string& name) override { rec2("PET_RENAME_RES", petId, name); }
    // int8_t is signed, so a flag byte with all its bits set is written as -1, not 255. Expected
    // lines have to use the signed reading for each int8_t parameter in this class.
    void handle_PET_AUTOFEED_SETTING_RES(int8_t automatic, int8_t secondFlag, int32_t percentage, int8_t fourthFlag) override { rec2("PET_AUTOFEED_SETTING_RES", automatic, secondFlag, percentage, fourthFlag); }
    void handle_PET_SET_ACTION_MODE_RES(int32_t petId, int8_t mode) override { rec2("PET_SET_ACTION_MODE_RES", petId, mode); }
    void handle_PET_SKILL_LEVELUP_DATA_RES(std::vector<std::unique_ptr<SkillLevelUpData>>& conditions) override { rec2("PET_SKILL_LEVELUP_DATA_RES", conditions); }
    // With no values to add, the record is exactly "PET_NURTURE_RES". An expected line with a
    // space at the end would not match.
    void handle_PET_NURTURE_RES() override { rec2("PET_NURTURE_RES"); }
    void handle_PET_SKILL_NURTURE_RES() override { rec2("PET_SKILL_NURTURE_RES"); }
    void handle_PET_REMOVE_NOTIFY_REQ(int32_t petId) override { rec2("PET_REMOVE_NOTIFY_REQ", petId); }
    void handle_PET_SKILL_INFO_REQ(int32_t petId, int8_t index, PetSkillPojo& skill) override { rec2("PET_SKILL_INFO_REQ", petId, index, skill); }
    void handle_PET_SKILL_LOCK_NOTIFY_REQ(int32_t petId, int8_t index, int8_t lockFlag) override { rec2("PET_SKILL_LOCK_NOTIFY_REQ", petId, index, lockFlag); }
    void handle_PET_TRAIN_RULES_RES(std::vector<std::unique_ptr<PetSuccinctOperation>>& rules) override { rec2("PET_TRAIN_RULES_RES", rules); }

    // Forging, equipment and bag
    void handle_QUERY_ENHANCE_DATA_RES(std::vector<std::unique_ptr<OutfitEnhanceData>>& enhance, std::vector<std::unique_ptr<EquipmentRebuildData>>& rebuild, std::vector<std::unique_ptr<EquipmentRefiningData>>& refining) override { rec2("QUERY_ENHANCE_DATA_RES", enhance, rebuild, refining); }
    void handle_QUERY_OUTFIT_CURRENT_RES(int64_t equipmentId, int8_t operation, const std::string& description) override { rec2("QUERY_OUTFIT_CURRENT_RES", equipmentId, operation, description); }
    // The two descriptions have the same type and the line carries no field names, so position
    // alone tells them apart: description is the fourth value and previewDescription the fifth.
    // The compiler would accept them swapped in the rec2 call, and only the recorded text would
    // change.
    void handle_QUERY_OUTFIT_PREVIEW_RES(int64_t equipmentId, int8_t operation, int64_t previewId, const std::string& description, const std::string& previewDescription) override { rec2("QUERY_OUTFIT_PREVIEW_RES", equipmentId, operation, previewId, description, previewDescription); }
    void handle_OUTFIT_UPDATE_RES(int8_t operation, int64_t itemId, const std::string& description, int8_t result) override { rec2("OUTFIT_UPDATE_RES", operation, itemId, description, result); }
    // Values are written in parameter order, which is not alphabetical here. An id of 9 followed
    // by valueD 1, valueE 2, valueA 3, valueX 4 and valueC 5 gives "OUTFIT_SCORE_OPENHOLE_VIEW_RES
    // 9 1 2 3 4 5".
    void handle_OUTFIT_SCORE_OPENHOLE_VIEW_RES(int64_t equipmentId, int32_t valueD, int32_t valueE, int8_t valueA, int8_t valueX, int8_t valueC) override { rec2("OUTFIT_SCORE_OPENHOLE_VIEW_RES", equipmentId, valueD, valueE, valueA, valueX, valueC); }
    void handle_SEND_EQUIPMENT_ISREPAIR_REQ(int8_t flag) override { rec2("SEND_EQUIPMENT_ISREPAIR_REQ", flag); }
    void handle_QUERY_ARTICLE_DESCRIPTION_RES(int32_t articleId, const std::string& description) override { rec2("QUERY_ARTICLE_DESCRIPTION_RES", articleId, description); }
    void handle_FUSION_OPERATE_RES(const std::string& newItems, const std::string& text) override { rec2("FUSION_OPERATE_RES", newItems, text); }
    // The text does not show how wide a number was. Values 1, 40 and 5 give
    // "NOTIFY_EXTEND_PACKAGE_REQ 1 40 5" whether the cells are 16 or 32 bits wide. The widths are
    // held by override instead: if a parameter type here stops matching the base class,
    // compilation fails, and the handler cannot silently drop out of use.
    void handle_NOTIFY_EXTEND_PACKAGE_REQ(int8_t container, int16_t firstCell, int16_t cellCount) override { rec2("NOTIFY_EXTEND_PACKAGE_REQ", container, firstCell, cellCount); }
    void handle_EQUIP_RESOLVE_RES(std::vector<std::unique_ptr<EquipResolveData>>& entries) override { rec2("EQUIP_RESOLVE_RES", entries); }

    // Shops, stalls and player shops
    void handle_SHOP_GET_CARGO_LIST_RES(int32_t shopId, int8_t flag, std::vector<std::unique_ptr<GameCommodity>>& goods) override { rec2("SHOP_GET_CARGO_LIST_RES", shopId, flag, goods); }
    void handle_MORAL_SHOP_CARGO_LIST_RES(int32_t shopId, int8_t flag, int32_t fortune, int32_t extraValue, int32_t refreshCost, std::vector<std::unique_ptr<GameCommodity>>& goods) override { rec2("MORAL_SHOP_CARGO_LIST_RES", shopId, flag, fortune, extraValue, refreshCost, goods); }
    // Takes the same parameters as MORAL_SHOP_CARGO_LIST_RES, so with equal contents the two
    // records differ in their first word alone. The literal is not tied to the method name by the
    // compiler, so when a handler is copied or renamed the string has to be changed by hand.
    void handle_NEW1_MORAL_SHOP_CARGO_LIST_RES(int32_t shopId, int8_t flag, int32_t fortune, int32_t extraValue, int32_t refreshCost, std::vector<std::unique_ptr<GameCommodity>>& goods) override { rec2("NEW1_MORAL_SHOP_CARGO_LIST_RES", shopId, flag, fortune, extraValue, refreshCost, goods); }
    void handle_MORAL_STANDING_NOTIFY_REQ(int32_t fortune) override { rec2("MORAL_STANDING_NOTIFY_REQ", fortune); }
    void handle_SHOP_BUY_GOODS_RES(int32_t shopId, const std::string& text, int32_t value1, int8_t result, int32_t value2) override { rec2("SHOP_BUY_GOODS_RES", shopId, text, value1, result, value2); }
    void handle_SHOP_ITEM_DETAIL_QUERY_RES(int64_t commodityId, const std::string& text) override { rec2("SHOP_ITEM_DETAIL_QUERY_RES", commodityId, text); }
    void handle_SHOP_DELETE_GOODS_REQ(int32_t shopId, std::vector<int64_t>& commodityIds) override { rec2("SHOP_DELETE_GOODS_REQ", shopId, commodityIds); }
    void handle_SHOP_WINDOW_INFO_NPC_REQ(int32_t shopId, const std::string& shopName, int8_t secret, int8_t payOrder, int32_t articleId, const std::string& currencyArticleName, int32_t iconId) override { rec2("SHOP_WINDOW_INFO_NPC_REQ", shopId, shopName, secret, payOrder, articleId, currencyArticleName, iconId); }
    void handle_GOLD_INGOT_SHOP_OPEN_RES(const std::string& text) override { rec2("GOLD_INGOT_SHOP_OPEN_RES", text); }
    void handle_DIRECT_COMMODITY_RES(int32_t id, std::vector<std::unique_ptr<GameCommodity>>& goods) override { rec2("DIRECT_COMMODITY_RES", id, goods); }
    void handle_PLAYER_ITEM_UPDATE_ON_STALL_RES(int8_t kind, StallItem& item) override { rec2("PLAYER_ITEM_UPDATE_ON_STALL_RES", kind, item); }
    void handle_PLAYER_STALL_STATE_NOTIFY_REQ(const std::string& title, int8_t state) override { rec2("PLAYER_STALL_STATE_NOTIFY_REQ", title, state); }
    // Goods and pets are both lists of StallItem, and their order in the line is what separates
    // them. An empty goods list still takes its own place as the third value, so the pets list
    // stays the fourth.
    void handle_CHECK_PLAYER_STALL_ITEMS_RES(int32_t ownerId, const std::string& title, std::vector<std::unique_ptr<StallItem>>& goods, std::vector<std::unique_ptr<StallItem>>& pets) override { rec2("CHECK_PLAYER_STALL_ITEMS_RES", ownerId, title, goods, pets); }
    void handle_PLAYER_SHOP_GET_CARGO_LIST_RES(int32_t shopId, const std::string& shopName, int64_t ownerId, const std::string& ownerName, std::vector<std::unique_ptr<GameCommodity>>& goods) override { rec2("PLAYER_SHOP_GET_CARGO_LIST_RES", shopId, shopName, ownerId, ownerName, goods); }
    void handle_PLAYER_SHOP_LIST_RES(int16_t page, int16_t pageCount, std::vector<std::unique_ptr<PlayerStoreCount>>& shops) override { rec2("PLAYER_SHOP_LIST_RES", page, pageCount, shops); }
    void handle_MY_SHOP_LIST_RES(std::vector<std::unique_ptr<PlayerStoreCount>>& shops) override { rec2("MY_SHOP_LIST_RES", shops); }
    void handle_CREATE_SHOP_RES(int16_t value1, int32_t value2) override { rec2("CREATE_SHOP_RES", value1, value2); }
    // The shop comes by reference and not inside a list, so it is written as a bare record after
    // the four numbers. MY_SHOP_LIST_RES writes the same record type inside a list.
    void handle_MY_SHOP_VIEW_RES(int16_t value1, int16_t value2, int32_t value3, int32_t value4, PlayerStoreCount& shop) override { rec2("MY_SHOP_VIEW_RES", value1, value2, value3, value4, shop); }
    void handle_QUERY_PLAYER_SHOP_COMMODITY_RES(int32_t value, int8_t container, std::vector<std::unique_ptr<RealItemCommodity>>& commodities) override { rec2("QUERY_PLAYER_SHOP_COMMODITY_RES", value, container, commodities); }
    void handle_EDIT_PLAYER_SHOP_COMMODITY_RES(int8_t result, const std::string& text, int64_t itemId, int32_t price) override { rec2("EDIT_PLAYER_SHOP_COMMODITY_RES", result, text, itemId, price); }
    void handle_MY_SHOP_EDIT_RES(int8_t result, const std::string& text) override { rec2("MY_SHOP_EDIT_RES", result, text); }
    void handle_MY_SHOP_MONEY_OPERATE_RES(int8_t result, const std::string& text) override { rec2("MY_SHOP_MONEY_OPERATE_RES", result, text); }
    void handle_MY_SHOP_OPERATE_RES(int8_t result, const std::string& text) override { rec2("MY_SHOP_OPERATE_RES", result, text); }
    void handle_PLAYER_SHOP_COMMODITY_UPDATE_RES(int64_t commodityId, int16_t count) override { rec2("PLAYER_SHOP_COMMODITY_UPDATE_RES", commodityId, count); }

    // Mail, welfare, gift codes and guide
    void handle_PLAYER_SEND_MAIL_RES(int8_t result, const std::string& text) override { rec2("PLAYER_SEND_MAIL_RES", result, text); }
    void handle_GET_MAIL_LIST_RES(int8_t value, std::vector<std::unique_ptr<ClientMail>>& mails) override { rec2("GET_MAIL_LIST_RES", value, mails); }
    // The mail id is a string and is therefore quoted in the record, even when it consists of
    // digits: an id of 12 appears as "12" in quotes. Ids passed as integers, such as commodityId
    // in the shop messages, appear without quotes.
    void handle_GET_MAIL_INFO_RES(const std::string& mailId, const std::string& content, std::vector<std::unique_ptr<ClientTradeItem>>& annexes) override { rec2("GET_MAIL_INFO_RES", mailId, content, annexes); }
    void handle_GET_MAIL_ANNEX_RES(const std::string& mailId, int8_t annexState) override { rec2("GET_MAIL_ANNEX_RES", mailId, annexState); }
    void handle_MAIL_DELETE_ALL_READ_RES(std::vector<std::string>& mailIds) override { rec2("MAIL_DELETE_ALL_READ_RES", mailIds); }
    void handle_GET_WELFARE_LIST_RES(int8_t flag, std::vector<std::unique_ptr<Welfare>>& welfares, const std::string& states) override { rec2("GET_WELFARE_LIST_RES", flag, welfares, states); }
    void handle_GET_WELFARE_AWARD_RES(const std::string& key, int8_t state) override { rec2("GET_WELFARE_AWARD_RES", key, state); }
    // The keys are a list of separate texts, but states is one string for the whole message. It is
    // written as a single quoted value after the list, and nothing here matches its characters to
    // the keys or compares the two lengths.
    void handle_UPDATE_WELFARE_STATE_REQ(std::vector<std::string>& keys, const std::string& states) override { rec2("UPDATE_WELFARE_STATE_REQ", keys, states); }
    void handle_SUBMIT_ACTIVE_CODE_RES(int8_t result, const std::string& text) override { rec2("SUBMIT_ACTIVE_CODE_RES", result, text); }
    void handle_SYSTEM_OPERATER_RES(int32_t operation, const std::string& value) override { rec2("SYSTEM_OPERATER_RES", operation, value); }
    void handle_TRIGGER_CLIENT_EVENT_RES(std::vector<std::unique_ptr<TriggerEventInfo>>& events, int64_t defaultState) override { rec2("TRIGGER_CLIENT_EVENT_RES", events, defaultState); }

    // Trade and exchange
    void handle_SEND_TRANSACTION_RES(int64_t partnerId, const std::string& text, int32_t value) override { rec2("SEND_TRANSACTION_RES", partnerId, text, value); }
    void handle_NOTIFY_TRANSACTION_REQ(int32_t seqNum, int32_t inviterId, const std::string& text) override { rec2("NOTIFY_TRANSACTION_REQ", seqNum, inviterId, text); }
    // The numbers in the parameter names count within each kind and not by position: value2 is the
    // third value in the line and short1 the seventh. Follow the signature when reading or writing
    // an expected line, which has ten values after the name.
    void handle_ADD_TRANSACTION_ITEM_RES(int32_t value1, const std::string& text, int64_t value2, int8_t byte1, int8_t byte2, int32_t value3, int16_t short1, int64_t value4, int32_t value5, int32_t value6) override { rec2("ADD_TRANSACTION_ITEM_RES", value1, text, value2, byte1, byte2, value3, short1, value4, value5, value6); }
    void handle_DEL_TRANSACTION_ITEM_RES(int32_t value1, int64_t itemId, int8_t byte1) override { rec2("DEL_TRANSACTION_ITEM_RES", value1, itemId, byte1); }
    void handle_CHANGE_TRANSACTION_STATE_RES(int32_t value1, int64_t value2, int8_t state) override { rec2("CHANGE_TRANSACTION_STATE_RES", value1, value2, state); }
    void handle_TRANSACTION_RESULT_NOTIFY(int64_t value, int8_t result, const std::string& text) override { rec2("TRANSACTION_RESULT_NOTIFY", value, result, text); }
    void handle_GET_ALL_BOURSE_ORDER_RES(std::vector<std::unique_ptr<BourseBuyOrder>>& buys, std::vector<std::unique_ptr<BourseSellOrder>>& sells) override { rec2("GET_ALL_BOURSE_ORDER_RES", buys, sells); }
    // Has the same parameters as GET_ALL_BOURSE_ORDER_RES, with buys before sells in both. The two
    // lists have different element types, so swapping them in the signature would break the
    // override, but swapping them in the rec2 call alone would still compile.
    void handle_GET_MY_ORDER_RES(std::vector<std::unique_ptr<BourseBuyOrder>>& buys, std::vector<std::unique_ptr<BourseSellOrder>>& sells) override { rec2("GET_MY_ORDER_RES", buys, sells); }
    void handle_CANCEL_MY_ORDER_RES(int8_t result, int8_t value, int64_t orderId) override { rec2("CANCEL_MY_ORDER_RES", result, value, orderId); }
    void handle_ADD_ORDER_RES(int8_t result, const std::string& text) override { rec2("ADD_ORDER_RES", result, text); }
    // The page numbers stand between two other numbers. With value1 1, page 2, pageCount 7 and
    // value2 30 the line begins "GET_SELL_ORDER_RES 1 2 7 30", followed by the list of orders.
    void handle_GET_SELL_ORDER_RES(int8_t value1, int16_t page, int16_t pageCount, int32_t value2, std::vector<std::unique_ptr<SellOrder>>& orders) override { rec2("GET_SELL_ORDER_RES", value1, page, pageCount, value2, orders); }
    void handle_ADD_SELL_ORDER_RES(int8_t result, const std::string& text) override { rec2("ADD_SELL_ORDER_RES", result, text); }
    void handle_BUY_SELL_ORDER_RES(int8_t result, const std::string& text) override { rec2("BUY_SELL_ORDER_RES", result, text); }
    void handle_SUPER_EXCHANGE_INFO_RES(const std::string& endTime) override { rec2("SUPER_EXCHANGE_INFO_RES", endTime); }
    // Both leading lists hold ArticleElement, so their order is the only thing that tells first
    // from second. The number called value stands between byte1 and byte2, which makes it the
    // fifth of the eight values.
    void handle_SUPER_EXCHANGE_INFO_NOTIFY_REQ(std::vector<std::unique_ptr<ArticleElement>>& first, std::vector<std::unique_ptr<ArticleElement>>& second, int16_t short1, int8_t byte1, int32_t value, int8_t byte2, int8_t byte3, int8_t byte4) override { rec2("SUPER_EXCHANGE_INFO_NOTIFY_REQ", first, second, short1, byte1, value, byte2, byte3, byte4); }

    // Titles, ranks, battlefields and instances
    void handle_GET_PLAYER_TITLES_RES(std::vector<std::unique_ptr<PlayerTitle>>& titles) override { rec2("GET_PLAYER_TITLES_RES", titles); }
    void handle_GET_TITLE_DATA_RES(std::vector<std::unique_ptr<TitleData>>& titles) override { rec2("GET_TITLE_DATA_RES", titles); }
    void handle_UPDATE_CUR_TITLE_RES(int32_t shownId, int32_t attributeId) override { rec2("UPDATE_CUR_TITLE_RES", shownId, attributeId); }
    void handle_GET_BASIC_TITLES_DATA_RES(std::vector<std::unique_ptr<TitleData>>& titles) override { rec2("GET_BASIC_TITLES_DATA_RES", titles); }
    // The lower-case l belongs to the name of the overridden method, and the string repeats it.
    // Text comparison is case-sensitive, so an expected line needs exactly this spelling. The same
    // goes for the other unusual spellings in this class, such as BATTLE_FILED and RESET_ISNTANCE.
    void handle_SHOW_FlOWER_RES() override { rec2("SHOW_FlOWER_RES"); }
    void handle_RANK_STRUCT_RES(std::vector<std::unique_ptr<RankStructA>>& ranks) override { rec2("RANK_STRUCT_RES", ranks); }
    // The own entry has the same type as the list elements but is written before the list as a
    // record of its own. It is not merged into entries, and the handler does not check whether the
    // list holds it as well.
    void handle_RANK_INFO_RES(int16_t kindA, int16_t kindB, const std::string& rankName, RankShowInfo& own, std::vector<std::unique_ptr<RankShowInfo>>& entries) override { rec2("RANK_INFO_RES", kindA, kindB, rankName, own, entries); }
    void handle_ALL_PERSONAL_RANK_RES(std::vector<std::unique_ptr<PersonalRankInfo>>& ranks) override { rec2("ALL_PERSONAL_RANK_RES", ranks); }
    void handle_QXLJ_STAT_NOTIFY_REQ(int32_t value, int8_t state) override { rec2("QXLJ_STAT_NOTIFY_REQ", value, state); }
    void handle_BATTLE_FILED_LIST_RES(std::vector<std::unique_ptr<BattleInfo>>& battles) override { rec2("BATTLE_FILED_LIST_RES", battles); }
    // Groups and passports have separate record types, but passportsA and passportsB share one. A
    // decoder that filled these two the wrong way round would still compile, and the difference
    // would show in the order of the last two lists.
    void handle_BATTLE_FILED_QXLJ_RANK_LIST_RES(const std::string& text, int32_t value1, int8_t value2, std::vector<std::unique_ptr<InstancePassportGroup>>& groups, std::vector<std::unique_ptr<InstancePassport>>& passportsA, std::vector<std::unique_ptr<InstancePassport>>& passportsB) override { rec2("BATTLE_FILED_QXLJ_RANK_LIST_RES", text, value1, value2, groups, passportsA, passportsB); }
    void handle_INSTANCE_STAT_NOTIFY_REQ(int32_t value1, int32_t value2) override { rec2("INSTANCE_STAT_NOTIFY_REQ", value1, value2); }
    void handle_TQHJ_LIST_RES(std::vector<std::unique_ptr<TQHJLevelInfo>>& levels) override { rec2("TQHJ_LIST_RES", levels); }
    void handle_INSTANCE_SIGN_UP_RES(const std::string& text, int8_t state) override { rec2("INSTANCE_SIGN_UP_RES", text, state); }
    void handle_INSTANCE_TEAM_LIST_RES(std::vector<std::unique_ptr<InstanceTeamInfo>>& teams) override { rec2("INSTANCE_TEAM_LIST_RES", teams); }
    void handle_INSTANCE_CONDITION_UPDATE_RES(int32_t monsterCount) override { rec2("INSTANCE_CONDITION_UPDATE_RES", monsterCount); }
    void handle_RESET_ISNTANCE_INFO_RES(const std::string& text, int32_t value1, int32_t value2) override { rec2("RESET_ISNTANCE_INFO_RES", text, value1, value2); }
    void handle_TOWER_KILL_MONSTER_PERCENT_RES(int32_t percent) override { rec2("TOWER_KILL_MONSTER_PERCENT_RES", percent); }
    void handle_INSTANCE_AWARD_RES(int32_t value1, int32_t value2, int32_t value3, int32_t value4, std::vector<std::unique_ptr<AwardItem>>& awards, const std::string& text) override { rec2("INSTANCE_AWARD_RES", value1, value2, value3, value4, awards, text); }
    void handle_NOTIFY_CLIENT_LOCK_TIME_UP(int64_t time, int32_t seconds, int8_t state) override { rec2("NOTIFY_CLIENT_LOCK_TIME_UP", time, seconds, state); }

    // Recharge, VIP and function icons
    void handle_GET_RECHAGE_GOODS_INFO_RES(std::vector<std::unique_ptr<RechargeItem>>& items) override { rec2("GET_RECHAGE_GOODS_INFO_RES", items); }
    // The first value is an owning pointer outside any list, so rec2 hands it to the unique_ptr
    // form directly. The handler does not dereference it, which leaves the treatment of an empty
    // pointer to that form.
    void handle_GET_VIP_INFO_RES(std::unique_ptr<VIPInfo>& info, std::vector<std::unique_ptr<PlayerCurVipRecord>>& records) override { rec2("GET_VIP_INFO_RES", info, records); }
    void handle_UPDATE_VIP_LEVEL_INFO_REQ(int16_t curLevel, int16_t nextLevel, int32_t curIngots, int32_t nextIngots) override { rec2("UPDATE_VIP_LEVEL_INFO_REQ", curLevel, nextLevel, curIngots, nextIngots); }
    void handle_USE_VIP_FUNCTION_RES(const std::string& funcName, int16_t timesUsed) override { rec2("USE_VIP_FUNCTION_RES", funcName, timesUsed); }
    void handle_GET_LAST_RECHARGE_INFO_REQ(std::vector<std::unique_ptr<PlayerRechargeOrderInfo>>& orders) override { rec2("GET_LAST_RECHARGE_INFO_REQ", orders); }
    void handle_GET_RECHARGE_RECORD_RES(int32_t page, int32_t pageCount, std::vector<std::unique_ptr<PlayerRechargeOrderInfo>>& orders) override { rec2("GET_RECHARGE_RECORD_RES", page, pageCount, orders); }
    // The parameter called show does not get in the way of the functions of that name: this body
    // calls just rec2, which has its own scope and uses the qualified show2::show.
    void handle_NOTIFY_SHOW_DYNAMIC_FUNCTION_REQ(int8_t show, DynamicMenuFunction& function) override { rec2("NOTIFY_SHOW_DYNAMIC_FUNCTION_REQ", show, function); }
    void handle_NOTIFY_HIDE_DYNAMIC_FUNCTION_REQ(int32_t functionId) override { rec2("NOTIFY_HIDE_DYNAMIC_FUNCTION_REQ", functionId); }
    void handle_NOTIFY_ICON_SHOW_HIDDEN(int32_t iconId, int8_t state) override { rec2("NOTIFY_ICON_SHOW_HIDDEN", iconId, state); }

    // Activities, sign-in, worship, eggs and experience
    void handle_GET_ACTIVE_RES_TYPE_DATA_RES(const std::string& segmentName, std::vector<std::unique_ptr<ActiveResTypeData>>& types) override { rec2("GET_ACTIVE_RES_TYPE_DATA_RES", segmentName, types); }
    // Activities and processes are written as lists, while states and leftCounts are single
    // strings and appear as two quoted values at the end. The record keeps them side by side
    // without checking that they describe the same number of activities.
    void handle_GET_ACTIVE_RES_DATA_RES(int32_t typeId, std::vector<std::unique_ptr<ActiveResData>>& activities, std::vector<std::string>& processes, const std::string& states, const std::string& leftCounts) override { rec2("GET_ACTIVE_RES_DATA_RES", typeId, activities, processes, states, leftCounts); }
    void handle_GET_ACTIVE_AWARD_DATA_RES(int32_t activeId, std::vector<std::unique_ptr<ClientTradeItem>>& firstAwards, std::vector<std::unique_ptr<ClientTradeItem>>& secondAwards, int16_t vipLevel, int8_t times) override { rec2("GET_ACTIVE_AWARD_DATA_RES", activeId, firstAwards, secondAwards, vipLevel, times); }
    void handle_GAIN_ACTIVE_AWARD_RES(int32_t activeId, int8_t result, const std::string& text) override { rec2("GAIN_ACTIVE_AWARD_RES", activeId, result, text); }
    void handle_GET_ACTIVE_NOTICE_RES(const std::string& text) override { rec2("GET_ACTIVE_NOTICE_RES", text); }
    void handle_GET_SIGN_IN_DATA_RES(const std::string& states) override { rec2("GET_SIGN_IN_DATA_RES", states); }
    // The OpRes is written as a record in braces, unlike the messages whose result is an int8_t
    // and appears as a plain number.
    void handle_SIGN_IN_RES(int8_t day, OpRes& result) override { rec2("SIGN_IN_RES", day, result); }
    void handle_GET_ACTIVE_RECHARGE_TYPE_RES(int32_t typeId, const std::string& description, int32_t value) override { rec2("GET_ACTIVE_RECHARGE_TYPE_RES", typeId, description, value); }
    void handle_GET_WORSHIP_DATA_RES(int32_t value, const std::string& description) override { rec2("GET_WORSHIP_DATA_RES", value, description); }
    void handle_WORSHIP_RES(int32_t value1, const std::string& text, int8_t byte1, int32_t value2, int32_t value3) override { rec2("WORSHIP_RES", value1, text, byte1, value2, value3); }
    void handle_GET_ACTIVE_CODE_AWARD_RES(std::vector<std::unique_ptr<ActivityCodeInfo>>& awards) override { rec2("GET_ACTIVE_CODE_AWARD_RES", awards); }
    void handle_NOTIFY_ACTIVE_STATE_UPDATE(int32_t typeId, int32_t activeId, int8_t state) override { rec2("NOTIFY_ACTIVE_STATE_UPDATE", typeId, activeId, state); }
    void handle_GET_AMASS_EXP_RES(AmassExpData& exp, int32_t value) override { rec2("GET_AMASS_EXP_RES", exp, value); }
    void handle_GET_VALID_ACTIVE_TYPE_RES(std::vector<int32_t>& typeIds) override { rec2("GET_VALID_ACTIVE_TYPE_RES", typeIds); }
    void handle_GET_ACTIVITIES_INFO_RES(std::vector<std::unique_ptr<ActivityData>>& activities) override { rec2("GET_ACTIVITIES_INFO_RES", activities); }
    void handle_GET_ACTIVITY_SHOP_RES(std::vector<std::unique_ptr<ActivityComodity>>& first, std::vector<std::unique_ptr<ActivityComodity>>& second) override { rec2("GET_ACTIVITY_SHOP_RES", first, second); }
    void handle_GET_WORLD_BOSS_INFO_RES(std::vector<std::unique_ptr<WorldBossRuntimeData>>& bosses) override { rec2("GET_WORLD_BOSS_INFO_RES", bosses); }
    void handle_BREAK_EGG_INFO_RES(int8_t byte1, int8_t byte2, int32_t value, int8_t byte3, const std::string& text, std::vector<std::unique_ptr<EggContent>>& eggs) override { rec2("BREAK_EGG_INFO_RES", byte1, byte2, value, byte3, text, eggs); }
    // The fourth value is the 32-bit number, between byte3 and byte4, while BREAK_EGG_INFO_RES has
    // its number in third place. With 1, 2, 3, 40 and 5 the line is "BREAK_EGG_OPERATION_RES 1 2 3
    // 40 5".
    void handle_BREAK_EGG_OPERATION_RES(int8_t byte1, int8_t byte2, int8_t byte3, int32_t value, int8_t byte4) override { rec2("BREAK_EGG_OPERATION_RES", byte1, byte2, byte3, value, byte4); }
    // Two groups of two numbers and a text follow each other, so 1, 2, a, 3, 4, b gives
    // TIMES_EXP_INFO_RES 1 2 "a" 3 4 "b". The quotes keep a text made of digits distinct from the
    // numbers around it.
    void handle_TIMES_EXP_INFO_RES(int32_t value1, int32_t value2, const std::string& text1, int32_t value3, int32_t value4, const std::string& text2) override { rec2("TIMES_EXP_INFO_RES", value1, value2, text1, value3, value4, text2); }
    void handle_TIMES_EXP_CONFIRM_GAIN_RES(int8_t result, int32_t value) override { rec2("TIMES_EXP_CONFIRM_GAIN_RES", result, value); }
    void handle_BUY_POWER_RES(int8_t result, const std::string& text) override { rec2("BUY_POWER_RES", result, text); }
    void handle_GET_SERVER_NOTICE_RES(const std::string& notice) override { rec2("GET_SERVER_NOTICE_RES", notice); }
    void handle_GET_ACTIVE_TYPE_NAMES_RES(std::vector<std::string>& names) override { rec2("GET_ACTIVE_TYPE_NAMES_RES", names); }

    // Gangs, gang battles and competition
    void handle_SEND_GANG_BATTLE_SIGNUP_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>& gangs, std::vector<int32_t>& values, std::vector<std::string>& texts) override { rec2("SEND_GANG_BATTLE_SIGNUP_LIST_REQ", gangs, values, texts); }
    // The gangs, the two number lists and the texts are written as four separate lists. Entries
    // are not paired by index, and lists of unequal length are recorded as they come, so a
    // mismatch between them stays visible in the line.
    void handle_SEND_GANG_BATTLE_SCORE_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>& gangs, std::vector<int32_t>& values1, std::vector<int32_t>& values2, std::vector<std::string>& texts) override { rec2("SEND_GANG_BATTLE_SCORE_LIST_REQ", gangs, values1, values2, texts); }
    void handle_SEND_GANG_BATTLE_DETAIL_LIST_REQ(std::vector<std::unique_ptr<GangBattlePassport>>& gangs, std::vector<std::unique_ptr<PlayerGangBattleInstancePassport>>& players) override { rec2("SEND_GANG_BATTLE_DETAIL_LIST_REQ", gangs, players); }
    void handle_QUERY_COMPETITION_INFO_RES(std::vector<std::unique_ptr<PlayerCompetitionRankPojo>>& players) override { rec2("QUERY_COMPETITION_INFO_RES", players); }
    void handle_QUERY_MY_COMPETITION_INFO_RES(int32_t value1, int32_t value2, int32_t value3, int32_t value4, int64_t value5, int32_t value6) override { rec2("QUERY_MY_COMPETITION_INFO_RES", value1, value2, value3, value4, value5, value6); }
    void handle_WANT_COMPETITION_FIGHT_RES(int8_t result, const std::string& text) override { rec2("WANT_COMPETITION_FIGHT_RES", result, text); }
    void handle_ADD_COMPETITION_COUNT_RES(int8_t result, int32_t value1, int32_t value2) override { rec2("ADD_COMPETITION_COUNT_RES", result, value1, value2); }
    void handle_CLEAR_COMPETITION_COOLTIME_RES(int8_t result, int32_t cost) override { rec2("CLEAR_COMPETITION_COOLTIME_RES", result, cost); }
    // The parameters match those of QUERY_COMPETITION_INFO_RES, so the leading name is what shows
    // which of the two messages was handled.
    void handle_QUERY_COMPETITION_RANK_RES(std::vector<std::unique_ptr<PlayerCompetitionRankPojo>>& players) override { rec2("QUERY_COMPETITION_RANK_RES", players); }
    void handle_QUERY_COMPETITION_RECORD_RES(int8_t kind, std::vector<std::unique_ptr<PlayerCompetitionRecordPojo>>& records) override { rec2("QUERY_COMPETITION_RECORD_RES", kind, records); }
    void handle_GET_GANG1_LIST_RES(int32_t firstValue, int32_t secondValue, std::vector<std::unique_ptr<GangPojo>>& gangs, const std::string& flags) override { rec2("GET_GANG1_LIST_RES", firstValue, secondValue, gangs, flags); }
    void handle_CREATE_GANG1_RES(int8_t result, const std::string& text) override { rec2("CREATE_GANG1_RES", result, text); }
    void handle_GET_GANG1_MEMBER_LIST_RES(int32_t firstValue, int32_t secondValue, std::vector<std::unique_ptr<GangMemberPojo>>& members) override { rec2("GET_GANG1_MEMBER_LIST_RES", firstValue, secondValue, members); }
    void handle_GET_GANG1_DETAIL_INFO_RES(GangPojo& gang, std::vector<int32_t>& values) override { rec2("GET_GANG1_DETAIL_INFO_RES", gang, values); }
    void handle_APPLY_JOIN_GANG1_RES(const std::string& gangName, int8_t state) override { rec2("APPLY_JOIN_GANG1_RES", gangName, state); }
    void handle_GET_GANG1_APPLY_LIST_RES(int8_t operation, int32_t firstValue, int32_t secondValue, std::vector<std::unique_ptr<JoinRequest>>& requests) override { rec2("GET_GANG1_APPLY_LIST_RES", operation, firstValue, secondValue, requests); }
    void handle_GANG1_BUTTON_RES() override { rec2("GANG1_BUTTON_RES"); }
    void handle_GANG1_INTO_MODIFY_RES(const std::string& notice) override { rec2("GANG1_INTO_MODIFY_RES", notice); }
    void handle_GET_GANG1_MEMBER_INFO_RES(int8_t operation, int32_t playerId, int32_t build, int32_t helpTribute, int32_t post) override { rec2("GET_GANG1_MEMBER_INFO_RES", operation, playerId, build, helpTribute, post); }
    // The two times are int64_t and are deduced as such, so they go on at full width. A value like
    // 5000000000, which is above the int32_t limit of 2147483647, is not cut down on its way to
    // show_detail.
    void handle_GET_GANG_BUTTON_STATE_RES(int8_t state1, int8_t state2, int64_t time1, int64_t time2) override { rec2("GET_GANG_BUTTON_STATE_RES", state1, state2, time1, time2); }
    void handle_GET_DESC_RES(int32_t activeId, const std::string& description) override { rec2("GET_DESC_RES", activeId, description); }
    void handle_GANG1_BATTLE_SIGNUP_LIST_REQ(std::vector<std::unique_ptr<GangPojo>>& gangs) override { rec2("GANG1_BATTLE_SIGNUP_LIST_REQ", gangs); }
    void handle_GANG1_BATTLE_SCORE_LIST_REQ(std::vector<std::unique_ptr<GangPojo>>& gangs) override { rec2("GANG1_BATTLE_SCORE_LIST_REQ", gangs); }

    // Scene panel, escort cart, battle awards and red packets
    void handle_INIT_SCENE_PANEL_INFO_REQ(int8_t kind, int64_t value, std::vector<std::string>& names, std::vector<std::string>& values) override { rec2("INIT_SCENE_PANEL_INFO_REQ", kind, value, names, values); }
    // The values are strings even where they hold numbers, so each list element is written as a
    // quoted text. This message carries no names, unlike INIT_SCENE_PANEL_INFO_REQ, which records
    // names and values as two lists.
    void handle_UPDATE_SCENE_PANEL_INFO_REQ(int8_t close, std::vector<std::string>& values) override { rec2("UPDATE_SCENE_PANEL_INFO_REQ", close, values); }
    void handle_NOTIFY_ICON_EFFECT_REQ(int8_t valueA, int32_t functionId, int32_t valueB) override { rec2("NOTIFY_ICON_EFFECT_REQ", valueA, functionId, valueB); }
    void handle_DARTCAR_STATE_CHANGE_NOTIFY_REQ(int32_t carId, int8_t state, int16_t value) override { rec2("DARTCAR_STATE_CHANGE_NOTIFY_REQ", carId, state, value); }
    // The nine values mix kinds: four numbers, the list of rewards, a list of integers, a text and
    // two more numbers. The two shorts come after the text, so they end the line.
    void handle_DARTCAR_WIN_INFO_RES(int8_t byte1, int8_t byte2, int8_t byte3, int32_t value, std::vector<std::unique_ptr<YunDartReward>>& rewards, std::vector<int32_t>& values, const std::string& text, int16_t short1, int16_t short2) override { rec2("DARTCAR_WIN_INFO_RES", byte1, byte2, byte3, value, rewards, values, text, short1, short2); }
    // The reward is a single YunDartReward passed by reference and is written as a bare record.
    // DARTCAR_WIN_INFO_RES writes the same type as list elements, so the expected text there needs
    // the list brackets around it.
    void handle_DARTCAR_RESULT_NOTIFY_REQ(int8_t kind, const std::string& textA, const std::string& textB, int16_t value, YunDartReward& reward) override { rec2("DARTCAR_RESULT_NOTIFY_REQ", kind, textA, textB, value, reward); }
    void handle_ENEMY_MEMBER_LIST_RES(int8_t operation, int8_t value, std::vector<std::unique_ptr<EnemyMember>>& enemies) override { rec2("ENEMY_MEMBER_LIST_RES", operation, value, enemies); }
    void handle_SHOW_BATTLE_AWARD_REQ(int8_t result, std::vector<std::unique_ptr<ClientTradeItem>>& awards) override { rec2("SHOW_BATTLE_AWARD_REQ", result, awards); }
    void handle_REDPACKETS_NOTIFY_REQ(int32_t packetId, int8_t kind, int32_t amount, const std::string& text) override { rec2("REDPACKETS_NOTIFY_REQ", packetId, kind, amount, text); }
    void handle_REDPACKETS_RECEIVE_RES(int32_t packetId, int8_t result) override { rec2("REDPACKETS_RECEIVE_RES", packetId, result); }

    // Revive, quest cycle, effects and other world-side messages
    void handle_RELIVE_OPERATE_REQ(int32_t seqNum, std::vector<std::string>& options, const std::string& optionBytes, int8_t value, const std::string& text) override { rec2("RELIVE_OPERATE_REQ", seqNum, options, optionBytes, value, text); }
    void handle_QUEST_CYCLE_INFO_REQ(int32_t questId, const std::string& text) override { rec2("QUEST_CYCLE_INFO_REQ", questId, text); }
    void handle_OPEN_FINDMONSTERMIRROR_REQ(int64_t orderId, int8_t value) override { rec2("OPEN_FINDMONSTERMIRROR_REQ", orderId, value); }
    void handle_PLAYER_AUTO_EAT_MEDICINE_RES(int8_t medicineType, int32_t articleId) override { rec2("PLAYER_AUTO_EAT_MEDICINE_RES", medicineType, articleId); }
    void handle_STOP_AUTO_BATTLE_REQ() override { rec2("STOP_AUTO_BATTLE_REQ"); }
    void handle_BROCAST_SPECIAL_ON_POS_REQ(int32_t x, int32_t y, int8_t kind, const std::string& effectName) override { rec2("BROCAST_SPECIAL_ON_POS_REQ", x, y, kind, effectName); }
    void handle_BROCAST_SPECIAL_ON_OBJECT_REQ(int8_t roleType, int32_t roleId, int8_t kind, const std::string& effectName) override { rec2("BROCAST_SPECIAL_ON_OBJECT_REQ", roleType, roleId, kind, effectName); }
    // Players and values are recorded as two independent lists after the three numbers. An empty
    // page still yields both, so the line has five values whatever the number of players.
    void handle_GET_AROUND_PLAYERS_RES(int8_t value, int32_t page, int32_t pageCount, std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& players, std::vector<int32_t>& values) override { rec2("GET_AROUND_PLAYERS_RES", value, page, pageCount, players, values); }
    void handle_QUERY_MAP_MONSTERS_RES(const std::string& mapName, std::vector<std::unique_ptr<MonsterPointInfo>>& areas) override { rec2("QUERY_MAP_MONSTERS_RES", mapName, areas); }
};
