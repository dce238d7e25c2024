#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "HudFrames.h"
#include "LayoutBuilder.h"
#include "NpkWriter.h"
#include "UiWorld.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "core/CCNotificationCenter.h"
#include "features/pets/PetBar.h"
#include "features/social/ChatFloatBox.h"
#include "features/social/SocialWindows.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCMenu.h"
#include "gfx/CCMenuItem.h"
#include "gfx/CCSprite.h"
#include "hud/DynamicMenu.h"
#include "hud/FeatureLinks.h"
#include "hud/MainMenuPage.h"
#include "hud/MainMutualMenu.h"
#include "hud/MainUIPage.h"
#include "hud/panels/RoleInfo.h"
#include "hud/panels/TargetInfo.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "net/records/PlayerBattleAgent.h"
#include "ui/AlertView.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"
#include "ui/widgets/UDCutNode.h"
#include "ui/widgets/UDMenuItemImage.h"

USING_NS_CC;

namespace {

// A page layout of the test's own: its parts at known places, so the slides, moves and flags show
// exact positions (the shipped page's members are checked in ShippedMainUIPageTest).
class MainUIPageTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        ResManager::registerCCBClass();  // the start-up's table of layout classes
        for (const char* frame : {"hud_item.png", "hud_button.png", "notice_flag.png", MainUIPage::kRechargeFrame,
                                  MainUIPage::kFirstRechargeFrame, MainUIPage::kKillerFrame, MainUIPage::kPeaceFrame,
                                  MainMutualMenu::kTaskFrame, MainMutualMenu::kTaskSelectedFrame,
                                  MainMutualMenu::kTeamFrame, MainMutualMenu::kTeamSelectedFrame})
            hudtest::addFrame(frame, 60, 60);
        writeStrings();

        LayoutNode items("CCMenu");
        items.member("_menuOnTop");
        for (int type = 1; type <= kHUDMenuLast; ++type)
            items.child(LayoutNode("UDMenuItemImage").tag(type).prop("normalFrame", "hud_item.png"));
        LayoutNode funcList("CCNode");
        funcList.member("_funcList").position(190, 0);
        LayoutNode root("MainUIPage");
        root.contentSize(960, 640)
            .child(LayoutNode("CCNode").member("leftDownNode"))
            .child(LayoutNode("CCNode").member("rightUpNode").child(items))
            .child(LayoutNode("UDCutNode").member("_funcListView").contentSize(300, 80).child(funcList))
            .child(LayoutNode("CCNode").member("_unityEnteranceNode").contentSize(100, 80))
            .child(LayoutNode("UDButton").member("_funcListBtn").prop("frame", "hud_button.png"))
            .child(LayoutNode("UDButton").member("peaceModeButton").prop("frame", "hud_button.png"))
            .child(LayoutNode("UDButton").member("_menuBtn").prop("frame", "hud_button.png"))
            .child(LayoutNode("CCLabelBMFont").member("_lblNetworkDelay"));
        writeFile("ccb/ccb/MainUIPage.ccbi", LayoutBuilder(root).text());
        hero = Hero::makeInstance();
    }
    void TearDown() override {
        if (page) page->removeFromParentAndCleanup(true);
        MainUIPage::purgeInstance();
        root()->removeAllChildrenWithCleanup(true);
        Hero::clearInstance();
        AlertView::DestoryInstance();
        Global::DestoryInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        UiWorld::TearDown();
    }
    void writeStrings() {
        const std::filesystem::path pack = std::filesystem::path(resourceRoot()) / "pack";
        std::filesystem::create_directories(pack);
        std::ofstream(pack / "Strings.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>networkDelayNote</key><string>Delay %d ms (%s) 100%%</string>"
               "<key>competitionAlert</key><string>Level 40 opens the arena</string></dict></plist>\n";
        std::filesystem::create_directories(std::filesystem::path(resourceRoot()) / "data");
        ASSERT_TRUE(fixtures::packFolder(pack.string(), resourceRoot() + "data/config.cmd", 27, 0x1010));
    }
    void openPage() {
        page = MainUIPage::Instance();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->getMenuOnTop(), nullptr) << "built from its layout";
        sceneHandler()->addChild(page);
    }
    CCNode* flagOf(CCNode* node) { return node->getChildByTag(Global::kNoticeFlagTag); }

    Hero* hero = nullptr;
    MainUIPage* page = nullptr;
};

// Before the features' stores are made and their calls installed, the page shows no mark, no pet and
// no dungeon block, and its shop opens nothing.
TEST_F(MainUIPageTest, WithoutTheFeaturesThePageShowsAndOpensNothing) {
    const FeatureLinks installed = featureLinks;
    featureLinks = {};
    openPage();
    const unsigned windows = root()->getChildrenCount();
    page->open_npc_shop(3, "smith");
    page->showNewItemsAni({11, 12});
    page->showInstanceTips(true);
    page->showInstanceTips(false);
    page->showPetBar();
    page->changePetAction(1);
    EXPECT_EQ(root()->getChildrenCount(), windows);
    EXPECT_FALSE(page->isPetWar());
    EXPECT_FALSE(page->isHUDMenuItemHaveNoticeFlag());
    featureLinks = installed;
    expectLogLines();
}

