/*
 * Turns a player's record into what is seen on the map: figure, wing, stall board and head plate.
 * The record tells this class, as its delegate, of changes; a new state or direction leads to
 * doAnimation, and other members go through playerValueChanged to reactToMember. doAnimation picks
 * an animation id from the record and places a cached or newly built figure, or asks for the
 * images and waits until imagesLoadFinished completes the job. The current animation id, the
 * figure cache and the pending image key tie these steps together, so code that changes one has to
 * keep the others in line.
 */
#include "roles/PlayerBase.h"

#include "core/CCActionManager.h"
#include "core/CCDirector.h"
#include "core/CCInteger.h"
#include "world/CutScene.h"
#include "roles/Team.h"
#include "resources/CBAnimationManager.h"
#include "resources/ResManager.h"
#include "roles/CareerManager.h"
#include "roles/Effect.h"
#include "roles/HeadTitle.h"
#include "roles/Hero.h"
#include "roles/TargetHeadView.h"
#include "roles/Wing.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"

USING_NS_CC;

// An empty record from the start means m_info is never null, which the getters rely on as they
// read it unchecked.
PlayerBase::PlayerBase() : m_info(std::make_unique<PlayerBattleAgent>()) { m_info->setDelegate(this); }

PlayerBase::~PlayerBase() {
    if (m_info) m_info->setDelegate(nullptr);
}

// The old record is detached before it is destroyed, and the new one is attached only once it is
// in place, so a change it reports finds m_info already pointing at it.
void PlayerBase::setInfo(std::unique_ptr<PlayerBattleAgent> info) {
    if (!info) info = std::make_unique<PlayerBattleAgent>();
    if (m_info) m_info->setDelegate(nullptr);
    m_info = std::move(info);
    m_info->setDelegate(this);
}

// Death wins over the state asked for: asking a dead player to walk writes the dead state again.
// The record's dead flag therefore has to be cleared before a player can stand up.
void PlayerBase::setState(int state) {
    m_info->setState(static_cast<int8_t>(m_info->getDead() ? kRoleStateDead : state));
}

void PlayerBase::moveWithDirectionID(int direction) {
    if (direction == kDirectionNone) {
        setState(kRoleStateStand);
        return;
    }
    // Values outside the four directions are ignored and leave both state and direction as they
    // were.
    if (direction < kDirectionUp || direction > kDirectionRight) return;
    // Direction is written before the state, since each write may choose a figure at once; the
    // walk then starts already facing the right way.
    m_info->setDirection(static_cast<int8_t>(direction));
    setState(kRoleStateWalk);
}

void PlayerBase::faceDirection(int direction) {
    if (direction < kDirectionUp || direction > kDirectionRight || m_info->getDead()) return;
    m_info->setDirection(static_cast<int8_t>(direction));
}

void PlayerBase::animationFinish(int kind) {
    if (m_info->getDead()) {
        setState(kRoleStateDead);
        // Stopping the figure's actions leaves the body on the frame it has reached instead of
        // playing on.
        if (m_profile) m_profile->stopAllActions();
        return;
    }
    // The flag set by attack is used up here, so a second attack returns to standing once. A
    // normal attack is not handled in this branch.
    if (kind == kRoleStateAttack2 && m_returnToStand) {
        m_returnToStand = false;
        setState(kRoleStateStand);
    } else if (kind == kRoleStateAttack && m_movieAct == 1) {
        // Reset before the cut scene is told, so that an act started from that call is not wiped
        // out afterwards.
        m_movieAct = 0;
        CutScene::actFinished();
    }
}

void PlayerBase::attack(char kind) {
    if (kind == 0) return;
    // Forgetting the current animation makes doAnimation go on even when the same attack is asked
    // for twice; otherwise a repeated second attack would match the id and not restart.
    m_currentAnimationId = -1;
    if (kind == kRoleStateAttack || kind == kRoleStateAttack2) {
        m_returnToStand = true;
        setState(kind);
    } else {
        // Any other non-zero kind plays as the normal attack and leaves m_returnToStand as it was.
        setState(kRoleStateAttack);
    }
}

// ---- the figure

int PlayerBase::getMappingFieldValue(int field) {
    const int state = m_info->getState();
    // Done before the field is chosen, so whichever field is asked for first, the riding field
    // already reads 0 during an attack.
    if (state == kRoleStateAttack || state == kRoleStateAttack2) m_info->setHorse(0);
    switch (field) {
    case 0: return m_info->getCareer();
    case 1: return m_info->getSex();
    case 2: return m_info->getHorse();
    case 3: return m_info->getState();
    case 4: return m_info->getDirection();
    default: return 0;
    }
}

