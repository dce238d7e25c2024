/*
 * Checks the decoding of role list, world entry and map presence messages. Most cases pair a Wire
 * body with its expected text and go through expectDecodes; npcBody and monsterBody append records
 * whose printed forms sit beside them as constants. The hero record is generated from a table of
 * field types, so body and expected text grow in the same loop. The topology test calls
 * makeMapTopoUnits directly, and AroundKeeper holds decoded objects for checks through getters and
 * fields.
 */
#include "DecoderCases.h"
#include "Recorder.h"

#include "net/messages/WorldEntryMessages.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Appends one NPC record to the caller's body and returns it for chaining, so a message can put
// its own fields before and after. ENTER_GAME_RES and NPC_ENTER_GAME_REQ both use it.
Wire& npcBody(Wire& w)
{
    return w.i32(9001).i32(2).str("Elder,gold").str("Old").str("Elder Wang").str("more").i8(1).i8(7).i8(0)
        .i32(100).i32(200).i8(1).str("3,T,5,U");
}

// Must change together with npcBody. The comma inside "Elder,gold" belongs to the text and does
// not split the field.
const char* kNpcShown = R"({9001,2,"Elder,gold","Old","Elder Wang","more",1,7,0,100,200,1,"3,T,5,U"})";

// The hero record's wire types, field by field, as the hero data message lists them.
enum WireKind { I8, I16, I16To32, I32, I64, BOOL, STR, BLOCK };
// Entry k - 1 describes field k. The order is the wire order, so one wrong width shifts the reads
// of the fields after it. A list with fewer than 133 entries would still compile, with the missing
// ones at the end becoming I8, the enumerator with value 0.
const WireKind kHeroFields[133] = {
    I32, STR, I8, I8, I16, I8, BLOCK, BLOCK, BLOCK, BLOCK,                       // 1-10
    I64, I64, I8, BOOL, I32, I32, I32, I32, I16, I8,                             // 11-20
    I8, I8, I8, I8, I8, I8, I32, I32, I32, I32,                                  // 21-30
    I32, I32, I32, I16, I16, I16, I16To32, I32, I16, I32,                        // 31-40
    I32, I16, I32, I32, I16, I32, I32, BOOL, BOOL, BOOL,                         // 41-50
    I16, I16, I32, I32, I16, I16, I16, I16, I16, I32,                            // 51-60
    I32, I32, I32, I32, I32, I16To32, I16To32, I16To32, I16To32, I16,            // 61-70
    I16, I16, I16, I16, I16, I16, I16, I16, I16, I16,                            // 71-80
    I16, I16, I16, I16, I16, I16, I16, I16, I16, I16,                            // 81-90
    I16, I16, I16, I16, I16, I16, I16, I16, I16, I16,                            // 91-100
    I16, I16, I16, I16, I16, I16, I16, I16, I16, I16,                            // 101-110
    I16, I32, I32, I32, I32, I16, I8, STR, I32, BOOL,                            // 111-120
    BOOL, I64, STR, STR, I8, I16, I16, I32, I32, I32,                            // 121-130
    I32, I32, I32,                                                                // 131-133
};

} // namespace

TEST(DecodersRoleListWorldEntry, GoldenBodies)
{
    Wire npcs;
    npcs.str("Town").count(1);
    // The block and the final byte belong to the message, not to the NPC record, and follow the
    // whole list.
    npcBody(npcs).block("\x02").i8(4);
    expectDecodes({
        {"GET_PLAYERS_RES", 0x80000011, Wire().count(1).i32(1001).str("Hero").i8(2).i8(1).i16(35).block("AV").str("Town"),
         R"(GET_PLAYERS_RES [{1001,"Hero",2,1,35,"AV","Town"}])"},
        {"SELECT_PLAYER_RES", 0x80000012, Wire().i32(5), "SELECT_PLAYER_RES 5"},
        {"DELETE_PLAYER_RES", 0x80000013, Wire().i32(1001).i8(1).str("ok"), R"(DELETE_PLAYER_RES 1001 {1,"ok"})"},
        {"ENTER_WORLD_RES", 0x80000F05, Wire().str("map01").i32(320).i32(640), R"(ENTER_WORLD_RES {"map01",320,640})"},
        {"ENTER_GAME_RES", 0x80000023, npcs, std::string(R"(ENTER_GAME_RES "Town" [)") + kNpcShown + R"(] "\x02" 4)"},
        {"QUERY_TOPOLOGICALDIAGRAM_RES", 0x8000AA00,
         Wire().strs({"a", "b"}).strs({"A"}).block("\x01\x02").i16s({5, 6, 7}),
         R"(QUERY_TOPOLOGICALDIAGRAM_RES ["a","b"] ["A"] "\x01\x02" [5,6,7])"},
    });
}

