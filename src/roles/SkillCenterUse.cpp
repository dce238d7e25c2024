// The skill centre's casts: the hero's own uses with their checks, the display of other roles'
// uses, the effect display that sends the request of the normal attacks, and the automatic attack.
#include <climits>
#include <cmath>

#include "app/Global.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "core/CCDirector.h"
#include "core/CCScheduler.h"
#include "core/CCNotificationCenter.h"
#include "core/CCNumbers.h"
#include "core/ccMacros.h"
#include "roles/Team.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "resources/CBAnimation.h"
#include "roles/BattleSystem.h"
#include "roles/CMonster.h"
#include "roles/Effect.h"
#include "roles/HangSettingManager.h"
#include "roles/Hero.h"
#include "roles/Player.h"
#include "roles/QuestLinks.h"
#include "roles/RapeEffect.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "roles/SkillCenterClock.h"
#include "ui/TipsCenter.h"
#include "world/GMapLayer.h"
#include "world/MoveManager.h"

USING_NS_CC;

namespace {
constexpr int kTipKind = 2;
constexpr int kHeroType = 0;
// Seconds from a cast to its effect display. The display also sends the request of the normal
// attacks, so this delays the request as well.
constexpr float kNormalEffectDelay = 0.5f;
constexpr float kOtherEffectDelay = 0.2f;
constexpr float kShakeSeconds = 0.15f;
constexpr float kShakeStrength = 15;
constexpr float kTimerStartDelay = 0.01f;
// Buff description id that career 3 wants on the hero: without it autoAttack tries skill index 4
// first.
constexpr int kPreferBuffType = 12;

void tip(const char* key) {
    TipsCenter* tips = TipsCenter::Instance();
    tips->addMessage(tips->getTipString(key), kTipKind);
}

bool isNormalAttack(int id) { return id == SkillCenter::kSwordAttack || id == SkillCenter::kMagicAttack; }

// Kinds whose request the effect display sends, not the cast.
bool requestFromEffect(const ActiveSkill* skill) {
    // useSkill sends the request for kinds that fail this test, doSkill and skillEffectShow for
    // those that pass, so they must all ask this one function.
    const int id = skill->getID();
    return isNormalAttack(id) || id == SkillCenter::kPetCatchSkill || dynamic_cast<const VerticalEffectSkill*>(skill);
}

int castRange(const ActiveSkill* skill, int level) {
    const auto* range = dynamic_cast<const RangeSkill*>(skill);
    // Levels count from 1, so level 3 reads entry 2. A skill that is no RangeSkill, or a level
    // outside its table, has range 0.
    if (!range || level < 1 || static_cast<size_t>(level) > range->getCastRange().size()) return 0;
    return range->getCastRange()[static_cast<size_t>(level) - 1];
}

// The cost table's entry of the level; a table shorter than the level is free.
int costAt(const std::vector<int32_t>& table, int level) {
    return level >= 1 && static_cast<size_t>(level) <= table.size() ? table[static_cast<size_t>(level) - 1] : 0;
}

int prepareMs(const ActiveSkill* skill, int level) {
    const std::vector<int32_t>& table = skill->getPrepareTime();
    return level >= 1 && static_cast<size_t>(level) <= table.size() ? table[static_cast<size_t>(level) - 1] : 0;
}

// A skill that costs MP anywhere in its table spends magic, otherwise anger.
bool spendsMagic(const ActiveSkill* skill) {
    // The whole table is searched, not only the current level: with {0, 10} a level 1 cast is free
    // and still does not turn to anger.
    for (int32_t cost : skill->getMpSpend()) {
        if (cost != 0) return true;
    }
    return false;
}

float distance(RoleBase* a, RoleBase* b) { return a->getPosition().getDistance(b->getPosition()); }

CCPoint centreOf(RoleBase* role) {
    const CCPoint at = role->getPosition();
    return CCPoint(at.x, at.y + role->boundingBox().size.height / 2);
}

CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }
}  // namespace

ActiveSkill* SkillCenter::useSkill(int id, bool direct) {
    Hero* hero = Hero::Instance();
    if (!hero) return nullptr;
    return useSkill(id, getSkillLevelBySkillId(id, true), hero->getId(), kHeroType, hero->getTargetId(),
                    hero->getTargetType(), direct);
}

