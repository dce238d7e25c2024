/*
 * Carries a figure on the map: its walk, facing, bounds, touch test and the things that accompany
 * it. setTrace takes a list of points, works out a speed from the leg lengths and the arrival
 * time, and moveInTrace walks one leg per action, each action's callback asking for the next. draw
 * does the per-frame work of depth, choice of figure and buff effects, so it must stay quiet while
 * the role is drawn into a texture. Plate, shadow and trail stand on the parent or map, not under
 * the role, and onExit has to take them down. Positions here have y pointing up; map points have
 * it pointing down.
 */
#include "roles/RoleBase.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "app/Global.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDictionary.h"
#include "core/CCNotificationCenter.h"
#include "core/CCActionManager.h"
#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"
#include "gfx/CCImage.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCRenderTexture.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteBatchNode.h"
#include "app/Scheduler.h"
#include "app/ServerNumbers.h"
#include "roles/Effect.h"
#include "world/CutScene.h"
#include "roles/Team.h"
#include "roles/BattleSystem.h"
#include "roles/Floater.h"
#include "roles/RapeEffect.h"
#include "roles/HeadTitle.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "roles/Shadow.h"
#include "resources/ResManager.h"
#include "roles/SkillCenter.h"
#include "world/GMapLayer.h"
#include "world/GPathFinder.h"

USING_NS_CC;

namespace {
constexpr float kPi = 3.14159265358979f;

// Adds the lengths from the given leg to the last, so a walk already under way can count just what
// remains.
float segmentSum(const std::vector<int16_t>& lengths, size_t from = 0) {
    float sum = 0;
    for (size_t i = from; i < lengths.size(); ++i) sum += lengths[i];
    return sum;
}

// A speed that cannot walk (zero, negative, infinite or NaN) means the role is already there.
bool walkable(float speed) { return std::isfinite(speed) && speed > 0; }
}  // namespace

// The index is the buff type, which is also the bit number in the control flags and the index into
// m_buffShown and m_buffEffects. The order here must match those bits.
const char* const RoleBase::kBuffEffectNames[kBuffTypeCount] = {"xuanyun", "dingshen", "chenmo",
                                                                 "jiasu",   "jiansu",   "ranshao"};

RoleBase::RoleBase() : m_animationCache(new CCDictionary()) {}

RoleBase::~RoleBase() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    removeAllBuffEffect();
    stopAddMotionStreak();
    m_animationCache->release();
    setTarget(nullptr);
    for (Floater* floater : m_floaters) floater->release();
    if (m_rape) {
        m_rape->setCaster(nullptr);
        m_rape->release();
    }
    removeTitleLabel();
    if (m_profile) m_profile->release();
    if (m_shadow) {
        if (auto* shadow = dynamic_cast<Shadow*>(m_shadow)) shadow->setTarget(nullptr);
        m_shadow->removeFromParentAndCleanup(true);
        m_shadow->release();
    }
}

bool RoleBase::init() {
    if (!CCNode::init()) return false;
    CCNode* profile = CCNode::create();
    setProfile(profile);
    return true;
}

void RoleBase::setProfile(CCNode* profile) {
    // The same node again is left alone; going on would detach it and drop our reference before
    // taking it back.
    if (profile == m_profile) return;
    if (m_profile) {
        m_profile->removeFromParentAndCleanup(true);
        m_profile->release();
    }
    m_profile = profile;
    if (m_profile) {
        m_profile->retain();
        // A profile that already has a parent stays where it is and is only retained.
        if (!m_profile->getParent()) addChild(m_profile, -1);
    }
}

void RoleBase::setShadow(CCNode* shadow) {
    if (shadow) shadow->retain();
    if (m_shadow) m_shadow->release();
    m_shadow = shadow;
}

GMapLayer* RoleBase::mapLayer() const {
    GMapLayer* map = Global::Instance()->getMap();
    // Null unless the role is a direct child of the current map. A role shown elsewhere therefore
    // gets no shadow, depth order or dimming from the map.
    return map && m_pParent == map ? map : nullptr;
}

float RoleBase::mapHeight() {
    GMapLayer* map = Global::Instance()->getMap();
    return map ? static_cast<float>(map->getMapHeight()) : 0.f;
}

// Mirrors y against the map height: on a map 1000 high, node y 300 is map y 700, and
// setSynPosition turns 700 back into 300. Without a map the height counts as 0.
CCPoint RoleBase::getSynPosition() { return CCPoint(getPositionX(), mapHeight() - getPositionY()); }

void RoleBase::setSynPosition(float x, float y) { setPosition(CCPoint(x, mapHeight() - y)); }

void RoleBase::setSynPosition(const CCPoint& mapPoint) { setSynPosition(mapPoint.x, mapPoint.y); }

void RoleBase::addToCurrentMap() {
    GMapLayer* map = Global::Instance()->getMap();
    if (!map) return;
    // Expects a y still in map coordinates and flips it in place, so the role must not have been
    // converted before. Detaching without cleanup leaves its actions attached while it changes
    // parent.
    const float nodeY = map->getMapHeight() - getPositionY();
    setPositionY(nodeY);
    if (getParent()) removeFromParentAndCleanup(false);
    map->addChild(this, servernum::zOrderForY(nodeY));
}

// The two diagonals on each side belong to left and right: (3, 4) is about 53 degrees and gives
// up, while (-5, -5) is -135 and gives left. A zero vector has angle 0 and gives right. Only an
// angle that is not a number reaches the last lines.
int RoleBase::fourDirOf(const CCPoint& vector) {
    const float degrees = std::atan2(vector.y, vector.x) * 180.f / kPi;
    if (degrees >= -45 && degrees <= 45) return kDirectionRight;
    if (degrees > 45 && degrees < 135) return kDirectionUp;
    if (degrees >= 135 || degrees <= -135) return kDirectionLeft;
    if (degrees > -135 && degrees < -45) return kDirectionDown;
    CCLOG("direction convert fail: %g, %g, %g", vector.x, vector.y, degrees);
    return kDirectionUp;
}

