/*
 * Gives each record type the text form that the decoder tests compare with their expected strings.
 * A show overload hands a record's values to fields in a fixed order, and the result reads like
 * {1,"A",2,3,4,5}. That order is a contract with the tests: adding, dropping or moving a value
 * here changes the expected string of each message that carries the record. Values a message does
 * not send are printed too, as 0, "" or [], so a decoder that fills the wrong slot is noticed.
 */
#include "Recorder2.h"

namespace show2 {

// Several gang messages share this record and fill different parts of it, so all 18 slots print
// each time. GET_GANG1_DETAIL_INFO_RES puts 100, 200, 300 and 400 in the four gold and prosperity
// slots, and the last two stay 0. The battle score list leaves those four at 0 and fills the last
// two with 7 and 8.
void show(std::ostream& os, const GangPojo& r)
{
    fields(os, r.getId(), r.getName(), r.getSecondName(), r.getShortValue(), r.getValue1(), r.getValue2(), r.getValue3(),
           r.getGangText(), r.getSecondGangText(), r.getLongValue(), r.getMemberNum(), r.getMaxMemberNum(),
           r.getGoldCoin(), r.getNextLevelNeedGoldcoin(), r.getProsperValue(), r.getNextLevelNeedProsperValue(),
           r.getWeekScore(), r.getFightPower());
}
// Not in wire order: the member list sends prosperValue before value2 and online before byte2, but
// both print at the end. A body with 100, 6, 7, 1, 2, 3 after value1 ends as 6,0,0,7,0,2,3,100,1.
void show(std::ostream& os, const GangMemberPojo& r)
{
    fields(os, r.memberId, r.name, r.byte1, r.value1, r.value2, r.value3, r.post, r.value4, r.permission, r.byte2,
           r.byte3, r.prosperValue, r.online);
}
// The apply list sends one text, so text2 prints as "" after it: {5,"A",1,30,"hi",""}.
void show(std::ostream& os, const JoinRequest& r) { fields(os, r.playerId, r.name, r.byte1, r.value1, r.text1, r.text2); }
// The value is raw bytes. Building a string from the iterator range keeps zero bytes, so 00 05
// prints as "\x00\x05" and readable bytes print as plain text, such as "Mo".
void show(std::ostream& os, const FieldChangeEvent& r) { fields(os, r.attributeId, r.secondByte, std::string(r.value.begin(), r.value.end())); }
void show(std::ostream& os, const PlayerBaseInfoPojo& r)
{
    // The around-players list leaves sex, avatar and map name unset, so its level 30 is followed
    // by two empty texts and then the train value.
    fields(os, r.getPlayerId(), r.getName(), r.getCareer(), r.getSex(), r.getLevel(), r.getAvatar(), r.getMapShowName(),
           r.getTrainValue());
}
void show(std::ostream& os, const OpRes& r) { fields(os, r.result, r.message); }
// In wire order.
void show(std::ostream& os, const ClientTradeItem& r) { fields(os, r.type, r.key, r.value, r.iconId, r.text); }
// The pet's identity and a few fields; every setter of the wire form has its own test.
void show(std::ostream& os, const Pet& r)
{
    // Bound prints as 1, not as true. The skills of PET_QUERY_DATA_RES travel in a list of their
    // own, so this last slot is [] there.
    fields(os, r.getId(), r.getName(), r.getOpaqueValue(), r.getLevel(), r.getGrowUpperLimit(), r.getBound(),
           r.getDefaultPossessionEffect(), r.getSkills());
}
// The second slot has no value in the GET_VIP_INFO_RES body: level 1, needed amount 2 and text d
// print as {1,0,2,"d",[]}.
void show(std::ostream& os, const VIPInfo& r)
{
    fields(os, r.getVipLevel(), r.getIsMaxVipLevel(), r.getNeededGlodingot(), r.getDescription(), r.getVipFuncs());
}
// Serves both the skill list of a pet query and the single skill update. The update carries no
// ids, so that slot prints as [] between the name and the maximum level.
void show(std::ostream& os, const PetSkillPojo& r)
{
    fields(os, r.skillId, r.skillLevel, r.value, r.lockFlag, r.skillType, r.name, r.ids, r.maxLevel,
           r.requiredLevel, r.nextRequiredLevel, r.description, r.nextDescription, r.extraText);
}
void show(std::ostream& os, const SkillLevelUpData& r) { fields(os, r.firstKey, r.secondKey, r.value1, r.value2, r.value3, r.value4); }
void show(std::ostream& os, const PetSuccinctOperation& r) { fields(os, r.articleId, r.trainUpperBound, r.order); }
void show(std::ostream& os, const OutfitEnhanceData& r) { fields(os, r.value1, r.value2, r.value3, r.value4); }
// The text holds no type name, so this record and the refining one below look alike. In
// QUERY_ENHANCE_DATA_RES, {5,6,[7,8]} and {9,10,[]} are told apart by their list's position alone.
void show(std::ostream& os, const EquipmentRebuildData& r) { fields(os, r.value1, r.value2, r.values); }
void show(std::ostream& os, const EquipmentRefiningData& r) { fields(os, r.value1, r.value2, r.values); }
void show(std::ostream& os, const EquipResolveData& r) { fields(os, r.value1, r.value2, r.value3, r.value4); }
void show(std::ostream& os, const GameCommodity& r)
{
    fields(os, r.commodityId, r.articleId, r.name, r.simpleRes, r.count, r.realPrice, r.currencyType, r.activity,
           r.limitCount, r.num, r.colorType, r.markFlag);
}
// value2 prints last, well apart from value, so the two are easy to mix up in an expected string.
void show(std::ostream& os, const StallItem& r)
{
    fields(os, r.id, r.value, r.price, r.count, r.name, r.typeValue, r.flag, r.text,
           r.level, r.growValue, r.value2);
}
void show(std::ostream& os, const PlayerStoreCount& r)
{
    fields(os, r.ownerText, r.shopId, r.shopName, r.secondText, r.longValue, r.thirdText, r.value1, r.value2,
           r.fourthText, r.valueA, r.valueB, r.valueC, r.valueD, r.valueE, r.valueF);
}
void show(std::ostream& os, const RealItemCommodity& r) { fields(os, r.itemId, r.price); }
// mailId prints fourth, although it is the first text of each record in the mail list body.
void show(std::ostream& os, const ClientMail& r)
{
    fields(os, r.receiver, r.title, r.content, r.mailId, r.senderName, r.readFlag, r.annexState, r.sendTime,
           r.extra, r.hasInfo);
}
// The two unused fields are printed like the rest, so an expected string needs a place for them.
void show(std::ostream& os, const Welfare& r)
{
    fields(os, r.type, r.name, r.title, r.unusedByte, r.unusedText, r.description, r.iconId, r.itemIds,
           r.itemCounts, r.fallbackIconIds, r.state);
}
void show(std::ostream& os, const TriggerEventInfo& r) { fields(os, r.getId(), r.getGuideType(), r.getTriggerType(), r.getTriggerKey(), r.getTriggerValue(), r.getTriggerTalk(), r.getStepCount()); }
// Buy and sell orders print in the same shape, so a mix-up between the two lists shows only
// through their values.
void show(std::ostream& os, const BourseBuyOrder& r) { fields(os, r.valueA, r.valueB, r.orderId, r.valueC); }
void show(std::ostream& os, const BourseSellOrder& r) { fields(os, r.valueA, r.valueB, r.orderId, r.valueC); }
void show(std::ostream& os, const SellOrder& r) { fields(os, r.orderId, r.value1, r.value2); }
void show(std::ostream& os, const ArticleElement& r) { fields(os, r.value1, r.value2, r.value3); }
void show(std::ostream& os, const PlayerTitle& r) { fields(os, r.titleId); }
void show(std::ostream& os, const TitleData& r)
{
    fields(os, r.flag, r.titleId, r.name, r.value1, r.value2, r.description, r.obtainRule, r.category,
           r.image, r.extra, r.colour);
}
void show(std::ostream& os, const RankStructA& r) { fields(os, r.name, r.subRanks); }
void show(std::ostream& os, const RankShowInfo& r) { fields(os, r.value1, r.name, r.value2, r.text1, r.value3, r.text2); }
void show(std::ostream& os, const PersonalRankInfo& r) { fields(os, r.text, r.value); }
void show(std::ostream& os, const TQHJLevelInfo& r) { fields(os, r.value1, r.text, r.value2); }
void show(std::ostream& os, const BattleInfo& r) { fields(os, r.text1, r.text2, r.text3, r.value); }
void show(std::ostream& os, const InstancePassportGroup& r) { fields(os, r.value1, r.text, r.value2); }
void show(std::ostream& os, const InstancePassport& r) { fields(os, r.id, r.name, r.value1, r.value2, r.value3, r.value4, r.value5); }
void show(std::ostream& os, const InstanceTeamInfo& r) { fields(os, r.text, r.value1, r.value2, r.value3, r.value4, r.value5); }
void show(std::ostream& os, const AwardItem& r) { fields(os, r.value1, r.value2, r.value3, r.value4); }
void show(std::ostream& os, const VipBaseFunction& r) { fields(os, r.name, r.text1, r.value, r.text2); }
void show(std::ostream& os, const PlayerCurVipRecord& r) { fields(os, r.funcName, r.timesUsed); }
void show(std::ostream& os, const RechargeItem& r)
{
    fields(os, r.text1, r.text2, r.text3, r.value1, r.value2, r.value3, r.value4, r.text4,
           r.text5, r.text6);
}
void show(std::ostream& os, const PlayerRechargeOrderInfo& r) { fields(os, r.orderText, r.value1, r.value2, r.value3, r.value4, r.time); }
void show(std::ostream& os, const DynamicMenuFunction& r) { fields(os, r.functionId, r.name, r.value1, r.value2); }
void show(std::ostream& os, const ActiveResTypeData& r) { fields(os, r.typeId, r.text1, r.text2, r.text3, r.text4, r.text5, r.text6); }
// The id and name come first on the wire but print seventh and eighth. A record with id 5 and name
// A whose next count is too large prints as {"",0,0,0,0,0,5,"A",[],[],[],[]}.
void show(std::ostream& os, const ActiveResData& r)
{
    fields(os, r.getProcess(), r.getState(), r.getActiveTypeId(), r.getVipLevel(), r.getTimes(), r.getLeftCount(), r.getActiveId(), r.getName(),
           r.getValues(), r.getTexts(), r.getFirstAwards(), r.getSecondAwards());
}
void show(std::ostream& os, const ActivityCodeInfo& r) { fields(os, r.id, r.name, r.list1, r.list2, r.list3); }
void show(std::ostream& os, const AmassExpData& r) { fields(os, r.value1, r.value2, r.value3, r.value4, r.value5); }
void show(std::ostream& os, const ActivityData& r) { fields(os, r.getActivityId(), r.getValue1(), r.getValue2(), r.getValue3(), r.getValue4(), r.getCurFinishCount(), r.getAllFinishCount(), r.getConsumePower()); }
void show(std::ostream& os, const WorldBossRuntimeData& r)
{
    fields(os, r.text1, r.text2, r.value1, r.value2, r.value3, r.value4, r.text3, r.text4,
           r.text5, r.value5, r.value6, r.values);
}
// extraValue stands before value9, so it is the last but one in the text.
void show(std::ostream& os, const ActivityComodity& r)
{
    fields(os, r.value1, r.value2, r.text, r.value3, r.value4, r.value5, r.value6, r.value7,
           r.value8, r.extraValue, r.value9);
}
void show(std::ostream& os, const EggContent& r) { fields(os, r.value1, r.value2, r.value3, r.value4, r.value5, r.value6); }
// The signup and score lists send just the name, which leaves nine zeros after it; the detail list
// fills them all.
void show(std::ostream& os, const GangBattlePassport& r)
{
    fields(os, r.gangName, r.value1, r.value2, r.value3, r.value4, r.value5, r.value6, r.value7,
           r.value8, r.value9);
}
// The two texts are split by value1, as on the wire: {"a",1,"b",2,3,4,5}.
void show(std::ostream& os, const PlayerGangBattleInstancePassport& r) { fields(os, r.text1, r.value1, r.text2, r.value2, r.value3, r.value4, r.value5); }
// The rank list has no valueB, so 3 and 4 print as 3,0,4, while the competition info list fills
// all three.
void show(std::ostream& os, const PlayerCompetitionRankPojo& r) { fields(os, r.playerId, r.name, r.value, r.valueA, r.valueB, r.valueC); }
void show(std::ostream& os, const PlayerCompetitionRecordPojo& r) { fields(os, r.name, r.value1, r.value2, r.value3, r.value4, r.value5); }
// The result notice prints this record bare, and the win info prints it inside a list.
void show(std::ostream& os, const YunDartReward& r) { fields(os, r.value1, r.value2, r.value3, r.value4, r.value5); }
// The byte comes before the id, as it does on the wire: {1,5} is member 5 with value 1.
void show(std::ostream& os, const EnemyMember& r) { fields(os, r.value, r.id); }
void show(std::ostream& os, const MonsterPointInfo& r) { fields(os, r.name, r.value1, r.value2, r.value3); }

} // namespace show2
