// The data record of a monster, a summon, a soul monster or an escort cart. The full record
// comes with the role; single fields then change by id through `setValue`.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/FleshBlood.h"

class ByteBuffer;

// Every member in slot order.
#define ABSTRACT_MONSTER_FIELDS(F)                                                                    \
    F(int32_t, BuffFlag) F(std::string, Name) F(int8_t, PoliticalCamp) F(int8_t, MonsterType)           \
    F(int16_t, Level) F(bool, Dead) F(int8_t, State) F(int8_t, Aura) F(int8_t, EncloseEffect)           \
    F(int8_t, HeadEffect) F(bool, Horde) F(bool, Dizz) F(bool, Silence) F(bool, Accelerate)             \
    F(bool, Decelerate) F(bool, Ignition) F(int32_t, Hp) F(int32_t, TotalHP) F(int8_t, MonsterQuailty) \
    F(std::string, HateTargetName)

// Field ids 0-16: X(id, member, wire), the wire forms of the player record.
#define MONSTER_FIELD_IDS(X)                                                                       \
    X(0, BuffFlag, I32) X(1, Name, STR) X(2, PoliticalCamp, I8) X(3, Dead, BOOL) X(4, Aura, I8)      \
    X(5, EncloseEffect, I8) X(6, HeadEffect, I8) X(7, Horde, BOOL) X(8, Dizz, BOOL) X(9, Silence, BOOL) \
    X(10, Accelerate, BOOL) X(11, Decelerate, BOOL) X(12, Ignition, BOOL) X(13, Hp, I32)            \
    X(14, TotalHP, I32) X(15, MonsterQuailty, I8) X(16, HateTargetName, STR)

// The member a monster record reports after a change: the field id.
enum kMonsterMem : int {
#define MONSTER_MEM(ID, NAME, WIRE) kMonsterMem_##NAME = ID,
    MONSTER_FIELD_IDS(MONSTER_MEM)
#undef MONSTER_MEM
};

class AbstractMonster : public FleshBlood {
#define ABSTRACT_MONSTER_FIELD(TYPE, NAME) ROLE_FIELD(TYPE, NAME)
    ABSTRACT_MONSTER_FIELDS(ABSTRACT_MONSTER_FIELD)
#undef ABSTRACT_MONSTER_FIELD

public:
    static constexpr int kFieldIdCount = 17;

    // One field change; an id outside the table is ignored. True when the id named a field.
    virtual bool setValue(int id, const std::vector<char>& value);
    // Monsters have no private fields: nothing is read or changed.
    virtual bool setSelfValue(int id, const std::vector<char>& value) { return false; }
};

// What a monster's node hears of its record.
class MonsterDelegate {
public:
    virtual ~MonsterDelegate() = default;
    virtual void monsterValueChanged(kMonsterMem member) {}
};

class Monster : public AbstractMonster {
    ROLE_FIELD(int8_t, CreateSystem)  // 2: a summon called by a player
    ROLE_FIELD(int32_t, CreatePlayerID)

public:
    // A summon created by a player carries this CreateSystem.
    static constexpr int8_t kCreatedByPlayer = 2;

    Monster() = default;
    ~Monster() override = default;

    // Then tell the delegate the field id, when it named one.
    bool setValue(int id, const std::vector<char>& value) override;

    uint8_t getPropMark() const { return m_PropMark; }
    void setPropMark(uint8_t mark) { m_PropMark = mark; }
    // Not owned: the node that shows the monster.
    MonsterDelegate* getDelegate() const { return m_Delegate.get(); }
    void setDelegate(MonsterDelegate* delegate) { m_Delegate.set(delegate); }

    // A plain monster of AROUND_CHANGE_REQ.
    static std::unique_ptr<Monster> read(ByteBuffer& in);

private:
    uint8_t m_PropMark = 128;
    OwnListener<MonsterDelegate> m_Delegate;
};
