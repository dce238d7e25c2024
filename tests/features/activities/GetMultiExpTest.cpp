/*
 * Drives the multiple-experience panel with hand-built server messages sent through the shared
 * message handler, then presses its controls by calling its methods. An offer fills two banks of
 * minutes, double and treble, and opens the panel; amounts are then picked in steps of thirty, and
 * confirming sends the chosen one to a local server. The panel is reached through a static
 * pointer, so at most one is open at a time. The checks cover the amounts, the request's bytes,
 * the flask drawing and the description pop-up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "GameServer.h"
#include "ShippedWorld.h"
#include "net/decoders/Wire.h"
#include "net/handlers/MessageHandler.h"
#include "features/activities/GetMultiExp.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSprite.h"
#include "support/ConnectedServer.h"
#include "ui/UIHandle.h"
#include "ui/widgets/SpriteBatchNumber.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDCutNode.h"

USING_NS_CC;

namespace {

// An answer carries its request's number with the top bit set: 0x941 is answered by 0x80000941.
constexpr uint32_t kTimesExpConfirmGainReq = 0x00000941u;
constexpr uint32_t kTimesExpInfoRes = 0x80000940u;
constexpr uint32_t kTimesExpConfirmGainRes = 0x80000941u;

class GetMultiExpTest : public uitest::ShippedWorld {
protected:
    // The panel hangs under the root node, so it is removed here before the base world is taken
    // down, even when a test leaves it open.
    void TearDown() override {
        root()->removeAllChildren();
        ShippedWorld::TearDown();
    }
    // The shipped "time left" text for the hours and minutes.
    static std::string left(int hours, int minutes) {
        // The numbers go in unchanged, with no carrying between hours and minutes, so a negative
        // minute count can be expected as it stands.
        char text[128];
        std::snprintf(text, sizeof text, shippedText("getMultiTimeTips").c_str(), hours, minutes);
        return text;
    }
    // The server's offer, through the game's reactions.
    GetMultiExp* open(int32_t doubleBank, int32_t trebleBank = 600) {
        // The fields run bank, capacity, description, first for double and then for treble.
        // Capacities are 300 and 600, so the default treble bank is full. The result is null if no
        // panel opened, hence the assertion after each call.
        dispatch(*MessageHandler::shared(), kTimesExpInfoRes,
                 Wire().i32(doubleBank).i32(300).str("<t text=\"double\"/>").i32(trebleBank).i32(600).str("<t text=\"treble\"/>").bytes());
        stepFrames(1);
        return GetMultiExp::openedView;
    }
    static std::string tips(GetMultiExp* panel, int8_t kind) { return panel->timeTips(kind)->getString(); }
};

TEST_F(GetMultiExpTest, StepsOfThirtyMinutesUpToTheBankDrainTheFlask) {
    GetMultiExp* panel = open(90);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(tips(panel, GetMultiExp::kDouble), left(1, 30));
    // The amount goes 30, 60, 90 and then stays, since 90 - 90 leaves nothing to take.
    for (int i = 0; i < 4; ++i) panel->addDouble();
    EXPECT_EQ(panel->getDoubleAmount(), 90) << "the fourth press finds the bank empty";
    ASSERT_NE(panel->hoursNumber(GetMultiExp::kDouble), nullptr);
    EXPECT_EQ(panel->hoursNumber(GetMultiExp::kDouble)->getNumber(), 1);
    EXPECT_EQ(panel->minutesNumber(GetMultiExp::kDouble)->getNumber(), 30);
    EXPECT_EQ(tips(panel, GetMultiExp::kDouble), left(0, 0));
    EXPECT_FALSE(panel->surface(GetMultiExp::kDouble)->isVisible()) << "an empty flask has no surface";
    EXPECT_FLOAT_EQ(panel->cutNode(GetMultiExp::kDouble)->getCustomCutRect().size.height, 0);
    panel->reduceDouble();
    EXPECT_EQ(panel->getDoubleAmount(), 60);

    // A bank that is no whole number of steps lets the amount pass it once.
    GetMultiExp* odd = panel;
    odd->updateByDate(45, 300, "", 0, 600, "");
    // Settling the double kind clears the 60 still chosen above, so the presses start again from
    // zero.
    odd->updateAfterGet(GetMultiExp::kDouble, 45);
    // With 45 banked, the first press leaves 15, which still permits a second; that one brings the
    // amount to 60 and the rest to -15, so the third is refused.
    odd->addDouble();
    odd->addDouble();
    odd->addDouble();
    EXPECT_EQ(odd->getDoubleAmount(), 60);
    EXPECT_EQ(tips(odd, GetMultiExp::kDouble), left(0, -15));
}

TEST_F(GetMultiExpTest, OnlyOneBankIsChosenAndConfirmSendsIt) {
    ConnectedServer link;
    ASSERT_TRUE(link.start());
    GetMultiExp* panel = open(300);
    ASSERT_NE(panel, nullptr);
    panel->confirm();  // nothing chosen: nothing sent
    panel->addDouble();
    panel->addDouble();
    panel->addTreble();
    EXPECT_EQ(panel->getDoubleAmount(), 0) << "choosing treble clears double";
    EXPECT_EQ(panel->getTrebleAmount(), 30);
    // Double is already zero here, yet the press still counts as touching it and drops the treble
    // choice.
    panel->reduceDouble();
    EXPECT_EQ(panel->getTrebleAmount(), 0) << "touching double clears treble";
    panel->addTreble();
    panel->confirm();
    ASSERT_TRUE(link.server.waitForRequests(1));
    // Exactly one request also proves that the first confirm, made with nothing chosen, sent none.
    std::vector<wire::Request> got = link.server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kTimesExpConfirmGainReq);
    wire::Reader in(got[0].body);
    // The body is one byte for the kind, 1 for treble, then the minutes as 32 bits.
    EXPECT_EQ(in.u8(), 1u);
    EXPECT_EQ(in.u32(), 30u);
    link.stop();

    // The answer carries the new bank, not the amount taken: 120 replaces the old value, the
    // choice is cleared, and the text reads two hours.
    dispatch(*MessageHandler::shared(), kTimesExpConfirmGainRes, Wire().i8(GetMultiExp::kTreble).i32(120).bytes());
    EXPECT_EQ(panel->getTrebleBank(), 120);
    EXPECT_EQ(panel->getTrebleAmount(), 0);
    EXPECT_EQ(tips(panel, GetMultiExp::kTreble), left(2, 0));
    panel->updateAfterGet(7, 1);
    EXPECT_EQ(panel->getTrebleBank(), 120) << "other kinds change nothing";
}

TEST_F(GetMultiExpTest, TheSurfaceIsTheFlasksChordAtTheLevel) {
    GetMultiExp* panel = open(150);
    ASSERT_NE(panel, nullptr);
    // Water 140 high: radius 70; half full puts the surface through the centre.
    EXPECT_FLOAT_EQ(panel->calculateSurfaceScale(0.5f), 1.0f);
    // A quarter full is a level of 35, which lies 35 below the centre. The chord is 2 * sqrt(4900
    // - 1225), about 121.2, and over the width of 140 gives a scale near 0.866.
    EXPECT_NEAR(panel->calculateSurfaceScale(0.25f), 2.0f * std::sqrt(70.0f * 70 - 35 * 35) / 140, 1e-5);
    EXPECT_FLOAT_EQ(panel->calculateSurfaceScale(0.0f), 0.0f);
    CCSprite* surface = panel->surface(GetMultiExp::kDouble);
    EXPECT_TRUE(surface->isVisible());
    // 150 of 300 is half full, so the surface sits at 0.5 * 140 = 70.
    EXPECT_FLOAT_EQ(surface->getPositionY(), 70);
    EXPECT_FLOAT_EQ(surface->getScaleX(), 1.0f);
    EXPECT_FALSE(panel->surface(GetMultiExp::kTreble)->isVisible()) << "a full flask hides its surface";
}

TEST_F(GetMultiExpTest, OnePanelAtATimeAndDescriptionsPopUp) {
    GetMultiExp* panel = open(60);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), root());
    EXPECT_FALSE(panel->tipsNode()->isVisible());
    EXPECT_TRUE(showsButtonArt(panel->getConfirmButton(), "common_button_normal.png", "OK"));
    EXPECT_TRUE(showsButtonArt(panel->getVipButton(), "common_button_normal.png", "VIP"));
    EXPECT_TRUE(showsButtonArt(panel->getCloseButton(), "close_window.png", ""));
    GetMultiExp::openWithInfo(999, 999, "", 999, 999, "");
    EXPECT_EQ(GetMultiExp::openedView, panel);
    EXPECT_EQ(panel->getDoubleBank(), 60) << "an offer while open is ignored";

    panel->showDetail(GetMultiExp::kTreble);
    EXPECT_TRUE(panel->tipsNode()->isVisible());
    EXPECT_NE(panel->tipsNode()->getChildByTag(GetMultiExp::kDescriptionTag), nullptr);
    panel->closeDescription();
    EXPECT_FALSE(panel->tipsNode()->isVisible());
    panel->showDetail(GetMultiExp::kDouble);
    // The second call must replace the first text instead of adding another. Children are counted
    // by tag because a lookup by tag would find one match and not reveal a duplicate.
    panel->showDetail(GetMultiExp::kDouble);
    int texts = 0;
    CCArray* children = panel->tipsNode()->getChildren();
    for (unsigned i = 0; i < children->count(); ++i) {
        if (static_cast<CCNode*>(children->objectAtIndex(i))->getTag() == GetMultiExp::kDescriptionTag) ++texts;
    }
    EXPECT_EQ(texts, 1);

    panel->close();
    // Closing is given two frames to finish before the static pointer is checked; the local panel
    // pointer must not be used after this.
    stepFrames(2);
    EXPECT_EQ(GetMultiExp::openedView, nullptr);
}

}  // namespace