// Runs a cast of the hero through its checks in order: cool-down, state, target, distance, cost. A
// check may swap the skill for the normal attack at level 1, so from there on skill, not id, is
// what is being cast, and the return value may differ from the skill asked for. Null means nothing
// was cast now, though a timer or m_skillUseNext may bring it later. Other roles' casts leave for
// useOtherRoleSkill before these checks.
ActiveSkill* SkillCenter::useSkill(int id, int level, int casterId, int casterType, int targetId, int targetType,
                                   bool direct) {
    CCLOG("use skill %d, caster %d", id, casterId);
    ActiveSkill* skill = getActiveSkillById(id);
    if (!skill) {
        CCLOG("skill data is empty %d", id);
        return nullptr;
    }
    if (level <= 0) return nullptr;
    RoleManager* roles = RoleManager::Instance();
    Hero* hero = Hero::Instance();
    const bool heroCasts = hero && casterType == kHeroType && casterId == hero->getId();
    // A hero who follows a team without leading it stops following here, even when a later check
    // refuses the cast.
    if (heroCasts) {
        if (Team* team = Team::getTeam(); team && team->get_team_follow() && !team->isCaptain(hero->getId()))
            team->set_team_follow(false);
    }
    RoleBase* caster = roles->getRole(casterId, casterType);
    RoleBase* target = roles->getRole(targetId, targetType);
    if (!caster || caster->getDead()) return nullptr;
    if (!heroCasts) return useOtherRoleSkill(skill, caster, casterType, target, targetType, level);

    float cold = getColdDuration(skill->getID());
    if (cold == 0) cold = 1;
    const int64_t cast = getCastOriginTime(skill->getID());
    // Still cooling: with 8 seconds and a cast 3000 ms ago, 8000 > 3000, so the skill is put aside
    // for timerEnd and the normal attack is cast in its place. A skill without a duration counts
    // as 1 second.
    if (cast != 0 && cold * 1000.0 > static_cast<double>(Global::getSystemTime() - cast)) {
        m_skillUseNext = skill->getID();
        skill = getActiveSkillById(normalAttackId());
        level = 1;
        if (!skill) return nullptr;
    }
    const int state = Global::checkAction(kActionTypeSkill);
    // The retry does not remember this skill; timerEnd casts m_skillUseNext or the normal attack.
    if (state == kActionRefusedDizzy) {
        timerForUseSkill(kRetrySeconds);
        return nullptr;
    }
    // Silence still lets the normal attack through; any other skill waits in m_skillUseNext.
    if (state == kActionRefusedSilenced && !isNormalAttack(skill->getID())) {
        m_skillUseNext = skill->getID();
        skill = getActiveSkillById(normalAttackId());
        level = 1;
        if (!skill) return nullptr;
    }
    // When the current action cannot be broken off, the automatic attack ends as well, so that no
    // timer tries again.
    if (!Global::Instance()->breakoffByAction(kActionTypeSkill)) {
        stopAutoAttack();
        return nullptr;
    }

    BattleSystem* battle = BattleSystem::Instance();
    // A given target must suit the skill's camp: camp 0 takes one the hero can attack, camp 1 one
    // he cannot. An attackable target under camp 1 is replaced by the hero himself, an unsuitable
    // one under camp 0 by a near role.
    if (auto* range = dynamic_cast<RangeSkill*>(skill)) {
        if (target) {
            if (range->getTargetCamp() == 0 && !battle->canAttack(target)) {
                target = roles->getNearestRole(false, true);
            } else if (range->getTargetCamp() == 1 && battle->canAttack(target)) {
                target = hero;
            }
        } else if (range->getTargetCamp() == 0) {
            target = roles->getNearestRole(false, !direct);
            if (!target && !direct) target = roles->getNearestRole(false, false);
            if (!target) {
                // Without a target a use that is not direct tries again in a second; a direct one
                // ends here and tells the player, unless auto-battle is running.
                if (!direct) {
                    timerForUseSkill(kRetrySeconds);
                } else {
                    if (!m_autoAttack) stopAutoAttack();
                    HangSettingManager* hang = HangSettingManager::existing();
                    if (!hang || !hang->getIsHanging()) tip("skill_noTarget");
                }
                return nullptr;
            }
        } else if (range->getTargetCamp() == 1) {
            target = hero;
        }
        if (target) {
            roles->setRoleChoosed(target);
            targetId = target->getId();
            targetType = target->getRoleType();
        }
    } else if (dynamic_cast<SelfSkill*>(skill)) {
        target = hero;
        targetId = hero->getId();
        targetType = kHeroType;
        battle->setRoleChoosed(hero);
    }

    const bool rush = dynamic_cast<ChangePositionSkill*>(skill) != nullptr;
    const bool pull = dynamic_cast<TargetChangePositionSkill*>(skill) != nullptr;
    if (rush) {
        if (!target) return nullptr;
        GMapLayer* map = Global::Instance()->getMap();
        if (map && map->isWaylineIntersectCollisionLine(hero->getPosition(), target->getPosition())) {
            tip("canNotCatchTarget");
            return nullptr;
        }
    }
    // Under 100 pixels there is no room to rush or pull, so the normal attack stands in; the range
    // check below then reads the new skill, not the old one.
    if ((rush || pull) && target && distance(hero, target) < kTooNearPixels) {
        tip("tooNear");
        skill = getActiveSkillById(normalAttackId());
        level = 1;
        if (!skill) return nullptr;
    }

    if (auto* range = dynamic_cast<RangeSkill*>(skill); range && range->getSelectTargetType() == 2) {
        hero->setContactDistance(castRange(range, isNormalAttack(range->getID()) ? 1 : level));
        if (!target) {
            timerForUseSkill(kRetrySeconds);
            return nullptr;
        }
        const bool inRange = dynamic_cast<TargetChangePositionSkill*>(range)
                                 ? hero->isInContactRange(target, true, false, castRange(range, level))
                                 : hero->isInContactRange(target, false, true, 0);
        if (!inRange) {
            if (!dynamic_cast<TargetChangePositionSkill*>(range) && hero->getInfo()->getHorde()) {
                timerForUseSkill(kRetrySeconds);
                return nullptr;
            }
            // Out of range, the skill is stored as the next one and the hero walks to the target;
            // a pull stores it without walking. Returning here leaves the cool-down and cost
            // untouched.
            m_autoAttack = true;
            m_skillUseNext = range->getID();
            hero->setTarget(target);
            hero->setIsDoubleChoosedTarget(true);
            if (!dynamic_cast<TargetChangePositionSkill*>(range)) hero->getMoveManager()->moveTo(target->getPosition(), 0);
            return nullptr;
        }
    }

    // Ids ending in 00 skip the cost: both normal attacks and the pet catch.
    if (skill->getID() % 100 != 0) {
        const bool magic = spendsMagic(skill);
        const int cost = magic ? costAt(skill->getMpSpend(), level) : costAt(skill->getAngerSpend(), level);
        const int have = magic ? hero->getInfo()->getMp() : hero->getInfo()->getCurAnger();
        if (cost > have) {
            const auto* range = dynamic_cast<RangeSkill*>(skill);
            if (m_autoAttack || (range && range->getTargetCamp() == 0)) {
                // autoAttack writes m_skillUseNext itself, so the unaffordable skill is stored
                // after it; the other way round it would be overwritten.
                autoAttack();
                m_skillUseNext = skill->getID();
            }
            return nullptr;
        }
    }

    const int prepare = prepareMs(skill, level);
    // A preparation needs the panel record, because its name labels the bar; without one the skill
    // goes off at once. With 1500 ms the bar runs 1.5 seconds and progressEndCallback then calls
    // doSkill.
    if (getSkillInfo(skill->getID()) && prepare != 0) {
        ProgressBar* bar = ProgressBar::create(static_cast<float>(prepare) / 1000.0f,
                                               getSkillInfo(skill->getID())->skillName.c_str(), kProgressSkill);
        // The cast is carried as ids, not pointers, so a role that leaves during the preparation
        // is simply not found at its end.
        SkillArgu* argu = SkillArgu::create();
        argu->setSkillId(skill->getID());
        argu->setLevel(level);
        argu->setCasterId(casterId);
        argu->setCasterType(casterType);
        argu->setTargetId(targetId);
        argu->setTargetType(targetType);
        m_runningSkillId = skill->getID();
        hero->setState(kPreparingState);
        if (target && dynamic_cast<RangeSkill*>(skill)) {
            hero->setTarget(target);
            hero->keepFaceToTarget(castRange(skill, level));
        }
        if (bar) {
            bar->setDelegate(this, argu);
            bar->run();
        }
    } else {
        m_runningSkillId = kNoSkill;
        doSkill(skill, casterId, casterType, targetId, targetType, level);
    }
    // The cool-down counts from here, not from the end of a preparation. The time is saved before
    // the notification, so an observer already reads the new one.
    if (getColdDuration(skill->getID()) != 0) {
        saveCastOriginTime(skill->getID());
        postUseSkillNotifi(skill->getID());
    }
    if (!requestFromEffect(skill)) sendSkillRequest(skill->getID());
    return skill;
}

