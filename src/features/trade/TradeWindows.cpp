/*
 * Makes the trade windows known to the hud by name, each with a factory that runs only when the
 * window is asked for. Nothing is created at registration, and a factory may return null when no
 * new window is to appear. The NPC shop also gets a link that selects the shop in the shop store.
 */
#include "features/trade/TradeWindows.h"

#include "features/trade/MallView.h"
#include "features/trade/exchange/SuperExchangeView.h"
#include "features/trade/npcshop/npc_shop_buy_panel.h"
#include "features/trade/rareshops/GongXunShop.h"
#include "features/trade/rareshops/HongYun.h"
#include "features/trade/rareshops/MysteryShop.h"
#include "features/trade/shop/shop_manager.h"
#include "hud/FeatureLinks.h"
#include "hud/HudWindows.h"

// Stops the build if the two tags drift apart, since the hud uses its own constant for the mall.
static_assert(MallView::kTag == hud::kMallTag);

void registerTradeWindows() {
    hud::registerWindow("MallView", []() -> cocos2d::CCNode* { return MallView::create(); });
    hud::registerWindow(npc_shop_buy_panel::kClassName, []() -> cocos2d::CCNode* { return npc_shop_buy_panel::createFromLayout(); });
    // Makes the given shop the current one, then reports whether the store's secret value is
    // nonzero.
    featureLinks.chooseNpcShop = [](int shopId, const std::string& name) {
        shop_manager* shops = shop_manager::Instance();
        shops->setShopID(shopId);
        shops->setShopName(name);
        return shops->getSecret() != 0;
    };
    hud::registerWindow(MysteryShop::kClassName, []() -> cocos2d::CCNode* { return MysteryShop::createFromLayout(); });
    hud::registerWindow(GongXunShop::kClassName, []() -> cocos2d::CCNode* { return GongXunShop::createFromLayout(); });
    hud::registerWindow(HongYun::kClassName, []() -> cocos2d::CCNode* {
        // One fortune shop at a time: the server's list goes to the open one.
        if (HongYun* open = HongYun::singleton; open && open->getParent()) return nullptr;
        return HongYun::createCCBNode();
    });
    hud::registerWindow(SuperExchangeView::kClassName, []() -> cocos2d::CCNode* {
        // Here the opened view alone decides; while it is set, a second request gets null.
        if (SuperExchangeView::openedView) return nullptr;
        return SuperExchangeView::createFromLayout();
    });
}