TEST_F(MainUIPageTest, InstanceBuildsTheHudWithItsParts) {
    registerSocialWindows();  // the chat box, as the game registers it at start-up
    openPage();
    EXPECT_EQ(MainUIPage::Instance(), page);
    EXPECT_EQ(MainUIPage::existing(), page);
    EXPECT_NE(page->getMsgBox(), nullptr);
    EXPECT_EQ(page->getMsgBox()->getParent(), page->getLeftDownNode());
    ASSERT_NE(page->getDynamicMenu(), nullptr);
    EXPECT_EQ(DynamicMenu::openedView, page->getDynamicMenu());
    EXPECT_TRUE(page->getDynamicMenu()->getPosition().equals(CCPoint(960, 350)));
    EXPECT_NE(page->getTeamTaskBar(), nullptr);
    EXPECT_TRUE(page->getIsFuncListOpen());
    EXPECT_TRUE(page->getIsTeamTaskOpen());
    EXPECT_FALSE(page->ccTouchBegan(nullptr, nullptr)) << "the HUD never takes a touch itself";
    expectLogLines();  // the main menu's layout is not part of this fixture
}

TEST_F(MainUIPageTest, NoticeFlagsMarkTheItemAndTheFunctionListButton) {
    openPage();
    page->setHUDMenuItemNoticeFlag(0, true);
    page->setHUDMenuItemNoticeFlag(13, true);
    EXPECT_EQ(page->getHUDNoticeMask(), 0u) << "types 0 and 13 are ignored";

    page->addNoticeFlagForHUDMenuItem(kHUDMenuMall);
    page->addNoticeFlagForHUDMenuItem(kHUDMenuLast);
    EXPECT_EQ(page->getHUDNoticeMask(), (1u << 5) | (1u << 11));
    EXPECT_NE(flagOf(page->getHUDMenuItem(kHUDMenuMall)), nullptr);
    EXPECT_NE(flagOf(page->getFuncListBtn()), nullptr);
    page->removeNoticeFlagForHUDMenuItem(kHUDMenuMall);
    EXPECT_NE(flagOf(page->getFuncListBtn()), nullptr) << "one bit is still set";
    page->removeNoticeFlagForHUDMenuItem(kHUDMenuLast);
    EXPECT_EQ(flagOf(page->getFuncListBtn()), nullptr) << "the last bit takes it away";
    EXPECT_FALSE(page->isHUDMenuItemHaveNoticeFlag());

    CCNode* mall = page->getHUDMenuItem(kHUDMenuMall);
    page->addOutsideLightForHUDMenuItem(kHUDMenuMall);
    page->addOutsideLightForHUDMenuItem(kHUDMenuMall);
    unsigned lights = 0;
    for (CCObject* child : mall->getChildren()->data()) lights += static_cast<CCNode*>(child)->getTag() == MainUIPage::kLightTag;
    EXPECT_EQ(lights, 1u);
    page->removeOutsideLightForHUDMenuItem(kHUDMenuMall);
    EXPECT_EQ(mall->getChildByTag(MainUIPage::kLightTag), nullptr);
    EXPECT_NE(page->getHUDMenuItem(kHUDMenuRedWelfare)->getChildByTag(MainUIPage::kLightTag), nullptr)
        << "the red welfare item turns its light from the entry on";
    expectLogLines();
}

TEST_F(MainUIPageTest, FirstRechargeStateTurnsTheRechargeImage) {
    openPage();
    auto* recharge = static_cast<CCMenuItemImage*>(page->getHUDMenuItem(kHUDMenuRecharge));
    auto* image = static_cast<CCSprite*>(recharge->getNormalImage());
    CCSpriteFrame* first = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(MainUIPage::kFirstRechargeFrame);
    CCSpriteFrame* again = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(MainUIPage::kRechargeFrame);
    EXPECT_TRUE(image->isFrameDisplayed(first)) << "no state yet: first recharge";
    page->setIconState(MainUIPage::kFirstRechargeIcon, 2);
    EXPECT_TRUE(image->isFrameDisplayed(first));
    EXPECT_EQ(page->getIconState(MainUIPage::kFirstRechargeIcon), 2);
    page->setIconState(MainUIPage::kFirstRechargeIcon, 1);
    EXPECT_TRUE(image->isFrameDisplayed(again));
    EXPECT_EQ(page->getIconState(12345), 0);
    expectLogLines();
}

