// UICenter's page tab bars are the main page's: the toolkit declares the call, the HUD answers it.
#include "ui/UICenter.h"

#include "app/Strings.h"
#include "hud/MainUIPage.h"
#include "ui/UIHandle.h"
#include "ui/widgets/UDTabBar.h"

USING_NS_CC;

void UICenter::openPageTabBar(int viewType, const char* titlesKey, int tag) {
    MainUIPage* page = MainUIPage::existing();
    if (!page) {
        CCLog("UICenter::openPageTabBar no main page for view type %d", viewType);
        return;
    }
    page->setCurViewType(viewType);
    UDTabBar* bar = UDTabBar::create(Strings::shared()->strArrayForKey(titlesKey));
    if (!bar) return;
    bar->setDelegate(page);
    if (CCNode* view = page->tabBarSelectAtIndex(bar, 0)) bar->defaultViewAtIndex(view, 0);
    UIHandle::Instance()->addChildWithShader(bar, tag, 0, true, UIHandle::kChildNormal, true);
}
