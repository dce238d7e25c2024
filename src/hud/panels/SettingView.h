// The settings window: one page at a time, the game settings page (kind 4, shown first) or the
// notice page (kind 1), which also asks the notice service for the notice web page.
#pragma once
#include "app/Singleton.h"
#include "core/CCLayer.h"
#include "ui/widgets/UDTabBar.h"

namespace cocos2d::extension {
class CCHttpClient;
class CCHttpResponse;
}  // namespace cocos2d::extension

enum kSettingPageType : int {
    kSettingPageNotice = 1,
    kSettingPageGame = 4,
};

class SettingView : public cocos2d::CCLayer, public once_singleton<SettingView>, public UDTabBarDelegate {
public:
    static inline SettingView* openedView = nullptr;

    static SettingView* create();
    void showPage(int kind);
    cocos2d::CCNode* tabBarSelectAtIndex(UDTabBar* bar, int index) override;
    void sendOpenNoticeView();
    // The notice page's address for one server: the configured base, the app code and the code.
    static std::string noticeUrl(const std::string& base, const std::string& serverCode);
    // An absolute http or https address with a host and no spaces or control characters.
    static bool isWebAddress(const std::string& address);
    void responseNoticeView(cocos2d::extension::CCHttpClient* client, cocos2d::extension::CCHttpResponse* response);
    cocos2d::CCNode* getPage() { return m_page; }

    void onEnter() override;
    void onExit() override;

private:
    cocos2d::CCNode* m_page = nullptr;  // a child
};
