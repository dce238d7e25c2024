// The store window the main page's store button and the window opener put up (tag 30 under the
// window root). So far only the layer the openers add; its currency tabs and shop page come with
// the mall itself.
#pragma once
#include <cstdint>

#include "core/CCLayer.h"

class MallView : public cocos2d::CCLayer {
public:
    static constexpr int kTag = 30;

    CREATE_FUNC(MallView)
    int32_t getSelectedTab() const { return m_selectedTab; }

private:
    int32_t m_selectedTab = 0;
};
