/*
 * Shows alerts and fading notices in a scene stepped frame by frame and checks who was answered
 * and what is left on screen. The alert tests share one AlertView instance: show() adds to its
 * queue, the front message gets the box, and an answer, a countdown or a removal takes that
 * message out and lets the next one up. A tap on a button needs settle() first. Tests that would
 * end with a box still up clear the queue themselves. The notice tests only step frames, because a
 * FadeAlertView leaves on its own.
 */
#include <gtest/gtest.h>

#include "DialogWorld.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCScene.h"
#include "gfx/CCLabelTTF.h"
#include "ui/widgets/UDButton.h"
#include "ui/AlertView.h"
#include "ui/FadeAlertView.h"

USING_NS_CC;
using dialogtest::RecordingDelegate;
using dialogtest::RecordingTarget;

namespace {

class AlertViewTest : public dialogtest::DialogWorld {
protected:
    AlertView* alerts() { return AlertView::Instance(); }
    // The delegate records each answer as a (tag, button) pair, with 0 for confirm and 1 for
    // cancel, so distinct tags let a test tell the answers apart, as in {1, 0}, {2, 1}. The
    // message gets a bare pointer, so the delegate should outlive it unless its going away is the
    // point of the test.
    AlertMsg delegateMsg(RecordingDelegate* delegate, int tag, bool hasCancel = true) {
        AlertMsg msg;
        msg.text = "question";
        msg.delegate = delegate;
        msg.callbackKind = AlertMsg::kCallbackDelegate;
        msg.msgTag = tag;
        msg.hasCancel = hasCancel;
        return msg;
    }
    // Lets the box finish its pop-in, so the buttons sit where the layout puts them.
    void settle() { stepFrames(12); }
};

// Each message carries a delegate, a notification name and a target at once, whatever its kind. A
// box that answered through a field of another kind would therefore show up in one of the three
// counts.
TEST_F(AlertViewTest, EveryCallbackKindAnswersAsItShould) {
    notes().listen("alert confirmed");
    struct Case {
        const char* name;
        int kind;
        bool pressSure;
        int delegateButton;  // -1: the delegate is not called
        int notifications;
        int targetCalls;
    };
    const Case cases[] = {
        {"delegate, confirm", AlertMsg::kCallbackDelegate, true, 0, 0, 0},
        {"delegate, cancel", AlertMsg::kCallbackDelegate, false, 1, 0, 0},
        {"notification, confirm", AlertMsg::kCallbackNotification, true, -1, 1, 0},
        {"notification, cancel", AlertMsg::kCallbackNotification, false, -1, 0, 0},
        {"target, confirm", AlertMsg::kCallbackTarget, true, -1, 0, 1},
        {"target, cancel", AlertMsg::kCallbackTarget, false, -1, 0, 0},
        {"none, confirm", AlertMsg::kCallbackNone, true, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDelegate delegate;
        RecordingTarget* target = new RecordingTarget();
        // The recorded notifications outlive a case, so without this the confirm of the
        // notification row would still be counted in the rows after it.
        notes().clear();
        AlertMsg msg;
        msg.text = c.name;
        msg.callbackKind = static_cast<signed char>(c.kind);
        msg.delegate = &delegate;
        msg.notification = "alert confirmed";
        msg.target = target;
        msg.selector = callfunc_selector(RecordingTarget::hit);
        msg.msgTag = 7;
        alerts()->show(msg);
        ASSERT_NE(alerts()->getBox(), nullptr);
        settle();
        // hasCancel is left at its default, which gives two buttons here, so the confirm is tapped
        // at its two-button place.
        touch().tap(c.pressSure ? sureAt(true) : cancelAt());
        EXPECT_FALSE(alerts()->isRunning());
        EXPECT_EQ(alerts()->getBox(), nullptr);
        if (c.delegateButton < 0) {
            EXPECT_TRUE(delegate.answers.empty());
        } else {
            ASSERT_EQ(delegate.answers.size(), 1u);
            EXPECT_EQ(delegate.answers[0], std::make_pair(7, c.delegateButton));
        }
        EXPECT_EQ(notes().count("alert confirmed"), c.notifications);
        EXPECT_EQ(target->calls, c.targetCalls);
        target->release();
        stepFrames(1);
    }
}

TEST_F(AlertViewTest, MessagesShowOneAtATimeAndTheNextFollowsAtOnce) {
    RecordingDelegate delegate;
    AlertMsg first = delegateMsg(&delegate, 1);
    AlertMsg second = delegateMsg(&delegate, 2);
    alerts()->show(first);
    AlertViewSprite* box = alerts()->getBox();
    alerts()->show(second);
    EXPECT_EQ(alerts()->getBox(), box) << "the second waits behind the first";
    // The message on screen stays in the queue until it is answered, so one shown and one waiting
    // make two.
    EXPECT_EQ(alerts()->queue().size(), 2u);
    settle();
    touch().tap(sureAt(true));
    ASSERT_NE(alerts()->getBox(), nullptr) << "answering shows the next at once";
    EXPECT_EQ(alerts()->queue().size(), 1u);
    EXPECT_EQ(alerts()->queue().front().msgTag, 2);
    settle();
    touch().tap(cancelAt());
    // Tag 1 was confirmed (0) and tag 2 cancelled (1); the order of the pairs also shows that the
    // queue is first in, first out.
    EXPECT_EQ(delegate.answers, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}}));
    EXPECT_FALSE(alerts()->isRunning());
}