// Shows a cast that was not the hero's, without checking cool-down, cost or range. Players may
// have a preparation, monsters act at once, and other types are not shown. Null when nothing was
// shown.
ActiveSkill* SkillCenter::useOtherRoleSkill(ActiveSkill* skill, RoleBase* caster, int casterType, RoleBase* target,
                                            int targetType, int level) {
    if (!target) return nullptr;
    if (casterType == kRoleTypePlayer) {
        const int prepare = prepareMs(skill, level);
        // The time the message spent on its way is taken off: 2000 ms of preparation with a delay
        // of 300 leaves 1.7 seconds. If nothing is left, the cast is shown immediately.
        const double remaining =
            prepare != 0 ? static_cast<double>(prepare - Global::Instance()->getNetwordDelay()) / 1000.0 : 0;
        if (remaining > 0) {
            if (dynamic_cast<RangeSkill*>(skill)) {
                caster->setTarget(target);
                caster->keepFaceToTarget(castRange(skill, level));
            }
            caster->setState(kPreparingState);
            // A Player object times its own preparation; another role of this type waits in the
            // pending queue, marked as a cast so that effectShowFired calls doSkill for it.
            if (auto* player = dynamic_cast<Player*>(caster))
                player->prepareForSkill({skill, target->getId(), targetType, level}, static_cast<float>(remaining));
            else
                queueDelayed({caster->getId(), casterType, target->getId(), targetType, skill->getID(), level,
                              static_cast<float>(remaining), true});
        } else {
            caster->setTarget(target);
            caster->faceToTarget(0);
            doSkill(skill, caster->getId(), casterType, target->getId(), targetType, level);
        }
        return skill;
    }
    if (casterType == kRoleTypeMonster) {
        if (auto* monster = dynamic_cast<CMonster*>(caster);
            monster && !monster->isSoulMonster() && !monster->getSummonedInfo())
            monster->showTitleLabelForAMoment();
        doSkill(skill, caster->getId(), casterType, target->getId(), targetType, level);
        return skill;
    }
    return nullptr;
}

