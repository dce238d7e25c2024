/*
 * Ties a map node to the Monster record it owns: the record holds state and direction, and the
 * node takes its figure, colour and plate from it. Movement and attack calls write to the record.
 * doAnimation turns the record into an animation id and hands the figure to placeFigure, or waits
 * for its images, in which case imagesLoadFinished carries on. Changes of the record come back
 * through monsterValueChanged, so the delegate link is cut before the record is dropped. A cart's
 * light hangs on the map and has to be removed separately.
 */
#include "roles/CMonster.h"

#include "app/Global.h"
#include "app/Strings.h"
#include "app/player_setting_manager.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCActionManager.h"
#include "core/CCDirector.h"
#include "core/CCInteger.h"
#include "world/CutScene.h"
#include "net/messages/PresenceMessages.h"
#include "resources/CBAnimationManager.h"
#include "resources/ResManager.h"
#include "roles/BattleSystem.h"
#include "roles/Effect.h"
#include "roles/HeadTitle.h"
#include "roles/Hero.h"
#include "roles/Shadow.h"
#include "roles/TargetHeadView.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/TipText.h"
#include "world/GMapLayer.h"
#include "world/LandObject.h"

USING_NS_CC;

namespace {
const ccColor3B kWhite = {255, 255, 255};

std::string uiString(const char* key) {
    // A missing string becomes an empty one, since a std::string must not be built from null.
    const char* text = Utility::Singleton<Strings>::Instance()->strForKey(key);
    return text ? text : "";
}
}  // namespace

CMonster* CMonster::create(std::unique_ptr<Monster> record) {
    if (!record) return nullptr;
    auto* monster = new CMonster();
    if (!monster->init()) {
        delete monster;
        return nullptr;
    }
    monster->setRoleType(kRoleTypeMonster);
    // The position is read here because the next line moves the record away.
    monster->setPosition(CCPoint(float(record->getX()), float(record->getY())));
    monster->setInfo(std::move(record));
    monster->autorelease();
    return monster;
}

// onExit normally has let the light go already; one made while the monster was off stage is
// dropped here. It is a child of the map, so it would otherwise outlive the target it points to.
CMonster::~CMonster() {
    if (m_info) m_info->setDelegate(nullptr);
    if (m_cartLight) {
        m_cartLight->setTarget(nullptr);
        m_cartLight->removeFromParentAndCleanup(true);
        m_cartLight->release();
    }
}

// The old record forgets this node before it is dropped. The kind flags are read once here so that
// later checks need no cast; without a record all three are false.
void CMonster::setInfo(std::unique_ptr<Monster> record) {
    if (m_info) m_info->setDelegate(nullptr);
    m_info = std::move(record);
    m_summon = m_soul = m_dartCar = false;
    if (!m_info) return;
    m_info->setDelegate(this);
    m_summon = dynamic_cast<SummonedMonster*>(m_info.get()) != nullptr;
    m_soul = dynamic_cast<SoulMonster*>(m_info.get()) != nullptr;
    m_dartCar = dynamic_cast<DartCar*>(m_info.get()) != nullptr;
}

SummonedMonster* CMonster::getSummonedInfo() const { return dynamic_cast<SummonedMonster*>(m_info.get()); }
SoulMonster* CMonster::getSoulInfo() const { return dynamic_cast<SoulMonster*>(m_info.get()); }
DartCar* CMonster::getDartCarInfo() const { return dynamic_cast<DartCar*>(m_info.get()); }

bool CMonster::createdForHero() const {
    Hero* hero = Hero::Instance();
    return m_info && hero && m_info->getCreateSystem() == kCreatedForPlayer && m_info->getCreatePlayerID() == hero->getId();
}

// ---- name and colour

std::string CMonster::getName() {
    if (!m_info) return "";
    // Asking for the name also marks the plate, here for a monster made for the hero and below for
    // a cart, so this getter has side effects.
    if (createdForHero()) getTitleLabel()->setChuMoFlag();
    if (SummonedMonster* summon = getSummonedInfo())
        return formatTipTexts(uiString(kSummonNameKey), {summon->ownText, m_info->getName()});
    if (DartCar* cart = getDartCarInfo()) {
        getTitleLabel()->setDartCarFlag(m_info->getMonsterQuailty());
        return formatTipTexts(uiString(kCartNameKey), {cart->ownText, std::to_string(m_info->getLevel())});
    }
    return m_info->getName();
}

