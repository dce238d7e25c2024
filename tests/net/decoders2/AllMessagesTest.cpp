#include "DecoderCases2.h"
#include "Recorder2.h"
#include "net/support/IncomingRows.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using incoming::kRows;
using incoming::Row;

// Bodies no server should send: empty, all zero, all 0xFF (negative counts and lengths),
// all 0x7F (counts far past the body), and one of each byte value.
std::vector<Wire> hostileBodies()
{
    std::vector<Wire> bodies(5);
    bodies[1].raw(std::string(96, '\0'));
    bodies[2].raw(std::string(96, '\xFF'));
    bodies[3].raw(std::string(96, '\x7F'));
    for (int i = 0; i < 256; ++i) bodies[4].i8(i);
    return bodies;
}

} // namespace

// Every message of the list reaches its own handler exactly once, whatever its body.
TEST(DecodersAllMessages, EveryTypeDecodesAnyBodyIntoItsOwnHandler)
{
    ASSERT_EQ(std::size(kRows), 268u);
    const std::vector<Wire> bodies = hostileBodies();
    for (const Row& r : kRows) {
        for (size_t b = 0; b < bodies.size(); ++b) {
            Recorder2 recorder;
            dispatch(recorder, r.type, bodies[b].bytes());
            ASSERT_EQ(recorder.calls.size(), 1u) << r.name << " body " << b;
            const std::string& call = recorder.calls[0];
            EXPECT_EQ(call.substr(0, call.find(' ')), r.name) << "body " << b;
        }
    }
}

// Seeded random bodies, biased towards small counts so nested records get decoded too.
TEST(DecodersAllMessages, RandomBodiesStayInsideTheBlock)
{
    std::mt19937 rng(20261231);
    for (const Row& r : kRows) {
        for (int round = 0; round < 64; ++round) {
            std::vector<char> body(rng() % 160);
            for (char& b : body) {
                uint32_t x = rng();
                b = static_cast<char>((x & 0x300) ? (x & 0x03) : (x & 0xFF));
            }
            Recorder2 recorder;
            dispatch(recorder, r.type, body);
            ASSERT_EQ(recorder.calls.size(), 1u) << r.name;
        }
    }
}

// With no reaction overridden, each message prints its own not-implemented line and nothing
// else: no message is left without a decoder.
TEST(DecodersAllMessages, DefaultHandlersWarnWithTheirProtocolName)
{
    for (const Row& r : kRows) {
        EmptyMessageHandler plain;
        testing::internal::CaptureStderr();
        dispatch(plain, r.type, std::vector<char>(16, '\0'));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("警告：客户端没有实现协议 ") + r.protocol + " 的处理函数\n")
            << r.name;
    }
}

// A count or length the bytes left cannot hold marks the message malformed: that list comes
// out empty, later fields read as zero, and nothing large is allocated.
TEST(DecodersAllMessages, CountsBeyondTheBodyGiveEmptyLists)
{
    expectDecodes2({
        {"PET_QUERY_DATA_RES", 0x80000201, Wire().i8(0).i32(1).count(0x7FFFFFFF).count(1), "PET_QUERY_DATA_RES 0 1 [] []"},
        {"GET_VIP_INFO_RES", 0x80000810, Wire().i16(1).i32(2).str("d").count(-1).count(1),
         R"(GET_VIP_INFO_RES {1,0,2,"d",[]} [])"},
        {"CHECK_PLAYER_STALL_ITEMS_RES", 0x80000232, Wire().i32(5).str("s").count(0x10000000).count(0),
         R"(CHECK_PLAYER_STALL_ITEMS_RES 5 "s" [] [])"},
        {"FUSION_OPERATE_RES", 0x80000723, Wire().i32(0x7FFFFFFF).raw("abc"), R"(FUSION_OPERATE_RES "" "")"},
        {"GET_GANG1_LIST_RES", 0x80000950, Wire().i32(1).i32(2).count(0x7FFFFFFF).block("x"), R"(GET_GANG1_LIST_RES 1 2 [] "")"},
        {"RELIVE_OPERATE_REQ", 0x00000215, Wire().count(-5).block("ab").i8(1), R"(RELIVE_OPERATE_REQ 7 [] "" 0 "")"},
        // A count inside a record: the record read so far is kept, the rest is zero.
        {"GET_ACTIVE_RES_DATA_RES", 0x80000911,
         Wire().i32(9).count(1).i32(5).str("A").count(0x7FFFFFFF).raw(std::string(20, '\0')),
         R"(GET_ACTIVE_RES_DATA_RES 9 [{"",0,0,0,0,0,5,"A",[],[],[],[]}] [] "" "")"},
    });
}

namespace {

// Takes the lists the way the mail data and the minimap do; the decoder must not free them then.
struct ListKeeper : Recorder2 {
    std::vector<std::unique_ptr<ClientMail>> mails;
    std::vector<std::unique_ptr<MonsterPointInfo>> areas;
    void handle_GET_MAIL_LIST_RES(int8_t, std::vector<std::unique_ptr<ClientMail>>& received) override
    {
        mails = std::move(received);
    }
    void handle_QUERY_MAP_MONSTERS_RES(const std::string&, std::vector<std::unique_ptr<MonsterPointInfo>>& received) override
    {
        areas = std::move(received);
    }
};

} // namespace

TEST(DecodersAllMessages, AHandlerThatTakesRecordsKeepsThem)
{
    ListKeeper keeper;
    dispatch(keeper, 0x80000251, Wire().i8(0).count(2).str("m1").str("").str("").i8(0).i8(0).str("").str("")
                                     .str("m2").str("").str("").i8(0).i8(1).str("").str("").bytes());
    dispatch(keeper, 0x80000928, Wire().str("m").count(1).str("Wolves").i32(1).i32(2).i32(3).bytes());
    ASSERT_EQ(keeper.mails.size(), 2u);
    EXPECT_EQ(keeper.mails[1]->mailId, "m2");
    EXPECT_EQ(keeper.mails[1]->annexState, 1);
    EXPECT_FALSE(keeper.mails[1]->getHasInfo());
    ASSERT_EQ(keeper.areas.size(), 1u);
    EXPECT_EQ(keeper.areas[0]->name, "Wolves");
}
