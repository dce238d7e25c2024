// Global's questions about the guide, the hero and the running quest, answered in the folder that
// knows them, so the foundation folder includes none of them.
#include "app/Global.h"

#include "core/ccMacros.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/TaskManager.h"
#include "roles/Hero.h"
#include "roles/ProgressBar.h"
#include "roles/SkillCenter.h"

USING_NS_CC;

void Global::GuideCheck(CCArray* check) { NewGuideManager::Instance()->checkGuide(check); }

bool Global::isGuideing() const {
    // Asking makes no manager: without one no guide can be running.
    NewGuideManager* guides = NewGuideManager::existing();
    return guides && guides->isGuideing();
}

bool Global::isFinishAllGuide() const { return NewGuideManager::Instance()->isAllGuideFinish(); }

void Global::cleanGuideState() { NewGuideManager::Instance()->finishGuide(); }

int Global::checkAction(int type) {
    Hero* hero = Hero::Instance();
    if (type != kActionTypeMove && type != kActionTypeSkill && type != kActionTypeItem) {
        CCLog("unsupport action type: %d", type);
        return kActionAllowed;
    }
    // Before the world entry there is no hero to hold back.
    if (!hero) return kActionAllowed;
    AbstractPlayer* info = hero->getInfo();
    if (type == kActionTypeMove) {
        if (info->getDead()) return kActionRefusedDead;
        if (info->getHorde()) return kActionRefusedHorde;
        if (info->getDizz()) return kActionRefusedDizzy;
    } else if (type == kActionTypeSkill) {
        if (info->getDead()) return kActionRefusedDead;
        if (info->getDizz()) return kActionRefusedDizzy;
        if (info->getSilence()) return kActionRefusedSilenced;
    } else if (ProgressBar::openedView) {
        return kActionRefusedProgressBar;
    }
    return hero->isStalling() ? kActionRefusedStalling : kActionAllowed;
}

bool Global::breakoffByAction(int type) {
    Hero* hero = Hero::Instance();
    if (type != kActionTypeHurt && hero) {
        hero->setTarget(nullptr);
        hero->setIsDoubleChoosedTarget(false);
    }
    ProgressBar* bar = ProgressBar::openedView;
    switch (type) {
    case kActionTypeAll:
    case kActionTypeMove:
    case kActionTypeDead:
    case kActionTypeChooseTarget:
    case kActionTypeTask:
        SkillCenter::Instance()->stopAutoAttack();
        if (hero) {
            hero->getMoveManager()->autoFindingWayBreakoff();
            // Steering the hero keeps its walk going; everything else stops it.
            if (type != kActionTypeMove) hero->getMoveManager()->stopMove();
        }
        SkillCenter::Instance()->skillBreakOff();
        // No quest store yet means no quest is running.
        if (TaskManager* tasks = TaskManager::existing()) tasks->taskBreak();
        if (bar) bar->breakOff();
        return true;
    case kActionTypeHurt:
        // A hit only breaks a gathering; casts and item uses go on.
        if (bar && bar->getType() == kProgressContact) {
            if (hero) {
                hero->setTarget(nullptr);
                hero->setIsDoubleChoosedTarget(false);
            }
            bar->breakOff();
        }
        return true;
    case kActionTypeSkill:
    case kActionTypeItem:
    case kActionTypeBuff:
        if (hero) {
            hero->getMoveManager()->autoFindingWayBreakoff();
            hero->getMoveManager()->stopMove();
        }
        return bar == nullptr;
    default:
        return true;
    }
}
