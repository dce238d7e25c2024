// Login, time and system messages through the real dispatch (the alerts they open are
// DialogHandlersTest's, on the shipped program).
#include "HandlerWorld.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "app/Global.h"
#include "net/MessageUpdate.h"
#include "net/NetworkLogic.h"
#include "net/RecvQueue.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"

namespace handlertest {
namespace {

// Plays the server's side of login, logout and clock messages and checks the requests sent back
// and the time values kept in Global. The first test takes the full road, from the connection
// through the receive queue and the pump; the others hand the body straight to the dispatch. Times
// are compared exactly with getSystemTime, which therefore has to stand still between frames.
constexpr uint32_t kTimeSyncReq = 0x00000000u;
constexpr uint32_t kTimeSettingReq = 0x00000001u;
constexpr uint32_t kIdleReq = 0x00000002u;
constexpr uint32_t kOperationFailRes = 0x80000003u;
constexpr uint32_t kOffLineRes = 0x80000009u;
constexpr uint32_t kUserLoginRes = 0x8000F004u;
constexpr uint32_t kSdkUserLoginRes = 0x8000F005u;
constexpr uint32_t kTimeSyncRes = 0x80000000u;
constexpr uint32_t kGetPlayersReq = 0x00000011u;

class LoginHandlersTest : public HandlerWorld {};

TEST_F(LoginHandlersTest, TheLoginAnswerComesThroughTheConnectionAndThePumpToTheHandler)
{
    // The handler is registered globally, so it is set back to null at the end of the test, before
    // the fixture's handler goes away.
    NetworkLogic::setHandler(&handler);
    MessageUpdate* pump = MessageUpdate::create();
    ASSERT_NE(pump, nullptr);
    // An object from create is autoreleased and the frame below would free it; the retain is
    // paired with the release at the end.
    pump->retain();
    wire::Bytes noCareers;
    wire::put32(noCareers, 0);
    ASSERT_TRUE(link.server.send(wire::xorFrame(0x5C, wire::message(kSdkUserLoginRes, 3, noCareers))));
    // The bytes arrive in their own time. Without the wait the frame could run on an empty queue
    // and no request would follow.
    ASSERT_TRUE(NetworkLogic::recvQueue()->waitForPending(1, 60000));
    stepFrames(1);
    EXPECT_EQ(sentTypes(), (std::vector<uint32_t>{kGetPlayersReq}));
    pump->release();
    NetworkLogic::setHandler(nullptr);
}

TEST_F(LoginHandlersTest, LoginAnswersAndTheRoleChoiceLogoutAskForTheRoleList)
{
    struct Case {
        const char* name;
        uint32_t type;
        Wire body;
        std::vector<uint32_t> expect;
    };
    // The cut-short body announces five entries and carries one text, and the role list is asked
    // for all the same. Of the two logout kinds, 1 asks for it and 7 does nothing.
    const Case cases[] = {
        {"account login, no careers", kUserLoginRes, Wire().count(0), {kGetPlayersReq}},
        {"sdk login with careers", kSdkUserLoginRes, Wire().count(2).str("a").str("b").str("c").str("d"), {kGetPlayersReq}},
        {"sdk login cut short", kSdkUserLoginRes, Wire().count(5).str("a"), {kGetPlayersReq}},
        {"back to the role choice", kOffLineRes, Wire().i8(1).str(""), {kGetPlayersReq}},
        {"unknown logout kind", kOffLineRes, Wire().i8(7).str("bye"), {}},
        {"idle tick", kIdleReq, Wire(), {}},
    };
    for (const Case& c : cases) {
        deliver(c.type, c.body);
        EXPECT_EQ(sentTypes(), c.expect) << c.name;
    }
    EXPECT_FALSE(AlertView::Instance()->isRunning()) << "none of these speaks to the player";
}

TEST_F(LoginHandlersTest, ATimeSyncLearnsTheOffsetOnceAndAnswersWithTheLocalClockAfter)
{
    const int64_t serverTime = 1'000'000;
    deliver(kTimeSyncReq, Wire().i64(serverTime));
    const int64_t learnt = Global::Instance()->getDeltaTime();
    // The offset is local minus server time: with a local clock of 5,000,000 it would be
    // 4,000,000, and local minus offset gives the server's time back.
    EXPECT_EQ(learnt, Global::getSystemTime() - serverTime);

    stepFrames(45);
    deliver(kTimeSyncReq, Wire().i64(5));
    EXPECT_EQ(Global::Instance()->getDeltaTime(), learnt) << "kept from the first sync";
    const int64_t second = Global::getSystemTime() - learnt;

    std::vector<wire::Request> got = sent();
    ASSERT_EQ(got.size(), 2u);
    struct Answer {
        int64_t serverTime;
        int64_t estimate;
    };
    // Each answer echoes the time it was sent and adds the client's estimate, so the second echoes
    // 5 but still estimates from the first offset.
    const Answer want[] = {{serverTime, serverTime}, {5, second}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(got[i].type, kTimeSyncRes);
        EXPECT_EQ(got[i].seq, 7) << "the server's own number comes back";
        wire::Reader in(got[i].body);
        EXPECT_EQ(static_cast<int64_t>(in.u64()), want[i].serverTime);
        EXPECT_EQ(static_cast<int64_t>(in.u64()), want[i].estimate);
        EXPECT_TRUE(in.ok);
    }
}

TEST_F(LoginHandlersTest, ATimeSettingStoresTheDelayAndTheClockAdjustment)
{
    const int64_t serverTime = Global::getSystemTime() + 90'000;
    deliver(kTimeSettingReq, Wire().i64(serverTime).i64(1001));
    EXPECT_EQ(Global::Instance()->getNetwordDelay(), 1001);
    // The adjustment is the server's lead plus the delay: 90,000 + 1,001 = 91,001.
    EXPECT_EQ(Global::Instance()->getTimeAdjust(), 91'001);
    EXPECT_EQ(Global::Instance()->getServerTime(), Global::getSystemTime() + 91'001);
}

// A hostile clock must not overflow the arithmetic built on it: such a message changes nothing.
TEST_F(LoginHandlersTest, TimesOutOfRangeAreIgnored)
{
    // A valid setting first, so that keeping the old values can be told from falling back to zero.
    deliver(kTimeSettingReq, Wire().i64(Global::getSystemTime()).i64(250));
    const int64_t adjust = Global::Instance()->getTimeAdjust();
    const int64_t huge = std::numeric_limits<int64_t>::max() - 5;
    for (const auto& [serverTime, delay] : {std::pair{huge, int64_t(0)}, std::pair{int64_t(0), -huge},
                                             std::pair{std::numeric_limits<int64_t>::min(), int64_t(7)}}) {
        deliver(kTimeSettingReq, Wire().i64(serverTime).i64(delay));
        EXPECT_EQ(Global::Instance()->getTimeAdjust(), adjust);
        EXPECT_EQ(Global::Instance()->getNetwordDelay(), 250);
    }
    // Local time minus the smallest 64-bit number does not fit in 64 bits.
    deliver(kTimeSyncReq, Wire().i64(std::numeric_limits<int64_t>::min()));
    EXPECT_EQ(Global::Instance()->getDeltaTime(), 0) << "no offset learnt from it";
    EXPECT_TRUE(sent().empty()) << "and no answer";
    expectLogLines();
}

} // namespace
} // namespace handlertest
