#include "features/items/RandomPickupManager.h"

#include "core/ccMacros.h"

USING_NS_CC;

RandomPickupManager::RandomPickupManager() {
    m_waiting = CCArray::create();
    m_waiting->retain();
    m_reserved = CCArray::create();
    m_reserved->retain();
}

RandomPickupManager::~RandomPickupManager() {
    CC_SAFE_RELEASE(m_waiting);
    CC_SAFE_RELEASE(m_reserved);
}

void RandomPickupManager::reserveDrop(CCObject* drop) {
    if (drop) m_reserved->addObject(drop);
}

void RandomPickupManager::checkResevrdItems() {
    if (m_reserved->count() == 0) {
        CCLog("%s. %d", __FUNCTION__, __LINE__);
        return;
    }
    m_waiting->addObjectsFromArray(m_reserved);
    m_reserved->removeAllObjects();
}

void RandomPickupManager::addRandomPickupTip(CCObject* drop) {
    if (drop && !m_waiting->containsObject(drop)) m_waiting->addObject(drop);
}

void RandomPickupManager::removeTipByDropItem(CCObject* drop) {
    if (!drop) return;
    m_waiting->removeObject(drop);
    m_reserved->removeObject(drop);
}
