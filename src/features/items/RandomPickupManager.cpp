/*
 * Keeps the roll tips on screen and the drops that are to get one. m_shown holds the tips from
 * bottom to top, m_waiting the drops that found no room, and m_reserved the drops set aside until
 * checkResevrdItems offers them again. addRandomPickupTip shows or queues a drop; removing a tip
 * lets the ones above slide down, and moveDownEnd then fills the free place from the queue. One
 * shared timer counts all shown tips down and stops when nothing is shown or waiting.
 */
#include "features/items/RandomPickupManager.h"

#include <vector>

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCScheduler.h"
#include "core/ccMacros.h"
#include "features/items/BagDataManager.h"
#include "features/items/DroppingManager.h"
#include "features/items/RandomPickupTip.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "ui/UIHandle.h"

USING_NS_CC;

namespace {
// Returns a separate list, so a caller can remove tips from the array while looping. The pointers
// are not retained.
std::vector<RandomPickupTip*> tipsOf(CCArray* list) {
    std::vector<RandomPickupTip*> out;
    for (unsigned i = 0; i < list->count(); ++i) {
        if (auto* tip = dynamic_cast<RandomPickupTip*>(list->objectAtIndex(i))) out.push_back(tip);
    }
    return out;
}

CCScheduler* scheduler() {
    return CCDirector::sharedDirector()->getScheduler();
}
}  // namespace

RandomPickupManager::RandomPickupManager() {
    // create returns an autoreleased array; the retain makes it last until the destructor releases
    // it.
    m_shown = CCArray::create();
    m_shown->retain();
    m_waiting = CCArray::create();
    m_waiting->retain();
    m_reserved = CCArray::create();
    m_reserved->retain();
}

RandomPickupManager::~RandomPickupManager() {
    if (m_timerRunning) scheduler()->unscheduleSelector(schedule_selector(RandomPickupManager::updateTimers), this);
    // Tips still on screen outlive the manager; they must not call back into it.
    CCArray* shown = m_shown;
    // Set to null before the release, so that forgetTip returns at once if it is called while the
    // tips go down. The actions are stopped because a slide may end in a call to moveDownEnd.
    m_shown = nullptr;
    for (RandomPickupTip* tip : tipsOf(shown)) tip->stopAllActions();
    CC_SAFE_RELEASE(shown);
    CC_SAFE_RELEASE(m_waiting);
    CC_SAFE_RELEASE(m_reserved);
}

void RandomPickupManager::reserveDrop(CCObject* drop) {
    if (drop && !m_reserved->containsObject(drop)) m_reserved->addObject(drop);
}

void RandomPickupManager::checkResevrdItems() {
    if (m_reserved->count() == 0) {
        CCLog("%s. %d", __FUNCTION__, __LINE__);
        return;
    }
    for (unsigned i = 0; i < m_reserved->count(); ++i) {
        CCObject* drop = m_reserved->objectAtIndex(i);
        // Drops already queued or on screen are skipped, so none gets two tips. The rest go
        // through the queue, where addRandomPickupTip discards those whose time has run out.
        if (!m_waiting->containsObject(drop) && !tipOf(drop)) m_waiting->addObject(drop);
    }
    m_reserved->removeAllObjects();
    moveDownEnd();
}

void RandomPickupManager::addRandomPickupTip(CCObject* object) {
    auto* drop = dynamic_cast<DropItemNode*>(object);
    if (!drop || tipOf(drop)) return;
    // Milliseconds become whole seconds, rounded down: 15500 gives 15, and 999 gives 0, which
    // shows no tip.
    const int64_t left = servernum::saturatingSub(drop->getRollPointTime(), Global::Instance()->getServerTime()) / 1000;
    if (left < 1) return;
    if (m_shown->count() >= static_cast<unsigned>(kMaxShown)) {
        if (!m_waiting->containsObject(drop)) m_waiting->addObject(drop);
        return;
    }
    RandomPickupTip* tip = RandomPickupTip::createFromLayout();
    if (!tip) {
        CCLog("roll tip layout missing, %s waits no longer", drop->getShowName().c_str());
        return;
    }
    tip->setItem(drop);
    tip->setTimer(static_cast<int>(left));
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(CCPoint(0.5f, 0));
    // The count is read before the tip is added, so the first tip stands at kFirstTipY and the
    // second one kTipStep higher.
    tip->setPosition(CCPoint(win.width / 2, kTipStep * static_cast<float>(m_shown->count()) + kFirstTipY));
    m_shown->addObject(tip);
    UIHandle::Instance()->addChild(tip, tip->getTag(), kRootKind, 0);
    if (m_shown->count() == 1 && !m_timerRunning) {
        scheduler()->scheduleSelector(schedule_selector(RandomPickupManager::updateTimers), this, kTimerInterval,
                                      false);
        m_timerRunning = true;
    }
}

