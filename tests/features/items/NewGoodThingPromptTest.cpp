/*
 * Drives the prompt for a notable item from the outside: a notice is encoded as bytes, sent
 * through the message dispatch, and the result is read from the prompt's static openedView
 * pointer. The tests share one bag in which potions 7 and 8 lie at indexes 3 and 4, and each
 * notice must name a matching id and index. From there they follow the prompt's life: refilled by
 * a second notice, used by a touch, closed when its item leaves the bag, and still correct after
 * the bag has been rearranged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BagWindowSupport.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagItemCell.h"
#include "features/items/ItemInfoView.h"
#include "features/items/NewGoodThingPrompt.h"
#include "gfx/CCLabelTTF.h"
#include "net/decoders/Wire.h"
#include "net/handlers/MessageHandler.h"
#include "net/messages/ForgingMessages.h"
#include "roles/Hero.h"
#include "features/items/new_item_prompt.h"

USING_NS_CC;
using bagwindow::bytes;

namespace {

constexpr uint32_t kUseItemReq = 0x37u;
constexpr uint32_t kNewThingReq = 0x92u;
constexpr uint32_t kQueryKnapsackRes = 0x80000033u;
constexpr int kPotion = 200;

class NewGoodThingPromptTest : public bagwindow::ShippedBagWindowWorld {
protected:
    void SetUp() override {
        ShippedBagWindowWorld::SetUp();
        // The record is handed over with std::move, so the level has to be set before
        // makeInstance; the local pointer is empty afterwards.
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setLevel(30);
        Hero::makeInstance(std::move(record));
        bag()->addUseableArticle(useable(kPotion, 0));
        // The position in the list is the cell index and -1 is an empty cell, so item 7 is at
        // index 3 and item 8 at index 4.
        bagOf(10, {-1, -1, -1, item(7, kPotion, 2), item(8, kPotion)});
    }
    // The server's notice of a notable item, through the real dispatch.
    void announce(long long itemId, int index, int kind) {
        // The fields are read in the order they are written here, with the kind as the last byte.
        // The 3 before the name is the colour type that the first test compares with
        // getTypeColor(3).
        Wire w;
        w.i64(itemId).i32(index).i32(1000).i8(3).str("Elixir").str("<desc>").i8(static_cast<int8_t>(kind));
        dispatch(*MessageHandler::shared(), kNewThingReq, w.bytes());
        stepFrames(1);
    }
};

}  // namespace

TEST_F(NewGoodThingPromptTest, ASecondNoticeRefillsTheOpenPrompt) {
    announce(7, 3, NewGoodThingPrompt::kKindNotable);
    NewGoodThingPrompt* prompt = NewGoodThingPrompt::openedView;
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getParent(), root());
    EXPECT_TRUE(prompt->getAnchorPoint().equals(CCPoint(1, 0)));
    // With the anchor at (1, 0) this position is the prompt's lower right corner, so its right
    // edge is at x = 760.
    EXPECT_TRUE(prompt->getPosition().equals(CCPoint(960 - 200, 90)));
    EXPECT_STREQ(prompt->getNameLabel()->getString(), "Elixir");
    const ccColor3B colour = BagDataManager::getTypeColor(3);
    EXPECT_EQ(prompt->getNameLabel()->getColor().g, colour.g);
    BagItemCell* cell = prompt->getCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getPosition().equals(CCPoint(110, 120)));

    announce(8, 4, NewGoodThingPrompt::kKindNotable);
    // Comparing pointers shows that the same prompt, and below the same cell, was refilled; a
    // closed and reopened prompt with equal contents would not be enough.
    EXPECT_EQ(NewGoodThingPrompt::openedView, prompt);
    EXPECT_EQ(prompt->getItemId(), 8);
    EXPECT_EQ(prompt->getIndex(), 4);
    EXPECT_EQ(prompt->getCell(), cell);
    int prompts = 0;
    CCObject* child = nullptr;
    // The root holds other nodes too, so the cast picks out the prompts; a second one stacked over
    // the first would make the sum 2.
    CCARRAY_FOREACH(root()->getChildren(), child) prompts += dynamic_cast<NewGoodThingPrompt*>(child) ? 1 : 0;
    EXPECT_EQ(prompts, 1);

    // Kinds the prompt does not know are left alone.
    announce(7, 3, 9);
    // The ignored notice named item 7, so an id that is still 8 proves that none of it was taken
    // over.
    EXPECT_EQ(prompt->getItemId(), 8);
}

TEST_F(NewGoodThingPromptTest, TouchingThePromptUsesTheItemAndTheCellOpensItsTip) {
    announce(7, 3, NewGoodThingPrompt::kKindNotable);
    NewGoodThingPrompt* prompt = NewGoodThingPrompt::openedView;
    ASSERT_NE(prompt, nullptr);
    tapOn(prompt->getCell());
    ItemInfoView* tip = ItemInfoView::singleton;
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), prompt);
    EXPECT_EQ(tip->getItemId(), 7);
    EXPECT_TRUE(tip->getPosition().equals(CCPoint(110, -50)));
    EXPECT_TRUE(sent().empty()) << "the cell only shows the tip";
    // The tip is a child of the prompt and has to be gone before the next tap, which is meant for
    // the prompt itself.
    tip->closeMe();
    stepFrames(1);

    // The point is in the prompt's own coordinates, near its lower left corner and away from the
    // cell placed at (110, 120); the tap needs it in world coordinates.
    touch().tap(prompt->convertToWorldSpace(CCPoint(20, 20)));
    stepFrames(1);
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kUseItemReq);
    EXPECT_EQ(NewGoodThingPrompt::openedView, nullptr) << "the use closes the prompt";
}

TEST_F(NewGoodThingPromptTest, TheItemLeavingTheBagClosesThePrompt) {
    announce(7, 3, NewGoodThingPrompt::kKindNotable);
    ASSERT_NE(NewGoodThingPrompt::openedView, nullptr);
    // Another item going leaves it.
    bag()->setItemIdAtIndexInContainer(kContainerBag, 4, -1);
    // The bag is changed before the notice is posted, so a listener that looks the item up finds
    // cell 4 already empty. The event carries that index, the -1 now in it and the id 8 that left.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kBagChange,
                                                                       BagEventObject::create(0, 4, -1, 8));
    ASSERT_NE(NewGoodThingPrompt::openedView, nullptr);
    bag()->setItemIdAtIndexInContainer(kContainerBag, 3, -1);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(BagDataManager::kBagChange,
                                                                       BagEventObject::create(0, 3, -1, 7));
    stepFrames(1);
    EXPECT_EQ(NewGoodThingPrompt::openedView, nullptr);
}

TEST_F(NewGoodThingPromptTest, AfterTheBagIsArrangedTheTouchStillUsesThePromptsItem) {
    announce(7, 3, NewGoodThingPrompt::kKindNotable);
    NewGoodThingPrompt* prompt = NewGoodThingPrompt::openedView;
    ASSERT_NE(prompt, nullptr);
    // Sorting moves the notable item to cell 0 and another one into its old cell.
    dispatch(*MessageHandler::shared(), kQueryKnapsackRes,
             Wire().i8(0).i64s({7, -1, -1, 8, -1, -1, -1, -1, -1, -1}).bytes());
    stepFrames(1);
    ASSERT_EQ(NewGoodThingPrompt::openedView, prompt) << "its item is still in the bag";
    touch().tap(prompt->convertToWorldSpace(CCPoint(20, 20)));
    stepFrames(1);
    std::vector<wire::Request> out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, kUseItemReq);
    // Item 7 was announced at index 3, but after sorting it is at 0 and item 8 is at 3. Sending
    // the announced index would use the wrong item, so the index must be looked up at the touch.
    EXPECT_EQ(out[0].body, bytes({{0, 4}})) << "the cell the item is in now";
}
