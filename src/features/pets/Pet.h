/*
 * Holds a pet's data and the two ways it arrives: whole records read in a fixed sequence, and
 * single field changes addressed by id. Pet::read and the two skill readers consume a ByteBuffer
 * front to back, so their statement order is the wire layout and must not be rearranged. Later
 * changes go through setSelfValue, which picks the setter and the value width from the id. The two
 * paths do not cover the same fields or use the same widths, so a change to one has to be compared
 * with the other. Skills are not part of the pet record itself.
 */
#pragma once

// The pet record and its skill record. Header only: the protocol decoders build pets, and
// the pet code links the protocol, not the other way round.

#include "net/ByteBuffer.h"
#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One pet skill; a skill id of 0 or less is an empty slot. The id list comes only with the pet data.
struct PetSkillPojo {
    int32_t skillId = 0;
    // Signed here, but the attach skill summary prints it as an unsigned byte, so values above 127
    // arrive negative and still display correctly.
    int8_t skillLevel = 0;
    int16_t value = 0;
    int8_t lockFlag = 0;
    int8_t skillType = 0;
    std::string name;
    std::vector<int32_t> ids;
    int8_t maxLevel = 0;
    int16_t requiredLevel = 0;
    int16_t nextRequiredLevel = 0;
    std::string description;
    std::string nextDescription;
    // The text AttachedInfoView prints under the skill's name; the two descriptions above are not
    // used there.
    std::string extraText;

    // The two readers differ in one field: read expects the id list between the name and the
    // maximum level, readInfo does not. Using the wrong one shifts each later field.
    static PetSkillPojo read(ByteBuffer& in);
    static PetSkillPojo readInfo(ByteBuffer& in);
};

