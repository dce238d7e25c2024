#include <gtest/gtest.h>
#include <json/json.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "NpkWriter.h"
#include "support/StringPack.h"
#include "support/OpenedLinks.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCTime.h"
#include "gfx/CCFileUtils.h"
#include "platform/LocalNotifyManager.h"
#include "platform/WendrelSdkInterface.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "shell/DesktopShell.h"

using shell::DesktopShell;
using shell::DesktopShellSettings;

namespace {

class DeviceBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesktopShell::shared().setSettings(DesktopShellSettings());
        DesktopShell::shared().clearCalls();
    }
    void TearDown() override { DesktopShell::shared().setSettings(DesktopShellSettings()); }
    DesktopShell& shell() { return DesktopShell::shared(); }
};

}  // namespace

TEST_F(DeviceBridgeTest, AnswersFromSettingsAndFallbacksOfMissingMethods) {
    EXPECT_EQ(WendrelSdkInterface::getFreeStorage(), 8589934592LL);
    EXPECT_EQ(WendrelSdkInterface::getVersionCode(), 5);
    EXPECT_TRUE(WendrelSdkInterface::isNetworkOnline());
    EXPECT_EQ(WendrelSdkInterface::getSdCardPath(), "");

    DesktopShellSettings missing;
    missing.freeStorage = std::nullopt;
    missing.sdcardPath = std::nullopt;
    missing.versionCode = std::nullopt;
    missing.networkOnline = std::nullopt;
    shell().setSettings(missing);
    EXPECT_EQ(WendrelSdkInterface::getFreeStorage(), INT64_MAX) << "free-space checks pass";
    EXPECT_EQ(WendrelSdkInterface::getSdCardPath(), "");
    EXPECT_EQ(WendrelSdkInterface::getVersionCode(), 0);
    EXPECT_TRUE(WendrelSdkInterface::isNetworkOnline()) << "counts as online";

    DesktopShellSettings offline;
    offline.networkOnline = false;
    offline.sdcardPath = std::string("/storage/card");
    shell().setSettings(offline);
    EXPECT_FALSE(WendrelSdkInterface::isNetworkOnline());
    EXPECT_EQ(WendrelSdkInterface::getSdCardPath(), "/storage/card");
}

TEST(DeviceBridgeText, FreeStorageTextIsReadBounded) {
    struct Case {
        const char* text;
        int64_t expect;
    };
    for (const Case& c : {Case{"123", 123}, Case{" 42 bytes", 42}, Case{"", 0}, Case{"junk", 0},
                          Case{"99999999999999999999999", INT64_MAX}, Case{"-5", -5}}) {
        EXPECT_EQ(WendrelSdkInterface::parseDecimal64(c.text), c.expect) << c.text;
    }
}

TEST_F(DeviceBridgeTest, InstallLibraryReplacementAndRestartAreRecorded) {
    WendrelSdkInterface::toSetupNewVersion("/sd/new \"v2\"\\app.apk");
    WendrelSdkInterface::toUpdateMainLibrary("/root/res/");
    WendrelSdkInterface::restartApplication();
    auto calls = shell().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "toGetMessage");
    Json::Value message;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    const std::string& text = calls[0].args[0];
    ASSERT_TRUE(reader->parse(text.data(), text.data() + text.size(), &message, &errors)) << text;
    EXPECT_EQ(message["head"].asInt(), 1003);
    EXPECT_EQ(message["path"].asString(), "/sd/new \"v2\"\\app.apk") << "the path stays one JSON text";
    EXPECT_EQ(calls[1].method, "copyGameLibrary");
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"/root/res/", WendrelSdkInterface::kMainLibraryName,
                                                       "version.so"}));
    EXPECT_EQ(calls[2].method, "restartApplication");
}

