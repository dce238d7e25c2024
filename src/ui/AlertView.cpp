/*
 * Shows message boxes one at a time over the running scene and carries each answer back to the
 * asker. AlertView queues copies of the messages; showFront builds an AlertViewSprite for the
 * front one, and the box answers once through alert_view_sprite_callback, by a button or by
 * leaving the scene. That call dispatches the answer, closes the box, drops the entry and shows
 * the next. Delegates and targets are held through a CallerRef, so one that is gone is not called.
 * GameAlert uses the same queue to offer the store.
 */
#include "ui/AlertView.h"

#include "app/Strings.h"
#include "core/CCActionEase.h"
#include "core/CCActionInterval.h"
#include "core/CCDictionary.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScene.h"
#include "core/CCScheduler.h"
#include "core/CCString.h"
#include "core/CCTouchDispatcher.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/TagNode.h"

USING_NS_CC;

namespace {
constexpr const char* kBoxFrame = "dialog.png";
constexpr const char* kSureFrame = "common_button_second_button_red.png";
constexpr const char* kCancelFrame = "common_button_second_button_blue.png";
constexpr const char* kButtonFont = "font/font_button.fnt";
constexpr const char* kSimpleStrings = "data/config/simpleStrings.plist";
constexpr int kTextWidth = 405;
constexpr float kTextY = 180;
constexpr float kButtonY = 60;
// Without its frame the box still shows, at the frame's usual size, so the message can be answered.
const CCSize kFallbackBoxSize(560, 320);
const CCSize kFallbackButtonSize(160, 64);

// The string table's text, or the built-in short table's when the big one has none.
std::string titleFor(const char* key) {
    std::string title = Strings::shared()->strForKey(key);
    if (!title.empty()) return title;
    // The second table is loaded from its file on each miss; if the file or the key is missing,
    // the button simply has no text.
    CCDictionary* simple = CCDictionary::createWithContentsOfFile(kSimpleStrings);
    if (!simple) return "";
    const CCString* text = simple->valueForKey(key);
    return text ? text->getCString() : "";
}

UDButton* buttonOfFrame(const char* frame) {
    if (CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame)) {
        if (UDButton* button = UDButton::createWithSpriteFrameName(frame)) return button;
    }
    CCLog("alert: no sprite frame %s", frame);
    UDButton* button = UDButton::create();
    // makeButton centres the title by the button's content size, so a button without a picture
    // needs one set by hand.
    button->setContentSize(kFallbackButtonSize);
    return button;
}

// Falls back to a system font when the bitmap font cannot be loaded. Both kinds are
// CCLabelProtocols, which is how setSureTitle can change either.
CCNode* buttonTitle(const std::string& text) {
    if (CCLabelBMFont* label = CCLabelBMFont::create(text.c_str(), kButtonFont)) return label;
    return CCLabelTTF::create(text.c_str(), "Arial", 28);
}
}  // namespace

// ---- AlertViewSprite

AlertViewSprite* AlertViewSprite::create(const AlertMsg& msg) {
    AlertViewSprite* box = new AlertViewSprite();
    if (box->initWithMsg(msg)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

AlertViewSprite::~AlertViewSprite() {
    // Lets the view forget its pointer to this box. A box may die after the view, hence
    // existing().
    if (AlertView* view = AlertView::existing()) view->boxDestroyed(this);
}

bool AlertViewSprite::initWithMsg(const AlertMsg& msg) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kBoxFrame);
    if (frame) {
        if (!initWithSpriteFrame(frame)) return false;
    } else {
        CCLog("alert: no sprite frame %s", kBoxFrame);
        if (!init()) return false;
        setContentSize(kFallbackBoxSize);
    }
    // Must follow the sizing above, because the buttons are placed by the box's content size.
    lazyInitButtons(msg.hasCancel);

    const CCSize size = getContentSize();
    TagNode* text = TagNode::create(kTextWidth, msg.text, true, 24, 0, "Arial-BoldMT", "ffffff");
    text->setTextStroke(ccc3(0, 0, 0), ccc3(0, 0, 0));
    text->setAnchorPoint(ccp(0.5f, 0.5f));
    text->setPosition(ccp(size.width / 2, kTextY));
    addChild(text, 0, kTextTag);
    return true;
}

