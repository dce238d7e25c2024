// The native methods of wendrel.sdk.android.framework.JniLogic, exported under JNI's naming rule.
#include <jni.h>

#include <string>

#include "platform/sdkkit/JniLogic.h"
#include "platform/sdkkit/JniLogicNatives.h"
#include "shell/JavaText.h"

namespace {

// A null or unreadable text reads as empty, which every method treats as "not JSON".
std::string fromJava(JNIEnv* env, jstring text) { return shell::utf8OfJava(env, text).value_or(""); }

// Out of memory: Java gets null rather than a pending exception it did not expect.
jstring toJava(JNIEnv* env, const std::string& text) { return shell::javaOfUtf8(env, text); }

}  // namespace

namespace jni = sp_platform::jni_logic;

extern "C" {

JNIEXPORT void JNICALL Java_wendrel_sdk_android_framework_JniLogic_InitWendrelSDK(JNIEnv*, jclass) {
    jni::InitWendrelSDK();
}

JNIEXPORT jstring JNICALL Java_wendrel_sdk_android_framework_JniLogic_GetInitInfo(JNIEnv* env, jclass) {
    return toJava(env, jni::GetInitInfo());
}

JNIEXPORT jstring JNICALL Java_wendrel_sdk_android_framework_JniLogic_GetRoleInfo(JNIEnv* env, jclass) {
    return toJava(env, jni::GetRoleInfo());
}

JNIEXPORT void JNICALL Java_wendrel_sdk_android_framework_JniLogic_SetLoginCheckInfo(JNIEnv* env, jclass,
                                                                                      jstring json) {
    jni::SetLoginCheckInfo(fromJava(env, json));
}

JNIEXPORT void JNICALL Java_wendrel_sdk_android_framework_JniLogic_SetLoginReslutInfo(JNIEnv* env, jclass,
                                                                                       jstring json) {
    jni::SetLoginReslutInfo(fromJava(env, json));
}

JNIEXPORT void JNICALL Java_wendrel_sdk_android_framework_JniLogic_SetPayParam(JNIEnv* env, jclass, jstring json) {
    jni::SetPayParam(fromJava(env, json));
}

JNIEXPORT jstring JNICALL Java_wendrel_sdk_android_framework_JniLogic_GetOrderParam(JNIEnv* env, jclass) {
    return toJava(env, jni::GetOrderParam());
}

JNIEXPORT jstring JNICALL Java_wendrel_sdk_android_framework_JniLogic_GetWendrelTokenParam(JNIEnv* env, jclass) {
    return toJava(env, jni::GetWendrelTokenParam());
}

JNIEXPORT void JNICALL Java_wendrel_sdk_android_framework_JniLogic_Set3rdSdkInfo(JNIEnv* env, jclass, jstring json) {
    jni::Set3rdSdkInfo(fromJava(env, json));
}

JNIEXPORT void JNICALL Java_wendrel_sdk_android_framework_JniLogic_javaToCCallBack(JNIEnv* env, jclass,
                                                                                    jstring json) {
    jni::javaToCCallBack(fromJava(env, json));
}

}  // extern "C"

namespace sp_platform::jni_logic {

bool registerNatives(JNIEnv* env, jclass jniLogicClass) {
    if (!env || !jniLogicClass) return false;
    constexpr const char* kText = "(Ljava/lang/String;)V";
    constexpr const char* kGet = "()Ljava/lang/String;";
    const JNINativeMethod methods[] = {
        {const_cast<char*>("InitWendrelSDK"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_wendrel_sdk_android_framework_JniLogic_InitWendrelSDK)},
        {const_cast<char*>("GetInitInfo"), const_cast<char*>(kGet),
         reinterpret_cast<void*>(&Java_wendrel_sdk_android_framework_JniLogic_GetInitInfo)},
        {const_cast<char*>("GetRoleInfo"), const_cast<char*>(kGet),
         reinterpret_cast<void*>(&Java_wendrel_sdk_android_framework_JniLogic_GetRoleInfo)},
        {const_cast<char*>("SetLoginCheckInfo"), const_cast<char*>(kText),
         reinterpret_cast<void*>(&Java_wendrel_sdk_android_framework_JniLogic_SetLoginCheckInfo)},
        {const_cast<char*>("SetLoginReslutInfo"), const_cast<char*>(kText),
         reinterpret_cast<void*>(&Java_wendrel_sdk_android_framework_JniLogic_SetLoginReslutInfo)},
        {const_cast<char*>("SetPayParam"), const_cast<char*>(kText),
         reinterpret_cast<void*>(&Java_wendrel_sdk_android_framework_JniLogic_SetPayParam)},
        {const_cast<char*>("GetOrderParam"), const_cast<char*>(kGet),
         reinterpret_cast<void*>(&Java_wendrel_sdk_android_framework_JniLogic_GetOrderParam)},
        {const_cast<char*>("GetWendrelTokenParam"), const_cast<char*>(kGet),
         reinterpret_cast<void*>(&Java_wendrel_sdk_android_framework_JniLogic_GetWendrelTokenParam)},
        {const_cast<char*>("Set3rdSdkInfo"), const_cast<char*>(kText),
         reinterpret_cast<void*>(&Java_wendrel_sdk_android_framework_JniLogic_Set3rdSdkInfo)},
        {const_cast<char*>("javaToCCallBack"), const_cast<char*>(kText),
         reinterpret_cast<void*>(&Java_wendrel_sdk_android_framework_JniLogic_javaToCCallBack)},
    };
    if (env->RegisterNatives(jniLogicClass, methods, sizeof methods / sizeof methods[0]) == JNI_OK) return true;
    if (env->ExceptionCheck()) env->ExceptionClear();
    return false;
}

}  // namespace sp_platform::jni_logic
