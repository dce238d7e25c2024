// The demo's update service, read by the client's own answer filter, the fixed-port server it
// runs on, the account centre, the game server's link kept alive for the client's watchdog, and the
// placeholder art that names itself.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "VersionService.h"
#include "ShopAnswers.h"
#include "WorldData.h"
#include "WorldService.h"
#include "core/CCDirector.h"
#include "gfx/CCImage.h"
#include "gfx/CCTexturePVRFile.h"
#include "gfx/ZipUtils.h"
#include "httpserver/HttpServer.h"
#include "net/GameMessageFactory.h"
#include "net/MessageUpdate.h"
#include "net/NetSock.h"
#include "net/NetworkEvents.h"
#include "net/NetworkLogic.h"
#include "platform/account/HttpUCRequests.h"
#include "support/Eventually.h"

namespace {

// One request over a plain socket; the whole answer as sent, "" when nobody listens.
std::string fetch(uint16_t port, const std::string& target) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            ssize_t n = 0;
            while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return answer;
}

std::string bodyOf(const std::string& answer) {
    size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? "" : answer.substr(end + 4);
}

}  // namespace

TEST(DemoUpdateService, ClientReadsTheDeviceVersions) {
    testpeer::HttpServer server;
    demo::serveUpdateService(server, demo::DeviceVersions{7, 3});
    const std::string answer = fetch(server.port(), "/getAppVersion?act=getAppVersion&appId=1");
    ASSERT_NE(answer.find(" 200 "), std::string::npos) << answer;

    HttpGetAppVersionRes read;
    read.filterResData(bodyOf(answer));
    EXPECT_EQ(read.getCode(), 1);
    EXPECT_EQ(read.getRequiredMainVersionNumber(), 7);
    EXPECT_EQ(read.getLatestMainVersionNumber(), 7);
    EXPECT_EQ(read.getUpdateApkMinVersionNumber(), 7) << "no app package newer than the installed one";
    EXPECT_EQ(read.getRequiredResVersionNumber(), 3);
    EXPECT_EQ(read.getLatestResVersionNumber(), 3);
    for (const std::string& url : {read.getDownloadMainUrl(), read.getDownloadResUrl(), read.getDownloadApkUrl()}) {
        EXPECT_EQ(url.rfind(server.baseUrl() + "/", 0), 0u) << url;
    }

    EXPECT_NE(fetch(server.port(), "/res/2.zip").find(" 404 "), std::string::npos);
    EXPECT_EQ(server.requestCount("GET", "/getAppVersion"), 1u);
}

TEST(FixedPortServer, BindsTheGivenPortOnceItIsFree) {
    uint16_t port = 0;
    {
        testpeer::HttpServer first;
        port = first.port();
        try {
            testpeer::HttpServer second(port);
            ADD_FAILURE() << "a second server took port " << port;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(port)), std::string::npos) << e.what();
        }
    }
    testpeer::HttpServer fixed(port);
    EXPECT_EQ(fixed.port(), port);
    EXPECT_EQ(fixed.baseUrl(), "http://127.0.0.1:" + std::to_string(port));
    fixed.route("/ping", [](const testpeer::HttpRequest&) { return testpeer::HttpResponse::text(200, "pong"); });
    EXPECT_EQ(bodyOf(fetch(port, "/ping")), "pong");
}

// The demo's account centre checks the desktop account for real: only the one user with its
// token gets a session password, and each good login gets a fresh one.
TEST(DemoAccountCentre, ChecksTheAccountAndHandsOutFreshSessionPasswords) {
    testpeer::HttpServer centre;
    demo::WorldService world({"wanderer", "t0k+en"}, demo::WorldPlan{}, nullptr);
    ASSERT_TRUE(world.start());
    world.serveAccountCentre(centre);
    struct Case {
        const char* name;
        std::string query;
        int code;
    };
    std::vector<std::string> passwords;
    for (const Case& c : {
             Case{"the account", "&userId=wanderer&token=t0k%2Ben", 1},
             Case{"again", "&userId=wanderer&token=t0k%2Ben", 1},
             Case{"a wrong token", "&userId=wanderer&token=t0k", 0},
             Case{"another user", "&userId=someone&token=t0k%2Ben", 0},
             Case{"no token", "&userId=wanderer", 0},
             Case{"nothing", "", 0},
         }) {
        HttpPlatformLoginRes read;
        read.filterResData(bodyOf(fetch(centre.port(), "/user/sdkLogin?act=sdkLogin" + c.query)));
        EXPECT_EQ(read.getCode(), c.code) << c.name;
        if (c.code == 1) passwords.push_back(read.getMsg());
    }
    ASSERT_EQ(passwords.size(), 2u);
    EXPECT_EQ(passwords[0].size(), 32u);
    EXPECT_NE(passwords[0], passwords[1]);

    // The server list names the game server this service runs.
    const std::string list = bodyOf(fetch(centre.port(), "/app/getServerList?act=getServerList&userId=wanderer"));
    EXPECT_NE(list.find("\"url\":\"127.0.0.1:" + std::to_string(world.gamePort()) + "\""), std::string::npos) << list;
}

