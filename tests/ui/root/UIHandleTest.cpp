/*
 * Drives the window root with simulated touches and windows of known size, then checks which node
 * took each touch and which windows stay open. UIHandleTest adds a touchEnd listener and a window
 * builder to UiWorld, and the touch tests read counters on the buttons, the scene handler and the
 * touchEnd notes. A touch reaches the scene only when nothing in the root claims it. Other tests
 * cover the child kinds, which decide what closes what, the dimming behind modal windows, and the
 * row of half panels.
 */
#include <gtest/gtest.h>

#include "UiTestNodes.h"
#include "UiWorld.h"
#include "core/CCDirector.h"
#include "ext/CCScrollView.h"
#include "hud/MainMenuPage.h"
#include "ui/ShaderLayer.h"
#include "ui/widgets/UDCutNode.h"

USING_NS_CC;
USING_NS_CC_EXT;
using uitest::TestButton;
using uitest::makeWindow;

namespace {

// Tests of the window root on UiWorld: plain windows and buttons at exact places (UiTestNodes.h).
class UIHandleTest : public uitest::UiWorld {
protected:
    // Listening starts before the test body runs, so the touchEnd counts cover the test's touches
    // from the first one.
    void SetUp() override {
        UiWorld::SetUp();
        notes().listen("touchEnd");
    }
    // A window at (x, y) of 200 x 100 with a 100 x 50 button at its centre.
    TestButton* windowWithButton(float x, float y, int tag, int kind = UIHandle::kChildNormal) {
        // The button's offset of (50, 25) centres it: (200 - 100) / 2 and (100 - 50) / 2. For a
        // window at (100, 100) it covers x 150 to 250 and y 125 to 175, which is why the tests
        // touch (200, 150).
        CCNode* window = makeWindow(x, y, 200, 100);
        TestButton* button = TestButton::create(100, 50);
        button->setPosition(CCPoint(50, 25));
        window->addChild(button);
        root()->addChild(window, tag, kind, 0);
        return button;
    }
    // Reads the node's parent, so the node must still be alive; null counts as not a child.
    bool isChild(CCNode* node) { return node && node->getParent() == root(); }
};

class UIHandle600Test : public uitest::UiWorld600 {};

TEST_F(UIHandleTest, TouchOnNothingGoesToTheSceneAndPostsTouchEndAtOnce) {
    windowWithButton(0, 0, 1);
    // The window covers only x 0 to 200 and y 0 to 100, so no target claims this touch. The note
    // is then posted on the press, not on the release.
    touch().down(0, CCPoint(700, 500));
    EXPECT_EQ(notes().count("touchEnd"), 1);
    EXPECT_EQ(sceneHandler()->began, 1);
    EXPECT_EQ(root()->getTouchTargets(touch().touch(0)), nullptr);
    touch().up(0, CCPoint(700, 500));
    EXPECT_EQ(sceneHandler()->ended, 1);
    EXPECT_EQ(notes().count("touchEnd"), 1) << "an unclaimed touch posts nothing more";
}

TEST_F(UIHandleTest, ButtonInAWindowTakesTheTouchAndTouchEndFollowsTheEnd) {
    TestButton* button = windowWithButton(100, 100, 1);
    touch().down(0, CCPoint(200, 150));
    // For a claimed touch the note waits for the release, so it must still be absent after the
    // press.
    EXPECT_EQ(notes().count("touchEnd"), 0);
    ASSERT_NE(root()->getTouchTargets(touch().touch(0)), nullptr);
    EXPECT_TRUE(root()->getTouchTargets(touch().touch(0))->containsObject(button));
    touch().move(0, CCPoint(205, 150));
    touch().up(0, CCPoint(205, 150));
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(button->moved, 1);
    EXPECT_EQ(sceneHandler()->began, 0);
    EXPECT_EQ(notes().count("touchEnd"), 1);
    // The target list belongs to one touch and is gone once that touch has ended.
    EXPECT_EQ(root()->getTouchTargets(touch().touch(0)), nullptr);
}

TEST_F(UIHandleTest, TouchedWindowComesToTheFrontOfItsZOrder) {
    windowWithButton(100, 100, 1);
    windowWithButton(400, 100, 2);
    CCNode* first = root()->getChildByTag(1);
    // Both windows have z-order 0, so their place in the child list decides which is in front.
    // This makes sure the first window is not already last, otherwise the check after the tap
    // would prove nothing.
    ASSERT_EQ(root()->getChildren()->lastObject(), root()->getChildByTag(2));
    touch().tap(CCPoint(200, 150));
    EXPECT_EQ(root()->getChildren()->lastObject(), first);
}

TEST_F(UIHandleTest, ModalWindowHidesTheHudAndKeepWindowsAndBlocksTouchesBelow) {
    CCNode* keep = makeWindow(0, 0, 50, 50);
    root()->addChild(keep, 10, UIHandle::kChildKeep, 0);
    windowWithButton(600, 400, 11);
    TestButton* modalButton = TestButton::create(100, 50);
    CCNode* modal = makeWindow(100, 100, 200, 100);
    modal->addChild(modalButton);
    root()->addChildWithShader(modal, 12, 0, true, UIHandle::kChildNormal, true);

    EXPECT_FALSE(keep->isVisible());
    EXPECT_FALSE(hud()->isVisible());
    EXPECT_EQ(root()->getChildByTag(11), nullptr) << "the kind-0 window was closed";
    ASSERT_NE(root()->getShaderLayer(), nullptr);

    // This point lies outside the modal window, so only the dimming can keep the touch from the
    // scene. It counts as a claimed touch, and its touchEnd comes with the release half of the
    // tap.
    touch().tap(CCPoint(800, 600));
    EXPECT_EQ(sceneHandler()->began, 0);
    EXPECT_EQ(modalButton->began, 1) << "offered, refused, then the dimming took it";
    EXPECT_EQ(notes().count("touchEnd"), 1);

    stepFrames(12);
    // Only an upper bound: after 12 frames the scale may still be below 1 but must not overshoot
    // by more than 0.001. Two frames later it has to be exactly full size.
    EXPECT_LT(modal->getScale(), 1.0f + 1e-3f);
    stepFrames(2);
    EXPECT_FLOAT_EQ(modal->getScale(), 1.0f) << "the pop-in ends at full size";

    stepFrames(1);
    const CCDrawRecord* dim = drawn(root()->getShaderLayer());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->opacity, ShaderLayer::kOpacity);

