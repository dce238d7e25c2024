#include <gtest/gtest.h>

#include <vector>

#include "support/ConnectedServer.h"
#include "ShippedWorld.h"
#include "WireCodec.h"
#include "startup/GameNetworkEvents.h"
#include "app/Global.h"
#include "app/Strings.h"
#include "features/gangs/GangDynamicMenuManager.h"
#include "hud/MainUIPage.h"
#include "net/MessageUpdate.h"
#include "net/NetSock.h"
#include "net/NetworkLogic.h"
#include "net/messages/RechargeVipMessages.h"
#include "resources/ResManager.h"
#include "ui/AlertView.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace {

DynamicMenuFunction function(int32_t id, const char* icon, int16_t x, int16_t y) {
    DynamicMenuFunction f;
    f.functionId = id;
    f.name = icon;
    f.value1 = x;
    f.value2 = y;
    return f;
}

// The server's gang menu buttons on the shipped HUD, drawn with the shipped art: the default icon
// (40 wide) and an icon the server names (here "tips_button_normal.png", 100 wide).
class GangDynamicMenuTest : public uitest::ShippedWorld {
protected:
    void TearDown() override {
        NetworkEvents::install(nullptr);
        NetworkLogic::shutdown();
        GangDynamicMenuManager::DestoryInstance();
        AlertView::DestoryInstance();
        Global::DestoryInstance();
        ShippedWorld::TearDown();
    }
    GangDynamicMenuManager* manager() { return Utility::Singleton<GangDynamicMenuManager>::shared(); }
    CCNode* rightUp() { return hud()->getRightUpNode(); }
};

TEST_F(GangDynamicMenuTest, ButtonsArePlacedOnTheUpperRightAndReplacedById) {
    struct Case {
        const char* name;
        DynamicMenuFunction record;
        CCPoint position;
        float width;
    };
    const Case cases[] = {
        {"both -1 give the default place", function(1, "", -1, -1), CCPoint(-300, -30), 40},
        {"only x -1 is kept", function(2, "  tips_button_normal.png ", -1, 5), CCPoint(-1, 5), 100},
        {"a plain place", function(3, "tips_button_normal.png", -120, -40), CCPoint(-120, -40), 100},
    };
    const unsigned own = rightUp()->getChildrenCount();  // the shipped page's own buttons
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager()->addMenu(&c.record);
        GangDynamicMenu* menu = manager()->getMenuByFuncId(c.record.functionId);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getParent(), rightUp());
        EXPECT_EQ(menu->getPosition().x, c.position.x);
        EXPECT_EQ(menu->getPosition().y, c.position.y);
        EXPECT_EQ(menu->getContentSize().width, c.width);
        EXPECT_EQ(menu->getMenu()->getParent(), menu);
    }
    ASSERT_EQ(manager()->menus().size(), 3u);

    // The same id again: one button, built from the second record, at the end of the list.
    DynamicMenuFunction again = function(1, "tips_button_normal.png", 10, 20);
    manager()->addMenu(&again);
    ASSERT_EQ(manager()->menus().size(), 3u);
    EXPECT_EQ(manager()->menus().back()->getFuncId(), 1);
    EXPECT_EQ(manager()->getMenuByFuncId(1)->getPosition().x, 10);
    EXPECT_EQ(rightUp()->getChildrenCount(), own + 3u);

    // An icon nobody has builds nothing and leaves the rest alone.
    DynamicMenuFunction missing = function(9, "no_such.png", 0, 0);
    manager()->addMenu(&missing);
    EXPECT_EQ(manager()->getMenuByFuncId(9), nullptr);
    EXPECT_EQ(manager()->menus().size(), 3u);

    manager()->deleteMenu(42);  // not shown: nothing changes
    EXPECT_EQ(manager()->menus().size(), 3u);
    manager()->deleteMenu(2);
    EXPECT_EQ(manager()->getMenuByFuncId(2), nullptr);
    EXPECT_EQ(rightUp()->getChildrenCount(), own + 2u);

    manager()->clearAllBtns();
    EXPECT_TRUE(manager()->menus().empty());
    EXPECT_EQ(rightUp()->getChildrenCount(), own) << "the page's own buttons stay";
    manager()->clearAllBtns();  // none left: nothing happens
    EXPECT_TRUE(manager()->menus().empty());
}

TEST_F(GangDynamicMenuTest, HighlightOnceAndOnlyForTheFirstFourIds) {
    for (int32_t id : {3, 4}) {
        DynamicMenuFunction f = function(id, "", 0, 0);
        manager()->addMenu(&f);
    }
    manager()->addOutsideLightForBtn(3);
    manager()->addOutsideLightForBtn(3);
    manager()->addOutsideLightForBtn(4);
    manager()->addOutsideLightForBtn(2);  // no such button
    GangDynamicMenu* lit = manager()->getMenuByFuncId(3);
    ASSERT_NE(lit->getChildByTag(GangDynamicMenuManager::kLightTag), nullptr);
    EXPECT_EQ(lit->getChildrenCount(), 2u) << "one button, one light";
    EXPECT_EQ(manager()->getMenuByFuncId(4)->getChildByTag(GangDynamicMenuManager::kLightTag), nullptr);
    stepFrames(3);
}

TEST_F(GangDynamicMenuTest, ATapReportsTheFunctionIdToTheServer) {
    ConnectedServer link;
    GameServer& server = link.server;
    ASSERT_TRUE(link.start());

    // A place the shipped page's own buttons leave free (its top row ends at -580; the default
    // place lies on its welfare button, which takes the touch).
    DynamicMenuFunction f = function(0x0102, "", -700, -40);
    manager()->addMenu(&f);
    stepFrames(1);
    server.clearRequests();
    GangDynamicMenu* menu = manager()->getMenuByFuncId(0x0102);
    ASSERT_NE(menu, nullptr);
    touch().tap(menu->convertToWorldSpace(CCPoint(menu->getContentSize().width / 2, menu->getContentSize().height / 2)));
    stepFrames(1);
    ASSERT_TRUE(server.waitForRequests(1));
    std::vector<wire::Request> got = server.requests();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, 0x00000881u);
    EXPECT_EQ(got[0].body, (wire::Bytes{0, 0, 1, 2}));
    link.stop();
}

// In the game with the device online and no connection.
struct InGameEvents : public GameNetworkEvents {
    bool isNetworkOnline() override { return true; }
    bool hasMap() override { return true; }
    void goBackLoginScene() override {}
};

TEST_F(GangDynamicMenuTest, TheOfflineAlertFindsTheServerButtonsGone) {
    const unsigned own = rightUp()->getChildrenCount();  // the shipped page's own buttons
    DynamicMenuFunction f = function(1, "", -1, -1);
    manager()->addMenu(&f);
    InGameEvents events;
    NetworkEvents::install(&events);
    MessageUpdate* pump = MessageUpdate::create();
    ASSERT_NE(pump, nullptr);
    pump->retain();

    stepFrames(1);
    EXPECT_EQ(AlertView::Instance()->queue().size(), 1u);
    EXPECT_TRUE(manager()->menus().empty());
    EXPECT_EQ(rightUp()->getChildrenCount(), own);
    AlertView::Instance()->closeViewAndClearAllData();
    pump->release();
}

}  // namespace
