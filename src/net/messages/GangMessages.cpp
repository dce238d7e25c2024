/*
 * Turns the bodies of gang, gang-battle and arena messages into records and passes them on. Each
 * static reader creates one record and fills it field by field; the order of its statements is the
 * wire layout, because nothing in the data names a field. Each doHandle method reads what its
 * message carries, front to back, and then calls the handle method of the same name with the
 * results. The buffer's read position is the state they share, so one missing or extra read shifts
 * every field after it. Some records have several readers because different messages carry
 * different subsets of their fields.
 */
#include "net/messages/GangMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

// Reads the full battle form. Its smallest size is 38 bytes, 2 for an empty name plus nine 4-byte
// integers, and the detail-list handler passes that same 38 to readList, so a field added here
// changes both.
std::unique_ptr<GangBattlePassport> GangBattlePassport::read(ByteBuffer& in)
{
    auto r = std::make_unique<GangBattlePassport>();
    r->gangName = in.readString();
    r->value1 = in.readInt32();
    r->value2 = in.readInt32();
    r->value3 = in.readInt32();
    r->value4 = in.readInt32();
    r->value5 = in.readInt32();
    r->value6 = in.readInt32();
    r->value7 = in.readInt32();
    r->value8 = in.readInt32();
    r->value9 = in.readInt32();
    return r;
}

// Fills the name alone, so value1 to value9 keep the zeros of their initialisers; a zero in such a
// record means "not sent", not a result. The sign-up and score messages use this form and carry
// their numbers in separate lists after the gangs.
std::unique_ptr<GangBattlePassport> GangBattlePassport::readNameOnly(ByteBuffer& in)
{
    auto r = std::make_unique<GangBattlePassport>();
    r->gangName = in.readString();
    return r;
}

// Strings and integers alternate, so the two texts must not be read together. With both texts
// empty an entry takes 2+4+2+4+1+4+4 = 21 bytes, the figure its list is read with.
std::unique_ptr<PlayerGangBattleInstancePassport> PlayerGangBattleInstancePassport::read(ByteBuffer& in)
{
    auto r = std::make_unique<PlayerGangBattleInstancePassport>();
    r->text1 = in.readString();
    r->value1 = in.readInt32();
    r->text2 = in.readString();
    r->value2 = in.readInt32();
    r->value3 = in.readInt8();
    r->value4 = in.readInt32();
    r->value5 = in.readInt32();
    return r;
}

std::unique_ptr<PlayerCompetitionRankPojo> PlayerCompetitionRankPojo::read(ByteBuffer& in)
{
    auto r = std::make_unique<PlayerCompetitionRankPojo>();
    r->playerId = in.readInt32();
    r->name = in.readString();
    r->value = in.readInt8();
    r->valueA = in.readInt32();
    r->valueB = in.readInt32();
    r->valueC = in.readInt32();
    return r;
}

// The integer after valueA belongs to valueC here, and valueB keeps its 0. Using read on a rank
// entry would put the third number in valueB and take the next entry's playerId as valueC.
std::unique_ptr<PlayerCompetitionRankPojo> PlayerCompetitionRankPojo::readRank(ByteBuffer& in)
{
    auto r = std::make_unique<PlayerCompetitionRankPojo>();
    r->playerId = in.readInt32();
    r->name = in.readString();
    r->value = in.readInt8();
    r->valueA = in.readInt32();
    r->valueC = in.readInt32();
    return r;
}

std::unique_ptr<PlayerCompetitionRecordPojo> PlayerCompetitionRecordPojo::read(ByteBuffer& in)
{
    auto r = std::make_unique<PlayerCompetitionRecordPojo>();
    r->name = in.readString();
    r->value1 = in.readInt8();
    r->value2 = in.readInt8();
    r->value3 = in.readInt32();
    r->value4 = in.readInt32();
    // The one 64-bit field of the record; reading it as 32 bits would leave four bytes behind for
    // the next record's name.
    r->value5 = in.readInt64();
    return r;
}

