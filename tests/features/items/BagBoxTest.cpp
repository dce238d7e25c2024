/*
 * Drives the bag grid with taps, direct touch calls and posted notifications, then checks the
 * cells, popups and requests that result. The fixture stores one usable, one equipment and one
 * plain template; a test fills a container with items of these, builds the grid in a window under
 * the root and acts on it. Requests are read through sent(), which returns what went out since its
 * last call, so each read also clears the way for the next check. Dialogs, alerts and tips are not
 * held by the tests but looked up among the root's children, in static pointers or in singletons.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BagWindowSupport.h"
#include "core/CCNotificationCenter.h"
#include "ext/CCScrollView.h"
#include "features/items/BagBox.h"
#include "features/items/ItemInfoView.h"
#include "features/items/OpenBagGrid.h"
#include "features/items/SliptItemDialog.h"
#include "gfx/CCLabelBMFont.h"
#include "net/decoders/Wire.h"
#include "net/handlers/MessageHandler.h"
#include "net/messages/ForgingMessages.h"
#include "ui/widgets/OutsideLight.h"

USING_NS_CC;
using bagwindow::bytes;

namespace {

constexpr uint32_t kUseItemReq = 0x37u;
constexpr uint32_t kDiscardItemReq = 0x36u;
constexpr uint32_t kSplitItemReq = 0x38u;
constexpr uint32_t kCellNotify = 0x34u;
constexpr uint32_t kExtendsOperateReq = 0xC37u;
constexpr int kPotion = 200;
constexpr int kSword = 300;
constexpr int kStone = 400;

// Keeps the touches in the order they arrive and does nothing else, so a test can compare the
// whole sequence at once and any effect seen must come from the grid itself.
class RecordingBoxDelegate : public BagBoxDelegate {
public:
    void bagCellTouchedForTimes(BagBox* box, UDPageCell* cell, const int& times) override {
        // Stores the index instead of the cell pointer, so the record stays usable even if the
        // grid replaces its cells.
        calls.emplace_back(cell->getIndex(), times);
    }
    std::vector<std::pair<int, int>> calls;
};

class BagBoxTest : public bagwindow::ShippedBagWindowWorld {
protected:
    // The base set-up has to run first, since bag() and the window world belong to it. The
    // templates go in before any test adds items that refer to them by id.
    void SetUp() override {
        ShippedBagWindowWorld::SetUp();
        bag()->addUseableArticle(useable(kPotion, 0));
        bag()->addEquipArticle(equip(kSword, 2));
        bag()->addNormalArticle(normal(kStone));
    }

    // The grid inside a window of the root, where the bag window puts it.
    BagBox* showBox(kItemsContainerType container = kContainerBag, bool ignoreGray = false) {
        // Nodes from create() are autoreleased. Adding the window to the root, and the grid to the
        // window, is what keeps both alive after this function returns the plain pointer.
        CCNode* window = CCNode::create();
        window->setContentSize(CCSize(960, 640));
        root()->addChild(window, 1);
        BagBox* box = BagBox::create(4, BagBox::kBagCapacity, container, ignoreGray);
        EXPECT_NE(box, nullptr);
        box->setPosition(CCPoint(470, 180));
        window->addChild(box);
        // Runs one frame so that the grid has been through the scene loop before a test reads or
        // touches its cells.
        stepFrames(1);
        return box;
    }
    BagItemCell* cellAt(BagBox* box, int index) {
        // Gives null both for an index without a cell and for a cell of another class. Loops test
        // for that, while direct uses rely on the index being one the grid has built.
        return dynamic_cast<BagItemCell*>(box->getCellAtIndex(index));
    }
    void postBagChange(int8_t container, int index, long long id) {
        // An index of 0 or more announces one changed cell; index -1 with id -1 announces that the
        // whole container was replaced. The post does not change the bag data, so callers write
        // that first.
        CCNotificationCenter::sharedNotificationCenter()->postNotification(
            BagDataManager::kBagChange, BagEventObject::create(container, index, id, -1));
    }
};

}  // namespace

TEST_F(BagBoxTest, ThirtyFiveOpenedCellsShowAs160WithTheCellBeingOpened) {
    bagOf(35, {item(1, kPotion), item(2, kStone, 3)});
    bag()->setCurOpeningGridData(35, 600, 1200, {4, 5});
    BagBox* box = showBox();
    EXPECT_FALSE(box->getIgnoreGrayState());
    EXPECT_EQ(box->getPageCount(), 8);
    int open = 0, locked = 0;
    // Runs past 160 on purpose: a cell built beyond the capacity would be counted and break the
    // totals. 35 open and 125 locked make 160, which is 8 pages of 20.
    for (int i = 0; i < 170; ++i) {
        BagItemCell* cell = cellAt(box, i);
        if (!cell) continue;
        EXPECT_EQ(cell->getTag(), i);
        (cell->isLocked() ? locked : open)++;
    }
    EXPECT_EQ(open, 35);
    EXPECT_EQ(locked, 125);
    EXPECT_TRUE(cellAt(box, 0)->hasItem());
    EXPECT_TRUE(cellAt(box, 0)->getCanCold());
    EXPECT_FALSE(cellAt(box, 2)->hasItem());
    EXPECT_TRUE(cellAt(box, 35)->isOpening());
    EXPECT_FALSE(cellAt(box, 36)->isOpening());
    EXPECT_EQ(box->getShownOpeningIndex(), 35);

    // The server moves on to the next cell.
    bag()->setCurOpeningGridData(36, 600, 1200, {5});
    CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kCurOpeningGrid);
    // Both cells must change: the old one drops its opening mark and the next one takes it.
    // Checking only cell 36 would miss a mark left behind on 35.
    EXPECT_FALSE(cellAt(box, 35)->isOpening());
    EXPECT_TRUE(cellAt(box, 36)->isOpening());

    // Unlocking turns the cells empty at once.
    box->unlockBagCell(35, 2);
    // The call takes a first index and a count, so 35 with 2 opens cells 35 and 36 and leaves 37
    // as the first locked one. Cell 36 also loses its opening mark, although no new opening data
    // was set.
    EXPECT_FALSE(cellAt(box, 35)->isLocked());
    EXPECT_FALSE(cellAt(box, 36)->isLocked());
    EXPECT_FALSE(cellAt(box, 36)->isOpening());
    EXPECT_TRUE(cellAt(box, 37)->isLocked());
}

TEST_F(BagBoxTest, BagChangeUpdatesItsOwnContainerOnly) {
    bagOf(10, {item(1, kPotion), item(2, kStone), item(3, kStone)});
    BagBox* box = showBox();
    // This pointer is the means of telling an update in place, where the address stays, from a
    // rebuild, where it changes.
    BagItemCell* before = cellAt(box, 1);

    postBagChange(kContainerDepot, -1, -1);
    EXPECT_EQ(cellAt(box, 1), before) << "another container's reload is not this grid's";

    // Select cell 1, then the server empties it.
    box->pageCellTouchedForTimes(box, before, 1);
    // The selection and the tip must exist before the cell is emptied, or the checks that they are
    // gone would pass without proving anything.
    ASSERT_EQ(box->getSelectedIndex(), 1);
    ASSERT_NE(box->getItemInfoView(), nullptr);
    // The data is written before the change is posted, so whatever the grid reads from the bag
    // while handling the notification is already the new state.
    bag()->setItemIdAtIndexInContainer(kContainerBag, 1, -1);
    postBagChange(kContainerBag, 1, -1);
    EXPECT_EQ(cellAt(box, 1), before) << "the cell is updated in place";
    EXPECT_FALSE(before->hasItem());
    EXPECT_FALSE(before->isEnabled());
    EXPECT_EQ(box->getSelectedIndex(), -1);
    EXPECT_EQ(box->getItemInfoView(), nullptr);
    EXPECT_EQ(box->getHighlight(), nullptr);

    // A new item lands in an empty cell.
    item(4, kSword);
    bag()->setItemIdAtIndexInContainer(kContainerBag, 5, 4);
    postBagChange(kContainerBag, 5, 4);
    EXPECT_TRUE(cellAt(box, 5)->hasItem());
    EXPECT_EQ(cellAt(box, 5)->getArticleId(), kSword);
    EXPECT_TRUE(cellAt(box, 5)->getCanCold());

    postBagChange(kContainerBag, -1, -1);
    // The old cell may have been freed by the rebuild, so from here on its pointer is only
    // compared, never followed.
    EXPECT_NE(cellAt(box, 1), before) << "the whole container was replaced";
    EXPECT_TRUE(cellAt(box, 5)->hasItem());
}

TEST_F(BagBoxTest, TouchWithoutDelegateShowsButtonLightAndTipThenUses) {
    bagOf(10, {item(1, kPotion, 3), item(2, kSword), item(3, kStone)});
    BagBox* box = showBox();

    // tapOn goes through the touch path, unlike the tests that call pageCellTouchedForTimes
    // themselves, so this also checks that the cell can be reached on screen.
    tapOn(cellAt(box, 1));
    EXPECT_EQ(box->getSelectedIndex(), 1);
    ASSERT_NE(box->getHighlight(), nullptr);
    EXPECT_TRUE(box->getHighlight()->getPosition().equals(cellAt(box, 1)->getPosition()));
    ItemInfoView* tip = box->getItemInfoView();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getDelegate(), box);
    EXPECT_EQ(tip->getIndex(), 1);
    ASSERT_NE(cellAt(box, 1)->getButtonMask(), nullptr) << "equipment shows its button";
    // The tip stays beside the grid, whose cells keep taking the second touch.
    const CCPoint tipOrigin = tip->convertToWorldSpace(CCPoint(0, 0));
    const CCRect tipBox(tipOrigin.x, tipOrigin.y, tip->getContentSize().width, tip->getContentSize().height);
    // The tip's right edge may not pass the grid's left edge. Both are taken in world coordinates
    // because the two nodes have different parents or offsets, and 0.01 absorbs float rounding.
    EXPECT_LE(tipBox.getMaxX(), box->convertToWorldSpace(CCPoint(0, 0)).x + 0.01f);
    EXPECT_LE(tipBox.getMaxY(), 640 - BagBox::kTipMargin + 0.01f);

    // A template that is neither usable nor equipment leaves double-touch mode.
    tapOn(cellAt(box, 2));
    // The stone is a plain template with no use or equip action, so a second touch would have
    // nothing to do and the cell gives up waiting for one.
    EXPECT_FALSE(cellAt(box, 2)->isDoubleTouchMode());
    EXPECT_EQ(box->getSelectedIndex(), 2);

    // Two touches on the potion use it.
    tapOn(cellAt(box, 0));
    ASSERT_NE(cellAt(box, 0)->getButtonMask(), nullptr);
    tapOn(cellAt(box, 0));
    // This is the first read of the requests in the test, so a count of one also proves that
    // selecting the sword, the stone and the potion sent nothing.
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kUseItemReq);
}

TEST_F(BagBoxTest, DelegateGetsTouchesButNotADoubleTouchOnAGreyCell) {
    bagOf(10, {item(1, kPotion), item(2, kPotion)});
    // State 1 makes the cell grey, and the grid is created with ignoreGray false, so the grey
    // state counts for touches.
    bag()->getItem(2)->state = 1;
    BagBox* box = showBox();
    RecordingBoxDelegate delegate;
    box->setDelegate(&delegate);
    ASSERT_TRUE(cellAt(box, 1)->getIsGray());
    box->pageCellTouchedForTimes(box, cellAt(box, 0), 2);
    box->pageCellTouchedForTimes(box, cellAt(box, 1), 1);
    box->pageCellTouchedForTimes(box, cellAt(box, 1), 2);
    // Three touches go in and two come out: the double touch on cell 0 and the single one on grey
    // cell 1 pass, while the double touch on cell 1 is held back.
    EXPECT_EQ(delegate.calls, (std::vector<std::pair<int, int>>{{0, 2}, {1, 1}}));
    EXPECT_EQ(box->getItemInfoView(), nullptr) << "the delegate decides what a touch does";
    EXPECT_EQ(box->getLastTouchedIndex(), 1);
    EXPECT_TRUE(sent().empty());
    // The delegate is a local and the grid is still under the root, so the pointer is cleared
    // before the delegate goes out of scope.
    box->setDelegate(nullptr);
}

TEST_F(BagBoxTest, LockedCellsOpenTheUnlockWindowOnceAndTheOpeningCellItsPopup) {
    bagOf(10, {item(1, kPotion)});
    bag()->setCurOpeningGridData(10, 600, 1200, {3, 4, 5});
    BagBox* box = showBox();

    box->pageCellTouchedForTimes(box, cellAt(box, 12), 1);
    OpenBagGrid* window = OpenBagGrid::openedView;
    ASSERT_NE(window, nullptr);
    // Cells 0 to 9 are open, so touching cell 12 takes in cells 10, 11 and 12, which makes three.
    // It is also the number of prices given.
    EXPECT_EQ(window->getCount(), 3);
    box->pageCellTouchedForTimes(box, cellAt(box, 14), 1);
    EXPECT_EQ(OpenBagGrid::openedView, window) << "a second touch while it is open does nothing";
    EXPECT_EQ(window->getCount(), 3);
    int windows = 0;
    CCObject* child = nullptr;
    // The static pointer can name just one window, so a second one stacked on the root would go
    // unseen without counting the children.
    CCARRAY_FOREACH(root()->getChildren(), child) windows += dynamic_cast<OpenBagGrid*>(child) ? 1 : 0;
    EXPECT_EQ(windows, 1);
    // Removal must also reset openedView, which the later null check depends on. While it was set,
    // touches on locked cells would be ignored.
    window->removeFromParent();

    box->pageCellTouchedForTimes(box, cellAt(box, 10), 1);
    OpenBagGridInfo* info = OpenBagGridInfo::openedView;
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getParent(), box->getParent());
    EXPECT_EQ(std::string(info->getTextLabel()->getString()), bagwindow::shippedTimeLeft(-1, 10));
    EXPECT_EQ(OpenBagGrid::openedView, nullptr);
    box->pageCellTouchedForTimes(box, cellAt(box, 10), 1);
    // The popup is reused for the same opening cell: an equal pointer shows that the second touch
    // made no new one.
    EXPECT_EQ(OpenBagGridInfo::openedView, info) << "refilled, not stacked";
}

TEST_F(BagBoxTest, ALockedDepotCellNamesItsPage) {
    // Twenty empty but open cells fill page 0 exactly, so cell 25 is locked and sits on page 1,
    // the page the grid is turned to before the touch.
    std::vector<long long> depot(20, -1);
    bag()->setItemIdsInContainer(kContainerDepot, depot);
    BagBox* box = showBox(kContainerDepot, true);
    EXPECT_TRUE(box->getIgnoreGrayState());
    box->switchToPage(1, false);
    box->pageCellTouchedForTimes(box, cellAt(box, 25), 1);
    ASSERT_NE(TipsCenter::Instance()->instant(), nullptr);
    // A tip may already be on screen or still be waiting its turn, depending on timing, so the two
    // counts are added.
    EXPECT_EQ(
        TipsCenter::Instance()->instant()->bubbles().size() + TipsCenter::Instance()->instant()->queued(),
        1u);
    EXPECT_EQ(OpenBagGrid::openedView, nullptr);
}

TEST_F(BagBoxTest, DiscardAsksFirstAndOnlyTheConfirmSends) {
    bagOf(10, {item(1, kStone), item(2, kStone)});
    BagBox* box = showBox();
    // Cancel comes first, so the confirm round also shows that a refused question leaves nothing
    // behind that would block or alter the next one.
    for (const auto& [button, expectSent] :
         {std::pair{kAlertBtnCancel, false}, std::pair{kAlertBtnSure, true}}) {
        box->doThingWithItem(1, 2);
        // Exactly one entry means the answer in the previous round took its alert off the queue;
        // otherwise index 0 below would be the old question.
        ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
        EXPECT_EQ(AlertView::Instance()->queue()[0].text, shippedText("throwItem"));
        EXPECT_EQ(box->getPendingDiscardIndex(), 1);
        AlertView::Instance()->alert_view_sprite_callback(button);
        stepFrames(1);
        EXPECT_EQ(box->getPendingDiscardIndex(), -1);
        std::vector<wire::Request> out = sent();
        ASSERT_EQ(out.size(), expectSent ? 1u : 0u) << button;
        if (expectSent) {
            EXPECT_EQ(out[0].type, kDiscardItemReq);
            // The body is one four-byte value, the cell index 1. The item in that cell has id 2,
            // so the two cannot be mixed up here.
            EXPECT_EQ(out[0].body, bytes({{1, 4}}));
        }
    }
}

// The bag may change while the question is up (an arrangement, an item used up and a pick-up in
// its cell): the confirm throws the item asked about where it now lies, or nothing once it left.
TEST_F(BagBoxTest, ADiscardConfirmedAfterTheBagChangedThrowsOnlyTheAskedItem) {
    bagOf(10, {item(1, kStone), item(2, kStone), item(3, kStone)});
    BagBox* box = showBox();
    // Feeds a cell notice to the shared message handler as container, index and item id, so the
    // bag changes by the same route as a message from the server.
    auto cellNow = [](int index, long long id) {
        dispatch(*MessageHandler::shared(), kCellNotify, Wire().i8(kContainerBag).i32(index).i64(id).bytes());
    };
    // Picks out the discard requests alone, so that any other request caused by the cell notices
    // cannot disturb the comparison.
    auto discarded = [this] {
        std::vector<wire::Bytes> bodies;
        for (const wire::Request& r : sent()) {
            if (r.type == kDiscardItemReq) bodies.push_back(r.body);
        }
        return bodies;
    };

    box->doThingWithItem(1, 2);  // item 2
    // The two notices swap cells 1 and 2 one at a time: items 1, 2, 3 become 1, 3, 3 and then 1,
    // 3, 2. In between, item 2 is in no cell, and the pending question has to survive that.
    cellNow(1, 3);
    cellNow(2, 2);
    AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure);
    EXPECT_EQ(discarded(), (std::vector<wire::Bytes>{bytes({{2, 4}})})) << "item 2, moved to cell 2";

    box->doThingWithItem(1, 2);  // item 3
    cellNow(1, -1);
    // Item 4 has the same template and lands in the very cell that was asked about. Neither the
    // cell index nor the template can tell it from item 3, so the confirm has to go by the item
    // id.
    cellNow(1, item(4, kStone));
    AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure);
    EXPECT_TRUE(discarded().empty()) << "item 3 left the bag; item 4 in its cell stays";
}

TEST_F(BagBoxTest, TipActionsThreeAndFourGoOutAsExtendedOperations) {
    bagOf(10, {item(1, kStone)});
    BagBox* box = showBox();
    box->doThingWithItem(0, 3);
    box->doThingWithItem(0, 4);
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, kExtendsOperateReq);
    // The cell index takes four bytes, then one byte holds the action less 3: action 3 sends 0 and
    // action 4 sends 1. Unlike discarding, both go out without a question.
    EXPECT_EQ(out[0].body, bytes({{0, 4}, {0, 1}}));
    EXPECT_EQ(out[1].body, bytes({{0, 4}, {1, 1}}));
}

TEST_F(BagBoxTest, SplittingOffersOneToNMinusOneAndAFullBagRefuses) {
    // Both stacks could be split by their size, but the bag has two cells and both are taken, so
    // there is no place for the new stack.
    bagOf(2, {item(1, kStone, 2), item(2, kStone, 5)});
    BagBox* box = showBox();
    box->splitItem(0);
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    EXPECT_EQ(AlertView::Instance()->queue()[0].text, shippedText("cannotSplit"));
    AlertView::Instance()->alert_view_sprite_callback(kAlertBtnSure);

    // The same items now lie in a bag of ten cells, so eight are free and the refusal no longer
    // applies.
    bagOf(10, {item(1, kStone, 2), item(2, kStone, 5)});
    box->splitItem(0);
    SliptItemDialog* dialog = nullptr;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(root()->getChildren(), child) {
        if (auto* d = dynamic_cast<SliptItemDialog*>(child)) dialog = d;
    }
    ASSERT_NE(dialog, nullptr);
    stepFrames(1);
    EXPECT_EQ(dialog->getStackSize(), 2);
    // A stack of two can only be split into 1 and 1, so the lowest choice is also the highest.
    EXPECT_EQ(dialog->getChosen(), 1);
    EXPECT_STREQ(dialog->getRightNumber()->getString(), "1");
    dialog->button_call_back(0);
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kSplitItemReq);
    // One byte for the container comes first, then the cell index 0 and the amount 1 in four bytes
    // each.
    EXPECT_EQ(out[0].body, bytes({{0, 1}, {0, 4}, {1, 4}}));

    // A stack of five: the wheel's offset picks the amount, held to 1 .. 4.
    SliptItemDialog* wheel = SliptItemDialog::create();
    ASSERT_TRUE(wheel->initWithItemId(2));
    struct Case {
        float offset;
        int left;
    };
    // Offsets are set absolutely, not added up, so 0 after -40 goes back to 1. At -100 the wheel
    // is far past its end, and the choice stays at 4 because one piece must remain in the old
    // stack.
    for (const Case& c : {Case{-20, 2}, Case{-40, 4}, Case{0, 1}, Case{-100, 4}}) {
        wheel->getWheel()->setContentOffset(CCPoint(c.offset, 0));
        // This dialog was never added to the scene, so no frame drives it and update has to be
        // called by hand after each move.
        wheel->update(0);
        EXPECT_EQ(wheel->getChosen(), c.left) << c.offset;
        // The right-hand number is what stays behind: with 2 chosen from 5 it reads 3.
        EXPECT_EQ(std::string(wheel->getRightNumber()->getString()), std::to_string(5 - c.left));
    }
    wheel->button_call_back(0);  // no target: nothing happens
    EXPECT_TRUE(sent().empty());
}

TEST_F(BagBoxTest, FindingACellTurnsToItsPageExceptPageZero) {
    std::vector<long long> ids;
    // Forty stacks of two pieces each. The sword sits in cell 19, the last of page 0, and the
    // potion in cell 20, the first of page 1, so the two searches fall on either side of a page
    // break.
    for (int i = 0; i < 40; ++i)
        ids.push_back(item(100 + i, i == 19 ? kSword : i == 20 ? kPotion : kStone, 2));
    bagOf(40, ids);
    BagBox* box = showBox();
    // Starting on page 2 makes both outcomes visible: staying put for page 0 and turning back for
    // page 1.
    box->switchToPage(2, false);
    EXPECT_EQ(box->getCellAndShowInPage(kSword, 1), cellAt(box, 19));
    EXPECT_EQ(box->getCurrentPage(), 2) << "cell 19 is on page 0: the grid stays";
    EXPECT_EQ(box->getCellAndShowInPage(kPotion, 2), cellAt(box, 20));
    EXPECT_EQ(box->getCurrentPage(), 1);
    EXPECT_EQ(box->getCellAndShowInPage(kPotion, 3), nullptr) << "too few pieces";
    EXPECT_EQ(box->getCellAndShowInPage(999, 1), nullptr);
}

TEST_F(BagBoxTest, FindingACellLooksPastEmptiedCells) {
    // Items used up or thrown away leave empty cells before the one wanted.
    bagOf(40, {item(100, kStone, 2), -1, -1, item(103, kStone, 1), -1, item(105, kPotion, 3)});
    BagBox* box = showBox();
    // The potion is in cell 5, behind empty cells 1, 2 and 4. A search that stopped at the first
    // -1 would never reach it.
    EXPECT_EQ(box->getCellAndShowInPage(kPotion, 2), cellAt(box, 5));
    // Cells 0 and 3 both hold enough stones for this, and the earlier one wins.
    EXPECT_EQ(box->getCellAndShowInPage(kStone, 1), cellAt(box, 0));
    // The stones add up to 3 over two cells, but one stack has to hold the whole amount, and the
    // largest has 2.
    EXPECT_EQ(box->getCellAndShowInPage(kStone, 3), nullptr);
}
