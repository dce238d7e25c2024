// The server lights one of its function buttons on the main page.
#include "features/gangs/GangDynamicMenuManager.h"
#include "net/handlers/MessageHandler.h"

void MessageHandler::handle_NOTIFY_ICON_EFFECT_REQ(int8_t valueA, int32_t functionId, int32_t valueB) {
    if (valueA != 0 || valueB != 0) return;
    GangDynamicMenuManager::Instance()->addOutsideLightForBtn(functionId);
}
