/*
 * Turns the time left until a server moment into whole seconds and counts them with a repeating
 * one-second action. The picture appears for the last seconds only; at zero the node leaves the
 * window root and the main page takes over. The node must sit under that root with kTag, or the
 * removal will not find it.
 */
#include "hud/CountDownNumbers.h"

#include <cstdio>

#include "app/Global.h"
#include "app/ServerNumbers.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/MainUIPage.h"
#include "ui/UIHandle.h"

USING_NS_CC;

CountDownNumbers* CountDownNumbers::create(int64_t& endTime, int32_t& seconds, char& state) {
    CountDownNumbers* node = new CountDownNumbers();
    if (node->init(endTime, seconds, state)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool CountDownNumbers::init(int64_t& endTime, int32_t& seconds, char& state) {
    if (!CCNode::init()) return false;
    m_endTime = endTime;
    m_seconds = seconds;
    m_state = state;
    // Milliseconds are cut to whole seconds: 3900 left gives 3, and anything under 2000 gives no
    // countdown.
    const int64_t left = servernum::saturatingSub(endTime, Global::Instance()->getServerTime()) / 1000;
    if (left <= 1) return false;
    // A moment days away still counts in whole seconds; the ticks only run when it is near.
    m_secondsLeft = left > INT32_MAX - 1 ? INT32_MAX - 1 : static_cast<int32_t>(left);
    m_digit = CCSprite::createWithSpriteFrameName(m_secondsLeft == 2 ? "count_down_2.png" : "count_down_3.png");
    // An empty sprite stands in for a missing picture, so m_digit is never null after this.
    if (!m_digit) m_digit = CCSprite::create();
    m_digit->setPosition(CCPoint(getContentSize().width / 2, getContentSize().height / 2));
    addChild(m_digit);
    if (m_secondsLeft > kShownSeconds) m_digit->setVisible(false);
    // Starting from 3, the ticks leave 2, 1 and 0. The one extra repeat is cut off when the
    // callback stops all actions at zero.
    runAction(CCRepeat::create(CCSequence::createWithTwoActions(
                                   CCDelayTime::create(1.0f),
                                   CCCallFunc::create(this, callfunc_selector(CountDownNumbers::countDownCallBack))),
                               static_cast<unsigned>(m_secondsLeft) + 1));
    return true;
}

void CountDownNumbers::countDownCallBack() {
    --m_secondsLeft;
    setScale(1);
    if (m_secondsLeft >= 1 && m_secondsLeft <= kShownSeconds) {
        m_digit->setVisible(true);
        char name[32];
        std::snprintf(name, sizeof name, "count_down_%d.png", m_secondsLeft);
        if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)) m_digit->setDisplayFrame(frame);
    }
    if (m_secondsLeft <= 0) {
        // Removal may drop the last reference to this node while its method still runs, so it is
        // held until the final statement.
        retain();
        stopAllActions();
        UIHandle::Instance()->removeChildByTag(kTag);
        if (MainUIPage* page = MainUIPage::existing()) page->addStartImg();
        release();
    }
}
