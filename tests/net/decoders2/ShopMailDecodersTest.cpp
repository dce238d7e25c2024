/*
 * Checks how shop, stall, player shop, mail, welfare and guide messages are decoded, by building
 * bodies by hand with Wire and comparing the outcome with a line of text. A table row holds the
 * message name, its numeric type, the body and the expected line, and expectDecodes2 takes the
 * whole table. The body lists fields in wire order while the expected line lists them in printed
 * order, so the two can differ. The last test leaves the tables: it constructs award entries
 * directly, then dispatches one mail body to a recorder subclass that keeps the decoded values.
 */
#include "DecoderCases2.h"
#include "Recorder2.h"

#include <gtest/gtest.h>

namespace {

// Goods entries in the shop form (fields 1 to 11), with the mark flag for the fortune shop.
Wire shopGoods(Wire w) { return w.i64(11).i32(1001).str("Pot").str("res").i32(5).i32(100).i8(2).i8(0).i32(10).i32(3).i8(4); }
// Twelve printed values against the eleven that shopGoods writes: the closing 0 is the mark flag,
// which the first two lists do not carry. The NEW1 row appends i8(1) after the entry and so spells
// out its own text ending in 1. shopGoods adds a single entry to the Wire it is given, so the
// header and count(1) must already be written. Change the helper and this text together.
const char* kShopGoods = R"({11,1001,"Pot","res",5,100,2,0,10,3,4,0})";

} // namespace

