/*
 * Keeps a pet as a set of typed fields and fills it in two ways: Pet::read decodes a whole pet
 * from a ByteBuffer, and AbstractPet::setSelfValue changes one field named by a numeric id. Both
 * store through the setters, because the macro-made fields are private to AbstractPet even for
 * Pet. Skills are records of their own with their own decoders; Pet::read leaves the skill list
 * empty. The decoders depend on the order of their reads, since each read starts where the one
 * before it ended.
 */
#pragma once

// The pet record and its skill record. Header only: the protocol decoders build pets, and
// the pet code links the protocol, not the other way round.

#include "net/ByteBuffer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One pet skill; a skill id of 0 or less is an empty slot. The id list comes only with the pet data.
struct PetSkillPojo {
    // Starts at 0, so a default-built record already counts as an empty slot.
    int32_t skillId = 0;
    int8_t skillLevel = 0;
    int16_t value = 0;
    int8_t lockFlag = 0;
    int8_t skillType = 0;
    std::string name;
    // Filled by read alone; after readInfo it is empty, which says nothing about the skill itself.
    std::vector<int32_t> ids;
    int8_t maxLevel = 0;
    int16_t requiredLevel = 0;
    int16_t nextRequiredLevel = 0;
    std::string description;
    std::string nextDescription;
    std::string extraText;

    // Takes the long form, with the id list between the name and the maximum level.
    static PetSkillPojo read(ByteBuffer& in);
    // Takes the short form, which has no id list. The two forms are not interchangeable: reading
    // one with the other's function shifts every field after the name.
    static PetSkillPojo readInfo(ByteBuffer& in);
};

// One field of the pet record: a virtual setter, then its getter, as the record's slots run.
#define PET_FIELD(TYPE, NAME)                                       \
public:                                                             \
    virtual void set##NAME(const TYPE& value) { m_##NAME = value; } \
    virtual const TYPE& get##NAME() const { return m_##NAME; }      \
                                                                    \
private:                                                            \
    TYPE m_##NAME{};

