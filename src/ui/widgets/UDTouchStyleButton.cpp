/*
 * Sorts the touches on a button into a plain click, a double touch or a repeating long press.
 * ccTouchBegan either fires the double-touch callback or starts a one-shot timer; longPressCheck
 * turns a still press into an active one, and longPressEvent then repeats its callback until
 * resetPress stops it. A release reaches the base class as a click if no long press became active.
 * Release, cancel, leaving the scene and disabling all end in resetPress. Both callbacks share one
 * target, and the time of the last tap is shared by all buttons.
 */
#include "ui/widgets/UDTouchStyleButton.h"

#include <cmath>

#include "app/Global.h"

USING_NS_CC;

uint32_t UDTouchStyleButton::s_lastSingleTouch = 0;

UDTouchStyleButton* UDTouchStyleButton::create() {
    UDTouchStyleButton* button = new UDTouchStyleButton();
    if (button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

UDTouchStyleButton* UDTouchStyleButton::createWithSpriteFrameName(const char* name) {
    UDTouchStyleButton* button = new UDTouchStyleButton();
    if (button->initWithSpriteFrameName(name)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

void UDTouchStyleButton::onEnter() {
    UDButton::onEnter();
}

void UDTouchStyleButton::onExit() {
    resetPress();
    UDButton::onExit();
}

bool UDTouchStyleButton::isDoubleTouch() {
    // The clock's low 32 bits: the gap between two taps is all that matters.
    const uint32_t now = static_cast<uint32_t>(Global::getSystemTime());
    // Widened to 64 bits before subtracting, since uint32_t would wrap. If the clock rolls over
    // between taps, say 4294967200 then 100, the gap is 4294967100 and the tap counts as single.
    const int64_t gap = std::llabs(static_cast<int64_t>(now) - static_cast<int64_t>(s_lastSingleTouch));
    if (gap > m_doubleTouchInterval) {
        s_lastSingleTouch = now;
        return false;
    }
    // Forgetting the pair keeps a third quick tap from counting as another double: taps at 5000,
    // 5200 and 5300 ms give single, double, single.
    s_lastSingleTouch = 0;
    return true;
}

bool UDTouchStyleButton::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    if (!UDButton::ccTouchBegan(pTouch, pEvent)) return false;
    m_pressed = true;
    m_movedFar = false;
    if (!m_target) return true;
    // isDoubleTouch records the tap as it tests, so it runs once per press and not without a
    // handler. A double touch never starts the long-press timer.
    if (m_doubleTouchFunc && isDoubleTouch()) {
        CCObject* target = m_target;
        SEL_MenuHandler fn = m_doubleTouchFunc;
        // The handler may drop the last reference to this button; nothing after release() reads a
        // member.
        retain();
        (target->*fn)(this);
        release();
    } else if (m_longPressFunc) {
        m_pressTime = Global::getSystemTime();
        // Scheduling a selector that is still scheduled would just change its interval, so the old
        // timer goes first and the delay starts anew.
        unschedule(schedule_selector(UDTouchStyleButton::longPressCheck));
        scheduleOnce(schedule_selector(UDTouchStyleButton::longPressCheck), static_cast<float>(m_longPressDelay) / 1000.0f);
    }
    return true;
}

void UDTouchStyleButton::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) {
    UDButton::ccTouchMoved(pTouch, pEvent);
    // The delta is the step since the previous touch event, not the distance from where the press
    // began.
    CCPoint delta = pTouch->getDelta();
    if (std::fabs(delta.x) > kFarMove || std::fabs(delta.y) > kFarMove) m_movedFar = true;
}

void UDTouchStyleButton::longPressCheck(float dt) {
    unschedule(schedule_selector(UDTouchStyleButton::longPressCheck));
    if (!m_pressed || m_movedFar) return;
    setScale(m_longPressScale);
    setOpacity(m_longPressOpacity);
    m_longPressActive = true;
    schedule(schedule_selector(UDTouchStyleButton::longPressEvent), static_cast<float>(m_longPressRepeat) / 1000.0f);
}

void UDTouchStyleButton::longPressEvent(float dt) {
    if (m_longPressActive && m_target && m_longPressFunc) (m_target->*m_longPressFunc)(this);
}

void UDTouchStyleButton::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    // The click handler may remove this button, and resetPress still needs it afterwards.
    retain();
    if (!m_longPressActive && m_enabled) UDButton::ccTouchEnded(pTouch, pEvent);
    resetPress();
    release();
}

void UDTouchStyleButton::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) {
    resetPress();
}

void UDTouchStyleButton::resetPress() {
    unschedule(schedule_selector(UDTouchStyleButton::longPressCheck));
    unschedule(schedule_selector(UDTouchStyleButton::longPressEvent));
    m_pressed = false;
    m_movedFar = false;
    m_longPressActive = false;
    setScale(1.0f);
    setOpacity(255);
    highlightOff();
}

void UDTouchStyleButton::registerDoubleTouchCallBack(CCObject* target, SEL_MenuHandler fn) {
    // Replaces the target for the long press too, so the last registration decides who receives
    // both.
    m_target = target;
    m_doubleTouchFunc = fn;
}

void UDTouchStyleButton::registerLongPressCallBack(CCObject* target, SEL_MenuHandler fn) {
    m_target = target;
    m_longPressFunc = fn;
}

void UDTouchStyleButton::setDoubleTouchOption(int64_t ms) {
    m_doubleTouchInterval = ms <= 0 ? kDoubleTouchInterval : ms;
}

void UDTouchStyleButton::setLongPressOption(int64_t repeatMs, int opacity, float scale) {
    m_longPressRepeat = repeatMs <= 0 ? kLongPressRepeat : repeatMs;
    // Limited before the cast, which would otherwise wrap: 300 becomes 255, while 0 or less
    // restores the default 150.
    m_longPressOpacity = opacity <= 0 ? kLongPressOpacity : static_cast<unsigned char>(opacity > 255 ? 255 : opacity);
    m_longPressScale = scale <= 0 ? kLongPressScale : scale;
}

void UDTouchStyleButton::setEnabled(bool enabled, bool greyChildren, bool grey) {
    UDButton::setEnabled(enabled, greyChildren, grey);
    if (!enabled) resetPress();
}
