// The kit's platform: the login record, the answer handlers of the kit's HTTP requests and the
// notification path into the game. Only what the transport needs lives here so far; the facade,
// the Java-side natives and the remaining operations come with the platform's own work.
#pragma once
#include <atomic>
#include <string>

#include "platform/sdkkit/WendrelNotify.h"
#include "platform/sdkkit/wdl_NetSystem.h"
#include "platform/sdkkit/wdl_UserInfo.h"

namespace sp_platform {

class IWendrelPlatform {
public:
    IWendrelPlatform();
    virtual ~IWendrelPlatform();
    IWendrelPlatform(const IWendrelPlatform&) = delete;
    IWendrelPlatform& operator=(const IWendrelPlatform&) = delete;

    // Answer handlers, on the main thread: save a good answer into the login record (code 0), or
    // report the failure (code 1), with the service's message, as the handler's game type.
    virtual void RespondLoninCheckHandle(http_net::DATA_PACK* pack);
    virtual void RespondCreateBuyHandle(http_net::DATA_PACK* pack);
    virtual void RespondRegistHandle(http_net::DATA_PACK* pack);
    virtual void RespondReQueryBuyHandle(http_net::DATA_PACK* pack);

    wdl_UserInfo* getUserInfo() const { return m_userInfo; }
    void setPayState(bool paying) { m_paying = paying; }
    bool isPaying() const { return m_paying; }

    // Sends with this platform as the sender when none is given.
    void SendNotifyToGame(const _wendrel_CallBackNotifyData& data, void* user = nullptr);
    static _wendrel_CallBackNotifyData CreateWendrel_CallBackNotify(int type, int code, const std::string& text);

    // The kit's current platform (set by the kit's control); nullptr before.
    static IWendrelPlatform* GetPlatform();
    static void SetPlatform(IWendrelPlatform* platform);

protected:
    void superInit();

private:
    wdl_UserInfo* m_userInfo = nullptr;
    std::atomic<bool> m_paying{false};   // set by Java threads, read on the main thread
};

// The Android platform: every request becomes a notification for the Java side of the kit.
class Platform_Android : public IWendrelPlatform {
public:
    static Platform_Android* getSingleton();
    // Frees the singleton (with the login record); the next getSingleton starts afresh.
    static void destroySingleton();

    void RespondLoninCheckHandle(http_net::DATA_PACK* pack) override;
    void RespondCreateBuyHandle(http_net::DATA_PACK* pack) override;

private:
    Platform_Android() = default;
};

}  // namespace sp_platform
