/*
 * Keeps the single player-controlled figure in step with its server record, its movement and the
 * HUD. Records enter through makeInstance or resetSpecificVariables; the value is written into the
 * record first and then announced to playerValueChanged, which runs the reactions and posts the
 * change to listeners. Walking goes through the owned MoveManager: follow and isInContactRange
 * give it destinations, and speed changes, death and the follow step adjust or stop it. Drawing
 * drives the per-frame work, while a one-second schedule drives the red-name countdown. The record
 * is read by other code through hooks that look up the current instance at call time, so they stay
 * valid after a purge.
 */
#include "roles/Hero.h"

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "core/CCArray.h"
#include "core/CCBool.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "platform/HeroLinks.h"
#include "roles/HudLinks.h"
#include "roles/QuestLinks.h"
#include "roles/Team.h"
#include "gfx/CCLabelTTF.h"
#include "platform/AccessPlatform.h"
#include "roles/BattleSystem.h"
#include "roles/DeathLayer.h"
#include "ui/UIHandle.h"
#include "roles/HeadTitle.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "ui/TagParser.h"
#include "ui/player_status_prompt.h"
#include "world/GMapLayer.h"
#include "world/GPathFinder.h"

USING_NS_CC;

namespace {
// What rich text shows of the hero: nothing before the world entry made one.
TagHeroInfo heroForMarkup() {
    // Without a hero the default info goes back with present untouched, so the other fields mean
    // something only once present is set.
    TagHeroInfo info;
    Hero* hero = Hero::Instance();
    if (!hero) return info;
    const PlayerBattleAgent* record = hero->getInfo();
    info.present = true;
    info.level = record->getLevel();
    info.career = record->getCareer();
    info.sex = record->getSex();
    info.name = record->getName();
    info.gangName = record->getGangName();
    return info;
}

void post(const char* name, CCObject* object = nullptr) {
    CCNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}
}  // namespace

Hero::Hero() : m_moveManager(new MoveManager()) {
    setRoleType(kRoleTypePlayer);
    getInfo()->setIsHero(true);
    // The manager calls back into this hero through a plain back pointer. The destructor clears it
    // before dropping its own reference, so a manager that someone else still retains is not left
    // pointing at a destroyed role.
    m_moveManager->setRole(this);
    // The hero's arrivals post "contact"; they are heard from the first one on, on any map.
    BattleSystem::Instance()->listenForContacts(true);
}

Hero::~Hero() {
    BattleSystem::Instance()->listenForContacts(false);
    m_moveManager->setRole(nullptr);
    m_moveManager->release();
}

Hero* Hero::makeInstance() {
    if (!s_instance) {
        // The pointer is stored before init runs, so code reached from init already gets this
        // object from Instance() and does not create a second one.
        s_instance = new Hero();
        s_instance->init();
        TagParser::setHeroSource(&heroForMarkup);
        // The hooks capture nothing and look at s_instance on each call. They need no removal in
        // purgeInstance and pick up a hero created later by themselves.
        heroLinks.record = []() -> const PlayerBattleAgent* { return s_instance ? s_instance->getInfo() : nullptr; };
        heroLinks.stopWalk = [] {
            MoveManager* move = s_instance ? s_instance->getMoveManager() : nullptr;
            if (move && move->getIsMoving()) move->stopMove();
        };
    }
    return s_instance;
}

Hero* Hero::makeInstance(std::unique_ptr<PlayerBattleAgent> record) {
    if (record) record->setIsHero(true);
    Hero* hero = makeInstance();
    hero->setInfo(std::move(record));
    // The record has been moved from by now, and setInfo may have kept the older object and filled
    // it, so the live record has to be fetched from the hero again. Speed and skill range are
    // computed after this point because they depend on the new values.
    PlayerBattleAgent* info = hero->getInfo();
    info->setInited(true);
    hero->getMoveManager()->speedChanged();
    hero->takeDefaultSkillRange();
    if (AccessPlatform* platform = AccessPlatform::existing()) {
        sp_platform::_Wendrel_Role_Info role;
        role.balance = info->getGoldingot();
        role.vip = std::to_string(info->getVipLevel());
        role.level = info->getLevel();
        role.partyName = info->getGangName();
        role.roleName = info->getName();
        role.roleId = std::to_string(info->getId());
        Global* global = Global::Instance();
        role.serverName = global->getChosenServerName();
        role.serverId = global->getChosenServerId();
        platform->setRoleInfo(role);
    }
    return hero;
}

