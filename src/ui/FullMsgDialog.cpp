#include "ui/FullMsgDialog.h"

#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"
#include "gfx/CCMenu.h"
#include "gfx/CCMenuItem.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;
USING_NS_CC_EXT;

bool FullMsgDialog::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("close", CCMenuItem, m_close)
    CCB_MEMBER_ASSIGN("_msgContent", UDFormatText, m_msgContent)
    return false;
}

SEL_MenuHandler FullMsgDialog::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName) {
    if (pTarget == this && std::string(pSelectorName) == "closeMe") return menu_selector(FullMsgDialog::closeClicked);
    return nullptr;
}

void FullMsgDialog::onNodeLoaded(CCNode* pNode, CCNodeLoader* pNodeLoader) {
    CCAssert(m_close, "FullMsgDialog: layout member \"close\" missing");
    CCAssert(m_msgContent, "FullMsgDialog: layout member \"_msgContent\" missing");
    // The close button must be asked before the modal box, which takes every touch at this level.
    if (m_close) {
        if (CCMenu* menu = dynamic_cast<CCMenu*>(m_close->getParent())) menu->setTouchPriority(kTouchPriority);
    }
}

void FullMsgDialog::setMsgInfo(const std::string& text) {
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
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    CCNode* parent = getParent();
    CCPoint centre(win.width / 2, win.height / 2);
    setPosition(parent ? parent->convertToNodeSpace(centre) : centre);
}

void FullMsgDialog::onExit() {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCSprite::onExit();
}
