// What the connection and the message pump learn from the game: the device's network switch,
// whether a map is shown, and the awaited requests of the global state.
#pragma once
#include "net/NetworkEvents.h"

class GameNetworkEvents : public NetworkEvents {
public:
    bool isNetworkOnline() override;
    bool hasMap() override;
    // The global state's time delta, so the scene's clearing on leaving makes the next sync learn again.
    int64_t deltaTime() override;
    void setDeltaTime(int64_t delta) override;
    bool checkWaitingMsgBySeqNum(int32_t seqNum) override;
    void postNewWaitingMsgNotifi() override;
    // The "offline" alert, answered by the pump.
    void showOffline(MessageUpdate* delegate) override;
    // Its confirmation: back to the login view (AccountOperate).
    void goBackLoginScene() override;

    // The process's instance, installed by the launch handler.
    static GameNetworkEvents& shared();
};
