#include "platform/sdkkit/IWendrelPlatform.h"

#include <memory>

#include "platform/sdkkit/JniLogic.h"
#include "platform/sdkkit/KitText.h"
#include "platform/sdkkit/wdl_PlatformControl.h"
#include "shell/ShellBridge.h"

namespace sp_platform {

namespace {

std::atomic<IWendrelPlatform*> g_current{nullptr};

std::mutex g_androidMutex;
std::unique_ptr<Platform_Android> g_android;

// Saves a good answer of type `Bean` and tells the game; a missing or failed bean reports code 1.
template <class Bean, class Save>
int answer(IWendrelPlatform& platform, http_net::DATA_PACK* pack, int type, Save save) {
    const Bean* bean = pack ? dynamic_cast<const Bean*>(pack->bean.get()) : nullptr;
    int code = 1;
    std::string message;
    if (bean) {
        message = bean->getErrorMsg();
        if (bean->getErrorCode() == 0) {
            kitLog("str = " + redactSecrets(bean->toJsonString()));
            (platform.getUserInfo()->*save)(*bean);
            code = 0;
        }
    }
    platform.SendNotifyToGame(IWendrelPlatform::CreateWendrel_CallBackNotify(type, code, message));
    return code;
}

bool send(std::unique_ptr<http_net::DATA_PACK> pack) {
    return http_net::wdl_NetSystem::getSingleton()->SendPacket(std::move(pack), false);
}

std::string requestText(const http_net::DATA_PACK& pack) {
    return pack.bean ? redactSecrets(pack.bean->toJsonString()) : std::string();
}

}  // namespace

IWendrelPlatform::IWendrelPlatform() { superInit(); }

IWendrelPlatform::~IWendrelPlatform() {
    IWendrelPlatform* self = this;
    g_current.compare_exchange_strong(self, nullptr);
    wdl_UserInfo::DestroySingleton();
}

void IWendrelPlatform::superInit() {
    m_userInfo = wdl_UserInfo::GetSingleton();
    m_paying = false;
    m_hasUserCenter = false;
}

bool IWendrelPlatform::beginPayment() {
    bool idle = false;
    if (m_paying.compare_exchange_strong(idle, true)) return true;
    kitLog("a payment is under way; the new one is refused");
    return false;
}

void IWendrelPlatform::WDL_SubmitBuy() {
    std::unique_ptr<http_net::DATA_PACK> pack = m_userInfo->CreateCreateBuyPack();
    kitLog("IWendrelPlatform::WDL_SubmitBuy: " + requestText(*pack));
    send(std::move(pack));
}

bool IWendrelPlatform::WDL_SubmitBuy(const _Wendrel_Pay_Param& pay) {
    if (!GetPlatform() || !beginPayment()) return false;
    std::unique_ptr<http_net::DATA_PACK> pack = m_userInfo->CreateCreateBuyPack(pay);
    kitLog("IWendrelPlatform::WDL_SubmitBuy_1: " + requestText(*pack));
    if (!send(std::move(pack))) {
        m_paying = false;
        return false;
    }
    return true;
}

bool IWendrelPlatform::WDL_QueryResultOrder(const std::string& orderId) {
    if (!GetPlatform()) return false;
    std::unique_ptr<http_net::DATA_PACK> pack = m_userInfo->CreateQueryResultOrderPack(orderId);
    kitLog("IWendrelPlatform::WDL_QueryResultOrder: " + requestText(*pack));
    return send(std::move(pack));
}

std::string IWendrelPlatform::getAnySDKChannelId() {
    std::lock_guard<std::mutex> lock(m_channelMutex);
    return m_channelId;
}

void IWendrelPlatform::setChannelId(const std::string& channelId) {
    std::lock_guard<std::mutex> lock(m_channelMutex);
    m_channelId = channelId;
}

void IWendrelPlatform::LoninCheck() {
    std::unique_ptr<http_net::DATA_PACK> pack = m_userInfo->CreateLoginCheckPack();
    kitLog("IWendrelPlatform::LoninCheck: " + requestText(*pack));
    send(std::move(pack));
}

void IWendrelPlatform::RespondLoninCheckHandle(http_net::DATA_PACK* pack) {
    answer<LoginCheckDataHandle>(*this, pack, WENDREL_NOTIFY_TYPE_LOGIN_RESULT, &wdl_UserInfo::SaveLoginCheckData);
}

void IWendrelPlatform::RespondCreateBuyHandle(http_net::DATA_PACK* pack) {
    int code = answer<BillingCheckDataHandle>(*this, pack, WENDREL_NOTIFY_TYPE_CREATE_ORDER,
                                              &wdl_UserInfo::SaveCreateBuyData);
    // No order, nothing to pay: the slot is free again for the player's next try.
    if (code != 0) m_paying = false;
}

void IWendrelPlatform::RespondRegistHandle(http_net::DATA_PACK* pack) {
    answer<LoginCheckDataHandle>(*this, pack, WENDREL_NOTIFY_TYPE_REGIST, &wdl_UserInfo::SaveRegistData);
}

void IWendrelPlatform::RespondReQueryBuyHandle(http_net::DATA_PACK* pack) {
    answer<QueryResultOrderHandle>(*this, pack, WENDREL_NOTIFY_TYPE_QUERY_ORDER, &wdl_UserInfo::SaveReQueryBuyData);
}

void IWendrelPlatform::setRoleInfo(const _Wendrel_Role_Info& role) {
    bool first = false;
    m_userInfo->modify([&](wdl_UserInfo::Fields& fields) {
        fields.role = role;
        first = fields.firstRoleData;
        fields.firstRoleData = false;
    });
    roleInfoCallBack(first);
}

void IWendrelPlatform::SendNotifyToGame(const _wendrel_CallBackNotifyData& data, void* user) {
    SendWendrelNotify(data, user ? user : this);
}

void IWendrelPlatform::SendPayNotifyToGame(int code, void* user) {
    m_paying = false;
    SendNotifyToGame(CreateWendrel_CallBackNotify(WENDREL_NOTIFY_TYPE_PAY_RESULT, code, "pay result"), user);
}

_wendrel_CallBackNotifyData IWendrelPlatform::CreateWendrel_CallBackNotify(int type, int code, const std::string& text) {
    _wendrel_CallBackNotifyData data;
    data.notifyType = type;
    data.notifyCode = code;
    data.message = text;
    return data;
}

std::string IWendrelPlatform::getHostDelegateByServerId(int) {
    std::string host;
    kitLog("sdk host delegate ip: " + host);
    return host;
}

void IWendrelPlatform::destroy() {
    wdl_PlatformControl* control = wdl_PlatformControl::current();
    if (control && control->platform() == this) wdl_PlatformControl::destroySingleton();
}

IWendrelPlatform* IWendrelPlatform::GetPlatform() { return g_current.load(); }

void IWendrelPlatform::SetPlatform(IWendrelPlatform* platform) { g_current.store(platform); }

Platform_Android* Platform_Android::getSingleton() {
    kitLog("---------- Platform_Android::getSingleton -----------");
    bool created = false;
    Platform_Android* platform = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_androidMutex);
        if (!g_android) {
            g_android.reset(new Platform_Android());
            created = true;
        }
        platform = g_android.get();
    }
    if (created) {
        // The shell's Java side answers through these, as a device's finds them by their names.
        shell::registerKitNatives({&jni_logic::SetLoginReslutInfo, &jni_logic::javaToCCallBack});
        AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_CP_INIT, -1);
    }
    return platform;
}