int RoleBase::getFourDirToTargetPoint(const CCPoint& point) {
    return fourDirOf(CCPoint(point.x - getPositionX(), point.y - getPositionY()));
}

void RoleBase::setTarget(RoleBase* target) {
    // The new target is retained before the old one is released, so setting the same target twice
    // cannot free it. The role thus keeps its target alive, which is why onExit clears targets in
    // both directions.
    if (target) target->retain();
    if (m_target) m_target->release();
    m_target = target;
    if (target) {
        m_targetId = target->getId();
        m_targetType = target->getRoleType();
        return;
    }
    m_targetId = kNoTarget;
    m_targetType = kNoTarget;
    // A hero without a target cannot have one chosen by a double touch, so that mark goes too.
    if (Hero* hero = Hero::Instance(); hero == this) hero->setIsDoubleChoosedTarget(false);
}

bool RoleBase::isHero() {
    Hero* hero = Hero::Instance();
    if (m_roleType != kRoleTypePlayer || !hero) return false;
    // Also true for another player object carrying the hero's id, so steps meant for the hero run
    // for that object as well.
    return this == hero || (dynamic_cast<PlayerBase*>(this) && getId() == hero->getId());
}

int RoleBase::getRoleLevel() { return -1; }

CBAnimation* RoleBase::cachedAnimation(int id) const {
    // Null on a miss, and also when the stored object is not a CBAnimation.
    return dynamic_cast<CBAnimation*>(m_animationCache->objectForKey(intptr_t(id)));
}

void RoleBase::cacheAnimation(int id, CBAnimation* animation) {
    if (animation) m_animationCache->setObject(animation, intptr_t(id));
}

void RoleBase::clearAnimationCache() { m_animationCache->removeAllObjects(); }

unsigned RoleBase::cachedAnimationCount() const { return m_animationCache->count(); }

void RoleBase::waitForImages(int key) {
    m_pendingKey = key;
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    // Removing first keeps a single registration when the role begins waiting again before the
    // earlier images have come.
    centre->removeObserver(this, ResManager::kAniLoaded);
    centre->addObserver(this, callfuncO_selector(RoleBase::imagesLoadFinished), ResManager::kAniLoaded, nullptr);
}

void RoleBase::stopWaitingForImages() {
    m_pendingKey = -1;
    // A figure waiting for its images paused the role's walk; it must not stay frozen.
    CCDirector::sharedDirector()->getActionManager()->resumeTarget(this);
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, ResManager::kAniLoaded);
}

void RoleBase::clearFigure() {
    if (m_profile) {
        m_profile->stopAllActions();
        m_profile->removeAllChildrenWithCleanup(true);
    }
    // A zero rectangle marks the bounds as unmeasured, so getMaxBounding measures the next figure
    // afresh.
    m_bounds = CCRectZero;
}

void RoleBase::setTouchEnabled(bool on) {
    // The wish is remembered even when the role cannot register yet; onEnter calls this again to
    // carry it out. Actors are not registered at all.
    m_touchEnabled = on;
    CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    if (!dispatcher) return;
    if (on && !m_touchRegistered && isRunning() && !m_isActor) {
        // The last argument is false, so a touch taken by this role still goes on to others.
        // Overlapping roles can all collect themselves in the chosen list.
        dispatcher->addTargetedDelegate(this, kTouchPriority, false);
        m_touchRegistered = true;
    } else if (!on && m_touchRegistered) {
        dispatcher->removeDelegate(this);
        m_touchRegistered = false;
    }
}

void RoleBase::onEnter() {
    CCNode::onEnter();
    RoleManager::Instance()->roleEntered(this);
    if (m_touchEnabled) setTouchEnabled(true);
    // With -1 no figure has been chosen yet, and draw picks one once the role is in view.
    if (m_currentAnimationId != -1) doAnimation();
    addTitleLabel();
}

