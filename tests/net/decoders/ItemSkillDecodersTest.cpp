/*
 * Holds golden bodies for the item, drop, skill, buff and position messages. Each case pairs a
 * body built field by field with the line the Recorder must print for it, and expectDecodes checks
 * the whole body and its truncations. The skill table is too long to write inline, so it is built
 * up in a Wire beforehand, with its expected text assembled in parallel; the two must be changed
 * together.
 */
#include "DecoderCases.h"

#include <gtest/gtest.h>

TEST(DecodersItemsDrops, GoldenBodies)
{
    // Fields absent from the wire show their defaults. QUERY_EQUIPMENT_RES sends no number list
    // and no interface text, so [] and "" appear inside its first braces, and its closing 43 is
    // printed there too, ahead of the -3, 4 and 1 that were sent before it. In
    // MULTI_EQUIPMENT_ITEM_INFO_RES the 0 before the 3 is likewise a use time the body does not
    // carry.
    expectDecodes({
        {"QUERY_ARTICLE_RES", 0x80000030,
         Wire().i32(2001).i8(1).i32(300).i8(4).str("Sword").i32s({1, 2}).i8(5).i8(6).i32(99).str("ui").i32(42),
         R"(QUERY_ARTICLE_RES {2001,1,300,4,"Sword",[1,2],5,6,99,"ui",42})"},
        {"QUERY_EQUIPMENT_RES", 0x80000031,
         Wire().i32(2002).i8(1).i32(301).i8(3).str("Helm").i8(2).i8(7).i32(50).i16(-3).i8(4).i8(1).i32(43),
         R"(QUERY_EQUIPMENT_RES {2002,1,301,3,"Helm",[],2,7,50,"",43}{-3,4,1})"},
        // The use level limit comes from the int16; the closing int32 is the further value.
        {"QUERY_USEABLEITEM_RES", 0x80000032,
         Wire().i32(2003).i8(0).i32(302).i8(2).str("Potion").i8(1).i8(8).i32(5).i16(30).str("drink").i64(15000).i32(44),
         R"(QUERY_USEABLEITEM_RES {2003,0,302,2,"Potion",[],1,8,5,"",44}{30,"drink",15000})"},
        {"QUERY_KNAPSACK_RES", 0x80000033, Wire().i8(1).i64s({-1, -2, 123456789012LL}),
         "QUERY_KNAPSACK_RES 1 [-1,-2,123456789012]"},
        {"MULTI_ITEM_INFO_RES", 0x8000009A,
         Wire().i8(2).count(1).i64(1).i32(2001).i8(1).i16(5).i32(3600).i8(0).str("x"),
         R"(MULTI_ITEM_INFO_RES 2 [{1,2001,1,5,3600,0,"x"}])"},
        {"MULTI_EQUIPMENT_ITEM_INFO_RES", 0x8000009B,
         Wire().i8(1).count(1).i64(2).i32(2002).i8(0).i16(1).i8(3).i8(4).i32(5).i8(6).i8(7).str("e"),
         R"(MULTI_EQUIPMENT_ITEM_INFO_RES 1 [{2,2002,0,1,0,3,"e"}{4,5,6,7}])"},
        {"DELETE_ITEM_NOTIFY_REQ", 0x00000095, Wire().i64s({8, 9}), "DELETE_ITEM_NOTIFY_REQ [8,9]"},
        {"GET_EQUIPTABLE_RES", 0x80000094, Wire().i32(1001).i64s({5}), "GET_EQUIPTABLE_RES 1001 [5]"},
        {"GET_NEW_NBTHING_REQ", 0x00000092,
         Wire().i64(77).i32(3).i32(400).i8(5).str("Gem").str("shiny").i8(1),
         R"(GET_NEW_NBTHING_REQ 77 3 400 5 "Gem" "shiny" 1)"},
        {"KNAPSACK_CELL_NOTIFY_REQ", 0x00000034, Wire().i8(0).i32(12).i64(-1), "KNAPSACK_CELL_NOTIFY_REQ 0 12 -1"},
        {"USE_ITEM_RES", 0x80000037, Wire().i32(2003).i8(1), "USE_ITEM_RES 2003 1"},
        {"UNLOCK_KNAPSACK_CELL_REQ", 0x00000C3B, Wire().i8(0).i16(40).i32(5).i32(600).i16s({10, 20}),
         "UNLOCK_KNAPSACK_CELL_REQ 0 40 5 600 [10,20]"},
        // Container id and copyright belong to the container; the handler puts them on the items.
        {"DROP_ITEM_CONTAINER_ADD_NOTIFY", 0x00000088,
         Wire().i64(555).i64(100).i64(200).i8(1).count(1).i8(0).str("Coin").i32(2001).i32(300).i8(2).i8(3).i8(1)
             .i64(60000).i64(5000).str("d"),
         R"(DROP_ITEM_CONTAINER_ADD_NOTIFY 555 100 200 1 [{0,0,"Coin",2001,300,2,3,1,60000,5000,"d",0}])"},
        {"DROP_ITEM_DEL_NOTIFY", 0x00000087, Wire().i64(555).i8(0), "DROP_ITEM_DEL_NOTIFY 555 0"},
    });
}

namespace {

// id; mp, anger, prepare and cool-down lists; effect range; motion style.
Wire& skillHead(Wire& w, int id)
{
    // Writes the fields that open every skill in the table and returns the same Wire, so a case
    // can chain the fields of its own kind after them.
    return w.i32(id).i32s({10}).i32s({0}).i32s({500}).i32s({3000}).i16s({64}).i8(1);
}

// What skillHead's fields look like once printed, without the id. The table text puts "id,0," in
// front of it; that 0 is the passive flag, which is not on the wire.
const std::string kHeadShown = "[10],[0],[500],[3000],[64],1";

} // namespace

