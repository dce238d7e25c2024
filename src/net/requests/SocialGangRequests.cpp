// Requests of chat and voice, friends and mentors, the team, titles and ranks, both gang families, the arena,
// battlefields and gang events.

#include "net/GameMessageFactory.h"
#include "net/requests/RequestWriter.h"

// ---- chat, friends and mentors ----

Message* GameMessageFactory::construct_CHAT_SEND_REQ(const ChatMsg& line) {
    // One argument carries the whole line because put has a plain overload for ChatMsg; without it
    // the generic put would stop the build at its static_assert. The message comes from new and
    // nothing here keeps it, so the caller has to hand it on or free it.
    return requests::buildRequest(OutgoingType::CHAT_SEND_REQ, takeSequence(), line);
}

// If the buffer cannot grow to hold the recording, finishRequest deletes the frame and returns an
// empty message with the same type and sequence number, so the caller still gets a message and not
// null.
Message* GameMessageFactory::construct_VOICE_SEND_REQ(const VoiceMessage& voice) {
    return requests::buildRequest(OutgoingType::VOICE_SEND_REQ, takeSequence(), voice);
}

// put chooses the wire width from the C++ type of the argument. Changing this parameter to int64_t
// would compile and silently lengthen the field from four bytes to eight.
Message* GameMessageFactory::construct_VOICE_DATA_REQ(int32_t voiceId) {
    return requests::buildRequest(OutgoingType::VOICE_DATA_REQ, takeSequence(), voiceId);
}

// The item id is 64 bits wide, unlike the int32_t player ids below, so it takes eight bytes.
Message* GameMessageFactory::construct_ADD_CHAT_ITEM_REQ(int64_t itemId) {
    return requests::buildRequest(OutgoingType::ADD_CHAT_ITEM_REQ, takeSequence(), itemId);
}

// Fields are written in argument order, so the order here is the wire order: one byte of
// operation, then four bytes of player id. Swapping them would still compile.
Message* GameMessageFactory::construct_OPERATE_FRIEND_REQ(int8_t operation, int32_t playerId) {
    return requests::buildRequest(OutgoingType::OPERATE_FRIEND_REQ, takeSequence(), operation, playerId);
}

// An int given for an int8_t parameter is narrowed at the call, before put sees it: 200 arrives as
// -56, which is the same byte on the wire, but 256 arrives as 0.
Message* GameMessageFactory::construct_MENTOR_BUTTON_REQ(int8_t list, int32_t value) {
    return requests::buildRequest(OutgoingType::MENTOR_BUTTON_REQ, takeSequence(), list, value);
}

Message* GameMessageFactory::construct_MENTOR_IN_TEAM_REQ(int8_t kind, int32_t studentId) {
    return requests::buildRequest(OutgoingType::MENTOR_IN_TEAM_REQ, takeSequence(), kind, studentId);
}

// An empty text still takes its place in the frame as a zero count with no bytes after it.
Message* GameMessageFactory::construct_SEARCH_STUDENT_REQ(int8_t kind, const std::string& text) {
    return requests::buildRequest(OutgoingType::SEARCH_STUDENT_REQ, takeSequence(), kind, text);
}

// The page goes out as given; nothing on this path clamps it or checks it against the list.
Message* GameMessageFactory::construct_GET_AROUND_PLAYERS_REQ(int8_t list, int32_t page) {
    return requests::buildRequest(OutgoingType::GET_AROUND_PLAYERS_REQ, takeSequence(), list, page);
}

// ---- team ----

Message* GameMessageFactory::construct_ORGANIZATION_INVITE_REQ(int8_t kind, int32_t playerId) {
    // The six ORGANIZATION requests all put the kind byte first, ahead of the ids, role or value
    // that it applies to.
    return requests::buildRequest(OutgoingType::ORGANIZATION_INVITE_REQ, takeSequence(), kind, playerId);
}

Message* GameMessageFactory::construct_ORGANIZATION_REMOVE_MEMBER_REQ(int8_t kind, int32_t playerId) {
    return requests::buildRequest(OutgoingType::ORGANIZATION_REMOVE_MEMBER_REQ, takeSequence(), kind,
                                  playerId);
}

// The ids follow an int32 count. For ids 7 and 9 the body is the kind byte, the count 2 and two
// four-byte ids, 13 bytes in all; an empty vector sends the count 0 and no ids.
Message* GameMessageFactory::construct_ORGANIZATION_QUERY_PLAYER_REQ(int8_t kind,
                                                                     const std::vector<int32_t>& playerIds) {
    return requests::buildRequest(OutgoingType::ORGANIZATION_QUERY_PLAYER_REQ, takeSequence(), kind,
                                  playerIds);
}

