// The data record of a player, the hero included: the full record comes from the protocol
// decoders, single fields then change by attribute id (`setValue` for the public ids every
// nearby client gets, `setSelfValue` for the private ids only the hero's own client gets).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "net/records/FleshBlood.h"

// Every member in slot order. "Bytes" members are std::string holding the value as it came.
#define ABSTRACT_PLAYER_FIELDS(F)                                                                  \
    F(int32_t, BuffFlag) F(std::string, Name) F(int8_t, Career) F(int8_t, Sex) F(int8_t, PoliticalCamp) \
    F(int8_t, Camp) F(int16_t, Level) F(int64_t, Exp) F(int64_t, NextLevelExp) F(bool, Dead)             \
    F(int32_t, GoldcoinStorage) F(int32_t, Goldcoin) F(int32_t, GoldcoinBill) F(int32_t, BindGoldcoin)   \
    F(int32_t, Goldingot) F(int32_t, GoldingotBind) F(int32_t, GoldingotBill) F(int16_t, CurPower)       \
    F(int16_t, MaxPower) F(int16_t, TrainValue) F(int32_t, KarmaPoint) F(int32_t, KarmaNote)             \
    F(int16_t, AmbitPoint) F(int32_t, GongXunValue) F(int32_t, MaxGongxunValue) F(int16_t, TrainLevel)   \
    F(int32_t, GangAttribute) F(int32_t, ShiMenAttribute) F(int32_t, GuanFuAttribute) F(int16_t, GuanZhi) \
    F(int32_t, BiaoJuWeiWang) F(int32_t, BiaoJuShengWang) F(bool, Transform) F(int8_t, TransformType)    \
    F(int8_t, State) F(int8_t, Horse) F(std::string, Avatar) F(int8_t, Aura) F(int8_t, EncloseEffect)    \
    F(int8_t, EnhanceEffect) F(int8_t, HeadEffect) F(int8_t, Wing) F(bool, Horde) F(bool, Accelerate)    \
    F(bool, Decelerate) F(bool, Dizz) F(bool, Silence) F(bool, Ignition) F(int8_t, MpConsumptionRate)    \
    F(int32_t, Hp) F(int32_t, Mp) F(int32_t, TotalHP) F(int32_t, TotalMP) F(int16_t, HpRecoverBase)      \
    F(int16_t, MpRecoverBase) F(int32_t, CurAnger) F(int32_t, MaxAnger) F(int16_t, Speed)                \
    F(int16_t, Strength) F(int16_t, Spellpower) F(int16_t, Dexterity) F(int16_t, Endurance)              \
    F(int16_t, Spirit) F(int16_t, PhyAtkSpeed) F(int16_t, MagicAtkSpeed) F(int32_t, PhyAtkLow)           \
    F(int32_t, MagicAtkLow) F(int32_t, PhyAtkHigh) F(int32_t, MagicAtkHigh) F(int32_t, PhyDef)           \
    F(int32_t, MagicDef) F(int32_t, PhyHit) F(int32_t, MagicHit) F(int32_t, PhyDodge)                    \
    F(int32_t, MagicDodge) F(int16_t, PhyCrit) F(int16_t, MagicCrit) F(int16_t, PhyUnCrit)               \
    F(int16_t, MagicUnCrit) F(int16_t, IceAtk) F(int16_t, IceDef) F(int16_t, IceUnDef) F(int16_t, FireAtk) \
    F(int16_t, FireDef) F(int16_t, FireUnDef) F(int16_t, WindAtk) F(int16_t, WindDef)                    \
    F(int16_t, WindUnDef) F(int16_t, ShockAtk) F(int16_t, ShockDef) F(int16_t, ShockUnDef)               \
    F(int16_t, DizzAtk) F(int16_t, DizzUnAtk) F(int16_t, DizzDef) F(int16_t, DizzUnDef)                  \
    F(int16_t, HordeAtk) F(int16_t, HordeUnAtk) F(int16_t, HordeDef) F(int16_t, HordeUnDef)              \
    F(int16_t, SilenceAtk) F(int16_t, SilenceUnAtk) F(int16_t, SilenceDef) F(int16_t, SilenceUnDef)      \
    F(int16_t, ChainAtk) F(int16_t, ChainUnAtk) F(int16_t, ChainDef) F(int16_t, ChainUndef)              \
    F(int16_t, DazeAtk) F(int16_t, DazeUnAtk) F(int16_t, DazeDef) F(int16_t, DazeUnDef)                  \
    F(int16_t, SlowAtk) F(int16_t, SlowUnAtk) F(int16_t, SlowDef) F(int16_t, SlowUnDef)                  \
    F(int16_t, AllDef) F(int16_t, AllUnDef) F(int16_t, LuckValue) F(int16_t, Hide) F(int16_t, HideDef)   \
    F(std::string, SkillLevels) F(std::string, SkillCurLevels) F(std::string, GuildSkillLevels)          \
    F(int16_t, OpenedAuraSkillID) F(int8_t, TeamMark) F(int32_t, TeamID) F(std::string, GangName)        \
    F(int32_t, GangPermission) F(int32_t, PkValue) F(bool, Slaughter) F(bool, Redname)                   \
    F(int64_t, RednameEndTime) F(std::string, TitleName) F(int8_t, Xiaoyong) F(std::string, StallName)   \
    F(int8_t, StallBoard) F(int16_t, Energy) F(int16_t, TotalEnergy) F(int32_t, TempEnemyPlayerId)       \
    F(int32_t, EquipScore) F(int32_t, LunjianScore) F(int32_t, CurLiveness) F(int32_t, MaxLiveness)      \
    F(int16_t, VipLevel) F(int32_t, Function)