void RoleBase::onExit() {
    if (RoleManager* registry = RoleManager::existing()) registry->roleLeft(this);
    if (m_touchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    // The hero is looked after apart from the registry lists below, which may be gone or may not
    // hold it.
    if (Hero* hero = Hero::Instance(); hero && hero != this && hero->getTarget() == this) hero->setTarget(nullptr);
    // Off the map a role is nobody's target and holds none: two roles aiming at each other would
    // otherwise keep each other alive.
    if (RoleManager* registry = RoleManager::existing()) {
        for (const RoleManager::RoleList* list :
             {&registry->getPlayerList(), &registry->getMonsterList(), &registry->getNPCList()}) {
            for (const auto& entry : *list) {
                if (entry.second->m_target == this) entry.second->setTarget(nullptr);
            }
        }
    }
    if (m_target) setTarget(nullptr);
    std::vector<RoleBase*>& touched = BattleSystem::Instance()->getChoosedRoles();
    // ccTouchBegan puts plain pointers in this list, so a leaving role has to take itself out or
    // the list would point at a dead object.
    touched.erase(std::remove(touched.begin(), touched.end(), this), touched.end());
    if (m_shadow) {
        if (auto* shadow = dynamic_cast<Shadow*>(m_shadow)) shadow->setTarget(nullptr);
        m_shadow->removeFromParentAndCleanup(true);
        setShadow(nullptr);
    }
    // The plate stands on the map beside the role; it must not stay behind with a stale name.
    if (m_titleLabel) {
        m_titleLabel->removeChatBubble();
        m_titleLabel->removeFromParentAndCleanup(true);
    }
    // Also releases the role at the other end of the rope from its pull.
    if (m_rape) removeRape();
    for (Floater* floater : m_floaters) floater->release();
    m_floaters.clear();
    removeAllBuffEffect();
    // The trail stands on the parent; it must not stay behind the role.
    stopAddMotionStreak();
    m_isPulling = m_isBeingPull = m_isRushing = m_willRush = false;
    // The delayed start is dropped with the other schedules just below, so its flag must fall with
    // it.
    m_pendingStart = false;
    m_pendingKey = -1;
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    unscheduleAllSelectors();
    CCNode::onExit();
}

void RoleBase::doAnimation() {
    // The figure itself is chosen by the subclasses.
    if (!m_pParent) return;
    GMapLayer* map = mapLayer();
    // One shadow per stay on the map: onExit clears m_shadow, and the next figure chosen on a map
    // makes a new one.
    if (!m_shadow && map && wantsShadow()) {
        if (Shadow* shadow = Shadow::create()) {
            const float width = shadow->getContentSize().width;
            // Scaled by its picture's own width, so it comes out kShadowWidth wide whatever the
            // picture's size.
            if (width > 0) shadow->setScale(kShadowWidth / width);
            shadow->setTarget(this);
            shadow->setPosition(getPosition());
            // Beneath every role: roles stand at minus their y, never below minus the map height.
            map->addChild(shadow, 2 - map->getMapHeight());
            setShadow(shadow);
        }
    }
    addTitleLabel();
}

HeadTitle* RoleBase::getTitleLabel() {
    if (!m_titleLabel) {
        m_titleLabel = HeadTitle::create();
        // Our own reference lets the plate outlive its removal in onExit, so the same plate is put
        // back when the role enters again. titleLabelCreated runs once for each plate made.
        m_titleLabel->retain();
        m_titleLabel->setTarget(this);
        titleLabelCreated(m_titleLabel);
    }
    return m_titleLabel;
}

void RoleBase::addTitleLabel() {
    HeadTitle* plate = getTitleLabel();
    // The plate is the role's sibling, so it can be attached only while the role has a parent.
    // Calling this again does nothing while the plate is attached.
    if (m_pParent && !plate->getParent()) m_pParent->addChild(plate);
}

void RoleBase::removeTitleLabel() {
    if (!m_titleLabel) return;
    m_titleLabel->removeFromParentAndCleanup(true);
    m_titleLabel->setTarget(nullptr);
    m_titleLabel->release();
    m_titleLabel = nullptr;
}

void RoleBase::re_color() { getTitleLabel()->setNameColor(get_color()); }

// ---- traces

bool RoleBase::traceConsistent() const {
    // Every x needs its y, and n points need at least n - 1 leg lengths: four points need three.
    // moveInTrace treats a trace that fails this as finished.
    return m_trace && m_trace->xs.size() == m_trace->ys.size() && m_trace->segmentLengths.size() + 1 >= m_trace->xs.size();
}

void RoleBase::dropTrace() {
    m_trace.reset();
    m_traceIndex = 0;
}

void RoleBase::jumpToTraceEnd() {
    // Only the coordinates have to match here; the end can be reached even if leg lengths are
    // lacking. The y values have already been flipped by setTrace.
    if (m_trace && !m_trace->xs.empty() && m_trace->xs.size() == m_trace->ys.size())
        setPosition(CCPoint(m_trace->xs.back(), m_trace->ys.back()));
    setState(kRoleStateStand);
    dropTrace();
}

void RoleBase::stopRush() {
    m_isRushing = false;
    stopAddMotionStreak();
}

void RoleBase::setTrace(std::unique_ptr<MoveTrace4Client> trace) {
    // Owns the trace from here on: one refused by the checks before stopAllActions is destroyed on
    // return and the present walk goes on. While the role is pulling another it takes no trace.
    if (!trace || m_isPulling) return;
    if (isHero()) {
        CCLOG("hero set trace");
        // The hero walks by its own requests; only its team's lead and its own rushes come as traces.
        Team* team = Team::getTeam();
        const bool follows = team && team->get_team_follow();
        if (!follows && !m_isRushing) {
            CCLOG("hero not follow a team, do nothing: t %p, autofollow %d", static_cast<void*>(team), int(follows));
            return;
        }
    }
    if (getDead()) return;
    stopAllActions();
    if (m_pendingStart) {
        // A start still pending belongs to the former trace and would otherwise set the new one
        // going at the wrong time.
        unschedule(schedule_selector(RoleBase::delayedBegin));
        m_pendingStart = false;
    }
    m_trace = std::move(trace);
    m_traceIndex = 0;
    const float height = mapHeight();
    // The points arrive with y pointing down and are flipped in place once, so later code reads
    // them as node positions. On a map 1000 high, 700 becomes 300.
    for (int16_t& y : m_trace->ys) y = servernum::clampTo<int16_t>(height - y);
    const float sum = segmentSum(m_trace->segmentLengths);
    int64_t delayMs = 0;
    if (m_isActor) {
        // Actors walk at a fixed speed and start at once, whatever times the trace carries.
        m_synSpeed = kActorSpeed;
    } else {
        const int64_t now = Global::Instance()->getServerTime();
        // A start in the past is moved to now, so the speed is worked out for the time really
        // left.
        if (m_trace->startTime < now) m_trace->startTime = now;
        delayMs = m_trace->startTime - now;
        // Legs of 300 and 200 with 2500 ms between start and arrival give 500 / 2.5 = 200 a
        // second. With no time between them the division gives infinity or NaN, and
        // beginMoveInTrace then jumps to the end.
        m_synSpeed = sum / (static_cast<float>(servernum::saturatingSub(m_trace->arrivalTime, m_trace->startTime)) / 1000.f);
    }
    if (delayMs > 0) {
        setState(kRoleStateStand);
        m_pendingStart = true;
        // A start 1500 ms ahead waits 1.5 seconds standing; m_traceIndex stays 0 meanwhile, which
        // tells resetTraceDestinationTime that the walk has not begun.
        scheduleOnce(schedule_selector(RoleBase::delayedBegin), static_cast<float>(delayMs) / 1000.f);
    } else {
        beginMoveInTrace();
    }
}

void RoleBase::delayedBegin(float) {
    m_pendingStart = false;
    beginMoveInTrace();
}

void RoleBase::beginMoveInTrace() {
    if (!m_trace) return;
    if (!walkable(m_synSpeed)) {
        jumpToTraceEnd();
        return;
    }
    if (isHero()) SkillCenter::Instance()->stopAutoAttack();
    // Point 0 is where the walk starts, so the first point to walk to is point 1.
    m_traceIndex = 1;
    if (traceConsistent() && !m_trace->xs.empty()) {
        const CCPoint first(m_trace->xs[0], m_trace->ys[0]);
        // A small gap to the starting point is absorbed by the first leg; beyond
        // kTraceJumpDistance the role is put there directly.
        if (getPosition().getDistance(first) > kTraceJumpDistance) setPosition(first);
    }
    moveInTrace();
}

void RoleBase::moveInTrace() {
    // Walks one leg, then endOfMoveToCallback comes back here for the next. When the points run
    // out, or the trace does not hold together, the same call does the arrival work below.
    if (traceConsistent() && m_traceIndex > 0 && size_t(m_traceIndex) < m_trace->xs.size()) {
        const CCPoint next(m_trace->xs[size_t(m_traceIndex)], m_trace->ys[size_t(m_traceIndex)]);
        moveWithDirectionID(getFourDirToTargetPoint(next));
        // Leg i - 1 leads to point i. A leg of 300 at speed 200 takes 1.5 seconds.
        const float seconds = m_trace->segmentLengths[size_t(m_traceIndex - 1)] / m_synSpeed;
        runAction(CCSequence::createWithTwoActions(
            CCMoveTo::create(seconds > 0 ? seconds : 0, next),
            CCCallFuncN::create(this, callfuncN_selector(RoleBase::endOfMoveToCallback))));
        // From now on the index is one past the point being walked to; resetTraceDestinationTime
        // steps it back for that reason.
        ++m_traceIndex;
        return;
    }
    if (m_movieAct == 2) {
        // Reset before the cut-scene is told, so one act is reported finished once even if the
        // report starts another walk.
        m_movieAct = 0;
        CutScene::actFinished();
    }
    dropTrace();
    setState(kRoleStateStand);
    if (m_isRushing) stopRush();
    if (isHero()) {
        if (Hero* hero = Hero::Instance()) hero->getMoveManager()->stopMove();
    }
}

void RoleBase::endOfMoveToCallback(CCNode*) { moveInTrace(); }

// Ends the walk where the role stands, without jumping to the last point or changing its state.
// With no trace it does nothing, so other actions go on.
void RoleBase::stopMoveInTrace() {
    if (!m_trace) return;
    stopAllActions();
    dropTrace();
    stopRush();
}

// Keeps the route but changes when it ends. A walk under way is restarted from the present
// position at a new speed; one still waiting to start only has its speed changed. An arrival
// already past puts the role at the end at once.
void RoleBase::resetTraceDestinationTime(int64_t arrivalTime) {
    if (!m_trace) return;
    const int64_t now = Global::Instance()->getServerTime();
    if (arrivalTime <= now) {
        stopAllActions();
        jumpToTraceEnd();
        return;
    }
    if (m_traceIndex > 0) {
        stopAllActions();
        // Back to the point the role was heading for when its action was stopped.
        --m_traceIndex;
        CCLOG("trace Index: %d, %ld", m_traceIndex, static_cast<long>(arrivalTime));
        if (traceConsistent() && m_traceIndex > 0 && size_t(m_traceIndex) < m_trace->xs.size()) {
            const CCPoint towards(m_trace->xs[size_t(m_traceIndex)], m_trace->ys[size_t(m_traceIndex)]);
            auto& lengths = m_trace->segmentLengths;
            // The current leg is shortened to what is left of it, so the sum from here on is the
            // distance still to go. With 120 left of this leg, 280 after it and 2000 ms to go, the
            // new speed is 400 / 2 = 200.
            lengths[size_t(m_traceIndex - 1)] = static_cast<int16_t>(getPosition().getDistance(towards));
            CCLOG("old synspeed: %g", m_synSpeed);
            m_synSpeed = segmentSum(lengths, size_t(m_traceIndex - 1)) / (static_cast<float>(arrivalTime - now) / 1000.f);
            CCLOG("new synspeed: %g", m_synSpeed);
        }
        m_trace->arrivalTime = arrivalTime;
        if (!walkable(m_synSpeed)) {
            jumpToTraceEnd();
            return;
        }
        moveInTrace();
        return;
    }
    m_trace->arrivalTime = arrivalTime;
    // The waiting trace begins at the later of its start and now, and the speed is spread over the
    // time from there. A start beyond the new arrival gives a negative speed, which
    // beginMoveInTrace answers with a jump.
    const int64_t start = std::max(m_trace->startTime, now);
    m_synSpeed = segmentSum(m_trace->segmentLengths) / (static_cast<float>(arrivalTime - start) / 1000.f);
}

// ---- rush and flash

void RoleBase::rushToTarget(const CCPoint& point, RoleBase*, bool) {
    if (point.equals(getPosition())) return;
    std::vector<CCPoint> path;
    GMapLayer* map = Global::Instance()->getMap();
    // The straight line serves when no collision line crosses it; otherwise the path finder
    // supplies the corners.
    if (map && map->isWaylineIntersectCollisionLine(getPosition(), point)) {
        GPathFinder* finder = GPathFinder::create();
        path = finder->findNavigatorPath(map, getPosition(), point);
    } else {
        path = {getPosition(), point};
    }
    // No route means no rush, and nothing in the role has been changed yet.
    if (path.size() < 2) return;
    if (isHero()) {
        CCPoint& last = path.back();
        const CCPoint& before = path[path.size() - 2];
        const float length = before.getDistance(last);
        if (length > kHeroRushStop) {
            // The hero stops kHeroRushStop before the last point. If that were 100 and the last
            // leg 500, keep would be 0.8 and the leg would end after 400. A leg no longer than the
            // stop distance is left whole.
            const float keep = (length - kHeroRushStop) / length;
            last = CCPoint(before.x + (last.x - before.x) * keep, before.y + (last.y - before.y) * keep);
        }
    }
    auto trace = std::make_unique<MoveTrace4Client>();
    trace->roleType = static_cast<int8_t>(m_roleType);
    trace->roleId = getId();
    const float height = mapHeight();
    float total = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        trace->xs.push_back(static_cast<int16_t>(path[i].x));
        // Flipped to map coordinates because setTrace flips every y back.
        trace->ys.push_back(servernum::clampTo<int16_t>(height - path[i].y));
        if (i == 0) continue;
        const float length = path[i - 1].getDistance(path[i]);
        total += length;
        if (length >= 1) trace->segmentLengths.push_back(servernum::clampTo<int16_t>(length));
    }
    trace->arrivalTime = servernum::saturatingAdd(Global::Instance()->getServerTime(), servernum::clampTo<int64_t>(total * 1000.f / kRushSpeed));
    // A start of 0 lies in the past, so setTrace moves it to now and the rush begins without
    // delay.
    trace->startTime = 0;
    // Must be set before setTrace, which refuses the hero a trace unless it is rushing or
    // following its team.
    m_isRushing = true;
    addMotionStreak();
    setTrace(std::move(trace));
}