// Unlike the organization query above, this carries one bare id, with no kind byte and no count
// before it.
Message* GameMessageFactory::construct_TEAM_QUERY_PLAYER_REQ(int32_t playerId) {
    return requests::buildRequest(OutgoingType::TEAM_QUERY_PLAYER_REQ, takeSequence(), playerId);
}

Message* GameMessageFactory::construct_ORGANIZATION_DISSMISS_REQ(int8_t kind) {
    return requests::buildRequest(OutgoingType::ORGANIZATION_DISSMISS_REQ, takeSequence(), kind);
}

// The body is six bytes: kind, member id, role. Since kind and role are both int8_t, the compiler
// will not notice a caller that mixes them up.
Message* GameMessageFactory::construct_ORGANIZATION_SET_MEMBER_ROLE_REQ(int8_t kind, int32_t memberId,
                                                                        int8_t role) {
    return requests::buildRequest(OutgoingType::ORGANIZATION_SET_MEMBER_ROLE_REQ, takeSequence(), kind,
                                  memberId, role);
}

Message* GameMessageFactory::construct_ORGANIZATION_CLEAR_APPLY_REQ(int8_t kind, int32_t value) {
    return requests::buildRequest(OutgoingType::ORGANIZATION_CLEAR_APPLY_REQ, takeSequence(), kind, value);
}

// ---- titles and ranks ----

Message* GameMessageFactory::construct_GET_PLAYER_TITLES_REQ() {
    // With no fields the fold over put expands to nothing, and the frame is just the 13 bytes that
    // beginRequest writes: 1 + 4 + 4 + 4.
    return requests::buildRequest(OutgoingType::GET_PLAYER_TITLES_REQ, takeSequence());
}

// The ids go out in the caller's order, duplicates included. If the buffer fails part way, the
// loop in put stops and finishRequest discards the frame, so a count with too few ids after it is
// not sent.
Message* GameMessageFactory::construct_GET_TITLE_DATA_REQ(const std::vector<int32_t>& titleIds) {
    return requests::buildRequest(OutgoingType::GET_TITLE_DATA_REQ, takeSequence(), titleIds);
}

// The id comes before the operation byte here, the reverse of OPERATE_FRIEND_REQ and
// GANG1_BUTTON_REQ.
Message* GameMessageFactory::construct_UPDATE_CUR_TITLE_REQ(int32_t titleId, int8_t operation) {
    return requests::buildRequest(OutgoingType::UPDATE_CUR_TITLE_REQ, takeSequence(), titleId, operation);
}

Message* GameMessageFactory::construct_GET_BASIC_TITLES_DATA_REQ() {
    return requests::buildRequest(OutgoingType::GET_BASIC_TITLES_DATA_REQ, takeSequence());
}

Message* GameMessageFactory::construct_RANK_STRUCT_REQ() {
    return requests::buildRequest(OutgoingType::RANK_STRUCT_REQ, takeSequence());
}

// Both fields are int16_t, two bytes each. Widening them to int32_t would double the body from
// four bytes to eight.
Message* GameMessageFactory::construct_RANK_INFO_REQ(int16_t rankList, int16_t subList) {
    return requests::buildRequest(OutgoingType::RANK_INFO_REQ, takeSequence(), rankList, subList);
}

Message* GameMessageFactory::construct_ALL_PERSONAL_RANK_REQ() {
    return requests::buildRequest(OutgoingType::ALL_PERSONAL_RANK_REQ, takeSequence());
}

// put casts the signed value to uint32_t, which keeps the bit pattern: -1 is written as
// 0xFFFFFFFF.
Message* GameMessageFactory::construct_SHOW_FlOWER_REQ(int32_t value) {
    return requests::buildRequest(OutgoingType::SHOW_FlOWER_REQ, takeSequence(), value);
}

// ---- gangs, types 0x950 to 0x964 ----

Message* GameMessageFactory::construct_GET_GANG1_LIST_REQ(int32_t page) {
    return requests::buildRequest(OutgoingType::GET_GANG1_LIST_REQ, takeSequence(), page);
}

// Each string has its own 16-bit count, which is how the reader finds where the name ends. The
// name "Ab" with an empty text makes 2 + 2 + 2 = 6 bytes.
Message* GameMessageFactory::construct_CREATE_GANG1_REQ(const std::string& gangName,
                                                        const std::string& text) {
    return requests::buildRequest(OutgoingType::CREATE_GANG1_REQ, takeSequence(), gangName, text);
}

