// The device's local reminders: texts and times from the string table's "pushLocalNotifyText",
// handed to the device bridge.
#pragma once
#include <string>

#include "app/Singleton.h"

struct LocalNotifyDate {
    int notifyType = 0;  // 1 once, 2 every day, 3 every week
    int notifyCode = 0;
    std::string message;  // empty: not scheduled
    int day = 0;
    int hour = 0;
    int minute = 0;
    int period = 0;  // week-day mask, bit 0 Sunday
};

class LocalNotifyManager : public Utility::Singleton<LocalNotifyManager> {
    friend class Utility::Singleton<LocalNotifyManager>;

public:
    static constexpr const char* kConfigKey = "pushLocalNotifyText";
    static constexpr int kStaminaPerPeriod = 2;
    static constexpr int kSecondsPerPeriod = 600;

    LocalNotifyDate getNotifyDateByKey(const std::string& name);
    void addDefaultLocalNotification();
    void addDynamicDefaultLocalNotification();
    void addFixedLocalNotification_worldBoss();
    void addFixedLocalNotification_LunJian();
    void addFixedLocalNotification_TiLi();
    void addFixedLocalNotification_comeBack();
    void addDynamicLocalNotification_TiLiFull();
    void cancelNotify_TiLiFull();
    void cancelAllDynamicDefaultLocalNotification() { cancelNotify_TiLiFull(); }

private:
    LocalNotifyManager() = default;
    void addClockReminder(const char* name);
};
