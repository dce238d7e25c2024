// The real desktop program (the function client_demo's main runs) from the splash into the world
// against the demo's local services, along the demo's own road (tools/demoroad/road.txt): the
// desktop SDK logs in with its account, the account centre checks it, the server list leads to the
// game server, a new role enters the world, a tap on the ground walks the hero (the server sees
// the movement) and the HUD's menu opens the bag.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "NodeDriver.h"
#include "Road.h"
#include "VersionService.h"
#include "WorldData.h"
#include "WorldService.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "startup/main/DesktopClient.h"
#include "entry/login/ServerList.h"
#include "core/CCDirector.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCUserDefault.h"
#include "httpserver/HttpServer.h"
#include "shell/DesktopShell.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kMoveTraceReq = 0x00000022u;
constexpr uint32_t kCreatePlayerReq = 0x00000010u;
constexpr uint32_t kEnterGameReq = 0x00000023u;
// The shipped configuration package's "mainVersionCode" and "resVersionCode".
constexpr int kInstalledVersion = 1;
constexpr int kResourceVersion = 1;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The client's log (standard error, where the engine's log goes) into a file while it lives.
class LogCapture {
public:
    explicit LogCapture(const fs::path& path) {
        std::fflush(stderr);
        m_saved = ::dup(2);
        std::FILE* file = std::fopen(path.c_str(), "w");
        if (file) {
            ::dup2(::fileno(file), 2);
            std::fclose(file);
        }
    }
    ~LogCapture() {
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, 2);
            ::close(m_saved);
        }
    }

private:
    int m_saved = -1;
};

class DesktopRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("desktop-road-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        m_writable = m_dir / "writable";
        m_root = m_writable / ".wendrel_vexa_res";
        fs::create_directories(m_root);
        // The resource root as a device has it after its first start: the text sources, the
        // build's packages and art, the demo world, and this run's account-centre address.
        fs::copy(fs::path(CLIENT_SOURCE_DIR) / "res", m_root, fs::copy_options::recursive);
        fs::remove_all(m_root / "packages");
        fs::copy(fs::path(CLIENT_BINARY_DIR) / "res", m_root,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::string error;
        ASSERT_TRUE(demo::writeDemoWorld(m_root.string(),
                                         (fs::path(CLIENT_SOURCE_DIR) / "tools/demoservices/demo_frames.txt").string(),
                                         error))
            << error;
        std::ofstream(m_root / "data/config/config.json", std::ios::trunc)
            << "{\"gameId\":\"1\",\"appId\":\"1\",\"need_2nd_res\":0,\"serverlistMinVer_a\":\"1\","
               "\"serverlistMaxVer_a\":\"999\",\"server\":\"" << m_centre.baseUrl() << "/\"}";
        markReleased();
        std::ofstream(m_dir / "token") << "t0k3n-of-the-desktop";

        demo::serveUpdateService(m_centre, demo::DeviceVersions{kInstalledVersion, kResourceVersion});
        m_world = std::make_unique<demo::WorldService>(
            demo::WorldAccount{"wanderer", "t0k3n-of-the-desktop"}, demo::WorldPlan{}, [this](const std::string& line) {
                std::lock_guard<std::mutex> lock(m_logMutex);
                m_serviceLog.push_back(line);
            });
        ASSERT_TRUE(m_world->start());
        m_world->serveAccountCentre(m_centre);

        shell::DesktopShellSettings settings = shell::DesktopShell::shared().settings();
        settings.versionCode = kInstalledVersion;
        shell::DesktopShell::shared().setSettings(settings);
    }

    void TearDown() override {
        m_world->stop();
        // The stores write their settings while they go; the folder must still be there.
        Global::DestoryInstance();
        DataCenter::DestoryInstance();
        cocos2d::CCUserDefault::purgeSharedUserDefault();
        shell::DesktopShell::shared().setSettings(shell::DesktopShellSettings());
        fs::remove_all(m_dir);
    }

    // What the first start leaves in the settings: the packed resources are released.
    void markReleased() {
        cocos2d::CCFileUtils::sharedFileUtils()->setResourceRoot(m_root.string());
        cocos2d::CCFileUtils::sharedFileUtils()->setWritablePath(m_writable.string() + "/");
        Global::Instance()->saveResReleased(1);
        Global::Instance()->saveNewResVersionNum(kResourceVersion);
        ASSERT_TRUE(cocos2d::CCUserDefault::sharedUserDefault()->flush());
        Global::DestoryInstance();
        DataCenter::DestoryInstance();
        cocos2d::CCUserDefault::purgeSharedUserDefault();
    }

    bool serviceSaid(const std::string& text) {
        std::lock_guard<std::mutex> lock(m_logMutex);
        for (const std::string& line : m_serviceLog) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Plays the road; false with why when a step's wait ran past its ceiling or the run ended first.
    bool playRoad(std::string& why) {
        std::vector<drive::RoadStep> steps;
        if (!drive::readRoad((fs::path(CLIENT_SOURCE_DIR) / "tools/demoroad/road.txt").string(), steps, why)) return false;
        const std::string out = (m_dir / "out").string();
        fs::create_directories(out);
        std::vector<std::string> args = {"client_demo",  "--frames",   std::to_string(drive::Road::frameBound(steps)),
                                         "--res",        m_root.string(),
                                         "--writable",   m_writable.string(),
                                         "--out",        out,
                                         "--user",       "wanderer",
                                         "--token-file", (m_dir / "token").string()};
        std::vector<const char*> argv;
        for (const std::string& arg : args) argv.push_back(arg.c_str());
        LogCapture capture(m_dir / "client.log");
        drive::Finger finger(0);
        drive::Road road("road", steps, out, finger, stderr);
        const int status = desktop::runClient(static_cast<int>(argv.size()), argv.data(), [&](unsigned int frames) {
            finger.beforeFrame();
            road.beforeFrame(frames);
            if (road.done()) cocos2d::CCDirector::sharedDirector()->end();
        });
        why = road.failed() ? road.failure() : !road.done() ? "the run ended first" : "status " + std::to_string(status);
        return road.done() && !road.failed() && status == 0;
    }

    fs::path m_dir;
    fs::path m_writable;
    fs::path m_root;
    testpeer::HttpServer m_centre;
    std::unique_ptr<demo::WorldService> m_world;
    std::mutex m_logMutex;
    std::vector<std::string> m_serviceLog;
};

TEST_F(DesktopRoadTest, FromTheSplashIntoTheWorldThenWalksAndOpensTheBag) {
    std::string why;
    EXPECT_TRUE(playRoad(why)) << why;
    const std::string log = readAll(m_dir / "client.log");

    EXPECT_TRUE(serviceSaid("sdkLogin of wanderer accepted")) << "the desktop SDK's account reached the centre";
    EXPECT_TRUE(serviceSaid("game server: login of wanderer accepted")) << "with the centre's session password";
    EXPECT_EQ(m_world->seen(kCreatePlayerReq), 1);
    EXPECT_EQ(m_world->seen(kEnterGameReq), 1);
    EXPECT_GE(m_world->seen(kMoveTraceReq), 1) << "the tap on the ground walks the hero";
    EXPECT_EQ(m_world->unexpected(), 0);
    EXPECT_NE(log.find("login --> add npcs"), std::string::npos);
    EXPECT_NE(log.find("--------BagView::onEnter--------"), std::string::npos);
    EXPECT_EQ(log.find("t0k3n-of-the-desktop"), std::string::npos) << "the token is never logged";
    for (const char* shot : {"world", "walked", "bag"}) EXPECT_TRUE(fs::exists(m_dir / "out" / (std::string(shot) + ".png")));
    EXPECT_NE(readAll(m_dir / "out/world.png"), readAll(m_dir / "out/walked.png"));
    EXPECT_EQ(ServerList::connectThreadsRunning(), 0u);
}

}  // namespace