void Hero::takeDefaultSkillRange() {
    const int career = getInfo()->getCareer();
    const int id = career == 0 || career == 2 ? kDefaultRangeSkillA : kDefaultRangeSkillB;
    SkillCenter* skills = SkillCenter::existing();
    auto* range = skills ? dynamic_cast<RangeSkill*>(skills->getActiveSkillById(id)) : nullptr;
    // Without the skill records yet the hero keeps the distance it has.
    if (!range || range->getCastRange().empty()) return;
    const std::vector<int16_t>& ranges = range->getCastRange();
    const int level = skills->getSkillLevelBySkillId(id, true);
    // Levels count from 1 and the vector from 0: level 3 with five ranges reads ranges[2]. A level
    // below 1 or beyond the last entry, such as 6 of five, falls back to the first range.
    const size_t index = level >= 1 && size_t(level) <= ranges.size() ? size_t(level) - 1 : 0;
    setContactDistance(ranges[index]);
}

void Hero::purgeInstance() {
    Hero* hero = s_instance;
    // The pointer is cleared before the release, so whatever the destructor triggers sees no hero
    // instead of one half destroyed. The object itself lives on if others still retain it, but
    // Instance() no longer returns it.
    s_instance = nullptr;
    if (hero) hero->release();
}

void Hero::setInfo(std::unique_ptr<PlayerBattleAgent> info) {
    // A null record becomes a blank one, so getInfo() can be used without a null test after this
    // call.
    if (!info) info = std::make_unique<PlayerBattleAgent>();
    info->setIsHero(true);
    // Open windows watch the hero's record fields by address (the bag's money labels): a record the
    // server sends again fills the one they watch instead of freeing it under them.
    if (PlayerBattleAgent* current = getInfo(); current && current != info.get()) {
        *current = std::move(*info);
        // The assignment overwrote the whole record, so the hero is entered again as the one that
        // hears its changes.
        current->setDelegate(this);
        return;
    }
    PlayerBase::setInfo(std::move(info));
}

void Hero::discardDatas() {
    clearAnimationCache();
    clearFigure();
    m_currentAnimationId = -1;
    stopWaitingForImages();
    removeStallBoard();
    removeTitleLabel();
    m_stallShown = false;
    removeWing();
}

// Each value is stored before it is announced, because playerValueChanged reads the hero's own
// record and not the one passed in. Announcing first would make the reactions work with the old
// value.
void Hero::resetSpecificVariables(const PlayerBattleAgent& record) {
    PlayerBattleAgent* info = getInfo();
    if (record.getAvatar() != info->getAvatar()) {
        info->setAvatar(record.getAvatar());
        playerValueChanged(kPlayerMem_Avatar);
    }
    info->setDead(record.getDead());
    // Death is announced without a comparison, unlike the avatar or the level. A repeated record
    // with the dead flag set therefore runs the whole death handling again.
    playerValueChanged(kPlayerMem_Dead);
    if (record.getLevel() != info->getLevel()) {
        info->setLevel(record.getLevel());
        playerValueChanged(kPlayerMem_Level);
    }
    if (record.getHorse() != info->getHorse()) {
        info->setHorse(record.getHorse());
        playerValueChanged(kPlayerMem_Horse);
    }
    // Team id and mark are compared together and both stored before one announcement, so listeners
    // do not see a new team with the old mark.
    if (record.getTeamID() != info->getTeamID() || record.getTeamMark() != info->getTeamMark()) {
        info->setTeamID(record.getTeamID());
        info->setTeamMark(record.getTeamMark());
        playerValueChanged(kPlayerMem_TeamID);
    }
    if (record.getSpeed() != info->getSpeed()) {
        info->setSpeed(record.getSpeed());
        playerValueChanged(kPlayerMem_Speed);
    }
    // From here on the values are copied silently: no propertyChanged is posted for them by this
    // method.
    info->setPoliticalCamp(record.getPoliticalCamp());
    info->setTrainValue(record.getTrainValue());
    info->setHp(record.getHp());
    info->setTotalHP(record.getTotalHP());
    info->setMp(record.getMp());
    info->setTotalMP(record.getTotalMP());
    info->setTeamMark(record.getTeamMark());
}

ccColor3B Hero::get_color() { return getInfo()->getRedname() ? kEnemyColour : kFriendColour; }

void Hero::onEnter() {
    m_currentAnimationId = -1;
    setState(getInfo()->getDead() ? kRoleStateDead : kRoleStateStand);
    RoleBase::onEnter();
    updateStallState();
}

// ---- member changes

