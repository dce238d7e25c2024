/*
 * Keeps a head panel in step with one retained role: its level, bars, VIP label and buff icons.
 * setTarget swaps the role, clears the old row and starts a refresh on every frame. That refresh
 * lets go of a role other than the hero once it leaves the stage, turns invisible or scrolls out
 * of view. Buffs beyond the row's limit wait in a map and move up as shown ones end. Touches are
 * tested against a rectangle rebuilt whenever one begins.
 */
#include "hud/panels/RoleInfoBase.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/Global.h"
#include "core/CCActionInterval.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "core/ccMacros.h"
#include "ui/widgets/VIPLabel.h"
#include "gfx/CCLabelBMFont.h"
#include "hud/panels/BuffImg.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/BattleSystem.h"
#include "roles/CMonster.h"
#include "roles/Hero.h"
#include "net/records/Monster.h"
#include "roles/PlayerBase.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/RoleBase.h"
#include "roles/SkillCenter.h"
#include "ui/widgets/RatioBar.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace {
// These numbers are compared with getRoleType, whose value also goes into the buff query.
constexpr int kPlayerKind = 0;
constexpr int kMonsterKind = 1;
constexpr int kNpcKind = 4;
const CCPoint kVipLabelPosition(50, 9);

// A total of 0 or a value outside it never breaks the bar: the ratio is held to 0..1.
float clampedRatio(int64_t value, int64_t whole) {
    // With a total of 0 there is nothing to divide by: 5 of 0 shows a full bar and 0 of 0 an empty
    // one.
    if (whole == 0) return value > 0 ? 1.0f : 0.0f;
    const float ratio = static_cast<float>(value) / static_cast<float>(whole);
    // 150 of 100 ends as 1 and -5 of 100 as 0.
    if (!(ratio > 0)) return 0;
    if (!(ratio < 1)) return 1;
    return ratio;
}

void setBar(RatioBar* bar, float ratio, bool animate) {
    if (bar) bar->setRatio(ratio, animate);
}

// Null for a role that is not a player as well as for a player without a record, so callers need
// just one test.
PlayerBattleAgent* playerRecord(RoleBase* role) {
    auto* player = dynamic_cast<PlayerBase*>(role);
    return player ? player->getInfo() : nullptr;
}
}  // namespace

// Balances the retain in setTarget if the panel goes away while it still has a role.
RoleInfoBase::~RoleInfoBase() { CC_SAFE_RELEASE(m_target); }

bool RoleInfoBase::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("headProfile", CCSprite, m_headProfile)
    CCB_MEMBER_ASSIGN("hpBar", RatioBar, m_bloodBar)
    CCB_MEMBER_ASSIGN("mpBar", RatioBar, m_mageicBar)
    CCB_MEMBER_ASSIGN("level", CCLabelBMFont, m_level)
    CCB_MEMBER_ASSIGN("buffArea", CCNode, m_buffArea)
    return false;
}

void RoleInfoBase::checkMembers() {
    // cocos2d-x can compile CCAssert out, which is why the other methods still test these members
    // for null.
    CCAssert(m_headProfile, kMissingMember);
    CCAssert(m_bloodBar, kMissingMember);
    CCAssert(m_mageicBar, kMissingMember);
    CCAssert(m_level, kMissingMember);
    CCAssert(m_buffArea, kMissingMember);
}

void RoleInfoBase::onEnter() {
    CCSprite::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    addVipLabelIfMissing();
}

void RoleInfoBase::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCSprite::onExit();
}

void RoleInfoBase::addVipLabelIfMissing() {
    // Called from both onEnter and setTarget, so whichever comes first makes the label. If
    // creation fails, the next call tries again.
    if (m_vipLabel) return;
    m_vipLabel = VIPLabel::create(1);
    if (!m_vipLabel) return;
    m_vipLabel->setAutoRefresh(false);
    m_vipLabel->setPosition(kVipLabelPosition);
    addChild(m_vipLabel);
}

void RoleInfoBase::scheduleRefresh(bool on) {
    if (on) {
        // Without an interval, cocos2d-x runs the selector on every frame.
        schedule(schedule_selector(RoleInfoBase::updataStatus));
    } else {
        unschedule(schedule_selector(RoleInfoBase::updataStatus));
    }
}

void RoleInfoBase::releaseTarget() {
    CC_SAFE_RELEASE(m_target);
    // CC_SAFE_RELEASE leaves the pointer as it was; without this line the destructor would release
    // the role a second time.
    m_target = nullptr;
}