TEST_F(DeviceBridgeTest, ReminderTimesFromNow) {
    struct Case {
        int hour, minute;
        int64_t seconds;
        std::string days, triggerHour, triggerMinute;
    };
    cocos2d::CCDirector::sharedDirector()->purgeDirector();
    for (const Case& c : {Case{10, 30, 7200, "0", "12", "30"}, Case{23, 30, 3600, "1", "0", "30"},
                          Case{8, 0, 7 * 86400, "7", "8", "0"}}) {
        std::tm local{};
        local.tm_year = 2026 - 1900;
        local.tm_mon = 5;
        local.tm_mday = 10;
        local.tm_hour = c.hour;
        local.tm_min = c.minute;
        local.tm_isdst = -1;
        cocos2d::CCTime::setWallClockBase(static_cast<int64_t>(std::mktime(&local)) * 1000 + 250);
        WendrelTimeParam now = WendrelSdkInterface::getSystemTimeParam();
        EXPECT_EQ(now.millis % 1000, 250);
        EXPECT_EQ(now.year, 2026);
        EXPECT_EQ(now.month, 6) << "counted from 1";
        EXPECT_EQ(now.day, 10);
        EXPECT_EQ(now.hour, c.hour);
        EXPECT_EQ(now.minute, c.minute);
        shell().clearCalls();
        WendrelSdkInterface::addLocalNotifyFromCurData(1, 100, "full", c.seconds, 0);
        auto alarms = shell().callsOf("addAlarmNotify");
        ASSERT_EQ(alarms.size(), 1u);
        EXPECT_EQ(alarms[0].args[3], c.days) << c.hour << ":" << c.minute;
        EXPECT_EQ(alarms[0].args[4], c.triggerHour) << c.hour << ":" << c.minute;
        EXPECT_EQ(alarms[0].args[5], c.triggerMinute) << c.hour << ":" << c.minute;
    }
}

TEST_F(DeviceBridgeTest, StaminaAndDefaultReminders) {
    namespace fs = std::filesystem;
    fs::path base = fs::path(CLIENT_BINARY_DIR) / "shell-tests" / "reminders";
    fs::remove_all(base);
    fs::create_directories(base / "pack");
    fs::create_directories(base / "res" / "data");
    auto entry = [](const char* name, const char* code, bool withPeriod) {
        std::string e = std::string("<key>") + name + "</key><dict><key>notifyType</key><string>2</string>" +
                        "<key>notifyCode</key><string>" + code + "</string><key>msg</key><string>" + name +
                        "</string><key>day</key><string>7</string><key>hour</key><string>20</string>" +
                        "<key>min</key><string>5</string>";
        if (withPeriod) e += "<key>period</key><string>65</string>";
        return e + "</dict>";
    };
    std::ofstream(base / "pack" / "Strings.plist")
        << "<plist><dict><key>pushLocalNotifyText</key><dict>" << entry("worldBoss", "6", true)
        << entry("lunJian_1", "4", false) << entry("comeBack_7", "7", true) << entry("tili_full", "100", true)
        << "</dict></dict></plist>";
    ASSERT_TRUE(fixtures::packFolder((base / "pack").string(), (base / "res" / "data" / "config.cmd").string(), 27,
                                     0x1010));
    cocos2d::CCFileUtils::sharedFileUtils()->setSearchPaths({(base / "res").string()});
    Strings::purgeShared();
    ResManager::purgeShared();

    LocalNotifyManager::Instance()->addDefaultLocalNotification();
    auto alarms = shell().callsOf("addAlarmNotify");
    ASSERT_EQ(alarms.size(), 2u) << "the entry without a period is not scheduled";
    EXPECT_EQ(alarms[0].args, (std::vector<std::string>{"2", "6", "worldBoss", "7", "20", "5", "65"}));
    EXPECT_EQ(alarms[1].args[2], "comeBack_7");
    EXPECT_EQ(alarms[1].args[3], "7") << "seven days from now";

    struct Case {
        int cur, max;
        size_t alarms;
    };
    for (const Case& c : {Case{95, 100, 1}, Case{100, 100, 0}, Case{120, 100, 0}}) {
        Hero* hero = Hero::makeInstance();
        hero->getInfo()->setMaxPower(c.max);
        hero->getInfo()->setCurPower(c.cur);
        shell().clearCalls();
        LocalNotifyManager::Instance()->addDynamicDefaultLocalNotification();
        EXPECT_EQ(shell().callsOf("addAlarmNotify").size(), c.alarms) << c.cur;
        Hero::clearInstance();
    }
    shell().clearCalls();
    LocalNotifyManager::Instance()->addDynamicDefaultLocalNotification();
    EXPECT_TRUE(shell().calls().empty()) << "no hero, no reminder";
    LocalNotifyManager::Instance()->cancelNotify_TiLiFull();
    EXPECT_EQ(shell().callsOf("cancleAlarmNotify").at(0).args, (std::vector<std::string>{"1", "100"}));

    Strings::purgeShared();
    ResManager::purgeShared();
    LocalNotifyManager::DestoryInstance();
}