// The generated field record of a pet; every number starts at 0.
class AbstractPet {
    // The field type also fixes the setter's signature, which setSelfValue relies on when it
    // chooses a reader. Changing a width here means changing the matching case there too.
    RECORD_FIELD(std::string, Name)
    RECORD_FIELD(int16_t, Level)
    RECORD_FIELD(int8_t, Ploes)
    RECORD_FIELD(int8_t, AttkType)
    RECORD_FIELD(int8_t, PetType)
    RECORD_FIELD(int16_t, MonsterType)
    RECORD_FIELD(int8_t, ActionStatus)
    RECORD_FIELD(int16_t, CarryTrainLimit)
    RECORD_FIELD(int32_t, Perception)
    RECORD_FIELD(int16_t, PerceptionPlusPercent)
    RECORD_FIELD(int32_t, Grow)
    RECORD_FIELD(int32_t, Loyalty)
    RECORD_FIELD(int32_t, Intimacy)
    RECORD_FIELD(int32_t, Tacit)
    RECORD_FIELD(int32_t, LifeValue)
    RECORD_FIELD(int32_t, MaxLifeValue)
    RECORD_FIELD(int32_t, CurExp)
    RECORD_FIELD(int32_t, NextLevelExp)
    RECORD_FIELD(int32_t, Hp)
    RECORD_FIELD(int32_t, TotalHp)
    RECORD_FIELD(int32_t, TotalAngry)
    RECORD_FIELD(int32_t, CurAngry)
    RECORD_FIELD(std::string, CharacterName)
    RECORD_FIELD(bool, Bound)
    RECORD_FIELD(int32_t, PhyHit)
    RECORD_FIELD(int32_t, PhyDodge)
    RECORD_FIELD(int32_t, PhyDef)
    RECORD_FIELD(int32_t, PhyCrit)
    RECORD_FIELD(int32_t, PhyAtkLow)
    RECORD_FIELD(int32_t, PhyAtkHigh)
    RECORD_FIELD(int32_t, MagicHit)
    RECORD_FIELD(int32_t, MagicDodge)
    RECORD_FIELD(int32_t, MagicDef)
    RECORD_FIELD(int32_t, MagicCrit)
    RECORD_FIELD(int32_t, MagicAtkLow)
    RECORD_FIELD(int32_t, MagicAtkHigh)
    RECORD_FIELD(int16_t, FreeProPoint)
    RECORD_FIELD(int8_t, QualificationStar)
    RECORD_FIELD(int32_t, Strength)
    RECORD_FIELD(int32_t, StrengthQualification)
    RECORD_FIELD(int32_t, StrengthQualificationHigh)
    RECORD_FIELD(int32_t, StrengthQualificationLow)
    RECORD_FIELD(int32_t, StrengthQualificationA)
    RECORD_FIELD(int32_t, Agility)
    RECORD_FIELD(int32_t, AgilityQualification)
    RECORD_FIELD(int32_t, AgilityQualificationHigh)
    RECORD_FIELD(int32_t, AgilityQualificationLow)
    RECORD_FIELD(int32_t, AgilityQualificationA)
    RECORD_FIELD(int32_t, Intelligence)
    RECORD_FIELD(int32_t, IntelligenceQualification)
    RECORD_FIELD(int32_t, IntelligenceQualificationHigh)
    RECORD_FIELD(int32_t, IntelligenceQualificationLow)
    RECORD_FIELD(int32_t, IntelligenceQualificationA)
    RECORD_FIELD(int32_t, Endurance)
    RECORD_FIELD(int32_t, EnduranceQualification)
    RECORD_FIELD(int32_t, EnduranceQualificationHigh)
    RECORD_FIELD(int32_t, EnduranceQualificationLow)
    RECORD_FIELD(int32_t, EnduranceQualificationA)
    RECORD_FIELD(int32_t, Spirit)
    RECORD_FIELD(int32_t, SpiritQualification)
    RECORD_FIELD(int32_t, SpiritQualificationHigh)
    RECORD_FIELD(int32_t, SpiritQualificationLow)
    RECORD_FIELD(int32_t, SpiritQualificationA)
    RECORD_FIELD(int8_t, MaxSkillNum)
    RECORD_FIELD(int16_t, SkillPlusPercent)
    RECORD_FIELD(std::string, DefaultPossessionEffect)
public:
    AbstractPet() = default;
    // Copies are member by member and independent of the source. PetAttribute keeps such a copy,
    // so pointers into the source's skills do not point into the copy's.
    AbstractPet(const AbstractPet&) = default;
    AbstractPet& operator=(const AbstractPet&) = default;
    virtual ~AbstractPet() = default;

    // Field changes name fields by id; other players' pets take none.
    virtual void setValue(int id, std::vector<char>& bytes);
    // Stores the big-endian value in `bytes` through the setter of field `id`. An unknown id,
    // or a value shorter than the field, changes nothing; bytes past the value are ignored.
    virtual void setSelfValue(int id, std::vector<char>& bytes);

    // Field ids past the last one the server names.
    static constexpr int kFieldIdCount = 47;
};

// One pet of a player. The skill list is filled from the skills that come beside the pets.
class Pet : public AbstractPet {
    // These fields belong to Pet alone and have no id in setSelfValue, so a field change cannot
    // reach them.
    RECORD_FIELD(int32_t, Id)
    RECORD_FIELD(int32_t, OpaqueValue)
    RECORD_FIELD(std::vector<PetSkillPojo>, Skills)
    RECORD_FIELD(bool, OnStall)
    RECORD_FIELD(int32_t, StallPrice)
    RECORD_FIELD(int32_t, GrowUpperLimit)
public:
    // The base numbers start at 0, which could be mistaken for an id, so a pet that has not been
    // read carries -1 instead.
    Pet() { setId(-1); }
    static std::unique_ptr<Pet> read(ByteBuffer& in);
};

inline PetSkillPojo PetSkillPojo::read(ByteBuffer& in)
{
    PetSkillPojo r;
    r.skillId = in.readInt32();
    r.skillLevel = in.readInt8();
    r.value = in.readInt16();
    r.lockFlag = in.readInt8();
    r.skillType = in.readInt8();
    r.name = in.readString();
    // The list has its own length on the wire, so the position of everything after it depends on
    // how many ids were sent.
    r.ids = readList<int32_t>(in);
    r.maxLevel = in.readInt8();
    r.requiredLevel = in.readInt16();
    r.nextRequiredLevel = in.readInt16();
    r.description = in.readString();
    r.nextDescription = in.readString();
    r.extraText = in.readString();
    return r;
}