void RoleInfoBase::setTarget(RoleBase* role) {
    // Choosing the same role again keeps its buff row and sends no second query.
    if (role == m_target) return;
    removeAllBuff();
    releaseTarget();
    if (!role) {
        scheduleRefresh(false);
        setVisible(false);
        return;
    }
    // The reference keeps the role's object valid after it has left the map, so that updataStatus
    // can still ask for its parent.
    role->retain();
    m_target = role;
    setVisible(true);
    if (queriesBuffs() && role->getRoleType() != kNpcKind) {
        NetworkLogic::send_message(GameMessageFactory::construct_BUFF_QUERY_REQ(static_cast<int8_t>(role->getRoleType()), role->getId()));
    }
    if (m_level) m_level->setString(std::to_string(role->getRoleLevel()).c_str());
    addVipLabelIfMissing();
    if (m_vipLabel) {
        const PlayerBattleAgent* record = playerRecord(role);
        if (record && record->getVipLevel() != 0) {
            m_vipLabel->setLevel(static_cast<char>(record->getVipLevel()));
            m_vipLabel->setVisible(true);
        } else {
            m_vipLabel->setVisible(false);
        }
    }
    // A dt of 0 marks this direct call and turns on the animate flag for the bars. It also fills
    // them before the next frame.
    updataStatus(0);
    scheduleRefresh(true);
}

bool RoleInfoBase::isNodeInVisibleMapRect(CCNode* node) {
    if (!node) return false;
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCPoint origin = CCPointZero;
    // The map moves opposite to the view: at position (-300, -200), the visible part starts at
    // (300, 200) in map coordinates. The node's box must be in those coordinates too, so it has to
    // be a direct child of the map.
    if (GMapLayer* map = Global::shared()->getMap()) origin = map->getPosition() * -1;
    return node->boundingBox().intersectsRect(CCRect(origin.x, origin.y, win.width, win.height));
}

void RoleInfoBase::loseTarget() {
    releaseTarget();
    scheduleRefresh(false);
    removeAllBuff();
    setVisible(false);
    // The ring under a role the head no longer shows would mark nothing the player can see.
    BattleSystem::Instance()->removeChoosedEffect();
}

void RoleInfoBase::updataStatus(float dt) {
    RoleBase* role = m_target;
    // The hero is exempt, so his own head stays even when he is hidden or out of view.
    if (role && role != Hero::Instance() &&
        (!role->getParent() || !role->isVisible() || !isNodeInVisibleMapRect(role))) {
        loseTarget();
        // loseTarget gave up the panel's reference, which may have been the last one, so role must
        // not be used after it.
        return;
    }
    if (!role) {
        scheduleRefresh(false);
        return;
    }
    // Parsing the shown text avoids setting the label anew on each frame while the level is
    // unchanged.
    if (m_level && std::atoi(m_level->getString()) != role->getRoleLevel()) {
        m_level->setString(std::to_string(role->getRoleLevel()).c_str());
    }
    const bool animate = dt == 0;
    switch (role->getRoleType()) {
        case kPlayerKind: {
            const PlayerBattleAgent* record = playerRecord(role);
            if (!record) break;
            setBar(m_bloodBar, clampedRatio(record->getHp(), record->getTotalHP()), animate);
            // The magic bar is updated for the hero alone; for other players it keeps its state.
            if (role == Hero::Instance()) setBar(m_mageicBar, clampedRatio(record->getMp(), record->getTotalMP()), animate);
            if (m_vipLabel) {
                const bool show = record->getVipLevel() != 0;
                if (m_vipLabel->isVisible() != show) m_vipLabel->setVisible(show);
                if (show) m_vipLabel->setLevel(static_cast<char>(record->getVipLevel()));
            }
            break;
        }
        case kMonsterKind: {
            auto* monster = dynamic_cast<CMonster*>(role);
            const Monster* record = monster ? monster->getInfo() : nullptr;
            if (record) setBar(m_bloodBar, clampedRatio(record->getHp(), record->getTotalHP()), animate);
            break;
        }
        case kNpcKind:
            // An NPC has no hit points read here, so its bar is simply full.
            setBar(m_bloodBar, 1, false);
            break;
        default:
            break;
    }
}

bool RoleInfoBase::touchInRect(CCTouch* touch) { return m_rect.containsPoint(touch->getLocation()); }

