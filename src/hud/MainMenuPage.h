// The main menu page. So far only what the window root needs: the open page and its lower bar.
#pragma once
#include "core/CCLayer.h"

class MainMenuPage : public cocos2d::CCLayer {
public:
    CREATE_FUNC(MainMenuPage)
    ~MainMenuPage() override;

    // The open main menu (on stage), or null.
    static MainMenuPage* openedView;

    void onEnter() override;
    void onExit() override;

    // The lower bar, bound by the page's layout (not retained: a descendant of the page).
    void setDownNode(cocos2d::CCNode* node) { m_downNode = node; }
    void setDownNodeVisible(const bool& visible);
    bool isDownNodeVisible() const { return m_downNodeVisible; }

private:
    cocos2d::CCNode* m_downNode = nullptr;
    bool m_downNodeVisible = true;
};