TEST_F(AlertViewTest, ConvenienceFormsPickTheirCallbackKind) {
    RecordingDelegate delegate;
    RecordingTarget* target = new RecordingTarget();
    alerts()->show("a", &delegate, true);
    // The cast picks the delegate overload; a bare nullptr would fit the const char* one as well.
    alerts()->show("b", static_cast<AlertViewDelegate*>(nullptr), true);
    alerts()->show("c", "note", false);
    alerts()->show("d", static_cast<const char*>(nullptr), false);
    alerts()->show("e", target, callfunc_selector(RecordingTarget::hit), true);
    alerts()->show("f", target, nullptr, true);
    alerts()->show("g");
    // One entry per call above, in order: a delegate gives 1, a notification name 2 and a target
    // with a selector 3, while a null delegate, a null name or a null selector falls back to 0.
    // The form with only a text gives 2.
    const signed char expected[] = {1, 0, 2, 0, 3, 0, 2};
    ASSERT_EQ(alerts()->queue().size(), 7u);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(alerts()->queue()[i].callbackKind, expected[i]) << i;
    EXPECT_FALSE(alerts()->queue()[6].hasCancel);
    EXPECT_EQ(alerts()->queue()[6].notification, "");
    alerts()->closeViewAndClearAllData();
    target->release();
}

TEST_F(AlertViewTest, OneButtonBoxCallsNobodyAndCentresItsButton) {
    alerts()->show("only one");
    AlertViewSprite* box = alerts()->getBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCancelButton(), nullptr);
    EXPECT_FLOAT_EQ(box->getSureButton()->getPositionX(), 210) << "the middle of the shipped 420-wide box";
    settle();
    touch().tap(cancelAt());  // where a cancel button would be: the box takes the touch, nothing else
    EXPECT_TRUE(alerts()->isRunning());
    touch().tap(sureAt(false));
    EXPECT_FALSE(alerts()->isRunning());
}

TEST_F(AlertViewTest, TheBoxBlocksEveryTouchBehindIt) {
    // Listening has to start before show(), or the notifications sent while the box comes up would
    // not be counted.
    notes().listen("unShieldTouch");
    notes().listen("alertView show");
    notes().listen("shieldTouch");
    hud()->removeFromParentAndCleanup(true);  // the shipped HUD's buttons claim most of the screen
    alerts()->show("modal");
    stepFrames(1);
    EXPECT_EQ(notes().count("unShieldTouch"), 1);
    EXPECT_EQ(notes().count("alertView show"), 1);
    touch().tap(CCPoint(20, 20));  // far outside the box
    EXPECT_EQ(sceneHandler()->began, 0);
    EXPECT_TRUE(alerts()->isRunning());
    alerts()->closeViewAndClearAllData();
    EXPECT_EQ(notes().count("shieldTouch"), 1);
    // The same tap as before now reaches the scene. This shows that the zero above came from the
    // box and not from a point where nothing listens.
    touch().tap(CCPoint(20, 20));
    EXPECT_EQ(sceneHandler()->began, 1);
}

