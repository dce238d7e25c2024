// The server list: zones, grid and featured servers laid out from the document, the history
// zone persisted under settings key 5, choosing and entering by touch, the checks before a
// connect, and the connect on its thread that ends in the SDK user login request.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "LoginWorld.h"
#include "core/CCNotificationCenter.h"
#include "entry/login/ServerTag.h"
#include "ext/CCScrollView.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSpriteFrameCache.h"
#include "net/NetSock.h"
#include "platform/LoginSeq.h"
#include "support/Eventually.h"
#include "ui/widgets/UDButton.h"

using namespace logintest;
USING_NS_CC;
USING_NS_CC_EXT;

namespace {

constexpr uint32_t kSdkUserLoginReq = 0xF005;

class ServerListTest : public LoginWorld {
protected:
    std::string url() const { return "127.0.0.1:" + std::to_string(game.port()); }

    void setHistory(const std::string& text) {
        DataCenter::Instance()->setStringForKey(text, kSaveDataRecentServers);
    }
    std::string history() { return DataCenter::Instance()->getStringForKey(kSaveDataRecentServers, "none"); }

    // Frames until the list stops waiting for its connect thread. The thread ends on its own time,
    // so the ceiling is wall-clock and generous: a loaded machine makes this slower, not red.
    bool pumpConnect(ServerList* list) {
        return testwait::eventually([&] {
            if (list->isWaitingForConnect()) stepFrames(1);
            return !list->isWaitingForConnect();
        });
    }

    CCPoint worldCentre(CCNode* node) {
        CCSize size = node->getContentSize();
        return node->convertToWorldSpace(ccp(size.width / 2, size.height / 2));
    }

    std::vector<std::string> loginStrings() {
        for (const wire::Request& r : game.requests()) {
            if (r.type != kSdkUserLoginReq) continue;
            wire::Reader in(r.body);
            std::vector<std::string> out;
            for (int i = 0; i < 9; ++i) out.push_back(in.str());
            return out;
        }
        return {};
    }
};

TEST_F(ServerListTest, ZonesGridAndTwoFeaturedServers) {
    ServerList* list = showServerList(listJson(
        {{"East",
          {serverJson("1", url(), "1", "1"), serverJson("2", url()), serverJson("3", url(), "1", "1"),
           serverJson("4", url(), "1", "1"), serverJson("5", url())}},
         {"West", {serverJson("6", url())}}}));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getZones().size(), 3u);
    EXPECT_EQ(list->getZones()[2]->getZoneName(), shippedText("servHistory"));
    stepFrames(1);
    EXPECT_TRUE(showsButtonArt(list->getEnterBtn(), "common_button_normal.png", "Enter"));
    // The zone tags stack down from 500 at their frame's height, 5 apart.
    const float h =
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(ZoneTag::kNormalFrame)->getOriginalSize().height;
    for (int i = 0; i < 3; ++i) {
        ZoneTag* zone = list->getZones()[i];
        EXPECT_EQ(zone->getTag(), i);
        EXPECT_FLOAT_EQ(zone->getPositionY(), 500 - i * (h + 5) - h);
        EXPECT_FLOAT_EQ(zone->getPositionX(), 100);
    }
    EXPECT_EQ(list->getCurrentZone(), list->getZones()[0]) << "no history: the first zone with servers";
    EXPECT_EQ(list->getNewOpenZoneName()->getString(), std::string("East"));

    ASSERT_NE(list->getFeatured(0), nullptr);
    ASSERT_NE(list->getFeatured(1), nullptr);
    EXPECT_EQ(list->getFeatured(0)->getId(), "1");
    EXPECT_EQ(list->getFeatured(1)->getId(), "3");
    EXPECT_TRUE(list->getFeatured(1)->getPosition().equals(ccp(315, 37)));
    // The third new server stays choosable in the grid.
    std::vector<std::string> grid;
    for (ServerTag* s : list->getGridEntries()) grid.push_back(s->getId());
    EXPECT_EQ(grid, (std::vector<std::string>{"2", "4", "5"}));
    EXPECT_TRUE(list->getServerLine()->isVisible());
    CCScrollView* scroll = list->getScrollView();
    EXPECT_TRUE(scroll->getPosition().equals(ccp(10, 240)));
    EXPECT_FLOAT_EQ(scroll->getContentSize().height, 235);
    const std::vector<ServerTag*>& entries = list->getGridEntries();
    EXPECT_TRUE(entries[0]->getPosition().equals(ccp(30 + 0.35f * 205, 235 - 30 - 5)));
    EXPECT_TRUE(entries[1]->getPosition().equals(ccp(30 + 0.35f * 205 + 215, 235 - 30 - 5)));
    EXPECT_TRUE(entries[2]->getPosition().equals(ccp(30 + 0.35f * 205, 235 - 30 - 5 - 60)));
    EXPECT_EQ(list->getChosenServer()->getId(), "1");
    EXPECT_FALSE(list->getRecentLoginLayer()->isVisible());
}

