// The server's dungeon counts: the monsters left and the tower's progress, kept by the dungeon store and
// shown on the main page.
#include "net/handlers/MessageHandler.h"

#include "features/quests/ui/InstanceConfig.h"
#include "hud/MainUIPage.h"

void MessageHandler::handle_INSTANCE_CONDITION_UPDATE_RES(int32_t monsterCount)
{
    InstanceConfig::Instance()->setCurMonsterNum(monsterCount);
}

void MessageHandler::handle_TOWER_KILL_MONSTER_PERCENT_RES(int32_t percent)
{
    if (MainUIPage* page = MainUIPage::existing()) page->showTowerPercent(true);
    InstanceConfig::Instance()->setCurTowerPercent(percent);
}
