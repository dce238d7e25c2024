/*
 * Drives text views by touch and follows their text through the shared input bar. A tap makes the
 * view the bar's input delegate and puts its text into the desktop field; pressing return or
 * tapping another view writes the field back and tells the view's own delegate if the text
 * changed. Other cases check how the label scrolls, aligns, shows a cursor and sits on a
 * background colour. Frames are stepped by hand, so the bar's slides finish after a known number
 * of steps.
 */
#include <string>
#include <vector>

#include "TextInputWorld.h"
#include "core/CCDirector.h"
#include "ext/CCIMEDispatcher.h"
#include "ext/CCScrollView.h"
#include "gfx/CCLabelTTF.h"
#include "ui/widgets/InputBar.h"
#include "ui/widgets/UDTextView.h"
#include "resources/ResManager.h"

USING_NS_CC;
USING_NS_CC_EXT;
using textinputtest::fieldOf;

namespace {

class Finished : public UDTextViewDelegate {
public:
    // Reads the text from the view during the call, so a recorded value also proves that the view
    // was updated before its delegate was told.
    void textInputFinished(UDTextView* view) override { calls.push_back(view->getString()); }
    std::vector<std::string> calls;
};

class TextViewTest : public textinputtest::TextInputWorld {
protected:
    // A three-line view at (x, 100) under the window root.
    UDTextView* addView(float x, const std::string& text) {
        UDTextView* view = UDTextView::create(CCSize(300, 3 * textinputtest::lineHeight()));
        view->setPosition(CCPoint(x, 100));
        // With this anchor the position is the view's lower left corner. The scrolling case relies
        // on the view spanning y 100 to 100 plus three lines.
        view->setAnchorPoint(CCPoint(0, 0));
        view->setString(text);
        root()->addChild(view, 1);
        return view;
    }
    void tapView(UDTextView* view) {
        touch().tap(view->convertToWorldSpace(CCPoint(20, 20)));
        stepFrames(1);
    }
    // Null until a bar exists, so the cases tap a view before they use it.
    CCEditBoxImplDesktop* field() { return fieldOf(InputBar::existing()); }
};

TEST_F(TextViewTest, TouchEditsThroughTheBarAndReturnGivesTheTextBack) {
    UDTextView* view = addView(100, "old");
    Finished delegate;
    view->setTextInputDelegate(&delegate);
    view->setMaxLength(5);
    tapView(view);

    InputBar* bar = InputBar::existing();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), CCDirector::sharedDirector()->getNotificationNode());
    EXPECT_EQ(bar->getInputDelegate(), view);
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(field()->isOpen());
    EXPECT_EQ(field()->text(), "old");
    EXPECT_EQ(bar->getMaxLength(), 5);

    // "old" takes three of the five places, so just "-n" of the six typed characters fits.
    field()->typeText("-new!!");  // cut to the view's five characters
    field()->pressReturn();
    EXPECT_EQ(view->getString(), "old-n");
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"old-n"});
    EXPECT_EQ(bar->getInputDelegate(), nullptr);
    EXPECT_EQ(field()->text(), "");

    // The bar slides down and leaves the notification node.
    stepFrames(10);
    EXPECT_EQ(bar->getParent(), nullptr);
}

TEST_F(TextViewTest, ATouchThatMovedOrEndsOutsideDoesNotEdit) {
    UDTextView* view = addView(100, "x");
    // Both ends lie inside the view, which spans x 100 to 400, so the movement alone has to cancel
    // the edit. The second touch goes down inside and is released outside.
    touch().drag(CCPoint(120, 120), CCPoint(150, 120));
    stepFrames(1);
    touch().down(0, CCPoint(120, 120));
    touch().up(0, CCPoint(600, 500));
    stepFrames(1);
    // Either no bar was made or it has no delegate; both mean that nothing is being edited.
    EXPECT_EQ(InputBar::existing() ? InputBar::existing()->getInputDelegate() : nullptr, nullptr);
    (void)view;
}

TEST_F(TextViewTest, ASecondViewTakesOverAndTheFirstKeepsItsTypedText) {
    UDTextView* first = addView(100, "one");
    UDTextView* second = addView(500, "two");
    Finished firstDelegate;
    first->setTextInputDelegate(&firstDelegate);
    tapView(first);
    field()->typeText("+");
    // No return is pressed: the tap itself must finish the first edit, writing "one+" back and
    // calling its delegate once, and then fill the field with "two".
    tapView(second);

    EXPECT_EQ(first->getString(), "one+");
    EXPECT_EQ(firstDelegate.calls, std::vector<std::string>{"one+"});
    EXPECT_EQ(InputBar::existing()->getInputDelegate(), second);
    EXPECT_EQ(field()->text(), "two");
    EXPECT_TRUE(field()->isOpen());

    // Touching the view being edited changes nothing.
    field()->typeText("!");
    // Starting the edit again would reload the view's stored "two" and lose the typed "!".
    tapView(second);
    EXPECT_EQ(field()->text(), "two!");
}