UDButton* AlertViewSprite::makeButton(const char* frame, const char* titleKey, int tag, int titleTag) {
    UDButton* button = buttonOfFrame(frame);
    button->setTouchPriority(kTouchPriority);
    // Both buttons share this handler, which tells them apart by comparing the sender with m_sure.
    button->registerMenuHandler(this, menu_selector(AlertViewSprite::buttonPressed));
    CCNode* title = buttonTitle(titleFor(titleKey));
    const CCSize size = button->getContentSize();
    title->setAnchorPoint(ccp(0.5f, 0.5f));
    title->setPosition(ccp(size.width / 2, size.height / 2));
    button->addChild(title, 1, titleTag);
    addChild(button, 1, tag);
    return button;
}

void AlertViewSprite::lazyInitButtons(bool hasCancel) {
    // Any box on screen replaces the waiting indicator.
    if (WaitingLayer* waiting = WaitingLayer::existing()) waiting->hide();
    const CCSize size = getContentSize();
    if (!m_sure) m_sure = makeButton(kSureFrame, "sure", kSureTag, kSureTitleTag);
    if (hasCancel) {
        if (!m_cancel) m_cancel = makeButton(kCancelFrame, "arenaCancel", kCancelTag, kSureTitleTag + 1);
        m_cancel->setVisible(true);
        // At the fallback width of 560 the pair stands at x 140 and 420, and a lone sure button at
        // 280.
        m_sure->setPosition(ccp(size.width * 0.25f, kButtonY));
        m_cancel->setPosition(ccp(size.width * 0.75f, kButtonY));
    } else {
        // Hidden rather than removed: onExit reads this visibility to decide which answer an
        // unanswered box gives.
        if (m_cancel) m_cancel->setVisible(false);
        m_sure->setPosition(ccp(size.width * 0.5f, kButtonY));
    }
}

void AlertViewSprite::onEnter() {
    CCSprite::onEnter();
    // After the children: the buttons (registered as they entered) are asked first at the same priority.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    CCNotificationCenter::sharedNotificationCenter()->postNotification("unShieldTouch");
    CCNotificationCenter::sharedNotificationCenter()->postNotification("alertView show");
    setScale(0.9f);
    runAction(CCEaseBackOut::create(CCScaleTo::create(0.2f, 1.0f)));
}

void AlertViewSprite::onExit() {
    // Raised before anything else, so that whatever the answer below sets off does not remove a
    // box that is already leaving.
    m_leaving = true;
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCNotificationCenter::sharedNotificationCenter()->postNotification("shieldTouch");
    // A box that goes without a press, through a scene change or a finished countdown, still
    // answers: cancel when that button is showing, otherwise sure.
    if (!m_pressed && !m_silent) {
        m_pressed = true;  // answers once
        const int button = (m_cancel && m_cancel->isVisible()) ? kAlertBtnCancel : kAlertBtnSure;
        if (AlertView* view = AlertView::existing()) {
            // A box the view no longer holds must not answer, or it would use up the message of
            // its successor.
            if (view->getBox() == this) view->alert_view_sprite_callback(button);
        }
    }
    CCSprite::onExit();
}

void AlertViewSprite::buttonPressed(CCObject* sender) {
    if (m_pressed) return;
    // Raised before the callback, since the callee may replace the scene; onExit would then give a
    // second answer.
    m_pressed = true;
    AlertView* view = AlertView::existing();
    if (!view || view->getBox() != this) return;
    view->alert_view_sprite_callback(sender == m_sure ? kAlertBtnSure : kAlertBtnCancel);
}

void AlertViewSprite::addCountdown(int seconds) {
    if (m_countdown) return;
    const CCSize size = getContentSize();
    m_countdownValue = seconds;
    m_countdown = CCLabelTTF::create(CCString::createWithFormat("%d", seconds)->getCString(), "Arial", 26);
    m_countdown->setColor(ccc3(255, 0, 0));
    m_countdown->enableStroke(ccc3(0, 0, 0), 1);
    m_countdown->setPosition(ccp(size.width * 0.5f, size.height * 0.48f));
    addChild(m_countdown, 1, kCountdownTag);
    schedule(schedule_selector(AlertViewSprite::countdownTick), 1.0f);
}

