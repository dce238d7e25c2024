#pragma once

#include "net/messages/RecordField.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer;

// The skill records; the skill centre owns them once handed over. A new skill is active
// with empty lists and strings.
class SkillBase {
    RECORD_FIELD(bool, IsPassive)
    RECORD_FIELD(int32_t, ID)
public:
    SkillBase() = default;
    virtual ~SkillBase() = default;
};

class ActiveSkill : public SkillBase {
    RECORD_FIELD(int32_t, CdTimeCount)
    RECORD_FIELD(int32_t, MotionStyle)
    RECORD_FIELD(int32_t, SelectTargetType)
    RECORD_FIELD(bool, Ctoa)
    RECORD_FIELD(int8_t, SkillEffectType)
    RECORD_FIELD(std::string, EffectType)
    RECORD_FIELD(std::vector<int32_t>, PrepareTime) // one value per skill level
    RECORD_FIELD(std::vector<int32_t>, CdTime)
    RECORD_FIELD(std::vector<int32_t>, MpSpend)
    RECORD_FIELD(std::vector<int32_t>, AngerSpend)
    RECORD_FIELD(std::vector<int16_t>, EffectRange)
public:
    // A skill with any mana cost spends mana; the others spend anger.
    bool isSpendMagic() const {
        for (int32_t cost : getMpSpend()) {
            if (cost != 0) return true;
        }
        return false;
    }
    bool isToGroup() const { return !getEffectRange().empty() && getEffectRange().front() > 0; }
protected:
    // id, spends, times, effect range, motion style: the head of every skill record.
    void readCommonHead(ByteBuffer& in);
    // ctoa flag and skill effect type: the tail of every skill record.
    void readTail(ByteBuffer& in);
};

class SelfSkill : public ActiveSkill {
public:
    static std::unique_ptr<SelfSkill> read(ByteBuffer& in);
};

class RangeSkill : public ActiveSkill {
    RECORD_FIELD(int32_t, TargetCamp)
    RECORD_FIELD(std::vector<int16_t>, CastRange)
public:
    static std::unique_ptr<RangeSkill> read(ByteBuffer& in);

protected:
    // Common head, then select target type, target camp and cast range.
    void readRangeHead(ByteBuffer& in);
};

class VerticalEffectSkill : public RangeSkill {
    RECORD_FIELD(int32_t, EffectTargetType)
public:
    static std::unique_ptr<VerticalEffectSkill> read(ByteBuffer& in);
};

class MovingEffectSkill : public RangeSkill {
    RECORD_FIELD(int32_t, Speed)
};

class TrackEffectSkill : public MovingEffectSkill {
public:
    static std::unique_ptr<TrackEffectSkill> read(ByteBuffer& in);
};

class LineEffectSkill : public MovingEffectSkill {
    RECORD_FIELD(int32_t, Angle)
    RECORD_FIELD(int32_t, HitType)
    RECORD_FIELD(int32_t, AttackHeight)
    RECORD_FIELD(int32_t, AttackWidth)
public:
    const std::vector<int32_t>& getNumber() const { return m_number; }
    void setNumber(const std::vector<int32_t>& number) { m_number = number; }

    static std::unique_ptr<LineEffectSkill> read(ByteBuffer& in);

private:
    std::vector<int32_t> m_number;
};

class ChangePositionSkill : public RangeSkill {
    RECORD_FIELD(int32_t, MoveMode)
    RECORD_FIELD(int32_t, AttackMotionStyle)
    RECORD_FIELD(std::string, TeleportEffect)
public:
    static std::unique_ptr<ChangePositionSkill> read(ByteBuffer& in);
};

class TargetChangePositionSkill : public RangeSkill {
    RECORD_FIELD(int32_t, MoveMode)
public:
    static std::unique_ptr<TargetChangePositionSkill> read(ByteBuffer& in);
};

// One skill of a skill panel.
struct SkillPanelInfoBean {
    int32_t skillId = 0;
    std::string skillName;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;
    std::string text1;
    std::string text2;
    std::string text3;
    int32_t value4 = 0;
    std::vector<int32_t> list1;
    std::vector<int32_t> list2;
    int32_t value5 = 0;
    int32_t value6 = 0;
    int8_t byte1 = 0;
    int8_t byte2 = 0;

    static std::unique_ptr<SkillPanelInfoBean> read(ByteBuffer& in);
};

// A buff instance. It carries a target only while its description is awaited.
class Buff {
    RECORD_FIELD(int16_t, DescriptionId)
    RECORD_FIELD(int64_t, Time)
    RECORD_FIELD(int8_t, Byte)
    RECORD_FIELD(std::string, Text)
public:
    virtual ~Buff() = default;

    virtual int32_t getTargetId() const { return m_targetId; }
    virtual void setTargetId(int32_t id) { m_targetId = id; }
    virtual int32_t getTargetType() const { return m_targetType; }
    virtual void setTargetType(int32_t type) { m_targetType = type; }
    virtual int64_t getIid() const { return m_iid; }
    virtual void setIid(int64_t iid) { m_iid = iid; }

    // iid, description id, time, byte, text.
    static std::unique_ptr<Buff> read(ByteBuffer& in);

private:
    int64_t m_iid = 0;
    int32_t m_targetId = -1;
    int32_t m_targetType = -1;
};

struct BuffDescription {
    std::string name;
    std::string text;
    int32_t icon = 0;
    int8_t byte1 = 0;

    static std::unique_ptr<BuffDescription> read(ByteBuffer& in);
};

// One part of the skill table, its seven lists in wire order.
struct ActiveSkillData {
    std::vector<std::unique_ptr<VerticalEffectSkill>> verticalEffect;
    std::vector<std::unique_ptr<TrackEffectSkill>> trackEffect;
    std::vector<std::unique_ptr<LineEffectSkill>> lineEffect;
    std::vector<std::unique_ptr<ChangePositionSkill>> changePosition;
    std::vector<std::unique_ptr<TargetChangePositionSkill>> targetChangePosition;
    std::vector<std::unique_ptr<RangeSkill>> range;
    std::vector<std::unique_ptr<SelfSkill>> self;

    static ActiveSkillData read(ByteBuffer& in);
};
