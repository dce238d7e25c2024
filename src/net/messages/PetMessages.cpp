#include "net/messages/PetMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

PetSkillPojo PetSkillPojo::read(ByteBuffer& in)
{
    PetSkillPojo r;
    r.skillId = in.readInt32();
    r.skillLevel = in.readInt8();
    r.value = in.readInt16();
    r.lockFlag = in.readInt8();
    r.skillType = in.readInt8();
    r.name = in.readString();
    r.ids = readList<int32_t>(in);
    r.maxLevel = in.readInt8();
    r.requiredLevel = in.readInt16();
    r.nextRequiredLevel = in.readInt16();
    r.description = in.readString();
    r.nextDescription = in.readString();
    r.extraText = in.readString();
    return r;
}

PetSkillPojo PetSkillPojo::readInfo(ByteBuffer& in)
{
    PetSkillPojo r;
    r.skillId = in.readInt32();
    r.skillLevel = in.readInt8();
    r.value = in.readInt16();
    r.lockFlag = in.readInt8();
    r.skillType = in.readInt8();
    r.name = in.readString();
    r.maxLevel = in.readInt8();
    r.requiredLevel = in.readInt16();
    r.nextRequiredLevel = in.readInt16();
    r.description = in.readString();
    r.nextDescription = in.readString();
    r.extraText = in.readString();
    return r;
}

std::unique_ptr<SkillLevelUpData> SkillLevelUpData::read(ByteBuffer& in)
{
    auto r = std::make_unique<SkillLevelUpData>();
    r->firstKey = in.readInt8();
    r->secondKey = in.readInt8();
    r->value1 = in.readInt16();
    r->value2 = in.readInt32();
    r->value3 = in.readInt16();
    r->value4 = in.readInt32();
    return r;
}

std::unique_ptr<PetSuccinctOperation> PetSuccinctOperation::read(ByteBuffer& in)
{
    auto r = std::make_unique<PetSuccinctOperation>();
    r->articleId = in.readInt32();
    r->trainUpperBound = in.readInt16();
    r->order = in.readInt8();
    return r;
}

