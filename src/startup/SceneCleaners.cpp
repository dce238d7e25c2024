/*
 * Fills the game scene's two cleaner hooks: one runs when a map is dropped, the other when the
 * session ends. Stores reached through existing() are skipped when nobody has made them yet, so
 * clearing never has to handle a missing store. The lambdas capture nothing and look each store up
 * when they run, and installing again simply replaces both.
 */
#include "startup/SceneCleaners.h"

#include "features/activities/ActiveMgr.h"
#include "features/activities/ActivityDataManager.h"
#include "features/activities/RedPacketDataManager.h"
#include "features/activities/SignInData.h"
#include "features/activities/VIPManager.h"
#include "features/activities/WelfareManager.h"
#include "features/activities/recharge_data_manager.h"
#include "features/gangs/GangDynamicMenuManager.h"
#include "features/gangs/OrganizationManager.h"
#include "features/items/BagDataManager.h"
#include "features/items/DroppingManager.h"
#include "features/pets/PetDataManager.h"
#include "features/social/ChatManager.h"
#include "features/social/MailData.h"
#include "features/trade/exchange/SuperExchangeManager.h"
#include "world/GameScene.h"

void installSceneCleaners() {
    GameScene::featureCleaners.mapDiscarded = [] {
        // Drops and their open rolls belong to the map.
        if (DroppingManager* drops = DroppingManager::existing()) drops->removeAllFromScene();
    };
    // Three managers here go through DestoryInstance, while the others are emptied through their
    // existing instance. A new store that holds data of one login needs its own line here, or the
    // next login starts with it.
    GameScene::featureCleaners.leavingWorld = [] {
        if (WelfareManager* welfare = WelfareManager::existing()) welfare->clear();
        Utility::Singleton<OrganizationManager>::DestoryInstance();
        if (ChatManager* chat = ChatManager::existing()) chat->clearMessages();
        PetDataManager::DestoryInstance();
        if (recharge_data_manager* recharge = recharge_data_manager::existing()) recharge->clearAllOldData();
        if (VIPManager* vip = VIPManager::existing()) vip->reset();
        if (BagDataManager* bag = BagDataManager::existing()) bag->purgePersonalDatas();
        if (MailData* mail = MailData::existing()) mail->clear();
        // The offline alert makes the same call, so the buttons may already be gone by now.
        if (GangDynamicMenuManager* gang = GangDynamicMenuManager::existing()) gang->clearAllBtns();
        if (ActiveMgr* active = ActiveMgr::existing()) active->purgeData();
        if (SignInData* signIn = SignInData::existing()) signIn->purgeData();
        if (ActivityDataManager* calendar = ActivityDataManager::existing()) calendar->cleanInstanceData();
        if (RedPacketDataManager* packets = RedPacketDataManager::existing()) packets->clearData();
        // Another login (or server) asks for its own exchange entries.
        SuperExchangeManager::DestoryInstance();
    };
}