TEST_F(ServerListTest, ManyPlainServersScrollWithRowsOfTwo) {
    std::vector<std::string> servers;
    for (int i = 1; i <= 13; ++i) servers.push_back(serverJson(std::to_string(i), url()));
    ServerList* list = showServerList(listJson({{"East", servers}}));
    CCScrollView* scroll = list->getScrollView();
    EXPECT_FALSE(list->getServerLine()->isVisible());
    EXPECT_TRUE(scroll->getPosition().equals(ccp(10, 320)));
    EXPECT_FLOAT_EQ(scroll->getViewSize().height, 310);
    EXPECT_FLOAT_EQ(scroll->getContentSize().height, 7 * 60 + 10);
    EXPECT_TRUE(scroll->getContentOffset().equals(scroll->minContainerOffset())) << "scrolled to the top";

    // Only what the view shows takes a tap: the last row lies below it.
    ServerTag* hidden = list->getGridEntries().back();
    touch().tap(worldCentre(hidden));
    EXPECT_NE(list->getChosenServer(), hidden);
    ServerTag* shown = list->getGridEntries()[1];
    touch().tap(worldCentre(shown));
    EXPECT_EQ(list->getChosenServer(), shown);
}

TEST_F(ServerListTest, HistoryShowsOnlyServersThatStillExist) {
    setHistory("B|A");
    ServerList* list = showServerList(listJson({{"East", {serverJson("B", url()), serverJson("C", url())}}}));
    EXPECT_EQ(list->getRecentIds(), std::vector<std::string>{"B"});
    EXPECT_EQ(list->getCurrentZone(), list->getZones().back());
    ASSERT_EQ(list->getGridEntries().size(), 1u);
    EXPECT_EQ(list->getGridEntries()[0]->getId(), "B");
    EXPECT_EQ(list->getRecentServer()->getId(), "B");
    EXPECT_EQ(list->getLastZoneName()->getString(), std::string("East"));
    EXPECT_EQ(list->getLastServerName()->getString(), std::string("SB"));
    EXPECT_TRUE(list->getRecentLoginLayer()->isVisible());
}

TEST_F(ServerListTest, EnteringSendsTheSdkUserLoginAndKeepsTheHistory) {
    setHistory("B|A");
    AccessPlatformLogin::password = "sess-pass";
    ServerList* list = showServerList(listJson({{"East", {serverJson("A", url()), serverJson("B", url())}}}));
    // Choose A in the history grid with one tap; the second tap enters it.
    ServerTag* a = list->getGridEntries()[1];
    ASSERT_EQ(a->getId(), "A");
    touch().tap(worldCentre(a));
    EXPECT_EQ(list->getChosenServer(), a);
    EXPECT_FALSE(list->isWaitingForConnect());
    touch().tap(worldCentre(a));
    EXPECT_TRUE(list->isWaitingForConnect());
    ASSERT_TRUE(pumpConnect(list));
    ASSERT_TRUE(game.waitForRequests(1));

    EXPECT_EQ(loginStrings(), (std::vector<std::string>{"MIRELO", "u42", "tok+en", "dd", "mips", "A",
                                                        "sess-pass", "9", "dev-42"}));
    EXPECT_EQ(history(), "A|B|");
    EXPECT_EQ(Global::Instance()->getChosenServerId(), "A");
    EXPECT_EQ(Global::Instance()->getChosenServerName(), "SA");
    EXPECT_EQ(Global::Instance()->getCurServ(), "[A]");
}

TEST_F(ServerListTest, TheNoticePageOpensWhenTheScreenShows) {
    Global::Instance()->setNoticeUrl("");
    showServerList(listJson({{"East", {serverJson("A", url())}}}));
    EXPECT_TRUE(openedLinks.urls().empty());
    Global::Instance()->setNoticeUrl("https://notes.example/today.html");
    showServerList(listJson({{"East", {serverJson("A", url())}}}));
    EXPECT_EQ(openedLinks.urls(), std::vector<std::string>{"https://notes.example/today.html"});
    Global::Instance()->setNoticeUrl("");
}

TEST_F(ServerListTest, EnteringTheMostRecentServerKeepsTheHistoryAsItIs) {
    setHistory("B|A");
    ServerList* list = showServerList(listJson({{"East", {serverJson("A", url()), serverJson("B", url())}}}));
    list->enterRecentServer();
    ASSERT_TRUE(pumpConnect(list));
    ASSERT_TRUE(game.waitForRequests(1));
    EXPECT_EQ(loginStrings().at(5), "B");
    EXPECT_EQ(history(), "B|A");
}

