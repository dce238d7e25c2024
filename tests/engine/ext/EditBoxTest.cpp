/*
 * Opens a text field by touch or by call, types into it through its desktop implementation, and
 * compares the delegate's events with an expected list. The fixture puts one box into the running
 * scene and reaches the implementation behind it, so a test can act as the user and then read the
 * box. The keyboard test goes through the shared input dispatcher instead, and the last test
 * covers a control button with the same simulated touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExtTestSupport.h"
#include "ext/CCEditBox.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Puts the four callbacks into one list, with the text as it stood at that moment, so a single
// comparison checks order, number and content.
class Recorder : public CCEditBoxDelegate {
public:
    std::vector<std::string> events;
    void editBoxEditingDidBegin(CCEditBox*) override { events.push_back("began"); }
    void editBoxEditingDidEnd(CCEditBox* box) override { events.push_back(std::string("ended ") + box->getText()); }
    void editBoxTextChanged(CCEditBox*, const std::string& text) override { events.push_back("changed " + text); }
    void editBoxReturn(CCEditBox* box) override { events.push_back(std::string("return ") + box->getText()); }
};

// Has no attach call of its own: constructing it raises the dispatcher's delegate count by one,
// and destroying it brings the count back.
class KeyboardWatcher : public CCIMEDelegate {
public:
    std::vector<std::string> events;
    CCRect lastEnd;
    // Starts at a value no real duration has, so a notification that never came cannot pass for
    // one with duration 0.
    float lastDuration = -1;
    void keyboardWillShow(CCIMEKeyboardNotificationInfo& info) override {
        events.push_back("will show");
        lastEnd = info.end;
        lastDuration = info.duration;
    }
    void keyboardWillHide(CCIMEKeyboardNotificationInfo& info) override { events.push_back("will hide"); }
};

class ExtEditBoxTest : public exttest::ExtTest {
protected:
    void SetUp() override {
        // The base set-up must run first, since it creates the scene that the box is added to.
        ExtTest::SetUp();
        box = CCEditBox::create(CCSize(200, 40), CCScale9Sprite::create());
        ASSERT_NE(box, nullptr);
        box->setDelegate(&recorder);
        box->setPosition(CCPoint(100, 100));  // anchored at its centre: (0, 80) to (200, 120)
        scene()->addChild(box);
        // The cast is unchecked and relies on the box having been built with the desktop
        // implementation.
        field = static_cast<CCEditBoxImplDesktop*>(box->getEditBoxImpl());
    }
    CCEditBox* box = nullptr;
    CCEditBoxImplDesktop* field = nullptr;
    // As a member it outlives the box: TearDown purges the scene before the fixture's members are
    // destroyed, so the box's delegate pointer stays valid.
    Recorder recorder;
    CCTouchSimulator touches;
};

TEST_F(ExtEditBoxTest, TouchUpInsideOpensTheFieldAndTypingRespectsTheMaximumLength) {
    box->setMaxLength(5);
    box->setInputMode(kEditBoxInputModeNumeric);
    box->setReturnType(kKeyboardReturnTypeDone);
    box->setFont("Arial", 22);
    box->setPlaceHolder("amount");
    EXPECT_EQ(field->inputMode(), kEditBoxInputModeNumeric);
    EXPECT_EQ(field->returnType(), kKeyboardReturnTypeDone);
    EXPECT_EQ(field->fontName(), "Arial");
    EXPECT_EQ(field->fontSize(), 22);
    EXPECT_EQ(field->placeholder(), "amount");
    EXPECT_FALSE(box->getZoomOnTouchDown());

    touches.tap(CCPoint(300, 100));  // outside: nothing
    EXPECT_FALSE(field->isOpen());
    touches.tap(CCPoint(100, 100));
    EXPECT_TRUE(field->isOpen());

    field->typeText("12");
    // Two characters are in and the limit is 5, so "34567" is cut to "345" rather than refused.
    field->typeText("34567");
    EXPECT_STREQ(box->getText(), "12345");
    field->pressReturn();
    EXPECT_FALSE(field->isOpen());
    // One change event comes per typeText call, not per character, and the end of editing is
    // reported before the return key.
    std::vector<std::string> expected = {"began", "changed 12", "changed 12345", "ended 12345", "return 12345"};
    EXPECT_EQ(recorder.events, expected);
}

TEST_F(ExtEditBoxTest, MaximumLengthCountsCharactersNotBytes) {
    struct Case { int max; std::string typed; std::string kept; };
    // In UTF-8 the three kept Japanese characters take 9 bytes and "é€" takes 5, so a byte count
    // would cut them short or split a character. A maximum of 0 means no limit.
    for (const Case& c : {Case{3, "日本語テキスト", "日本語"}, Case{0, "no limit at all", "no limit at all"},
                          Case{4, "ab", "ab"}, Case{2, "é€x", "é€"}}) {
        // Typing appends to what is there, so the text of the case before has to be cleared.
        box->setText("");
        box->setMaxLength(c.max);
        field->typeText(c.typed);
        EXPECT_EQ(std::string(box->getText()), c.kept) << c.typed;
    }
}

TEST_F(ExtEditBoxTest, ADisabledFieldDoesNotOpenAndTheFieldFollowsTheNode) {
    field->setEnabled(false);
    field->beginEditing();
    EXPECT_FALSE(field->isOpen());
    field->setEnabled(true);
    field->beginEditing();
    EXPECT_TRUE(field->isOpen());
    // One "began" for two attempts: the disabled field neither opened nor told the delegate.
    EXPECT_EQ(recorder.events, std::vector<std::string>{"began"});

    // The field is placed by its lower left corner. The box is 200 by 40 and centred on (100,
    // 100), which gives (0, 80); moving the scene by (50, 10) then gives (50, 90).
    EXPECT_FLOAT_EQ(field->worldPosition().x, 0);
    EXPECT_FLOAT_EQ(field->worldPosition().y, 80);
    scene()->setPosition(CCPoint(50, 10));
    director()->stepFrames(1);  // the field is placed again when the box is drawn
    EXPECT_FLOAT_EQ(field->worldPosition().x, 50);
    EXPECT_FLOAT_EQ(field->worldPosition().y, 90);
    EXPECT_FLOAT_EQ(field->position().x, 100);  // what the box gave: its own position
    box->setTextLabelVisible(false);
    EXPECT_FALSE(field->isTextLabelVisible());
}

TEST_F(ExtEditBoxTest, KeyboardNotificationsReachAttachedDelegates) {
    CCIMEDispatcher* ime = CCIMEDispatcher::sharedDispatcher();
    size_t before = ime->delegateCount();
    {
        // The inner scope ends the watcher's life before the count is compared again.
        KeyboardWatcher watcher;
        EXPECT_EQ(ime->delegateCount(), before + 1);
        ime->showKeyboard(CCRect(0, 0, 960, 300), 0.25f);
        EXPECT_EQ(watcher.events, std::vector<std::string>{"will show"});
        EXPECT_FLOAT_EQ(watcher.lastEnd.size.height, 300);
        EXPECT_FLOAT_EQ(watcher.lastDuration, 0.25f);
        // The box at 80..120 is under a 300-point keyboard: the view must rise by 220.
        EXPECT_FLOAT_EQ(field->keyboardAdjust(), 220);
        ime->hideKeyboard(0.25f);
        EXPECT_EQ(watcher.events, (std::vector<std::string>{"will show", "will hide"}));
        EXPECT_FLOAT_EQ(field->keyboardAdjust(), 0);
    }
    EXPECT_EQ(ime->delegateCount(), before);
    // A keyboard that does not reach the box leaves it where it is.
    ime->showKeyboard(CCRect(0, 0, 960, 50), 0.25f);
    // The keyboard's top at 50 lies below the box's lower edge at 80, so there is nothing to make
    // up.
    EXPECT_FLOAT_EQ(field->keyboardAdjust(), 0);
    ime->hideKeyboard(0);
}

class Presses : public CCObject {
public:
    std::vector<std::string> events;
    void down(CCObject*, CCControlEvent) { events.push_back("down"); }
    void upInside(CCObject*, CCControlEvent) { events.push_back("up inside"); }
    void upOutside(CCObject*, CCControlEvent) { events.push_back("up outside"); }
};

TEST_F(ExtEditBoxTest, ControlButtonSendsItsEventsAndZoomsWhilePressed) {
    Presses presses;
    CCControlButton* button = CCControlButton::create("Go", "Arial", 20);
    button->setPreferredSize(CCSize(100, 50));
    button->setPosition(CCPoint(400, 300));  // (350, 275) to (450, 325)
    button->addTargetWithActionForControlEvents(&presses, cccontrol_selector(Presses::down), CCControlEventTouchDown);
    button->addTargetWithActionForControlEvents(&presses, cccontrol_selector(Presses::upInside), CCControlEventTouchUpInside);
    button->addTargetWithActionForControlEvents(&presses, cccontrol_selector(Presses::upOutside), CCControlEventTouchUpOutside);
    scene()->addChild(button);
    EXPECT_EQ(button->getTitleForState(CCControlStateNormal), "Go");

    touches.down(0, CCPoint(400, 300));
    // The zoom is animated, so frames have to pass before the scale is read: five of them are
    // about 0.11 s at 45 frames per second.
    director()->stepFrames(5);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    touches.up(0, CCPoint(400, 300));
    director()->stepFrames(5);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    // Pressed inside and lifted at x = 600, beyond the right edge at 450, which gives "up
    // outside".
    touches.drag(CCPoint(400, 300), CCPoint(600, 300));
    button->setEnabled(false);
    touches.tap(CCPoint(400, 300));
    // The tap on the disabled button adds nothing, so two presses leave four events.
    std::vector<std::string> expected = {"down", "up inside", "down", "up outside"};
    EXPECT_EQ(presses.events, expected);
}

}  // namespace
