// Windows of the main menu as a fresh start of the shipped program opens them: the launch's own
// installers, the shipped res/ and the demo world's files, nothing registered or written here.
#include <gtest/gtest.h>

#include "ShippedWorld.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "hud/FunctionView.h"
#include "hud/MainMenuPage.h"
#include "ui/MainWindow.h"

USING_NS_CC;
USING_NS_CC_EXT;

class StartUpWindowsTest : public uitest::ShippedWorld {
protected:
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
