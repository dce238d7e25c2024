#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "core/CCArray.h"
#include "features/activities/vip/VIPView.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "features/gangs/LJ_ArenaJoin.h"
#include "features/trade/MallView.h"
#include "features/trade/exchange/MoneyExchange.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "ui/UICenter.h"
#include "ui/widgets/UDTabBar.h"
#include "world/MiniMap.h"

USING_NS_CC;

namespace {

// The mall, the money exchange, the VIP view and the arena list over the shipped program: its
// pages, tab titles, art and layouts (PageTabBarsTest.cpp shows a bar before its page is built).
class StoreAndArenaTest : public uitest::ShippedWorld {
protected:
    void TearDown() override {
        GameAlert::DestoryInstance();
        UICenter::DestoryInstance();
        AlertView::DestoryInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    // The front box's answer, once it is on screen.
    void answerFront(int button) {
        stepFrames(1);
        ASSERT_NE(AlertView::Instance()->getBox(), nullptr);
        AlertView::Instance()->alert_view_sprite_callback(button);
        stepFrames(1);
    }
};

TEST_F(StoreAndArenaTest, ShoppingGuideOpensTheMallOnlyOnConfirm) {
    GameAlert::Instance()->shoppingGuide("Buy a key first?");
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u);
    const AlertMsg& msg = AlertView::Instance()->queue().front();
    EXPECT_EQ(msg.text, "Buy a key first?");
    EXPECT_TRUE(msg.hasCancel);
    EXPECT_EQ(msg.notification, GameAlert::kShoppingNotification);

    answerFront(1);
    EXPECT_EQ(root()->getChildByTag(MallView::kTag), nullptr) << "cancel opens nothing";

    GameAlert::Instance()->shoppingGuide("Buy a key first?");
    answerFront(0);
    EXPECT_NE(dynamic_cast<MallView*>(root()->getChildByTag(MallView::kTag)), nullptr);
    root()->closeViews();
    stepFrames(1);
}

TEST_F(StoreAndArenaTest, WindowTypesOfTheMallAndThePageTabBars) {
    UICenter::Instance()->openWindows(23, -1);
    EXPECT_NE(dynamic_cast<MallView*>(root()->getChildByTag(MallView::kTag)), nullptr);

    struct Case {
        int type;
        int viewType;
        int tag;
        const char* titlesKey;
        bool (*isView)(CCNode*);
    };
    const Case cases[] = {{24, MainUIPage::kViewTypeMoneyExchange, MainUIPage::kMoneyExchangeTag, "me_tag",
                           [](CCNode* view) { return dynamic_cast<MoneyExchange*>(view) != nullptr; }},
                          {25, MainUIPage::kViewTypeVip, MainUIPage::kVipTag, "vipTag",
                           [](CCNode* view) { return dynamic_cast<VIPView*>(view) != nullptr; }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titlesKey);
        UICenter::Instance()->openWindows(c.type, -1);
        EXPECT_EQ(root()->getChildByTag(MallView::kTag), nullptr) << "opening closes the open windows first";
        EXPECT_EQ(hud()->getCurViewType(), c.viewType);
        UDTabBar* bar = dynamic_cast<UDTabBar*>(root()->getChildByTag(c.tag));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getDelegate(), static_cast<UDTabBarDelegate*>(hud()));
        CCArray* titles = Strings::shared()->strArrayForKey(c.titlesKey);
        ASSERT_NE(titles, nullptr) << "the shipped table names the tabs";
        EXPECT_EQ(bar->getTabs()->count(), titles->count());
        EXPECT_TRUE(c.isView(bar->getCurNode()));
        EXPECT_EQ(bar->getCurTabIndex(), 0);
    }
    root()->closeViews();
    stepFrames(1);
}

// The window message's types that stand for the main page's buttons and the minimap.
TEST_F(StoreAndArenaTest, WindowTypesOfTheMainPagesButtonsAndTheMinimap) {
    UICenter::Instance()->openWindows(29, -1);
    EXPECT_NE(dynamic_cast<MallView*>(root()->getChildByTag(MallView::kTag)), nullptr) << "the store button's mall";

    UICenter::Instance()->openWindows(30, -1);
    EXPECT_EQ(root()->getChildByTag(MallView::kTag), nullptr);
    ASSERT_EQ(AlertView::Instance()->queue().size(), 1u) << "a hero below the competition level is told so";
    AlertView::Instance()->closeViewAndClearAllData();

    UICenter::Instance()->openWindows(26, -1);
    MiniMap* map = nullptr;
    for (CCObject* child : root()->getChildren()->data()) {
        if (auto* found = dynamic_cast<MiniMap*>(child)) map = found;
    }
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getSelectedTag(), MiniMap::kWorldTab);
    root()->closeViews();
    stepFrames(1);
}

TEST_F(StoreAndArenaTest, ACountdownAlertTakesTheArenaListAway) {
    LJ_ArenaJoin* list = LJ_ArenaJoin::create();
    root()->addChild(list, 1);
    EXPECT_EQ(LJ_ArenaJoin::m_instance, list);

    AlertView::Instance()->show("Plain question");
    stepFrames(1);
    EXPECT_EQ(LJ_ArenaJoin::m_instance, list) << "an alert without a countdown leaves it";
    AlertView::Instance()->closeViewAndClearAllData();

    AlertMsg timed;
    timed.text = "Enter the battlefield?";
    AlertView::Instance()->show(timed, 5);
    EXPECT_EQ(LJ_ArenaJoin::m_instance, nullptr) << "removed and gone";
    AlertView::Instance()->closeViewAndClearAllData();
    stepFrames(1);
}

}  // namespace
