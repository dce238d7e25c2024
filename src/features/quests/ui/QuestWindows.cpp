#include "features/quests/ui/QuestWindows.h"

#include "features/quests/ui/TaskView.h"
#include "features/quests/ui/TeamTaskWindow.h"
#include "hud/MainMutualMenu.h"

namespace quests {
void installWindows() {
    TaskView::registerLayout();
    MainMutualMenu::setBoxMaker([]() -> cocos2d::CCNode* { return TeamTaskWindow::create(); });
}
}  // namespace quests