void Hero::playerValueChanged(kPlayerMem member) {
    // Expects the record to hold the new value already. Cases leave with break, not return, since
    // the general propertyChanged post after the switch must follow every one of them.
    PlayerBattleAgent* info = getInfo();
    switch (member) {
    case kPlayerMem_Level:
        quest_links::heroLevelChanged(info->getLevel());
        media_manager::Instance()->playGameMusicByType(kLevelUpMusic, -1, false);
        if (isRunning()) {
            player_status_prompt::show(kLevelUpPrompt);
            reactToMember(member);
        }
        updatePVPMode();
        guideCheck();
        break;
    case kPlayerMem_Dead:
        reactToMember(member);
        deadChanged();
        break;
    case kPlayerMem_TeamMark:
    case kPlayerMem_TeamID:
        post(Player::kTeamChange);
        reactToMember(member);
        updateTeamButton();
        break;
    case kPlayerMem_Slaughter:
        reactToMember(member);
        updatePVPMode();
        break;
    case kPlayerMem_Redname:
        getTitleLabel()->setNameColor(get_color());
        if (info->getRedname()) {
            getTitleLabel()->setNameColorType(kNameColorRedName);
            schedule(schedule_selector(Hero::redNameTick), kRedNameTick);
        } else {
            getTitleLabel()->setNameColorType(kNameColorNormal);
            unschedule(schedule_selector(Hero::redNameTick));
        }
        break;
    // A new requirement first empties the bar and then shares the upgrade test with an experience
    // gain, because either change can make the hero ready or unready.
    case kPlayerMem_NextLevelExp:
        hud_links::call(hudLinks.emptyExpBar);
        [[fallthrough]];
    case kPlayerMem_Exp: {
        // A requirement of 0 does not count as reached, although any experience would pass the
        // comparison. With 500 of 400 experience, level 10 posts true and level 9 posts false.
        const bool ready = info->getNextLevelExp() != 0 && info->getExp() >= info->getNextLevelExp();
        post(kCanUpgrade, CCBool::create(ready && info->getLevel() >= kUpgradeLevel));
        if (info->getLevel() == kGuideLevel && info->getExp() >= info->getNextLevelExp()) guideCheck();
        break;
    }
    case kPlayerMem_Mp:
        post(kMpChanged);
        break;
    case kPlayerMem_Speed:
        m_moveManager->speedChanged();
        break;
    case kPlayerMem_SkillCurLevels:
        post(kSkillLevelChanged);
        break;
    case kPlayerMem_GuildSkillLevels:
        post(kGangSkillLevelChanged);
        break;
    case kPlayerMem_RednameEndTime:
        if (info->getRednameEndTime() != 0) {
            const int64_t now = Global::Instance()->getServerTime();
            // The times are in milliseconds and the countdown in seconds: an end 95000 ahead of
            // the server time gives 95. The subtraction saturates, so extreme times from the
            // server cannot overflow.
            m_redNameCountdown = servernum::saturatingSub(info->getRednameEndTime(), now) / 1000;
            CCLOG("Hero : _localRedNameEndTime = %lld curTime = %lld", static_cast<long long>(m_redNameCountdown),
                  static_cast<long long>(now));
        } else {
            // An end time of 0 means there is nothing to count down: the name stays in the enemy
            // colour and the blinking tick is stopped.
            getTitleLabel()->setNameColor(kEnemyColour);
            getTitleLabel()->setNameColorType(kNameColorRedName);
            unschedule(schedule_selector(Hero::redNameTick));
            CCLOG("Hero : -- %s --  redName = 10 unShine ", info->getName().c_str());
        }
        break;
    default:
        reactToMember(member);
        break;
    }
    post(kPropertyChanged, CCInteger::create(member));
}

void Hero::guideCheck() {
    Global* global = Global::Instance();
    if (global->isFinishAllGuide()) return;
    PlayerBattleAgent* info = getInfo();
    CCArray* values = CCArray::create();
    // Receivers read the values by position, so the order must stay: the number 3, the level, then
    // 1 or 0 for enough experience. Level 50 with 900 of 800 experience sends 3, 50, 1.
    values->addObject(CCInteger::create(3));
    values->addObject(CCInteger::create(info->getLevel()));
    values->addObject(CCInteger::create(info->getExp() >= info->getNextLevelExp() ? 1 : 0));
    global->sendGuideCheckNotify(values);
}

void Hero::updateTeamButton() {
    if (!hud_links::menuOpen()) return;
    Team* team = Team::getTeam();
    // The button is on only for a captain with at least one join request waiting; no team at all
    // turns it off.
    hudLinks.menuButton(kTeamRequestButton, team && team->iIsCaptain() && !team->getReqListIds().empty());
}

