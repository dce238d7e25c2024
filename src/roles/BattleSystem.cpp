#include "roles/BattleSystem.h"

#include <algorithm>

#include "app/Global.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/OrganizationManager.h"
#include "features/social/Team.h"
#include "net/messages/PresenceMessages.h"
#include "roles/CMonster.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "world/GMapLayer.h"

void BattleSystem::addEnemy(int32_t id) {
    if (std::find(m_enemyList.begin(), m_enemyList.end(), id) == m_enemyList.end()) m_enemyList.push_back(id);
}

bool BattleSystem::isEnemy(RoleBase* role, bool ignoreEnemyList) {
    Hero* hero = Hero::Instance();
    if (!role) return false;
    const int kind = role->getRoleType();
    if (kind == kRoleTypePlayer && hero && role->getId() == hero->getId()) return false;
    if (kind != kRoleTypePlayer && kind != kRoleTypeMonster) return false;
    if (!m_enemyList.empty() && !ignoreEnemyList &&
        std::find(m_enemyList.begin(), m_enemyList.end(), role->getId()) != m_enemyList.end())
        return true;
    if (role->politicalCamp() == kHostileCamp) return true;
    if (hero && hero->politicalCamp() != role->politicalCamp()) return true;
    if (Utility::Singleton<GangDataManager>::Instance()->isObjInEnemyMemberList(int8_t(kind), role->getId()))
        return true;
    RoleBase* subject = role;
    if (auto* monster = dynamic_cast<CMonster*>(role)) {
        if (SummonedMonster* summon = monster->getSummonedInfo()) {
            subject = RoleManager::Instance()->getRole(summon->ownerId, kRoleTypePlayer);
            if (!subject) return false;
        } else if (DartCar* cart = monster->getDartCarInfo(); cart && hero && hero->getInfo()->getSlaughter()) {
            return cart->ownText != hero->getInfo()->getGangName();
        }
    }
    auto* player = dynamic_cast<PlayerBase*>(subject);
    if (!player || !hero) return false;
    if (player->getId() == hero->getId() || ignoreEnemyList) return false;
    GMapLayer* map = Global::Instance()->getMap();
    if (!map || !map->getAllowFly()) return false;
    const PlayerBattleAgent* mine = hero->getInfo();
    const PlayerBattleAgent* theirs = player->getInfo();
    if (mine->getSlaughter()) {
        if (mine->getTeamMark() != 0 && theirs->getTeamMark() != 0 && mine->getTeamID() == theirs->getTeamID())
            return false;
        if (theirs->getLevel() >= kPvpLevel) return true;
    }
    if (!theirs->getRedname() || mine->getLevel() < kPvpLevel) return false;
    if (map->getMapName().find(kArenaMapPart) != std::string::npos) return false;
    if (Team::getTeam() && theirs->getTeamID() == mine->getTeamID()) return false;
    if (Utility::Singleton<OrganizationManager>::Instance()->isFriend(player->getId())) return false;
    if (mine->getGangName().empty()) return true;
    return theirs->getGangName() != mine->getGangName();
}

bool BattleSystem::canAttack(RoleBase* role) {
    if (!role || role->getDead() || !role->isRunning()) return false;
    return isEnemy(role, false);
}

bool BattleSystem::canAttack(int kind, int id) { return canAttack(RoleManager::Instance()->getRole(id, kind)); }

void BattleSystem::addChoosedEffect(RoleBase* role) {
    if (!role || (role->getRoleType() == m_choosedKind && role->getId() == m_choosedId)) return;
    m_choosedKind = role->getRoleType();
    m_choosedId = role->getId();
}

void BattleSystem::updateEnemyList(int8_t flag, int8_t, int32_t id) {
    if (flag == 0) {
        m_enemyList.erase(std::remove(m_enemyList.begin(), m_enemyList.end(), id), m_enemyList.end());
    } else if (flag == 1) {
        addEnemy(id);
    }
}
