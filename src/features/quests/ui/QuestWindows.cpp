/*
 * Hooks the quest windows into code that knows nothing of them, by handing over a layout class and
 * small functions to call later. The task/team bar gets a maker for its box, and questLinks gets
 * the scene's callbacks. The welcome window is guarded by one shared flag,
 * WelcomeView::showUIFlag, which is set when it opens and cleared by welcomeForgotten.
 */
#include "features/quests/ui/QuestWindows.h"

#include "core/CCDirector.h"
#include "features/quests/ShortGuideManager.h"
#include "features/quests/WelcomeView.h"
#include "features/quests/ui/TaskView.h"
#include "features/quests/ui/TeamTaskWindow.h"
#include "hud/MainMutualMenu.h"
#include "roles/QuestLinks.h"
#include "ui/UIHandle.h"
#include "ui/ccb/CcbObject.h"

namespace quests {
void installWindows() {
    TaskView::registerLayout();
    MainMutualMenu::setBoxMaker([]() -> cocos2d::CCNode* { return TeamTaskWindow::create(); });
    installSceneLinks();
}

void installSceneLinks() {
    questLinks.sceneLoaded = [] { ShortGuideManager::Instance()->checkShortGuide(); };
    // The result tells the caller whether a window was opened by this call; an earlier one still
    // flagged gives false.
    questLinks.showWelcome = [] {
        if (WelcomeView::showUIFlag) return false;
        registerLayoutClass<WelcomeViewLoader>(WelcomeView::kClassName);
        WelcomeView* welcome = WelcomeView::createFile(WelcomeView::kClassName, WelcomeView::kFolder);
        if (!welcome) return false;
        // Set only after the layout has loaded, so a failed attempt can be repeated.
        WelcomeView::showUIFlag = true;
        const cocos2d::CCSize win = cocos2d::CCDirector::sharedDirector()->getWinSize();
        welcome->setPosition(cocos2d::CCPoint(win.width / 2, win.height / 2));
        UIHandle::Instance()->addChildWithShader(welcome);
        return true;
    };
    questLinks.welcomeForgotten = [] { WelcomeView::showUIFlag = false; };
}
}  // namespace quests