// Plays a cast for any role: target, motion, effect by kind and sound. For the hero it also sends
// a request that no effect display will send, and sets up the next automatic attack. Both roles
// are looked up afresh, because a prepared cast comes here after its delay.
void SkillCenter::doSkill(ActiveSkill* skill, int casterId, int casterType, int targetId, int targetType, int level) {
    if (!skill) return;
    m_lastShownSkillId = skill->getID();
    player_setting_manager* settings = player_setting_manager::existing();
    const bool showEffects = !(settings && settings->is_deny(kSettingDenySkillEffects));
    RoleManager* roles = RoleManager::Instance();
    RoleBase* caster = roles->getRole(casterId, casterType);
    if (!caster) return;
    RoleBase* target = roles->getRole(targetId, targetType);
    const bool heroCasts = caster->isHero();
    if (target == caster) {
        // A role holding itself as target would keep itself alive: only the id and kind are kept.
        caster->setTarget(nullptr);
        caster->setTargetId(caster->getId());
        caster->setTargetType(casterType);
    } else if (target) {
        caster->setTarget(target);
        if (heroCasts && !target->isHero()) BattleSystem::Instance()->setRoleChoosed(target);
    } else {
        CCLOG("target id null");
    }
    auto* player = dynamic_cast<PlayerBase*>(caster);
    if (casterType == kRoleTypePlayer && player && player->getInfo()->getHorse() == 1) player->getInfo()->setHorse(0);
    const char motion = static_cast<char>(skill->getMotionStyle());
    GMapLayer* map = Global::Instance()->getMap();
    auto effectOverTarget = [&] {
        if (!map || !target || skill->getEffectType().empty()) return;
        if (Effect* effect = Effect::create(skill->getEffectType())) {
            effect->setPosition(target->getPosition());
            map->addChild(effect, target->getZOrder());
        }
    };
    const int id = skill->getID();
    // The hero's kinds whose request waits for the effect display; with effects off it goes now.
    bool effectQueued = false;
    auto queueEffect = [&] {
        addSkillEffect(caster, target, skill);
        effectQueued = true;
    };
    // The order of the tests matters: a TargetChangePositionSkill may also be a RangeSkill, as
    // useSkill's range check assumes, so the special kinds come before the general one, and the
    // two normal attacks, known by id, before all kinds.
    if (id == kSwordAttack) {
        if (target) caster->attack(motion);
        if (heroCasts) queueEffect();
    } else if (id == kMagicAttack) {
        if (target) caster->attack(motion);
        if (showEffects) queueEffect();
    } else if (dynamic_cast<VerticalEffectSkill*>(skill)) {
        if (target) caster->attack(motion);
        if (showEffects) {
            if (heroCasts || casterType == kRoleTypeMonster) queueEffect();
            else effectOverTarget();
        }
    } else if (dynamic_cast<TrackEffectSkill*>(skill)) {
        if (target) {
            caster->attack(motion);
            if (showEffects && map) {
                if (Effect* effect = Effect::create(skill->getEffectType(), centreOf(caster), centreOf(target))) {
                    effect->setAttackTarget(target);
                    effect->setTargetPosDelta(CCPoint(0, target->boundingBox().size.height / 2));
                    effect->setPosition(centreOf(caster));
                    map->addChild(effect, caster->getZOrder());
                }
            }
        }
    } else if (dynamic_cast<ChangePositionSkill*>(skill)) {
        if (target) caster->rushToTarget(target->getPosition(), target);
    } else if (dynamic_cast<TargetChangePositionSkill*>(skill)) {
        if (target && !caster->getRape() && map) {
            if (RapeEffect* rope = RapeEffect::create(centreOf(caster), target, target->boundingBox().size.height / 2)) {
                caster->setRape(rope);
                map->addChild(rope, caster->getZOrder());
            }
        }
    } else if (dynamic_cast<RangeSkill*>(skill)) {
        if (target) caster->attack(motion);
        if (showEffects) {
            if (heroCasts) queueEffect();
            else effectOverTarget();
        }
    } else if (dynamic_cast<SelfSkill*>(skill)) {
        caster->attack(motion);
        if (showEffects && !skill->getEffectType().empty()) {
            if (Effect* effect = Effect::create(skill->getEffectType())) effect->addToRole(caster);
        }
    }
    if (casterType == kRoleTypePlayer && player && player->getInfo()) {
        media_manager::Instance()->playFightMusicByCareerType(player->getInfo()->getCareer(), isNormalAttack(id) ? 8 : 9);
    }
    if (heroCasts && !effectQueued && requestFromEffect(skill)) sendSkillRequest(id);
    if (heroCasts) {
        // With getCtoa set the skill itself comes next. Otherwise it is dropped from
        // m_skillUseNext only if it was stored there: a skill put aside for its cool-down stays
        // while the normal attack is shown in its place.
        if (skill->getCtoa()) {
            m_skillUseNext = id;
        } else {
            if (m_skillUseNext == id) m_skillUseNext = kNoSkill;
            m_autoAttack = true;
            CCLOG("skillusenext %d", m_skillUseNext);
        }
        // This keeps the automatic attack going: the timer ends in timerEnd, which casts again,
        // and that cast comes back here.
        timerForUseSkill(kRetrySeconds);
    }
}

