/*
 * Runs the auto-battle on two timers. A look round each second goes for a drop, else fights what
 * is near, else walks back to the start point; a check twice a second follows a fight against a
 * player who struck the hero. fightBack swaps the first timer for the second, and
 * checkFightBackState swaps them back through stopFightBack once the opponent is gone and the hero
 * is home or may not walk. Both timers hang on one HangClock, which clock() makes on demand and
 * unscheduleAll frees. The options are read from the store at first use and written by
 * saveSettings.
 */
#include "roles/HangSettingManager.h"

#include <string>

#include "app/DataCenter.h"
#include "app/Global.h"
#include "core/CCDirector.h"
#include "core/CCObject.h"
#include "core/CCScheduler.h"
#include "core/ccMacros.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "net/messages/ItemMessages.h"
#include "roles/BattleSystem.h"
#include "roles/RoleLinks.h"
#include "roles/HangSetting.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "ui/TipsCenter.h"
#include "ui/UIHandle.h"
#include "world/GMapLayer.h"
#include "world/MoveManager.h"

USING_NS_CC;

class HangClock : public CCObject {
public:
    void checkAutoPick(float dt) { HangSettingManager::Instance()->checkAutoPick(dt); }
    void checkFightBackState(float dt) { HangSettingManager::Instance()->checkFightBackState(dt); }
};

namespace {
constexpr int kTipKind = 2;
// Walking back home is pointless on maps of this type.
constexpr int8_t kNoWalkBackMapType = 1;

CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }

}  // namespace

HangSettingManager::~HangSettingManager() { unscheduleAll(); }

HangClock* HangSettingManager::clock() {
    if (!m_clock) m_clock = new HangClock();
    return m_clock;
}

void HangSettingManager::unscheduleAll() {
    if (!m_clock) return;
    // The timers go before the reference does, and the null pointer lets the next clock() start
    // afresh.
    if (CCDirector* director = CCDirector::sharedDirector()) director->getScheduler()->unscheduleAllForTarget(m_clock);
    m_clock->release();
    m_clock = nullptr;
}

void HangSettingManager::loadOnce() const {
    if (!m_loaded) const_cast<HangSettingManager*>(this)->initSettings();
}

void HangSettingManager::initSettings() {
    m_loaded = true;
    // Before the settings store exists (early start, tests) the options are all off.
    DataCenter* store = DataCenter::existing();
    if (!store) return;
    const std::string flags = store->getStringForKey(kSettingKey, "");
    // One character per option in kHangSetting order: "10100" turns on potions and the second
    // pick-up kind. Places past the end of a short string are off.
    for (int i = 0; i < kSettingCount; ++i) m_settings[i] = static_cast<size_t>(i) < flags.size() && flags[i] == '1';
    // A stored quality that is not a number counts as none.
    const std::string quality = store->getStringForKey(kQualityKey, "0");
    // stoi throws on text without a leading number and on a number too large for int; "3x" still
    // gives 3.
    try {
        m_pickQuality = std::stoi(quality);
    } catch (const std::exception&) {
        m_pickQuality = 0;
    }
}

void HangSettingManager::saveSettings() {
    // Without this a save before the first read would overwrite the stored options with the
    // defaults.
    loadOnce();
    std::string flags;
    for (bool on : m_settings) flags += on ? '1' : '0';
    DataCenter* store = DataCenter::Instance();
    store->setStringForKey(flags, kSettingKey);
    store->setStringForKey(std::to_string(m_pickQuality), kQualityKey);
}

void HangSettingManager::setSettingByType(int type, bool on) {
    loadOnce();
    if (type >= 0 && type < kSettingCount) m_settings[type] = on;
}

bool HangSettingManager::getSettingByType(int type) const {
    loadOnce();
    return type >= 0 && type < kSettingCount && m_settings[type];
}

void HangSettingManager::startHang() {
    m_hanging = true;
    // Taken anew at each start that finds a hero, so confirming changed options in mid-battle
    // makes the hero's present place the new home.
    if (Hero* hero = Hero::Instance()) m_startPoint = hero->getPosition();
    if (Hero::Instance()) SkillCenter::Instance()->autoAttack();
    scheduler()->unscheduleSelector(schedule_selector(HangClock::checkAutoPick), clock());
    scheduler()->scheduleSelector(schedule_selector(HangClock::checkAutoPick), clock(), kCheckSeconds, false);
    // The pick-up options are not sent; the client acts on them itself in checkAutoPick.
    NetworkLogic::send_message(GameMessageFactory::construct_START_AUTO_BATTLE_REQ(
        getSettingByType(kHangAutoBlood), getSettingByType(kHangAutoRelive), getSettingByType(kHangAutoStop)));
}

