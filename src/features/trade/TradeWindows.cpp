#include "features/trade/TradeWindows.h"

#include "features/trade/exchange/SuperExchangeView.h"
#include "features/trade/rareshops/GongXunShop.h"
#include "features/trade/rareshops/HongYun.h"
#include "features/trade/rareshops/MysteryShop.h"
#include "hud/HudWindows.h"

void registerTradeWindows() {
    hud::registerWindow(MysteryShop::kClassName, []() -> cocos2d::CCNode* { return MysteryShop::createFromLayout(); });
    hud::registerWindow(GongXunShop::kClassName, []() -> cocos2d::CCNode* { return GongXunShop::createFromLayout(); });
    hud::registerWindow(HongYun::kClassName, []() -> cocos2d::CCNode* {
        // One fortune shop at a time: the server's list goes to the open one.
        if (HongYun* open = HongYun::singleton; open && open->getParent()) return nullptr;
        return HongYun::createCCBNode();
    });
    hud::registerWindow(SuperExchangeView::kClassName, []() -> cocos2d::CCNode* {
        if (SuperExchangeView::openedView) return nullptr;
        return SuperExchangeView::createFromLayout();
    });
}
