/*
 * Drives the HUD's function row through the hero's function mask: a set bit shows the item of that
 * number, and a bit that turns up later is first announced by a layer and then flown into the row.
 * A case builds the page after setting the mask, changes the mask through a property notification
 * and steps frames to let the moves run. The hero, the menu page and the announcement layer are
 * shared through static pointers, so the fixture clears the stage and drops the singletons after
 * each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShippedWorld.h"
#include "net/DataCollectManager.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCInteger.h"
#include "core/CCNotificationCenter.h"
#include "features/items/BagDataManager.h"
#include "features/pets/PetDataManager.h"
#include "features/quests/GuideDataManager.h"
#include "features/quests/NewGuideManager.h"
#include "app/DataCenter.h"
#include "app/player_setting_manager.h"
#include "features/social/ChatInputBox.h"
#include "features/social/ChatManager.h"
#include "features/social/TalkingRecordeManager.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"
#include "roles/SkillCenter.h"
#include "gfx/CCMenu.h"
#include "hud/AddFuncBtnLayer.h"
#include "hud/DynamicMenu.h"
#include "hud/MainUIPage.h"
#include "hud/MainMenuPage.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "net/records/PlayerBattleAgent.h"
#include "gfx/CCMenuItem.h"
#include "gfx/CCSprite.h"
#include "ui/widgets/UDCutNode.h"
#include "ui/widgets/UDMenuItemImage.h"

USING_NS_CC;

namespace {

// Runs on the shipped world with a hero made before each case; page stays null until openPage()
// builds it.
class MainMenuPageTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // An ASSERT in the base SetUp leaves only that function, so its failure has to be asked
        // for here before the world is used.
        if (HasFatalFailure()) return;
        hero = Hero::makeInstance();
    }
    void TearDown() override {
        // The root's children go while the hero and the managers still exist; the singletons
        // follow, and the base world is taken down last.
        root()->removeAllChildrenWithCleanup(true);
        Hero::clearInstance();
        // The flight's end tells the tutorial, which may start a guide.
        if (NewGuideManager* guides = NewGuideManager::existing()) guides->stopGuide();
        GuideDataManager::DestoryInstance();
        NewGuideManager::DestoryInstance();
        BagDataManager::DestoryInstance();
        PetDataManager::DestoryInstance();
        SkillCenter::DestoryInstance();
        DataCollectManager::DestoryInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    // The HUD built again once the hero's functions are known, as the map scene builds it.
    void openPage(int mask) {
        // The mask has to be set before the rebuild: the fresh page takes the bits it finds as
        // already opened and announces none of them. The page pointer is renewed too, as the HUD
        // the case started with is replaced.
        hero->getInfo()->setFunction(mask);
        page = rebuildHud()->getMainMenuPage();
        ASSERT_NE(page, nullptr);
    }
    CCNode* item(int view) { return page->getItemByType(view); }
    // The notification carries the number of the changed member, not the mask, so the setter has
    // to run first; the page then finds the new bits by itself.
    void postFunctions(int mask) {
        hero->getInfo()->setFunction(mask);
        CCNotificationCenter::sharedNotificationCenter()->postNotification(
            Hero::kPropertyChanged, CCInteger::create(MainMenuPage::kFunctionMember));
    }

    Hero* hero = nullptr;
    MainMenuPage* page = nullptr;
};

TEST_F(MainMenuPageTest, OpenedFunctionsShowTheirItemsInARow) {
    // Bits 0, 2 and 10. The shown items stand 90 apart, with no gaps for the hidden ones: 55, 55 +
    // 90 = 145, 55 + 180 = 235.
    openPage(0b10000000101);
    EXPECT_EQ(MainMenuPage::openedView, page);
    EXPECT_EQ(page->getOpenedFuncs(), (std::vector<unsigned char>{0, 2, 10}));
    for (int view = 0; view <= MainMenuPage::kLastFunctionBit; ++view) {
        SCOPED_TRACE(view);
        EXPECT_EQ(item(view)->isVisible(), view == 0 || view == 2 || view == 10);
    }
    EXPECT_FLOAT_EQ(item(0)->getPositionX(), 55);
    EXPECT_FLOAT_EQ(item(2)->getPositionX(), 145);
    EXPECT_FLOAT_EQ(item(10)->getPositionX(), 235);
    EXPECT_FLOAT_EQ(page->getDownNode()->getPositionY(), MainMenuPage::kRowDownY) << "the row starts slid down";
}

// The HUD's menu stays the one the game reaches when another menu page is made and goes (a layout
// read on its own, as the layout lint reads it): the notice row's mark still lands on the HUD's item.
TEST_F(MainMenuPageTest, AMenuPageMadeAndGoneLeavesTheHudsMenuTheOneReached) {
    openPage(0b10);  // the skills
    EXPECT_EQ(MainMenuPage::existing(), page);
    MainMenuPage* other = MainMenuPage::createFromLayout();
    ASSERT_NE(other, nullptr);
    // A created node is autoreleased; the extra reference carries it over the frame below, so that
    // the release after it is what lets the page go.
    other->retain();
    EXPECT_EQ(MainMenuPage::existing(), page);
    stepFrames(1);
    other->release();  // gone now
    EXPECT_EQ(MainMenuPage::existing(), page);
    hud()->getDynamicMenu()->addShortGuideBit(1);  // the skills' bit
    EXPECT_NE(item(1)->getChildByTag(Global::kNoticeFlagTag), nullptr);
}

TEST_F(MainMenuPageTest, OnlyTheFunctionsMemberCounts) {
    openPage(0b1);
    // Bit 1 is really new here, so a page that reacted to the wrong member or to a null object
    // would announce it and fail the checks below.
    hero->getInfo()->setFunction(0b11);
    CCNotificationCenter* centre = CCNotificationCenter::sharedNotificationCenter();
    centre->postNotification(Hero::kPropertyChanged, CCInteger::create(MainMenuPage::kFunctionMember + 1));
    centre->postNotification(Hero::kPropertyChanged, nullptr);
    EXPECT_TRUE(page->getWaitingFuncs().empty());
    EXPECT_FALSE(page->getIsNewFuncOpening());
    EXPECT_EQ(AddFuncBtnLayer::singleton, nullptr);
}

TEST_F(MainMenuPageTest, ANewFunctionIsAnnouncedThenFliesIntoTheRow) {
    openPage(0b10000000101);
    // Bit 1 counts as opened from now on, before its icon has flown, while bit 4 stays in the
    // waiting list.
    postFunctions(0b10000010111);  // bits 1 and 4 are new
    EXPECT_TRUE(page->getIsNewFuncOpening());
    EXPECT_EQ(page->getWaitingFuncs(), (std::vector<unsigned char>{4})) << "the lower bit goes first";
    EXPECT_EQ(page->getOpenedFuncs(), (std::vector<unsigned char>{0, 1, 2, 10}));
    AddFuncBtnLayer* layer = AddFuncBtnLayer::singleton;
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), root());
    EXPECT_EQ(layer->getViewType(), 1);
    ASSERT_NE(page->getNewFuncIcon(), nullptr);
    EXPECT_FALSE(page->getNewFuncIcon()->isVisible());

    page->openViewForType(kViewBag, 0);
    EXPECT_EQ(page->getViewType(), kViewNone) << "items open nothing during the announcement";

    stepFrames(1);
    // The touch ends the announcement: the layer is left without delegate and children, and the
    // page's icon becomes visible and starts to fly.
    layer->ccTouchBegan(nullptr, nullptr);
    EXPECT_EQ(layer->getDelegate(), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_TRUE(page->getNewFuncIcon()->isVisible());
    layer->ccTouchBegan(nullptr, nullptr);  // nothing more happens
    EXPECT_FLOAT_EQ(item(2)->getPositionX(), 145) << "the neighbour steps back to make room";

    // At 45 frames a second the flight is still under way after one second and over by 75 frames,
    // about 1.67 seconds. Item 2 moves from 145 to 235 meanwhile, since item 1 takes its old
    // place.
    stepFrames(45);
    EXPECT_TRUE(page->getIsNewFuncOpening());
    EXPECT_GT(item(2)->getPositionX(), 145);
    stepFrames(30);
    EXPECT_FALSE(page->getIsNewFuncOpening());
    EXPECT_EQ(page->getNewFuncIcon(), nullptr);
    EXPECT_EQ(AddFuncBtnLayer::singleton, nullptr) << "the empty layer goes with the flight";
    EXPECT_TRUE(item(1)->isVisible());
    EXPECT_FLOAT_EQ(item(1)->getPositionX(), 145);
    EXPECT_FLOAT_EQ(item(2)->getPositionX(), 235);
    // One place further, not two: function 4 is still waiting and has no slot yet, so 235 + 90 =
    // 325.
    EXPECT_FLOAT_EQ(item(10)->getPositionX(), 325);
}

TEST_F(MainMenuPageTest, EnteringTheStageClosesAnOpenChatInputBox) {
    ChatInputBox* bar = ChatInputBox::createCCBNode();
    ASSERT_NE(bar, nullptr);
    root()->addChild(bar, 1);
    ASSERT_EQ(ChatInputBox::openedView, bar);
    // Counted with the chat box in place, so one child less means that the box itself left the
    // root.
    const unsigned windows = root()->getChildrenCount();
    openPage(0b1);
    EXPECT_EQ(ChatInputBox::openedView, nullptr);
    EXPECT_EQ(root()->getChildrenCount(), windows - 1);
    // The fixture's TearDown does not drop these four, so the case does it itself.
    ChatManager::DestoryInstance();
    TalkingRecordeManager::DestoryInstance();
    player_setting_manager::DestoryInstance();
    DataCenter::DestoryInstance();
}

TEST_F(MainMenuPageTest, EachNewFunctionIsAnnouncedOnce) {
    openPage(0b1);
    // Bits 1 and 2 are new: 1 is announced and 2 waits. The second post takes 2 from the waiting
    // list and brings up its layer; the third finds nothing waiting and no new bit, so that layer
    // stays.
    postFunctions(0b111);
    EXPECT_EQ(AddFuncBtnLayer::singleton->getViewType(), 1);
    postFunctions(0b111);  // a post during the announcement starts the waiting one at once
    AddFuncBtnLayer* second = AddFuncBtnLayer::singleton;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getViewType(), 2);
    EXPECT_TRUE(page->getWaitingFuncs().empty());
    postFunctions(0b111);
    EXPECT_EQ(AddFuncBtnLayer::singleton, second) << "nothing is announced twice";
    EXPECT_EQ(page->getOpenedFuncs(), (std::vector<unsigned char>{0, 1, 2}));
}

TEST_F(MainMenuPageTest, ATouchWithoutAFlyingIconLeavesTheAnnouncementUp) {
    openPage(0b1);
    // The layer is made by hand instead of by a post, so the page has no new function's icon to
    // send off. The touch must then keep the delegate and the children.
    auto* icon = dynamic_cast<CCSprite*>(static_cast<CCMenuItemImage*>(item(3))->getNormalImage());
    AddFuncBtnLayer* layer = AddFuncBtnLayer::create(icon, 3, 1.0f);
    ASSERT_NE(layer, nullptr);
    layer->setDelegate(page);
    root()->addChild(layer, MainMenuPage::kAnnouncementZ, layer->getTag());
    const unsigned children = layer->getChildrenCount();
    layer->ccTouchBegan(nullptr, nullptr);
    EXPECT_EQ(layer->getDelegate(), page);
    EXPECT_EQ(layer->getChildrenCount(), children);

    // The caption shows step by step: all of it half a second after the layer came up.
    ASSERT_NE(layer->getCaptionClip(), nullptr);
    // 30 wide after one frame, the full 173 after 24 frames, about 0.53 seconds.
    stepFrames(1);
    EXPECT_FLOAT_EQ(layer->getCaptionClip()->getCustomCutRect().size.width, 30);
    stepFrames(23);
    EXPECT_FLOAT_EQ(layer->getCaptionClip()->getCustomCutRect().size.width, 173);
    // No flight ends this layer, so the case takes it down itself.
    layer->removeFromParentAndCleanup(true);
}

}  // namespace
