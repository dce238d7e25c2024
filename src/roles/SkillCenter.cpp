#include "roles/SkillCenter.h"

#include "roles/Hero.h"
#include "ui/widgets/ProgressBar.h"

void SkillCenter::stopAutoAttack() {
    m_autoAttack = false;
    m_skillUseNext = kNoSkill;
}

void SkillCenter::skillBreakOff() {
    m_lastShownSkillId = kNoSkill;
    m_runningSkillId = kNoSkill;
    // An item's bar is not a skill's; it stays.
    ProgressBar* bar = ProgressBar::openedView;
    if (bar && (bar->getType() == kProgressSkill || bar->getType() == kProgressContact)) bar->breakOff();
    if (Hero* hero = Hero::Instance()) {
        hero->setWillRush(false);
        hero->setIsRushing(false);
    }
}
