// The texts the Java shell pushes through GameJni.callBackLogin and callBackPay, oldest first.
// Java calls in from its own threads, so every operation takes the queue's lock.
#pragma once
#include <jni.h>

#include <cstddef>
#include <string>

namespace shell {

class WendrelMsgContener {
public:
    static void addMsg(const std::string& text);
    // The oldest text, taken off the queue; "" when there is none.
    static std::string popMsg();
    static size_t size();
};

// The Java VM that loaded the natives' library (JNI_OnLoad); null before.
JavaVM* loadedJavaVm();

class JniShell;
// The shell JNI_OnLoad built over that VM and installed as the process's shell, so every device
// answer comes from the Java side; null when no JVM loaded the library (the desktop).
JniShell* loadedJniShell();

}  // namespace shell
