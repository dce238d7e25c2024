#include "resources/AnimationNode.h"

#include "core/CCDictionary.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "resources/AvatarSlots.h"
#include "resources/CBAnimation.h"
#include "resources/ResManager.h"

USING_NS_CC;

namespace {

// Avatar keys start here, so an avatar node never takes a normal animation's notice.
constexpr int kLowestAvatarKey = 10000;

bool integerEquals(CCObject* object, int key, int lowest) {
    auto* value = dynamic_cast<CCInteger*>(object);
    return value && value->getValue() >= lowest && value->getValue() == key;
}

}  // namespace

// ---- AnimationNode ----

AnimationNode::AnimationNode() : m_cache(new CCDictionary()) {}

AnimationNode::~AnimationNode() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CC_SAFE_RELEASE(m_cache);
}

void AnimationNode::onEnter() {
    CCNode::onEnter();
    doAnimation();
}

void AnimationNode::onExit() {
    CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // Off the screen nobody hears "aniLoaded" for the wait any more: the next entry asks again.
    if (m_pendingKey >= 0) {
        m_pendingKey = -1;
        m_currentId = -1;
    }
    CCNode::onExit();
}

void AnimationNode::draw() {
    if (getAnimationId() != m_currentId) doAnimation();
}

void AnimationNode::observeLoads() {
    CCNotificationCenter::sharedNotificationCenter()->addObserver(this, callfuncO_selector(AnimationNode::resourceLoaded),
                                                                  kAniLoaded, nullptr);
}

void AnimationNode::stopObservingLoads() {
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kAniLoaded);
}

CBAnimation* AnimationNode::cachedAnimation(int id) const {
    return dynamic_cast<CBAnimation*>(m_cache->objectForKey(intptr_t(id)));
}

unsigned AnimationNode::cachedAnimationCount() const { return m_cache->count(); }

void AnimationNode::changeAnimation() {
    m_currentId = -1;
    m_cache->removeAllObjects();
    doAnimation();
}

void AnimationNode::doAnimation() {
    int id = getAnimationId();
    if (id == m_currentId) return;
    m_currentId = id;
    CBAnimation* animation = cachedAnimation(id);
    if (!animation) animation = createAnimation(id);
    if (!animation) {
        observeLoads();
        loadAnimation(id);
        return;
    }
    m_cache->setObject(animation, intptr_t(id));
    playAnimation(animation);
}

void AnimationNode::runOnSelf(CBAnimation* animation) {
    stopAllActions();
    removeAllChildrenWithCleanup(true);
    animation->runAnimaiton(this);
}

void AnimationNode::playAnimation(CBAnimation* animation) {
    if (animation) runOnSelf(animation);
}

void AnimationNode::resourceLoaded(CCObject* object) {
    if (m_pendingKey < 0) stopObservingLoads();
}

// ---- NormalAniNode ----

NormalAniNode* NormalAniNode::create(int8_t monsterType, int8_t state, int8_t direction) {
    auto* node = new NormalAniNode();
    node->m_monsterType = monsterType;
    node->m_state = state;
    node->m_direction = direction;
    node->autorelease();
    return node;
}

int NormalAniNode::getMappingFieldValue(int i) {
    switch (i) {
        case 0: return m_monsterType;
        case 1: return m_state;
        case 2: return m_direction;
        default: return 0;
    }
}

int NormalAniNode::getAnimationId() {
    CBMapping* mapping = CBAnimationManager::sharedCBAnimationMgr()->getMapping(getMappingID());
    return mapping ? mapping->getAnimationId(this) : -1;
}

CBAnimation* NormalAniNode::createAnimation(int id) { return ResManager::shared()->getNormalAnimation(id); }

void NormalAniNode::playAnimation(CBAnimation* animation) {
    if (!animation) return;
    ResManager* res = ResManager::shared();
    if (res->isFilesAllLoadedForAnimation(animation)) {
        runOnSelf(animation);
        return;
    }
    m_pendingKey = m_currentId;
    observeLoads();
    res->loadFilesForNormalAnimation(animation);
}

void NormalAniNode::resourceLoaded(CCObject* object) {
    if (m_pendingKey < 0) {
        stopObservingLoads();
        return;
    }
    if (!integerEquals(object, m_pendingKey, 0)) return;
    m_pendingKey = -1;
    stopObservingLoads();
    if (CBAnimation* animation = cachedAnimation(m_currentId)) runOnSelf(animation);
}

// ---- AvatarAniNode ----

AvatarAniNode* AvatarAniNode::create(int8_t career, int8_t sex, int8_t horse, int8_t state, int8_t direction,
                                     const std::vector<uint8_t>& parts) {
    auto* node = new AvatarAniNode();
    node->m_career = career;
    node->m_sex = sex;
    node->m_horse = horse;
    node->m_state = state;
    node->m_direction = direction;
    node->m_parts = parts;
    node->autorelease();
    return node;
}

int AvatarAniNode::getMappingFieldValue(int i) {
    switch (i) {
        case 0: return m_career;
        case 1: return m_sex;
        case 2: return m_horse;
        case 3: return m_state;
        case 4: return m_direction;
        default: return 0;
    }
}

const int8_t* AvatarAniNode::slotMap() const {
    return avatar::SlotTable::shared().slotMap(m_career, m_sex);
}

int AvatarAniNode::getAnimationId() {
    CBMapping* mapping = CBAnimationManager::sharedCBAnimationMgr()->getMapping(getMappingID());
    return mapping ? mapping->getAnimationId(this) : -1;
}

void AvatarAniNode::setAvatar(const std::vector<uint8_t>& parts) {
    m_parts = parts;
    changeAnimation();
}

CBAnimation* AvatarAniNode::createAnimation(int id) {
    const int8_t* slots = slotMap();
    if (!slots) return nullptr;
    CBAnimationManager* manager = CBAnimationManager::sharedCBAnimationMgr();
    std::vector<int> images = manager->getAllImageIdsForAvatarAnimation(id, m_parts, slots);
    ResManager* res = ResManager::shared();
    int key = res->makeAvatarKey(id, m_parts);
    if (!res->isImagesAllLoadedForAvatar(images, key)) return nullptr;
    return manager->translate(id, m_parts, slots);
}

void AvatarAniNode::loadAnimation(int id) {
    const int8_t* slots = slotMap();
    if (!slots) return;
    std::vector<int> images = CBAnimationManager::sharedCBAnimationMgr()->getAllImageIdsForAvatarAnimation(id, m_parts, slots);
    ResManager* res = ResManager::shared();
    m_pendingKey = res->makeAvatarKey(id, m_parts);
    res->loadFilesForAvatarAnimation(images, m_pendingKey);
}

void AvatarAniNode::playAnimation(CBAnimation* animation) {
    if (animation) runOnSelf(animation);
}

void AvatarAniNode::resourceLoaded(CCObject* object) {
    if (m_pendingKey < 0) {
        stopObservingLoads();
        return;
    }
    if (!integerEquals(object, m_pendingKey, kLowestAvatarKey)) return;
    m_pendingKey = -1;
    stopObservingLoads();
    const int8_t* slots = slotMap();
    if (!slots) return;
    if (CBAnimation* animation = CBAnimationManager::sharedCBAnimationMgr()->translate(m_currentId, m_parts, slots)) {
        m_cache->setObject(animation, intptr_t(m_currentId));
        playAnimation(animation);
    }
}
