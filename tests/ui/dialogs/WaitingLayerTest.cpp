/*
 * Shows and hides the waiting layer and checks its text, time limit, dots and hold on touches. A
 * limit that runs out takes the layer down and queues the busy alert, whose answer may call the
 * login route. The fixture installs a counting function as that route and clears it again, since
 * the route is static and would otherwise carry over between tests.
 */
#include <gtest/gtest.h>

#include "DialogWorld.h"
#include "app/Global.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "gfx/CCLabelTTF.h"
#include "ui/AlertView.h"
#include "ui/WaitingLayer.h"

USING_NS_CC;

namespace {

// A global, because the login route is a plain function pointer and cannot carry a counter of its
// own.
int g_backToLogin = 0;
void countBackToLogin() { ++g_backToLogin; }

class WaitingLayerTest : public dialogtest::DialogWorld {
protected:
    void SetUp() override {
        dialogtest::DialogWorld::SetUp();
        g_backToLogin = 0;
        WaitingLayer::setLoginRoute(&countBackToLogin);
    }
    void TearDown() override {
        WaitingLayer::setLoginRoute(nullptr);
        // One test stores a pointer that is no real map, so it is cleared before teardown can
        // reach it.
        Global::Instance()->setMap(nullptr);
        dialogtest::DialogWorld::TearDown();
    }
    WaitingLayer* layer() { return WaitingLayer::instance(); }
    // Compares with the running scene, so a layer left on an earlier scene does not count as
    // shown.
    bool shown() { return layer()->getParent() == director()->getRunningScene(); }
    bool busyAlertQueued() {
        const auto& queue = AlertView::Instance()->queue();
        // The check for empty text matters: if the string were missing, both sides would be empty
        // and would compare equal.
        return queue.size() == 1 && !queue.front().text.empty() && queue.front().text == shippedText("dlServerBusy") && !queue.front().hasCancel &&
               queue.front().delegate == WaitingLayer::busyAnswerer();
    }
};

TEST_F(WaitingLayerTest, EmptyTextShowsTheWaitStringWithoutATimeLimit) {
    layer()->show("", -1);
    EXPECT_TRUE(shown());
    ASSERT_FALSE(shippedText("wait").empty());
    EXPECT_EQ(std::string(layer()->getLabel()->getString()), shippedText("wait"));
    // 5400 frames, two minutes, pass without an alert because -1 means no limit.
    stepFrames(framesFor(120));
    EXPECT_TRUE(shown());
    EXPECT_FALSE(AlertView::Instance()->isRunning());
    layer()->hide();
    EXPECT_EQ(layer()->getParent(), nullptr);
}

TEST_F(WaitingLayerTest, ItTakesEveryTouchWhileUp) {
    // Showing posts "unShieldTouch" and hiding posts "shieldTouch". Listening starts before show()
    // so that the first is counted.
    notes().listen("unShieldTouch");
    notes().listen("shieldTouch");
    hud()->removeFromParentAndCleanup(true);  // the shipped HUD's buttons claim most of the screen
    layer()->show("loading", -1);
    stepFrames(1);
    EXPECT_EQ(notes().count("unShieldTouch"), 1);
    touch().tap(CCPoint(30, 30));
    EXPECT_EQ(sceneHandler()->began, 0);
    layer()->hide();
    EXPECT_EQ(notes().count("shieldTouch"), 1);
    touch().tap(CCPoint(30, 30));
    EXPECT_EQ(sceneHandler()->began, 1);
}

TEST_F(WaitingLayerTest, ZeroTimeoutFailsAtTheNextTick) {
    layer()->show("x", 0);
    EXPECT_TRUE(shown());
    stepFrames(1);
    EXPECT_TRUE(busyAlertQueued());
    EXPECT_EQ(layer()->getParent(), nullptr);
}

TEST_F(WaitingLayerTest, ASecondShowChangesTheTextAndKeepsTheFirstTimeout) {
    layer()->show("first", 2);
    stepFrames(framesFor(1));
    layer()->show("second", 10);
    EXPECT_STREQ(layer()->getLabel()->getString(), "second");
    // 45 + 41 = 86 frames since the first show, still under its 2 s. The nine frames stepped next
    // make 95, past the 90 that end it, though the second call asked for 10 s.
    stepFrames(framesFor(0.9));
    EXPECT_TRUE(shown());
    stepFrames(framesFor(0.2));
    EXPECT_TRUE(busyAlertQueued());
    EXPECT_FALSE(shown());
}

TEST_F(WaitingLayerTest, ShowingAnAlertHidesTheLayer) {
    layer()->show("x", -1);
    AlertView::Instance()->show("something else");
    EXPECT_EQ(layer()->getParent(), nullptr);
}

TEST_F(WaitingLayerTest, DotsFillInTurn) {
    layer()->show("x", -1);
    // The counter is read from the class, so it may start anywhere, and the test works from this
    // value.
    const int start = WaitingLayer::dotCounter();
    for (int tick = 1; tick <= 8; ++tick) {
        // 14 frames last about 0.311 s, so eight rounds drift by some 0.09 s, too little to skip
        // or repeat a step.
        stepFrames(framesFor(0.3));
        const int counter = WaitingLayer::dotCounter();
        // The counter runs from 1 to kDotCount and then wraps to 1, hence the shift down before
        // the remainder and up after it.
        EXPECT_EQ(counter, (start - 1 + tick) % WaitingLayer::kDotCount + 1) << tick;
        for (int dot = 1; dot <= WaitingLayer::kDotCount; ++dot) {
            EXPECT_EQ(layer()->getDots()->getChildByTag(dot)->isVisible(), counter >= dot) << tick << " " << dot;
        }
    }
}

TEST_F(WaitingLayerTest, ATimeoutLeftFromAnEarlierSceneNeverFiresOnANewOne) {
    for (bool push : {true, false}) {
        SCOPED_TRACE(push ? "scene pushed" : "scene replaced");
        layer()->show("x", 1);
        CCScene* next = CCScene::create();
        if (push) {
            director()->pushScene(next);
        } else {
            director()->replaceScene(next);
        }
        stepFrames(1);
        EXPECT_FALSE(layer()->isRunning());
        layer()->show("y", -1);
        EXPECT_TRUE(shown());
        // Three seconds are well past the 1 s limit of the first show, so a leftover timer would
        // have raised the alert by now.
        stepFrames(framesFor(3));
        EXPECT_TRUE(shown());
        EXPECT_FALSE(AlertView::Instance()->isRunning());
        layer()->hide();
    }
}

TEST_F(WaitingLayerTest, TheBusyAlertsAnswerReturnsToLoginOnlyDuringLogin) {
    // Only its address is used, as a non-null map pointer; nothing may treat it as a real
    // GMapLayer.
    static int map = 0;
    struct Case {
        const char* name;
        bool inGame;
        int loginSeq;
        int backToLogin;
    };
    // Login steps 4 and 5 lead back to login when there is no map. Step 3 does not, and a map
    // rules it out even at step 4.
    const Case cases[] = {
        {"server list, no map", false, 4, 1},
        {"role list, no map", false, 5, 1},
        {"another login step", false, 3, 0},
        {"in the game", true, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_backToLogin = 0;
        Global::Instance()->setMap(c.inGame ? reinterpret_cast<GMapLayer*>(&map) : nullptr);
        Global::Instance()->setLoginSeq(c.loginSeq);
        layer()->show("x", 0);
        stepFrames(1);
        ASSERT_TRUE(busyAlertQueued());
        stepFrames(12);
        touch().tap(sureAt(false));
        EXPECT_FALSE(AlertView::Instance()->isRunning());
        EXPECT_EQ(g_backToLogin, c.backToLogin);
    }
}

}  // namespace
