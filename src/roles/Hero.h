// The roles as far as the hero's action gate and the stamina reminder need them so far: the
// hero's state flags, stamina, stall and target.
#pragma once
#include <string>

#include "core/CCNode.h"

// The hero's data record; the flags are set from the server's field changes.
class AbstractPlayer {
public:
    bool& getDead() { return m_dead; }
    bool& getHorde() { return m_horde; }
    bool& getDizz() { return m_dizz; }
    bool& getSilence() { return m_silence; }
    // Stamina.
    int getMaxPower() const { return m_maxPower; }
    void setMaxPower(int v) { m_maxPower = v; }
    int getCurPower() const { return m_curPower; }
    void setCurPower(int v) { m_curPower = v; }

private:
    bool m_dead = false;
    bool m_horde = false;
    bool m_dizz = false;
    bool m_silence = false;
    int m_maxPower = 0;
    int m_curPower = 0;
};

class RoleBase : public cocos2d::CCNode {
public:
    ~RoleBase() override;
    // Retained while chosen; null clears it.
    void setTarget(RoleBase* target);
    RoleBase* getTarget() const { return m_target; }

private:
    RoleBase* m_target = nullptr;
};

class PlayerBase : public RoleBase {
public:
    AbstractPlayer* getInfo() { return &m_info; }
    // A player is stalling while its stall has a name.
    bool isStalling() const { return !m_stallName.empty(); }
    void setStallName(const std::string& name) { m_stallName = name; }

private:
    AbstractPlayer m_info;
    std::string m_stallName;
};

class Hero : public PlayerBase {
public:
    // Null before the world entry made the hero.
    static Hero* Instance() { return s_instance; }
    static Hero* makeInstance();
    static void clearInstance();

    void setIsDoubleChoosedTarget(bool chosen) { m_doubleChosen = chosen; }
    bool getIsDoubleChoosedTarget() const { return m_doubleChosen; }

private:
    static inline Hero* s_instance = nullptr;
    bool m_doubleChosen = false;
};
