// The server's gang-war enemy list and its server-driven function buttons.
#include "net/handlers/MessageHandler.h"

#include "features/gangs/GangDataManager.h"
#include "features/gangs/GangDynamicMenuManager.h"

void MessageHandler::handle_ENEMY_MEMBER_LIST_RES(int8_t result, int8_t mode, std::vector<std::unique_ptr<EnemyMember>>& enemies)
{
    // A nonzero result is ignored here, so the enemy list already in the store stays as it was.
    if (result == 0) GangDataManager::Instance()->setGangEnemyMemberList(mode, enemies);
}

void MessageHandler::handle_NOTIFY_SHOW_DYNAMIC_FUNCTION_REQ(int8_t show, DynamicMenuFunction& function)
{
    // A zero show does not take a button away; hiding comes as its own message, answered by
    // deleteMenu below.
    if (show != 0) GangDynamicMenuManager::Instance()->addMenu(&function);
}

void MessageHandler::handle_NOTIFY_HIDE_DYNAMIC_FUNCTION_REQ(int32_t functionId)
{
    GangDynamicMenuManager::Instance()->deleteMenu(functionId);
}