ccColor3B CMonster::getDartCarColor() const {
    const int grade = m_info ? m_info->getMonsterQuailty() : 0;
    if (grade > 3) return ccc3(204, 153, 255);
    if (grade == 3) return ccc3(255, 115, 115);
    if (grade == 2) return ccc3(153, 255, 255);
    return kWhite;
}

ccColor3B CMonster::get_color() {
    if (!m_info) {
        CCLOG("cmonster info is NULL");
        return kWhite;
    }
    // Carts are coloured by grade alone; the enemy test below is not reached for them.
    if (m_dartCar) return getDartCarColor();
    switch (m_info->getMonsterQuailty()) {
    // Grade 0 goes on to the enemy test after the switch. Grades 1 to 6 take their colour in
    // pairs, whether enemy or not, and any other value is white.
    case 0: break;
    case 1:
    case 2: return ccc3(38, 92, 255);
    case 3:
    case 4: return ccc3(255, 114, 255);
    case 5:
    case 6: return ccc3(255, 0, 255);
    default: return kWhite;
    }
    SummonedMonster* summon = getSummonedInfo();
    // A plain monster gets the enemy colour if it counts as an enemy, is not of the neutral camp
    // and is not a summon with ownByte set.
    if (!BattleSystem::Instance()->isEnemy(this, false) || m_info->getPoliticalCamp() == kNeutralCamp ||
        (summon && summon->ownByte != 0))
        return kWhite;
    return PlayerBase::kEnemyColour;
}

// ---- actions

void CMonster::setState(int state) {
    if (m_info) m_info->setState(static_cast<int8_t>(state));
}

void CMonster::moveWithDirectionID(int direction) {
    if (!m_info) return;
    // No direction means stop. The record keeps its old one, so the monster stands facing the way
    // it walked.
    if (direction == kDirectionNone) {
        setState(kRoleStateStand);
        return;
    }
    m_info->setDirection(static_cast<int8_t>(direction));
    setState(kRoleStateWalk);
}

void CMonster::faceDirection(int direction) {
    if (!m_info || direction < kDirectionUp || direction > kDirectionRight) return;
    m_info->setDirection(static_cast<int8_t>(direction));
}

void CMonster::attack(char) {
    // A monster's attack plays as its state 2.
    RoleBase* target = getTarget();
    // Without a target the attack is dropped, except that an actor still plays it in the direction
    // it has.
    if (!target) {
        setTarget(nullptr);
        if (m_isActor) setState(kRoleStateDead);
        return;
    }
    // Ends whatever action is still running, such as a move, before the strike begins.
    stopAllActions();
    setState(kRoleStateDead);
    if (m_info) m_info->setDirection(static_cast<int8_t>(getFourDirToTargetPoint(target->getPosition())));
}

void CMonster::animationFinish(int kind) {
    // The attack is played through this state, so its end leads back to standing; other kinds need
    // nothing here.
    if (kind != kRoleStateDead) return;
    setState(kRoleStateStand);
    if (m_movieAct == 1) {
        // Cleared before the report, so that an act started from within actFinished is not wiped
        // afterwards.
        m_movieAct = 0;
        CutScene::actFinished();
    }
}

void CMonster::flashMoveEnd() {
    if (GMapLayer* map = Global::Instance()->getMap()) {
        // The effect is given this node, so it is added while the monster is still on the map.
        // Removal comes last, as it may free this object.
        if (Effect* effect = Effect::create(kDeathEffect)) effect->addToMap(map, this);
    }
    stopAddMotionStreak();
    removeFromParentAndCleanup(true);
}

// ---- the figure

int CMonster::getMappingFieldValue(int field) {
    if (!m_info) return -1;
    switch (field) {
    case 0: return m_info->getMonsterType();
    case 1: return m_info->getState();
    case 2: return m_info->getDirection();
    default: return -1;
    }
}

