#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

#include "NetTestSupport.h"
#include "net/GameMessageFactory.h"
#include "net/Message.h"
#include "net/SendQueue.h"
#include "support/Eventually.h"

using namespace nettest;

namespace {

constexpr uint32_t kTimeSyncRes = 0x80000000u;
constexpr uint32_t kGetPlayersReq = 0x11u;
constexpr uint32_t kSelectPlayerReq = 0x12u;
constexpr uint32_t kSystemMessage = 0x80000004u;
constexpr uint32_t kFriendList = 0x1E30u;

std::vector<uint32_t> handledTypes(const RecordingHandler& h)
{
    std::vector<uint32_t> out;
    for (const Handled& x : h.handled) {
        out.push_back(x.type);
    }
    return out;
}

class Connection : public ConnectedFixture {};

} // namespace

TEST_F(Connection, ClientFramesParseOnTheServer)
{
    ASSERT_TRUE(connect());
    int32_t seq = GameMessageFactory::peekSequence();
    NetworkLogic::send_message(GameMessageFactory::construct_GET_PLAYERS_REQ());
    // A frame whose buffer failed has no valid header: dropped, never written.
    auto* broken = new Message();
    broken->getBuffer().writeInt8(0);
    broken->getBuffer().write(nullptr, -1);
    broken->writeHeader();
    NetworkLogic::send_message(broken);
    NetworkLogic::send_message(GameMessageFactory::construct_SELECT_PLAYER_REQ(42));
    ASSERT_TRUE(server.waitForRequests(2));
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].type, kGetPlayersReq);
    EXPECT_EQ(reqs[0].raw.size(), 13u);
    EXPECT_EQ(reqs[0].length, 12u);
    EXPECT_EQ(reqs[0].seq, seq);
    EXPECT_EQ(reqs[1].type, kSelectPlayerReq);
    EXPECT_EQ(reqs[1].raw.size(), 17u);
    EXPECT_EQ(reqs[1].body, (wire::Bytes{0, 0, 0, 42}));
    EXPECT_EQ(reqs[1].seq, seq + 1);
    EXPECT_EQ(server.malformedFrames(), 0);
}

TEST_F(Connection, PushWhileDisconnectedIsDroppedForGood)
{
    NetworkLogic::send_message(GameMessageFactory::construct_GET_PLAYERS_REQ());
    EXPECT_EQ(NetworkLogic::sendQueue()->pendingCount(), 0u);
    ASSERT_TRUE(connect());
    NetworkLogic::send_message(GameMessageFactory::construct_SELECT_PLAYER_REQ(1));
    ASSERT_TRUE(server.waitForRequests(1));
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].type, kSelectPlayerReq);
}

TEST_F(Connection, OnlyDottedIPv4Addresses)
{
    struct Case { const char* host; int port; };
    for (const Case& c : {Case{"example", server.port()}, Case{"localhost", server.port()},
                          Case{"127.0.0.1", 0}, Case{"127.0.0.1", 70000}, Case{"", server.port()}}) {
        SCOPED_TRACE(c.host);
        NetSock::setTarget(c.host, c.port);
        EXPECT_EQ(NetworkLogic::connect_server(), 0);
        EXPECT_FALSE(NetworkLogic::isConnected());
    }
    EXPECT_EQ(server.clientsAccepted(), 0);
}

TEST_F(Connection, XorAndZlibFramesArriveSplitInOrder)
{
    ASSERT_TRUE(connect());
    wire::Bytes first;
    wire::putBytes(first, wire::message(kSystemMessage, 1));
    wire::putBytes(first, wire::message(kFriendList, 2, {0, 0, 0, 0}));
    wire::Bytes second;
    wire::putBytes(second, wire::message(kFriendList, 3));
    wire::putBytes(second, wire::message(kSystemMessage, 4, {1, 2, 3}));
    wire::putBytes(second, wire::message(kSystemMessage, 5));
    // One byte per write makes the client put every head and body together itself.
    ASSERT_TRUE(server.send(wire::xorFrame(0x5A, first), 1));
    ASSERT_TRUE(server.send(wire::zlibFrame(second), 3));
    ASSERT_TRUE(waitForReceived(5));
    EXPECT_TRUE(NetworkLogic::handle_message());
    ASSERT_EQ(handler.handled.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(handler.handled[size_t(i)].seq, -1);
    }
    EXPECT_EQ(handledTypes(handler),
              (std::vector<uint32_t>{kSystemMessage, kFriendList, kFriendList, kSystemMessage, kSystemMessage}));
    EXPECT_EQ(handler.handled[1].payloadBytes, 4u);
    EXPECT_EQ(handler.handled[3].payloadBytes, 3u);
}

