/*
 * Keeps the map's roles in three lists ordered by id and answers lookups and target searches from
 * them. Each entry holds one retain, taken in roleEntered and given back in roleLeft or clear.
 * Taking a node off the map can lead back into roleLeft, so code here that removes roles first
 * copies the pointers out of the list. The hero is never put in a list, so getRole tests for it
 * separately and the distance searches measure from it.
 */
#include "roles/RoleManager.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "core/ccMacros.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/PresenceMessages.h"
#include "roles/BattleSystem.h"
#include "roles/CMonster.h"
#include "roles/HeadTitle.h"
#include "roles/Hero.h"
#include "roles/HudLinks.h"
#include "net/records/Monster.h"
#include "roles/NPC.h"
#include "roles/QuestLinks.h"
#include "roles/RoleBase.h"
#include "world/GMapLayer.h"
#include "world/MoveManager.h"

RoleManager::RoleManager() {
    setInstance(this);
    HeadTitle::installChatHooks();
}

RoleManager::~RoleManager() {
    clear(m_players);
    clear(m_monsters);
    clear(m_npcs);
}

// The entries are swapped into a local map before the releases. If a release frees a role and that
// calls back into this manager, it finds an empty list instead of changing the map being walked.
void RoleManager::clear(RoleList& list) {
    RoleList dropped;
    dropped.swap(list);
    for (auto& entry : dropped) entry.second->release();
}

// Null for a kind without a list; the callers test for it before use.
RoleManager::RoleList* RoleManager::listOf(int kind) {
    switch (kind) {
    case kRoleTypePlayer: return &m_players;
    case kRoleTypeMonster: return &m_monsters;
    case kRoleTypeNPC: return &m_npcs;
    default: return nullptr;
    }
}

RoleBase* RoleManager::getRole(int id, int kind) {
    Hero* hero = Hero::Instance();
    if (kind == kRoleTypePlayer && hero && hero->getId() == id) return hero;
    RoleList* list = listOf(kind);
    if (!list) return nullptr;
    auto found = list->find(id);
    return found == list->end() ? nullptr : found->second;
}

// A true flag gives false whatever the id is.
bool RoleManager::isHero(int id, bool flag) {
    Hero* hero = Hero::Instance();
    return hero && !flag && hero->getId() == id;
}

// The hero and roles marked as actors are refused, so a search over the lists never meets them.
void RoleManager::roleEntered(RoleBase* role) {
    if (!role || role->getIsActor() || role == Hero::Instance()) return;
    RoleList* list = listOf(role->getRoleType());
    if (!list) return;
    const int id = role->getId();
    auto found = list->find(id);
    if (found != list->end()) {
        // A player's newer node replaces the older one; other kinds keep the first.
        if (role->getRoleType() != kRoleTypePlayer || found->second == role) return;
        // The list's one reference passes from the older node to the newer. The older node may be
        // freed by its release, so it must not be used after this.
        role->retain();
        found->second->release();
        found->second = role;
        return;
    }
    role->retain();
    list->emplace(id, role);
}

// Does nothing for a role that is not listed, so a second call for the same role is harmless and
// its reference is given back only once.
void RoleManager::roleLeft(RoleBase* role) {
    if (!role) return;
    RoleList* list = listOf(role->getRoleType());
    if (!list) return;
    auto found = list->find(role->getId());
    if (found == list->end() || found->second != role) {
        // The id may have changed while the role stood on the map; an older player node leaving
        // must not take the newer one's entry with it.
        found = std::find_if(list->begin(), list->end(), [role](const auto& entry) { return entry.second == role; });
        if (found == list->end()) return;
    }
    // Erased before the release, because the release may free the role and the list must not be
    // left pointing at it.
    list->erase(found);
    role->release();
}

namespace {
bool standsShown(RoleBase* role, bool needFigure) {
    return role->isVisible() && role->getParent() && (!needFigure || role->isDoingAnimation());
}
}  // namespace

