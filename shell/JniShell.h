// The Java shell over real JNI: every call looks its GameJni static method up by name and
// signature, calls it inside a local frame of its own (so no local reference outlives the call)
// and clears what Java threw. A method the shell lacks gives std::nullopt (or false), and the
// caller takes the fallback, as with any other shell.
#pragma once
#include <jni.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/ShellBridge.h"

namespace shell {

class JniShell : public ShellBridge {
public:
    // The game's Java class, in the engine's Java library package.
    static constexpr const char* kGameJniClass = "wendrel/engine/lib/GameJni";
    static constexpr const char* kJavaLogicClass = "wendrel/sdk/android/framework/JavaLogic";
    static constexpr jint kJniVersion = JNI_VERSION_1_6;

    // The classes are found once, on the calling thread (the one that loaded the library, whose
    // class loader knows them), and held as global references. A class that is not there makes
    // every one of its methods count as missing.
    explicit JniShell(JavaVM* vm, const char* gameJniClass = kGameJniClass, const char* javaLogicClass = kJavaLogicClass);
    ~JniShell() override;
    JniShell(const JniShell&) = delete;
    JniShell& operator=(const JniShell&) = delete;

    bool hasGameJni() const { return m_gameJni != nullptr; }

    std::optional<std::string> getFreeStorage() override;
    std::optional<std::string> getSdcardPath() override;
    std::optional<int> getVersionCode() override;
    std::optional<bool> isNetworkOnline() override;
    std::optional<std::string> getApkPath() override;
    std::optional<std::string> getPackageName() override;
    std::optional<std::string> getDeviceParam() override;
    std::optional<std::string> getDeviceInfo() override;
    std::optional<std::string> getDeceiveFreeMemorySize() override;
    std::optional<std::string> getAppUsedMemorySize() override;
    std::optional<int> toGetSystemSecondTime() override;
    std::optional<std::string> toGetSystemMillisecond() override;
    bool toGetMessage(const std::string& json) override;
    bool copyGameLibrary(const std::string& sourcePath, const std::string& libraryName,
                         const std::string& versionName) override;
    bool restartApplication() override;
    bool addAlarmNotify(int8_t repeat, int8_t code, const std::string& message, int daysLater, int hour, int minute,
                        int8_t weekMask) override;
    bool cancleAlarmNotify(int8_t repeat, int8_t code) override;
    bool cToJavaCallBack(const std::string& json) override;

    // Voice recording and playback for the voice manager, through the four calls below.
    void startTalkRecord() override { tryStartTalkRecord(); }
    std::string endTalkRecord() override;
    void playSound(const std::string& wav) override {
        tryPlaySound(reinterpret_cast<const uint8_t*>(wav.data()), wav.size());
    }
    void stopPlay() override { tryStopPlay(); }

    // The Java calls themselves (startTalkRecord, endTalkRecord, playSound, stopPlay), false or an
    // empty optional when the shell has no such method. The recorded bytes come back as a copy.
    bool tryStartTalkRecord();
    std::optional<std::vector<uint8_t>> tryEndTalkRecord();
    bool tryPlaySound(const uint8_t* bytes, size_t size);
    bool tryStopPlay();

private:
    std::optional<std::string> callString(jclass cls, const char* name);
    jclass holdClass(JNIEnv* env, const char* name);

    JavaVM* m_vm = nullptr;
    jclass m_gameJni = nullptr;    // global reference
    jclass m_javaLogic = nullptr;  // global reference
};

}  // namespace shell
