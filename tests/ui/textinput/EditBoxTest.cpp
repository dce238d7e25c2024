/*
 * Runs the edit box widgets against the desktop platform field, which fieldOf reaches so that a
 * test can type, press return and read the field's state. Shielding arrives as notifications that
 * the box counts up and down, and the keyboard's rectangle arrives through the input dispatcher.
 * One test swaps in a field with the game's own interface, to show which calls are passed on when
 * the field offers it. The remaining tests follow text and the return key between a field and the
 * widget around it.
 */
#include <string>
#include <vector>

#include "TextInputWorld.h"
#include "core/CCNotificationCenter.h"
#include "ext/CCIMEDispatcher.h"
#include "gfx/CCLabelTTF.h"
#include "ui/widgets/GEditBox.h"
#include "ui/widgets/UDEditBox.h"
#include "ui/widgets/UDEditBoxExp.h"

USING_NS_CC;
USING_NS_CC_EXT;
using textinputtest::fieldOf;

namespace {

class EditBoxTest : public textinputtest::TextInputWorld {
protected:
    // Observers are called before postNotification returns, so the checks that follow need no
    // frame step.
    static void post(const char* name) { CCNotificationCenter::sharedNotificationCenter()->postNotification(name); }
};

// Overlapping alert and waiting layer: the box is off from the first coming until the last going,
// and a going it never saw the coming of does not leave it unshieldable.
TEST_F(EditBoxTest, ShieldCountFollowsOverlappingAlertAndWaitingLayer) {
    GEditBox* box = GEditBox::create(CCSize(200, 40), 8);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getHeightBorder(), 0);  // only the tall-field platform keeps it
    root()->addChild(box, 1);

    struct Step {
        const char* name;
        int count;
        bool enabled;
    };
    // The count stops at zero. If the first off took it to -1, the alert's on would bring it to 0
    // and leave the box enabled under the alert.
    for (const Step& s : {Step{GEditBox::kShieldOff, 0, true},  // entered while an alert was up
                          Step{GEditBox::kShieldOn, 1, false},  // alert
                          Step{GEditBox::kShieldOn, 2, false},  // waiting layer over it
                          Step{GEditBox::kShieldOff, 1, false}, // alert goes
                          Step{GEditBox::kShieldOff, 0, true},  // waiting layer goes
                          Step{GEditBox::kShieldOff, 0, true},
                          Step{GEditBox::kShieldOn, 1, false}}) {
        post(s.name);
        EXPECT_EQ(box->getShieldCount(), s.count) << s.name;
        EXPECT_EQ(box->isEnabled(), s.enabled) << s.name;
    }
    // Off the stage it no longer listens.
    box->retain();
    // Removal drops the parent's reference, so the retain above keeps the box alive for the last
    // check.
    box->removeFromParentAndCleanup(true);
    // The steps ended at a count of 1. An off that was still heard would bring it to 0.
    post(GEditBox::kShieldOff);
    EXPECT_EQ(box->getShieldCount(), 1);
    box->release();
}

TEST_F(EditBoxTest, PlatformFieldFollowsTheNodeOnScreen) {
    CCNode* window = CCNode::create();
    window->setPosition(CCPoint(100, 50));
    root()->addChild(window, 1);
    GEditBox* box = GEditBox::create(CCSize(200, 40), nullptr);
    ASSERT_NE(box, nullptr);
    window->addChild(box);
    box->setPosition(CCPoint(10, 20));
    CCEditBoxImplDesktop* field = fieldOf(box);
    ASSERT_NE(field, nullptr);
    // The field sits at the window's position plus the box's own: 100 + 10 and 50 + 20.
    EXPECT_TRUE(field->position().equals(CCPoint(110, 70)));

    // Only the parent moves here, so the box's own setPosition is not called. After one frame the
    // field has followed to (300 + 10, 200 + 20).
    window->setPosition(CCPoint(300, 200));
    stepFrames(1);
    EXPECT_TRUE(field->position().equals(CCPoint(310, 220)));
    EXPECT_TRUE(box->getFieldWorldPosition().equals(CCPoint(310, 220)));
    // Created without a limit, the box reports -1.
    EXPECT_EQ(box->getLimitNumber(), -1);
}

TEST_F(EditBoxTest, KeyboardOverTheBoxRaisesItByTheOverlap) {
    GEditBox* box = GEditBox::create(CCSize(200, 40), nullptr);
    // With the anchor at the lower left corner, the y of the position is the box's bottom edge,
    // which the overlap is measured from.
    box->setAnchorPoint(CCPoint(0, 0));
    box->setPosition(CCPoint(100, 120));
    root()->addChild(box, 1);
    CCIMEDispatcher::sharedDispatcher()->showKeyboard(CCRect(0, 0, 960, 300), 0.25f);
    // The keyboard's top is at 300 and the box's bottom at 120, so the box is raised by 180. At y
    // = 400 it stands clear of the keyboard and the raise is 0.
    EXPECT_FLOAT_EQ(box->getAdjustHeight(), 180);
    EXPECT_FLOAT_EQ(fieldOf(box)->keyboardAdjust(), 180);
    CCIMEDispatcher::sharedDispatcher()->hideKeyboard(0);
    box->setPosition(CCPoint(100, 400));
    CCIMEDispatcher::sharedDispatcher()->showKeyboard(CCRect(0, 0, 960, 300), 0.25f);
    EXPECT_FLOAT_EQ(box->getAdjustHeight(), 0);
}