bool RoleInfoBase::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCRect rect = boundingBox();
    rect.origin = getParent() ? getParent()->convertToWorldSpace(rect.origin) : rect.origin;
    // The area is stretched up to the top of the window: with its lower edge at 540 of 640, it
    // becomes 100 high.
    rect.size.height = win.height - rect.origin.y;
    if (reachesLeftEdge()) {
        // The width has to grow before x is reset: an origin of 20 and a width of 150 become 0 and
        // 170.
        rect.size.width += rect.origin.x;
        rect.origin.x = 0;
    }
    // Stored even if the touch is refused, and read again by touchInRect when the touch ends.
    setRect(rect);
    return isVisible() && touchInRect(touch);
}

// ---- Buff row ----

BuffImg* RoleInfoBase::getShowingBuff(int64_t buffId) {
    if (!m_buffArea) return nullptr;
    CCArray* children = m_buffArea->getChildren();
    // The children array may be null before the first icon is added, hence the test in the loop
    // condition.
    for (unsigned i = 0; children && i < children->count(); ++i) {
        auto* icon = dynamic_cast<BuffImg*>(children->objectAtIndex(i));
        if (icon && icon->getIid() == buffId) return icon;
    }
    return nullptr;
}

void RoleInfoBase::addBuff(int64_t buffId, int iconId) {
    if (!m_buffArea) return;
    // A buff already on the row never waits as well, or it would hold up the next one later.
    if (getShowingBuff(buffId)) return;
    if (m_buffArea->getChildrenCount() >= kMaxBuffIcons) {
        // Adding a waiting buff again replaces its icon instead of queueing it twice.
        m_waitingBuffs[buffId] = iconId;
        return;
    }
    BuffImg* icon = BuffImg::create(buffId, iconId);
    if (!icon) {
        CCLog("[ERROR] no buff image for : buff= %lld , icon= %d", static_cast<long long>(buffId), iconId);
        return;
    }
    const unsigned shown = m_buffArea->getChildrenCount();
    icon->setAnchorPoint(CCPoint(0, 1));
    icon->setScale(kBuffScale);
    // The count taken before adding is the new icon's slot: the third one starts two scaled widths
    // from the left. This assumes icons of equal width.
    icon->setPosition(CCPoint(shown * icon->getContentSize().width * kBuffScale, m_buffArea->getContentSize().height));
    m_buffArea->addChild(icon);
}

void RoleInfoBase::removeBuff(int64_t buffId) {
    if (BuffImg* gone = getShowingBuff(buffId)) {
        // Removal comes before the loop, so the remaining indices are already the new slots.
        m_buffArea->removeChild(gone, true);
        CCArray* children = m_buffArea->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) {
            auto* icon = dynamic_cast<CCNode*>(children->objectAtIndex(i));
            if (!icon) continue;
            // An icon still sliding from an earlier removal would otherwise have two moves pulling
            // at it.
            icon->stopAllActions();
            const float x = i * icon->getContentSize().width * kBuffScale;
            // Rounding ignores tiny float differences, so an icon already in its slot is not
            // moved.
            if (std::lround(x) != std::lround(icon->getPositionX())) {
                icon->runAction(CCMoveTo::create(kBuffMoveSeconds, CCPoint(x, icon->getPositionY())));
            }
        }
    }
    // A buff that ends while it waits must not come back when a place frees up.
    m_waitingBuffs.erase(buffId);
    if (m_waitingBuffs.empty()) return;
    const int64_t now = Global::shared()->getServerTime();
    SkillCenter* skills = SkillCenter::shared();
    for (auto it = m_waitingBuffs.begin(); it != m_waitingBuffs.end();) {
        // Entries that are unknown or have run out are dropped on the way: with now at 1000, an
        // end time of 1000 is over, while 1001 still runs.
        const Buff* buff = skills->getBuff(it->first);
        // A negative end time is a buff without limit: it still runs.
        if (!buff || (buff->getTime() >= 0 && buff->getTime() <= now)) {
            it = m_waitingBuffs.erase(it);
            continue;
        }
        // Copied first because erase invalidates the iterator. The entry leaves the map before
        // addBuff, which puts it back if the row is still full.
        const std::pair<int64_t, int> next = *it;
        m_waitingBuffs.erase(it);
        addBuff(next.first, next.second);
        // One removal frees at most one place, so a single buff moves up.
        break;
    }
}

void RoleInfoBase::removeAllBuff() {
    if (m_buffArea) m_buffArea->removeAllChildrenWithCleanup(true);
    // Without this, buffs waiting for the former role could later appear on the next one's row.
    m_waitingBuffs.clear();
}