void SkillCenter::addSkillEffect(RoleBase* caster, RoleBase* target, ActiveSkill* skill) {
    if (!caster || !skill) return;
    const int targetId = target ? target->getId() : RoleBase::kNoTarget;
    const int targetType = target ? target->getRoleType() : RoleBase::kNoTarget;
    const float delay = isNormalAttack(skill->getID()) || dynamic_cast<VerticalEffectSkill*>(skill)
                            ? kNormalEffectDelay
                            : kOtherEffectDelay;
    CCLOG("tar id = %d, tar type = %d", targetId, targetType);
    CCLOG("dTime = %f", delay);
    queueDelayed({caster->getId(), caster->getRoleType(), targetId, targetType, skill->getID(), 0, delay, false});
}

void SkillCenter::queueDelayed(const PendingEffect& pending) {
    // The scheduler calls effectShowFired each frame, but only while something waits. Emptiness is
    // read before the push, so the selector is registered once, by the first entry.
    const bool idle = m_pendingEffects.empty();
    m_pendingEffects.push_back(pending);
    if (idle) scheduler()->scheduleSelector(schedule_selector(SkillCenterClock::effectShowFired), clock(), 0, false);
}

void SkillCenter::effectShowFired(float dt) {
    // Displays whose delay ran out leave the queue before they run, so a display may queue another.
    std::vector<PendingEffect> due;
    for (auto it = m_pendingEffects.begin(); it != m_pendingEffects.end();) {
        it->left -= dt;
        if (it->left <= 0) {
            due.push_back(*it);
            it = m_pendingEffects.erase(it);
        } else {
            ++it;
        }
    }
    // The timer is stopped before the due entries run. One of them may queue a new display, which
    // finds the queue empty and starts the timer again; stopping it afterwards would leave that
    // display waiting.
    if (m_pendingEffects.empty()) scheduler()->unscheduleSelector(schedule_selector(SkillCenterClock::effectShowFired), clock());
    for (const PendingEffect& p : due) {
        ActiveSkill* skill = getActiveSkillById(p.skillId);
        RoleBase* caster = RoleManager::Instance()->getRole(p.casterId, p.casterType);
        if (!skill || !caster) continue;
        if (p.cast) {
            caster->setState(0);
            doSkill(skill, p.casterId, p.casterType, p.targetId, p.targetType, p.level);
        } else {
            skillEffectShow(caster, p.targetId, p.targetType, skill);
        }
    }
}

