/*
 * Checks the pet, forging, equipment and bag messages, and follows pet data further than the
 * recorded text does. petOnto and skillOnto build wire forms that the pet tests share, and the
 * table tests hand their bodies to expectDecodes2. The text of a pet shows just a few of its
 * fields, so another test takes the decoded Pet out of the handler and compares its getters with
 * the numbers petOnto wrote. Field changes by id and the pooled bag event are tested on the
 * objects directly, without dispatch.
 */
#include "DecoderCases2.h"
#include "Recorder2.h"

#include "core/CCAutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

// One pet in its wire form; each field carries its own value so a swapped pair shows.
// The monster type byte widens with its sign, the 16-bit combat values without one.
Wire& petOnto(Wire& w)
{
    // The widths are part of the form: the level 4 takes 16 bits among single bytes, so writing it
    // as i8 would shift each field after it.
    w.i32(7).str("Bao").i32(99).i8(1).i8(-1).i8(3).i16(4).i8(5).i8(6).i8(7).i16(8).i32(9).i32(10).i16(11);
    for (int v = 12; v <= 21; ++v) w.i32(v);             // angry, hp, exp, attack
    // Stands in the place of number 22. Read as unsigned it gives 65535; widened with its sign it
    // would give -1.
    w.i16(0xFFFF);                                       // physical crit
    for (int v = 23; v <= 29; ++v) w.i16(v);             // the other combat values
    w.i16(30);                                           // free points
    for (int v = 31; v <= 35; ++v) w.i16(v);             // the five attributes
    // Five groups of four, in the order strength, agility, intelligence, endurance, spirit.
    // Strength has 36 to 39 and intelligence 44 to 47, so 45 is the low value of intelligence.
    for (int v = 36; v <= 55; ++v) w.i16(v);             // high, low, A, aptitude of each
    return w.i16(56).i8(1).str("fx");
}

// Takes the Wire by value and returns the extended one, so the caller must store the result,
// whereas petOnto changes its argument in place.
Wire skillOnto(Wire w)
{
    return w.i32(301).i8(2).i16(15).i8(0).i8(1).str("Bite").i32s({4}).i8(9).i16(10).i16(20).str("d").str("nd").str("x");
}

} // namespace

TEST(DecodersPets, GoldenBodies)
{
    // Built in steps because petOnto takes a non-const reference, which a temporary Wire cannot
    // bind to.
    Wire data;
    data.i8(2).i32(1001).count(1);
    // The count after the pet belongs to a separate skill list, not to the pet. That is why the
    // pet's own skills print as [] and skill 301 appears in the second list.
    petOnto(data).count(1);
    data = skillOnto(std::move(data));
    expectDecodes2({
        {"PET_QUERY_ALL_RES", 0x80000200, Wire().i32s({5, 6}), "PET_QUERY_ALL_RES [5,6]"},
        {"PET_QUERY_DATA_RES", 0x80000201, data,
         R"(PET_QUERY_DATA_RES 2 1001 [{7,"Bao",99,4,10,1,"fx",[]}] [{301,2,15,0,1,"Bite",[4],9,10,20,"d","nd","x"}])"},
        {"PET_CHANGE_REQ", 0x00000202,
         Wire().i32(7).count(2).i8(1).i8(0).block(std::string("\x00\x05", 2)).i8(0).i8(0).block("Mo"),
         R"(PET_CHANGE_REQ 7 [{1,0,"\x00\x05"},{0,0,"Mo"}])"},
        {"PET_OPERATION_RES", 0x80000204, Wire().i32(1).i32(2).i32(3), "PET_OPERATION_RES 1 2 3"},
        {"PET_RENAME_RES", 0x80000206, Wire().i32(7).str("Max"), R"(PET_RENAME_RES 7 "Max")"},
        {"PET_AUTOFEED_SETTING_RES", 0x80000207, Wire().i8(1).i8(0).i32(30).i8(1), "PET_AUTOFEED_SETTING_RES 1 0 30 1"},
        {"PET_SET_ACTION_MODE_RES", 0x80000208, Wire().i32(7).i8(2), "PET_SET_ACTION_MODE_RES 7 2"},
        {"PET_SKILL_LEVELUP_DATA_RES", 0x80000209, Wire().count(1).i8(1).i8(2).i16(3).i32(4).i16(5).i32(6),
         "PET_SKILL_LEVELUP_DATA_RES [{1,2,3,4,5,6}]"},
        {"PET_NURTURE_RES", 0x8000020A, Wire(), "PET_NURTURE_RES"},
        {"PET_SKILL_NURTURE_RES", 0x8000020B, Wire(), "PET_SKILL_NURTURE_RES"},
        {"PET_REMOVE_NOTIFY_REQ", 0x0000020C, Wire().i32(7), "PET_REMOVE_NOTIFY_REQ 7"},
        // The skill update carries no id list.
        {"PET_SKILL_INFO_REQ", 0x0000020D,
         Wire().i32(7).i8(1).i32(302).i8(3).i16(16).i8(1).i8(2).str("Claw").i8(9).i16(11).i16(21).str("d").str("nd")
             .str("x"),
         R"(PET_SKILL_INFO_REQ 7 1 {302,3,16,1,2,"Claw",[],9,11,21,"d","nd","x"})"},
        // A negative slot index reaches the reaction as it is; the pet data reject it there.
        {"PET_SKILL_LOCK_NOTIFY_REQ", 0x0000020E, Wire().i32(7).i8(-1).i8(1), "PET_SKILL_LOCK_NOTIFY_REQ 7 -1 1"},
        {"PET_TRAIN_RULES_RES", 0x8000020F, Wire().count(2).i32(5001).i16(100).i8(1).i32(5002).i16(200).i8(2),
         "PET_TRAIN_RULES_RES [{5001,100,1},{5002,200,2}]"},
    });
}

