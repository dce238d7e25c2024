/*
 * Places a ScrollIndicator over a CCScrollView and checks its thumb after changes to the view. The
 * indicator follows its target from frame to frame, so a test changes the view, steps a frame and
 * then reads the thumb.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BarsSupport.h"
#include "UiWorld.h"
#include "ext/CCScrollView.h"
#include "resources/ResManager.h"
#include "ui/widgets/ScrollIndicator.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// A widget test: the indicator is placed over a scroll view of exact sizes, so it stays on UiWorld
// (SliderBarTest.cpp reads the shipped slider over the shipped program).
class ScrollIndicatorTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        barstest::addFrame(ScrollIndicator::kTrackFrame, 10, 10);
        barstest::addFrame(ScrollIndicator::kThumbFrame, 10, 20);
    }
    // The view is 200 high, so contentHeight alone decides whether there is anything to scroll.
    // The scrollable offsets run from 200 - contentHeight up to 0.
    CCScrollView* view(float contentHeight) {
        CCLayer* container = CCLayer::create();
        container->setContentSize(CCSize(100, contentHeight));
        CCScrollView* v = CCScrollView::create(CCSize(100, 200), container);
        v->setPosition(CCPoint(300, 200));
        root()->addChild(v, 1);
        return v;
    }
};

TEST_F(ScrollIndicatorTest, ThumbShowsTheVisiblePartAndTheOffset) {
    CCScrollView* v = view(800);
    ScrollIndicator* indicator = ScrollIndicator::create(v);
    ASSERT_NE(indicator, nullptr);
    root()->addChild(indicator, 2);
    EXPECT_FLOAT_EQ(indicator->getContentSize().height, 200);
    struct Case { float offset; float thumbY; };
    // Thumb 50 high (a quarter of the track), margin 28, travel 144.
    for (const Case& c : {Case{0, 28}, Case{-300, 100}, Case{-600, 172}}) {
        v->setContentOffset(CCPoint(0, c.offset));
        stepFrames(1);
        EXPECT_FLOAT_EQ(indicator->getThumb()->getContentSize().height, 50);
        EXPECT_FLOAT_EQ(indicator->getThumb()->getPositionY(), c.thumbY) << c.offset;
        EXPECT_TRUE(indicator->getThumb()->isVisible());
    }
}

TEST_F(ScrollIndicatorTest, ShortOrEmptyContentHidesAndAGoneViewIsDropped) {
    // Content smaller than the view, exactly as high as the view, and empty. The last would also
    // make a division by the content height fail.
    for (float height : {100.0f, 200.0f, 0.0f}) {
        ScrollIndicator* indicator = ScrollIndicator::create(view(height));
        root()->addChild(indicator, 2);
        stepFrames(1);
        EXPECT_EQ(indicator->getOpacity(), 0) << height;
        EXPECT_FALSE(indicator->getThumb()->isVisible()) << height;
    }
    CCScrollView* v = view(800);
    ScrollIndicator* indicator = ScrollIndicator::create(v);
    root()->addChild(indicator, 2);
    stepFrames(1);
    EXPECT_EQ(indicator->getTarget(), v);
    // Hiding the view is enough to make the indicator let go of it on the next frame. The further
    // step checks that updating without a target works.
    v->setVisible(false);
    stepFrames(1);
    EXPECT_EQ(indicator->getTarget(), nullptr);
    stepFrames(1);
    EXPECT_EQ(ScrollIndicator::create(nullptr) == nullptr, false) << "an indicator without a view only draws its track";
}

}  // namespace
