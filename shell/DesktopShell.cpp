#include "shell/DesktopShell.h"

#include <json/json.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

#include "shell/DesktopVoice.h"

namespace shell {

namespace {
std::atomic<ShellBridge*> s_installed{nullptr};
std::mutex s_nativesMutex;
KitNatives s_natives;

// The kit's Android types the desktop's Java side answers.
constexpr int kCpInit = 1;
constexpr int kOpenLoginView = 2;
constexpr int kLoginResult = 8;
constexpr int kLoginOut = 769;

// The kit's own form, {"notifyType":T,"notifyCode":C}; anything else answers nothing.
bool readNotify(const std::string& json, int& type, int& code) {
    int used = -1;
    return std::sscanf(json.c_str(), "{\"notifyType\":%d,\"notifyCode\":%d}%n", &type, &code, &used) == 2 &&
           used == static_cast<int>(json.size());
}

std::string notifyText(int type, int code) {
    return "{\"notifyType\":" + std::to_string(type) + ",\"notifyCode\":" + std::to_string(code) + "}";
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}
}  // namespace

void registerKitNatives(const KitNatives& natives) {
    std::lock_guard<std::mutex> lock(s_nativesMutex);
    s_natives = natives;
}

KitNatives kitNatives() {
    std::lock_guard<std::mutex> lock(s_nativesMutex);
    return s_natives;
}

ShellBridge& ShellBridge::current() {
    ShellBridge* installed = s_installed.load(std::memory_order_acquire);
    return installed ? *installed : DesktopShell::shared();
}

void ShellBridge::install(ShellBridge* bridge) { s_installed.store(bridge, std::memory_order_release); }

DesktopShell& DesktopShell::shared() {
    static DesktopShell instance;
    return instance;
}

void DesktopShell::setSettings(const DesktopShellSettings& settings) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settings = settings;
}

DesktopShellSettings DesktopShell::settings() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings;
}

std::vector<ShellCall> DesktopShell::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<ShellCall> DesktopShell::callsOf(const std::string& method) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ShellCall> out;
    for (const ShellCall& call : m_calls) {
        if (call.method == method) out.push_back(call);
    }
    return out;
}

void DesktopShell::clearCalls() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

void DesktopShell::record(const char* method, std::vector<std::string> args) {
    m_calls.push_back(ShellCall{method, std::move(args)});
}

std::optional<std::string> DesktopShell::getFreeStorage() {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("getFreeStorage");
    return m_settings.freeStorage;
}

std::optional<std::string> DesktopShell::getSdcardPath() {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("getSdcardPath");
    return m_settings.sdcardPath;
}

std::optional<int> DesktopShell::getVersionCode() {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("getVersionCode");
    return m_settings.versionCode;
}

std::optional<bool> DesktopShell::isNetworkOnline() {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("isNetworkOnline");
    return m_settings.networkOnline;
}

std::optional<std::string> DesktopShell::getApkPath() {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("getApkPath");
    return m_settings.apkPath;
}

std::optional<std::string> DesktopShell::getPackageName() {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("getPackageName");
    return m_settings.packageName;
}

std::optional<std::string> DesktopShell::getDeviceParam() {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("getDeviceParam");
    return m_settings.deviceParam;
}

std::optional<std::string> DesktopShell::getDeviceInfo() {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("getDeviceInfo");
    return m_settings.deviceInfo;
}

std::optional<std::string> DesktopShell::getDeceiveFreeMemorySize() {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("getDeceiveFreeMemorySize");
    return m_settings.freeMemory;
}

std::optional<std::string> DesktopShell::getAppUsedMemorySize() {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("getAppUsedMemorySize");
    return m_settings.appUsedMemory;
}

void DesktopShell::setLinkOpener(LinkOpener opener) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_opener = std::move(opener);
}

namespace {
constexpr int kHeadOpenLink = 1004;
constexpr int kHeadOpenWebView = 1005;

// The address of a link or web-view message; empty for any other text.
std::string addressToOpen(const std::string& json) {
    Json::Value message;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    bool parsed = false;
    try {
        parsed = reader->parse(json.data(), json.data() + json.size(), &message, nullptr);
    } catch (const std::exception&) {
        // jsoncpp throws, rather than failing, past its nesting limit.
    }
    if (!parsed || !message.isObject()) return {};
    const Json::Value& head = message["head"];
    const Json::Value& url = message["url"];
    if (!head.isInt() || !url.isString()) return {};
    const int kind = head.asInt();
    if (kind != kHeadOpenLink && kind != kHeadOpenWebView) return {};
    return url.asString();
}
}  // namespace

