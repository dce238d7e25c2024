/*
 * Pins how gang, battle, scene and world messages decode, with tables of handwritten bodies and
 * the handler call each must produce. expectDecodes2 runs a row whole and compares the full text,
 * then runs each shorter prefix, where just the message name at the start of the text counts. The
 * name column must therefore equal the first word of the expected text. Many rows give
 * neighbouring fields different values, so two swapped reads show up as a changed string.
 */
#include "DecoderCases2.h"
#include "Recorder2.h"

#include <gtest/gtest.h>

// Slots that a message does not send print as 0 or empty text. The signup and score lists send a
// gang's name alone, giving {"G",0,0,0,0,0,0,0,0,0}, while the detail list fills the nine numbers
// with 1 to 9. The zeros are part of the check: a value put in the wrong slot changes one of them.
TEST(DecodersGangsBattlesCompetition, GoldenBodies)
{
    // Printed order is not wire order for the gang records. GET_GANG1_MEMBER_LIST_RES sends 100
    // fifth and the online byte 1 eighth, yet they print as the last two values.
    // GANG1_BATTLE_SCORE_LIST_REQ sends 50 last, but it prints in the twelfth slot, with 7 and 8
    // at the end. Work out a new row's text from the show overload of its record, not from the
    // body.
    expectDecodes2({
        {"SEND_GANG_BATTLE_SIGNUP_LIST_REQ", 0x00000890, Wire().count(1).str("G").i32s({1}).strs({"x"}),
         R"(SEND_GANG_BATTLE_SIGNUP_LIST_REQ [{"G",0,0,0,0,0,0,0,0,0}] [1] ["x"])"},
        {"SEND_GANG_BATTLE_SCORE_LIST_REQ", 0x00000891, Wire().count(1).str("G").i32s({1}).i32s({2}).strs({}),
         R"(SEND_GANG_BATTLE_SCORE_LIST_REQ [{"G",0,0,0,0,0,0,0,0,0}] [1] [2] [])"},
        {"SEND_GANG_BATTLE_DETAIL_LIST_REQ", 0x00000892,
         Wire().count(1).str("G").i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(7).i32(8).i32(9).count(1).str("a").i32(1)
             .str("b").i32(2).i8(3).i32(4).i32(5),
         R"(SEND_GANG_BATTLE_DETAIL_LIST_REQ [{"G",1,2,3,4,5,6,7,8,9}] [{"a",1,"b",2,3,4,5}])"},
        {"QUERY_COMPETITION_INFO_RES", 0x80000930, Wire().count(1).i32(1).str("A").i8(2).i32(3).i32(4).i32(5),
         R"(QUERY_COMPETITION_INFO_RES [{1,"A",2,3,4,5}])"},
        {"QUERY_MY_COMPETITION_INFO_RES", 0x80000931, Wire().i32(1).i32(2).i32(3).i32(4).i64(5).i32(6),
         "QUERY_MY_COMPETITION_INFO_RES 1 2 3 4 5 6"},
        {"WANT_COMPETITION_FIGHT_RES", 0x80000932, Wire().i8(0).str("cool"), R"(WANT_COMPETITION_FIGHT_RES 0 "cool")"},
        {"ADD_COMPETITION_COUNT_RES", 0x80000933, Wire().i8(1).i32(2).i32(3), "ADD_COMPETITION_COUNT_RES 1 2 3"},
        {"CLEAR_COMPETITION_COOLTIME_RES", 0x80000934, Wire().i8(1).i32(20), "CLEAR_COMPETITION_COOLTIME_RES 1 20"},
        // The rank list sends values A and C only.
        {"QUERY_COMPETITION_RANK_RES", 0x80000935, Wire().count(1).i32(1).str("A").i8(2).i32(3).i32(4),
         R"(QUERY_COMPETITION_RANK_RES [{1,"A",2,3,0,4}])"},
        {"QUERY_COMPETITION_RECORD_RES", 0x80000936, Wire().i8(1).count(1).str("A").i8(1).i8(2).i32(3).i32(4).i64(5),
         R"(QUERY_COMPETITION_RECORD_RES 1 [{"A",1,2,3,4,5}])"},
        {"GET_GANG1_LIST_RES", 0x80000950,
         Wire().i32(1).i32(4).count(1).i32(1).str("G").str("s").i32(2).i32(30).i32(50).str("f").block(std::string("\x01", 1)),
         R"(GET_GANG1_LIST_RES 1 4 [{1,"G","s",0,2,0,0,"","f",0,30,50,0,0,0,0,0,0}] "\x01")"},
        {"CREATE_GANG1_RES", 0x80000951, Wire().i8(1).str(""), R"(CREATE_GANG1_RES 1 "")"},
        {"GET_GANG1_MEMBER_LIST_RES", 0x80000952,
         Wire().i32(1).i32(2).count(1).i32(5).str("M").i8(1).i16(40).i32(100).i32(6).i64(7).i8(1).i8(2).i8(3),
         R"(GET_GANG1_MEMBER_LIST_RES 1 2 [{5,"M",1,40,6,0,0,7,0,2,3,100,1}])"},
        {"GET_GANG1_DETAIL_INFO_RES", 0x80000953,
         Wire().i32(1).str("G").str("s").i32(2).i32(30).i32(50).i32(100).i32(200).i32(300).i32(400).str("f").i32s({9}),
         R"(GET_GANG1_DETAIL_INFO_RES {1,"G","s",0,2,0,0,"","f",0,30,50,100,200,300,400,0,0} [9])"},
        {"APPLY_JOIN_GANG1_RES", 0x80000954, Wire().str("G").i8(1), R"(APPLY_JOIN_GANG1_RES "G" 1)"},
        {"GET_GANG1_APPLY_LIST_RES", 0x80000955, Wire().i8(0).i32(1).i32(2).count(1).i32(5).str("A").i8(1).i16(30).str("hi"),
         R"(GET_GANG1_APPLY_LIST_RES 0 1 2 [{5,"A",1,30,"hi",""}])"},
        {"GANG1_BUTTON_RES", 0x80000956, Wire(), "GANG1_BUTTON_RES"},
        {"GANG1_INTO_MODIFY_RES", 0x80000961, Wire().str("notice"), R"(GANG1_INTO_MODIFY_RES "notice")"},
        {"GET_GANG1_MEMBER_INFO_RES", 0x80000962, Wire().i8(1).i32(5).i32(10).i32(20).i32(3),
         "GET_GANG1_MEMBER_INFO_RES 1 5 10 20 3"},
        {"GET_GANG_BUTTON_STATE_RES", 0x80000963, Wire().i8(1).i8(0).i64(100).i64(200), "GET_GANG_BUTTON_STATE_RES 1 0 100 200"},
        {"GET_DESC_RES", 0x80000964, Wire().i32(3).str("desc"), R"(GET_DESC_RES 3 "desc")"},
        {"GANG1_BATTLE_SIGNUP_LIST_REQ", 0x00000965, Wire().count(1).str("G").i32(2).i32(30).i32(50).str("f"),
         R"(GANG1_BATTLE_SIGNUP_LIST_REQ [{0,"G","",0,2,0,0,"","f",0,30,50,0,0,0,0,0,0}])"},
        {"GANG1_BATTLE_SCORE_LIST_REQ", 0x00000966, Wire().count(1).str("G").i32(2).i32(30).i32(7).i32(8).i32(50),
         R"(GANG1_BATTLE_SCORE_LIST_REQ [{0,"G","",0,2,0,0,"","",0,30,50,0,0,0,0,7,8}])"},
    });
}

