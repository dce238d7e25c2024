/*
 * Decides who counts as the hero's enemy and carries a touch on a role through to an attack or an
 * NPC contact. A touch picks one role, marks it with a ring and makes it the hero's target; the
 * arrival notification then leads to contactNow, which attacks, gathers or starts the short wait
 * before an NPC is clicked. The choice is kept as kind and id, not as a pointer, and is looked up
 * again when needed. The ring belongs to the current map, while the contact listener is counted by
 * listenForContacts and outlives map changes.
 */
#include "roles/BattleSystem.h"

#include <algorithm>

#include "app/Global.h"
#include "roles/Team.h"
#include "net/messages/PresenceMessages.h"
#include "roles/CMonster.h"
#include "roles/RoleLinks.h"
#include "roles/Hero.h"
#include "roles/HudLinks.h"
#include "roles/NPC.h"
#include "roles/QuestLinks.h"
#include "roles/RoleManager.h"
#include "world/GMapLayer.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScheduler.h"
#include "ext/CCBAnimationManager.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/Effect.h"
#include "roles/SkillCenter.h"
#include "roles/ProgressBar.h"
#include "ui/UIHandle.h"
#include "world/MoveManager.h"

void BattleSystem::addEnemy(int32_t id) {
    if (std::find(m_enemyList.begin(), m_enemyList.end(), id) == m_enemyList.end()) m_enemyList.push_back(id);
}

// The tests run from the broadest to the narrowest, and the first that applies decides: the
// server's list, the camps, the gang link, then summons and carts, and last the player against
// player rules. The hero itself and kinds other than player and monster are ruled out before them.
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
    if (role_links::gangEnemy(int8_t(kind), role->getId()))
        return true;
    RoleBase* subject = role;
    // A summoned monster is judged by its owner from here on; with the owner not found it is no
    // enemy. A cart is judged only while the hero is in slaughter mode, by comparing its owner
    // text with the hero's gang name.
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
    // The first test covers the hero's own summon, whose subject is the hero. With ignoreEnemyList
    // the answer is settled here too, so slaughter mode and red names do not count for such
    // callers.
    if (player->getId() == hero->getId() || ignoreEnemyList) return false;
    GMapLayer* map = Global::Instance()->getMap();
    if (!map || !map->getAllowFly()) return false;
    const PlayerBattleAgent* mine = hero->getInfo();
    const PlayerBattleAgent* theirs = player->getInfo();
    // Members of the hero's team are spared, but both team marks must be set for the ids to be
    // compared. A target of level 39 is not taken here and falls through to the red name test,
    // which may still make it an enemy.
    if (mine->getSlaughter()) {
        if (mine->getTeamMark() != 0 && theirs->getTeamMark() != 0 && mine->getTeamID() == theirs->getTeamID())
            return false;
        if (theirs->getLevel() >= kPvpLevel) return true;
    }
    // Here the level limit is on the hero: at level 39 red names are no enemies to it, at 40 they
    // may be. The arena map, the team and the organisation then each make an exception.
    if (!theirs->getRedname() || mine->getLevel() < kPvpLevel) return false;
    if (map->getMapName().find(kArenaMapPart) != std::string::npos) return false;
    if (Team::getTeam() && theirs->getTeamID() == mine->getTeamID()) return false;
    if (role_links::organisationFriend(player->getId())) return false;
    // Without this test a hero and a red name who both have no gang would compare equal and pass
    // for members of one gang.
    if (mine->getGangName().empty()) return true;
    return theirs->getGangName() != mine->getGangName();
}

bool BattleSystem::canAttack(RoleBase* role) {
    if (!role || role->getDead() || !role->isRunning()) return false;
    return isEnemy(role, false);
}

bool BattleSystem::canAttack(int kind, int id) { return canAttack(RoleManager::Instance()->getRole(id, kind)); }

void BattleSystem::updateEnemyList(int8_t flag, int8_t, int32_t id) {
    if (flag == 0) {
        m_enemyList.erase(std::remove(m_enemyList.begin(), m_enemyList.end(), id), m_enemyList.end());
    } else if (flag == 1) {
        addEnemy(id);
    }
}

