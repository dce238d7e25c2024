/*
 * Keeps tables of functions that make windows, so the HUD can open them by class name without
 * knowing their types. Other folders register makers, and the read and make calls look them up at
 * each use. A missing maker ends in a log line and null, which openShaded accepts.
 */
#include "hud/HudWindows.h"

#include <map>

#include "core/CCDirector.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace hud {
namespace {
std::map<std::string, WindowMaker>& makers() {
    // Made on first use, so a registration that runs during static initialisation still finds a
    // constructed map.
    static std::map<std::string, WindowMaker> registered;
    return registered;
}
PlayerMenuMaker& playerMenuMaker() {
    static PlayerMenuMaker maker;
    return maker;
}
}  // namespace

void registerPlayerMenu(PlayerMenuMaker maker) { playerMenuMaker() = std::move(maker); }

CCNode* makePlayerMenu(int32_t playerId, const std::string& name, int career, int level) {
    if (!playerMenuMaker()) return notBuilt("PlayerMenu");
    return playerMenuMaker()(playerId, name, career, level);
}

// Registering a class name again replaces its earlier maker.
void registerWindow(const std::string& className, WindowMaker maker) { makers()[className] = std::move(maker); }

CCNode* readWindow(const char* className, const char* folder) {
    auto maker = makers().find(className);
    // The maker's answer is final: when it gives null, the layout is not tried.
    if (maker != makers().end()) return maker->second();
    // The loader is checked first, so a layout is read only for a class that has one.
    if (!CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary()->getCCNodeLoader(className)) {
        CCLog("MainUIPage: %s is not built yet", className);
        return nullptr;
    }
    return ccb::readLayout(className, folder);
}

CCNode* makeWindow(const char* className) {
    auto maker = makers().find(className);
    return maker != makers().end() ? maker->second() : notBuilt(className);
}

bool hasWindow(const char* className) { return makers().count(className) != 0; }

CCNode* notBuilt(const char* className) {
    CCLog("MainUIPage: %s is not built yet", className);
    return nullptr;
}

namespace {
ActivityEntrance& activityEntrance() {
    static ActivityEntrance opener;
    return opener;
}
}  // namespace

void registerActivityEntrance(ActivityEntrance opener) { activityEntrance() = std::move(opener); }

void openActivityEntrance(int tab, int key) {
    if (activityEntrance()) {
        activityEntrance()(tab, key);
        return;
    }
    notBuilt("ActiveView");
}

void centre(CCNode* node) {
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    node->setPosition(CCPoint(win.width / 2, win.height / 2));
}

void openShaded(CCNode* window, int tag) {
    // A null window is skipped, so the result of readWindow or makeWindow can be passed on
    // unchecked.
    if (window) UIHandle::Instance()->addChildWithShader(window, tag, 0, true, UIHandle::kChildNormal, true);
}

}  // namespace hud
