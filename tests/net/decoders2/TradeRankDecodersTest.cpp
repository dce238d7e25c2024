/*
 * Checks the decoding of trade, exchange order, title, rank, battlefield and instance messages
 * against expected lines of text. Both tests only hand a table to expectDecodes2, each row pairing
 * a hand-built Wire body with the text its decoded form must print. Types of rows named _RES have
 * the top bit set (0x80000401), while the requests and notifications leave it clear (0x00000402).
 * The rows share no state, so one can be added or changed without touching the others.
 */
#include "DecoderCases2.h"
#include "Recorder2.h"

#include <gtest/gtest.h>

// The printed text shows values but not their widths. A field read at the wrong width is caught
// because the fields after it shift, which is why a row such as ADD_TRANSACTION_ITEM_RES uses the
// distinct values 2 to 9 across mixed widths.
TEST(DecodersTradeExchange, GoldenBodies)
{
    // Orders come in two forms that print through the same four slots. The short form sends 10, 20
    // and prints {10,20,0,0}; the full form sends 9, 10, 20, 11 and prints {10,20,9,11}, so the id
    // read first appears third. An empty second list still needs its count(0) in the body and
    // prints as [].
    expectDecodes2({
        {"SEND_TRANSACTION_RES", 0x80000401, Wire().i64(0).str("busy").i32(1), R"(SEND_TRANSACTION_RES 0 "busy" 1)"},
        // The invitation's sequence number (7 in these messages) comes first.
        {"NOTIFY_TRANSACTION_REQ", 0x00000402, Wire().i32(5).str("trade?"), R"(NOTIFY_TRANSACTION_REQ 7 5 "trade?")"},
        {"ADD_TRANSACTION_ITEM_RES", 0x80000403,
         Wire().i32(1).str("Pot").i64(2).i8(3).i8(4).i32(5).i16(6).i64(7).i32(8).i32(9),
         R"(ADD_TRANSACTION_ITEM_RES 1 "Pot" 2 3 4 5 6 7 8 9)"},
        {"DEL_TRANSACTION_ITEM_RES", 0x80000404, Wire().i32(1).i64(21).i8(0), "DEL_TRANSACTION_ITEM_RES 1 21 0"},
        {"CHANGE_TRANSACTION_STATE_RES", 0x80000405, Wire().i32(1).i64(5).i8(2), "CHANGE_TRANSACTION_STATE_RES 1 5 2"},
        {"TRANSACTION_RESULT_NOTIFY", 0x00000406, Wire().i64(5).i8(1).str("done"), R"(TRANSACTION_RESULT_NOTIFY 5 1 "done")"},
        {"GET_ALL_BOURSE_ORDER_RES", 0x80000420, Wire().count(1).i32(10).i32(20).count(1).i32(30).i32(40),
         "GET_ALL_BOURSE_ORDER_RES [{10,20,0,0}] [{30,40,0,0}]"},
        // The full form starts with the order id.
        {"GET_MY_ORDER_RES", 0x80000421, Wire().count(1).i64(9).i32(10).i32(20).i64(11).count(0),
         "GET_MY_ORDER_RES [{10,20,9,11}] []"},
        {"CANCEL_MY_ORDER_RES", 0x80000422, Wire().i8(0).i8(1).i64(9), "CANCEL_MY_ORDER_RES 0 1 9"},
        {"ADD_ORDER_RES", 0x80000423, Wire().i8(1).str(""), R"(ADD_ORDER_RES 1 "")"},
        {"GET_SELL_ORDER_RES", 0x80000425, Wire().i8(1).i16(2).i16(5).i32(100).count(1).i64(9).i32(3).i32(4),
         "GET_SELL_ORDER_RES 1 2 5 100 [{9,3,4}]"},
        {"ADD_SELL_ORDER_RES", 0x80000426, Wire().i8(0).str("no"), R"(ADD_SELL_ORDER_RES 0 "no")"},
        {"BUY_SELL_ORDER_RES", 0x80000427, Wire().i8(1).str("ok"), R"(BUY_SELL_ORDER_RES 1 "ok")"},
        {"SUPER_EXCHANGE_INFO_RES", 0x8000090A, Wire().str("2026-12-31"), R"(SUPER_EXCHANGE_INFO_RES "2026-12-31")"},
        {"SUPER_EXCHANGE_INFO_NOTIFY_REQ", 0x0000090B,
         Wire().count(1).i32(1).i32(2).i16(3).count(1).i32(4).i32(5).i16(6).i16(7).i8(8).i32(9).i8(10).i8(11).i8(12),
         "SUPER_EXCHANGE_INFO_NOTIFY_REQ [{1,2,3}] [{4,5,6}] 7 8 9 10 11 12"},
    });
}