void Hero::redNameTick(float) {
    --m_redNameCountdown;
    // At 10 seconds left the name takes the friend colour, at 9 the enemy colour, and so on by
    // turns. The tick does not end itself at zero; the red-name cases of playerValueChanged
    // unschedule it.
    if (m_redNameCountdown <= kBlinkSeconds) {
        if (auto* name = dynamic_cast<CCLabelTTF*>(getTitleLabel()->getChildByTag(HeadTitle::kTagName))) {
            // Testing against 0 and not 1 keeps the alternation right below zero, where an odd
            // number such as -3 leaves -1.
            if (m_redNameCountdown % 2 != 0) {
                name->setColor(kEnemyColour);
                CCLOG("color_role_red_name");
            } else {
                name->setColor(kFriendColour);
                CCLOG("color_role");
            }
        }
    }
    CCLOG("Hero : _localRedNameEndTime = %lld", static_cast<long long>(m_redNameCountdown));
}

void Hero::deadChanged() {
    const bool dead = getInfo()->getDead();
    CCLOG("hero dead:%d", int(dead));
    if (!dead) return;
    media_manager::Instance()->playGameMusicByType(kDeathMusic, getInfo()->getCareer(), false);
    m_moveManager->stopMove();
    Global::Instance()->breakoffByAction(kDeathBreakoff);
    UIHandle* root = UIHandle::Instance();
    // An existing layer is found by its tag and filled again, so a repeated death announcement
    // does not stack a second one. The dead info must be filled in before the death is announced,
    // as it is read here.
    auto* layer = dynamic_cast<DeathLayer*>(root->getChildByTag(DeathLayer::kTag));
    if (!layer) {
        layer = DeathLayer::create();
        root->addChild(layer, DeathLayer::kTag, DeathLayer::kRootKind, DeathLayer::kRootZOrder);
    }
    // The time is held as a signed byte, where 255 is stored as -1; the cast turns it back into
    // 255 for the layer.
    layer->initSelf(m_deadInfo.options, m_deadInfo.codes, static_cast<uint8_t>(m_deadInfo.reviveTime),
                    m_deadInfo.comment);
    BattleSystem::Instance()->clearEnemyList();
}

void Hero::updatePVPMode() {
    GMapLayer* map = Global::Instance()->getMap();
    if (!map || !map->getAllowFly()) return;
    hud_links::call(hudLinks.pvpMode, true);
}

// ---- movement and actions

void Hero::moveWithDirectionID(int direction) {
    PlayerBattleAgent* info = getInfo();
    if (info->getDead()) return;
    // Stopping keeps the last facing, since no direction is written for kDirectionNone. The state
    // is set only when it differs, so repeated calls during a walk do not set it anew.
    if (direction != kDirectionNone) info->setDirection(static_cast<int8_t>(direction));
    const int8_t state = direction != kDirectionNone ? kRoleStateWalk : kRoleStateStand;
    if (info->getState() != state) info->setState(state);
}

void Hero::animationFinish(int kind) {
    // A dead hero is left in its state, otherwise the end of a last blow would stand it up again.
    // A target that has left the stage meanwhile is dropped here.
    if (kind == kRoleStateAttack && !getInfo()->getDead()) {
        setState(kRoleStateStand);
        RoleBase* target = getTarget();
        if (!target || !target->isRunning()) setTarget(nullptr);
    }
    PlayerBase::animationFinish(kind);
}

void Hero::attack(char kind) {
    if (kind == 0) return;
    RoleBase* target = getTarget();
    // Turns towards the target before the blow starts. The hero itself as target gives no
    // direction to turn to, so the facing stays.
    if (target && target != this)
        getInfo()->setDirection(static_cast<int8_t>(getFourDirToTargetPoint(target->getPosition())));
    PlayerBase::attack(kind);
}

void Hero::follow(RoleBase* role) {
    if (!role) return;
    m_following = true;
    stopAllActions();
    setTarget(role);
    m_doubleChosen = false;
    // The destination is the role's position at this moment and does not move along with it.
    // followStep calls again once the hero stands and the role has gone too far.
    m_moveManager->moveTo(role->getPosition(), MoveManager::kStyleNone);
}