// The ring's holder: a node of the map, so the ring goes with the map it was put on. It follows
// the chosen role each frame, hears the arrival's contact, and runs the NPC contact's delay.
class BattleRingFollower : public cocos2d::CCNode {
public:
    // The new node is handed to the autorelease pool, so the caller has to add it to a parent
    // before the pool is drained.
    static BattleRingFollower* create() {
        auto* node = new BattleRingFollower();
        node->init();
        node->autorelease();
        return node;
    }
    void onExit() override {
        unscheduleAllSelectors();
        cocos2d::CCNode::onExit();
    }
    void follow(bool on) {
        if (on == m_following) return;
        m_following = on;
        if (on)
            schedule(schedule_selector(BattleRingFollower::step));
        else
            unschedule(schedule_selector(BattleRingFollower::step));
    }
    bool isFollowing() const { return m_following; }
    Effect* ring() { return dynamic_cast<Effect*>(getChildByTag(0)); }

private:
    void step(float dt) { BattleSystem::Instance()->updateEffectLoc(dt); }
    bool m_following = false;
};

// Lives with the hero, not with a map: a contact arriving on a map where nothing was chosen yet is
// still heard.
class BattleContactListener : public cocos2d::CCObject {
public:
    void contactNow(cocos2d::CCObject*) { BattleSystem::Instance()->contactNow(); }
    void contact(float dt) { BattleSystem::Instance()->sendContactNPCMsg(dt); }
    void contactLater(float delay) {
        cocos2d::CCScheduler* scheduler = cocos2d::CCDirector::sharedDirector()->getScheduler();
        // Scheduling a selector that is already scheduled would not restart its delay, so the old
        // one is dropped first. The zero interval and zero repeat then make it fire once, after
        // the delay.
        scheduler->unscheduleSelector(schedule_selector(BattleContactListener::contact), this);
        scheduler->scheduleSelector(schedule_selector(BattleContactListener::contact), this, 0, 0, delay, false);
    }
};

// Counted, not switched: on, on, off goes 1, 2, 1 and keeps the listener, so a new hero may be
// made before the old one ends.
void BattleSystem::listenForContacts(bool on) {
    m_contactListeners += on ? 1 : -1;
    if (m_contactListeners > 0 && !m_listener) {
        auto* listener = new BattleContactListener();
        m_listener = listener;
        cocos2d::CCNotificationCenter::sharedNotificationCenter()->addObserver(
            listener, callfuncO_selector(BattleContactListener::contactNow), MoveManager::kContactNotification, nullptr);
    } else if (m_contactListeners <= 0 && m_listener) {
        m_contactListeners = 0;
        // Both registrations go before the reference is released, so neither can call a freed
        // listener.
        cocos2d::CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(m_listener);
        cocos2d::CCDirector::sharedDirector()->getScheduler()->unscheduleAllForTarget(m_listener);
        m_listener->release();
        m_listener = nullptr;
    }
}

namespace {
BattleRingFollower* ringHolder() {
    GMapLayer* map = Global::Instance()->getMap();
    return map ? dynamic_cast<BattleRingFollower*>(map->getChildByTag(BattleSystem::kRingTag)) : nullptr;
}
}  // namespace

cocos2d::CCNode* BattleSystem::getChoosedRing() const { return ringHolder(); }

// An NPC beats any other role whatever the drawing order; within the same group the higher z-order
// wins and a tie keeps the earlier one. A monster at 5 with NPCs at 1 and 3 gives the NPC at 3.
void BattleSystem::touchOnRolesEnd() {
    if (m_choosedRoles.empty()) return;
    RoleBase* pick = m_choosedRoles.front();
    for (size_t i = 1; i < m_choosedRoles.size(); ++i) {
        RoleBase* role = m_choosedRoles[i];
        const bool roleNpc = role->getRoleType() == kRoleTypeNPC;
        const bool pickNpc = pick->getRoleType() == kRoleTypeNPC;
        if ((roleNpc == pickNpc && role->getZOrder() > pick->getZOrder()) || (roleNpc && !pickNpc)) pick = role;
    }
    m_choosedRoles.clear();
    handleTouch(pick);
}

