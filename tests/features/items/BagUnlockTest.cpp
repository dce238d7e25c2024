/*
 * Drives the two views through which a player asks for more bag cells: the popup on the cell now
 * being opened and the window where a count is chosen. Both read the store's opening data, so the
 * tests that build a view set that data first. A chosen count reaches the server only as the index
 * of the last cell wanted. The views are watched through their openedView pointers, which go back
 * to null when a view closes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BagWindowSupport.h"
#include "features/items/BagItemCell.h"
#include "features/items/OpenBagGrid.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "ui/widgets/UDSlider.h"
#include "ui/widgets/UDTouchStyleButton.h"

USING_NS_CC;
using bagwindow::bytes;

namespace {

constexpr uint32_t kExtendKnapsackReq = 0xC39u;

class BagUnlockTest : public bagwindow::ShippedBagWindowWorld {
protected:
    // Gives null for an index the window refuses, and then adds nothing to the screen, so callers
    // check the result before using it.
    OpenBagGrid* openAt(int index) {
        OpenBagGrid* window = OpenBagGrid::createWithGridIdx(index);
        if (window) UIHandle::Instance()->addChildAtCenter(window, 0, 0, 0);
        return window;
    }
};

}  // namespace

TEST_F(BagUnlockTest, WindowCountsTheCellsUpToTheTouchedOneAndTheirPrice) {
    bagOf(40, {});
    bag()->setCurOpeningGridData(40, 600, 1200, {10, 20, 30, 40, 50, 60});
    // The count includes both ends: from opening cell 40 to touched cell 44 is 44 - 40 + 1 = 5.
    OpenBagGrid* window = openAt(44);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(OpenBagGrid::openedView, window);
    EXPECT_EQ(window->getCount(), 5);
    EXPECT_STREQ(window->getCountLabel()->getString(), "5");
    EXPECT_STREQ(window->getPriceLabel()->getString(),
                 std::to_string(bag()->getOpenGridPriceByNum(5)).c_str());
    EXPECT_EQ(window->getSlider()->getMinimumValue(), 1);
    EXPECT_EQ(window->getSlider()->getMaximumValue(), 120);
    EXPECT_NEAR(window->getSlider()->getValue(), 5, 0.01);

    window->plus();
    EXPECT_EQ(window->getCount(), 6);
    // Ten steps down from 6 would pass zero; the count stops at 1, where the minus button goes
    // off.
    for (int i = 0; i < 10; ++i) window->minus();
    EXPECT_EQ(window->getCount(), 1);
    EXPECT_FALSE(window->getMinusButton()->isEnabled());
    EXPECT_TRUE(window->getPlusButton()->isEnabled());
    window->getSlider()->setValue(119.6f);
    EXPECT_EQ(window->getCount(), 120) << "rounded to the nearest cell";
    EXPECT_FALSE(window->getPlusButton()->isEnabled());
    window->plus();
    EXPECT_EQ(window->getCount(), 120);
    EXPECT_STREQ(window->getPriceLabel()->getString(), "0") << "a price list shorter than the count gives 0";

    // A count of 3 from cell 40 ends at 40 + 3 - 1 = 42, and that index is what the request
    // carries, not the count.
    window->getSlider()->setValue(3);
    window->confirm();
    stepFrames(1);
    EXPECT_EQ(OpenBagGrid::openedView, nullptr);
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kExtendKnapsackReq);
    EXPECT_EQ(out[0].body, bytes({{0, 1}, {42, 2}}));
}

TEST_F(BagUnlockTest, NoWindowBelowTheCellBeingOpened) {
    bagOf(40, {});
    bag()->setCurOpeningGridData(40, 600, 1200, {10});
    // Only cells from the one being opened onwards can be asked for, so 39 is refused and 40 is
    // the lowest index that gets a window.
    EXPECT_EQ(OpenBagGrid::createWithGridIdx(39), nullptr);
    EXPECT_EQ(OpenBagGrid::createWithGridIdx(-1), nullptr);
    EXPECT_NE(OpenBagGrid::createWithGridIdx(40), nullptr);
}

TEST_F(BagUnlockTest, TimeLeftCountsWholeMinutesUp) {
    struct Case {
        int64_t ms;
        int hours;  // -1: minutes only
        int minutes;
    };
    // Any started minute counts as a whole one. Below an hour the text stays in minutes even when
    // it rounds up to 60, as 59 min 59.5 s does. From an hour on the rounding comes before the
    // split, so 1 h 59.5 min carries over to 2 h 0 min.
    for (const Case& c :
         {Case{1, -1, 1}, Case{60000, -1, 1}, Case{60001, -1, 2}, Case{59 * 60000 + 59500, -1, 60},
          Case{3600000, 1, 0}, Case{3600001, 1, 1}, Case{3600000 + 119 * 30000, 2, 0},
          Case{int64_t{50} * 3600000 + 1, 50, 1}}) {
        EXPECT_EQ(OpenBagGridInfo::timeLeftText(c.ms), bagwindow::shippedTimeLeft(c.hours, c.minutes)) << c.ms;
    }
}

TEST_F(BagUnlockTest, PopupOnTheOpeningCellLeadsToTheWindow) {
    bagOf(40, {});
    // The 90 is in seconds: a minute and a half left is shown as 2 minutes.
    bag()->setCurOpeningGridData(40, 90, 1200, {10});
    BagItemCell* cell = BagItemCell::create(BagItemCell::kLockedId, true, false, false, false, true);
    cell->openingCell(bag()->getOpeningGridEndTime(), 1200);
    OpenBagGridInfo* info = OpenBagGridInfo::createWithCell(cell);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(std::string(info->getTextLabel()->getString()), bagwindow::shippedTimeLeft(-1, 2));
    root()->addChild(info, 1);
    stepFrames(1);
    // Confirming swaps the popup for the window on the same cell 40, hence a count of 40 - 40 + 1
    // = 1.
    info->confrim();
    stepFrames(1);
    EXPECT_EQ(OpenBagGridInfo::openedView, nullptr);
    ASSERT_NE(OpenBagGrid::openedView, nullptr);
    EXPECT_EQ(OpenBagGrid::openedView->getCount(), 1);

    // An opening that has ended gives no popup.
    bag()->setCurOpeningGridData(40, 0, 1200, {10});
    BagItemCell* done = BagItemCell::create(BagItemCell::kLockedId, true, false, false, false, true);
    EXPECT_EQ(OpenBagGridInfo::createWithCell(done), nullptr);
}
