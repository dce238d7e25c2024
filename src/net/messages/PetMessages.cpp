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
    r->setPhyCrit(static_cast<int32_t>(in.readInt16()));
    r->setMagicCrit(static_cast<int32_t>(in.readInt16()));
    r->setPhyHit(static_cast<int32_t>(in.readInt16()));
    r->setMagicHit(static_cast<int32_t>(in.readInt16()));
    r->setPhyDef(static_cast<int32_t>(in.readInt16()));
    r->setMagicDef(static_cast<int32_t>(in.readInt16()));
    r->setPhyDodge(static_cast<int32_t>(in.readInt16()));
    r->setMagicDodge(static_cast<int32_t>(in.readInt16()));
    r->setFreeProPoint(in.readInt16());
    r->setStrength(static_cast<int32_t>(in.readInt16()));
    r->setAgility(static_cast<int32_t>(in.readInt16()));
    r->setIntelligence(static_cast<int32_t>(in.readInt16()));
    r->setEndurance(static_cast<int32_t>(in.readInt16()));
    r->setSpirit(static_cast<int32_t>(in.readInt16()));
    r->setStrengthQualificationHigh(static_cast<int32_t>(in.readInt16()));
    r->setStrengthQualificationLow(static_cast<int32_t>(in.readInt16()));
    r->setStrengthQualificationA(static_cast<int32_t>(in.readInt16()));
    r->setStrengthQualification(static_cast<int32_t>(in.readInt16()));
    r->setAgilityQualificationHigh(static_cast<int32_t>(in.readInt16()));
    r->setAgilityQualificationLow(static_cast<int32_t>(in.readInt16()));
    r->setAgilityQualificationA(static_cast<int32_t>(in.readInt16()));
    r->setAgilityQualification(static_cast<int32_t>(in.readInt16()));
    r->setIntelligenceQualificationHigh(static_cast<int32_t>(in.readInt16()));
    r->setIntelligenceQualificationLow(static_cast<int32_t>(in.readInt16()));
    r->setIntelligenceQualificationA(static_cast<int32_t>(in.readInt16()));
    r->setIntelligenceQualification(static_cast<int32_t>(in.readInt16()));
    r->setEnduranceQualificationHigh(static_cast<int32_t>(in.readInt16()));
    r->setEnduranceQualificationLow(static_cast<int32_t>(in.readInt16()));
    r->setEnduranceQualificationA(static_cast<int32_t>(in.readInt16()));
    r->setEnduranceQualification(static_cast<int32_t>(in.readInt16()));
    r->setSpiritQualificationHigh(static_cast<int32_t>(in.readInt16()));
    r->setSpiritQualificationLow(static_cast<int32_t>(in.readInt16()));
    r->setSpiritQualificationA(static_cast<int32_t>(in.readInt16()));
    r->setSpiritQualification(static_cast<int32_t>(in.readInt16()));
    r->setSkillPlusPercent(in.readInt16());
    r->setBound(readBool(in));
    r->setDefaultPossessionEffect(in.readString());
    return r;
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
