// The roles as far as the hero's action gate and the stamina reminder need them so far: the
// hero's record, stall and target.
#pragma once
#include <memory>
#include <string>

#include "core/CCNode.h"
#include "roles/PlayerBattleAgent.h"
#include "world/MoveManager.h"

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

// A player on the map. It owns its record and is the record's delegate; a new player holds an
// empty record until the server's arrives.
class PlayerBase : public RoleBase, public PlayerDelegate {
public:
    PlayerBase();
    PlayerBattleAgent* getInfo() { return m_info.get(); }
    const PlayerBattleAgent* getInfo() const { return m_info.get(); }
    // Takes the record, dropping the one held; null keeps an empty record.
    virtual void setInfo(std::unique_ptr<PlayerBattleAgent> info);
    void setState(int state) { m_info->setState(static_cast<int8_t>(state)); }
    // A player is stalling while its stall has a name.
    bool isStalling() const { return !m_info->getStallName().empty(); }
    void setStallName(const std::string& name) { m_info->setStallName(name); }

private:
    std::unique_ptr<PlayerBattleAgent> m_info;
};

class Hero : public PlayerBase {
public:
    // Null before the world entry made the hero.
    static Hero* Instance() { return s_instance; }
    static Hero* makeInstance();
    // With the server's record: the hero takes it as its own, and from then on the record's
    // changes raise the hero's tips.
    static Hero* makeInstance(std::unique_ptr<PlayerBattleAgent> record);
    static void clearInstance();
    Hero();

    void setInfo(std::unique_ptr<PlayerBattleAgent> info) override;
    // Every change of the hero's record ends with "propertyChanged" and the member number.
    void playerValueChanged(kPlayerMem member) override;

    void setIsDoubleChoosedTarget(bool chosen) { m_doubleChosen = chosen; }
    bool getIsDoubleChoosedTarget() const { return m_doubleChosen; }
    MoveManager* getMoveManager() { return &m_moveManager; }

private:

    static inline Hero* s_instance = nullptr;
    bool m_doubleChosen = false;
    MoveManager m_moveManager;
};