namespace {

// Keeps the decoded pets alive after dispatch returns, so that the test can read fields the
// recorded text leaves out.
struct PetKeeper : Recorder2 {
    std::vector<std::unique_ptr<Pet>> pets;
    void handle_PET_QUERY_DATA_RES(int8_t, int32_t, std::vector<std::unique_ptr<Pet>>& received,
                                   std::vector<PetSkillPojo>&) override
    {
        // The vector holds unique_ptr, so the pets can be moved out but not copied.
        pets = std::move(received);
    }
};

} // namespace

// Strength is checked in all four aptitude columns, the other attributes in one column each (40,
// 45, 50, 55). That still catches a group read from the wrong offset.
TEST(DecodersPets, EveryPetFieldLandsInItsSetter)
{
    Wire w;
    w.i8(0).i32(1).count(1);
    petOnto(w).count(0);
    PetKeeper keeper;
    dispatch(keeper, 0x80000201, w.bytes());
    // ASSERT ends the test here, since the next line dereferences the first pet.
    ASSERT_EQ(keeper.pets.size(), 1u);
    const Pet& p = *keeper.pets[0];
    // Both sides are int64_t, so one loop can compare fields of different widths, and 65535 and -1
    // stay distinct.
    struct Field { const char* name; int64_t got; int64_t want; };
    for (const Field& f : {
             Field{"Id", p.getId(), 7}, Field{"OpaqueValue", p.getOpaqueValue(), 99},
             Field{"PetType", p.getPetType(), 1}, Field{"MonsterType", p.getMonsterType(), -1},
             Field{"Ploes", p.getPloes(), 3}, Field{"Level", p.getLevel(), 4},
             Field{"QualificationStar", p.getQualificationStar(), 5}, Field{"AttkType", p.getAttkType(), 6},
             Field{"ActionStatus", p.getActionStatus(), 7}, Field{"CarryTrainLimit", p.getCarryTrainLimit(), 8},
             Field{"Grow", p.getGrow(), 9}, Field{"GrowUpperLimit", p.getGrowUpperLimit(), 10},
             Field{"PerceptionPlusPercent", p.getPerceptionPlusPercent(), 11}, Field{"CurAngry", p.getCurAngry(), 12},
             Field{"TotalAngry", p.getTotalAngry(), 13}, Field{"Hp", p.getHp(), 14}, Field{"TotalHp", p.getTotalHp(), 15},
             Field{"NextLevelExp", p.getNextLevelExp(), 16}, Field{"CurExp", p.getCurExp(), 17},
             Field{"PhyAtkHigh", p.getPhyAtkHigh(), 18}, Field{"PhyAtkLow", p.getPhyAtkLow(), 19},
             Field{"MagicAtkHigh", p.getMagicAtkHigh(), 20}, Field{"MagicAtkLow", p.getMagicAtkLow(), 21},
             Field{"PhyCrit", p.getPhyCrit(), 65535}, Field{"MagicCrit", p.getMagicCrit(), 23},
             Field{"PhyHit", p.getPhyHit(), 24}, Field{"MagicHit", p.getMagicHit(), 25}, Field{"PhyDef", p.getPhyDef(), 26},
             Field{"MagicDef", p.getMagicDef(), 27}, Field{"PhyDodge", p.getPhyDodge(), 28},
             Field{"MagicDodge", p.getMagicDodge(), 29}, Field{"FreeProPoint", p.getFreeProPoint(), 30},
             Field{"Strength", p.getStrength(), 31}, Field{"Agility", p.getAgility(), 32},
             Field{"Intelligence", p.getIntelligence(), 33}, Field{"Endurance", p.getEndurance(), 34},
             Field{"Spirit", p.getSpirit(), 35},
             Field{"StrengthQualificationHigh", p.getStrengthQualificationHigh(), 36},
             Field{"StrengthQualificationLow", p.getStrengthQualificationLow(), 37},
             Field{"StrengthQualificationA", p.getStrengthQualificationA(), 38},
             Field{"StrengthQualification", p.getStrengthQualification(), 39},
             Field{"AgilityQualificationHigh", p.getAgilityQualificationHigh(), 40},
             Field{"IntelligenceQualificationLow", p.getIntelligenceQualificationLow(), 45},
             Field{"EnduranceQualificationA", p.getEnduranceQualificationA(), 50},
             Field{"SpiritQualification", p.getSpiritQualification(), 55},
             Field{"SkillPlusPercent", p.getSkillPlusPercent(), 56}, Field{"Bound", p.getBound(), 1},
             // Not in the wire form: left as a new record has them.
             Field{"Loyalty", p.getLoyalty(), 0}, Field{"MaxSkillNum", p.getMaxSkillNum(), 0},
             Field{"OnStall", p.getOnStall(), 0}, Field{"StallPrice", p.getStallPrice(), 0},
         }) {
        // EXPECT lets the loop go on, so a single run names each field that differs.
        EXPECT_EQ(f.got, f.want) << f.name;
    }
    EXPECT_EQ(p.getName(), "Bao");
    EXPECT_EQ(p.getDefaultPossessionEffect(), "fx");
    // A new record starts with id -1, unlike the unsent fields above, which start at 0.
    EXPECT_EQ(Pet().getId(), -1);
}

