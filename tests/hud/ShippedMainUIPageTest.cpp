// The HUD page as the program ships it: the shipped main page and menu row bind every member, nest
// the heads from their own layouts, and the experience bar follows the hero.
#include <gtest/gtest.h>

#include "ShippedWorld.h"
#include "core/CCNotificationCenter.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "hud/panels/RoleInfo.h"
#include "hud/panels/TargetInfo.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/Hero.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCMenu.h"
#include "gfx/CCSprite.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/StrokeLabel.h"
#include "ui/widgets/UDButton.h"

// Takes the HUD built from the shipped layouts and walks its accessors to see that no member was
// left unbound. The fixture makes the hero before the test body runs, because the last part writes
// experience into the hero's record. That record is then announced through the notification
// centre, and the page has to read it again and turn it into a bar ratio.
USING_NS_CC;

namespace {

class ShippedMainUIPageTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here. TearDown still runs after an early return, so clearInstance can be
        // reached with no hero made.
        if (HasFatalFailure()) return;
        hero = Hero::makeInstance();
    }
    void TearDown() override {
        Hero::clearInstance();
        ShippedWorld::TearDown();
    }
    Hero* hero = nullptr;
};

// The shipped layouts give the HUD and its menu row every member they bind.
TEST_F(ShippedMainUIPageTest, TheShippedLayoutsBindEveryMember) {
    MainUIPage* page = hud();
    ASSERT_NE(page, nullptr);
    // A braced list in a range-for must deduce one element type, so members of other pointer types
    // are cast to CCNode*.
    for (CCNode* member : {page->getHeroInfo(), page->getTargetInfo(), static_cast<CCNode*>(page->getExpBar()),
                           page->getLeftUpNode(), page->getLeftDownNode(), page->getRightUpNode(),
                           page->getRightDownNode(), page->getDownCenterNode(), page->getDownNode(),
                           static_cast<CCNode*>(page->getPvpModeBtn()), static_cast<CCNode*>(page->getChallengeBtn()),
                           static_cast<CCNode*>(page->getMapNameLabel()), static_cast<CCNode*>(page->get_lblNetworkDelay()),
                           page->getMenuBtn(), page->getFuncListBtn(), page->getFuncList(), page->getTeamTaskBtn(),
                           page->getNewItemPosition(), static_cast<CCNode*>(page->getUnityEnteranceMenu()),
                           page->getUnityEnteranceNode(), static_cast<CCNode*>(page->getInstanceTips()),
                           static_cast<CCNode*>(page->getInstanceTipsBgd())})
        EXPECT_NE(member, nullptr);
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(page->getInstanceLabel(i), nullptr);
        EXPECT_FALSE(page->getInstanceLabel(i)->isVisible()) << "the instance panel starts hidden";
    }
    EXPECT_FALSE(page->getTargetInfo()->isVisible());
    EXPECT_NE(dynamic_cast<RoleInfo*>(page->getHeroInfo()), nullptr) << "nested from its own layout";
    EXPECT_NE(dynamic_cast<TargetInfo*>(page->getTargetInfo()), nullptr);
    for (int type : {kHUDMenuWelfareNotice, kHUDMenuDailyActivity, kHUDMenuRedWelfare, kHUDMenuMall, kHUDMenuVipWelfare,
                     kHUDMenuRecharge, kHUDMenuActivity})
        EXPECT_NE(page->getHUDMenuItem(type), nullptr) << type;
    MainMenuPage* menu = page->getMainMenuPage();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->getMenu(), nullptr);
    // The bound is inclusive: the item for kLastFunctionBit itself must exist too.
    for (int view = 0; view <= MainMenuPage::kLastFunctionBit; ++view) EXPECT_NE(menu->getItemByType(view), nullptr);
    EXPECT_EQ(MainMenuPage::openedView, menu);

    // The experience bar follows "canUpgrade"; no next level means an empty bar.
    hero->getInfo()->setExp(250);
    // 250 of 1000 gives the ratio 0.25. The experience stays at 250 for the second announcement,
    // so the 0 expected there comes from the next-level value alone and not from an empty record.
    hero->getInfo()->setNextLevelExp(1000);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(MainUIPage::kCanUpgrade, nullptr);
    EXPECT_FLOAT_EQ(page->getExpBar()->getRatio(), 0.25f);
    hero->getInfo()->setNextLevelExp(0);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(MainUIPage::kCanUpgrade, nullptr);
    EXPECT_FLOAT_EQ(page->getExpBar()->getRatio(), 0);
}


}  // namespace