inline PetSkillPojo PetSkillPojo::readInfo(ByteBuffer& in)
{
    PetSkillPojo r;
    r.skillId = in.readInt32();
    r.skillLevel = in.readInt8();
    r.value = in.readInt16();
    r.lockFlag = in.readInt8();
    r.skillType = in.readInt8();
    r.name = in.readString();
    // Follows the name directly, since this form carries no id list; r.ids stays empty and should
    // not be taken to mean that the skill has none.
    r.maxLevel = in.readInt8();
    r.requiredLevel = in.readInt16();
    r.nextRequiredLevel = in.readInt16();
    r.description = in.readString();
    r.nextDescription = in.readString();
    r.extraText = in.readString();
    return r;
}

// Builds the pet on the heap and hands ownership to the caller. The result is never null, and no
// step here tests in.good(), so whether the bytes sufficed has to be asked of the buffer
// afterwards. Perception, loyalty, intimacy, tacit, life values, character name, skill limit,
// skills and the stall fields are not in this record and keep their defaults.
inline std::unique_ptr<Pet> Pet::read(ByteBuffer& in)
{
    auto r = std::make_unique<Pet>();
    r->setId(in.readInt32());
    r->setName(in.readString());
    r->setOpaqueValue(in.readInt32());
    r->setPetType(in.readInt8());
    // One signed byte on the wire, widened to the 16-bit field: 200 is stored as -56. PetAttribute
    // narrows it back to int8_t, which gives the same byte again.
    r->setMonsterType(static_cast<int16_t>(in.readInt8()));
    r->setPloes(in.readInt8());
    r->setLevel(in.readInt16());
    r->setQualificationStar(in.readInt8());
    // PetAttribute labels 0 as physical and any other value as spell.
    r->setAttkType(in.readInt8());
    r->setActionStatus(in.readInt8());
    r->setCarryTrainLimit(in.readInt16());
    r->setGrow(in.readInt32());
    // Kept in thousandths of the number the aptitude page shows: 1500 appears there as 1.5.
    r->setGrowUpperLimit(in.readInt32());
    r->setPerceptionPlusPercent(in.readInt16());
    // Current comes before total for anger and hit points, but experience below is sent the other
    // way round, next level first.
    r->setCurAngry(in.readInt32());
    r->setTotalAngry(in.readInt32());
    r->setHp(in.readInt32());
    r->setTotalHp(in.readInt32());
    r->setNextLevelExp(in.readInt32());
    r->setCurExp(in.readInt32());
    // The high end of each attack range precedes the low end. Both are 32-bit, so swapping two
    // calls would still parse and merely store the values reversed.
    r->setPhyAtkHigh(in.readInt32());
    r->setPhyAtkLow(in.readInt32());
    r->setMagicAtkHigh(in.readInt32());
    r->setMagicAtkLow(in.readInt32());
    // From here the combat values are two unsigned bytes each. Reading them unsigned keeps 40000
    // as 40000; a signed read would give -25536.
    r->setPhyCrit(static_cast<int32_t>(in.readUInt16()));
    r->setMagicCrit(static_cast<int32_t>(in.readUInt16()));
    r->setPhyHit(static_cast<int32_t>(in.readUInt16()));
    r->setMagicHit(static_cast<int32_t>(in.readUInt16()));
    r->setPhyDef(static_cast<int32_t>(in.readUInt16()));
    r->setMagicDef(static_cast<int32_t>(in.readUInt16()));
    r->setPhyDodge(static_cast<int32_t>(in.readUInt16()));
    r->setMagicDodge(static_cast<int32_t>(in.readUInt16()));
    r->setFreeProPoint(in.readInt16());
    // The attributes come as strength, agility, intelligence, endurance, spirit, and the
    // qualification groups below keep that order. The aptitude page lists intelligence before
    // agility, so its rows are no guide to this layout.
    r->setStrength(static_cast<int32_t>(in.readUInt16()));
    r->setAgility(static_cast<int32_t>(in.readUInt16()));
    r->setIntelligence(static_cast<int32_t>(in.readUInt16()));
    r->setEndurance(static_cast<int32_t>(in.readUInt16()));
    r->setSpirit(static_cast<int32_t>(in.readUInt16()));
    // Each attribute sends four values: high, low, the A value, then the qualification itself.
    // PetAptitude draws its bar from the qualification, high and low, and its text from the
    // qualification and the A value.
    r->setStrengthQualificationHigh(static_cast<int32_t>(in.readUInt16()));
    r->setStrengthQualificationLow(static_cast<int32_t>(in.readUInt16()));
    r->setStrengthQualificationA(static_cast<int32_t>(in.readUInt16()));
    r->setStrengthQualification(static_cast<int32_t>(in.readUInt16()));
    r->setAgilityQualificationHigh(static_cast<int32_t>(in.readUInt16()));
    r->setAgilityQualificationLow(static_cast<int32_t>(in.readUInt16()));
    r->setAgilityQualificationA(static_cast<int32_t>(in.readUInt16()));
    r->setAgilityQualification(static_cast<int32_t>(in.readUInt16()));
    r->setIntelligenceQualificationHigh(static_cast<int32_t>(in.readUInt16()));
    r->setIntelligenceQualificationLow(static_cast<int32_t>(in.readUInt16()));
    r->setIntelligenceQualificationA(static_cast<int32_t>(in.readUInt16()));
    r->setIntelligenceQualification(static_cast<int32_t>(in.readUInt16()));
    r->setEnduranceQualificationHigh(static_cast<int32_t>(in.readUInt16()));
    r->setEnduranceQualificationLow(static_cast<int32_t>(in.readUInt16()));
    r->setEnduranceQualificationA(static_cast<int32_t>(in.readUInt16()));
    r->setEnduranceQualification(static_cast<int32_t>(in.readUInt16()));
    r->setSpiritQualificationHigh(static_cast<int32_t>(in.readUInt16()));
    r->setSpiritQualificationLow(static_cast<int32_t>(in.readUInt16()));
    r->setSpiritQualificationA(static_cast<int32_t>(in.readUInt16()));
    r->setSpiritQualification(static_cast<int32_t>(in.readUInt16()));
    r->setSkillPlusPercent(in.readInt16());
    r->setBound(readBool(in));
    r->setDefaultPossessionEffect(in.readString());
    return r;
}

