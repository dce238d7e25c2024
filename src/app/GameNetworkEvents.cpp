/*
 * Passes network-side queries and notices on to the SDK interface and to Global, keeping no state
 * here. hasMap holds while Global has a map layer set; shared() builds its instance on first use.
 */
#include "app/GameNetworkEvents.h"

#include "app/Global.h"
#include "platform/WendrelSdkInterface.h"

bool GameNetworkEvents::isNetworkOnline() { return WendrelSdkInterface::isNetworkOnline(); }

bool GameNetworkEvents::hasMap() { return Global::Instance()->getMap() != nullptr; }

bool GameNetworkEvents::checkWaitingMsgBySeqNum(int32_t seqNum) {
    return Global::Instance()->checWaitingMsgBySeqNum(seqNum);
}

void GameNetworkEvents::postNewWaitingMsgNotifi() { Global::Instance()->postNewWaitingMsgNotifi(); }

GameNetworkEvents& GameNetworkEvents::shared() {
    static GameNetworkEvents instance;
    return instance;
}