    modal->removeFromParent();
    EXPECT_EQ(root()->getShaderLayer(), nullptr);
    EXPECT_TRUE(keep->isVisible());
    EXPECT_TRUE(hud()->isVisible());
    // Only keep is left: window 11 was closed when the modal opened, and the modal took its
    // dimming with it.
    EXPECT_EQ(root()->getChildrenCount(), 1u);
}

TEST_F(UIHandleTest, DimmingOutlivesItsWindowWhileAnotherClosableChildRemains) {
    CCNode* modal = makeWindow(100, 100, 200, 100);
    root()->addChildWithShader(modal);
    CCNode* layer = root()->getShaderLayer();
    CCNode* child = makeWindow(300, 300, 50, 50);
    root()->addChild(child, 21);
    CCNode* resident = makeWindow(0, 0, 10, 10);
    root()->addChild(resident, 22, UIHandle::kChildResident, 0);

    // The dimming does not belong to the modal alone: child is still closable, so the layer stays
    // and the HUD remains hidden. Once child goes too, resident does not count as a reason to keep
    // them.
    modal->removeFromParent();
    EXPECT_TRUE(isChild(layer));
    EXPECT_FALSE(hud()->isVisible());
    child->removeFromParent();
    EXPECT_FALSE(isChild(layer));
    EXPECT_TRUE(hud()->isVisible());
    EXPECT_TRUE(isChild(resident));
}

TEST_F(UIHandleTest, SecondModalWindowReplacesTheFirstAndItsDimming) {
    CCNode* first = makeWindow(100, 100, 200, 100);
    root()->addChildWithShader(first);
    CCNode* firstLayer = root()->getShaderLayer();
    CCNode* second = makeWindow(100, 100, 200, 100);
    root()->addChildWithShader(second);
    EXPECT_FALSE(isChild(first));
    EXPECT_FALSE(isChild(firstLayer));
    EXPECT_TRUE(isChild(root()->getShaderLayer()));
    EXPECT_FALSE(hud()->isVisible());
    // The two are the second window and its own dimming; a leftover layer from the first would
    // make three.
    EXPECT_EQ(root()->getChildrenCount(), 2u);
}

