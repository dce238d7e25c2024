/*
 * Turns decoded messages into one-line texts that tests can compare. Dispatch calls a handler on
 * the Recorder, the handler passes its name and arguments to rec, and rec writes each argument
 * with the show overload for its type and appends the line to calls. The show functions handle
 * texts and numbers here, and records through the overloads declared below. They have to be
 * declared before the class, because rec finds them by qualified name.
 */
#pragma once

#include "net/EmptyMessageHandler.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// Text forms of the decoded fields, so a test states the expected decode as one line:
// integers in decimal, texts quoted (bytes outside printable ASCII as \xNN), lists in [],
// records in {} with their fields in wire order.
namespace show_detail {

// Quotes and backslashes are written as hex as well, so a quote in the output is always a
// delimiter and two different texts never print alike. A newline, 0x0A, has high half 0 and low
// half 10 and comes out as \x0A.
inline void show(std::ostream& os, const std::string& s)
{
    os << '"';
    // Unsigned matters: where char is signed, a byte such as 0xE8 would be negative, and the
    // shifted value would index before the start of hex.
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            os << c;
        } else {
            static const char* hex = "0123456789ABCDEF";
            os << "\\x" << hex[c >> 4] << hex[c & 15];
        }
    }
    os << '"';
}

// Takes part only for arithmetic types, so records, strings and lists fall through to their own
// overloads.
template <class T>
std::enable_if_t<std::is_arithmetic_v<T>> show(std::ostream& os, T v)
{
    if constexpr (std::is_same_v<T, bool>) {
        os << (v ? 1 : 0);
    } else if constexpr (std::is_integral_v<T>) {
        // An int8_t sent straight to the stream would print as a character; widened first, the
        // value 1 prints as 1 and -17 as -17.
        os << static_cast<long long>(v);
    } else {
        os << v;
    }
}

// Bytes in a vector<char> print as one quoted text, not as a list. Being no template, this
// overload wins over the vector template for the same type. int8_t is a different type from char,
// so a vector of int8_t still prints as a list in [].
inline void show(std::ostream& os, const std::vector<char>& v) { show(os, std::string(v.begin(), v.end())); }

// Declared ahead of the records so that lists and owned pointers can nest in each other and inside
// records whichever is defined first.
template <class T> void show(std::ostream& os, const std::vector<T>& v);
template <class T> void show(std::ostream& os, const std::unique_ptr<T>& p);

