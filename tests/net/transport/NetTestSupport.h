#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <dirent.h>
#include <mutex>
#include <string>
#include <vector>

#include "GameServer.h"
#include "net/ByteBuffer.h"
#include "net/EmptyMessageHandler.h"
#include "net/NetSock.h"
#include "net/NetworkEvents.h"
#include "net/NetworkLogic.h"
#include "net/RecvQueue.h"

namespace nettest {

struct Handled {
    uint32_t type;
    int32_t seq;
    uint32_t payloadBytes;
};

// Records every decoder slot the dispatcher calls, in order.
class RecordingHandler : public EmptyMessageHandler {
public:
#define REC_BODY(NAME, TYPE) \
    void doHandle_##NAME(ByteBuffer& in) override { record(TYPE, -1, in); }
#define REC_BODY_SEQ(NAME, TYPE) \
    void doHandle_##NAME(ByteBuffer& in, int32_t seqNum) override { record(TYPE, seqNum, in); }
// The CALL column is pasted onto REC_ to choose the override's signature, so a new kind of CALL in
// the list needs its own REC_ macro here to compile.
#define X(NAME, TYPE, PROTOCOL, CALL, ...) REC_##CALL(NAME, TYPE)
#include "net/IncomingMessages.def"
#undef X
#undef REC_BODY_SEQ
#undef REC_BODY

    std::vector<Handled> handled;

private:
    void record(uint32_t type, int32_t seq, ByteBuffer& in) { handled.push_back({type, seq, in.remaining()}); }
};

// The game side of the pump, with a clock and switches tests set.
class FakeEvents : public NetworkEvents {
public:
    std::atomic<int64_t> nowMs{1'700'000'000'000};
    std::atomic<bool> online{true};
    std::atomic<bool> map{false};
    int offlineShown = 0;
    int backToLogin = 0;
    std::vector<int32_t> awaited;
    int waitingPosts = 0;

    int64_t systemTimeMs() override { return nowMs.load(); }
    bool isNetworkOnline() override { return online.load(); }
    bool hasMap() override { return map.load(); }
    // A match does not remove the number, so a later message with the same one counts as awaited
    // again.
    bool checkWaitingMsgBySeqNum(int32_t seq) override
    {
        for (int32_t a : awaited) {
            if (a == seq) {
                return true;
            }
        }
        return false;
    }
    void postNewWaitingMsgNotifi() override { ++waitingPosts; }
    void showOffline(MessageUpdate*) override { ++offlineShown; }
    void goBackLoginScene() override { ++backToLogin; }
};

// The count includes the "." and ".." entries and the descriptor opendir itself uses, so only the
// difference between two calls means anything. It returns 0 if the directory can't be opened.
inline int openDescriptors()
{
    int n = 0;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (readdir(d) != nullptr) {
            ++n;
        }
        closedir(d);
    }
    return n;
}

// A connected client and a scripted server, torn down with every thread joined.
class ConnectedFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        NetworkEvents::install(&events);
        NetworkLogic::setHandler(&handler);
        NetworkLogic::resetTimeSync();
        ASSERT_NE(server.start(), 0);
        ASSERT_TRUE(NetworkLogic::start());
    }

    void TearDown() override
    {
        // The client stops before the handler and events are removed, so its threads cannot run
        // into a hook that is already gone.
        NetworkLogic::shutdown();
        server.stop();
        NetworkLogic::setHandler(nullptr);
        NetworkEvents::install(nullptr);
    }

    bool connect()
    {
        // Read before connecting, because the server's count is a running total: on a second
        // connect it is 1, and the wait is for 2.
        int before = server.clientsAccepted();
        NetSock::setTarget("127.0.0.1", server.port());
        return NetworkLogic::connect_server() == 1 && server.waitForClients(before + 1);
    }

    bool waitForReceived(size_t count) { return NetworkLogic::recvQueue()->waitForPending(count, 60000); }

    // Waits until the receive thread has marked the link down.
    bool waitForLinkDown()
    {
        std::unique_lock<std::mutex> lock(NetSock::net_mutex);
        // The condition is tested before sleeping, so a link that is already down returns at once.
        // A timeout gives false.
        return NetSock::net_cond.wait_for(lock, std::chrono::seconds(60),
                                          [] { return !NetSock::is_connected.load(); });
    }

    // Members are destroyed in reverse order, so the events and handler outlive the server.
    FakeEvents events;
    RecordingHandler handler;
    GameServer server;
};

} // namespace nettest
