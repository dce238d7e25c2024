/*
 * Keeps one edit box alive and lends it to one delegate after another. attachForTarget loads the
 * text and opens the keyboard, keyboardWillShow lifts the bar onto the keyboard, and editBoxReturn
 * delivers the text and slides the bar away until an action takes it off its parent. The delegate
 * pointer marks whether an edit is running; it is cleared before the text is delivered, so one
 * edit is delivered once.
 */
#include "ui/widgets/InputBar.h"

#include "core/CCActionInstant.h"
#include "core/CCActionInterval.h"
#include "core/CCDirector.h"
#include "core/CCLayer.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCTexture2D.h"
#include "gfx/CCTextureCache.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
InputBar* s_bar = nullptr;

// The director may have no notification node yet; the bar needs one drawn above every scene.
CCNode* notificationNode() {
    CCDirector* director = CCDirector::sharedDirector();
    if (!director->getNotificationNode()) director->setNotificationNode(CCNode::create());
    return director->getNotificationNode();
}
}  // namespace

InputBar* InputBar::shared() {
    if (!s_bar) {
        // The reference from new is kept, not autoreleased: it holds the bar while it has no
        // parent, and purgeShared gives it back. A failed init leaves s_bar null, so the next call
        // tries again.
        auto* bar = new InputBar();
        if (!bar->initBar()) {
            delete bar;
            return nullptr;
        }
        s_bar = bar;
    }
    return s_bar;
}

InputBar* InputBar::existing() { return s_bar; }

void InputBar::purgeShared() {
    if (!s_bar) return;
    InputBar* bar = s_bar;
    // Cleared first, so existing() already answers null while the bar is torn down. The delegate
    // is dropped without getting its text.
    s_bar = nullptr;
    bar->stopAllActions();
    bar->m_inputDelegate = nullptr;
    bar->removeFromParentAndCleanup(true);
    bar->release();
}

bool InputBar::initBar() {
    CCTexture2D* white = CCTextureCache::sharedTextureCache()->whiteTexture();
    CCScale9Sprite* background =
        white ? CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame::createWithTexture(white, CCRect(0, 0, 2, 2)))
              : CCScale9Sprite::create();
    if (!background) return false;
    background->setOpacity(0);
    const float width = CCDirector::sharedDirector()->getWinSize().width;
    if (!initWithSizeAndBackgroundSprite(CCSize(width, kHeight), background)) return false;
    setAnchorPoint(CCPoint(0, 0));
    setMaxLength(kMaxLength);
    setFontColor(ccc3(0, 0, 0));
    setReturnType(kKeyboardReturnTypeDone);
    CCLayerColor* back = CCLayerColor::create(ccc4(255, 255, 255, kBackOpacity), width, kHeight);
    addChild(back, -1);
    back->setOpacity(0);
    return true;
}

void InputBar::attachForTarget(InputBarDelegate* delegate, const std::string& text, const std::string& placeHolder) {
    if (delegate == m_inputDelegate) return;
    const bool onScreen = getParent() != nullptr;
    if (onScreen && m_inputDelegate) {
        // The view being edited keeps what was typed for it.
        InputBarDelegate* previous = m_inputDelegate;
        m_inputDelegate = nullptr;
        previous->inputFinished(getText());
    }
    m_inputDelegate = delegate;
    setText(text.c_str());
    setPlaceHolder(placeHolder.c_str());
    setDelegate(this);
    if (onScreen) {
        // The bar may still be sliding away after Return; without this its pending CCRemoveSelf
        // would take it off screen in the middle of the new edit.
        stopAllActions();
    } else {
        // Anchored at its bottom left, the 60-point bar at y -100 has its top edge at -40, out of
        // view until the keyboard reports its height.
        setPosition(CCPoint(0, kOffScreenY));
        notificationNode()->addChild(this);
    }
    touchDownAction(this, CCControlEventTouchUpInside);
}

void InputBar::moveTo(const CCPoint& to, bool thenLeave) {
    CCFiniteTimeAction* move = CCMoveTo::create(kMoveSeconds, to);
    CCAction* action = thenLeave ? static_cast<CCAction*>(CCSequence::create(move, CCRemoveSelf::create(), nullptr))
                                 : static_cast<CCAction*>(move);
    action->setTag(kMoveActionTag);
    runAction(action);
}

void InputBar::keyboardWillShow(CCIMEKeyboardNotificationInfo& info) {
    // Another field's keyboard must not stop a bar that is sliding away: it would stay on screen
    // with nobody to give its text to.
    if (!getParent() || !m_inputDelegate) return;
    stopAllActions();
    // The bar's bottom edge rests on the keyboard's top: with a 300-point keyboard it covers 300
    // to 360. A duration of 0 jumps there without an action.
    const float top = info.end.size.height;
    if (info.duration > 0) {
        moveTo(CCPoint(0, top), false);
    } else if (getPosition().y != top) {
        setPosition(CCPoint(0, top));
    }
}

void InputBar::editBoxReturn(CCEditBox* editBox) {
    // Kept alive through the delegate's call, which may close windows.
    retain();
    if (InputBarDelegate* delegate = m_inputDelegate) {
        m_inputDelegate = nullptr;
        delegate->inputFinished(getText());
    }
    setText("");
    stopAllActions();
    moveTo(CCPoint(0, 0), true);
    release();
}