TEST_F(ServerListTest, ChecksBeforeConnecting) {
    struct Case {
        const char* name;
        std::string server;
        std::string appId;
        std::vector<std::string> alerts;
    };
    const std::string port = std::to_string(game.port());
    for (const Case& c : {
             Case{"no colon", serverJson("1", "127.0.0.1"), "9", {shippedText("noServ")}},
             Case{"colon first", serverJson("1", ":" + port), "9", {shippedText("noServ")}},
             Case{"colon last", serverJson("1", "127.0.0.1:"), "9", {shippedText("noServ")}},
             Case{"port not a number", serverJson("1", "127.0.0.1:abc"), "9", {shippedText("noServ")}},
             Case{"port too large", serverJson("1", "127.0.0.1:70000"), "9", {shippedText("noServ")}},
             Case{"not working", serverJson("1", url(), "2"), "9", {shippedText("serverNotWorking")}},
             Case{"stopped with tips",
                  serverJson("1", url(), "3", "0", "Back at noon"),
                  "9",
                  {"Back at noon"}},
             Case{"stopped without tips", serverJson("1", url(), "3"), "9", {}},
         }) {
        SCOPED_TRACE(c.name);
        AlertView::Instance()->closeViewAndClearAllData();
        config(true, c.appId);
        ServerList* list = showServerList(listJson({{"East", {c.server}}}));
        list->enterServer();
        EXPECT_FALSE(list->isWaitingForConnect());
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_EQ(game.clientsAccepted(), 0);
    }
}

TEST_F(ServerListTest, TheMakersOwnAppSkipsTheStateChecks) {
    config(true, ServerList::kNoCheckAppId);
    ServerList* list = showServerList(listJson({{"East", {serverJson("1", url(), "3", "0", "Closed")}}}));
    list->enterServer();
    ASSERT_TRUE(pumpConnect(list));
    EXPECT_TRUE(game.waitForRequests(1));
    EXPECT_TRUE(alertTexts().empty());
}

TEST_F(ServerListTest, AFailedConnectSaysSo) {
    // A port held bound but not listening refuses every connect, and nobody else can take it
    // meanwhile (a port a stopped server left may be any other program's by the time we connect).
    const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&addr), len), 0);
    ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    const int port = ntohs(addr.sin_port);
    ServerList* list =
        showServerList(listJson({{"East", {serverJson("1", "127.0.0.1:" + std::to_string(port))}}}));
    list->enterServer();
    ASSERT_TRUE(pumpConnect(list));
    EXPECT_EQ(alertTexts(), std::vector<std::string>{shippedText("connectFail")});
    EXPECT_EQ(history(), "none") << "nothing entered, nothing remembered";
    ::close(holder);
}

TEST_F(ServerListTest, ADocumentWithoutServersShowsOnlyTheHistory) {
    ServerList* list = showServerList("{\"code\":\"1\"}");
    ASSERT_EQ(list->getZones().size(), 1u);
    EXPECT_EQ(list->getChosenServer(), nullptr);
    list->enterServer();
    EXPECT_EQ(alertTexts(), std::vector<std::string>{shippedText("noServ")});
}

TEST_F(ServerListTest, OddlyTypedFieldsDoNotEndTheProgram) {
    ServerList* list = showServerList(
        "{\"code\":\"1\",\"servers\":[{\"name\":5,\"list\":[{\"name\":[1],\"serverId\":17,\"url\":{},"
        "\"state\":null,\"isNew\":true}]},7,{\"list\":\"x\"}]}");
    ASSERT_EQ(list->getZones().size(), 4u);
    ASSERT_EQ(list->getZones()[0]->getServList().size(), 1u);
    ServerTag* server = list->getZones()[0]->getServList()[0];
    EXPECT_EQ(server->getId(), "17");
    EXPECT_EQ(server->getName(), "");
    list->enterServer();
    EXPECT_EQ(alertTexts(), std::vector<std::string>{shippedText("noServ")});
}

TEST_F(ServerListTest, TappingAnotherZoneLaysItOut) {
    ServerList* list = showServerList(listJson(
        {{"East", {serverJson("1", url())}}, {"West", {serverJson("2", url()), serverJson("3", url())}}}));
    ZoneTag* west = list->getZones()[1];
    touch().tap(worldCentre(west));
    EXPECT_EQ(list->getCurrentZone(), west);
    EXPECT_TRUE(west->isChoosed());
    EXPECT_FALSE(list->getZones()[0]->isChoosed());
    ASSERT_EQ(list->getGridEntries().size(), 2u);
    EXPECT_EQ(list->getChosenServer()->getId(), "2");
}

