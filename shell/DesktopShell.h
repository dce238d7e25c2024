// The desktop stand-in of the Java shell: answers come from its settings, and every call is
// recorded so tests can see what the game asked of the device.
#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "shell/DesktopDevice.h"
#include "shell/ShellBridge.h"

namespace shell {

// The player the desktop's publisher SDK logs in. The token is a secret: never logged or recorded.
struct DesktopAccount {
    std::string userId;
    std::string token;
};

struct DesktopShellSettings {
    // An empty optional plays a shell without that method.
    std::optional<std::string> freeStorage = std::string("8589934592");
    std::optional<std::string> sdcardPath = std::string();
    std::optional<int> versionCode = 5;
    std::optional<bool> networkOnline = true;
    std::optional<std::string> apkPath = std::string("/data/app/com.wendrel.vexa-1.apk");
    std::optional<std::string> packageName = std::string("com.wendrel.vexa");
    // This machine's own values unless a test sets others.
    std::optional<std::string> deviceParam = machineDeviceParam();
    std::optional<std::string> deviceInfo = machineDeviceInfo();
    std::optional<std::string> freeMemory = machineFreeMemory();
    std::optional<std::string> appUsedMemory = processUsedMemory();
    bool hasMessageMethod = true;
    bool hasLibraryCopy = true;
    bool hasRestart = true;
    bool hasAlarms = true;
    bool hasSdkKit = true;
    // The Java side of the kit answers the kit's calls (SDK ready, login view, logout) at the next
    // runJavaSide, as the desktop program plays it; off, the kit's calls are only recorded.
    bool kitAnswers = false;
    // Without an account the SDK's login fails (code -1).
    std::optional<DesktopAccount> account;
    // The microphone: a recording is this WAV file (16-bit mono PCM at 8000 samples per second);
    // none records nothing.
    std::string voiceRecordWav;
    // The speaker: each clip played is written to this WAV file; without one it goes to the sound
    // device when soundDevice is on (the desktop program), else nowhere.
    std::string voicePlayWav;
    bool soundDevice = false;
};

struct ShellCall {
    std::string method;
    std::vector<std::string> args;
};

class DesktopShell : public ShellBridge {
public:
    DesktopShell() = default;
    explicit DesktopShell(DesktopShellSettings settings) : m_settings(std::move(settings)) {}

    // The process's own instance, the one ShellBridge::current() gives by default.
    static DesktopShell& shared();

    void setSettings(const DesktopShellSettings& settings);
    DesktopShellSettings settings() const;
    std::vector<ShellCall> calls() const;
    // Calls of one method, in order.
    std::vector<ShellCall> callsOf(const std::string& method) const;
    void clearCalls();
    // What opens the addresses of links and web views; openWithDesktop until replaced, and put
    // back by an empty opener. Tests replace it so no browser starts.
    void setLinkOpener(LinkOpener opener);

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
    bool toGetMessage(const std::string& json) override;
    bool copyGameLibrary(const std::string& sourcePath, const std::string& libraryName,
                         const std::string& versionName) override;
    bool restartApplication() override;
    bool addAlarmNotify(int8_t repeat, int8_t code, const std::string& message, int daysLater, int hour, int minute,
                        int8_t weekMask) override;
    bool cancleAlarmNotify(int8_t repeat, int8_t code) override;
    bool cToJavaCallBack(const std::string& json) override;
    void runJavaSide() override;
    void startTalkRecord() override;
    std::string endTalkRecord() override;
    void playSound(const std::string& wav) override;
    void stopPlay() override;
    // Answers waiting for runJavaSide.
    size_t pendingAnswers() const;

private:
    // A call of one of the kit's natives the Java side makes.
    struct JavaAnswer {
        bool loginResult = false;  // SetLoginReslutInfo, else javaToCCallBack
        std::string json;
    };
    void record(const char* method, std::vector<std::string> args = {});
    void answerLocked(int type, int code);

    // The free-storage question also comes from download and release workers.
    mutable std::mutex m_mutex;
    DesktopShellSettings m_settings;
    std::vector<ShellCall> m_calls;
    LinkOpener m_opener;
    std::vector<JavaAnswer> m_answers;
    bool m_recording = false;
};

}  // namespace shell
