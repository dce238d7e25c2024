#include "platform/sdkkit/IWendrelPlatform.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/sdkkit/KitText.h"

namespace sp_platform {

namespace {

std::atomic<IWendrelPlatform*> g_current{nullptr};

std::mutex g_androidMutex;
std::unique_ptr<Platform_Android> g_android;

// Saves a good answer of type `Bean` and tells the game; a missing or failed bean reports code 1.
template <class Bean, class Save>
void answer(IWendrelPlatform& platform, http_net::DATA_PACK* pack, int type, Save save) {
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
}

void IWendrelPlatform::RespondLoninCheckHandle(http_net::DATA_PACK* pack) {
    answer<LoginCheckDataHandle>(*this, pack, WENDREL_NOTIFY_TYPE_LOGIN_RESULT, &wdl_UserInfo::SaveLoginCheckData);
}

void IWendrelPlatform::RespondCreateBuyHandle(http_net::DATA_PACK* pack) {
    answer<BillingCheckDataHandle>(*this, pack, WENDREL_NOTIFY_TYPE_CREATE_ORDER, &wdl_UserInfo::SaveCreateBuyData);
}

void IWendrelPlatform::RespondRegistHandle(http_net::DATA_PACK* pack) {
    answer<LoginCheckDataHandle>(*this, pack, WENDREL_NOTIFY_TYPE_REGIST, &wdl_UserInfo::SaveRegistData);
}

void IWendrelPlatform::RespondReQueryBuyHandle(http_net::DATA_PACK* pack) {
    answer<QueryResultOrderHandle>(*this, pack, WENDREL_NOTIFY_TYPE_QUERY_ORDER, &wdl_UserInfo::SaveReQueryBuyData);
}

void IWendrelPlatform::SendNotifyToGame(const _wendrel_CallBackNotifyData& data, void* user) {
    SendWendrelNotify(data, user ? user : this);
}

_wendrel_CallBackNotifyData IWendrelPlatform::CreateWendrel_CallBackNotify(int type, int code, const std::string& text) {
    _wendrel_CallBackNotifyData data;
    data.notifyType = type;
    data.notifyCode = code;
    data.message = text;
    return data;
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
    if (created) AndroidNotifyCallBack::SendAndroidNotify(ANDROID_NOTIFY_TYPE_CP_INIT, -1);
    return platform;
}

void Platform_Android::destroySingleton() {
    std::lock_guard<std::mutex> lock(g_androidMutex);
    g_android.reset();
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

}  // namespace sp_platform
