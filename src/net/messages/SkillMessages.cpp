/*
 * Decodes skill definitions, skill panel entries, buffs and the broadcasts about skill use. A
 * skill is read in layers: the common head, for targeted kinds the range head on top of it, then
 * the fields of its own kind, and last the tail. ActiveSkillData::read collects seven lists, one
 * per kind, and the doHandle_ methods pass the decoded values to the matching handle_ method. The
 * order of the layers and lists is the wire layout, so neither can be rearranged on its own.
 */
#include "net/messages/SkillMessages.h"

#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"

// Has to run first on a new skill. With the five lists empty, each taking 4 bytes for its count,
// the size is 4 + 20 + 1 = 25 bytes.
void ActiveSkill::readCommonHead(ByteBuffer& in)
{
    setID(in.readInt32());
    setMpSpend(readList<int32_t>(in));
    setAngerSpend(readList<int32_t>(in));
    setPrepareTime(readList<int32_t>(in));
    setCdTime(readList<int32_t>(in));
    // The elements are int16, unlike the four int32 lists before it. Read as int32, a list of two
    // would take 8 bytes instead of 4 and shift the rest of the message.
    setEffectRange(readList<int16_t>(in));
    setMotionStyle(in.readInt8());
}

// Closes a skill of any kind, so fields of a new kind belong between the head and this call.
void ActiveSkill::readTail(ByteBuffer& in)
{
    setCtoa(readBool(in));
    setSkillEffectType(in.readInt8());
}

// Includes the common head, so a reader calls this or readCommonHead, not both. Its own part is
// two int8 and a list count, 1 + 1 + 4 = 6 bytes.
void RangeSkill::readRangeHead(ByteBuffer& in)
{
    readCommonHead(in);
    setSelectTargetType(in.readInt8());
    setTargetCamp(in.readInt8());
    setCastRange(readList<int16_t>(in));
}

// Uses the common head alone: a self skill is sent without target type, camp or cast range. This
// is why its smallest size starts from 25 and not from 31.
std::unique_ptr<SelfSkill> SelfSkill::read(ByteBuffer& in)
{
    auto skill = std::make_unique<SelfSkill>();
    skill->readCommonHead(in);
    skill->setEffectType(in.readString());
    skill->readTail(in);
    return skill;
}

std::unique_ptr<RangeSkill> RangeSkill::read(ByteBuffer& in)
{
    auto skill = std::make_unique<RangeSkill>();
    skill->readRangeHead(in);
    skill->readTail(in);
    return skill;
}

std::unique_ptr<VerticalEffectSkill> VerticalEffectSkill::read(ByteBuffer& in)
{
    auto skill = std::make_unique<VerticalEffectSkill>();
    skill->readRangeHead(in);
    skill->setEffectType(in.readString());
    skill->readTail(in);
    return skill;
}

std::unique_ptr<TrackEffectSkill> TrackEffectSkill::read(ByteBuffer& in)
{
    auto skill = std::make_unique<TrackEffectSkill>();
    skill->readRangeHead(in);
    skill->setEffectType(in.readString());
    skill->setSpeed(in.readInt32());
    skill->readTail(in);
    return skill;
}

// Between range head and tail come a string, the speed, a list and four int32. With no text and an
// empty list that is 2 + 4 + 4 + 16 = 26 bytes, the amount added to kRangeMin for this kind.
std::unique_ptr<LineEffectSkill> LineEffectSkill::read(ByteBuffer& in)
{
    auto skill = std::make_unique<LineEffectSkill>();
    skill->readRangeHead(in);
    skill->setEffectType(in.readString());
    skill->setSpeed(in.readInt32());
    skill->setNumber(readList<int32_t>(in));
    skill->setAngle(in.readInt32());
    skill->setHitType(in.readInt32());
    skill->setAttackHeight(in.readInt32());
    skill->setAttackWidth(in.readInt32());
    skill->readTail(in);
    return skill;
}

// Has no effect type string as the effect kinds do; its string is the teleport effect and comes
// after the two mode bytes, 1 + 1 + 2 = 4 bytes in all.
std::unique_ptr<ChangePositionSkill> ChangePositionSkill::read(ByteBuffer& in)
{
    auto skill = std::make_unique<ChangePositionSkill>();
    skill->readRangeHead(in);
    skill->setMoveMode(in.readInt8());
    skill->setAttackMotionStyle(in.readInt8());
    skill->setTeleportEffect(in.readString());
    skill->readTail(in);
    return skill;
}

std::unique_ptr<TargetChangePositionSkill> TargetChangePositionSkill::read(ByteBuffer& in)
{
    auto skill = std::make_unique<TargetChangePositionSkill>();
    skill->readRangeHead(in);
    skill->setMoveMode(in.readInt8());
    skill->readTail(in);
    return skill;
}

