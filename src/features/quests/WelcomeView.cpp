#include "features/quests/WelcomeView.h"

#include "features/quests/TaskManager.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;
USING_NS_CC_EXT;

bool WelcomeView::onAssignCCBMemberVariable(CCObject*, const char* pMemberVariableName, CCNode* pNode) {
    if (std::string(pMemberVariableName) == "_confirmBtn") {
        if (auto* button = dynamic_cast<UDButton*>(pNode)) {
            m_confirmBtn = button;
            button->registerMenuHandler(this, menu_selector(WelcomeView::confirm));
            return true;
        }
        ccb::logWrongMember("_confirmBtn", "UDButton", pNode, __FUNCTION__, __LINE__);
    }
    return false;
}

void WelcomeView::onNodeLoaded(CCNode*, CCNodeLoader*) {
    // Modal: the window root hands touches only to layers that take them.
    setTouchEnabled(true);
    if (!m_confirmBtn) return;
    const CCSize panel = getContentSize();
    const CCSize button = m_confirmBtn->getContentSize();
    // The whole panel confirms.
    m_confirmBtn->extendTouchRect(0, 0, panel.width - button.width, panel.height - button.height);
}

void WelcomeView::onEnter() {
    ccbClass::onEnter();
    scheduleOnce(schedule_selector(WelcomeView::confirmSchedule), kConfirmDelay);
    showUIFlag = true;
}

void WelcomeView::onExit() {
    unschedule(schedule_selector(WelcomeView::confirmSchedule));
    ccbClass::onExit();
}

bool WelcomeView::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void WelcomeView::confirm(CCObject*) {
    // The button and the timer may both fire in one frame; the first quest starts once.
    if (m_done) return;
    m_done = true;
    TaskManager::Instance()->firstBeginTask();
    if (getParent()) {
        retain();
        removeFromParentAndCleanup(true);
        autorelease();
    }
}

void WelcomeView::confirmSchedule(float) { confirm(nullptr); }
