/*
 * Lays dropped items out on the map and asks the server for them when the hero touches or passes
 * them. The manager holds a retained node for each drop, keyed by container and index; explodeOut
 * builds, places and hops them, and update then watches expiry and roll times. Each node runs its
 * own automatic pick-up as it is drawn. A pick-up only sends a request, and the drop goes when
 * onItemRemoved arrives. Leaving a running map triggers onExit, which makes the manager give up
 * its reference, so removal from the scene and from the data stay linked.
 */
#include "features/items/DroppingManager.h"

#include <algorithm>
#include <cmath>

#include <GLES2/gl2.h>

#include "app/Global.h"
#include "app/Strings.h"
#include "app/player_setting_manager.h"
#include "core/CCActionEase.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCLayer.h"
#include "core/CCScheduler.h"
#include "core/CCTouchDispatcher.h"
#include "features/items/BagDataManager.h"
#include "features/items/RandomPickupManager.h"
#include "roles/Team.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/HangSettingManager.h"
#include "roles/Hero.h"
#include "ui/TipsCenter.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDMoveTo.h"
#include "world/GMapLayer.h"
#include "world/MoveManager.h"

USING_NS_CC;

namespace {

// Offsets from the container's point, taken in order: the first drop lies on the point itself and
// later ones spread outwards.
const CCPoint kPattern[DroppingManager::kPatternSize] = {
    {0, 0},      {-150, 0},    {0, 50},     {150, 0},   {0, -50},    {0, -100}, {-150, -50},
    {150, -50},  {-300, 0},    {-200, 50},  {-75, 100}, {75, 100},   {200, 50}, {300, 0},
    {-300, -50}, {-200, -100}, {-75, -150}, {75, -150}, {200, -100}, {300, -50}};

// 0xRRGGBB by quality (0 to 5) and shade (0 plain, 1 to 3).
constexpr uint32_t kPlateColours[6][4] = {
    {0xffffff, 0xffffff, 0xffff73, 0xffbf00}, {0x4dff4d, 0x99ff99, 0x4dff4d, 0x00b200},
    {0x26c9ff, 0x99ffff, 0x26c9ff, 0x265cff}, {0xff0000, 0xff7373, 0xff0000, 0xb20000},
    {0xd24dff, 0xcc99ff, 0xd24dff, 0xa300d9}, {0xd24dff, 0xcc99ff, 0xd24dff, 0xa300d9}};

// The lit blend is a screen blend, which brightens what lies behind instead of covering it. The
// other is the usual blend for premultiplied alpha.
const ccBlendFunc kLitBlend = {GL_ONE, GL_ONE_MINUS_SRC_COLOR};
const ccBlendFunc kNormalBlend = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

GMapLayer* currentMap() {
    return Global::Instance()->getMap();
}

int64_t serverTime() {
    return Global::Instance()->getServerTime();
}

void tip(const char* key) {
    const char* text = Strings::shared()->strForKey(key);
    TipsCenter::Instance()->addMessage(text ? text : "", TipsCenter::kInstant);
}

bool contains(CCNode* node, CCTouch* touch) {
    // A drop may have no icon, so null counts as not touched.
    if (!node) return false;
    const CCPoint local = node->convertTouchToNodeSpace(touch);
    const CCSize size = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

// The rise slows towards the top and the fall speeds up, and the two moves cancel out, so a
// completed hop ends where it began. It lasts twice the given seconds.
CCFiniteTimeAction* hop(float height, float seconds) {
    return CCSequence::createWithTwoActions(
        CCEaseOut::create(CCMoveBy::create(seconds, CCPoint(0, height)), DroppingManager::kEaseRate),
        CCEaseIn::create(CCMoveBy::create(seconds, CCPoint(0, -height)), DroppingManager::kEaseRate));
}

}  // namespace

// ---- DropItemNode ----

DropItemNode* DropItemNode::create(const DropItem& record) {
    auto* drop = new DropItemNode();
    // Only the record part is copied. The plate is built later by init, which explodeOut calls, so
    // a fresh node has no label or size yet.
    static_cast<DropItem&>(*drop) = record;
    drop->autorelease();
    return drop;
}

DropItemNode::~DropItemNode() {
    // The icon is a child of the map rather than of this node, so it would stay behind if it were
    // not removed here. The release matches the retain in setPosition.
    if (m_iconSprite) {
        m_iconSprite->removeFromParentAndCleanup(true);
        m_iconSprite->release();
    }
    CC_SAFE_RELEASE(m_flight);
}

ccColor3B DropItemNode::colorFor(int quality, int shade) {
    // Quality is held to the table's range, while an unknown shade falls back to plain. Quality 7
    // with shade 4 reads row 5, column 0, 0xd24dff, which splits into 210, 77, 255.
    const int q = std::clamp(quality, 0, 5);
    const int s = shade >= 1 && shade <= 3 ? shade : 0;
    const uint32_t rgb = kPlateColours[q][s];
    return ccc3(static_cast<GLubyte>(rgb >> 16), static_cast<GLubyte>(rgb >> 8), static_cast<GLubyte>(rgb));
}

ccColor3B DropItemNode::getColor() const {
    return colorFor(getColorType(), getLittleColorType());
}

bool DropItemNode::init() {
    if (!CCNode::init()) return false;
    // Guards against building the plate twice when init is called again. The plate's size comes
    // from the text plus padding and later decides both the touch area and where the icon hangs.
    if (!m_label) {
        m_label = StrokeLabel::create(getShowName().c_str(), "Arial", 20, getColor(), ccc3(0, 0, 0));
        if (!m_label) return false;
        const CCSize text = m_label->getContentSize();
        const CCSize size(text.width + kPlatePadding, text.height + kPlatePadding);
        setContentSize(size);
        m_back = CCLayerColor::create(ccc4(0, 0, 0, kBackOpacity), size.width, size.height);
        if (m_back) addChild(m_back, -1);
        m_label->setPosition(CCPoint(size.width / 2, size.height / 2));
        addChild(m_label);
    }
    if (getPickupMode() == kCaptainOnly) {
        // The captain is remembered as of this moment and checked when the drop is touched,
        // whereas heroMayTake asks the team anew.
        if (Team* team = Team::getTeam()) m_captainId = team->getCaptainId();
    }
    return true;
}

// Movement actions also come through here, so the separate icon follows each hop and flight. It is
// created on the first call that finds a map, as it has to be added to one.
void DropItemNode::setPosition(const CCPoint& point) {
    CCNode::setPosition(point);
    if (!m_iconSprite) {
        if (isCoins()) {
            m_iconSprite =
                CCSprite::createWithSpriteFrameName(getIcon() == kCoinIcon ? kCoinFrame : kBoundCoinFrame);
        } else if (CCTexture2D* texture =
                       BagDataManager::Instance()->getImageByIconId(getIcon(), kIconPartWhole)) {
            m_iconSprite = CCSprite::createWithTexture(texture);
        }
        GMapLayer* map = currentMap();
        if (!m_iconSprite || !map) {
            if (!m_iconSprite) CCLog("drop icon not found");
            // The sprite has not been retained yet, so the pointer must be cleared, or later code
            // would use and release an object it does not own. The next call tries again.
            m_iconSprite = nullptr;
            return;
        }
        m_iconSprite->retain();
        m_iconSprite->setScale(kIconScale);
        m_iconSprite->setAnchorPoint(CCPoint(0.5f, 1));
        // The large negative order puts the icon far below the plates, which are added at order 1.
        map->addChild(m_iconSprite, 1 - map->getMapHeight());
    }
    // The icon hangs under the plate wherever the plate goes.
    const CCSize size = getContentSize();
    const CCPoint anchor = getAnchorPoint();
    // The icon is anchored at its top middle and placed at the plate's bottom middle. For a plate
    // of 100 by 30 with a centred anchor at (400, 300), that is (400, 285).
    m_iconSprite->setPosition(
        CCPoint(point.x + size.width * (0.5f - anchor.x), point.y - size.height * anchor.y));
}

void DropItemNode::onEnter() {
    CCNode::onEnter();
    // The last argument makes a claimed touch stop here, so tapping a drop does not also act on
    // what lies beneath.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void DropItemNode::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    stopAllActions();
    // When the whole map leaves, the icon goes with it; only a map that stays is changed under way.
    if (m_iconSprite && m_iconSprite->getParent() && m_iconSprite->getParent()->isRunning()) {
        m_iconSprite->removeFromParentAndCleanup(true);
    }
    CCNode::onExit();
    // Must stay last: the manager may hold the final reference, and after its release no member
    // may be used.
    if (DroppingManager* manager = DroppingManager::existing())
        manager->removeItemData(getCid(), getIndexOfContainer());
}

void DropItemNode::highlight(bool on) {
    if (m_back) m_back->setOpacity(on ? 255 : kBackOpacity);
    if (m_iconSprite) m_iconSprite->setBlendFunc(on ? kLitBlend : kNormalBlend);
}

bool DropItemNode::ccTouchBegan(CCTouch* touch, CCEvent*) {
    // A drop that is still landing or already flying to the hero is not ready and lets the touch
    // pass on.
    if (!m_ready || !isVisible()) return false;
    if (!contains(this, touch) && !contains(m_iconSprite, touch)) return false;
    highlight(true);
    return true;
}

void DropItemNode::ccTouchEnded(CCTouch*, CCEvent*) {
    highlight(false);
    retain();  // a pick-up may take the drop off the map
    doJumpAction();
    // The order of the tests matters. Missing rights stop everything, coins included. Coins then
    // skip the roll, captain and full-bag rules, and only the remaining items are checked against
    // those in turn.
    if (getCopyright() == 0) {
        tip("pickup_not_copyright");
    } else {
        CCLog("pickupmode %d", getPickupMode());
        if (isCoins()) {
            itemPickuped();
        } else if (getPickupMode() == kTeamRoll) {
            tip("randomPicking");
        } else if (getPickupMode() == kCaptainOnly &&
                   !(Hero::Instance() && Hero::Instance()->getId() == m_captainId)) {
            tip("captainPickup");
        } else if (BagDataManager::Instance()->isBagFull()) {
            tip("bagFull");
        } else {
            itemPickuped();
        }
    }
    release();
}

void DropItemNode::doJumpAction() {
    // Whatever was running is dropped, its closing callback included, so only this hop's end will
    // call itemJumpEnd.
    stopAllActions();
    m_jumping = true;
    runAction(CCSequence::createWithTwoActions(
        hop(kTouchHop, kTouchHopSeconds),
        CCCallFunc::create(this, callfunc_selector(DropItemNode::itemJumpEnd))));
}

// Ends both the landing hop and the touch hop, so this is where a new drop first becomes
// available.
void DropItemNode::itemJumpEnd() {
    m_jumping = false;
    m_ready = true;
}

// The drop stays where it is after the request; the removal notice is what takes it off the map.
void DropItemNode::itemPickuped() {
    CCLog("send item pick up msg: %s", getShowName().c_str());
    NetworkLogic::send_message(
        GameMessageFactory::construct_DROP_ITEM_PICKUP_REQ(getCid(), getIndexOfContainer(), 0));
}

void DropItemNode::itemMoveEnd() {
    m_flying = false;
    itemPickuped();
}

// The quiet counterpart of the checks in ccTouchEnded, for automatic pick-up: it shows no
// messages, because it can run on each drawn frame. With no team or no hero, the captain rule does
// not hold anything back.
bool DropItemNode::heroMayTake() const {
    if (isCoins()) return true;
    if (getPickupMode() == kTeamRoll) return false;
    if (getPickupMode() == kCaptainOnly) {
        Team* team = Team::getTeam();
        Hero* hero = Hero::Instance();
        if (team && hero && !team->isCaptain(hero->getId())) return false;
    }
    return true;
}

void DropItemNode::visit() {
    CCNode::visit();
    // Tied to drawing rather than to a schedule, so a drop off the map does no work.
    autoPickup();
}

void DropItemNode::flyToHero(const CCPoint& heroPoint) {
    const float distance = ccpDistance(getPosition(), heroPoint);
    // The flight is created once and afterwards only aimed at the hero's new position, so the drop
    // chases him without restarting. It is retained because the pointer is used across frames and
    // must outlive the action's own end.
    if (!m_flight) {
        m_flight = UDMoveTo::create(distance / kFlySpeed, heroPoint);
        m_flight->retain();
        m_flight->resetSpeed(kFlySpeed);
        runAction(CCSequence::createWithTwoActions(
            m_flight, CCCallFunc::create(this, callfunc_selector(DropItemNode::itemMoveEnd))));
    } else {
        m_flight->reset(heroPoint, 0);
    }
}

// Has two states. A flying drop only chases the hero until it is caught; a resting one passes a
// row of tests and, if none fails, takes off. The hero must be moving or have a trace, so standing
// still beside a drop does not collect it.
void DropItemNode::autoPickup() {
    Hero* hero = Hero::Instance();
    if (!hero || !getParent()) return;
    const CCPoint heroPoint = hero->getPosition() + CCPoint(0, kHeroChestRise);
    if (m_flying) {
        if (ccpDistance(getPosition(), heroPoint) < kCatchDistance) {
            // Stopping the actions also discards the pending itemMoveEnd, so the request is not
            // sent twice for one flight.
            stopAllActions();
            m_flying = false;
            itemPickuped();
        } else {
            flyToHero(heroPoint);
        }
        return;
    }
    if (getCopyright() == 0 || !m_ready) return;
    MoveManager* move = hero->getMoveManager();
    if (!(move && move->getIsMoving()) && !hero->getTrace()) return;
    if (!heroMayTake()) return;
    if (!isCoins() && BagDataManager::Instance()->isBagFull()) {
        // One hop at a time while the hero walks past with a full bag.
        if (!m_jumping) doJumpAction();
        return;
    }
    // Reach is measured from the hero's own position, while the flight aims at the raised chest
    // point.
    if (ccpDistance(getPosition(), hero->getPosition()) > kHeroReach) return;
    if (!isCoins()) {
        const HangSettingManager* hang = HangSettingManager::existing();
        if (hang && hang->isHanging()) {
            // Asked each time: a copy would outlive the run whose options it took.
            if (!hang->getSettingByType(kHangPickSecond) || getColorType() < hang->getPickQuality()) return;
        } else {
            player_setting_manager* settings = player_setting_manager::Instance();
            // Items go ahead only when is_deny returns true for this option and their quality is
            // at least the chosen one: with a setting of 2, a drop of quality 1 stays. Coins skip
            // these options altogether.
            if (!settings->is_deny(kSettingWindowOption11) || getColorType() < settings->getQuality()) return;
        }
    }
    // Cleared so that neither touches nor getNearstCanPickUpItem select the drop while it flies.
    m_ready = false;
    m_flying = true;
    stopAllActions();
    // A flight left from earlier was just stopped. If it were kept, flyToHero would only re-aim it
    // and nothing would run.
    CC_SAFE_RELEASE_NULL(m_flight);
    flyToHero(heroPoint);
}

// ---- DroppingManager ----

DroppingManager::~DroppingManager() {
    // The scheduler would otherwise still call update on a destroyed manager.
    if (m_scheduled)
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(DroppingManager::update), this);
    for (auto& [id, drops] : m_containers) {
        for (auto& [index, drop] : drops) drop->release();
    }
}