// The generated field record of a pet; every number starts at 0, Bound false, strings empty.
class AbstractPet {
    // Each of these lines opens a public section for the accessors and closes with a private one
    // for the member. The order here is neither the wire order nor the id order: Level stands
    // second, is id 1 in setSelfValue, and is the seventh value Pet::read takes. A new field
    // therefore needs its place in each of the three chosen separately.
    PET_FIELD(std::string, Name)
    PET_FIELD(int16_t, Level)
    PET_FIELD(int8_t, Ploes)
    PET_FIELD(int8_t, AttkType)
    PET_FIELD(int8_t, PetType)
    PET_FIELD(int16_t, MonsterType)
    PET_FIELD(int8_t, ActionStatus)
    PET_FIELD(int16_t, CarryTrainLimit)
    PET_FIELD(int32_t, Perception)
    PET_FIELD(int16_t, PerceptionPlusPercent)
    PET_FIELD(int32_t, Grow)
    PET_FIELD(int32_t, Loyalty)
    PET_FIELD(int32_t, Intimacy)
    PET_FIELD(int32_t, Tacit)
    PET_FIELD(int32_t, LifeValue)
    PET_FIELD(int32_t, MaxLifeValue)
    PET_FIELD(int32_t, CurExp)
    PET_FIELD(int32_t, NextLevelExp)
    PET_FIELD(int32_t, Hp)
    PET_FIELD(int32_t, TotalHp)
    PET_FIELD(int32_t, TotalAngry)
    PET_FIELD(int32_t, CurAngry)
    PET_FIELD(std::string, CharacterName)
    PET_FIELD(bool, Bound)
    PET_FIELD(int32_t, PhyHit)
    PET_FIELD(int32_t, PhyDodge)
    PET_FIELD(int32_t, PhyDef)
    PET_FIELD(int32_t, PhyCrit)
    PET_FIELD(int32_t, PhyAtkLow)
    PET_FIELD(int32_t, PhyAtkHigh)
    PET_FIELD(int32_t, MagicHit)
    PET_FIELD(int32_t, MagicDodge)
    PET_FIELD(int32_t, MagicDef)
    PET_FIELD(int32_t, MagicCrit)
    PET_FIELD(int32_t, MagicAtkLow)
    PET_FIELD(int32_t, MagicAtkHigh)
    PET_FIELD(int16_t, FreeProPoint)
    PET_FIELD(int8_t, QualificationStar)
    PET_FIELD(int32_t, Strength)
    PET_FIELD(int32_t, StrengthQualification)
    PET_FIELD(int32_t, StrengthQualificationHigh)
    PET_FIELD(int32_t, StrengthQualificationLow)
    PET_FIELD(int32_t, StrengthQualificationA)
    PET_FIELD(int32_t, Agility)
    PET_FIELD(int32_t, AgilityQualification)
    PET_FIELD(int32_t, AgilityQualificationHigh)
    PET_FIELD(int32_t, AgilityQualificationLow)
    PET_FIELD(int32_t, AgilityQualificationA)
    PET_FIELD(int32_t, Intelligence)
    PET_FIELD(int32_t, IntelligenceQualification)
    PET_FIELD(int32_t, IntelligenceQualificationHigh)
    PET_FIELD(int32_t, IntelligenceQualificationLow)
    PET_FIELD(int32_t, IntelligenceQualificationA)
    PET_FIELD(int32_t, Endurance)
    PET_FIELD(int32_t, EnduranceQualification)
    PET_FIELD(int32_t, EnduranceQualificationHigh)
    PET_FIELD(int32_t, EnduranceQualificationLow)
    PET_FIELD(int32_t, EnduranceQualificationA)
    PET_FIELD(int32_t, Spirit)
    PET_FIELD(int32_t, SpiritQualification)
    PET_FIELD(int32_t, SpiritQualificationHigh)
    PET_FIELD(int32_t, SpiritQualificationLow)
    PET_FIELD(int32_t, SpiritQualificationA)
    PET_FIELD(int8_t, MaxSkillNum)
    PET_FIELD(int16_t, SkillPlusPercent)
    PET_FIELD(std::string, DefaultPossessionEffect)
public:
    // The macro lines above end in a private section, so the `public:` before this is needed for
    // the constructors to be usable. The copy and move members are spelled out because the
    // declared destructor would otherwise suppress the implicit moves, and moving a pet would copy
    // its strings.
    AbstractPet() = default;
    AbstractPet(const AbstractPet&) = default;
    AbstractPet& operator=(const AbstractPet&) = default;
    AbstractPet(AbstractPet&&) = default;
    AbstractPet& operator=(AbstractPet&&) = default;
    // Virtual, so a Pet may be deleted through an AbstractPet pointer and still release its skill
    // list.
    virtual ~AbstractPet() = default;

    // Field changes name fields by id; other players' pets take none.
    virtual void setValue(int id, const std::vector<char>& bytes);
    // Stores the big-endian value in `bytes` through the setter of field `id`. An unknown id,
    // or a value shorter than the field, changes nothing; bytes past the value are ignored.
    virtual void setSelfValue(int id, const std::vector<char>& bytes);

    // Field ids past the last one the server names.
    static constexpr int kFieldIdCount = 47;
};

#undef PET_FIELD

// One pet of a player: the field record plus what the client keeps beside it. Copies are whole
// (strings and skill list included); screens that keep a pet past one call keep a copy or its id.
class Pet : public AbstractPet {
public:
    // Stays -1 until read or setId gives the pet an id, so -1 marks a record not yet tied to a
    // pet.
    int32_t id = -1;  // unique among one player's pets
    int32_t opaqueValue = 0;  // follows the name on the wire; kept, never shown
    // By slot: 0 to 6 fight skills, 7 on attach skills.
    std::vector<PetSkillPojo> skills;
    // This and the price are not part of what read decodes: a freshly read pet has false and 0
    // here. Code that replaces a pet with a newly read one must carry both over if they still
    // apply.
    bool onStall = false;
    int32_t stallPrice = 0;

    // Declared here and not among the macro fields, so it is out of reach through an AbstractPet
    // pointer and has no id in setSelfValue. Only read or a direct call to the setter changes it.
    virtual const int32_t& getGrowUpperLimit() const { return m_GrowUpperLimit; }
    virtual void setGrowUpperLimit(const int32_t& value) { m_GrowUpperLimit = value; }