TEST_F(MainUIPageTest, TheKillerSwitchWaitsForLevelForty) {
    openPage();
    UDButton* button = page->getPvpModeBtn();
    EXPECT_FALSE(button->isVisible()) << "hidden on entry";
    hero->getInfo()->setLevel(39);
    page->updatePVPMode(true);
    EXPECT_FALSE(button->isVisible());
    hero->getInfo()->setLevel(40);
    page->updatePVPMode(true);
    EXPECT_TRUE(button->isVisible());
    page->updatePVPMode(false);
    EXPECT_FALSE(button->isVisible());
    expectLogLines();
}

TEST_F(MainUIPageTest, TheDelayNoteShowsAboveOneSecond) {
    openPage();
    CCLabelBMFont* label = page->get_lblNetworkDelay();
    page->showNetworkDelay(1000);
    EXPECT_FALSE(label->isVisible());
    page->showNetworkDelay(1001);
    EXPECT_TRUE(label->isVisible());
    EXPECT_STREQ(label->getString(), "Delay 1001 ms (%s) 100%") << "only the number is put in";
    page->showNetworkDelay(20);
    EXPECT_FALSE(label->isVisible());
    expectLogLines();
}

TEST_F(MainUIPageTest, TheFunctionListOpensOnlyWhenItsMoveEnds) {
    openPage();
    CCNode* list = page->getFuncList();
    page->closeFuncList();
    EXPECT_FALSE(page->getIsFuncListOpen());
    stepFrames(20);
    EXPECT_FLOAT_EQ(list->getPositionX(), 400) << "beside the frame and the entrances";

    page->openFuncList();
    stepFrames(4);
    page->closeFuncList();
    EXPECT_GT(list->numberOfRunningActions(), 0u) << "a close while opening does nothing";
    page->openFuncList();  // restarts the move
    stepFrames(8);
    EXPECT_FALSE(page->getIsFuncListOpen());
    stepFrames(2);
    EXPECT_TRUE(page->getIsFuncListOpen());
    EXPECT_FLOAT_EQ(list->getPositionX(), MainUIPage::kFuncListOpenX);

    page->hideFunctionList(true);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(page->getFuncListBtn()->isVisible());
    expectLogLines();
}

TEST_F(MainUIPageTest, TheArenaNeedsLevelForty) {
    openPage();
    hero->getInfo()->setLevel(39);
    page->button_competition();
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    EXPECT_EQ(AlertView::Instance()->queue().front().text, "Level 40 opens the arena");
    EXPECT_EQ(root()->getChildrenCount(), 0u) << "nothing opens";
    expectLogLines();
}

TEST_F(MainUIPageTest, TheMenuButtonSlidesTheBottomBarAway) {
    openPage();
    CCNode* leftDown = page->getLeftDownNode();
    page->button_menuItems();
    EXPECT_TRUE(page->isSlidAway());
    stepFrames(20);
    EXPECT_FLOAT_EQ(leftDown->getPositionY(), -100);
    page->button_menuItems();
    EXPECT_FALSE(page->isSlidAway());
    stepFrames(20);
    EXPECT_FLOAT_EQ(leftDown->getPositionY(), 0);
    expectLogLines();
}

TEST_F(MainUIPageTest, ArenaAndNpcDialogueHideTheirParts) {
    openPage();
    page->handleNodesForCompetition(true);
    EXPECT_FALSE(page->getIsFuncListOpen());
    EXPECT_FALSE(page->getIsTeamTaskOpen());
    for (CCNode* node : {page->getFuncListBtn(), page->getMenuBtn(), page->getLeftDownNode(),
                         static_cast<CCNode*>(page->getDynamicMenu())})
        EXPECT_FALSE(node->isVisible());
    page->handleNodesForCompetition(false);
    stepFrames(12);
    EXPECT_TRUE(page->getIsFuncListOpen());
    EXPECT_TRUE(page->getIsTeamTaskOpen());
    for (CCNode* node : {page->getFuncListBtn(), page->getMenuBtn(), page->getLeftDownNode(),
                         static_cast<CCNode*>(page->getDynamicMenu())})
        EXPECT_TRUE(node->isVisible());

    page->changeNpcViewMode(true);
    EXPECT_FALSE(page->getMenuBtn()->isVisible());
    EXPECT_TRUE(page->getLeftDownNode()->isVisible()) << "the dialogue hides only the menu and the bottom";
    page->changeNpcViewMode(false);
    EXPECT_TRUE(page->getMenuBtn()->isVisible());

    // The team list shows only for a hero in a team.
    page->changeToTeamList(true);
    EXPECT_FALSE(page->getIsTeamTaskOpen());
    hero->getInfo()->setTeamMark(1);
    page->changeToTeamList(true);
    EXPECT_TRUE(page->getIsTeamTaskOpen());
    EXPECT_EQ(page->getTeamTaskBar()->getCurWinIdx(), 0);
    page->changeToTeamList(false);
    EXPECT_EQ(page->getTeamTaskBar()->getCurWinIdx(), 1);
    expectLogLines();
}

}  // namespace