// Once the table is used up it starts again, shifted down by one round. An index of kPatternSize +
// 1 takes entry 1, (-150, 0), and gives (-150, -kNextRoundDrop * kPatternYScale). Negative indices
// count as 0.
CCPoint DroppingManager::patternOffset(int i) {
    const int round = std::max(0, i) / kPatternSize;
    const CCPoint base = kPattern[std::max(0, i) % kPatternSize];
    return CCPoint(base.x, (base.y - kNextRoundDrop * static_cast<float>(round)) * kPatternYScale);
}

void DroppingManager::onContainerAdded(int64_t containerId, int64_t x, int64_t y, int8_t copyright,
                                       std::vector<std::unique_ptr<DropItem>>& items) {
    CCLog("%s, %ld", __FUNCTION__, static_cast<long>(containerId));
    std::map<int8_t, DropItemNode*> drops;
    for (const std::unique_ptr<DropItem>& record : items) {
        if (!record) continue;
        DropItemNode* drop = DropItemNode::create(*record);
        drop->setCid(containerId);
        drop->setCopyright(copyright);
        CCLog("add drop item: name %s, time %g, rolltime %g , pickmode %d, colortype %d",
              drop->getShowName().c_str(), static_cast<double>(drop->getClearTime()),
              static_cast<double>(drop->getRollPointTime()), drop->getPickupMode(), drop->getColorType());
        // Two records with the same index leave only the later node in the map. The earlier one is
        // merely autoreleased and disappears with the pool.
        drops[drop->getIndexOfContainer()] = drop;
    }
    DroppingManager* manager = Instance();
    // The nodes are autoreleased until this call retains them. It also has to come first because
    // explodeOut looks the container up by its id.
    manager->addContainer(drops, containerId);
    GMapLayer* map = currentMap();
    const float height = map ? static_cast<float>(map->getMapHeight()) : 0;
    // The server counts y downwards and the map upwards: on a map 2000 high, y = 300 becomes 1700.
    manager->explodeOut(containerId, CCPoint(static_cast<float>(x), height - static_cast<float>(y)));
}

