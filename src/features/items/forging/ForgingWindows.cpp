#include "features/items/forging/ForgingWindows.h"

#include "app/GlobalUI.h"
#include "features/items/forging/BaGuaStovePanel.h"
#include "features/items/forging/EquipOpenHole.h"
#include "features/items/forging/ForgingView.h"
#include "ui/ccb/CcbObject.h"
#include "features/items/forging/ForgingDataManager.h"
#include "hud/DynamicMenu.h"
#include "hud/HudWindows.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"

namespace {
constexpr int kFirstTabWindow = 15;  // 15, 16, 17: enhance, refine, rebuild
constexpr int kLastTabWindow = 17;
constexpr int kResolveWindow = 32;

// The open window switches tab; otherwise a new one opens on it, modal at the screen centre.
void openOnTab(int tab) {
    ForgingView* forging = ForgingView::openedView;
    if (!forging) {
        forging = ForgingView::createWithData();
        if (!forging) return;
        forging->setPosition(ScreenCenter());
        UIHandle::Instance()->addChildWithShader(forging);
    }
    forging->openSegByIndex(tab);
}

void openEnhance(int) { openOnTab(kForgingEnhance); }
void openRefine(int) { openOnTab(kForgingRefine); }
void openRebuild(int) { openOnTab(kForgingRebuild); }
void openResolve(int) { openOnTab(kForgingResolve); }
}  // namespace

void registerForgingWindows() {
    // The notice row's forging mark: a worn equipment whose next step's material is in the bag.
    DynamicMenu::checks().equipCanEnhance = [] {
        ForgingDataManager* forging = ForgingDataManager::existing();
        return forging && forging->hasEquipCanEnhance();
    };
    hud::registerWindow(ForgingView::kClassName, []() -> cocos2d::CCNode* { return ForgingView::createWithData(); });
    hud::registerWindow(BaGuaStovePanel::kClassName, []() -> cocos2d::CCNode* {
        registerLayoutClass<BaGuaStovePanelLoader>(BaGuaStovePanel::kClassName);
        return ccb::readLayout(BaGuaStovePanel::kClassName, BaGuaStovePanel::kFolder);
    });
    // The hole window is read from its layout by both openers.
    UICenter::registerWindowLoader(EquipOpenHole::kClassName, &EquipOpenHole::registerLoader);
    hud::registerWindow(EquipOpenHole::kClassName, []() -> cocos2d::CCNode* {
        EquipOpenHole::registerLoader();
        return ccb::readLayout(EquipOpenHole::kClassName, EquipOpenHole::kFolder);
    });
    UICenter::registerWindow(kFirstTabWindow, &openEnhance);
    UICenter::registerWindow(kFirstTabWindow + 1, &openRefine);
    UICenter::registerWindow(kLastTabWindow, &openRebuild);
    UICenter::registerWindow(kResolveWindow, &openResolve);
}