void SkillCenter::skillEffectShow(RoleBase* caster, int targetId, int targetType, ActiveSkill* skill) {
    CCLOG("----- skillEffectShow -----");
    RoleBase* target = RoleManager::Instance()->getRole(targetId, targetType);
    // Without its target the display is skipped, and with it the request.
    if (!target || !caster) return;
    GMapLayer* map = Global::Instance()->getMap();
    auto* player = dynamic_cast<PlayerBase*>(caster);
    const int career = player ? player->getInfo()->getCareer() : -1;
    const int id = skill->getID();
    if (map) {
        if (id == kMagicAttack) {
            const char* name = career == 0 ? "tianyinfagong" : career == 2 ? "lianmingfagong" : nullptr;
            if (name) {
                if (Effect* effect = Effect::create(name, centreOf(caster), centreOf(target))) {
                    effect->setAttackTarget(target);
                    effect->setTargetPosDelta(CCPoint(0, target->boundingBox().size.height / 2));
                    effect->setPosition(centreOf(caster));
                    map->addChild(effect, caster->getZOrder());
                }
            }
        } else if (id != kSwordAttack) {
            if (!skill->getEffectType().empty()) {
                if (Effect* effect = Effect::create(skill->getEffectType())) {
                    effect->setPosition(target->getPosition());
                    map->addChild(effect, target->getZOrder());
                }
            }
        } else {
            const char* name = career == 1 ? "YuJianJianGuang" : career == 3 ? "LongWuDaoGuang" : nullptr;
            if (name) {
                if (Effect* effect = Effect::create(name)) {
                    effect->setPosition(centreOf(target));
                    map->addChild(effect, target->getZOrder());
                }
            }
        }
        if (!isNormalAttack(id)) {
            // Runs once, 0.1 seconds after the effect appears: the interval and the repeat count
            // are both 0.
            scheduler()->scheduleSelector(schedule_selector(SkillCenterClock::shakeEffectCallBack), clock(), 0, 0, 0.1f, false);
        }
    }
    // Stands outside the map check, so the request goes out even when there is no map to draw on.
    if (requestFromEffect(skill)) sendSkillRequest(id);
}

