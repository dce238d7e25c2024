/*
 * Checks how a PlayerBattleAgent decodes field changes, which arrive under two id ranges: public
 * ones through setValue and private ones through setSelfValue. Two tables tie each id to its wire
 * form and getter, and expectRowsDecode runs every row on a fresh record, comparing text dumps and
 * the member reported to a recording delegate. The other tests cover unknown ids, values of the
 * wrong length, animation requests, title parsing, copies, and the absence of tips for players who
 * are not the hero.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "RecordBytes.h"
#include "net/records/PlayerBattleAgent.h"
#include "ui/TipsCenter.h"

using namespace recordtest;

namespace {

// One field of the table. The member name only labels failures; read returns the getter's value as
// text, so that fields of different types can share one table.
struct Row {
    int id;
    Wire wire;
    const char* member;
    std::function<std::string(const PlayerBattleAgent&)> read;
};
#define ROW(ID, WIRE, NAME) Row{ID, WIRE, #NAME, [](const PlayerBattleAgent& r) { return asText(r.get##NAME()); }}

// Ids 0 to 30, reported to the delegate unchanged. The wire form fixes how many bytes are read, so
// a wrong width here makes the sample read as another value.
const std::vector<Row> kPublicRows = {
    ROW(0, I32, BuffFlag), ROW(1, I8, PoliticalCamp), ROW(2, I16, Level), ROW(3, FLAG, Dead),
    ROW(4, FLAG, Transform), ROW(5, I8, TransformType), ROW(6, I8, Horse), ROW(7, RAW, Avatar),
    ROW(8, I8, Aura), ROW(9, I8, EncloseEffect), ROW(10, I8, EnhanceEffect), ROW(11, I8, HeadEffect),
    ROW(12, I8, Wing), ROW(13, FLAG, Horde), ROW(14, FLAG, Accelerate), ROW(15, FLAG, Decelerate),
    ROW(16, FLAG, Dizz), ROW(17, FLAG, Silence), ROW(18, FLAG, Ignition), ROW(19, I32, Hp),
    ROW(20, I32, TotalHP), ROW(21, I8, TeamMark), ROW(22, I32, TeamID), ROW(23, STR, GangName),
    ROW(24, FLAG, Slaughter), ROW(25, FLAG, Redname), ROW(26, STR, TitleName), ROW(27, I8, Xiaoyong),
    ROW(28, STR, StallName), ROW(29, I8, StallBoard), ROW(30, I16, VipLevel),
};

// Ids 0 to 107, a numbering of their own that overlaps the public one: 3 is Goldcoin here and Dead
// above. Reporting adds 32, which keeps the two apart, as public ids end at 30.
const std::vector<Row> kPrivateRows = {
    ROW(0, I64, Exp), ROW(1, I64, NextLevelExp), ROW(2, I32, GoldcoinStorage), ROW(3, I32, Goldcoin),
    ROW(4, I32, GoldcoinBill), ROW(5, I32, BindGoldcoin), ROW(6, I32, Goldingot), ROW(7, I32, GoldingotBind),
    ROW(8, I32, GoldingotBill), ROW(9, I16, CurPower), ROW(10, I16, MaxPower), ROW(11, I16, TrainValue),
    ROW(12, I32, KarmaPoint), ROW(13, I32, KarmaNote), ROW(14, I16, AmbitPoint), ROW(15, I32, GongXunValue),
    ROW(16, I32, MaxGongxunValue), ROW(17, I16, TrainLevel), ROW(18, I32, GangAttribute),
    ROW(19, I32, ShiMenAttribute), ROW(20, I32, GuanFuAttribute), ROW(21, I16, GuanZhi),
    ROW(22, I32, BiaoJuWeiWang), ROW(23, I32, BiaoJuShengWang), ROW(24, I32, Mp), ROW(25, I32, TotalMP),
    ROW(26, I16, HpRecoverBase), ROW(27, I16, MpRecoverBase), ROW(28, I32, CurAnger), ROW(29, I32, MaxAnger),
    ROW(30, I16, Speed), ROW(31, I16, Strength), ROW(32, I16, Spellpower), ROW(33, I16, Dexterity),
    ROW(34, I16, Endurance), ROW(35, I16, Spirit), ROW(36, I16, PhyAtkSpeed), ROW(37, I16, MagicAtkSpeed),
    ROW(38, I32, PhyAtkLow), ROW(39, I32, MagicAtkLow), ROW(40, I32, PhyAtkHigh), ROW(41, I32, MagicAtkHigh),
    ROW(42, I32, PhyDef), ROW(43, I32, MagicDef), ROW(44, I32, PhyHit), ROW(45, I32, MagicHit),
    ROW(46, I32, PhyDodge), ROW(47, I32, MagicDodge), ROW(48, I16, PhyCrit), ROW(49, I16, MagicCrit),
    ROW(50, I16, PhyUnCrit), ROW(51, I16, MagicUnCrit), ROW(52, I16, IceAtk), ROW(53, I16, IceDef),
    ROW(54, I16, IceUnDef), ROW(55, I16, FireAtk), ROW(56, I16, FireDef), ROW(57, I16, FireUnDef),
    ROW(58, I16, WindAtk), ROW(59, I16, WindDef), ROW(60, I16, WindUnDef), ROW(61, I16, ShockAtk),
    ROW(62, I16, ShockDef), ROW(63, I16, ShockUnDef), ROW(64, I16, DizzAtk), ROW(65, I16, DizzUnAtk),
    ROW(66, I16, DizzDef), ROW(67, I16, DizzUnDef), ROW(68, I16, HordeAtk), ROW(69, I16, HordeUnAtk),
    ROW(70, I16, HordeDef), ROW(71, I16, HordeUnDef), ROW(72, I16, SilenceAtk), ROW(73, I16, SilenceUnAtk),
    ROW(74, I16, SilenceDef), ROW(75, I16, SilenceUnDef), ROW(76, I16, ChainAtk), ROW(77, I16, ChainUnAtk),
    ROW(78, I16, ChainDef), ROW(79, I16, ChainUndef), ROW(80, I16, DazeAtk), ROW(81, I16, DazeUnAtk),
    ROW(82, I16, DazeDef), ROW(83, I16, DazeUnDef), ROW(84, I16, SlowAtk), ROW(85, I16, SlowUnAtk),
    ROW(86, I16, SlowDef), ROW(87, I16, SlowUnDef), ROW(88, I16, AllDef), ROW(89, I16, AllUnDef),
    ROW(90, I16, LuckValue), ROW(91, I16, Hide), ROW(92, I16, HideDef), ROW(93, RAW, SkillLevels),
    ROW(94, RAW, SkillCurLevels), ROW(95, RAW, GuildSkillLevels), ROW(96, I16, OpenedAuraSkillID),
    ROW(97, I32, GangPermission), ROW(98, I32, PkValue), ROW(99, I64, RednameEndTime), ROW(100, I16, Energy),
    ROW(101, I16, TotalEnergy), ROW(102, I32, TempEnemyPlayerId), ROW(103, I32, EquipScore),
    ROW(104, I32, LunjianScore), ROW(105, I32, CurLiveness), ROW(106, I32, MaxLiveness), ROW(107, I32, Function),
};

// Every member of the attribute record as text, to see that nothing else moved.
std::vector<std::string> dump(const PlayerBattleAgent& r) {
    // The id comes first, which the test of a new record relies on when it skips index 0.
    std::vector<std::string> out{asText(r.getId()), asText(r.getDirection()), asText(r.getX()), asText(r.getY())};
#define DUMP_FIELD(TYPE, NAME) out.push_back(asText(r.get##NAME()));
    ABSTRACT_PLAYER_FIELDS(DUMP_FIELD)
#undef DUMP_FIELD
    return out;
}

// Both lists must come from dump, as the loop takes the length of before for both.
size_t changedMembers(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    size_t n = 0;
    for (size_t i = 0; i < before.size(); ++i) n += before[i] != after[i];
    return n;
}

// Runs each row on a new record, so a member set by one row cannot hide a fault in the next.
void expectRowsDecode(const std::vector<Row>& rows, bool privateIds) {
    for (const Row& row : rows) {
        PlayerBattleAgent record;
        RecordingPlayerDelegate delegate;
        record.setDelegate(&delegate);
        // The samples are chosen to expose a wrong width or sign: an I16 field gets the bytes 81
        // 02 and must read -32510, not 33026.
        const Sample sample = sampleOf(row.wire);
        const auto before = dump(record);
        const bool named = privateIds ? record.setSelfValue(row.id, sample.bytes) : record.setValue(row.id, sample.bytes);
        EXPECT_TRUE(named) << row.member;
        EXPECT_EQ(row.read(record), sample.reads) << row.id << " " << row.member;
        EXPECT_EQ(changedMembers(before, dump(record)), 1u) << row.member << " alone changes";
        // Exactly one report is expected, under the shared numbering: private id 3 arrives as 35,
        // public id 3 as 3.
        EXPECT_EQ(delegate.members, std::vector<int>{privateIds ? 32 + row.id : row.id}) << row.member;
    }
}

TEST(PlayerRecord, ANewRecordIsEmptyWithIdMinusOneAndOnline) {
    PlayerBattleAgent record;
    EXPECT_EQ(record.getId(), -1);
    const auto members = dump(record);
    // Starts at 1 because index 0 is the id, which is -1. Every other dumped member must be 0,
    // false or empty; online starts out true and is therefore checked separately.
    for (size_t i = 1; i < members.size(); ++i) EXPECT_TRUE(members[i] == "0" || members[i].empty()) << i;
    EXPECT_FALSE(record.getInited());
    EXPECT_FALSE(record.getIsHero());
    EXPECT_TRUE(record.getOnline());
    EXPECT_EQ(record.getDelegate(), nullptr);
    EXPECT_EQ(record.getCareerYJHurt(), 0);
    EXPECT_EQ(record.getMapShowName(), "");
}

TEST(PlayerRecord, EveryPublicIdSetsItsMemberInItsWidthAndReportsTheId) { expectRowsDecode(kPublicRows, false); }

TEST(PlayerRecord, EveryPrivateIdSetsItsMemberInItsWidthAndReportsThirtyTwoMore) {
    expectRowsDecode(kPrivateRows, true);
}

TEST(PlayerRecord, SpotValuesFromTheServer) {
    PlayerBattleAgent record;
    // This number does not fit in 32 bits, so a decoder that cuts it down would be noticed.
    record.setSelfValue(0, bigEndian(123456789012LL, 8));
    EXPECT_EQ(record.getExp(), 123456789012LL);
    record.setSelfValue(107, bigEndian(0x00FF00FF, 4));
    EXPECT_EQ(record.getFunction(), 0x00FF00FF);
    // Any non-zero byte counts as true, not just 1.
    record.setValue(3, bigEndian(5, 1));
    EXPECT_TRUE(record.getDead());
    record.setValue(3, bigEndian(0, 1));
    EXPECT_FALSE(record.getDead());
    EXPECT_EQ(kPlayerMem_Exp, 32);
    EXPECT_EQ(kPlayerMem_Function, 139);
    EXPECT_EQ(kPlayerMem_VipLevel, 30);
}

TEST(PlayerRecord, IdsOutsideTheTablesChangeNothingAndReportNothing) {
    struct Case {
        const char* name;
        bool privateIds;
        int id;
    };
    // 107 is valid only as a private id, so setValue must refuse it. The byte 0x80 becomes -128
    // when taken as signed. Private -3 shows why the id needs checking before 32 is added: the
    // sum, 29, would be the public member StallBoard.
    for (const Case& c : {Case{"public 31", false, 31}, Case{"public 107", false, 107}, Case{"public -1", false, -1},
                          Case{"public byte 0x80", false, int8_t(0x80)}, Case{"private 108", true, 108},
                          Case{"private 127", true, 127}, Case{"private -3", true, -3}}) {
        PlayerBattleAgent record;
        RecordingPlayerDelegate delegate;
        record.setDelegate(&delegate);
        const auto before = dump(record);
        const std::vector<char> value = bigEndian(0x01020304, 4);
        EXPECT_FALSE(c.privateIds ? record.setSelfValue(c.id, value) : record.setValue(c.id, value)) << c.name;
        EXPECT_EQ(dump(record), before) << c.name;
        EXPECT_TRUE(delegate.members.empty()) << c.name;
    }
}

TEST(PlayerRecord, AValueShorterThanItsFieldReadsAsZero) {
    struct Case {
        const char* name;
        bool privateIds;
        int id;
        std::vector<char> value;
        std::function<std::string(const PlayerBattleAgent&)> read;
    };
    // Each value ends too early: one byte for a two-byte level, four for an eight-byte exp, none
    // for a flag, a text announcing 9 characters with 2 present, and a text with half its length
    // field.
    const std::vector<Case> cases = {
        {"level of one byte", false, 2, {'\x01'}, [](const PlayerBattleAgent& r) { return asText(r.getLevel()); }},
        {"exp of four bytes", true, 0, bigEndian(7, 4), [](const PlayerBattleAgent& r) { return asText(r.getExp()); }},
        {"empty dead flag", false, 3, {}, [](const PlayerBattleAgent& r) { return asText(r.getDead()); }},
        {"gang name longer than sent", false, 23, {'\x00', '\x09', 'a', 'b'},
         [](const PlayerBattleAgent& r) { return r.getGangName(); }},
        {"string without its length", false, 28, {'\x00'}, [](const PlayerBattleAgent& r) { return r.getStallName(); }},
    };
    for (const Case& c : cases) {
        PlayerBattleAgent record;
        // Fills all the tested members first, so a zero or empty result must come from the short
        // value and not from the defaults.
        record.setValue(2, bigEndian(9, 2));
        record.setSelfValue(0, bigEndian(9, 8));
        record.setValue(3, bigEndian(1, 1));
        record.setValue(23, protocolString("old"));
        record.setValue(28, protocolString("old"));
        c.privateIds ? record.setSelfValue(c.id, c.value) : record.setValue(c.id, c.value);
        const std::string reads = c.read(record);
        EXPECT_TRUE(reads == "0" || reads.empty()) << c.name << ": " << reads;
    }
}

TEST(PlayerRecord, LongerValuesReadOnlyTheFieldsWidth) {
    PlayerBattleAgent record;
    std::vector<char> value = bigEndian(0x0102, 2);
    // The value is now 01 02 7f; the level takes the first two bytes, 258, and ignores the third.
    value.push_back('\x7f');
    record.setValue(2, value);
    EXPECT_EQ(record.getLevel(), 0x0102);
}

TEST(PlayerRecord, StateAndDirectionAskForANewAnimationOnlyOnceInited) {
    PlayerBattleAgent record;
    RecordingPlayerDelegate delegate;
    record.setDelegate(&delegate);
    record.setState(1);
    record.setDirection(2);
    // Both values are stored while the record is being filled, but nobody is asked for an
    // animation until it is inited.
    EXPECT_EQ(delegate.animationChanges, 0);
    record.setInited(true);
    record.setState(2);
    record.setDirection(3);
    // One request for the state and one for the direction.
    EXPECT_EQ(delegate.animationChanges, 2);
    EXPECT_EQ(record.getState(), 2);
    EXPECT_EQ(record.getDirection(), 3);
    record.setDelegate(nullptr);
    record.setState(0);  // nobody to tell
    EXPECT_EQ(record.getState(), 0);
}

TEST(PlayerRecord, TitleNameGivesTheShowIdAndTheAttributeId) {
    struct Case {
        const char* title;
        int showId;
        int attributeId;
    };
    // The title is split at commas: "12,3" gives 12 and 3, and "4,5,6" uses the first two parts.
    // Without a comma both ids are -1. With one, an empty or non-numeric part gives 0, as in ",7"
    // and " 8,x", where the leading blank is skipped as well. Numbers beyond int are held at
    // INT_MAX and INT_MIN.
    for (const Case& c : {Case{"12,3", 12, 3}, Case{"Hero of the north", -1, -1}, Case{",7", 0, 7}, Case{"", -1, -1},
                          Case{"5,", 5, 0}, Case{"4,5,6", 4, 5}, Case{"99999999999,-99999999999", INT_MAX, INT_MIN},
                          Case{" 8,x", 8, 0}}) {
        PlayerBattleAgent record;
        record.setValue(26, protocolString(c.title));
        EXPECT_EQ(record.getTitleShowID(), c.showId) << c.title;
        EXPECT_EQ(record.getTitleAttID(), c.attributeId) << c.title;
    }
}

TEST(PlayerRecord, ACopyBelongsToNoNode) {
    PlayerBattleAgent record;
    RecordingPlayerDelegate delegate;
    record.setDelegate(&delegate);
    record.setValue(2, bigEndian(30, 2));
    PlayerBattleAgent copy = record;
    EXPECT_EQ(copy.getLevel(), 30);
    // The values are copied but the delegate is not, so a change to the copy cannot be reported to
    // the node that shows the original.
    EXPECT_EQ(copy.getDelegate(), nullptr);
    copy.setValue(2, bigEndian(31, 2));
    EXPECT_EQ(delegate.members, std::vector<int>{2}) << "only the original's change reached the node";
}

TEST(PlayerRecord, OtherPlayersChangesRaiseNoTips) {
    // Not the hero: the tip setters store and go no further (no tip centre is made here).
    PlayerBattleAgent record;
    // With the inited flag set, not being the hero is the one thing left to hold the tips back.
    record.setInited(true);
    record.setSelfValue(31, bigEndian(50, 2));
    record.setSelfValue(3, bigEndian(500, 4));
    // Called directly, past the setters, to show that showTip itself also stops for a record that
    // is not the hero's.
    record.showTip(kPlayerMem_Goldcoin, "goldcoin", 100, 40);
    EXPECT_EQ(record.getStrength(), 50);
    EXPECT_EQ(record.getGoldcoin(), 500);
    EXPECT_EQ(TipsCenter::existing(), nullptr);
}

}  // namespace
