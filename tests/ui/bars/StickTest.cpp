/*
 * Checks the joystick that walks the hero and the count-down picture before a start. In the stick
 * tests a touch passes through the dispatcher to ControlStick, which either leaves it to the
 * scene's handler or swallows it and hands directions to the hero's MoveManager. The tests
 * therefore compare three things: the stick's state, the manager's counts of moves and stops, and
 * what the scene handler saw. The count-down tests set an end moment relative to the server time
 * and step frames, which run at 45 a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BarsSupport.h"
#include "UiWorld.h"
#include "app/Global.h"
#include "core/CCDirector.h"
#include "core/CCTouchDispatcher.h"
#include "roles/BattleSystem.h"
#include "roles/Hero.h"
#include "world/ControlStick.h"
#include "hud/CountDownNumbers.h"

USING_NS_CC;

namespace {

bool swallows(ControlStick* stick) {
    // An unregistered stick has no handler, and the cast of null stays null, so the answer is
    // false in that case too.
    auto* handler = dynamic_cast<CCTargetedTouchHandler*>(CCDirector::sharedDirector()->getTouchDispatcher()->findHandler(stick));
    return handler && handler->isSwallowsTouches();
}

// The joystick on the HUD page driving the hero, over the scene's own handler (priority 7).
// The base is 100 x 100, so the knob's centre is (50, 50) and a finger at the joystick's
// position plus (dx, dy) is the node point (50 + dx, 50 + dy). A widget test on UiWorld: those
// known sizes pin every point.
class StickTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        barstest::addFrame(ControlStick::kBaseFrame, 100, 100);
        barstest::addFrame(ControlStick::kKnobFrame, 40, 40);
        Hero::makeInstance()->getInfo()->setSpeed(200);  // a hero with no speed never walks
        // The frames have to be in the cache by now, since create returns null without the base
        // picture.
        stick = ControlStick::create();
        ASSERT_NE(stick, nullptr);
        hud()->setStick(stick);
        stick->setTarget(Hero::Instance());
        stepFrames(1);
    }
    void TearDown() override {
        // The HUD lets go of the stick first, while the hero it steers still exists. The list of
        // chosen roles is emptied as well, because a test may have put the address of a local role
        // into it.
        hud()->setStick(nullptr);
        BattleSystem::Instance()->getChoosedRoles().clear();
        Hero::clearInstance();
        Global::DestoryInstance();
        UiWorld::TearDown();
    }
    MoveManager* mover() { return Hero::Instance()->getMoveManager(); }
    // Finger 0 down at `at` and moved `dx` to the right: the joystick starts.
    void startAt(const CCPoint& at, float dx) {
        touch().down(0, at);
        touch().move(0, CCPoint(at.x + dx, at.y));
    }
    ControlStick* stick = nullptr;
};

TEST_F(StickTest, FullDragStartsAtThirtyPointsAndHandsTheEndToTheScene) {
    EXPECT_FALSE(stick->isShown());
    EXPECT_FLOAT_EQ(stick->getPositionX(), 130);
    const CCPoint down(400, 300);
    // The touch-down only arms the joystick: it moves under the finger and stays hidden until the
    // drag is long enough.
    touch().down(0, down);
    EXPECT_TRUE(stick->isPending());
    EXPECT_FLOAT_EQ(stick->getPositionX(), 400);
    EXPECT_FALSE(stick->isShown());
    EXPECT_EQ(sceneHandler()->began, 1) << "the joystick does not swallow the touch-down";

    touch().move(0, CCPoint(429.9f, 300));
    EXPECT_TRUE(stick->isPending());
    EXPECT_FALSE(stick->isShown());
    EXPECT_EQ(sceneHandler()->moved, 1);

    // Exactly 30 points from the touch-down is enough to start, whereas 29.9 was not. From here on
    // the stick swallows the finger's moves and the scene no longer sees them.
    touch().move(0, CCPoint(430, 300));
    EXPECT_FALSE(stick->isPending());
    EXPECT_TRUE(stick->isShown());
    EXPECT_TRUE(stick->isScheduled());
    EXPECT_TRUE(swallows(stick));
    EXPECT_EQ(mover()->moveCount(), 1) << "the direction goes out at once";
    EXPECT_FLOAT_EQ(mover()->getDelta().x, 30);
    EXPECT_FLOAT_EQ(stick->getKnob()->getPositionX(), 80);
    EXPECT_EQ(stick->getState(), ControlStick::kMoving);
    EXPECT_EQ(sceneHandler()->moved, 1) << "swallowed from the starting move on";

    // The finger is 100 points away, but the knob is held at 60, hence 50 + 60 = 110. The
    // direction is still 0 degrees, so the 20 frames that follow, about 0.44 s, send nothing new.
    touch().move(0, CCPoint(500, 300));
    EXPECT_FLOAT_EQ(stick->getKnob()->getPositionX(), 110) << "held on the 60-point circle";
    EXPECT_FLOAT_EQ(stick->getDelta().x, 60);
    stepFrames(20);
    EXPECT_EQ(mover()->moveCount(), 1) << "same direction, nothing new";
    EXPECT_EQ(sceneHandler()->moved, 1);

    touch().up(0, CCPoint(500, 300));
    // Swallowing has to be switched off while the end is handled, or the scene would not receive
    // it.
    EXPECT_FALSE(swallows(stick));
    EXPECT_FALSE(stick->isScheduled());
    EXPECT_FLOAT_EQ(stick->getKnob()->getPositionX(), 50);
    EXPECT_EQ(stick->getState(), ControlStick::kIdle);
    // Forgetting the last angle is what lets the next drag send its first direction, even when it
    // equals the previous one.
    EXPECT_EQ(stick->getLastAngle(), ControlStick::kNoAngle);
    EXPECT_EQ(mover()->stopCount(), 1);
    EXPECT_EQ(sceneHandler()->ended, 1) << "the scene sees the end and hides the joystick";

    // The next drag in the same direction sends its first direction again.
    startAt(down, 40);
    EXPECT_EQ(mover()->moveCount(), 2);
    touch().up(0);
}

TEST_F(StickTest, ShortTapsAndTouchesOnRolesLeaveTheHeroAlone) {
    touch().down(0, CCPoint(400, 300));
    // 20 across and 10 up is about 22.4 points, short of the 30 needed to start.
    touch().move(0, CCPoint(420, 310));
    touch().up(0, CCPoint(420, 310));
    EXPECT_FALSE(stick->isShown());
    EXPECT_FALSE(stick->isPending());
    EXPECT_EQ(mover()->moveCount(), 0);
    EXPECT_EQ(mover()->stopCount(), 0);
    EXPECT_EQ(sceneHandler()->ended, 1) << "a tap for the scene";

    RoleBase role;
    // While a role is chosen, the touch belongs to that role and the stick does not even move to
    // the finger; it keeps the 400 from the tap above.
    BattleSystem::Instance()->getChoosedRoles().push_back(&role);
    startAt(CCPoint(600, 200), 80);
    EXPECT_FLOAT_EQ(stick->getPositionX(), 400) << "not taken";
    EXPECT_FALSE(stick->isShown());
    EXPECT_EQ(mover()->moveCount(), 0);
    touch().up(0);
    // The list holds the address of a local object, so it must be emptied before this test
    // returns.
    BattleSystem::Instance()->getChoosedRoles().clear();
}

TEST_F(StickTest, KnobStaysWithinSixtyPoints) {
    startAt(CCPoint(400, 300), 30);
    struct Case { CCPoint finger; CCPoint knob; };
    // Within 60 points the knob follows the finger; beyond that the offset is scaled down and
    // keeps its direction. The finger at (336, 252) is (-64, -48) from the start, 80 points away,
    // so it is scaled by 60 / 80 to (-48, -36), which puts the knob at (2, 14).
    for (const Case& c : {Case{CCPoint(460, 300), CCPoint(110, 50)}, Case{CCPoint(400, 360), CCPoint(50, 110)},
                          Case{CCPoint(460.5f, 300), CCPoint(110, 50)}, Case{CCPoint(336, 252), CCPoint(2, 14)},
                          Case{CCPoint(310, 300), CCPoint(-10, 50)}}) {
        touch().move(0, c.finger);
        EXPECT_NEAR(stick->getKnob()->getPositionX(), c.knob.x, 1e-3) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(stick->getKnob()->getPositionY(), c.knob.y, 1e-3) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(stick->getDelta().x, c.knob.x - 50, 1e-3);
    }
    touch().up(0);
}

TEST_F(StickTest, OnlyTurnsOfMoreThanTenDegreesAreHandedOn) {
    startAt(CCPoint(400, 300), 40);
    ASSERT_EQ(mover()->moveCount(), 1);
    struct Case { float degrees; bool sent; };
    // Each turn is measured from the last direction handed on; no wrapping at 180.
    for (const Case& c : {Case{9.5f, false}, Case{10.5f, true}, Case{19, false}, Case{179, true},
                          Case{-179, true}, Case{-170, false}}) {
        const int before = mover()->moveCount();
        const float r = c.degrees / ControlStick::kDegreesPerRadian;
        // A radius of 50 keeps the finger inside the 60-point circle, so the angle is the one
        // thing that changes.
        touch().move(0, CCPoint(400 + 50 * std::cos(r), 300 + 50 * std::sin(r)));
        stepFrames(10);  // past the next 0.2 s step
        EXPECT_EQ(mover()->moveCount() - before, c.sent ? 1 : 0) << c.degrees;
    }
    touch().up(0);
}

TEST_F(StickTest, RefusedWalkingFreezesTheKnobAndACancelEndsTheDrag) {
    startAt(CCPoint(400, 300), 40);
    touch().move(0, CCPoint(400, 340));
    const CCPoint knob = stick->getKnob()->getPosition();
    // A dead hero may not walk. The move is then dropped as a whole: the knob and the offset keep
    // their values from the previous move instead of following the finger.
    Hero::Instance()->getInfo()->setDead(true);
    touch().move(0, CCPoint(450, 300));
    EXPECT_FLOAT_EQ(stick->getKnob()->getPositionX(), knob.x);
    EXPECT_FLOAT_EQ(stick->getKnob()->getPositionY(), knob.y);
    EXPECT_FLOAT_EQ(stick->getDelta().y, 40);
    Hero::Instance()->getInfo()->setDead(false);

    // A cancel must clean up as fully as a lifted finger, including the stop for the hero, or he
    // would keep walking.
    touch().cancel(0);
    EXPECT_FALSE(stick->isScheduled());
    EXPECT_FALSE(swallows(stick));
    EXPECT_EQ(stick->getState(), ControlStick::kIdle);
    EXPECT_EQ(mover()->stopCount(), 1);
}

TEST_F(StickTest, NoFrameNoJoystickAndSwallowWithoutRegistration) {
    ControlStick* loose = ControlStick::create();
    // This stick was not added to any parent and so has no touch handler. Changing the swallow
    // setting must cope with that and must not register one.
    loose->setSwallow(true);
    EXPECT_EQ(CCDirector::sharedDirector()->getTouchDispatcher()->findHandler(loose), nullptr);
    // Taken out after the first stick was made, since that one still needed the frame.
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrameByName(ControlStick::kBaseFrame);
    EXPECT_EQ(ControlStick::create(), nullptr);
}

// A widget test on UiWorld: the count-down's pictures at a known size.
class CountDownTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        for (const char* name : {"count_down_1.png", "count_down_2.png", "count_down_3.png", "count_down_start.png"}) {
            barstest::addFrame(name, 80, 100);
        }
    }
    void TearDown() override {
        Global::DestoryInstance();
        UiWorld::TearDown();
    }
    // Sets the end ms milliseconds ahead of the server time. The result is null when the moment is
    // too close for a count-down, and nothing is added to the root then.
    CountDownNumbers* countdownIn(int64_t ms) {
        int64_t end = Global::Instance()->getServerTime() + ms;
        int32_t seconds = 0;
        char state = 2;
        CountDownNumbers* node = CountDownNumbers::create(end, seconds, state);
        if (node) root()->addChild(node, CountDownNumbers::kTag);
        return node;
    }
    CCTexture2D* frame(const char* name) {
        return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name)->getTexture();
    }
};

TEST_F(CountDownTest, TwoAndAHalfSecondsShowTwoThenOneThenTheStart) {
    // 2500 ms hold two whole seconds, so the count starts at 2 and the remaining half second is
    // not shown.
    CountDownNumbers* node = countdownIn(2500);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getSecondsLeft(), 2);
    EXPECT_TRUE(node->getDigit()->isVisible());
    EXPECT_EQ(node->getDigit()->getTexture(), frame("count_down_2.png"));
    // 46 frames are just over one second. 45 more make about 2.02 s, when the node removes itself
    // and leaves the start picture in its parent. That picture lasts half a second, and 25 frames
    // are 0.56 s.
    stepFrames(46);
    EXPECT_EQ(node->getDigit()->getTexture(), frame("count_down_1.png"));
    EXPECT_EQ(root()->getChildByTag(MainUIPage::kStartImageTag), nullptr);
    stepFrames(45);
    EXPECT_EQ(root()->getChildByTag(CountDownNumbers::kTag), nullptr);
    ASSERT_NE(root()->getChildByTag(MainUIPage::kStartImageTag), nullptr);
    stepFrames(25);
    EXPECT_EQ(root()->getChildByTag(MainUIPage::kStartImageTag), nullptr) << "half a second";
}

TEST_F(CountDownTest, TenSecondsAheadShowsNothingUntilThree) {
    CountDownNumbers* node = countdownIn(10500);  // 10 whole seconds
    ASSERT_NE(node, nullptr);
    ASSERT_EQ(node->getSecondsLeft(), 10);
    node->retain();  // read after it removed itself
    // Index 0 is unused, so that the number of seconds left picks its own picture.
    const char* digits[] = {nullptr, "count_down_1.png", "count_down_2.png", "count_down_3.png"};
    for (int left = 10; left >= 1; --left) {
        EXPECT_EQ(node->getDigit()->isVisible(), left <= 3) << left;
        if (left <= 3) {
            EXPECT_EQ(node->getDigit()->getTexture(), frame(digits[left])) << left;
        }
        // One tick a second (a frame more or less on the 45-frame clock).
        int frames = 0;
        // The limit of 50 frames ends the loop if the count gets stuck, and the range check below
        // then reports it.
        while (node->getSecondsLeft() == left && frames < 50) {
            stepFrames(1);
            ++frames;
        }
        EXPECT_GE(frames, 44) << left;
        EXPECT_LE(frames, 46) << left;
    }
    EXPECT_EQ(root()->getChildByTag(CountDownNumbers::kTag), nullptr);
    EXPECT_EQ(node->getParent(), nullptr);
    node->release();
}

TEST_F(CountDownTest, AMomentASecondAwayOrPastMakesNone) {
    // Fewer than two whole seconds make no count-down: 1999 ms still counts as one. Moments that
    // are now or already past are refused in the same way.
    for (int64_t ms : {1999, 1000, 0, -5000}) EXPECT_EQ(countdownIn(ms), nullptr) << ms;
}

}  // namespace