void DroppingManager::onItemRemoved(int64_t containerId, int8_t index) {
    if (DroppingManager* manager = existing()) manager->removeItemFromScene(containerId, index);
}

void DroppingManager::addContainer(const std::map<int8_t, DropItemNode*>& drops, int64_t containerId) {
    // A repeated id replaces the old container. Its drops are taken off first, or they would stay
    // on the map with nothing here pointing to them.
    if (m_containers.count(containerId)) removeContainer(containerId);
    std::map<int8_t, DropItemNode*>& held = m_containers[containerId];
    for (const auto& [index, drop] : drops) {
        if (!drop) continue;
        drop->retain();
        held[index] = drop;
    }
}

const std::map<int8_t, DropItemNode*>* DroppingManager::getContainer(int64_t containerId) const {
    auto it = m_containers.find(containerId);
    return it == m_containers.end() ? nullptr : &it->second;
}

DropItemNode* DroppingManager::getItem(int64_t containerId, int8_t index) const {
    const std::map<int8_t, DropItemNode*>* drops = getContainer(containerId);
    if (!drops) return nullptr;
    auto it = drops->find(index);
    return it == drops->end() ? nullptr : it->second;
}

void DroppingManager::explodeOut(int64_t containerId, const CCPoint& point) {
    auto found = m_containers.find(containerId);
    if (found == m_containers.end() || found->second.empty()) return;
    GMapLayer* map = currentMap();
    // Without a map nothing can lie anywhere: the container is forgotten.
    if (!map) {
        removeContainer(containerId);
        return;
    }
    // A copy of the pointers, because dropping an expired item erases from the container, and can
    // erase the container itself, during the loop.
    std::vector<DropItemNode*> drops;
    for (const auto& [index, drop] : found->second) drops.push_back(drop);
    int i = 0;
    for (DropItemNode* drop : drops) {
        drop->init();
        // The place is counted before the expiry test, so an expired drop still uses one up and
        // leaves a gap.
        const CCPoint target = point + patternOffset(i++);
        // The times are divided by 1000 to get seconds. A drop whose time is already up never
        // enters the scene, so its data is removed directly; the node may be gone after that,
        // hence the continue.
        const double remaining = static_cast<double>(drop->getClearTime() - serverTime()) / 1000.0;
        if (remaining <= 0) {
            CCLog("drop item time passed: %g", remaining);
            removeItemData(containerId, drop->getIndexOfContainer());
            continue;
        }
        m_watchClear = true;
        drop->ignoreAnchorPointForPosition(false);
        // Set before setPosition, which uses the anchor to work out where the icon hangs.
        drop->setAnchorPoint(CCPoint(0.5f, 0.5f));
        map->addChild(drop, 1);
        drop->setPosition(target);
        // Stays unavailable until the hop's callback runs, so it cannot be taken in mid-air.
        drop->setReady(false);
        drop->runAction(CCSequence::createWithTwoActions(
            hop(kJumpHeight, kJumpSeconds),
            CCCallFunc::create(drop, callfunc_selector(DropItemNode::itemJumpEnd))));
        if (drop->getPickupMode() == DropItemNode::kTeamRoll) {
            m_watchRoll = true;
            RandomPickupManager::Instance()->addRandomPickupTip(drop);
        }
    }
    scheduleIfWatching();
}

