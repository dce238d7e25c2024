#include "platform/WendrelSdkInterface.h"

#include <json/json.h>

#include <cstdint>
#include <ctime>
#include <limits>

#include "core/CCTime.h"
#include "core/ccMacros.h"
#include "platform/GameJni.h"

namespace {
constexpr int kHeadSetupNewVersion = 1003;
}

int64_t WendrelSdkInterface::parseDecimal64(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        int digit = text[i] - '0';
        if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) {
            return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

int64_t WendrelSdkInterface::getFreeStorage() { return parseDecimal64(getFreeStorageJNI()); }

std::string WendrelSdkInterface::getSdCardPath() { return getSdCardPathJNI(); }

int WendrelSdkInterface::getVersionCode() {
    cocos2d::CCLog("--------------- WendrelSdkInterface::getVersionCode -----------------");
    return getVersionCodeJNI();
}

bool WendrelSdkInterface::isNetworkOnline() { return isNetworkOnlineJNI(); }

void WendrelSdkInterface::restartApplication() {
    cocos2d::CCLog("------- restartApplication by android ----------");
    restartApplicationJNI();
}

void WendrelSdkInterface::toSetupNewVersion(const std::string& packagePath) {
    // Written by the JSON writer so a quote or backslash in the path stays inside the text.
    Json::Value message(Json::objectValue);
    message["head"] = kHeadSetupNewVersion;
    message["path"] = packagePath;
    Json::StreamWriterBuilder styled;
    styled["indentation"] = "   ";
    std::string text = Json::writeString(styled, message);
    toGetMessageJNI(text.c_str());
    cocos2d::CCLog("send to java info = %s", text.c_str());
}

void WendrelSdkInterface::toUpdateMainLibrary(const std::string& folder) {
    cocos2d::CCLog("------- toUpdateMainLibrary copy file start ----------");
    copyGameLibraryJNI(folder, kMainLibraryName, kDownloadedLibraryName);
}

int64_t WendrelSdkInterface::getSystemMillionSecondTime() {
    cocos2d::cc_timeval now{};
    cocos2d::CCTime::gettimeofdayCocos2d(&now, nullptr);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

WendrelTimeParam WendrelSdkInterface::getSystemTimeParam() {
    WendrelTimeParam param;
    param.millis = getSystemMillionSecondTime();
    std::time_t seconds = static_cast<std::time_t>(param.millis / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    param.year = local.tm_year + 1900;
    param.month = local.tm_mon + 1;
    param.day = local.tm_mday;
    param.hour = local.tm_hour;
    param.minute = local.tm_min;
    param.second = local.tm_sec;
    return param;
}

namespace {

const char* repeatName(int repeat) {
    switch (repeat) {
        case 1: return "once";
        case 2: return "every day";
        case 3: return "every week";
        default: return "";
    }
}

const char* reminderName(int code) {
    if (code >= 1 && code <= 3) return "tili_receive";
    if (code == 4 || code == 5) return "lunJian";
    switch (code) {
        case 6: return "worldBoos";
        case 7: return "7day_comeBack";
        case 8: return "30day_comeBack";
        case 100: return "tili_full";
        default: return "";
    }
}

}  // namespace

int WendrelSdkInterface::addLocalNotifyFromClock(int8_t repeat, int8_t code, const std::string& message,
                                                 int daysLater, int hour, int minute, int8_t weekMask) {
    static const char* const kDayNames[] = {"sun", "1", "2", "3", "4", "5", "6"};
    std::string rate;
    for (int bit = 0; bit < 7; ++bit) {
        if (!(weekMask & (1 << bit))) continue;
        rate += kDayNames[bit];
        if (bit != 6) rate += ", ";
    }
    cocos2d::CCLog("------ add local notify: type: %s, name: %s ------", repeatName(repeat), reminderName(code));
    if (!rate.empty()) cocos2d::CCLog("rate: %s", rate.c_str());
    if (daysLater < 1) cocos2d::CCLog("trigger day: today");
    else cocos2d::CCLog("trigger day: %d days later", daysLater);
    cocos2d::CCLog("trigger time: %d : %d : 0", hour, minute);
    cocos2d::CCLog("notify msg: %s", message.c_str());
    addLocalNotifyJNI(repeat, code, message, daysLater, hour, minute, weekMask);
    return 1;
}

void WendrelSdkInterface::addLocalNotifyFromCurData(int8_t repeat, int8_t code, const std::string& message,
                                                    int64_t seconds, int8_t weekMask) {
    cocos2d::CCLog("addLocalNotifyFromCurData triggerTime : %lld", static_cast<long long>(seconds));
    WendrelTimeParam now = getSystemTimeParam();
    cocos2d::CCLog("%d-%d-%d  %d : %d : %d", now.year, now.month, now.day, now.hour, now.minute, now.second);
    int64_t total = static_cast<int64_t>(now.hour) * 60 + now.minute + seconds / 60;
    if (total < 0) total = 0;
    int64_t days = total / 1440;
    int daysLater = days > INT32_MAX ? INT32_MAX : static_cast<int>(days);
    addLocalNotifyFromClock(repeat, code, message, daysLater, static_cast<int>((total / 60) % 24),
                            static_cast<int>(total % 60), weekMask);
}

void WendrelSdkInterface::cancleLocalNotify(int8_t repeat, int8_t code) {
    cancleAlarmNotifyJNI(repeat, code);
    cocos2d::CCLog("[WARNING] currently local notification service only for iOS and Android platform");
}