// The mapping asks this role for its fields through getMappingFieldValue and finds the id that
// fits them; -1 means there is no mapping.
int PlayerBase::getAnimationId() {
    CBMapping* mapping = CBAnimationManager::sharedCBAnimationMgr()->getMapping(kMapping);
    return mapping ? mapping->getAnimationId(this) : -1;
}

std::vector<uint8_t> PlayerBase::avatarParts() const {
    const std::string& avatar = m_info->getAvatar();
    // Each byte of the avatar text is one part number, made unsigned on the way: a char holding
    // -56 becomes part 200.
    return std::vector<uint8_t>(avatar.begin(), avatar.end());
}

// Returns null when the career and sex have no slot map, the id is negative, the images are not
// loaded (if asked to check) or the translation fails.
CBAnimation* PlayerBase::buildFigure(int animationId, bool checkLoaded) {
    const int8_t* slots = Utility::Singleton<CareerManager>::Instance()->getSlotMap(m_info->getCareer(), m_info->getSex());
    if (!slots || animationId < 0) return nullptr;
    CBAnimationManager* manager = CBAnimationManager::sharedCBAnimationMgr();
    const std::vector<uint8_t> parts = avatarParts();
    if (checkLoaded) {
        const std::vector<int> images = manager->getAllImageIdsForAvatarAnimation(animationId, parts, slots);
        ResManager* res = ResManager::shared();
        if (!res->isImagesAllLoadedForAvatar(images, res->makeAvatarKey(animationId, parts))) return nullptr;
    }
    CBAnimation* figure = manager->translate(animationId, parts, slots);
    // The cache is keyed by animation id alone, not by avatar parts, so it has to be emptied
    // whenever the avatar changes, as reactToMember does.
    if (figure) cacheAnimation(animationId, figure);
    return figure;
}

// Picks the figure in order of cost: keep the one shown, take it from the cache, build it from
// loaded images, or request the images and return with the old figure still in place.
void PlayerBase::doAnimation() {
    const int id = getAnimationId();
    // The normal attack is let through even with an unchanged id, so that each blow plays from its
    // beginning.
    if (id == m_currentAnimationId && m_info->getState() != kRoleStateAttack) return;
    // No animation for what the record says: the figure shown stays.
    if (id < 0) return;
    // Stored before the figure exists: further calls with the same id then stop above instead of
    // requesting the images again, and imagesLoadFinished reads it to know what to build.
    m_currentAnimationId = id;
    CBAnimation* figure = cachedAnimation(id);
    if (!figure) figure = buildFigure(id, true);
    if (!figure) {
        const int8_t* slots =
            Utility::Singleton<CareerManager>::Instance()->getSlotMap(m_info->getCareer(), m_info->getSex());
        if (!slots) return;
        // With no walking figure yet, the move would slide a standing figure over the map, so the
        // role's actions pause until the images arrive. A figure already in motion is left to go
        // on.
        if (m_info->getState() == kRoleStateWalk && !m_moving)
            CCDirector::sharedDirector()->getActionManager()->pauseTarget(this);
        const std::vector<uint8_t> parts = avatarParts();
        const std::vector<int> images =
            CBAnimationManager::sharedCBAnimationMgr()->getAllImageIdsForAvatarAnimation(id, parts, slots);
        ResManager* res = ResManager::shared();
        // The wait has to start first, because the load request on the next line takes its key
        // from m_pendingKey.
        waitForImages(res->makeAvatarKey(id, parts));
        res->loadFilesForAvatarAnimation(images, m_pendingKey);
        return;
    }
    placeFigure(figure);
}

// Both ways to a figure end here, at once or after loading. The old figure is cleared before the
// new one runs in the profile node, and plate height and wing are then fitted to the new figure.
void PlayerBase::placeFigure(CBAnimation* figure) {
    clearFigure();
    figure->setDelegate(this);
    figure->setTargetState(m_info->getState());
    figure->runAnimaiton(m_profile);
    setDoingAnimation(true);
    // True for every state except standing, attacks and death included; doAnimation reads it to
    // decide whether a walk has to pause.
    m_moving = m_info->getState() != kRoleStateStand;
    RoleBase::doAnimation();
    getMaxBounding();
    getTitleLabel()->setHeight(m_info->getCareer(), m_info->getHorse());
    // A figure without an anchor image has nothing to place the wing by, so the wing is removed;
    // it comes back with the next figure that has one.
    if (figure->getAnchorImageId() >= 0) {
        if (m_info->getWing() != 0) {
            // The right wing is only turned, not built again, as this runs on each change of
            // figure.
            if (m_wing && m_wing->getWingId() == m_info->getWing())
                m_wing->setDirection(m_info->getDirection());
            else
                addWing();
        }
    } else {
        removeWing();
    }
}