void Platform_Android::destroySingleton() {
    std::lock_guard<std::mutex> lock(g_androidMutex);
    g_android.reset();
}

void Platform_Android::WDL_LoginView() {
    kitLog(" ~~~~~~~~~~Platform_Android::WDL_LoginView()~~~~~~~~~~~~");
    AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_OPEN_LOGIN_VIEW, -1);
}

void Platform_Android::WDL_CloseLoginView() {
    AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_CLOSE_LOGIN_VIEW, -1);
}

void Platform_Android::WDL_LoginOut() { AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_LOGIN_OUT, -1); }

void Platform_Android::WDL_EnterCenter() {
    AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_OPEN_USER_CENTER, -1);
}

bool Platform_Android::WDL_SubmitBuy(const _Wendrel_Pay_Param& pay) {
    if (!getUserInfo() || !GetPlatform() || !beginPayment()) return false;
    kitLog("Platform_Android::WDL_SubmitBuy");
    getUserInfo()->setPayData(pay);
    AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_ORDERSUBMITED, -1);
    return true;
}

void Platform_Android::WDL_OpenBBS() { AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_OPEN_BBS, -1); }

void Platform_Android::WDL_OpenUserReflect() {
    AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_OPEN_REFLECT, -1);
}

void Platform_Android::gamePause() { AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_GAME_PAUSE, -1); }

void Platform_Android::gameExit() { AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_EXIT_GAME, -1); }

void Platform_Android::accountSwitch() {
    AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_ACCOUNT_SWITCH, -1);
}

void Platform_Android::RespondLoninCheckHandle(http_net::DATA_PACK* pack) {
    kitLog("------------ RespondLoninCheckHandle -------------");
    IWendrelPlatform::RespondLoninCheckHandle(pack);
}

void Platform_Android::RespondCreateBuyHandle(http_net::DATA_PACK* pack) {
    kitLog("------------ RespondCreateBuyHandle -------------");
    IWendrelPlatform::RespondCreateBuyHandle(pack);
    // A refused order is a failure for Java too: it must not go on to pay with a stale order number.
    bool good = pack && pack->bean && pack->bean->getErrorCode() == 0;
    AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_CREATE_ORDER, good ? 0 : 1);
}

void Platform_Android::roleInfoCallBack(bool firstTime) {
    AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_ROLE_INFO, firstTime ? 0 : 1);
}

}  // namespace sp_platform
