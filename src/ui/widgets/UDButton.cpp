/*
 * Runs a button from touch to callback. Entering the scene registers it with the touch dispatcher;
 * a press that passes the checks in ccTouchBegan starts the highlight, the shrink and the pressed
 * frame, and the release undoes these before it decides whether the touch was a click. The scale
 * recorded at the first press is the rest scale that every later animation returns to. Layout
 * properties, frames and callbacks are plain settings read at touch time, except priority and
 * swallowing, which are handed over at registration.
 */
#include "ui/widgets/UDButton.h"

#include <string>

#include "app/Global.h"
#include "core/CCActionEase.h"
#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "core/CCTouchDispatcher.h"
#include "core/CCDictionary.h"
#include "ext/CCBValue.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "gfx/CCSpriteFrame.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Takes a property the button has consumed out of the loader's custom property dictionary. Does
// nothing when the loader or its dictionary is absent.
void removePending(const char* key) {
    if (CCNodeLoader* loader = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader(UDButton::kLoaderName)) {
        if (CCDictionary* pending = loader->getCustomProperties()) pending->removeObjectForKey(key);
    }
}
}  // namespace

UDButton::UDButton() : m_touchRect(CCRectZero) {}

UDButton::~UDButton() {
    CC_SAFE_RELEASE(m_normalImage);
    CC_SAFE_RELEASE(m_hightImage);
}

UDButton* UDButton::create() {
    UDButton* button = new UDButton();
    if (button->init()) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

UDButton* UDButton::createWithSpriteFrameName(const char* name) {
    UDButton* button = new UDButton();
    if (button->initWithSpriteFrameName(name)) {
        button->autorelease();
        return button;
    }
    delete button;
    return nullptr;
}

void UDButton::onEnter() {
    GraySprite::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, m_swallowTouch);
    m_registered = true;
    // Leaving the scene in mid-animation can leave the button shrunk or enlarged, so the rest
    // scale and the unlit look are restored here. A base scale of 0 means no press has recorded
    // one yet.
    if (m_baseScaleX != 0) setScaleX(m_baseScaleX);
    if (m_baseScaleY != 0) setScaleY(m_baseScaleY);
    if (m_hightlightWhenTouch && !m_gray) setHightlight(this, false);
}

void UDButton::onExit() {
    GraySprite::onExit();
    if (m_registered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_registered = false;
    }
}

bool UDButton::onAssignCCBCustomProperty(CCObject* pTarget, const char* pMemberVariableName, CCBValue* pCCBValue) {
    if (GraySprite::onAssignCCBCustomProperty(pTarget, pMemberVariableName, pCCBValue)) return true;
    if (!pMemberVariableName || !pCCBValue) return false;
    const std::string name = pMemberVariableName;
    if (name == "zoom") {
        m_zoomWhenTouch = pCCBValue->getBoolValue();
    } else if (name == "highlight") {
        m_hightlightWhenTouch = pCCBValue->getBoolValue();
    } else if (name == "zoomDelta") {
        m_zoomDelta = pCCBValue->getFloatValue();
    } else if (name == "shrinkDelta") {
        m_shrinkDelta = pCCBValue->getFloatValue();
    } else if (name == "swallowTouch") {
        m_swallowTouch = pCCBValue->getBoolValue();
    } else if (name == "coldTime") {
        m_coldTime = pCCBValue->getIntValue();
    } else {
        return false;
    }
    removePending(pMemberVariableName);
    return true;
}

bool UDButton::willSwallowTouchForTarget(CCNode* node) {
    return node == this ? m_swallowTouch : true;
}

bool UDButton::isShownUpToScene() {
    for (CCNode* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool UDButton::containsTouch(CCTouch* pTouch) {
    return m_touchRect.containsPoint(convertToNodeSpace(pTouch->getLocation()));
}

bool UDButton::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) {
    if (!m_enabled || !isShownUpToScene()) return false;
    // A rectangle still at zero takes the content size on the first touch that gets this far and
    // keeps it afterwards.
    if (m_touchRect.equals(CCRectZero)) m_touchRect.size = getContentSize();
    if (!containsTouch(pTouch)) return false;
    // With a cool-down of 500 and the last click at 10000, a touch at 10400 is refused and one at
    // 10500 is accepted.
    if (m_coldTime > 0 && Global::getSystemTime() - m_lastClickTime < m_coldTime) return false;
    if (m_target && m_highlightFunc) (m_target->*m_highlightFunc)();
    m_moved = false;
    if (m_hightlightWhenTouch) setHightlight(this, true);
    if (m_zoomWhenTouch) pressFeedback();
    // The frame on show at the press becomes the normal image, so the release restores whatever
    // the button was showing then.
    if (m_hightImage) {
        setNormalImage(displayFrame());
        setDisplayFrame(m_hightImage);
    }
    return true;
}

void UDButton::pressFeedback() {
    stopActionByTag(kShrinkActionTag);
    stopActionByTag(kSpringActionTag);
    if (m_baseScaleX == 0) {
        m_baseScaleX = getScaleX();
    } else {
        setScaleX(m_baseScaleX);
    }
    if (m_baseScaleY == 0) {
        m_baseScaleY = getScaleY();
    } else {
        setScaleY(m_baseScaleY);
    }
    CCAction* shrink = CCScaleTo::create(kShrinkDuration, m_baseScaleX - m_shrinkDelta, m_baseScaleY - m_shrinkDelta);
    shrink->setTag(kShrinkActionTag);
    runAction(shrink);
}

void UDButton::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent) {
    m_moved = true;
}

