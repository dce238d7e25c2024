// The store window the main page's store button and the window opener put up (tag 30 under the
// window root): a tab bar of currencies over the one mall page.
#pragma once
#include <cstdint>

#include "core/CCLayer.h"
#include "ui/widgets/UDTabBar.h"

class MallPage;

class MallView : public cocos2d::CCLayer, public UDTabBarDelegate {
public:
    static constexpr int kTag = 30;
    static constexpr const char* kTabKey = "mallTab";

    CREATE_FUNC(MallView)
    bool init() override;

    cocos2d::CCNode* tabBarSelectAtIndex(UDTabBar* bar, int index) override;

    int32_t getSelectedTab() const { return m_selectedTab; }
    MallPage* getPage() const { return m_page; }
    UDTabBar* getTabBar() const { return m_tabBar; }

private:
    MallPage* m_page = nullptr;
    UDTabBar* m_tabBar = nullptr;
    int32_t m_selectedTab = 0;
};