void AlertViewSprite::countdownTick(float dt) {
    // The box closes one tick after 0 is shown: a start of 3 shows 2, 1 and 0 on the first three
    // ticks and closes on the fourth. This is not a silent removal, so onExit gives the answer.
    if (m_countdownValue <= 0) {
        unschedule(schedule_selector(AlertViewSprite::countdownTick));
        // Removal drops the parent's reference; this one keeps the box alive until the current
        // call has returned.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
        return;
    }
    --m_countdownValue;
    m_countdown->setString(CCString::createWithFormat("%d", m_countdownValue)->getCString());
}

void AlertViewSprite::setSureTitle(const char* title) {
    if (!m_sure) return;
    CCNode* label = m_sure->getChildByTag(kSureTitleTag);
    if (CCLabelProtocol* text = dynamic_cast<CCLabelProtocol*>(label)) text->setString(title);
}

void AlertViewSprite::removeSilently() {
    // Set before the removal, because the removal runs onExit, which reads it.
    m_silent = true;
    // When the answer comes from the box's own onExit, the parent is already removing it and must
    // not be asked to do so again.
    if (getParent() && !m_leaving) {
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

// ---- AlertView

AlertView::AlertView() {
    // When a delegate dies, its messages are withdrawn. The hook holds no pointer to this view but
    // looks up the current one on each call.
    AlertViewDelegate::s_delegateGone = [](AlertViewDelegate* gone) {
        if (AlertView* view = AlertView::existing()) view->removeMsgsFor(gone, nullptr);
    };
}

AlertView::~AlertView() {
    // No retry can be armed here: the scheduler holds its target until it is unscheduled.
    if (AlertView::existing() == nullptr) AlertViewDelegate::s_delegateGone = nullptr;
    // Closed silently, so no asker is called while the view is being torn down.
    if (m_box) m_box->removeSilently();
    m_box = nullptr;
}

void AlertView::show(AlertMsg& msg) { show(msg, 0); }

void AlertView::show(AlertMsg& msg, int seconds) {
    m_queue.push_back(msg);
    AlertMsg& queued = m_queue.back();
    // dispatch asks this reference whether the asker still lives. One supplied by showForTarget is
    // kept; otherwise it is derived here from the raw pointer.
    if (!queued.caller.address()) {
        if (queued.callbackKind == AlertMsg::kCallbackDelegate && queued.delegate) {
            queued.caller = CallerRef<void>(queued.delegate);
        } else if (queued.callbackKind == AlertMsg::kCallbackTarget && queued.target) {
            queued.caller = CallerRef<void>::found(queued.target);
            // A target that cannot tell whether it still lives gets no answer.
            if (!queued.caller.address()) CCLog("alert: a target without a lifeline is not called back");
        }
    }
    // m_ids mirrors m_queue index for index, so each push, erase or clear must touch both. The id
    // finds a message again after the queue has shifted.
    m_ids.push_back(m_nextId++);
    // The countdown belongs to this message: it counts only when this message is the one to show.
    if (!m_box) showFront(m_queue.size() == 1 ? seconds : 0);
}

void AlertView::show(const char* text, AlertViewDelegate* delegate, bool hasCancel) {
    AlertMsg msg;
    msg.text = text ? text : "";
    msg.hasCancel = hasCancel;
    msg.delegate = delegate;
    // A message without a delegate has no caller either, so its box closes and dispatch tells
    // nobody.
    msg.callbackKind = delegate ? AlertMsg::kCallbackDelegate : AlertMsg::kCallbackNone;
    show(msg);
}

void AlertView::show(const char* text, const char* notification, bool hasCancel) {
    AlertMsg msg;
    msg.text = text ? text : "";
    msg.hasCancel = hasCancel;
    msg.notification = notification ? notification : "";
    msg.callbackKind = notification ? AlertMsg::kCallbackNotification : AlertMsg::kCallbackNone;
    show(msg);
}

void AlertView::showForTarget(const char* text, CCObject* target, CallerRef<void> caller, SEL_CallFunc selector,
                              bool hasCancel) {
    AlertMsg msg;
    msg.text = text ? text : "";
    msg.hasCancel = hasCancel;
    msg.target = target;
    msg.selector = selector;
    msg.caller = caller;
    msg.callbackKind = (target && selector) ? AlertMsg::kCallbackTarget : AlertMsg::kCallbackNone;
    show(msg);
}

void AlertView::show(const char* text) { show(text, "", false); }

void AlertView::showFront(int seconds) {
    if (m_queue.empty() || m_box) return;
    // A timed message kept back for want of a running scene still counts down when it shows.
    if (seconds <= 0 && m_heldId == m_ids.front()) seconds = m_heldSeconds;
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (!scene || !scene->isRunning()) {
        // The retry calls showFront(0), so the time is kept by message id. A message shown with 10
        // seconds and no scene stores its id and 10; when it is still at the front on the retry,
        // the 10 is taken back.
        if (seconds > 0) {
            m_heldId = m_ids.front();
            m_heldSeconds = seconds;
        }
        // An interval of 0 runs the retry each frame; the flag keeps it from being scheduled
        // twice.
        if (!m_retryArmed) {
            m_retryArmed = true;
            CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(AlertView::retryShow),
                                                                           this, 0, false);
        }
        return;
    }
    AlertViewSprite* box = AlertViewSprite::create(m_queue.front());
    if (!box) return;
    m_heldId = 0;
    m_heldSeconds = 0;
    if (seconds > 0) {
        box->addCountdown(seconds);
        // A timed question takes the place of the battlefield sign-up list.
        if (companions.timedQuestionShown) companions.timedQuestionShown();
    }
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    box->setPosition(ccp(win.width / 2, win.height / 2));
    // Set before addChild, whose onEnter posts notifications: a listener that calls show() then
    // finds a box and only queues. The scene owns the box; this pointer does not keep it alive.
    m_box = box;
    scene->addChild(box, 1);
}

void AlertView::retryShow(float dt) {
    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    // The scheduler can keep a view alive after it has stopped being the current one. Such a view
    // only unschedules itself and shows nothing.
    const bool current = AlertView::existing() == this;
    if (current && !m_queue.empty() && (!scene || !scene->isRunning())) return;  // keep waiting for a scene
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(AlertView::retryShow), this);
    m_retryArmed = false;
    if (current) showFront(0);
}

