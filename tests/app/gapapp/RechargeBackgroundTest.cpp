/*
 * Sends the app to the background and checks what happens to the cached recharge offers: they
 * survive while the recharge centre is on screen and are dropped otherwise. The second test adds a
 * shell that counts the offers at the moment the reminder is scheduled, which fixes the order of
 * the two steps. The last test needs no app and covers the offer list itself, with its index
 * limits and the change of a card's flag by price.
 */
#include "../startup/AppTestSupport.h"
#include "startup/AppDelegate.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "core/CCScene.h"
#include "ext/CCScriptSupport.h"
#include "ext/SimpleAudioEngine.h"
#include "features/activities/RechargeCenter.h"
#include "features/activities/recharge_data_manager.h"
#include "platform/LocalNotifyManager.h"
#include "NpkWriter.h"
#include "roles/Hero.h"
#include "shell/ShellBridge.h"

USING_NS_CC;

namespace {

// The unique_ptr hands the item over to the manager, so the tests never delete one.
std::unique_ptr<RechargeItem> offer(const char* price, int8_t flag) {
    auto item = std::make_unique<RechargeItem>();
    item->text3 = price;
    item->value3 = flag;
    return item;
}

// Notes, when the reminder reaches the shell, how many offers are still cached.
class OfferWitnessShell : public shell::DesktopShell {
public:
    bool addAlarmNotify(int8_t repeat, int8_t code, const std::string& message, int daysLater, int hour, int minute,
                        int8_t weekMask) override {
        // Counted before forwarding, so the number is the state at the very moment the alarm
        // arrives.
        offersAtAlarm = recharge_data_manager::Instance()->getDataSize();
        // The base shell still gets the call, since the test reads it back through callsOf.
        return DesktopShell::addAlarmNotify(repeat, code, message, daysLater, hour, minute, weekMask);
    }
    // Minus one means no alarm has come, which keeps that apart from an alarm that found 0 offers.
    int offersAtAlarm = -1;
};

class RechargeBackgroundTest : public apptest::AppTest {
protected:
    void TearDown() override {
        Hero::clearInstance();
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
    // One frame lets the director make the launch scene the running one, which addChild below
    // relies on.
    director->stepFrames(1);
    recharge_data_manager* goods = recharge_data_manager::Instance();

    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "centre open" : "centre closed");
        // The open round leaves its two offers behind, so without this the closed round would
        // start with four.
        goods->clearAllOldData();
        goods->addRechargeItem(offer("6", 0));
        goods->addRechargeItem(offer("30", 1));
        RechargeCenter* centre = RechargeCenter::create();
        ASSERT_NE(centre, nullptr);
        // Creating the centre is not enough to count as open: openedView is set only once it has
        // joined the running scene.
        if (open) director->getRunningScene()->addChild(centre);
        EXPECT_EQ(RechargeCenter::openedView != nullptr, open);

        app.applicationDidEnterBackground();
        EXPECT_TRUE(director->isPaused());
        EXPECT_EQ(goods->getDataSize(), open ? 2 : 0);
        app.applicationWillEnterForeground();
        if (open) centre->removeFromParent();
        // Holds in both rounds: the open centre has just been removed and the closed one was never
        // shown.
        EXPECT_EQ(RechargeCenter::openedView, nullptr);
    }
    director->purgeDirector();
}

TEST_F(RechargeBackgroundTest, OffersGoBeforeTheReminderIsScheduled) {
    std::string root = writable().string() + "/.wendrel_vexa_res/";
    apptest::writeText(base() / "pack" / "Strings.plist",
                       "<plist><dict><key>pushLocalNotifyText</key><dict><key>tili_full</key><dict>"
                       "<key>notifyType</key><string>1</string><key>notifyCode</key><string>100</string>"
                       "<key>msg</key><string>full</string><key>day</key><string>0</string>"
                       "<key>hour</key><string>0</string><key>min</key><string>0</string>"
                       "<key>period</key><string>0</string></dict></dict></dict></plist>");
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    Hero* hero = Hero::makeInstance();
    // Power stays 5 short of the maximum, and with these values going to the background schedules
    // exactly one alarm.
    hero->getInfo()->setMaxPower(100);
    hero->getInfo()->setCurPower(95);
    // The folder has to exist before the packed file is written into it.
    std::filesystem::create_directories(root + "data");
    ASSERT_TRUE(fixtures::packFolder((base() / "pack").string(), root + "data/config.cmd", 27, 0x1010));
    // Launch may have cached strings and resources already, so both caches are dropped to have the
    // new pack read.
    Strings::purgeShared();
    ResManager::purgeShared();

    recharge_data_manager::Instance()->addRechargeItem(offer("6", 0));
    OfferWitnessShell witness;
    // Installed after launch and taken out straight after the background step, so only that step
    // is counted and the shell never keeps a pointer to a dead local.
    shell::ShellBridge::install(&witness);
    app.applicationDidEnterBackground();
    shell::ShellBridge::install(nullptr);
    ASSERT_EQ(witness.callsOf("addAlarmNotify").size(), 1u);
    // One offer was cached before, so 0 proves the list was emptied first.
    EXPECT_EQ(witness.offersAtAlarm, 0);
    app.applicationWillEnterForeground();
    CCDirector::sharedDirector()->purgeDirector();
}

// There is no fixture here, so the test destroys the manager itself at the end.
TEST(RechargeDataManager, ListAndDoubleSign) {
    recharge_data_manager* goods = recharge_data_manager::Instance();
    // The cast picks the raw pointer overload; a null item is ignored.
    goods->addRechargeItem(static_cast<RechargeItem*>(nullptr));
    EXPECT_TRUE(goods->isEmpty());
    goods->addRechargeItem(offer("128", 3));
    goods->addRechargeItem(offer("128", 1));
    goods->addRechargeItem(offer("6", 1));
    EXPECT_EQ(goods->getDataSize(), 3);
    EXPECT_EQ(goods->getRechargeInfo(-1), nullptr);
    // With three items the valid indexes are 0 to 2, and either side of that gives null.
    EXPECT_EQ(goods->getRechargeInfo(3), nullptr);
    ASSERT_NE(goods->getRechargeInfo(2), nullptr);

    // Only the first matching card changes; 3 keeps the ribbon, any other flag goes to 0.
    goods->setDoubleSignhideByItemPrice("128");
    // Flag 3 drops to 2, and the second card at the same price keeps its 1.
    EXPECT_EQ(goods->getRechargeInfo(0)->value3, 2);
    EXPECT_EQ(goods->getRechargeInfo(1)->value3, 1);
    goods->setDoubleSignhideByItemPrice("6");
    EXPECT_EQ(goods->getRechargeInfo(2)->value3, 0);
    // No card has this price, so nothing changes.
    goods->setDoubleSignhideByItemPrice("7");
    EXPECT_EQ(goods->getRechargeInfo(1)->value3, 1);
    recharge_data_manager::DestoryInstance();
}