namespace {

constexpr uint32_t kTimeSyncRes = 0x80000000u;
constexpr uint32_t kSdkUserLoginReq = 0x0000F005u;
// The desktop program's frame on the virtual clock.
constexpr float kFrame = 1.0f / 45;

// The pump's view of the game: in the world, online; counts the offline alerts.
class InTheWorld : public NetworkEvents {
public:
    bool hasMap() override { return true; }
    void showOffline(MessageUpdate*) override { ++offlineShown; }
    int offlineShown = 0;
};

bool seenAtLeast(demo::WorldService& world, uint32_t type, int count) {
    return testwait::eventually([&] { return world.seen(type) >= count; });
}

}  // namespace

// The client's pump and watchdog against the world service, logged in, for 5 minutes of the
// client's clock, the service's clock running with it: every sync is answered, the link stays up
// and no offline alert shows. With the service's clock stopped, the watchdog ends it after 30 s.
TEST(DemoWorldLink, StaysUpForFiveMinutesOfTheClientsClock) {
    testpeer::HttpServer centre;
    demo::WorldService world({"wanderer", "t0k3n"}, demo::WorldPlan{}, nullptr);
    ASSERT_TRUE(world.start());
    world.serveAccountCentre(centre);
    HttpPlatformLoginRes session;
    session.filterResData(bodyOf(fetch(centre.port(), "/user/sdkLogin?act=sdkLogin&userId=wanderer&token=t0k3n")));
    ASSERT_EQ(session.getCode(), 1);

    InTheWorld events;
    NetworkEvents::install(&events);
    NetworkLogic::resetTimeSync();
    NetSock::setTarget("127.0.0.1", world.gamePort());
    ASSERT_EQ(NetworkLogic::connect_server(), 1);
    MessageUpdate* pump = MessageUpdate::create();
    ASSERT_NE(pump, nullptr);
    pump->retain();
    NetworkLogic::send_message(GameMessageFactory::construct_SDK_USER_LOGIN_REQ(
        "app", "wanderer", "t0k3n", "dd", "mips", "1", session.getMsg(), "1", "device"));
    ASSERT_TRUE(seenAtLeast(world, kSdkUserLoginReq, 1));

    cocos2d::CCDirector* director = cocos2d::CCDirector::sharedDirector();
    const int frames = 5 * 60 * 45;
    int syncs = 0;
    for (int frame = 0; frame < frames; ++frame) {
        director->step(kFrame);
        const int sent = world.passTime(std::chrono::milliseconds((frame + 1) * 1000 / 45 - frame * 1000 / 45));
        if (sent == 0) continue;
        syncs += sent;
        ASSERT_TRUE(seenAtLeast(world, kTimeSyncRes, syncs)) << "sync " << syncs << " unanswered";
    }
    EXPECT_EQ(syncs, 5 * 60 / 10);
    EXPECT_TRUE(NetworkLogic::isConnected());
    EXPECT_TRUE(pump->isPumping());
    EXPECT_EQ(events.offlineShown, 0);
    EXPECT_EQ(world.unexpected(), 0);

    for (int frame = 0; frame < 31 * 45 && events.offlineShown == 0; ++frame) director->step(kFrame);
    EXPECT_EQ(events.offlineShown, 1) << "a silent server still ends the link after 30 s";

    pump->release();
    director->purgeDirector();
    NetworkLogic::shutdown();
    NetworkEvents::install(nullptr);
    world.stop();
}

