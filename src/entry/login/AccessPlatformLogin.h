// Proves the SDK's login to the maker's account centre ("sdkLogin"), keeps the session password
// it answers with, fetches the server list ("getServerList") and slides the server list in.
#pragma once
#include <string>

#include "app/Lifeline.h"
#include "core/CCNode.h"
#include "ext/CCHttpRequest.h"

namespace cocos2d::extension {
class CCHttpClient;
class CCHttpResponse;
}  // namespace cocos2d::extension

class AccessPlatformLogin : public cocos2d::CCNode, public virtual Lifeline {
public:
    static constexpr float kWaitSeconds = 30.f;

    static AccessPlatformLogin* create();
    // The instance; made (and kept) on first use when none exists.
    static AccessPlatformLogin* shared();
    static AccessPlatformLogin* existing() { return s_instance; }
    // Lets go of the kept instance (program end, tests).
    static void purge();

    // The "promptMsg" of the last good "sdkLogin": sent to the game server, kept in memory only,
    // never stored or logged.
    static std::string password;

    AccessPlatformLogin();
    ~AccessPlatformLogin() override;

    void openLoginView();
    void requestPlatformLogin(const std::string& userId, const std::string& token,
                              const std::string& appCode);
    void responsePlatformLogin(cocos2d::extension::CCHttpClient* client,
                               cocos2d::extension::CCHttpResponse* response);
    void requestServerList(const std::string& userId);
    // The server-list request of the player, answered to the target (either login road).
    static void sendServerListRequest(const std::string& userId, cocos2d::CCObject* target,
                                      cocos2d::extension::SEL_HttpResponse selector);
    void responseServerList(cocos2d::extension::CCHttpClient* client,
                            cocos2d::extension::CCHttpResponse* response);
    void sdkInitFaliCallback();

    // The device number the account centre and the game server are told: the device bridge's id
    // ("unknown" when the device gives none).
    static std::string deviceNo();

private:
    static AccessPlatformLogin* s_instance;
    static AccessPlatformLogin* s_kept;
};
