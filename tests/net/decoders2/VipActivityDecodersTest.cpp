/*
 * Checks the decoding of recharge, VIP, function icon, activity, sign-in and experience messages,
 * and then who owns the decoded VIP data. The two table tests give expectDecodes2 hand-built
 * bodies with the text each must print. The ownership test dispatches a body to VipKeeper, which
 * moves the decoded info out of the handler's argument, so the object can be examined after
 * dispatch returns. It then sets the same functions on a second info to show that they are copied
 * rather than shared.
 */
#include "DecoderCases2.h"
#include "Recorder2.h"

#include <gtest/gtest.h>

TEST(DecodersRechargeVipFunctionIcons, GoldenBodies)
{
    // The recharge rows share a six-slot record but fill it differently. The last-recharge form
    // sends "o1", 1, 2, 3, 4 and leaves the second slot at 0, giving {"o1",0,1,2,3,4}. The record
    // form sends its byte before the text and prints {"o1",1,60,0,0,5}. In the VIP row the second
    // slot of the info is not sent either and prints 0, and the usage list [{"fly",2}] stands
    // outside the info.
    expectDecodes2({
        {"GET_RECHAGE_GOODS_INFO_RES", 0x80000800,
         Wire().count(1).str("a").str("b").str("c").i32(1).i32(2).i8(3).i8(4).str("d").str("e").str("f"),
         R"(GET_RECHAGE_GOODS_INFO_RES [{"a","b","c",1,2,3,4,"d","e","f"}])"},
        // Level, ingots and description become the VIPInfo, which owns the functions.
        {"GET_VIP_INFO_RES", 0x80000810,
         Wire().i16(3).i32(1000).str("V3").count(1).str("fly").str("t").i16(5).str("u").count(1).str("fly").i16(2),
         R"(GET_VIP_INFO_RES {3,0,1000,"V3",[{"fly","t",5,"u"}]} [{"fly",2}])"},
        {"UPDATE_VIP_LEVEL_INFO_REQ", 0x00000811, Wire().i16(3).i16(4).i32(900).i32(2000),
         "UPDATE_VIP_LEVEL_INFO_REQ 3 4 900 2000"},
        {"USE_VIP_FUNCTION_RES", 0x80000812, Wire().str("fly").i16(3), R"(USE_VIP_FUNCTION_RES "fly" 3)"},
        {"GET_LAST_RECHARGE_INFO_REQ", 0x00000870, Wire().count(1).str("o1").i32(1).i32(2).i32(3).i64(4),
         R"(GET_LAST_RECHARGE_INFO_REQ [{"o1",0,1,2,3,4}])"},
        {"GET_RECHARGE_RECORD_RES", 0x80000871, Wire().i32(1).i32(3).count(1).i8(1).str("o1").i32(60).i64(5),
         R"(GET_RECHARGE_RECORD_RES 1 3 [{"o1",1,60,0,0,5}])"},
        {"NOTIFY_SHOW_DYNAMIC_FUNCTION_REQ", 0x00000880, Wire().i8(1).i32(20).str("Boss").i16(1).i16(2),
         R"(NOTIFY_SHOW_DYNAMIC_FUNCTION_REQ 1 {20,"Boss",1,2})"},
        {"NOTIFY_HIDE_DYNAMIC_FUNCTION_REQ", 0x00000882, Wire().i32(20), "NOTIFY_HIDE_DYNAMIC_FUNCTION_REQ 20"},
        {"NOTIFY_ICON_SHOW_HIDDEN", 0x00000883, Wire().i32(20015).i8(1), "NOTIFY_ICON_SHOW_HIDDEN 20015 1"},
    });
}