// A pet change notice names a field by id and carries its value in big-endian form.
TEST(DecodersPets, FieldChangesByIdIgnoreUnknownIdsAndShortValues)
{
    // The last four members are the state expected after the change. A case that must change
    // nothing repeats the starting values 14, 4, false and fx.
    struct Case { const char* name; int id; std::string bytes; int32_t hp; int16_t level; bool bound; std::string effect; };
    // A text value starts with a two-byte length: 00 02, then ok. The explicit 4 keeps the leading
    // zero byte. Splitting the literal ends the hex escape; in the short text case below, the
    // letters ab would otherwise be read as more hex digits.
    const std::string fx("\x00\x02" "ok", 4);
    for (const Case& c : {
             // Highest byte first: 0x0000012C is 300. The level case uses two bytes, 0x0009, and
             // leaves the third unread.
             Case{"hp", 11, std::string("\x00\x00\x01\x2C", 4), 300, 4, false, "fx"},
             Case{"level, extra bytes ignored", 1, std::string("\x00\x09\xFF", 3), 14, 9, false, "fx"},
             Case{"bound from byte 2", 15, std::string("\x02", 1), 14, 4, true, "fx"},
             Case{"possession effect", 46, fx, 14, 4, false, "ok"},
             Case{"id 47 changes nothing", 47, std::string("\x00\x00\x00\x01", 4), 14, 4, false, "fx"},
             Case{"negative id changes nothing", -1, std::string("\x00\x00\x00\x01", 4), 14, 4, false, "fx"},
             Case{"short hp changes nothing", 11, std::string("\x00\x01", 2), 14, 4, false, "fx"},
             Case{"empty value changes nothing", 1, std::string(), 14, 4, false, "fx"},
             Case{"short text changes nothing", 46, std::string("\x00\x05" "ab", 4), 14, 4, false, "fx"},
         }) {
        // A new Pet for each case keeps one change from reaching the next. The starting values are
        // set by hand so that a field wrongly cleared to zero or empty text shows.
        Pet pet;
        pet.setHp(14);
        pet.setLevel(4);
        pet.setDefaultPossessionEffect("fx");
        std::vector<char> bytes(c.bytes.begin(), c.bytes.end());
        pet.setSelfValue(c.id, bytes);
        EXPECT_EQ(pet.getHp(), c.hp) << c.name;
        EXPECT_EQ(pet.getLevel(), c.level) << c.name;
        EXPECT_EQ(pet.getBound(), c.bound) << c.name;
        EXPECT_EQ(pet.getDefaultPossessionEffect(), c.effect) << c.name;
        // setValue must leave hp alone, even for id 11 with four bytes that setSelfValue would
        // accept. In the id 47 case the bytes 00 00 00 01 would otherwise turn 14 into 1.
        pet.setValue(11, bytes);
        EXPECT_EQ(pet.getHp(), c.hp) << c.name;
    }
}