void AlertView::dispatch(AlertMsg& msg, int button) {
    // A window that has closed (or is gone) while its question was up hears nothing.
    const bool answers = msg.callbackKind == AlertMsg::kCallbackNotification || msg.caller.get();
    if (!answers) return;
    // Only delegates hear a cancel; notifications are posted and target selectors run for the sure
    // button alone.
    if (button == kAlertBtnSure) {
        switch (msg.callbackKind) {
            case AlertMsg::kCallbackNotification:
                if (!msg.notification.empty()) {
                    CCNotificationCenter::sharedNotificationCenter()->postNotification(msg.notification.c_str());
                }
                break;
            case AlertMsg::kCallbackTarget:
                if (msg.target && msg.selector) (msg.target->*msg.selector)();
                break;
            case AlertMsg::kCallbackDelegate:
                if (msg.delegate) msg.delegate->alertViewCallback(msg, kAlertBtnSure);
                break;
            default:
                break;
        }
    } else if (msg.callbackKind == AlertMsg::kCallbackDelegate && msg.delegate) {
        msg.delegate->alertViewCallback(msg, kAlertBtnCancel);
    }
}

void AlertView::alert_view_sprite_callback(int button) {
    AlertViewSprite* box = m_box;
    // With the queue already emptied there is nobody to answer, so the box just closes.
    if (m_queue.empty()) {
        m_box = nullptr;
        if (box) box->removeSilently();
        return;
    }
    // The callee may queue, withdraw or clear messages: work on a copy and find the entry again.
    AlertMsg msg = m_queue.front();
    const unsigned id = m_ids.front();
    // m_box is still set during the call, so a message the callee shows is queued behind this one
    // instead of opening over it.
    dispatch(msg, button == kAlertBtnSure ? kAlertBtnSure : kAlertBtnCancel);

    // The callee may have closed this box and opened another, which must stay.
    if (m_box == box) {
        m_box = nullptr;
        if (box) box->removeSilently();
    }
    // Searched by id, not taken from the front: if the callee clears everything and shows a new
    // message, ids 4 becomes 5, no entry matches, and the new message survives.
    for (size_t i = 0; i < m_ids.size(); ++i) {
        if (m_ids[i] == id) {
            m_queue.erase(m_queue.begin() + static_cast<long>(i));
            m_ids.erase(m_ids.begin() + static_cast<long>(i));
            break;
        }
    }
    // Does nothing when the queue is empty or the callee has already brought up a box.
    showFront(0);
}

