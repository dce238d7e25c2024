/*
 * Runs the single waiting indicator that covers the screen during a request. show() sets the text,
 * puts the layer into the running scene and starts the dot timer and, if asked, the time limit;
 * hide() stops the timers and takes the layer out again, but keeps it for the next showing. When
 * the limit passes, an alert is raised and the layer hides; the answer returns through a permanent
 * delegate and may call the login route. The layer pointer, dot counter and route are file-level
 * state.
 */
#include "ui/WaitingLayer.h"

#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScene.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/AlertView.h"

USING_NS_CC;

namespace {
constexpr const char* kBackgroundFrame = "login_panel_dengluzhong_bg.png";
constexpr const char* kDotFrame = "login_panel_dengluzhong_dot.png";
const CCSize kDotsSize(60, 5);
// Login steps during which a busy server sends the player back to the login view.
constexpr int kLoginSeqServerList = 4;
constexpr int kLoginSeqRoles = 5;

// Holds the reference from new, so the layer survives being removed from a scene.
WaitingLayer* g_instance = nullptr;
// Runs from 1 to kDotCount and is not reset by show(), so a new showing goes on from the last
// step.
int g_dotCounter = 1;
void (*g_backToLogin)() = nullptr;

// Falls back to an empty sprite because init() uses the result without a null check.
CCSprite* spriteOfFrame(const char* frame) {
    if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame)) {
        return CCSprite::createWithSpriteFrameName(frame);
    }
    CCLog("waiting layer: no sprite frame %s", frame);
    return CCSprite::create();
}

// Looks the layer up when the answer arrives, so an answer that comes after purgeInstance() is
// dropped.
struct ServerBusyAnswer : AlertViewDelegate {
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override {
        if (WaitingLayer* layer = WaitingLayer::existing()) layer->alertViewCallback(msg, button);
    }
};
}  // namespace

AlertViewDelegate* WaitingLayer::busyAnswerer() {
    // Never destroyed: it must not ask the alert queue anything during the program's exit.
    static auto* answer = new ServerBusyAnswer;
    return answer;
}

// Returns null when init() fails; g_instance then stays null and the next call tries again.
WaitingLayer* WaitingLayer::instance() {
    if (!g_instance) {
        WaitingLayer* layer = new WaitingLayer();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        g_instance = layer;
    }
    return g_instance;
}

WaitingLayer* WaitingLayer::existing() { return g_instance; }

void WaitingLayer::purgeInstance() {
    WaitingLayer* layer = g_instance;
    if (!layer) return;
    layer->hide();
    // Cleared before the release, so existing() no longer returns a layer that is about to go. If
    // it was showing, the autorelease in hide() delays its destruction until the pool drains.
    g_instance = nullptr;
    layer->release();
}

WaitingLayer::~WaitingLayer() {
    if (g_instance == this) g_instance = nullptr;
}

int WaitingLayer::dotCounter() { return g_dotCounter; }

void WaitingLayer::setLoginRoute(void (*backToLogin)()) { g_backToLogin = backToLogin; }

bool WaitingLayer::init() {
    if (!CCLayer::init()) return false;
    const CCSize size = CCDirector::sharedDirector()->getWinSize();
    setContentSize(size);
    const CCPoint centre(size.width / 2, size.height / 2);

    CCSprite* background = spriteOfFrame(kBackgroundFrame);
    background->setPosition(centre);
    addChild(background);

    m_dots = CCNode::create();
    m_dots->setContentSize(kDotsSize);
    m_dots->setAnchorPoint(ccp(0.5f, 0.5f));
    m_dots->setPosition(centre);
    for (int tag = 1; tag <= kDotCount; ++tag) {
        CCSprite* dot = spriteOfFrame(kDotFrame);
        dot->setAnchorPoint(ccp(0.5f, 0.5f));
        // Dots sit at x 10 to 60, the last one on the right edge of the 60-wide row.
        dot->setPosition(ccp(10.0f * tag, 0));
        m_dots->addChild(dot, 0, tag);
    }
    addChild(m_dots);

    m_label = CCLabelTTF::create("", "Arial", 24);
    m_label->setPosition(centre);
    addChild(m_label);

    setTouchMode(kCCTouchesOneByOne);
    // Lower numbers are asked first, so -150 puts this layer ahead of the window root at -146.
    setTouchPriority(kTouchPriority);
    return true;
}

