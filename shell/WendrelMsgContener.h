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

// The Java VM that loaded the natives' library (JNI_OnLoad); null before. A host builds its
// JniShell over it and installs that as the shell.
JavaVM* loadedJavaVm();

}  // namespace shell
