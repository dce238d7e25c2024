#include "features/items/ItemWindows.h"

#include "features/items/ItemInfoView.h"
#include "features/items/DroppingManager.h"
#include "roles/RoleLinks.h"
#include "ui/CommonRewardWin.h"

void registerItemWindows() {
    CommonRewardWin::companions.makeItemTip = [](const ClientTradeItem* entry) -> cocos2d::CCNode* { return ItemInfoView::create(entry); };
    // Auto battle's pick-up: the drop manager keeps the kinds it may take.
    roleLinks.dropToPick = [](bool coins, bool items, int quality) -> cocos2d::CCNode* {
        DroppingManager* drops = DroppingManager::Instance();
        drops->setAutoBattlePickup({coins, items, quality});
        return drops->getNearstCanPickUpItem();
    };
}
