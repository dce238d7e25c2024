// The device bridge: what the game asks of the device through the Java shell.
#pragma once
#include <cstdint>
#include <string>

#include "core/CCGeometry.h"

namespace cocos2d {
class CCNode;
}

struct WendrelTimeParam {
    int64_t millis = 0;  // since the epoch
    int year = 0;        // four digits
    int month = 0;       // 1-12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// What the device tells of itself; the screen size is in the device's own points.
struct _DeviceParam {
    std::string deviceBrand;
    std::string deviceName;
    std::string deviceVersion;
    std::string deviceModel;
    float screenWidth = 0;
    float screenHeight = 0;
    std::string deviceId;
    std::string telephonyNo;

    // "width*height" in whole points, as the feedback form sends it.
    std::string screenSizeToStr() const;
};

class WendrelSdkInterface {
public:
    // Name under which the shell loads the game's native library; the update copies over it.
    static constexpr const char* kMainLibraryName = "libgame.so";
    static constexpr const char* kDownloadedLibraryName = "version.so";

    // Bytes free; the largest 64-bit value when the shell cannot tell. Any thread.
    static int64_t getFreeStorage();
    static std::string getSdCardPath();
    static int getVersionCode();
    static bool isNetworkOnline();
    static void restartApplication();
    // Open an address outside the game, or in a web view over it; an empty address sends nothing.
    static void toCallUrl(const std::string& url);
    static void toOpenWebviewUrl(const std::string& url);
    // The shell's device parameters with "android"/"unknown" for what it leaves out.
    static _DeviceParam GetDeviceParam();
    // "[brand][model][name][version]".
    static std::string getDeviceInfo();
    // Bytes; 0 when the shell cannot tell.
    static int64_t getDeviceFreeMemory();
    static int64_t getAppUsedMemory();
    static void toSetupNewVersion(const std::string& packagePath);
    static void toUpdateMainLibrary(const std::string& folder);
    // A web page inside the game: none on this platform (the caller shows an alert instead).
    static cocos2d::CCNode* CreateWebViewNodeFromURL(const std::string& url, const cocos2d::CCRect& rect, bool flag);
    // From the engine's space (y upwards) to the screen's (y downwards): y becomes the window's
    // whole height minus y.
    static cocos2d::CCPoint convertWorldSpaceToScreenSpace(const cocos2d::CCPoint& point);
    static int64_t getSystemMillionSecondTime();
    static WendrelTimeParam getSystemTimeParam();

    // Local notifications through the shell; addLocalNotifyFromClock returns 1.
    static int addLocalNotifyFromClock(int8_t repeat, int8_t code, const std::string& message, int daysLater,
                                       int hour, int minute, int8_t weekMask);
    // Now plus the seconds, kept to whole minutes.
    static void addLocalNotifyFromCurData(int8_t repeat, int8_t code, const std::string& message, int64_t seconds,
                                          int8_t weekMask);
    static void cancleLocalNotify(int8_t repeat, int8_t code);

    // A duration of milliseconds as the string table's "clockTimeStr" texts say it ("" below 0).
    static std::string getClockTime(int64_t ms);
    // How long before the server's now the moment was, by the "estimateTimeStr" texts; a moment
    // after now is "unknown".
    static std::string getEstimateTimeStr(int64_t timestamp);
    // Logs the texture caches and the memory figures of the device and the app.
    static void printMemoryStatus();

    // Reads a decimal 64-bit count; text that is not one gives 0, too many digits the largest.
    static int64_t parseDecimal64(const std::string& text);
};