// Field k of the hero record carries k (negative for the int16 fields widened to int32, to
// show the sign extension); texts are "s<k>", blocks "b<k>", flags 1.
TEST(DecodersRoleListWorldEntry, HeroRecordInWireOrder)
{
    Wire body;
    std::ostringstream expect;
    expect << "NOTIFY_BATTLE_AGENT_REQ {";
    // Each pass adds one field to the body and its printed form to the expected text, so a
    // misplaced read shows up as a wrong number near the field where it starts.
    for (int k = 1; k <= 133; ++k) {
        expect << (k > 1 ? "," : "");
        switch (kHeroFields[k - 1]) {
        // The last I8 field is number 125, so k still fits a signed byte.
        case I8: body.i8(k); expect << k; break;
        case I16: body.i16(k); expect << k; break;
        // Field 37 goes out as 0xFFDB and must print -37; widening it without the sign would give
        // 65499.
        case I16To32: body.i16(-k); expect << -k; break;
        case I32: body.i32(k); expect << k; break;
        case I64: body.i64(k); expect << k; break;
        case BOOL: body.i8(1); expect << 1; break;
        case STR: body.str("s" + std::to_string(k)); expect << "\"s" << k << '"'; break;
        case BLOCK: body.block("b" + std::to_string(k)); expect << "\"b" << k << '"'; break;
        }
    }
    // Fields only other players' records carry keep their defaults.
    expect << ",0,0,0,0,0,0,0,0,0,0,\"\"}";
    expectDecodes({{"NOTIFY_BATTLE_AGENT_REQ", 0x00000F06, body, expect.str()}});
}

TEST(DecodersRoleListWorldEntry, MapTopologyUnitsStayInsideTheLists)
{
    // Link count 200 is an unsigned byte; it runs past the index list, so that unit and the
    // ones after it are dropped. The second map has no second name.
    auto units = makeMapTopoUnits({"a", "b", "c"}, {"A"}, std::string("\x01\x02\xC8", 3), {5, 6, 7});
    // The count bytes are 1, 2 and 200. Map "a" takes link 5, "b" takes 6 and 7, and "c" asks for
    // 200 with none left, so two units remain.
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].mapName, "a");
    EXPECT_EQ(units[0].secondName, "A");
    EXPECT_EQ(units[0].links, (std::vector<int16_t>{5}));
    EXPECT_EQ(units[1].index, 1);
    EXPECT_EQ(units[1].secondName, "");
    EXPECT_EQ(units[1].links, (std::vector<int16_t>{6, 7}));

    // Fewer link-count bytes than maps: only the maps with a count become units.
    EXPECT_EQ(makeMapTopoUnits({"a", "b"}, {"A", "B"}, std::string("\x00", 1), {}).size(), 1u);
}

namespace {

// Appends one monster record. The byte 0x80 must print as 128, which shows that this field is read
// as unsigned; a signed read would give -128.
Wire& monsterBody(Wire& w)
{
    return w.i32(77).str("Wolf").i8(1).i8(2).i8(3).i16(12).i8(0).i32(0).i8(0x80).i8(0).i8(1).i8(2).i8(3)
        .i32(500).i32(600).i32(10).i32(20).i8(4).i8(1).i8(0).i8(1).i8(0).i8(1).i8(0).i32(9).str("Hero");
}

const char* kMonsterShown = R"({77,"Wolf",1,2,3,12,0,0,128,0,1,2,3,500,600,10,20,4,1,0,1,0,1,0,9,"Hero"})";

} // namespace