TEST_F(TextViewTest, UnchangedTextOrNoDelegateOnlySetsTheText) {
    struct Case {
        const char* name;
        const char* typed;
        bool withDelegate;
        size_t calls;
    };
    for (const Case& c : {Case{"unchanged", "", true, 0}, Case{"changed", "x", true, 1},
                          Case{"no delegate", "x", false, 0}}) {
        UDTextView* view = addView(100, "same");
        Finished delegate;
        if (c.withDelegate) view->setTextInputDelegate(&delegate);
        tapView(view);
        field()->typeText(c.typed);
        field()->pressReturn();
        EXPECT_EQ(view->getString(), std::string("same") + c.typed) << c.name;
        EXPECT_EQ(delegate.calls.size(), c.calls) << c.name;
        // Removed so that the next row's view at the same place gets the tap, and before this
        // row's local delegate goes out of scope.
        view->removeFromParentAndCleanup(true);
        stepFrames(10);
    }
}

TEST_F(TextViewTest, LongTextShowsItsEndAndShortTextItsTop) {
    const float line = textinputtest::lineHeight();
    UDTextView* view = addView(100, textinputtest::lines(30));
    CCLabelTTF* label = view->getLabel();
    ASSERT_GT(label->getContentSize().height, 3 * line);
    EXPECT_TRUE(view->getScrollView()->isTouchEnabled());
    EXPECT_TRUE(view->getScrollView()->getContentOffset().equals(CCPoint(0, 0)));
    // The label's bottom rests on the view's bottom: the last lines are the ones in view.
    EXPECT_FLOAT_EQ(label->convertToWorldSpace(CCPoint(0, 0)).y, 100);

    view->setString(textinputtest::lines(2));
    EXPECT_FALSE(view->getScrollView()->isTouchEnabled());
    const float labelHeight = label->getContentSize().height;
    // Text shorter than the view is lifted by the gap below it: a label two lines high in the
    // three-line view moves up by one line.
    EXPECT_FLOAT_EQ(view->getScrollView()->getContentOffset().y, 3 * line - labelHeight);
    // Its top is the view's top.
    EXPECT_FLOAT_EQ(label->convertToWorldSpace(CCPoint(0, labelHeight)).y, 100 + 3 * line);

    // The text can be scrolled: the view lets its own scroll view share the touch.
    EXPECT_FALSE(view->willSwallowTouchForTarget(view->getScrollView()));
    EXPECT_TRUE(view->willSwallowTouchForTarget(view));
}

TEST_F(TextViewTest, TheBlinkingCursorIsNeverPartOfTheText) {
    // The text ends in the cursor's own character, so finding the cursor by a trailing bar would
    // fail here. With the cursor the label shows "abc||", without it "abc|", and getString() must
    // give "abc|" in both states.
    UDTextView* view = addView(100, "abc|");
    view->showCursor(true);
    bool sawCursor = false;
    for (int frame = 0; frame < 120; ++frame) {
        stepFrames(1);
        const std::string shown = view->getLabel()->getString();
        if (shown == "abc||") sawCursor = true;
        ASSERT_EQ(view->getString(), "abc|") << "frame " << frame;
    }
    EXPECT_TRUE(sawCursor);
    view->showCursor(false);
    EXPECT_STREQ(view->getLabel()->getString(), "abc|");
    EXPECT_EQ(view->getString(), "abc|");

    // Editing while it blinks hands over the text without the cursor.
    view->showCursor(true);
    stepFrames(23);
    tapView(view);
    EXPECT_EQ(field()->text(), "abc|");
}

TEST_F(TextViewTest, AViewLeavingClearsOnlyItsOwnEditing) {
    UDTextView* edited = addView(100, "kept");
    UDTextView* other = addView(500, "gone");
    tapView(edited);
    // Leaving has to check who is being edited: clearing the bar's delegate regardless would end
    // the other view's edit.
    other->removeFromParentAndCleanup(true);
    EXPECT_EQ(InputBar::existing()->getInputDelegate(), edited);
    field()->typeText("!");
    field()->pressReturn();
    EXPECT_EQ(edited->getString(), "kept!");
    stepFrames(10);

    tapView(edited);
    // Held past the removal so that its text can still be read afterwards.
    edited->retain();
    edited->removeFromParentAndCleanup(true);
    EXPECT_EQ(InputBar::existing()->getInputDelegate(), nullptr);
    // The bar's field outlives the edit, so a late return must cope with having no delegate.
    field()->pressReturn();
    EXPECT_EQ(edited->getString(), "kept!");
    edited->release();
}

