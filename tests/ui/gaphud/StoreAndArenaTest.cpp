/*
 * Checks which window comes up for a window type number, for an answered shopping prompt and for
 * an alert with a countdown. The fixture first fills the resource root with a page layout, packed
 * tab titles and plain sprite frames; a test then drives UICenter, GameAlert or AlertView and
 * looks for the outcome among root()'s children. Finding a child by tag and then casting it checks
 * both that something stands there and that it has the right class. The managers are shared
 * singletons, so they are destroyed after each test to keep open windows and queued alerts from
 * reaching the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "NpkWriter.h"
#include "UiWorld.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "ext/CCStandardLoaders.h"
#include "features/gangs/LJ_ArenaJoin.h"
#include "features/trade/MallView.h"
#include "features/trade/exchange/MoneyExchange.h"
#include "gfx/CCSpriteFrame.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTexture2D.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "ui/buttons/ButtonsTestSupport.h"
#include "ui/AlertView.h"
#include "ui/UICenter.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/UDTabBar.h"
#include "world/MiniMap.h"

USING_NS_CC;

namespace {

void addFrame(const char* name, int width, int height) {
    // Four bytes per RGBA pixel, all 255, so the picture is opaque white; a 60 by 120 frame takes
    // 28,800 bytes.
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 255);
    auto* texture = new CCTexture2D();
    texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, width, height, CCSize(width, height));
    // The sprite frame created below holds its own reference, so the one from new can go to the
    // autorelease pool.
    texture->autorelease();
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, width, height)), name);
}

// A VIP or money-exchange view as its own layout loader would make it.
class PageView : public ccbClass<PageView, CCSprite> {};
class PageViewLoader : public ccbClassLoader<PageView, PageViewLoader, cocos2d::extension::CCSpriteLoader> {};

class StoreAndArenaTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        addFrame(UDTabBar::kNormalFrame, 60, 120);
        addFrame(UDTabBar::kSelectedFrame, 60, 120);
        // The mall opens with its shipped page, its segment pictures and its tab titles.
        addFrame("cm_tab_btn_normal.png", 100, 40);
        addFrame("cm_tab_btn_selected.png", 100, 40);
        for (const char* frame : {"dialog.png", "close_window.png", "common_button_normal.png"}) addFrame(frame, 40, 40);
        // A failed assertion here ends SetUp at once; googletest then skips the test body but
        // still runs TearDown.
        ASSERT_TRUE(buttonstest::writeFont(resourceRoot(), "font/font_label.fnt")) << "the page's money labels";
        std::ifstream page(std::string(CLIENT_SOURCE_DIR) + "/res/ccb/consumerMall/MallPage.ccbi");
        // Stream-buffer iterators copy the page byte for byte, where formatted reading would drop
        // whitespace.
        writeFile("ccb/consumerMall/MallPage.ccbi", std::string(std::istreambuf_iterator<char>(page), {}));
        ResManager::registerCCBClass();
        writeTabTitles();
    }
    // The base goes last, mirroring SetUp, so the managers are destroyed while the world they were
    // used in still stands.
    void TearDown() override {
        GameAlert::DestoryInstance();
        UICenter::DestoryInstance();
        AlertView::DestoryInstance();
        Global::DestoryInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        UiWorld::TearDown();
    }
    // Writes the titles as a plist and packs its folder into data/config.cmd. The array lengths
    // matter: two titles under vipTag and one under me_tag match the tab counts expected of the
    // page bars. An assertion failing in here leaves only this helper, not its caller.
    void writeTabTitles() {
        const std::filesystem::path pack = std::filesystem::path(resourceRoot()) / "pack";
        // Existing folders are no error, which lets a test call this again after SetUp has.
        std::filesystem::create_directories(pack);
        // The unnamed stream closes at the end of the statement, so the plist is complete on disk
        // before its folder is packed.
        std::ofstream(pack / "Strings.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>vipTag</key><array><string>Privileges</string><string>Gifts</string></array>"
               "<key>me_tag</key><array><string>Exchange</string></array>"
               "<key>mallTab</key><array><string>Ingot</string></array></dict></plist>\n";
        std::filesystem::create_directories(std::filesystem::path(resourceRoot()) / "data");
        // The path is joined as plain text, so resourceRoot() has to end with a slash.
        ASSERT_TRUE(fixtures::packFolder(pack.string(), resourceRoot() + "data/config.cmd", 27, 0x1010));
    }
    // The front box's answer, once it is on screen.
    void answerFront(int button) {
        // This step gives the queued alert a frame to put up its box; the one after the answer
        // lets its effects happen.
        stepFrames(1);
        ASSERT_NE(AlertView::Instance()->getBox(), nullptr);
        AlertView::Instance()->alert_view_sprite_callback(button);
        stepFrames(1);
    }
};

// Button 1 is cancel and button 0 is confirm. The question is asked afresh for each answer, and
// the mall may appear only after the second.
TEST_F(StoreAndArenaTest, ShoppingGuideOpensTheMallOnlyOnConfirm) {
    GameAlert::Instance()->shoppingGuide("Buy a key first?");
    // Asserted, not just expected, because front() on an empty queue is undefined.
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

// Type 23 opens the mall, 24 and 25 the page tab bars. Each bar is opened twice: first with no
// layout file, when it must still come up but hold no view, then with the layout written and its
// class registered, when it must show that view on tab 0.
TEST_F(StoreAndArenaTest, WindowTypesOfTheMallAndThePageTabBars) {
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
        // In the first round the mall from type 23 was still open, so its absence proves the
        // closing; in the second it is already gone.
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
        // The cast selects the page's delegate base, whose address can differ from that of the
        // page object itself.
        EXPECT_EQ(bar->getDelegate(), static_cast<UDTabBarDelegate*>(hud()));
        EXPECT_EQ(bar->getTabs()->count(), c.tabs);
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
    // Clears the alert so that it is not still waiting when the map opens.
    AlertView::Instance()->closeViewAndClearAllData();

    std::ifstream world(std::string(CLIENT_SOURCE_DIR) + "/res/ccb/ccb/WorldMap.ccbi");
    writeFile("ccb/ccb/WorldMap.ccbi", std::string(std::istreambuf_iterator<char>(world), {}));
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

// The test holds no reference to the list, so after the removal it looks only at m_instance and
// never through the old pointer.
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
    // The second argument is the countdown. No frame is stepped before the check, so the list has
    // to go inside show itself.
    AlertView::Instance()->show(timed, 5);
    EXPECT_EQ(LJ_ArenaJoin::m_instance, nullptr) << "removed and gone";
    AlertView::Instance()->closeViewAndClearAllData();
    stepFrames(1);
}

}  // namespace