void RoleBase::flashMoveTo(const CCPoint& point) {
    stopAllActions();
    if (m_profile) m_profile->stopAllActions();
    addMotionStreak();
    // Goes straight to the point without a trace or a look at collisions, so the time is just the
    // distance over kFlashSpeed.
    const float seconds = getPosition().getDistance(point) / kFlashSpeed;
    runAction(CCSequence::createWithTwoActions(CCMoveTo::create(seconds, point),
                                               CCCallFunc::create(this, callfunc_selector(RoleBase::flashMoveEnd))));
}

// ---- facing

void RoleBase::setFaceToTarget(bool on) {
    if (!on) {
        stopFaceToTarget();
        return;
    }
    // Only sets the flag; the repeated turning toward the target is scheduled by keepFaceToTarget.
    m_faceToTarget = true;
}

void RoleBase::keepFaceToTarget(int distance) {
    // The distance is stored even when there is no target, but the check is then not scheduled.
    m_faceDistance = distance;
    if (!m_target) return;
    m_faceToTarget = true;
    schedule(schedule_selector(RoleBase::faceToTarget), kFaceInterval);
}

void RoleBase::faceToTarget(float) {
    RoleBase* target = m_target;
    // The target must still be on the scene and no farther than m_faceDistance, the limit itself
    // included. Otherwise the facing ends, and for the hero the skill is broken off with it.
    if (target && target->isRunning() && getPosition().getDistance(target->getPosition()) <= m_faceDistance) {
        faceDirection(getFourDirToTargetPoint(target->getPosition()));
        return;
    }
    stopFaceToTarget();
    if (isHero()) SkillCenter::Instance()->skillBreakOff();
}