RoleBase* RoleManager::getRandomRoleWithType(const std::string& name, int kind) {
    RoleList* list = listOf(kind);
    if (!list) {
        CCLOG("role type is not support");
        return nullptr;
    }
    std::vector<RoleBase*> candidates;
    for (auto& entry : *list) {
        RoleBase* role = entry.second;
        if (role->getName() == name && role->isRunning() && standsShown(role, true)) candidates.push_back(role);
    }
    if (candidates.empty()) return nullptr;
    // The shift drops the lowest bit and the remainder picks the index: with 3 candidates a draw
    // of 9 becomes 4, and 4 % 3 picks index 1. Until seedRandom is called the generator starts
    // from its fixed default seed, so each run draws the same sequence.
    return candidates[(m_random() >> 1) % candidates.size()];
}

RoleBase* RoleManager::getNearestRoleWithType(const std::string& name, int kind, int minDistance, bool needFigure) {
    RoleList* list = listOf(kind);
    Hero* hero = Hero::Instance();
    if (!list || !hero) return nullptr;
    RoleBase* best = nullptr;
    int bestDistance = INT_MAX;
    for (auto& entry : *list) {
        RoleBase* role = entry.second;
        if (!standsShown(role, needFigure) || (!name.empty() && role->getName() != name)) continue;
        const int distance = servernum::clampTo<int>(role->getPosition().getDistance(hero->getPosition()));
        // The strict comparison keeps the first of two equally near roles, which is the one with
        // the lower id.
        if (distance >= minDistance && distance < bestDistance) {
            best = role;
            bestDistance = distance;
        }
    }
    // The retry passes 0, so it cannot recurse again. With minDistance 50 and monsters at 20 and
    // 30 the first pass finds none and the retry gives the one at 20, if its figure is animating.
    if (!best && minDistance != 0) return getNearestRoleWithType(name, kind, 0, true);
    return best;
}

void RoleManager::removeAllRoleFromScene() {
    for (RoleList* list : {&m_players, &m_monsters, &m_npcs}) {
        std::vector<RoleBase*> roles;
        for (auto& entry : *list) roles.push_back(entry.second);
        for (RoleBase* role : roles) {
            // This extra reference keeps the role alive through removal and roleLeft, either of
            // which may drop the list's reference.
            role->retain();
            role->removeFromParentAndCleanup(true);
            // A role that was never on stage has no exit to take it off the list.
            roleLeft(role);
            role->release();
        }
    }
    CCLOG("rest count 1: %d, %d, %d", int(m_players.size()), int(m_monsters.size()), int(m_npcs.size()));
}

namespace {
int wholeDistance(RoleBase* a, RoleBase* b) { return servernum::clampTo<int>(a->getPosition().getDistance(b->getPosition())); }
}  // namespace

// Tries its sources in order and returns at the first hit: the hunted monster, then the role in
// the visible target head, then the nearest of the players and monsters. The first two are not
// compared by distance with the rest. Null without a hero or when nothing fits.
RoleBase* RoleManager::getNearestRole(bool friendly, bool preferTask) {
    Hero* hero = Hero::Instance();
    if (!hero) return nullptr;
    BattleSystem* battle = BattleSystem::Instance();
    // huntedMonster fills the name. When no such monster is shown, the search falls through to the
    // ordinary choice.
    if (std::string hunted; !friendly && preferTask && quest_links::huntedMonster(hunted)) {
        if (RoleBase* monster = getNearestRoleWithType(hunted, kRoleTypeMonster, kTaskMonsterDistance, true)) return monster;
    }
    RoleBase* shown = nullptr;
    bool headVisible = false;
    if (hud_links::targetHead(shown, headVisible) && headVisible) {
        // Inequality selects the wanted side: an enemy search (friendly false) needs canAttack
        // true, a friend search needs it false.
        if (shown && shown != hero && battle->canAttack(shown) != friendly) return shown;
    }
    RoleBase* best = nullptr;
    // Shared by both loops below, so a monster replaces the best player only when it is strictly
    // nearer.
    int bestDistance = INT_MAX;
    for (auto& [id, player] : m_players) {
        if (!standsShown(player, true) || battle->canAttack(player) == friendly) continue;
        const int distance = wholeDistance(hero, player);
        if (distance < bestDistance) {
            best = player;
            bestDistance = distance;
        }
    }
    GMapLayer* map = Global::Instance()->getMap();
    if (m_monsters.empty() && map && map->getMapName().find(kTowerMapWord) != std::string::npos) {
        // The tower's floors hide their monsters until the server says where they are.
        if (quest_links::towerPercent() < kTowerDone) {
            // The request only asks; this call goes on with an empty monster list and can return
            // no more than a player. A later call sees whatever monsters have arrived, and asks
            // again while there are none.
            m_autoExplore = 1;
            NetworkLogic::send_message(GameMessageFactory::construct_MONSTER_POSITION_REQ());
        }
    }
    const int standInterval = hero->getMoveManager()->getStandInteval();
    for (auto& [id, role] : m_monsters) {
        // Monsters without an animating figure are let through here, so a distant one can still be
        // a goal to walk to. With a stand interval of 40, one at 41 stays a candidate and one at
        // 40 is skipped below.
        if (!standsShown(role, false)) continue;
        const int distance = wholeDistance(hero, role);
        // Measured here rather than through the hero's contact test, which would also take this
        // as the hero's last contact range.
        if (!role->isDoingAnimation() && distance <= standInterval) continue;
        const bool attackable = battle->canAttack(role);
        if (!friendly) {
            auto* monster = dynamic_cast<CMonster*>(role);
            // A soul monster is never returned as an enemy, even when it can be attacked.
            if (!attackable || (monster && monster->isSoulMonster())) continue;
        } else if (attackable) {
            continue;
        }
        if (distance < bestDistance) {
            best = role;
            bestDistance = distance;
        }
    }
    return best;
}