// When zooming, the highlight stays on until the sequence ends and calls zoomEnd; otherwise it
// goes off at once.
void UDButton::releaseFeedback(float overshoot) {
    if (m_zoomWhenTouch) {
        CCAction* spring = CCSequence::create(
            CCEaseInOut::create(CCScaleTo::create(kSpringUpDuration, m_baseScaleX + overshoot, m_baseScaleY + overshoot),
                                kEaseRate),
            CCEaseInOut::create(CCScaleTo::create(kSpringBackDuration, m_baseScaleX, m_baseScaleY), kEaseRate),
            CCCallFunc::create(this, callfunc_selector(UDButton::zoomEnd)), nullptr);
        spring->setTag(kSpringActionTag);
        runAction(spring);
    } else {
        highlightOff();
    }
}

// Any move event rules out the click when moving is not allowed. Otherwise the release must be
// inside the touch rectangle or near the start: 12 across and 9 up is a distance of 15 and still
// clicks, while exactly 20 does not.
void UDButton::releaseClick(CCTouch* pTouch) {
    if (!(m_moved && !m_allowTouchMove)) {
        bool click = containsTouch(pTouch) ||
                     pTouch->getStartLocation().getDistance(pTouch->getLocation()) < kClickAllowance;
        if (click) {
            // Set before the callback, so the cool-down already counts while the callback runs.
            if (m_coldTime > 0) m_lastClickTime = Global::getSystemTime();
            // The callback may close the window that holds this button.
            retain();
            if (m_target) {
                // The click function takes precedence; the menu handler is called only when there
                // is none.
                if (m_clickFunc) {
                    (m_target->*m_clickFunc)();
                } else if (m_menuHandler) {
                    (m_target->*m_menuHandler)(this);
                }
            }
            showNormalImage();
            // This may destroy the button, so no member may be used after it.
            release();
            return;
        }
    }
    showNormalImage();
}

// The feedback comes first because the click callback may lead to the button's destruction.
void UDButton::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    releaseFeedback(m_zoomDelta);
    releaseClick(pTouch);
}

void UDButton::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent) {
    releaseFeedback(m_zoomDelta);
    showNormalImage();
}

void UDButton::showNormalImage() {
    if (m_hightImage && m_normalImage) setDisplayFrame(m_normalImage);
}

void UDButton::highlightOff() {
    if (m_hightlightWhenTouch && !m_gray) setHightlight(this, false);
}

void UDButton::zoomEnd() {
    highlightOff();
}

// The new frame is retained before the old one is released. Null clears the image.
void UDButton::setNormalImage(CCSpriteFrame* frame) {
    if (frame == m_normalImage) return;
    CC_SAFE_RETAIN(frame);
    CC_SAFE_RELEASE(m_normalImage);
    m_normalImage = frame;
}

void UDButton::setHightImage(CCSpriteFrame* frame) {
    if (frame == m_hightImage) return;
    CC_SAFE_RETAIN(frame);
    CC_SAFE_RELEASE(m_hightImage);
    m_hightImage = frame;
}

// A call that doesn't change the enabled state returns at once, so its grey arguments have no
// effect. Enabling a grey button also ungreys all its direct children, whether or not they were
// greyed along with it.
void UDButton::setEnabled(bool enabled, bool greyChildren, bool grey) {
    if (enabled == m_enabled) return;
    m_enabled = enabled;
    CCArray* children = getChildren();
    CCObject* child = nullptr;
    if (enabled) {
        if (m_gray) {
            setGray(false);
            if (children) {
                CCARRAY_FOREACH(children, child) setIsGray(static_cast<CCNode*>(child), false);
            }
        }
        return;
    }
    if (!m_gray && grey) {
        setGray(true);
        if (greyChildren && children) {
            CCARRAY_FOREACH(children, child) setIsGray(static_cast<CCNode*>(child), true);
        }
    }
}

// For a 100 by 40 button, (-10, -10, 10, 10) gives origin (-10, -10) and size 120 by 60, ten more
// on each side. The size is read now, so a later resize needs another call.
void UDButton::extendTouchRect(float x, float y, float right, float top) {
    const CCSize& size = getContentSize();
    m_touchRect = CCRect(x, y, size.width - x + right, size.height - y + top);
}

// The target is not retained by any of the three registrations, so it must outlive the button's
// touches or be replaced.
void UDButton::registerHighlightCallFunc(CCObject* target, SEL_CallFunc fn) {
    m_target = target;
    m_highlightFunc = fn;
}

void UDButton::registerCallFunc(CCObject* target, SEL_CallFunc fn) {
    m_target = target;
    m_clickFunc = fn;
}

void UDButton::registerMenuHandler(CCObject* target, SEL_MenuHandler fn) {
    m_target = target;
    m_menuHandler = fn;
}
