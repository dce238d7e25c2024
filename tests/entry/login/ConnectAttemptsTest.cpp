// The server list's connect threads finishing in either order: each test holds one attempt's
// connect until the other has started (or ended), so the order is fixed, not left to the machine.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "GameServer.h"
#include "entry/login/ConnectAttempts.h"
#include "net/NetSock.h"
#include "net/NetworkLogic.h"
#include "support/Eventually.h"

namespace {

// Holds a connect until the test opens it.
class Gate {
public:
    void open() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_cond.notify_all();
    }
    bool pass() {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, testwait::kCeiling, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_open = false;
};

bool resultIn(const ConnectAttempts& attempts, unsigned attempt) {
    return testwait::eventually([&] { return attempts.resultFor(attempt) != ConnectAttempts::kNone; });
}

}  // namespace

TEST(ConnectAttemptsTest, OnlyTheNewestAttemptsResultIsHandedOver) {
    struct Case {
        const char* name;
        bool olderEndsFirst;
    };
    for (const Case& c : {Case{"the older connect ends after the newer one", false},
                          Case{"the older connect ends before the newer one", true}}) {
        SCOPED_TRACE(c.name);
        Gate older;
        Gate newer;
        // A fresh object numbers its attempts from 1.
        ConnectAttempts attempts([&](unsigned attempt, const NetSock::ConnectTicket&) {
            // The older attempt was cancelled and fails; the newer one's server answered.
            return attempt == 1 ? !older.pass() : newer.pass();
        });
        const unsigned first = attempts.start();
        const unsigned second = attempts.start();
        ASSERT_EQ(first, 1u);
        EXPECT_EQ(attempts.running(), 2u) << "the newer attempt did not wait for the held one";
        if (c.olderEndsFirst) {
            older.open();
            ASSERT_TRUE(testwait::eventually([&] { return attempts.running() == 1; }));
            EXPECT_EQ(attempts.resultFor(second), ConnectAttempts::kNone) << "the newer connect is still on its way";
            newer.open();
            ASSERT_TRUE(resultIn(attempts, second));
        } else {
            newer.open();
            ASSERT_TRUE(resultIn(attempts, second));
            older.open();
        }
        attempts.join();
        EXPECT_EQ(attempts.resultFor(second), ConnectAttempts::kOk);
        EXPECT_EQ(attempts.resultFor(first), ConnectAttempts::kNone) << "a replaced attempt never gets a result";
        EXPECT_EQ(attempts.running(), 0u);
    }
}

// An older attempt whose thread only gets to its connect after a newer attempt connected: it
// must not drop the newer connection, nor connect again in its place.
TEST(ConnectAttemptsTest, AnOlderConnectThatRunsLateLeavesTheNewerConnectionAlone) {
    GameServer server;
    ASSERT_NE(server.start(), 0);
    ASSERT_TRUE(NetworkLogic::start());
    NetSock::setTarget("127.0.0.1", server.port());
    Gate older;
    {
        ConnectAttempts attempts([&](unsigned attempt, const NetSock::ConnectTicket& ticket) {
            if (attempt == 1 && !older.pass()) return false;
            return NetworkLogic::connect_server(ticket) == 1;
        });
        const unsigned first = attempts.start();
        const unsigned second = attempts.start();
        ASSERT_EQ(first, 1u);
        ASSERT_TRUE(resultIn(attempts, second));
        EXPECT_EQ(attempts.resultFor(second), ConnectAttempts::kOk);
        ASSERT_TRUE(server.waitForClients(1));
        const uint64_t connection = NetSock::connectionCount();

        older.open();
        attempts.join();
        EXPECT_EQ(attempts.resultFor(first), ConnectAttempts::kNone);
        EXPECT_EQ(attempts.resultFor(second), ConnectAttempts::kOk);
        EXPECT_TRUE(NetworkLogic::isConnected());
        EXPECT_EQ(NetSock::connectionCount(), connection) << "the late connect made a connection of its own";
        EXPECT_FALSE(server.waitForClients(2, std::chrono::milliseconds(0)));
    }
    NetworkLogic::shutdown();
    server.stop();
}
