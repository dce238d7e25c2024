// Messages whose effect shows on the main page: the network delay, potions used for the hero and the
// activity entrances.
#include "net/handlers/MessageHandler.h"

#include "app/Global.h"
#include "hud/MainUIPage.h"

void MessageHandler::handle_TIME_SETTING_REQ(int64_t serverTime, int64_t delay)
{
    // Both values must pass before either is used; otherwise the earlier delay and clock
    // adjustment stay as they were.
    if (!Global::isPlausibleTime(serverTime) || !Global::isPlausibleTime(delay)) {
        cocos2d::CCLog("[WARNING] time setting out of range: %lld, %lld", static_cast<long long>(serverTime),
              static_cast<long long>(delay));
        return;
    }
    Global* global = Global::Instance();
    global->setNetwordDelay(delay);
    // The adjustment is what the local clock lacks: server time 10000, delay 50 and local time
    // 9000 give 1050, and 9000 + 1050 is 10050.
    global->setTimeAdjust(serverTime + delay - Global::getSystemTime());
    if (MainUIPage* page = MainUIPage::existing()) {
        page->showNetworkDelay(delay);
    }
}

void MessageHandler::handle_PLAYER_AUTO_EAT_MEDICINE_RES(int8_t medicineType, int32_t articleId)
{
    CCLOG("handle_PLAYER_AUTO_EAT_MEDICINE_RES medicineType : %d , article id : %d", medicineType, articleId);
    // With no main page the message has no effect beyond the log.
    if (MainUIPage* page = MainUIPage::existing()) page->doEatMedicine(medicineType, articleId);
}

void MessageHandler::handle_ACTIVITY_SHORTCUT_REQ(int8_t open, int32_t value)
{
    CCLOG("handle_ACTIVITY_SHORTCUT_REQ, open = %d", open);
    // Any value of open other than 0 counts as open.
    if (MainUIPage* page = MainUIPage::existing()) page->updateUnityEnterance(open != 0, value);
}