// Each placeholder box carries its name: its interior holds ink besides the fill. The sheet lays
// the boxes out left to right.
TEST(DemoPlaceholderArt, EveryBoxCarriesItsName) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("demo-art-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::ofstream(root / "frames.txt") << "# two buttons\nok_button.png 96x48\ncancel_button.png 96x48\n";
    std::string error;
    ASSERT_TRUE(demo::writeDemoWorld(root.string(), (root / "frames.txt").string(), error)) << error;
    cocos2d::CCImage sheet;
    ASSERT_TRUE(sheet.initWithImageFile((root / "plist/common.png").c_str()));
    ASSERT_TRUE(sheet.hasAlpha());
    const int width = sheet.getWidth();
    // Colours inside a box, off its 2-pixel frame.
    auto colours = [&](int left, int w, int h) {
        std::set<uint32_t> seen;
        for (int y = 2; y < h - 2; ++y) {
            for (int x = left + 2; x < left + w - 2; ++x) {
                const unsigned char* p = sheet.getData() + (static_cast<size_t>(y) * width + x) * 4;
                seen.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
            }
        }
        return seen;
    };
    EXPECT_GT(colours(0, 96, 48).size(), 2u) << "ink and its edges over the fill";
    EXPECT_GT(colours(96, 96, 48).size(), 2u);

    // The item icons of the world's articles and the client's fallbacks, as the engine reads them.
    std::vector<int> images = demo::demoIconImages();
    for (int image : images) {
        char name[32];
        std::snprintf(name, sizeof name, "icon/item/%03d.pvr.ccz", image);
        std::ifstream in(root / name, std::ios::binary);
        const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<unsigned char> raw;
        ASSERT_TRUE(cocos2d::ZipUtils::inflateCCZ(file.data(), file.size(), &raw)) << name;
        cocos2d::CCPVRPixels pixels;
        ASSERT_TRUE(cocos2d::ccParsePVR(raw.data(), raw.size(), &pixels)) << name;
        std::set<uint32_t> seen;
        for (size_t i = 0; i + 3 < pixels.level0.size(); i += 4) {
            seen.insert(uint32_t(pixels.level0[i]) << 16 | uint32_t(pixels.level0[i + 1]) << 8 | pixels.level0[i + 2]);
        }
        EXPECT_GT(seen.size(), 3u) << name << ": its name in ink over the fill and frame";
    }
    std::filesystem::remove_all(root);
}

