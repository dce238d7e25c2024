/*
 * Connects the item feature to the lower layers by filling their link objects with lambdas. The
 * lambdas fetch the bag and drop singletons when they are called, not when they are installed.
 * Windows are registered as factories under their class names, so the HUD can build them by name.
 * A link has to be set before its first caller runs, which is why this belongs to start-up.
 */
#include "features/items/ItemWindows.h"

#include "features/items/BagDataManager.h"
#include "features/items/BagItemCell.h"
#include "features/items/BagView.h"
#include "features/items/ItemInfoView.h"
#include "features/items/DroppingManager.h"
#include "features/items/player_look_detail.h"
#include "hud/FeatureLinks.h"
#include "hud/HudWindows.h"
#include "roles/RoleLinks.h"
#include "ui/CommonRewardWin.h"

void registerItemWindows() {
    // The role window counts the bag's articles.
    featureLinks.bagCountOfArticle = [](int articleId) { return BagDataManager::shared()->getItemCountByArticleId(articleId); };
    featureLinks.articleOfItem = [](int64_t itemId) { return BagDataManager::shared()->getArticleOfItem(itemId, false); };
    // The new items' flight into the bag on the main page.
    featureLinks.makeItemCell = [](int64_t itemId) -> cocos2d::CCNode* {
        return BagItemCell::create(itemId, false, false, false, false, true);
    };
    hud::registerWindow(BagView::kClassName, []() -> cocos2d::CCNode* { return BagView::createFromLayout(); });
    hud::registerWindow(player_look_detail::kClassName, []() -> cocos2d::CCNode* {
        player_look_detail* detail = player_look_detail::createView();
        // The factory takes no arguments, so the player comes from the class's static id at the
        // moment the window is built.
        if (detail) detail->showWithId(player_look_detail::getShownPlayerId());
        return detail;
    });
    CommonRewardWin::companions.makeItemTip = [](const ClientTradeItem* entry) -> cocos2d::CCNode* { return ItemInfoView::create(entry); };
    // Auto battle's pick-up: the drop manager reads auto battle's options itself.
    roleLinks.dropToPick = []() -> cocos2d::CCNode* { return DroppingManager::Instance()->getNearstCanPickUpItem(); };
}
