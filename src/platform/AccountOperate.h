// The operations that end or restart the player's session: forced off line by the server, leaving
// the game, back to role choice, back to the login view after a logout or a lost connection.
// No state of its own: the logged-in state is Global's platform user id.
#pragma once
#include <functional>
#include <string>

#include "app/Singleton.h"

// The entry screens the go-back operations lead to; the login screens fill these in when they
// are made (an unset step is skipped).
struct AccountOperateScreens {
    std::function<bool()> loginSceneExists;
    // Replaces the running scene with a fresh login scene (sequence -1).
    std::function<void()> showLoginScene;
    // Loads a login view and slides it into the login scene from the left.
    std::function<void()> slideInLoginView;
    // Drops what the ended session kept in memory (the account centre's session password).
    std::function<void()> forgetSession;
};

class AccountOperate : public once_singleton<AccountOperate> {
public:
    static constexpr const char* kOfflineNotification = "offline";
    static constexpr float kWaitSeconds = 30.f;

    // The one instance, made on first use and kept for the process.
    static AccountOperate* shared();
    static AccountOperateScreens& screens();

    static bool isLogin();
    void forciblyOffLine(const std::string& message);
    void endGame();
    void restarGame() { endGame(); }
    void requestGoBackChooseRole();
    void goBackLoginScene_1();
    void goBackLoginScene();

private:
    AccountOperate() = default;
    // Stops the hero when it walks.
    static void stopHero();
};