// The same reward record comes in two forms: DARTCAR_WIN_INFO_RES sends a count and prints
// [{1,2,3,4,5}], while DARTCAR_RESULT_NOTIFY_REQ sends a lone record without a count and prints
// {1,2,3,4,5}.
TEST(DecodersScenePanelDartCarAwardsRedPackets, GoldenBodies)
{
    // Text arrives as it was sent: x,y,z stays one string and is not split at its commas. Enemy
    // members carry the byte before the id, so the two records read {1,5} and {0,6}.
    expectDecodes2({
        {"INIT_SCENE_PANEL_INFO_REQ", 0x00000971, Wire().i8(1).i64(9).strs({"a"}).strs({"1", "2"}),
         R"(INIT_SCENE_PANEL_INFO_REQ 1 9 ["a"] ["1","2"])"},
        {"UPDATE_SCENE_PANEL_INFO_REQ", 0x00000972, Wire().i8(0).strs({"3"}), R"(UPDATE_SCENE_PANEL_INFO_REQ 0 ["3"])"},
        {"NOTIFY_ICON_EFFECT_REQ", 0x00000982, Wire().i8(0).i32(20).i32(0), "NOTIFY_ICON_EFFECT_REQ 0 20 0"},
        {"DARTCAR_STATE_CHANGE_NOTIFY_REQ", 0x00010001, Wire().i32(77).i8(2).i16(5), "DARTCAR_STATE_CHANGE_NOTIFY_REQ 77 2 5"},
        {"DARTCAR_WIN_INFO_RES", 0x80010003,
         Wire().i8(1).i8(2).i8(3).i32(4).count(1).i32(1).i32(2).i32(3).i32(4).i16(5).i32s({6}).str("t").i16(7).i16(8),
         R"(DARTCAR_WIN_INFO_RES 1 2 3 4 [{1,2,3,4,5}] [6] "t" 7 8)"},
        {"DARTCAR_RESULT_NOTIFY_REQ", 0x00010005, Wire().i8(3).str("a").str("x,y,z").i16(30).i32(1).i32(2).i32(3).i32(4).i16(5),
         R"(DARTCAR_RESULT_NOTIFY_REQ 3 "a" "x,y,z" 30 {1,2,3,4,5})"},
        {"ENEMY_MEMBER_LIST_RES", 0x80010010, Wire().i8(0).i8(1).count(2).i8(1).i32(5).i8(0).i32(6),
         "ENEMY_MEMBER_LIST_RES 0 1 [{1,5},{0,6}]"},
        {"SHOW_BATTLE_AWARD_REQ", 0x00010015, Wire().i8(1).count(1).str("PET").str("k").str("v").i32(1).str("t"),
         R"(SHOW_BATTLE_AWARD_REQ 1 [{"PET","k","v",1,"t"}])"},
        {"REDPACKETS_NOTIFY_REQ", 0x00020001, Wire().i32(9).i8(1).i32(500).str("boss"), R"(REDPACKETS_NOTIFY_REQ 9 1 500 "boss")"},
        {"REDPACKETS_RECEIVE_RES", 0x80020003, Wire().i32(9).i8(1), "REDPACKETS_RECEIVE_RES 9 1"},
    });
}

