/*
 * Exercises the red packet store together with its on-screen button. Packets come in by direct
 * calls or as dispatched messages, the store keeps them oldest first, and the view shows their
 * count and the oldest sender. A tap sends the oldest packet's id to a scripted server; the
 * answer, dispatched by hand, removes that packet and may start a shower of ingots. The store is a
 * singleton and its view hangs on the shared scene root, so the fixture clears both after a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GameServer.h"
#include "ShippedWorld.h"
#include "net/decoders/Wire.h"
#include "net/handlers/MessageHandler.h"
#include "features/activities/RedPacketDataManager.h"
#include "features/activities/RedPacketView.h"
#include "gfx/CCLabelTTF.h"
#include "gfx/CCSprite.h"
#include "resources/ResManager.h"
#include "support/ConnectedServer.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

constexpr uint32_t kRedPacketsReceiveReq = 0x00020002u;
constexpr uint32_t kRedPacketsNotifyReq = 0x00020001u;
constexpr uint32_t kRedPacketsReceiveRes = 0x80020003u;

class RedPacketTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        uint32_t next = 0;
        // A counter giving 2, 4, 6 and so on replaces chance, so the shower test can check the
        // exact x of the first ingot. The lambda is mutable because it advances its own copy of
        // next.
        packets()->setRandomSource([next]() mutable { return next += 2; });
    }
    void TearDown() override {
        root()->removeAllChildren();
        RedPacketDataManager::DestoryInstance();
        ShippedWorld::TearDown();
    }
    static RedPacketDataManager* packets() { return RedPacketDataManager::Instance(); }
    // The shipped announcement with the sender's name in it.
    static std::string announcement(const std::string& sender) {
        // The shipped text must contain a %s: without one, find gives npos and replace throws
        // std::out_of_range.
        std::string text = shippedText("sendRedPacket");
        return text.replace(text.find("%s"), 2, sender);
    }
    int ingotsOnRoot() {
        int count = 0;
        CCArray* children = root()->getChildren();
        // The children array may be null while the root has no child, and the count is then 0.
        for (unsigned i = 0; children && i < children->count(); ++i) {
            if (dynamic_cast<CCSprite*>(children->objectAtIndex(i))) ++count;
        }
        return count;
    }
};

TEST_F(RedPacketTest, AnnouncementsKeepTwentyDistinctPacketsOldestFirst) {
    packets()->addRedPacketData(7, 1, 500, "Ann");
    // The same id with other values: the first entry wins, so the tip checked below still names
    // Ann.
    packets()->addRedPacketData(7, 2, 900, "Bob");
    ASSERT_EQ(packets()->count(), 1u) << "the same id is kept once";
    RedPacketView* view = packets()->getRedPacketView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), root());
    EXPECT_EQ(root()->getChildByTag(RedPacketDataManager::kViewTag), view);
    EXPECT_EQ(view->getZOrder(), RedPacketDataManager::kViewZOrder);
    EXPECT_TRUE(view->getPosition().equals(CCPoint(480, 480)));
    EXPECT_EQ(std::string(view->getTipLabel()->getString()), announcement("Ann"));

    // Id 7 plus the twenty ids 100 to 119 makes 21, one above the limit, so 7 is dropped and 100
    // becomes the oldest.
    for (int32_t id = 100; id < 120; ++id) packets()->addRedPacketData(id, 0, 1, "P" + std::to_string(id));
    EXPECT_EQ(packets()->count(), 20u);
    EXPECT_EQ(packets()->oldest()->id, 100) << "the 21st pushed out the oldest";
    EXPECT_EQ(packets()->getRedPacketView(), view) << "refreshed, not rebuilt";
    EXPECT_STREQ(view->getNumLabel()->getString(), "20");
    EXPECT_EQ(std::string(view->getTipLabel()->getString()), announcement("P100"));
}

TEST_F(RedPacketTest, TheButtonGrabsTheOldestAndTheAnswerRemovesIt) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    // The announcements and the answers come through the game's reactions.
    for (auto [id, sender] : {std::pair{41, "Ann"}, std::pair{42, "Bob"}}) {
        dispatch(*MessageHandler::shared(), kRedPacketsNotifyReq, Wire().i32(id).i8(0).i32(10).str(sender).bytes());
    }
    RedPacketView* view = packets()->getRedPacketView();
    ASSERT_NE(view, nullptr);
    stepFrames(1);
    touch().tap(CCPoint(480, 490));
    stepFrames(1);
    // The request reaches the server in its own time, so the test waits for it before reading the
    // list.
    ASSERT_TRUE(link.server.waitForRequests(1));
    std::vector<wire::Request> got = link.server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kRedPacketsReceiveReq);
    wire::Reader in(got[0].body);
    EXPECT_EQ(in.u32(), 41u);
    link.stop();

    // The byte after the id is 0 when the packet paid nothing; the packet is removed all the same,
    // which leaves 42 as the oldest.
    dispatch(*MessageHandler::shared(), kRedPacketsReceiveRes, Wire().i32(41).i8(0).bytes());
    EXPECT_EQ(packets()->oldest()->id, 42);
    EXPECT_EQ(ingotsOnRoot(), 0) << "no shower for a packet that paid nothing";
    packets()->removeRedpacketData(42, 0);
    EXPECT_FALSE(view->isVisible()) << "the button hides with the last packet";
}

TEST_F(RedPacketTest, APayingAnswerShowersIngotsInWavesThatClearThemselves) {
    packets()->removeRedpacketData(999, 1);
    EXPECT_EQ(ingotsOnRoot(), RedPacketDataManager::kIngots) << "even for a packet not held";
    // Ingots start above the window, spread by the random numbers, and fall in eight waves.
    CCArray* children = root()->getChildren();
    auto* first = dynamic_cast<CCSprite*>(children->objectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->getPositionY(), 740);
    EXPECT_FLOAT_EQ(first->getPositionX(), 0.01f * 960);
    EXPECT_FLOAT_EQ(first->getScale(), 0.7f);
    stepFrames(45);
    EXPECT_EQ(ingotsOnRoot(), RedPacketDataManager::kIngots) << "the last wave starts at 0.7 s";
    stepFrames(45);
    EXPECT_EQ(ingotsOnRoot(), 0);
}

TEST_F(RedPacketTest, LeavingTheWorldForgetsTheViewAndTheNextPacketBuildsANewOne) {
    packets()->addRedPacketData(1, 0, 1, "Ann");
    RedPacketView* old = packets()->getRedPacketView();
    // The extra reference keeps the old view's memory in use. Without it the new view could be
    // allocated at the same address, and the comparison of the two pointers would prove nothing.
    old->retain();
    packets()->clearData();
    EXPECT_EQ(packets()->count(), 0u);
    EXPECT_EQ(packets()->getRedPacketView(), nullptr);
    root()->removeAllChildren();
    packets()->addRedPacketData(2, 0, 1, "Bob");
    ASSERT_NE(packets()->getRedPacketView(), nullptr);
    EXPECT_NE(packets()->getRedPacketView(), old);
    EXPECT_EQ(packets()->getRedPacketView()->getParent(), root());
    old->release();
}

}  // namespace
