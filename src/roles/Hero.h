// The roles as far as the hero's action gate and the stamina reminder need them so far: the
// hero's state flags, stamina, stall and target.
#pragma once
#include <string>

#include "core/CCNode.h"
#include "world/MoveManager.h"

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
    // The action state; 4 while casting or gathering.
    int getState() const { return m_state; }
    void setState(int v) { m_state = v; }

private:
    bool m_dead = false;
    bool m_horde = false;
    bool m_dizz = false;
    bool m_silence = false;
    int m_maxPower = 0;
    int m_curPower = 0;
    int m_state = 0;
};

class RoleBase : public cocos2d::CCNode {
public:
    ~RoleBase() override;
    // Retained while chosen; null clears it.
    void setTarget(RoleBase* target);
    RoleBase* getTarget() const { return m_target; }
    // Whether the role keeps turning toward its target; a cast's end or break-off stops it.
    void setFaceToTarget(bool on) { m_faceToTarget = on; }
    bool isFaceToTarget() const { return m_faceToTarget; }
    void stopFaceToTarget() { m_faceToTarget = false; }
    // Stops the role's motion-streak trail; nothing while none runs (no role draws one yet).
    void stopAddMotionStreak() {}
    // About to rush at the target, and rushing.
    void setWillRush(bool on) { m_willRush = on; }
    bool getWillRush() const { return m_willRush; }
    void setIsRushing(bool on) { m_rushing = on; }
    bool getIsRushing() const { return m_rushing; }

private:
    RoleBase* m_target = nullptr;
    bool m_faceToTarget = false;
    bool m_willRush = false;
    bool m_rushing = false;
};

class PlayerBase : public RoleBase {
public:
    AbstractPlayer* getInfo() { return &m_info; }
    void setState(int state) { m_info.setState(state); }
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
    Hero() { m_moveManager.setRole(this); }

    void setIsDoubleChoosedTarget(bool chosen) { m_doubleChosen = chosen; }
    bool getIsDoubleChoosedTarget() const { return m_doubleChosen; }
    MoveManager* getMoveManager() { return &m_moveManager; }

private:

    static inline Hero* s_instance = nullptr;
    bool m_doubleChosen = false;
    MoveManager m_moveManager;
};
