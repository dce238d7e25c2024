/*
 * Drives the button widgets with simulated touches and checks what they call, how they scale and
 * which shader program they draw with. Recorder counts the callbacks, and programOf tells whether
 * a node is plain, highlighted or grey. Animations, cool-downs and long presses run on the stepped
 * frame clock of 45 frames a second, so the number of frames between two touches is part of what a
 * test states. The widgets are made in code over frames of known size, apart from the layout test,
 * which writes a small layout and reads it back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ButtonsTestSupport.h"
#include "UiWorld.h"
#include "gfx/CCScale9Sprite.h"
#include "gfx/CCSpriteBatchNode.h"
#include "ui/widgets/GraySprite.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDButtonClose.h"
#include "ui/widgets/UDTouchStyleButton.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/UDMenuItemImage.h"
#include "LayoutBuilder.h"
#include "ui/ccb/CcbObject.h"
#include "resources/ResManager.h"

USING_NS_CC;
USING_NS_CC_EXT;
using buttonstest::programOf;
using buttonstest::Recorder;

namespace {
// The program names that programOf results are compared with. Going back to kStandard is what
// shows that an effect has been taken off again.
constexpr const char* kHighlight = "node_hilight";
constexpr const char* kGray = "node_gray";
constexpr const char* kStandard = "ShaderPositionTextureColor";

// Widget tests on UiWorld: buttons over frames of known sizes at exact places, and custom
// properties no shipped layout holds.
class ButtonsTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        uitest::UiWorld::SetUp();
        buttonstest::addFrame("btn.png", 100, 50);
        buttonstest::addFrame("btn_down.png", 100, 50);
        // The clock that pairs two taps is shared by the class and not held by a button. Without
        // the reset, a tap at the end of one test could form a pair with the first tap of the
        // next.
        UDTouchStyleButton::resetDoubleTouchClock();
        m_window = buttonstest::makeWindow();
        root()->addChild(m_window, 1);
    }

    // A 100 x 50 button with its lower-left corner at (100, 100).
    template <class B>
    B* place(B* button) {
        // The anchor moves to the corner so that the position is the lower-left corner and the
        // button covers x 100..200 and y 100..150. This also makes scaling pull the button towards
        // that corner and not towards its centre.
        button->setAnchorPoint(CCPoint(0, 0));
        button->setPosition(CCPoint(100, 100));
        m_window->addChild(button);
        return button;
    }

    CCNode* m_window = nullptr;
};

TEST_F(ButtonsTest, ClicksOnReleaseInsideOrWithinTwentyPointsOfTheStart) {
    struct Case {
        const char* name;
        CCPoint end;
        bool clicks;
    };
    // The press starts at (195, 125), 5 points inside the right edge.
    const Case cases[] = {
        {"released inside", CCPoint(150, 120), true},
        {"19.9 points away, outside", CCPoint(214.9f, 125), true},
        {"20 points away, outside", CCPoint(215, 125), false},
        {"far outside", CCPoint(400, 400), false},
    };
    for (const Case& c : cases) {
        Recorder rec;
        UDButton* button = place(UDButton::createWithSpriteFrameName("btn.png"));
        // Without the zoom the button keeps its size while pressed, so its right edge stays at x =
        // 200 and the distances hold.
        button->setZoomWhenTouch(false);
        button->registerCallFunc(&rec, callfunc_selector(Recorder::click));
        touch().down(0, CCPoint(195, 125));
        touch().move(0, c.end);
        touch().up(0, c.end);
        EXPECT_EQ(rec.clicks, c.clicks ? 1 : 0) << c.name;
        // The button keeps a pointer to rec, which ends with this pass of the loop. Removing it
        // also stops it from taking the next case's touch.
        button->removeFromParent();
    }
}

TEST_F(ButtonsTest, WithMovesRefusedAMoveCancelsTheClickButTheButtonStillSpringsBack) {
    Recorder rec;
    UDButton* button = place(UDButton::createWithSpriteFrameName("btn.png"));
    CCSpriteFrame* down = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("btn_down.png");
    CCSpriteFrame* rest = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("btn.png");
    button->setHightImage(down);
    button->setAllowTouchMove(false);
    button->registerCallFunc(&rec, callfunc_selector(Recorder::click));

    touch().down(0, CCPoint(150, 125));
    EXPECT_TRUE(button->isFrameDisplayed(down));
    // A single point of movement is enough, even though the finger is still well inside the
    // button.
    touch().move(0, CCPoint(151, 125));
    touch().up(0, CCPoint(151, 125));
    EXPECT_EQ(rec.clicks, 0);
    // The click is lost, but the release must still start the spring action and put the normal
    // frame back, or the button would stay in its pressed look.
    EXPECT_NE(button->getActionByTag(UDButton::kSpringActionTag), nullptr);
    EXPECT_TRUE(button->isFrameDisplayed(rest));

    // Without a move the same button clicks.
    stepFrames(20);
    touch().tap(CCPoint(150, 125));
    EXPECT_EQ(rec.clicks, 1);
}

TEST_F(ButtonsTest, CoolDownRefusesTouchesUntilItHasPassed) {
    Recorder rec;
    UDButton* button = place(UDButton::createWithSpriteFrameName("btn.png"));
    button->setColdTime(500);
    // The highlight callback comes with the press itself, so its count shows whether a touch was
    // accepted at all, separately from whether it clicked.
    button->registerHighlightCallFunc(&rec, callfunc_selector(Recorder::highlight));
    button->registerCallFunc(&rec, callfunc_selector(Recorder::click));
    touch().tap(CCPoint(150, 125));
    ASSERT_EQ(rec.clicks, 1);
    ASSERT_EQ(rec.highlights, 1);

    stepFrames(14);  // about 311 ms after the click
    touch().tap(CCPoint(150, 125));
    EXPECT_EQ(rec.highlights, 1) << "a refused touch calls nothing";
    EXPECT_EQ(rec.clicks, 1);
    // A refused touch must not start the shrink either; otherwise the button would seem to react.
    EXPECT_EQ(button->getActionByTag(UDButton::kShrinkActionTag), nullptr);

    stepFrames(13);  // 600 ms after the click
    touch().tap(CCPoint(150, 125));
    EXPECT_EQ(rec.highlights, 2);
    EXPECT_EQ(rec.clicks, 2);
}

TEST_F(ButtonsTest, PressAndReleaseGoFromTheRecordedBaseScaleAndBack) {
    UDButton* button = place(UDButton::createWithSpriteFrameName("btn.png"));
    button->setScale(0.8f);
    stepFrames(1);
    // The point is chosen to be inside at the smallest scale used here as well: at 0.5 the button
    // covers 50 x 25 points, from (100, 100) to (150, 125).
    touch().down(0, CCPoint(130, 115));
    EXPECT_FLOAT_EQ(button->getBaseScaleX(), 0.8f);
    EXPECT_EQ(programOf(button), kHighlight);
    stepFrames(8);
    // The press takes 0.1 off the base, 0.8 - 0.1 = 0.7. It is not a factor, as 0.8 * 0.9 would be
    // 0.72.
    EXPECT_NEAR(button->getScaleX(), 0.7f, 1e-4);
    EXPECT_NEAR(button->getScaleY(), 0.7f, 1e-4);

    touch().up(0, CCPoint(130, 115));
    // The spring passes its peak somewhere between two frames, so the highest value is collected
    // over the whole run and compared with a wider tolerance. The peak is 0.25 above the base of
    // 0.8.
    float highest = 0;
    for (int i = 0; i < 20; ++i) {
        stepFrames(1);
        highest = std::max(highest, button->getScaleX());
    }
    EXPECT_NEAR(highest, 1.05f, 0.01f);
    EXPECT_NEAR(button->getScaleX(), 0.8f, 1e-4);
    EXPECT_EQ(programOf(button), kStandard) << "zoomEnd turns the highlight off";

    // The second press starts from the recorded base, not from wherever the scale is.
    button->setScale(0.5f);
    touch().down(0, CCPoint(130, 115));
    // Checked before any frame is stepped: the press itself puts the recorded 0.8 back. Without
    // this, a press in the middle of an animation would record a passing scale, and the button
    // would drift in size.
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.8f);
    touch().up(0, CCPoint(130, 115));
}

TEST_F(ButtonsTest, GreyAndHighlightProgramsGoOnTheNodeOrOnTheScaleNineBatch) {
    GraySprite* sprite = GraySprite::createWithSpriteFrameName("btn.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setGray(true);
    EXPECT_EQ(programOf(sprite), kGray);
    sprite->setGray(false);
    EXPECT_EQ(programOf(sprite), kStandard);
    setHightlight(sprite, true);
    EXPECT_EQ(programOf(sprite), kHighlight);
    // A null node is accepted and ignored.
    setHightlight(nullptr, true);

    CCScale9Sprite* panel = CCScale9Sprite::createWithSpriteFrameName("btn.png");
    ASSERT_NE(panel, nullptr);
    CCSpriteBatchNode* batch = nullptr;
    CCObject* child = nullptr;
    // A nine-part sprite draws its slices through a batch node among its children, so that is the
    // node that needs the program. The search looks for it by type, because its place among the
    // children is not fixed here.
    CCARRAY_FOREACH(panel->getChildren(), child) {
        if ((batch = dynamic_cast<CCSpriteBatchNode*>(child))) break;
    }
    ASSERT_NE(batch, nullptr);
    // Kept to show that the panel's own program is left alone while the batch changes.
    const std::string panelProgram = programOf(panel);
    GraySprite::setIsGray(panel, true);
    EXPECT_EQ(programOf(batch), kGray);
    EXPECT_EQ(programOf(panel), panelProgram);
    GraySprite::setIsGray(panel, false);
    EXPECT_EQ(programOf(batch), kStandard);

    EXPECT_EQ(GraySprite::createWithSpriteFrameName("missing.png"), nullptr);
}

TEST_F(ButtonsTest, DisablingGreysTheButtonAndItsChildrenAndEnablingRestoresThem) {
    UDButton* button = place(UDButton::createWithSpriteFrameName("btn.png"));
    CCSprite* icon = CCSprite::createWithSpriteFrameName("btn.png");
    button->addChild(icon);
    // With both flags set, the grey spreads from the button to its child. Enabling with the same
    // flags is what takes it off both again.
    button->setEnabled(false, true, true);
    EXPECT_TRUE(button->getGray());
    EXPECT_EQ(programOf(icon), kGray);
    button->setEnabled(true, true, true);
    EXPECT_FALSE(button->getGray());
    EXPECT_EQ(programOf(icon), kStandard);

    // A button grey already keeps its children as they are.
    button->setGray(true);
    button->setEnabled(false, true, true);
    EXPECT_EQ(programOf(icon), kStandard);
}

TEST_F(ButtonsTest, HiddenParentOrTouchOutsideTheRectangleIsRefused) {
    Recorder rec;
    UDButton* button = place(UDButton::createWithSpriteFrameName("btn.png"));
    button->setZoomWhenTouch(false);
    button->registerHighlightCallFunc(&rec, callfunc_selector(Recorder::highlight));
    struct Case {
        const char* name;
        bool windowShown;
        CCPoint at;
        bool taken;
    };
    // The button itself stays visible in the second case. The hidden parent is the reason for the
    // refusal, so the check has to look up the tree and not just at the button.
    const Case cases[] = {
        {"inside", true, CCPoint(150, 125), true},
        {"inside, window hidden", false, CCPoint(150, 125), false},
        {"below the picture", true, CCPoint(85, 85), false},
    };
    for (const Case& c : cases) {
        m_window->setVisible(c.windowShown);
        const int before = rec.highlights;
        touch().tap(c.at);
        EXPECT_EQ(rec.highlights - before, c.taken ? 1 : 0) << c.name;
    }
    m_window->setVisible(true);
    // A widened rectangle takes touches below and left of the picture.
    button->extendTouchRect(-20, -20, 0, 0);
    touch().tap(CCPoint(85, 85));
    // One from the first case and one from the widened rectangle; the two refused touches added
    // nothing.
    EXPECT_EQ(rec.highlights, 2);
}

TEST_F(ButtonsTest, TheClickFunctionWinsOverTheMenuHandlerAndTheLastTargetTakesBoth) {
    Recorder first, second;
    UDButton* button = place(UDButton::createWithSpriteFrameName("btn.png"));
    button->registerCallFunc(&first, callfunc_selector(Recorder::click));
    // Both registrations write the same target, so the later one redirects the click function to
    // second as well. When both are set, the click function is called and the menu handler is not.
    button->registerMenuHandler(&second, menu_selector(Recorder::menu));
    touch().tap(CCPoint(150, 125));
    EXPECT_EQ(first.clicks, 0);
    EXPECT_EQ(second.clicks, 1) << "the click function moved to the new target";
    EXPECT_EQ(second.menus, 0);
}

TEST_F(ButtonsTest, CloseButtonSoundsOnlyWhenReleasedOnItself) {
    std::vector<int> played;
    // The player is shared by the buttons and captures a local vector by reference. It must be
    // reset before this test ends, or a later sound would write to a vector that no longer exists.
    ButtonSounds::setEffectPlayer([&played](int type) { played.push_back(type); });
    place(UDButtonClose::createWithSpriteFrameName("btn.png"));
    touch().tap(CCPoint(150, 125));
    touch().down(0, CCPoint(195, 125));
    // 10 points from the start is within the allowance of 20, so this is still a click, but x =
    // 205 is past the right edge at 200. The sound needs the release on the button itself, so one
    // sound is expected from two clicks.
    touch().up(0, CCPoint(205, 125));  // clicks through the allowance, but off the button
    ButtonSounds::setEffectPlayer(nullptr);
    EXPECT_EQ(played, std::vector<int>{ButtonSounds::kTouchButton});
}

TEST_F(ButtonsTest, LayoutsMakeTheButtonClassesWithTheirCustomProperties) {
    // The reader finds classes by name in this table, so it has to be filled before the layout is
    // read.
    ResManager::registerCCBClass();  // the start-up's table of layout classes
    LayoutNode root("CCNode");
    // The tags are what the checks below use to find the nodes again. The names of the custom
    // properties must match the ones the classes look for.
    root.contentSize(400, 300)
        .child(LayoutNode("UDButton").tag(1).prop("frame", "btn.png").customBool("zoom", false)
                   .customBool("highlight", false).customFloat("zoomDelta", 0.5f).customFloat("shrinkDelta", 0.2f)
                   .customBool("swallowTouch", false).customInt("coldTime", 700).customBool("gray", true))
        .child(LayoutNode("GraySprite").tag(2).prop("frame", "btn.png").customBool("gray", true))
        .child(LayoutNode("UDButtonClose").tag(3).prop("frame", "btn.png").customInt("coldTime", 300))
        .child(LayoutNode("UDTouchStyleButton").tag(4).prop("frame", "btn.png").customBool("zoom", false))
        .child(LayoutNode("UDMenuItemImage").tag(5).prop("normalFrame", "btn.png").prop("selectedFrame", "btn_down.png"));
    writeFile("ccb/test/Buttons.ccbi", LayoutBuilder(root).text());
    CCNode* layout = ccb::readLayout("Buttons", "ccb/test");
    ASSERT_NE(layout, nullptr);

    auto* button = dynamic_cast<UDButton*>(layout->getChildByTag(1));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->getZoomWhenTouch());
    EXPECT_FALSE(button->getHightlightWhenTouch());
    EXPECT_FLOAT_EQ(button->getZoomDelta(), 0.5f);
    EXPECT_FLOAT_EQ(button->getShrinkDelta(), 0.2f);
    EXPECT_FALSE(button->getSwallowTouch());
    // The swallow setting of the button applies when the button itself is asked about. For another
    // target the answer stays true.
    EXPECT_FALSE(button->willSwallowTouchForTarget(button));
    EXPECT_TRUE(button->willSwallowTouchForTarget(layout));
    EXPECT_EQ(button->getColdTime(), 700);
    EXPECT_TRUE(button->getGray());
    EXPECT_EQ(programOf(button), kGray);
    auto* sprite = dynamic_cast<GraySprite*>(layout->getChildByTag(2));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getGray());
    auto* close = dynamic_cast<UDButtonClose*>(layout->getChildByTag(3));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->getColdTime(), 300);
    auto* styled = dynamic_cast<UDTouchStyleButton*>(layout->getChildByTag(4));
    ASSERT_NE(styled, nullptr);
    EXPECT_FALSE(styled->getZoomWhenTouch());
    // A successful cast is the whole check here: it shows that the layout made this class and not
    // the plain menu item it builds on.
    EXPECT_NE(dynamic_cast<UDMenuItemImage*>(layout->getChildByTag(5)), nullptr);
}

TEST_F(ButtonsTest, ImageMenuItemShrinksAndBrightensWhileSelectedAndSpringsBackOnRelease) {
    UDMenuItemImage* item = UDMenuItemImage::create();
    item->setNormalSpriteFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("btn.png"));
    item->setSelectedSpriteFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("btn_down.png"));
    m_window->addChild(item);
    // Called directly, as no menu is involved. The shrink runs as an action and needs frames,
    // while the highlight is there at once.
    item->selected();
    CCNode* lit = item->getHighlightedImage();
    ASSERT_NE(lit, nullptr);
    EXPECT_EQ(programOf(lit), kHighlight);
    stepFrames(8);
    EXPECT_NEAR(item->getScaleX(), 0.9f, 1e-4);
    // The same order a menu uses on release: first unselected, then activate. The normal image
    // must be back after both, because activating could otherwise leave the selected one showing.
    item->unselected();
    item->activate();
    EXPECT_TRUE(item->getNormalImage()->isVisible()) << "the normal image is back on release";
    stepFrames(20);
    EXPECT_NEAR(item->getScaleX(), 1.0f, 1e-4);
    EXPECT_EQ(programOf(lit), kStandard);
    const CCSize before = item->getContentSize();
    item->extendTouchArea(5, 10);
    // The extension counts on both sides, so 5 and 10 add 10 to the width and 20 to the height.
    EXPECT_FLOAT_EQ(item->getContentSize().width, before.width + 10);
    EXPECT_FLOAT_EQ(item->getContentSize().height, before.height + 20);
}

TEST_F(ButtonsTest, ACancelledTouchSpringsBackWithoutAClick) {
    Recorder rec;
    UDButton* button = place(UDButton::createWithSpriteFrameName("btn.png"));
    button->registerCallFunc(&rec, callfunc_selector(Recorder::click));
    touch().down(0, CCPoint(150, 125));
    // Lets the shrink finish, so that the cancel has a real change of scale to undo.
    stepFrames(8);
    touch().cancel(0);
    stepFrames(20);
    EXPECT_EQ(rec.clicks, 0);
    EXPECT_NEAR(button->getScaleX(), 1.0f, 1e-4);
    EXPECT_EQ(programOf(button), kStandard);
}

class TouchStyleTest : public ButtonsTest {
protected:
    // Registers a click and a long press on the same recorder, so a test can show which of the two
    // a press ended in. The recorder is the caller's and must last as long as touches are sent to
    // the button.
    UDTouchStyleButton* make(Recorder& rec) {
        UDTouchStyleButton* button = place(UDTouchStyleButton::createWithSpriteFrameName("btn.png"));
        button->registerCallFunc(&rec, callfunc_selector(Recorder::click));
        button->registerLongPressCallBack(&rec, menu_selector(Recorder::longPress));
        return button;
    }
};

TEST_F(TouchStyleTest, DoubleTouchFiresOnTheSecondPressAndEveryReleaseClicks) {
    Recorder rec;
    UDTouchStyleButton* button = place(UDTouchStyleButton::createWithSpriteFrameName("btn.png"));
    button->registerCallFunc(&rec, callfunc_selector(Recorder::click));
    button->registerDoubleTouchCallBack(&rec, menu_selector(Recorder::doubleTouch));
    touch().tap(CCPoint(150, 125));
    stepFrames(5);  // 111 ms
    touch().down(0, CCPoint(150, 125));
    // The pair is complete when the finger goes down the second time, not when it lifts. The
    // release still counts as a click, so callers that use both callbacks get both.
    EXPECT_EQ(rec.doubles, 1);
    touch().up(0, CCPoint(150, 125));
    EXPECT_EQ(rec.clicks, 2);
    stepFrames(5);
    touch().tap(CCPoint(150, 125));
    // The pair is used up once it fires. Otherwise three quick taps would count as two double
    // touches.
    EXPECT_EQ(rec.doubles, 1) << "a third quick tap starts a new pair";
    stepFrames(15);  // 333 ms: too slow for a pair
    touch().tap(CCPoint(150, 125));
    EXPECT_EQ(rec.doubles, 1);
    EXPECT_EQ(rec.clicks, 4);
}

TEST_F(TouchStyleTest, LongPressRepeatsAfterTheDelayAndReleaseDoesNotClick) {
    Recorder rec;
    UDTouchStyleButton* button = make(rec);
    touch().down(0, CCPoint(150, 125));
    // The long press has begun by now and shows in scale and opacity, but the first call comes one
    // interval later.
    stepFrames(47);  // 1.04 s
    EXPECT_EQ(rec.longPresses, 0);
    EXPECT_TRUE(button->isLongPressActive());
    EXPECT_FLOAT_EQ(button->getScaleX(), UDTouchStyleButton::kLongPressScale);
    EXPECT_EQ(button->getOpacity(), UDTouchStyleButton::kLongPressOpacity);
    stepFrames(5);  // 1.16 s: the first repeat came one interval after the check
    EXPECT_EQ(rec.longPresses, 1);
    // The calls follow about 100 ms apart, so 200 ms bring two more, from 1 to 3.
    stepFrames(9);  // 200 ms more
    EXPECT_EQ(rec.longPresses, 3);
    touch().up(0, CCPoint(150, 125));
    EXPECT_EQ(rec.clicks, 0);
    EXPECT_FALSE(button->isLongPressActive());
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    EXPECT_EQ(button->getOpacity(), 255);
    // Shows that the repeat is really unscheduled by the release and does not merely pause.
    stepFrames(20);
    EXPECT_EQ(rec.longPresses, 3);
}

TEST_F(TouchStyleTest, AFarMoveBeforeTheDelayKeepsItAnOrdinaryPress) {
    Recorder rec;
    UDTouchStyleButton* button = make(rec);
    touch().down(0, CCPoint(150, 125));
    stepFrames(10);
    // Two points are enough to give up the long press, yet far too few to lose the click. The 60
    // frames that follow go well past the delay to show that it does not start late.
    touch().move(0, CCPoint(152, 125));
    stepFrames(60);
    EXPECT_FALSE(button->isLongPressActive());
    EXPECT_EQ(rec.longPresses, 0);
    touch().up(0, CCPoint(152, 125));
    EXPECT_EQ(rec.clicks, 1);
}

TEST_F(TouchStyleTest, ACancelledTouchStopsTheRepeat) {
    Recorder rec;
    UDTouchStyleButton* button = make(rec);
    touch().down(0, CCPoint(150, 125));
    stepFrames(55);
    ASSERT_TRUE(button->isLongPressActive());
    // Read instead of assuming a number, because what matters is that the count stands still
    // afterwards. The 30 frames below would leave room for several more calls.
    const int fired = rec.longPresses;
    touch().cancel(0);
    EXPECT_FALSE(button->isLongPressActive());
    stepFrames(30);
    EXPECT_EQ(rec.longPresses, fired);
    EXPECT_EQ(rec.clicks, 0);
}

TEST_F(TouchStyleTest, OptionsOutOfRangeTakeTheDefaults) {
    Recorder rec;
    UDTouchStyleButton* button = make(rec);
    // Zero and negative values are replaced one by one with the defaults, so the press still needs
    // its delay and then shows the default scale of 1.2 and opacity of 150.
    button->setLongPressOption(0, 0, -1);
    button->setDoubleTouchOption(-5);
    touch().down(0, CCPoint(150, 125));
    stepFrames(47);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.2f);
    EXPECT_EQ(button->getOpacity(), 150);
    // Disabling a pressed button ends its long press.
    button->setEnabled(false, false, false);
    EXPECT_FALSE(button->isLongPressActive());
    // The finger is still down when the button is disabled, so its release reaches a button whose
    // long press has already ended.
    touch().up(0, CCPoint(150, 125));
}
}  // namespace