// The label goes down by one each second, and the box closes on the tick after 0 rather than on
// it. With 20 seconds it is therefore still up at 20 s and gone at 21 s, and the answer comes only
// then.
TEST_F(AlertViewTest, CountdownClosesAfterItsSecondsPlusOneTick) {
    struct Case {
        const char* name;
        bool hasCancel;
        int expectedButton;
    };
    for (const Case& c : {Case{"two buttons end as a cancel", true, 1}, Case{"one button ends as a confirm", false, 0}}) {
        SCOPED_TRACE(c.name);
        RecordingDelegate delegate;
        AlertMsg msg = delegateMsg(&delegate, 5, c.hasCancel);
        alerts()->show(msg, 20);
        AlertViewSprite* box = alerts()->getBox();
        ASSERT_NE(box, nullptr);
        EXPECT_STREQ(box->getCountdownLabel()->getString(), "20");
        // The extra frame carries the clock just past the tick, and the steps that follow keep
        // this one-frame lead.
        stepFrames(framesFor(1.0) + 1);
        EXPECT_STREQ(box->getCountdownLabel()->getString(), "19");
        stepFrames(framesFor(19.0));
        EXPECT_STREQ(box->getCountdownLabel()->getString(), "0");
        EXPECT_TRUE(delegate.answers.empty());
        EXPECT_EQ(alerts()->getBox(), box) << "still up at 20 s";
        // Past this step the saved box pointer may dangle, so the checks below ask alerts()
        // instead.
        stepFrames(framesFor(1.0));
        EXPECT_EQ(alerts()->getBox(), nullptr) << "closed at 21 s";
        EXPECT_EQ(delegate.answers, (std::vector<std::pair<int, int>>{{5, c.expectedButton}}));
    }
}

TEST_F(AlertViewTest, AWaitingMessageGetsNoCountdownWhenItsTurnComes) {
    alerts()->show("first");
    AlertMsg msg;
    msg.text = "second";
    alerts()->show(msg, 5);
    settle();
    touch().tap(sureAt(true));
    ASSERT_NE(alerts()->getBox(), nullptr);
    EXPECT_EQ(alerts()->getBox()->getCountdownLabel(), nullptr);
    alerts()->closeViewAndClearAllData();
}

