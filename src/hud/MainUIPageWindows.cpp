#include "ext/CCNodeLoaderLibrary.h"
#include "features/trade/MallView.h"
#include "hud/MainUIPage.h"
#include "ui/UICenter.h"
#include "ui/ccb/CcbObject.h"
#include "ui/widgets/ButtonSounds.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
// Sound type of the page's menu items.
constexpr int kMenuClickSound = 18;

// A window of a later subsystem opens once its loader is registered; until then it only logs.
CCNode* readWindow(const char* className, const char* folder) {
    if (!CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader(className)) {
        CCLog("MainUIPage: %s is not built yet", className);
        return nullptr;
    }
    return ccb::readLayout(className, folder);
}
}  // namespace

void MainUIPage::button_store(CCObject* sender) {
    ButtonSounds::playEffect(kMenuClickSound);
    MallView* mall = MallView::create();
    if (!mall) return;
    UIHandle::Instance()->addChildWithShader(mall, MallView::kTag, 0, true, UIHandle::kChildNormal, true);
}

void MainUIPage::button_vip(CCObject* sender) {
    ButtonSounds::playEffect(kMenuClickSound);
    UICenter::Instance()->openPageTabBar(kViewTypeVip, "vipTag", kVipTag);
}

CCNode* MainUIPage::tabBarSelectAtIndex(UDTabBar* bar, int index) {
    if (index != 0) return nullptr;
    switch (m_curViewType) {
        case kViewTypeVip:
            return readWindow("VIPView", "ccb/ccb/");
        case kViewTypeMoneyExchange:
            return readWindow("MoneyExchange", "ccb/shop/");
        default:
            return nullptr;
    }
}
