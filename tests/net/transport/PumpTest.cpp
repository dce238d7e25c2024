/*
 * Runs the per-frame message pump against a live loopback connection, with the director stepped by
 * hand so that game time is exact. Messages travel from the scripted server through the receive
 * thread into a queue, and each step lets the pump drain part of it into the recording handler.
 * Tests must wait for the queue to fill before stepping, since arrival runs in real time and
 * frames do not. The rest covers the silence watchdog, the offline alert, and stopping and
 * re-arming the pump.
 */
#include <gtest/gtest.h>

#include "NetTestSupport.h"
#include "core/CCDirector.h"
#include "net/GameMessageFactory.h"
#include "net/Message.h"
#include "net/MessageUpdate.h"

USING_NS_CC;
using namespace nettest;

namespace {

constexpr uint32_t kSystemMessage = 0x80000004u;
constexpr uint32_t kFriendList = 0x1E30u;
// Exact in binary, so 120 frames are 30.0 s to the bit.
constexpr float kFrame = 0.25f;

class Pump : public ConnectedFixture {
protected:
    void SetUp() override
    {
        ConnectedFixture::SetUp();
        director = CCDirector::sharedDirector();
        pump = MessageUpdate::create();
        ASSERT_NE(pump, nullptr);
        // create returns an autoreleased object, so the fixture holds its own reference until
        // TearDown gives it back.
        pump->retain();
    }

    void TearDown() override
    {
        pump->release();
        director->purgeDirector();
        ConnectedFixture::TearDown();
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            director->step(kFrame);
        }
    }

    CCDirector* director = nullptr;
    MessageUpdate* pump = nullptr;
};

} // namespace

TEST_F(Pump, ThirtyMessagesPerFrameInArrivalOrder)
{
    ASSERT_TRUE(connect());
    wire::Bytes block;
    for (int i = 0; i < 45; ++i) {
        // Alternating types make the order visible in the records, which hold no sequence number
        // for slots that don't take one.
        wire::putBytes(block, wire::message(i % 2 ? kSystemMessage : kFriendList, i));
    }
    ASSERT_TRUE(server.send(wire::zlibFrame(block)));
    ASSERT_TRUE(waitForReceived(45));
    // All 45 must be queued first, or the first frame could find fewer than its 30. The frames
    // then handle 30, 15 and 0.
    frames(1);
    EXPECT_EQ(handler.handled.size(), 30u);
    frames(1);
    ASSERT_EQ(handler.handled.size(), 45u);
    for (size_t i = 0; i < 45; ++i) {
        EXPECT_EQ(handler.handled[i].type, i % 2 ? kSystemMessage : kFriendList) << i;
    }
    frames(1);
    EXPECT_EQ(handler.handled.size(), 45u);
}

TEST_F(Pump, UnknownTypeIsReportedAndTheNextStillHandled)
{
    ASSERT_TRUE(connect());
    wire::Bytes block = wire::message(0x7FFFFFFFu, 1);
    wire::putBytes(block, wire::message(kFriendList, 2));
    ASSERT_TRUE(server.send(wire::xorFrame(0x5A, block)));
    ASSERT_TRUE(waitForReceived(2));
    testing::internal::CaptureStderr();
    frames(1);
    std::string err = testing::internal::GetCapturedStderr();
    // Searches for the line instead of comparing the whole output, so other text on stderr does
    // not matter.
    EXPECT_NE(err.find("protocol error : invalid message type : 2147483647\n"), std::string::npos) << err;
    ASSERT_EQ(handler.handled.size(), 1u);
    EXPECT_EQ(handler.handled[0].type, kFriendList);
}

TEST_F(Pump, AwaitedAnswerPostsOncePerBatch)
{
    ASSERT_TRUE(connect());
    // Both 5 and 6 are in the first batch, yet one post is expected. The second batch holds just
    // 8, which nobody awaits, so the count stays at 1.
    events.awaited = {5, 6};
    wire::Bytes block;
    for (int seq : {4, 5, 6, 7}) {
        wire::putBytes(block, wire::message(kFriendList, seq));
    }
    ASSERT_TRUE(server.send(wire::xorFrame(3, block)));
    ASSERT_TRUE(waitForReceived(4));
    frames(1);
    EXPECT_EQ(events.waitingPosts, 1);
    ASSERT_TRUE(server.send(wire::xorFrame(3, wire::message(kFriendList, 8))));
    ASSERT_TRUE(waitForReceived(1));
    frames(1);
    EXPECT_EQ(events.waitingPosts, 1);
}