TEST_F(Connection, TimeSyncAnsweredOnTheReceiveThread)
{
    ASSERT_TRUE(connect());
    const int64_t t1 = 1'699'999'990'000;
    events.nowMs = t1 + 2500; // the client runs 2.5 s ahead of the server
    int32_t counter = GameMessageFactory::peekSequence();
    // The main thread never pumps here: the answer must come from the receive thread.
    ASSERT_TRUE(server.send(wire::timeSyncFrame(77, t1)));
    ASSERT_TRUE(server.waitForRequests(1));
    events.nowMs = t1 + 2500 + 10'000;
    const int64_t t2 = t1 + 9'000;
    ASSERT_TRUE(server.send(wire::timeSyncFrame(78, t2)));
    ASSERT_TRUE(server.waitForRequests(2));

    auto reqs = server.requests();
    struct Expect { int32_t seq; int64_t server; int64_t estimate; };
    const Expect expects[] = {{77, t1, t1}, {78, t2, t1 + 10'000}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reqs[i].type, kTimeSyncRes);
        EXPECT_EQ(reqs[i].seq, expects[i].seq);
        wire::Reader r(reqs[i].body);
        EXPECT_EQ(int64_t(r.u64()), expects[i].server);
        EXPECT_EQ(int64_t(r.u64()), expects[i].estimate);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.pos, reqs[i].body.size());
    }
    EXPECT_EQ(NetworkLogic::getDeltaTime(), 2500);
    // The reply carried the server's numbers and left the counter alone; nothing reached the pump.
    EXPECT_EQ(GameMessageFactory::peekSequence(), counter);
    EXPECT_EQ(NetworkLogic::recvQueue()->pendingCount(), 0u);
    EXPECT_FALSE(NetworkLogic::handle_message());
}

// A server clock so far out that local minus server time cannot be represented is dropped
// without an answer; the sync after it is learnt and answered as usual.
TEST_F(Connection, TimeSyncOutOfRangeIsDroppedUnanswered)
{
    ASSERT_TRUE(connect());
    const int64_t t = 1'699'999'990'000;
    events.nowMs = t + 700;
    const int64_t wild[] = {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
    int32_t seq = 30;
    for (int64_t serverTime : wild) {
        ASSERT_TRUE(server.send(wire::timeSyncFrame(seq++, serverTime)));
    }
    ASSERT_TRUE(server.send(wire::timeSyncFrame(seq, t)));
    ASSERT_TRUE(server.waitForRequests(1));
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u) << "only the plausible sync is answered";
    EXPECT_EQ(reqs[0].seq, seq);
    wire::Reader r(reqs[0].body);
    EXPECT_EQ(int64_t(r.u64()), t);
    EXPECT_EQ(int64_t(r.u64()), t);
    EXPECT_EQ(NetworkLogic::getDeltaTime(), 700);
    EXPECT_TRUE(NetSock::is_connected.load());
}

TEST_F(Connection, FrameErrorsDropTheLinkAndReconnectWorks)
{
    wire::Bytes oversized = wire::head(1, 204'801);
    wire::Bytes badLength = wire::xorFrame(3, wire::messageWithLength(0, kFriendList, 1));
    wire::Bytes shortInflate = wire::zlibFrameDeclaring(40, wire::message(kFriendList, 1));
    struct Case { const char* name; wire::Bytes frame; };
    for (const Case& c : {Case{"body 204,801", oversized}, Case{"message length 0", badLength},
                          Case{"bad zlib", wire::badZlibFrame(wire::message(kFriendList, 1))},
                          Case{"inflates short", shortInflate}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(connect());
        // Received but not yet pumped: the error drops it with the link.
        ASSERT_TRUE(server.send(wire::xorFrame(9, wire::message(kSystemMessage, 1))));
        ASSERT_TRUE(waitForReceived(1));
        ASSERT_TRUE(server.send(c.frame));
        ASSERT_TRUE(waitForLinkDown());
        EXPECT_FALSE(NetworkLogic::handle_message());
        // The same server again: the receive thread kept running and reads the new link.
        ASSERT_TRUE(connect());
        ASSERT_TRUE(server.send(wire::xorFrame(9, wire::message(kFriendList, 2))));
        ASSERT_TRUE(waitForReceived(1));
        handler.handled.clear();
        EXPECT_TRUE(NetworkLogic::handle_message());
        ASSERT_EQ(handler.handled.size(), 1u);
        EXPECT_EQ(handler.handled[0].type, kFriendList);
    }
}

TEST_F(Connection, PeerClosingMidBodyKeepsTheProcessAlive)
{
    ASSERT_TRUE(connect());
    wire::Bytes frame = wire::xorFrame(4, wire::message(kSystemMessage, 1, wire::Bytes(100, 1)));
    frame.resize(frame.size() / 2);
    ASSERT_TRUE(server.send(frame));
    server.closeClient();
    ASSERT_TRUE(waitForLinkDown());
    // Writing to the dead peer must not raise SIGPIPE; the queue just drops it.
    NetworkLogic::send_message(GameMessageFactory::construct_GET_PLAYERS_REQ());
    EXPECT_EQ(NetworkLogic::recvQueue()->pendingCount(), 0u);
    ASSERT_TRUE(connect());
    NetworkLogic::send_message(GameMessageFactory::construct_GET_PLAYERS_REQ());
    ASSERT_TRUE(server.waitForRequests(1));
}

// The send queue alone, so only a failed write can notice the dead peer.
TEST(SendQueueAlone, ShortSendToAGonePeerDropsEveryQueuedRequest)
{
    GameServer server;
    ASSERT_NE(server.start(), 0);
    SendQueue queue;
    ASSERT_TRUE(queue.start());
    NetSock::setTarget("127.0.0.1", server.port());
    ASSERT_TRUE(queue.conn_serv());
    ASSERT_TRUE(server.waitForClients(1));
    server.closeClient();
    ASSERT_TRUE(server.waitForDisconnect());

    // Every write is MSG_NOSIGNAL: without it the first EPIPE would end the test program.
    int pushed = 0;
    EXPECT_TRUE(testwait::eventually([&] {
        if (!NetSock::is_connected.load()) return true;
        queue.push(GameMessageFactory::construct_SELECT_PLAYER_REQ(pushed++));
        return false;
    }));
    ASSERT_FALSE(NetSock::is_connected.load());
    // The send thread clears its queue right after marking the link down.
    EXPECT_TRUE(testwait::eventually([&] { return queue.pendingCount() == 0; }));

    // Nothing of the old link follows the new one's first request.
    server.clearRequests();
    ASSERT_TRUE(queue.conn_serv());
    ASSERT_TRUE(server.waitForClients(2));
    queue.push(GameMessageFactory::construct_GET_PLAYERS_REQ());
    ASSERT_TRUE(server.waitForRequests(1));
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].type, kGetPlayersReq);
    queue.close_server();
    queue.stop();
    queue.join();
}

