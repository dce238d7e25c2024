// What the roles and the world ask of the HUD, which sits above them. The HUD installs these
// (hud::installHudLinks) when its main page or dynamic menu is made, and the start-up does for
// the scene's page; before that there is no target head, no menu and no page, as when the HUD is
// not up.
#pragma once
#include <functional>
#include <string>

#include "roles/LinkCall.h"

namespace cocos2d {
class CCNode;
}
class RoleBase;

struct HudLinks {
    // The target head: false while there is none; else the role it shows (null for none) and
    // whether it is on screen.
    std::function<bool(RoleBase*& shown, bool& visible)> targetHead;
    // The target head shows that role (null: none).
    std::function<void(RoleBase* role)> showTarget;

    // The dynamic menu: whether it is open; a button of that kind shown or taken away; a short
    // guide's mark set or cleared.
    std::function<bool()> menuOpen;
    std::function<void(int kind, bool shown)> menuButton;
    std::function<void(int bit, bool set)> menuGuideBit;

    // The main page: the experience bar empties; the PVP mode's marks; the map's shown name; the
    // hero's own head takes the hero; the instance's tips.
    std::function<void()> emptyExpBar;
    std::function<void(bool show)> pvpMode;
    std::function<void(const std::string& name)> mapShowName;
    std::function<void()> heroOnHead;
    std::function<void(bool show)> instanceTips;
    // The main menu drops the notice mark of that item.
    std::function<void(int item)> menuItemNoticeGone;

    // The scene's page: the page (made when there is none), the stick it holds and the one it
    // takes, the map's file name and PVP mode shown on it, its shortcut windows skipped or shown
    // (false when there are none to show), and the page leaving with that scene.
    std::function<cocos2d::CCNode*()> scenePage;
    std::function<cocos2d::CCNode*()> pageStick;
    std::function<void(cocos2d::CCNode* stick)> setPageStick;
    std::function<void(bool allowFly)> mapEntered;
    std::function<void()> skipShortcutWindows;
    std::function<bool()> showShortcutWindows;
    std::function<void(cocos2d::CCNode* scene)> pageLeaves;
};

inline HudLinks hudLinks;

namespace hud_links {
using links::call;

// False while there is no target head; `shown` and `visible` are set only when there is one.
inline bool targetHead(RoleBase*& shown, bool& visible) { return hudLinks.targetHead && hudLinks.targetHead(shown, visible); }
inline bool menuOpen() { return hudLinks.menuOpen && hudLinks.menuOpen(); }
inline cocos2d::CCNode* scenePage() { return hudLinks.scenePage ? hudLinks.scenePage() : nullptr; }
inline cocos2d::CCNode* pageStick() { return hudLinks.pageStick ? hudLinks.pageStick() : nullptr; }
inline bool showShortcutWindows() { return hudLinks.showShortcutWindows && hudLinks.showShortcutWindows(); }
}  // namespace hud_links
