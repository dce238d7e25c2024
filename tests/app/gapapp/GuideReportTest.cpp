/*
 * Runs guides on a live connection and checks that finishing a new one sends the complete finished
 * set to the server, while repeating or stopping one sends nothing.
 */
#include "../../net/transport/NetTestSupport.h"
#include "features/quests/NewGuideManager.h"

namespace {

constexpr uint32_t kTriggerEventOkReq = 0x322u;

class GuideReportTest : public nettest::ConnectedFixture {
protected:
    void TearDown() override {
        NewGuideManager::DestoryInstance();
        ConnectedFixture::TearDown();
    }
};

// Eight bytes, highest first: 0b101 | (1 << 9) is 517, so the body ends in 02 05.
wire::Bytes int64Body(int64_t v) {
    wire::Bytes out;
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(uint64_t(v) >> shift));
    return out;
}

}  // namespace

TEST_F(GuideReportTest, FinishingReportsTheWholeSetOnce) {
    ASSERT_TRUE(connect());
    NewGuideManager* guides = NewGuideManager::Instance();
    guides->setDefaultState(0b101);
    guides->startGuide(9);
    guides->finishGuide();
    // Already finished: stops without a second report.
    guides->startGuide(9);
    guides->finishGuide();
    guides->startGuide(16);
    guides->stopGuide();  // stopping marks nothing
    guides->startGuide(1);
    guides->finishGuide();

    // Four guides were started, but only the first run of 9 and the run of 1 add a bit.
    ASSERT_TRUE(server.waitForRequests(2));
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].type, kTriggerEventOkReq);
    EXPECT_EQ(reqs[0].body, int64Body(0b101 | (1 << 9)));
    // The second report carries the earlier bits as well, 519 in all.
    EXPECT_EQ(reqs[1].body, int64Body(0b111 | (1 << 9)));
    EXPECT_FALSE(guides->isGuideFinish(16));
}
