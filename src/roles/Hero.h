// Players on the map and the hero: their records, stall and target.
#pragma once
#include <memory>
#include <string>

#include "core/CCNode.h"
#include "roles/RoleBase.h"
#include "roles/PlayerBattleAgent.h"
#include "world/MoveManager.h"

// A player on the map. It owns its record and is the record's delegate; a new player holds an
// empty record until the server's arrives.
class PlayerBase : public RoleBase, public PlayerDelegate {
public:
    PlayerBase();
    PlayerBattleAgent* getInfo() { return m_info.get(); }
    const PlayerBattleAgent* getInfo() const { return m_info.get(); }
    // Takes the record, dropping the one held; null keeps an empty record.
    virtual void setInfo(std::unique_ptr<PlayerBattleAgent> info);
    void setState(int state) override { m_info->setState(static_cast<int8_t>(state)); }
    int getId() override { return m_info->getId(); }
    std::string getName() override { return m_info->getName(); }
    bool getDead() override { return m_info->getDead(); }
    // Turns the figure; 8 keeps the direction it has.
    void moveWithDirectionID(int direction) override;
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
