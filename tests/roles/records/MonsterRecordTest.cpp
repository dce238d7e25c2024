/*
 * Checks how a Monster decodes the server's field changes. A table row ties a field id to its wire
 * form and getter; the main test feeds each row a sample, then compares text dumps taken before
 * and after to see that one member moved and that the delegate heard the same id. The remaining
 * tests cover defaults, unknown ids, short values and copying.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RecordBytes.h"
#include "net/records/Monster.h"

using namespace recordtest;

namespace {

struct Row {
    int id;
    Wire wire;
    const char* member;
    std::function<std::string(const Monster&)> read;
};
// NAME must match the getter's spelling exactly, as in MonsterQuailty, because it is pasted behind
// get.
#define ROW(ID, WIRE, NAME) Row{ID, WIRE, #NAME, [](const Monster& m) { return asText(m.get##NAME()); }}

const std::vector<Row> kRows = {
    ROW(0, I32, BuffFlag), ROW(1, STR, Name), ROW(2, I8, PoliticalCamp), ROW(3, FLAG, Dead),
    ROW(4, I8, Aura), ROW(5, I8, EncloseEffect), ROW(6, I8, HeadEffect), ROW(7, FLAG, Horde),
    ROW(8, FLAG, Dizz), ROW(9, FLAG, Silence), ROW(10, FLAG, Accelerate), ROW(11, FLAG, Decelerate),
    ROW(12, FLAG, Ignition), ROW(13, I32, Hp), ROW(14, I32, TotalHP), ROW(15, I8, MonsterQuailty),
    ROW(16, STR, HateTargetName),
};

// Both dumps of a test list the members in the same order, so they can be compared index by index.
// The field macro brings in the rest of the members.
std::vector<std::string> dump(const Monster& m) {
    std::vector<std::string> out{asText(m.getId()),           asText(m.getDirection()),  asText(m.getX()),
                                 asText(m.getY()),            asText(m.getPropMark()),   asText(m.getCreateSystem()),
                                 asText(m.getCreatePlayerID())};
#define DUMP_FIELD(TYPE, NAME) out.push_back(asText(m.get##NAME()));
    ABSTRACT_MONSTER_FIELDS(DUMP_FIELD)
#undef DUMP_FIELD
    return out;
}

TEST(MonsterRecord, ANewRecordHasIdMinusOneAndPropMark128) {
    Monster m;
    EXPECT_EQ(m.getId(), -1);
    EXPECT_EQ(m.getPropMark(), 128);
    EXPECT_EQ(m.getHp(), 0);
    EXPECT_EQ(m.getName(), "");
    EXPECT_EQ(m.getDelegate(), nullptr);
}

TEST(MonsterRecord, EveryIdSetsItsMemberAloneAndReportsTheId) {
    for (const Row& row : kRows) {
        Monster m;
        RecordingMonsterDelegate delegate;
        m.setDelegate(&delegate);
        const Sample sample = sampleOf(row.wire);
        const auto before = dump(m);
        EXPECT_TRUE(m.setValue(row.id, sample.bytes)) << row.member;
        EXPECT_EQ(row.read(m), sample.reads) << row.member;
        const auto after = dump(m);
        size_t changed = 0;
        // Each difference adds 1. The samples differ from the defaults, so a total of 1 means no
        // neighbouring member was touched.
        for (size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
        EXPECT_EQ(changed, 1u) << row.member;
        EXPECT_EQ(delegate.members, std::vector<int>{row.id}) << row.member;
    }
}

TEST(MonsterRecord, SpotValuesFromTheServer) {
    Monster m;
    m.setValue(3, bigEndian(2, 1));
    EXPECT_TRUE(m.getDead());
    m.setValue(16, protocolString("Ardan"));
    EXPECT_EQ(m.getHateTargetName(), "Ardan");
    EXPECT_EQ(kMonsterMem_HateTargetName, 16);
}

TEST(MonsterRecord, IdsPastTheTableAndPrivateChangesLeaveTheRecordAlone) {
    Monster m;
    RecordingMonsterDelegate delegate;
    m.setDelegate(&delegate);
    m.setValue(13, bigEndian(40, 4));
    // Drops the report of the Hp change above, so the final check sees only what the refused ids
    // cause.
    delegate.members.clear();
    const auto before = dump(m);
    for (int id : {17, 30, 127, -1}) EXPECT_FALSE(m.setValue(id, bigEndian(7, 4))) << id;
    // Most of these ids are valid for setValue; a monster has no private fields, so setSelfValue
    // refuses them all.
    for (int id : {0, 3, 13, 16, 200}) EXPECT_FALSE(m.setSelfValue(id, bigEndian(7, 4))) << id;
    EXPECT_EQ(dump(m), before);
    EXPECT_TRUE(delegate.members.empty());
}

TEST(MonsterRecord, AShortValueReadsAsZero) {
    Monster m;
    m.setValue(13, bigEndian(40, 4));
    m.setValue(13, bigEndian(1, 2));
    EXPECT_EQ(m.getHp(), 0);
    m.setValue(1, protocolString("Wolf"));
    // The length bytes announce 32 characters but one follows, so the name becomes empty and keeps
    // neither "W" nor "Wolf".
    m.setValue(1, {'\x00', '\x20', 'W'});
    EXPECT_EQ(m.getName(), "");
}

TEST(MonsterRecord, ACopiedSummonBelongsToNoNode) {
    Monster m;
    RecordingMonsterDelegate delegate;
    m.setDelegate(&delegate);
    m.setCreateSystem(Monster::kCreatedByPlayer);
    Monster copy = m;
    EXPECT_EQ(copy.getCreateSystem(), 2);
    EXPECT_EQ(copy.getDelegate(), nullptr);
}

}  // namespace