namespace {

Json::Value parseJson(const std::string& text) {
    Json::Value value;
    std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    EXPECT_TRUE(reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) << text;
    return value;
}

std::string fileLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

TEST_F(DeviceBridgeTest, DeviceParametersTakeTheShellsMembersAndDefaultsForTheRest) {
    struct Case {
        std::optional<std::string> shellText;
        std::vector<std::string> expect;  // brand, name, version, model, id, telephone
    };
    const std::vector<std::string> defaults = {"android", "unknown", "unknown", "unknown", "unknown", "unknown"};
    const std::vector<Case> cases = {
        {std::nullopt, defaults},
        {std::string(""), defaults},
        {std::string("not json"), defaults},
        {std::string("[\"deviceId\"]"), defaults},
        {std::string(1001, '['), defaults},  // past the reader's nesting limit
        {std::string("{\"deviceBrand\":null,\"deviceId\":{}}"), defaults},
        {std::string("{\"deviceId\":\"d-1\",\"deviceModel\":\"P10\"}"),
         {"android", "unknown", "unknown", "P10", "d-1", "unknown"}},
        {std::string("{\"deviceBrand\":\"Acme\",\"deviceName\":\"n\",\"deviceVersion\":\"4.4\",\"deviceModel\":\"m\","
                     "\"deviceId\":\"i\",\"telephonyNo\":\"555\"}"),
         {"Acme", "n", "4.4", "m", "i", "555"}},
    };
    for (const Case& c : cases) {
        DesktopShellSettings settings;
        settings.deviceParam = c.shellText;
        shell().setSettings(settings);
        const _DeviceParam device = WendrelSdkInterface::GetDeviceParam();
        EXPECT_EQ((std::vector<std::string>{device.deviceBrand, device.deviceName, device.deviceVersion,
                                            device.deviceModel, device.deviceId, device.telephonyNo}),
                  c.expect)
            << c.shellText.value_or("(no method)");
    }
    EXPECT_EQ(WendrelSdkInterface::getDeviceInfo(), "[Acme][m][n][4.4]");

    _DeviceParam size;
    EXPECT_EQ(size.screenSizeToStr(), "0*0");
    size.screenWidth = 1136.7f;
    size.screenHeight = 640.2f;
    EXPECT_EQ(size.screenSizeToStr(), "1136*640");
}

TEST_F(DeviceBridgeTest, TheDesktopReportsThisMachine) {
    const Json::Value param = parseJson(*DesktopShellSettings().deviceParam);
    ASSERT_TRUE(param.isObject());
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    EXPECT_EQ(param["deviceVersion"].asString(), std::string(names.sysname) + " " + names.release);
    EXPECT_EQ(param["deviceName"].asString(), names.nodename);
    const std::string product = fileLine("/sys/devices/virtual/dmi/id/product_name");
    EXPECT_EQ(param["deviceModel"].asString(), product.empty() ? std::string(names.machine) : product);
    const std::string machineId = fileLine("/etc/machine-id");
    if (!machineId.empty()) {
        const std::string id = param["deviceId"].asString();
        EXPECT_EQ(id.size(), 16u) << id;
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        EXPECT_EQ(machineId.find(id), std::string::npos) << "the machine id itself stays on the machine";
        EXPECT_EQ(id, parseJson(shell::machineDeviceParam())["deviceId"].asString()) << "stable per machine";
    }
    EXPECT_NE(WendrelSdkInterface::GetDeviceParam().deviceModel, "unknown");
    EXPECT_GT(WendrelSdkInterface::getDeviceFreeMemory(), 0);
    EXPECT_GT(WendrelSdkInterface::getAppUsedMemory(), 1 << 20) << "an asan test program holds more than 1 MB";

    DesktopShellSettings missing;
    missing.freeMemory = std::nullopt;
    missing.appUsedMemory = std::nullopt;
    shell().setSettings(missing);
    EXPECT_EQ(WendrelSdkInterface::getDeviceFreeMemory(), 0);
    EXPECT_EQ(WendrelSdkInterface::getAppUsedMemory(), 0);
}

TEST_F(DeviceBridgeTest, LinksAndWebViewsGoToTheShellAndTheDesktopOpensThem) {
    testpeer::OpenedLinks opened;
    WendrelSdkInterface::toCallUrl("");
    WendrelSdkInterface::toOpenWebviewUrl("");
    EXPECT_TRUE(shell().callsOf("toGetMessage").empty()) << "an empty address sends nothing";

    const std::string odd = "https://notes.example/a?b=\"c\"&d=\\e";
    WendrelSdkInterface::toCallUrl("http://example.org/x");
    WendrelSdkInterface::toOpenWebviewUrl(odd);
    WendrelSdkInterface::toSetupNewVersion("http://not-a-link/app.apk");
    const auto sent = shell().callsOf("toGetMessage");
    ASSERT_EQ(sent.size(), 3u);
    const Json::Value link = parseJson(sent[0].args[0]);
    EXPECT_EQ(link["head"].asInt(), 1004);
    EXPECT_EQ(link["url"].asString(), "http://example.org/x");
    EXPECT_NE(sent[0].args[0].find('\n'), std::string::npos) << "the styled, multi-line form";
    const Json::Value web = parseJson(sent[1].args[0]);
    EXPECT_EQ(web["head"].asInt(), 1005);
    EXPECT_EQ(web["url"].asString(), odd);
    EXPECT_EQ(opened.urls(), (std::vector<std::string>{"http://example.org/x", odd})) << "an install opens nothing";

    DesktopShellSettings noMethod;
    noMethod.hasMessageMethod = false;
    shell().setSettings(noMethod);
    WendrelSdkInterface::toCallUrl("http://example.org/y");
    EXPECT_EQ(opened.urls().size(), 2u);
    shell().setSettings(DesktopShellSettings());
    // Texts the game never sends still must not open anything; nesting past the reader's limit too.
    const std::string deep(1001, '[');
    for (const char* text : {"{\"head\":\"1004\",\"url\":\"http://a\"}", "{\"head\":1004,\"url\":7}", "{\"head\":1004}",
                             "[1004]", "{", "", deep.c_str()}) {
        shell().toGetMessage(text);
    }
    EXPECT_EQ(opened.urls().size(), 2u);
}

TEST_F(DeviceBridgeTest, NoWebViewNodeAndScreenPointsCountFromTheTop) {
    EXPECT_EQ(WendrelSdkInterface::CreateWebViewNodeFromURL("https://notice.example/", cocos2d::CCRect(0, 0, 400, 300), true),
              nullptr)
        << "the notice board shows its alert instead";
    cocos2d::CCEGLView* view = cocos2d::CCEGLView::sharedOpenGLView();
    const cocos2d::CCSize saved = view->getFrameSize();
    view->setFrameSize(960, 640.75f);
    ASSERT_EQ(view->getResolutionPolicy(), cocos2d::kResolutionUnKnown);
    struct Case {
        float x, y, screenY;
    };
    for (const Case& c : {Case{12.5f, 100.25f, 539.75f}, Case{0, 0, 640}, Case{-3, 640, 0}, Case{960, 700, -60}}) {
        const cocos2d::CCPoint screen = WendrelSdkInterface::convertWorldSpaceToScreenSpace(cocos2d::CCPoint(c.x, c.y));
        EXPECT_FLOAT_EQ(screen.x, c.x) << c.y;
        EXPECT_FLOAT_EQ(screen.y, c.screenY) << c.y << ": the whole window height minus y";
    }
    view->setFrameSize(saved.width, saved.height);
}

TEST(DesktopOpener, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    for (const Case& c : {Case{"http://example.org", true}, Case{"https://a.b/c?d=e&f=$(id)", true},
                          Case{"http://", false}, Case{"https://", false}, Case{"file:///etc/passwd", false},
                          Case{"javascript:alert(1)", false}, Case{"--help", false}, Case{" http://a", false},
                          Case{"http://a b", false}, Case{"http://a\nb", false}, Case{"http://a\x7f", false},
                          Case{"", false}}) {
        EXPECT_EQ(shell::isOpenableUrl(c.url), c.openable) << c.url;
    }
}

// A stand-in xdg-open on PATH writes what it was given into a pipe the test reads.
TEST(DesktopOpener, XdgOpenGetsTheAddressAsItsOneArgument) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("opener-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string pipe = (dir / "args").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    {
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << pipe << "'\n";
    }
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    const std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", ("relative:" + dir.string()).c_str(), 1);

