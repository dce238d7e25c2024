// The windows the main page opens that other code opens through it too.
#include "hud/FeatureLinks.h"
#include "hud/HudWindows.h"
#include "hud/MainUIPage.h"
#include "ui/UICenter.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/UDTabBar.h"
#include "world/MiniMap.h"

// Answers the main page's buttons by opening their windows, and supplies the content of its tab
// bars. For a tab bar, UICenter stores the view type on the page and then asks tabBarSelectAtIndex
// for tab 0, so the type must be set before the first tab is requested.
USING_NS_CC;

void MainUIPage::button_store(CCObject* sender) {
    ButtonSounds::playEffect(hud::kClickSound);
    CCNode* mall = hud::makeWindow("MallView");
    if (!mall) return;
    UIHandle::Instance()->addChildWithShader(mall, hud::kMallTag, 0, true, UIHandle::kChildNormal, true);
}

void MainUIPage::button_vip(CCObject* sender) {
    ButtonSounds::playEffect(hud::kClickSound);
    UICenter::Instance()->openPageTabBar(kViewTypeVip, "vipTag", kVipTag);
}

void MainUIPage::button_recharge(CCObject* sender) {
    ButtonSounds::playEffect(hud::kClickSound);
    if (CCNode* centre = hud::makeWindow("RechargeCenter")) hud::openShaded(centre, kRechargeTag);
}

CCNode* MainUIPage::tabBarSelectAtIndex(UDTabBar* bar, int index) {
    // The first view comes with the bar; a view that switches its own content takes later tabs.
    ButtonSounds::playEffect(hud::kClickSound);
    // A page already in the bar switches its own content, and null tells the caller there is no
    // new view to attach.
    if (auto* shown = bar ? dynamic_cast<hud::TabbedPage*>(bar->getCurNode()) : nullptr) {
        shown->changeViewType(index);
        return nullptr;
    }
    if (index != 0) return nullptr;
    // The type is the one last stored on the page; an unlisted type gives the bar no view.
    switch (m_curViewType) {
        case kViewTypeVip:
            return hud::readWindow("VIPView", "ccb/ccb/");
        case kViewTypeMoneyExchange:
            return hud::readWindow("MoneyExchange", "ccb/shop/");
        default:
            return nullptr;
    }
}

void MainUIPage::openMiniMap(CCObject* sender) {
    if (MiniMap* map = MiniMap::create()) map->show();
}
