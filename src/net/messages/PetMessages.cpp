/*
 * Decodes the bodies of the pet messages. A doHandle_ method reads its fields from the ByteBuffer
 * in wire order into locals and passes them to the handle_ method of the same name. Records that
 * repeat in a body have a static reader, which readList is given together with their smallest wire
 * size. The body carries no field names, so the order and width of the reads are the format: one
 * read too many or too few shifts all that follows.
 */
#include "net/messages/PetMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

std::unique_ptr<SkillLevelUpData> SkillLevelUpData::read(ByteBuffer& in)
{
    // The fields take 1+1+2+4+2+4 = 14 bytes, the size the list in PET_SKILL_LEVELUP_DATA_RES is
    // read with; change both together.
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

void EmptyMessageHandler::doHandle_PET_QUERY_ALL_RES(ByteBuffer& in)
{
    auto petIds = readList<int32_t>(in);
    handle_PET_QUERY_ALL_RES(petIds);
}

void EmptyMessageHandler::doHandle_PET_QUERY_DATA_RES(ByteBuffer& in)
{
    // Reads go into locals first because C++ leaves the evaluation order of call arguments open,
    // and the reads must follow the wire.
    int8_t operation = in.readInt8();
    int32_t ownerId = in.readInt32();
    auto pets = readList<std::unique_ptr<Pet>>(in, Pet::read, 143);
    auto skills = readList<PetSkillPojo>(in, PetSkillPojo::read, 26);
    handle_PET_QUERY_DATA_RES(operation, ownerId, pets, skills);
}

void EmptyMessageHandler::doHandle_PET_CHANGE_REQ(ByteBuffer& in)
{
    int32_t petId = in.readInt32();
    // These changes use the form without a role type and id, so petId tells whose they are. The 6
    // is two bytes plus the 4-byte length of an empty value.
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
    // No field is read; the message's arrival is all the handler learns.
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
    // A single skill is read with readInfo, not with the read used for the list in
    // PET_QUERY_DATA_RES, so a change to one form does not carry over to the other.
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
    // The 7 is 4+2+1: item id, upper bound and order.
    auto rules = readList<std::unique_ptr<PetSuccinctOperation>>(in, PetSuccinctOperation::read, 7);
    handle_PET_TRAIN_RULES_RES(rules);
}
