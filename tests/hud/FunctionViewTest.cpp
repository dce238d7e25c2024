#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "HudFrames.h"
#include "LayoutBuilder.h"
#include "NpkWriter.h"
#include "UiWorld.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "entry/notice/UserSuggestions.h"
#include "hud/FunctionView.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "hud/panels/SettingView.h"
#include "resources/ResManager.h"
#include "ui/MainWindow.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;

namespace {

// A window of another folder as its own layout loader makes it.
class ContentView : public ccbClass<ContentView, CCNode> {};
class ContentViewLoader : public ccbClassLoader<ContentView, ContentViewLoader, cocos2d::extension::CCNodeLoader> {};

class FunctionViewTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        for (const char* frame : {UDTabBar::kNormalFrame, UDTabBar::kSelectedFrame}) hudtest::addFrame(frame, 60, 120);
        hudtest::addFrame("textbox_blue.png", 60, 60);
        hudtest::addFrame("gongneng_icon_bg.png", 148, 152);
        registerLayoutClass<MainWindowLoader>("MainWindow");
        writeFile("ccb/ccb/MainWindow.ccbi", LayoutBuilder(LayoutNode("MainWindow").contentSize(860, 560)).text());
        const std::filesystem::path pack = std::filesystem::path(resourceRoot()) / "pack";
        std::filesystem::create_directories(pack);
        std::ofstream(pack / "Strings.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>me_tag</key><array><string>Exchange</string></array>"
               "<key>socialTab</key><array><string>Friends</string><string>Around</string><string>Mail</string>"
               "<string>Black list</string></array>"
               "<key>player_panel</key><array><string>Friends</string><string>Black list</string></array>"
               "<key>mail</key><string>Mail</string><key>function</key><string>Functions</string></dict></plist>\n";
        std::filesystem::create_directories(std::filesystem::path(resourceRoot()) / "data");
        ASSERT_TRUE(fixtures::packFolder(pack.string(), resourceRoot() + "data/config.cmd", 27, 0x1010));
        menu = MainMenuPage::create();
        hud()->addChild(menu);
    }
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        menu->removeFromParentAndCleanup(true);
        Global::DestoryInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        UiWorld::TearDown();
    }

    MainMenuPage* menu = nullptr;
};

TEST_F(FunctionViewTest, TheHudMovesAwayWhileTheWindowIsOpen) {
    menu->openViewForType(kViewFunction, 0);
    auto* view = dynamic_cast<FunctionView*>(menu->getOpenedWindow());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), root());
    EXPECT_FLOAT_EQ(hud()->getPositionY(), FunctionView::kOutOfSight);
    EXPECT_FLOAT_EQ(menu->getPositionY(), -FunctionView::kOutOfSight);
    ASSERT_NE(view->getGrid(), nullptr);
    EXPECT_NE(view->getGrid()->getCellAtIdx(FunctionView::kGameNotice), nullptr) << "six cells";

    view->onClose(view->getFrame());
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_FLOAT_EQ(hud()->getPositionY(), 0) << "back at once";
    EXPECT_FLOAT_EQ(menu->getPositionY(), 0);
    expectLogLines();
}

TEST_F(FunctionViewTest, AWindowThatClosedItselfIsNotClosedAgain) {
    menu->openViewForType(kViewFunction, 0);
    auto* view = dynamic_cast<FunctionView*>(menu->getOpenedWindow());
    ASSERT_NE(view, nullptr);
    view->onClose(view->getFrame());
    stepFrames(1);  // the closed window's last reference goes with the frame
    EXPECT_EQ(menu->getOpenedWindow(), nullptr);
    menu->hideMenuPage();
    EXPECT_EQ(menu->getViewType(), kViewNone);

    // An open window is closed by the menu.
    menu->openViewForType(kViewFunction, 0);
    view = dynamic_cast<FunctionView*>(menu->getOpenedWindow());
    ASSERT_NE(view, nullptr);
    menu->hideMenuPage();
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(menu->getOpenedWindow(), nullptr);
    stepFrames(1);
    expectLogLines();
}

