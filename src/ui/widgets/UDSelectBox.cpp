/*
 * Keeps a button's picture in step with an on/off state that each accepted release flips.
 * setSelected() is the one way the state changes, whether from a touch, a layout property or a
 * caller, and it redraws through showStateFrame(). Only ccTouchEnded() goes on to call the
 * button's target.
 */
#include "ui/widgets/UDSelectBox.h"

#include <string>

#include "app/Global.h"
#include "core/CCDictionary.h"
#include "ext/CCBValue.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "gfx/CCSpriteFrameCache.h"

USING_NS_CC;
USING_NS_CC_EXT;

void UDSelectBox::setSelected(bool selected) {
    // Setting the present state does nothing, not even a redraw.
    if (selected == m_selected) return;
    m_selected = selected;
    showStateFrame();
}

void UDSelectBox::showStateFrame() {
    if (CCSpriteFrame* frame =
            CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(m_selected ? kChosenFrame : kUnchosenFrame))
        setDisplayFrame(frame);
}

void UDSelectBox::onEnter() {
    UDButton::onEnter();
    // A box starts selected, and a layout makes it without a picture: unflipped, it would show nothing.
    if (!getTexture()) showStateFrame();
    setTouchRect(Global::Instance()->getMaxRect(this));
}

void UDSelectBox::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) {
    // Runs before the drag check so that a refused drag undoes the press effect too.
    releaseFeedback(m_zoomDelta);
    if (m_moved && !m_allowTouchMove) return;
    // Where the touch ends does not matter: a release flips the box.
    retain();
    // The state flips before the handler runs, so isSelected() gives it the new value. The box is
    // retained because the handler may remove it.
    setSelected(!m_selected);
    CCObject* target = m_target;
    SEL_CallFunc click = m_clickFunc;
    SEL_MenuHandler handler = m_menuHandler;
    // If both handlers are set, only the click function is called.
    if (target && click) (target->*click)();
    else if (target && handler) (target->*handler)(this);
    release();
}

bool UDSelectBox::onAssignCCBCustomProperty(CCObject* pTarget, const char* pMemberVariableName, CCBValue* pCCBValue) {
    if (!pMemberVariableName || !pCCBValue || std::string(pMemberVariableName) != "selected") return false;
    setSelected(pCCBValue->getBoolValue());
    if (CCNodeLoader* loader = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader(kLoaderName)) {
        if (CCDictionary* pending = loader->getCustomProperties()) pending->removeObjectForKey(pMemberVariableName);
    }
    return true;
}