void AlertView::setSureBtnTitle(const char* title) {
    // Only the box on screen is renamed; the next one is built with the standard title.
    if (!m_box || !title) return;
    m_box->setSureTitle(title);
}

void AlertView::closeViewAndClearAllData() {
    // Messages and m_box go before the box itself, so its removal finds nothing to answer and no
    // next message to show.
    m_queue.clear();
    m_ids.clear();
    AlertViewSprite* box = m_box;
    m_box = nullptr;
    if (box) box->removeSilently();
}

void AlertView::removeMsgsFor(AlertViewDelegate* delegate, CCObject* target) {
    // Compares addresses without dereferencing them, so it also works for a delegate that is being
    // destroyed. A null argument matches nothing.
    auto matches = [&](const AlertMsg& m) {
        return (delegate && m.callbackKind == AlertMsg::kCallbackDelegate && m.delegate == delegate) ||
               (target && m.callbackKind == AlertMsg::kCallbackTarget && m.target == target);
    };
    // Waiting messages go; the one on screen (when a box shows it) is silenced and its box closed.
    const size_t first = m_box ? 1 : 0;
    // Runs backwards so an erase does not shift entries still to be checked. With three messages
    // and a box up, indexes 2 and 1 are tested and index 0 is left to the code below.
    for (size_t i = m_queue.size(); i > first; --i) {
        if (matches(m_queue[i - 1])) {
            m_queue.erase(m_queue.begin() + static_cast<long>(i - 1));
            m_ids.erase(m_ids.begin() + static_cast<long>(i - 1));
        }
    }
    if (m_box && !m_queue.empty() && matches(m_queue.front())) {
        // The entry stays queued with its asker wiped, because alert_view_sprite_callback is what
        // erases it and moves on to the next message.
        m_queue.front().delegate = nullptr;
        m_queue.front().target = nullptr;
        m_queue.front().selector = nullptr;
        m_queue.front().caller.reset();
        AlertViewSprite* box = m_box;
        if (box->isLeaving()) return;  // already on its way out: its answer now reaches nobody
        // If this is reached from inside the box's own button answer, m_pressed stops onExit from
        // answering again, and the outer callback finishes the clean-up.
        box->retain();
        box->autorelease();
        box->removeFromParentAndCleanup(true);  // the exit answers the silenced message, then the next shows
    }
}

void AlertView::boxDestroyed(AlertViewSprite* box) {
    // The comparison matters: an old box may be released after the next one is already up.
    if (m_box == box) m_box = nullptr;
}

GameAlert::GameAlert() {
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(GameAlert::openStore), kShoppingNotification, nullptr);
}

// Without this the notification centre would go on calling a destroyed object.
GameAlert::~GameAlert() { CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }

void GameAlert::shoppingGuide(std::string text) {
    // The sure button posts the notification that openStore observes; cancel posts nothing.
    AlertView::Instance()->show(text.c_str(), kShoppingNotification, true);
}

void GameAlert::openStore(CCObject* object) {
    // Off the game scene there is no page and so no store to open.
    if (AlertView::companions.openStore) AlertView::companions.openStore();
}