// A request still queued when its link went down stays counted until the send thread takes it,
// and never goes out on the next link ahead of that link's login.
TEST(SendQueueAlone, ReconnectDropsWhatTheOldLinkHadNotSent)
{
    GameServer server;
    ASSERT_NE(server.start(), 0);
    SendQueue queue;
    NetSock::setTarget("127.0.0.1", server.port());
    ASSERT_TRUE(queue.conn_serv());
    queue.push(GameMessageFactory::construct_SELECT_PLAYER_REQ(7));
    // A reconnect drops the first link before the send thread wrote anything.
    ASSERT_TRUE(queue.conn_serv());
    ASSERT_TRUE(server.waitForClients(2));
    queue.push(GameMessageFactory::construct_GET_PLAYERS_REQ());
    EXPECT_EQ(queue.pendingCount(), 2u);
    ASSERT_TRUE(queue.start());
    queue.push(GameMessageFactory::construct_SELECT_PLAYER_REQ(8));
    ASSERT_TRUE(server.waitForRequests(2));
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].type, kGetPlayersReq);
    EXPECT_EQ(reqs[1].body, (wire::Bytes{0, 0, 0, 8}));
    // The last request leaves the queue right after its write returns.
    EXPECT_TRUE(testwait::eventually([&] { return queue.pendingCount() == 0; }));
    queue.close_server();
    queue.stop();
    queue.join();
}

TEST_F(Connection, HundredReconnectsLeakNoDescriptor)
{
    ASSERT_TRUE(connect());
    NetworkLogic::disconnect_server();
    ASSERT_TRUE(server.waitForDisconnect());
    const int before = openDescriptors();
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(connect()) << i;
        if (i % 2 == 0) {
            NetworkLogic::disconnect_server();
        } else {
            // The error path: the receive thread drops the link itself.
            ASSERT_TRUE(server.send(wire::head(1, 204'801)));
            ASSERT_TRUE(waitForLinkDown());
        }
        ASSERT_TRUE(server.waitForDisconnect()) << i;
    }
    // The receive thread lets go of the last descriptor within one of its polls.
    int after = openDescriptors();
    testwait::eventually([&] { return (after = openDescriptors()) <= before; });
    // At most what was open after the first round (its descriptor may still have been held then).
    EXPECT_LE(after, before);
    EXPECT_EQ(server.clientsAccepted(), 101);
}

// A listener that never accepts, with its one-entry backlog already taken: a
// further connect waits for the peer until its time-out.
struct StalledListener {
    int listenFd = -1;
    int pending = -1;
    int port = 0;
    StalledListener()
    {
        listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listenFd, 0);
        ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        pending = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(pending, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    }
    ~StalledListener()
    {
        ::close(pending);
        ::close(listenFd);
    }
};

TEST_F(Connection, DisconnectCancelsAConnectInProgress)
{
    StalledListener stalled;
    NetSock::setTarget("127.0.0.1", stalled.port);
    std::atomic<int> result{-1};
    std::thread connector([&] { result = NetworkLogic::connect_server(); });
    EXPECT_TRUE(testwait::eventually([&] { return NetSock::connecting() || result.load() >= 0; }));
    EXPECT_TRUE(NetSock::connecting());
    // Neither this call nor the connect waits for the 10 s time-out: timed from the call alone,
    // against half the time-out, so a slow start of the thread counts for nothing.
    const auto t0 = std::chrono::steady_clock::now();
    NetworkLogic::disconnect_server();
    connector.join();
    EXPECT_EQ(result.load(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
    EXPECT_FALSE(NetworkLogic::isConnected());
}
