/*
 * Draws bars in a test UI world and reads back their widths, places and clips after a set number
 * of frames. Both fixtures build on UiWorld and register sprite frames of known size first, so
 * each expected number can be worked out by hand. The ratio bar tests hang their widgets in the
 * window root, some of them built from small layouts written on the spot. The casting bar tests
 * let the bar put itself into the running scene, and share the Hero singleton and
 * ProgressBar::openedView with it.
 */
#include <gtest/gtest.h>

#include "BarsSupport.h"
#include "LayoutBuilder.h"
#include "UiWorld.h"
#include "core/CCScene.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/ccb/CcbObject.h"
#include "roles/ProgressBar.h"
#include "ui/widgets/RatioBar.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Widget tests on UiWorld: bars of exact widths over frames of known sizes, and custom properties
// (minPercent) no shipped layout holds.
class RatioBarTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        // The base sets up the world first; the frames are added to it and must be there before a
        // test creates a bar from them.
        UiWorld::SetUp();
        barstest::addFrame("bar.png", 20, 20);
        // As wide as the bar of placedBar, so the marker's visible width equals the width the clip
        // lets through.
        barstest::addFrame("marker.png", 200, 20);
    }
    void TearDown() override {
        // Runs while the world still stands, so classes a layout test registered are not carried
        // on to the next test through ResManager.
        ResManager::purgeShared();
        UiWorld::TearDown();
    }
    // A clip-style bar 200 wide at (100, 100) in the window root with a full-size marker child,
    // whose visible part shows the bar's clip.
    RatioBar* placedBar(CCSprite** marker) {
        RatioBar* bar = RatioBar::create("bar.png", CCSize(200, 20), kRatioBarStyleClip);
        // With the anchor at the lower left corner the position is the bar's left edge, so it
        // spans x 100 to 300.
        bar->setAnchorPoint(CCPointZero);
        bar->setPosition(CCPoint(100, 100));
        *marker = CCSprite::createWithSpriteFrameName("marker.png");
        (*marker)->setAnchorPoint(CCPointZero);
        bar->addChild(*marker, 5);
        root()->addChild(bar, 1);
        return bar;
    }
};

TEST_F(RatioBarTest, JumpClampsAndAnimationClimbsAStepPerDrawnFrame) {
    CCSprite* marker = nullptr;
    RatioBar* bar = placedBar(&marker);
    bar->setRatio(1.5f, false);
    EXPECT_FLOAT_EQ(bar->getRatio(), 1);
    EXPECT_FLOAT_EQ(bar->getShownRatio(), 1);

    // Puts both the target and the shown ratio back to 0, so the climb below starts from a known
    // place.
    bar->setRatio(0, false);
    bar->setRatio(1.5f, true);
    EXPECT_FLOAT_EQ(bar->getShownRatio(), 0) << "only the target moves at once";
    stepFrames(10);
    // The step is 0.03 a drawn frame: ten frames give 0.3, and 0.3 of the 200 wide bar is the 60
    // checked next.
    EXPECT_NEAR(bar->getShownRatio(), 0.3f, 1e-4);
    EXPECT_NEAR(visibleRect(marker).size.width, 60, 1) << "the clip follows the shown ratio";
    // Forty frames in all would make 1.2, so the climb has to stop at the target.
    stepFrames(30);
    EXPECT_FLOAT_EQ(bar->getShownRatio(), 1);
    stepFrames(5);
    EXPECT_FLOAT_EQ(bar->getShownRatio(), 1) << "stops at a full bar";

    // Not drawn, not animated.
    bar->setRatio(0, true);
    bar->setVisible(false);
    // The target is 0, but a hidden bar is not drawn and takes no steps, so the shown ratio stays
    // at 1.
    stepFrames(10);
    EXPECT_FLOAT_EQ(bar->getShownRatio(), 1);
}

TEST_F(RatioBarTest, ClipStyleDrawsNothingAtZeroAndKeepsItsMinimum) {
    CCSprite* marker = nullptr;
    RatioBar* bar = placedBar(&marker);
    bar->setRatio(0, false);
    stepFrames(1);
    EXPECT_EQ(drawn(marker), nullptr);

    // The ratio is still 0; the minimum alone brings back a strip 20 wide, starting at the bar's
    // left edge, x 100.
    bar->setMinwidth(20);
    stepFrames(1);
    ASSERT_NE(drawn(marker), nullptr);
    EXPECT_NEAR(visibleRect(marker).size.width, 20, 0.01);
    EXPECT_NEAR(visibleRect(marker).origin.x, 100, 0.01);
}

TEST_F(RatioBarTest, StretchStyleFollowsTheRatioDownToTheFrameWidth) {
    RatioBar* bar = RatioBar::create("bar.png", CCSize(200, 20), kRatioBarStyleStretch);
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getMinwidth(), 20) << "the frame's own width";
    root()->addChild(bar, 1);
    struct Case { float ratio; float width; };
    // 0.5 of 200 is 100 and 1 is 200, but 0.05 would be 10, less than the frame's 20, so the
    // minimum wins.
    for (const Case& c : {Case{0.5f, 100}, Case{1, 200}, Case{0.05f, 20}}) {
        bar->setRatio(c.ratio, false);
        stepFrames(1);
        EXPECT_FLOAT_EQ(bar->getPreferredSize().width, c.width) << c.ratio;
    }
}