TEST(DecodersMapPresence, GoldenBodies)
{
    // The lists have no tags, so their order alone tells them apart, and an empty one must still
    // write its zero count.
    Wire around;
    around.count(0).count(1);
    // The zero after the monster is the count of summoned monsters.
    monsterBody(around).count(0);
    // This record is shorter than a monster's: fields it does not send print as defaults, among
    // them the 128, and its own text "own" prints in separate braces.
    around.count(1).i32(88).str("Soul").i8(5).i8(1).i16(30).i32(100).i32(200).i32(7).i32(8).str("own");
    around.count(1).i32(1).i8(2).i32(3).i32(4).i32s({5}).i16s({6}).i16s({7, 8});
    around.count(0).i32s({11}).i32s({}).i32s({13});
    // A trace here carries one time, 123456, which prints in the arrival place while the start
    // time stays 0.
    around.count(1).i8(1).i32(77).i64(123456).i16s({50}).i16s({10, 60}).i16s({20, 20});
    std::string aroundShown = std::string("AROUND_CHANGE_REQ {[],[") + kMonsterShown +
        R"(],[],[{88,"Soul",5,0,1,30,0,0,128,0,0,0,0,100,200,7,8,0,0,0,0,0,0,0,0,""}{"own"}],)"
        "[{1,2,3,4,[5],[6],[7,8]}],[],[11],[],[13],[{1,77,0,123456,[50],[10,60],[20,20]}]}";

    Wire npcEnter;
    npcBody(npcEnter).i8(3);

    // SELF_CHANGE_REQ entries carry no kind or id, so the first two printed values stay 0, while
    // AROUND_FIELD_CHANGE_REQ sends them as 1 and 77. The -250 in FLOAT_NUMBER_NOTIFY_REQ checks
    // that the amount is read as signed.
    expectDecodes({
        {"AROUND_CHANGE_REQ", 0x00000020, around, aroundShown},
        {"SELF_CHANGE_REQ", 0x00000021,
         Wire().count(2).i8(3).i8(0).block(std::string("\x00\x00\x01\x00", 4)).i8(93).i8(1).block(""),
         R"(SELF_CHANGE_REQ [{0,0,3,0,"\x00\x00\x01\x00"},{0,0,93,1,""}])"},
        {"NPC_CHANGE_REQ", 0x00000025, Wire().i32s({1, 2}).i32s({3}), "NPC_CHANGE_REQ [1,2] [3]"},
        {"FLOAT_NUMBER_NOTIFY_REQ", 0x00000026, Wire().i8(1).i32(77).i32(-250).i8(0), "FLOAT_NUMBER_NOTIFY_REQ 1 77 -250 0"},
        {"DESTINE_TIME_CHANGED_REQ", 0x00000027, Wire().i8(0).i32(5).i64(99999), "DESTINE_TIME_CHANGED_REQ 0 5 99999"},
        {"AROUND_FIELD_CHANGE_REQ", 0x00000028,
         Wire().count(1).i8(1).i32(77).i8(15).i8(0).block(std::string("\x00\x00\x00\x10", 4)),
         R"(AROUND_FIELD_CHANGE_REQ [{1,77,15,0,"\x00\x00\x00\x10"}])"},
        // Start time comes before arrival time here, unlike the traces of AROUND_CHANGE_REQ.
        {"MOVETRACE_NOTIFY_REQ", 0x00000029,
         Wire().i8(0).i32(5).i64(1000).i64(3000).i16s({40}).i16s({1, 41}).i16s({2, 2}),
         "MOVETRACE_NOTIFY_REQ {0,5,1000,3000,[40],[1,41],[2,2]}"},
        {"MOVE_TO_REQ", 0x0000002A, Wire().str("m2").i32(1).i32(2), R"(MOVE_TO_REQ {"m2",1,2})"},
        {"NPC_ENTER_GAME_REQ", 0x0000002B, npcEnter, std::string("NPC_ENTER_GAME_REQ ") + kNpcShown + " 3"},
        {"NPC_LEAVE_GAME_REQ", 0x0000002C, Wire().i32(9001), "NPC_LEAVE_GAME_REQ 9001"},
        {"MONSTER_DIE_REQ", 0x0000002D, Wire().i8(1).i32(77).i8(0).i32(5), "MONSTER_DIE_REQ 1 77 0 5"},
        {"MONSTER_POSITION_RES", 0x8000002E, Wire().i16s({10, 20}).i16s({30}), "MONSTER_POSITION_RES [10,20] [30]"},
    });
}

namespace {

// Keeps what AROUND_CHANGE_REQ decoded, to check the player, summon and dart-car records.
struct AroundKeeper : Recorder {
    AroundChange kept;
    // Moving the whole change takes over the objects its lists own, so they can be examined after
    // dispatch returns.
    void handle_AROUND_CHANGE_REQ(AroundChange& change) override { kept = std::move(change); }
};

} // namespace