void SkillCenter::shakeEffectCallBack(float) {
    if (GMapLayer* map = Global::Instance()->getMap()) map->runAction(CBShake::create(kShakeSeconds, kShakeStrength));
}

// Chooses the message by the skill's target type: 0 sends the self request, 2 the target request,
// and another value sends nothing. The index is the last two digits of the id, 3 for 50000203.
void SkillCenter::sendSkillRequest(int id) {
    ActiveSkill* skill = getActiveSkillById(id);
    if (!skill) return;
    const auto index = static_cast<int8_t>(skill->getID() % 100);
    if (skill->getSelectTargetType() == 0) {
        NetworkLogic::send_message(GameMessageFactory::construct_SELF_SKILL_REQ(index, skill->getID()));
    } else if (skill->getSelectTargetType() == 2) {
        Hero* hero = Hero::Instance();
        RoleBase* target = hero ? hero->getTarget() : nullptr;
        // doSkill keeps only the id and type when the hero targets himself, so getTarget is null
        // here and those two values have to identify him.
        if (!target && hero && hero->getTargetId() == hero->getId() && hero->getTargetType() == kHeroType) target = hero;
        if (!target) {
            CCLOG("no target for target skill");
            return;
        }
        NetworkLogic::send_message(GameMessageFactory::construct_TARGET_SKILL_REQ(
            kTargetSkillMarker, static_cast<int8_t>(target->getRoleType()), target->getId(),
            static_cast<int32_t>(target->getPosition().x), static_cast<int32_t>(target->getSynPosition().y), index,
            skill->getID()));
    }
}

void SkillCenter::postUseSkillNotifi(int id) {
    CCNotificationCenter::sharedNotificationCenter()->postNotification(kUseSkillNotification, CCInteger::create(id));
}

void SkillCenter::progressEndCallback(CCObject* object) {
    m_runningSkillId = kNoSkill;
    auto* argu = dynamic_cast<SkillArgu*>(object);
    if (!argu) return;
    if (Hero* hero = Hero::Instance()) hero->setState(0);
    doSkill(getActiveSkillById(argu->getSkillId()), argu->getCasterId(), argu->getCasterType(), argu->getTargetId(),
            argu->getTargetType(), argu->getLevel());
}

// Picks a skill, stores it as the next one and casts it unless the global cool-down still runs. In
// auto-battle or on a quest it looks for a castable skill; otherwise it takes the normal attack.
void SkillCenter::autoAttack() {
    Hero* hero = Hero::Instance();
    if (!hero) return;
    HangSettingManager* hang = HangSettingManager::existing();
    const bool hanging = hang && hang->getIsHanging();
    int chosen = kNoSkill;
    // The choice looks at MP only, so an anger skill the hero cannot afford is chosen again by the
    // attack its refusal starts: that nested attack takes the normal attack, which costs nothing.
    const bool nested = m_choosingAttack;
    m_choosingAttack = true;
    // Puts the former value back on every return, so a nested call does not clear the flag of the
    // outer one.
    struct Reset {
        bool& flag;
        bool value;
        ~Reset() { flag = value; }
    } reset{m_choosingAttack, nested};
    if (nested || (!hanging && quest_links::currentQuestId() < 1)) {
        chosen = normalAttackId();
    } else {
        const int career = hero->getInfo()->getCareer();
        // Careers 2 and 3 have a skill to keep up before they fight: index 2, 50000302, without an
        // own summon, and index 4, 50000404, without the buff. isDamageSkill leaves both out of
        // the loop below, so this is where they get chosen.
        int preferred = -1;
        // A summon on its way out counts as none, so the summoner calls a new one.
        if (career == 2 && !RoleManager::Instance()->getOwnCallSummon()) preferred = 2;
        if (career == 3 && getBuffsById(kPreferBuffType).empty()) preferred = 4;
        if (preferred > 0) {
            const int id = getSkillIdAtIndex(preferred);
            if (validateSkillCanCast(id, getSkillLevelBySkillId(id, true))) chosen = id;
        }
        // The lowest castable index wins; for career 1 the order is 1, 3, 4, 5.
        for (int index = 1; chosen == kNoSkill && index <= 5; ++index) {
            if (!isDamageSkill(index)) continue;
            const int id = getSkillIdAtIndex(index);
            if (validateSkillCanCast(id, getSkillLevelBySkillId(id, true))) chosen = id;
        }
        if (chosen == kNoSkill) chosen = normalAttackId();
    }
    // Stored before the cool-down check, so that an early return still leaves it for timerEnd.
    m_skillUseNext = chosen;
    const int64_t now = Global::getSystemTime();
    const int64_t last = getCastOriginTime(kGlobalCoolDownKey);
    if (now - last < kGlobalCoolDownMs) {
        CCLOG("skill not cold yet, ori %lld, now %lld, dif %lld", static_cast<long long>(last),
              static_cast<long long>(now), static_cast<long long>(now - last));
        if (!m_autoAttack) timerForUseSkill(static_cast<float>(now - last) / 1000.0f);
        return;
    }
    m_autoAttack = true;
    useSkill(chosen, getSkillLevelBySkillId(chosen, true), hero->getId(), kHeroType, hero->getTargetId(),
             hero->getTargetType(), true);
}

