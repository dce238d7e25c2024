/*
 * Turns each decoded record type into text for the golden comparisons. Most overloads pass their
 * members to fields, which prints one brace group with commas, and nested lists and records go
 * back through the show overloads. A derived record prints its base group first and then a group
 * of its own, so its text reads {base}{own}. The order of arguments is the order in the expected
 * lines: swapping two of them breaks the tests even when the decoder is right.
 */
#include "Recorder.h"

namespace show_detail {

void show(std::ostream& os, const Career& r) { fields(os, r.firstText, r.secondText); }
void show(std::ostream& os, const RecruitStudentItem& r) { fields(os, r.playerId, r.name, r.byte1, r.text1, r.value1, r.byte2); }
void show(std::ostream& os, const Student& r) { fields(os, r.playerId, r.name, r.value1, r.text1, r.byte1, r.value2, r.byte2); }
void show(std::ostream& os, const FireStuInfo& r) { fields(os, r.value1, r.text1, r.text2); }
void show(std::ostream& os, const MentorInfo& r) { fields(os, r.value1, r.value2, r.value3, r.value4, r.value5, r.value6); }
void show(std::ostream& os, const FriendPojo& r)
{
    fields(os, r.playerId, r.name, r.byte1, r.value1, r.value2, r.text1, r.text2, r.value3, r.byte2);
}
// lowByte is what remains of an int64 on the wire, so it prints as a signed byte, for example -17.
void show(std::ostream& os, const BlackPojo& r)
{
    fields(os, r.playerId, r.name, r.byte1, r.value1, r.value2, r.text1, r.lowByte, r.byte2);
}
// avatar holds raw bytes; those outside printable ASCII come out as \xNN, so a two-byte avatar can
// read "\x01\x00".
void show(std::ostream& os, const PlayerInfoVo& r)
{
    fields(os, r.playerId, r.name, r.career, r.value1, r.value2, r.text1, r.text2, r.byte1, r.text3, r.value3,
           r.value4, r.text4, r.sex, r.avatar);
}
void show(std::ostream& os, const ChatMsg& r)
{
    fields(os, r.getChannel(), r.getSenderId(), r.getSenderName(), r.getContent(), r.getTargetId(), r.getSendHeadId(),
           r.getVipLevel());
}
// Serves both voice broadcasts. The one without sound leaves text2 and voiceData empty, and they
// still print as "","" so the positions of later fields do not shift.
void show(std::ostream& os, const VoiceMessage& r)
{
    fields(os, r.soundId, r.channel, r.senderId, r.senderName, r.text2, r.voiceData, r.text3, r.byte1, r.value1,
           r.byte2, r.vipLevel);
}
void show(std::ostream& os, const PlayerBaseInfoPojo& r)
{
    fields(os, r.getPlayerId(), r.getName(), r.getCareer(), r.getSex(), r.getLevel(), r.getAvatar(), r.getMapShowName());
}
void show(std::ostream& os, const OpRes& r) { fields(os, r.result, r.message); }
void show(std::ostream& os, const Location& r) { fields(os, r.mapName, r.x, r.y); }
// transportList is passed like any other field, so its own text nests inside the NPC's braces.
void show(std::ostream& os, const ClientNPC& r)
{
    fields(os, r.id, r.secondNumber, r.titlePair, r.headName, r.name, r.furtherText, r.firstFlag, r.appearance,
           r.hideQuestMark, r.x, r.y, r.secondFlag, r.transportList);
}
// Every field, in the order of the field list.
void show(std::ostream& os, const PlayerBattleAgent& r)
{
    os << '{';
    // Zero only for the first field, which is how the separator is left out before it.
    int i = 0;
// The shift binds tighter than the comma operator, so the separator is written before the value. A
// field added to the definition list shows up here by itself, and the expected lines must then
// grow with it.
#define FIELD(TYPE, NAME) os << (i++ ? "," : ""), show(os, r.get##NAME());
#include "net/messages/PlayerBattleAgentFields.def"
#undef FIELD
    os << '}';
}
void show(std::ostream& os, const FieldChangeEvent& r) { fields(os, r.roleType, r.roleId, r.attributeId, r.secondByte, r.value); }
void show(std::ostream& os, const MoveTrace4Client& r)
{
    fields(os, r.roleType, r.roleId, r.startTime, r.arrivalTime, r.segmentLengths, r.xs, r.ys);
}
void show(std::ostream& os, const EntitySummoned& r)
{
    fields(os, r.value1, r.byte1, r.value2, r.value3, r.values, r.list1, r.list2);
}
// The text of a plain monster, and also the first group of the three kinds built on it below; a
// field added here changes the expected lines of all four.
void show(std::ostream& os, const Monster& r)
{
    fields(os, r.getId(), r.getName(), r.getMonsterType(), r.getMonsterQuailty(), r.getPoliticalCamp(), r.getLevel(),
           r.getCreateSystem(), r.getCreatePlayerID(), r.getPropMark(), r.getDead(), r.getAura(), r.getEncloseEffect(),
           r.getHeadEffect(), r.getHp(), r.getTotalHP(), r.getX(), r.getY(), r.getDirection(), r.getIgnition(),
           r.getSilence(), r.getDizz(), r.getHorde(), r.getAccelerate(), r.getDecelerate(), r.getBuffFlag(),
           r.getHateTargetName());
}
void show(std::ostream& os, const SummonedMonster& r)
{
    // The cast picks the Monster overload. Without it this call would choose the SummonedMonster
    // overload again and recurse without end.
    show(os, static_cast<const Monster&>(r));
    fields(os, r.ownByte, r.ownerId, r.ownText);
}
void show(std::ostream& os, const SoulMonster& r)
{
    show(os, static_cast<const Monster&>(r));
    fields(os, r.ownText);
}
void show(std::ostream& os, const DartCar& r)
{
    show(os, static_cast<const Monster&>(r));
    fields(os, r.ownText, r.ownByte, r.ownValue1, r.ownValue2);
}
// Ten lists in one group: seven of records or ids for what appeared, then left, and the traces
// last. With nothing in any of them the text is {[],[],[],[],[],[],[],[],[],[]}.
void show(std::ostream& os, const AroundChange& r)
{
    fields(os, r.players, r.monsters, r.summonedMonsters, r.soulMonsters, r.summonedEntities, r.dartCars,
           r.leftPlayerIds, r.leftMonsterIds, r.thirdIds, r.traces);
}
// Also the first group of useable and equipment articles. Members their messages do not send, such
// as the number list, still take a place as [] or "".
void show(std::ostream& os, const Article& r)
{
    fields(os, r.getId(), r.getType(), r.getIcon(), r.getColorType(), r.getName(), r.getInputNum(),
           r.getMaterial(), r.getArticleType(), r.getSellPrice(), r.getUserInterface(), r.getExtraValue());
}
void show(std::ostream& os, const UseableArticle& r)
{
    show(os, static_cast<const Article&>(r));
    fields(os, r.getUseLevel(), r.getUseText(), r.getCoolDown());
}
// The use level, part and extra byte form the second group, as in {-3,4,1}.
void show(std::ostream& os, const EquipArticle& r)
{
    show(os, static_cast<const Article&>(r));
    fields(os, r.getUseLevel(), r.getPart(), r.getExtraByte());
}
void show(std::ostream& os, const Item& r)
{
    fields(os, r.itemId, r.articleId, r.binding, r.count, r.useTime, r.state, r.description);
}
// The description belongs to the base group, so it is printed before the four equipment values
// although the message sends it after them.
void show(std::ostream& os, const EquipItem& r)
{
    show(os, static_cast<const Item&>(r));
    fields(os, r.strengthenLevel, r.extraValue, r.starSlots, r.emptyStars);
}
void show(std::ostream& os, const DropItem& r)
{
    fields(os, r.getCid(), r.getIndexOfContainer(), r.getShowName(), r.getArticleId(), r.getIcon(), r.getColorType(),
           r.getLittleColorType(), r.getPickupMode(), r.getClearTime(), r.getRollPointTime(), r.getDescription(),
           r.getCopyright());
}

namespace {

// Prints the group shared by all skill kinds. Having its own name, it can be called with any
// derived skill without a cast and without recursing into that skill's show overload.
void showActive(std::ostream& os, const ActiveSkill& r)
{
    fields(os, r.getID(), r.getIsPassive(), r.getMpSpend(), r.getAngerSpend(), r.getPrepareTime(), r.getCdTime(),
           r.getEffectRange(), r.getMotionStyle(), r.getEffectType(), r.getCtoa(), r.getSkillEffectType());
}

// Adds the targeting group, so every kind except the self skill starts with two brace groups.
void showRange(std::ostream& os, const RangeSkill& r)
{
    showActive(os, r);
    fields(os, r.getSelectTargetType(), r.getTargetCamp(), r.getCastRange());
}

} // namespace

void show(std::ostream& os, const SelfSkill& r) { showActive(os, r); }
void show(std::ostream& os, const RangeSkill& r) { showRange(os, r); }
// This kind prints nothing beyond the range groups, so its text has the same shape as a plain
// range skill; only its place in ActiveSkillData tells the two apart.
void show(std::ostream& os, const VerticalEffectSkill& r) { showRange(os, r); }
void show(std::ostream& os, const TrackEffectSkill& r)
{
    showRange(os, r);
    fields(os, r.getSpeed());
}
// Gives three groups: the shared one, the targeting one and these six values, for example
// {400,[3],45,1,80,20}.
void show(std::ostream& os, const LineEffectSkill& r)
{
    showRange(os, r);
    fields(os, r.getSpeed(), r.getNumber(), r.getAngle(), r.getHitType(), r.getAttackHeight(), r.getAttackWidth());
}
void show(std::ostream& os, const ChangePositionSkill& r)
{
    showRange(os, r);
    fields(os, r.getMoveMode(), r.getAttackMotionStyle(), r.getTeleportEffect());
}
void show(std::ostream& os, const TargetChangePositionSkill& r)
{
    showRange(os, r);
    fields(os, r.getMoveMode());
}
// The seven lists follow the order of the message, which puts plain range and self skills last.
// The kind is not written anywhere in the text, so this order is the only sign of it.
void show(std::ostream& os, const ActiveSkillData& r)
{
    fields(os, r.verticalEffect, r.trackEffect, r.lineEffect, r.changePosition, r.targetChangePosition, r.range, r.self);
}
void show(std::ostream& os, const SkillPanelInfoBean& r)
{
    fields(os, r.skillId, r.skillName, r.value1, r.value2, r.value3, r.text1, r.text2, r.text3, r.value4, r.list1,
           r.list2, r.value5, r.value6, r.byte1, r.byte2);
}
// The target pair is the last two values; it prints -1,-1 until something sets a target.
void show(std::ostream& os, const Buff& r)
{
    fields(os, r.getIid(), r.getDescriptionId(), r.getTime(), r.getByte(), r.getText(), r.getTargetId(), r.getTargetType());
}
void show(std::ostream& os, const BuffDescription& r) { fields(os, r.name, r.text, r.icon, r.byte1); }
void show(std::ostream& os, const ServerWindowTemplate& r) { fields(os, r.firstText, r.secondText); }
void show(std::ostream& os, const NpcQuestInfo& r) { fields(os, r.questId, r.questName, r.questState); }
void show(std::ostream& os, const Option& r) { fields(os, r.value1, r.value2, r.text, r.value3, r.value4, r.texts); }
void show(std::ostream& os, const GangPojo& r)
{
    fields(os, r.getId(), r.getName(), r.getSecondName(), r.getShortValue(), r.getValue1(), r.getValue2(),
           r.getValue3(), r.getGangText(), r.getSecondGangText(), r.getLongValue());
}
void show(std::ostream& os, const GangMemberPojo& r)
{
    fields(os, r.memberId, r.name, r.byte1, r.value1, r.value2, r.value3, r.post, r.value4, r.permission, r.byte2,
           r.byte3);
}
void show(std::ostream& os, const JoinRequest& r) { fields(os, r.playerId, r.name, r.byte1, r.value1, r.text1, r.text2); }
void show(std::ostream& os, const QuestCurProcess& r)
{
    fields(os, r.conditionKey, r.excutePos, r.curNum, r.totalNum, r.text1, r.text2);
}
void show(std::ostream& os, const NpcState& r) { fields(os, r.npcId, r.state); }
// goals, awards and cycleInfo are passed on whole, so their text nests inside the quest's group.
void show(std::ostream& os, const QuestInfo& r)
{
    fields(os, r.questId, r.questType, r.name, r.state, r.acceptNpc, r.deliverNpc, r.acceptPlace, r.deliverPlace,
           r.midNpc, r.midPlace, r.goals, r.acceptText, r.description, r.unCompleteText, r.completeText, r.awards,
           r.cycleInfo);
}

} // namespace show_detail