void DroppingManager::scheduleIfWatching() {
    // The flag keeps update from being registered twice when several containers arrive while it is
    // already running.
    if ((m_watchClear || m_watchRoll) && !m_scheduled) {
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(DroppingManager::update), this, 0, false);
        m_scheduled = true;
    }
}

// Both checks may switch their own watch off. When neither is left, update unschedules itself, and
// the next explodeOut starts it again if needed.
void DroppingManager::update(float) {
    if (m_watchClear) checkItemClearTime();
    if (m_watchRoll) checkItemRollPointTime();
    if (!m_watchClear && !m_watchRoll && m_scheduled) {
        CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
            schedule_selector(DroppingManager::update), this);
        m_scheduled = false;
    }
}

// A flat snapshot, so callers can remove drops while looping without disturbing the iterators of
// the maps. The pointers are not retained.
std::vector<DropItemNode*> DroppingManager::allDrops() const {
    std::vector<DropItemNode*> out;
    for (const auto& [id, drops] : m_containers) {
        for (const auto& [index, drop] : drops) out.push_back(drop);
    }
    return out;
}

void DroppingManager::checkItemClearTime() {
    const int64_t now = serverTime();
    for (DropItemNode* drop : allDrops()) {
        if (drop->getClearTime() <= now) removeItemFromScene(drop);
    }
    // Relies on removeItemData erasing emptied containers; an empty one left behind would keep
    // this watch running for good.
    if (m_containers.empty()) m_watchClear = false;
}