// Covers nested and repeated lists as well as flat bodies. A list's count comes straight before
// its entries, so fields that follow a list, such as the "e" closing INSTANCE_AWARD_RES, are read
// correctly only if the whole list was consumed.
TEST(DecodersTitlesRanksBattlefieldsInstances, GoldenBodies)
{
    // The two title messages fill different parts of one eleven-slot record. GET_TITLE_DATA_RES
    // sets the two numbers and the two texts after them, giving {0,5,"a",1,2,"b","c","","","",""};
    // GET_BASIC_TITLES_DATA_RES leaves those at their defaults and sets the last four texts,
    // giving {0,5,"a",0,0,"","","b","c","d","e"}. A message without fields prints its name alone.
    // Names appear in both the first column and the expected text, so a changed spelling has to be
    // made in both.
    expectDecodes2({
        {"GET_PLAYER_TITLES_RES", 0x80000430, Wire().count(2).i32(5).i32(6), "GET_PLAYER_TITLES_RES [{5},{6}]"},
        {"GET_TITLE_DATA_RES", 0x80000431, Wire().count(1).i32(5).str("a").i32(1).i32(2).str("b").str("c"),
         R"(GET_TITLE_DATA_RES [{0,5,"a",1,2,"b","c","","","",""}])"},
        {"UPDATE_CUR_TITLE_RES", 0x80000432, Wire().i32(5).i32(6), "UPDATE_CUR_TITLE_RES 5 6"},
        {"GET_BASIC_TITLES_DATA_RES", 0x80000433, Wire().count(1).i32(5).str("a").str("b").str("c").str("d").str("e"),
         R"(GET_BASIC_TITLES_DATA_RES [{0,5,"a",0,0,"","","b","c","d","e"}])"},
        {"SHOW_FlOWER_RES", 0x80000501, Wire(), "SHOW_FlOWER_RES"},
        {"RANK_STRUCT_RES", 0x80000601, Wire().count(1).str("Level").strs({"All", "Mage"}),
         R"(RANK_STRUCT_RES [{"Level",["All","Mage"]}])"},
        // The hero's own entry comes before the list.
        {"RANK_INFO_RES", 0x80000602,
         Wire().i16(1).i16(2).str("Level").i32(9).str("Me").i8(1).str("G").i32(50).str("x").count(1).i32(1).str("Top")
             .i8(2).str("H").i32(90).str("y"),
         R"(RANK_INFO_RES 1 2 "Level" {9,"Me",1,"G",50,"x"} [{1,"Top",2,"H",90,"y"}])"},
        {"ALL_PERSONAL_RANK_RES", 0x80000608, Wire().count(1).str("Level").i32(3), R"(ALL_PERSONAL_RANK_RES [{"Level",3}])"},
        {"QXLJ_STAT_NOTIFY_REQ", 0x00000603, Wire().i32(60).i8(2), "QXLJ_STAT_NOTIFY_REQ 60 2"},
        {"BATTLE_FILED_LIST_RES", 0x80000604, Wire().count(1).str("a").str("b").str("c").i8(1),
         R"(BATTLE_FILED_LIST_RES [{"a","b","c",1}])"},
        {"BATTLE_FILED_QXLJ_RANK_LIST_RES", 0x80000605,
         Wire().str("r").i32(1).i8(2).count(1).i8(1).str("g").i32(3).count(1).i32(5).str("P").i8(1).i16(2).i16(3).i32(4)
             .i32(5).count(0),
         R"(BATTLE_FILED_QXLJ_RANK_LIST_RES "r" 1 2 [{1,"g",3}] [{5,"P",1,2,3,4,5}] [])"},
        {"INSTANCE_STAT_NOTIFY_REQ", 0x00000606, Wire().i32(1).i32(2), "INSTANCE_STAT_NOTIFY_REQ 1 2"},
        {"TQHJ_LIST_RES", 0x80000607, Wire().count(1).i16(3).str("L3").i8(1), R"(TQHJ_LIST_RES [{3,"L3",1}])"},
        {"INSTANCE_SIGN_UP_RES", 0x80000609, Wire().str("ok").i8(1), R"(INSTANCE_SIGN_UP_RES "ok" 1)"},
        {"INSTANCE_TEAM_LIST_RES", 0x80000722, Wire().count(1).str("T").i32(1).i8(2).i8(3).i32(4).i8(5),
         R"(INSTANCE_TEAM_LIST_RES [{"T",1,2,3,4,5}])"},
        {"INSTANCE_CONDITION_UPDATE_RES", 0x80000813, Wire().i32(12), "INSTANCE_CONDITION_UPDATE_RES 12"},
        {"RESET_ISNTANCE_INFO_RES", 0x80000919, Wire().str("r").i32(1).i32(2), R"(RESET_ISNTANCE_INFO_RES "r" 1 2)"},
        {"TOWER_KILL_MONSTER_PERCENT_RES", 0x80000927, Wire().i32(75), "TOWER_KILL_MONSTER_PERCENT_RES 75"},
        {"INSTANCE_AWARD_RES", 0x80000929, Wire().i32(1).i32(2).i32(3).i32(4).count(1).i32(5).i32(6).i32(7).i32(8).str("e"),
         R"(INSTANCE_AWARD_RES 1 2 3 4 [{5,6,7,8}] "e")"},
        {"NOTIFY_CLIENT_LOCK_TIME_UP", 0x00000942, Wire().i64(1700000000000LL).i32(10).i8(2),
         "NOTIFY_CLIENT_LOCK_TIME_UP 1700000000000 10 2"},
    });
}
