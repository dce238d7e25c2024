#include "../startup/AppTestSupport.h"
#include "app/AppDelegate.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "core/CCScene.h"
#include "ext/CCScriptSupport.h"
#include "ext/SimpleAudioEngine.h"
#include "features/activities/RechargeCenter.h"
#include "features/activities/recharge_data_manager.h"
#include "platform/LocalNotifyManager.h"

USING_NS_CC;

namespace {

std::unique_ptr<RechargeItem> offer(const char* price, int8_t flag) {
    auto item = std::make_unique<RechargeItem>();
    item->text3 = price;
    item->value3 = flag;
    return item;
}

class RechargeBackgroundTest : public apptest::AppTest {
protected:
    void TearDown() override {
        recharge_data_manager::DestoryInstance();
        LocalNotifyManager::DestoryInstance();
        media_manager::DestoryInstance();
        player_setting_manager::DestoryInstance();
        CocosDenshion::SimpleAudioEngine::end();
        AppTest::TearDown();
        CCScriptEngineManager::purgeSharedManager();
    }
};

}  // namespace

TEST_F(RechargeBackgroundTest, OffersKeptOnlyWhileTheCentreIsOpen) {
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    CCDirector* director = CCDirector::sharedDirector();
    director->stepFrames(1);
    recharge_data_manager* goods = recharge_data_manager::Instance();

    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "centre open" : "centre closed");
        goods->clearAllOldData();
        goods->addRechargeItem(offer("6", 0));
        goods->addRechargeItem(offer("30", 1));
        RechargeCenter* centre = RechargeCenter::create();
        ASSERT_NE(centre, nullptr);
        if (open) director->getRunningScene()->addChild(centre);
        EXPECT_EQ(RechargeCenter::openedView != nullptr, open);

        app.applicationDidEnterBackground();
        EXPECT_TRUE(director->isPaused());
        EXPECT_EQ(goods->getDataSize(), open ? 2 : 0);
        app.applicationWillEnterForeground();
        if (open) centre->removeFromParent();
        EXPECT_EQ(RechargeCenter::openedView, nullptr);
    }
    director->purgeDirector();
}

TEST(RechargeDataManager, ListAndDoubleSign) {
    recharge_data_manager* goods = recharge_data_manager::Instance();
    goods->addRechargeItem(static_cast<RechargeItem*>(nullptr));
    EXPECT_TRUE(goods->isEmpty());
    goods->addRechargeItem(offer("128", 3));
    goods->addRechargeItem(offer("128", 1));
    goods->addRechargeItem(offer("6", 1));
    EXPECT_EQ(goods->getDataSize(), 3);
    EXPECT_EQ(goods->getRechargeInfo(-1), nullptr);
    EXPECT_EQ(goods->getRechargeInfo(3), nullptr);
    ASSERT_NE(goods->getRechargeInfo(2), nullptr);

    // Only the first matching card changes; 3 keeps the ribbon, any other flag goes to 0.
    goods->setDoubleSignhideByItemPrice("128");
    EXPECT_EQ(goods->getRechargeInfo(0)->value3, 2);
    EXPECT_EQ(goods->getRechargeInfo(1)->value3, 1);
    goods->setDoubleSignhideByItemPrice("6");
    EXPECT_EQ(goods->getRechargeInfo(2)->value3, 0);
    goods->setDoubleSignhideByItemPrice("7");
    EXPECT_EQ(goods->getRechargeInfo(1)->value3, 1);
    recharge_data_manager::DestoryInstance();
}