// The queue holds tags 1, 2 and 3, with 1 on screen; 1 and 3 belong to the leaving delegate.
// Removing it has to close the box, drop both of its messages and leave tag 2 in front with a box
// of its own.
TEST_F(AlertViewTest, RemovingADelegateSilencesItsMessages) {
    RecordingDelegate leaving;
    RecordingDelegate staying;
    AlertMsg onScreen = delegateMsg(&leaving, 1);
    AlertMsg waitingOther = delegateMsg(&staying, 2);
    AlertMsg waitingSame = delegateMsg(&leaving, 3);
    alerts()->show(onScreen);
    alerts()->show(waitingOther);
    alerts()->show(waitingSame);
    alerts()->removeMsgsForDelegateOrTarget(&leaving);
    EXPECT_TRUE(leaving.answers.empty()) << "a two-button box removed this way calls nobody";
    ASSERT_EQ(alerts()->queue().size(), 1u);
    EXPECT_EQ(alerts()->queue().front().msgTag, 2);
    ASSERT_NE(alerts()->getBox(), nullptr) << "the next message shows";
    settle();
    touch().tap(sureAt(true));
    EXPECT_EQ(staying.answers, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_TRUE(leaving.answers.empty());
}

TEST_F(AlertViewTest, RemovingATargetDropsItsMessages) {
    RecordingTarget* target = new RecordingTarget();
    alerts()->show("first", target, callfunc_selector(RecordingTarget::hit), true);
    alerts()->show("second", target, callfunc_selector(RecordingTarget::hit), true);
    alerts()->removeMsgsForDelegateOrTarget(target);
    EXPECT_FALSE(alerts()->isRunning());
    EXPECT_EQ(alerts()->getBox(), nullptr);
    EXPECT_EQ(target->calls, 0);
    target->release();
}

TEST_F(AlertViewTest, ADelegateThatGoesAwayTakesItsMessagesWithIt) {
    {
        // Dies at the end of this block with tag 1 on screen and tag 2 waiting. Nothing here
        // removes the messages by hand, so the checks after the block depend on the delegate's end
        // doing it.
        RecordingDelegate shortLived;
        AlertMsg a = delegateMsg(&shortLived, 1);
        AlertMsg b = delegateMsg(&shortLived, 2);
        alerts()->show(a);
        alerts()->show(b);
    }
    EXPECT_FALSE(alerts()->isRunning());
    EXPECT_EQ(alerts()->getBox(), nullptr);
    // Runs frames with the delegate gone, so that an update still holding its pointer would be
    // reached here.
    stepFrames(2);
}

// The second message must not come up in the scene that is being left, where its box would go down
// with that scene. The first frame after replaceScene() therefore ends with tag 1 answered and tag
// 2 still queued, and the next one shows tag 2 in the new scene.
TEST_F(AlertViewTest, ReplacingTheSceneWithTwoQueuedAlertsLeavesNoBoxBehind) {
    RecordingDelegate delegate;
    AlertMsg first = delegateMsg(&delegate, 1);
    AlertMsg second = delegateMsg(&delegate, 2);
    alerts()->show(first);
    alerts()->show(second);
    stepFrames(1);

    CCScene* next = CCScene::create();
    director()->replaceScene(next);
    stepFrames(1);
    // The first box left with its scene: answered as a cancel; the second waits for the new scene.
    EXPECT_EQ(delegate.answers, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(alerts()->queue().size(), 1u);
    stepFrames(1);
    AlertViewSprite* box = alerts()->getBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), next);
    EXPECT_TRUE(box->isRunning());
    settle();
    touch().tap(sureAt(true));
    EXPECT_EQ(delegate.answers, (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}}));
    EXPECT_FALSE(alerts()->isRunning());
}

TEST_F(AlertViewTest, SureTitleChangesOnlyABoxOnScreen) {
    alerts()->setSureBtnTitle("ignored");  // no box: nothing happens
    alerts()->show("x");
    alerts()->setSureBtnTitle(nullptr);
    alerts()->setSureBtnTitle("Go");
    CCNode* title = alerts()->getBox()->getSureButton()->getChildByTag(AlertViewSprite::kSureTitleTag);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(dynamic_cast<CCLabelProtocol*>(title)->getString(), "Go");
    alerts()->closeViewAndClearAllData();
}

TEST_F(AlertViewTest, ButtonTitlesComeFromTheShippedStringTable) {
    // Without this, a missing key could leave both sides of the comparisons below equally blank
    // and let them pass.
    for (const char* key : {"sure", "arenaCancel"}) ASSERT_FALSE(shippedText(key).empty()) << key;
    alerts()->show("x", static_cast<AlertViewDelegate*>(nullptr), true);
    AlertViewSprite* box = alerts()->getBox();
    CCNode* sure = box->getSureButton()->getChildByTag(AlertViewSprite::kSureTitleTag);
    CCNode* cancel = box->getCancelButton()->getChildByTag(AlertViewSprite::kSureTitleTag + 1);
    ASSERT_NE(sure, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(std::string(dynamic_cast<CCLabelProtocol*>(sure)->getString()), shippedText("sure"));
    EXPECT_EQ(std::string(dynamic_cast<CCLabelProtocol*>(cancel)->getString()), shippedText("arenaCancel"));
    alerts()->closeViewAndClearAllData();
}

// A string table without the buttons' keys (as when the packed table cannot be read): the shipped
// short table, read before the packed one exists, names them.
TEST_F(AlertViewTest, ButtonTitlesFallBackToTheShortStringTable) {
    useOwnStrings("");
    alerts()->show("x", static_cast<AlertViewDelegate*>(nullptr), true);
    AlertViewSprite* box = alerts()->getBox();
    // Takes the first child that is a label, whatever its tag or label class, and gives an empty
    // string for a button without one. The loop condition also covers a button whose child array
    // is null.
    auto titleOf = [](CCNode* button) {
        CCArray* children = button->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) {
            if (CCLabelProtocol* label = dynamic_cast<CCLabelProtocol*>(children->objectAtIndex(i))) {
                return std::string(label->getString());
            }
        }
        return std::string();
    };
    // Spelled out here, because shippedText() reads the table that this test has replaced.
    EXPECT_EQ(titleOf(box->getSureButton()), "OK");
    EXPECT_EQ(titleOf(box->getCancelButton()), "Cancel");
    for (const char* key : {"sure", "arenaCancel"}) EXPECT_EQ(shippedText(key), "") << "the case's own table lacks " << key;
    alerts()->closeViewAndClearAllData();
}