TEST_F(RatioBarTest, MissingFrameGivesNoBarAndStyleSwitchKeepsThePlace) {
    EXPECT_EQ(RatioBar::create("nothing.png"), nullptr);

    RatioBar* bar = RatioBar::create("bar.png", CCSize(200, 20), kRatioBarStyleClip);
    bar->setAnchorPoint(CCPoint(0.5f, 0.5f));
    bar->setPosition(CCPoint(300, 300));
    root()->addChild(bar, 1);
    // Centred on (300, 300) and 200 by 20, the box starts at (200, 290). The switch moves the
    // anchor to the left edge, so the position has to shift with it or the box would jump by half
    // its width.
    const CCRect before = bar->boundingBox();
    bar->setStyle(kRatioBarStyleStretch);
    EXPECT_FLOAT_EQ(bar->getAnchorPoint().x, 0);
    EXPECT_FLOAT_EQ(bar->getAnchorPoint().y, 0.5f);
    EXPECT_FLOAT_EQ(bar->boundingBox().origin.x, before.origin.x);
    EXPECT_FLOAT_EQ(bar->boundingBox().origin.y, before.origin.y);
}

TEST_F(RatioBarTest, MinPercentFromTheLayoutIsTakenOnce) {
    // Must come before readLayout, which finds the RatioBar class by the name in the file.
    ResManager::registerCCBClass();
    writeFile("ccb/ccb/BarHolder.ccbi", R"({"format": "layout/1", "root": {"class": "CCNode", "children": [
        {"class": "RatioBar", "props": {"frame": "bar.png", "preferredSize": [300, 20]},
         "custom": {"minPercent": {"float": 0.1}}},
        {"class": "RatioBar", "props": {"frame": "bar.png", "preferredSize": [300, 20]},
         "custom": {"minPercent": {"float": 4}}}]}})");
    CCNode* holder = ccb::readLayout("BarHolder", "ccb/ccb");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 2u);
    auto* tenth = dynamic_cast<RatioBar*>(holder->getChildren()->objectAtIndex(0));
    auto* whole = dynamic_cast<RatioBar*>(holder->getChildren()->objectAtIndex(1));
    ASSERT_NE(tenth, nullptr);
    // minPercent is a share of the bar's width: 0.1 of 300 is 30. The second bar's 4 is held to 1,
    // which gives 300 and not 1200.
    EXPECT_FLOAT_EQ(tenth->getMinwidth(), 30);
    EXPECT_FLOAT_EQ(whole->getMinwidth(), 300) << "clamped to the whole bar";
    EXPECT_FLOAT_EQ(tenth->getMaxWidth(), 300);
}

TEST_F(RatioBarTest, ScrewBarSizesFromTheLayoutAndTurnsAtItsEnd) {
    ResManager::registerCCBClass();
    barstest::addFrame("screw_1.png", 30, 50);
    barstest::addFrame("screw_2.png", 30, 50);
    writeFile("ccb/ccb/ScrewHolder.ccbi", R"({"format": "layout/1", "root": {"class": "CCNode", "children": [
        {"class": "ScrewRatioBar", "props": {"contentSize": [600, 50]}},
        {"class": "ScrewRatioBar", "props": {"contentSize": [0, 0]}},
        {"class": "ScrewRatioBar", "props": {"contentSize": [10, 30]}}]}})");
    CCNode* holder = ccb::readLayout("ScrewHolder", "ccb/ccb");
    ASSERT_NE(holder, nullptr);
    struct Case { int index; float width; float height; };
    // A width of 600 is cut to 486, 0 also gives 486, and 10 is raised to 40. The height is 50
    // each time, as tall as the screw frames, whatever the layout says.
    for (const Case& c : {Case{0, 486, 50}, Case{1, 486, 50}, Case{2, 40, 50}}) {
        auto* bar = dynamic_cast<ScrewRatioBar*>(holder->getChildren()->objectAtIndex(static_cast<unsigned>(c.index)));
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getContentSize().width, c.width) << c.index;
        EXPECT_FLOAT_EQ(bar->getContentSize().height, c.height) << c.index;
    }

    auto* bar = dynamic_cast<ScrewRatioBar*>(holder->getChildren()->objectAtIndex(0));
    // Set without animation and before the holder is in the scene; the first drawn frame then has
    // the screw at half of 486, which is 243.
    bar->setRatio(0.5f, false);
    root()->addChild(holder, 1);
    ASSERT_NE(bar->getScrew(), nullptr);
    stepFrames(1);
    EXPECT_FLOAT_EQ(bar->getScrew()->getPositionX(), 243);
    ASSERT_NE(drawn(bar->getScrew()), nullptr);
    EXPECT_TRUE(drawn(bar->getScrew())->clipped);
    bar->setRatio(1, true);
    // Five steps of 0.03 bring the shown ratio from 0.5 to 0.65, and the screw moves with the
    // shown ratio, not with the target of 1.
    stepFrames(5);
    EXPECT_NEAR(bar->getScrew()->getPositionX(), 486 * 0.65f, 0.01);
}

