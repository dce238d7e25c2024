// The activity store's answers that reach the screen, over the shipped program: a claim's tip and
// the HUD's daily button mark, and the waiting layer of the requests it sends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HandlerWorld.h"
#include "ActiveRecords.h"
#include "features/activities/ActiveMgr.h"
#include "hud/MainUIPage.h"
#include "ui/TipsCenter.h"
#include "ui/WaitingLayer.h"

namespace handlertest {
namespace {

constexpr uint32_t kActiveResDataReq = 0x00000911u;
constexpr uint32_t kActiveAwardDataReq = 0x00000912u;
// Button n has bit n - 1 in the HUD's mask, so button 1 is the lowest bit.
constexpr unsigned kDailyBit = 1u << (kHUDMenuDailyActivity - 1);

using activetest::records;

class ActiveMgrWindowsTest : public ShippedHandlerWorld {
protected:
    // The store goes first, while the HUD that it marks still exists.
    void TearDown() override {
        ActiveMgr::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    static ActiveMgr* mgr() { return ActiveMgr::Instance(); }
};

TEST_F(ActiveMgrWindowsTest, ClaimAnswersLowerClaimsLeftOrMarkClaimed) {
    notes().listen(ActiveMgr::kAwardGained);
    ActiveMgr::Records list = records({1, 2});
    // The records are prepared before the hand-over, because setActiveData takes them and empties
    // the list.
    list[0]->setLeftCount(2);
    list[0]->setState(1);
    list[1]->setState(1);
    mgr()->setActiveData(20015, list);
    mgr()->addUngainedActiveId(20015, 1);
    mgr()->addUngainedActiveId(20015, 2);
    EXPECT_EQ(hud()->getHUDNoticeMask() & kDailyBit, kDailyBit) << "claimable ids mark the daily button";

    // Record 1 has two claims, so one answer leaves it claimable. Record 2 has none to spare, and
    // its answer moves it to state 2.
    mgr()->gainActiveResponse(1, 1, "");
    EXPECT_EQ(mgr()->getActiveDataForId(1)->getLeftCount(), 1);
    EXPECT_EQ(mgr()->getActiveState(1), 1);
    EXPECT_EQ(hud()->getHUDNoticeMask() & kDailyBit, kDailyBit);
    mgr()->gainActiveResponse(2, 1, "");
    EXPECT_EQ(mgr()->getActiveState(2), 2);
    // A refused claim changes nothing but still shows the server's text.
    mgr()->gainActiveResponse(2, 0, "bag full");
    std::vector<int> gained;
    for (const auto& e : notes().events()) {
        if (e.name == ActiveMgr::kAwardGained) gained.push_back(e.value);
    }
    EXPECT_EQ(gained, (std::vector<int>{1, 2})) << "the granted ids, in order";
    TipInstance* tips = TipsCenter::Instance()->instant();
    // The tip may already be showing or still be waiting, so both are counted. A total of one also
    // shows that the two granted claims, which came without text, made no tip.
    EXPECT_EQ(tips->bubbles().size() + tips->queued(), 1u);
    // A granted claim takes the id off the waiting list even when claims are left, so id 1 is gone
    // from it too, although its state is still 1.
    EXPECT_FALSE(mgr()->hasActiveForTypeUngained(20015));
    EXPECT_EQ(hud()->getHUDNoticeMask() & kDailyBit, 0u) << "only the emptied list clears the mark";
}

TEST_F(ActiveMgrWindowsTest, RequestsGoOutOnlyWhenNeeded) {
    // Takes out whatever was sent during set-up, so that the requests read at the end are those of
    // this test.
    sent();
    EXPECT_FALSE(mgr()->requestTypeDataIfNeed(20001, true, true));
    EXPECT_EQ(WaitingLayer::existing(), nullptr) << "sign-in shows no waiting layer";
    EXPECT_TRUE(mgr()->requestTypeDataIfNeed(20015, false, false));
    ActiveMgr::Records list = records({3});
    mgr()->setActiveData(20015, list);
    EXPECT_FALSE(mgr()->requestTypeDataIfNeed(20015, false, false)) << "held already";
    // The second argument forces a request even though the records are held.
    EXPECT_TRUE(mgr()->requestTypeDataIfNeed(20015, true, false));
    // Award details are requested for known ids only: 99 has no record, while 3 was stored above.
    EXPECT_FALSE(mgr()->requestActiveDataIfNeed(99));
    EXPECT_TRUE(mgr()->requestActiveDataIfNeed(3));

    std::vector<wire::Request> got = sent();
    // Has to be an ASSERT, since the loop uses the number of requests as an index into the three
    // expected ones.
    ASSERT_EQ(got.size(), 3u);
    struct Sent { uint32_t type; uint32_t value; };
    const Sent want[] = {{kActiveResDataReq, 20015}, {kActiveResDataReq, 20015}, {kActiveAwardDataReq, 3}};
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, want[i].type) << i;
        wire::Reader in(got[i].body);
        EXPECT_EQ(in.u32(), want[i].value) << i;
    }
}

}  // namespace
}  // namespace handlertest
