// The native methods of the Java shell's GameJni class, exported under JNI's naming rule so the
// VM finds them when it loads this library, and the VM kept for the host's JniShell.
#include <jni.h>

#include <atomic>
#include <optional>
#include <string>

#include "shell/JavaText.h"
#include "shell/JniShell.h"
#include "shell/WendrelMsgContener.h"

namespace shell {
namespace {
std::atomic<JavaVM*> s_loadedVm{nullptr};

void append(JNIEnv* env, jstring json) {
    // A null text carries nothing to keep.
    if (std::optional<std::string> text = utf8OfJava(env, json)) WendrelMsgContener::addMsg(*text);
}
}  // namespace

JavaVM* loadedJavaVm() { return s_loadedVm.load(); }

}  // namespace shell

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    shell::s_loadedVm.store(vm);
    return shell::JniShell::kJniVersion;
}

JNIEXPORT void JNICALL Java_wendrel_engine_lib_GameJni_callBackLogin(JNIEnv* env, jclass, jstring json) {
    shell::append(env, json);
}

JNIEXPORT void JNICALL Java_wendrel_engine_lib_GameJni_callBackPay(JNIEnv* env, jclass, jstring json) {
    shell::append(env, json);
}

}  // extern "C"