TEST_F(AlertViewTest, AnswerThatQueuesAnotherAlertShowsIt) {
    // Queues a new alert from inside the callback. Only tag 1 does so, and the follow-up goes out
    // without this delegate, so answering cannot start a loop.
    struct Chaining : public AlertViewDelegate {
        int answered = 0;
        void alertViewCallback(AlertMsg& msg, kAlertBtnType button) override {
            ++answered;
            if (msg.msgTag == 1) AlertView::Instance()->show("follow-up");
        }
    } chaining;
    AlertMsg msg;
    msg.delegate = &chaining;
    msg.callbackKind = AlertMsg::kCallbackDelegate;
    msg.msgTag = 1;
    alerts()->show(msg);
    settle();
    touch().tap(sureAt(true));
    EXPECT_EQ(chaining.answered, 1);
    // Size one means that the answered message left and the follow-up stayed: closing the first
    // box must not wipe what the callback added.
    ASSERT_EQ(alerts()->queue().size(), 1u);
    EXPECT_EQ(alerts()->queue().front().text, "follow-up");
    EXPECT_NE(alerts()->getBox(), nullptr);
    alerts()->closeViewAndClearAllData();
}

// Alerts asked for while a new scene enters: its children enter before the scene runs, so the
// box waits for the scene; once it runs, the box shows before the retry does.
TEST_F(AlertViewTest, AlertsAskedForWhileNoSceneRunsKeepTheirOwnCountdown) {
    struct Show {
        int tag;
        int seconds;
    };
    // Asks for alerts at two moments of its scene's entry, before the scene runs and once it does.
    // Its lists and its delegate have to be filled in before the scene is replaced, as both hooks
    // read them.
    struct EnteringNode : public CCNode {
        std::vector<Show> whileEntering, onceRunning;
        AlertMsg msgFor(const Show& s) {
            AlertMsg msg;
            msg.text = "question";
            msg.msgTag = s.tag;
            msg.delegate = delegate;
            msg.callbackKind = AlertMsg::kCallbackDelegate;
            return msg;
        }
        void showAll(const std::vector<Show>& shows) {
            for (const Show& s : shows) {
                AlertMsg msg = msgFor(s);
                if (s.seconds > 0) AlertView::Instance()->show(msg, s.seconds);
                else AlertView::Instance()->show(msg);
            }
        }
        void onEnter() override {
            CCNode::onEnter();
            showAll(whileEntering);
        }
        void onEnterTransitionDidFinish() override {
            CCNode::onEnterTransitionDidFinish();
            showAll(onceRunning);
        }
        RecordingDelegate* delegate = nullptr;
    };
    struct Case {
        const char* name;
        std::vector<Show> whileEntering, onceRunning;
        int frontSeconds;  // 0: no countdown
    };
    // Trace of the last row: tag 1 is queued without a box, then tag 2 asks for 5 seconds once the
    // scene runs. That second call puts up the box, but for tag 1, so the 5 seconds must not land
    // on it.
    const Case cases[] = {
        {"a timed alert shows its countdown once the scene runs", {{1, 5}}, {}, 5},
        {"a timed alert ahead of a plain one keeps its countdown", {{1, 5}, {2, 0}}, {}, 5},
        {"a plain alert does not take the countdown of one queued behind it", {{1, 0}}, {{2, 5}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDelegate delegate;
        auto* node = new EnteringNode();
        node->autorelease();
        node->delegate = &delegate;
        node->whileEntering = c.whileEntering;
        node->onceRunning = c.onceRunning;
        CCScene* next = CCScene::create();
        next->addChild(node);
        director()->replaceScene(next);
        stepFrames(2);
        AlertViewSprite* box = alerts()->getBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getParent(), next);
        ASSERT_EQ(alerts()->queue().front().msgTag, 1);
        if (c.frontSeconds == 0) {
            EXPECT_EQ(box->getCountdownLabel(), nullptr);
            settle();
            touch().tap(sureAt(true));
            // The one that waited behind gets none when its turn comes.
            ASSERT_NE(alerts()->getBox(), nullptr);
            EXPECT_EQ(alerts()->getBox()->getCountdownLabel(), nullptr);
        } else {
            ASSERT_NE(box->getCountdownLabel(), nullptr);
            EXPECT_STREQ(box->getCountdownLabel()->getString(), "5");
            // Five seconds to reach 0, one more for the tick that closes, and one frame to get
            // past it.
            stepFrames(framesFor(c.frontSeconds + 1.0) + 1);
            EXPECT_EQ(delegate.answers.front(), std::make_pair(1, 1)) << "closed by its countdown";
        }
        alerts()->closeViewAndClearAllData();
        stepFrames(1);
    }
}

}  // namespace

