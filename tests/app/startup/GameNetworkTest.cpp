/*
 * Runs the client's network code against a local test server and checks both directions: the bytes
 * of requests as the server receives them, and what replies change in the client. Requests leave
 * through NetworkLogic, and ordinary replies wait in its receive queue until a director frame lets
 * MessageUpdate handle them. Time sync is answered without a frame being stepped. Global joins the
 * parts, since it holds the awaited sequence numbers and the clock difference.
 */
#include "support/ConnectedServer.h"
#include "AppTestSupport.h"
#include "net/DataCollectManager.h"
#include "startup/GameNetworkEvents.h"
#include "net/GameMessageFactory.h"
#include "net/MessageUpdate.h"
#include "net/NetSock.h"
#include "net/NetworkLogic.h"
#include "net/RecvQueue.h"

using apptest::AppTest;

namespace {

constexpr uint32_t kOperationData = 0x61u;
constexpr uint32_t kGetPlayers = 0x11u;

class WaitingObserver : public cocos2d::CCObject {
public:
    void onNotice(cocos2d::CCObject*) { ++count; }
    int count = 0;
};

// The game state is reset before the connection starts, and TearDown goes the other way round: the
// link stops first, because its receive thread uses the installed events and the global state that
// are taken away next.
class GameNetworkTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        NetworkEvents::install(&GameNetworkEvents::shared());
        NetworkLogic::resetTimeSync();
        // A fatal failure here makes gtest skip the test body, though TearDown still runs.
        ASSERT_TRUE(link.start());
    }
    void TearDown() override {
        link.stop();
        NetworkEvents::install(nullptr);
        AppTest::TearDown();
    }
    ConnectedServer link;
    // Refers into link, so it has to be declared after it.
    GameServer& server = link.server;
};

}  // namespace

TEST_F(GameNetworkTest, UsageStatisticsCarryIdBeforeStep) {
    // The call passes step 5 before id 9, but the body carries them the other way round: the id at
    // offset 8 and the step at offset 12.
    DataCollectManager::Instance()->sendDataCollect(DataCollectManager::kOperationGuide,
                                                    DataCollectManager::kDataTypeGuide, 5, 9);
    // Sending does not wait for the server, so the test must, before it reads the first request.
    ASSERT_TRUE(server.waitForRequests(1));
    wire::Request request = server.requests().at(0);
    EXPECT_EQ(request.type, kOperationData);
    ASSERT_EQ(request.body.size(), 16u);
    EXPECT_EQ(wire::get32(&request.body[0]), 4u);
    EXPECT_EQ(wire::get32(&request.body[4]), 1u);
    EXPECT_EQ(wire::get32(&request.body[8]), 9u) << "the id";
    EXPECT_EQ(wire::get32(&request.body[12]), 5u) << "then the step";
}

TEST_F(GameNetworkTest, AnAwaitedReplyPostsTheNoticeOncePerFrame) {
    server.onRequest([this](const wire::Request& req) {
        if (req.type != kGetPlayers) return;
        wire::Bytes none;
        wire::put32(none, 0);
        // A reply repeats the request's sequence number and sets the top bit of its type: 0x11
        // comes back as 0x80000011. The sequence number is what matches it to the awaited entry.
        server.send(wire::zlibFrame(wire::message(0x80000000u | kGetPlayers, req.seq, none)));
    });
    WaitingObserver observer;
    cocos2d::CCNotificationCenter::sharedNotificationCenter()->addObserver(
        &observer, callfuncO_selector(WaitingObserver::onNotice), Global::kWaitingMsgNotification, nullptr);
    MessageUpdate* pump = MessageUpdate::create();
    // create() returns an autoreleased object, which would be gone once a frame drains the pool.
    // The extra reference keeps it until the release at the end.
    pump->retain();

    // The number is read before the request is built and is registered before sending, so the
    // reply cannot arrive ahead of its entry in the waiting list.
    int32_t seq = GameMessageFactory::peekSequence();
    Global::Instance()->addWaitingMsg(seq);
    NetworkLogic::send_message(GameMessageFactory::construct_GET_PLAYERS_REQ());
    // The reply is only queued at this point. The notice comes from the frame stepped next, so
    // stepping without this wait could find the queue empty.
    ASSERT_TRUE(NetworkLogic::recvQueue()->waitForPending(1, 60000));
    cocos2d::CCDirector::sharedDirector()->stepFrames(1);
    EXPECT_EQ(observer.count, 1);
    EXPECT_FALSE(Global::Instance()->isMsgWaiting(seq));
    EXPECT_FALSE(Global::Instance()->isWaitingMsgReceived(seq)) << "emptied by the notice";

    // A reply nobody waits for posts nothing.
    NetworkLogic::send_message(GameMessageFactory::construct_GET_PLAYERS_REQ());
    ASSERT_TRUE(NetworkLogic::recvQueue()->waitForPending(1, 60000));
    cocos2d::CCDirector::sharedDirector()->stepFrames(1);
    EXPECT_EQ(observer.count, 1);

    pump->release();
    cocos2d::CCDirector::sharedDirector()->purgeDirector();
    // The observer lives on the stack and the notification center does not own it, so it must be
    // unregistered before the test returns.
    cocos2d::CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(&observer);
}

// The receive thread's time sync keeps its delta in the global state, where the game scene clears
// it on leaving the world: the first sync after that learns again and answers with the server time.
TEST_F(GameNetworkTest, TimeSyncLearnsIntoTheGlobalStateAndAgainAfterItIsCleared) {
    constexpr uint32_t kTimeSyncRes = 0x80000000u;
    const int64_t now = Global::getSystemTime();
    struct Sync { int32_t seq; int64_t serverTime; bool clearFirst; };
    // Server clocks far from the local one, so a delta learnt earlier could never give them back.
    const Sync syncs[] = {{5, now - 3'600'000, false}, {6, now + 7'200'000, true}};
    size_t answered = 0;
    for (const Sync& s : syncs) {
        SCOPED_TRACE(s.seq);
        // A delta of 0 stands for "not learnt yet", so the next sync sets it again.
        if (s.clearFirst) Global::Instance()->setDeltaTime(0);
        ASSERT_TRUE(server.send(wire::timeSyncFrame(s.seq, s.serverTime)));
        // The server's list of requests keeps growing, so the wait is for the running total: 1,
        // then 2.
        ASSERT_TRUE(server.waitForRequests(++answered));
        wire::Request answer = server.requests().back();
        EXPECT_EQ(answer.type, kTimeSyncRes);
        EXPECT_EQ(answer.seq, s.seq);
        wire::Reader r(answer.body);
        EXPECT_EQ(int64_t(r.u64()), s.serverTime);
        EXPECT_EQ(int64_t(r.u64()), s.serverTime) << "a fresh delta answers with the server time";
        const int64_t delta = Global::Instance()->getDeltaTime();
        // The delta is local time minus server time: about 3'600'000 for the first sync and
        // -7'200'000 for the second. The client reads its clock later than this test did, so the
        // delta may be a little larger but not smaller; 60'000 leaves room for a slow run.
        EXPECT_GE(delta, now - s.serverTime);
        EXPECT_LT(delta, now - s.serverTime + 60'000);
    }
    Global::Instance()->setDeltaTime(0);
}
