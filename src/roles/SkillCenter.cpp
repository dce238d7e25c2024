/*
 * Keeps the active, passive and panel records of skills in maps and answers questions about them:
 * ids, icons, levels, upgrades and cool-downs. Short ids up to 999 and full ids reach the same
 * entry, because the stores and lookups widen the id through fullId first. Levels come from the
 * hero's byte strings, read by the last two digits of the id, and index the records' tables from
 * 1. saveCastOriginTime notes when a skill was cast; isSkillColding and validateSkillCanCast
 * compare that time with getColdDuration. An absent record gives null, -1, 0 or false, not an
 * error.
 */
#include "roles/SkillCenter.h"

#include <cmath>
#include <cstdio>

#include "app/Global.h"
#include "core/CCDirector.h"
#include "core/CCScheduler.h"
#include "core/ccMacros.h"
#include "gfx/CCTextureCache.h"
#include "roles/Hero.h"
#include "roles/SkillCenterClock.h"

USING_NS_CC;

namespace {
// The panel record's fields by the meaning the skill panel gives them.
int panelType(const SkillPanelInfoBean& b) { return b.value1; }
int panelRequiredLevel(const SkillPanelInfoBean& b) { return b.value3; }
const std::vector<int32_t>& panelPrerequisites(const SkillPanelInfoBean& b) { return b.list2; }
int panelRequiredMoney(const SkillPanelInfoBean& b) { return b.value5; }
int panelRequiredExp(const SkillPanelInfoBean& b) { return b.value6; }
int panelMaxLevel(const SkillPanelInfoBean& b) { return b.byte1; }
int panelCurLevel(const SkillPanelInfoBean& b) { return b.byte2; }

constexpr int kUpgradeIndices = 14;
constexpr int kSharedIconIndex = 13;
constexpr float kZeroDuration = 1.1920929e-07f;
}  // namespace

SkillArgu* SkillArgu::create() {
    auto* argu = new SkillArgu();
    // Autoreleased, so whoever needs it past the current pool must retain it.
    argu->autorelease();
    return argu;
}

SkillCenter::~SkillCenter() {
    if (!m_clock) return;
    // The timers are stopped before the clock is released: a later tick would call into a centre
    // that is already gone.
    if (CCDirector* director = CCDirector::sharedDirector()) director->getScheduler()->unscheduleAllForTarget(m_clock);
    m_clock->release();
}

SkillCenterClock* SkillCenter::clock() {
    if (!m_clock) m_clock = new SkillCenterClock();
    return m_clock;
}

void SkillCenter::setActiveSkill(ActiveSkill* skill) {
    if (!skill) return;
    // A second record with the same id deletes the first, so pointers from getActiveSkillById do
    // not outlive a reload. 213 and 50000213 are the same key.
    m_activeSkills[fullId(skill->getID())].reset(skill);
}

ActiveSkill* SkillCenter::getActiveSkillById(int id) const {
    auto found = m_activeSkills.find(fullId(id));
    return found == m_activeSkills.end() ? nullptr : found->second.get();
}

void SkillCenter::setPassiveSkill(PassiveSkill* skill) {
    if (!skill) return;
    m_passiveSkills[fullId(skill->getID())].reset(skill);
}

PassiveSkill* SkillCenter::getPassiveSkill(int id) const {
    auto found = m_passiveSkills.find(fullId(id));
    return found == m_passiveSkills.end() ? nullptr : found->second.get();
}

SkillBase* SkillCenter::getSkillById(int id) const {
    if (ActiveSkill* active = getActiveSkillById(id)) return active;
    return getPassiveSkill(id);
}

void SkillCenter::setSkillInfo(SkillPanelInfoBean* info) {
    if (!info) return;
    m_skillInfos[fullId(info->skillId)].reset(info);
}

SkillPanelInfoBean* SkillCenter::getSkillInfo(int id) const {
    auto found = m_skillInfos.find(fullId(id));
    return found == m_skillInfos.end() ? nullptr : found->second.get();
}

int SkillCenter::getSkillType(int id) const {
    const SkillPanelInfoBean* info = getSkillInfo(id);
    return info ? panelType(*info) : -1;
}

int SkillCenter::getSkillIdAtIndex(int index) const {
    Hero* hero = Hero::Instance();
    const int career = hero ? hero->getInfo()->getCareer() : 0;
    // Career 1 with index 3 gives 50000000 + 200 + 3 = 50000203. Index 0 falls through to the
    // career's normal attack; without a hero career 0 is assumed.
    if (index % 100 != 0) return kSkillIdBase + (career + 1) * 100 + index;
    return (career == 1 || career == 3) ? kSwordAttack : kMagicAttack;
}

std::string SkillCenter::getIconNameBySkillId(int id) const {
    if (id == kPetCatchSkill) return "catch_pet.png";
    // 50000203 gives skill_icon_203.png, while 50000113 ends in 13 and gives the shared
    // skill_icon_013.png, whatever the career.
    const int number = id % 100 == kSharedIconIndex ? kSharedIconIndex : id % 1000;
    char name[32];
    std::snprintf(name, sizeof name, "skill_icon_%03d.png", number);
    return name;
}