void RoleBase::stopFaceToTarget() {
    m_faceToTarget = false;
    unschedule(schedule_selector(RoleBase::faceToTarget));
}

// ---- bounds, drawing and touches

CCRect RoleBase::getMaxBounding() {
    // Measured once and then kept; clearFigure resets it. The result is relative to the role's own
    // position, not the map's.
    if (!m_bounds.equals(CCRectZero) || !m_profile) return m_bounds;
    CCArray* sprites = m_profile->getChildren();
    if (!sprites || sprites->count() == 0) return m_bounds;
    CCRect box;
    bool first = true;
    for (unsigned i = 0; i < sprites->count(); ++i) {
        auto* child = dynamic_cast<CCNode*>(sprites->objectAtIndex(i));
        if (!child) continue;
        CCRect b = child->boundingBox();
        b.origin = b.origin + m_profile->getPosition();
        if (first) {
            box = b;
            first = false;
            continue;
        }
        const float minX = std::min(box.getMinX(), b.getMinX()), minY = std::min(box.getMinY(), b.getMinY());
        const float maxX = std::max(box.getMaxX(), b.getMaxX()), maxY = std::max(box.getMaxY(), b.getMaxY());
        // Grows the box to cover both. Joining (0, 0, 10, 20) with (5, -5, 20, 10) gives corners
        // (0, -5) and (25, 20), so the box is (0, -5, 25, 25).
        box = CCRect(minX, minY, maxX - minX, maxY - minY);
    }
    m_bounds = box;
    return m_bounds;
}

CCRect RoleBase::boundingBox() {
    CCRect box = getMaxBounding();
    // A role whose figure is still empty gets a square around its position, so it has an extent
    // for draw's check against the visible map.
    if (box.equals(CCRectZero))
        box = CCRect(-kDefaultBoundsSize / 2, -kDefaultBoundsSize / 2, kDefaultBoundsSize, kDefaultBoundsSize);
    box.origin = box.origin + getPosition();
    return box;
}