// Gang ids are strings in this family, while player ids are int32_t. A text over 65535 bytes is
// cut at a character boundary: if a three-byte character starts at index 65534, the cut moves back
// from 65535 to 65534 and leaves that character out whole.
Message* GameMessageFactory::construct_APPLY_JOIN_GANG1_REQ(const std::string& gangId,
                                                            const std::string& text) {
    return requests::buildRequest(OutgoingType::APPLY_JOIN_GANG1_REQ, takeSequence(), gangId, text);
}

Message* GameMessageFactory::construct_GET_GANG1_DETAIL_INFO_REQ(const std::string& gangId) {
    return requests::buildRequest(OutgoingType::GET_GANG1_DETAIL_INFO_REQ, takeSequence(), gangId);
}

// Only the page is sent; the frame names no gang, unlike the detail request above.
Message* GameMessageFactory::construct_GET_GANG1_MEMBER_LIST_REQ(int32_t page) {
    return requests::buildRequest(OutgoingType::GET_GANG1_MEMBER_LIST_REQ, takeSequence(), page);
}

Message* GameMessageFactory::construct_GET_GANG1_APPLY_LIST_REQ(int32_t page) {
    return requests::buildRequest(OutgoingType::GET_GANG1_APPLY_LIST_REQ, takeSequence(), page);
}

// The layout does not depend on the operation, so the player id is written whatever the operation
// byte says.
Message* GameMessageFactory::construct_GANG1_BUTTON_REQ(int8_t operation, int32_t playerId) {
    return requests::buildRequest(OutgoingType::GANG1_BUTTON_REQ, takeSequence(), operation, playerId);
}

// The post is a full int32_t, not a single byte like the role in ORGANIZATION_SET_MEMBER_ROLE_REQ.
Message* GameMessageFactory::construct_GANG1_POST_REQ(int32_t playerId, int32_t post) {
    return requests::buildRequest(OutgoingType::GANG1_POST_REQ, takeSequence(), playerId, post);
}

// The amount is signed and is written as given, zero and negative values included.
Message* GameMessageFactory::construct_GANG1_DONATION_REQ(int32_t amount) {
    return requests::buildRequest(OutgoingType::GANG1_DONATION_REQ, takeSequence(), amount);
}

Message* GameMessageFactory::construct_GANG1_INTO_MODIFY_REQ(const std::string& text) {
    return requests::buildRequest(OutgoingType::GANG1_INTO_MODIFY_REQ, takeSequence(), text);
}

Message* GameMessageFactory::construct_GET_GANG1_BUTTON_STATE_REQ(int8_t kind) {
    return requests::buildRequest(OutgoingType::GET_GANG1_BUTTON_STATE_REQ, takeSequence(), kind);
}

Message* GameMessageFactory::construct_GET_GANG1_MEMBER_INFO_REQ(int32_t value) {
    return requests::buildRequest(OutgoingType::GET_GANG1_MEMBER_INFO_REQ, takeSequence(), value);
}

Message* GameMessageFactory::construct_GET_DESC_REQ(int32_t value) {
    return requests::buildRequest(OutgoingType::GET_DESC_REQ, takeSequence(), value);
}

// ---- gangs, types 0x2005 to 0x2020 ----

Message* GameMessageFactory::construct_GANG_APPLYLIST_REQ(const std::string& text) {
    // This family asks for its application list with a string, where GET_GANG1_APPLY_LIST_REQ
    // sends a page number.
    return requests::buildRequest(OutgoingType::GANG_APPLYLIST_REQ, takeSequence(), text);
}

// The body has the same shape as CREATE_GANG1_REQ, two counted strings, so the type in the header
// is what tells them apart.
Message* GameMessageFactory::construct_APPLY_CREATE_GANG_REQ(const std::string& text1,
                                                             const std::string& text2) {
    return requests::buildRequest(OutgoingType::APPLY_CREATE_GANG_REQ, takeSequence(), text1, text2);
}

// The leading kind byte is the difference in layout from APPLY_JOIN_GANG1_REQ, which begins with
// its first string.
Message* GameMessageFactory::construct_JOIN_GANG_REQ(int8_t kind, const std::string& text1,
                                                     const std::string& text2) {
    return requests::buildRequest(OutgoingType::JOIN_GANG_REQ, takeSequence(), kind, text1, text2);
}

Message* GameMessageFactory::construct_GANG_PERMISSION_REQ(int32_t v1, int32_t v2) {
    return requests::buildRequest(OutgoingType::GANG_PERMISSION_REQ, takeSequence(), v1, v2);
}

// The body is eight bytes, laid out exactly as in GANG_PERMISSION_REQ.
Message* GameMessageFactory::construct_GANG_POST_REQ(int32_t v1, int32_t v2) {
    return requests::buildRequest(OutgoingType::GANG_POST_REQ, takeSequence(), v1, v2);
}