// Deliberately empty: through this entry point a field change has no effect unless a subclass
// overrides it.
inline void AbstractPet::setValue(int id, std::vector<char>& bytes) {}

// Maps a field id to a setter and reads one value of that field's width from the start of the
// block. For example id 1 with the bytes 00 1E sets the level to 30, while the same two bytes for
// id 3 are too short for its 32-bit value and leave perception alone.
inline void AbstractPet::setSelfValue(int id, std::vector<char>& bytes)
{
    // Accepts 0 to 46, the ids the switch handles; a negative id or 47 leaves before the buffer is
    // set up.
    if (id < 0 || id >= kFieldIdCount) {
        return;
    }
    ByteBuffer in;
    in.setInput(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // Each setter runs only when the whole value was there: a short block must not zero a field.
    auto i8 = [&](void (AbstractPet::*set)(const int8_t&)) { int8_t v = in.readInt8(); if (in.good()) (this->*set)(v); };
    // The parameter type ties the width to the field: passing the setter of a 32-bit field to i16
    // does not compile. Strings and the bound flag have no helper, so their cases repeat the
    // good() test by hand.
    auto i16 = [&](void (AbstractPet::*set)(const int16_t&)) { int16_t v = in.readInt16(); if (in.good()) (this->*set)(v); };
    auto i32 = [&](void (AbstractPet::*set)(const int32_t&)) { int32_t v = in.readInt32(); if (in.good()) (this->*set)(v); };
    // Some record fields have no id: type, monster type, attack type, action status, grow and the
    // high and low qualification limits among them. Those keep what Pet::read stored, so after a
    // qualification change the aptitude bar is still measured against the old limits.
    switch (id) {
    case 0: {
        std::string v = in.readString();
        if (in.good()) setName(v);
        break;
    }
    case 1: i16(&AbstractPet::setLevel); break;
    case 2: i16(&AbstractPet::setCarryTrainLimit); break;
    case 3: i32(&AbstractPet::setPerception); break;
    case 4: i16(&AbstractPet::setPerceptionPlusPercent); break;
    case 5: i32(&AbstractPet::setLoyalty); break;
    case 6: i32(&AbstractPet::setIntimacy); break;
    case 7: i32(&AbstractPet::setTacit); break;
    case 8: i32(&AbstractPet::setLifeValue); break;
    case 9: i32(&AbstractPet::setCurExp); break;
    case 10: i32(&AbstractPet::setNextLevelExp); break;
    case 11: i32(&AbstractPet::setHp); break;
    case 12: i32(&AbstractPet::setTotalHp); break;
    case 13: i32(&AbstractPet::setTotalAngry); break;
    case 14: i32(&AbstractPet::setCurAngry); break;
    case 15: {
        // The flag travels as one byte and anything but 0 counts as bound, so 2 is true as well.
        int8_t v = in.readInt8();
        if (in.good()) setBound(v != 0);
        break;
    }
    // Combat values and attributes take four bytes here although Pet::read takes two for most of
    // them; a two-byte block for these ids is refused.
    case 16: i32(&AbstractPet::setPhyHit); break;
    case 17: i32(&AbstractPet::setPhyDodge); break;
    case 18: i32(&AbstractPet::setPhyDef); break;
    case 19: i32(&AbstractPet::setPhyCrit); break;
    case 20: i32(&AbstractPet::setPhyAtkLow); break;
    case 21: i32(&AbstractPet::setPhyAtkHigh); break;
    case 22: i32(&AbstractPet::setMagicHit); break;
    case 23: i32(&AbstractPet::setMagicDodge); break;
    case 24: i32(&AbstractPet::setMagicDef); break;
    case 25: i32(&AbstractPet::setMagicCrit); break;
    case 26: i32(&AbstractPet::setMagicAtkLow); break;
    case 27: i32(&AbstractPet::setMagicAtkHigh); break;
    case 28: i16(&AbstractPet::setFreeProPoint); break;
    case 29: i8(&AbstractPet::setQualificationStar); break;
    case 30: i32(&AbstractPet::setStrength); break;
    case 31: i32(&AbstractPet::setStrengthQualification); break;
    case 32: i32(&AbstractPet::setStrengthQualificationA); break;
    case 33: i32(&AbstractPet::setAgility); break;
    case 34: i32(&AbstractPet::setAgilityQualification); break;
    case 35: i32(&AbstractPet::setAgilityQualificationA); break;
    case 36: i32(&AbstractPet::setIntelligence); break;
    case 37: i32(&AbstractPet::setIntelligenceQualification); break;
    case 38: i32(&AbstractPet::setIntelligenceQualificationA); break;
    case 39: i32(&AbstractPet::setEndurance); break;
    case 40: i32(&AbstractPet::setEnduranceQualification); break;
    case 41: i32(&AbstractPet::setEnduranceQualificationA); break;
    case 42: i32(&AbstractPet::setSpirit); break;
    case 43: i32(&AbstractPet::setSpiritQualification); break;
    case 44: i32(&AbstractPet::setSpiritQualificationA); break;
    case 45: i8(&AbstractPet::setMaxSkillNum); break;
    // Replaces the whole text, and an empty string that was read properly clears it.
    case 46: {
        std::string v = in.readString();
        if (in.good()) setDefaultPossessionEffect(v);
        break;
    }
    default: break;
    }
}
