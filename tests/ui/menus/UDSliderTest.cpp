/*
 * Checks how UDSlider turns values into thumb positions and back, and how drags, taps and limits
 * move the thumb. The fixture writes a small layout file, loads the slider from it and fixes its
 * length, so expected positions follow from simple sums. Values set in code take full effect with
 * the next frame, which is why many checks step one first. Touches are aimed in screen coordinates
 * through a helper, and a counting object receives the two value callbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LayoutBuilder.h"
#include "MenusSupport.h"
#include "UiWorld.h"
#include "ui/widgets/UDSlider.h"
#include "resources/ResManager.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Counts the two callbacks. It derives from CCObject because the selectors are called on a
// CCObject target. It is a plain member of the fixture, not created on the heap, so it must
// outlast the slider's use of it.
struct Calls : CCObject {
    int changing = 0;
    int changed = 0;
    void onChanging(UDSlider*) { ++changing; }
    void onChanged(UDSlider*) { ++changed; }
};

// A slider 380 long with a 30-wide thumb (track 350 from x 15 to 365), at (100, 100) in the
// window root; the thumb's centre line is at y 120 on screen. A widget test on UiWorld: a slider
// layout of its own pins those sizes.
class UDSliderTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        menustest::addFrame("bar.png", 40, 20);
        menustest::addFrame("thumb.png", 30, 30);
        // The layout names its classes as text, so the class table must be filled before
        // createFile reads the file.
        ResManager::registerCCBClass();  // the start-up's table of layout classes
        writeFile("ccb/ccb/SliderTest.ccbi", layout("CCSprite"));
        slider = UDSlider::createFile("SliderTest", "ccb/ccb");
        ASSERT_NE(slider, nullptr);
        slider->setSliderLenght(380);
        slider->setPosition(CCPoint(100, 100));
        slider->registerValueChangeingCallBack(&calls, udslider_selector(Calls::onChanging));
        slider->registerValueChangedCallBack(&calls, udslider_selector(Calls::onChanged));
        root()->addChild(slider, 1);
        stepFrames(1);
    }
    // Builds the slider's layout as text, with the thumb's class as a parameter so that a test can
    // supply a wrong one. The member names tie the nodes to the slider's fields. Both bars are
    // anchored at their left middle, so a change of width moves only their right end.
    static std::string layout(const char* thumbClass) {
        LayoutNode rootNode("UDSlider");
        rootNode.contentSize(380, 40)
            .child(LayoutNode("CCScale9Sprite").member("sliderBg").anchor(0, 0.5f).position(0, 20).prop(
                "frame", "bar.png"))
            .child(LayoutNode("CCScale9Sprite").member("progressSprite").anchor(0, 0.5f).position(0, 20).prop(
                "frame", "bar.png"))
            .child(LayoutNode(thumbClass).member("thumbSprite").position(0, 20).prop("frame", "thumb.png"))
            .child(LayoutNode("CCLabelBMFont").member("_valueLab").position(190, 35));
        return LayoutBuilder(rootNode).text();
    }
    // Converts an x inside the slider to a screen point on the thumb's centre line: x 190 becomes
    // (290, 120).
    CCPoint screen(float x) const { return CCPoint(100 + x, 120); }

    UDSlider* slider = nullptr;
    Calls calls;
};

TEST_F(UDSliderTest, LayoutMembersAndTrack) {
    ASSERT_NE(slider->getSliderBg(), nullptr);
    ASSERT_NE(slider->getProgressSprite(), nullptr);
    ASSERT_NE(slider->getThumbSprite(), nullptr);
    ASSERT_NE(slider->getValueLab(), nullptr);
    // The thumb's centre stays half a thumb width inside either end: 0 + 15 and 380 - 15.
    EXPECT_FLOAT_EQ(slider->getTrackStartX(), 15);
    EXPECT_FLOAT_EQ(slider->getTrackEndX(), 365);
    EXPECT_FLOAT_EQ(slider->getTrackLength(), 350);
    EXPECT_FLOAT_EQ(slider->getContentSize().width, 380);
    EXPECT_FLOAT_EQ(slider->getSliderBg()->getContentSize().width, 380);
}

// The whole range maps both ways, minimum included; an empty range or track has only the minimum.
TEST_F(UDSliderTest, ValueMapsToTheTrackAndBack) {
    // The fields are not in the order of initWithValue, which takes the value before the length.
    struct Case { const char* name; float min, max, length, value, thumbX, read; };
    for (const Case& c : {Case{"zero-based middle", 0, 100, 380, 50, 190, 50},
                          Case{"non-zero minimum at the left end", 1, 10, 380, 1, 15, 1},
                          Case{"non-zero minimum at the right end", 1, 10, 380, 10, 365, 10},
                          Case{"value above the maximum", 0, 100, 380, 150, 365, 100},
                          Case{"minimum equals maximum", 5, 5, 380, 7, 15, 5},
                          Case{"maximum below minimum", 5, 2, 380, 3, 15, 5},
                          Case{"length shorter than the thumb", 0, 100, 10, 60, 15, 0}}) {
        SCOPED_TRACE(c.name);
        // The thumb goes to start + (value - min) / (max - min) * track. For 50 in 0 to 100 that
        // is 15 + 0.5 * 350 = 190. Values outside the range are brought to its nearer end first,
        // so 150 is read back as 100.
        slider->initWithValue(c.min, c.max, c.value, c.length);
        stepFrames(1);
        EXPECT_FLOAT_EQ(slider->getThumbX(), c.thumbX);
        const float read = slider->getValue();
        // An empty range or an empty track would put a zero under a division, so a NaN is ruled
        // out before the values are compared.
        EXPECT_FALSE(std::isnan(read));
        EXPECT_FLOAT_EQ(read, c.read);
    }
    // These follow the last case: a length of 10 is raised to the thumb's width of 30, which
    // leaves no track.
    EXPECT_FLOAT_EQ(slider->getTrackLength(), 0);
    EXPECT_FLOAT_EQ(slider->getContentSize().width, 30);
}

TEST_F(UDSliderTest, AllowedRangeStopsTheThumb) {
    slider->setMinimumAllowedValue(10);
    slider->setMaximumAllowedValue(90);
    slider->setValue(50);
    stepFrames(1);
    // 10 percent of the track is 35 and 90 percent is 315. From the start at 15 this gives the
    // bounds 50 and 330.
    EXPECT_FLOAT_EQ(slider->getMinAllowedX(), 50);
    EXPECT_FLOAT_EQ(slider->getMaxAllowedX(), 330);

    // Both drags end beyond the track, at x -50 and x 370 of the slider, so the allowed bounds are
    // what stops the thumb.
    touch().drag(screen(slider->getThumbX()), screen(-50), 6);
    EXPECT_FLOAT_EQ(slider->getThumbX(), 50);
    EXPECT_FLOAT_EQ(slider->getValue(), 10);
    touch().drag(screen(slider->getThumbX()), CCPoint(470, 120), 6);
    EXPECT_FLOAT_EQ(slider->getThumbX(), 330);
    EXPECT_FLOAT_EQ(slider->getValue(), 90);
    EXPECT_GT(calls.changing, 0);

    // A tap outside the allowed bounds is taken but leaves the thumb where it is.
    const int changingBefore = calls.changing;
    // x 20 lies on the track but left of the allowed 50. The finger is held down while the targets
    // are read, to see that the slider has claimed the touch.
    touch().down(0, screen(20));
    CCArray* targets = root()->getTouchTargets(touch().touch(0));
    ASSERT_NE(targets, nullptr);
    EXPECT_TRUE(targets->containsObject(slider));
    touch().up(0);
    EXPECT_FLOAT_EQ(slider->getThumbX(), 330);
    EXPECT_EQ(calls.changing, changingBefore);

    // A tap inside jumps there.
    touch().tap(screen(190));
    EXPECT_FLOAT_EQ(slider->getThumbX(), 190);
}

TEST_F(UDSliderTest, AllowedValuesStayInsideTheRange) {
    // The slider's range is 0 to 100 here, so both limits are cut back to its ends.
    slider->setMaximumAllowedValue(150);
    EXPECT_FLOAT_EQ(slider->getMaximumAllowedValue(), 100);
    slider->setMinimumAllowedValue(-20);
    EXPECT_FLOAT_EQ(slider->getMinimumAllowedValue(), 0);
    EXPECT_TRUE(slider->isDirty());
    stepFrames(1);
    EXPECT_FALSE(slider->isDirty());
}

TEST_F(UDSliderTest, ChangedOnlyWhenTheTouchEndsOnTheSlider) {
    touch().drag(screen(100), screen(200), 4);
    EXPECT_EQ(calls.changed, 1);
    const int changing = calls.changing;
    // The touch ends at (400, 400), far above the slider. The thumb still follows its x, 400 - 100
    // = 300, and reports changes on the way, but the final callback is not made.
    touch().drag(screen(200), CCPoint(400, 400), 4);
    EXPECT_GT(calls.changing, changing);
    EXPECT_EQ(calls.changed, 1);
    EXPECT_FLOAT_EQ(slider->getThumbX(), 300);
    // Removed callbacks are not called.
    slider->removeValueChangeingCallBack();
    slider->removeValueChangedCallBack();
    touch().drag(screen(100), screen(150), 4);
    EXPECT_EQ(calls.changed, 1);
}

TEST_F(UDSliderTest, ProgressFillFollowsTheThumbAndNeverNarrowsBelowTen) {
    slider->setValue(50);
    // The fill runs from the background's left edge at 0 to the thumb's centre at 190.
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 190);
    slider->initWithValue(0, 100, 0, 40);  // thumb at x 15
    slider->setValue(0);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 15);
    // Moving the background shifts the track with it: the thumb goes to 10 + 15 = 25, and the fill
    // is still 25 - 10 = 15 wide.
    slider->getSliderBg()->setPositionX(10);
    slider->setSliderLenght(40);
    slider->setValue(0);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 15);
    slider->getSliderBg()->setPositionX(20);
    slider->setSliderLenght(40);
    slider->setValue(0);  // thumb at 35, 15 past the track's left edge
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 15);
    // The thumb is only 22 - 20 = 2 past the left edge, so the lower limit of 10 decides the
    // width.
    slider->setThumbPositionX(22);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 10);

    slider->setUseProgressBar(false);
    EXPECT_FALSE(slider->getProgressSprite()->isVisible());
    slider->setShowValueLab(false);
    EXPECT_FALSE(slider->getValueLab()->isVisible());
}

TEST_F(UDSliderTest, WrongMemberKindIsLoggedAndLeftNull) {
    // Loading a label where the thumb sprite belongs writes to the log, so the fixture is told
    // beforehand to expect lines there.
    expectLogLines();
    writeFile("ccb/ccb/SliderBad.ccbi", layout("CCLabelBMFont"));
    UDSlider* bad = UDSlider::createFile("SliderBad", "ccb/ccb");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->getThumbSprite(), nullptr);
    EXPECT_NE(bad->getSliderBg(), nullptr);
    bad->setValue(30);  // no thumb: still no crash
    // The value is kept apart from the thumb's position, so it can be read back without a thumb.
    EXPECT_FLOAT_EQ(bad->getValue(), 30);
}

}  // namespace
