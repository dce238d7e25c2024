/*
 * Keeps the waiting red packets in arrival order, keeps one RedPacketView in step with them, and
 * plays the ingot shower. Adding a packet refreshes the view, or builds a new one if it has left
 * the screen; removing one refreshes it and, for a nonzero result, starts the shower. The view
 * reads the packets back from this manager, so m_packets must be changed before updateByData is
 * called.
 */
#include "features/activities/RedPacketDataManager.h"

#include <algorithm>
#include <random>

#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "features/activities/RedPacketView.h"
#include "gfx/CCSprite.h"
#include "ui/UIHandle.h"

USING_NS_CC;

namespace {
constexpr float kIngotStartAbove = 100.0f;
constexpr float kIngotScale = 0.7f;
constexpr float kIngotWaveGap = 0.1f;
constexpr int kIngotsPerWave = 5;
constexpr float kIngotFallSeconds = 1.1f;
}  // namespace

RedPacketDataManager::RedPacketDataManager() : m_random(std::mt19937(std::random_device{}())) {}

RedPacketDataManager::~RedPacketDataManager() { CC_SAFE_RELEASE(m_view); }

bool RedPacketDataManager::holds(int32_t id) const {
    return std::any_of(m_packets.begin(), m_packets.end(), [id](const RedPacketData& p) { return p.id == id; });
}

void RedPacketDataManager::addRedPacketData(int32_t id, int8_t kind, int32_t amount, const std::string& sender) {
    if (holds(id)) return;
    m_packets.push_back(RedPacketData{id, kind, amount, sender});
    // The new packet goes in first, so the 21st pushes out the oldest and 20 remain.
    if (m_packets.size() > kMaxPackets) m_packets.erase(m_packets.begin());
    refreshView();
}

void RedPacketDataManager::removeRedpacketData(int32_t id, int8_t result) {
    auto held = std::find_if(m_packets.begin(), m_packets.end(), [id](const RedPacketData& p) { return p.id == id; });
    if (held != m_packets.end()) {
        m_packets.erase(held);
        if (m_view) m_view->updateByData();
    }
    // The shower depends on result alone and plays even when the id was no longer held.
    if (result != 0) popYuanBaoAni();
}

void RedPacketDataManager::clearData() {
    CC_SAFE_RELEASE_NULL(m_view);
    m_packets.clear();
}

void RedPacketDataManager::refreshView() {
    // A view the window root has taken off the screen counts as gone: refreshing it would show nothing.
    if (m_view && m_view->getParent()) {
        m_view->updateByData();
    } else {
        createRedPacketView();
    }
}

void RedPacketDataManager::createRedPacketView() {
    if (m_view) {
        // The reference held here keeps the view alive while it is detached; only then is it given
        // up.
        m_view->removeFromParent();
        CC_SAFE_RELEASE_NULL(m_view);
    }
    RedPacketView* view = RedPacketView::createFromLayout();
    if (!view) return;
    m_view = view;
    m_view->retain();
    m_view->updateByData();
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_view->setPosition(CCPoint(win.width / 2, win.height / 2 * 1.5f));
    UIHandle::Instance()->addChild(m_view, kViewTag, kViewKind, kViewZOrder);
}

void RedPacketDataManager::popYuanBaoAni() {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    for (int i = 0; i < kIngots; ++i) {
        CCSprite* ingot = CCSprite::createWithSpriteFrameName(kIngotFrame);
        if (!ingot) {
            CCLog("[ERROR] red packet: no frame %s", kIngotFrame);
            // Every ingot uses the same frame, so the remaining ones would fail too.
            return;
        }
        const uint32_t across = m_random();
        const uint32_t turn = m_random();
        // The remainder is 0 to 99, so x runs from 0 to 0.99 of the width: a draw of 301 gives
        // 150, then 50, and so half the width.
        ingot->setPosition(CCPoint(static_cast<float>((across / 2) % 100) / 100.0f * win.width, win.height + kIngotStartAbove));
        ingot->setRotation(static_cast<float>((turn / 2) % 360));
        ingot->setScale(kIngotScale);
        UIHandle::Instance()->addChild(ingot);
        // Integer division groups the ingots in fives: 0 to 4 start at once, 5 to 9 after 0.1 s,
        // and 35 to 39 after 0.7 s.
        ingot->runAction(CCSequence::create(CCDelayTime::create(static_cast<float>(i / kIngotsPerWave) * kIngotWaveGap),
                                            CCMoveBy::create(kIngotFallSeconds, CCPoint(0, -(win.height + kIngotStartAbove))),
                                            CCCallFuncN::create(this, callfuncN_selector(RedPacketDataManager::yuanBaoFallCallBack)),
                                            nullptr));
    }
}

void RedPacketDataManager::yuanBaoFallCallBack(CCNode* node) {
    if (node) node->removeFromParent();
}
