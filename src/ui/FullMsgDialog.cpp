/*
 * Connects the layout's nodes to a modal text box, centres it and closes it. Loading assigns the
 * members first and onNodeLoaded then checks them, so setMsgInfo has an effect after that point.
 * onEnter and onExit pair the touch registration with the time on the scene.
 */
#include "ui/FullMsgDialog.h"

#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

bool FullMsgDialog::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    if (std::string(pMemberVariableName) == "close") {
        if (UDButton* button = dynamic_cast<UDButton*>(pNode)) {
            m_close = button;
            m_close->registerCallFunc(this, callfunc_selector(FullMsgDialog::closeMe));
            return true;
        }
        // A node of another type is logged and refused, which leaves m_close null for the assert
        // in onNodeLoaded to report.
        ccb::logWrongMember("close", "UDButton", pNode, __FUNCTION__, __LINE__);
        return false;
    }
    CCB_MEMBER_ASSIGN("_msgContent", UDFormatText, m_msgContent)
    return false;
}

void FullMsgDialog::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    CCAssert(m_close, "FullMsgDialog: layout member \"close\" missing");
    CCAssert(m_msgContent, "FullMsgDialog: layout member \"_msgContent\" missing");
    // The close button must be asked before the modal box, which takes every touch at this level.
    if (m_close) m_close->setTouchPriority(kTouchPriority);
}

void FullMsgDialog::setMsgInfo(const std::string& text) {
    // Empty text leaves the box as it is; it does not clear it.
    if (text.empty() || !m_msgContent) return;
    m_msgContent->setText(text, false, kTextSize);
}

void FullMsgDialog::closeMe() {
    retain();
    autorelease();  // may be running inside its own button's touch
    removeFromParentAndCleanup(true);
}

void FullMsgDialog::onEnter() {
    CCSprite::onEnter();
    // The last argument makes the dispatcher swallow claimed touches, so they do not reach
    // delegates asked later.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCNode* parent = getParent();
    CCPoint centre(win.width / 2, win.height / 2);
    // The window centre is a world position, while setPosition expects the parent's space, which
    // may be shifted or scaled.
    setPosition(parent ? parent->convertToNodeSpace(centre) : centre);
}

void FullMsgDialog::onExit() {
    // Must match the registration in onEnter, or the dispatcher would keep offering touches to a
    // box that has left the scene.
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCSprite::onExit();
}
