#include <gtest/gtest.h>
#include <json/json.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "NpkWriter.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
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
