/*
 * Pins down the wire layout of window, NPC, team, organisation and quest messages by pairing
 * hand-encoded bodies with the text they must decode to. Wire writes each body, and expectDecodes
 * takes it together with a message name, a type number and the expected text. Where the fields of
 * a decoded object matter, MemberKeeper takes the objects out of the callback, so that their
 * getters can be read after dispatch returns. The tests share no state.
 */
#include "DecoderCases.h"
#include "Recorder.h"

#include <gtest/gtest.h>

// The type number has to be matched on all 32 bits: NPC_WINDOW_RES is 0x80001E23 and
// NOTIFY_FOLLOW_REQ is 0x00001E23, so only the top bit separates them.
TEST(DecodersWindowNpcTeamOrganisation, GoldenBodies)
{
    // Expected text follows the record's own field order, not the wire order, and shows fields
    // absent from the body as defaults. GANG_MEMBER_REQ sends "t1", "t2", "G", 77, 3 but prints
    // {0,"G","",3,0,0,0,"t1","t2",77}. A body with a zero byte needs std::string with an explicit
    // length, as in TEAM_MEMBER_INFOS_REQ, or the text would end before that byte.
    expectDecodes({
        {"CONFIRM_WINDOW_REQ", 0x00001F04, Wire().i32(3).str("Join?").strs({"Yes", "No"}).i16(1),
         R"(CONFIRM_WINDOW_REQ 3 "Join?" ["Yes","No"] 1)"},
        {"OPEN_THEWINDOW_REQ", 0x00001E35, Wire().i32(12), "OPEN_THEWINDOW_REQ 12"},
        {"NPC_WINDOW_RES", 0x80001E23,
         Wire().i32(9001).str("Welcome").str("x").count(1).i32(301).str("Q").i8(1).count(1).i32(1).i32(2).str("Talk")
             .i32(3).i32(4).strs({"a"}),
         R"(NPC_WINDOW_RES 9001 {"Welcome","x"} [{301,"Q",1}] [{1,2,"Talk",3,4,["a"]}])"},
        {"CLICK_NPC_END_REQ", 0x000000C5, Wire().i32(9), "CLICK_NPC_END_REQ 9"},
        {"NOTIFY_TEAM_PUB_INFO_CHANGE_REQ", 0x00001E00, Wire().i32(1).i32(2), "NOTIFY_TEAM_PUB_INFO_CHANGE_REQ 1 2"},
        {"NOTIFY_FOLLOW_REQ", 0x00001E23, Wire().i32(5).i8(1), "NOTIFY_FOLLOW_REQ 5 1"},
        {"APPLY_JOIN_ORGANIZATION_REQ", 0x00001E09, Wire().i8(0).i32(6), "APPLY_JOIN_ORGANIZATION_REQ 0 6"},
        {"CLEAR_CONFIRM_RES", 0x00001E12, Wire().i8(1).i32(6), "CLEAR_CONFIRM_RES 1 6"},
        {"ORGANIZATION_REMOVE_MEMBER_REQ", 0x00001E02, Wire().i8(0).i32(7), "ORGANIZATION_REMOVE_MEMBER_REQ 0 7"},
        {"ORGANIZATION_SET_MEMBER_ROLE_REQ", 0x00001E04, Wire().i8(0).i32(8).i8(1),
         "ORGANIZATION_SET_MEMBER_ROLE_REQ 0 8 1"},
        {"TEAM_MEMBER_INFOS_REQ", 0x00002009, Wire().i32s({5, 6}).block(std::string("\x02\x00", 2)),
         R"(TEAM_MEMBER_INFOS_REQ [5,6] "\x02\x00")"},
        {"GANG_PERMISSION_REQ", 0x00002012, Wire().i32(5).i32(3), "GANG_PERMISSION_REQ 5 3"},
        {"GANG_POST_REQ", 0x00002013, Wire().i32(5).i32(2), "GANG_POST_REQ 5 2"},
        {"GANG_LIST_REQ", 0x00002006,
         Wire().i8(0).count(1).i32(1).str("G").str("g2").i32(2).i32(3).i32(4).str("txt"),
         R"(GANG_LIST_REQ 0 [{1,"G","g2",0,2,3,4,"txt","",0}])"},
        {"GANG_APPLYLIST_RES", 0x00002011, Wire().i8(2).count(1).i32(5).str("A").i8(1).i16(30).str("a").str("b"),
         R"(GANG_APPLYLIST_RES 2 [{5,"A",1,30,"a","b"}])"},
        {"GANG_INTO_SET_RES", 0x80002020, Wire().i8(1).str("notice"), R"(GANG_INTO_SET_RES 1 "notice")"},
        {"GANG_MEMBER_REQ", 0x00002008,
         Wire().i8(0).str("t1").str("t2").str("G").i64(77).i16(3).count(1).i32(5).str("M").i8(1).i16(40).i32(2).i32(3)
             .i32(4).i64(5).i32(6).i8(1).i8(0).i32(1000),
         R"(GANG_MEMBER_REQ 0 {0,"G","",3,0,0,0,"t1","t2",77} [{5,"M",1,40,2,3,4,5,6,1,0}] 1000)"},
        {"ORGANIZATION_QUERY_PLAYER_RES", 0x80001E07, Wire().i8(4).count(0).count(2).i8(1).i8(0),
         "ORGANIZATION_QUERY_PLAYER_RES 4 [] [1,0]"},
        {"TEAM_PLAYEY_INFO_RES", 0x80001E14, Wire().i32(5).i32(40).i32(7).i8(3), "TEAM_PLAYEY_INFO_RES 5 40 7 3"},
        {"TEAM_QUERY_PLAYER_RES", 0x80001E13, Wire().i32(5).i32(900).str("Town").i32(1).i32(2),
         R"(TEAM_QUERY_PLAYER_RES 5 900 "Town" 1 2)"},
        {"PLAYER_OFFLINE_REQ", 0x00001E08, Wire().i32(5).i8(1), "PLAYER_OFFLINE_REQ 5 1"},
    });
}

