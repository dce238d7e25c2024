/*
 * Drives the message pump with a map up and no connection, and follows the offline alert from its
 * single appearance, through the tap on its button, to the return to login.
 */
#include <gtest/gtest.h>

#include "DialogWorld.h"
#include "startup/GameNetworkEvents.h"
#include "net/MessageUpdate.h"
#include "net/NetworkLogic.h"
#include "ui/AlertView.h"

namespace {

// In the game with the device online; the way back to login is counted.
struct InGameEvents : public GameNetworkEvents {
    int backToLogin = 0;
    bool isNetworkOnline() override { return true; }
    bool hasMap() override { return true; }
    void goBackLoginScene() override { ++backToLogin; }
};

class OfflineAlertTest : public dialogtest::DialogWorld {
protected:
    void TearDown() override {
        // The installed events object was a local of the test body and is gone by now, so its
        // pointer is dropped before the network is shut down.
        NetworkEvents::install(nullptr);
        NetworkLogic::shutdown();
        dialogtest::DialogWorld::TearDown();
    }
};

TEST_F(OfflineAlertTest, TheWatchdogShowsOfflineOnceAndConfirmingGoesBackToLogin) {
    InGameEvents events;
    NetworkEvents::install(&events);
    MessageUpdate* pump = MessageUpdate::create();
    ASSERT_NE(pump, nullptr);
    // By cocos2d convention create() returns an autoreleased object, so the test holds its own
    // reference across the stepped frames.
    pump->retain();

    stepFrames(1);  // no connection while a map is up
    AlertView* alerts = AlertView::Instance();
    ASSERT_EQ(alerts->queue().size(), 1u);
    // This refers into the queue, so it is read only before the tap that answers the alert.
    const AlertMsg& msg = alerts->queue().front();
    ASSERT_FALSE(shippedText("offline").empty());
    EXPECT_EQ(msg.text, shippedText("offline"));
    EXPECT_FALSE(msg.hasCancel);
    EXPECT_EQ(msg.delegate, static_cast<AlertViewDelegate*>(pump));
    EXPECT_FALSE(pump->isPumping());

    stepFrames(12);
    EXPECT_EQ(alerts->queue().size(), 1u) << "shown once";
    touch().tap(sureAt(false));
    EXPECT_EQ(events.backToLogin, 1);
    EXPECT_FALSE(alerts->isRunning());
    pump->release();
}

}  // namespace