void SkillCenter::stopAutoAttack() {
    CCDirector* director = CCDirector::sharedDirector();
    // m_clock is tested instead of calling clock(), which would create one just to stop it. Both
    // timers go, since a retry waits first in one and then in the other. Queued effect displays
    // are left alone, so they still run and send their requests.
    if (m_clock && director) {
        director->getScheduler()->unscheduleSelector(schedule_selector(SkillCenterClock::beginScheduleTimer), m_clock);
        director->getScheduler()->unscheduleSelector(schedule_selector(SkillCenterClock::timerEnd), m_clock);
    }
    m_autoAttack = false;
    m_skillUseNext = kNoSkill;
}

// Starts or restarts the retry. The first timer only sets up the second: after 0.01 seconds
// beginScheduleTimer starts timerEnd with this interval. A waiting start is removed first, since
// scheduling it again would only change its interval, so repeated calls end in a single retry with
// the last value.
void SkillCenter::timerForUseSkill(float seconds) {
    m_timerInterval = seconds;
    scheduler()->unscheduleSelector(schedule_selector(SkillCenterClock::beginScheduleTimer), clock());
    scheduler()->scheduleSelector(schedule_selector(SkillCenterClock::beginScheduleTimer), clock(), 0, 0, kTimerStartDelay, false);
}

void SkillCenter::beginScheduleTimer(float) {
    scheduler()->unscheduleSelector(schedule_selector(SkillCenterClock::timerEnd), clock());
    scheduler()->scheduleSelector(schedule_selector(SkillCenterClock::timerEnd), clock(), 0, 0, m_timerInterval, false);
}

void SkillCenter::timerEnd(float) {
    Hero* hero = Hero::Instance();
    if (!hero) return;
    m_autoAttack = true;
    // A stored skill still cooling stays stored while the normal attack fills this round, and is
    // tried again at a later one. Neither use is direct, so a missing target leads to another
    // retry, not to a message.
    if (m_skillUseNext != kNoSkill && !isSkillColding(m_skillUseNext)) {
        useSkill(m_skillUseNext, false);
    } else {
        const int id = normalAttackId();
        useSkill(id, getSkillLevelBySkillId(id, true), hero->getId(), kHeroType, hero->getTargetId(),
                 hero->getTargetType(), false);
    }
}

void SkillCenter::skillBreakOff() {
    // The automatic attack and the stored next skill are not touched; stopAutoAttack ends those.
    m_lastShownSkillId = kNoSkill;
    m_runningSkillId = kNoSkill;
    // An item's bar is not a skill's; it stays.
    ProgressBar* bar = ProgressBar::openedView;
    if (bar && (bar->getType() == kProgressSkill || bar->getType() == kProgressContact)) bar->breakOff();
    if (Hero* hero = Hero::Instance()) {
        hero->setWillRush(false);
        hero->setIsRushing(false);
        if (hero->getRape()) hero->removeRape();
    }
}
