#include "platform/sdkkit/WendrelNotify.h"

#include <cstdio>
#include <mutex>

#include <json/value.h>

#include "platform/GameJni.h"
#include "platform/sdkkit/KitText.h"

namespace sp_platform {

namespace {

constexpr int kMaxGameCode = 3;
constexpr int kMaxGameType = WENDREL_NOTIFY_TYPE_ALERT_MESSAGE;

std::recursive_mutex g_notifyMutex;
WendrelNotifyCallBack g_notify = nullptr;
void* g_notifyUser = nullptr;

std::recursive_mutex g_javaMutex;
JavaCallBack g_java = nullptr;
void* g_javaUser = nullptr;

}  // namespace

void InitNotifyCallBack(WendrelNotifyCallBack callback, void* user) {
    if (!callback || !user) {
        kitLog("--- sdk Notify function init fail! ---");
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(g_notifyMutex);
        g_notify = callback;
        g_notifyUser = user;
    }
    kitLog("--- Notify function init success! ---");
}

void ClearNotifyCallBack() {
    std::lock_guard<std::recursive_mutex> lock(g_notifyMutex);
    g_notify = nullptr;
    g_notifyUser = nullptr;
}

void SendWendrelNotify(const _wendrel_CallBackNotifyData& data, void* sender) {
    if (data.notifyCode > kMaxGameCode || data.notifyType > kMaxGameType) return;
    // Held across the call so the registration cannot go away under a sender on another thread;
    // the game's callback only queues.
    std::lock_guard<std::recursive_mutex> lock(g_notifyMutex);
    if (!g_notify || !g_notifyUser) return;
    g_notify(data, sender);
}

AndroidNotifyCallBack::AndroidNotifyCallBack(const std::string& text) {
    bool ok = false;
    Json::Value value = parseJsonText(text, &ok);
    if (!ok) kitLog("------- AndroidNotifyCallBack:" + redactSecrets(text) + " error! --------");
    notifyType = readInt(value, "notifyType");
    notifyCode = readInt(value, "notifyCode");
}

std::string AndroidNotifyCallBack::toString() const {
    char buffer[1024];
    int length = std::snprintf(buffer, sizeof buffer, "{\"notifyType\":%d,\"notifyCode\":%d", notifyType, notifyCode);
    if (length < 0) return "{}";
    return std::string(buffer) + "}";
}

int AndroidNotifyCallBack::SendAndroidNotify(int type, int code) {
    std::string text = AndroidNotifyCallBack(type, code).toString();
    kitLog("SendAndroidNotify: " + text);
    std::lock_guard<std::recursive_mutex> lock(g_javaMutex);
    if (g_java) {
        g_java(text, g_javaUser);
    } else if (!cToJavaCallBackJNI(text)) {
        kitLog("cToJavaCallBack not found");
    }
    return 0;
}

void setJavaCallBack(JavaCallBack callback, void* user) {
    std::lock_guard<std::recursive_mutex> lock(g_javaMutex);
    g_java = callback;
    g_javaUser = callback ? user : nullptr;
}

}  // namespace sp_platform
