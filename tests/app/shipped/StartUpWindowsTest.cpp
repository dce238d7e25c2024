// Windows of the main menu as a fresh start of the shipped program opens them: the launch's own
// installers, the shipped res/ and the demo world's files, nothing registered or written here.
#include <gtest/gtest.h>

#include "ShippedWorld.h"
#include "entry/notice/UserSuggestions.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "features/social/MailBox.h"
#include "features/trade/exchange/MoneyExchange.h"
#include "gfx/CCMenu.h"
#include "gfx/CCMenuItem.h"
#include "gfx/CCSpriteFrameCache.h"
#include "hud/FunctionView.h"
#include "hud/MainMenuPage.h"
#include "platform/PlatformUserCenter.h"
#include "ui/widgets/UDButton.h"
#include "ui/MainWindow.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;
USING_NS_CC_EXT;

class StartUpWindowsTest : public uitest::ShippedWorld {
protected:
    static constexpr int kUserCentreItemTag = 100;  // the shipped HUD layout's
    MainMenuPage* menu() { return hud()->getMainMenuPage(); }
};

TEST_F(StartUpWindowsTest, TheHudIsTheShippedPageWithItsMenu) {
    ASSERT_NE(menu(), nullptr) << "the shipped HUD layout holds the main menu";
    EXPECT_EQ(MainUIPage::existing(), hud());
    stepFrames(2);
}

// The menu's frame layout is read by the functions window, the social page, the team window's
// join-request tab and the player menu's "write mail"; only the start-up registers its class.
TEST_F(StartUpWindowsTest, TheFunctionsWindowOpensInTheMenusFrame) {
    EXPECT_NE(CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader("MainWindow"), nullptr);
    ASSERT_NE(menu(), nullptr);
    menu()->openViewForType(kViewFunction, 0);
    auto* view = dynamic_cast<FunctionView*>(menu()->getOpenedWindow());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getFrame(), nullptr) << "no MainWindow frame";
    EXPECT_EQ(view->getParent(), root());
    ASSERT_NE(view->getGrid(), nullptr);
    EXPECT_NE(view->getGrid()->getCellAtIdx(FunctionView::kGameNotice), nullptr);
    stepFrames(2);
    EXPECT_NE(drawn(view->getFrame()), nullptr);
    view->onClose(view->getFrame());
    EXPECT_EQ(view->getParent(), nullptr);
}

