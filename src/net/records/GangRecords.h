// The gang records: the hero's gang, one member and one request to join. Header only: the
// protocol decoders build them (their read functions live with the decoders), and the gang
// stores and windows keep them.
#pragma once

#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>

class ByteBuffer;

// A gang; each message fills the fields it carries.
class GangPojo {
    RECORD_FIELD(int32_t, Id)
    RECORD_FIELD(std::string, Name)
    RECORD_FIELD(std::string, SecondName)
    RECORD_FIELD(int16_t, ShortValue)
    RECORD_FIELD(int32_t, Value1)
    RECORD_FIELD(int32_t, Value2)
    RECORD_FIELD(int32_t, Value3)
    RECORD_FIELD(std::string, GangText)
    RECORD_FIELD(std::string, SecondGangText)
    RECORD_FIELD(int64_t, LongValue)
    RECORD_FIELD(int32_t, MemberNum)
    RECORD_FIELD(int32_t, MaxMemberNum)
    RECORD_FIELD(int32_t, GoldCoin)
    RECORD_FIELD(int32_t, NextLevelNeedGoldcoin)
    RECORD_FIELD(int32_t, ProsperValue)
    RECORD_FIELD(int32_t, NextLevelNeedProsperValue)
    RECORD_FIELD(int32_t, WeekScore)
    RECORD_FIELD(int32_t, FightPower)
public:
    // An entry of GANG_LIST_REQ.
    static std::unique_ptr<GangPojo> readListEntry(ByteBuffer& in);
    // The gang head of GANG_MEMBER_REQ.
    static GangPojo readMemberHead(ByteBuffer& in);
    // The gang-list entry, the detail, the battle sign-up and score entries of the gang
    // messages (GangMessages.cpp).
    static std::unique_ptr<GangPojo> readGang1ListEntry(ByteBuffer& in);
    static std::unique_ptr<GangPojo> readGang1Detail(ByteBuffer& in);
    static std::unique_ptr<GangPojo> readSignUpEntry(ByteBuffer& in);
    static std::unique_ptr<GangPojo> readScoreEntry(ByteBuffer& in);
};

// A gang member.
struct GangMemberPojo {
    int32_t memberId = 0;
    std::string name;
    int8_t byte1 = 0;
    int16_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t post = 0;
    int64_t value4 = 0;
    int32_t permission = 0;
    int8_t byte2 = 0;
    int8_t byte3 = 0;
    int32_t prosperValue = 0; // the gang-member list's fields
    int8_t online = 0;

    // Build points: the member's contribution to the gang.
    int32_t getProsperValue() const { return prosperValue; }
    void setProsperValue(int32_t value) { prosperValue = value; }
    // 1 while the member is online.
    int8_t getOnline() const { return online; }
    void setOnline(int8_t value) { online = value; }

    static std::unique_ptr<GangMemberPojo> read(ByteBuffer& in);
    // An entry of GET_GANG1_MEMBER_LIST_RES.
    static std::unique_ptr<GangMemberPojo> readGang1Entry(ByteBuffer& in);
};

// A request to join the gang.
struct JoinRequest {
    int32_t playerId = 0;
    std::string name;
    int8_t byte1 = 0;
    int16_t value1 = 0;
    std::string text1;
    std::string text2;

    static std::unique_ptr<JoinRequest> read(ByteBuffer& in);
    // An entry of GET_GANG1_APPLY_LIST_RES: one text only.
    static std::unique_ptr<JoinRequest> readGang1Entry(ByteBuffer& in);
};
