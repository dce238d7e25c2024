// The gang-war enemy list, server-driven function buttons, the main page's icon notices, the server's
// notice text and the recharge goods, each through the real dispatch.
#include "HandlerWorld.h"

#include "UiFrames.h"

#include "core/CCNotificationCenter.h"
#include "features/activities/recharge_data_manager.h"
#include "features/gangs/GangDataManager.h"
#include "features/gangs/GangDynamicMenuManager.h"
#include "features/quests/NewGuideManager.h"
#include "app/Global.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "ui/UIHandle.h"

namespace handlertest {
namespace {

// Delivers notices from the server and checks where each one lands: the gang enemy list, a menu
// button, static flags of the main page, the held recharge goods or a notice board. Much of that
// state sits in singletons and statics that outlive a test, so tear-down closes the views,
// destroys the managers and puts the flags back to true. One message, the icon notice, ends in
// different places depending on the icon number and on whether a guide is running.
constexpr uint32_t kEnemyListRes = 0x80010010u;
constexpr uint32_t kShowFunctionReq = 0x00000880u;
constexpr uint32_t kHideFunctionReq = 0x00000882u;
constexpr uint32_t kIconShowHidden = 0x00000883u;
constexpr uint32_t kServerNoticeRes = 0x80000980u;
constexpr uint32_t kRechargeGoodsRes = 0x80000800u;
constexpr uint32_t kRechargeGoodsReq = 0x00000800u;

class NoticeIconHandlersTest : public ShippedHandlerWorld {
protected:
    void TearDown() override
    {
        UIHandle::Instance()->closeViews();
        GangDynamicMenuManager::DestoryInstance();
        GangDataManager::DestoryInstance();
        recharge_data_manager::DestoryInstance();
        MainUIPage::_showDailyActiveView = true;
        MainUIPage::_showGameNoticeView = true;
        ShippedHandlerWorld::TearDown();
    }
};

TEST_F(NoticeIconHandlersTest, AnEnemyListIsKeptOnlyFromAGoodAnswer)
{
    Wire refused;
    // The first byte is the result, 1 being a refusal. The entry behind it is well formed, so that
    // nothing but the result can be why it is not kept.
    refused.i8(1).i8(0).count(1).i8(1).i32(77);
    deliver(kEnemyListRes, refused);
    EXPECT_FALSE(GangDataManager::Instance()->isObjInEnemyMemberList(1, 77));
    Wire good;
    good.i8(0).i8(0).count(2).i8(1).i32(77).i8(2).i32(88);
    deliver(kEnemyListRes, good);
    EXPECT_TRUE(GangDataManager::Instance()->isObjInEnemyMemberList(1, 77));
    EXPECT_TRUE(GangDataManager::Instance()->isObjInEnemyMemberList(2, 88));
    // Kind and id have to match together: 88 is in the list, but under kind 2.
    EXPECT_FALSE(GangDataManager::Instance()->isObjInEnemyMemberList(1, 88));
}

TEST_F(NoticeIconHandlersTest, ServerDrivenButtonsComeAndGo)
{
    // The icon is the server's own picture, not one the program ships.
    uitest::addFrame("icon.png", 50, 50);
    deliver(kShowFunctionReq, Wire().i8(0).i32(5).str("icon.png").i16(10).i16(20));
    EXPECT_EQ(GangDynamicMenuManager::Instance()->getMenuByFuncId(5), nullptr) << "a zero flag shows nothing";
    deliver(kShowFunctionReq, Wire().i8(1).i32(5).str("icon.png").i16(10).i16(20));
    EXPECT_NE(GangDynamicMenuManager::Instance()->getMenuByFuncId(5), nullptr);
    // Hiding needs the function id alone, the 5 that the button was shown under.
    deliver(kHideFunctionReq, Wire().i32(5));
    EXPECT_EQ(GangDynamicMenuManager::Instance()->getMenuByFuncId(5), nullptr);
}

TEST_F(NoticeIconHandlersTest, IconNoticesSetTheFlagsOrAskForTheRechargeGoods)
{
    // Empties the record of requests, so that the comparison below sees just the one for the
    // goods.
    sent();
    deliver(kIconShowHidden, Wire().i32(20015).i8(0));
    deliver(kIconShowHidden, Wire().i32(20022).i8(0));
    EXPECT_FALSE(MainUIPage::_showDailyActiveView);
    EXPECT_FALSE(MainUIPage::_showGameNoticeView);
    // Icon 20020, switched on, makes the client ask for the goods instead.
    deliver(kIconShowHidden, Wire().i32(20020).i8(1));
    EXPECT_EQ(sentTypes(), (std::vector<uint32_t>{kRechargeGoodsReq}));

    // The goods answer replaces the held goods and tells the recharge centre.
    notes().listen(recharge_data_manager::kRechargeDataResp);
    Wire goods;
    goods.count(2);
    for (const char* name : {"60 ingots", "300 ingots"}) goods.str(name).str("6").str("").i32(1).i32(60).i8(0).i8(0).str("").str("").str("");
    deliver(kRechargeGoodsRes, goods);
    EXPECT_EQ(recharge_data_manager::Instance()->getDataSize(), 2);
    // An empty answer clears the list and is announced like a full one, so two notifications are
    // counted.
    deliver(kRechargeGoodsRes, Wire().count(0));
    EXPECT_EQ(recharge_data_manager::Instance()->getDataSize(), 0);
    EXPECT_EQ(notes().count(recharge_data_manager::kRechargeDataResp), 2);
}

// While a guide runs the daily-activity and notice icons keep their flags and take the state as
// icons, as every other icon does.
TEST_F(NoticeIconHandlersTest, DuringAGuideTheNoticeIconsTakeTheirStateAsIcons)
{
    NewGuideManager::Instance()->startGuide(4);
    ASSERT_TRUE(Global::Instance()->isGuideing());
    struct Case { int32_t icon; int8_t state; };
    // Icon 20015 comes twice, with 0 and then 3, so its state is seen to be replaced. Outside a
    // guide, the 0 for 20015 and 20022 would have cleared the two flags checked below.
    for (const Case& c : {Case{20015, 0}, Case{20022, 0}, Case{20015, 3}, Case{20031, 2}}) {
        SCOPED_TRACE(c.icon);
        deliver(kIconShowHidden, Wire().i32(c.icon).i8(c.state));
        EXPECT_EQ(hud()->getIconState(c.icon), c.state);
    }
    EXPECT_TRUE(MainUIPage::_showDailyActiveView) << "the flags stay as they were";
    EXPECT_TRUE(MainUIPage::_showGameNoticeView);
    // The guide state lives in Global and not in the guide manager, so destroying the manager
    // alone is not relied on to end it.
    Global::Instance()->cleanGuideState();
    NewGuideManager::DestoryInstance();
}

TEST_F(NoticeIconHandlersTest, TheServersNoticeOpensTheBoardOnce)
{
    deliver(kServerNoticeRes, Wire().str("Maintenance at noon"));
    stepFrames(1);
    EXPECT_NE(UIHandle::Instance()->getChildByTag(555), nullptr);
    deliver(kServerNoticeRes, Wire().str("Maintenance at one"));
    stepFrames(1);
    // Counting the children by tag shows a second board that a lookup by tag would miss, since
    // that returns the first match.
    int boards = 0;
    for (unsigned i = 0; i < UIHandle::Instance()->getChildrenCount(); ++i) {
        auto* child = static_cast<cocos2d::CCNode*>(UIHandle::Instance()->getChildren()->objectAtIndex(i));
        boards += child->getTag() == 555 ? 1 : 0;
    }
    EXPECT_EQ(boards, 1) << "the open board is refilled";
}

} // namespace
} // namespace handlertest
