#include "platform/WendrelSdkInterface.h"

#include <json/json.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <memory>

#include "app/Global.h"
#include "app/JsonText.h"
#include "app/Strings.h"
#include "app/TextFormat.h"
#include "gfx/CCTextureCache.h"
#include "resources/ResTextureCache.h"
#include "core/CCDirector.h"
#include "core/ccMacros.h"
#include "platform/GameJni.h"

namespace {
constexpr int kHeadSetupNewVersion = 1003;
constexpr int kHeadCallUrl = 1004;
constexpr int kHeadWebviewUrl = 1005;

// The shell reads the message with the JSON reader, so any quote or backslash stays inside its text.
std::string shellMessage(int head, const char* member, const std::string& value) {
    Json::Value message(Json::objectValue);
    message["head"] = head;
    message[member] = value;
    Json::StreamWriterBuilder styled;
    styled["indentation"] = "   ";
    return Json::writeString(styled, message);
}

std::string textMember(const Json::Value& param, const char* name, const char* fallback) {
    const Json::Value& member = param[name];
    if (member.isString()) return member.asString();
    // A number or flag the shell sent as such still names the device.
    if (member.isNumeric() || member.isBool()) return member.asString();
    return fallback;
}
}  // namespace

std::string _DeviceParam::screenSizeToStr() const {
    return std::to_string(static_cast<long long>(screenWidth)) + "*" +
           std::to_string(static_cast<long long>(screenHeight));
}

void WendrelSdkInterface::toCallUrl(const std::string& url) {
    if (url.empty()) return;
    toGetMessageJNI(shellMessage(kHeadCallUrl, "url", url).c_str());
}

void WendrelSdkInterface::toOpenWebviewUrl(const std::string& url) {
    if (url.empty()) return;
    toGetMessageJNI(shellMessage(kHeadWebviewUrl, "url", url).c_str());
}

_DeviceParam WendrelSdkInterface::GetDeviceParam() {
    const std::string text = getDeviceParamJNI();
    Json::Value param;
    if (!parseJsonText(text, param) || !param.isObject()) {
        param = Json::Value(Json::objectValue);
    }
    _DeviceParam device;
    device.deviceBrand = textMember(param, "deviceBrand", "android");
    device.deviceName = textMember(param, "deviceName", "unknown");
    device.deviceVersion = textMember(param, "deviceVersion", "unknown");
    device.deviceModel = textMember(param, "deviceModel", "unknown");
    device.deviceId = textMember(param, "deviceId", "unknown");
    device.telephonyNo = textMember(param, "telephonyNo", "unknown");
    const cocos2d::CCSize win = cocos2d::CCDirector::sharedDirector()->getWinSize();
    float scale = Global::Instance()->getDesignScale();
    if (!(scale > 0)) scale = 1;  // a zero scale would make the size infinite
    device.screenWidth = win.width / scale;
    device.screenHeight = win.height / scale;
    return device;
}

std::string WendrelSdkInterface::getDeviceInfo() {
    const _DeviceParam device = GetDeviceParam();
    return "[" + device.deviceBrand + "][" + device.deviceModel + "][" + device.deviceName + "][" +
           device.deviceVersion + "]";
}

int64_t WendrelSdkInterface::getDeviceFreeMemory() { return parseDecimal64(getDeceiveFreeMemoryJNI()); }

int64_t WendrelSdkInterface::getAppUsedMemory() { return parseDecimal64(getAppUsedMemorySizeJNI()); }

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
    const std::string text = shellMessage(kHeadSetupNewVersion, "path", packagePath);
    toGetMessageJNI(text.c_str());
    cocos2d::CCLog("send to java info = %s", text.c_str());
}

void WendrelSdkInterface::toUpdateMainLibrary(const std::string& folder) {
    cocos2d::CCLog("------- toUpdateMainLibrary copy file start ----------");
    copyGameLibraryJNI(folder, kMainLibraryName, kDownloadedLibraryName);
}

cocos2d::CCNode* WendrelSdkInterface::CreateWebViewNodeFromURL(const std::string&, const cocos2d::CCRect&, bool) {
    return nullptr;
}

cocos2d::CCPoint WendrelSdkInterface::convertWorldSpaceToScreenSpace(const cocos2d::CCPoint& point) {
    const float height = static_cast<float>(static_cast<int>(cocos2d::CCDirector::sharedDirector()->getWinSize().height));
    return cocos2d::CCPoint(point.x, height - point.y);
}

int64_t WendrelSdkInterface::getSystemMillionSecondTime() { return Global::getSystemTime(); }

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

std::string WendrelSdkInterface::getClockTime(int64_t ms) {
    constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;
    if (ms < 0) return "";
    Strings* strings = Strings::shared();
    auto text = [&](const char* key) { return strings->strForKey("clockTimeStr", key); };
    if (ms < kMinute) return fillNumbers(text("format_1"), {ms / kSecond});
    if (ms < kHour) return fillNumbers(text("format_2"), {ms / kMinute, ms % kMinute / kSecond});
    if (ms < kDay) return fillNumbers(text("format_3"), {ms / kHour, ms % kHour / kMinute, ms % kMinute / kSecond});
    return fillNumbers(text("format_4"), {ms / kDay, ms % kDay / kHour, ms % kHour / kMinute, ms % kMinute / kSecond});
}

std::string WendrelSdkInterface::getEstimateTimeStr(int64_t timestamp) {
    constexpr int64_t kMinute = 60000, kHour = 60 * kMinute, kDay = 24 * kHour, kMonth = 30 * kDay,
                      kYear = 365 * kDay;
    Strings* strings = Strings::shared();
    auto text = [&](const char* key) { return strings->strForKey("estimateTimeStr", key); };
    const int64_t now = Global::Instance()->getServerTime();
    if (now < timestamp) return fillNumbers(text("unknown"), {});
    const int64_t d = now - timestamp;
    if (d < kMinute) return fillNumbers(text("someSecBefore"), {d / 1000});
    if (d < kHour) return fillNumbers(text("someMinuteBefore"), {d / kMinute});
    if (d < kDay) return fillNumbers(text("someHoursBefore"), {d / kHour});
    if (d < kMonth) return fillNumbers(text("someDaysBefore"), {d / kDay});
    if (d < kYear) return fillNumbers(text("someMoonBefore"), {d / kMonth});
    return fillNumbers(text("someYearBefore"), {d / kYear});
}

void WendrelSdkInterface::printMemoryStatus() {
    cocos2d::CCLog("/************** print memory status **************");
    cocos2d::CCLog("--------------- CCTextureCache -----------------");
    cocos2d::CCTextureCache::sharedTextureCache()->dumpCachedTextureInfo();
    cocos2d::CCLog("--------------- ResTextureCache -----------------");
    ResTextureCache::shared()->dumpCachedTextureInfo();
    cocos2d::CCLog("[ ----- app used memory ----- ] %ld", static_cast<long>(getAppUsedMemory()));
    cocos2d::CCLog("[ ----- device free memory ----- ] %ld", static_cast<long>(getDeviceFreeMemory()));
    cocos2d::CCLog("/************** print memory end **************");
}
