/*
 * Keeps one retained effect node and reuses it for each tap instead of reading the layout again.
 * show() loads it on first use, attaches it to the current map if it has no parent and restarts
 * the sequence, whose completion callback hides it. remove() only detaches the node, so a later
 * show() can put it on another map, while purge() also gives up the reference.
 */
#include "world/TouchEffect.h"

#include "app/Global.h"
#include "world/GMapLayer.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
TouchEffect* s_effect = nullptr;  // retained for the process
}  // namespace

TouchEffect::~TouchEffect() {
    // The manager may outlive this node, so its delegate pointer is cleared before the release.
    if (m_animationManager) m_animationManager->setDelegate(nullptr);
    CC_SAFE_RELEASE(m_animationManager);
}

void TouchEffect::setAnimaitonMger(CCBAnimationManager* manager) {
    if (manager == m_animationManager) return;
    // The new manager is retained before the old one is released.
    CC_SAFE_RETAIN(manager);
    if (m_animationManager) m_animationManager->setDelegate(nullptr);
    CC_SAFE_RELEASE(m_animationManager);
    m_animationManager = manager;
    if (m_animationManager) m_animationManager->setDelegate(this);
}

void TouchEffect::completedAnimationSequenceNamed(const char* name) { setVisible(false); }

TouchEffect* TouchEffect::sharedEffect() { return s_effect; }

void TouchEffect::show(const CCPoint& p) {
    if (!s_effect) {
        registerLayoutClass<TouchEffectLoader>(kLayoutName);
        TouchEffect* effect = createFile(kLayoutName, kLayoutFolder);
        if (!effect) return;
        effect->setAnimaitonMger(dynamic_cast<CCBAnimationManager*>(effect->getUserObject()));
        effect->retain();
        s_effect = effect;
    }
    s_effect->setVisible(true);
    s_effect->stopAllActions();
    s_effect->setPosition(p);
    if (!s_effect->getParent()) {
        CCNode* map = Global::Instance()->getMap();
        if (map) map->addChild(s_effect);
    }
    if (s_effect->m_animationManager) s_effect->m_animationManager->runAnimationsForSequenceNamed(kSequence);
}

void TouchEffect::remove() {
    if (s_effect) s_effect->removeFromParentAndCleanup(true);
}

void TouchEffect::purge() {
    if (!s_effect) return;
    remove();
    TouchEffect* effect = s_effect;
    s_effect = nullptr;
    effect->release();
}
