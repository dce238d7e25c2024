/*
 * Checks how a Pet record takes field changes: encoded bytes go in through setSelfValue with a
 * field id, and the getters show the result. fieldsById ties each id to its width and getter, and
 * the two encoders above it build matching bytes. fingerprint flattens a record into text, so a
 * test can compare it before and after a change and notice a write to the wrong field. The
 * remaining tests cover the defaults, copying and moving, and the use of virtual setters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/records/Pet.h"

namespace {

// Writes the most significant byte first by shifting from (width - 1) * 8 down to 0. For 0x0102 in
// two bytes, shift 8 gives 0x01 and shift 0 gives 0x02. Bits above the width are dropped.
std::vector<char> bigEndian(uint64_t value, int width) {
    std::vector<char> out;
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
    return out;
}

// A two-byte length comes before the text and there is no terminator, so "fx0" becomes 00 03
// followed by its three characters. An empty string is just 00 00.
std::vector<char> wireString(const std::string& text) {
    std::vector<char> out = bigEndian(text.size(), 2);
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// What the server's field ids reach, written out independently of the record's own switch.
struct FieldRef {
    int width;  // bytes of the value; 0 for a string
    // Exactly one of number and text is set. Callers test text to choose, and calling the empty
    // one would throw.
    std::function<int64_t(const Pet&)> number;
    std::function<std::string(const Pet&)> text;
};

// Widening to int64_t lets flags, bytes, 16-bit and 32-bit fields be compared through one function
// type, with negative values kept.
#define NUM(WIDTH, GETTER) FieldRef{WIDTH, [](const Pet& p) { return int64_t(p.GETTER()); }, nullptr}
#define TEXT(GETTER) FieldRef{0, nullptr, [](const Pet& p) { return p.GETTER(); }}

// The position in this list is the field id: 0 is the name, 1 the level, 11 the health, 15 the
// bound flag and 46 the possession effect. Inserting or reordering an entry shifts the ids of
// those after it, so a new field belongs at the place of its id.
const std::vector<FieldRef>& fieldsById() {
    static const std::vector<FieldRef> fields = {
        TEXT(getName),                        NUM(2, getLevel),
        NUM(2, getCarryTrainLimit),           NUM(4, getPerception),
        NUM(2, getPerceptionPlusPercent),     NUM(4, getLoyalty),
        NUM(4, getIntimacy),                  NUM(4, getTacit),
        NUM(4, getLifeValue),                 NUM(4, getCurExp),
        NUM(4, getNextLevelExp),              NUM(4, getHp),
        NUM(4, getTotalHp),                   NUM(4, getTotalAngry),
        NUM(4, getCurAngry),                  NUM(1, getBound),
        NUM(4, getPhyHit),                    NUM(4, getPhyDodge),
        NUM(4, getPhyDef),                    NUM(4, getPhyCrit),
        NUM(4, getPhyAtkLow),                 NUM(4, getPhyAtkHigh),
        NUM(4, getMagicHit),                  NUM(4, getMagicDodge),
        NUM(4, getMagicDef),                  NUM(4, getMagicCrit),
        NUM(4, getMagicAtkLow),               NUM(4, getMagicAtkHigh),
        NUM(2, getFreeProPoint),              NUM(1, getQualificationStar),
        NUM(4, getStrength),                  NUM(4, getStrengthQualification),
        NUM(4, getStrengthQualificationA),    NUM(4, getAgility),
        NUM(4, getAgilityQualification),      NUM(4, getAgilityQualificationA),
        NUM(4, getIntelligence),              NUM(4, getIntelligenceQualification),
        NUM(4, getIntelligenceQualificationA), NUM(4, getEndurance),
        NUM(4, getEnduranceQualification),    NUM(4, getEnduranceQualificationA),
        NUM(4, getSpirit),                    NUM(4, getSpiritQualification),
        NUM(4, getSpiritQualificationA),      NUM(1, getMaxSkillNum),
        TEXT(getDefaultPossessionEffect),
    };
    return fields;
}

#undef NUM
#undef TEXT

// Every field an id reaches, plus the ones no id reaches, as one comparable text.
std::string fingerprint(const Pet& p) {
    std::string out;
    // The separator keeps neighbouring values apart; without it, 1 next to 23 would read the same
    // as 12 next to 3.
    for (const FieldRef& f : fieldsById()) out += (f.text ? f.text(p) : std::to_string(f.number(p))) + "|";
    for (int64_t v : {int64_t(p.getPloes()), int64_t(p.getAttkType()), int64_t(p.getPetType()),
                      int64_t(p.getMonsterType()), int64_t(p.getActionStatus()), int64_t(p.getGrow()),
                      int64_t(p.getMaxLifeValue()), int64_t(p.getStrengthQualificationHigh()),
                      int64_t(p.getSpiritQualificationLow()), int64_t(p.getSkillPlusPercent()),
                      int64_t(p.getGrowUpperLimit()), int64_t(p.id), int64_t(p.stallPrice)}) {
        out += std::to_string(v) + "|";
    }
    return out + p.getCharacterName();
}

}  // namespace

// Only id starts at -1; the fields in the table start at zero or empty.
// EachFieldIdSetsOnlyItsField depends on that, since it writes zeros back and expects the text of
// a new pet.
TEST(PetRecord, AFreshPetIsEmpty) {
    Pet pet;
    EXPECT_EQ(pet.id, -1);
    EXPECT_EQ(pet.opaqueValue, 0);
    EXPECT_TRUE(pet.skills.empty());
    EXPECT_FALSE(pet.onStall);
    EXPECT_EQ(pet.stallPrice, 0);
    EXPECT_FALSE(pet.getBound());
    for (const FieldRef& f : fieldsById()) {
        if (f.text) {
            EXPECT_EQ(f.text(pet), "");
        } else {
            EXPECT_EQ(f.number(pet), 0);
        }
    }
}

// Each id writes exactly its own field, in the width the id implies.
TEST(PetRecord, EachFieldIdSetsOnlyItsField) {
    // The table is indexed by id below, so a size mismatch must stop the test before it reads past
    // the end.
    ASSERT_EQ(fieldsById().size(), size_t(AbstractPet::kFieldIdCount));
    for (int id = 0; id < AbstractPet::kFieldIdCount; ++id) {
        SCOPED_TRACE(id);
        const FieldRef& f = fieldsById()[id];
        Pet pet;
        const std::string before = fingerprint(pet);
        // The value is id + 1, which is never zero, so a write that didn't happen can't pass for
        // the default. It also fits the narrowest fields: id 45 sends 46 in one byte.
        std::vector<char> bytes = f.width == 0 ? wireString("fx" + std::to_string(id)) : bigEndian(0x01 + id, f.width);
        pet.setSelfValue(id, bytes);
        if (f.text) {
            EXPECT_EQ(f.text(pet), "fx" + std::to_string(id));
        } else {
            // Field 15 is a flag: it is sent 16 and reads back as 1.
            EXPECT_EQ(f.number(pet), id == 15 ? 1 : 0x01 + id);
        }
        // Put the field back: nothing else may have moved.
        std::vector<char> zero = f.width == 0 ? wireString("") : bigEndian(0, f.width);
        pet.setSelfValue(id, zero);
        EXPECT_EQ(fingerprint(pet), before);
    }
}

TEST(PetRecord, FieldChangeValues) {
    struct Case {
        const char* name;
        int id;
        std::vector<char> bytes;
        std::function<int64_t(const Pet&)> read;
        int64_t expect;
    };
    const auto bound = [](const Pet& p) { return int64_t(p.getBound()); };
    const auto star = [](const Pet& p) { return int64_t(p.getQualificationStar()); };
    const auto level = [](const Pet& p) { return int64_t(p.getLevel()); };
    const auto hp = [](const Pet& p) { return int64_t(p.getHp()); };
    // Gives the bytes 01 02 7F. The level takes the first two, 258, and must ignore the third.
    std::vector<char> longer = bigEndian(0x0102, 2);
    longer.push_back(0x7F);
    // The cases fix three rules: a flag is on for a nonzero byte, numbers are signed so 0xFF reads
    // as -1, and a value with too few bytes is not applied.
    for (const Case& c : {
             Case{"bound from byte 2", 15, {2}, bound, 1},
             Case{"bound from byte 0", 15, {0}, bound, 0},
             Case{"a negative star byte", 29, {char(0xFF)}, star, -1},
             Case{"extra bytes after the value are ignored", 1, longer, level, 0x0102},
             Case{"a short value changes nothing", 11, bigEndian(5, 2), hp, 77},
             Case{"an empty value changes nothing", 11, {}, hp, 77},
             Case{"the lowest 32-bit value", 11, bigEndian(0x80000000u, 4), hp, INT32_MIN},
         }) {
        SCOPED_TRACE(c.name);
        Pet pet;
        // Health starts at 77 so that the short and empty cases can tell an untouched field from
        // one overwritten with 0 or 5.
        pet.setHp(77);
        std::vector<char> bytes = c.bytes;
        pet.setSelfValue(c.id, bytes);
        EXPECT_EQ(c.read(pet), c.expect);
    }
}

TEST(PetRecord, IdsOutsideTheTableAndSetValueChangeNothing) {
    Pet pet;
    pet.setName("Bao");
    pet.setHp(40);
    pet.setGrowUpperLimit(9000);
    const std::string before = fingerprint(pet);
    // Valid ids run from 0 to 46, so 47 is the first one outside. The negative ids make sure that
    // a signed id is not used as an index.
    for (int id : {47, 48, 120, 255, -1, -128}) {
        std::vector<char> bytes = bigEndian(0x11223344, 4);
        pet.setSelfValue(id, bytes);
        EXPECT_EQ(fingerprint(pet), before) << id;
    }
    // These ids and bytes would be accepted by setSelfValue; health, for one, would go from 40 to
    // 5. setValue must leave the record alone even so.
    for (int id : {0, 11, 46}) {
        std::vector<char> bytes = id == 11 ? bigEndian(5, 4) : wireString("other");
        pet.setValue(id, bytes);
        EXPECT_EQ(fingerprint(pet), before) << id;
    }
}

TEST(PetRecord, AStringLongerThanItsBytesChangesNothing) {
    Pet pet;
    pet.setDefaultPossessionEffect("old");
    std::vector<char> cut = wireString("a possession effect");
    // The prefix still announces 19 characters but only 16 follow. The field must keep its old
    // text and not take the part that arrived.
    cut.resize(cut.size() - 3);
    pet.setSelfValue(46, cut);
    EXPECT_EQ(pet.getDefaultPossessionEffect(), "old");
    std::vector<char> whole = wireString("new effect");
    pet.setSelfValue(46, whole);
    EXPECT_EQ(pet.getDefaultPossessionEffect(), "new effect");
}

TEST(PetRecord, CopiesOwnTheirSkillsAndMovesTakeThem) {
    Pet pet;
    pet.id = 5;
    pet.setName("Bao");
    pet.setGrowUpperLimit(1200);
    PetSkillPojo bite;
    bite.skillId = 301;
    bite.name = "Bite";
    pet.skills = {bite, bite};

    Pet copy(pet);
    // Edits to the copy's skills must not reach the original, so the two records can't share the
    // list or its entries.
    copy.skills[0].skillLevel = 9;
    copy.skills[1].name = "Claw";
    copy.skills.push_back(bite);
    EXPECT_EQ(pet.skills.size(), 2u);
    EXPECT_EQ(pet.skills[0].skillLevel, 0);
    EXPECT_EQ(pet.skills[1].name, "Bite");
    EXPECT_EQ(copy.getName(), "Bao");
    EXPECT_EQ(copy.getGrowUpperLimit(), 1200);

    Pet assigned;
    // The assignment comes before the move below, because copy gives up its contents there and is
    // not read afterwards.
    assigned = copy;
    EXPECT_EQ(assigned.skills.size(), 3u);
    EXPECT_EQ(assigned.id, 5);

    Pet moved(std::move(copy));
    EXPECT_EQ(moved.skills.size(), 3u);
    EXPECT_EQ(moved.skills[1].name, "Claw");
    EXPECT_EQ(moved.getName(), "Bao");
}

// Field changes go through the setters, so a record that overrides one sees them.
TEST(PetRecord, FieldChangesGoThroughTheVirtualSetters) {
    struct WatchedPet : Pet {
        int levelSets = 0;
        // Counts the call and passes the value on to Pet; without that second step the level would
        // never be stored and the final check would fail.
        void setLevel(const int16_t& value) override {
            ++levelSets;
            Pet::setLevel(value);
        }
    };
    WatchedPet pet;
    std::vector<char> bytes = bigEndian(12, 2);
    // The call is made through the base type, so the override is reached only if setSelfValue
    // calls setLevel virtually. Writing the field directly would leave the counter at 0 even
    // though the level became 12.
    static_cast<AbstractPet&>(pet).setSelfValue(1, bytes);
    EXPECT_EQ(pet.levelSets, 1);
    EXPECT_EQ(pet.getLevel(), 12);
}
