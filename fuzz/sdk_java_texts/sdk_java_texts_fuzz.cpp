// Any text from the Java side must leave the login record writing valid JSON texts back to Java,
// never crash. The first byte picks the native; the rest is its text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sdkkit/IWendrelPlatform.h"
#include "platform/sdkkit/JniLogic.h"
#include "platform/sdkkit/KitText.h"
#include "platform/sdkkit/WendrelNotify.h"

namespace {

void quiet(const std::string&, void*) {}
void noJava(const std::string&, void*) {}

// Without the kit's control: the platform exists but nothing starts the HTTP worker.
sp_platform::IWendrelPlatform* platform() {
    static sp_platform::IWendrelPlatform* android = [] {
        sp_platform::setKitPrinter(quiet, nullptr);
        sp_platform::setJavaCallBack(noJava, nullptr);
        sp_platform::IWendrelPlatform* p = sp_platform::Platform_Android::getSingleton();
        sp_platform::IWendrelPlatform::SetPlatform(p);
        return p;
    }();
    return android;
}

void mustBeJson(const std::string& text) {
    bool ok = false;
    sp_platform::parseJsonText(text, &ok);
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    platform();
    namespace jni = sp_platform::jni_logic;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 6) {
        case 0: {
            // 3 and 257 only send requests, whose building other targets cover.
            sp_platform::AndroidNotifyCallBack notify(text);
            if (notify.notifyType != sp_platform::ANDROID_NOTIFY_TYPE_LOGIN_CHECK &&
                notify.notifyType != sp_platform::ANDROID_NOTIFY_TYPE_CREATE_ORDER) {
                jni::javaToCCallBack(text);
            }
            break;
        }
        case 1: jni::Set3rdSdkInfo(text); break;
        case 2: jni::SetPayParam(text); break;
        case 3: jni::SetLoginCheckInfo(text); break;
        case 4: jni::SetLoginReslutInfo(text); break;
        default: jni::GetRoleInfo(); break;
    }
    mustBeJson(jni::GetOrderParam());
    mustBeJson(jni::GetWendrelTokenParam());
    platform()->getAnySDKChannelId();
    return 0;
}
