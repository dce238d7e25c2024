/*
 * Shows a one-off status notice: show() loads the layout, show_name() sets the image and adds the
 * prompt to the window root, and the end of the timeline removes it.
 */
#include "ui/player_status_prompt.h"

#include "gfx/CCSprite.h"
#include "gfx/CCSpriteFrameCache.h"
#include "ui/UIHandle.h"

USING_NS_CC;
USING_NS_CC_EXT;

void player_status_prompt::show(const char* frameName) {
    registerLayoutClass<player_status_promptLoader>(kClassName);
    if (player_status_prompt* prompt = createFile(kClassName, kFolder)) prompt->show_name(frameName);
}

void player_status_prompt::show_name(const char* frameName) {
    // This class is no CCBAnimationManagerAssigner, so readLayout() does not set the delegate;
    // without this line the prompt would never hear that its timeline ended.
    if (auto* manager = dynamic_cast<CCBAnimationManager*>(getUserObject())) manager->setDelegate(this);
    CCSpriteFrame* frame =
        frameName ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName) : nullptr;
    // Returning before addChild leaves the prompt to the autorelease pool.
    if (!frame || !m_status) return;
    m_status->setDisplayFrame(frame);
    UIHandle::Instance()->addChild(this, kRootTag, kRootKind, kRootZOrder);
}

// The name is not checked: whichever sequence completes first removes the prompt.
void player_status_prompt::completedAnimationSequenceNamed(const char* name) {
    // The manager calls on from this prompt's own actions; the node must outlive the call.
    retain();
    removeFromParentAndCleanup(true);
    autorelease();
}

bool player_status_prompt::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                     CCNode* pNode) {
    CCB_MEMBER_ASSIGN("ccb_name_type_", CCSprite, m_status)
    return false;
}