Message* GameMessageFactory::construct_GANG_REMOVEMEM_REQ(int32_t value) {
    return requests::buildRequest(OutgoingType::GANG_REMOVEMEM_REQ, takeSequence(), value);
}

Message* GameMessageFactory::construct_GANG_BUTTON_REQ(int8_t kind, int32_t value) {
    return requests::buildRequest(OutgoingType::GANG_BUTTON_REQ, takeSequence(), kind, value);
}

// The kind byte goes before the text, whereas GANG1_INTO_MODIFY_REQ sends the text alone.
Message* GameMessageFactory::construct_GANG_INTO_SET_REQ(int8_t kind, const std::string& text) {
    return requests::buildRequest(OutgoingType::GANG_INTO_SET_REQ, takeSequence(), kind, text);
}

// ---- arena, battlefields and gang events ----

Message* GameMessageFactory::construct_QUERY_COMPETITION_INFO_REQ() {
    // Nothing in the body says which player is asking; the frame holds only its header, type and
    // sequence number.
    return requests::buildRequest(OutgoingType::QUERY_COMPETITION_INFO_REQ, takeSequence());
}

Message* GameMessageFactory::construct_QUERY_MY_COMPETITION_INFO_REQ() {
    return requests::buildRequest(OutgoingType::QUERY_MY_COMPETITION_INFO_REQ, takeSequence());
}

// The three values go out in the order v1, v2, v3, twelve bytes in all. As buildRequest is
// variadic, another field needs only another argument here and a matching parameter.
Message* GameMessageFactory::construct_WANT_COMPETITION_FIGHT_REQ(int32_t v1, int32_t v2, int32_t v3) {
    return requests::buildRequest(OutgoingType::WANT_COMPETITION_FIGHT_REQ, takeSequence(), v1, v2, v3);
}

// The sequence number is fixed when the frame is built, not when it is sent, so requests should be
// built in the order they are to go out.
Message* GameMessageFactory::construct_ADD_COMPETITION_COUNT_REQ() {
    return requests::buildRequest(OutgoingType::ADD_COMPETITION_COUNT_REQ, takeSequence());
}

Message* GameMessageFactory::construct_CLEAR_COMPETITION_COOLTIME_REQ() {
    return requests::buildRequest(OutgoingType::CLEAR_COMPETITION_COOLTIME_REQ, takeSequence());
}

Message* GameMessageFactory::construct_QUERY_COMPETITION_RANK_REQ() {
    return requests::buildRequest(OutgoingType::QUERY_COMPETITION_RANK_REQ, takeSequence());
}

Message* GameMessageFactory::construct_QUERY_COMPETITION_RECORD_REQ() {
    return requests::buildRequest(OutgoingType::QUERY_COMPETITION_RECORD_REQ, takeSequence());
}

// The string comes first and the kind byte last, the other way round from JOIN_GANG_REQ. The
// offset of kind therefore varies: after a five-byte text it is at 2 + 5 = 7 in the body.
Message* GameMessageFactory::construct_BATTLE_FILED_LIST_REQ(const std::string& text, int8_t kind) {
    return requests::buildRequest(OutgoingType::BATTLE_FILED_LIST_REQ, takeSequence(), text, kind);
}

// Both fields are single signed bytes, so value covers -128 to 127 here, while the value of the
// next request is a full int32_t.
Message* GameMessageFactory::construct_BATTLE_FILED_QXLJ_RANK_LIST_REQ(int8_t kind, int8_t value) {
    return requests::buildRequest(OutgoingType::BATTLE_FILED_QXLJ_RANK_LIST_REQ, takeSequence(), kind, value);
}

Message* GameMessageFactory::construct_TQHJ_LIST_REQ(int32_t value) {
    return requests::buildRequest(OutgoingType::TQHJ_LIST_REQ, takeSequence(), value);
}

Message* GameMessageFactory::construct_DARTCAR_WIN_INFO_REQ(int8_t kind) {
    return requests::buildRequest(OutgoingType::DARTCAR_WIN_INFO_REQ, takeSequence(), kind);
}

Message* GameMessageFactory::construct_DARTCAR_TELEPORT_TO_DARTCAR_REQ(int8_t kind) {
    return requests::buildRequest(OutgoingType::DARTCAR_TELEPORT_TO_DARTCAR_REQ, takeSequence(), kind);
}

// This and the two DARTCAR requests above have the same one-byte body, 14 bytes with the header.
Message* GameMessageFactory::construct_ENEMY_MEMBER_LIST_REQ(int8_t kind) {
    return requests::buildRequest(OutgoingType::ENEMY_MEMBER_LIST_REQ, takeSequence(), kind);
}
