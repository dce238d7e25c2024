#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "UiFrames.h"
#include "UiWorld.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "ext/CCStandardLoaders.h"
#include "features/trade/MallView.h"
#include "features/trade/exchange/MoneyExchange.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "ui/UICenter.h"
#include "support/StringPack.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;

namespace {

// A VIP or money-exchange view as its own layout loader would make it.
class PageView : public ccbClass<PageView, CCSprite> {};
class PageViewLoader : public ccbClassLoader<PageView, PageViewLoader, cocos2d::extension::CCSpriteLoader> {};

// The page tab bars before their page's class is built: a stand-in class, layouts and tab titles of
// its own, since the shipped start-up builds every page (StoreAndArenaTest.cpp opens them).
class PageTabBarsTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        uitest::addFrame(UDTabBar::kNormalFrame, 60, 120);
        uitest::addFrame(UDTabBar::kSelectedFrame, 60, 120);
        // The mall opens with its shipped page, its segment pictures and its tab titles.
        uitest::addFrame("cm_tab_btn_normal.png", 100, 40);
        uitest::addFrame("cm_tab_btn_selected.png", 100, 40);
        for (const char* frame : {"dialog.png", "close_window.png", "common_button_normal.png"}) uitest::addFrame(frame, 40, 40);
        std::ifstream page(std::string(CLIENT_SOURCE_DIR) + "/res/ccb/consumerMall/MallPage.ccbi");
        writeFile("ccb/consumerMall/MallPage.ccbi", std::string(std::istreambuf_iterator<char>(page), {}));
        ResManager::registerCCBClass();
        writeTabTitles();
    }
    void TearDown() override {
        GameAlert::DestoryInstance();
        UICenter::DestoryInstance();
        AlertView::DestoryInstance();
        Global::DestoryInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        UiWorld::TearDown();
    }
    void writeTabTitles() {
        ASSERT_TRUE(fixtures::writeStringPack(
            resourceRoot(), "<key>vipTag</key><array><string>Privileges</string><string>Gifts</string></array>"
                            "<key>me_tag</key><array><string>Exchange</string></array>"
                            "<key>mallTab</key><array><string>Ingot</string></array>"));
    }
};

TEST_F(PageTabBarsTest, ABarOpensWithoutItsPageUntilThePageIsBuilt) {
    writeTabTitles();
    UICenter::Instance()->openWindows(23, -1);
    EXPECT_NE(dynamic_cast<MallView*>(root()->getChildByTag(MallView::kTag)), nullptr);

    struct Case {
        int type;
        int viewType;
        int tag;
        const char* className;
        const char* path;
        unsigned tabs;
        bool (*isView)(CCNode*);
    };
    // The money exchange is made by its own class; the VIP view here by the stand-in loader.
    const Case cases[] = {{24, MainUIPage::kViewTypeMoneyExchange, MainUIPage::kMoneyExchangeTag, "MoneyExchange",
                           "ccb/shop/MoneyExchange.ccbi", 1,
                           [](CCNode* view) { return dynamic_cast<MoneyExchange*>(view) != nullptr; }},
                          {25, MainUIPage::kViewTypeVip, MainUIPage::kVipTag, "VIPView", "ccb/ccb/VIPView.ccbi", 2,
                           [](CCNode* view) { return dynamic_cast<PageView*>(view) != nullptr; }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // Before its window is built the bar opens without a view.
        UICenter::Instance()->openWindows(c.type, -1);
        EXPECT_EQ(root()->getChildByTag(MallView::kTag), nullptr) << "opening closes the open windows first";
        UDTabBar* bare = dynamic_cast<UDTabBar*>(root()->getChildByTag(c.tag));
        ASSERT_NE(bare, nullptr);
        EXPECT_EQ(bare->getCurNode(), nullptr);
        expectLogLines();

        writeFile(c.path, std::string("{\"format\": \"layout/1\", \"root\": {\"class\": \"") + c.className + "\"}}");
        registerLayoutClass<PageViewLoader>(c.className);
        UICenter::Instance()->openWindows(c.type, -1);
        EXPECT_EQ(hud()->getCurViewType(), c.viewType);
        UDTabBar* bar = dynamic_cast<UDTabBar*>(root()->getChildByTag(c.tag));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getDelegate(), static_cast<UDTabBarDelegate*>(hud()));
        EXPECT_EQ(bar->getTabs()->count(), c.tabs);
        EXPECT_TRUE(c.isView(bar->getCurNode()));
        EXPECT_EQ(bar->getCurTabIndex(), 0);
    }
    root()->closeViews();
    stepFrames(1);
}

}  // namespace