    // The accessors from here on reach the public members above, so going through them or using
    // the member directly has the same effect.
    const int32_t& getId() const { return id; }
    void setId(const int32_t& value) { id = value; }
    const int32_t& getOpaqueValue() const { return opaqueValue; }
    void setOpaqueValue(const int32_t& value) { opaqueValue = value; }
    // Gives a reference to the live list, not a copy. It is valid only as long as the pet, and
    // references to single skills may dangle once setSkills replaces the contents.
    const std::vector<PetSkillPojo>& getSkills() const { return skills; }
    void setSkills(const std::vector<PetSkillPojo>& value) { skills = value; }
    const bool& getOnStall() const { return onStall; }
    // Changes the flag alone: the price keeps its last value when a pet leaves the stall, so check
    // the flag before using the price.
    void setOnStall(const bool& value) { onStall = value; }
    const int32_t& getStallPrice() const { return stallPrice; }
    void setStallPrice(const int32_t& value) { stallPrice = value; }

    // One pet in the wire form of the pet data answer, into a fresh record.
    static std::unique_ptr<Pet> read(ByteBuffer& in);

private:
    // With thousandths, a stored 1250 means 1.25; compare it with Grow directly, as both use the
    // same scale.
    int32_t m_GrowUpperLimit = 0;  // thousandths, as Grow
};

// The bodies stand outside the class but in a header, so `inline` is needed: without it, each
// source file including this would define them again and the link would fail.
inline PetSkillPojo PetSkillPojo::read(ByteBuffer& in)
{
    PetSkillPojo r;
    r.skillId = in.readInt32();
    r.skillLevel = in.readInt8();
    r.value = in.readInt16();
    r.lockFlag = in.readInt8();
    r.skillType = in.readInt8();
    r.name = in.readString();
    // The list must be taken here, right after the name, because the maximum level starts only
    // where the list ends.
    r.ids = readList<int32_t>(in);
    r.maxLevel = in.readInt8();
    r.requiredLevel = in.readInt16();
    r.nextRequiredLevel = in.readInt16();
    r.description = in.readString();
    r.nextDescription = in.readString();
    r.extraText = in.readString();
    return r;
}

// Follows read step for step apart from the id list. A field added to the skill's wire form has to
// go into both functions at the same place.
inline PetSkillPojo PetSkillPojo::readInfo(ByteBuffer& in)
{
    PetSkillPojo r;
    r.skillId = in.readInt32();
    r.skillLevel = in.readInt8();
    r.value = in.readInt16();
    r.lockFlag = in.readInt8();
    r.skillType = in.readInt8();
    r.name = in.readString();
    // Comes directly after the name in this form; `ids` keeps its default.
    r.maxLevel = in.readInt8();
    r.requiredLevel = in.readInt16();
    r.nextRequiredLevel = in.readInt16();
    r.description = in.readString();
    r.nextDescription = in.readString();
    r.extraText = in.readString();
    return r;
}

