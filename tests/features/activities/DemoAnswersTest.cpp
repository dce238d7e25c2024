// The demo world's answers to the welfare, activity, recharge and VIP windows, read by the
// client's own decoders and handlers through the real dispatch: a field out of place on the
// service's side would leave a window empty or waiting in the tour.
#include <cstdint>
#include <string>
#include <vector>

#include "FeatureAnswers.h"
#include "HandlerWorld.h"
#include "features/activities/ActiveMgr.h"
#include "features/activities/VIPManager.h"
#include "features/activities/WelfareManager.h"
#include "features/activities/recharge_data_manager.h"

namespace handlertest {
namespace {

wire::Request requestOf(uint32_t type, const wire::Bytes& body = {}) {
    wire::Request request;
    request.type = type;
    request.body = body;
    return request;
}

wire::Bytes int32Body(int32_t value) {
    wire::Bytes b;
    wire::put32(b, static_cast<uint32_t>(value));
    return b;
}

class DemoAnswersTest : public ShippedHandlerWorld {
protected:
    void TearDown() override {
        ActiveMgr::DestoryInstance();
        VIPManager::DestoryInstance();
        WelfareManager::DestoryInstance();
        recharge_data_manager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    // Every answer of one request through the dispatch; false when the service gave none.
    bool answer(const wire::Request& request) {
        const auto answers = demo::featureAnswers(request);
        if (!answers || answers->empty()) return false;
        for (const demo::FeatureAnswer& a : *answers) {
            dispatch(handler, a.type, std::vector<char>(a.payload.begin(), a.payload.end()));
        }
        return true;
    }
};

TEST_F(DemoAnswersTest, TheClientReadsEveryAnswerAsTheServersOwn) {
    ActiveMgr* awards = ActiveMgr::Instance();
    ASSERT_TRUE(answer(requestOf(0x911, int32Body(20003))));
    EXPECT_EQ(awards->getActiveCountForType(20003), 7) << "a week of login rewards";
    EXPECT_EQ(awards->getActiveState(2000301), 1) << "today's is claimable";
    EXPECT_EQ(awards->getActiveState(2000302), 0);
    ASSERT_TRUE(answer(requestOf(0x912, int32Body(2000301))));
    EXPECT_EQ(awards->getAwardCountForActiveId(2000301), 2);

    ASSERT_TRUE(answer(requestOf(0x810)));
    VIPManager* vip = VIPManager::Instance();
    EXPECT_NE(vip->getVipInfoByLevel(1), nullptr);
    EXPECT_EQ(vip->getNextVipLevel(), 1);
    EXPECT_EQ(vip->getNextRechargeGoldingot(), 60);

    ASSERT_TRUE(answer(requestOf(0x300)));
    EXPECT_EQ(WelfareManager::Instance()->getVipWelfareCount(), 3);

    wire::Bytes appId;
    wire::putString(appId, "1");
    ASSERT_TRUE(answer(requestOf(0x800, appId)));
    EXPECT_EQ(recharge_data_manager::Instance()->getDataSize(), 4);
}

TEST_F(DemoAnswersTest, AMalformedOrForeignRequestGetsNoAnswer) {
    const auto shortBody = demo::featureAnswers(requestOf(0x911, {0, 1}));
    ASSERT_TRUE(shortBody.has_value()) << "one of the feature windows' requests";
    EXPECT_TRUE(shortBody->empty());
    EXPECT_TRUE(demo::featureAnswers(requestOf(0x912, int32Body(12345)))->empty()) << "no such award record";
    EXPECT_FALSE(demo::featureAnswers(requestOf(0x22)).has_value()) << "the walk is not theirs";
}

}  // namespace
}  // namespace handlertest
