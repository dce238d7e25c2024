// What the tutorial's step routines read of the main page and its menu (the other windows' parts
// are in the quests' guide windows). Each interface is its own single-instance slot: the routines
// find the open page by it.
#pragma once
#include "app/Singleton.h"
#include "core/CCNode.h"

namespace guide {

// The main HUD page.
class MainUIPage : public once_singleton<MainUIPage> {
public:
    virtual ~MainUIPage() = default;
    virtual cocos2d::CCNode* getMenuBtn() = 0;
    virtual cocos2d::CCNode* getFuncListBtn() = 0;
    virtual bool getIsFuncListOpen() = 0;
    virtual cocos2d::CCNode* getHUDMenuItem(int index) = 0;
    virtual cocos2d::CCNode* getTeamTaskBtn() = 0;
    virtual bool getIsTeamTaskOpen() = 0;
    virtual cocos2d::CCNode* getHeroInfo() = 0;
    // Opens or closes the function menu.
    virtual void button_menuItems() = 0;
};

// The function menu of the main page.
class MainMenuPage : public once_singleton<MainMenuPage> {
public:
    virtual ~MainMenuPage() = default;
    virtual bool isMenuItemsVisible() = 0;
    // Kinds: 1 skills, 2 pets, 4 stove, 5 forging, 7 gang.
    virtual cocos2d::CCNode* getItemByType(int kind) = 0;
};

}  // namespace guide