TEST_F(FunctionViewTest, TheSettingsCellOpensTheSettingsWindowShaded) {
    menu->openViewForType(kViewFunction, 0);
    auto* view = dynamic_cast<FunctionView*>(menu->getOpenedWindow());
    ASSERT_NE(view, nullptr);
    UDPageCell* cell = view->getGrid()->getCellAtIdx(FunctionView::kSettings);
    ASSERT_NE(cell, nullptr);
    view->vGridCellTouched(view->getGrid(), cell);
    ASSERT_NE(SettingView::openedView, nullptr) << "the settings window opens from its cell";
    EXPECT_EQ(SettingView::openedView->getParent(), root());
    EXPECT_NE(root()->getShaderLayer(), nullptr) << "opened with shading";
    root()->closeViews();
    EXPECT_EQ(SettingView::openedView, nullptr);
    expectLogLines();  // the settings page's layout is not in this test's resources
}

TEST_F(FunctionViewTest, TheSuggestionsCellOpensTheFeedbackFormShadedAtTheCentre) {
    std::ifstream shipped(std::string(CLIENT_SOURCE_DIR) + "/res/ccb/ccb/UserSuggestions.ccbi", std::ios::binary);
    writeFile("ccb/ccb/UserSuggestions.ccbi", std::string(std::istreambuf_iterator<char>(shipped), {}));
    ResManager::registerCCBClass();  // the widget classes, as the game registers them at start-up
    menu->openViewForType(kViewFunction, 0);
    auto* view = dynamic_cast<FunctionView*>(menu->getOpenedWindow());
    ASSERT_NE(view, nullptr);
    view->vGridCellTouched(view->getGrid(), view->getGrid()->getCellAtIdx(FunctionView::kSuggestions));
    UserSuggestions* form = nullptr;
    CCArray* windows = root()->getChildren();
    for (unsigned i = 0; windows && i < windows->count() && !form; ++i) form = dynamic_cast<UserSuggestions*>(windows->objectAtIndex(i));
    ASSERT_NE(form, nullptr) << "the form opens from its cell";
    EXPECT_FLOAT_EQ(form->getPositionX(), 480);
    EXPECT_FLOAT_EQ(form->getPositionY(), 320);
    EXPECT_NE(root()->getShaderLayer(), nullptr) << "opened with shading";
    root()->closeViews();
    expectLogLines();
}

TEST_F(FunctionViewTest, MoneyExchangeOpensOnce) {
    FunctionView* view = FunctionView::create();
    root()->addChild(view, 1);
    view->cellAction(FunctionView::kMoneyExchange);
    auto* bar = dynamic_cast<UDTabBar*>(root()->getChildByTag(FunctionView::kMoneyExchangeTag));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getDelegate(), static_cast<UDTabBarDelegate*>(hud()));
    EXPECT_EQ(hud()->getCurViewType(), MainUIPage::kViewTypeMoneyExchange);
    const unsigned windows = root()->getChildrenCount();
    view->cellAction(FunctionView::kMoneyExchange);
    EXPECT_EQ(root()->getChildrenCount(), windows) << "an open exchange is not opened again";
    expectLogLines();
}

TEST_F(FunctionViewTest, SocialTabsShareOneFrame) {
    registerLayoutClass<ContentViewLoader>("MailBox");
    writeFile("ccb/mail/MailBox.ccbi", LayoutBuilder(LayoutNode("MailBox")).text());
    menu->openViewForType(kViewSocial, 0);
    auto* bar = dynamic_cast<UDTabBar*>(menu->getOpenedWindow());
    ASSERT_NE(bar, nullptr);
    auto* frame = dynamic_cast<MainWindow*>(bar->getCurNode());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getChildByTag(MainMenuPage::kSocialContentTag), nullptr) << "the friend list is not built yet";

    EXPECT_EQ(menu->tabBarSelectAtIndex(bar, 2), nullptr) << "the open frame is reused";
    EXPECT_NE(dynamic_cast<ContentView*>(frame->getChildByTag(MainMenuPage::kSocialContentTag)), nullptr);
    EXPECT_EQ(menu->tabBarSelectAtIndex(bar, 4), nullptr);
    expectLogLines();
}

}  // namespace