// The first touch on a role makes it the target, and a further touch on a target that is no NPC
// starts the attack. An NPC takes the full path on each touch, so touching it again walks to it or
// contacts it anew.
void BattleSystem::handleTouch(RoleBase* role) {
    Hero* hero = Hero::Instance();
    if (!role || !hero) return;
    addChoosedEffect(role);
    RoleBase* shown = nullptr;
    bool visible = false;
    // Changing the target breaks off the current action, except when auto attack is on and the new
    // role can be attacked. Touching the role already shown while a progress bar is open does
    // nothing more, which leaves the gathering undisturbed.
    if (hud_links::targetHead(shown, visible)) {
        if (shown != role) {
            SkillCenter* skills = SkillCenter::existing();
            if (!(skills && skills->getIsAutoAttack()) || !canAttack(role))
                Global::Instance()->breakoffByAction(kActionTypeChooseTarget);
        } else if (ProgressBar::openedView) {
            return;
        }
    }
    if (role == hero) {
        // Only the id and kind: the hero holding itself would never be freed.
        hero->setTarget(nullptr);
        hero->setTargetId(hero->getId());
        hero->setTargetType(kRoleTypePlayer);
        hud_links::call(hudLinks.showTarget, nullptr);
        return;
    }
    if (hero->getTarget() == role && role->getRoleType() != kRoleTypeNPC) {
        const int64_t now = Global::getSystemTime();
        // Quick taps start one attack: after a start at 5000 ms a touch at 5600 is ignored and one
        // at 6000 attacks again.
        if (canAttack(role) && now - m_lastAttackStart >= kRepeatAttackMs) {
            m_lastAttackStart = now;
            SkillCenter::Instance()->autoAttack();
        }
        return;
    }
    hero->setTarget(nullptr);
    hero->getMoveManager()->autoFindingWayBreakoff();
    hero->getMoveManager()->stopMove();
    hero->setTarget(role);
    hud_links::call(hudLinks.showTarget, role);
    if (role->getRoleType() == kRoleTypeNPC) {
        hero->setIsDoubleChoosedTarget(true);
        if (hero->getPosition().getDistance(role->getPosition()) > kNpcContactPixels)
            hero->getMoveManager()->moveTo(role->getPosition(), 0);
        else {
            // Already there: the arrival's contact at once.
            hero->getMoveManager()->stopMove();
            cocos2d::CCNotificationCenter::sharedNotificationCenter()->postNotification(MoveManager::kContactNotification);
        }
    } else {
        hero->setIsDoubleChoosedTarget(false);
    }
}

// Choosing the role already chosen returns at once, so the ring's animation is not restarted. The
// choice is recorded before the map is looked up and therefore holds even when there is no map to
// draw on.
void BattleSystem::addChoosedEffect(RoleBase* role) {
    if (!role || (role->getRoleType() == m_choosedKind && role->getId() == m_choosedId)) return;
    m_choosedKind = role->getRoleType();
    m_choosedId = role->getId();
    GMapLayer* map = Global::Instance()->getMap();
    if (!map) return;
    BattleRingFollower* holder = ringHolder();
    if (!holder) {
        holder = BattleRingFollower::create();
        // Below every role.
        map->addChild(holder, 1 - map->getMapHeight(), kRingTag);
        // Tag 0 is the one ring() searches for. If the effect cannot be created the holder still
        // follows the role, with nothing to show.
        if (Effect* ring = Effect::create(kRingEffect)) holder->addChild(ring, 0, 0);
    }
    holder->setPosition(role->getPosition());
    holder->setVisible(true);
    if (Effect* ring = holder->ring()) {
        if (cocos2d::CCArray* children = ring->getChildren(); children && children->count() > 0) {
            auto* last = dynamic_cast<cocos2d::CCNode*>(children->lastObject());
            const float width = last ? last->getContentSize().width : 0;
            // Brings the ring's last child to a width of 120: a content width of 240 gives a scale
            // of 0.5. The width test keeps a zero out of the division.
            if (last && width > 0) last->setScale(120 / width);
        }
        // The colour is settled when the role is chosen; the frame step moves the ring but does
        // not test for an enemy again.
        if (cocos2d::extension::CCBAnimationManager* timeline = ring->getAniMger())
            timeline->runAnimationsForSequenceNamed(canAttack(role) ? "enemy" : "friend");
    }
    holder->follow(true);
}

