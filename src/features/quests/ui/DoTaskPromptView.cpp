/*
 * Builds the prompt from its layout, writes the task's name into it and answers a touch. The
 * task's id, not its pointer, is kept, so the touch does not depend on the task object still
 * existing. A touch inside starts the task, and a touch anywhere restarts the prompt schedule and
 * removes the view.
 */
#include "features/quests/ui/DoTaskPromptView.h"

#include "app/Strings.h"
#include "features/quests/Task.h"
#include "features/quests/TaskManager.h"
#include "ui/widgets/UDFormatText.h"
#include "ui/CommonRewardWin.h"

USING_NS_CC;
USING_NS_CC_EXT;

DoTaskPromptView* DoTaskPromptView::createWithTask(Task* task) {
    if (!task) return nullptr;
    registerLayoutClass<DoTaskPromptViewLoader>(kClassName);
    DoTaskPromptView* view = createFile(kClassName, kFolder);
    if (view) view->initWithTask(task);
    return view;
}

bool DoTaskPromptView::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    CCB_MEMBER_ASSIGN("_infoView", UDFormatText, m_infoView)
    return false;
}

void DoTaskPromptView::onNodeLoaded(CCNode*, CCNodeLoader*) {
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
}

void DoTaskPromptView::initWithTask(Task* task) {
    if (!task) return;
    m_taskId = task->getTaskId();
    if (m_infoView) {
        m_infoView->setText(formatWithParts(Strings::shared()->strForKey("doTaskPrompt"), {task->getTaskName()}), true,
                            kFontSize);
    }
}

bool DoTaskPromptView::ccTouchBegan(CCTouch* pTouch, CCEvent*) {
    const CCPoint local = convertTouchToNodeSpace(pTouch);
    const CCSize size = getContentSize();
    const bool inside = local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    TaskManager* tasks = TaskManager::Instance();
    // An id of -1 means no task was set, so the touch then only closes the prompt.
    if (inside && m_taskId >= 0) tasks->beginTask(m_taskId, true);
    tasks->addDoTaskPromptSchedule();
    if (getParent()) {
        // The parent may hold the last reference; this one keeps the view alive until its own
        // handler has returned.
        retain();
        removeFromParentAndCleanup(true);
        autorelease();
    }
    return false;
}