void RoleBase::draw() {
    // drawInto has moved the role for the moment, so depth, dimming and visibility worked out now
    // would be wrong.
    if (m_hitTesting) return;
    if (GMapLayer* map = mapLayer()) {
        // Depth follows y on each frame, so a role walking down the screen comes in front of those
        // above it. Reordering is left out while the value stays the same.
        const int z = servernum::zOrderForY(getPositionY());
        if (getZOrder() != z) map->reorderChild(this, z);
        setLucency(map->isHidedAt(getPosition()));
    }
    if (!isRunning()) return;
    if (Global::Instance()->getVisibaleMapRect().intersectsRect(boundingBox())) {
        // Chooses a figure when there is none yet or when the wanted one has changed.
        if (m_currentAnimationId == -1 || m_currentAnimationId != getAnimationId()) doAnimation();
    } else {
        if (m_pendingKey != -1) stopWaitingForImages();
        // Out of view the figure counts as not chosen, so it is picked again on return. NPCs also
        // give up their sprites and cached animations meanwhile.
        m_currentAnimationId = -1;
        if (m_roleType == kRoleTypeNPC) {
            clearFigure();
            clearAnimationCache();
        }
    }
    applyBuffFlags();
}

void RoleBase::visit() {
    // Hides role, shadow and plate during a cut-scene and notes in bits 1, 2 and 4 which of them
    // were visible. If the shadow was hidden before, the mask is 1 + 4 = 5, and afterwards only
    // role and plate are shown again.
    if (CutScene::isShowing && !m_isActor) {
        if (isVisible()) {
            m_hiddenByMovie |= 1;
            setVisible(false);
        }
        if (m_shadow && m_shadow->isVisible()) {
            m_hiddenByMovie |= 2;
            m_shadow->setVisible(false);
        }
        if (m_titleLabel && m_titleLabel->isVisible()) {
            m_hiddenByMovie |= 4;
            m_titleLabel->setVisible(false);
        }
    } else if (m_hiddenByMovie) {
        if (m_hiddenByMovie & 1) setVisible(true);
        if ((m_hiddenByMovie & 2) && m_shadow) m_shadow->setVisible(true);
        if ((m_hiddenByMovie & 4) && m_titleLabel) m_titleLabel->setVisible(true);
        m_hiddenByMovie = 0;
    }
    if (isVisible()) paintFigure();
    CCNode::visit();
}

void RoleBase::paintFigure() {
    CCArray* sprites = m_profile ? m_profile->getChildren() : nullptr;
    if (!sprites) return;
    // Applied on each visit, so sprites added since the last frame take on the opacity and tint
    // too. The program is set only where it differs.
    CCGLProgram* program = m_redTint ? redTintProgram()
                                     : CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    for (unsigned i = 0; i < sprites->count(); ++i) {
        CCObject* child = sprites->objectAtIndex(i);
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(child)) rgba->setOpacity(m_opacity);
        auto* sprite = dynamic_cast<CCSprite*>(child);
        if (sprite && program && sprite->getShaderProgram() != program) sprite->setShaderProgram(program);
    }
}

CCGLProgram* RoleBase::redTintProgram() {
    // Adds 0.3 to red wherever the pixel is not fully clear, so 0.5 becomes 0.8 and the empty area
    // around the figure stays unseen.
    static const char* const kFragment = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    vec4 colour = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
    if (colour.a != 0.0) colour.r += 0.3;
    gl_FragColor = colour;
}
)";
    return CCShaderCache::sharedShaderCache()->programWithFragment(kRedTintProgram, kFragment);
}

void RoleBase::callDelay(SEL_CallFunc selector) {
    if (!selector) return;
    RoleBase* target = this;
    // For an object that shares the hero's id, the call is made on the Hero instance instead of on
    // that object.
    if (isHero()) target = Hero::Instance();
    Scheduler::Instance()->performOnceFor(target, selector, kCallDelaySeconds);
}

// ---- buff effects

void RoleBase::applyBuffFlags() {
    const int flags = buffControlFlags();
    // A negative value leaves the effects as they are. Flags of 5 have bits 0 and 2 set, so types
    // 0 and 2 are turned on and the others off.
    if (flags < 0) return;
    for (int type = 0; type < kBuffTypeCount; ++type) checkBuffState(type, (flags >> type) & 1);
}

void RoleBase::checkBuffState(int type, bool on) {
    if (type < 0 || type >= kBuffTypeCount) return;
    if (on) {
        if (m_buffShown[type]) return;
        // Marked before the effect is made: draw comes here each frame, and a missing effect is
        // thus tried and logged once per buff, and the hero's action broken off once, until the
        // flag falls again.
        m_buffShown[type] = true;
        if (isHero()) {
            if (type == 0) Global::Instance()->breakoffByAction(kStunBreakoff);
            if (type == 1) Global::Instance()->breakoffByAction(kBindBreakoff);
        }
        Effect* effect = Effect::create(kBuffEffectNames[type]);
        if (!effect) {
            CCLOG("[WARN] can't found buff effect file%s", kBuffEffectNames[type]);
            return;
        }
        effect->addToRole(this);
        effect->retain();
        m_buffEffects[type] = effect;
        return;
    }
    m_buffShown[type] = false;
    if (CCNode* effect = m_buffEffects[type]) {
        // The slot is emptied before the effect is removed, so getBuffEffectByType does not hand
        // out one that is on its way out.
        m_buffEffects[type] = nullptr;
        effect->removeFromParentAndCleanup(true);
        effect->release();
    }
}

CCNode* RoleBase::getBuffEffectByType(int type) const {
    return type >= 0 && type < kBuffTypeCount ? m_buffEffects[type] : nullptr;
}

void RoleBase::removeAllBuffEffect() {
    for (int type = 0; type < kBuffTypeCount; ++type) {
        // The marks are reset too, so a buff still in force shows its effect again when the role
        // is next drawn.
        m_buffShown[type] = false;
        if (CCNode* effect = m_buffEffects[type]) {
            m_buffEffects[type] = nullptr;
            effect->removeFromParentAndCleanup(true);
            effect->release();
        }
    }
}