ActiveSkillData ActiveSkillData::read(ByteBuffer& in)
{
    // The common head takes 25 bytes, the range head 6 more, the tail 2.
    constexpr uint32_t kSelfMin = 25 + 2 + 2;
    // Comes to 33, the full size of a plain range skill. Other targeted kinds add their own
    // fields, so a change to a shared head or tail is made in these constants and not at each
    // list.
    constexpr uint32_t kRangeMin = 25 + 6 + 2;

    ActiveSkillData data;
    // Nothing in the bytes names the kind of a list; its position does. All seven lists are read
    // even when empty, and swapping two lines would decode one kind with the reader of another. An
    // entry here takes at least 33 + 2 = 35 bytes.
    data.verticalEffect = readList<std::unique_ptr<VerticalEffectSkill>>(in, VerticalEffectSkill::read, kRangeMin + 2);
    data.trackEffect = readList<std::unique_ptr<TrackEffectSkill>>(in, TrackEffectSkill::read, kRangeMin + 6);
    data.lineEffect = readList<std::unique_ptr<LineEffectSkill>>(in, LineEffectSkill::read, kRangeMin + 26);
    data.changePosition = readList<std::unique_ptr<ChangePositionSkill>>(in, ChangePositionSkill::read, kRangeMin + 4);
    data.targetChangePosition =
        readList<std::unique_ptr<TargetChangePositionSkill>>(in, TargetChangePositionSkill::read, kRangeMin + 1);
    data.range = readList<std::unique_ptr<RangeSkill>>(in, RangeSkill::read, kRangeMin);
    // Self skills come last and use their own base, 25 + 2 + 2 = 29, since they lack the range
    // head.
    data.self = readList<std::unique_ptr<SelfSkill>>(in, SelfSkill::read, kSelfMin);
    return data;
}

// Seven int32, four strings, two lists and two int8 make the smallest entry 28 + 8 + 8 + 2 = 46
// bytes, the size used for the panel list.
std::unique_ptr<SkillPanelInfoBean> SkillPanelInfoBean::read(ByteBuffer& in)
{
    auto bean = std::make_unique<SkillPanelInfoBean>();
    bean->skillId = in.readInt32();
    bean->skillName = in.readString();
    bean->value1 = in.readInt32();
    bean->value2 = in.readInt32();
    bean->value3 = in.readInt32();
    bean->text1 = in.readString();
    bean->text2 = in.readString();
    bean->text3 = in.readString();
    bean->value4 = in.readInt32();
    bean->list1 = readList<int32_t>(in);
    bean->list2 = readList<int32_t>(in);
    bean->value5 = in.readInt32();
    bean->value6 = in.readInt32();
    bean->byte1 = in.readInt8();
    bean->byte2 = in.readInt8();
    return bean;
}

// Used for a single added buff and for the list of a query. Without text a buff takes 8 + 2 + 8 +
// 1 + 2 = 21 bytes.
std::unique_ptr<Buff> Buff::read(ByteBuffer& in)
{
    auto buff = std::make_unique<Buff>();
    buff->setIid(in.readInt64());
    buff->setDescriptionId(in.readInt16());
    buff->setTime(in.readInt64());
    buff->setByte(in.readInt8());
    buff->setText(in.readString());
    return buff;
}

std::unique_ptr<BuffDescription> BuffDescription::read(ByteBuffer& in)
{
    auto description = std::make_unique<BuffDescription>();
    description->name = in.readString();
    description->text = in.readString();
    description->icon = in.readInt32();
    description->byte1 = in.readInt8();
    return description;
}

void EmptyMessageHandler::doHandle_QUERY_ACTIVE_SKILL_RES(ByteBuffer& in)
{
    int32_t skillCount = in.readInt32();
    int32_t buffCount = in.readInt32();
    handle_QUERY_ACTIVE_SKILL_RES(skillCount, buffCount);
}

void EmptyMessageHandler::doHandle_ACTIVE_SKILL_DATA_REQ(ByteBuffer& in)
{
    int32_t part = in.readInt32();
    int32_t partCount = in.readInt32();
    // One message holds one part of the skill data. Nothing is joined here, so the handler gets
    // part and partCount with it. The lists hold unique_ptr and can't be copied; skills the
    // handler leaves in them are destroyed on return.
    ActiveSkillData skills = ActiveSkillData::read(in);
    handle_ACTIVE_SKILL_DATA_REQ(part, partCount, skills);
}

void EmptyMessageHandler::doHandle_QUERY_SKILL_PANEL_INFO_RES(ByteBuffer& in)
{
    int16_t panel = in.readInt16();
    auto beans = readList<std::unique_ptr<SkillPanelInfoBean>>(in, SkillPanelInfoBean::read, 46);
    handle_QUERY_SKILL_PANEL_INFO_RES(panel, beans);
}

