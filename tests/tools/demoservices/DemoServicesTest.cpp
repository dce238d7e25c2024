// The demo's update service, read by the client's own answer filter, and the fixed-port server it
// runs on.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "VersionService.h"
#include "WorldService.h"
#include "httpserver/HttpServer.h"
#include "platform/account/HttpUCRequests.h"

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