void PlayerBase::imagesLoadFinished(CCObject* key) {
    auto* value = dynamic_cast<CCInteger*>(key);
    // Nothing is awaited, so the role just stops listening.
    if (m_pendingKey == -1) {
        stopWaitingForImages();
        return;
    }
    // Notices for other figures arrive here too. While waiting for key 10500, a notice for 10400
    // is ignored, and one for 9999 or less is no figure at all.
    if (!value || value->getValue() <= kLowestFigureKey || value->getValue() != m_pendingKey) return;
    // Undoes the pause from doAnimation; without it a player who began walking during the load
    // would stay frozen.
    CCDirector::sharedDirector()->getActionManager()->resumeTarget(this);
    stopWaitingForImages();
    // The notice has just confirmed the images, so the loaded check is skipped. The figure is
    // built from the id chosen last.
    if (CBAnimation* figure = buildFigure(m_currentAnimationId, false)) placeFigure(figure);
}

void PlayerBase::playerAnimationChanged() {
    // Off the stage the record may change freely without figures being built or images requested.
    if (isRunning()) doAnimation();
}

// ---- wing

void PlayerBase::addWing() {
    const int kind = m_info->getWing();
    if (m_wing && m_wing->getWingId() == kind) return;
    // The old wing goes before the new one is made, so if creation fails the player wears none
    // rather than the wrong one.
    removeWing();
    Wing* wing = Wing::create(kind);
    if (!wing) return;
    m_wing = wing;
    m_wing->setVisible(true);
    addChild(m_wing);
}

void PlayerBase::removeWing() {
    if (!m_wing) return;
    m_wing->removeFromParentAndCleanup(true);
    m_wing = nullptr;
}

void PlayerBase::anchorPositionUpdate(const CCPoint& position) {
    if (!m_wing) return;
    if (!m_wing->isVisible()) {
        // A hidden wing is shown at the first position it gets, and turned then, since the player
        // may have changed direction meanwhile.
        m_wing->setVisible(true);
        m_wing->setDirection(m_info->getDirection());
    }
    m_wing->setPosition(position);
}

// ---- stall

void PlayerBase::updateStallBoard() {
    // The board is made once per stall, and only when a maker has been installed; without one the
    // stall works but has no board.
    if (isStalling() && !m_stallBoard && s_stallBoardMaker) m_stallBoard = s_stallBoardMaker(this);
    if (m_stallBoard) m_stallBoard->update();
    if (!isStalling()) removeStallBoard();
}

void PlayerBase::removeStallBoard() {
    if (!m_stallBoard) return;
    PlayerStallBoard* board = m_stallBoard;
    // The member is cleared before the node is removed, so nothing reached from the removal can
    // find a board that is going away, and a second call does nothing.
    m_stallBoard = nullptr;
    if (CCNode* node = board->boardNode()) node->removeFromParentAndCleanup(true);
    HeadTitle* plate = getTitleLabel();
    if (plate) plate->setVisible(true);
}

void PlayerBase::updateStallState() {
    updateStallBoard();
    if (isStalling()) m_stallShown = true;
    // A player who has not stalled leaves here, so this can be called on unrelated changes without
    // forcing a walking player to stand. After a stall ends, the flag lets one call through to
    // stand the player up and is then cleared.
    if (!m_stallShown) return;
    if (m_info->getDead()) {
        setState(kRoleStateDead);
    } else if (isStalling()) {
        setState(kRoleStateStall);
        // The hero alone is steered from this client, so opening a stall also ends team following,
        // the current trace and the move manager's path, any of which could walk him away.
        if (this == Hero::Instance()) {
            Team* team = Team::getTeam();
            if (team && !team->iIsCaptain() && team->get_team_follow()) team->set_team_follow(false);
            stopMoveInTrace();
            Hero::Instance()->getMoveManager()->stopMove();
        }
    } else {
        setState(kRoleStateStand);
        m_stallShown = false;
    }
}