void DroppingManager::checkItemRollPointTime() {
    const int64_t now = serverTime();
    bool waiting = false;
    for (DropItemNode* drop : allDrops()) {
        if (drop->getPickupMode() != DropItemNode::kTeamRoll) continue;
        if (drop->getRollPointTime() <= now) {
            // Once the roll time has passed, the drop loses its roll mode, and both touch and
            // automatic pick-up treat it as free to take.
            drop->setPickupMode(DropItemNode::kAnyone);
        } else {
            waiting = true;
        }
    }
    if (!waiting) m_watchRoll = false;
}

void DroppingManager::removeItemFromScene(DropItemNode* drop) {
    if (!drop) return;
    // Leaving the map makes onExit give up the manager's reference, so this one keeps the node
    // alive until the method is done.
    drop->retain();
    drop->stopAllActions();
    if (RandomPickupManager* rolls = RandomPickupManager::existing()) rolls->removeTipByDropItem(drop);
    if (drop->getParent()) {
        drop->removeFromParentAndCleanup(true);
    } else {
        CCLog("something wrong, dropitem wasn't added to scene");
        // Without a parent there is no onExit to clean up the data, so it is done here.
        removeItemData(drop->getCid(), drop->getIndexOfContainer());
    }
    drop->release();
}

void DroppingManager::removeItemFromScene(int64_t containerId, int8_t index) {
    removeItemFromScene(getItem(containerId, index));
}