TEST_F(ServerListTest, BackKeyLogsOutAndDropsAConnectOnItsWay) {
    ServerList* list = showServerList(listJson({{"East", {serverJson("1", url())}}}));
    list->enterServer();
    ASSERT_TRUE(list->isWaitingForConnect());
    java.clear();
    cocos2d::CCNotificationCenter::sharedNotificationCenter()->postNotification(
        LoginScene::kMenuBackNotification);
    EXPECT_FALSE(list->isWaitingForConnect());
    ServerList::joinConnectThread();
    stepFrames(3);
    EXPECT_TRUE(loginStrings().empty()) << "a connect of the left screen sends nothing";
    EXPECT_TRUE(alertTexts().empty());
    EXPECT_FALSE(java.empty()) << "the SDK was asked to log out";
}

}  // namespace

namespace {

TEST_F(ServerListTest, TheSecondPackageComesFirstWhenItIsMissing) {
    config(true, "9", 1);
    ServerList* list = showServerList(listJson({{"East", {serverJson("1", url())}}}));
    list->enterServer();
    bool shown = false;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(director()->getRunningScene()->getChildren(), child) {
        shown = shown || dynamic_cast<Load2ndResLayer*>(child) != nullptr;
    }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(list->isWaitingForConnect());
    list->load2ndResResponse(nullptr, -2);
    EXPECT_FALSE(list->isWaitingForConnect()) << "a failed download enters nothing";

    MapResManager::Instance()->set2ndResInLocal();
    list->load2ndResResponse(nullptr, 0);
    ASSERT_TRUE(pumpConnect(list));
    EXPECT_TRUE(game.waitForRequests(1));
    expectLogLines();
}

}  // namespace

namespace {

// A loopback listener whose accept queue is full, so a further connect waits for its time-out.
class StalledListener {
public:
    StalledListener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(m_fd, 0) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            return;
        }
        // Fillers connect while the queue has room (so each connect completes), until the kernel
        // counts the queue full: its length above its limit, which TCP_INFO reports for a
        // listener. Asked of the kernel, not guessed from how fast a filler is answered.
        for (int i = 0; i < kMaxFillers && !full(); ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (filler < 0) return;
            m_fillers.push_back(filler);
            if (::connect(filler, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return;
            // The listener counts a connection once the handshake's last packet is in.
            if (!testwait::eventually([&] { return queued() >= m_fillers.size(); })) return;
        }
        if (full()) m_port = ntohs(addr.sin_port);
    }
    ~StalledListener() {
        for (int filler : m_fillers) ::close(filler);
        if (m_fd >= 0) ::close(m_fd);
    }
    // 0 when the queue could not be filled.
    int port() const { return m_port; }

private:
    bool info(tcp_info& out) const {
        socklen_t len = sizeof out;
        return ::getsockopt(m_fd, IPPROTO_TCP, TCP_INFO, &out, &len) == 0;
    }
    // A listener's tcp_info holds its queue's length and limit in these two fields.
    size_t queued() const {
        tcp_info i{};
        return info(i) ? i.tcpi_unacked : 0;
    }
    bool full() const {
        tcp_info i{};
        return info(i) && i.tcpi_unacked > i.tcpi_sacked;
    }

    int m_fd = -1;
    int m_port = 0;
    static constexpr int kMaxFillers = 16;
    std::vector<int> m_fillers;
};

}  // namespace

// The first server never completes the connect; entering another server from a fresh list must
// neither wait for that connect on the main thread nor take its late result.
TEST_F(ServerListTest, EnteringAgainDoesNotWaitForAnEarlierConnect) {
    StalledListener stalled;
    ASSERT_NE(stalled.port(), 0);
    const std::string stalledUrl = "127.0.0.1:" + std::to_string(stalled.port());
    ServerList* first = showServerList(listJson({{"East", {serverJson("S", stalledUrl)}}}));
    ASSERT_NE(first, nullptr);
    first->enterServer();
    ASSERT_TRUE(first->isWaitingForConnect());
    stepFrames(3);
    EXPECT_TRUE(first->isWaitingForConnect()) << "the stalled connect is still on its way";

    ServerList* second = showServerList(listJson({{"East", {serverJson("G", url())}}}));
    ASSERT_NE(second, nullptr);
    // That the main thread never waits for the stalled thread is ConnectAttemptsTest's, with the
    // older connect held for certain.
    second->enterServer();
    ASSERT_TRUE(pumpConnect(second));
    ASSERT_TRUE(game.waitForRequests(1));
    EXPECT_EQ(loginStrings().at(5), "G");
    ServerList::joinConnectThread();
    EXPECT_EQ(ServerList::connectThreadsRunning(), 0u);
}
