// The Java shell as the native side sees it: the static methods of the shell's GameJni class.
// A method the shell does not have answers std::nullopt (or false), and the caller takes its own
// fallback, as a failed JNI lookup does on the device.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace shell {

// The kit's JniLogic natives the Java side calls back (every text JSON), as a host registers
// them: a device's class loader finds them by their exported names, the desktop gets them here.
struct KitNatives {
    void (*setLoginReslutInfo)(const std::string& json) = nullptr;
    void (*javaToCCallBack)(const std::string& json) = nullptr;
};
void registerKitNatives(const KitNatives& natives);
KitNatives kitNatives();

class ShellBridge {
public:
    virtual ~ShellBridge() = default;

    // Decimal texts, as the Java side hands them over.
    virtual std::optional<std::string> getFreeStorage() = 0;
    virtual std::optional<std::string> getSdcardPath() = 0;
    virtual std::optional<int> getVersionCode() = 0;
    virtual std::optional<bool> isNetworkOnline() = 0;
    virtual std::optional<std::string> getApkPath() = 0;
    virtual std::optional<std::string> getPackageName() = 0;
    // A JSON object with the members deviceBrand, deviceName, deviceVersion, deviceModel, deviceId,
    // telephonyNo (any may be missing); and a free description of the device.
    virtual std::optional<std::string> getDeviceParam() { return std::nullopt; }
    virtual std::optional<std::string> getDeviceInfo() { return std::nullopt; }
    // Decimal bytes: memory free on the device, and memory this process uses.
    virtual std::optional<std::string> getDeceiveFreeMemorySize() { return std::nullopt; }
    virtual std::optional<std::string> getAppUsedMemorySize() { return std::nullopt; }
    // The device's clock: whole seconds, and milliseconds as a decimal text.
    virtual std::optional<int> toGetSystemSecondTime() { return std::nullopt; }
    virtual std::optional<std::string> toGetSystemMillisecond() { return std::nullopt; }
    // False when the shell has no such method. The text is a JSON object whose "head" names the
    // request: 1003 install the package at "path", 1004 open "url" outside the game, 1005 open
    // "url" in a web view over it.
    virtual bool toGetMessage(const std::string& json) = 0;
    virtual bool copyGameLibrary(const std::string& sourcePath, const std::string& libraryName,
                                 const std::string& versionName) = 0;
    virtual bool restartApplication() = 0;
    // Local notifications: repeat kind, reminder code, message, days later, hour, minute, week mask.
    virtual bool addAlarmNotify(int8_t repeat, int8_t code, const std::string& message, int daysLater, int hour,
                                int minute, int8_t weekMask) = 0;
    virtual bool cancleAlarmNotify(int8_t repeat, int8_t code) = 0;
    // The SDK kit's Java side: JavaLogic.cToJavaCallBack with a {"notifyType":T,"notifyCode":C}
    // text. A shell without the kit answers false.
    virtual bool cToJavaCallBack(const std::string& json) { return false; }
    // Voice: the microphone records from startTalkRecord until endTalkRecord, which hands over the
    // clip as 16-bit mono PCM at 8000 samples per second (empty when nothing was recorded);
    // playSound plays a whole WAV byte block, stopPlay cuts it off. A shell without them records
    // nothing and plays nothing.
    virtual void startTalkRecord() {}
    virtual std::string endTalkRecord() { return {}; }
    virtual void playSound(const std::string& wav) {}
    virtual void stopPlay() {}
    // Gives the Java side's pending answers their turn; the game calls it once a frame on the main
    // thread. A device's Java side answers from its own threads, so by default nothing waits.
    virtual void runJavaSide() {}

    // The shell in use; never null (the desktop shell until another is installed).
    static ShellBridge& current();
    // nullptr puts the process's desktop shell back. The object must outlive its use.
    static void install(ShellBridge* bridge);
};

}  // namespace shell