// Several messages here send shorter forms of the same goods, stall item or shop record. Slots
// that a form does not carry are expected as 0 or "", so the rows also pin which slots stay at
// their defaults.
TEST(DecodersShopsStallsPlayerShops, GoldenBodies)
{
    // The direct commodity entry sends 12, 1002, "Gem", "r", 1, 50, 3, 5 and prints
    // {12,1002,"Gem","r",1,50,3,0,0,0,5,0}: its last byte lands in the eleventh slot, not the
    // eighth. In the stall check, the i32(2) sent near the end of the first item prints fourth,
    // before "Pot". When adding a row, give neighbouring fields different values where possible,
    // since equal ones would hide a swap.
    expectDecodes2({
        {"SHOP_GET_CARGO_LIST_RES", 0x80000220, shopGoods(Wire().i32(8).i8(1).count(1)),
         std::string("SHOP_GET_CARGO_LIST_RES 8 1 [") + kShopGoods + "]"},
        {"MORAL_SHOP_CARGO_LIST_RES", 0x80000233, shopGoods(Wire().i32(8).i8(0).i32(300).i32(2).i32(50).count(1)),
         std::string("MORAL_SHOP_CARGO_LIST_RES 8 0 300 2 50 [") + kShopGoods + "]"},
        {"NEW1_MORAL_SHOP_CARGO_LIST_RES", 0x80000235,
         shopGoods(Wire().i32(8).i8(0).i32(300).i32(2).i32(50).count(1)).i8(1),
         R"(NEW1_MORAL_SHOP_CARGO_LIST_RES 8 0 300 2 50 [{11,1001,"Pot","res",5,100,2,0,10,3,4,1}])"},
        {"MORAL_STANDING_NOTIFY_REQ", 0x00000234, Wire().i32(310), "MORAL_STANDING_NOTIFY_REQ 310"},
        {"SHOP_BUY_GOODS_RES", 0x80000221, Wire().i32(8).str("ok").i32(1).i8(1).i32(2), R"(SHOP_BUY_GOODS_RES 8 "ok" 1 1 2)"},
        {"SHOP_ITEM_DETAIL_QUERY_RES", 0x80000222, Wire().i64(11).str("detail"), R"(SHOP_ITEM_DETAIL_QUERY_RES 11 "detail")"},
        {"SHOP_DELETE_GOODS_REQ", 0x00000224, Wire().i32(8).i64s({11, 12}), "SHOP_DELETE_GOODS_REQ 8 [11,12]"},
        {"SHOP_WINDOW_INFO_NPC_REQ", 0x00000225, Wire().i32(8).str("Smith").i8(1).i8(2).i32(1005).str("Coin").i32(77),
         R"(SHOP_WINDOW_INFO_NPC_REQ 8 "Smith" 1 2 1005 "Coin" 77)"},
        {"GOLD_INGOT_SHOP_OPEN_RES", 0x80000226, Wire().str("buy ingots"), R"(GOLD_INGOT_SHOP_OPEN_RES "buy ingots")"},
        {"DIRECT_COMMODITY_RES", 0x8000022A,
         Wire().i32(4).count(1).i64(12).i32(1002).str("Gem").str("r").i32(1).i32(50).i8(3).i8(5),
         R"(DIRECT_COMMODITY_RES 4 [{12,1002,"Gem","r",1,50,3,0,0,0,5,0}])"},
        {"PLAYER_ITEM_UPDATE_ON_STALL_RES", 0x80000227, Wire().i8(1).i64(21).i32(1).i32(90).i32(0),
         R"(PLAYER_ITEM_UPDATE_ON_STALL_RES 1 {21,1,90,0,"",0,0,"",0,0,0})"},
        {"PLAYER_STALL_STATE_NOTIFY_REQ", 0x00000229, Wire().str("Cheap").i8(0), R"(PLAYER_STALL_STATE_NOTIFY_REQ "Cheap" 0)"},
        {"CHECK_PLAYER_STALL_ITEMS_RES", 0x80000232,
         Wire().i32(5).str("Stall").count(1).i64(21).str("Pot").i32(1).i32(100).i32(3).i8(1).i32(2).str("t")
             .count(1).i64(7).str("Bao").i32(2).i32(500).i32(4).i32(1).i32(30).i32(1200).i8(5),
         R"(CHECK_PLAYER_STALL_ITEMS_RES 5 "Stall" [{21,1,100,2,"Pot",3,1,"t",0,0,0}] [{7,2,500,1,"Bao",4,0,"",30,1200,5}])"},
        {"PLAYER_SHOP_GET_CARGO_LIST_RES", 0x80000850,
         Wire().i32(3).str("Shop").i64(5).str("Ann").count(1).i64(13).i32(1003).str("Axe").str("r").i32(1).i32(70).i8(1)
             .i32(9).i32(8).i8(2),
         R"(PLAYER_SHOP_GET_CARGO_LIST_RES 3 "Shop" 5 "Ann" [{13,1003,"Axe","r",1,70,1,0,9,8,2,0}])"},
        {"PLAYER_SHOP_LIST_RES", 0x80000851,
         Wire().i16(1).i16(4).count(1).str("own").i32(3).str("Shop").str("sec").i8(1).i64(99).str("th").i32(4).i32(5)
             .str("fo"),
         R"(PLAYER_SHOP_LIST_RES 1 4 [{"own",3,"Shop","sec",99,"th",4,5,"fo",0,1,0,0,0,0}])"},
        {"MY_SHOP_LIST_RES", 0x80000852, Wire().count(1).i32(3).str("Shop").i8(2).i8(6),
         R"(MY_SHOP_LIST_RES [{"",3,"Shop","",0,"",0,0,"",2,0,0,0,6,0}])"},
        {"CREATE_SHOP_RES", 0x80000853, Wire().i16(2).i32(1000), "CREATE_SHOP_RES 2 1000"},
        {"MY_SHOP_VIEW_RES", 0x80000854,
         Wire().i16(1).i16(2).i32(3).i32(4).str("own").i32(3).str("Shop").i8(1).i64(99).i32(4).i16(7).i16(8).i8(6)
             .str("fo").i8(2).i32(11),
         R"(MY_SHOP_VIEW_RES 1 2 3 4 {"own",3,"Shop","",99,"",4,0,"fo",2,1,7,8,6,11})"},
        {"QUERY_PLAYER_SHOP_COMMODITY_RES", 0x80000855, Wire().i32(1).i8(3).count(2).i64(21).i32(10).i64(22).i32(20),
         "QUERY_PLAYER_SHOP_COMMODITY_RES 1 3 [{21,10},{22,20}]"},
        {"EDIT_PLAYER_SHOP_COMMODITY_RES", 0x80000856, Wire().i8(0).str("no").i64(21).i32(15),
         R"(EDIT_PLAYER_SHOP_COMMODITY_RES 0 "no" 21 15)"},
        {"MY_SHOP_EDIT_RES", 0x80000857, Wire().i8(1).str(""), R"(MY_SHOP_EDIT_RES 1 "")"},
        {"MY_SHOP_MONEY_OPERATE_RES", 0x80000858, Wire().i8(0).str("poor"), R"(MY_SHOP_MONEY_OPERATE_RES 0 "poor")"},
        {"MY_SHOP_OPERATE_RES", 0x80000860, Wire().i8(1).str("ok"), R"(MY_SHOP_OPERATE_RES 1 "ok")"},
        {"PLAYER_SHOP_COMMODITY_UPDATE_RES", 0x80000861, Wire().i64(13).i16(4), "PLAYER_SHOP_COMMODITY_UPDATE_RES 13 4"},
    });
}