// GET_AROUND_PLAYERS_RES fills part of its player record: id 5, name P, career 1, level 30 and
// train value 7. Sex stays 0 and the two other texts stay empty, which gives
// {5,"P",1,0,30,"","",7}.
TEST(DecodersReviveQuestCycleEffectsWorld, GoldenBodies)
{
    // The 7 is not written in the RELIVE_OPERATE_REQ body. Its block needs the explicit length 2,
    // because a string built from the literal alone would end at the leading zero byte and be
    // empty. The raw expected text holds the escapes as visible characters, not as bytes.
    expectDecodes2({
        // The sequence number (7 here) comes first; the reaction does not answer with it.
        {"RELIVE_OPERATE_REQ", 0x00000215, Wire().strs({"here", "town"}).block(std::string("\x00\x01", 2)).i8(1).str("dead"),
         R"(RELIVE_OPERATE_REQ 7 ["here","town"] "\x00\x01" 1 "dead")"},
        {"QUEST_CYCLE_INFO_REQ", 0x00000219, Wire().i32(301).str(" 2/10"), R"(QUEST_CYCLE_INFO_REQ 301 " 2/10")"},
        {"OPEN_FINDMONSTERMIRROR_REQ", 0x00000502, Wire().i64(42).i8(1), "OPEN_FINDMONSTERMIRROR_REQ 42 1"},
        {"PLAYER_AUTO_EAT_MEDICINE_RES", 0x80000701, Wire().i8(1).i32(1001), "PLAYER_AUTO_EAT_MEDICINE_RES 1 1001"},
        {"STOP_AUTO_BATTLE_REQ", 0x00000703, Wire(), "STOP_AUTO_BATTLE_REQ"},
        {"BROCAST_SPECIAL_ON_POS_REQ", 0x00000710, Wire().i32(10).i32(20).i8(0).str("boom"),
         R"(BROCAST_SPECIAL_ON_POS_REQ 10 20 0 "boom")"},
        {"BROCAST_SPECIAL_ON_OBJECT_REQ", 0x00000711, Wire().i8(1).i32(77).i8(0).str("glow"),
         R"(BROCAST_SPECIAL_ON_OBJECT_REQ 1 77 0 "glow")"},
        {"GET_AROUND_PLAYERS_RES", 0x80000900, Wire().i8(1).i32(1).i32(3).count(1).i32(5).str("P").i8(1).i16(30).i16(7).i32s({1}),
         R"(GET_AROUND_PLAYERS_RES 1 1 3 [{5,"P",1,0,30,"","",7}] [1])"},
        {"QUERY_MAP_MONSTERS_RES", 0x80000928, Wire().str("m1").count(1).str("Wolves").i32(1).i32(2).i32(3),
         R"(QUERY_MAP_MONSTERS_RES "m1" [{"Wolves",1,2,3}])"},
    });
}