int SkillCenter::getSkillLevelAtIndex(char index, bool current) const {
    Hero* hero = Hero::Instance();
    if (!hero || index < 0) return 0;
    const std::string& levels = current ? hero->getInfo()->getSkillCurLevels() : hero->getInfo()->getSkillLevels();
    const auto at = static_cast<size_t>(index);
    // Each byte is one skill's level; the cast to int8_t reads it as signed even where char is
    // unsigned. An index past the string is level 0.
    return at < levels.size() ? static_cast<int8_t>(levels[at]) : 0;
}

int SkillCenter::getSkillLevelBySkillId(int id, bool current) const {
    return getSkillLevelAtIndex(static_cast<char>(id % 100), current);
}

bool SkillCenter::isSkillCanUpgrade(int id) const {
    const SkillPanelInfoBean* info = getSkillInfo(id);
    if (!info) {
        CCLOG("[WARNING] skill info miss: %d", id);
        return false;
    }
    Hero* hero = Hero::Instance();
    if (!hero) return false;
    if (getSkillLevelBySkillId(info->skillId, false) >= panelMaxLevel(*info)) return false;
    // A flat list of id and level pairs: {50000201, 3} asks for that skill at level 3. The loop
    // bound ignores an odd entry at the end.
    const std::vector<int32_t>& needs = panelPrerequisites(*info);
    for (size_t i = 0; i + 1 < needs.size(); i += 2) {
        const SkillPanelInfoBean* need = getSkillInfo(needs[i]);
        if (!need) {
            CCLOG("can't find skill for id: %d", needs[i]);
            return false;
        }
        if (panelCurLevel(*need) < needs[i + 1]) return false;
    }
    const PlayerBattleAgent* me = hero->getInfo();
    // Both coin amounts count together, added in 64 bits so that the sum cannot overflow.
    const int64_t coins = int64_t{me->getGoldcoin()} + me->getGoldcoinBill();
    return me->getLevel() >= panelRequiredLevel(*info) && me->getExp() >= panelRequiredExp(*info) &&
           coins >= panelRequiredMoney(*info);
}

bool SkillCenter::hasSkillCanUpgrade() const {
    for (int i = 0; i < kUpgradeIndices; ++i) {
        if (isSkillCanUpgrade(getSkillIdAtIndex(i))) return true;
    }
    return false;
}

bool SkillCenter::isDamageSkill(int index) const {
    Hero* hero = Hero::Instance();
    const int career = hero ? hero->getInfo()->getCareer() : 0;
    switch (career) {
    case 0: return true;
    case 1: return index != 2;
    case 2:
    case 3: return index != 2 && index != 4;
    default: return false;
    }
}

float SkillCenter::getColdDuration(int id) const {
    if (id == kGlobalCoolDownKey) return 1;
    const ActiveSkill* skill = getActiveSkillById(id);
    const int level = getSkillLevelBySkillId(id, true);
    // Level 1 reads entry 0. A result of 0 means there is no cool-down to look up; a stored time
    // is in milliseconds and does not come out under 1 second, so 400 gives 1 and 8000 gives 8.
    if (!skill || level <= 0 || static_cast<size_t>(level) > skill->getCdTime().size()) return 0;
    const float seconds = static_cast<float>(skill->getCdTime()[static_cast<size_t>(level) - 1]) / 1000.0f;
    return seconds < 1 ? 1 : seconds;
}

int64_t SkillCenter::getCastOriginTime(int id) const {
    auto found = m_castTimes.find(id == kGlobalCoolDownKey ? id : fullId(id));
    return found == m_castTimes.end() ? 0 : found->second;
}

void SkillCenter::saveCastOriginTime(int id) {
    const int64_t now = Global::getSystemTime();
    m_castTimes[fullId(id)] = now;
    m_castTimes[kGlobalCoolDownKey] = now;
}

bool SkillCenter::isSkillColding(int id) const {
    const int64_t cast = getCastOriginTime(id);
    if (cast == 0) return false;
    return static_cast<double>(Global::getSystemTime() - cast) < getColdDuration(id) * 1000.0;
}

bool SkillCenter::validateSkillCanCast(int id, int level) const {
    if (level == 0) return false;
    float duration = getColdDuration(id);
    // A skill with no cool-down entry still waits 1 second between casts. One never cast has
    // origin 0, so the elapsed time is the whole clock value.
    if (std::fabs(duration) <= kZeroDuration) duration = 1;
    if (!(duration * 1000.0 < static_cast<double>(Global::getSystemTime() - getCastOriginTime(id)))) return false;
    const ActiveSkill* skill = getActiveSkillById(id);
    if (!skill || level < 1 || skill->getMpSpend().size() < static_cast<size_t>(level)) return false;
    Hero* hero = Hero::Instance();
    // MP must be strictly above the cost: 51 MP pays for 50, 50 does not. Anger is not looked at.
    return hero && skill->getMpSpend()[static_cast<size_t>(level) - 1] < hero->getInfo()->getMp();
}

CCPoint SkillCenter::getDeltaFromDirection(int direction) {
    switch (direction) {
    case 0: return CCPoint(0, 20);
    case 1: return CCPoint(0, -20);
    case 2: return CCPoint(-20, 0);
    case 3: return CCPoint(20, 0);
    default: return CCPoint(0, 0);
    }
}
