// The hero's buffs as the skill centre keeps them: the stored instances, the descriptions by
// type, and the list of buffs shown in the order they were shown.
#include <algorithm>
#include <cstdio>

#include "app/media_manager.h"
#include "gfx/CCTextureCache.h"
#include "roles/Hero.h"
#include "roles/SkillCenter.h"

USING_NS_CC;

namespace {
constexpr int kBuffSound = 10;
}

void SkillCenter::setBuff(const Buff& buff) { m_buffs[buff.getIid()] = buff; }

const Buff* SkillCenter::getBuff(int64_t iid) const {
    auto found = m_buffs.find(iid);
    return found == m_buffs.end() ? nullptr : &found->second;
}

std::vector<Buff> SkillCenter::getBuffsById(int16_t type) const {
    // Copies, in ascending iid order, so the result stays valid when buffs are removed.
    std::vector<Buff> same;
    for (const auto& [iid, buff] : m_buffs) {
        if (buff.getDescriptionId() == type) same.push_back(buff);
    }
    return same;
}

void SkillCenter::setBuffDes(const BuffDescription& description, int type) {
    // The key is narrowed to 16 bits, as isBuffDesExist does, so both meet at the same entry.
    m_buffDescriptions[static_cast<int16_t>(type)] = description;
}

const BuffDescription* SkillCenter::getBuffDes(int16_t type) const {
    auto found = m_buffDescriptions.find(type);
    return found == m_buffDescriptions.end() ? nullptr : &found->second;
}

bool SkillCenter::isBuffInfoFull(int64_t iid) const {
    const Buff* buff = getBuff(iid);
    return buff && isBuffDesExist(buff->getDescriptionId());
}

bool SkillCenter::isBuffShowing(int64_t iid) const {
    return std::find(m_showingBuffs.begin(), m_showingBuffs.end(), iid) != m_showingBuffs.end();
}

void SkillCenter::addBuff(const int64_t& iid) {
    // setBuff has to come first, as an unknown iid is ignored. One already shown is ignored too,
    // so a refreshed buff keeps its place in the list and plays no second sound.
    if (!isBuffExist(iid) || isBuffShowing(iid)) return;
    m_showingBuffs.push_back(iid);
    Hero* hero = Hero::Instance();
    media_manager::Instance()->playGameMusicByType(kBuffSound, hero ? hero->getInfo()->getCareer() : 0, false);
}

void SkillCenter::removeBuff(int64_t iid) {
    if (!isBuffExist(iid)) return;
    // The shown list is cleared of the iid as well, so that no shown iid outlives its stored buff.
    m_showingBuffs.erase(std::remove(m_showingBuffs.begin(), m_showingBuffs.end(), iid), m_showingBuffs.end());
    m_buffs.erase(iid);
}

CCTexture2D* SkillCenter::getBuffImg(int icon) {
    char path[48];
    std::snprintf(path, sizeof path, kBuffIconFormat, icon);
    // The cache owns the texture and hands back the same one for the same path; 48 bytes hold the
    // format with the longest int.
    return CCTextureCache::sharedTextureCache()->addImage(path);
}