std::unique_ptr<Pet> Pet::read(ByteBuffer& in)
{
    auto r = std::make_unique<Pet>();
    r->setId(in.readInt32());
    r->setName(in.readString());
    r->setOpaqueValue(in.readInt32());
    r->setPetType(in.readInt8());
    r->setMonsterType(static_cast<int16_t>(in.readInt8()));
    r->setPloes(in.readInt8());
    r->setLevel(in.readInt16());
    r->setQualificationStar(in.readInt8());
    r->setAttkType(in.readInt8());
    r->setActionStatus(in.readInt8());
    r->setCarryTrainLimit(in.readInt16());
    r->setGrow(in.readInt32());
    r->setGrowUpperLimit(in.readInt32());
    r->setPerceptionPlusPercent(in.readInt16());
    r->setCurAngry(in.readInt32());
    r->setTotalAngry(in.readInt32());
    r->setHp(in.readInt32());
    r->setTotalHp(in.readInt32());
    r->setNextLevelExp(in.readInt32());
    r->setCurExp(in.readInt32());
    r->setPhyAtkHigh(in.readInt32());
    r->setPhyAtkLow(in.readInt32());
    r->setMagicAtkHigh(in.readInt32());
    r->setMagicAtkLow(in.readInt32());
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

void AbstractPet::setValue(int id, std::vector<char>& bytes) {}

void AbstractPet::setSelfValue(int id, std::vector<char>& bytes)
{
    if (id < 0 || id >= kFieldIdCount) {
        return;
    }
    ByteBuffer in;
    in.setInput(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // Each setter runs only when the whole value was there: a short block must not zero a field.
    auto i8 = [&](void (AbstractPet::*set)(const int8_t&)) { int8_t v = in.readInt8(); if (in.good()) (this->*set)(v); };
    auto i16 = [&](void (AbstractPet::*set)(const int16_t&)) { int16_t v = in.readInt16(); if (in.good()) (this->*set)(v); };
    auto i32 = [&](void (AbstractPet::*set)(const int32_t&)) { int32_t v = in.readInt32(); if (in.good()) (this->*set)(v); };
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

void EmptyMessageHandler::doHandle_PET_QUERY_ALL_RES(ByteBuffer& in)
{
    auto petIds = readList<int32_t>(in);
    handle_PET_QUERY_ALL_RES(petIds);
}

void EmptyMessageHandler::doHandle_PET_QUERY_DATA_RES(ByteBuffer& in)
{
    int8_t operation = in.readInt8();
    int32_t ownerId = in.readInt32();
    auto pets = readList<std::unique_ptr<Pet>>(in, Pet::read, 143);
    auto skills = readList<PetSkillPojo>(in, PetSkillPojo::read, 26);
    handle_PET_QUERY_DATA_RES(operation, ownerId, pets, skills);
}

void EmptyMessageHandler::doHandle_PET_CHANGE_REQ(ByteBuffer& in)
{
    int32_t petId = in.readInt32();
    auto changes = readList<std::unique_ptr<FieldChangeEvent>>(in, FieldChangeEvent::readSelf, 6);
    handle_PET_CHANGE_REQ(petId, changes);
}

void EmptyMessageHandler::doHandle_PET_OPERATION_RES(ByteBuffer& in)
{
    int32_t showPetId = in.readInt32();
    int32_t summonedPetId = in.readInt32();
    int32_t possessionPetId = in.readInt32();
    handle_PET_OPERATION_RES(showPetId, summonedPetId, possessionPetId);
}

void EmptyMessageHandler::doHandle_PET_RENAME_RES(ByteBuffer& in)
{
    int32_t petId = in.readInt32();
    std::string name = in.readString();
    handle_PET_RENAME_RES(petId, name);
}

void EmptyMessageHandler::doHandle_PET_AUTOFEED_SETTING_RES(ByteBuffer& in)
{
    int8_t automatic = in.readInt8();
    int8_t secondFlag = in.readInt8();
    int32_t percentage = in.readInt32();
    int8_t fourthFlag = in.readInt8();
    handle_PET_AUTOFEED_SETTING_RES(automatic, secondFlag, percentage, fourthFlag);
}

void EmptyMessageHandler::doHandle_PET_SET_ACTION_MODE_RES(ByteBuffer& in)
{
    int32_t petId = in.readInt32();
    int8_t mode = in.readInt8();
    handle_PET_SET_ACTION_MODE_RES(petId, mode);
}

void EmptyMessageHandler::doHandle_PET_SKILL_LEVELUP_DATA_RES(ByteBuffer& in)
{
    auto conditions = readList<std::unique_ptr<SkillLevelUpData>>(in, SkillLevelUpData::read, 14);
    handle_PET_SKILL_LEVELUP_DATA_RES(conditions);
}

void EmptyMessageHandler::doHandle_PET_NURTURE_RES(ByteBuffer& in)
{
    handle_PET_NURTURE_RES();
}

void EmptyMessageHandler::doHandle_PET_SKILL_NURTURE_RES(ByteBuffer& in)
{
    handle_PET_SKILL_NURTURE_RES();
}

void EmptyMessageHandler::doHandle_PET_REMOVE_NOTIFY_REQ(ByteBuffer& in)
{
    int32_t petId = in.readInt32();
    handle_PET_REMOVE_NOTIFY_REQ(petId);
}

void EmptyMessageHandler::doHandle_PET_SKILL_INFO_REQ(ByteBuffer& in)
{
    int32_t petId = in.readInt32();
    int8_t index = in.readInt8();
    auto skill = PetSkillPojo::readInfo(in);
    handle_PET_SKILL_INFO_REQ(petId, index, skill);
}

void EmptyMessageHandler::doHandle_PET_SKILL_LOCK_NOTIFY_REQ(ByteBuffer& in)
{
    int32_t petId = in.readInt32();
    int8_t index = in.readInt8();
    int8_t lockFlag = in.readInt8();
    handle_PET_SKILL_LOCK_NOTIFY_REQ(petId, index, lockFlag);
}

void EmptyMessageHandler::doHandle_PET_TRAIN_RULES_RES(ByteBuffer& in)
{
    auto rules = readList<std::unique_ptr<PetSuccinctOperation>>(in, PetSuccinctOperation::read, 7);
    handle_PET_TRAIN_RULES_RES(rules);
}
