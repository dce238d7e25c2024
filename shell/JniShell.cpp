#include "shell/JniShell.h"

#include <climits>

#include "shell/JavaText.h"

namespace shell {
namespace {

// Enough for the arguments and results of one call.
constexpr jint kLocalFrame = 8;

// One call's stay on the Java side: the calling thread's environment (attached for the call when
// it is not a Java thread), a local frame popped at the end, and whatever Java threw cleared.
class JavaCall {
public:
    explicit JavaCall(JavaVM* vm) : m_vm(vm) {
        if (!vm) return;
        const jint got = vm->GetEnv(reinterpret_cast<void**>(&m_env), JniShell::kJniVersion);
        if (got == JNI_EDETACHED) {
            if (vm->AttachCurrentThread(reinterpret_cast<void**>(&m_env), nullptr) != JNI_OK) {
                m_env = nullptr;
                return;
            }
            m_attached = true;
        } else if (got != JNI_OK) {
            m_env = nullptr;
            return;
        }
        if (m_env->PushLocalFrame(kLocalFrame) == JNI_OK) {
            m_framed = true;
        } else {
            m_env->ExceptionClear();
        }
    }
    ~JavaCall() {
        if (m_env) {
            if (m_env->ExceptionCheck()) m_env->ExceptionClear();
            if (m_framed) m_env->PopLocalFrame(nullptr);
        }
        if (m_attached) m_vm->DetachCurrentThread();
    }
    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    JNIEnv* env() const { return m_framed ? m_env : nullptr; }
    // The static method, or null (its NoSuchMethodError cleared) when the class has none.
    jmethodID method(jclass cls, const char* name, const char* signature) {
        if (!env() || !cls) return nullptr;
        jmethodID found = m_env->GetStaticMethodID(cls, name, signature);
        if (!found) m_env->ExceptionClear();
        return found;
    }
    // Whether the last call threw; the exception is cleared.
    bool threw() {
        if (!m_env->ExceptionCheck()) return false;
        m_env->ExceptionClear();
        return true;
    }
    std::optional<std::string> text(jstring value) {
        std::optional<std::string> out = utf8OfJava(m_env, value);
        if (value) m_env->DeleteLocalRef(value);
        return out;
    }
    // A new Java string, or null when Java could not make one.
    jstring string(const std::string& value) { return javaOfUtf8(m_env, value); }
    void drop(jobject local) {
        if (local) m_env->DeleteLocalRef(local);
    }

private:
    JavaVM* m_vm;
    JNIEnv* m_env = nullptr;
    bool m_attached = false;
    bool m_framed = false;
};

}  // namespace

JniShell::JniShell(JavaVM* vm, const char* gameJniClass, const char* javaLogicClass) : m_vm(vm) {
    JavaCall call(vm);
    JNIEnv* env = call.env();
    if (!env) return;
    if (gameJniClass) m_gameJni = holdClass(env, gameJniClass);
    if (javaLogicClass) m_javaLogic = holdClass(env, javaLogicClass);
}

jclass JniShell::holdClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (!local) {
        env->ExceptionClear();
        return nullptr;
    }
    auto held = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return held;
}

JniShell::~JniShell() {
    JavaCall call(m_vm);
    if (JNIEnv* env = call.env()) {
        if (m_gameJni) env->DeleteGlobalRef(m_gameJni);
        if (m_javaLogic) env->DeleteGlobalRef(m_javaLogic);
    }
}

std::optional<std::string> JniShell::callString(jclass cls, const char* name) {
    JavaCall call(m_vm);
    jmethodID method = call.method(cls, name, "()Ljava/lang/String;");
    if (!method) return std::nullopt;
    auto value = static_cast<jstring>(call.env()->CallStaticObjectMethod(cls, method));
    if (call.threw()) {
        call.drop(value);
        return std::nullopt;
    }
    return call.text(value);
}

std::optional<std::string> JniShell::getFreeStorage() { return callString(m_gameJni, "getFreeStorage"); }
std::optional<std::string> JniShell::getSdcardPath() { return callString(m_gameJni, "getSdcardPath"); }
std::optional<std::string> JniShell::getApkPath() { return callString(m_gameJni, "getApkPath"); }
std::optional<std::string> JniShell::getPackageName() { return callString(m_gameJni, "getPackageName"); }
std::optional<std::string> JniShell::getDeviceParam() { return callString(m_gameJni, "getDeviceParam"); }
std::optional<std::string> JniShell::getDeviceInfo() { return callString(m_gameJni, "getDeviceInfo"); }
std::optional<std::string> JniShell::getDeceiveFreeMemorySize() { return callString(m_gameJni, "getDeceiveFreeMemorySize"); }
std::optional<std::string> JniShell::getAppUsedMemorySize() { return callString(m_gameJni, "getAppUsedMemorySize"); }
std::optional<std::string> JniShell::toGetSystemMillisecond() { return callString(m_gameJni, "toGetSystemMillisecond"); }

std::optional<int> JniShell::getVersionCode() {
    JavaCall call(m_vm);
    jmethodID method = call.method(m_gameJni, "getVersionCode", "()I");
    if (!method) return std::nullopt;
    const jint value = call.env()->CallStaticIntMethod(m_gameJni, method);
    if (call.threw()) return std::nullopt;
    return value;
}

std::optional<int> JniShell::toGetSystemSecondTime() {
    JavaCall call(m_vm);
    jmethodID method = call.method(m_gameJni, "toGetSystemSecondTime", "()I");
    if (!method) return std::nullopt;
    const jint value = call.env()->CallStaticIntMethod(m_gameJni, method);
    if (call.threw()) return std::nullopt;
    return value;
}

