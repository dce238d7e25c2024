/*
 * Shows an animation on a map object only while the object is in view. Each visit compares the
 * object's bounds with the visible map area and either starts the animation or drops it with its
 * children. If the animation's files are not loaded yet, doAnimation requests them and waits under
 * the animation's id, and imagesLoadFinished starts it when that id is announced.
 */
#include "world/LandObject.h"

#include "app/Global.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "resources/CBAnimation.h"
#include "resources/ResManager.h"

USING_NS_CC;

LandObject* LandObject::create(int animationId) {
    auto* object = new LandObject();
    if (!object->init()) {
        delete object;
        return nullptr;
    }
    object->m_animationId = animationId;
    object->autorelease();
    return object;
}

LandObject::~LandObject() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CC_SAFE_RELEASE_NULL(m_animation);
}

void LandObject::visit() {
    CCNode::visit();
    if (!isRunning()) return;
    CCRect bounds = m_bounds;
    // The bounds are measured until something has a size and then kept, so content that grows or
    // an object that moves later does not change them.
    if (bounds.size.equals(CCSizeZero)) {
        CCRect content = Global::Instance()->getMaxRect(this);
        if (content.size.equals(CCSizeZero)) {
            // Nothing to measure yet: a box around the position for this frame only.
            bounds = CCRect(getPositionX() - kDefaultSize / 2, getPositionY() - kDefaultSize / 2, kDefaultSize,
                            kDefaultSize);
        } else {
            // The measured rectangle is relative to the object, so the position is added: an
            // origin of (-20, 0) at position (500, 300) becomes (480, 300).
            content.origin = content.origin + getPosition();
            m_bounds = bounds = content;
        }
    }
    if (bounds.intersectsRect(Global::Instance()->getVisibaleMapRect())) {
        // A key below 0 means that no load is awaited. An object that loses this frame's turn
        // tries again on the next visit.
        if (!m_playing && m_waitKey < 0 && !m_missing && !s_addNewAnimationInThisFrame) {
            s_addNewAnimationInThisFrame = true;
            doAnimation();
        }
    } else if (m_playing || m_waitKey >= 0) {
        dropAnimation();
    }
}

void LandObject::doAnimation() {
    ResManager* resources = ResManager::shared();
    CBAnimation* animation = resources->getNormalAnimation(m_animationId);
    if (!animation) {
        // Once for the object's life, which is the map's: the data does not change under it.
        CCLog("get landobject animation fail: %d", m_animationId);
        m_missing = true;
        return;
    }
    if (resources->isFilesAllLoadedForAnimation(animation)) {
        animation->runAnimaiton(this);
        m_playing = true;
        return;
    }
    // Held for the wait, since this object must still have the animation when the load ends.
    animation->retain();
    CC_SAFE_RELEASE(m_animation);
    m_animation = animation;
    m_waitKey = animation->getId();
    // Key and observer are in place before the load is requested, so an answer that comes at once
    // is not missed.
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(LandObject::imagesLoadFinished), ResManager::kAniLoaded, nullptr);
    resources->loadFilesForNormalAnimation(animation);
}

void LandObject::imagesLoadFinished(CCObject* object) {
    if (m_waitKey >= 0) {
        auto* key = dynamic_cast<CCInteger*>(object);
        // The notice goes out for other animations too; one with a different id is ignored and the
        // wait goes on.
        if (!key || key->getValue() != m_waitKey) return;
        m_waitKey = -1;
        if (m_animation) {
            m_animation->runAnimaiton(this);
            m_playing = true;
        }
        CC_SAFE_RELEASE_NULL(m_animation);
    }
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, ResManager::kAniLoaded);
}

void LandObject::stopWaiting() {
    m_waitKey = -1;
    CC_SAFE_RELEASE_NULL(m_animation);
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

// Clearing both m_playing and the wait key lets a later visit start the animation afresh.
void LandObject::dropAnimation() {
    stopAllActions();
    removeAllChildrenWithCleanup(true);
    stopWaiting();
    m_playing = false;
}

void LandObject::onExit() {
    // A wait dropped here starts again when the object next comes into view.
    stopWaiting();
    CCNode::onExit();
}
