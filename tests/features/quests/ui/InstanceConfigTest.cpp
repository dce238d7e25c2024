#include <gtest/gtest.h>

#include <string>

#include "ShippedWorld.h"
#include "features/quests/ui/InstanceConfig.h"
#include "ui/widgets/SpriteBatchNumber.h"

USING_NS_CC;

namespace {

// The dungeon's block over the shipped program: the shipped warning texts and countdown digits.
class InstanceConfigTest : public uitest::ShippedWorld {
protected:
    void TearDown() override {
        InstanceConfig::DestoryInstance();
        ShippedWorld::TearDown();
    }
    static InstanceConfig* config() { return InstanceConfig::Instance(); }
    // Counts the clock down to `left` seconds, one second per check, and gathers the warnings.
    static std::vector<std::pair<int, std::string>> runDownTo(int left) {
        std::vector<std::pair<int, std::string>> alerts;
        while (config()->getLeftSeconds() > left) {
            config()->getLeftTime(1);
            std::string text = config()->showAlertTips();
            if (!text.empty()) alerts.emplace_back(static_cast<int>(config()->getLeftSeconds()), text);
        }
        return alerts;
    }
};

TEST_F(InstanceConfigTest, TheBlockTextsOfTimeMonstersAndTower) {
    int seconds = 3725;
    int monsters = 12;
    config()->setInstanceInfo(seconds, monsters);
    EXPECT_TRUE(config()->getIsInInstance());
    EXPECT_EQ(config()->getLeftTime(0.5f), "01:02:04");
    EXPECT_EQ(config()->getLeftMonster(), "12/12");
    EXPECT_FALSE(config()->isAlertTime());
    EXPECT_EQ(config()->getLeftTime(5000), "00:00:00");
    EXPECT_TRUE(config()->isAlertTime());

    // A dungeon without a count has none.
    config()->setInstanceInfo(seconds);
    EXPECT_EQ(config()->getMonsterMaxNum(), -1);
    config()->setTowerPercent(130);
    EXPECT_EQ(config()->getTowerPercent(), "100%");
}

TEST_F(InstanceConfigTest, WarningsAtHalfTimeFiveMinutesAndOneMinute) {
    int seconds = 600;
    config()->setInstanceInfo(seconds);
    std::vector<std::pair<int, std::string>> expected{
        {300, "副本剩余时间5分0秒"}, {299, "副本剩余时间5分钟"}, {60, "副本剩余时间1分钟"}};
    EXPECT_EQ(runDownTo(0), expected);

    seconds = 7200;
    config()->setInstanceInfo(seconds);
    std::vector<std::pair<int, std::string>> alerts = runDownTo(3600);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].second, "副本剩余时间60分钟");

    // A short dungeon gives only the one-minute warning.
    seconds = 100;
    config()->setInstanceInfo(seconds);
    alerts = runDownTo(0);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], (std::pair<int, std::string>{60, "副本剩余时间1分钟"}));
}

// A table of the case's own: the shipped texts hold no stray conversion to show that the table's
// extra ones are copied, never read as arguments.
TEST_F(InstanceConfigTest, AStrayConversionInTheWarningTextIsCopiedNotRead) {
    useOwnStrings("<key>ins_alert_msg</key><string>%d min left</string>"
                  "<key>ins_alert_msg_sec</key><string>%d min %d s left %s%n</string>");
    int seconds = 600;
    config()->setInstanceInfo(seconds);
    std::vector<std::pair<int, std::string>> expected{
        {300, "5 min 0 s left %s%n"}, {299, "5 min left"}, {60, "1 min left"}};
    EXPECT_EQ(runDownTo(0), expected);
}

TEST_F(InstanceConfigTest, ThePreparationCountdownRunsOnceAndEndsThePhase) {
    int seconds = 10;
    config()->setInstanceInfo(seconds);
    config()->setisQXLJPreparing(true);
    config()->getLeftTime(6);
    EXPECT_EQ(config()->showAlertTips(), "");
    ASSERT_TRUE(config()->isCountingDown());
    EXPECT_EQ(config()->getCountDownNumber(), 4);
    EXPECT_EQ(root()->getChildByTag(InstanceConfig::kCountdownTag), config()->getCountDownNode());
    // A second ask while it runs changes nothing.
    config()->getLeftTime(1);
    config()->showAlertTips();
    EXPECT_EQ(config()->getCountDownNumber(), 4);

    // One step a second at 45 frames a second: 4, 3, 2, 1, then gone.
    stepFrames(95);
    EXPECT_EQ(config()->getCountDownNumber(), 2);
    stepFrames(95);
    EXPECT_FALSE(config()->isCountingDown());
    EXPECT_FALSE(config()->getisQXLJPreparing());
    EXPECT_EQ(root()->getChildByTag(InstanceConfig::kCountdownTag), nullptr);
}

}  // namespace
