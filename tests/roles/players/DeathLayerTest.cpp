// The death layer on the shipped program over the scripted game server: no layer for an offer without time, as many
// choices as names and types agree on, the request a choice sends, and the end of the countdown.
#include <gtest/gtest.h>

#include "GameServer.h"
#include "ShippedWorld.h"
#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/media_manager.h"
#include "ext/SimpleAudioEngine.h"
#include "features/quests/NewGuideManager.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "roles/DeathLayer.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "support/ConnectedServer.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/popup_menu.h"
#include "core/CCArray.h"

USING_NS_CC;

namespace {

// kMarker is the type of the request that sent() puts behind the others to find their end.
constexpr uint32_t kReliveAnswer = 0x80000215u, kMarker = 0x100;

class DeathLayerTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so the failure is
        // tested here before the server link starts.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(link.start());
        hero = Hero::makeInstance();
    }
    void TearDown() override {
        // The link stops first, so that the singletons below are destroyed with no connection
        // running. They would otherwise carry the hero and his offer into the next test; the base
        // world goes last.
        link.stop();
        Hero::clearInstance();
        RoleManager::DestoryInstance();
        media_manager::DestoryInstance();
        CocosDenshion::SimpleAudioEngine::end();
        NewGuideManager::DestoryInstance();
        DataCenter::DestoryInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    // The hero dies with this offer from the server.
    DeathLayer* die(std::vector<std::string> names, std::vector<int8_t> types, int8_t seconds) {
        // The whole offer is written before the death is announced, because playerValueChanged is
        // what brings up the layer and the lookup follows at once. The result is null when no
        // layer was added.
        HeroDeadInfo& info = hero->get_dead_info();
        info.options = std::move(names);
        info.codes = std::move(types);
        info.reviveTime = seconds;
        info.comment = "You were slain";
        hero->getInfo()->setDead(true);
        hero->playerValueChanged(kPlayerMem_Dead);
        return dynamic_cast<DeathLayer*>(root()->getChildByTag(DeathLayer::kTag));
    }
    std::vector<wire::Request> sent() {
        NetworkLogic::send_message(GameMessageFactory::construct_LEVELUP_REQ());
        std::vector<wire::Request> got;
        // Waits for one more request on each turn until the newest is the marker. Requests arrive
        // in the order they were sent, so everything before the marker belongs to the test. If a
        // wait fails, the loop ends with what the previous turn had read, and the check below
        // leaves such a list whole.
        for (size_t want = 1; link.server.waitForRequests(want); ++want) {
            got = link.server.requests();
            if (got.back().type == kMarker) break;
        }
        link.server.clearRequests();
        if (!got.empty() && got.back().type == kMarker) got.pop_back();
        return got;
    }
    ConnectedServer link;
    Hero* hero = nullptr;
};

}  // namespace

TEST_F(DeathLayerTest, OfferWithoutTimeShowsNoLayer) {
    // One name and one type agree, so the 0 seconds alone keep the layer away.
    EXPECT_EQ(die({"here"}, {1}, 0), nullptr);
    // A frame later there is still none, so the layer is not merely late.
    stepFrames(1);
    EXPECT_EQ(root()->getChildByTag(DeathLayer::kTag), nullptr);
}

TEST_F(DeathLayerTest, ChoicesAreAsManyAsNamesAndTypesAgreeOnAndAChoiceIsSent) {
    testing::internal::CaptureStderr();
    // Two names against one type leave one choice, and the surplus name is reported in the log.
    DeathLayer* layer = die({"here", "in town"}, {7}, 10);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(log.find("DeathLayer length Error"), std::string::npos);
    EXPECT_EQ(layer->getTypes(), std::vector<int8_t>{7});
    ASSERT_NE(layer->getMenu(), nullptr);
    // One row of the shipped revival button per choice offered.
    int rows = 0;
    CCArray* children = layer->getMenu()->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) rows += dynamic_cast<UDButton*>(children->objectAtIndex(i)) ? 1 : 0;
    EXPECT_EQ(rows, 1) << "the menu's rows need the button frame " << DeathLayer::kMenuButton;
    // Choice 0 sends its type, 7, as the single byte of the body. Choice 1 was named but has no
    // type, so it must send nothing, which leaves one request in total.
    layer->pop_callBack(0);
    layer->pop_callBack(1);  // no such choice
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kReliveAnswer);
    EXPECT_EQ(got[0].seq, 1) << "the answer carries 1 where a reply carries its request's number";
    EXPECT_EQ(got[0].body, wire::Bytes{7});
}

TEST_F(DeathLayerTest, CountdownEndClosesTheChoicesAndRevivalClosesTheLayer) {
    DeathLayer* layer = die({"here"}, {1}, 2);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getMenu(), nullptr);
    // The steps run at 45 frames a second: 45 frames use up 1 of the 2 seconds, and 60 more make
    // about 2.3 seconds, past the end.
    stepFrames(45);
    EXPECT_NE(layer->getMenu(), nullptr);
    EXPECT_NEAR(layer->getRemainTime(), 1.0f, 0.05f);
    stepFrames(60);
    EXPECT_EQ(layer->getMenu(), nullptr) << "no more choices at 0";
    EXPECT_EQ(root()->getChildByTag(DeathLayer::kTag), layer) << "the layer waits for the server";
    // The record changes without playerValueChanged, so the layer has to notice the revival by
    // itself on the next frame.
    hero->getInfo()->setDead(false);
    stepFrames(1);
    EXPECT_EQ(root()->getChildByTag(DeathLayer::kTag), nullptr);
    stepFrames(1);
    // The spent offer now holds the value that stands for no layer, so its old time cannot bring
    // the choices back.
    EXPECT_EQ(hero->get_dead_info().reviveTime, DeathLayer::kNoLayerTime);
}
