// The recharge centre and the recharge records as the player reaches them: the HUD's recharge
// button and window type 22 open the centre from its layout; its record button swaps it for the
// records window, whose page buttons ask for pages and whose back button brings the centre again;
// the server's goods and record pages arrive through the real dispatch.
#include "net/handlers/HandlerWorld.h"

#include <algorithm>

#include "features/activities/RechargeCenter.h"
#include "features/activities/RechargePurchase.h"
#include "features/activities/RechargeRecord.h"
#include "features/activities/recharge_data_manager.h"
#include "features/activities/recharge_item_cell.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainUIPage.h"
#include "ui/UICenter.h"
#include "ui/WaitingLayer.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace handlertest {
namespace {

constexpr uint32_t kGoodsReq = 0x800u;
constexpr uint32_t kGoodsRes = 0x80000800u;
constexpr uint32_t kRecordReq = 0x871u;
constexpr uint32_t kRecordRes = 0x80000871u;
constexpr uint32_t kActiveStateUpdate = 0x923u;

class RechargeWindowsTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        RechargePurchase::shared()->setSubmitter([this](const sp_platform::_Wendrel_Pay_Param& pay) {
            m_bought.push_back(pay.productId);
            return true;
        });
    }
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        WaitingLayer::purgeInstance();
        RechargePurchase::purge();
        recharge_data_manager::DestoryInstance();
        ShippedHandlerWorld::TearDown();
    }
    // A press where a finger would land on the node, through the real touch routing.
    void tap(CCNode* node) {
        ASSERT_NE(node, nullptr);
        const CCSize size = node->getContentSize();
        touch().tap(node->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2)));
        stepFrames(1);
    }
    std::vector<int32_t> pagesAsked() {
        std::vector<int32_t> pages;
        for (const wire::Request& r : sent()) {
            if (r.type != kRecordReq) continue;
            wire::Reader in(r.body);
            pages.push_back(static_cast<int32_t>(in.u32()));
        }
        return pages;
    }
    RechargeCenter* centre() { return dynamic_cast<RechargeCenter*>(root()->getChildByTag(RechargeCenter::kTag)); }
    RechargeRecord* records() { return dynamic_cast<RechargeRecord*>(root()->getChildByTag(RechargeRecord::kTag)); }

    std::vector<std::string> m_bought;
};

Wire twoGoods() {
    Wire goods;
    goods.count(2);
    // The second card carries the double-gift sign (flag 1).
    goods.str("601").str("Ingots").str("6").i32(60).i32(0).i8(0).i8(0).str("").str("").str("");
    goods.str("3001").str("Ingots").str("30").i32(300).i32(0).i8(1).i8(0).str("").str("").str("");
    return goods;
}

Wire recordPage(int page, int total, int orders) {
    Wire w;
    w.i32(page).i32(total).count(orders);
    for (int i = 0; i < orders; ++i) w.i8(0).str("order" + std::to_string(i)).i32(600).i64(1700000000000LL);
    return w;
}

TEST_F(RechargeWindowsTest, TheHudButtonOpensTheCentreWhoseButtonsCloseItAndLeadToTheRecords) {
    hud()->button_recharge(nullptr);
    stepFrames(30);  // the pop-in
    RechargeCenter* shown = centre();
    ASSERT_NE(shown, nullptr) << "the HUD's recharge button opens the centre under tag 34";
    ASSERT_NE(shown->getCloseButton(), nullptr);
    ASSERT_NE(shown->getRecordButton(), nullptr);
    EXPECT_EQ(sentTypes(), (std::vector<uint32_t>{kGoodsReq})) << "no goods held: the centre asks for them";

    deliver(kGoodsRes, twoGoods());
    ASSERT_NE(shown->getBox()->getCellAtIndex(1), nullptr) << "the server's goods fill the grid";

    // A touch inside the window that hits no card stays with the window.
    const int before = sceneHandler()->began;
    touch().tap(shown->convertToWorldSpace(CCPoint(20, 20)));
    stepFrames(1);
    EXPECT_EQ(sceneHandler()->began, before) << "the centre swallows touches inside its bounds";

    tap(shown->getBox()->getCellAtIndex(1));
    EXPECT_EQ(m_bought, (std::vector<std::string>{"3001"})) << "a tapped card reaches the platform bridge";

    // The server says the double gift of 30 yuan is used up: that card's sign goes.
    auto* thirty = dynamic_cast<recharge_item_cell*>(shown->getBox()->getCellAtIndex(1));
    ASSERT_NE(thirty, nullptr);
    ASSERT_NE(thirty->getDoubleSign(), nullptr);
    deliver(kActiveStateUpdate, Wire().i32(20013).i32(30).i8(2));
    EXPECT_FALSE(thirty->getDoubleSign()->isVisible());
    EXPECT_EQ(recharge_data_manager::Instance()->getRechargeInfo(1)->value3, 0);

    tap(shown->getRecordButton());
    EXPECT_EQ(centre(), nullptr) << "the records window takes the centre's place";
    RechargeRecord* list = records();
    ASSERT_NE(list, nullptr);
    stepFrames(30);
    EXPECT_EQ(pagesAsked(), (std::vector<int32_t>{1}));
    ASSERT_NE(list->getLastPageButton(), nullptr);
    ASSERT_NE(list->getNextPageButton(), nullptr);
    ASSERT_NE(list->getPageLabel(), nullptr);
    EXPECT_FALSE(list->getPageLabel()->isVisible()) << "no page yet";

    deliver(kRecordRes, recordPage(1, 3, 2));
    EXPECT_TRUE(list->getPageLabel()->isVisible());
    EXPECT_STREQ(list->getPageLabel()->getString(), "1/3");
    EXPECT_FALSE(list->getLastPageButton()->isEnabled());
    EXPECT_TRUE(list->getNextPageButton()->isEnabled());
    tap(list->getNextPageButton());
    EXPECT_EQ(pagesAsked(), (std::vector<int32_t>{2}));
    deliver(kRecordRes, recordPage(3, 3, 1));
    EXPECT_TRUE(list->getLastPageButton()->isEnabled());
    EXPECT_FALSE(list->getNextPageButton()->isEnabled());
    tap(list->getLastPageButton());
    EXPECT_EQ(pagesAsked(), (std::vector<int32_t>{2}));

    tap(list->getCentreButton());
    EXPECT_EQ(records(), nullptr);
    ASSERT_NE(centre(), nullptr) << "back to the centre";
    stepFrames(30);
    tap(centre()->getCloseButton());
    EXPECT_EQ(centre(), nullptr) << "the close button removes the centre";
    EXPECT_EQ(RechargeCenter::openedView, nullptr);
}

TEST_F(RechargeWindowsTest, WindowType22OpensTheCentre) {
    UICenter::Instance()->openWindows(22, 0);
    ASSERT_NE(centre(), nullptr);
    EXPECT_NE(centre()->getCloseButton(), nullptr);
    EXPECT_EQ(RechargeCenter::openedView, centre());
}

}  // namespace
}  // namespace handlertest
