// The JniLogic natives as a registration table, for hosts whose class loader cannot find them by
// their exported names (a class loaded from elsewhere, an embedding JVM).
#pragma once
#include <jni.h>

namespace sp_platform::jni_logic {

// Registers all ten on the given class; false (with Java's exception cleared) when the class
// does not declare them all with the kit's signatures.
bool registerNatives(JNIEnv* env, jclass jniLogicClass);

}  // namespace sp_platform::jni_logic
