// Requests of login, role choice, world entry, movement, skills, buffs, NPCs, auto-battle and the system.

#include "net/GameMessageFactory.h"
#include "net/requests/RequestWriter.h"

// ---- login and world entry ----

Message* GameMessageFactory::construct_SDK_USER_LOGIN_REQ(
    const std::string& appCode, const std::string& userId, const std::string& token, const std::string& dd,
    const std::string& mips, const std::string& serverId, const std::string& password,
    const std::string& appId, const std::string& deviceNo) {
    // All nine strings go to buildRequest in parameter order, behind the type and one number from
    // takeSequence(). They share one type, so exchanging two of them, such as serverId and
    // password, still compiles and puts each in the other's place. An empty string still takes up
    // its position. The resulting pointer is returned as it comes, with no check here.
    return requests::buildRequest(OutgoingType::SDK_USER_LOGIN_REQ, takeSequence(), appCode, userId, token,
                                  dd, mips, serverId, password, appId, deviceNo);
}

// Seven strings told apart by position alone: the compiler cannot notice a wrong order, so callers
// must match s1 to s7 exactly. A value that does not apply has to be passed as an empty string,
// not left out, or the later ones would move up.
Message* GameMessageFactory::construct_USER_LOGIN_REQ(const std::string& s1, const std::string& s2,
                                                      const std::string& s3, const std::string& s4,
                                                      const std::string& s5, const std::string& s6,
                                                      const std::string& s7) {
    return requests::buildRequest(OutgoingType::USER_LOGIN_REQ, takeSequence(), s1, s2, s3, s4, s5, s6, s7);
}

// With nothing after the sequence number, the type alone says what is asked. The other methods
// without parameters work the same way.
Message* GameMessageFactory::construct_GET_PLAYERS_REQ() {
    return requests::buildRequest(OutgoingType::GET_PLAYERS_REQ, takeSequence());
}

// career and sex are both int8_t and adjacent, so swapping them compiles. roleName is forwarded as
// given; length and content are not checked at this point.
Message* GameMessageFactory::construct_CREATE_PLAYER_REQ(int8_t career, int8_t sex,
                                                         const std::string& roleName) {
    return requests::buildRequest(OutgoingType::CREATE_PLAYER_REQ, takeSequence(), career, sex, roleName);
}

// Takes the same single int32_t as the SELECT_PLAYER_REQ builder, so only the OutgoingType value
// separates deleting a role from choosing it. Keep the type in step with the method name when
// copying either one.
Message* GameMessageFactory::construct_DELETE_PLAYER_REQ(int32_t playerId) {
    return requests::buildRequest(OutgoingType::DELETE_PLAYER_REQ, takeSequence(), playerId);
}

Message* GameMessageFactory::construct_SELECT_PLAYER_REQ(int32_t playerId) {
    return requests::buildRequest(OutgoingType::SELECT_PLAYER_REQ, takeSequence(), playerId);
}

Message* GameMessageFactory::construct_ENTER_WORLD_REQ() {
    return requests::buildRequest(OutgoingType::ENTER_WORLD_REQ, takeSequence());
}

Message* GameMessageFactory::construct_ENTER_GAME_REQ() {
    return requests::buildRequest(OutgoingType::ENTER_GAME_REQ, takeSequence());
}

Message* GameMessageFactory::construct_QUERY_TOPOLOGICALDIAGRAM_REQ() {
    return requests::buildRequest(OutgoingType::QUERY_TOPOLOGICALDIAGRAM_REQ, takeSequence());
}

Message* GameMessageFactory::construct_OFF_LINE_REQ(int8_t mode) {
    return requests::buildRequest(OutgoingType::OFF_LINE_REQ, takeSequence(), mode);
}

// An answer, not a fresh request: seqNum goes into takeSequence(seqNum) and is not passed as a
// field. Only the two times follow as fields. Both are int64_t, so serverTime must stay ahead of
// clientEstimate; a swap would compile.
Message* GameMessageFactory::construct_TIME_SYNC_RES(int32_t seqNum, int64_t serverTime,
                                                     int64_t clientEstimate) {
    return requests::buildRequest(OutgoingType::TIME_SYNC_RES, takeSequence(seqNum), serverTime,
                                  clientEstimate);
}

// ---- movement and map ----

// The trace's own start time is not sent: the server takes `sentAt` instead.
Message* GameMessageFactory::construct_MOVETRACE_REQ(const MoveTrace4Client& trace, int16_t speed,
                                                     int64_t sentAt) {
    // The whole trace is handed over first, then speed and sentAt. speed is an int16_t, so a
    // caller's value must stay within 32767 to arrive unchanged.
    return requests::buildRequest(OutgoingType::MOVETRACE_REQ, takeSequence(), trace, speed, sentAt);
}