int CMonster::getAnimationId() {
    CBMapping* mapping = CBAnimationManager::sharedCBAnimationMgr()->getMapping(kMapping);
    return mapping ? mapping->getAnimationId(this) : -1;
}

void CMonster::doAnimation() {
    if (!m_info) return;
    // Noted even if no figure can be placed yet, because placeFigure uses it as the target state
    // once the images are there.
    m_lastState = m_info->getState();
    const int id = getAnimationId();
    m_currentAnimationId = id;
    if (id == -1) {
        CCLOG("[ERROR] monster aniId error: %s", m_info->getName().c_str());
        return;
    }
    // Figures are kept by id, so returning to a state reuses the one fetched the first time.
    CBAnimation* figure = cachedAnimation(id);
    if (!figure) {
        figure = ResManager::shared()->getNormalAnimation(id);
        if (!figure) return;
        cacheAnimation(id, figure);
    }
    ResManager* res = ResManager::shared();
    if (!res->isFilesAllLoadedForAnimation(figure)) {
        // Actions are held while images are missing, so the monster does not move on without its
        // figure. The wait is set up before loading starts, so a load that completes at once is
        // not missed.
        CCDirector::sharedDirector()->getActionManager()->pauseTarget(this);
        waitForImages(id);
        res->loadFilesForNormalAnimation(figure);
        return;
    }
    placeFigure(figure);
}

bool CMonster::placeFigure(CBAnimation* figure) {
    // The limit concerns nodes without a running figure; a monster that changes from standing to
    // walking passes it.
    if (!isDoingAnimation()) {
        // A new figure on an empty node is costly: one monster a frame, the others wait.
        if (s_addNewAnimationInThisFrame) {
            // Forgets the chosen id, so that it does not count as the current figure although
            // nothing was placed.
            m_currentAnimationId = -1;
            return false;
        }
        s_addNewAnimationInThisFrame = true;
    }
    clearFigure();
    figure->setDelegate(this);
    figure->setTargetState(m_lastState);
    figure->runAnimaiton(m_profile);
    RoleBase::doAnimation();
    // Set after the swap, since the new figure may differ in height.
    getTitleLabel()->setHeight();
    return true;
}

void CMonster::imagesLoadFinished(CCObject* key) {
    auto* value = dynamic_cast<CCInteger*>(key);
    if (m_pendingKey == -1) {
        stopWaitingForImages();
        return;
    }
    // Notices for other animations are ignored and the wait goes on: while 12 is pending, one for
    // 9 changes nothing.
    if (!value || value->getValue() != m_pendingKey) return;
    CBAnimation* figure = cachedAnimation(m_pendingKey);
    // Loaded while another monster took this frame's figure: the next frame chooses again.
    if (!figure || !placeFigure(figure)) {
        stopWaitingForImages();
        return;
    }
    stopWaitingForImages();
}

// ---- record changes

void CMonster::monsterValueChanged(kMonsterMem member) {
    switch (member) {
    case kMonsterMem_BuffFlag:
        // Buff details are requested if the target head view shows this monster; for others the
        // change sends nothing.
        if (TargetHeadView* head = TargetHeadView::current(); head && head->shownRole() == this)
            NetworkLogic::send_message(GameMessageFactory::construct_BUFF_QUERY_REQ(kRoleTypeMonster, getId()));
        break;
    case kMonsterMem_Name:
        getTitleLabel()->setName(getName());
        break;
    case kMonsterMem_Dead:
        CCLOG("kMonster_Dead");
        break;
    case kMonsterMem_MonsterQuailty:
        if (m_dartCar) getTitleLabel()->setDartCarFlag(m_info->getMonsterQuailty());
        break;
    default:
        break;
    }
}

// ---- the plate

void CMonster::titleLabelCreated(HeadTitle* plate) {
    // The bar is set up first, because either branch below may hide it.
    plate->setBloodBar();
    plate->setName(getName());
    if (m_isActor)
        plate->hideBloodBar();
    else
        hideTitleIfNeeded();
}

