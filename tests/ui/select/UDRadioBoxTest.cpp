/*
 * Taps and drags over a radio group of three check boxes, then compares the group's index, the
 * pictures on the boxes and the calls a listener received. SetUp registers both frames before it
 * creates the group, adds the boxes and hangs the group under a window node in the scene. The
 * tests rely on box i having id i and standing at x = 100 + 100 * i. The listener keeps the id
 * from each call, so a silent change can be told from a reported one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SelectTestSupport.h"
#include "UiWorld.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDRadioBox.h"

USING_NS_CC;

namespace {

class Listener : public CCObject {
public:
    void chosen(UDCheckBox* box) { calls.push_back(box->getID()); }
    std::vector<int> calls;
};

// A widget test: the boxes are placed at exact points over frames of a known size, so it stays on
// UiWorld.
class UDRadioBoxTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // The reference from new belongs to the fixture until TearDown releases it.
        listener = new Listener();
        selecttest::addFrame(UDRadioBox::kUnchosenFrame, 40, 30);
        selecttest::addFrame(UDRadioBox::kChosenFrame, 40, 30);
        group = UDRadioBox::create("", "", "", listener, radiobox_selector(Listener::chosen));
        ASSERT_NE(group, nullptr);
        group->setPosition(CCPointZero);
        // Three boxes 100 points apart along y = 100.
        for (int i = 0; i < 3; ++i) {
            // Box 0 alone gets a title, so one test can compare a box with a title label to boxes
            // without one.
            UDCheckBox* box = UDCheckBox::create(i, "box", i == 0 ? "first" : "");
            ASSERT_TRUE(group->addChild(box));
            // The boxes stand at x = 100, 200 and 300. tapBox repeats this formula, so the two
            // must change together.
            box->setPosition(CCPoint(100 + 100 * i, 100));
        }
        window = CCNode::create();
        window->addChild(group);
        root()->addChild(window, 1);
        stepFrames(1);
    }
    void TearDown() override {
        listener->release();
        UiWorld::TearDown();
    }
    UDCheckBox* box(int id) { return dynamic_cast<UDCheckBox*>(group->getChildByTag(id)); }
    // Both pictures are checked, so a box that shows both or neither does not count as chosen.
    bool showsChosen(int id) { return box(id)->getSelectedImage()->isVisible() && !box(id)->getNormalImage()->isVisible(); }
    void tapBox(int id) {
        touch().tap(CCPoint(100 + 100 * id, 100));
        stepFrames(1);
    }

    UDRadioBox* group = nullptr;
    CCNode* window = nullptr;
    Listener* listener = nullptr;
};

TEST_F(UDRadioBoxTest, BoxesTakeTheGroupsLookAndRefuseBadIds) {
    EXPECT_EQ(box(0)->getContentSize().width, 40);
    EXPECT_FALSE(showsChosen(0));
    ASSERT_NE(box(0)->getTitleLabel(), nullptr);
    EXPECT_EQ(box(1)->getTitleLabel(), nullptr);
    box(1)->setTitleName("later");
    ASSERT_NE(box(1)->getTitleLabel(), nullptr);
    EXPECT_STREQ(box(1)->getTitleLabel()->getString(), "later");
    // Id -1 is also what getCurrSelectedIndex gives when nothing is chosen. Id 2 already belongs
    // to the third box, and after both refusals the count is still 3.
    EXPECT_FALSE(group->addChild(UDCheckBox::create(-1, "negative", "")));
    EXPECT_FALSE(group->addChild(UDCheckBox::create(2, "taken", "")));
    EXPECT_EQ(group->getChildrenCount(), 3u);
}

TEST_F(UDRadioBoxTest, ChoosingCallsOnceAndTappingTheChosenBoxClearsSilently) {
    tapBox(1);
    EXPECT_EQ(listener->calls, std::vector<int>({1}));
    EXPECT_EQ(group->getCurrSelectedIndex(), 1);
    EXPECT_TRUE(showsChosen(1));
    tapBox(2);
    EXPECT_EQ(listener->calls, std::vector<int>({1, 2}));
    EXPECT_FALSE(showsChosen(1));
    EXPECT_TRUE(showsChosen(2));
    tapBox(2);  // one-select off: cleared, no call
    EXPECT_EQ(listener->calls.size(), 2u);
    EXPECT_EQ(group->getCurrSelectedIndex(), -1);
    EXPECT_EQ(group->getCurrentItem(), nullptr);
    EXPECT_FALSE(showsChosen(2));
}

TEST_F(UDRadioBoxTest, OneSelectKeepsTheChoice) {
    // With one-select on, the second tap on box 0 neither clears the choice nor calls again, so
    // the list stays {0}.
    group->setOneSelect(true);
    tapBox(0);
    tapBox(0);
    EXPECT_EQ(listener->calls, std::vector<int>({0}));
    EXPECT_EQ(group->getCurrSelectedIndex(), 0);
    EXPECT_TRUE(showsChosen(0));
}

TEST_F(UDRadioBoxTest, DefaultSelectionCallsNothing) {
    group->setDefaultSelect(2);
    EXPECT_EQ(group->getCurrSelectedIndex(), 2);
    EXPECT_TRUE(showsChosen(2));
    EXPECT_TRUE(listener->calls.empty());
    group->setDefaultSelect(9);  // no such box
    EXPECT_EQ(group->getCurrSelectedIndex(), 2);
}

// The box under the touch-down is activated wherever the touch ends; a hidden window takes none.
TEST_F(UDRadioBoxTest, TheTouchedBoxActivatesWhereverTheTouchEnds) {
    touch().drag(CCPoint(100, 100), CCPoint(700, 500), 4);
    stepFrames(1);
    EXPECT_EQ(listener->calls, std::vector<int>({0}));
    // Hiding the parent is enough, the group itself stays visible. The count of 1 comes from the
    // drag before it.
    window->setVisible(false);
    tapBox(1);
    EXPECT_EQ(listener->calls.size(), 1u);
}

TEST_F(UDRadioBoxTest, SizeAndAnchorSettings) {
    EXPECT_EQ(group->getCheckBoxSize().width, 40);
    group->setCheckBoxSize(CCSize(60, 0));  // one side not positive: the frame's size
    EXPECT_EQ(group->getCheckBoxSize().width, 40);
    group->setCheckBoxSize(CCSize(60, 50));
    EXPECT_EQ(group->getCheckBoxSize().height, 50);
    // An x of 1.5 is not kept and reads back as 0.5, while the edge value 1 is accepted below.
    group->setCheckBoxAnchorPoint(CCPoint(1.5f, 0));
    EXPECT_EQ(group->getCheckBoxAnchorPoint().x, 0.5f);
    group->setCheckBoxAnchorPoint(CCPoint(0, 1));
    EXPECT_EQ(group->getCheckBoxAnchorPoint().y, 1);
    // A box takes the size and anchor the group holds when it is added. Id 5 leaves a gap after 2,
    // so ids need not be consecutive.
    UDCheckBox* sized = UDCheckBox::create(5, "sized", "");
    ASSERT_TRUE(group->addChild(sized));
    EXPECT_EQ(sized->getContentSize().width, 60);
    EXPECT_EQ(sized->getNormalImage()->getAnchorPoint().y, 1);
}

}  // namespace
