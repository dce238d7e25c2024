// The server's messages the main page shows: potions used for the hero, the dungeon's monsters
// and tower progress, and the activity entrances.
#include "features/quests/ui/InstanceConfig.h"
#include "hud/MainUIPage.h"
#include "net/handlers/MessageHandler.h"

void MessageHandler::handle_PLAYER_AUTO_EAT_MEDICINE_RES(int8_t medicineType, int32_t articleId) {
    CCLOG("handle_PLAYER_AUTO_EAT_MEDICINE_RES medicineType : %d , article id : %d", medicineType, articleId);
    if (MainUIPage* page = MainUIPage::existing()) page->doEatMedicine(medicineType, articleId);
}

void MessageHandler::handle_INSTANCE_CONDITION_UPDATE_RES(int32_t monsterCount) {
    InstanceConfig::Instance()->setCurMonsterNum(monsterCount);
}

void MessageHandler::handle_TOWER_KILL_MONSTER_PERCENT_RES(int32_t percent) {
    if (MainUIPage* page = MainUIPage::existing()) page->showTowerPercent(true);
    InstanceConfig::Instance()->setCurTowerPercent(percent);
}

void MessageHandler::handle_ACTIVITY_SHORTCUT_REQ(int8_t open, int32_t value) {
    CCLOG("handle_ACTIVITY_SHORTCUT_REQ, open = %d", open);
    if (MainUIPage* page = MainUIPage::existing()) page->updateUnityEnterance(open != 0, value);
}
