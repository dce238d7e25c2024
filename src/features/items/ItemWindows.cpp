#include "features/items/ItemWindows.h"

#include "features/items/ItemInfoView.h"
#include "ui/CommonRewardWin.h"

void registerItemWindows() {
    CommonRewardWin::companions.makeItemTip = [](const ClientTradeItem* entry) -> cocos2d::CCNode* { return ItemInfoView::create(entry); };
}