void DroppingManager::removeItemData(int64_t containerId, int8_t index) {
    auto found = m_containers.find(containerId);
    if (found == m_containers.end()) return;
    auto it = found->second.find(index);
    if (it == found->second.end()) return;
    DropItemNode* drop = it->second;
    // The entry is erased before the release, so the maps do not hold a pointer to a freed node. A
    // second call for the same key finds nothing, which keeps the release from happening twice.
    found->second.erase(it);
    if (found->second.empty()) m_containers.erase(found);
    drop->release();
}

void DroppingManager::removeContainer(int64_t containerId) {
    auto found = m_containers.find(containerId);
    if (found == m_containers.end()) return;
    // Each removal can erase from this container by way of onExit, so the loop runs over a copy.
    std::vector<DropItemNode*> drops;
    for (const auto& [index, drop] : found->second) drops.push_back(drop);
    for (DropItemNode* drop : drops) removeItemFromScene(drop);
    // Drops that never reached the map are still held.
    found = m_containers.find(containerId);
    if (found == m_containers.end()) return;
    for (auto& [index, drop] : found->second) drop->release();
    m_containers.erase(found);
}

void DroppingManager::removeAllFromScene() {
    // The rolls go with the map: each shown one is given up.
    if (RandomPickupManager* rolls = RandomPickupManager::existing()) rolls->removeAllTip();
    for (DropItemNode* drop : allDrops()) {
        if (drop->getParent()) drop->removeFromParentAndCleanup(true);
    }
    // Drops that were on a running map have already released themselves through onExit; this loop
    // handles those still held. Clearing the watches lets the next update unschedule itself.
    for (auto& [id, drops] : m_containers) {
        for (auto& [index, drop] : drops) drop->release();
    }
    m_containers.clear();
    m_watchClear = false;
    m_watchRoll = false;
}