// Wire forms of a field change: big-endian integers, a one-byte flag (non-zero is true), the
// protocol string (16-bit length), or RAW: the whole value kept unread.

// Public ids 0-30: X(id, member, wire).
#define PLAYER_PUBLIC_FIELD_IDS(X)                                                                  \
    X(0, BuffFlag, I32) X(1, PoliticalCamp, I8) X(2, Level, I16) X(3, Dead, BOOL) X(4, Transform, BOOL) \
    X(5, TransformType, I8) X(6, Horse, I8) X(7, Avatar, RAW) X(8, Aura, I8) X(9, EncloseEffect, I8)   \
    X(10, EnhanceEffect, I8) X(11, HeadEffect, I8) X(12, Wing, I8) X(13, Horde, BOOL)                  \
    X(14, Accelerate, BOOL) X(15, Decelerate, BOOL) X(16, Dizz, BOOL) X(17, Silence, BOOL)             \
    X(18, Ignition, BOOL) X(19, Hp, I32) X(20, TotalHP, I32) X(21, TeamMark, I8) X(22, TeamID, I32)    \
    X(23, GangName, STR) X(24, Slaughter, BOOL) X(25, Redname, BOOL) X(26, TitleName, STR)             \
    X(27, Xiaoyong, I8) X(28, StallName, STR) X(29, StallBoard, I8) X(30, VipLevel, I16)

// Private ids 0-107, the hero's own: X(id, member, wire).
#define PLAYER_PRIVATE_FIELD_IDS(X)                                                                   \
    X(0, Exp, I64) X(1, NextLevelExp, I64) X(2, GoldcoinStorage, I32) X(3, Goldcoin, I32)                \
    X(4, GoldcoinBill, I32) X(5, BindGoldcoin, I32) X(6, Goldingot, I32) X(7, GoldingotBind, I32)        \
    X(8, GoldingotBill, I32) X(9, CurPower, I16) X(10, MaxPower, I16) X(11, TrainValue, I16)             \
    X(12, KarmaPoint, I32) X(13, KarmaNote, I32) X(14, AmbitPoint, I16) X(15, GongXunValue, I32)         \
    X(16, MaxGongxunValue, I32) X(17, TrainLevel, I16) X(18, GangAttribute, I32)                         \
    X(19, ShiMenAttribute, I32) X(20, GuanFuAttribute, I32) X(21, GuanZhi, I16)                          \
    X(22, BiaoJuWeiWang, I32) X(23, BiaoJuShengWang, I32) X(24, Mp, I32) X(25, TotalMP, I32)             \
    X(26, HpRecoverBase, I16) X(27, MpRecoverBase, I16) X(28, CurAnger, I32) X(29, MaxAnger, I32)        \
    X(30, Speed, I16) X(31, Strength, I16) X(32, Spellpower, I16) X(33, Dexterity, I16)                  \
    X(34, Endurance, I16) X(35, Spirit, I16) X(36, PhyAtkSpeed, I16) X(37, MagicAtkSpeed, I16)           \
    X(38, PhyAtkLow, I32) X(39, MagicAtkLow, I32) X(40, PhyAtkHigh, I32) X(41, MagicAtkHigh, I32)        \
    X(42, PhyDef, I32) X(43, MagicDef, I32) X(44, PhyHit, I32) X(45, MagicHit, I32)                      \
    X(46, PhyDodge, I32) X(47, MagicDodge, I32) X(48, PhyCrit, I16) X(49, MagicCrit, I16)                \
    X(50, PhyUnCrit, I16) X(51, MagicUnCrit, I16) X(52, IceAtk, I16) X(53, IceDef, I16)                  \
    X(54, IceUnDef, I16) X(55, FireAtk, I16) X(56, FireDef, I16) X(57, FireUnDef, I16)                   \
    X(58, WindAtk, I16) X(59, WindDef, I16) X(60, WindUnDef, I16) X(61, ShockAtk, I16)                   \
    X(62, ShockDef, I16) X(63, ShockUnDef, I16) X(64, DizzAtk, I16) X(65, DizzUnAtk, I16)                \
    X(66, DizzDef, I16) X(67, DizzUnDef, I16) X(68, HordeAtk, I16) X(69, HordeUnAtk, I16)                \
    X(70, HordeDef, I16) X(71, HordeUnDef, I16) X(72, SilenceAtk, I16) X(73, SilenceUnAtk, I16)          \
    X(74, SilenceDef, I16) X(75, SilenceUnDef, I16) X(76, ChainAtk, I16) X(77, ChainUnAtk, I16)          \
    X(78, ChainDef, I16) X(79, ChainUndef, I16) X(80, DazeAtk, I16) X(81, DazeUnAtk, I16)                \
    X(82, DazeDef, I16) X(83, DazeUnDef, I16) X(84, SlowAtk, I16) X(85, SlowUnAtk, I16)                  \
    X(86, SlowDef, I16) X(87, SlowUnDef, I16) X(88, AllDef, I16) X(89, AllUnDef, I16)                    \
    X(90, LuckValue, I16) X(91, Hide, I16) X(92, HideDef, I16) X(93, SkillLevels, RAW)                   \
    X(94, SkillCurLevels, RAW) X(95, GuildSkillLevels, RAW) X(96, OpenedAuraSkillID, I16)                \
    X(97, GangPermission, I32) X(98, PkValue, I32) X(99, RednameEndTime, I64) X(100, Energy, I16)        \
    X(101, TotalEnergy, I16) X(102, TempEnemyPlayerId, I32) X(103, EquipScore, I32)                      \
    X(104, LunjianScore, I32) X(105, CurLiveness, I32) X(106, MaxLiveness, I32) X(107, Function, I32)

