/*
 * Answers the network layer's questions and carries out its requests by passing each call on to
 * one of the game's shared objects. It holds no state of its own, so the one instance from
 * shared() can serve the connection and the message pump alike.
 */
#include "startup/GameNetworkEvents.h"

#include "app/Global.h"
#include "app/Strings.h"
#include "features/gangs/GangDynamicMenuManager.h"
#include "net/MessageUpdate.h"
#include "platform/AccountOperate.h"
#include "platform/WendrelSdkInterface.h"
#include "ui/AlertView.h"

bool GameNetworkEvents::isNetworkOnline() { return WendrelSdkInterface::isNetworkOnline(); }

bool GameNetworkEvents::hasMap() { return Global::Instance()->getMap() != nullptr; }

int64_t GameNetworkEvents::deltaTime() { return Global::Instance()->getDeltaTime(); }

void GameNetworkEvents::setDeltaTime(int64_t delta) { Global::Instance()->setDeltaTime(delta); }

bool GameNetworkEvents::checkWaitingMsgBySeqNum(int32_t seqNum) {
    return Global::Instance()->checWaitingMsgBySeqNum(seqNum);
}

void GameNetworkEvents::postNewWaitingMsgNotifi() { Global::Instance()->postNewWaitingMsgNotifi(); }

void GameNetworkEvents::showOffline(MessageUpdate* delegate) {
    // The server's function buttons belong to the lost session. No manager yet means none shown.
    if (GangDynamicMenuManager* menus = Utility::Singleton<GangDynamicMenuManager>::existing()) menus->clearAllBtns();
    // With no cancel button, a box torn down unanswered also counts as confirmed, so the delegate
    // hears the sure answer as long as it still lives.
    AlertView::Instance()->show(Strings::shared()->strForKey("offline"), static_cast<AlertViewDelegate*>(delegate), false);
}

void GameNetworkEvents::goBackLoginScene() { AccountOperate::shared()->goBackLoginScene(); }

GameNetworkEvents& GameNetworkEvents::shared() {
    static GameNetworkEvents instance;
    return instance;
}