namespace {

class FadeAlertViewTest : public dialogtest::DialogWorld {};

TEST_F(FadeAlertViewTest, HoldsTwoSecondsThenFadesInFiftyOneSteps) {
    FadeAlertView* notice = FadeAlertView::shared();
    notice->show("saved", ccc3(255, 255, 0), 22, "Arial");
    EXPECT_EQ(notice->getParent(), root());
    EXPECT_EQ(notice->getLabel()->getPosition(), ccp(480, 370));
    EXPECT_EQ(notice->getBackground()->getContentSize(), CCSize(768, 40));
    // Just short of the two seconds, so the counter has to be untouched.
    stepFrames(framesFor(1.9));
    EXPECT_EQ(notice->getOpacityCounter(), 255);
    // Every step of the fade lowers the counter by 5 until it reaches 0 and the notice goes.
    int steps = 0;
    int last = 255;
    while (FadeAlertView::current() == notice && steps < 1000) {
        stepFrames(1);
        // Checked right after the step and before any read, because the frame that ends the fade
        // also removes the notice.
        if (FadeAlertView::current() != notice) break;
        if (notice->getOpacityCounter() != last) {
            EXPECT_EQ(notice->getOpacityCounter(), last - FadeAlertView::kOpacityStep);
            EXPECT_EQ(notice->getLabel()->getOpacity(), notice->getOpacityCounter());
            last = notice->getOpacityCounter();
            ++steps;
        }
    }
    // 255 / 5 is 51 steps, but the loop leaves at the last one before counting it: the counter is
    // seen at 250, 245 and so on down to 5, which is 50 values.
    EXPECT_EQ(steps, 50) << "the 51st step reaches 0 and removes the notice";
    EXPECT_EQ(FadeAlertView::current(), nullptr);
    EXPECT_EQ(root()->getChildrenCount(), 0u);
}

TEST_F(FadeAlertViewTest, ANewNoticeReplacesThePreviousOneAtOnce) {
    FadeAlertView* first = FadeAlertView::shared();
    first->show("first", ccc3(255, 255, 255), 20, "Arial");
    stepFrames(3);
    // shared() already takes the old notice down, before show() is called on the new one. From
    // here on the first pointer must not be used.
    FadeAlertView* second = FadeAlertView::shared();
    EXPECT_EQ(root()->getChildrenCount(), 0u) << "the first is gone before the second shows";
    second->show("second", ccc3(255, 255, 255), 20, "Arial");
    EXPECT_EQ(root()->getChildrenCount(), 1u);
    EXPECT_EQ(FadeAlertView::current(), second);
    stepFrames(framesFor(5));
    EXPECT_EQ(FadeAlertView::current(), nullptr);
}

}  // namespace
