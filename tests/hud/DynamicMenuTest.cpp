/*
 * Drives the HUD's row of notice buttons and checks where each button sits, when it leaves and
 * what a click opens. Buttons are added and removed by kind, and a button's slot is read back from
 * its tag. The fixture swaps the sound player for a recorder, so a test can count the notices
 * played. Slot numbers change at once while positions glide, so position checks step frames first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ShippedWorld.h"
#include "hud/DynamicMenu.h"
#include "hud/MainMenuPage.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

// The shipped page's own notice row, with the shipped pictures.
class DynamicMenuTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        if (HasFatalFailure()) return;
        // The lambda captures this fixture, so TearDown must clear the player before the fixture
        // is destroyed, or a later sound would write into a dead vector.
        ButtonSounds::setEffectPlayer([this](int sound) { sounds.push_back(sound); });
        menu = hud()->getDynamicMenu();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        ButtonSounds::setEffectPlayer(nullptr);
        ShippedWorld::TearDown();
    }
    int slotOf(int kind) {
        // A missing button gives -1, which cannot be mistaken for slot 0.
        UDButton* button = menu->getButton(kind);
        return button ? button->getTag() : -1;
    }

    DynamicMenu* menu = nullptr;
    std::vector<int> sounds;
};

TEST_F(DynamicMenuTest, ButtonsFillSlotsAndCloseGaps) {
    ASSERT_EQ(DynamicMenu::openedView, menu);
    menu->addButton(kDynamicMenuBagFull);
    menu->addButton(kDynamicMenuMail);
    menu->addButton(kDynamicMenuMail);
    menu->addButton(kDynamicMenuRepair);
    EXPECT_EQ(sounds, (std::vector<int>{DynamicMenu::kNoticeSound, DynamicMenu::kNoticeSound, DynamicMenu::kNoticeSound}))
        << "a second add of a kind plays nothing";
    EXPECT_EQ(menu->getContainer()->getChildrenCount(), 3u);
    EXPECT_EQ(slotOf(kDynamicMenuBagFull), 0);
    EXPECT_EQ(slotOf(kDynamicMenuMail), 1);
    EXPECT_EQ(slotOf(kDynamicMenuRepair), 2);
    // A new button stands in its slot at once, with no frame stepped; the glide below comes from
    // closing a gap.
    EXPECT_TRUE(menu->getButton(kDynamicMenuRepair)->getPosition().equals(DynamicMenu::slotPosition(2)));

    menu->removeButton(kDynamicMenuMail);
    EXPECT_FALSE(menu->hasButton(kDynamicMenuMail));
    EXPECT_EQ(slotOf(kDynamicMenuRepair), 1) << "repair takes the freed slot at once";
    stepFrames(3);
    // Slots run leftwards here, so a button going from slot 2 to slot 1 moves right. Three frames
    // must fall inside the 0.15 s move and eight must outlast it, so a different frame length
    // would upset these checks.
    const CCPoint midway = menu->getButton(kDynamicMenuRepair)->getPosition();
    EXPECT_LT(midway.x, DynamicMenu::slotPosition(1).x);
    EXPECT_GT(midway.x, DynamicMenu::slotPosition(2).x) << "moves there in 0.15 s";
    stepFrames(5);
    EXPECT_TRUE(menu->getButton(kDynamicMenuRepair)->getPosition().equals(DynamicMenu::slotPosition(1)));

    // The six slotted kinds fill the six slots; the second row starts at slot 3.
    for (int kind : {kDynamicMenuMail, kDynamicMenuTeamApply, kDynamicMenuGangApply, kDynamicMenuTransfer})
        menu->addButton(kind);
    EXPECT_EQ(menu->getContainer()->getChildrenCount(), 6u);
    // Mail returns behind repair, in slot 2 and not its old slot 1. Team apply, gang apply and
    // transfer follow in 3, 4 and 5.
    EXPECT_EQ(slotOf(kDynamicMenuMail), 2);
    EXPECT_TRUE(menu->getButton(kDynamicMenuTransfer)->getPosition().equals(CCPoint(-251, -87)));
}

TEST_F(DynamicMenuTest, TheTargetButtonStandsApartAndPushesTheSlots) {
    menu->addButton(kDynamicMenuBagFull);
    menu->addButton(kDynamicMenuTarget);
    // Its parent is the menu and not the container, so it stays put when the container slides
    // aside to make room for it.
    EXPECT_EQ(menu->getButton(kDynamicMenuTarget)->getParent(), menu);
    stepFrames(10);
    EXPECT_FLOAT_EQ(menu->getContainer()->getPositionX(), -DynamicMenu::kTargetShift);
    menu->removeButton(kDynamicMenuTarget);
    EXPECT_EQ(slotOf(kDynamicMenuBagFull), 0) << "the slots are not compacted for it";
    stepFrames(10);
    EXPECT_FLOAT_EQ(menu->getContainer()->getPositionX(), 0);
}

TEST_F(DynamicMenuTest, ApplicationButtonsGoAwayAndOpenTheirWindow) {
    MainMenuPage* page = hud()->getMainMenuPage();
    ASSERT_NE(page, nullptr);
    menu->addButton(kDynamicMenuTeamApply);
    menu->addButton(kDynamicMenuRepair);
    // Team apply held slot 0 and repair slot 1. The click removes the first, so repair moves down
    // to 0.
    menu->buttonClicked(menu->getButton(kDynamicMenuTeamApply));
    EXPECT_FALSE(menu->hasButton(kDynamicMenuTeamApply));
    EXPECT_EQ(page->getViewType(), kViewTeam);
    EXPECT_EQ(slotOf(kDynamicMenuRepair), 0);

    menu->buttonClicked(menu->getButton(kDynamicMenuRepair));
    EXPECT_TRUE(menu->hasButton(kDynamicMenuRepair)) << "a notice button stays while its notice stands";
    EXPECT_EQ(page->getViewType(), kViewBag);
    // A click without a button must be harmless; the check is that this call returns.
    menu->buttonClicked(nullptr);
}

TEST_F(DynamicMenuTest, LeavingTheStageForgetsEveryButton) {
    menu->addButton(kDynamicMenuMail);
    menu->addShortGuideBit(2);
    // The extra reference keeps the menu alive once the HUD drops its own, since the lines below
    // still read it.
    menu->retain();
    menu->removeFromParent();
    EXPECT_EQ(DynamicMenu::openedView, nullptr);
    EXPECT_FALSE(menu->hasButton(kDynamicMenuMail));
    EXPECT_FALSE(menu->hasShortGuideBit(2));
    EXPECT_EQ(menu->getContainer(), nullptr);
    hud()->addChild(menu);
    // The HUD holds the menu again by now, so the extra reference can go. The add that follows
    // shows that a menu put back on stage has a working container and counts from slot 0.
    menu->release();
    menu->addButton(kDynamicMenuMail);
    EXPECT_EQ(slotOf(kDynamicMenuMail), 0);
}

}  // namespace