    const std::string url = "https://a.example/p?q=1&r=$(touch${IFS}" + (dir / "ran").string() + ");`id`*";
    ASSERT_TRUE(shell::openWithDesktop(url));
    std::ifstream args(pipe);  // blocks until the opener writes
    std::string count, first;
    std::getline(args, count);
    std::getline(args, first);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(first, url);
    EXPECT_FALSE(std::filesystem::exists(dir / "ran")) << "no shell read the address";

    EXPECT_FALSE(shell::openWithDesktop("file:///etc/passwd"));
    setenv("PATH", (dir / "empty").string().c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(shell::openWithDesktop("http://example.org/")) << "no opener on PATH";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("http://example.org/"), std::string::npos) << "logged";
    setenv("PATH", savedPath.c_str(), 1);
    std::filesystem::remove_all(dir);
}

TEST_F(DeviceBridgeTest, DurationsAndAgesReadAsTheStringTableSaysThem) {
    namespace fs = std::filesystem;
    fs::path base = fs::path(CLIENT_BINARY_DIR) / "shell-tests" / "time-texts";
    fs::remove_all(base);
    auto member = [](const char* key, const char* text) {
        return std::string("<key>") + key + "</key><string>" + text + "</string>";
    };
    // The last age text carries a %s: it must not read an argument that is not there.
    const std::string entries =
        "<key>clockTimeStr</key><dict>" + member("format_1", "%llds") + member("format_2", "%lldm%llds") +
        member("format_3", "%lldh%lldm%llds") + member("format_4", "%lldd%lldh%lldm%llds") +
        "</dict><key>estimateTimeStr</key><dict>" + member("unknown", "unknown time") +
        member("someSecBefore", "%lld s ago") + member("someMinuteBefore", "%lld min ago") +
        member("someHoursBefore", "%lld h ago") + member("someDaysBefore", "%lld d ago") +
        member("someMoonBefore", "%lld months ago") + member("someYearBefore", "%lld years %s ago") + "</dict>";
    ASSERT_TRUE(fixtures::writeStringPack((base / "res").string() + "/", entries));
    cocos2d::CCFileUtils::sharedFileUtils()->setSearchPaths({(base / "res").string()});
    Strings::purgeShared();
    ResManager::purgeShared();

    constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;
    struct Clock {
        int64_t ms;
        const char* text;
    };
    for (const Clock& c : {Clock{-1, ""}, Clock{999, "0s"}, Clock{59999, "59s"}, Clock{61000, "1m1s"},
                           Clock{kHour + 2 * kMinute + 3 * kSecond, "1h2m3s"},
                           Clock{kDay + kHour + kMinute + kSecond, "1d1h1m1s"}})
        EXPECT_EQ(WendrelSdkInterface::getClockTime(c.ms), c.text) << c.ms;

    const int64_t now = Global::Instance()->getServerTime();
    struct Age {
        int64_t before;
        const char* text;
    };
    for (const Age& a : {Age{-5000, "unknown time"}, Age{30 * kSecond, "30 s ago"}, Age{5 * kMinute, "5 min ago"},
                         Age{3 * kHour, "3 h ago"}, Age{29 * kDay, "29 d ago"}, Age{65 * kDay, "2 months ago"},
                         Age{800 * kDay, "2 years %s ago"}})
        EXPECT_EQ(WendrelSdkInterface::getEstimateTimeStr(now - a.before), a.text) << a.before;

    Strings::purgeShared();
    ResManager::purgeShared();
}