// Records.
void show(std::ostream& os, const Career& r);
// A new record type needs its overload declared in this block. rec looks up show_detail::show at
// its own definition, and a qualified name gets no argument-dependent lookup, so an overload
// declared further down would not be found.
void show(std::ostream& os, const RecruitStudentItem& r);
void show(std::ostream& os, const Student& r);
void show(std::ostream& os, const FireStuInfo& r);
void show(std::ostream& os, const MentorInfo& r);
void show(std::ostream& os, const FriendPojo& r);
void show(std::ostream& os, const BlackPojo& r);
void show(std::ostream& os, const PlayerInfoVo& r);
void show(std::ostream& os, const ChatMsg& r);
void show(std::ostream& os, const VoiceMessage& r);
void show(std::ostream& os, const PlayerBaseInfoPojo& r);
void show(std::ostream& os, const OpRes& r);
void show(std::ostream& os, const Location& r);
void show(std::ostream& os, const ClientNPC& r);
void show(std::ostream& os, const PlayerBattleAgent& r);
void show(std::ostream& os, const FieldChangeEvent& r);
void show(std::ostream& os, const MoveTrace4Client& r);
void show(std::ostream& os, const EntitySummoned& r);
void show(std::ostream& os, const Monster& r);
// Derived records need an overload of their own. Without this one the call would still compile,
// bind to the Monster overload and silently leave out the summoned monster's own fields. The
// choice follows the static type, so a derived object held through a base pointer prints as the
// base.
void show(std::ostream& os, const SummonedMonster& r);
void show(std::ostream& os, const SoulMonster& r);
void show(std::ostream& os, const DartCar& r);
void show(std::ostream& os, const AroundChange& r);
void show(std::ostream& os, const Article& r);
// The same holds for the article and item families: each derived type is declared separately so
// that its second brace group is printed.
void show(std::ostream& os, const UseableArticle& r);
void show(std::ostream& os, const EquipArticle& r);
void show(std::ostream& os, const Item& r);
void show(std::ostream& os, const EquipItem& r);
void show(std::ostream& os, const DropItem& r);
void show(std::ostream& os, const SelfSkill& r);
// Plain range skills have their own list in ActiveSkillData. This overload would also accept the
// kinds derived from RangeSkill, and would drop their extra values if they had none of their own.
void show(std::ostream& os, const RangeSkill& r);
void show(std::ostream& os, const VerticalEffectSkill& r);
void show(std::ostream& os, const TrackEffectSkill& r);
void show(std::ostream& os, const LineEffectSkill& r);
void show(std::ostream& os, const ChangePositionSkill& r);
void show(std::ostream& os, const TargetChangePositionSkill& r);
void show(std::ostream& os, const ActiveSkillData& r);
void show(std::ostream& os, const SkillPanelInfoBean& r);
void show(std::ostream& os, const Buff& r);
void show(std::ostream& os, const BuffDescription& r);
void show(std::ostream& os, const ServerWindowTemplate& r);
void show(std::ostream& os, const NpcQuestInfo& r);
void show(std::ostream& os, const Option& r);
void show(std::ostream& os, const GangPojo& r);
void show(std::ostream& os, const GangMemberPojo& r);
void show(std::ostream& os, const JoinRequest& r);
void show(std::ostream& os, const QuestCurProcess& r);
void show(std::ostream& os, const NpcState& r);
void show(std::ostream& os, const QuestInfo& r);

#include "../support/ContainerText.inc"

} // namespace show_detail

// Records every handler call as "NAME a b c"; the records stay with the decoder.
class Recorder : public EmptyMessageHandler {
public:
    // One line for each handler call, in order of arrival. A message whose handler is not
    // overridden here goes to the default handler and leaves this empty, which a test sees as a
    // size of 0.
    std::vector<std::string> calls;

    // The fold runs left to right and puts one space before each argument, so a handler without
    // arguments leaves just its name. For kind 2 and text "bye", OFF_LINE_RES becomes OFF_LINE_RES
    // 2 "bye". The arguments are only read, never moved from, and the text is complete before the
    // handler returns, so it does not depend on how long the records live.
    template <class... Ts>
    void rec(const char* name, const Ts&... vs)
    {
        std::ostringstream os;
        os << name;
        ((os << ' ', show_detail::show(os, vs)), ...);
        calls.push_back(os.str());
    }