// Some values are picked for their range. 123456789012 does not fit in 32 bits, so a narrow read
// would print another number, and -5 has to come through a 16-bit field with its sign.
TEST(DecodersForgingEquipmentBag, GoldenBodies)
{
    // QUERY_ENHANCE_DATA_RES holds three lists in a row, each with its own count, and the records
    // of the last two hold a counted list as well. An empty inner list still takes up its count in
    // the body and prints as [].
    expectDecodes2({
        {"QUERY_ENHANCE_DATA_RES", 0x80000210,
         Wire().count(1).i8(1).i16(2).i16(3).i32(4).count(1).i16(5).i16(6).i32s({7, 8}).count(1).i16(9).i16(10).i32s({}),
         "QUERY_ENHANCE_DATA_RES [{1,2,3,4}] [{5,6,[7,8]}] [{9,10,[]}]"},
        {"QUERY_OUTFIT_CURRENT_RES", 0x8000021A, Wire().i64(123456789012).i8(1).str("d"),
         R"(QUERY_OUTFIT_CURRENT_RES 123456789012 1 "d")"},
        {"QUERY_OUTFIT_PREVIEW_RES", 0x8000021B, Wire().i64(5).i8(2).i64(6).str("now").str("next"),
         R"(QUERY_OUTFIT_PREVIEW_RES 5 2 6 "now" "next")"},
        {"OUTFIT_UPDATE_RES", 0x80000218, Wire().i8(9).i64(5).str("new").i8(2), R"(OUTFIT_UPDATE_RES 9 5 "new" 2)"},
        {"OUTFIT_SCORE_OPENHOLE_VIEW_RES", 0x80000261, Wire().i64(5).i32(40).i32(50).i8(1).i8(3).i8(2),
         "OUTFIT_SCORE_OPENHOLE_VIEW_RES 5 40 50 1 3 2"},
        {"SEND_EQUIPMENT_ISREPAIR_REQ", 0x80000505, Wire().i8(1), "SEND_EQUIPMENT_ISREPAIR_REQ 1"},
        {"QUERY_ARTICLE_DESCRIPTION_RES", 0x08000721, Wire().i32(1001).str("Sharp"),
         R"(QUERY_ARTICLE_DESCRIPTION_RES 1001 "Sharp")"},
        {"FUSION_OPERATE_RES", 0x80000723, Wire().block("ab").str("done"), R"(FUSION_OPERATE_RES "ab" "done")"},
        // A negative cell count reaches the reaction, which appends nothing for it.
        {"NOTIFY_EXTEND_PACKAGE_REQ", 0x00000831, Wire().i8(0).i16(40).i16(-5), "NOTIFY_EXTEND_PACKAGE_REQ 0 40 -5"},
        {"EQUIP_RESOLVE_RES", 0x80000906, Wire().count(1).i32(1).i32(2).i32(3).i8(4), "EQUIP_RESOLVE_RES [{1,2,3,4}]"},
    });
}

// The item id 5000000000 is above the 32-bit range, so a narrowed field would fail the comparison.
TEST(DecodersForgingEquipmentBag, BagEventObjectGoesToThePoolWithItsFields)
{
    // A pool of its own limits the later pop to the object created here.
    cocos2d::CCPoolManager::sharedPoolManager()->push();
    BagEventObject* event = BagEventObject::create(1, 12, 5000000000LL, -1);
    EXPECT_EQ(event->getContainerType(), 1);
    EXPECT_EQ(event->getIndex(), 12);
    EXPECT_EQ(event->getItemId(), 5000000000LL);
    EXPECT_EQ(event->getOrigItemId(), -1);
    // One reference means that the pool alone keeps the event alive, so the pop destroys it. An
    // extra retain in create would leave it behind.
    EXPECT_EQ(event->retainCount(), 1u);
    // Taken after create, so the event is already counted and the pop must lower the number by
    // one. The pointer dangles after the pop, which is why the getters are read first.
    const long live = cocos2d::CCObject::liveCount();
    cocos2d::CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(cocos2d::CCObject::liveCount(), live - 1);
}
