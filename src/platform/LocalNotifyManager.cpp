#include "platform/LocalNotifyManager.h"

#include <climits>
#include <cstdlib>

#include "app/Strings.h"
#include "core/CCDictionary.h"
#include "core/CCString.h"
#include "platform/HeroLinks.h"
#include "platform/WendrelSdkInterface.h"

USING_NS_CC;

namespace {

constexpr int kStaminaFullRepeat = 1;
constexpr int kStaminaFullCode = 100;
constexpr int64_t kSecondsPerDay = 86400;

// A field's text as an integer; false when the field is missing.
bool readField(CCDictionary* entry, const char* key, int& out) {
    CCString* text = dynamic_cast<CCString*>(entry->objectForKey(key));
    if (!text) return false;
    long value = std::strtol(text->getCString(), nullptr, 10);
    out = value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
    return true;
}

int8_t asByte(int value) { return static_cast<int8_t>(value); }

}  // namespace

LocalNotifyDate LocalNotifyManager::getNotifyDateByKey(const std::string& name) {
    LocalNotifyDate date;
    CCDictionary* all = dynamic_cast<CCDictionary*>(Strings::shared()->strObjectKey(kConfigKey));
    CCDictionary* entry = all ? dynamic_cast<CCDictionary*>(all->objectForKey(name)) : nullptr;
    if (!entry) return date;
    CCString* message = nullptr;
    bool whole = readField(entry, "notifyType", date.notifyType) && readField(entry, "notifyCode", date.notifyCode) &&
                 (message = dynamic_cast<CCString*>(entry->objectForKey("msg"))) != nullptr &&
                 readField(entry, "day", date.day) && readField(entry, "hour", date.hour) &&
                 readField(entry, "min", date.minute) && readField(entry, "period", date.period);
    if (whole) date.message = message->getCString();
    return date;
}

void LocalNotifyManager::addClockReminder(const char* name) {
    LocalNotifyDate d = getNotifyDateByKey(name);
    if (d.message.empty()) return;
    WendrelSdkInterface::addLocalNotifyFromClock(asByte(d.notifyType), asByte(d.notifyCode), d.message, d.day, d.hour,
                                                 d.minute, asByte(d.period));
}

void LocalNotifyManager::addFixedLocalNotification_worldBoss() { addClockReminder("worldBoss"); }

void LocalNotifyManager::addFixedLocalNotification_LunJian() {
    addClockReminder("lunJian_1");
    addClockReminder("lunJian_2");
}

void LocalNotifyManager::addFixedLocalNotification_TiLi() {
    addClockReminder("tili_receive_1");
    addClockReminder("tili_receive_2");
    addClockReminder("tili_receive_3");
}

void LocalNotifyManager::addFixedLocalNotification_comeBack() {
    for (const char* name : {"comeBack_7", "comeBack_30"}) {
        LocalNotifyDate d = getNotifyDateByKey(name);
        if (d.message.empty()) continue;
        WendrelSdkInterface::addLocalNotifyFromCurData(asByte(d.notifyType), asByte(d.notifyCode), d.message,
                                                       static_cast<int64_t>(d.day) * kSecondsPerDay, asByte(d.period));
    }
}

void LocalNotifyManager::addDefaultLocalNotification() {
    addFixedLocalNotification_worldBoss();
    addFixedLocalNotification_LunJian();
    addFixedLocalNotification_TiLi();
    addFixedLocalNotification_comeBack();
}

void LocalNotifyManager::addDynamicDefaultLocalNotification() { addDynamicLocalNotification_TiLiFull(); }

void LocalNotifyManager::addDynamicLocalNotification_TiLiFull() {
    // A hero whose record has not arrived yet has no stamina to report.
    const PlayerBattleAgent* info = hero_links::record();
    if (!info) return;
    int64_t missing = static_cast<int64_t>(info->getMaxPower()) - info->getCurPower();
    if (missing <= 0) return;
    LocalNotifyDate d = getNotifyDateByKey("tili_full");
    if (d.message.empty()) return;
    int64_t periods = (missing + kStaminaPerPeriod - 1) / kStaminaPerPeriod;
    WendrelSdkInterface::addLocalNotifyFromCurData(asByte(d.notifyType), asByte(d.notifyCode), d.message,
                                                   periods * kSecondsPerPeriod, asByte(d.period));
}

void LocalNotifyManager::cancelNotify_TiLiFull() {
    WendrelSdkInterface::cancleLocalNotify(kStaminaFullRepeat, kStaminaFullCode);
}