void BattleSystem::updateEffectLoc(float) {
    BattleRingFollower* holder = ringHolder();
    RoleBase* role = RoleManager::Instance()->getRole(m_choosedId, m_choosedKind);
    // The role is looked up afresh each frame, so one that has been removed is simply not found.
    // Resetting the choice lets the same role be chosen again, since addChoosedEffect would
    // otherwise take it for the current one.
    if (!role || !role->getParent() || !role->isVisible()) {
        m_choosedKind = -1;
        m_choosedId = -1;
        if (holder) {
            holder->setVisible(false);
            holder->follow(false);
        }
        return;
    }
    if (holder) holder->setPosition(role->getPosition());
}

void BattleSystem::removeChoosedEffect() {
    if (BattleRingFollower* holder = ringHolder(); holder && holder->isVisible()) holder->setVisible(false);
}

// Unlike removeChoosedEffect, which only hides the holder, this destroys it together with its
// frame step. Clearing the pending id makes a contact still waiting out its delay fail its id
// comparison.
void BattleSystem::releaseChoosedEffect() {
    if (BattleRingFollower* holder = ringHolder()) holder->removeFromParentAndCleanup(true);
    m_choosedKind = -1;
    m_choosedId = -1;
    m_pendingNpcId = -1;
}

// Works from the hero's stored target id and type, so a target that left during the walk ends the
// contact here.
void BattleSystem::contactNow() {
    Hero* hero = Hero::Instance();
    if (!hero) return;
    RoleBase* target = RoleManager::Instance()->getRole(hero->getTargetId(), hero->getTargetType());
    if (!target) return;
    addChoosedEffect(target);
    if (target->getRoleType() != kRoleTypeNPC) {
        SkillCenter* skills = SkillCenter::Instance();
        // A target that can't be attacked does not stop auto attack: the next skill, if there is
        // one, is used all the same.
        if (canAttack(target)) {
            skills->timerEnd(0);
        } else if (skills->getIsAutoAttack() && skills->getSkillUseNext() != SkillCenter::kNoSkill) {
            skills->useSkill(skills->getSkillUseNext(), false);
        }
        return;
    }
    auto* npc = dynamic_cast<NPC*>(target);
    const ClientNPC* record = npc ? npc->getInfo() : nullptr;
    // An NPC without a record or without a collect time is talked to after the delay; the others
    // go on to gathering.
    if (!record || record->collectTime == 0) {
        contactWithNPCDelay(target->getId());
        return;
    }
    // An open bar means a gathering is already running, so a second arrival neither opens another
    // bar nor sends another click.
    if (record->kind != kCollectableNpc || ProgressBar::openedView) return;
    if (ProgressBar* bar = ProgressBar::create(static_cast<float>(record->collectTime), record->name.c_str(),
                                               kProgressContact)) {
        bar->run();
    }
    NetworkLogic::send_message(GameMessageFactory::construct_CLICK_NPC_REQ(target->getId()));
}

// A later contact replaces the waiting id and restarts the delay, so only the last NPC is clicked.
// Without a listener the id is stored but nothing is scheduled.
void BattleSystem::contactWithNPCDelay(int npcId) {
    m_pendingNpcId = npcId;
    if (m_listener) static_cast<BattleContactListener*>(m_listener)->contactLater(kContactDelay);
}

void BattleSystem::sendContactNPCMsg(float) {
    RoleBase* shown = nullptr;
    bool visible = false;
    hud_links::targetHead(shown, visible);
    // The id is taken and cleared before the checks, so one wait is used up whether or not a
    // message follows. The target shown must still be that NPC, because the player may have chosen
    // another role during the delay.
    const int id = m_pendingNpcId;
    m_pendingNpcId = -1;
    if (!shown || shown->getRoleType() != kRoleTypeNPC || shown->getId() != id) return;
    // The current quest's accepting or delivering NPC opens the quest's dialog in place of a talk.
    const auto* npc = dynamic_cast<NPC*>(shown);
    const std::string name = npc && npc->getInfo() ? npc->getInfo()->name : std::string();
    if (!name.empty() && quest_links::openQuestDialogAt(name)) return;
    NetworkLogic::send_message(GameMessageFactory::construct_CLICK_NPC_REQ(id));
}
