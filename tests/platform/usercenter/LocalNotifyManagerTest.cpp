// Local reminders from the string table's "pushLocalNotifyText", handed to the desktop shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedWorld.h"
#include "app/Strings.h"
#include "platform/LocalNotifyManager.h"
#include "platform/WendrelSdkInterface.h"
#include "net/records/AbstractPlayer.h"
#include "roles/Hero.h"
#include "shell/DesktopShell.h"

namespace {

// Writes one reminder as a plist key with its dictionary. The message is the name plus " text", so
// an alarm can be traced back to its entry. Without withPeriod the period key is missing
// altogether, which makes the entry incomplete.
std::string entry(const std::string& name, const std::string& type, const std::string& code,
                  const std::string& day, bool withPeriod = true) {
    std::string e = "<key>" + name + "</key><dict><key>notifyType</key><string>" + type +
                    "</string><key>notifyCode</key><string>" + code + "</string><key>msg</key><string>" +
                    name + " text</string><key>day</key><string>" + day +
                    "</string><key>hour</key><string>12</string><key>min</key><string>30</string>";
    if (withPeriod) e += "<key>period</key><string>127</string>";
    return e + "</dict>";
}

class LocalNotifyManagerTest : public uitest::ShippedWorld {
protected:
    void SetUp() override {
        ShippedWorld::SetUp();
        shell::DesktopShell::shared().clearCalls();
    }
    // The manager and the hero are singletons that would carry over into the next case, so they go
    // first, while the shipped world they were used in still stands.
    void TearDown() override {
        LocalNotifyManager::DestoryInstance();
        Hero::clearInstance();
        shell::DesktopShell::shared().clearCalls();
        ShippedWorld::TearDown();
    }
    // A reminder table of the case's own, before the shipped one: incomplete entries and a table
    // without reminders, which the shipped texts cannot show.
    void strings(const std::string& reminders) {
        // An empty argument leaves out the pushLocalNotifyText key itself and does not write an
        // empty dictionary. Setting the strings may reach the shell, so the log is cleared
        // afterwards.
        useOwnStrings(reminders.empty() ? "" : "<key>pushLocalNotifyText</key><dict>" + reminders + "</dict>");
        shell::DesktopShell::shared().clearCalls();
    }
    // Days, hour and minute of now plus the refill time of `missing` points, as the shell hears it.
    static std::vector<std::string> fireTimeAfter(int missing) {
        WendrelTimeParam now = WendrelSdkInterface::getSystemTimeParam();
        // Works in minutes since midnight. Integer division rounds an odd number of points up: 5
        // missing points give (5 + 1) / 2 = 3 periods, so 30 minutes.
        const int64_t total = int64_t(now.hour) * 60 + now.minute + (missing + 1) / 2 * 10;
        // Splits the total into day offset, hour and minute. At 23:50 with 5 points missing the
        // total is 1430 + 30 = 1460, which gives day 1, hour 0, minute 20.
        return {std::to_string(total / 1440), std::to_string(total / 60 % 24), std::to_string(total % 60)};
    }
    std::vector<shell::ShellCall> alarms() { return shell::DesktopShell::shared().callsOf("addAlarmNotify"); }
};

TEST_F(LocalNotifyManagerTest, FixedRemindersInOrderAndIncompleteOnesLeftOut) {
    // Five entries go in and four alarms come out: lunJian_2 has no period and is skipped without
    // stopping the ones after it. Reminders the table does not name at all, such as
    // tili_receive_2, are passed over too.
    strings(entry("worldBoss", "3", "6", "0") + entry("lunJian_1", "2", "4", "0") +
            entry("lunJian_2", "2", "5", "0", false) + entry("tili_receive_1", "2", "1", "0") +
            entry("comeBack_7", "1", "7", "7"));
    LocalNotifyManager::Instance()->addDefaultLocalNotification();
    std::vector<shell::ShellCall> calls = alarms();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].args.at(2), "worldBoss text");
    EXPECT_EQ(calls[1].args.at(2), "lunJian_1 text");
    EXPECT_EQ(calls[2].args.at(2), "tili_receive_1 text");
    EXPECT_EQ(calls[3].args.at(2), "comeBack_7 text");
}

TEST_F(LocalNotifyManagerTest, WithoutTheTableNothingIsScheduled) {
    strings("");
    LocalNotifyManager::Instance()->addDefaultLocalNotification();
    // Both ways of scheduling have to cope with the absent key, the fixed reminders as well as the
    // stamina one.
    LocalNotifyManager::Instance()->addDynamicDefaultLocalNotification();
    EXPECT_TRUE(alarms().empty());
}

