#include "platform/GameJni.h"

#include "core/ccMacros.h"
#include "shell/ShellBridge.h"

namespace {
constexpr const char* kMissingFreeStorage = "9223372036854775807";
}

int toGetSystemSecondTimeJNI() { return shell::ShellBridge::current().toGetSystemSecondTime().value_or(0); }

std::string toGetSystemMillisecondJNI() {
    return shell::ShellBridge::current().toGetSystemMillisecond().value_or("");
}

std::string getFreeStorageJNI() {
    return shell::ShellBridge::current().getFreeStorage().value_or(kMissingFreeStorage);
}

std::string getSdCardPathJNI() { return shell::ShellBridge::current().getSdcardPath().value_or(""); }

int getVersionCodeJNI() { return shell::ShellBridge::current().getVersionCode().value_or(0); }

bool isNetworkOnlineJNI() { return shell::ShellBridge::current().isNetworkOnline().value_or(true); }

std::string getDeviceInfoJNI() { return shell::ShellBridge::current().getDeviceInfo().value_or(""); }

std::string getDeviceParamJNI() { return shell::ShellBridge::current().getDeviceParam().value_or(""); }

std::string getDeceiveFreeMemoryJNI() {
    return shell::ShellBridge::current().getDeceiveFreeMemorySize().value_or("0");
}

std::string getAppUsedMemorySizeJNI() { return shell::ShellBridge::current().getAppUsedMemorySize().value_or("0"); }

void toGetMessageJNI(const char* json) {
    if (!json) return;
    shell::ShellBridge::current().toGetMessage(json);
}

void copyGameLibraryJNI(const std::string& sourcePath, const std::string& libraryName,
                        const std::string& versionName) {
    shell::ShellBridge::current().copyGameLibrary(sourcePath, libraryName, versionName);
}

void restartApplicationJNI() {
    cocos2d::CCLog("restartApplicationJNI");
    shell::ShellBridge::current().restartApplication();
}

std::string getApkPath() { return shell::ShellBridge::current().getApkPath().value_or(""); }

std::string getPackageNameJNI() { return shell::ShellBridge::current().getPackageName().value_or(""); }

void addLocalNotifyJNI(int8_t repeat, int8_t code, const std::string& message, int daysLater, int hour, int minute,
                       int8_t weekMask) {
    shell::ShellBridge::current().addAlarmNotify(repeat, code, message, daysLater, hour, minute, weekMask);
}

void cancleAlarmNotifyJNI(int8_t repeat, int8_t code) { shell::ShellBridge::current().cancleAlarmNotify(repeat, code); }

bool cToJavaCallBackJNI(const std::string& json) { return shell::ShellBridge::current().cToJavaCallBack(json); }

void startTalkRecordJNI() {
    cocos2d::CCLog("startTalkRecordJNI");
    shell::ShellBridge::current().startTalkRecord();
}

std::string endTalkRecordJNI() {
    cocos2d::CCLog("endTalkRecordJNI");
    std::string clip = shell::ShellBridge::current().endTalkRecord();
    cocos2d::CCLog("cstr size: %ld", static_cast<long>(clip.size()));
    return clip;
}

void playSoundJNI(const std::string& wav) {
    cocos2d::CCLog("playSoundJNI");
    if (wav.empty()) return;
    cocos2d::CCLog("wavData size: %d", static_cast<int>(wav.size()));
    shell::ShellBridge::current().playSound(wav);
}

void stopPlaySoundJNI() {
    cocos2d::CCLog("stopPlaySoundJNI");
    shell::ShellBridge::current().stopPlay();
}