// The member a record reports after a change: a public id keeps its number, a private id is
// 32 plus the id; 31 is not used.
constexpr int kPlayerMemPrivateBase = 32;
// Numbers every field that can change by id, in one range shared by both tables: public fields
// take 0 to 30 and private ones 32 to 139. Hp, public id 19, stays 19; Exp, private id 0, becomes
// 32; Function, private id 107, becomes 139. A field may stand in only one table, because a second
// row with the same name would define its enumerator twice and not compile. Fields such as Name,
// Career and Sex are in neither table and so have no number here.
enum kPlayerMem : int {
// The wire form plays no part in the numbering, but the macro must still accept it because each
// table row passes three arguments. The comma at the end separates the generated enumerators.
#define PLAYER_MEM_PUBLIC(ID, NAME, WIRE) kPlayerMem_##NAME = ID,
// The offset keeps equal ids apart: private id 24 is Mp and becomes 56, while public id 24 is
// Slaughter and stays 24.
#define PLAYER_MEM_PRIVATE(ID, NAME, WIRE) kPlayerMem_##NAME = kPlayerMemPrivateBase + ID,
    // The tables are expanded at this point, so both helper macros must still be defined here and
    // can be removed only afterwards.
    PLAYER_PUBLIC_FIELD_IDS(PLAYER_MEM_PUBLIC) PLAYER_PRIVATE_FIELD_IDS(PLAYER_MEM_PRIVATE)
#undef PLAYER_MEM_PUBLIC
#undef PLAYER_MEM_PRIVATE
};

// Holds the player's fields on top of FleshBlood and applies single changes to them. The two id
// spaces overlap, so an id means nothing without knowing which method it is for: 3 is Dead in
// setValue but Goldcoin in setSelfValue. Sending a change to the wrong method can therefore
// succeed and alter an unrelated field.
class AbstractPlayer : public FleshBlood {
// Passes each type and name of the field list on to ROLE_FIELD, so the list is the one place where
// a field is added. A new field can be changed by id only once it also has a row in one of the id
// tables.
#define ABSTRACT_PLAYER_FIELD(TYPE, NAME) ROLE_FIELD(TYPE, NAME)
    // Expands in list order, which makes that order the declaration order of the members;
    // reordering the list changes the layout of the class.
    ABSTRACT_PLAYER_FIELDS(ABSTRACT_PLAYER_FIELD)
#undef ABSTRACT_PLAYER_FIELD

public:
    // One more than the highest public id, since the ids run from 0 to 30 without a gap. It has to
    // be raised together with the table. In the shared numbering only 31 is still free for a
    // public field; a public id 32 would get the same number as Exp.
    static constexpr int kPublicIdCount = 31;
    // The private ids run from 0 to 107, so this too is the highest id plus one and must follow
    // the table. New private ids can be appended freely, as nothing in the enum lies above their
    // range.
    static constexpr int kPrivateIdCount = 108;

    // Decode one field change through the member's setter. An id outside the table is ignored;
    // a value shorter than the field reads as 0 (the byte buffer's sticky error). True when the
    // id named a field.
    virtual bool setValue(int id, const std::vector<char>& value);
    // Works like setValue but looks the id up in the private table. Id 12 with the bytes 00 00 01
    // 2C sets KarmaPoint to 300, whereas the same id in setValue means Wing. The width comes from
    // the table and not from the full record: KarmaPoint takes four bytes here, though readHero
    // reads it from two. Ids 93 to 95 are RAW, so the whole value becomes the field, whatever its
    // length.
    virtual bool setSelfValue(int id, const std::vector<char>& value);

    // `TitleName` is "show id,attribute id"; both are -1 when it has no comma.
    int getTitleShowID() const;
    // The number after the comma: for a TitleName of "12,7" this gives 7 and getTitleShowID gives
    // 12. Both depend on the one string, so a change through public id 26 affects the two
    // together. Callers have to handle -1, which stands for a name without a comma.
    int getTitleAttID() const;
};
