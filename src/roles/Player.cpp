/*
 * Runs another player's time on stage: creation from a record, entering and leaving, attacks and
 * skills that wait for a preparation time. Changes to the record arrive through
 * playerValueChanged, which lets the shared reaction in PlayerBase run and then recolours the name
 * when the team changed. A team notice from the notification centre takes the same path, so both
 * sources give the same result. A waiting skill is held as an id plus a one-shot timer, and the
 * two must be set and cleared together, because hasPreparedSkill looks only at the id.
 */
#include "roles/Player.h"

#include "core/CCNotificationCenter.h"
#include "gfx/CCLabelTTF.h"
#include "roles/Team.h"
#include "roles/BattleSystem.h"
#include "roles/HeadTitle.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"

USING_NS_CC;

namespace {
const ccColor3B kRedLabel = {255, 0, 0};
const ccColor3B kWhiteLabel = {255, 255, 255};

bool sameColour(const ccColor3B& a, const ccColor3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
}  // namespace

// Returns null without a record or when init fails. The result is autoreleased, so the caller has
// to add it to a parent or retain it.
Player* Player::create(std::unique_ptr<PlayerBattleAgent> record) {
    if (!record) return nullptr;
    auto* player = new Player();
    if (!player->init()) {
        delete player;
        return nullptr;
    }
    player->setRoleType(kRoleTypePlayer);
    // The position is read before the next line moves the record away; swapped, this would read
    // through an empty pointer.
    player->setPosition(CCPoint(float(record->getX()), float(record->getY())));
    player->setInfo(std::move(record));
    player->autorelease();
    return player;
}

// The team check comes first, so a red-named team-mate still gets the friend colour. A team mark
// of 0 skips it, which keeps two players without a team from matching on equal team ids.
ccColor3B Player::get_color() {
    Hero* hero = Hero::Instance();
    if (hero && m_info->getTeamMark() != 0 && m_info->getTeamID() == hero->getInfo()->getTeamID()) return kFriendColour;
    if (BattleSystem::Instance()->isEnemy(this, true) || m_info->getRedname()) return kEnemyColour;
    return kNeutralColour;
}

void Player::onEnter() {
    if (m_info->getDead()) setState(kRoleStateDead);
    RoleBase::onEnter();
    updateStallState();
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(Player::teamChanged),
                                                                  kTeamChange, nullptr);
}

void Player::onExit() {
    Team* team = Team::getTeam();
    // Done before the base's exit, while the player is still on stage with its last position and
    // map name.
    if (team && team->contains(getId()))
        team->playerLeftScene(getId(), int32_t(getPositionX()), getPositionY(), m_info->getMapShowName());
    // The base's exit takes the player off the registry, drops every observer and every timer.
    m_preparedSkillId = SkillCenter::kNoSkill;
    RoleBase::onExit();
}

void Player::teamChanged(CCObject*) { playerValueChanged(kPlayerMem_TeamID); }

// Name colour depends on the hero's team as well as this player's, so it is worked out afresh on
// either team member.
void Player::playerValueChanged(kPlayerMem member) {
    reactToMember(member);
    if (member != kPlayerMem_TeamMark && member != kPlayerMem_TeamID) return;
    auto* name = dynamic_cast<CCLabelTTF*>(getTitleLabel()->getChildByTag(HeadTitle::kTagName));
    if (!name) return;
    const int mark = m_info->getTeamMark();
    CCLOG("team id %d, %d, teamMark %d", int(m_info->getTeamID()),
          Hero::Instance() ? int(Hero::Instance()->getInfo()->getTeamID()) : 0, mark);
    Hero* hero = Hero::Instance();
    const bool heroOutside = !hero || hero->getInfo()->getTeamMark() == 0 ||
                             hero->getInfo()->getTeamID() != m_info->getTeamID();
    // Marks 2 and 3 turn the name red only for teams the hero is not in: mark 2 in another team is
    // red, mark 2 in the hero's team is white, and mark 1 is white in both cases.
    const ccColor3B colour = (mark == 2 || mark == 3) && heroOutside ? kRedLabel : kWhiteLabel;
    if (!sameColour(name->getColor(), colour)) name->setColor(colour);
}

// A finished normal attack goes back to standing and drops the target here; the base, called
// afterwards, deals with the second attack, death and cut scenes.
void Player::animationFinish(int kind) {
    if (kind == kRoleStateAttack && !m_info->getDead()) {
        setState(kRoleStateStand);
        setTarget(nullptr);
    }
    PlayerBase::animationFinish(kind);
}

void Player::attack(char kind) {
    if (kind == 0) return;
    RoleBase* target = getTarget();
    if (!target)
        setTarget(nullptr);
    else
        stopAllActions();
    PlayerBase::attack(kind);
    // The target was read before the base call, and the turn towards it comes after the attack
    // state is written. Without a target the player keeps its old direction.
    if (target) m_info->setDirection(static_cast<int8_t>(getFourDirToTargetPoint(target->getPosition())));
}

void Player::skillBreakoff() {
    stopFaceToTarget();
    if (m_info->getState() == kRoleStateAttack2) setState(kRoleStateStand);
    if (getWillRush() || getIsRushing()) {
        stopMoveInTrace();
        setWillRush(false);
        setIsRushing(false);
    }
    removeRape();
    if (hasPreparedSkill()) {
        // The timer and the id go together: a timer left running would still fire, and an id left
        // set would keep hasPreparedSkill true.
        unschedule(schedule_selector(Player::preparedSkillDue));
        m_preparedSkillId = SkillCenter::kNoSkill;
    }
}

void Player::prepareForSkill(const SkillArguments& arguments, float delay) {
    if (!arguments.skill) return;
    m_prepared = arguments;
    m_preparedSkillId = arguments.skill->getID();
    // A new preparation replaces the one waiting. Scheduling a selector that is already scheduled
    // only changes its interval in cocos2d-x, so the old timer has to go first for the delay to
    // count from now.
    unschedule(schedule_selector(Player::preparedSkillDue));
    scheduleOnce(schedule_selector(Player::preparedSkillDue), delay);
}

void Player::preparedSkillDue(float) {
    const int id = m_preparedSkillId;
    // Cleared before the skill plays, so the player no longer counts as preparing while doSkill
    // runs. The skill pointer inside m_prepared is left alone; only its target and level are used.
    // If the id finds no skill, the player just stops facing and stands.
    m_preparedSkillId = SkillCenter::kNoSkill;
    stopFaceToTarget();
    if (m_info->getState() == kRoleStateAttack2) setState(kRoleStateStand);
    SkillCenter* skills = SkillCenter::Instance();
    if (ActiveSkill* skill = skills->getActiveSkillById(id))
        skills->doSkill(skill, getId(), kRoleTypePlayer, m_prepared.targetId, m_prepared.targetType, m_prepared.level);
}