std::optional<bool> JniShell::isNetworkOnline() {
    JavaCall call(m_vm);
    jmethodID method = call.method(m_gameJni, "isNetworkOnline", "()Z");
    if (!method) return std::nullopt;
    const jboolean value = call.env()->CallStaticBooleanMethod(m_gameJni, method);
    if (call.threw()) return std::nullopt;
    return value == JNI_TRUE;
}

bool JniShell::toGetMessage(const std::string& json) {
    JavaCall call(m_vm);
    jmethodID method = call.method(m_gameJni, "toGetMessage", "(Ljava/lang/String;)V");
    if (!method) return false;
    jstring text = call.string(json);
    if (!text) return false;
    call.env()->CallStaticVoidMethod(m_gameJni, method, text);
    call.drop(text);
    return !call.threw();
}

bool JniShell::copyGameLibrary(const std::string& sourcePath, const std::string& libraryName,
                               const std::string& versionName) {
    JavaCall call(m_vm);
    jmethodID method =
        call.method(m_gameJni, "copyGameLibrary", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    if (!method) return false;
    jstring source = call.string(sourcePath);
    jstring library = call.string(libraryName);
    jstring version = call.string(versionName);
    bool sent = false;
    if (source && library && version) {
        call.env()->CallStaticVoidMethod(m_gameJni, method, source, library, version);
        sent = !call.threw();
    }
    call.drop(source);
    call.drop(library);
    call.drop(version);
    return sent;
}

bool JniShell::restartApplication() {
    JavaCall call(m_vm);
    jmethodID method = call.method(m_gameJni, "restartApplication", "()V");
    if (!method) return false;
    call.env()->CallStaticVoidMethod(m_gameJni, method);
    return !call.threw();
}

bool JniShell::addAlarmNotify(int8_t repeat, int8_t code, const std::string& message, int daysLater, int hour,
                              int minute, int8_t weekMask) {
    JavaCall call(m_vm);
    jmethodID method = call.method(m_gameJni, "addAlarmNotify", "(BBLjava/lang/String;IIIB)V");
    if (!method) return false;
    jstring text = call.string(message);
    if (!text) return false;
    call.env()->CallStaticVoidMethod(m_gameJni, method, jbyte(repeat), jbyte(code), text, jint(daysLater),
                                     jint(hour), jint(minute), jbyte(weekMask));
    call.drop(text);
    return !call.threw();
}

bool JniShell::cancleAlarmNotify(int8_t repeat, int8_t code) {
    JavaCall call(m_vm);
    jmethodID method = call.method(m_gameJni, "cancleAlarmNotify", "(BB)V");
    if (!method) return false;
    call.env()->CallStaticVoidMethod(m_gameJni, method, jbyte(repeat), jbyte(code));
    return !call.threw();
}

bool JniShell::cToJavaCallBack(const std::string& json) {
    JavaCall call(m_vm);
    jmethodID method = call.method(m_javaLogic, "cToJavaCallBack", "(Ljava/lang/String;)V");
    if (!method) return false;
    jstring text = call.string(json);
    if (!text) return false;
    call.env()->CallStaticVoidMethod(m_javaLogic, method, text);
    call.drop(text);
    return !call.threw();
}

bool JniShell::tryStartTalkRecord() {
    JavaCall call(m_vm);
    jmethodID method = call.method(m_gameJni, "startTalkRecord", "()V");
    if (!method) return false;
    call.env()->CallStaticVoidMethod(m_gameJni, method);
    return !call.threw();
}

std::string JniShell::endTalkRecord() {
    const std::optional<std::vector<uint8_t>> bytes = tryEndTalkRecord();
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::optional<std::vector<uint8_t>> JniShell::tryEndTalkRecord() {
    JavaCall call(m_vm);
    jmethodID method = call.method(m_gameJni, "endTalkRecord", "()[B");
    if (!method) return std::nullopt;
    JNIEnv* env = call.env();
    auto array = static_cast<jbyteArray>(env->CallStaticObjectMethod(m_gameJni, method));
    if (call.threw() || !array) {
        call.drop(array);
        return std::nullopt;
    }
    const jsize length = env->GetArrayLength(array);
    std::vector<uint8_t> bytes(static_cast<size_t>(length > 0 ? length : 0));
    if (!bytes.empty()) env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    call.drop(array);
    if (call.threw()) return std::nullopt;
    return bytes;
}

bool JniShell::tryPlaySound(const uint8_t* bytes, size_t size) {
    if (!bytes || size < 1 || size > size_t(INT32_MAX)) return false;
    JavaCall call(m_vm);
    jmethodID method = call.method(m_gameJni, "playSound", "([B)V");
    if (!method) return false;
    JNIEnv* env = call.env();
    jbyteArray array = env->NewByteArray(static_cast<jsize>(size));
    if (!array) {
        env->ExceptionClear();
        return false;
    }
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(size), reinterpret_cast<const jbyte*>(bytes));
    env->CallStaticVoidMethod(m_gameJni, method, array);
    call.drop(array);
    return !call.threw();
}

bool JniShell::tryStopPlay() {
    JavaCall call(m_vm);
    jmethodID method = call.method(m_gameJni, "stopPlay", "()V");
    if (!method) return false;
    call.env()->CallStaticVoidMethod(m_gameJni, method);
    return !call.threw();
}

}  // namespace shell
