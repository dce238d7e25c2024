// The battle system: the roles chosen by the current touch and the enemy test that colours
// plates, chooses targets and decides who may be attacked.
#pragma once
#include <cstdint>

namespace cocos2d {
class CCNode;
class CCObject;
}
#include <vector>

class RoleBase;
class Effect;
class GMapLayer;

class BattleSystem {
public:
    // Roles of this camp are everybody's enemy.
    static constexpr int kHostileCamp = 99;
    // In slaughter mode and for red names, players below this level are spared.
    static constexpr int kPvpLevel = 40;
    static constexpr const char* kArenaMapPart = "qunxianlunjian";

    // An NPC of this kind with a collect time is gathered under a progress bar.
    static constexpr int kCollectableNpc = 7;

    static BattleSystem* Instance() {
        static BattleSystem instance;
        return &instance;
    }
    // While a hero lives (on for its making, off for its end) the arrival's "contact" is heard
    // and the NPC contact's delay runs, whatever the map and whether anything was chosen there.
    void listenForContacts(bool on);
    // Not retained: the roles belong to the map, and the list is emptied when the touch ends.
    std::vector<RoleBase*>& getChoosedRoles() { return m_choosedRoles; }
    static constexpr const char* kRingEffect = "xuanzhong";
    static constexpr int kNpcContactPixels = 80;
    static constexpr int64_t kRepeatAttackMs = 1000;
    static constexpr float kContactDelay = 0.1f;

    // The touch on the chosen roles ended: one of them is picked (an NPC before the rest, else the
    // one drawn in front), the list is emptied and the pick handled.
    void touchOnRolesEnd();
    void handleTouch(RoleBase* role);
    // Hides the ring when it shows.
    void removeChoosedEffect();
    // The ring's holder on the current map (tag kRingTag), or null.
    cocos2d::CCNode* getChoosedRing() const;
    static constexpr int kRingTag = 0x5e1ec7;
    // Places the ring at the chosen role each frame; a role gone or hidden hides it and ends this.
    void updateEffectLoc(float dt);
    // The hero reached its target: an enemy is attacked, an NPC is contacted.
    void contactNow();
    void contactWithNPCDelay(int npcId);
    void sendContactNPCMsg(float dt);
    bool getIsOn() const { return m_isOn; }
    void setIsOn(bool on) { m_isOn = on; }
    // Forgets the choice and takes the ring off the map.
    void releaseChoosedEffect();

    // Whether the role is the hero's enemy; with ignoreEnemyList the server's list of roles that
    // attacked the hero does not count.
    bool isEnemy(RoleBase* role, bool ignoreEnemyList);
    // A living enemy on stage.
    bool canAttack(RoleBase* role);
    bool canAttack(int kind, int id);

    // Marks the role with the selection ring and remembers it as the chosen one.
    void setRoleChoosed(RoleBase* role) { addChoosedEffect(role); }
    void addChoosedEffect(RoleBase* role);
    int getChoosedKind() const { return m_choosedKind; }
    int getChoosedId() const { return m_choosedId; }
    // The server's attackable flag: 0 drops the id, 1 adds it; other flags do nothing.
    void updateEnemyList(int8_t flag, int8_t kind, int32_t id);

    // Ids of the roles that attacked the hero.
    const std::vector<int32_t>& getEnemyList() const { return m_enemyList; }
    void addEnemy(int32_t id);
    void clearEnemyList() { m_enemyList.clear(); }

private:
    cocos2d::CCObject* m_listener = nullptr;  // hears "contact" and runs the NPC contact's delay; owned
    int m_contactListeners = 0;
    std::vector<RoleBase*> m_choosedRoles;
    bool m_isOn = false;
    int64_t m_lastAttackStart = 0;
    int m_pendingNpcId = -1;
    std::vector<int32_t> m_enemyList;
    int m_choosedKind = -1;
    int m_choosedId = -1;
};
