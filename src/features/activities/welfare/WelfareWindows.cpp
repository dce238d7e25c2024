/*
 * Hands out callbacks at start-up so that the HUD, the window centre, the new-item prompt and the
 * hero's arrival can reach the welfare windows. Registering builds no window; a window comes into
 * being when its callback runs. The HUD creators are found by class name and return a node, or
 * null when there is nothing new to show. The callback for the numbered window type puts its
 * window on screen itself.
 */
#include "features/activities/welfare/WelfareWindows.h"

#include "features/activities/FirstPayGuideView.h"
#include "features/activities/RechargeCenter.h"
#include "features/activities/SignInData.h"
#include "features/activities/bonus/BonusView.h"
#include "features/activities/bonus/VipZaDan.h"
#include "features/activities/recharge/FirstRecharge.h"
#include "features/activities/vip/VIPView.h"
#include "features/activities/welfare/GameActivity.h"
#include "features/activities/welfare/GetGiftBag.h"
#include "features/items/NewGoodThingPrompt.h"
#include "hud/HudWindows.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "world/HeroArrival.h"

namespace {
constexpr int kRechargeWindowType = 22;
}  // namespace

void registerWelfareWindows() {
    // The hero's record at login checks the day's sign-in states, so the welfare marks know them.
    world::heroArrivalHook = [] { SignInData::Instance()->checkData(); };
    // The parent test matters: a hub that exists without being attached does not block a new one.
    // Null tells the HUD there is no node to show.
    hud::registerWindow(GameActivity::kClassName, []() -> cocos2d::CCNode* {
        // One hub at a time.
        if (GameActivity* open = GameActivity::singleton; open && open->getParent()) return nullptr;
        return GameActivity::create(GameActivity::kDailyWelfare);
    });
    hud::registerWindow(RechargeCenter::kClassName, []() -> cocos2d::CCNode* { return RechargeCenter::createInstance(); });
    hud::registerWindow(FirstRecharge::kClassName, []() -> cocos2d::CCNode* { return FirstRecharge::createCCBNode(); });
    hud::registerWindow(VIPView::kClassName, []() -> cocos2d::CCNode* { return VIPView::createCCBNode(); });
    hud::registerWindow(BonusView::kClassName, []() -> cocos2d::CCNode* {
        // Same guard as the hub's: only a bonus window that hangs in the tree stops a second one
        // from being created.
        if (BonusView* open = BonusView::singleton; open && open->getParent()) return nullptr;
        return BonusView::create();
    });
    NewGoodThingPrompt::setFirstPayGuide(&FirstPayGuideView::showForServer);
    UICenter::registerWindowLoader(ActiveCode::kClassName, &ActiveCode::registerLoader);
    UICenter::registerWindowLoader(Worship::kClassName, &Worship::registerLoader);
    // The fortune shop's worship button opens it by name.
    hud::registerWindow(Worship::kClassName, []() -> cocos2d::CCNode* { return Worship::createCCBNode(); });
    UICenter::registerWindowLoader(VipZaDan::kClassName, &VipZaDan::registerLoader);
    // Unlike the HUD creators this returns nothing, so it has to add the centre to the UI itself,
    // under the centre's own tag.
    UICenter::registerWindow(kRechargeWindowType, [](int) {
        if (RechargeCenter* centre = RechargeCenter::createInstance()) {
            UIHandle::Instance()->addChildWithShader(centre, RechargeCenter::kTag, 0, true, UIHandle::kChildNormal, true);
        }
    });
}