// The short list form: coin, prosperity, week score and fight power are not set, so they tell
// nothing about a gang that came from the list.
std::unique_ptr<GangPojo> GangPojo::readGang1ListEntry(ByteBuffer& in)
{
    auto gang = std::make_unique<GangPojo>();
    gang->setId(in.readInt32());
    gang->setName(in.readString());
    gang->setSecondName(in.readString());
    gang->setValue1(in.readInt32());
    gang->setMemberNum(in.readInt32());
    gang->setMaxMemberNum(in.readInt32());
    gang->setSecondGangText(in.readString());
    return gang;
}

// Matches the list form up to the maximum member count, then has four more integers before the
// closing text. Because that text comes last, the list reader can't be run first and the rest
// added afterwards.
std::unique_ptr<GangPojo> GangPojo::readGang1Detail(ByteBuffer& in)
{
    auto gang = std::make_unique<GangPojo>();
    gang->setId(in.readInt32());
    gang->setName(in.readString());
    gang->setSecondName(in.readString());
    gang->setValue1(in.readInt32());
    gang->setMemberNum(in.readInt32());
    gang->setMaxMemberNum(in.readInt32());
    gang->setGoldCoin(in.readInt32());
    gang->setNextLevelNeedGoldcoin(in.readInt32());
    gang->setProsperValue(in.readInt32());
    gang->setNextLevelNeedProsperValue(in.readInt32());
    gang->setSecondGangText(in.readString());
    return gang;
}

// No id is sent in this form or in the score form, so a gang from either list can be told apart by
// its name but not by its id.
std::unique_ptr<GangPojo> GangPojo::readSignUpEntry(ByteBuffer& in)
{
    auto gang = std::make_unique<GangPojo>();
    gang->setName(in.readString());
    gang->setValue1(in.readInt32());
    gang->setMemberNum(in.readInt32());
    gang->setMaxMemberNum(in.readInt32());
    gang->setSecondGangText(in.readString());
    return gang;
}

std::unique_ptr<GangPojo> GangPojo::readScoreEntry(ByteBuffer& in)
{
    auto gang = std::make_unique<GangPojo>();
    gang->setName(in.readString());
    gang->setValue1(in.readInt32());
    gang->setMemberNum(in.readInt32());
    gang->setWeekScore(in.readInt32());
    gang->setFightPower(in.readInt32());
    // The maximum member count comes last here, while the other three gang readers take it
    // straight after the member count. Moving it up to match them would store the week score in
    // it.
    gang->setMaxMemberNum(in.readInt32());
    return gang;
}

// Career and level arrive in the general fields byte1 and value1, one byte and two bytes wide. The
// smallest entry is 4+2+1+2+4+4+8+3 = 28 bytes, as the member-list handler states.
std::unique_ptr<GangMemberPojo> GangMemberPojo::readGang1Entry(ByteBuffer& in)
{
    auto member = std::make_unique<GangMemberPojo>();
    member->memberId = in.readInt32();
    member->name = in.readString();
    member->byte1 = in.readInt8();  // career
    member->value1 = in.readInt16(); // level
    member->prosperValue = in.readInt32();
    member->value2 = in.readInt32();
    member->value4 = in.readInt64();
    member->online = in.readInt8();
    member->byte2 = in.readInt8();
    member->byte3 = in.readInt8();
    return member;
}

std::unique_ptr<JoinRequest> JoinRequest::readGang1Entry(ByteBuffer& in)
{
    auto request = std::make_unique<JoinRequest>();
    request->playerId = in.readInt32();
    request->name = in.readString();
    request->byte1 = in.readInt8();  // career
    request->value1 = in.readInt16(); // level
    request->text1 = in.readString();
    return request;
}

void EmptyMessageHandler::doHandle_SEND_GANG_BATTLE_SIGNUP_LIST_REQ(ByteBuffer& in)
{
    // The last argument equals the size of an entry whose strings are empty, here the 2 bytes of
    // one empty name. The other record lists in these handlers follow the same sum, so it must be
    // kept in step with the reader beside it.
    auto gangs = readList<std::unique_ptr<GangBattlePassport>>(in, GangBattlePassport::readNameOnly, 2);
    auto values = readList<int32_t>(in);
    auto texts = readList<std::string>(in);
    // A vector of unique_ptr can't be copied, so the handler works on this local list. Records it
    // does not move out are destroyed when this method returns, and a raw pointer kept to one
    // would dangle.
    handle_SEND_GANG_BATTLE_SIGNUP_LIST_REQ(gangs, values, texts);
}