// Each cell of the functions page shows its icon from the page's own sheet and opens its window
// from the shipped files: the money exchange in its tab bar, the social window on the mail tab,
// the feedback form. (Settings is made, not read; the role choice leaves the world; the notice
// opens on the server's answer: the window tour shows those.)
TEST_F(StartUpWindowsTest, TheFunctionsCellsShowTheirIconsAndOpenTheirWindows) {
    ASSERT_NE(menu(), nullptr);
    auto open = [&] {
        menu()->openViewForType(kViewFunction, 0);
        auto* view = dynamic_cast<FunctionView*>(menu()->getOpenedWindow());
        return view && view->getGrid() ? view : nullptr;
    };
    FunctionView* view = open();
    ASSERT_NE(view, nullptr);
    const char* icons[FunctionView::kCellCount] = {"gongneng_icon_04.png", "gongneng_icon_01.png", "gongneng_icon_02.png",
                                                   "gongneng_icon_06.png", "gongneng_icon_05.png", "gongneng_icon_07.png"};
    for (int i = 0; i < FunctionView::kCellCount; ++i) {
        UDPageCell* cell = view->getGrid()->getCellAtIdx(i);
        ASSERT_NE(cell, nullptr) << "cell " << i;
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(icons[i]);
        ASSERT_NE(frame, nullptr) << icons[i] << " is not shipped";
        bool shown = false;
        CCArray* children = cell->getChildren();
        for (unsigned k = 0; children && k < children->count() && !shown; ++k) {
            auto* icon = dynamic_cast<CCSprite*>(children->objectAtIndex(k));
            shown = icon && icon->isFrameDisplayed(frame);
        }
        EXPECT_TRUE(shown) << "cell " << i << " shows " << icons[i];
    }

    view->vGridCellTouched(view->getGrid(), view->getGrid()->getCellAtIdx(FunctionView::kMoneyExchange));
    stepFrames(2);
    auto* bar = dynamic_cast<UDTabBar*>(root()->getChildByTag(FunctionView::kMoneyExchangeTag));
    ASSERT_NE(bar, nullptr) << "the exchange's tab bar over \"me_tag\"";
    EXPECT_NE(MoneyExchange::openedView, nullptr);
    EXPECT_EQ(bar->getCurNode(), MoneyExchange::openedView);
    root()->closeViews();
    stepFrames(1);

    view = open();
    ASSERT_NE(view, nullptr);
    view->vGridCellTouched(view->getGrid(), view->getGrid()->getCellAtIdx(FunctionView::kMail));
    stepFrames(2);
    ASSERT_NE(MailBox::openedView, nullptr) << "the social window opens on its mail tab";
    auto* frame = dynamic_cast<MainWindow*>(MailBox::openedView->getParent());
    ASSERT_NE(frame, nullptr) << "in the menu's frame";
    EXPECT_EQ(frame->getChildByTag(MainMenuPage::kSocialContentTag), MailBox::openedView);
    menu()->hideMenuPage();
    stepFrames(1);

    view = open();
    ASSERT_NE(view, nullptr);
    view->vGridCellTouched(view->getGrid(), view->getGrid()->getCellAtIdx(FunctionView::kSuggestions));
    stepFrames(2);
    UserSuggestions* form = nullptr;
    CCArray* windows = root()->getChildren();
    for (unsigned i = 0; windows && i < windows->count() && !form; ++i) form = dynamic_cast<UserSuggestions*>(windows->objectAtIndex(i));
    ASSERT_NE(form, nullptr) << "the feedback form opens from its cell";
    EXPECT_NE(drawn(form), nullptr);
    root()->closeViews();
    menu()->hideMenuPage();
    stepFrames(1);
}

// The HUD's row of items draws each item's picture from the preloaded HUD sheet, and its user-centre
// item, which has no behaviour of the HUD's own, brings up the platform's popup with its art.
TEST_F(StartUpWindowsTest, TheHudsItemsDrawAndTheUserCentreItemBringsUpThePopup) {
    CCMenu* row = hud()->getMenuOnTop();
    ASSERT_NE(row, nullptr);
    stepFrames(2);
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 11}) {
        auto* item = dynamic_cast<CCMenuItemImage*>(hud()->getHUDMenuItem(type));
        ASSERT_NE(item, nullptr) << type;
        ASSERT_NE(item->getNormalImage(), nullptr) << "item " << type << " has no picture";
        EXPECT_NE(drawn(item->getNormalImage()), nullptr) << type;
    }
    auto* centre = dynamic_cast<CCMenuItemImage*>(row->getChildByTag(kUserCentreItemTag));
    ASSERT_NE(centre, nullptr);
    ASSERT_EQ(PlatformUserCenter::existing(), nullptr);
    centre->activate();
    PlatformUserCenter* popup = PlatformUserCenter::existing();
    ASSERT_NE(popup, nullptr) << "the item opens the popup";
    EXPECT_EQ(popup->getParent(), root());
    stepFrames(2);
    EXPECT_NE(drawn(popup), nullptr) << "the popup's panel art";
    EXPECT_NE(drawn(popup->getCenter()), nullptr);
    const unsigned int windows = root()->getChildrenCount();
    centre->activate();
    EXPECT_EQ(root()->getChildrenCount(), windows) << "a second tap while it is open adds none";
    popup->ExitUI();
    stepFrames(1);
    EXPECT_EQ(PlatformUserCenter::existing(), nullptr);
}
