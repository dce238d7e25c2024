// A fresh device for the version check: a resource root under a temporary writable folder holding
// the shipped layout and simple strings and a string table of a chosen version, the desktop shell
// with its call log, a loopback update service, and a frame pump over the virtual clock that waits
// (bounded) on the HTTP, download and release workers between frames.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "NpkWriter.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "entry/ViroraScene.h"
#include "ext/CCHttpClient.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCUserDefault.h"
#include "httpserver/HttpServer.h"
#include "platform/LocalNotifyManager.h"
#include "resources/CBAnimationManager.h"
#include "resources/CBFileUtils.h"
#include "entry/CheckVersionLayer.h"
#include "resources/DownloadStorage.h"
#include "resources/MapResManager.h"
#include "resources/ResManager.h"
#include "shell/DesktopShell.h"
#include "ui/AlertView.h"
#include "zipbuilder/ZipBuilder.h"

namespace vtest {

namespace fs = std::filesystem;
constexpr float kFrame = 0.05f;

inline void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// "data/config.cmd" whose string table reports these versions.
inline std::string configPackage(int resVersion, int mainVersion) {
    fixtures::NpkWriter package(27);
    package.add("Strings.plist",
                "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>resVersionCode</key><string>" +
                    std::to_string(resVersion) + "</string><key>mainVersionCode</key><string>" +
                    std::to_string(mainVersion) + "</string><key>game_main_ver</key><string>v%s.%d</string>" +
                    "</dict></plist>",
                0x1010);
    std::vector<uint8_t> bytes = package.build();
    return std::string(bytes.begin(), bytes.end());
}

inline std::string zipBytes(const testpeer::ZipBuilder& zip, const fs::path& scratch) {
    EXPECT_TRUE(zip.write(scratch.string()));
    std::string bytes = readFile(scratch);
    fs::remove(scratch);
    return bytes;
}

class VersionTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        base = fs::path(CLIENT_BINARY_DIR) / "version-tests" / info->name();
        fs::remove_all(base);
        fs::create_directories(base / "assets");
        fs::create_directories(base / "writable");
        resetState();
        shell::DesktopShell::shared().setSettings(shell::DesktopShellSettings());
        shell::DesktopShell::shared().clearCalls();
        server.clearRequests();
        server.clearFaults();
        logins = 0;
        ViroraScene::setLoginScene([this] {
            ++logins;
            return cocos2d::CCScene::create();
        });
    }

    void TearDown() override {
        if (layer) layer->release();
        layer = nullptr;
        ViroraScene::setLoginScene(nullptr);
        cocos2d::extension::CCHttpClient::destroyInstance();
        cocos2d::CCDirector::sharedDirector()->purgeDirector();
        AlertView::DestoryInstance();
        resetState();
        DownloadStorage::resetProviders();
        cocos2d::extension::CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary();
    }

    void resetState() {
        Global::DestoryInstance();
        DataCenter::DestoryInstance();
        MapResManager::DestoryInstance();
        LocalNotifyManager::DestoryInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        CBAnimationManager::purgeAnimationManager();
        CBFileUtils::purgeSharedCBFileUtils();
        cocos2d::CCUserDefault::purgeSharedUserDefault();
        cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
        files->setResourceRoot((base / "assets").string());
        files->setWritablePath((base / "writable").string() + "/");
        CBFileUtils::sharedCBFileUtils()->checkAppResourcePath();
        root = CBFileUtils::sharedCBFileUtils()->getAppResourcePath();
        files->setSearchPaths({root});
        const std::string rootText = root;
        DownloadStorage::setRootProvider([rootText] { return rootText; });
        DownloadStorage::setFreeSpaceProvider([](const std::string&) { return int64_t(1) << 40; });
    }

    // The shipped layout and texts, and a string table of these versions, in the root.
    void prepareRoot(int resVersion, int mainVersion) {
        const fs::path shipped = fs::path(CLIENT_SOURCE_DIR) / "res";
        for (const char* file : {"ccb/ccb/CheckVersionLayer.ccbi", CheckVersionLayer::kSimpleStringsFile}) {
            writeFile(fs::path(root) / file, readFile(shipped / file));
        }
        writeFile(fs::path(root) / "data/config.cmd", configPackage(resVersion, mainVersion));
        Strings::purgeShared();
    }

    // The update service's answer; the account centre (and the update service) is the server.
    void serveVersion(const std::string& json) {
        server.route("/getAppVersion", [json](const testpeer::HttpRequest&) {
            return testpeer::HttpResponse::text(200, json, "application/json");
        });
        std::string config = "{\"server\": \"" + server.url("/") + "\", \"appId\": \"7\"}";
        ASSERT_TRUE(Global::Instance()->applyConfig(config.data(), config.size()));
    }

    std::string versionAnswer(int minMain, int minRes, int apkMin = 0, const std::string& extra = "") {
        return "{\"code\":\"1\",\"minMainNum\":\"" + std::to_string(minMain) + "\",\"maxMainNum\":\"" +
               std::to_string(minMain) + "\",\"minResNum\":\"" + std::to_string(minRes) + "\",\"maxResNum\":\"" +
               std::to_string(minRes) + "\",\"dlMainUrl\":\"" + server.url("/main/lib.zip") + "\",\"dlResUrl\":\"" +
               server.url("/res/") + "\",\"noticeUrl\":\"n\",\"updateApkMinVersionNumber\":\"" +
               std::to_string(apkMin) + "\",\"downloadApkUrl\":\"" + server.url("/apk/game.apk") + "\"" + extra + "}";
    }

    // A downloaded archive of version v: its own string table and a marker file.
    std::string resourceArchive(int version, int tableVersion = -1) {
        testpeer::ZipBuilder zip;
        zip.add("Resources/data/config.cmd", configPackage(tableVersion < 0 ? version : tableVersion, 5));
        zip.add("Resources/v" + std::to_string(version) + ".txt", "archive " + std::to_string(version));
        return zipBytes(zip, base / "scratch.zip");
    }

    void start() {
        cocos2d::CCScene* scene = CheckVersionLayer::scene();
        layer = dynamic_cast<CheckVersionLayer*>(static_cast<cocos2d::CCNode*>(scene->getChildren()->objectAtIndex(0)));
        ASSERT_NE(layer, nullptr);
        layer->retain();
        cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
    }

    void waitWorkers() {
        auto* http = cocos2d::extension::CCHttpClient::getInstance();
        if (http->pendingCount() > 0) http->waitForResponse(20);
        if (!layer) return;
        if (CCBHttpDownloadExp* downloader = layer->getDownloader()) downloader->waitForActivity(std::chrono::milliseconds(5));
        if (layer->getReleaser().isRunning()) layer->getReleaser().waitForActivity(std::chrono::milliseconds(20));
    }

    bool pumpUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        auto* director = cocos2d::CCDirector::sharedDirector();
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            director->step(kFrame);
            waitWorkers();
        }
        return done();
    }

    bool alertShown() const { return AlertView::existing() && !AlertView::existing()->queue().empty(); }
    std::string alertText() const { return alertShown() ? AlertView::existing()->queue().front().text : ""; }
    void answerAlert(kAlertBtnType button) { AlertView::existing()->alert_view_sprite_callback(button); }
    std::string simple(const char* key) const { return layer ? layer->simpleText(key) : ""; }

    size_t shellCalls(const char* method) const { return shell::DesktopShell::shared().callsOf(method).size(); }

    fs::path base;
    std::string root;
    testpeer::HttpServer server;
    CheckVersionLayer* layer = nullptr;
    int logins = 0;
};

}  // namespace vtest
