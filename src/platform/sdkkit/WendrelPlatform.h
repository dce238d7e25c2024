// The face of the SDK kit that the game's SDK bridge calls: forwards to the kit's current platform
// and reads the login record. One instance, no state of its own.
#pragma once
#include <map>
#include <string>

#include "platform/sdkkit/IWendrelPlatform.h"
#include "platform/sdkkit/WendrelNotify.h"
#include "platform/sdkkit/wdl_UserInfo.h"

namespace sp_platform {

// What the game's account-centre login needs of the kit's login.
struct _Wendrel_Double_Check {
    std::string appCode;
    std::string token;
    std::string userId;
    std::string reserved;
};

using WendrelSdkThreadFunction = void (*)(float dt);

class WendrelPlatform {
public:
    // The facade; the first call also starts the kit (control, transport, platform).
    static WendrelPlatform* getWendrelSDK();
    // The kit's per-frame tick; does nothing once the kit has been released.
    static WendrelSdkThreadFunction GetWendrelSdkThreadFunctionPointer();

    void SetNotifyCallBack(WendrelNotifyCallBack callback, void* user);
    // What the Java side's last SDK-initialised report said (false before one).
    bool isSdkInit() const;
    static void setSdkInit(bool initialised);

    void WDL_LoginView();
    void WDL_CloseLoginView();
    void WDL_LoginOut();
    void WDL_EnterCenter();
    bool isHaveGameCenter();
    void showToolBar();
    void hideToolBar();
    void gameExit();
    void accountSwitch();
    void destroy3rdRes();
    void realNameRegister();
    void antiAddictionQuery();
    void submitLoginGameRole(const std::map<std::string, std::string>& role);
    void setRoleInfo(const _Wendrel_Role_Info& role);
    bool WDL_SubmitBuy(const _Wendrel_Pay_Param& pay);
    bool WDL_QueryResultOrder(const std::string& orderId);
    std::string getAnySDKChannelId();

    // Asked for fresh role data before the kit hands it to Java, on a Java thread: the provider
    // must return a copy the game keeps up to date, not read the game's state itself.
    void setRoleInfoUpdateSelect(wdl_UserInfo::RoleInfoProvider provider);
    // The order number of the last good create-order answer.
    std::string getBilling();
    _Wendrel_Double_Check getDoubleCheckData();
    // The last good query-order answer: order id, trading time, money.
    _Wendrel_Query_Result getReQueryPayResultData();
    _Wendrel_Pay_Param getPayParam();
    std::string getCCId_by_ACId(const std::string& channelId);
    std::string getHostDelegateByServerId(int serverId);

private:
    WendrelPlatform() = default;
};

}  // namespace sp_platform