// Coordinates are whole numbers. A caller passing floating-point positions has them cut toward
// zero before the call, so 12.9 becomes 12 and -12.9 becomes -12.
Message* GameMessageFactory::construct_STOP_MOVETRACE_REQ(int32_t x, int32_t y) {
    return requests::buildRequest(OutgoingType::STOP_MOVETRACE_REQ, takeSequence(), x, y);
}

Message* GameMessageFactory::construct_TOUCH_TRANSPORT_REQ(int32_t teleporterId) {
    return requests::buildRequest(OutgoingType::TOUCH_TRANSPORT_REQ, takeSequence(), teleporterId);
}

// kind leads, ahead of the map name and the x, y pair. The coordinates are not checked against the
// named map here.
Message* GameMessageFactory::construct_TRANSFER_TO_REQ(int8_t kind, const std::string& mapName, int32_t x,
                                                       int32_t y) {
    return requests::buildRequest(OutgoingType::TRANSFER_TO_REQ, takeSequence(), kind, mapName, x, y);
}

Message* GameMessageFactory::construct_MONSTER_POSITION_REQ() {
    return requests::buildRequest(OutgoingType::MONSTER_POSITION_REQ, takeSequence());
}

Message* GameMessageFactory::construct_QUERY_MAP_MONSTERS_REQ(const std::string& mapName) {
    return requests::buildRequest(OutgoingType::QUERY_MAP_MONSTERS_REQ, takeSequence(), mapName);
}

// An int8_t and not a bool, so values other than 0 and 1 pass through unchanged; a bool argument
// arrives as 0 or 1.
Message* GameMessageFactory::construct_PLAYER_AUTO_CONTROL_REQ(int8_t value) {
    return requests::buildRequest(OutgoingType::PLAYER_AUTO_CONTROL_REQ, takeSequence(), value);
}

// ---- skills, buffs and combat ----

Message* GameMessageFactory::construct_TARGET_SKILL_REQ(int8_t marker, int8_t targetKind, int32_t targetId,
                                                        int32_t targetX, int32_t targetY, int8_t skillLevel,
                                                        int32_t skillId) {
    // Level precedes id at the end, the same order as in SELF_SKILL_REQ. The target's kind, id and
    // position are all passed whatever the kind is, so a caller must supply a value even for a
    // part that does not apply.
    return requests::buildRequest(OutgoingType::TARGET_SKILL_REQ, takeSequence(), marker, targetKind,
                                  targetId, targetX, targetY, skillLevel, skillId);
}

Message* GameMessageFactory::construct_SELF_SKILL_REQ(int8_t skillLevel, int32_t skillId) {
    return requests::buildRequest(OutgoingType::SELF_SKILL_REQ, takeSequence(), skillLevel, skillId);
}

// v3 is the only narrow value, set between int32_t ones. Giving it a larger number converts
// silently: 200 becomes -56 in a two's complement int8_t.
Message* GameMessageFactory::construct_GROUND_SKILL_REQ(int32_t v1, int32_t v2, int8_t v3, int32_t v4) {
    return requests::buildRequest(OutgoingType::GROUND_SKILL_REQ, takeSequence(), v1, v2, v3, v4);
}

Message* GameMessageFactory::construct_QUERY_ACTIVE_SKILL_REQ() {
    return requests::buildRequest(OutgoingType::QUERY_ACTIVE_SKILL_REQ, takeSequence());
}

// ids may hold any number of entries, and an empty vector is still passed on, not turned into an
// early return. The panel number comes before the list.
Message* GameMessageFactory::construct_QUERY_SKILL_PANEL_INFO_REQ(int16_t panel,
                                                                  const std::vector<int32_t>& ids) {
    return requests::buildRequest(OutgoingType::QUERY_SKILL_PANEL_INFO_REQ, takeSequence(), panel, ids);
}

// skillId is an int16_t here, while the skill-use builders take int32_t. An id above 32767 would
// not survive the conversion: 40000 becomes -25536.
Message* GameMessageFactory::construct_LEARN_SKILL_REQ(int16_t kind, int16_t skillId) {
    return requests::buildRequest(OutgoingType::LEARN_SKILL_REQ, takeSequence(), kind, skillId);
}

Message* GameMessageFactory::construct_BUFF_QUERY_REQ(int8_t roleKind, int32_t roleId) {
    return requests::buildRequest(OutgoingType::BUFF_QUERY_REQ, takeSequence(), roleKind, roleId);
}

Message* GameMessageFactory::construct_BUFF_INFOMATION_REQ(int16_t buffId) {
    return requests::buildRequest(OutgoingType::BUFF_INFOMATION_REQ, takeSequence(), buffId);
}

