/*
 * Checks what the guide view draws and which touches it lets through, using the real finger, talk
 * box and dark panels. The view turns a control or rectangle into a hole, and its shader part
 * darkens the rest and places the finger, while its talk part shows the lines one by one. The view
 * is a singleton that is initialised again for each step, so show() covers both the first creation
 * and the move to a next step. Animations are checked by counting frames at 45 a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "core/CCArray.h"
#include "core/CCDirector.h"
#include "core/CCLayer.h"
#include "core/CCTouch.h"
#include "core/CCTouchDispatcher.h"
#include "features/quests/guide/GuideTalk.h"
#include "features/quests/guide/GuideView.h"
#include "ui/UIHandle.h"
#include "ui/buttons/ButtonsTestSupport.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDFormatText.h"

USING_NS_CC;

namespace {

// A control under the guide view: claims every touch and keeps where it landed.
class TouchRecorder : public CCNode, public CCTargetedTouchDelegate {
public:
    CREATE_FUNC(TouchRecorder)
    void onEnter() override {
        CCNode::onEnter();
        // Priority 0 with swallowing on. Registration follows entering and leaving the scene, so
        // the dispatcher never holds a recorder that is off stage.
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    }
    void onExit() override {
        CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        CCNode::onExit();
    }
    bool ccTouchBegan(CCTouch* touch, CCEvent*) override {
        points.push_back(touch->getLocation());
        // Both places are kept because the view moves a touch before passing it on: the location
        // changes, the start does not.
        starts.push_back(touch->getStartLocation());
        return true;
    }
    std::vector<CCPoint> points;
    std::vector<CCPoint> starts;
};

void expectRect(const CCRect& got, const CCRect& want) {
    EXPECT_FLOAT_EQ(got.origin.x, want.origin.x);
    EXPECT_FLOAT_EQ(got.origin.y, want.origin.y);
    EXPECT_FLOAT_EQ(got.size.width, want.size.width);
    EXPECT_FLOAT_EQ(got.size.height, want.size.height);
}

// The guide's finger, rings, talk boxes and guider picture are the shipped ones.
class GuideViewTest : public uitest::ShippedWorld {
protected:
    void TearDown() override {
        // The view outlives a test unless it is closed, and the next show() would then initialise
        // the old one again.
        if (GuideView* view = GuideView::existing()) view->closeView();
        ShippedWorld::TearDown();
    }
    GuideView* show(const std::vector<std::string>& lines, const CCRect& rect, GuideType type, GuideArrowDir dir = 0) {
        if (GuideView* view = GuideView::existing()) {
            // Takes the same path as a guide going to its next step, so the talk and shader of the
            // earlier step have to be brought up to date. The (0.5, 0.5) anchor puts the finger at
            // the middle of the hole.
            view->initWithData(lines, rect, type, dir, CCPoint(0.5f, 0.5f));
            return view;
        }
        return GuideView::createWithData(lines, rect, type, dir, CCPoint(0.5f, 0.5f));
    }
};

}  // namespace

TEST_F(GuideViewTest, TheHoleOfAControlInAScaledWindowMatchesItsDrawnSizeWhateverTheRootsScale) {
    CCNode* window = CCNode::create();
    window->setPosition(CCPoint(100, 50));
    window->setScale(2);
    root()->addChild(window, 1);
    CCNode* control = CCNode::create();
    control->setContentSize(CCSize(40, 20));
    control->setPosition(CCPoint(10, 30));
    control->setScale(1.5f);
    window->addChild(control);

    // Window at (100, 50) x2; control's own origin at (10, 30) in it, drawn 60 x 30, then x2.
    const CCRect want(120, 110, 120, 60);
    // x is 100 + 10 * 2 = 120 and y is 50 + 30 * 2 = 110; the width is 40 * 1.5 * 2 = 120 and the
    // height 20 * 1.5 * 2 = 60.
    expectRect(GuideView::targetRectOf(control), want);
    // Halving the root must change nothing, since the root's own scale is left out of the
    // measurement.
    root()->setScale(0.5f);
    expectRect(GuideView::targetRectOf(control), want);
    EXPECT_FLOAT_EQ(root()->getScale(), 0.5f) << "the root's scale is put back";
    root()->setScale(1);

    // Outside the root every ancestor's scale counts.
    CCNode* loose = CCNode::create();
    loose->setScale(3);
    CCNode* inner = CCNode::create();
    inner->setContentSize(CCSize(10, 10));
    loose->addChild(inner);
    // Without the root above it, the parent's scale of 3 counts: 10 * 3 = 30.
    expectRect(GuideView::targetRectOf(inner), CCRect(0, 0, 30, 30));

    GuideView* view = GuideView::createWithData({}, control, kGuideTypeDimmed, 0, CCPoint(0.5f, 0.5f));
    ASSERT_TRUE(view);
    expectRect(view->getShader()->getRect(), want);
    // A null control has no rectangle, so the call is refused.
    EXPECT_FALSE(view->initWithData({}, static_cast<CCNode*>(nullptr), kGuideTypeDimmed, 0, CCPoint()));
}

TEST_F(GuideViewTest, FourDarkPanelsLeaveTheHoleFreeAndANegativeOriginIsClamped) {
    struct Case {
        const char* name;
        CCRect asked;
        CCRect hole;
    };
    // Clamping moves the origin and keeps the size: (-10, -5) becomes (0, 0) and the hole stays 50
    // x 40. The second case reuses the view of the first, so the count of four also shows that old
    // panels do not pile up.
    for (const Case& c : {Case{"inside", CCRect(100, 200, 50, 40), CCRect(100, 200, 50, 40)},
                          Case{"past the lower left", CCRect(-10, -5, 50, 40), CCRect(0, 0, 50, 40)}}) {
        SCOPED_TRACE(c.name);
        GuideView* view = show({}, c.asked, kGuideTypeDimmed);
        GuideShader* shader = view->getShader();
        expectRect(shader->getRect(), c.hole);
        ASSERT_TRUE(shader->isShader());
        const float x = c.hole.origin.x, y = c.hole.origin.y, w = c.hole.size.width, h = c.hole.size.height;
        // In tag order below, above, left and right of the hole on a 960 x 640 screen. For the
        // first case these are 960 x 200 at the bottom, 960 x 400 from y 240, 100 x 40 on the left
        // and 810 x 40 from x 150.
        const CCRect panels[4] = {CCRect(0, 0, 960, y), CCRect(0, y + h, 960, 640 - y - h), CCRect(0, y, x, h),
                                  CCRect(x + w, y, 960 - x - w, h)};
        ASSERT_EQ(shader->getShaderNode()->getChildrenCount(), 4u);
        stepFrames(1);
        for (int tag = 0; tag < 4; ++tag) {
            auto* panel = dynamic_cast<CCLayerColor*>(shader->getShaderNode()->getChildByTag(tag));
            ASSERT_TRUE(panel) << tag;
            expectRect(CCRect(panel->getPosition().x, panel->getPosition().y, panel->getContentSize().width,
                              panel->getContentSize().height),
                       panels[tag]);
            EXPECT_EQ(panel->getOpacity(), GuideShader::kPanelOpacity);
            EXPECT_EQ(panel->getColor().r, 0);
            // A hole at the screen's corner leaves the lower and left panels without area, and
            // those have no draw to check.
            if (panels[tag].size.width > 0 && panels[tag].size.height > 0) {
                const CCDrawRecord* record = drawn(panel);
                ASSERT_TRUE(record) << "panel " << tag << " is drawn";
                EXPECT_EQ(record->opacity, GuideShader::kPanelOpacity);
            }
        }
        // The finger points at the anchor spot of the hole.
        EXPECT_FLOAT_EQ(shader->getArrow()->getPosition().x, x + w / 2);
        EXPECT_FLOAT_EQ(shader->getArrow()->getPosition().y, y + h / 2);
    }
    GuideView* open = show({}, CCRect(10, 10, 10, 10), kGuideTypeUndimmed);
    EXPECT_FALSE(open->getShader()->isShader()) << "view type 1 is not dimmed";
}

TEST_F(GuideViewTest, AStepUnderTheMaskReachesTheControlAtTheHolesCentre) {
    TouchRecorder* control = TouchRecorder::create();
    sceneHandler()->addChild(control);
    show({"Tap the button", "Well done"}, CCRect(100, 100, 80, 40), kGuideTypeDimmed);
    stepFrames(1);
    GuideTalk* talk = GuideView::existing()->getTalk();
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->getNextLine(), 1u) << "the first line shows on entering";

    // Inside the hole but near its upper left corner. The hole spans 100 to 180 by 100 to 140, so
    // the touch is delivered at its centre (140, 120).
    touch().tap(CCPoint(105, 135));
    ASSERT_EQ(control->points.size(), 1u);
    EXPECT_FLOAT_EQ(control->points[0].x, 140);
    EXPECT_FLOAT_EQ(control->points[0].y, 120);
    EXPECT_FLOAT_EQ(control->starts[0].x, 105) << "the touch keeps where it started";
    EXPECT_EQ(talk->getNextLine(), 1u) << "a touch through the hole does not page the talk";

    touch().tap(CCPoint(500, 500));
    EXPECT_EQ(control->points.size(), 1u) << "outside the hole the view takes the touch";
    EXPECT_EQ(talk->getNextLine(), 2u);
    // Leaving the scene also takes the recorder off the dispatcher.
    control->removeFromParent();
}

TEST_F(GuideViewTest, AnUndimmedStepSwallowsEveryTouchAndOnlyPagesTheTalk) {
    TouchRecorder* control = TouchRecorder::create();
    sceneHandler()->addChild(control);
    show({"one", "two"}, CCRect(100, 100, 80, 40), kGuideTypeUndimmed);
    stepFrames(1);
    GuideTalk* talk = GuideView::existing()->getTalk();
    touch().tap(CCPoint(140, 120));
    // The first tap shows the second line; this one finds none left, so the next-line count stays
    // at 2.
    touch().tap(CCPoint(140, 120));
    EXPECT_TRUE(control->points.empty());
    EXPECT_EQ(talk->getNextLine(), 2u);
    EXPECT_FALSE(talk->showTalk()) << "no line left";
    control->removeFromParent();
}

TEST_F(GuideViewTest, TheTalkGoesToTheSideAwayFromTheTargetAndHidesForAStepWithoutLines) {
    GuideView* view = show({"left target"}, CCRect(100, 300, 50, 50), kGuideTypeDimmed);
    stepFrames(1);
    GuideTalk* talk = view->getTalk();
    ASSERT_TRUE(talk);
    EXPECT_GT(talk->getGuider()->getContentSize().height, 0) << "the shipped guider picture";
    // The target lies in the left half, so the guider stands on the right. The speech box ends 20
    // short of him at 730 and grows towards the target.
    EXPECT_FLOAT_EQ(talk->getGuider()->getPositionX(), 750);
    EXPECT_FLOAT_EQ(talk->getGuider()->getPositionY(), 150);
    EXPECT_TRUE(talk->getGuider()->isFlipX()) << "mirrored on the right half";
    EXPECT_FLOAT_EQ(talk->getSpeechBox()->getAnchorPoint().x, 1);
    EXPECT_FLOAT_EQ(talk->getSpeechBox()->getPositionX(), 730);
    EXPECT_FLOAT_EQ(talk->getSpeechBox()->getPositionY(), 380);

    show({"right target"}, CCRect(800, 300, 50, 50), kGuideTypeDimmed);
    EXPECT_EQ(view->getTalk(), talk) << "the talk is re-initialised, not replaced";
    // Mirrored for a target on the right: the guider stands at 250 and the box starts 20 further
    // on, at 270.
    EXPECT_FLOAT_EQ(talk->getGuider()->getPositionX(), 250);
    EXPECT_FALSE(talk->getGuider()->isFlipX());
    EXPECT_FLOAT_EQ(talk->getSpeechBox()->getPositionX(), 270);
    EXPECT_TRUE(talk->isVisible());

    show({}, CCRect(800, 300, 50, 50), kGuideTypeDimmed);
    EXPECT_FALSE(talk->isVisible()) << "the previous step's talk is hidden";
    // The tap lies outside the hole, where a visible talk would have gone to its next line.
    touch().tap(CCPoint(10, 10));
    EXPECT_EQ(talk->getNextLine(), 1u) << "a hidden talk is not paged";
}

TEST_F(GuideViewTest, EachLinePopsUpAfterATenthOfASecond) {
    GuideView* view = show({"first", "second"}, CCRect(100, 300, 50, 50), kGuideTypeUndimmed);
    stepFrames(1);
    GuideTalk* talk = view->getTalk();
    CCSprite* box = talk->getSpeechBox();
    EXPECT_FALSE(box->isVisible());
    stepFrames(5);  // 0.1 s at 45 frames a second
    EXPECT_TRUE(box->isVisible());
    EXPECT_LT(box->getScale(), 1.0f);
    // About 0.13 s more, by which time the box has grown to full size.
    stepFrames(6);
    EXPECT_FLOAT_EQ(box->getScale(), 1.0f);
    EXPECT_TRUE(talk->getTextView()->getScrollView());

    EXPECT_TRUE(talk->showTalk());
    EXPECT_FALSE(box->isVisible());
    // Keeps the box alive after its view is gone, so that its visibility can still be read below.
    box->retain();
    view->closeView();
    // Ten frames are about 0.22 s, well past the delay after which the line would have popped up.
    stepFrames(10);
    EXPECT_FALSE(box->isVisible()) << "leaving the scene cancels the pop-up";
    EXPECT_EQ(GuideView::existing(), nullptr);
    EXPECT_EQ(GuideTalk::existing(), nullptr);
    box->release();
}

TEST_F(GuideViewTest, TheFingerTurnsByItsDirection) {
    struct Case {
        GuideArrowDir dir;
        CCPoint anchor;
        bool flipped;
        float rotation;
    };
    for (const Case& c : {Case{0, CCPoint(0.08f, 0.82f), false, 0}, Case{1, CCPoint(0.92f, 0.82f), true, 0},
                          Case{2, CCPoint(0.08f, 0.82f), false, -90}, Case{3, CCPoint(0.92f, 0.82f), true, 90},
                          Case{7, CCPoint(0.5f, 0.5f), false, 0}}) {
        SCOPED_TRACE(c.dir);
        // The anchor is where the fingertip lies in the picture. A flipped picture needs the
        // mirrored x, 1 - 0.08 = 0.92, and an unknown direction such as 7 falls back to the centre
        // with no turn.
        GuideArrow* arrow = GuideArrow::create(c.dir);
        ASSERT_TRUE(arrow);
        EXPECT_FLOAT_EQ(arrow->getAnchorPoint().x, c.anchor.x);
        EXPECT_FLOAT_EQ(arrow->getAnchorPoint().y, c.anchor.y);
        EXPECT_EQ(arrow->isFlipX(), c.flipped);
        EXPECT_FLOAT_EQ(arrow->getRotation(), c.rotation);
    }
}

TEST_F(GuideViewTest, TheFrameShrinksOntoTheHoleAndRingsPulseUnderTheFinger) {
    GuideView* view = show({}, CCRect(100, 100, 60, 30), kGuideTypeDimmed);
    stepFrames(1);
    GuideShader* shader = view->getShader();
    LineBox* box = nullptr;
    for (unsigned i = 0; i < shader->getChildrenCount(); ++i) {
        if (auto* found = dynamic_cast<LineBox*>(shader->getChildren()->objectAtIndex(i))) box = found;
    }
    ASSERT_TRUE(box);
    // The middle of the hole: 100 + 60 / 2 = 130 and 100 + 30 / 2 = 115.
    EXPECT_FLOAT_EQ(box->getPositionX(), 130);
    EXPECT_FLOAT_EQ(box->getPositionY(), 115);
    // The frame leaves its parent when the shrinking ends, so the test holds a reference to read
    // its final scale.
    box->retain();
    stepFrames(24);  // past 0.5 s
    // The frame is scaled from a side of 600, so a hole of 60 x 30 ends at scales 0.1 and 0.05.
    EXPECT_FLOAT_EQ(box->getScaleX(), 60.0f / 600);
    EXPECT_FLOAT_EQ(box->getScaleY(), 30.0f / 600);
    EXPECT_EQ(box->getParent(), nullptr);
    box->release();

    CCNode* ripple = nullptr;
    CCArray* kids = shader->getArrow()->getChildren();
    for (unsigned i = 0; kids && i < kids->count(); ++i) {
        if (auto* found = dynamic_cast<Ripple*>(kids->objectAtIndex(i))) ripple = found;
    }
    ASSERT_TRUE(ripple);
    // A negative order draws the rings behind the finger.
    EXPECT_EQ(ripple->getZOrder(), -1);
    // Rings every 0.4 s, each gone after 1.2 s: about three alive at a time.
    stepFrames(90);
    // Two seconds have passed, so the first rings are already gone. 1.2 / 0.4 gives three, and the
    // bounds allow one either way for the frame the count falls on.
    EXPECT_GE(ripple->getChildrenCount(), 2u);
    EXPECT_LE(ripple->getChildrenCount(), 4u);
    ripple->retain();
    view->closeView();
    EXPECT_EQ(ripple->getChildrenCount(), 0u) << "rings go when the finger leaves";
    ripple->release();
}

TEST_F(GuideViewTest, OnlyTheButtonInTheHoleIsClickedThroughTheMask) {
    // A shipped button frame, 140 x 50.
    constexpr const char* kButtonFrame = "common_button_second_button_red.png";
    CCNode* window = buttonstest::makeWindow();
    root()->addChild(window, 1);
    buttonstest::Recorder guided, other;
    UDButton* target = UDButton::createWithSpriteFrameName(kButtonFrame);
    target->setPosition(CCPoint(300, 300));
    target->registerCallFunc(&guided, callfunc_selector(buttonstest::Recorder::click));
    window->addChild(target);
    UDButton* beside = UDButton::createWithSpriteFrameName(kButtonFrame);
    beside->setPosition(CCPoint(600, 300));
    beside->registerCallFunc(&other, callfunc_selector(buttonstest::Recorder::click));
    window->addChild(beside);
    stepFrames(1);

    GuideView::createWithData({"Tap it"}, target, kGuideTypeDimmed, 0, CCPoint(0.5f, 0.5f));
    // The button is centred on its position, so the hole starts at 300 - 140 / 2 = 230 and 300 -
    // 50 / 2 = 275.
    expectRect(GuideView::existing()->getShader()->getRect(), CCRect(230, 275, 140, 50));
    touch().tap(CCPoint(600, 300));
    stepFrames(20);
    EXPECT_EQ(other.clicks, 0) << "the mask takes touches outside the hole";
    // Off the centre but inside the hole, which spans 230 to 370 by 275 to 325; the click still
    // has to reach the target.
    touch().tap(CCPoint(335, 315));
    stepFrames(20);
    EXPECT_EQ(guided.clicks, 1);
    EXPECT_EQ(other.clicks, 0);
}
