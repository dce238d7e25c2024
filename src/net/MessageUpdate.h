#pragma once

#include "core/CCNode.h"
#include "app/AlertMsg.h"

// The per-frame pump and the in-game watchdog. One instance lives for the
// process (it is not part of any scene); the connection calls reach it
// through sharedInstance().
class MessageUpdate : public cocos2d::CCNode, public AlertViewDelegate {
public:
    // Silence in the game longer than this ends in the offline alert.
    static constexpr float kOfflineSilenceSeconds = 30.0f;

    static MessageUpdate* create();
    // The live pump, or null.
    static MessageUpdate* sharedInstance();
    // disconnect_server's hook: stops the pump when there is one.
    static void stopUpdateIfRunning();

    ~MessageUpdate() override;

    bool init() override;
    void update(float dt) override;
    void restart_update();
    void stopUpdate();
    bool isPumping();
    // The offline alert's button: 0 goes back to the login scene.
    void alertViewCallback(int button);
    void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override { alertViewCallback(static_cast<int>(button)); }

private:
    void goOffline();
};