void Hero::followStep() {
    if (!m_following) return;
    RoleBase* target = getTarget();
    if (!target || !target->isRunning()) return;
    const float distance = getPosition().getDistance(target->getPosition());
    // Two distances keep the hero from starting and stopping all the time. Walking, it stops
    // nearer than 30; standing, it sets off beyond 200. A role 150 away leaves a standing hero
    // where it is and a walking one on its way.
    if (getInfo()->getState() == kRoleStateWalk) {
        if (distance < kFollowStop) {
            m_moveManager->stopMove();
            moveWithDirectionID(kDirectionNone);
        }
    } else if (distance > kFollowResume) {
        follow(target);
    }
}

void Hero::showOtherPlayers() {
    // Without the player's settings loaded nothing is denied.
    player_setting_manager* settings = player_setting_manager::existing();
    if (!Global::Instance()->getMap() || !settings) return;
    const bool hide = settings->is_deny(kDenyPlayersSetting);
    // While hidden, players coming into view are hidden too; clearing the switch shows them once.
    if (!hide && !m_othersHidden) return;
    // The flag remembers that players were hidden, so clearing the switch leads to one pass that
    // shows them. Later frames return early and leave the visibility set by other code alone.
    m_othersHidden = hide;
    for (const auto& entry : RoleManager::Instance()->getPlayerList()) {
        if (entry.second->isVisible() == hide) entry.second->setVisible(!hide);
    }
}

void Hero::draw() {
    PlayerBase::draw();
    // A hit-test pass draws the figure without being a new frame, so it must not steer the hero or
    // change who is visible.
    if (m_hitTesting) return;
    followStep();
    showOtherPlayers();
}

CCPoint Hero::contactPoint(RoleBase* role, int range) {
    const CCPoint from = getPosition();
    const CCPoint to = role->getPosition();
    GMapLayer* map = Global::Instance()->getMap();
    if (map && map->isWaylineIntersectCollisionLine(from, to)) {
        const std::vector<CCPoint> path = GPathFinder::create()->findNavigatorPath(map, from, to);
        int sum = 0;
        // Walks the path backwards from the role, adding up segment lengths until the range falls
        // inside one. With a last segment of 100, the one before it 80 and range 120, the point
        // lies 20 of 80, a quarter, along the second segment from its end nearer the role.
        for (size_t i = path.size(); i-- > 1;) {
            const CCPoint& end = path[i];
            const CCPoint& start = path[i - 1];
            const int length = servernum::clampTo<int>(start.getDistance(end));
            if (sum + length > range) {
                const float along = static_cast<float>(range - sum) / static_cast<float>(length);
                return CCPoint(end.x + (start.x - end.x) * along, end.y + (start.y - end.y) * along);
            }
            sum += length;
        }
        return CCPoint(0, 0);
    }
    const float distance = from.getDistance(to);
    // The zero point stands for "already in range", and isInContactRange relies on that. Returning
    // here also keeps a distance of 0 out of the division below.
    if (distance <= static_cast<float>(range)) return CCPoint(0, 0);
    const float along = static_cast<float>(range) / distance;
    // Measured from the role towards the hero: at distance 200 and range 50 the point lies a
    // quarter of the way back, 50 from the role.
    return CCPoint(to.x + (from.x - to.x) * along, to.y + (from.y - to.y) * along);
}

bool Hero::isInContactRange(RoleBase* role, bool moveIfNot, bool standTest, int range) {
    if (!role) return false;
    // During a rush the range it began with stays in force and the argument is ignored, so the
    // contact point does not shift when a caller asks with another range.
    if (getWillRush())
        range = m_lastContactRange;
    else
        m_lastContactRange = range;
    if (standTest && !getWillRush())
        return servernum::clampTo<int>(getPosition().getDistance(role->getPosition())) <= m_moveManager->getStandInteval();
    const CCPoint point = contactPoint(role, range);
    if (point.equals(CCPoint(0, 0)) || point.equals(getPosition())) return true;
    // A walk already heading for the same point is not ordered again, which lets callers ask
    // repeatedly without restarting it. The answer is false even when a walk begins here, so the
    // caller has to ask again later.
    if (moveIfNot && !(m_moveManager->getIsMoving() && m_moveManager->getDestination().equals(point))) {
        setWillRush(true);
        setTarget(role);
        m_doubleChosen = true;
        m_moveManager->moveTo(point, MoveManager::kStyleNone);
    }
    return false;
}

bool Hero::isInPolygon(const MapPolygon& polygon) { return MoveManager::isPointInPolygon(getPosition(), polygon); }

void Hero::setPosition(const CCPoint& position) {
    PlayerBase::setPosition(position);
    // Comes after the base call so that listeners measure from the new position.
    quest_links::heroMoved();
}