void RandomPickupManager::removeRandomPickupTip(RandomPickupTip* tip) {
    if (!tip || !m_shown->containsObject(tip)) return;
    // The list and the parent may hold the last references, so the tip is held until both have let
    // go.
    tip->retain();
    // With a full bag the drop is kept in m_reserved, to be offered again by checkResevrdItems.
    if (CCObject* drop = tip->getItem(); drop && BagDataManager::Instance()->isBagFull()) reserveDrop(drop);
    const unsigned at = m_shown->indexOfObject(tip);
    m_shown->removeObjectAtIndex(at);
    tip->stopAllActions();
    tip->CCNode::removeFromParentAndCleanup(true);
    tip->release();
    // After the removal, at is the index of the tip that was above. If there is none, nothing has
    // to slide and the queue is served at once.
    if (at >= m_shown->count()) {
        moveDownEnd();
    } else {
        for (unsigned i = at; i < m_shown->count(); ++i) {
            auto* above = static_cast<CCNode*>(m_shown->objectAtIndex(i));
            CCFiniteTimeAction* move = CCMoveBy::create(kMoveDownSeconds, CCPoint(0, -kTipStep));
            // Only the lowest moving tip carries the callback, so moveDownEnd runs once, after the
            // slide. With three tips and the first removed, two slide and the one now at index 0
            // calls it.
            if (i == at && m_waiting->count() > 0) {
                above->runAction(CCSequence::createWithTwoActions(
                    move, CCCallFunc::create(this, callfunc_selector(RandomPickupManager::moveDownEnd))));
            } else {
                above->runAction(move);
            }
        }
    }
    stopTimerIfIdle();
}

void RandomPickupManager::forgetTip(RandomPickupTip* tip) {
    // Only takes the tip off the list: nothing is reserved and no other tip moves. m_shown is null
    // while the manager is being destroyed.
    if (!m_shown || !m_shown->containsObject(tip)) return;
    m_shown->removeObject(tip);
    stopTimerIfIdle();
}

void RandomPickupManager::stopTimerIfIdle() {
    // Waiting drops keep the timer running even when no tip is on screen.
    if (m_shown->count() > 0 || m_waiting->count() > 0 || !m_timerRunning) return;
    CCLog("stop update timer");
    scheduler()->unscheduleSelector(schedule_selector(RandomPickupManager::updateTimers), this);
    m_timerRunning = false;
}

void RandomPickupManager::moveDownEnd() {
    while (m_waiting->count() > 0) {
        CCLog("%s. %d", __FUNCTION__, __LINE__);
        CCObject* drop = m_waiting->objectAtIndex(0);
        // Leaving the queue could free the drop before it is used, so it is held across both
        // calls.
        drop->retain();
        m_waiting->removeObjectAtIndex(0);
        addRandomPickupTip(drop);
        drop->release();
        // A drop whose time passed while waiting shows nothing: the next one may take the place.
        if (m_shown->count() >= static_cast<unsigned>(kMaxShown)) break;
    }
    stopTimerIfIdle();
}

void RandomPickupManager::updateTimers(float) {
    for (RandomPickupTip* tip : tipsOf(m_shown)) {
        tip->setTimer(tip->getTimer() - 1);
        if (tip->getTimer() > 0) continue;
        // When the count runs out, the drop is opened to everyone before its tip goes.
        if (DropItemNode* drop = tip->getItem()) drop->setPickupMode(DropItemNode::kAnyone);
        removeRandomPickupTip(tip);
    }
}

void RandomPickupManager::removeTipByDropItem(CCObject* drop) {
    if (!drop) return;
    m_reserved->removeObject(drop);
    if (m_waiting->containsObject(drop)) {
        m_waiting->removeObject(drop);
        stopTimerIfIdle();
        return;
    }
    if (RandomPickupTip* tip = tipOf(drop)) {
        removeRandomPickupTip(tip);
        // A full bag sets the closed roll aside; one that left the map is never offered again.
        m_reserved->removeObject(drop);
    }
}

void RandomPickupManager::removeAllTip() {
    // Does not use removeRandomPickupTip, which could reserve the drops again, start slides and
    // bring waiting drops onto the screen. Each shown drop is given up at the server first.
    for (RandomPickupTip* tip : tipsOf(m_shown)) {
        tip->retain();
        if (DropItemNode* drop = tip->getItem()) {
            NetworkLogic::send_message(GameMessageFactory::construct_DROP_ITEM_PICKUP_REQ(
                drop->getCid(), drop->getIndexOfContainer(), RandomPickupTip::kGiveUp));
        }
        m_shown->removeObject(tip);
        tip->stopAllActions();
        tip->CCNode::removeFromParentAndCleanup(true);
        tip->release();
    }
    m_shown->removeAllObjects();
    m_waiting->removeAllObjects();
    m_reserved->removeAllObjects();
    stopTimerIfIdle();
}

RandomPickupTip* RandomPickupManager::tipOf(CCObject* drop) const {
    // Matches by pointer, so two drops of the same kind count as different.
    for (RandomPickupTip* tip : tipsOf(m_shown)) {
        if (tip->getItem() == drop) return tip;
    }
    return nullptr;
}