void HangSettingManager::checkAutoPick(float) {
    Hero* hero = Hero::Instance();
    const bool coins = getSettingByType(kHangPickFirst);
    const bool items = getSettingByType(kHangPickSecond);
    // With neither pick-up kind on, the look round still fights and walks home.
    if (hero && !role_links::bagFull() && (coins || items)) {
        // The drop manager reads which drops auto-battle may take from these options.
        CCNode* dropNode = role_links::dropToPick();
        if (auto* drop = dynamic_cast<DropItem*>(dropNode)) {
            SkillCenter::Instance()->stopAutoAttack();
            // A drop 15 pixels away is asked for at once; for one 60 away the hero walks now, and
            // a later tick sends the request.
            if (hero->getPosition().getDistance(dropNode->getPosition()) <= kPickUpPixels) {
                NetworkLogic::send_message(
                    GameMessageFactory::construct_DROP_ITEM_PICKUP_REQ(drop->getCid(), drop->getIndexOfContainer(), 0));
            } else {
                hero->getMoveManager()->moveTo(dropNode->getPosition(), kBackHomeMoveStyle);
            }
            return;
        }
    }
    doFight();
}

void HangSettingManager::doFight() {
    Hero* hero = Hero::Instance();
    if (!hero) return;
    if (RoleManager::Instance()->getNearestRole(false, true)) {
        SkillCenter* skills = SkillCenter::Instance();
        if (!skills->getIsAutoAttack()) skills->autoAttack();
        return;
    }
    walkHome();
}

bool HangSettingManager::walkHome() {
    Hero* hero = Hero::Instance();
    GMapLayer* map = Global::Instance()->getMap();
    if (!hero || !map || map->getMapType() == kNoWalkBackMapType) return false;
    // Within 100 pixels counts as home, which spares the hero constant short walks while it fights
    // around the start point.
    if (hero->getPosition().getDistance(m_startPoint) <= kHomePixels) return false;
    hero->getMoveManager()->moveTo(m_startPoint, kBackHomeMoveStyle);
    return true;
}

void HangSettingManager::fightBack(int attackerId) {
    // Repeated hits by the same player change nothing; a hit by another enemy player moves the
    // fight to that one.
    if (m_fightingBack && attackerId == m_fightBackId) return;
    RoleBase* attacker = RoleManager::Instance()->getRole(attackerId, kRoleTypePlayer);
    if (!attacker || attacker->isHero() || !BattleSystem::Instance()->isEnemy(attacker, false)) return;
    m_fightBackId = attackerId;
    BattleSystem::Instance()->setRoleChoosed(attacker);
    if (Hero* hero = Hero::Instance()) hero->setTarget(attacker);
    SkillCenter::Instance()->autoAttack();
    m_fightingBack = true;
    scheduler()->scheduleSelector(schedule_selector(HangClock::checkFightBackState), clock(), kFightBackCheckSeconds,
                                  false);
    // Paused so that drops and the walk home do not pull the hero out of the fight.
    scheduler()->unscheduleSelector(schedule_selector(HangClock::checkAutoPick), clock());
    CCLOG("***  start fight back!!! ***");
}

void HangSettingManager::checkFightBackState(float) {
    if (m_fightBackId == kNoFightBack) return;
    Hero* hero = Hero::Instance();
    RoleBase* attacker = RoleManager::Instance()->getRole(m_fightBackId, kRoleTypePlayer);
    SkillCenter* skills = SkillCenter::Instance();
    // The opponent must still be known, on the map and alive. Choice, target and attack are then
    // renewed, in case something else changed them meanwhile.
    if (attacker && attacker->getParent() && !attacker->getDead()) {
        BattleSystem::Instance()->setRoleChoosed(attacker);
        if (hero && hero->getTarget() != attacker) hero->setTarget(attacker);
        if (!skills->getIsAutoAttack()) skills->autoAttack();
        return;
    }
    // While the hero is over 100 pixels from home the opponent's id is kept, so this check runs
    // again each half second and ends the fight back on arrival.
    skills->stopAutoAttack();
    // Where the hero may not walk home (map type 1), the fight back ends where it stands.
    if (walkHome()) return;
    m_fightBackId = kNoFightBack;
    if (m_clock) scheduler()->unscheduleSelector(schedule_selector(HangClock::checkFightBackState), m_clock);
    stopFightBack(0);
}

void HangSettingManager::stopFightBack(float) {
    CCLOG("*** %s", "stopFightBack");
    m_fightingBack = false;
    // A fight back can also happen outside auto-battle, and then there is no look round to resume.
    if (!m_hanging) return;
    scheduler()->unscheduleSelector(schedule_selector(HangClock::checkAutoPick), clock());
    scheduler()->scheduleSelector(schedule_selector(HangClock::checkAutoPick), clock(), kCheckSeconds, false);
}

void HangSettingManager::doStopHang() {
    TipsCenter* tips = TipsCenter::existing();
    // Must come before m_hanging is cleared: a stop without a running auto-battle shows no tip.
    if (m_hanging && tips) tips->addMessage(tips->getTipString("stopHang"), kTipKind);
    m_hanging = false;
    m_fightingBack = false;
    m_fightBackId = kNoFightBack;
    m_startPoint = CCPoint(-1, -1);
    if (SkillCenter* skills = SkillCenter::existing()) skills->stopAutoAttack();
    if (Hero* hero = Hero::Instance()) hero->getMoveManager()->stopMove();
    unscheduleAll();
    if (UIHandle* root = UIHandle::existing()) root->removeChildByTag(HangingTip::kTag);
}

void HangSettingManager::stopHangByClient() {
    NetworkLogic::send_message(GameMessageFactory::construct_STOP_AUTO_BATTLE_REQ());
    doStopHang();
}