TEST(DecodersMailWelfareGiftCodesGuide, GoldenBodies)
{
    // Blocks are built with an explicit length and expected as escaped bytes, so one byte of value
    // 1 prints as "\x01". Empty number lists still take their place on the wire and print as [].
    // In the guide row the body sends 4, 2, 1001, 30, "talk", 1, 3 but the entry prints
    // {4,1,2,1001,30,"talk",3}, the guide type having moved to second place. The trailing
    // 5000000000 does not fit in 32 bits, so a decoder that read it narrower could not produce
    // this text.
    expectDecodes2({
        {"PLAYER_SEND_MAIL_RES", 0x08000250, Wire().i8(1).str("sent"), R"(PLAYER_SEND_MAIL_RES 1 "sent")"},
        {"GET_MAIL_LIST_RES", 0x80000251,
         Wire().i8(1).count(1).str("m1").str("Hi").str("Ann").i8(0).i8(1).str("t3").str("t4"),
         R"(GET_MAIL_LIST_RES 1 [{"","Hi","","m1","Ann",0,1,"t3","t4",0}])"},
        {"GET_MAIL_INFO_RES", 0x80000252,
         Wire().str("m1").str("Hello").count(1).str("ARTICLEITEM").str("1001").str("v").i32(2).str("Pot"),
         R"(GET_MAIL_INFO_RES "m1" "Hello" [{"ARTICLEITEM","1001","v",2,"Pot"}])"},
        {"GET_MAIL_ANNEX_RES", 0x80000253, Wire().str("m1").i8(2), R"(GET_MAIL_ANNEX_RES "m1" 2)"},
        {"MAIL_DELETE_ALL_READ_RES", 0x80000256, Wire().strs({"m1", "m2"}), R"(MAIL_DELETE_ALL_READ_RES ["m1","m2"])"},
        {"GET_WELFARE_LIST_RES", 0x80000300,
         Wire().i8(1).count(1).str("vip").str("vipWelfareLevel3").str("gift").i8(2).str("a").str("b").i32(30)
             .i32s({1}).i32s({2, 3}).i32s({}).block(std::string("\x01", 1)),
         R"(GET_WELFARE_LIST_RES 1 [{"vip","vipWelfareLevel3","gift",2,"a","b",30,[1],[2,3],[],0}] "\x01")"},
        {"GET_WELFARE_AWARD_RES", 0x80000301, Wire().str("vipWelfareLevel3").i8(2), R"(GET_WELFARE_AWARD_RES "vipWelfareLevel3" 2)"},
        {"UPDATE_WELFARE_STATE_REQ", 0x00000302, Wire().strs({"k"}).block(std::string("\x02", 1)),
         R"(UPDATE_WELFARE_STATE_REQ ["k"] "\x02")"},
        {"SUBMIT_ACTIVE_CODE_RES", 0x80000304, Wire().i8(0).str("used"), R"(SUBMIT_ACTIVE_CODE_RES 0 "used")"},
        {"SYSTEM_OPERATER_RES", 0x80000321, Wire().i32(3).str("12"), R"(SYSTEM_OPERATER_RES 3 "12")"},
        // Wire order: id, trigger type, key, value, talk, guide type, step count.
        {"TRIGGER_CLIENT_EVENT_RES", 0x80000322,
         Wire().count(1).i8(4).i8(2).i32(1001).i32(30).str("talk").i8(1).i8(3).i64(5000000000LL),
         R"(TRIGGER_CLIENT_EVENT_RES [{4,1,2,1001,30,"talk",3}] 5000000000)"},
    });
}

// A new entry's key depends on its kind: the four item and pet kinds start at "-1", GOLDCOIN and
// EXPITEM at the empty string. Value "0" and icon -1 are common to the six kinds.
TEST(DecodersMailWelfareGiftCodesGuide, NewAwardEntriesStartFromTheirKind)
{
    struct Case { const char* kind; const char* key; };
    for (const Case& c : {Case{"ITEMLIST", "-1"}, Case{"PET", "-1"}, Case{"REALITEM", "-1"}, Case{"ARTICLEITEM", "-1"},
                          Case{"GOLDCOIN", ""}, Case{"EXPITEM", ""}}) {
        ClientTradeItem item(c.kind);
        EXPECT_EQ(item.type, c.kind);
        EXPECT_EQ(item.key, c.key) << c.kind;
        EXPECT_EQ(item.value, "0") << c.kind;
        EXPECT_EQ(item.iconId, -1) << c.kind;
    }
    // A decoded entry keeps the key it was sent with, whatever its kind.
    Wire w;
    // One PET annex with an empty key, value "3" and icon -2. A new PET entry would have key "-1"
    // and icon -1, so both sent values differ from the constructor's and show whether decoding
    // overwrote them.
    w.str("x").str("").count(1).str("PET").str("").str("3").i32(-2).str("");
    struct Keeper : Recorder2 {
        std::string key;
        // Starts at 0, which is neither the constructor's -1 nor the sent -2, so a handler that
        // never ran can be told from a wrong decode.
        int32_t icon = 0;
        void handle_GET_MAIL_INFO_RES(const std::string&, const std::string&,
                                      std::vector<std::unique_ptr<ClientTradeItem>>& annexes) override
        {
            // The values are copied out because the list arrives by reference and its entries
            // belong to the caller. With at(), an empty list throws and fails the test instead of
            // reading past the end.
            key = annexes.at(0)->key;
            icon = annexes.at(0)->iconId;
        }
    } keeper;
    dispatch(keeper, 0x80000252, w.bytes());
    EXPECT_EQ(keeper.key, "");
    // The key member also starts out empty, so this icon check is what proves that the handler
    // ran.
    EXPECT_EQ(keeper.icon, -2);
}
