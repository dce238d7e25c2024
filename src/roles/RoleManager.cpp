#include "roles/RoleManager.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "core/ccMacros.h"
#include "roles/HeadTitle.h"
#include "roles/Hero.h"
#include "roles/RoleBase.h"

RoleManager::RoleManager() {
    setInstance(this);
    HeadTitle::installChatHooks();
}

RoleManager::~RoleManager() {
    clear(m_players);
    clear(m_monsters);
    clear(m_npcs);
}

void RoleManager::clear(RoleList& list) {
    RoleList dropped;
    dropped.swap(list);
    for (auto& entry : dropped) entry.second->release();
}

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

bool RoleManager::isHero(int id, bool flag) {
    Hero* hero = Hero::Instance();
    return hero && !flag && hero->getId() == id;
}

void RoleManager::roleEntered(RoleBase* role) {
    if (!role || role->getIsActor() || role == Hero::Instance()) return;
    RoleList* list = listOf(role->getRoleType());
    if (!list) return;
    const int id = role->getId();
    auto found = list->find(id);
    if (found != list->end()) {
        // A player's newer node replaces the older one; other kinds keep the first.
        if (role->getRoleType() != kRoleTypePlayer || found->second == role) return;
        role->retain();
        found->second->release();
        found->second = role;
        return;
    }
    role->retain();
    list->emplace(id, role);
}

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
        const int distance = static_cast<int>(role->getPosition().getDistance(hero->getPosition()));
        if (distance >= minDistance && distance < bestDistance) {
            best = role;
            bestDistance = distance;
        }
    }
    if (!best && minDistance != 0) return getNearestRoleWithType(name, kind, 0, true);
    return best;
}

void RoleManager::removeAllRoleFromScene() {
    for (RoleList* list : {&m_players, &m_monsters, &m_npcs}) {
        std::vector<RoleBase*> roles;
        for (auto& entry : *list) roles.push_back(entry.second);
        for (RoleBase* role : roles) {
            role->retain();
            role->removeFromParentAndCleanup(true);
            // A role that was never on stage has no exit to take it off the list.
            roleLeft(role);
            role->release();
        }
    }
    CCLOG("rest count 1: %d, %d, %d", int(m_players.size()), int(m_monsters.size()), int(m_npcs.size()));
}