TEST_F(TextViewTest, TheBarRidesOnTheKeyboard) {
    UDTextView* view = addView(100, "");
    tapView(view);
    InputBar* bar = InputBar::existing();
    // The tap alone leaves the bar off screen; the keyboard's rectangle brings it in and sets it
    // on the keyboard's top edge, 0 + 300 = 300.
    EXPECT_FLOAT_EQ(bar->getPosition().y, InputBar::kOffScreenY);
    CCIMEDispatcher::sharedDispatcher()->showKeyboard(CCRect(0, 0, 960, 300), 0.25f);
    stepFrames(8);  // past the 0.12 s move
    EXPECT_FLOAT_EQ(bar->getPosition().y, 300);
    // A keyboard without animation puts the bar at once.
    CCIMEDispatcher::sharedDispatcher()->showKeyboard(CCRect(0, 0, 960, 250), 0);
    EXPECT_FLOAT_EQ(bar->getPosition().y, 250);
    CCIMEDispatcher::sharedDispatcher()->hideKeyboard(0);
    // Hiding the keyboard does not move the bar while the view is still being edited.
    EXPECT_FLOAT_EQ(bar->getPosition().y, 250);

    // Once returned, another field's keyboard does not hold the leaving bar on screen.
    field()->pressReturn();
    CCIMEDispatcher::sharedDispatcher()->showKeyboard(CCRect(0, 0, 960, 300), 0.25f);
    stepFrames(10);
    EXPECT_EQ(bar->getParent(), nullptr);
}

// The view's own layout properties; an unknown word changes nothing but is still taken.
TEST_F(TextViewTest, LayoutPropertiesAlignTheLabel) {
    ResManager::registerCCBClass();  // the start-up's table of layout classes
    struct Case {
        const char* alignH;
        const char* alignV;
        CCTextAlignment h;
        CCVerticalTextAlignment v;
        bool fullHeight;
    };
    int n = 0;
    // "middle" is known vertically but not horizontally, so the third row keeps left alignment and
    // still gets the vertical centre.
    for (const Case& c : {Case{"center", "top", kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop, false},
                          Case{"right", "bottom", kCCTextAlignmentRight, kCCVerticalTextAlignmentBottom, true},
                          Case{"middle", "middle", kCCTextAlignmentLeft, kCCVerticalTextAlignmentCenter, false}}) {
        const std::string name = "view" + std::to_string(n++);
        writeFile("ccb/test/" + name + ".ccbi",
                  std::string(R"({"format":"layout/1","root":{"class":"UDTextView","props":{"contentSize":[200,90]},)") +
                      R"("custom":{"alignH":{"string":")" + c.alignH + R"("},"alignV":{"string":")" + c.alignV +
                      R"("},"placeHolder":{"string":"type here"},"showCursor":{"bool":true},"stroke":{"int":0}}}})");
        UDTextView* view = CcbObject<UDTextView, UDButton>::createFile(name.c_str(), "ccb/test");
        ASSERT_NE(view, nullptr) << name;
        ASSERT_NE(view->getLabel(), nullptr);
        EXPECT_EQ(view->getLabel()->getHorizontalAlignment(), c.h) << name;
        EXPECT_EQ(view->getLabel()->getVerticalAlignment(), c.v) << name;
        // A height of 0 lets the label grow with its text. Bottom alignment needs the content
        // size's full 90, so that there is room above the text.
        EXPECT_EQ(view->getLabel()->getDimensions().height, c.fullHeight ? 90.0f : 0.0f) << name;
        EXPECT_EQ(view->getPlaceHolder(), "type here");
        EXPECT_TRUE(view->getShowCursorFlag());
    }
    // An empty reader log (checked at teardown) shows every property was taken.
}

TEST_F(TextViewTest, BackgroundColourIsOneLayerBehindTheText) {
    UDTextView* view = addView(100, "x");
    view->setBackgroundColor(ccc4(10, 20, 30, 40));
    CCLayerColor* layer = view->getBackgroundLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getZOrder(), -1);
    // A second colour must recolour the existing layer rather than add another; the fourth
    // component, 80, becomes its opacity.
    view->setBackgroundColor(ccc4(50, 60, 70, 80));
    EXPECT_EQ(view->getBackgroundLayer(), layer);
    EXPECT_EQ(layer->getOpacity(), 80);
    EXPECT_EQ(layer->getColor().r, 50);
}

}  // namespace
