/*
 * Drives a slider through real touches and checks how its value, thumb position, label and reports
 * to the delegate stay in step. The fixture loads it from its layout and registers a
 * SliderRecorder, whose lists the tests compare with the values expected. Button presses and drags
 * are reported to the delegate as they end, while drags also report values on the way.
 */
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "ui/widgets/SliderBar.h"

USING_NS_CC;

namespace {

// Keeps the reported values in the order they arrive, so a test can tell a missing report from a
// repeated one.
struct SliderRecorder : SliderBarDelegate {
    std::vector<int> changed;
    std::vector<int> ended;
    void sliderValueChanged(SliderBar*, int32_t value) override { changed.push_back(value); }
    void sliderTouchEnded(SliderBar*, int32_t value) override { ended.push_back(value); }
};

// The shipped slider (res/ccb/ccb/SliderBar.ccbi, the start-up's class) at (100, 100) in the window
// root: minus at (130, 130), plus at (417, 130), the thumb's centre at 100 + its x.
class SliderBarTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // Off the shipped HUD page, whose buttons and joystick would take the touches beside the slider.
        hud()->removeFromParentAndCleanup(true);
        slider = SliderBar::createFile("SliderBar", "ccb/ccb");
        ASSERT_NE(slider, nullptr);
        slider->setAnchorPoint(CCPointZero);
        slider->setPosition(CCPoint(100, 100));
        slider->setDelegate(&recorder);
        root()->addChild(slider, 1);
        stepFrames(1);
    }
    // The thumb's x is relative to the slider, so the slider's own 100 is added to get the point a
    // finger has to touch.
    CCPoint thumb() const { return CCPoint(100 + slider->getMid()->getPositionX(), 130); }
    SliderBar* slider = nullptr;
    SliderRecorder recorder;
};

TEST_F(SliderBarTest, ValuesMapOntoTheTrackAndBack) {
    ASSERT_NE(slider->getValLabel(), nullptr);
    struct Case { float min, max, value, thumbX; };
    // The thumb's travel runs from x = 71 to 276, 205 points. The value 5 in 0..10 lies half way,
    // at 71 + 102.5 = 173.5. In the range 3..3 the span is zero, and the thumb stays at the left
    // end instead of dividing by it.
    for (const Case& c : {Case{0, 10, 0, 71}, Case{0, 10, 5, 173.5f}, Case{0, 10, 10, 276}, Case{1, 10, 10, 276},
                          Case{1, 10, 1, 71}, Case{3, 3, 3, 71}}) {
        slider->setRegion(c.min, c.max);
        slider->setValue(c.value);
        EXPECT_FLOAT_EQ(slider->getMid()->getPositionX(), c.thumbX) << c.min << ".." << c.max << " " << c.value;
        EXPECT_EQ(slider->getValue(), static_cast<int>(c.value));
        EXPECT_EQ(std::string(slider->getValLabel()->getString()), std::to_string(static_cast<int>(c.value)));
    }
    slider->setRegion(0, 10);
    slider->setValue(4);
    // Values outside the range are ignored and not clamped, so 4 survives both calls. Clamping
    // would have left 10 and then 0.
    slider->setValue(11);
    slider->setValue(-1);
    EXPECT_EQ(slider->getValue(), 4) << "values outside the range are refused";
}

TEST_F(SliderBarTest, ButtonsStepInsideTheRangeAndReportRealChangesOnly) {
    slider->setRegion(1, 10);
    struct Case { const char* name; float start; CCPoint at; int after; std::vector<int> ended; };
    for (const Case& c : {Case{"minus at the minimum", 1, CCPoint(130, 130), 1, {}},
                          Case{"minus", 5, CCPoint(130, 130), 4, {4}},
                          Case{"plus", 5, CCPoint(417, 130), 6, {6}},
                          Case{"plus at the maximum", 10, CCPoint(417, 130), 10, {}}}) {
        // Cleared for each case, since the recorder lives as long as the fixture. Setting the
        // start value afterwards adds nothing to this list.
        recorder.ended.clear();
        slider->setValue(c.start);
        touch().down(0, c.at);
        // The two buttons stand at x = 130 and x = 417, so any limit between them tells which
        // sprite was pressed.
        CCSprite* pressed = c.at.x < 200 ? slider->getLeft() : slider->getRight();
        // A pressed button is brightened by a different blend function, which has to be put back
        // on release even when the value did not change.
        EXPECT_EQ(pressed->getBlendFunc().dst, static_cast<unsigned>(GL_ONE_MINUS_DST_COLOR)) << c.name;
        touch().up(0, c.at);
        EXPECT_EQ(pressed->getBlendFunc().dst, static_cast<unsigned>(GL_ONE_MINUS_SRC_ALPHA)) << c.name;
        EXPECT_EQ(slider->getValue(), c.after) << c.name;
        EXPECT_EQ(recorder.ended, c.ended) << c.name;
    }
}

TEST_F(SliderBarTest, DraggedThumbStopsInsideTheTrack) {
    slider->setRegion(1, 10);
    slider->setValue(1);
    const CCPoint start = thumb();
    touch().down(0, start);
    touch().move(0, CCPoint(start.x + 100, 130));
    EXPECT_FLOAT_EQ(slider->getMid()->getPositionX(), 171);
    ASSERT_FALSE(recorder.changed.empty());
    // The thumb moved 100 of its 205 points in a range that spans 9, so the value is 1 + 9 * 100 /
    // 205 = 5.39, reported as 5.
    EXPECT_EQ(recorder.changed.back(), 5);
    // Moves are measured from the previous touch point. This one asks for 200 more, which would
    // put the thumb at 371, past 276, so it is refused whole and not cut to the end. The finger's
    // position is still remembered: the next move is 4 points and gives 171 + 4 = 175.
    touch().move(0, CCPoint(start.x + 300, 130));
    EXPECT_FLOAT_EQ(slider->getMid()->getPositionX(), 171) << "a step past the end is refused";
    touch().move(0, CCPoint(start.x + 304, 130));
    EXPECT_FLOAT_EQ(slider->getMid()->getPositionX(), 175);
    touch().up(0, CCPoint(start.x + 304, 130));
    EXPECT_EQ(recorder.ended, std::vector<int>{slider->getValue()});

    recorder.ended.clear();
    touch().tap(CCPoint(600, 600));
    EXPECT_TRUE(recorder.ended.empty()) << "outside the slider";
}

}  // namespace
