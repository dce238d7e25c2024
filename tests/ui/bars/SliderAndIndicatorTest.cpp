#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BarsSupport.h"
#include "UiWorld.h"
#include "ext/CCScrollView.h"
#include "resources/ResManager.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/SliderBar.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

std::string shipped(const std::string& relative) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct SliderRecorder : SliderBarDelegate {
    std::vector<int> changed;
    std::vector<int> ended;
    void sliderValueChanged(SliderBar*, int32_t value) override { changed.push_back(value); }
    void sliderTouchEnded(SliderBar*, int32_t value) override { ended.push_back(value); }
};

// The shipped slider at (100, 100) in the window root: minus at (130, 130), plus at (417, 130),
// the thumb's centre at 100 + its x.
class SliderBarTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        ResManager::registerCCBClass();
        writeFile("ccb/ccb/SliderBar.ccbi", shipped("ccb/ccb/SliderBar.ccbi"));
        slider = SliderBar::createFile("SliderBar", "ccb/ccb");
        ASSERT_NE(slider, nullptr);
        slider->setAnchorPoint(CCPointZero);
        slider->setPosition(CCPoint(100, 100));
        slider->setDelegate(&recorder);
        root()->addChild(slider, 1);
        stepFrames(1);
    }
    CCPoint thumb() const { return CCPoint(100 + slider->getMid()->getPositionX(), 130); }
    SliderBar* slider = nullptr;
    SliderRecorder recorder;
};

TEST_F(SliderBarTest, ValuesMapOntoTheTrackAndBack) {
    ASSERT_NE(slider->getValLabel(), nullptr);
    struct Case { float min, max, value, thumbX; };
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
        recorder.ended.clear();
        slider->setValue(c.start);
        touch().down(0, c.at);
        CCSprite* pressed = c.at.x < 200 ? slider->getLeft() : slider->getRight();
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
    EXPECT_EQ(recorder.changed.back(), 5);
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

class ScrollIndicatorTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        barstest::addFrame(ScrollIndicator::kTrackFrame, 10, 10);
        barstest::addFrame(ScrollIndicator::kThumbFrame, 10, 20);
    }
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
    v->setVisible(false);
    stepFrames(1);
    EXPECT_EQ(indicator->getTarget(), nullptr);
    stepFrames(1);
    EXPECT_EQ(ScrollIndicator::create(nullptr) == nullptr, false) << "an indicator without a view only draws its track";
}

}  // namespace