// Decodes into a new Pet, one read per statement, so the statement order is the wire order; reads
// joined in one call's argument list would have no fixed order. Perception, Loyalty, Intimacy,
// Tacit, LifeValue and MaxSkillNum are not taken here and stay 0 until setSelfValue brings them.
inline std::unique_ptr<Pet> Pet::read(ByteBuffer& in)
{
    auto r = std::make_unique<Pet>();
    r->setId(in.readInt32());
    r->setName(in.readString());
    r->setOpaqueValue(in.readInt32());
    r->setPetType(in.readInt8());
    // One signed byte on the wire though the field has 16 bits: the byte 0xFF becomes -1, not 255.
    r->setMonsterType(static_cast<int16_t>(in.readInt8()));
    r->setPloes(in.readInt8());
    r->setLevel(in.readInt16());
    r->setQualificationStar(in.readInt8());
    r->setAttkType(in.readInt8());
    r->setActionStatus(in.readInt8());
    r->setCarryTrainLimit(in.readInt16());
    // Grow and its limit travel side by side, but the first goes to the base record and the second
    // to Pet's own member.
    r->setGrow(in.readInt32());
    r->setGrowUpperLimit(in.readInt32());
    r->setPerceptionPlusPercent(in.readInt16());
    r->setCurAngry(in.readInt32());
    r->setTotalAngry(in.readInt32());
    r->setHp(in.readInt32());
    r->setTotalHp(in.readInt32());
    // The experience needed comes before the experience held, the reverse of the anger and hit
    // point pairs above, which send the current value first.
    r->setNextLevelExp(in.readInt32());
    r->setCurExp(in.readInt32());
    // High comes before low in both attack pairs.
    r->setPhyAtkHigh(in.readInt32());
    r->setPhyAtkLow(in.readInt32());
    r->setMagicAtkHigh(in.readInt32());
    r->setMagicAtkLow(in.readInt32());
    // From here the combat values are unsigned 16-bit and are widened to 32 bits: 40000 stays
    // 40000, where a signed read would give -25536. The same fields arrive as full 32-bit values
    // in setSelfValue, so the two decoders must not share a width.
    r->setPhyCrit(static_cast<int32_t>(in.readUInt16()));
    r->setMagicCrit(static_cast<int32_t>(in.readUInt16()));
    r->setPhyHit(static_cast<int32_t>(in.readUInt16()));
    r->setMagicHit(static_cast<int32_t>(in.readUInt16()));
    r->setPhyDef(static_cast<int32_t>(in.readUInt16()));
    r->setMagicDef(static_cast<int32_t>(in.readUInt16()));
    r->setPhyDodge(static_cast<int32_t>(in.readUInt16()));
    r->setMagicDodge(static_cast<int32_t>(in.readUInt16()));
    r->setFreeProPoint(in.readInt16());
    r->setStrength(static_cast<int32_t>(in.readUInt16()));
    r->setAgility(static_cast<int32_t>(in.readUInt16()));
    r->setIntelligence(static_cast<int32_t>(in.readUInt16()));
    r->setEndurance(static_cast<int32_t>(in.readUInt16()));
    r->setSpirit(static_cast<int32_t>(in.readUInt16()));
    // Each attribute sends its qualification as high, low, A and then the plain value, a different
    // order from the field list in AbstractPet.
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

// Pet inherits this empty body, so a change sent this way leaves a pet as it was; setSelfValue is
// the one that decodes.
inline void AbstractPet::setValue(int id, const std::vector<char>& bytes) {}

// Picks the field by id, and the id alone decides how many bytes are read. For id 11 the bytes 0,
// 0, 1, 44 set Hp to 300; with only three of them Hp keeps its old value.
inline void AbstractPet::setSelfValue(int id, const std::vector<char>& bytes)
{
    // Ids 0 to 46 pass. A new id needs both a case below and a higher kFieldIdCount, or it is
    // dropped here.
    if (id < 0 || id >= kFieldIdCount) {
        return;
    }
    ByteBuffer in;
    in.setInput(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // Each setter runs only when the whole value was there: a short block must not zero a field.
    auto i8 = [&](void (AbstractPet::*set)(const int8_t&)) { int8_t v = in.readInt8(); if (in.good()) (this->*set)(v); };
    // The pointer type ties the width to the field: passing a setter of a 32-bit field to i16 does
    // not compile. The call through the pointer is still virtual, so an override in a subclass
    // runs.
    auto i16 = [&](void (AbstractPet::*set)(const int16_t&)) { int16_t v = in.readInt16(); if (in.good()) (this->*set)(v); };
    auto i32 = [&](void (AbstractPet::*set)(const int32_t&)) { int32_t v = in.readInt32(); if (in.good()) (this->*set)(v); };
    switch (id) {
    // Strings and the bool have their own cases because the three helpers take only integer
    // setters.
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
        // Sent as a whole byte: 0 clears the flag and any other value sets it.
        int8_t v = in.readInt8();
        if (in.good()) setBound(v != 0);
        break;
    }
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
    // Here the order is plain value, attribute by attribute, then its qualification and its A
    // value; the high and low bounds have no id and change only with a full record or a direct
    // setter call.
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
    case 46: {
        std::string v = in.readString();
        if (in.good()) setDefaultPossessionEffect(v);
        break;
    }
    default: break;
    }
}
