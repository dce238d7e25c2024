// How the main page and its menus reach windows that other folders build.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/CCNode.h"

namespace hud {
// Sound type of the HUD's menu items and tabs.
constexpr int kClickSound = 18;

// A window under one of the HUD's page tab bars that switches its own content when a tab is chosen.
class TabbedPage {
public:
    virtual ~TabbedPage() = default;
    virtual void changeViewType(int tab) = 0;
};

// Makes a window the HUD opens by its class name; null when it cannot be made.
using WindowMaker = std::function<cocos2d::CCNode*()>;
// Filled at start-up by the folders whose windows need more than their layout read (a window
// that fills itself from a store, or takes the id of what it shows).
void registerWindow(const std::string& className, WindowMaker maker);

// Makes the player menu of another player (level -1 hides it), for the caller to place; the
// social windows install it.
using PlayerMenuMaker = std::function<cocos2d::CCNode*(int32_t playerId, const std::string& name, int career, int level)>;
void registerPlayerMenu(PlayerMenuMaker maker);
// Null when none is installed or the menu cannot be made.
cocos2d::CCNode* makePlayerMenu(int32_t playerId, const std::string& name, int career, int level);

// The window of a class: through its registered maker, else from its layout when its loader is
// registered; until then it only logs, so a window that is not built yet opens nothing.
cocos2d::CCNode* readWindow(const char* className, const char* folder);
// The window of a class through its registered maker only; until one is registered it only logs.
cocos2d::CCNode* makeWindow(const char* className);
// Whether a maker is registered for that class.
bool hasWindow(const char* className);
// A window whose class is not built yet: logs and gives null.
cocos2d::CCNode* notBuilt(const char* className);
// The activity window opened on a calendar tab with one entry chosen (the entrance menu's
// activity entries); filled at start-up by the activity windows, until then it only logs.
using ActivityEntrance = std::function<void(int tab, int key)>;
void registerActivityEntrance(ActivityEntrance opener);
void openActivityEntrance(int tab, int key);
// At the middle of the screen.
void centre(cocos2d::CCNode* node);
// Opened with shading: back-out appearance, the HUD hidden under it.
void openShaded(cocos2d::CCNode* window, int tag);
}  // namespace hud
