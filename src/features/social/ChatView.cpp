#include "features/social/ChatView.h"

#include "core/CCArray.h"
#include "features/social/ChatManager.h"

USING_NS_CC;

ChatView* ChatView::openedView = nullptr;

ChatView::~ChatView() {
    if (openedView == this) openedView = nullptr;
    CC_SAFE_RELEASE(m_filtered);
}

bool ChatView::init() {
    if (!CCLayer::init()) return false;
    m_filtered = CCArray::create();
    m_filtered->retain();
    // The panel always opens on the public channels.
    ChatManager* chat = ChatManager::shared();
    chat->setCurTargetId(-1);
    chat->setChatState(kChatPublic);
    return true;
}

void ChatView::onEnter() {
    CCLayer::onEnter();
    filterMessages();
    openedView = this;
}

void ChatView::onExit() {
    if (openedView == this) openedView = nullptr;
    CCLayer::onExit();
}

void ChatView::setFilter(int channel) {
    m_filter = channel;
    filterMessages();
}

void ChatView::filterMessages() {
    m_filtered->removeAllObjects();
    CCArray* saved = ChatManager::shared()->getSavedMessages();
    for (unsigned i = 0; i < saved->count(); ++i) {
        CCNode* line = static_cast<CCNode*>(saved->objectAtIndex(i));
        if (m_filter == kAllChannels || line->getTag() == m_filter) m_filtered->addObject(line);
    }
}

void ChatView::insertMessage(int index) { filterMessages(); }