void EmptyMessageHandler::doHandle_SEND_GANG_BATTLE_SCORE_LIST_REQ(ByteBuffer& in)
{
    auto gangs = readList<std::unique_ptr<GangBattlePassport>>(in, GangBattlePassport::readNameOnly, 2);
    auto values1 = readList<int32_t>(in);
    auto values2 = readList<int32_t>(in);
    auto texts = readList<std::string>(in);
    handle_SEND_GANG_BATTLE_SCORE_LIST_REQ(gangs, values1, values2, texts);
}

void EmptyMessageHandler::doHandle_SEND_GANG_BATTLE_DETAIL_LIST_REQ(ByteBuffer& in)
{
    auto gangs = readList<std::unique_ptr<GangBattlePassport>>(in, GangBattlePassport::read, 38);
    auto players = readList<std::unique_ptr<PlayerGangBattleInstancePassport>>(in, PlayerGangBattleInstancePassport::read, 21);
    handle_SEND_GANG_BATTLE_DETAIL_LIST_REQ(gangs, players);
}

void EmptyMessageHandler::doHandle_QUERY_COMPETITION_INFO_RES(ByteBuffer& in)
{
    auto players = readList<std::unique_ptr<PlayerCompetitionRankPojo>>(in, PlayerCompetitionRankPojo::read, 19);
    handle_QUERY_COMPETITION_INFO_RES(players);
}

void EmptyMessageHandler::doHandle_QUERY_MY_COMPETITION_INFO_RES(ByteBuffer& in)
{
    // Each value is read in its own statement because C++ leaves the order of evaluating call
    // arguments open. Six reads written inside the call could take the fields in a different
    // order.
    int32_t value1 = in.readInt32();
    int32_t value2 = in.readInt32();
    int32_t value3 = in.readInt32();
    int32_t value4 = in.readInt32();
    int64_t value5 = in.readInt64();
    int32_t value6 = in.readInt32();
    handle_QUERY_MY_COMPETITION_INFO_RES(value1, value2, value3, value4, value5, value6);
}

void EmptyMessageHandler::doHandle_WANT_COMPETITION_FIGHT_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    std::string text = in.readString();
    handle_WANT_COMPETITION_FIGHT_RES(result, text);
}

void EmptyMessageHandler::doHandle_ADD_COMPETITION_COUNT_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    int32_t value1 = in.readInt32();
    int32_t value2 = in.readInt32();
    handle_ADD_COMPETITION_COUNT_RES(result, value1, value2);
}

void EmptyMessageHandler::doHandle_CLEAR_COMPETITION_COOLTIME_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    int32_t cost = in.readInt32();
    handle_CLEAR_COMPETITION_COOLTIME_RES(result, cost);
}

void EmptyMessageHandler::doHandle_QUERY_COMPETITION_RANK_RES(ByteBuffer& in)
{
    // Must use readRank with 15, four bytes less than the 19 of the competition info list, because
    // valueB is absent.
    auto players = readList<std::unique_ptr<PlayerCompetitionRankPojo>>(in, PlayerCompetitionRankPojo::readRank, 15);
    handle_QUERY_COMPETITION_RANK_RES(players);
}

void EmptyMessageHandler::doHandle_QUERY_COMPETITION_RECORD_RES(ByteBuffer& in)
{
    // The kind stands before the list and applies to the whole message, not to one record.
    int8_t kind = in.readInt8();
    auto records = readList<std::unique_ptr<PlayerCompetitionRecordPojo>>(in, PlayerCompetitionRecordPojo::read, 20);
    handle_QUERY_COMPETITION_RECORD_RES(kind, records);
}

void EmptyMessageHandler::doHandle_GET_GANG1_LIST_RES(ByteBuffer& in)
{
    int32_t firstValue = in.readInt32();
    int32_t secondValue = in.readInt32();
    auto gangs = readList<std::unique_ptr<GangPojo>>(in, GangPojo::readGang1ListEntry, 22);
    // The flags come as one block after the last gang, not inside the entries, so the whole list
    // has to be read first. The string serves as a byte container here, not as text.
    std::string flags = readBlock(in);
    handle_GET_GANG1_LIST_RES(firstValue, secondValue, gangs, flags);
}

