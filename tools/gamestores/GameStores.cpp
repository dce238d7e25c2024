/*
 * Takes down the process-wide game objects in one fixed sequence, from the team and hero through
 * the managers and windows to DataCenter and media_manager. It is a straight run of static calls
 * that takes no lock and returns nothing.
 */
#include "GameStores.h"

#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "features/gangs/OrganizationManager.h"
#include "features/items/BagDataManager.h"
#include "features/items/DroppingManager.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/TaskManager.h"
#include "features/social/ChatManager.h"
#include "roles/Team.h"
#include "roles/Hero.h"
#include "roles/RoleManager.h"
#include "ui/AlertView.h"
#include "ui/TipsCenter.h"
#include "ui/UICenter.h"
#include "ui/WaitingLayer.h"

namespace gamestores {

void dropAll() {
    Team::setTeam(nullptr);
    Hero::clearInstance();
    ChatManager::DestoryInstance();
    OrganizationManager::DestoryInstance();
    TaskManager::DestoryInstance();
    BagDataManager::DestoryInstance();
    // The null check skips this when existing() finds no manager. The removal has to come before
    // the destroy call below, because it needs the live object to reach what is in the scene.
    if (DroppingManager* drops = DroppingManager::existing()) drops->removeAllFromScene();
    DroppingManager::DestoryInstance();
    UICenter::DestoryInstance();
    AlertView::DestoryInstance();
    TipsCenter::DestoryInstance();
    WaitingLayer::purgeInstance();
    RoleManager::DestoryInstance();
    player_setting_manager::DestoryInstance();
    Global::DestoryInstance();
    NewGuideManager::DestoryInstance();
    DataCenter::DestoryInstance();
    media_manager::DestoryInstance();
}

}  // namespace gamestores
