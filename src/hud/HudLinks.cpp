/*
 * Fills the hudLinks table with captureless functions through which other code reaches the main
 * page, the target head, the menu and the button row. No function keeps a pointer: the page or row
 * is looked up at each call, so it may come and go after installation. When it is absent, most
 * calls do nothing or answer false or null.
 */
#include "hud/HudLinks.h"

#include "hud/DynamicMenu.h"
#include "hud/MainMenuPage.h"
#include "hud/MainUIPage.h"
#include "hud/panels/TargetInfo.h"
#include "roles/Hero.h"
#include "roles/HudLinks.h"
#include "ui/widgets/RatioBar.h"
#include "ui/widgets/StrokeLabel.h"

// The roles name the menu's buttons by number; the team's request is the menu's join-request button.
static_assert(Hero::kTeamRequestButton == kDynamicMenuTeamApply);

namespace {
// Null both when there is no page and when the page's target node is not a TargetInfo, so callers
// need one check only.
TargetInfo* targetHead() {
    MainUIPage* page = MainUIPage::existing();
    return page ? dynamic_cast<TargetInfo*>(page->getTargetInfo()) : nullptr;
}
}  // namespace

void hud::installHudLinks() {
    // The two out parameters are written only when the result is true; after false they hold
    // whatever the caller put there.
    hudLinks.targetHead = [](RoleBase*& shown, bool& visible) {
        TargetInfo* head = targetHead();
        if (!head) return false;
        shown = head->getTarget();
        visible = head->isVisible();
        return true;
    };
    hudLinks.showTarget = [](RoleBase* role) {
        if (TargetInfo* head = targetHead()) head->setTarget(role);
    };

    hudLinks.menuOpen = [] { return DynamicMenu::openedView != nullptr; };
    hudLinks.menuButton = [](int kind, bool shown) {
        DynamicMenu* menu = DynamicMenu::openedView;
        if (!menu) return;
        if (shown)
            menu->addButton(kind);
        else
            menu->removeButton(kind);
    };
    hudLinks.menuGuideBit = [](int bit, bool set) {
        DynamicMenu* menu = DynamicMenu::openedView;
        if (!menu) return;
        if (set)
            menu->addShortGuideBit(bit);
        else
            menu->removeShortGuideBit(bit);
    };

    hudLinks.emptyExpBar = [] {
        if (MainUIPage* page = MainUIPage::existing()) {
            // The bar is checked apart from the page, since a page can exist without one.
            if (RatioBar* bar = page->getExpBar()) bar->setRatio(0.f, false);
        }
    };
    hudLinks.pvpMode = [](bool show) {
        if (MainUIPage* page = MainUIPage::existing()) page->updatePVPMode(show);
    };
    hudLinks.mapShowName = [](const std::string& name) {
        if (MainUIPage* page = MainUIPage::existing(); page != nullptr && page->getMapNameLabel() != nullptr) {
            page->getMapNameLabel()->setString(name.c_str());
        }
    };
    hudLinks.heroOnHead = [] {
        if (MainUIPage* page = MainUIPage::existing()) page->showHeroOnHead();
    };
    hudLinks.instanceTips = [](bool show) {
        if (MainUIPage* page = MainUIPage::existing()) page->showInstanceTips(show);
    };
    hudLinks.menuItemNoticeGone = [](int item) {
        if (::MainMenuPage* menu = ::MainMenuPage::existing()) menu->removeNoticeFlagForMenuItem(item);
    };

    // Goes through Instance() where the other page calls use existing(), so it has no branch for
    // an absent page.
    hudLinks.scenePage = []() -> cocos2d::CCNode* { return MainUIPage::Instance(); };
    hudLinks.pageStick = []() -> cocos2d::CCNode* {
        MainUIPage* page = MainUIPage::existing();
        return page ? page->getStick() : nullptr;
    };
    hudLinks.setPageStick = [](cocos2d::CCNode* stick) {
        if (MainUIPage* page = MainUIPage::existing()) page->setStick(stick);
    };
    hudLinks.mapEntered = [](bool allowFly) {
        if (MainUIPage* page = MainUIPage::existing()) {
            page->setMapShowName();
            // The map's allowFly flag is handed on as the page's PVP mode.
            page->updatePVPMode(allowFly);
        }
    };
    hudLinks.skipShortcutWindows = [] {
        // These flags are static, so they can be cleared before any page exists.
        MainUIPage::_showDailyActiveView = false;
        MainUIPage::_showGameNoticeView = false;
    };
    // True only when the shortcut windows were really shown; false tells the caller that there was
    // no page or nothing to show.
    hudLinks.showShortcutWindows = [] {
        MainUIPage* page = MainUIPage::existing();
        if (!page || !page->haveShortcutUI()) return false;
        page->showShortcutUI();
        return true;
    };
    hudLinks.pageLeaves = [](cocos2d::CCNode* scene) {
        // Only a page directly under the leaving scene is dropped; one that already hangs under
        // another parent is kept. It is taken out of the tree first, and then the single instance
        // is purged.
        if (MainUIPage* page = MainUIPage::existing(); page && page->getParent() == scene) {
            page->removeFromParentAndCleanup(true);
            MainUIPage::purgeInstance();
        }
    };
}
