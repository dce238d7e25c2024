// The native methods of wendrel.sdk.android.framework.JniLogic, exported under JNI's naming rule.
#include <jni.h>

#include <string>

#include "platform/sdkkit/JniLogic.h"

namespace {

// A null or unreadable text reads as empty, which every method treats as "not JSON".
std::string fromJava(JNIEnv* env, jstring text) {
    if (!env || !text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        if (env->ExceptionCheck()) env->ExceptionClear();
        return {};
    }
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

jstring toJava(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    jstring out = env->NewStringUTF(text.c_str());
    // Out of memory: Java gets null rather than a pending exception it did not expect.
    if (!out && env->ExceptionCheck()) env->ExceptionClear();
    return out;
}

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