// While the layer is already up in the running scene, a further call changes only the text: the
// time limit of the first call stays in force and the new one is ignored.
void WaitingLayer::show(const char* text, float timeout) {
    std::string wanted = (text && *text) ? text : Strings::shared()->strForKey("wait");
    if (wanted != m_label->getString()) m_label->setString(wanted.c_str());
    // Still held by a scene that was pushed away: that one is not where the player looks.
    if (getParent() && !isRunning()) hide();
    if (getParent()) return;

    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (!scene) return;
    setTouchEnabled(true);
    const CCSize size = getContentSize();
    const float centreX = size.width / 2;
    // Centres text and dots as one block, each moved by half the other's width. With a centre of
    // 480 and a text 100 wide, the text spans 400 to 500 and the dots 500 to 560, together centred
    // on 480.
    m_label->setPositionX(centreX - m_dots->getContentSize().width / 2);
    m_dots->setPositionX(centreX + m_label->getContentSize().width / 2);
    scene->addChild(this);
    schedule(schedule_selector(WaitingLayer::updateDots), kDotInterval);
    // Zero still counts as a limit and fires on an early update; only a negative value leaves it
    // out.
    if (timeout >= 0) scheduleOnce(schedule_selector(WaitingLayer::timedOut), timeout);
}

// Does nothing when the layer is not in a scene, so repeated calls are harmless.
void WaitingLayer::hide() {
    if (!getParent()) return;
    setTouchEnabled(false);
    stopTimers();
    retain();
    autorelease();  // the time-out hides the layer from inside its own timer
    removeFromParentAndCleanup(true);
}

void WaitingLayer::stopTimers() {
    unschedule(schedule_selector(WaitingLayer::updateDots));
    unschedule(schedule_selector(WaitingLayer::timedOut));
}

void WaitingLayer::onEnter() {
    CCLayer::onEnter();
    CCNotificationCenter::sharedNotificationCenter()->postNotification("unShieldTouch");
}

void WaitingLayer::onExit() {
    // Leaving with its scene must not leave a paused time-out that fires on the next showing.
    stopTimers();
    CCLayer::onExit();
    CCNotificationCenter::sharedNotificationCenter()->postNotification("shieldTouch");
}

void WaitingLayer::updateDots(float dt) {
    // Steps 1, 2, ... 6 and back to 1, since 6 % 6 + 1 is 1. Dots up to the counter are shown, so
    // one round takes 6 * 0.3 = 1.8 seconds.
    g_dotCounter = g_dotCounter % kDotCount + 1;
    for (int tag = 1; tag <= kDotCount; ++tag) {
        if (CCNode* dot = m_dots->getChildByTag(tag)) dot->setVisible(g_dotCounter >= tag);
    }
}

void WaitingLayer::timedOut(float dt) {
    AlertView::Instance()->show(Strings::shared()->strForKey("dlServerBusy"), busyAnswerer(), false);
    hide();
}

// The button makes no difference. The way back is taken only with no map present and the login
// step at 4 or 5; in other cases the answer has no effect here.
void WaitingLayer::alertViewCallback(AlertMsg& msg, kAlertBtnType button) {
    Global* global = Global::Instance();
    const int seq = global->getLoginSeq();
    if (global->getMap() || (seq != kLoginSeqServerList && seq != kLoginSeqRoles)) return;
    if (g_backToLogin) {
        g_backToLogin();
    } else {
        CCLog("waiting layer: no way back to the login view");
    }
}
