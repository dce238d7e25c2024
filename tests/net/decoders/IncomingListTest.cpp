/*
 * Checks the table of incoming messages and how dispatch behaves at its edges. The table is
 * expanded from the message definitions into rows, which are compared with fixed slots, types and
 * protocol names. Messages then go through dispatch in three ways: into the default handler, whose
 * warning is read from stderr; into a Recorder, through expectDecodes, with counts the body cannot
 * hold; and into a handler that moves the decoded records out and reads them after dispatch has
 * returned.
 */
#include "DecoderCases.h"
#include "Recorder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// One entry of the message table. The text "null" in protocol marks a message that answers no
// client request, and takesSeq tells whether its handler is also given the sequence number.
struct Row {
    const char* name;
    uint32_t type;
    const char* protocol;
    bool takesSeq;
};

// X pastes INCOMING_ onto the entry's CALL word, so BODY becomes false and BODY_SEQ becomes true.
// A new CALL word needs a macro of its own here, or the table does not compile.
#define INCOMING_BODY false
#define INCOMING_BODY_SEQ true
const Row kRows[] = {
#define X(NAME, TYPE, PROTOCOL, CALL) {#NAME, TYPE, PROTOCOL, INCOMING_##CALL},
#include "net/IncomingMessages.def"
#undef X
};
#undef INCOMING_BODY_SEQ
#undef INCOMING_BODY

const Row* findRow(const std::string& name)
{
    for (const Row& r : kRows) {
        if (name == r.name) return &r;
    }
    return nullptr;
}

// Dispatch runs between starting and reading the capture, so the result holds what it and the
// default handler wrote to stderr.
std::string warningFor(uint32_t type, const Wire& body)
{
    EmptyMessageHandler plain;
    testing::internal::CaptureStderr();
    dispatch(plain, type, body.bytes());
    return testing::internal::GetCapturedStderr();
}

} // namespace

TEST(DecodersIncomingList, SlotsTypesAndProtocolNames)
{
    // The size is exact, and the slots below are positions in the definition list: a message
    // inserted before slot 113 or 145 moves them.
    ASSERT_EQ(std::size(kRows), 268u);
    std::set<uint32_t> types;
    int nulls = 0;
    for (const Row& r : kRows) {
        // insert gives false for a type already in the set, so two messages sharing a type fail
        // here.
        EXPECT_TRUE(types.insert(r.type).second) << r.name;
        if (std::string(r.protocol) == "null") ++nulls;
    }
    EXPECT_EQ(nulls, 14);

    // The three server messages the client answers take the sequence number, at their slots.
    EXPECT_TRUE(kRows[0].takesSeq && std::string(kRows[0].name) == "TIME_SYNC_REQ");
    EXPECT_TRUE(kRows[113].takesSeq && std::string(kRows[113].name) == "RELIVE_OPERATE_REQ");
    EXPECT_TRUE(kRows[145].takesSeq && std::string(kRows[145].name) == "NOTIFY_TRANSACTION_REQ");
    int seqRows = 0;
    for (const Row& r : kRows) seqRows += r.takesSeq ? 1 : 0;
    EXPECT_EQ(seqRows, 3);

    struct Case { const char* name; uint32_t type; const char* protocol; };
    for (const Case& c : {
             Case{"OFF_LINE_RES", 0x80000009, "OFF_LINE_REQ"},
             Case{"GANG_APPLYLIST_RES", 0x00002011, "GANG_APPLYLIST_REQ"},
             Case{"CLEAR_CONFIRM_RES", 0x00001E12, "ORGANIZATION_CLEAR_APPLY_REQ"},
             Case{"PLAYER_SEND_MAIL_RES", 0x08000250, "PLAYER_SEND_MAIL_REQ"},
             Case{"QUERY_ARTICLE_DESCRIPTION_RES", 0x08000721, "QUERY_ARTICLE_DESCRIPTION_REQ"},
             Case{"REDPACKETS_RECEIVE_RES", 0x80020003, "REDPACKETS_RECEIVE_REQ"},
             Case{"GET_GANG_BUTTON_STATE_RES", 0x80000963, "GET_GANG1_BUTTON_STATE_REQ"},
             Case{"SYSTEM_MESSAGE_REQ", 0x80000004, "SYSTEM_MESSAGE_REQ"},
             Case{"OPERATION_FAIL_RES", 0x80000003, "null"},
             Case{"TRIGGER_CLIENT_EVENT_RES", 0x80000322, "null"},
             Case{"REDPACKETS_NOTIFY_REQ", 0x00020001, "REDPACKETS_NOTIFY_REQ"},
         }) {
        const Row* r = findRow(c.name);
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->type, c.type) << c.name;
        EXPECT_STREQ(r->protocol, c.protocol) << c.name;
    }
}

