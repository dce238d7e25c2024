// Messages whose effect shows on the main page.
#include "net/handlers/MessageHandler.h"

#include "app/Global.h"
#include "hud/MainUIPage.h"

void MessageHandler::handle_TIME_SETTING_REQ(int64_t serverTime, int64_t delay)
{
    Global* global = Global::Instance();
    global->setNetwordDelay(delay);
    global->setTimeAdjust(serverTime + delay - Global::getSystemTime());
    if (MainUIPage* page = MainUIPage::existing()) {
        page->showNetworkDelay(delay);
    }
}