// ---- motion trail

void RoleBase::addMotionStreak() {
    // One trail at a time. The figure is drawn once into a texture and motionStreakTick then
    // leaves fading copies of that one picture behind the role, so a figure with no measurable
    // size gets no trail.
    if (m_trailBatch || !m_pParent) return;
    const CCRect bounds = getMaxBounding();
    if (bounds.size.width < 1 || bounds.size.height < 1) return;
    CCRenderTexture* canvas = CCRenderTexture::create(int(std::ceil(bounds.size.width)), int(std::ceil(bounds.size.height)));
    if (!canvas) return;
    // The bounds' corner at the texture's origin.
    drawInto(canvas, CCPoint(-bounds.origin.x, -bounds.origin.y));
    CCSpriteBatchNode* batch = CCSpriteBatchNode::createWithTexture(canvas->getTexture(), kTrailCapacity);
    if (!batch) return;
    canvas->retain();
    batch->retain();
    m_trailTexture = canvas;
    m_trailBatch = batch;
    // The batch stands on the parent, so the copies stay where they were dropped while the role
    // moves on.
    m_pParent->addChild(batch, getZOrder());
    schedule(schedule_selector(RoleBase::motionStreakTick));
}

void RoleBase::motionStreakTick(float) {
    if (!m_trailTexture || !m_trailBatch) {
        unschedule(schedule_selector(RoleBase::motionStreakTick));
        return;
    }
    const CCRect bounds = getMaxBounding();
    CCSprite* copy = CCSprite::createWithTexture(m_trailTexture->getTexture());
    if (!copy || bounds.size.width < 1 || bounds.size.height < 1) return;
    // A render texture holds its picture upside down.
    copy->setFlipY(true);
    // Puts the anchor where the role's own position lies within the picture. Bounds starting at
    // (-40, -10) and a texture of 80 by 100 give (0.5, 0.1), so the copy covers the figure
    // exactly.
    copy->setAnchorPoint(CCPoint(-bounds.origin.x / copy->getContentSize().width,
                                 -bounds.origin.y / copy->getContentSize().height));
    copy->setPosition(getPosition());
    // Each copy removes itself after its fade, which keeps the batch from growing without end.
    copy->runAction(CCSequence::createWithTwoActions(CCFadeOut::create(kTrailFadeSeconds), CCRemoveSelf::create()));
    m_trailBatch->addChild(copy);
}

void RoleBase::stopAddMotionStreak() {
    // Can be called with no trail present; then nothing is left to unschedule or release.
    unschedule(schedule_selector(RoleBase::motionStreakTick));
    if (m_trailBatch) {
        m_trailBatch->removeFromParentAndCleanup(true);
        m_trailBatch->release();
        m_trailBatch = nullptr;
    }
    CC_SAFE_RELEASE_NULL(m_trailTexture);
}

bool RoleBase::isMoveWithMotionStreak() const { return m_trailBatch && m_trailBatch->isRunning(); }

bool RoleBase::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (!isVisible() || !m_pParent) return false;
    const CCPoint local = m_pParent->convertTouchToNodeSpace(touch);
    // The cheap test against the bounds comes first, since hitsFigureAt has to draw the role and
    // read its pixels back.
    if (!boundingBox().containsPoint(local) || !hitsFigureAt(local)) return false;
    BattleSystem::Instance()->getChoosedRoles().push_back(this);
    return true;
}

void RoleBase::drawInto(CCRenderTexture* canvas, const CCPoint& at) {
    // The per-frame logic stays out of this drawing, and the role goes back where it stood.
    const CCPoint keep = getPosition();
    // visit draws the role at its position, so moving it is what chooses the part that falls on
    // the canvas. m_hitTesting keeps draw from acting on this borrowed position.
    setPosition(at);
    m_hitTesting = true;
    canvas->beginWithClear(0, 0, 0, 0);
    visit();
    canvas->end();
    m_hitTesting = false;
    setPosition(keep);
}

bool RoleBase::hitsFigureAt(const CCPoint& parentPoint) {
    CCRenderTexture* canvas = CCRenderTexture::create(kHitTestSize, kHitTestSize);
    // Without a canvas (no GL context) the bounds alone decide.
    if (!canvas) return true;
    const float half = kHitTestSize / 2.f;
    // Places the touched point at the centre of the canvas. For a role at (300, 200) touched at
    // (310, 230), the role is drawn 10 left of and 30 below the centre.
    drawInto(canvas, CCPoint(getPositionX() - parentPoint.x + half, getPositionY() - parentPoint.y + half));
    CCImage* image = canvas->newCCImage(false);
    if (!image) return true;
    bool hit = false;
    const unsigned char* pixels = image->getData();
    const int length = image->getDataLen();
    // Every fourth byte from the fourth on is a pixel's alpha. A single one that is not zero
    // counts as a hit, so a touch close beside the figure is accepted too.
    for (int i = 3; pixels && i < length && !hit; i += 4) hit = pixels[i] != 0;
    // newCCImage hands over an image the caller owns.
    image->release();
    return hit;
}

void RoleBase::ccTouchEnded(CCTouch*, CCEvent*) {
    if (isHero())
        CCLOG("touch on hero");
    else if (m_roleType == kRoleTypePlayer)
        CCLOG("touch on player");
    else if (m_roleType == kRoleTypeMonster)
        CCLOG("touch on monster");
    else
        CCLOG("touch on npc, state: %d", 0);
}

namespace {
// Kinds that stay in the role's list (the others burst or slide away on their own).
bool keptFloaterKind(int kind) {
    return kind == 0 || kind == 4 || kind == 6 || kind == 8 || kind == 9 || kind == 10;
}
}  // namespace

