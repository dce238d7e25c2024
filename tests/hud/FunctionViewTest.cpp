/*
 * Opens windows through the main menu page and the function window's grid, then checks where they
 * are attached, how the HUD gives way and what closing restores. Most tests start at
 * openViewForType and take the result from getOpenedWindow; cells are then triggered by calling
 * the grid's callback directly. A closed window lives on until the next frame, so a test may read
 * its pointer after closing it but not after stepping a frame. The social test covers tabs that
 * swap their content inside one frame.
 */
#include <gtest/gtest.h>


#include "ShippedWorld.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "entry/notice/UserSuggestions.h"
#include "features/social/MailBox.h"
#include "hud/FunctionView.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "hud/panels/SettingView.h"
#include "resources/ResManager.h"
#include "ui/MainWindow.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;

namespace {

class FunctionViewTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        if (HasFatalFailure()) return;
        menu = hud()->getMainMenuPage();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        // Windows a test left open are removed while Global still exists, and the base world goes
        // last.
        root()->removeAllChildrenWithCleanup(true);
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }

    MainMenuPage* menu = nullptr;
};

TEST_F(FunctionViewTest, TheHudMovesAwayWhileTheWindowIsOpen) {
    menu->openViewForType(kViewFunction, 0);
    auto* view = dynamic_cast<FunctionView*>(menu->getOpenedWindow());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), root());
    EXPECT_FLOAT_EQ(hud()->getPositionY(), FunctionView::kOutOfSight);
    // The HUD and the menu page get equal and opposite offsets, and closing must bring both back
    // to 0.
    EXPECT_FLOAT_EQ(menu->getPositionY(), -FunctionView::kOutOfSight);
    ASSERT_NE(view->getGrid(), nullptr);
    EXPECT_NE(view->getGrid()->getCellAtIdx(FunctionView::kGameNotice), nullptr) << "six cells";

    view->onClose(view->getFrame());
    // The view can still be read here because no frame has run since it closed.
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_FLOAT_EQ(hud()->getPositionY(), 0) << "back at once";
    EXPECT_FLOAT_EQ(menu->getPositionY(), 0);
}

TEST_F(FunctionViewTest, AWindowThatClosedItselfIsNotClosedAgain) {
    menu->openViewForType(kViewFunction, 0);
    auto* view = dynamic_cast<FunctionView*>(menu->getOpenedWindow());
    ASSERT_NE(view, nullptr);
    view->onClose(view->getFrame());
    stepFrames(1);  // the closed window's last reference goes with the frame
    EXPECT_EQ(menu->getOpenedWindow(), nullptr);
    // The window is already gone, so hiding the page must reset the view type without touching the
    // old pointer.
    menu->hideMenuPage();
    EXPECT_EQ(menu->getViewType(), kViewNone);

    // An open window is closed by the menu.
    menu->openViewForType(kViewFunction, 0);
    view = dynamic_cast<FunctionView*>(menu->getOpenedWindow());
    ASSERT_NE(view, nullptr);
    menu->hideMenuPage();
    // This time the menu does the closing. The parent is checked before the frame step below,
    // while the window still exists.
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(menu->getOpenedWindow(), nullptr);
    stepFrames(1);
}

TEST_F(FunctionViewTest, TheSettingsCellOpensTheSettingsWindowShaded) {
    menu->openViewForType(kViewFunction, 0);
    auto* view = dynamic_cast<FunctionView*>(menu->getOpenedWindow());
    ASSERT_NE(view, nullptr);
    UDPageCell* cell = view->getGrid()->getCellAtIdx(FunctionView::kSettings);
    ASSERT_NE(cell, nullptr);
    // Calls the grid's touch callback with the cell, as a tap would, so no touch coordinates are
    // involved.
    view->vGridCellTouched(view->getGrid(), cell);
    ASSERT_NE(SettingView::openedView, nullptr) << "the settings window opens from its cell";
    EXPECT_EQ(SettingView::openedView->getParent(), root());
    EXPECT_NE(root()->getShaderLayer(), nullptr) << "opened with shading";
    root()->closeViews();
    EXPECT_EQ(SettingView::openedView, nullptr);
}