void EmptyMessageHandler::doHandle_CREATE_GANG1_RES(ByteBuffer& in)
{
    int8_t result = in.readInt8();
    std::string text = in.readString();
    handle_CREATE_GANG1_RES(result, text);
}

void EmptyMessageHandler::doHandle_GET_GANG1_MEMBER_LIST_RES(ByteBuffer& in)
{
    int32_t firstValue = in.readInt32();
    int32_t secondValue = in.readInt32();
    auto members = readList<std::unique_ptr<GangMemberPojo>>(in, GangMemberPojo::readGang1Entry, 28);
    handle_GET_GANG1_MEMBER_LIST_RES(firstValue, secondValue, members);
}

void EmptyMessageHandler::doHandle_GET_GANG1_DETAIL_INFO_RES(ByteBuffer& in)
{
    // A single record with no list count before it. The pointer can be dereferenced unchecked
    // because make_unique throws rather than returning null, and the gang lives only until the
    // handler returns.
    auto gang = GangPojo::readGang1Detail(in);
    auto values = readList<int32_t>(in);
    handle_GET_GANG1_DETAIL_INFO_RES(*gang, values);
}

void EmptyMessageHandler::doHandle_APPLY_JOIN_GANG1_RES(ByteBuffer& in)
{
    std::string gangName = in.readString();
    int8_t state = in.readInt8();
    handle_APPLY_JOIN_GANG1_RES(gangName, state);
}

void EmptyMessageHandler::doHandle_GET_GANG1_APPLY_LIST_RES(ByteBuffer& in)
{
    int8_t operation = in.readInt8();
    int32_t firstValue = in.readInt32();
    int32_t secondValue = in.readInt32();
    auto requests = readList<std::unique_ptr<JoinRequest>>(in, JoinRequest::readGang1Entry, 11);
    handle_GET_GANG1_APPLY_LIST_RES(operation, firstValue, secondValue, requests);
}

void EmptyMessageHandler::doHandle_GANG1_BUTTON_RES(ByteBuffer& in)
{
    // Nothing is read from the buffer; the arrival of the message is all the handler learns.
    handle_GANG1_BUTTON_RES();
}

void EmptyMessageHandler::doHandle_GANG1_INTO_MODIFY_RES(ByteBuffer& in)
{
    std::string notice = in.readString();
    handle_GANG1_INTO_MODIFY_RES(notice);
}

void EmptyMessageHandler::doHandle_GET_GANG1_MEMBER_INFO_RES(ByteBuffer& in)
{
    int8_t operation = in.readInt8();
    int32_t playerId = in.readInt32();
    int32_t build = in.readInt32();
    int32_t helpTribute = in.readInt32();
    int32_t post = in.readInt32();
    handle_GET_GANG1_MEMBER_INFO_RES(operation, playerId, build, helpTribute, post);
}

void EmptyMessageHandler::doHandle_GET_GANG_BUTTON_STATE_RES(ByteBuffer& in)
{
    int8_t state1 = in.readInt8();
    int8_t state2 = in.readInt8();
    // Both states come before both times, so the pairs are not interleaved: state1, state2, time1,
    // time2.
    int64_t time1 = in.readInt64();
    int64_t time2 = in.readInt64();
    handle_GET_GANG_BUTTON_STATE_RES(state1, state2, time1, time2);
}

void EmptyMessageHandler::doHandle_GET_DESC_RES(ByteBuffer& in)
{
    int32_t activeId = in.readInt32();
    std::string description = in.readString();
    handle_GET_DESC_RES(activeId, description);
}

void EmptyMessageHandler::doHandle_GANG1_BATTLE_SIGNUP_LIST_REQ(ByteBuffer& in)
{
    // The sign-up and score lists fill the same record type but differ on the wire, 16 against 22
    // bytes at least, so their readers can't be swapped.
    auto gangs = readList<std::unique_ptr<GangPojo>>(in, GangPojo::readSignUpEntry, 16);
    handle_GANG1_BATTLE_SIGNUP_LIST_REQ(gangs);
}

void EmptyMessageHandler::doHandle_GANG1_BATTLE_SCORE_LIST_REQ(ByteBuffer& in)
{
    auto gangs = readList<std::unique_ptr<GangPojo>>(in, GangPojo::readScoreEntry, 22);
    handle_GANG1_BATTLE_SCORE_LIST_REQ(gangs);
}
