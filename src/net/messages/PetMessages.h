#pragma once

#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// One pet skill; a skill id of 0 or less is an empty slot. The id list comes only with the pet data.
struct PetSkillPojo {
    int32_t skillId = 0;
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
    std::string extraText;

    static PetSkillPojo read(ByteBuffer& in);
    static PetSkillPojo readInfo(ByteBuffer& in);
};

// One skill level-up condition, found by its two keys.
struct SkillLevelUpData {
    int8_t firstKey = 0;
    int8_t secondKey = 0;
    int16_t value1 = 0;
    int32_t value2 = 0;
    int16_t value3 = 0;
    int32_t value4 = 0;

    static std::unique_ptr<SkillLevelUpData> read(ByteBuffer& in);
};

// One training rule: the item to use up to a training value.
struct PetSuccinctOperation {
    int32_t articleId = 0;
    int16_t trainUpperBound = 0;
    int8_t order = 0;

    static std::unique_ptr<PetSuccinctOperation> read(ByteBuffer& in);
};

// The generated field record of a pet; every number starts at 0.
class AbstractPet {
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
    RECORD_FIELD(int32_t, Id)
    RECORD_FIELD(int32_t, OpaqueValue)
    RECORD_FIELD(std::vector<PetSkillPojo>, Skills)
    RECORD_FIELD(bool, OnStall)
    RECORD_FIELD(int32_t, StallPrice)
    RECORD_FIELD(int32_t, GrowUpperLimit)
public:
    Pet() { setId(-1); }
    static std::unique_ptr<Pet> read(ByteBuffer& in);
};