// Like TIME_SYNC_RES, this passes the caller's seqNum to takeSequence, so the number of the
// message being answered has to be kept until the player has chosen. option is the only field.
Message* GameMessageFactory::construct_RELIVE_OPERATE_RES(int32_t seqNum, int8_t option) {
    return requests::buildRequest(OutgoingType::RELIVE_OPERATE_RES, takeSequence(seqNum), option);
}

Message* GameMessageFactory::construct_PLAYER_DECLAR_BATTLE_OTHER_REQ(int32_t value) {
    return requests::buildRequest(OutgoingType::PLAYER_DECLAR_BATTLE_OTHER_REQ, takeSequence(), value);
}

// The settings are numbered 1, 2 and 4, and exactly these three are passed, one after the other.
// No placeholder is sent between setting2 and setting4.
Message* GameMessageFactory::construct_START_AUTO_BATTLE_REQ(int8_t setting1, int8_t setting2,
                                                             int8_t setting4) {
    return requests::buildRequest(OutgoingType::START_AUTO_BATTLE_REQ, takeSequence(), setting1, setting2,
                                  setting4);
}

Message* GameMessageFactory::construct_STOP_AUTO_BATTLE_REQ() {
    return requests::buildRequest(OutgoingType::STOP_AUTO_BATTLE_REQ, takeSequence());
}

Message* GameMessageFactory::construct_PLAYER_AUTO_EAT_MEDICINE_REQ(int8_t value) {
    return requests::buildRequest(OutgoingType::PLAYER_AUTO_EAT_MEDICINE_REQ, takeSequence(), value);
}

Message* GameMessageFactory::construct_LEVELUP_REQ() {
    return requests::buildRequest(OutgoingType::LEVELUP_REQ, takeSequence());
}

Message* GameMessageFactory::construct_BUY_POWER_REQ() {
    return requests::buildRequest(OutgoingType::BUY_POWER_REQ, takeSequence());
}

// ---- NPCs, options and system ----

Message* GameMessageFactory::construct_CLICK_NPC_REQ(int32_t npcId) {
    return requests::buildRequest(OutgoingType::CLICK_NPC_REQ, takeSequence(), npcId);
}

Message* GameMessageFactory::construct_OPTION_OPERATE_REQ(int32_t optionId) {
    return requests::buildRequest(OutgoingType::OPTION_OPERATE_REQ, takeSequence(), optionId);
}

// The middle argument is forwarded like the others and not forced to 0 here, so the caller decides
// its value. It has to stay in place, or button would move into its position.
Message* GameMessageFactory::construct_OPTION_SELECT_REQ(int32_t windowId, int32_t zero, int32_t button) {
    return requests::buildRequest(OutgoingType::OPTION_SELECT_REQ, takeSequence(), windowId, zero, button);
}

Message* GameMessageFactory::construct_PLAYER_NOTIFY_SERVER_REQ(int32_t kind, int8_t value) {
    return requests::buildRequest(OutgoingType::PLAYER_NOTIFY_SERVER_REQ, takeSequence(), kind, value);
}

Message* GameMessageFactory::construct_SELECT_DYNAMIC_FUNCTION_REQ(int32_t functionId) {
    return requests::buildRequest(OutgoingType::SELECT_DYNAMIC_FUNCTION_REQ, takeSequence(), functionId);
}

// eventId is 64 bits wide, unlike the other ids in this group. Holding it in an int32_t on the way
// would lose the upper half: 5000000000 would turn into 705032704.
Message* GameMessageFactory::construct_TRIGGER_EVENT_OK_REQ(int64_t eventId) {
    return requests::buildRequest(OutgoingType::TRIGGER_EVENT_OK_REQ, takeSequence(), eventId);
}

Message* GameMessageFactory::construct_OPERATION_DATA_REQ(int32_t v1, int32_t v2, int32_t v3, int32_t v4) {
    return requests::buildRequest(OutgoingType::OPERATION_DATA_REQ, takeSequence(), v1, v2, v3, v4);
}

// Three different types in a fixed order: a 16-bit v1, a 32-bit v2, then the text. The narrow v1
// limits callers to -32768 through 32767.
Message* GameMessageFactory::construct_SYSTEM_OPERATER_REQ(int16_t v1, int32_t v2, const std::string& text) {
    return requests::buildRequest(OutgoingType::SYSTEM_OPERATER_REQ, takeSequence(), v1, v2, text);
}

Message* GameMessageFactory::construct_GET_SERVER_NOTICE_REQ() {
    return requests::buildRequest(OutgoingType::GET_SERVER_NOTICE_REQ, takeSequence());
}

Message* GameMessageFactory::construct_GET_ACTIVE_TYPE_NAMES_REQ() {
    return requests::buildRequest(OutgoingType::GET_ACTIVE_TYPE_NAMES_REQ, takeSequence());
}