void CMonster::hideTitleIfNeeded() {
    // Summons, soul monsters and carts keep their full plate. Of the rest, a neutral one of grade
    // 0 loses it altogether, one made for the hero keeps it, and the others show their name
    // without the blood bar.
    if (!m_info || m_soul || m_summon || m_dartCar) return;
    HeadTitle* plate = getTitleLabel();
    if (m_info->getMonsterQuailty() == 0 && m_info->getPoliticalCamp() == kNeutralCamp) {
        plate->hide();
        return;
    }
    if (createdForHero()) return;
    plate->hideBloodBar();
}

void CMonster::showTitleLabelForAMoment() {
    if (!m_info || m_isActor || m_soul || m_summon) return;
    HeadTitle* plate = getTitleLabel();
    // Drops a pending hide and so restarts the countdown: a second call after 3 seconds keeps the
    // plate up until second 8.
    plate->stopAllActions();
    CCFiniteTimeAction* hide = nullptr;
    // Grade and camp decide what is brought back, as in hideTitleIfNeeded: the bar alone, or the
    // whole plate of a neutral monster of grade 0.
    if (m_info->getMonsterQuailty() > 0 || m_info->getPoliticalCamp() != kNeutralCamp) {
        plate->showBloodBar();
        hide = CCCallFunc::create(plate, callfunc_selector(HeadTitle::hideBloodBar));
    } else {
        plate->setVisible(true);
        hide = CCCallFunc::create(plate, callfunc_selector(HeadTitle::hide));
    }
    plate->runAction(CCSequence::createWithTwoActions(CCDelayTime::create(kPlateMomentSeconds), hide));
}

// ---- the cart's light

void CMonster::showDartCaraAdvanceLight(bool show) {
    DartCar* cart = getDartCarInfo();
    if (!cart) return;
    // The light is made at the first call, even if show is false, and later just switched. Without
    // a map or picture the next call tries again.
    if (!m_cartLight) {
        GMapLayer* map = Global::Instance()->getMap();
        Shadow* light = Shadow::createWithPic(kCartLight);
        if (!light || !map) return;
        light->setTarget(this);
        const float width = light->getContentSize().width;
        // Makes the light twice ownValue1 wide, so that value acts as a radius: width 200 and
        // ownValue1 150 give scale 1.5, thus 300. The test avoids a division by zero.
        if (width > 0) light->setScale(2.f * cart->ownValue1 / width);
        light->setPosition(getPosition());
        // Beneath every role, like the shadows.
        map->addChild(light, 2 - map->getMapHeight());
        // Our own reference keeps the pointer valid even if the map drops its children; onExit or
        // the destructor gives it back.
        light->retain();
        m_cartLight = light;
    }
    m_cartLight->setVisible(show);
}

// ---- stage

void CMonster::onEnter() {
    // Written to the record first, so that the base class already finds the dead state when it
    // enters.
    if (getDead()) setState(kRoleStateDead);
    RoleBase::onEnter();
    if (m_cartLight) m_cartLight->setVisible(false);
}

void CMonster::onExit() {
    if (m_cartLight) {
        m_cartLight->setTarget(nullptr);
        m_cartLight->removeFromParentAndCleanup(true);
        m_cartLight->release();
        // Keeps the destructor from releasing the light again and lets a later call make a new
        // one.
        m_cartLight = nullptr;
    }
    RoleBase::onExit();
}

void CMonster::updateSummonVisibility() {
    SummonedMonster* summon = getSummonedInfo();
    Hero* hero = Hero::Instance();
    player_setting_manager* settings = player_setting_manager::existing();
    // Concerns other players' summons with ownByte 0; the hero's own are left alone.
    if (!settings || !summon || summon->ownByte != 0 || (hero && summon->ownerId == hero->getId())) return;
    const bool hide = settings->is_deny(kDenySummonsSetting);
    // This runs at each draw, so visibility is touched only when the setting's answer changes.
    // Otherwise it would keep overriding what other code has set.
    if (hide == m_hiddenAsOthersSummon) return;
    m_hiddenAsOthersSummon = hide;
    setVisible(!hide);
    if (m_shadow) m_shadow->setVisible(!hide);
}

void CMonster::draw() {
    RoleBase::draw();
    // A draw made for a hit test must not change what is visible.
    if (!m_hitTesting) updateSummonVisibility();
}