void RoleBase::addFloater(Floater* floater) {
    if (!floater || !m_pParent) return;
    const CCPoint top(getPositionX(), getPositionY() + getMaxBounding().size.height);
    floater->setPosition(top);
    floater->setTarType(getRoleType());
    floater->setTarId(getId());
    // From the newest backwards, each older floater stands at least a gap above the next newer.
    float below = top.y;
    for (auto it = m_floaters.rbegin(); it != m_floaters.rend(); ++it) {
        // If the gap were 20 and the new floater stood at 100, older ones at 105 and 110 would
        // move to 120 and 140. One already far enough above stays.
        if ((*it)->getPositionY() - below < kFloaterGap) (*it)->setPositionY(below + kFloaterGap);
        below = (*it)->getPositionY();
    }
    if (keptFloaterKind(floater->getKind())) {
        // Kept floaters hold a reference until floaterMoveEnd or onExit gives it back; the rest
        // live by their parent alone.
        floater->retain();
        m_floaters.push_back(floater);
    }
    m_pParent->addChild(floater, kFloaterZ);
    floater->show();
    const int kind = floater->getKind();
    if ((kind >= 0 && kind <= 3) || kind == 5 || kind == 6 || kind == 7) flashRed();
}

void RoleBase::floaterMoveEnd(Floater* floater) {
    auto it = std::find(m_floaters.begin(), m_floaters.end(), floater);
    // A floater not in the list holds no reference of ours, so a second report or a kind that was
    // not kept must release nothing.
    if (it == m_floaters.end()) return;
    m_floaters.erase(it);
    floater->release();
}

void RoleBase::setRape(RapeEffect* rope) {
    if (rope == m_rape) return;
    CC_SAFE_RETAIN(rope);
    CC_SAFE_RELEASE(m_rape);
    m_rape = rope;
    // The rope now retains this role as its caster, and the role retains the rope. removeRape or
    // pullTarget must undo this, or neither would be freed.
    if (rope) rope->setCaster(this);
}

void RoleBase::removeRape() {
    RapeEffect* rope = m_rape;
    // Taken out of the member first, so a call that comes back here while the rope is being
    // removed finds nothing left to do.
    m_rape = nullptr;
    m_isPulling = false;
    if (!rope) return;
    if (auto* target = dynamic_cast<RoleBase*>(rope->getTarget())) {
        target->setIsBeingPull(false);
        target->stopAddMotionStreak();
        // A zero point means no final position was given, and the target stays where the pull
        // brought it. Otherwise the pull action is stopped before the target is placed, or it
        // would go on moving it.
        if (!m_pullPos.equals(CCPointZero)) {
            CCLOG("pull end: local pos %g, %g, serv pos %g, %g", target->getPositionX(), target->getPositionY(),
                  m_pullPos.x, m_pullPos.y);
            target->stopActionByTag(kPullActionTag);
            target->setPosition(m_pullPos);
            m_pullPos = CCPointZero;
        }
    }
    // The rope may be calling us from its own update; let go of it last.
    rope->setCaster(nullptr);
    rope->removeFromParentAndCleanup(true);
    rope->release();
    SkillCenter* skills = SkillCenter::existing();
    CCLOG("remove rape: ishero %d, isatk %d", isHero() ? 1 : 0, skills && skills->getIsAutoAttack() ? 1 : 0);
    if (isHero()) SkillCenter::Instance()->autoAttack();
}

void RoleBase::throwRapeToTarget(RoleBase* target) {
    GMapLayer* map = Global::Instance()->getMap();
    if (m_isPulling || !target || !map) return;
    faceDirection(getFourDirToTargetPoint(target->getPosition()));
    m_isPulling = true;
    // The same rise is used at both ends, so the rope joins points equally high above the two
    // roles' positions.
    RapeEffect* rope = RapeEffect::create(getPosition() + CCPoint(0, kRopeRise), target, kRopeRise);
    if (!rope) return;
    setRape(rope);
    // Behind the target when the target stands higher on the screen.
    const int z = target->getZOrder() - (target->getPositionY() > getPositionY() ? 1 : 0);
    map->addChild(rope, z);
}

void RoleBase::pullTarget() {
    RapeEffect* rope = m_rape;
    // Without a rope on the scene there is nothing to pull with, so both references and the
    // pulling mark are dropped.
    if (!rope || !rope->isRunning()) {
        if (rope) rope->setCaster(nullptr);
        CC_SAFE_RELEASE_NULL(m_rape);
        m_isPulling = false;
        return;
    }
    auto* target = dynamic_cast<RoleBase*>(rope->getTarget());
    if (!target) return;
    const float distance = getPosition().getDistance(target->getPosition());
    // Already close enough: the pull ends at once, which also keeps the division by distance below
    // away from zero.
    if (distance <= kPullStop) {
        removeRape();
        return;
    }
    target->setIsBeingPull(true);
    target->addMotionStreak();
    if (target->getTrace()) {
        target->stopMoveInTrace();
    } else {
        target->stopAllActions();
    }
    const float seconds = (distance - kPullStop) / kPullSpeed;
    // The target stops kPullStop short of this role. If that were 100, a gap of (300, 400) would
    // be 500 long, the factor 0.8 and the way (240, 320), which is 400 long.
    const CCPoint way = (getPosition() - target->getPosition()) * ((distance - kPullStop) / distance);
    CCAction* move = CCMoveBy::create(seconds, way);
    // The tag lets removeRape stop this one action and leave the target's others running.
    move->setTag(kPullActionTag);
    target->runAction(move);
    // The end is timed on the rope, not on the target, so it comes even if the target's actions
    // are stopped, and falls away if the rope is removed first.
    rope->runAction(CCSequence::createWithTwoActions(CCDelayTime::create(seconds),
                                                     CCCallFunc::create(this, callfunc_selector(RoleBase::removeRape))));
}
