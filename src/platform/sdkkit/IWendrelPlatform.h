// The kit's platform: the operations the facade forwards, the answer handlers of the kit's HTTP
// requests and the notification path into the game. The Android platform turns the operations
// into notifications for the Java side of the kit.
#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "platform/sdkkit/WendrelNotify.h"
#include "platform/sdkkit/wdl_NetSystem.h"
#include "platform/sdkkit/wdl_UserInfo.h"

namespace sp_platform {

class IWendrelPlatform {
public:
    IWendrelPlatform();
    IWendrelPlatform(const IWendrelPlatform&) = delete;
    IWendrelPlatform& operator=(const IWendrelPlatform&) = delete;

    // In the order the kit's other side expects them.
    virtual void WDL_InitCpSdk() {}
    virtual void WDL_LoginView() = 0;
    virtual void WDL_CloseLoginView() = 0;
    virtual void WDL_LoginOut() = 0;
    virtual void WDL_EnterCenter() = 0;
    // Creates an order from the login record's pay parameters.
    virtual void WDL_SubmitBuy();
    // Refused (false) without a current platform or while a payment is under way.
    virtual bool WDL_SubmitBuy(const _Wendrel_Pay_Param& pay);
    virtual bool WDL_QueryResultOrder(const std::string& orderId);
    virtual void WDL_OpenBBS() {}
    virtual void WDL_OpenUserReflect() {}
    virtual void gamePause() {}
    virtual void WDL_Login(const _Wendrel_User_Info& login) {}
    virtual bool isHaveGameCenter() { return m_hasUserCenter; }
    virtual void showToolBar() {}
    virtual void hideToolBar() {}
    virtual void gameExit() {}
    virtual void accountSwitch() {}
    virtual void destroy3rdRes() {}
    virtual void realNameRegister() {}
    virtual void antiAddictionQuery() {}
    virtual void submitLoginGameRole(const std::map<std::string, std::string>& role) {}
    // The channel id the Java side reported (Set3rdSdkInfo); empty before.
    virtual std::string getAnySDKChannelId();
    virtual void LoninCheck();

    // Answer handlers, on the main thread: save a good answer into the login record (code 0), or
    // report the failure (code 1), with the service's message, as the handler's game type.
    virtual void RespondLoninCheckHandle(http_net::DATA_PACK* pack);
    virtual void RespondCreateBuyHandle(http_net::DATA_PACK* pack);
    virtual void RespondRegistHandle(http_net::DATA_PACK* pack);
    virtual void RespondReQueryBuyHandle(http_net::DATA_PACK* pack);
    virtual void roleInfoCallBack(bool firstTime) {}

    virtual ~IWendrelPlatform();

    wdl_UserInfo* getUserInfo() const { return m_userInfo; }
    void setPayState(bool paying) { m_paying = paying; }
    bool isPaying() const { return m_paying; }
    // Ends the payment under way; true when there was one.
    bool clearPayState() { return m_paying.exchange(false); }
    void setHaveUserCenter(bool has) { m_hasUserCenter = has; }
    void setChannelId(const std::string& channelId);
    // Stores the role record; the first call after the record was reset counts as the first time.
    void setRoleInfo(const _Wendrel_Role_Info& role);

    // Sends with this platform as the sender when none is given.
    void SendNotifyToGame(const _wendrel_CallBackNotifyData& data, void* user = nullptr);
    // Ends the payment under way and tells the game (type 263, "pay result").
    void SendPayNotifyToGame(int code, void* user = nullptr);
    static _wendrel_CallBackNotifyData CreateWendrel_CallBackNotify(int type, int code, const std::string& text);
    // No delegate host is configured for any server: an empty text.
    std::string getHostDelegateByServerId(int serverId);
    // Frees the kit with this platform through its control (the control owns it).
    void destroy();

    // The kit's current platform (set by the kit's control); nullptr before.
    static IWendrelPlatform* GetPlatform();
    static void SetPlatform(IWendrelPlatform* platform);

protected:
    void superInit();
    // Claims the payment slot; false when one is under way.
    bool beginPayment();

private:
    wdl_UserInfo* m_userInfo = nullptr;
    // Java threads and the main thread both touch these.
    std::atomic<bool> m_paying{false};
    std::atomic<bool> m_hasUserCenter{false};
    mutable std::mutex m_channelMutex;
    std::string m_channelId;
};

// The Android platform: every request becomes a notification for the Java side of the kit.
class Platform_Android : public IWendrelPlatform {
public:
    static Platform_Android* getSingleton();
    // Frees the singleton (with the login record); the next getSingleton starts afresh.
    static void destroySingleton();

    void WDL_LoginView() override;
    void WDL_CloseLoginView() override;
    void WDL_LoginOut() override;
    void WDL_EnterCenter() override;
    using IWendrelPlatform::WDL_SubmitBuy;
    // Stores the parameters and asks Java (258); Java answers 257, which sends the order request.
    bool WDL_SubmitBuy(const _Wendrel_Pay_Param& pay) override;
    void WDL_OpenBBS() override;
    void WDL_OpenUserReflect() override;
    void gamePause() override;
    void gameExit() override;
    void accountSwitch() override;

    void RespondLoninCheckHandle(http_net::DATA_PACK* pack) override;
    void RespondCreateBuyHandle(http_net::DATA_PACK* pack) override;
    void roleInfoCallBack(bool firstTime) override;

private:
    Platform_Android() = default;
};

}  // namespace sp_platform