// Picks a target for the automatic hunt from the hang settings alone; without those settings or a
// hero there is none. It only chooses a drop and sends nothing.
DropItemNode* DroppingManager::getNearstCanPickUpItem() {
    Hero* hero = Hero::Instance();
    GMapLayer* map = currentMap();
    if (!hero) return nullptr;
    const HangSettingManager* hang = HangSettingManager::existing();
    if (!hang) return nullptr;
    const bool coins = hang->getSettingByType(kHangPickFirst);
    const bool items = hang->getSettingByType(kHangPickSecond);
    const int quality = hang->getPickQuality();
    DropItemNode* nearest = nullptr;
    // Starting at the reach limit makes it the cut-off as well: a drop at exactly that distance or
    // beyond is not returned. Between equal distances the first one found stays.
    float best = kNearestReach;
    for (DropItemNode* drop : allDrops()) {
        if (!drop->isReady() || !drop->getParent()) continue;
        // Coins depend only on the first option. Items need the second one and at least the chosen
        // quality: with a quality of 3, an item of colour type 2 is skipped.
        if (drop->isCoins() ? !coins : !items || drop->getColorType() < quality) continue;
        // The collision regions are in map coordinates (y downwards).
        const CCPoint p = drop->getPosition();
        if (map && MoveManager::isPointInCollisionRegion(
                       CCPoint(p.x, static_cast<float>(map->getMapHeight()) - p.y)))
            continue;
        const float distance = ccpDistance(p, hero->getPosition());
        if (distance < best) {
            best = distance;
            nearest = drop;
        }
    }
    return nearest;
}