namespace {

// The decoded players arrive in a vector the caller owns, and unique_ptr elements cannot be
// copied, so the override moves them out to keep them alive after the callback.
struct MemberKeeper : Recorder {
    std::vector<std::unique_ptr<PlayerBattleAgent>> kept;
    std::vector<int8_t> flags;
    void handle_ORGANIZATION_QUERY_PLAYER_RES(int8_t, std::vector<std::unique_ptr<PlayerBattleAgent>>& players,
                                              std::vector<int8_t>& onlineFlags) override
    {
        kept = std::move(players);
        flags = onlineFlags;
    }
};

} // namespace

// Checks a filled member record through its getters; the golden row for the same type has an empty
// player list and so exercises only the counts and flags.
TEST(DecodersWindowNpcTeamOrganisation, TeamMemberRecords)
{
    Wire w;
    // Current HP and MP come before both totals: 100, 50, 200, 80. The values differ so that two
    // swapped reads of equal width show up. The last count starts the separate online flag list.
    w.i8(0).count(1).i32(5).str("P").i8(1).i8(0).i16(30).i32(100).i32(50).i32(200).i32(80).i32(10).i32(20).i16(7)
        .str("Town").str("G").block("av").count(1).i8(1);
    MemberKeeper keeper;
    dispatch(keeper, 0x80001E07, w.bytes());
    // ASSERT ends the test here on a wrong count, before kept[0] could index an empty vector.
    ASSERT_EQ(keeper.kept.size(), 1u);
    const PlayerBattleAgent& p = *keeper.kept[0];
    EXPECT_EQ(p.getId(), 5);
    EXPECT_EQ(p.getName(), "P");
    EXPECT_EQ(p.getCareer(), 1);
    EXPECT_EQ(p.getLevel(), 30);
    EXPECT_EQ(p.getHp(), 100);
    EXPECT_EQ(p.getMp(), 50);
    EXPECT_EQ(p.getTotalHP(), 200);
    EXPECT_EQ(p.getTotalMP(), 80);
    EXPECT_EQ(p.getX(), 10);
    EXPECT_EQ(p.getY(), 20);
    EXPECT_EQ(p.getTrainValue(), 7);
    EXPECT_EQ(p.getMapShowName(), "Town");
    EXPECT_EQ(p.getGangName(), "G");
    EXPECT_EQ(p.getAvatar(), "av");
    EXPECT_TRUE(p.getOnline()); // the flags are applied by the reaction
    EXPECT_EQ(keeper.flags, (std::vector<int8_t>{1}));
}

TEST(DecodersQuests, GoldenBodies)
{
    // Comma-separated texts such as "m1,10,20" and "item,1001,2,1002,5" must come through as
    // single undivided strings. An empty list is still four zero bytes of count, and prints as [].
    // The two adjacent raw literals of GET_QUEST_INFO_RES join into one expected string.
    expectDecodes({
        {"GET_ACCEPTABLE_QUEST_LIST_RES", 0x80000101, Wire().i32s({1, 2}), "GET_ACCEPTABLE_QUEST_LIST_RES [1,2]"},
        {"GET_ACCEPTED_QUEST_LIST_RES", 0x80000102, Wire().i32s({}), "GET_ACCEPTED_QUEST_LIST_RES []"},
        {"GET_QUEST_INFO_RES", 0x80000103,
         Wire().i32(301).i8(2).str("Q").i8(1).str("A").str("D").str("m1,10,20").str("m2,30,40").str("").str("")
             .count(1).i32(14).str("m1,5,6,7").i32(0).i32(3).str("x").str("y")
             .str("acc").str("desc").str("un").str("done").strs({"item,1001,2,1002,5", "exp,Exp,100"}).str("1/10"),
         R"(GET_QUEST_INFO_RES {301,2,"Q",1,"A","D","m1,10,20","m2,30,40","","",[{14,"m1,5,6,7",0,3,"x","y"}],)"
         R"("acc","desc","un","done",["item,1001,2,1002,5","exp,Exp,100"],"1/10"})"},
        {"GET_NPC_QUEST_LIST_RES", 0x80000105, Wire().count(1).i32(301).str("Q").i8(2),
         R"(GET_NPC_QUEST_LIST_RES [{301,"Q",2}])"},
        {"CHANGE_QUEST_STATE_REQ", 0x80000109, Wire().i32(301).i8(2), "CHANGE_QUEST_STATE_REQ 301 2"},
        {"UPDATE_ACCEPTABLE_QUEST_LIST_REQ", 0x00000110, Wire().i32s({3}).i32s({4, 5}),
         "UPDATE_ACCEPTABLE_QUEST_LIST_REQ [3] [4,5]"},
        {"CHANGE_QUEST_PROCESS_REQ", 0x80000111, Wire().i32(301).i32s({2}), "CHANGE_QUEST_PROCESS_REQ 301 [2]"},
        {"UPDATE_NPC_HEAD_STATE_REQ", 0x80000112, Wire().count(2).i32(9001).i8(1).i32(9002).i8(0),
         "UPDATE_NPC_HEAD_STATE_REQ [{9001,1},{9002,0}]"},
        {"SUBMIT_ITEM_RES", 0x80000113, Wire().i32(1).str("ok"), R"(SUBMIT_ITEM_RES 1 "ok")"},
    });
}