// A "picture" line is a file of its own, read as the game reads its ".pvr.ccz" pictures: a CCZ
// container around an RGBA8888 PVR of the line's size, the box named inside; a ".png" path (a
// picture the game names so) is a PNG of the line's size. A line whose path leaves the root or is
// neither writes nothing.
TEST(DemoPlaceholderArt, APictureLineIsAPvrInsideCcz) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("demo-picture-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::ofstream(root / "frames.txt")
        << "ok_button.png 96x48\npicture icon/head/half_npc_28.pvr.ccz 60x90\npicture png/guider.png 40x70\n";
    std::string error;
    ASSERT_TRUE(demo::writeDemoWorld(root.string(), (root / "frames.txt").string(), error)) << error;
    std::ifstream in(root / "icon/head/half_npc_28.pvr.ccz", std::ios::binary);
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<unsigned char> pvr;
    ASSERT_TRUE(cocos2d::ZipUtils::inflateCCZ(file.data(), file.size(), &pvr));
    cocos2d::CCPVRPixels pixels;
    ASSERT_TRUE(cocos2d::ccParsePVR(pvr.data(), pvr.size(), &pixels));
    EXPECT_EQ(pixels.format, cocos2d::kCCTexture2DPixelFormat_RGBA8888);
    EXPECT_EQ(pixels.width, 60u);
    EXPECT_EQ(pixels.height, 90u);
    ASSERT_EQ(pixels.level0.size(), 60u * 90u * 4u);
    std::set<uint32_t> inside;
    for (size_t y = 2; y < 88; ++y) {
        for (size_t x = 2; x < 58; ++x) {
            const unsigned char* p = &pixels.level0[(y * 60 + x) * 4];
            inside.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    }
    EXPECT_GT(inside.size(), 2u) << "the name's ink over the fill";
    cocos2d::CCImage guider;
    ASSERT_TRUE(guider.initWithImageFile((root / "png/guider.png").c_str()));
    EXPECT_EQ(guider.getWidth(), 40);
    EXPECT_EQ(guider.getHeight(), 70);

    for (const char* bad : {"picture ../outside.pvr.ccz 10x10", "picture /tmp/outside.pvr.ccz 10x10",
                            "picture icon/head/x.bmp 10x10", "picture ../outside.png 10x10",
                            "picture icon/head/x.pvr.ccz 0x10"}) {
        std::ofstream(root / "bad.txt") << bad << "\n";
        EXPECT_FALSE(demo::writeDemoWorld(root.string(), (root / "bad.txt").string(), error)) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(root.parent_path() / "outside.pvr.ccz"));
    std::filesystem::remove_all(root);
}

// Every sheet lands where the game reads it: the start-up's own beside the installed program's
// assets, the digits on the PVR texture their batch node loads, a sheet the code asks no frame of
// as a sheet all the same; the single pictures are written as the game reads them. A sheet outside
// the sheet folders is refused.
TEST(DemoPlaceholderArt, SheetsAndPicturesLandWhereTheGameReadsThem) {
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("demo-sheets-" + std::to_string(::getpid()));
    const std::filesystem::path root = base / "root";
    const std::filesystem::path assets = base / "assets";
    std::filesystem::remove_all(base);
    std::filesystem::create_directories(root);
    std::filesystem::create_directories(assets);
    std::ofstream(base / "frames.txt") << "dot.png 12x12 fastLoad/waiting.plist\nw_1.png 16x20 font/number.plist\n"
                                          "- plist/loginScene.plist\nicon.png 20x20 plist/hud.plist\n";
    std::string error;
    ASSERT_TRUE(demo::writeDemoWorld(root.string(), (base / "frames.txt").string(), error, assets.string())) << error;
    auto text = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_NE(text(assets / "fastLoad/waiting.plist").find("dot.png"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(assets / "fastLoad/waiting.png"));
    EXPECT_FALSE(std::filesystem::exists(root / "fastLoad/waiting.plist")) << "the resource root is not read then";
    EXPECT_NE(text(root / "plist/hud.plist").find("icon.png"), std::string::npos);
    EXPECT_EQ(text(root / "plist/loginScene.plist").find(".png</key>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(root / "plist/loginScene.png"));

    auto pvr = [&](const std::filesystem::path& path, cocos2d::CCPVRPixels& pixels) {
        const std::string ccz = text(path);
        std::vector<unsigned char> raw;
        return cocos2d::ZipUtils::inflateCCZ(reinterpret_cast<const unsigned char*>(ccz.data()), ccz.size(), &raw) &&
               cocos2d::ccParsePVR(raw.data(), raw.size(), &pixels);
    };
    EXPECT_NE(text(root / "font/number.plist").find("number.pvr.ccz"), std::string::npos);
    cocos2d::CCPVRPixels digits;
    ASSERT_TRUE(pvr(root / "font/number.pvr.ccz", digits));
    EXPECT_EQ(digits.height & (digits.height - 1), 0u) << "a power-of-two height";
    const struct {
        const char* path;
        unsigned width;
        unsigned height;
    } pictures[] = {{"logo.pvr.ccz", 256, 128}, {"icon/head/head_hero_0.pvr.ccz", 64, 64},
                    {"icon/head/half_hero_3.pvr.ccz", 256, 256}};
    for (const auto& p : pictures) {
        cocos2d::CCPVRPixels picture;
        ASSERT_TRUE(pvr(root / p.path, picture)) << p.path;
        EXPECT_EQ(picture.width, p.width) << p.path;
        EXPECT_EQ(picture.height, p.height) << p.path;
    }
    for (const char* file : {"png/shadow.png", "loading/loading_0.jpg"}) {
        cocos2d::CCImage image;
        EXPECT_TRUE(image.initWithImageFile((root / file).c_str())) << file;
    }
    EXPECT_FALSE(text(root / "full/7.dat").empty());

    for (const char* sheet : {"data/x.plist", "plist/../x.plist", "fastLoad/x.png"}) {
        std::ofstream(base / "bad.txt") << "a.png 10x10 " << sheet << "\n";
        EXPECT_FALSE(demo::writeDemoWorld(root.string(), (base / "bad.txt").string(), error)) << sheet;
    }
    std::filesystem::remove_all(base);
}