TEST(DecodersActivitiesSignInWorshipEggsExperience, GoldenBodies)
{
    // Printed form of one award entry, kept apart because it contains quotes; the award row joins
    // it into its expected line. It must match the five values which that row's body writes:
    // "ITEMLIST", "k", "v", 1, "t".
    const std::string award = R"({"ITEMLIST","k","v",1,"t"})";
    // The sign-in block contains a zero byte, so its length 3 is given explicitly; without it
    // std::string would stop at that byte and hold only the first one. GET_AMASS_EXP_RES groups
    // its first five numbers into a record and passes the sixth separately. In the activity shop
    // row the extra value 99 fills the tenth slot, which stays 0 for entries of the first list.
    expectDecodes2({
        {"GET_ACTIVE_RES_TYPE_DATA_RES", 0x80000910,
         Wire().str("Seg").count(1).i32(9).str("a").str("b").str("c").str("d").str("e").str("f"),
         R"(GET_ACTIVE_RES_TYPE_DATA_RES "Seg" [{9,"a","b","c","d","e","f"}])"},
        // Progress, state and left count come in their own lists; the reaction applies them.
        {"GET_ACTIVE_RES_DATA_RES", 0x80000911,
         Wire().i32(9).count(1).i32(5).str("A").i32s({1}).strs({"t"}).strs({"1/3"}).block(std::string("\x01", 1))
             .block(std::string("\x02", 1)),
         R"(GET_ACTIVE_RES_DATA_RES 9 [{"",0,0,0,0,0,5,"A",[1],["t"],[],[]}] ["1/3"] "\x01" "\x02")"},
        {"GET_ACTIVE_AWARD_DATA_RES", 0x80000912,
         Wire().i32(5).count(1).str("ITEMLIST").str("k").str("v").i32(1).str("t").count(0).i16(2).i8(3),
         "GET_ACTIVE_AWARD_DATA_RES 5 [" + award + "] [] 2 3"},
        {"GAIN_ACTIVE_AWARD_RES", 0x80000913, Wire().i32(5).i8(1).str("ok"), R"(GAIN_ACTIVE_AWARD_RES 5 1 "ok")"},
        {"GET_ACTIVE_NOTICE_RES", 0x80000914, Wire().str("n"), R"(GET_ACTIVE_NOTICE_RES "n")"},
        {"GET_SIGN_IN_DATA_RES", 0x80000916, Wire().block(std::string("\x01\x00\x01", 3)),
         R"(GET_SIGN_IN_DATA_RES "\x01\x00\x01")"},
        {"SIGN_IN_RES", 0x80000917, Wire().i8(3).i8(1).str("signed"), R"(SIGN_IN_RES 3 {1,"signed"})"},
        {"GET_ACTIVE_RECHARGE_TYPE_RES", 0x80000918, Wire().i32(20009).str("first").i32(6),
         R"(GET_ACTIVE_RECHARGE_TYPE_RES 20009 "first" 6)"},
        {"GET_WORSHIP_DATA_RES", 0x80000920, Wire().i32(2).str("w"), R"(GET_WORSHIP_DATA_RES 2 "w")"},
        {"WORSHIP_RES", 0x80000921, Wire().i32(1).str("w").i8(2).i32(3).i32(4), R"(WORSHIP_RES 1 "w" 2 3 4)"},
        {"GET_ACTIVE_CODE_AWARD_RES", 0x80000922, Wire().count(1).i32(1).str("c").i32s({1}).i32s({}).i32s({2, 3}),
         R"(GET_ACTIVE_CODE_AWARD_RES [{1,"c",[1],[],[2,3]}])"},
        {"NOTIFY_ACTIVE_STATE_UPDATE", 0x00000923, Wire().i32(20013).i32(5).i8(2), "NOTIFY_ACTIVE_STATE_UPDATE 20013 5 2"},
        {"GET_AMASS_EXP_RES", 0x80000924, Wire().i32(1).i32(2).i32(3).i32(4).i32(5).i32(6), "GET_AMASS_EXP_RES {1,2,3,4,5} 6"},
        {"GET_VALID_ACTIVE_TYPE_RES", 0x80000926, Wire().i32s({9, 10}), "GET_VALID_ACTIVE_TYPE_RES [9,10]"},
        {"GET_ACTIVITIES_INFO_RES", 0x80000901, Wire().count(1).i32(1).i32(2).i32(3).i32(4).i8(5).i32(6).i32(7).i16(8),
         "GET_ACTIVITIES_INFO_RES [{1,2,3,4,5,6,7,8}]"},
        // The second list's entries carry one more value before the last byte.
        {"GET_ACTIVITY_SHOP_RES", 0x80000904,
         Wire().count(1).i32(1).i32(2).str("a").i32(3).i8(4).i32(5).i32(6).i32(7).i32(8).i8(9).count(1).i32(1).i32(2)
             .str("b").i32(3).i8(4).i32(5).i32(6).i32(7).i32(8).i32(99).i8(9),
         R"(GET_ACTIVITY_SHOP_RES [{1,2,"a",3,4,5,6,7,8,0,9}] [{1,2,"b",3,4,5,6,7,8,99,9}])"},
        {"GET_WORLD_BOSS_INFO_RES", 0x80000902,
         Wire().count(1).str("a").str("b").i16(1).i8(2).i8(3).i8(4).str("c").str("d").str("e").i32(5).i32(6).i32s({7}),
         R"(GET_WORLD_BOSS_INFO_RES [{"a","b",1,2,3,4,"c","d","e",5,6,[7]}])"},
        {"BREAK_EGG_INFO_RES", 0x80000908, Wire().i8(1).i8(2).i32(3).i8(4).str("e").count(1).i8(1).i32(2).i16(3).i32(4).i8(5).i8(6),
         R"(BREAK_EGG_INFO_RES 1 2 3 4 "e" [{1,2,3,4,5,6}])"},
        {"BREAK_EGG_OPERATION_RES", 0x80000909, Wire().i8(1).i8(2).i8(3).i32(4).i8(5), "BREAK_EGG_OPERATION_RES 1 2 3 4 5"},
        {"TIMES_EXP_INFO_RES", 0x80000940, Wire().i32(1).i32(2).str("a").i32(3).i32(4).str("b"),
         R"(TIMES_EXP_INFO_RES 1 2 "a" 3 4 "b")"},
        {"TIMES_EXP_CONFIRM_GAIN_RES", 0x80000941, Wire().i8(1).i32(2), "TIMES_EXP_CONFIRM_GAIN_RES 1 2"},
        {"BUY_POWER_RES", 0x80000970, Wire().i8(0).str("no"), R"(BUY_POWER_RES 0 "no")"},
        {"GET_SERVER_NOTICE_RES", 0x80000980, Wire().str("notice"), R"(GET_SERVER_NOTICE_RES "notice")"},
        {"GET_ACTIVE_TYPE_NAMES_RES", 0x80000981, Wire().strs({"A", "B"}), R"(GET_ACTIVE_TYPE_NAMES_RES ["A","B"])"},
    });
}

