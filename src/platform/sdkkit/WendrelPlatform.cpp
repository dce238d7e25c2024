/*
 * Gives the game one object through which it reaches the SDK kit. Calls that act go to whatever
 * platform IWendrelPlatform::GetPlatform() returns at that moment, and the getters for order,
 * payment and login data read a fresh snapshot of the wdl_UserInfo record. The facade keeps no
 * platform pointer, so a release between two calls turns the later one into a no-op, false or an
 * empty string. getWendrelSDK also touches the control singleton, which is what starts the kit.
 */
#include "platform/sdkkit/WendrelPlatform.h"

#include <atomic>

#include "platform/sdkkit/AnysdkChannelCenter.h"
#include "platform/sdkkit/wdl_PlatformControl.h"

namespace sp_platform {

namespace {

// Kept outside the facade so that the static setSdkInit can store a report without calling
// getWendrelSDK and thereby starting the kit. Atomic, so the report and the question may come from
// different threads.
std::atomic<bool> g_sdkInit{false};

void httpLoop(float dt) {
    // Asks current() and not getSingleton(), so a tick that arrives after the release finds
    // nothing to run instead of asking for the kit again.
    if (wdl_PlatformControl* control = wdl_PlatformControl::current()) control->HttpLoop(dt);
}

wdl_UserInfo::Fields record() { return wdl_UserInfo::GetSingleton()->snapshot(); }

// Every forwarder does nothing when the kit has no platform (released, or not started yet).
template <class Call>
void withPlatform(Call call) {
    if (IWendrelPlatform* platform = IWendrelPlatform::GetPlatform()) call(*platform);
}

}  // namespace

WendrelPlatform* WendrelPlatform::getWendrelSDK() {
    static WendrelPlatform facade;
    // Runs on each call, not just when the static facade is built; the result is dropped because
    // only the effect of asking matters here.
    wdl_PlatformControl::getSingleton();
    return &facade;
}

WendrelSdkThreadFunction WendrelPlatform::GetWendrelSdkThreadFunctionPointer() { return &httpLoop; }

void WendrelPlatform::SetNotifyCallBack(WendrelNotifyCallBack callback, void* user) {
    InitNotifyCallBack(callback, user);
}

bool WendrelPlatform::isSdkInit() const { return g_sdkInit.load(); }

void WendrelPlatform::setSdkInit(bool initialised) { g_sdkInit.store(initialised); }

void WendrelPlatform::WDL_LoginView() {
    withPlatform([](IWendrelPlatform& p) { p.WDL_LoginView(); });
}

void WendrelPlatform::WDL_CloseLoginView() {
    withPlatform([](IWendrelPlatform& p) { p.WDL_CloseLoginView(); });
}

void WendrelPlatform::WDL_LoginOut() {
    withPlatform([](IWendrelPlatform& p) { p.WDL_LoginOut(); });
}

void WendrelPlatform::WDL_EnterCenter() {
    withPlatform([](IWendrelPlatform& p) { p.WDL_EnterCenter(); });
}

bool WendrelPlatform::isHaveGameCenter() {
    IWendrelPlatform* platform = IWendrelPlatform::GetPlatform();
    // The null test comes first and short-circuits, so a missing platform reads as "no game
    // centre".
    return platform && platform->isHaveGameCenter();
}

void WendrelPlatform::showToolBar() {
    withPlatform([](IWendrelPlatform& p) { p.showToolBar(); });
}

void WendrelPlatform::hideToolBar() {
    withPlatform([](IWendrelPlatform& p) { p.hideToolBar(); });
}

void WendrelPlatform::gameExit() {
    withPlatform([](IWendrelPlatform& p) { p.gameExit(); });
}

void WendrelPlatform::accountSwitch() {
    withPlatform([](IWendrelPlatform& p) { p.accountSwitch(); });
}

void WendrelPlatform::destroy3rdRes() {
    withPlatform([](IWendrelPlatform& p) { p.destroy3rdRes(); });
}

void WendrelPlatform::realNameRegister() {
    withPlatform([](IWendrelPlatform& p) { p.realNameRegister(); });
}

void WendrelPlatform::antiAddictionQuery() {
    withPlatform([](IWendrelPlatform& p) { p.antiAddictionQuery(); });
}

void WendrelPlatform::submitLoginGameRole(const std::map<std::string, std::string>& role) {
    // Capturing role by reference is enough because withPlatform runs the lambda before it
    // returns.
    withPlatform([&](IWendrelPlatform& p) { p.submitLoginGameRole(role); });
}

void WendrelPlatform::setRoleInfo(const _Wendrel_Role_Info& role) {
    withPlatform([&](IWendrelPlatform& p) { p.setRoleInfo(role); });
}

bool WendrelPlatform::WDL_SubmitBuy(const _Wendrel_Pay_Param& pay) {
    IWendrelPlatform* platform = IWendrelPlatform::GetPlatform();
    // False means either that there is no platform or that the platform itself said no; the caller
    // cannot tell which.
    return platform && platform->WDL_SubmitBuy(pay);
}

bool WendrelPlatform::WDL_QueryResultOrder(const std::string& orderId) {
    IWendrelPlatform* platform = IWendrelPlatform::GetPlatform();
    return platform && platform->WDL_QueryResultOrder(orderId);
}

std::string WendrelPlatform::getAnySDKChannelId() {
    IWendrelPlatform* platform = IWendrelPlatform::GetPlatform();
    return platform ? platform->getAnySDKChannelId() : std::string();
}

void WendrelPlatform::setRoleInfoUpdateSelect(wdl_UserInfo::RoleInfoProvider provider) {
    wdl_UserInfo::GetSingleton()->setRoleInfoProvider(std::move(provider));
}

std::string WendrelPlatform::getBilling() { return record().token.orderNo; }

_Wendrel_Double_Check WendrelPlatform::getDoubleCheckData() {
    // One snapshot feeds all three values, so token and user id belong to the same login; separate
    // record() calls could straddle a change. The braces fill the struct by position: appCode,
    // token, userId, reserved.
    wdl_UserInfo::Fields fields = record();
    return _Wendrel_Double_Check{"MIRELO", fields.token.loginToken, fields.user.userId, fields.token.reserved};
}

_Wendrel_Query_Result WendrelPlatform::getReQueryPayResultData() { return record().query; }

_Wendrel_Pay_Param WendrelPlatform::getPayParam() { return record().pay; }

std::string WendrelPlatform::getCCId_by_ACId(const std::string& channelId) {
    return AnysdkChannelCenter::share().getCCId_by_ACId(channelId);
}

std::string WendrelPlatform::getHostDelegateByServerId(int serverId) {
    IWendrelPlatform* platform = IWendrelPlatform::GetPlatform();
    return platform ? platform->getHostDelegateByServerId(serverId) : std::string();
}

}  // namespace sp_platform
