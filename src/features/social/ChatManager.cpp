#include "features/social/ChatManager.h"

USING_NS_CC;

ChatManager::ChatManager() {
    m_privates = CCDictionary::create();
    m_privates->retain();
}

ChatManager::~ChatManager() { CC_SAFE_RELEASE(m_privates); }

void ChatManager::setPrivates(CCDictionary* privates) {
    CC_SAFE_RETAIN(privates);
    CC_SAFE_RELEASE(m_privates);
    m_privates = privates;
}