bool DesktopShell::toGetMessage(const std::string& json) {
    LinkOpener opener;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        record("toGetMessage", {json});
        if (!m_settings.hasMessageMethod) return false;
        opener = m_opener ? m_opener : LinkOpener(openWithDesktop);
    }
    // A desktop has no web view over the game: both kinds open in the browser.
    const std::string address = addressToOpen(json);
    if (!address.empty()) opener(address);
    return true;
}

bool DesktopShell::copyGameLibrary(const std::string& sourcePath, const std::string& libraryName,
                                   const std::string& versionName) {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("copyGameLibrary", {sourcePath, libraryName, versionName});
    return m_settings.hasLibraryCopy;
}

bool DesktopShell::restartApplication() {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("restartApplication");
    return m_settings.hasRestart;
}

bool DesktopShell::addAlarmNotify(int8_t repeat, int8_t code, const std::string& message, int daysLater, int hour,
                                  int minute, int8_t weekMask) {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("addAlarmNotify", {std::to_string(repeat), std::to_string(code), message, std::to_string(daysLater),
                              std::to_string(hour), std::to_string(minute), std::to_string(weekMask)});
    return m_settings.hasAlarms;
}

bool DesktopShell::cancleAlarmNotify(int8_t repeat, int8_t code) {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("cancleAlarmNotify", {std::to_string(repeat), std::to_string(code)});
    return m_settings.hasAlarms;
}

bool DesktopShell::cToJavaCallBack(const std::string& json) {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("cToJavaCallBack", {json});
    int type = 0;
    int code = 0;
    if (m_settings.hasSdkKit && m_settings.kitAnswers && readNotify(json, type, code)) {
        if (type == kCpInit) {
            answerLocked(kCpInit, 0);
        } else if (type == kOpenLoginView) {
            // The SDK's own login view takes the desktop account at once.
            if (m_settings.account) {
                m_answers.push_back(JavaAnswer{true, "{\"token\":" + jsonString(m_settings.account->token) +
                                                         ",\"userid\":" + jsonString(m_settings.account->userId) + "}"});
                answerLocked(kLoginResult, 0);
            } else {
                std::fprintf(stderr, "desktop SDK: no desktop account to log in with\n");
                answerLocked(kLoginResult, -1);
            }
        } else if (type == kLoginOut) {
            answerLocked(kLoginOut, 0);
        }
    }
    return m_settings.hasSdkKit;
}

void DesktopShell::answerLocked(int type, int code) { m_answers.push_back(JavaAnswer{false, notifyText(type, code)}); }

size_t DesktopShell::pendingAnswers() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_answers.size();
}

void DesktopShell::runJavaSide() {
    std::vector<JavaAnswer> answers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        answers.swap(m_answers);
    }
    if (answers.empty()) return;
    // Outside the lock: the natives call back into the kit, which may call the shell again.
    const KitNatives natives = kitNatives();
    for (const JavaAnswer& answer : answers) {
        auto native = answer.loginResult ? natives.setLoginReslutInfo : natives.javaToCCallBack;
        if (native) native(answer.json);
    }
}

}  // namespace shell

namespace shell {

namespace {
// A minute of 8000-sample 16-bit voice is under 1 MB; nothing a player records comes near this.
constexpr size_t kMaxRecordingFile = 16u << 20;
}  // namespace

void DesktopShell::startTalkRecord() {
    std::lock_guard<std::mutex> lock(m_mutex);
    record("startTalkRecord");
    m_recording = true;
}

std::string DesktopShell::endTalkRecord() {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        record("endTalkRecord");
        if (!std::exchange(m_recording, false)) return {};
        path = m_settings.voiceRecordWav;
    }
    if (path.empty()) return {};
    std::string wav;
    if (!readWholeFile(path, kMaxRecordingFile, wav)) {
        std::fprintf(stderr, "voice: cannot read the recording %s\n", path.c_str());
        return {};
    }
    std::string error;
    std::string pcm = pcmOfWav(wav, error);
    if (pcm.empty()) std::fprintf(stderr, "voice: %s: %s\n", path.c_str(), error.c_str());
    return pcm;
}

void DesktopShell::playSound(const std::string& wav) {
    std::string path;
    bool device = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        record("playSound", {std::to_string(wav.size())});
        path = m_settings.voicePlayWav;
        device = m_settings.soundDevice;
    }
    if (wav.empty()) return;
    if (!path.empty()) {
        if (!writeWholeFile(path, wav)) std::fprintf(stderr, "voice: cannot write %s\n", path.c_str());
        return;
    }
    if (device) playOnSoundDevice(wav);
}

void DesktopShell::stopPlay() {
    bool device = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        record("stopPlay");
        device = m_settings.soundDevice;
    }
    if (device) stopSoundDevice();
}

}  // namespace shell