    // Login, time and system
    void handle_TIME_SYNC_REQ(int32_t seqNum, int64_t serverTime) override { rec("TIME_SYNC_REQ", seqNum, serverTime); }
    // Unlike the time sync above, this handler gets no sequence number; both numbers come from the
    // body.
    void handle_TIME_SETTING_REQ(int64_t serverTime, int64_t delay) override { rec("TIME_SETTING_REQ", serverTime, delay); }
    // Without arguments the line has no trailing space, which expectDecodes allows for when it
    // builds its prefix.
    void handle_COLLECTION_IDLE_REQ() override { rec("COLLECTION_IDLE_REQ"); }
    void handle_OPERATION_FAIL_RES(const std::string& firstText, const std::string& message) override { rec("OPERATION_FAIL_RES", firstText, message); }
    void handle_SYSTEM_MESSAGE_REQ(const std::string& text, int32_t kind) override { rec("SYSTEM_MESSAGE_REQ", text, kind); }
    void handle_OFF_LINE_RES(int8_t kind, const std::string& text) override { rec("OFF_LINE_RES", kind, text); }
    // The careers are held by value, but the text is the same as for owned pointers:
    // [{"a","b"},{"c","d"}] for two of them.
    void handle_USER_LOGIN_RES(std::vector<Career>& careers) override { rec("USER_LOGIN_RES", careers); }
    void handle_SDK_USER_LOGIN_RES(std::vector<Career>& careers) override { rec("SDK_USER_LOGIN_RES", careers); }
    // Mentor, friend, chat and voice
    void handle_STUDENT_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<RecruitStudentItem>>& items) override { rec("STUDENT_LIST_REQ", kind, items); }
    void handle_MY_MENTOR_REQ(std::vector<std::unique_ptr<Student>>& mentors) override { rec("MY_MENTOR_REQ", mentors); }
    // Uses the same record as the mentor list, so only the handler name separates the two lines.
    void handle_MY_STUDENT_REQ(std::vector<std::unique_ptr<Student>>& students) override { rec("MY_STUDENT_REQ", students); }
    void handle_FIRE_STUDENT_REQ(int8_t kind, std::vector<std::unique_ptr<FireStuInfo>>& infos) override { rec("FIRE_STUDENT_REQ", kind, infos); }
    // A single record prints as bare braces, with no list around it: {1,2,3,4,5,6}.
    void handle_ONE_MENTOR_REQ(MentorInfo& info) override { rec("ONE_MENTOR_REQ", info); }
    void handle_FRIEND_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<FriendPojo>>& friends) override { rec("FRIEND_LIST_REQ", kind, friends); }
    void handle_NOTIFY_ONLINE_REQ(int8_t kind, int8_t flag, int32_t playerId) override { rec("NOTIFY_ONLINE_REQ", kind, flag, playerId); }
    void handle_VIEW_PLAYERINFO_REQ(PlayerInfoVo& info) override { rec("VIEW_PLAYERINFO_REQ", info); }
    void handle_BLACK_LIST_REQ(int8_t kind, std::vector<std::unique_ptr<BlackPojo>>& entries) override { rec("BLACK_LIST_REQ", kind, entries); }
    // The handler is given the owning pointer and may take the message. Here it is only printed,
    // and the text shows the record as if it were passed directly.
    void handle_CHAT_BROADCAST_REQ(std::unique_ptr<ChatMsg>& line) override { rec("CHAT_BROADCAST_REQ", line); }
    void handle_VOICE_BROADCAST_REQ(VoiceMessage& voice) override { rec("VOICE_BROADCAST_REQ", voice); }
    // Shares its record with the broadcast above, so both lines have eleven fields and this one
    // shows two empty texts in the middle.
    void handle_VOICE_BROADCAST_WITHOUT_DATA_REQ(VoiceMessage& voice) override { rec("VOICE_BROADCAST_WITHOUT_DATA_REQ", voice); }
    // data carries raw sound bytes in a string, so unprintable ones appear as \xNN.
    void handle_VOICE_DATA_RES(int32_t soundId, const std::string& text, const std::string& data) override { rec("VOICE_DATA_RES", soundId, text, data); }
    // Role list and world entry
    void handle_GET_PLAYERS_RES(std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& roles) override { rec("GET_PLAYERS_RES", roles); }
    void handle_SELECT_PLAYER_RES(int32_t value) override { rec("SELECT_PLAYER_RES", value); }
    // The id stands outside the braces; only the result and its message are inside.
    void handle_DELETE_PLAYER_RES(int32_t playerId, OpRes& result) override { rec("DELETE_PLAYER_RES", playerId, result); }
    void handle_ENTER_WORLD_RES(Location& location) override { rec("ENTER_WORLD_RES", location); }
    // questStates is one quoted text, not a list. An entry with a failed NPC count prints "T" []
    // "" 0: the name read before the failure stays and the rest is empty or zero.
    void handle_ENTER_GAME_RES(const std::string& showName, std::vector<std::unique_ptr<ClientNPC>>& npcs, const std::string& questStates, int8_t mapType) override { rec("ENTER_GAME_RES", showName, npcs, questStates, mapType); }
    // Prints every field of the agent's field list, so this line changes whenever that list does.
    void handle_NOTIFY_BATTLE_AGENT_REQ(PlayerBattleAgent& agent) override { rec("NOTIFY_BATTLE_AGENT_REQ", agent); }
    // The two name lists and the links print in [], while linkCounts is a byte text in quotes
    // between them.
    void handle_QUERY_TOPOLOGICALDIAGRAM_RES(std::vector<std::string>& names, std::vector<std::string>& secondNames, const std::string& linkCounts, std::vector<int16_t>& links) override { rec("QUERY_TOPOLOGICALDIAGRAM_RES", names, secondNames, linkCounts, links); }
    // Map presence and movement
    void handle_AROUND_CHANGE_REQ(AroundChange& change) override { rec("AROUND_CHANGE_REQ", change); }
    void handle_SELF_CHANGE_REQ(std::vector<std::unique_ptr<FieldChangeEvent>>& events) override { rec("SELF_CHANGE_REQ", events); }
    // Two lists side by side, hidden ids first. Both are printed even when empty, as [] [], so an
    // id read into the wrong list shows up.
    void handle_NPC_CHANGE_REQ(std::vector<int32_t>& hideIds, std::vector<int32_t>& showIds) override { rec("NPC_CHANGE_REQ", hideIds, showIds); }
    void handle_FLOAT_NUMBER_NOTIFY_REQ(int8_t roleType, int32_t roleId, int32_t number, int8_t kind) override { rec("FLOAT_NUMBER_NOTIFY_REQ", roleType, roleId, number, kind); }
    void handle_DESTINE_TIME_CHANGED_REQ(int8_t roleType, int32_t roleId, int64_t arrivalTime) override { rec("DESTINE_TIME_CHANGED_REQ", roleType, roleId, arrivalTime); }
    void handle_AROUND_FIELD_CHANGE_REQ(std::vector<std::unique_ptr<FieldChangeEvent>>& events) override { rec("AROUND_FIELD_CHANGE_REQ", events); }
    void handle_MOVETRACE_NOTIFY_REQ(MoveTrace4Client& trace) override { rec("MOVETRACE_NOTIFY_REQ", trace); }
    void handle_MOVE_TO_REQ(Location& location) override { rec("MOVE_TO_REQ", location); }
    void handle_NPC_ENTER_GAME_REQ(ClientNPC& npc, int8_t questState) override { rec("NPC_ENTER_GAME_REQ", npc, questState); }
    void handle_NPC_LEAVE_GAME_REQ(int32_t npcId) override { rec("NPC_LEAVE_GAME_REQ", npcId); }
    void handle_MONSTER_DIE_REQ(int8_t roleType, int32_t roleId, int8_t killerType, int32_t killerId) override { rec("MONSTER_DIE_REQ", roleType, roleId, killerType, killerId); }
    // The coordinates arrive as two separate lists, all x values and then all y values; they are
    // printed as received and their lengths are not compared.
    void handle_MONSTER_POSITION_RES(std::vector<int16_t>& xs, std::vector<int16_t>& ys) override { rec("MONSTER_POSITION_RES", xs, ys); }
    // Items and drops
    void handle_QUERY_ARTICLE_RES(Article& article) override { rec("QUERY_ARTICLE_RES", article); }
    // Prints two brace groups with no space between them, so the whole article still counts as one
    // argument of the line.
    void handle_QUERY_EQUIPMENT_RES(EquipArticle& article) override { rec("QUERY_EQUIPMENT_RES", article); }
    void handle_QUERY_USEABLEITEM_RES(UseableArticle& article) override { rec("QUERY_USEABLEITEM_RES", article); }
    // Ids are signed 64-bit values, and -1 or -2 is printed like any other entry.
    void handle_QUERY_KNAPSACK_RES(int8_t container, std::vector<int64_t>& itemIds) override { rec("QUERY_KNAPSACK_RES", container, itemIds); }
    void handle_MULTI_ITEM_INFO_RES(int8_t kind, std::vector<std::unique_ptr<Item>>& items) override { rec("MULTI_ITEM_INFO_RES", kind, items); }
    // The static type of the elements is EquipItem, so each one prints its item group followed by
    // its equipment group.
    void handle_MULTI_EQUIPMENT_ITEM_INFO_RES(int8_t kind, std::vector<std::unique_ptr<EquipItem>>& items) override { rec("MULTI_EQUIPMENT_ITEM_INFO_RES", kind, items); }
    void handle_DELETE_ITEM_NOTIFY_REQ(std::vector<int64_t>& itemIds) override { rec("DELETE_ITEM_NOTIFY_REQ", itemIds); }
    void handle_GET_EQUIPTABLE_RES(int32_t playerId, std::vector<int64_t>& itemIds) override { rec("GET_EQUIPTABLE_RES", playerId, itemIds); }
    void handle_GET_NEW_NBTHING_REQ(int64_t itemId, int32_t index, int32_t iconId, int8_t colorType, const std::string& name, const std::string& description, int8_t kind) override { rec("GET_NEW_NBTHING_REQ", itemId, index, iconId, colorType, name, description, kind); }
    void handle_KNAPSACK_CELL_NOTIFY_REQ(int8_t container, int32_t index, int64_t itemId) override { rec("KNAPSACK_CELL_NOTIFY_REQ", container, index, itemId); }
    void handle_USE_ITEM_RES(int32_t articleId, int8_t result) override { rec("USE_ITEM_RES", articleId, result); }
    void handle_UNLOCK_KNAPSACK_CELL_REQ(int8_t container, int16_t firstIndex, int32_t cellCount, int32_t seconds, std::vector<int16_t>& prices) override { rec("UNLOCK_KNAPSACK_CELL_REQ", container, firstIndex, cellCount, seconds, prices); }
    void handle_DROP_ITEM_CONTAINER_ADD_NOTIFY(int64_t containerId, int64_t x, int64_t y, int8_t copyright, std::vector<std::unique_ptr<DropItem>>& items) override { rec("DROP_ITEM_CONTAINER_ADD_NOTIFY", containerId, x, y, copyright, items); }
    void handle_DROP_ITEM_DEL_NOTIFY(int64_t containerId, int8_t index) override { rec("DROP_ITEM_DEL_NOTIFY", containerId, index); }
    // Skills, buffs and positions
    void handle_QUERY_ACTIVE_SKILL_RES(int32_t skillCount, int32_t buffCount) override { rec("QUERY_ACTIVE_SKILL_RES", skillCount, buffCount); }
    // The part number and part count come first, then one record holding all seven skill lists.
    void handle_ACTIVE_SKILL_DATA_REQ(int32_t part, int32_t partCount, ActiveSkillData& skills) override { rec("ACTIVE_SKILL_DATA_REQ", part, partCount, skills); }
    void handle_QUERY_SKILL_PANEL_INFO_RES(int16_t panel, std::vector<std::unique_ptr<SkillPanelInfoBean>>& beans) override { rec("QUERY_SKILL_PANEL_INFO_RES", panel, beans); }
    // Eight plain integers with no names in the output, so tests give neighbouring fields
    // different values to reveal a swap: 0 5 1 77 1 2 101 3.
    void handle_TARGET_SKILL_BROADCAST_REQ(int8_t casterType, int32_t casterId, int8_t targetType, int32_t targetId, int32_t value1, int32_t value2, int32_t skillId, int32_t skillLevel) override { rec("TARGET_SKILL_BROADCAST_REQ", casterType, casterId, targetType, targetId, value1, value2, skillId, skillLevel); }
    void handle_SELF_SKILL_BROADCAST_REQ(int8_t casterType, int32_t casterId, int32_t skillId, int32_t skillLevel) override { rec("SELF_SKILL_BROADCAST_REQ", casterType, casterId, skillId, skillLevel); }
    void handle_GROUND_SKILL_BROADCAST_REQ(int8_t byte1, int32_t value1, int32_t value2, int32_t value3, int32_t value4, int32_t value5) override { rec("GROUND_SKILL_BROADCAST_REQ", byte1, value1, value2, value3, value4, value5); }
    void handle_SKILL_BREAK_REQ(int8_t casterType, int32_t casterId, int32_t value) override { rec("SKILL_BREAK_REQ", casterType, casterId, value); }
    void handle_TCP_SKILL_RESULT_REQ(int32_t value1, int32_t value2, int8_t roleType, int32_t roleId, int8_t targetType, int32_t targetId, int32_t x, int32_t y) override { rec("TCP_SKILL_RESULT_REQ", value1, value2, roleType, roleId, targetType, targetId, x, y); }
    // An owned buff prints like a plain record and ends in -1,-1, since the message names no
    // target.
    void handle_BUFF_ADD_REQ(std::unique_ptr<Buff>& buff) override { rec("BUFF_ADD_REQ", buff); }
    void handle_BUFF_REMOVE_REQ(int64_t iid, int16_t value) override { rec("BUFF_REMOVE_REQ", iid, value); }
    // The id the description belongs to is a separate argument and does not appear inside the
    // braces.
    void handle_BUFF_INFOMATION_RES(int16_t descriptionId, std::unique_ptr<BuffDescription>& description) override { rec("BUFF_INFOMATION_RES", descriptionId, description); }
    // Type and id name the target of the whole list; the buffs themselves still print -1,-1.
    void handle_BUFF_QUERY_RES(int8_t targetType, int32_t targetId, std::vector<std::unique_ptr<Buff>>& buffs) override { rec("BUFF_QUERY_RES", targetType, targetId, buffs); }
    void handle_ACTIVITY_SHORTCUT_REQ(int8_t open, int32_t value) override { rec("ACTIVITY_SHORTCUT_REQ", open, value); }
    void handle_SET_POSITION_REQ(int8_t roleType, int32_t roleId, int32_t x, int32_t y) override { rec("SET_POSITION_REQ", roleType, roleId, x, y); }
    void handle_NEXT_LOCATION_REQ(Location& location) override { rec("NEXT_LOCATION_REQ", location); }
    // Windows, NPC, team and organisation
    void handle_CONFIRM_WINDOW_REQ(int32_t windowId, const std::string& text, std::vector<std::string>& options, int16_t kind) override { rec("CONFIRM_WINDOW_REQ", windowId, text, options, kind); }
    void handle_OPEN_THEWINDOW_REQ(int32_t windowType) override { rec("OPEN_THEWINDOW_REQ", windowType); }
    // The window record sits between the NPC id and the two lists, and either list prints as []
    // when it is empty.
    void handle_NPC_WINDOW_RES(int32_t npcId, ServerWindowTemplate& window, std::vector<std::unique_ptr<NpcQuestInfo>>& quests, std::vector<std::unique_ptr<Option>>& options) override { rec("NPC_WINDOW_RES", npcId, window, quests, options); }
    void handle_CLICK_NPC_END_REQ(int32_t value) override { rec("CLICK_NPC_END_REQ", value); }
    void handle_NOTIFY_TEAM_PUB_INFO_CHANGE_REQ(int32_t key, int32_t value) override { rec("NOTIFY_TEAM_PUB_INFO_CHANGE_REQ", key, value); }
    void handle_NOTIFY_FOLLOW_REQ(int32_t playerId, int8_t follow) override { rec("NOTIFY_FOLLOW_REQ", playerId, follow); }
    void handle_APPLY_JOIN_ORGANIZATION_REQ(int8_t flag, int32_t playerId) override { rec("APPLY_JOIN_ORGANIZATION_REQ", flag, playerId); }
    void handle_CLEAR_CONFIRM_RES(int8_t flag, int32_t playerId) override { rec("CLEAR_CONFIRM_RES", flag, playerId); }
    void handle_ORGANIZATION_REMOVE_MEMBER_REQ(int8_t flag, int32_t playerId) override { rec("ORGANIZATION_REMOVE_MEMBER_REQ", flag, playerId); }
    void handle_ORGANIZATION_SET_MEMBER_ROLE_REQ(int8_t kind, int32_t playerId, int8_t role) override { rec("ORGANIZATION_SET_MEMBER_ROLE_REQ", kind, playerId, role); }
    // permissions is a text and prints in quotes, although the player ids beside it are a list.
    void handle_TEAM_MEMBER_INFOS_REQ(std::vector<int32_t>& playerIds, const std::string& permissions) override { rec("TEAM_MEMBER_INFOS_REQ", playerIds, permissions); }
    void handle_GANG_PERMISSION_REQ(int32_t memberId, int32_t permission) override { rec("GANG_PERMISSION_REQ", memberId, permission); }
    void handle_GANG_POST_REQ(int32_t memberId, int32_t post) override { rec("GANG_POST_REQ", memberId, post); }
    void handle_GANG_LIST_REQ(int8_t flag, std::vector<std::unique_ptr<GangPojo>>& gangs) override { rec("GANG_LIST_REQ", flag, gangs); }
    void handle_GANG_APPLYLIST_RES(int8_t kind, std::vector<std::unique_ptr<JoinRequest>>& requests) override { rec("GANG_APPLYLIST_RES", kind, requests); }
    void handle_GANG_INTO_SET_RES(int8_t kind, const std::string& text) override { rec("GANG_INTO_SET_RES", kind, text); }
    // The gang's own record comes before the member list, and the tribute total after it.
    void handle_GANG_MEMBER_REQ(int8_t kind, GangPojo& gang, std::vector<std::unique_ptr<GangMemberPojo>>& members, int32_t totalTribute) override { rec("GANG_MEMBER_REQ", kind, gang, members, totalTribute); }
    // The flags are int8_t values, not char, so they print as a list of numbers such as [1,0] and
    // not as a quoted text.
    void handle_ORGANIZATION_QUERY_PLAYER_RES(int8_t kind, std::vector<std::unique_ptr<PlayerBattleAgent>>& players, std::vector<int8_t>& onlineFlags) override { rec("ORGANIZATION_QUERY_PLAYER_RES", kind, players, onlineFlags); }
    void handle_TEAM_PLAYEY_INFO_RES(int32_t playerId, int32_t level, int32_t trainValue, int8_t state) override { rec("TEAM_PLAYEY_INFO_RES", playerId, level, trainValue, state); }
    void handle_TEAM_QUERY_PLAYER_RES(int32_t playerId, int32_t hp, const std::string& mapShowName, int32_t x, int32_t y) override { rec("TEAM_QUERY_PLAYER_RES", playerId, hp, mapShowName, x, y); }
    void handle_PLAYER_OFFLINE_REQ(int32_t playerId, int8_t flag) override { rec("PLAYER_OFFLINE_REQ", playerId, flag); }
    // Quests
    void handle_GET_ACCEPTABLE_QUEST_LIST_RES(std::vector<int32_t>& questIds) override { rec("GET_ACCEPTABLE_QUEST_LIST_RES", questIds); }
    void handle_GET_ACCEPTED_QUEST_LIST_RES(std::vector<int32_t>& questIds) override { rec("GET_ACCEPTED_QUEST_LIST_RES", questIds); }
    // A whole quest is one argument; its goals and awards nest inside its braces.
    void handle_GET_QUEST_INFO_RES(QuestInfo& quest) override { rec("GET_QUEST_INFO_RES", quest); }
    void handle_GET_NPC_QUEST_LIST_RES(std::vector<std::unique_ptr<NpcQuestInfo>>& quests) override { rec("GET_NPC_QUEST_LIST_RES", quests); }
    void handle_CHANGE_QUEST_STATE_REQ(int32_t questId, int8_t state) override { rec("CHANGE_QUEST_STATE_REQ", questId, state); }
    // Added ids come first and removed ids second, the only thing that tells the two lists apart
    // in the line.
    void handle_UPDATE_ACCEPTABLE_QUEST_LIST_REQ(std::vector<int32_t>& addedIds, std::vector<int32_t>& removedIds) override { rec("UPDATE_ACCEPTABLE_QUEST_LIST_REQ", addedIds, removedIds); }
    void handle_CHANGE_QUEST_PROCESS_REQ(int32_t questId, std::vector<int32_t>& values) override { rec("CHANGE_QUEST_PROCESS_REQ", questId, values); }
    // The states are held by value and print as pairs of NPC id and state, for example [{5,1}].
    void handle_UPDATE_NPC_HEAD_STATE_REQ(std::vector<NpcState>& states) override { rec("UPDATE_NPC_HEAD_STATE_REQ", states); }
    void handle_SUBMIT_ITEM_RES(int32_t value, const std::string& text) override { rec("SUBMIT_ITEM_RES", value, text); }
};
