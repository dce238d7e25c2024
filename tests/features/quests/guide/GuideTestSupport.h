// What the tests that walk a tutorial guide through a real window share: one trigger entry and
// the start, the hole the shown step points at, and the singletons a guide leaves behind.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "features/quests/GuideDataManager.h"
#include "features/quests/NewGuideManager.h"
#include "features/quests/guide/GuideView.h"
#include "net/DataCollectManager.h"
#include "roles/SkillCenter.h"

namespace guidetest {

// Puts the guide's entry in the trigger table and starts the guide, then moves it on to a step
// (the openings the tutorial's own tests walk).
inline NewGuideManager* startAt(int guide, int step = 1) {
    std::vector<std::unique_ptr<TriggerEventInfo>> entries;
    entries.push_back(std::make_unique<TriggerEventInfo>());
    entries.back()->setId(static_cast<int8_t>(guide));
    GuideDataManager::Instance()->setTriggerEvents(entries);
    NewGuideManager* guides = NewGuideManager::Instance();
    guides->startGuide(guide);
    for (int s = 1; s < step; ++s) guides->addStep();
    return guides;
}

// The hole of the shown step; an empty rectangle off screen when none is shown.
inline cocos2d::CCRect hole() {
    GuideView* view = GuideView::existing();
    return view && view->getShader() ? view->getShader()->getRect() : cocos2d::CCRect(-1, -1, 0, 0);
}

// The tutorial's stores, the step statistics' sender and the skill centre that starting a guide
// asks to stop the auto attack.
inline void dropGuides() {
    if (NewGuideManager* guides = NewGuideManager::existing()) guides->stopGuide();
    GuideDataManager::DestoryInstance();
    NewGuideManager::DestoryInstance();
    DataCollectManager::DestoryInstance();
    SkillCenter::DestoryInstance();
}

}  // namespace guidetest
