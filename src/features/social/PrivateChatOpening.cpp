// UICenter's private chat window is the chat store's: the toolkit declares the call, the chat answers it.
#include "ui/UICenter.h"

#include "features/social/ChatManager.h"
#include "features/social/ChatPrivate.h"
#include "ui/UIHandle.h"

USING_NS_CC;

void UICenter::openMessage(int playerId, std::string name, int flag) {
    UIHandle* root = UIHandle::Instance();
    root->closeViews();
    CCObject* open = ChatManager::shared()->getPrivates()->objectForKey(playerId);
    if (ChatPrivate* window = dynamic_cast<ChatPrivate*>(open)) {
        if (window->getViewState() == kChatPrivMin) window->setViewState(kChatPrivMax);
        return;
    }
    ChatPrivate* window = ChatPrivate::createFromLayout();
    if (!window) return;
    window->initTargetInfo(playerId, name, flag);
    root->addChild(window, kChatPrivateTag, UIHandle::kChildKeep, kChatPrivateZ);
    window->setViewState(kChatPrivMax);
}