TEST_F(FunctionViewTest, TheSuggestionsCellOpensTheFeedbackFormShadedAtTheCentre) {
    menu->openViewForType(kViewFunction, 0);
    auto* view = dynamic_cast<FunctionView*>(menu->getOpenedWindow());
    ASSERT_NE(view, nullptr);
    view->vGridCellTouched(view->getGrid(), view->getGrid()->getCellAtIdx(FunctionView::kSuggestions));
    UserSuggestions* form = nullptr;
    CCArray* windows = root()->getChildren();
    // The form is found by its type among the root's children. The loop stops at the first match
    // and copes with a root that has no child array.
    for (unsigned i = 0; windows && i < windows->count() && !form; ++i) form = dynamic_cast<UserSuggestions*>(windows->objectAtIndex(i));
    ASSERT_NE(form, nullptr) << "the form opens from its cell";
    // 480 and 320 are half of a 960 by 640 stage.
    EXPECT_FLOAT_EQ(form->getPositionX(), 480);
    EXPECT_FLOAT_EQ(form->getPositionY(), 320);
    EXPECT_NE(root()->getShaderLayer(), nullptr) << "opened with shading";
    root()->closeViews();
}

TEST_F(FunctionViewTest, MoneyExchangeOpensOnce) {
    // The window is built and attached without the menu page, so the menu has no opened window to
    // track here.
    FunctionView* view = FunctionView::create();
    root()->addChild(view, 1);
    view->cellAction(FunctionView::kMoneyExchange);
    auto* bar = dynamic_cast<UDTabBar*>(root()->getChildByTag(FunctionView::kMoneyExchangeTag));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getDelegate(), static_cast<UDTabBarDelegate*>(hud()));
    EXPECT_EQ(hud()->getCurViewType(), MainUIPage::kViewTypeMoneyExchange);
    // The tag lookup would find the first exchange even if a second one were added, so the number
    // of children is compared instead.
    const unsigned windows = root()->getChildrenCount();
    view->cellAction(FunctionView::kMoneyExchange);
    EXPECT_EQ(root()->getChildrenCount(), windows) << "an open exchange is not opened again";
}

TEST_F(FunctionViewTest, SocialTabsShareOneFrame) {
    menu->openViewForType(kViewSocial, 0);
    // For the social view the opened window is the tab bar. The frame is the bar's current node,
    // and each tab's content sits in that frame under one shared tag.
    auto* bar = dynamic_cast<UDTabBar*>(menu->getOpenedWindow());
    ASSERT_NE(bar, nullptr);
    auto* frame = dynamic_cast<MainWindow*>(bar->getCurNode());
    ASSERT_NE(frame, nullptr);
    CCNode* friends = frame->getChildByTag(MainMenuPage::kSocialContentTag);
    EXPECT_NE(friends, nullptr) << "the first tab's friend list sits in the frame";
    // Shows that the mailbox is not there yet, so finding it after tab 2 is selected proves the
    // content was swapped.
    EXPECT_EQ(dynamic_cast<MailBox*>(friends), nullptr);

    // A null result means the bar gets no new node: the page changes the content inside the frame
    // already showing.
    EXPECT_EQ(menu->tabBarSelectAtIndex(bar, 2), nullptr) << "the open frame is reused";
    EXPECT_NE(dynamic_cast<MailBox*>(frame->getChildByTag(MainMenuPage::kSocialContentTag)), nullptr);
    // For this tab just the reuse of the frame is checked, not what it shows.
    EXPECT_EQ(menu->tabBarSelectAtIndex(bar, 4), nullptr);
}

}  // namespace