namespace {

// Takes the VIP info as the VIP manager does; the functions go with it.
struct VipKeeper : Recorder2 {
    // Stays null until the handler has run, which the test uses to detect that nothing was
    // delivered.
    std::unique_ptr<VIPInfo> info;
    void handle_GET_VIP_INFO_RES(std::unique_ptr<VIPInfo>& received, std::vector<std::unique_ptr<PlayerCurVipRecord>>&) override
    {
        // The argument is a reference to the owning pointer, so moving from it takes the info over
        // and leaves the caller's pointer null. Keeping a raw pointer instead would not extend the
        // object's life.
        info = std::move(received);
    }
};

} // namespace

TEST(DecodersRechargeVipFunctionIcons, VipInfoOwnsItsFunctionsAndCopiesOnSet)
{
    Wire w;
    // Level 2, 500 ingots and two functions, "a" with value 1 and "b" with value 2. The final
    // count(0) is the usage list, which must be present even when empty.
    w.i16(2).i32(500).str("V2").count(2).str("a").str("").i16(1).str("").str("b").str("").i16(2).str("").count(0);
    VipKeeper keeper;
    dispatch(keeper, 0x80000810, w.bytes());
    // Must be an ASSERT, because the lines below dereference the pointer. The size is asserted for
    // the same reason before indexing.
    ASSERT_TRUE(keeper.info);
    ASSERT_EQ(keeper.info->getVipFuncs().size(), 2u);
    EXPECT_EQ(keeper.info->getVipFuncs()[1]->name, "b");

    VIPInfo copy;
    copy.setVipFuncs(keeper.info->getVipFuncs());
    ASSERT_EQ(copy.getVipFuncs().size(), 2u);
    // Different addresses show that the setter made new objects. Each info holds its functions
    // through owning pointers, so sharing one object between two infos would delete it twice.
    EXPECT_NE(copy.getVipFuncs()[0].get(), keeper.info->getVipFuncs()[0].get());
    // The 1 sent for "a" shows that the contents were copied along with the entry.
    EXPECT_EQ(copy.getVipFuncs()[0]->value, 1);
}