TEST_F(Pump, ScriptedReplyToAnAwaitedRequest)
{
    // The server answers the role-list request with its reply, echoing the sequence number.
    server.onRequest([this](const wire::Request& req) {
        if (req.type == 0x11u) {
            wire::Bytes none;
            wire::put32(none, 0);
            server.send(wire::zlibFrame(wire::message(0x80000011u, req.seq, none)));
        }
    });
    ASSERT_TRUE(connect());
    // The number has to be peeked before the request is built, as it is the one that request will
    // carry and the server will echo.
    events.awaited = {GameMessageFactory::peekSequence()};
    NetworkLogic::send_message(GameMessageFactory::construct_GET_PLAYERS_REQ());
    ASSERT_TRUE(waitForReceived(1));
    frames(1);
    ASSERT_EQ(handler.handled.size(), 1u);
    EXPECT_EQ(handler.handled[0].type, 0x80000011u);
    EXPECT_EQ(events.waitingPosts, 1);
}

TEST_F(Pump, WatchdogFiresOnceJustPastThirtySeconds)
{
    ASSERT_TRUE(connect());
    events.map = true;
    // 120 frames of 0.25 s make exactly 30.0 s, which must not fire yet; the next one reaches
    // 30.25 s and does.
    frames(120);
    EXPECT_EQ(events.offlineShown, 0);
    EXPECT_TRUE(NetworkLogic::isConnected());
    frames(1);
    EXPECT_EQ(events.offlineShown, 1);
    EXPECT_FALSE(NetworkLogic::isConnected());
    EXPECT_FALSE(pump->isPumping());
    // Another 50 s pass without a second alert, because the pump stopped itself when the first was
    // shown.
    frames(200);
    EXPECT_EQ(events.offlineShown, 1);

    // Button 1 leaves the player where they are; button 0 goes back to the login scene.
    pump->alertViewCallback(1);
    EXPECT_EQ(events.backToLogin, 0);
    pump->alertViewCallback(0);
    EXPECT_EQ(events.backToLogin, 1);
}

TEST_F(Pump, HandledMessagesAndTimeSyncsKeepTheWatchdogQuiet)
{
    ASSERT_TRUE(connect());
    events.map = true;
    // 100 s in the game: a time sync every 20 s, one ordinary message at 90 s.
    for (int round = 0; round < 5; ++round) {
        // 80 frames are 20 s. Time syncs follow at 20, 40, 60 and 80 s and the ordinary message at
        // 100 s, so no silence comes near the 30 s limit even though the total reaches 120 s.
        frames(80);
        if (round == 4) {
            ASSERT_TRUE(server.send(wire::xorFrame(1, wire::message(kFriendList, round))));
            ASSERT_TRUE(waitForReceived(1));
        } else {
            ASSERT_TRUE(server.send(wire::timeSyncFrame(round, 1'700'000'000'000 + round)));
            // Waiting for the client's answer proves that the sync was processed before game time
            // moves on.
            ASSERT_TRUE(server.waitForRequests(size_t(round) + 1));
        }
    }
    frames(80);
    EXPECT_EQ(events.offlineShown, 0);
    EXPECT_TRUE(NetworkLogic::isConnected());
}

TEST_F(Pump, LostConnectionAlertsOnlyInTheGame)
{
    ASSERT_TRUE(connect());
    server.closeClient();
    // The loss is noticed on the receive thread, so stepping without this wait could run frames
    // while the link still looks up.
    ASSERT_TRUE(waitForLinkDown());
    frames(10);
    EXPECT_EQ(events.offlineShown, 0);
    EXPECT_TRUE(pump->isPumping());

    events.map = true;
    // The loss was not forgotten while there was no map: the first frame with one raises the alert
    // and stops the pump.
    frames(1);
    EXPECT_EQ(events.offlineShown, 1);
    EXPECT_FALSE(pump->isPumping());

    // The next connect re-arms the pump.
    pump->restart_update();
    ASSERT_TRUE(connect());
    // The connection itself is up this time, so the second alert comes from the network being
    // reported offline.
    events.online = false;
    frames(1);
    EXPECT_EQ(events.offlineShown, 2);
}

TEST_F(Pump, DisconnectStopsThePump)
{
    ASSERT_TRUE(connect());
    // A deliberate disconnect stops the pump without stepping a frame, and clears the target so
    // that no old address remains.
    NetworkLogic::disconnect_server();
    EXPECT_FALSE(pump->isPumping());
    EXPECT_EQ(NetSock::port, -1);
    EXPECT_EQ(NetSock::host, "");
}