// Gives the lowest id among the hero's fitting summons. With called set, the creation record must
// also name a player as the creator and the hero as that player.
CMonster* RoleManager::ownSummon(bool called) {
    Hero* hero = Hero::Instance();
    if (!hero) return nullptr;
    for (auto& [id, role] : m_monsters) {
        auto* monster = dynamic_cast<CMonster*>(role);
        if (!monster || !monster->isSummon() || !monster->isVisible() || !monster->isRunning()) continue;
        SummonedMonster* info = monster->getSummonedInfo();
        if (!info || info->ownByte != 0 || info->ownerId != hero->getId()) continue;
        if (called && (info->getCreateSystem() != Monster::kCreatedByPlayer || info->getCreatePlayerID() != hero->getId()))
            continue;
        return monster;
    }
    return nullptr;
}

RoleBase* RoleManager::getOwnSummon() { return ownSummon(false); }
RoleBase* RoleManager::getOwnCallSummon() { return ownSummon(true); }

RoleBase* RoleManager::getNPC(const std::string& name, bool firstName) {
    if (name.empty()) return nullptr;
    for (auto& [id, role] : m_npcs) {
        auto* npc = dynamic_cast<NPC*>(role);
        if (!npc || !npc->getInfo()) continue;
        if ((firstName ? npc->getInfo()->name : npc->getInfo()->headName) == name) return npc;
    }
    return nullptr;
}

RoleBase* RoleManager::getNPCAtIndex(int index) {
    for (auto& [id, role] : m_npcs) {
        if (auto* npc = dynamic_cast<NPC*>(role); npc && npc->getIndex() == index) return npc;
    }
    return nullptr;
}

// A null role changes nothing, so this cannot be used to clear the target.
void RoleManager::setRoleChoosed(RoleBase* role) {
    Hero* hero = Hero::Instance();
    if (!role || !hero) return;
    if (role == hero) {
        // Only the id and kind: the hero holding itself would never be freed.
        hero->setTarget(nullptr);
        hero->setTargetId(hero->getId());
        hero->setTargetType(kRoleTypePlayer);
    } else {
        hero->setTarget(role);
    }
    BattleSystem::Instance()->setRoleChoosed(role);
    if (role == hero) return;
    hud_links::call(hudLinks.showTarget, role);
}

void RoleManager::shieldFriendPlayers() {
    BattleSystem* battle = BattleSystem::Instance();
    // Collected first, because removing a player erases its entry from m_players and would break a
    // loop over it.
    std::vector<RoleBase*> friends;
    for (auto& [id, player] : m_players) {
        if (!battle->canAttack(player)) friends.push_back(player);
    }
    for (RoleBase* player : friends) {
        player->retain();
        player->removeFromParentAndCleanup(true);
        roleLeft(player);
        player->release();
    }
}
