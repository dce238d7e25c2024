// The roles on the current map by kind and id: players, monsters (summons and carts too) and
// NPCs. The hero is kept apart as the single Hero and answered by the lookups. Roles enter and
// leave these lists by themselves as they enter and leave the stage.
#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "app/Singleton.h"

class RoleBase;
class CMonster;

class RoleManager : public Utility::Singleton<RoleManager> {
public:
    static constexpr const char* kTowerMapWord = "tianqianhuanjing";
    static constexpr int kTowerDone = 100;
    static constexpr int kTaskMonsterDistance = 50;
    // Id order, so ties between equal candidates go to the lowest id.
    using RoleList = std::map<int, RoleBase*>;

    RoleManager();
    ~RoleManager();

    // Kind 0 with the hero's id gives the hero; 0, 1 and 4 look in their lists; others give none.
    RoleBase* getRole(int id, int kind);
    bool isRoleExist(int id, int kind) { return getRole(id, kind) != nullptr; }
    bool isHero(int id, bool flag);

    // Among the visible roles of the kind on stage with a figure whose name matches, one at random.
    RoleBase* getRandomRoleWithType(const std::string& name, int kind);
    // The role of the kind nearest the hero at least minDistance away; an empty name matches
    // every role. Nothing found away from the hero retries from distance 0 with figures only.
    RoleBase* getNearestRoleWithType(const std::string& name, int kind, int minDistance, bool needFigure);
    // The nearest enemy (friendly false) or friend of the hero: the current quest's monster first
    // when preferTask, then the target head's role, then the nearest player or monster.
    RoleBase* getNearestRole(bool friendly, bool preferTask);
    // The hero's summon on stage, not leaving; the call form also needs the summon called for the hero.
    RoleBase* getOwnSummon();
    RoleBase* getOwnCallSummon();
    RoleBase* getNPCAtIndex(int index);
    // The NPC whose record's name (firstName) or plate name equals the name; none for an empty one.
    RoleBase* getNPC(const std::string& name, bool firstName);
    // The hero's target becomes the role, with the ring and (for any role but the hero) the target head.
    void setRoleChoosed(RoleBase* role);
    // Takes the players the hero cannot attack off the map.
    void shieldFriendPlayers();

    // Takes every registered role off the map; each leaves its list as it leaves the stage.
    void removeAllRoleFromScene();

    // Called by the roles themselves on entering and leaving the stage.
    void roleEntered(RoleBase* role);
    void roleLeft(RoleBase* role);

    const RoleList& getPlayerList() const { return m_players; }
    const RoleList& getMonsterList() const { return m_monsters; }
    const RoleList& getNPCList() const { return m_npcs; }
    int getAutoExplore() const { return m_autoExplore; }
    void setAutoExplore(int v) { m_autoExplore = v; }
    void seedRandom(uint32_t seed) { m_random.seed(seed); }

private:
    RoleList* listOf(int kind);
    CMonster* ownSummon(bool called);
    static void clear(RoleList& list);

    RoleList m_players;
    RoleList m_monsters;
    RoleList m_npcs;
    int m_autoExplore = 0;
    std::mt19937 m_random;
};