TEST_F(LocalNotifyManagerTest, StaminaReminderCountsTenMinutesPerTwoPoints) {
    strings(entry("tili_full", "1", "100", "0"));
    struct Case {
        int cur, max;
        bool scheduled;
    };
    EXPECT_EQ(LocalNotifyManager::Instance()->getNotifyDateByKey("tili_full").notifyCode, 100);
    // The rows stand for below, exactly at and above the maximum. At 120 of 100 the missing amount
    // is -20, which must count as full and not as a time in the past.
    for (const Case& c : {Case{95, 100, true}, Case{100, 100, false}, Case{120, 100, false}}) {
        SCOPED_TRACE(c.cur);
        shell::DesktopShell::shared().clearCalls();
        // Each row gets a new hero, so no power value of the row before is left over. The hero
        // takes ownership of the agent passed to makeInstance.
        Hero::clearInstance();
        Hero* hero = Hero::makeInstance(std::make_unique<PlayerBattleAgent>());
        hero->getInfo()->setMaxPower(static_cast<int16_t>(c.max));
        hero->getInfo()->setCurPower(static_cast<int16_t>(c.cur));
        // The expected time is worked out before and after the call because the clock may pass to
        // the next minute in between. The alarm has to match one of the two.
        const std::vector<std::string> before = fireTimeAfter(c.max - c.cur);
        LocalNotifyManager::Instance()->addDynamicDefaultLocalNotification();
        const std::vector<std::string> after = fireTimeAfter(c.max - c.cur);
        ASSERT_EQ(alarms().size(), c.scheduled ? 1u : 0u);
        if (!c.scheduled) continue;
        // 5 missing points: 3 periods of ten minutes.
        std::vector<std::string> args = alarms()[0].args;
        // Arguments 3 to 5 of the alarm are day, hour and minute, the same three values and order
        // that fireTimeAfter returns.
        std::vector<std::string> when(args.begin() + 3, args.begin() + 6);
        EXPECT_TRUE(when == before || when == after);
    }
    Hero::clearInstance();
    // The last row scheduled nothing and cleared the log first, so an alarm found here could only
    // come from this call without a hero.
    LocalNotifyManager::Instance()->addDynamicDefaultLocalNotification();
    EXPECT_TRUE(alarms().empty()) << "no hero, no reminder";
}

TEST_F(LocalNotifyManagerTest, TheShippedTableSchedulesItsClockAndComeBackRemindersAndTheStaminaReminder) {
    LocalNotifyManager::Instance()->addDefaultLocalNotification();
    std::vector<std::string> shown, codes;
    for (const shell::ShellCall& call : alarms()) {
        // Argument 2 of the alarm is the message and argument 1 the code. They are gathered
        // separately so that a wrong order shows up in either list.
        shown.push_back(call.args.at(2));
        codes.push_back(call.args.at(1));
    }
    std::vector<std::string> expected;
    for (const char* name : {"worldBoss", "lunJian_1", "lunJian_2", "tili_receive_1", "tili_receive_2",
                             "tili_receive_3", "comeBack_7", "comeBack_30"}) {
        // The expected messages are read from the shipped table, so rewording a reminder does not
        // break the case. The check for empty text is needed because two missing messages would
        // otherwise compare as equal.
        expected.push_back(LocalNotifyManager::Instance()->getNotifyDateByKey(name).message);
        EXPECT_FALSE(expected.back().empty()) << name << " is shipped whole";
    }
    EXPECT_EQ(shown, expected) << "world boss, arena, stamina gifts, then come back after 7 and 30 days";
    // The codes the device bridge names: 6 world boss, 4-5 arena, 1-3 stamina gifts, 7 and 8 come back.
    EXPECT_EQ(codes, (std::vector<std::string>{"6", "4", "5", "1", "2", "3", "7", "8"}));

    // The eight fixed alarms are dropped first, so the count of one below belongs to the stamina
    // reminder alone. The hero has to be short of power, here 95 of 100, or nothing would be
    // scheduled.
    shell::DesktopShell::shared().clearCalls();
    Hero* hero = Hero::makeInstance(std::make_unique<PlayerBattleAgent>());
    hero->getInfo()->setMaxPower(100);
    hero->getInfo()->setCurPower(95);
    LocalNotifyManager::Instance()->addDynamicDefaultLocalNotification();
    const LocalNotifyDate full = LocalNotifyManager::Instance()->getNotifyDateByKey("tili_full");
    EXPECT_EQ(full.notifyCode, 100) << "the code its cancel names";
    ASSERT_EQ(alarms().size(), 1u) << "the stamina-full reminder is shipped";
    EXPECT_EQ(alarms()[0].args.at(2), full.message);
}

}  // namespace