// Counts the calls, so a second callback is noticed, and keeps the last object as a bare pointer
// that the tests only compare.
struct CountingDelegate : ProgressBarDelegate {
    int calls = 0;
    CCObject* got = nullptr;
    void progressEndCallback(CCObject* object) override {
        ++calls;
        got = object;
    }
};

// A widget test on UiWorld: the casting bar's parts at known sizes pin its places.
class ProgressBarTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // The background has to be registered before create, which gives no bar without it.
        barstest::addFrame(ProgressBar::kBackgroundFrame, 300, 30);
        barstest::addFrame(ProgressBar::kLineFrame, 260, 10);
        barstest::addFrame(ProgressBar::kBrokenLineFrame, 260, 10);
        barstest::addFrame(ProgressBar::kGlowFrame, 20, 20);
        barstest::addFrame(ProgressBar::kRingFrame, 24, 24);
        Hero::makeInstance();
        // Casting and facing the target are set beforehand so that a test can see the bar undo
        // both when it ends.
        Hero::Instance()->setState(ProgressBar::kCastingState);
        Hero::Instance()->setFaceToTarget(true);
    }
    void TearDown() override {
        // The hero is a singleton; clearing it keeps one test's state out of the next.
        Hero::clearInstance();
        UiWorld::TearDown();
    }
    CCScene* scene() { return director()->getRunningScene(); }
};

TEST_F(ProgressBarTest, FullBarCallsItsDelegateOnceAndGoes) {
    ProgressBar* bar = ProgressBar::create(2, "Casting", kProgressItem);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getType(), kProgressItem);
    CountingDelegate delegate;
    CCObject* token = new CCObject();
    bar->setDelegate(&delegate, token);
    // The test gives up its own reference here and afterwards uses the pointer only to compare
    // addresses.
    token->release();
    bar->run();
    stepFrames(1);
    EXPECT_EQ(ProgressBar::openedView, bar);
    EXPECT_EQ(scene()->getChildByTag(ProgressBar::kTag), bar);
    EXPECT_FLOAT_EQ(bar->getPositionX(), 480);
    EXPECT_FLOAT_EQ(bar->getPositionY(), 200);

    stepFrames(44);
    // 1 + 44 = 45 frames fill half of a 2 second bar, so 45 frames make a second. At scale 0.5 the
    // glow is expected at 21.9 + 130 - 1.5 = 150.4.
    EXPECT_NEAR(bar->getLine()->getScaleX(), 0.5f, 0.03f);
    // The glow rides the line's right end.
    EXPECT_NEAR(bar->getGlow()->getPositionX(), 0.073f * 300 + 260 * bar->getLine()->getScaleX() - 3 * bar->getLine()->getScaleX(), 0.01);
    EXPECT_EQ(delegate.calls, 0);

    // The bar is full at about frame 90; this goes to 95, past the end, so the callback and the
    // clean-up have both happened.
    stepFrames(50);
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_EQ(delegate.got, token);
    EXPECT_EQ(scene()->getChildByTag(ProgressBar::kTag), nullptr);
    EXPECT_EQ(ProgressBar::openedView, nullptr);
    EXPECT_EQ(Hero::Instance()->getInfo()->getState(), 0);
    EXPECT_FALSE(Hero::Instance()->isFaceToTarget());
    // Another 2 seconds' worth of frames shows that the finished bar does not call again.
    stepFrames(90);
    EXPECT_EQ(delegate.calls, 1);
}

TEST_F(ProgressBarTest, BrokenOffBarFadesForASecondWithoutCallingBack) {
    ProgressBar* bar = ProgressBar::create(2, "Gathering", kProgressContact);
    CountingDelegate delegate;
    bar->setDelegate(&delegate, nullptr);
    bar->run();
    stepFrames(45);
    // Broken off halfway, the line jumps to full length, the glow hides and the hero's state is
    // reset at once, before any frame of the fade.
    bar->breakOff();
    EXPECT_FLOAT_EQ(bar->getLine()->getScaleX(), 1);
    EXPECT_FALSE(bar->getGlow()->isVisible());
    EXPECT_EQ(Hero::Instance()->getInfo()->getState(), 0);
    // 40 frames are just under the 45 of a second, so the bar is still open; the 100 after them
    // are well past it.
    stepFrames(40);
    EXPECT_EQ(ProgressBar::openedView, bar) << "still fading";
    stepFrames(100);
    EXPECT_EQ(scene()->getChildByTag(ProgressBar::kTag), nullptr);
    EXPECT_EQ(ProgressBar::openedView, nullptr);
    EXPECT_EQ(delegate.calls, 0);
}

TEST_F(ProgressBarTest, NoBackgroundNoBar) {
    // The other parts stay registered, so the missing background alone makes create return null.
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrameByName(ProgressBar::kBackgroundFrame);
    EXPECT_EQ(ProgressBar::create(1, "x", kProgressSkill), nullptr);
}

}  // namespace