void EmptyMessageHandler::doHandle_TARGET_SKILL_BROADCAST_REQ(ByteBuffer& in)
{
    int8_t casterType = in.readInt8();
    int32_t casterId = in.readInt32();
    int8_t targetType = in.readInt8();
    // The id is read after a type byte, as for the caster, and the two travel together to the
    // handler.
    int32_t targetId = in.readInt32();
    int32_t value1 = in.readInt32();
    int32_t value2 = in.readInt32();
    int32_t skillId = in.readInt32();
    int32_t skillLevel = in.readInt32();
    handle_TARGET_SKILL_BROADCAST_REQ(casterType, casterId, targetType, targetId, value1, value2, skillId, skillLevel);
}

void EmptyMessageHandler::doHandle_SELF_SKILL_BROADCAST_REQ(ByteBuffer& in)
{
    int8_t casterType = in.readInt8();
    int32_t casterId = in.readInt32();
    int32_t skillId = in.readInt32();
    int32_t skillLevel = in.readInt32();
    handle_SELF_SKILL_BROADCAST_REQ(casterType, casterId, skillId, skillLevel);
}

void EmptyMessageHandler::doHandle_GROUND_SKILL_BROADCAST_REQ(ByteBuffer& in)
{
    int8_t byte1 = in.readInt8();
    int32_t value1 = in.readInt32();
    int32_t value2 = in.readInt32();
    int32_t value3 = in.readInt32();
    int32_t value4 = in.readInt32();
    int32_t value5 = in.readInt32();
    handle_GROUND_SKILL_BROADCAST_REQ(byte1, value1, value2, value3, value4, value5);
}

void EmptyMessageHandler::doHandle_SKILL_BREAK_REQ(ByteBuffer& in)
{
    int8_t casterType = in.readInt8();
    int32_t casterId = in.readInt32();
    int32_t value = in.readInt32();
    handle_SKILL_BREAK_REQ(casterType, casterId, value);
}

void EmptyMessageHandler::doHandle_TCP_SKILL_RESULT_REQ(ByteBuffer& in)
{
    int32_t value1 = in.readInt32();
    int32_t value2 = in.readInt32();
    int8_t roleType = in.readInt8();
    int32_t roleId = in.readInt32();
    int8_t targetType = in.readInt8();
    int32_t targetId = in.readInt32();
    int32_t x = in.readInt32();
    int32_t y = in.readInt32();
    handle_TCP_SKILL_RESULT_REQ(value1, value2, roleType, roleId, targetType, targetId, x, y);
}

void EmptyMessageHandler::doHandle_BUFF_ADD_REQ(ByteBuffer& in)
{
    // The pointer itself is passed on, not the record behind it. If the handler leaves the buff in
    // place, it is destroyed when this method returns.
    auto buff = Buff::read(in);
    handle_BUFF_ADD_REQ(buff);
}

void EmptyMessageHandler::doHandle_BUFF_REMOVE_REQ(ByteBuffer& in)
{
    int64_t iid = in.readInt64();
    int16_t value = in.readInt16();
    handle_BUFF_REMOVE_REQ(iid, value);
}

void EmptyMessageHandler::doHandle_BUFF_INFOMATION_RES(ByteBuffer& in)
{
    int16_t descriptionId = in.readInt16();
    // The description record has no id of its own, so the id read before it is the link to a
    // buff's DescriptionId and must be passed along.
    auto description = BuffDescription::read(in);
    handle_BUFF_INFOMATION_RES(descriptionId, description);
}

void EmptyMessageHandler::doHandle_BUFF_QUERY_RES(ByteBuffer& in)
{
    int8_t targetType = in.readInt8();
    int32_t targetId = in.readInt32();
    auto buffs = readList<std::unique_ptr<Buff>>(in, Buff::read, 21);
    handle_BUFF_QUERY_RES(targetType, targetId, buffs);
}

void EmptyMessageHandler::doHandle_ACTIVITY_SHORTCUT_REQ(ByteBuffer& in)
{
    int8_t open = in.readInt8();
    int32_t value = in.readInt32();
    handle_ACTIVITY_SHORTCUT_REQ(open, value);
}

void EmptyMessageHandler::doHandle_SET_POSITION_REQ(ByteBuffer& in)
{
    int8_t roleType = in.readInt8();
    int32_t roleId = in.readInt32();
    int32_t x = in.readInt32();
    int32_t y = in.readInt32();
    handle_SET_POSITION_REQ(roleType, roleId, x, y);
}

void EmptyMessageHandler::doHandle_NEXT_LOCATION_REQ(ByteBuffer& in)
{
    // Location is held by value, so there is no pointer to check or free.
    Location location = Location::read(in);
    handle_NEXT_LOCATION_REQ(location);
}
