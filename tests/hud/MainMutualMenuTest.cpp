/*
 * Checks the bar that switches the quest/team box between its lists and slides together with it.
 * The fixture puts a recording box behind the bar through the box maker, attaches both to the HUD
 * page and keeps pointers to them; the cases then drive the bar and read the effect from the box's
 * calls and the positions. Slides need stepped frames, counted at 45 a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "hud/MainMutualMenu.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

// The quest/team box as the bar sees it: it records which list it was asked for.
class RecordingBox : public CCNode, public TeamTaskBox {
public:
    CREATE_FUNC(RecordingBox)
    void openTaskList() override { calls.push_back("task"); }
    void openTeamList() override { calls.push_back("team"); }
    void setTaskCellHighlight(int index) override { calls.push_back("highlight " + std::to_string(index)); }
    std::vector<std::string> calls;
};

// A bar of the case's own on the shipped page, with the shipped pictures; its box records the calls.
class MainMutualMenuTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        if (HasFatalFailure()) return;
        // The maker has to be set before the bar is made and attached, else the bar would not get
        // the recording box.
        MainMutualMenu::setBoxMaker([] { return RecordingBox::create(); });
        bar = MainMutualMenu::create();
        hud()->addChild(bar);
        bar->attachBox(hud());
        box = dynamic_cast<RecordingBox*>(bar->getTeamTaskWin());
    }
    void TearDown() override {
        MainMutualMenu::setBoxMaker(nullptr);
        // The box is a child of the page, not of the bar, so removing the bar alone would leave it
        // on the HUD.
        if (box) box->removeFromParent();
        bar->removeFromParent();
        ShippedWorld::TearDown();
    }
    // Frames until the node stops moving, at most a second.
    unsigned framesToSettle(CCNode* node) {
        // Gives 0 when the node is still moving after 45 frames, which falls outside the ranges
        // the callers accept.
        for (unsigned frame = 1; frame <= 45; ++frame) {
            stepFrames(1);
            if (node->numberOfRunningActions() == 0) return frame;
        }
        return 0;
    }

    MainMutualMenu* bar = nullptr;
    RecordingBox* box = nullptr;
};

TEST_F(MainMutualMenuTest, TabsSwitchTheBoxList) {
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), hud()) << "the box lives in the page, beside the bar";
    EXPECT_FLOAT_EQ(box->getPositionY(), bar->getPositionY() - MainMutualMenu::kBoxDrop);
    EXPECT_FLOAT_EQ(bar->getPositionY(), 640 - MainMutualMenu::kBarDrop);
    EXPECT_EQ(box->calls, (std::vector<std::string>{"task"})) << "entering the stage shows the quests";
    EXPECT_EQ(bar->getCurWinIdx(), 1);

    bar->switchToPage(MainMutualMenu::kTaskPage);
    // The team list is page 0 and the quests are page 1, so 2 is the first number past the range.
    bar->switchToPage(2);
    EXPECT_EQ(box->calls.size(), 1u) << "the current tab and unknown pages change nothing";
    bar->switchToPage(MainMutualMenu::kTeamPage);
    EXPECT_EQ(bar->getCurWinIdx(), 0);
    bar->setTaskHighlight(3);
    EXPECT_EQ(box->calls, (std::vector<std::string>{"task", "team", "highlight 3"}));
}

TEST_F(MainMutualMenuTest, SlidingOutAndInTakesTheDistanceTime) {
    bar->close();
    EXPECT_FALSE(bar->isOpen());
    // The bar is done after 0.15 * 45 = 6.75 frames. The box's count starts where the bar's
    // stopped, so only the sum is its whole time: 0.3 * 45 = 13.5 frames.
    const unsigned barFrames = framesToSettle(bar);
    EXPECT_NEAR(barFrames, 0.15 * 45, 1.5);
    const unsigned boxFrames = framesToSettle(box);
    EXPECT_NEAR(barFrames + boxFrames, 0.3 * 45, 1.5);
    EXPECT_FLOAT_EQ(bar->getPositionX(), MainMutualMenu::kHiddenX);
    EXPECT_FLOAT_EQ(box->getPositionX(), MainMutualMenu::kHiddenX);

    bar->close();
    EXPECT_EQ(bar->numberOfRunningActions(), 0u) << "a second close starts no movement";
    EXPECT_EQ(box->numberOfRunningActions(), 0u);

    bar->open();
    EXPECT_NEAR(framesToSettle(bar), 0.3 * 45, 1.5);
    EXPECT_FLOAT_EQ(bar->getPositionX(), 0);
    EXPECT_FLOAT_EQ(box->getPositionX(), 0);

    // No frame is stepped before the checks: called this way, both parts are placed at once,
    // without a slide.
    bar->setHided(true, false);
    EXPECT_FLOAT_EQ(bar->getPositionX(), MainMutualMenu::kSetHiddenX);
    EXPECT_FLOAT_EQ(box->getPositionX(), MainMutualMenu::kSetHiddenX);
}

}  // namespace