// Fills the three lists that the AROUND_CHANGE_REQ golden row leaves empty.
TEST(DecodersMapPresence, PlayersSummonsAndDartCarsInView)
{
    Wire w;
    // Six flag bytes after the 150, 3, 1 run alternate 1 and 0, so reading one flag too early or
    // too late flips the getters checked below.
    w.count(1)
        .i32(5).str("Ann").i8(1).i8(2).i8(0).i16(7).block("av").i16(40).i8(0).i8(1).i8(3).i8(1).i8(2).i8(3).i8(4)
        .i8(5).i8(6).i32(100).i32(200).i32(30).i32(60).i32(11).i32(22).i8(4).i8(1).i32(9).str("Title").str("Stall")
        .i8(1).str("Gang").i16(150).i16(3).i8(1).i8(1).i8(0).i8(1).i8(0).i8(1).i8(0).i32(8).i8(1).i8(0).i64(123);
    w.count(0);
    // The summon's own fields, 9, 5 and "mine", sit in the middle of the record, between the
    // direction byte 3 and the six flags.
    w.count(1).i32(78).str("Imp").i8(1).i8(2).i16(10).i8(1).i32(5).i8(7).i8(0).i8(0).i8(0).i8(0).i32(50).i32(60)
        .i32(1).i32(2).i8(3).i8(9).i32(5).str("mine").i8(0).i8(0).i8(0).i8(0).i8(0).i8(0).i32(0).str("");
    w.count(0).count(0);
    // A dart car splits its own fields: "own" comes right after the name, while 2, -3 and 4 close
    // the record after the hate target's name.
    w.count(1).i32(79).str("Cart").str("own").i8(1).i8(2).i8(3).i16(4).i8(5).i32(6).i8(7).i8(1).i8(8).i8(9).i8(10)
        .i32(11).i32(12).i32(13).i32(14).i8(15).i8(0).i8(0).i8(0).i8(0).i8(0).i8(0).i32(16).str("hate").i8(2)
        .i16(-3).i16(4);
    // Three empty id lists and a zero trace count complete the message.
    w.i32s({}).i32s({}).i32s({}).count(0);

    AroundKeeper keeper;
    dispatch(keeper, 0x00000020, w.bytes());
    // Stops the test on a wrong count before element 0 is used; the summon and dart car lists are
    // guarded in the same way.
    ASSERT_EQ(keeper.kept.players.size(), 1u);
    const PlayerBattleAgent& p = *keeper.kept.players[0];
    EXPECT_EQ(p.getId(), 5);
    EXPECT_EQ(p.getName(), "Ann");
    EXPECT_EQ(p.getPoliticalCamp(), 2);
    EXPECT_EQ(p.getTrainValue(), 7);
    EXPECT_EQ(p.getAvatar(), "av");
    EXPECT_EQ(p.getLevel(), 40);
    EXPECT_TRUE(p.getTransform());
    EXPECT_EQ(p.getTransformType(), 3);
    EXPECT_EQ(p.getWing(), 6);
    EXPECT_EQ(p.getTotalMP(), 60);
    EXPECT_EQ(p.getX(), 11);
    EXPECT_EQ(p.getY(), 22);
    EXPECT_EQ(p.getTeamID(), 9);
    EXPECT_EQ(p.getGangName(), "Gang");
    EXPECT_EQ(p.getSpeed(), 150);
    EXPECT_EQ(p.getVipLevel(), 3);
    EXPECT_EQ(p.getXiaoyong(), 1);
    EXPECT_TRUE(p.getIgnition());
    EXPECT_TRUE(p.getDizz());
    EXPECT_EQ(p.getBuffFlag(), 8);
    // Slaughter and redname are neighbouring bytes sent as 1 and 0, so swapping them would fail
    // both checks.
    EXPECT_TRUE(p.getSlaughter());
    EXPECT_FALSE(p.getRedname());
    EXPECT_EQ(p.getRednameEndTime(), 123);

    ASSERT_EQ(keeper.kept.summonedMonsters.size(), 1u);
    const SummonedMonster& s = *keeper.kept.summonedMonsters[0];
    EXPECT_EQ(s.getPropMark(), 7);
    EXPECT_EQ(s.getDirection(), 3);
    EXPECT_EQ(s.ownByte, 9);
    EXPECT_EQ(s.ownerId, 5);
    EXPECT_EQ(s.ownText, "mine");

    ASSERT_EQ(keeper.kept.dartCars.size(), 1u);
    const DartCar& d = *keeper.kept.dartCars[0];
    EXPECT_EQ(d.ownText, "own");
    EXPECT_EQ(d.getMonsterQuailty(), 2);
    EXPECT_EQ(d.getDirection(), 15);
    EXPECT_EQ(d.getHateTargetName(), "hate");
    EXPECT_EQ(d.ownByte, 2);
    // The value -3 travels as 0xFFFD, so it also checks the sign of the 16-bit read.
    EXPECT_EQ(d.ownValue1, -3);
    EXPECT_EQ(d.ownValue2, 4);
}