// ---- the plate

bool PlayerBase::wantsTeamFlag() {
    // Mark 0 shows no flag, marks such as 2 or 3 show it to everyone, and mark 1 shows it only on
    // the hero and on players with the hero's team id.
    const int mark = m_info->getTeamMark();
    if (mark == 0) return false;
    if (mark != 1) return true;
    Hero* hero = Hero::Instance();
    // A mark of 1 is for members of the hero's own team only.
    return hero == this || (hero && hero->getInfo()->getTeamID() == m_info->getTeamID());
}

void PlayerBase::updateTeamFlag() {
    HeadTitle* plate = getTitleLabel();
    if (!wantsTeamFlag()) {
        plate->setTeamFlag(0);
        return;
    }
    CCLOG("player team mark: name %s, mark %d", m_info->getName().c_str(), int(m_info->getTeamMark()));
    plate->setTeamFlag(m_info->getTeamMark());
}

void PlayerBase::updateTitle() {
    HeadTitle* plate = getTitleLabel();
    const int show = m_info->getTitleShowID();
    if (show > 0)
        plate->setPlayerTitle(show);
    else
        plate->setPlayerTitleByName(m_info->getTitleName(), ccc3(255, 255, 0));
}

void PlayerBase::addTitleLabelContent() {
    HeadTitle* plate = getTitleLabel();
    plate->setName(m_info->getName());
    plate->setGangName(m_info->getGangName());
    updateTitle();
    if (m_info->getVipLevel() != 0) plate->setVipStar();
    updateTeamFlag();
    plate->setXiaoYongFlag(m_info->getXiaoyong() != 0);
}

// ---- member changes

void PlayerBase::playerValueChanged(kPlayerMem member) { reactToMember(member); }

// Player calls this directly and adds its own steps after it. The record has already stored the
// new value, so each case reads it from there.
void PlayerBase::reactToMember(kPlayerMem member) {
    HeadTitle* plate = getTitleLabel();
    TargetHeadView* head = TargetHeadView::current();
    // The target head may show another role, so it is compared by pointer before anything is sent
    // or drawn for it.
    const bool inTargetHead = head && head->shownRole() == this;
    switch (member) {
    case kPlayerMem_BuffFlag:
        if (inTargetHead) {
            CCLOG("plyer buff changed");
            // The buff list is requested only for the player in the target head, which saves a
            // message for each buff change of everyone else in view.
            NetworkLogic::send_message(GameMessageFactory::construct_BUFF_QUERY_REQ(kRoleTypePlayer, getId()));
        }
        updateStallState();
        break;
    case kPlayerMem_StallName:
        updateStallState();
        break;
    case kPlayerMem_Slaughter:
        if (inTargetHead) head->showKillerMode(m_info->getSlaughter());
        break;
    case kPlayerMem_Level:
        if (Effect* effect = Effect::create(kLevelUpEffect)) effect->addToRole(this);
        break;
    case kPlayerMem_Dead:
        if (m_info->getDead()) {
            setTarget(nullptr);
            // The dead flag is already set at this point, so setState would write the dead state
            // whatever was passed.
            setState(kRoleStateDead);
        } else if (m_info->getState() == kRoleStateDead) {
            // Only a player still in the dead state is stood up; one who is already doing
            // something else is not interrupted.
            setState(kRoleStateStand);
        }
        break;
    case kPlayerMem_Avatar:
        // Cached figures show the old parts under the same animation ids. Emptying the cache and
        // forgetting the current id makes the next doAnimation build a new figure even when the id
        // is unchanged.
        clearAnimationCache();
        m_currentAnimationId = -1;
        break;
    case kPlayerMem_Wing:
        if (m_info->getWing() != 0)
            addWing();
        else
            removeWing();
        break;
    case kPlayerMem_TeamMark:
    case kPlayerMem_TeamID:
        updateTeamFlag();
        break;
    case kPlayerMem_GangName:
        plate->setGangName(m_info->getGangName());
        break;
    case kPlayerMem_Redname:
        plate->setNameColor(m_info->getRedname() ? kEnemyColour : kNeutralColour);
        plate->setNameColorType(m_info->getRedname() ? kNameColorRedName : kNameColorNormal);
        break;
    case kPlayerMem_TitleName:
        updateTitle();
        break;
    case kPlayerMem_Xiaoyong:
        plate->setXiaoYongFlag(m_info->getXiaoyong() != 0);
        break;
    default:
        break;
    }
}