TEST(DecodersIncomingList, DefaultHandlersPrintTheWarningLine)
{
    struct Case { const char* name; uint32_t type; Wire body; const char* protocol; };
    for (const Case& c : {
             Case{"a reply", 0x80000009, Wire().i8(1).str("x"), "OFF_LINE_REQ"},
             Case{"a reply outside the type rule", 0x00001E12, Wire().i8(0).i32(6), "ORGANIZATION_CLEAR_APPLY_REQ"},
             Case{"a server-started message", 0x80000004, Wire().str("hi").i32(1), "SYSTEM_MESSAGE_REQ"},
             Case{"a reply to nothing the client sends", 0x80000003, Wire().str("a").str("b"), "null"},
             Case{"another one", 0x80001E14, Wire(), "null"},
         }) {
        EXPECT_EQ(warningFor(c.type, c.body),
                  std::string("警告：客户端没有实现协议 ") + c.protocol + " 的处理函数\n")
            << c.name;
    }
}

// Counts and lengths that the bytes left cannot hold mark the message malformed: the list
// comes out empty, every later field reads as zero, and nothing large is allocated.
TEST(DecodersIncomingList, CountsBeyondTheBodyGiveEmptyLists)
{
    // One skill with id 101, then a list count of 0x7FFFFFFF with only 40 bytes behind it. The
    // record keeps 101 and shows zeros and empty lists from there on.
    Wire skillTable;
    skillTable.i32(1).i32(1).count(1).i32(101).count(0x7FFFFFFF).raw(std::string(40, '\0'));
    // A negative count is malformed too: NPC_CHANGE_REQ loses both lists. GET_PLAYERS_RES
    // announces two roles but holds one, and not even that one is kept.
    expectDecodes({
        {"USER_LOGIN_RES", 0x8000F004, Wire().count(0x7FFFFFFF).str("a"), "USER_LOGIN_RES []"},
        {"QUERY_KNAPSACK_RES", 0x80000033, Wire().i8(0).count(0x7FFFFFFF).i64(1), "QUERY_KNAPSACK_RES 0 []"},
        {"NPC_CHANGE_REQ", 0x00000025, Wire().count(-1).i32s({3}), "NPC_CHANGE_REQ [] []"},
        {"ENTER_GAME_RES", 0x80000023, Wire().str("T").count(1000000).i8(1), R"(ENTER_GAME_RES "T" [] "" 0)"},
        {"VOICE_DATA_RES", 0x8000201E, Wire().i32(5).str("s").i32(0x7FFFFFFF).raw("abc"), R"(VOICE_DATA_RES 5 "s" "")"},
        {"GET_PLAYERS_RES", 0x80000011, Wire().count(2).i32(1).str("A").i8(1).i8(1).i16(1).block("").str(""),
         "GET_PLAYERS_RES []"},
        {"AROUND_CHANGE_REQ", 0x00000020, Wire().count(0x10000000).count(1),
         "AROUND_CHANGE_REQ {[],[],[],[],[],[],[],[],[],[]}"},
        // A count inside a record: the record read so far is kept, the rest is zero.
        {"ACTIVE_SKILL_DATA_REQ", 0x00000041, skillTable,
         R"(ACTIVE_SKILL_DATA_REQ 1 1 {[{101,0,[],[],[],[],[],0,"",0,0}{0,0,[]}],[],[],[],[],[],[]})"},
    });
}

namespace {

// Takes the role list like the game's reaction does; the decoder must not free it then.
struct RoleListKeeper : Recorder {
    std::vector<std::unique_ptr<PlayerBaseInfoPojo>> roles;
    void handle_GET_PLAYERS_RES(std::vector<std::unique_ptr<PlayerBaseInfoPojo>>& received) override
    {
        // The move takes ownership of the records. Nothing is passed to rec, so calls stays empty
        // for this message.
        roles = std::move(received);
    }
};

} // namespace

TEST(DecodersIncomingList, AHandlerThatTakesRecordsKeepsThem)
{
    Wire w;
    w.count(2).i32(1).str("A").i8(1).i8(0).i16(10).block("x").str("m").i32(2).str("B").i8(2).i8(1).i16(20).block("")
        .str("n");
    RoleListKeeper keeper;
    // The roles are read only after dispatch has returned, so they must outlive the decoder's own
    // vector.
    dispatch(keeper, 0x80000011, w.bytes());
    ASSERT_EQ(keeper.roles.size(), 2u);
    EXPECT_EQ(keeper.roles[0]->getName(), "A");
    EXPECT_EQ(keeper.roles[1]->getPlayerId(), 2);
    EXPECT_EQ(keeper.roles[1]->getLevel(), 20);
}