TEST(DecodersSkillsBuffsPositions, GoldenBodies)
{
    Wire table;
    // The part number and the number of parts, followed by seven skill lists in fixed order, each
    // with its own count.
    table.i32(2).i32(2);
    // The range fields 2, 1 and [200] come before "fx" on the wire but are printed after it, in a
    // second pair of braces.
    skillHead(table.count(1), 101).i8(2).i8(1).i16s({200}).str("fx").i8(1).i8(3);
    // An empty list still sends its count; without this zero the next list's count would be read
    // in its place.
    table.count(0);
    // The line skill's own six values, 400 to 20, stand between its effect text and the two
    // closing bytes.
    skillHead(table.count(1), 102).i8(2).i8(1).i16s({300}).str("ln").i32(400).i32s({3}).i32(45).i32(1).i32(80)
        .i32(20).i8(0).i8(2);
    // This kind sends no effect text, so "" is expected there; "tp" is the teleport effect and
    // lands in the third braces.
    skillHead(table.count(1), 103).i8(2).i8(1).i16s({}).i8(1).i8(2).str("tp").i8(1).i8(1);
    table.count(0);
    skillHead(table.count(1), 104).i8(0).i8(2).i16s({150}).i8(0).i8(0);
    // A self skill has no target, camp or cast range, so its effect text follows the head directly
    // and only one pair of braces is printed.
    skillHead(table.count(1), 105).str("self").i8(1).i8(4);
    std::string tableShown = "ACTIVE_SKILL_DATA_REQ 2 2 {"
        "[{101,0," + kHeadShown + ",\"fx\",1,3}{2,1,[200]}],[],"
        "[{102,0," + kHeadShown + ",\"ln\",0,2}{2,1,[300]}{400,[3],45,1,80,20}],"
        "[{103,0," + kHeadShown + ",\"\",1,1}{2,1,[]}{1,2,\"tp\"}],[],"
        "[{104,0," + kHeadShown + ",\"\",0,0}{0,2,[150]}],"
        "[{105,0," + kHeadShown + ",\"self\",1,4}]}";

    // The target in BUFF_QUERY_RES, type 1 and id 77, reaches the handler as separate arguments;
    // the buff inside the list still shows -1,-1.
    expectDecodes({
        {"QUERY_ACTIVE_SKILL_RES", 0x80000040, Wire().i32(12).i32(3), "QUERY_ACTIVE_SKILL_RES 12 3"},
        {"ACTIVE_SKILL_DATA_REQ", 0x00000041, table, tableShown},
        {"QUERY_SKILL_PANEL_INFO_RES", 0x80000045,
         Wire().i16(1).count(1).i32(7).str("Fire").i32(1).i32(2).i32(3).str("a").str("b").str("c").i32(4).i32s({5})
             .i32s({6, 7}).i32(8).i32(9).i8(1).i8(0),
         R"(QUERY_SKILL_PANEL_INFO_RES 1 [{7,"Fire",1,2,3,"a","b","c",4,[5],[6,7],8,9,1,0}])"},
        {"TARGET_SKILL_BROADCAST_REQ", 0x00000043,
         Wire().i8(0).i32(5).i8(1).i32(77).i32(1).i32(2).i32(101).i32(3), "TARGET_SKILL_BROADCAST_REQ 0 5 1 77 1 2 101 3"},
        {"SELF_SKILL_BROADCAST_REQ", 0x80000046, Wire().i8(0).i32(5).i32(105).i32(2), "SELF_SKILL_BROADCAST_REQ 0 5 105 2"},
        {"GROUND_SKILL_BROADCAST_REQ", 0x80000047, Wire().i8(1).i32(1).i32(2).i32(3).i32(4).i32(5),
         "GROUND_SKILL_BROADCAST_REQ 1 1 2 3 4 5"},
        {"SKILL_BREAK_REQ", 0x00000044, Wire().i8(1).i32(5).i32(9), "SKILL_BREAK_REQ 1 5 9"},
        {"TCP_SKILL_RESULT_REQ", 0x00000049, Wire().i32(1).i32(2).i8(0).i32(5).i8(1).i32(77).i32(300).i32(400),
         "TCP_SKILL_RESULT_REQ 1 2 0 5 1 77 300 400"},
        // A new buff has no target (-1, -1).
        {"BUFF_ADD_REQ", 0x00000050, Wire().i64(900).i16(12).i64(30000).i8(1).str("b"),
         R"(BUFF_ADD_REQ {900,12,30000,1,"b",-1,-1})"},
        {"BUFF_REMOVE_REQ", 0x00000051, Wire().i64(900).i16(12), "BUFF_REMOVE_REQ 900 12"},
        {"BUFF_INFOMATION_RES", 0x80000052, Wire().i16(12).str("Poison").str("hurts").i32(33).i8(1),
         R"(BUFF_INFOMATION_RES 12 {"Poison","hurts",33,1})"},
        {"BUFF_QUERY_RES", 0x80000053, Wire().i8(1).i32(77).count(1).i64(901).i16(13).i64(1).i8(0).str(""),
         R"(BUFF_QUERY_RES 1 77 [{901,13,1,0,"",-1,-1}])"},
        {"ACTIVITY_SHORTCUT_REQ", 0x00000060, Wire().i8(1).i32(4), "ACTIVITY_SHORTCUT_REQ 1 4"},
        {"SET_POSITION_REQ", 0x000000C1, Wire().i8(0).i32(5).i32(10).i32(20), "SET_POSITION_REQ 0 5 10 20"},
        {"NEXT_LOCATION_REQ", 0x000000C2, Wire().str("m3").i32(7).i32(8), R"(NEXT_LOCATION_REQ {"m3",7,8})"},
    });
}
