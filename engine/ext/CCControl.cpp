/*
 * Keeps three flags, reduces them to a single state and passes control events on to registered
 * targets. A change of a flag goes through updateState(), which ends in the virtual needsLayout(),
 * where a subclass redraws itself. A subclass such as CCControlButton turns touches into events,
 * using the hit and visibility tests here, and sends them through sendActionsForControlEvents().
 */
#include "ext/CCControl.h"

#include <algorithm>

#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"

NS_CC_EXT_BEGIN

CCControl::CCControl()
    : m_bEnabled(true),
      m_bSelected(false),
      m_bHighlighted(false),
      m_hasVisibleParents(false),
      m_eState(CCControlStateNormal),
      m_tColor(ccc3(255, 255, 255)),
      m_cOpacity(255),
      m_bIsOpacityModifyRGB(false) {}

CCControl::~CCControl() = default;

CCControl* CCControl::create() {
    auto* control = new CCControl();
    if (control->init()) {
        control->autorelease();
        return control;
    }
    delete control;
    return nullptr;
}

bool CCControl::init() {
    if (!CCLayer::init()) return false;
    m_eState = CCControlStateNormal;
    // These setters are virtual, so a subclass's overrides and its needsLayout() already run here,
    // before the subclass has finished its own setup.
    setEnabled(true);
    setSelected(false);
    setHighlighted(false);
    setTouchEnabled(true);
    return true;
}

void CCControl::onEnter() { CCLayer::onEnter(); }

void CCControl::onExit() { CCLayer::onExit(); }

void CCControl::registerWithTouchDispatcher() {
    // The last argument swallows a claimed touch, so delegates later in the order do not see it.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void CCControl::updateState() {
    // The first match wins: a control that is both disabled and highlighted gets
    // CCControlStateDisabled.
    if (!m_bEnabled)
        m_eState = CCControlStateDisabled;
    else if (m_bHighlighted)
        m_eState = CCControlStateHighlighted;
    else if (m_bSelected)
        m_eState = CCControlStateSelected;
    else
        m_eState = CCControlStateNormal;
    needsLayout();
}

void CCControl::setEnabled(bool bEnabled) {
    m_bEnabled = bEnabled;
    updateState();
}

void CCControl::setSelected(bool bSelected) {
    m_bSelected = bSelected;
    updateState();
}

void CCControl::setHighlighted(bool bHighlighted) {
    m_bHighlighted = bHighlighted;
    updateState();
}

bool CCControl::hasVisibleParents() {
    // Only ancestors are examined, so callers test the control's own isVisible() separately.
    // Without a parent the result is true.
    for (CCNode* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

void CCControl::addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                    CCControlEvent controlEvents) {
    if (!action || !controlEvents) return;
    // Registering a pair again widens its mask: TouchDown (1) and then TouchUpInside (32) leave
    // one entry with 33, not two entries.
    for (Invocation& inv : m_invocations)
        if (inv.target == target && inv.action == action) {
            inv.events |= controlEvents;
            return;
        }
    m_invocations.push_back(Invocation{target, action, controlEvents});
}

void CCControl::removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                       CCControlEvent controlEvents) {
    for (Invocation& inv : m_invocations)
        if ((!target || inv.target == target) && (!action || inv.action == action)) inv.events &= ~controlEvents;
    // Entries whose mask has become empty go in a second pass, as erasing inside the loop above
    // would invalidate its iteration.
    m_invocations.erase(std::remove_if(m_invocations.begin(), m_invocations.end(),
                                       [](const Invocation& inv) { return inv.events == 0; }),
                        m_invocations.end());
}

void CCControl::sendActionsForControlEvents(CCControlEvent controlEvents) {
    // A handler may close the window holding this control; stay alive until the loop ends, and
    // call a snapshot so handlers may add or remove others.
    retain();
    std::vector<Invocation> snapshot = m_invocations;
    // The bound covers bits 0 to 8, the last being CCControlEventValueChanged; a new event needs a
    // higher bound. Handlers get one event, not the mask: 0x101 calls the TouchDown pairs, then
    // the ValueChanged pairs.
    for (int bit = 0; bit < 9; ++bit) {
        CCControlEvent event = 1u << bit;
        if (!(controlEvents & event)) continue;
        for (const Invocation& inv : snapshot)
            if ((inv.events & event) && inv.target) (inv.target->*inv.action)(this, event);
    }
    release();
}

CCPoint CCControl::getTouchLocation(CCTouch* touch) {
    return convertToNodeSpace(touch->getLocation());
}

bool CCControl::isTouchInside(CCTouch* touch) {
    CCPoint location = touch->getLocation();
    // boundingBox() is in the parent's coordinates, so the touch must be converted to that space
    // and not to the control's own.
    if (getParent()) location = getParent()->convertToNodeSpace(location);
    return boundingBox().containsPoint(location);
}

NS_CC_EXT_END
