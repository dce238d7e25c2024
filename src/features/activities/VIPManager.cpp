/*
 * Stores VIP numbers, level records and use counts, and passes a changed level on to the hero.
 * Lookups by level lend out pointers to records that stay owned by m_infos.
 */
#include "features/activities/VIPManager.h"

#include "features/activities/WelfareManager.h"
#include "roles/HeadTitle.h"
#include "roles/Hero.h"

void VIPManager::setCurVipLevel(const int16_t& level) {
    if (level == m_curVipLevel) return;
    m_curVipLevel = level;
    Hero* hero = Hero::Instance();
    // Without a hero the level is still stored here, but no hero record is updated.
    if (!hero || !hero->getInfo()) return;
    hero->getInfo()->setVipLevel(level);
    if (level != 0) hero->getTitleLabel()->setVipStar();
}

VIPInfo* VIPManager::getVipInfoByLevel(const int16_t& level) const {
    auto found = m_infos.find(level);
    return found == m_infos.end() ? nullptr : found->second.get();
}

VIPInfo* VIPManager::getCurLevelVipInfo() const {
    return getVipInfoByLevel(m_curVipLevel == 0 ? int16_t{1} : m_curVipLevel);
}

void VIPManager::addVipInfo(std::unique_ptr<VIPInfo> info) {
    if (!info) return;
    const int16_t level = info->getVipLevel();
    // Replacing a record destroys the old one, so pointers that getVipInfoByLevel gave out for
    // that level end here.
    m_infos[level] = std::move(info);
}

int32_t VIPManager::getUsedTimesForVipFunc(const std::string& key) const {
    auto found = m_usedTimes.find(key);
    return found == m_usedTimes.end() ? 0 : found->second;
}

Welfare* VIPManager::getCurLevelVipWelfare() const {
    WelfareManager* welfare = WelfareManager::existing();
    if (!welfare) return nullptr;
    return welfare->getVipWelfare(m_curVipLevel <= 0 ? int16_t{1} : m_curVipLevel);
}

void VIPManager::reset() {
    // The field is set directly, not through setCurVipLevel, so the hero is left untouched.
    m_curVipLevel = 0;
    m_nextVipLevel = 0;
    m_curRecharge = 0;
    m_nextRecharge = 0;
    m_usedTimes.clear();
}