// A platform field that offers the game's own interface.
class GameField : public CCEditBoxImplDesktop, public GEditBoxImpl {
public:
    explicit GameField(CCEditBox* box) : CCEditBoxImplDesktop(box) {}
    void setEnabled(bool enabled) override { this->enabled = enabled; }
    void setBorderStyle(GEditBoxBorderStyle style) override { this->style = style; }
    bool enabled = true;
    // -1 marks that no border style has arrived yet.
    int style = -1;
};

// Puts another platform field behind an edit box, as a platform with its own field would.
struct FieldSwap : CCEditBox {
    static void use(CCEditBox* box, CCEditBoxImpl* field) {
        // The pointer is protected in CCEditBox, and C++ lets a derived class name it only through
        // itself. The resulting member pointer has the type of the base class, so it works on any
        // CCEditBox.
        CCEditBoxImpl* CCEditBox::*member = &FieldSwap::m_pEditBoxImpl;
        // The old field is freed before the pointer is replaced. The box takes over the new field,
        // so a test must not delete it.
        delete (box->*member);
        box->*member = field;
    }
};

TEST_F(EditBoxTest, EnableAndBorderReachOnlyAFieldThatOffersThem) {
    GEditBox* box = GEditBox::create(CCSize(200, 40), nullptr);
    box->setBorderStyle(kGEditBoxBorderStyleLine);  // the desktop field: ignored
    box->setEnabled(false);
    EXPECT_FALSE(box->isEnabled());
    // The box remembers that it is disabled, but the desktop field lacks the game's interface and
    // stays enabled.
    EXPECT_TRUE(fieldOf(box)->isEnabled());

    auto* field = new GameField(box);
    FieldSwap::use(box, field);
    box->setBorderStyle(kGEditBoxBorderStyleRoundedRect);
    EXPECT_EQ(field->style, kGEditBoxBorderStyleRoundedRect);
    root()->addChild(box, 1);
    post(GEditBox::kShieldOn);
    EXPECT_FALSE(field->enabled);
    // Back at a count of zero, the box and its field are both enabled, although the test had
    // disabled the box by hand before it entered the scene.
    post(GEditBox::kShieldOff);
    EXPECT_TRUE(field->enabled);
    EXPECT_TRUE(box->isEnabled());
}

class ReturnRecorder : public UDEditBoxDelegate {
public:
    void editBoxReturn(CCEditBox* editBox) override { boxes.push_back(editBox); }
    std::vector<CCEditBox*> boxes;
};

TEST_F(EditBoxTest, UDEditBoxMakesItsBoxOnceAndReportsReturn) {
    UDEditBox* node = UDEditBox::createWithContentSize(CCSize(240, 50));
    ASSERT_NE(node, nullptr);
    CCEditBox* box = node->getEditBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(node->getEditBox(), box);
    EXPECT_EQ(box->getReturnType(), kKeyboardReturnTypeDone);
    EXPECT_EQ(fieldOf(box)->fontSize(), UDEditBox::kDefaultFontSize);
    // The inner box is placed at the middle of the 240 by 50 node.
    EXPECT_TRUE(box->getPosition().equals(CCPoint(120, 25)));
    // Made already: a later call changes nothing.
    node->initEditBox(40, kEditBoxInputModeNumeric, 3, "x");
    EXPECT_EQ(fieldOf(box)->fontSize(), UDEditBox::kDefaultFontSize);
    EXPECT_EQ(node->getText(), "");

    ReturnRecorder recorder;
    node->setDelegate(&recorder);
    root()->addChild(node, 1);
    node->setText("hello");
    EXPECT_EQ(node->getText(), "hello");
    fieldOf(box)->beginEditing();
    fieldOf(box)->pressReturn();
    // The delegate is handed the inner edit box, not the UDEditBox around it.
    EXPECT_EQ(recorder.boxes, std::vector<CCEditBox*>{box});
    // Another box's return is not this node's.
    node->editBoxReturn(nullptr);
    EXPECT_EQ(recorder.boxes.size(), 1u);
}

TEST_F(EditBoxTest, UDEditBoxExpShowsTheTextOnItsLabelWhileNotEditing) {
    UDEditBoxExp* box = UDEditBoxExp::create(CCSize(200, 40), nullptr, 18, "Arial");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getOpacity(), 0);
    root()->addChild(box, 1);
    CCEditBoxImplDesktop* field = fieldOf(box->getEditBox());
    // While idle the text lives on the label. Editing hides the label and starts the field with
    // its text, so typing "ed" after "start" gives "started", which is written back to the label
    // at once.
    box->getLabel()->setString("start");

    field->beginEditing();
    EXPECT_FALSE(box->getLabel()->isVisible());
    EXPECT_EQ(field->text(), "start");
    EXPECT_TRUE(field->isTextLabelVisible());
    field->typeText("ed");
    EXPECT_STREQ(box->getLabel()->getString(), "started");
    field->pressReturn();
    EXPECT_TRUE(box->getLabel()->isVisible());
    EXPECT_STREQ(box->getLabel()->getString(), "started");
    EXPECT_FALSE(field->isTextLabelVisible());
    // After the return the box's own text is empty, so the entered text has to be read from the
    // label.
    EXPECT_EQ(box->getText(), "");
}

}  // namespace