TEST_F(UIHandleTest, ExclusiveModalWindowKeepsItsOwnDimming) {
    root()->addChild(makeWindow(0, 0, 10, 10), 30);
    CCNode* modal = makeWindow(100, 100, 200, 100);
    // An exclusive child closes the closable windows when it is added. Window 30 has to go, but
    // the dimming made for this very window must survive that sweep.
    root()->addChildWithShader(modal, 31, 0, false, UIHandle::kChildExclusive, true);
    EXPECT_TRUE(isChild(modal));
    EXPECT_TRUE(isChild(root()->getShaderLayer()));
    EXPECT_EQ(root()->getChildByTag(30), nullptr);
}

TEST_F(UIHandleTest, CloseViewsClosesByKind) {
    struct Case {
        const char* name;
        bool onlySecondary;
        bool closed[7];  // by kind 0..6
    };
    // With no argument kinds 1 and 2 stay open and the rest close; with true only kind 4 closes.
    const Case cases[] = {
        {"closeViews()", false, {true, false, false, true, true, true, true}},
        {"closeViews(true)", true, {false, false, false, false, true, false, false}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty root, so windows that survived the previous case cannot
        // affect this one.
        root()->removeAllChildren();
        CCNode* byKind[7] = {};
        // Kind 6 first: adding it closes the closable ones.
        for (int kind : {6, 0, 1, 2, 3, 4, 5}) {
            byKind[kind] = makeWindow(0, 0, 10, 10);
            root()->addChild(byKind[kind], 100 + kind, kind, 0);
        }
        root()->closeViews(c.onlySecondary);
        for (int kind = 0; kind <= 6; ++kind) {
            // A window counts as closed when the root is no longer its parent, hence the negation.
            EXPECT_EQ(!isChild(byKind[kind]), c.closed[kind]) << c.name << " kind " << kind;
        }
    }
}

TEST_F(UIHandleTest, KindSixClosesEveryClosableWindowFirst) {
    CCNode* normal = makeWindow(0, 0, 10, 10);
    CCNode* keep = makeWindow(0, 0, 10, 10);
    CCNode* resident = makeWindow(0, 0, 10, 10);
    root()->addChild(normal, 1);
    root()->addChild(keep, 2, UIHandle::kChildKeep, 0);
    root()->addChild(resident, 3, UIHandle::kChildResident, 0);
    CCNode* npc = makeWindow(0, 0, 10, 10);
    root()->addChild(npc, 4, UIHandle::kChildExclusive, 0);
    EXPECT_FALSE(isChild(normal));
    EXPECT_TRUE(isChild(keep));
    EXPECT_TRUE(isChild(resident));
    EXPECT_TRUE(isChild(npc));
    // The resident window also survived, but it is not listed among the keep views. Removing keep
    // directly, without closeViews, must take it off that list as well.
    EXPECT_EQ(root()->getKeepViews()->count(), 1u);
    keep->removeFromParent();
    EXPECT_EQ(root()->getKeepViews()->count(), 0u);
}

TEST_F(UIHandleTest, ThreeHalfPanelsInARow) {
    CCNode* a = makeWindow(0, 0, 300, 200);
    CCNode* b = makeWindow(0, 0, 300, 200);
    CCNode* c = makeWindow(0, 0, 300, 200);
    root()->addChild(a, 1, UIHandle::kChildHalfPanel, 0);
    EXPECT_EQ(root()->getHalfCenter(), a);
    // A lone panel is centred on x = 480 by its middle anchor.
    EXPECT_EQ(a->getPosition(), CCPoint(480, 360));
    EXPECT_EQ(a->getAnchorPoint(), CCPoint(0.5f, 0.5f));

    root()->addChild(b, 2, UIHandle::kChildHalfPanel, 0);
    EXPECT_EQ(root()->getHalfLeft(), a);
    EXPECT_EQ(root()->getHalfRight(), b);
    EXPECT_EQ(root()->getHalfCenter(), nullptr);
    // With two panels, a moves left and is anchored by its right edge at 470, while b is anchored
    // by its left edge at 490. At 300 wide they span 170 to 470 and 490 to 790, leaving a gap of
    // 20 around x = 480.
    EXPECT_EQ(a->getPosition(), CCPoint(470, 360));
    EXPECT_EQ(a->getAnchorPoint(), CCPoint(1, 0.5f));
    EXPECT_EQ(b->getPosition(), CCPoint(490, 360));
    EXPECT_EQ(b->getAnchorPoint(), CCPoint(0, 0.5f));

    // Both sides taken and replaceRightNext false: the left one goes.
    root()->addChild(c, 3, UIHandle::kChildHalfPanel, 0);
    EXPECT_FALSE(isChild(a));
    EXPECT_EQ(root()->getHalfLeft(), c);
    EXPECT_EQ(root()->getHalfRight(), b);
    EXPECT_TRUE(root()->getReplaceRightNext());

    // The flag is now true, so this panel takes the right place from b and c keeps the left.
    // Replacement thus alternates between the sides while both are taken.
    CCNode* d = makeWindow(0, 0, 300, 200);
    root()->addChild(d, 4, UIHandle::kChildHalfPanel, 0);
    EXPECT_FALSE(isChild(b));
    EXPECT_EQ(root()->getHalfRight(), d);

    d->removeFromParent();
    EXPECT_EQ(root()->getHalfRight(), nullptr);
    CCNode* e = makeWindow(0, 0, 300, 200);
    // A free side is filled before any replacement is considered, so c stays open on the left.
    root()->addChild(e, 5, UIHandle::kChildHalfPanel, 0);
    EXPECT_EQ(root()->getHalfRight(), e) << "only the left taken: the new one goes right";
    EXPECT_FALSE(root()->getReplaceRightNext());
}

TEST_F(UIHandle600Test, HalfPanelRowFollowsTheDesignHeight) {
    // Only y differs from the other fixture: 346 here against 360 there, while the x values 480,
    // 470 and 490 are the same.
    EXPECT_EQ(UIHandle::Instance()->getHalfCenterPos(), CCPoint(480, 346));
    EXPECT_EQ(UIHandle::Instance()->getHalfLeftPos(), CCPoint(470, 346));
    EXPECT_EQ(UIHandle::Instance()->getHalfRightPos(), CCPoint(490, 346));
}

TEST_F(UIHandleTest, CancelReachesTheTargets) {
    TestButton* button = windowWithButton(100, 100, 1);
    touch().down(0, CCPoint(200, 150));
    touch().cancel(0);
    // A cancel closes the touch like a release does, with one touchEnd and no targets left, but
    // the button must not count it as a click.
    EXPECT_EQ(button->cancelled, 1);
    EXPECT_EQ(button->clicks, 0);
    EXPECT_EQ(notes().count("touchEnd"), 1);
    EXPECT_EQ(root()->getTouchTargets(touch().touch(0)), nullptr);
}

TEST_F(UIHandleTest, TwoFingersOnTwoWindowsBothWork) {
    TestButton* left = windowWithButton(100, 100, 1);
    TestButton* right = windowWithButton(500, 100, 2);
    touch().down(0, CCPoint(200, 150));
    touch().down(1, CCPoint(600, 150));
    // Only finger 0 moves, so a move on the left button alone shows that each finger keeps its own
    // targets. Finger 1 must still work after finger 0 has been lifted.
    touch().move(0, CCPoint(201, 150));
    touch().up(0, CCPoint(201, 150));
    touch().up(1, CCPoint(600, 150));
    EXPECT_EQ(left->moved, 1);
    EXPECT_EQ(left->clicks, 1);
    EXPECT_EQ(right->clicks, 1);
    EXPECT_EQ(left->ended, 1);
    EXPECT_EQ(right->ended, 1);
    EXPECT_EQ(notes().count("touchEnd"), 2);
}

TEST_F(UIHandleTest, HiddenRootRoutesNoTouchToItsWindows) {
    CCNode* modal = makeWindow(100, 100, 200, 100);
    root()->addChildWithShader(modal);
    root()->setVisible(false);
    // The tap is outside the modal window, where the dimming would normally take it. With the root
    // hidden it goes to the scene instead; once the root is shown again the scene's count stays at
    // 1.
    touch().tap(CCPoint(800, 600));
    EXPECT_EQ(sceneHandler()->began, 1);
    EXPECT_EQ(sceneHandler()->ended, 1);
    EXPECT_EQ(notes().count("touchEnd"), 1);
    root()->setVisible(true);
    touch().tap(CCPoint(800, 600));
    EXPECT_EQ(sceneHandler()->began, 1);
}

TEST_F(UIHandleTest, WindowRemovedMidTouchIsDroppedFromTheTargets) {
    TestButton* button = windowWithButton(100, 100, 1);
    // Closing the window may drop the last other reference to the button, and its counters are
    // read afterwards. The release at the end balances this.
    button->retain();
    touch().down(0, CCPoint(200, 150));
    // The button already holds the touch when its window closes, so it must be taken off the
    // target list before the move and the end are sent. The touch itself still finishes with one
    // touchEnd.
    root()->closeViews();
    touch().move(0, CCPoint(210, 150));
    touch().up(0, CCPoint(210, 150));
    EXPECT_EQ(button->moved, 0);
    EXPECT_EQ(button->ended, 0);
    EXPECT_EQ(notes().count("touchEnd"), 1);
    button->release();
}

TEST_F(UIHandleTest, CutNodeLetsTouchesThroughOnlyInsideItsRectangle) {
    CCNode* window = makeWindow(0, 0, 400, 400);
    UDCutNode* cut = UDCutNode::create();
    cut->setContentSize(CCSize(400, 400));
    cut->setUseCustomCut(true);
    // The cut shows y 0 to 200. The low button covers 0 to 100 and is inside; the high one covers
    // 250 to 350 and is wholly outside.
    cut->setCustomCutRect(CCRect(0, 0, 400, 200));  // the lower half, in the window's space
    TestButton* low = TestButton::create(100, 100);
    low->setPosition(CCPoint(0, 0));
    TestButton* high = TestButton::create(100, 100);
    high->setPosition(CCPoint(0, 250));
    cut->addChild(low);
    cut->addChild(high);
    window->addChild(cut);
    root()->addChild(window, 1);

    touch().tap(CCPoint(50, 50));
    EXPECT_EQ(low->clicks, 1);
    // The high button may have been offered the first tap and refused it, so its count is
    // remembered instead of being expected to be zero.
    int asked = high->began;
    touch().tap(CCPoint(50, 300));
    EXPECT_EQ(high->began, asked) << "outside the visible rectangle the children are not asked";
    // Only the second tap got through to the scene, since the low button took the first.
    EXPECT_EQ(sceneHandler()->began, 1);
}

TEST_F(UIHandleTest, ScrollViewTakingATouchLetsAWindowBelowTakeItToo) {
    TestButton* below = windowWithButton(100, 100, 1);
    // The upper window covers the same rectangle as the one below, so a touch on the button also
    // falls on the scroll view.
    CCNode* upper = uitest::TestWindow::create(100, 100, 200, 100);
    CCScrollView* view = CCScrollView::create(CCSize(200, 100));
    upper->addChild(view);
    root()->addChild(upper, 2);

    touch().down(0, CCPoint(200, 150));
    CCArray* targets = root()->getTouchTargets(touch().touch(0));
    ASSERT_NE(targets, nullptr);
    EXPECT_TRUE(targets->containsObject(view));
    // Unlike a button that swallows, a scroll view does not end the search, so the list holds both
    // nodes and the button below can still be clicked.
    EXPECT_TRUE(targets->containsObject(below));
    touch().up(0, CCPoint(200, 150));
    EXPECT_EQ(below->clicks, 1);

    touch().tap(CCPoint(600, 150));
    EXPECT_EQ(sceneHandler()->began, 1) << "outside the view's box it is not a candidate";
}

TEST_F(UIHandleTest, ButtonInsideAScrollViewEndsTheSearch) {
    TestButton* below = windowWithButton(100, 100, 1);
    CCNode* upper = uitest::TestWindow::create(100, 100, 200, 100);
    CCScrollView* view = CCScrollView::create(CCSize(200, 100));
    view->getContainer()->setContentSize(CCSize(200, 100));
    // The inner button fills the whole view, so the touch at (200, 150) is sure to hit it.
    TestButton* inner = TestButton::create(200, 100);
    view->getContainer()->addChild(inner);
    upper->addChild(view);
    root()->addChild(upper, 2);

    touch().down(0, CCPoint(200, 150));
    CCArray* targets = root()->getTouchTargets(touch().touch(0));
    ASSERT_NE(targets, nullptr);
    // The button claims the touch alone: not even the scroll view around it joins the targets.
    EXPECT_EQ(targets->count(), 1u);
    EXPECT_TRUE(targets->containsObject(inner));
    EXPECT_EQ(below->began, 0) << "nothing further is offered the touch";
    touch().up(0, CCPoint(200, 150));
    EXPECT_EQ(inner->clicks, 1);
}

TEST_F(UIHandleTest, ATargetThatDoesNotSwallowSharesTheTouchAndItsMoves) {
    struct Case {
        const char* name;
        bool swallowsMoves;  // the upper button's answer once it holds the touch
        int lowerMoves;
    };
    for (const Case& c : {Case{"passes moves on", false, 1}, Case{"keeps moves", true, 0}}) {
        root()->removeAllChildren();
        TestButton* lower = windowWithButton(100, 100, 1);
        TestButton* upper = windowWithButton(100, 100, 2);
        // Set before the press so that the search goes on past the upper button and reaches the
        // lower one at the same place.
        upper->swallows = false;
        touch().down(0, CCPoint(200, 150));
        CCArray* targets = root()->getTouchTargets(touch().touch(0));
        ASSERT_NE(targets, nullptr) << c.name;
        EXPECT_EQ(targets->count(), 2u) << c.name;
        // The answer is changed while the touch is held, because it is asked again for each move.
        // If true, the move stops at the upper button and the lower one sees none.
        upper->swallows = c.swallowsMoves;
        touch().move(0, CCPoint(202, 150));
        touch().up(0, CCPoint(202, 150));
        EXPECT_EQ(upper->moved, 1) << c.name;
        EXPECT_EQ(lower->moved, c.lowerMoves) << c.name;
        EXPECT_EQ(upper->clicks, 1) << c.name;
        EXPECT_EQ(lower->clicks, 1) << c.name << ": every target gets the end";
    }
}

TEST_F(UIHandleTest, ClosingShowsTheOpenMenusLowerBar) {
    MainMenuPage* menu = MainMenuPage::create();
    // The menu hangs on the scene, not on the root, so closeViews leaves it open and only brings
    // its lower bar back.
    sceneHandler()->addChild(menu);
    ASSERT_EQ(MainMenuPage::openedView, menu);
    CCNode* modal = makeWindow(100, 100, 200, 100);
    root()->addChildWithShader(modal);
    EXPECT_FALSE(menu->isDownNodeVisible());
    root()->closeViews();
    EXPECT_TRUE(menu->isDownNodeVisible());
    EXPECT_TRUE(hud()->isVisible());
    EXPECT_EQ(root()->getChildrenCount(), 0u);
}

TEST_F(UIHandleTest, AddChildAtCenterPlacesByTheAnchorAndIgnoresNull) {
    CCNode* w = makeWindow(0, 0, 100, 100);
    root()->addChildAtCenter(w, 5, UIHandle::kChildNormal, 3);
    // The position is the screen's centre, (480, 320), and the window must not ignore its anchor,
    // or that point would become its lower left corner.
    EXPECT_EQ(w->getPosition(), CCPoint(480, 320));
    EXPECT_FALSE(w->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(w->getZOrder(), 3);
    EXPECT_EQ(root()->getChildByTag(5), w);
    root()->addChildAtCenter(nullptr, 6, UIHandle::kChildNormal, 0);
    root()->removeChildByTag(42);
    // Neither adding null nor removing the unknown tag 42 changes the children.
    EXPECT_EQ(root()->getChildrenCount(), 1u);
}

TEST_F(UIHandleTest, LeavingTheSceneEmptiesTheRoot) {
    root()->addChild(makeWindow(0, 0, 10, 10), 1, UIHandle::kChildKeep, 0);
    root()->addChildWithShader(makeWindow(0, 0, 10, 10));
    // Taking the scene handler out of its parent clears everything, including the keep window that
    // an exclusive window would leave open. The keep list and the dimming pointer must be reset
    // too, or they would refer to nodes that have gone.
    sceneHandler()->removeFromParent();
    EXPECT_EQ(root()->getChildrenCount(), 0u);
    EXPECT_EQ(root()->getKeepViews()->count(), 0u);
    EXPECT_EQ(root()->getShaderLayer(), nullptr);
}

}  // namespace
