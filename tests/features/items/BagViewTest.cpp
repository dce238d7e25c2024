/*
 * Plays through the bag window, the depot with its coin dialog, and the unlock window as a player
 * meets them, in the shipped program's world. A test fills the store first, opens a window by the
 * menu or the window centre, then taps cells and buttons or calls their handlers. Results are read
 * in two places: the widgets on screen and the requests taken with sent(). Server answers are
 * played in by dispatching messages or by changing the store and posting the change. Windows need
 * frames to finish opening, so stepFrames comes before their parts are touched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BagWindowSupport.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagBox.h"
#include "features/items/BagView.h"
#include "features/items/DepotPanel.h"
#include "features/items/ItemInfoView.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainMenuPage.h"
#include "features/items/BagItemCell.h"
#include "features/items/OpenBagGrid.h"
#include "net/decoders/Wire.h"
#include "net/handlers/MessageHandler.h"
#include "net/messages/ForgingMessages.h"
#include "roles/Hero.h"
#include "ui/NumberInputView.h"
#include "ui/UICenter.h"
#include "ui/widgets/SensitiveLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDSlider.h"
#include "ui/widgets/UDTouchStyleButton.h"

USING_NS_CC;
using bagwindow::bytes;

namespace {

constexpr uint32_t kQueryKnapsackReq = 0x33u;
constexpr uint32_t kExchangeReq = 0x35u;
constexpr uint32_t kUploadEquipmentReq = 0x62u;
constexpr uint32_t kGoldcoinStorageReq = 0x63u;
constexpr uint32_t kRepairReq = 0x504u;
constexpr uint32_t kExtendKnapsackReq = 0xC39u;
constexpr uint32_t kUnlockCellReq = 0xC3Bu;
constexpr uint32_t kExtendPackageReq = 0x831u;
constexpr int kSword = 300;
constexpr int kHelmet = 301;
constexpr int kStone = 400;

class BagWindowsTest : public bagwindow::ShippedBagWindowWorld {
protected:
    // The sword's part 2 and the helmet's part 0 are the worn slots in which the tests place them.
    // The hero's 1500 coins in hand and 300 in storage are the limits the coin dialog is checked
    // against.
    void SetUp() override {
        ShippedBagWindowWorld::SetUp();
        bag()->addEquipArticle(equip(kSword, 2));
        bag()->addEquipArticle(equip(kHelmet, 0));
        bag()->addNormalArticle(normal(kStone));
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setName("Hero");
        record->setGoldcoin(1500);
        record->setGoldcoinStorage(300);
        Hero::makeInstance(std::move(record));
    }
    // The bag as the main menu's bag item opens it.
    BagView* openBag() {
        hud()->getMainMenuPage()->openViewForType(kViewBag, 0);
        // The grid is not there on the first frame, so tests that use it must not skip these
        // frames.
        stepFrames(60);  // past the window's opening
        EXPECT_NE(BagView::openedView, nullptr);
        return BagView::openedView;
    }
    // The open bag of 40 cells, a stone in the first, while the server opens cell 40 (ten minutes, five
    // left) and asks these prices for the next cells.
    BagView* openBagOpeningCell40(std::initializer_list<int> prices) {
        bagOf(40, {item(1, kStone)});
        BagView* view = openBag();
        // The opening message goes out only once the window stands, so it reaches a bag that is
        // already open. When the window failed to open, null goes back to the caller, which
        // asserts on it.
        if (view) {
            dispatch(*MessageHandler::shared(), kUnlockCellReq,
                     Wire().i8(0).i16(40).i32(600).i32(300).i16s(prices).bytes());
        }
        return view;
    }
    // Only announces a change; the store itself is left alone. Callers write the new id into the
    // store first, so that whoever listens finds store and event in agreement. An id of -1 stands
    // for an emptied cell.
    void postBagChange(int8_t container, int index, long long id) {
        CCNotificationCenter::sharedNotificationCenter()->postNotification(
            BagDataManager::kBagChange, BagEventObject::create(container, index, id, -1));
    }
    PlayerBattleAgent* hero() { return Hero::Instance()->getInfo(); }
};

}  // namespace

TEST_F(BagWindowsTest, BagWindowBuildsItsGridAndWornCellsOnTheSecondFrame) {
    bagOf(20, {item(1, kStone)});
    // Eleven worn slots, all empty at -1 except slot 2. Each slot shows either its item or its
    // placeholder, never both, which is why the checks below come in pairs.
    std::vector<long long> worn(11, -1);
    worn[2] = item(50, kSword);
    bag()->setItemIdsInContainer(kContainerEquipment, worn);
    BagView* view = openBag();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(BagView::openedView, view);
    ASSERT_NE(view->getBagBox(), nullptr);
    EXPECT_TRUE(view->getBagBox()->getPosition().equals(CCPoint(470, 180)));
    EXPECT_STREQ(view->getNameLabel()->getString(), "Hero");
    ASSERT_NE(view->getCoinLabel(), nullptr);
    EXPECT_STREQ(view->getCoinLabel()->getString(), "1,500");
    hero()->setGoldcoin(2000);
    // The label is not written by the setter but catches up on the next frame.
    stepFrames(1);
    EXPECT_STREQ(view->getCoinLabel()->getString(), "2,000") << "the label follows the hero's coins";
    EXPECT_TRUE(view->getWornCell(2)->hasItem());
    EXPECT_FALSE(view->getPlaceholder(2)->isVisible());
    EXPECT_FALSE(view->getWornCell(3)->hasItem());
    EXPECT_TRUE(view->getPlaceholder(3)->isVisible());

    // The server puts a helmet on and takes the sword off.
    bag()->setItemIdAtIndexInContainer(kContainerEquipment, 0, item(51, kHelmet));
    // No frame is stepped between the notification and the checks: the worn cell and its
    // placeholder must change within the call itself.
    postBagChange(kContainerEquipment, 0, 51);
    EXPECT_TRUE(view->getWornCell(0)->hasItem());
    EXPECT_FALSE(view->getPlaceholder(0)->isVisible());
    bag()->setItemIdAtIndexInContainer(kContainerEquipment, 2, -1);
    postBagChange(kContainerEquipment, 2, -1);
    EXPECT_FALSE(view->getWornCell(2)->hasItem());
    EXPECT_TRUE(view->getPlaceholder(2)->isVisible());

    // Touching a worn item twice takes it off.
    tapOn(view->getWornCell(0));
    // The first touch only selects: it brings up the highlight and the button mask. The request
    // goes out on the second touch of the same cell.
    ASSERT_NE(view->getHighlight(), nullptr);
    ASSERT_NE(view->getWornCell(0)->getButtonMask(), nullptr);
    tapOn(view->getWornCell(0));
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kUploadEquipmentReq);
    // The slot's index is sent, not the item's id: 0 for the helmet's slot, written in four bytes.
    EXPECT_EQ(out[0].body, bytes({{0, 4}}));

    // Taking the window off the screen must clear the pointer too, or later code would reach a
    // view that is gone.
    view->removeFromParent();
    EXPECT_EQ(BagView::openedView, nullptr);
}

// The main menu's bag item opens the bag through what the items register at start-up.
TEST_F(BagWindowsTest, TheMainMenusBagItemOpensTheBag) {
    MainMenuPage* menu = hud()->getMainMenuPage();
    ASSERT_NE(menu, nullptr);
    menu->openViewForType(kViewBag, 0);
    stepFrames(1);
    ASSERT_NE(BagView::openedView, nullptr);
    // The menu has to remember the window it opened, because hiding the menu page closes that
    // window as well.
    EXPECT_EQ(menu->getOpenedWindow(), BagView::openedView);
    EXPECT_EQ(BagView::openedView->getParent(), root());
    menu->hideMenuPage();
    EXPECT_EQ(BagView::openedView, nullptr);
}

TEST_F(BagWindowsTest, ArrangeIsHeldBackForFiveSecondsAndRepairAsksForEverything) {
    bagOf(20, {});
    BagView* view = openBag();
    ASSERT_NE(view, nullptr);
    view->arrange();
    EXPECT_FALSE(view->getArrangeButton()->isEnabled());
    // The disabled button is also dimmed to 166; once it is enabled again its colour returns to
    // the full 255.
    EXPECT_EQ(view->getArrangeButton()->getColor().r, 166);
    view->repairEquip();
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].type, kQueryKnapsackReq);
    // The first byte names the container: 0 is the bag here, while the depot's arrange sends 1 in
    // the same place.
    EXPECT_EQ(out[0].body, bytes({{0, 1}, {1, 1}}));
    EXPECT_EQ(out[1].type, kRepairReq);
    // In place of one item's id, -1 asks for the repair of everything.
    EXPECT_EQ(out[1].body, bytes({{-1, 8}}));
    // Five seconds are 225 frames. The check after 215 falls just inside the wait, and 15 more
    // make 230, just past it.
    stepFrames(45 * 5 - 10);
    EXPECT_FALSE(view->getArrangeButton()->isEnabled());
    stepFrames(15);
    EXPECT_TRUE(view->getArrangeButton()->isEnabled());
    EXPECT_EQ(view->getArrangeButton()->getColor().r, 255);

    view->enableRepair(false);
    EXPECT_FALSE(view->getRepairButton()->isEnabled());
    // No map: the hero is never in a stall area.
    view->placeStall();
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    EXPECT_EQ(AlertView::Instance()->queue()[0].text, Strings::shared()->strForKey("stall_text", "unStallArea"));
}

TEST_F(BagWindowsTest, DepotMovesItemsBothWaysAndSortsTheDepot) {
    // The stack of three is there to earn a split button; the sword beside it must not get one.
    bagOf(20, {item(1, kStone, 3), item(2, kSword)});
    std::vector<long long> depot(20, -1);
    depot[0] = item(3, kStone);
    // Bound on purpose: binding must not keep an item out of the depot.
    bag()->getItem(1)->binding = 1;
    bag()->setItemIdsInContainer(kContainerDepot, depot);
    // As the depot keeper's function opens it.
    UICenter::Instance()->openWindows(7, -1);
    stepFrames(60);
    DepotPanel* panel = findOnRoot<DepotPanel>();
    ASSERT_NE(panel, nullptr);
    BagBox* bagGrid = panel->getBagGrid();
    BagBox* depotGrid = panel->getDepotGrid();
    ASSERT_NE(bagGrid, nullptr);
    ASSERT_NE(depotGrid, nullptr);
    // The panel is the grid's delegate, which is why the touches below are handed to the panel
    // together with the grid they belong to.
    EXPECT_EQ(bagGrid->getBoxDelegate(), panel);
    EXPECT_TRUE(bagGrid->getPosition().equals(CCPoint(472, 145)));
    EXPECT_TRUE(depotGrid->getPosition().equals(CCPoint(48, 145)));
    EXPECT_TRUE(depotGrid->getIgnoreGrayState());

    // A single touch opens the tip with the move button, and the split button for a stack.
    panel->bagCellTouchedForTimes(bagGrid, bagGrid->getCellAtIndex(0), 1);
    ItemInfoView* tip = bagGrid->getItemInfoView();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getButtonType(ItemInfoView::kLeft), DepotPanel::kPutButton);
    EXPECT_EQ(tip->getButtonType(ItemInfoView::kRight), DepotPanel::kSplitButton);
    ASSERT_NE(bagGrid->getCellAtIndex(0)->getButtonMask(), nullptr);
    // Answers the tip as its move button would, which sends the first of the three exchange
    // requests.
    panel->item_info_view(tip, 0);
    // Equipment never gets the split button.
    panel->bagCellTouchedForTimes(bagGrid, bagGrid->getCellAtIndex(1), 1);
    // A type of -1 means that there is no button in that position.
    EXPECT_EQ(bagGrid->getItemInfoView()->getButtonType(ItemInfoView::kRight), -1);

    // A double touch moves a bound item like any other; the depot's way goes back to the bag.
    panel->bagCellTouchedForTimes(bagGrid, bagGrid->getCellAtIndex(0), 2);
    panel->bagCellTouchedForTimes(depotGrid, depotGrid->getCellAtIndex(0), 1);
    EXPECT_EQ(depotGrid->getItemInfoView()->getButtonType(ItemInfoView::kLeft), DepotPanel::kGetButton);
    EXPECT_EQ(depotGrid->getItemInfoView()->getButtonType(ItemInfoView::kRight), -1) << "one piece: no split";
    panel->bagCellTouchedForTimes(depotGrid, depotGrid->getCellAtIndex(0), 2);
    panel->arrange();
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(out.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out[static_cast<size_t>(i)].type, kExchangeReq) << i;
    // An exchange names a source container and cell, then a target container and cell. The target
    // cell is -1, since the player picked none. The depot's request has the two containers the
    // other way round.
    EXPECT_EQ(out[0].body, bytes({{0, 1}, {0, 4}, {1, 1}, {-1, 4}}));
    EXPECT_EQ(out[1].body, bytes({{0, 1}, {0, 4}, {1, 1}, {-1, 4}}));
    EXPECT_EQ(out[2].body, bytes({{1, 1}, {0, 4}, {0, 1}, {-1, 4}}));
    EXPECT_EQ(out[3].type, kQueryKnapsackReq);
    EXPECT_EQ(out[3].body, bytes({{1, 1}, {1, 1}}));
}

TEST_F(BagWindowsTest, CoinStorageChecksTheAmountAgainstWhatIsHeld) {
    // As the depot's coin button opens it.
    UICenter::Instance()->openWindows(7, -1);
    stepFrames(60);
    DepotPanel* panel = findOnRoot<DepotPanel>();
    ASSERT_NE(panel, nullptr);
    panel->saveMoney();
    stepFrames(1);
    MoneyDialog* dialog = findOnRoot<MoneyDialog>();
    ASSERT_NE(dialog, nullptr);
    // A successful send closes the dialog and takes it off its parent. The extra reference keeps
    // it alive for the checks and cases that follow, and is given back at the end.
    dialog->retain();  // past its own closing
    EXPECT_STREQ(dialog->getBagLabel()->getString(), "1500");
    EXPECT_STREQ(dialog->getStorageLabel()->getString(), "300");
    dialog->input();
    auto* keypad = dynamic_cast<NumberInputView*>(root()->getChildByTag(UICenter::kDepotKeyboardTag));
    ASSERT_NE(keypad, nullptr);
    // The keypad's upper bound is what the hero holds, 1500, not the 300 in storage.
    EXPECT_EQ(keypad->getUpperBound(), 1500);
    EXPECT_EQ(keypad->getLowerBound(), 0);
    // The keypad is put away because the cases below hand amounts straight to the dialog. That way
    // an amount beyond the keypad's bound still reaches the dialog's own check.
    keypad->removeFromParent();

    struct Case {
        int tag;
        int64_t amount;
        bool sends;
        const char* shown;
    };
    // Each limit belongs to its direction: 1501 is one more than the coins in hand, 301 one more
    // than those in storage. The full 1500 is allowed, and 0 passes the check and is sent too.
    // Refusals come first because a send closes the dialog.
    for (const Case& c :
         {Case{MoneyDialog::kDeposit, 1501, false, "1,501"}, Case{MoneyDialog::kWithdraw, 301, false, "301"},
          Case{MoneyDialog::kWithdraw, 0, true, "0"}, Case{MoneyDialog::kDeposit, 1500, true, "1,500"}}) {
        dialog->keyBoardCallBack(nullptr, c.amount);
        EXPECT_STREQ(dialog->getInputLabel()->getString(), c.shown);
        dialog->buttonClicked(dialog->getActionButton(c.tag));
        std::vector<wire::Request> out = sent();
        ASSERT_EQ(out.size(), c.sends ? 1u : 0u) << c.amount;
        if (c.sends) {
            EXPECT_EQ(out[0].type, kGoldcoinStorageReq);
            EXPECT_EQ(out[0].body, bytes({{c.tag, 1}, {c.amount, 4}}));
        }
        EXPECT_EQ(dialog->getParent() != nullptr, !c.sends) << "the dialog stays open after a refusal";
    }
    // One tip for each of the two refused amounts, whether already shown or still queued.
    EXPECT_EQ(
        TipsCenter::Instance()->instant()->bubbles().size() + TipsCenter::Instance()->instant()->queued(),
        2u);
    // The minus sign stands apart from the digits, which are grouped by thousands as for positive
    // amounts.
    EXPECT_EQ(MoneyDialog::groupedAmount(-1500), "- 1,500");
    EXPECT_EQ(MoneyDialog::groupedAmount(0), "0");
    dialog->release();
}

TEST_F(BagWindowsTest, CellsOpenFromTheServersTimerThroughTheUnlockWindowToTheOpenBag) {
    // The server starts opening cell 40: five minutes of ten are left.
    BagView* view = openBagOpeningCell40({10, 20, 30});
    ASSERT_NE(view, nullptr);
    BagBox* box = view->getBagBox();
    ASSERT_NE(box, nullptr);
    // The grid takes the opening cell from the server's message, with no need to reopen the bag.
    EXPECT_EQ(box->getShownOpeningIndex(), 40);
    auto* opening = dynamic_cast<BagItemCell*>(box->getCellAtIndex(40));
    ASSERT_NE(opening, nullptr);
    EXPECT_TRUE(opening->isOpening());

    // Touching the third locked cell offers three cells at once for the sum of their prices.
    box->switchToPage(2, false);
    stepFrames(1);
    tapOn(box->getCellAtIndex(42));
    OpenBagGrid* window = OpenBagGrid::openedView;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getCount(), 3);
    // The prices add up over the cells: 10 + 20 + 30 = 60.
    EXPECT_STREQ(window->getPriceLabel()->getString(), "60");
    window->confirm();
    stepFrames(1);
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kExtendKnapsackReq);
    // The last cell wanted is 40 + 3 - 1 = 42; the server knows for itself where the opening
    // starts.
    EXPECT_EQ(out[0].body, bytes({{0, 1}, {42, 2}}));

    // The server opens them: the open bag shows them empty at once.
    dispatch(*MessageHandler::shared(), kExtendPackageReq, Wire().i8(0).i16(40).i16(3).bytes());
    // The answer carries the container, the first new cell and how many: 40 cells and 3 more make
    // 43, so indices 40 to 42 are now usable.
    EXPECT_EQ(bag()->getItemsCountInContainer(kContainerBag), 43);
    for (int index : {40, 41, 42}) {
        auto* cell = dynamic_cast<BagItemCell*>(box->getCellAtIndex(index));
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->isLocked()) << index;
        EXPECT_FALSE(cell->isOpening()) << index;
    }
    // Cell 43 lies just past the three that were opened and must stay locked.
    EXPECT_TRUE(dynamic_cast<BagItemCell*>(box->getCellAtIndex(43))->isLocked());
    view->removeFromParent();
    expectLogLines();
}

// The player's road through the unlock window: a locked cell touched, the slider dragged by its thumb,
// the labels following, and the confirm button touched.
TEST_F(BagWindowsTest, TheUnlockWindowsSliderIsDraggedToTheCountThatIsAsked) {
    // With ten prices, sums exist for up to ten cells. Every count above that shows a price of 0.
    BagView* view = openBagOpeningCell40({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
    ASSERT_NE(view, nullptr);
    BagBox* box = view->getBagBox();
    ASSERT_NE(box, nullptr);
    box->switchToPage(2, false);
    stepFrames(1);
    tapOn(box->getCellAtIndex(42));
    OpenBagGrid* window = OpenBagGrid::openedView;
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getCount(), 3);

    UDSlider* slider = window->getSlider();
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(slider->getThumbSprite(), nullptr) << "the player needs a thumb to drag";
    ASSERT_NE(slider->getSliderBg(), nullptr);
    ASSERT_NE(slider->getProgressSprite(), nullptr);
    EXPECT_FLOAT_EQ(slider->getContentSize().width, 350);
    // Where a count sits on the screen: 1 to 120 along the track.
    auto at = [&](float count) {
        // Counts 1 to 120 lie 119 steps apart, so count 1 is at the start of the track and 120 at
        // its end; count 3 is 2/119 of the way along. A count outside that range gives a point off
        // the track, which the drags below use.
        const float x = slider->getTrackStartX() + (count - 1) * slider->getTrackLength() / 119;
        return slider->convertToWorldSpace(CCPoint(x, slider->getContentSize().height / 2));
    };
    CCSprite* thumbSprite = slider->getThumbSprite();
    // Worked out anew at each call, since the thumb moves between drags and the next drag has to
    // start where it really is.
    auto thumb = [&] {
        return thumbSprite->convertToWorldSpace(
            CCPoint(thumbSprite->getContentSize().width / 2, thumbSprite->getContentSize().height / 2));
    };
    EXPECT_NEAR(thumb().x, at(3).x, 0.5) << "the thumb starts at the touched cell's count";

    struct Case {
        float to;  // where the thumb is let go, as a count (beyond the ends: off the track)
        int count;
        const char* price;
        bool minusOn, plusOn;
    };
    // The cases build on each other, each drag starting from the count the last one left. Dragging
    // to 400 or -50 runs off the track and stops at 120 or 1, where the button for that direction
    // goes off. Prices are sums from the first cell: five cells cost 10 + 20 + 30 + 40 + 50 = 150,
    // and all ten cost 550.
    for (const Case& c : {Case{8, 8, "360", true, true}, Case{400, 120, "0", true, false},
                          Case{5, 5, "150", true, true}, Case{-50, 1, "10", false, true},
                          Case{10, 10, "550", true, true}}) {
        SCOPED_TRACE(c.to);
        // The height stays that of the thumb, so the drag is purely sideways.
        touch().drag(thumb(), CCPoint(at(c.to).x, thumb().y), 8);
        stepFrames(1);
        EXPECT_EQ(window->getCount(), c.count);
        EXPECT_STREQ(window->getCountLabel()->getString(), std::to_string(c.count).c_str());
        EXPECT_STREQ(window->getPriceLabel()->getString(), c.price);
        EXPECT_NEAR(thumb().x, at(static_cast<float>(c.count)).x, 0.5) << "the thumb shows the count";
        EXPECT_EQ(window->getMinusButton()->isEnabled(), c.minusOn);
        EXPECT_EQ(window->getPlusButton()->isEnabled(), c.plusOn);
        EXPECT_EQ(OpenBagGrid::openedView, window);
    }
    EXPECT_TRUE(sent().empty()) << "dragging asks nothing of the server";
    // The step buttons still take a tap on themselves.
    tapOn(window->getPlusButton());
    EXPECT_EQ(window->getCount(), 11);
    EXPECT_NEAR(thumb().x, at(11).x, 0.5);
    tapOn(window->getMinusButton());
    EXPECT_EQ(window->getCount(), 10);

    tapOn(window->getConfirmButton());
    EXPECT_EQ(OpenBagGrid::openedView, nullptr);
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kExtendKnapsackReq);
    // 40 + 10 - 1 = 49 is the last of the ten cells.
    EXPECT_EQ(out[0].body, bytes({{0, 1}, {49, 2}})) << "ten cells from cell 40";
    view->removeFromParent();
}

TEST_F(BagWindowsTest, AWornItemsTipNeverActsOnTheBagCellWithTheSlotsNumber) {
    constexpr int kRing = 302;
    EquipArticle ring = equip(kRing, 3);
    ring.setArticleType(7);  // worn, yet no resolvable equipment
    bag()->addEquipArticle(ring);
    // Four stones fill bag cells 0 to 3, so cell 3 holds item 4. The ring is worn in slot 3, and a
    // tip that took its slot number for a bag index would act on that stone.
    bagOf(20, {item(1, kStone), item(2, kStone), item(3, kStone), item(4, kStone)});
    std::vector<long long> worn(11, -1);
    worn[3] = item(60, kRing);
    bag()->setItemIdsInContainer(kContainerEquipment, worn);
    BagView* view = openBag();
    ASSERT_NE(view, nullptr);
    tapOn(view->getWornCell(3));
    ItemInfoView* tip = ItemInfoView::singleton;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getItemId(), 60);
    // With no button in any of the three positions, the ring's tip offers nothing that could act
    // on an index.
    for (int position : {ItemInfoView::kLeft, ItemInfoView::kRight, ItemInfoView::kMiddle}) {
        EXPECT_EQ(tip->getButton(position), nullptr) << position;
    }
    // Runs only when the check above has failed, since that check does not end the test. The tap
    // then shows whether the stray button really sends a request.
    if (UDButton* button = tip->getButton(ItemInfoView::kMiddle)) tapOn(button);
    EXPECT_TRUE(sent().empty()) << "no discard of bag cell 3";
    view->removeFromParent();
    expectLogLines();
}
