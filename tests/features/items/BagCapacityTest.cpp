// The bag's fullness on the shipped HUD: the main page's notice row shows the bag-full button
// while no cell is free, and room again offers the rolls held back meanwhile.
#include <gtest/gtest.h>

#include "BagTestSupport.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/DynamicMenu.h"
#include "hud/MainUIPage.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

class BagCapacityTest : public bagtest::ShippedBagWorld {};

TEST_F(BagCapacityTest, CapacityDrivesTheBagFullButtonAndReoffersHeldRolls) {
    DynamicMenu* row = hud()->getDynamicMenu();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(DynamicMenu::pictureOf(kDynamicMenuBagFull)),
              nullptr)
        << "the button's picture ships";
    RandomPickupManager* rolls = RandomPickupManager::Instance();
    CCObject* drop = new CCObject();
    rolls->reserveDrop(drop);
    drop->release();

    setBag({item(1, 40), -1});
    bag()->checkCapacity();
    EXPECT_FALSE(row->hasButton(kDynamicMenuBagFull));
    bag()->setItemIdAtIndexInContainer(kContainerBag, 1, item(2, 40));
    bag()->checkCapacity();
    EXPECT_TRUE(row->hasButton(kDynamicMenuBagFull)) << "the last empty cell was filled";
    EXPECT_TRUE(bag()->getLastBagFull());
    EXPECT_EQ(rolls->getReserved()->count(), 1u);
    stepFrames(1);
    EXPECT_NE(drawn(row->getButton(kDynamicMenuBagFull)), nullptr) << "the button shows on the page";

    bag()->setItemIdAtIndexInContainer(kContainerBag, 0, -1);
    bag()->checkCapacity();
    EXPECT_FALSE(row->hasButton(kDynamicMenuBagFull));
    EXPECT_EQ(rolls->getReserved()->count(), 0u);
    // Full to room offers the held rolls again; an object that is no drop gets no tip and is let go.
    EXPECT_EQ(rolls->getWaiting()->count(), 0u);
    EXPECT_EQ(rolls->getShown()->count(), 0u);
}

}  // namespace
