// The native methods of the Java shell's GameJni class, exported under JNI's naming rule so the
// VM finds them when it loads this library; loading also installs the JNI shell over that VM.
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
// Lives as long as the library: the VM may call in until it unloads us.
std::atomic<JniShell*> s_loadedShell{nullptr};

void append(JNIEnv* env, jstring json) {
    // A null text carries nothing to keep.
    if (std::optional<std::string> text = utf8OfJava(env, json)) WendrelMsgContener::addMsg(*text);
}
}  // namespace

JavaVM* loadedJavaVm() { return s_loadedVm.load(); }
JniShell* loadedJniShell() { return s_loadedShell.load(); }

}  // namespace shell

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    shell::s_loadedVm.store(vm);
    // Made here, on the thread that loads us: its class loader is the one that knows GameJni.
    if (!shell::s_loadedShell.load()) {
        auto* bridge = new shell::JniShell(vm);
        shell::s_loadedShell.store(bridge);
        shell::ShellBridge::install(bridge);
    }
    return shell::JniShell::kJniVersion;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    shell::JniShell* bridge = shell::s_loadedShell.exchange(nullptr);
    if (!bridge) return;
    // Only when it is still ours: a host may have installed another shell since.
    if (&shell::ShellBridge::current() == bridge) shell::ShellBridge::install(nullptr);
    delete bridge;
}

JNIEXPORT void JNICALL Java_wendrel_engine_lib_GameJni_callBackLogin(JNIEnv* env, jclass, jstring json) {
    shell::append(env, json);
}

JNIEXPORT void JNICALL Java_wendrel_engine_lib_GameJni_callBackPay(JNIEnv* env, jclass, jstring json) {
    shell::append(env, json);
}

}  // extern "C"
