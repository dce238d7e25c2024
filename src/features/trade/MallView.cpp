/*
 * Builds the mall window from a tab bar and a single page, and turns a tab choice into a shop
 * change on that page. init fails unless both parts could be made, so the tab callback can use the
 * page without a null test.
 */
#include "features/trade/MallView.h"

#include "app/Strings.h"
#include "features/trade/mall/MallPage.h"

USING_NS_CC;

bool MallView::init() {
    if (!CCLayer::init()) return false;
    CCArray* titles = Strings::shared()->strArrayForKey(kTabKey);
    m_tabBar = titles ? UDTabBar::create(titles) : nullptr;
    m_page = MallPage::createCCBNode();
    if (!m_tabBar || !m_page) {
        CCLog("mall: no %s", m_tabBar ? "page layout" : "tab titles");
        return false;
    }
    m_tabBar->setDelegate(this);
    addChild(m_tabBar);
    m_tabBar->defaultViewAtIndex(m_page, 0);
    return true;
}

CCNode* MallView::tabBarSelectAtIndex(UDTabBar* bar, int index) {
    // Tabs 0 to 3: ingot, bound ingot, coin, coin bill; the page switches currency in place.
    if (index != m_selectedTab && index >= 0 && index <= 3) {
        m_selectedTab = index;
        // The shop number follows from the tab: index 0 gives 10, index 2 gives 30. Choosing the
        // current tab again does not reach this line, so the shop is not changed twice.
        m_page->changeShop(static_cast<int8_t>(index * 10 + 10), 0);
    }
    return m_page;
}
