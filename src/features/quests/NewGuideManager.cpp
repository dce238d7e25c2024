#include "features/quests/NewGuideManager.h"

#include "core/CCNotificationCenter.h"
#include "core/ccMacros.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"

USING_NS_CC;

NewGuideManager::~NewGuideManager() {
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kTargetClickNotification);
    setStepCondition(nullptr);
}

bool NewGuideManager::isGuideFinish(GuideId id) const {
    if (id < 0 || id >= kGuideCount) return false;
    return (m_finished >> id) & 1;
}

bool NewGuideManager::isAllGuideFinish() const {
    for (int id = 0; id < kGuideCount; ++id) {
        if (!isGuideFinish(id)) return false;
    }
    return true;
}

bool NewGuideManager::isGuideing() const { return static_cast<unsigned>(m_runningGuide) < kGuideCount; }

void NewGuideManager::setDefaultState(int64_t finished) { m_finished = finished; }

void NewGuideManager::startGuide(GuideId id) {
    if (isGuideing()) return;
    m_runningGuide = id;
    m_curStep = 1;
    CCNotificationCenter::sharedNotificationCenter()->addObserver(
        this, callfuncO_selector(NewGuideManager::stepCondition), kTargetClickNotification, nullptr);
    CCLog("start guide: %d", id);
}

void NewGuideManager::finishGuide() {
    if (isGuideing() && !isGuideFinish(m_runningGuide)) {
        m_finished |= int64_t{1} << m_runningGuide;
        NetworkLogic::send_message(GameMessageFactory::construct_TRIGGER_EVENT_OK_REQ(m_finished));
    }
    stopGuide();
}

void NewGuideManager::stopGuide() {
    if (!isGuideing()) return;
    m_runningGuide = kNoGuide;
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(this, kTargetClickNotification);
    CCNotificationCenter::sharedNotificationCenter()->postNotification(kGuideFinishNotification, this);
    m_reportedStep = kNoReportedStep;
}

void NewGuideManager::stepCondition(CCObject* object) { setStepCondition(object); }

void NewGuideManager::setStepCondition(CCObject* object) {
    if (object) object->retain();
    if (m_stepCondition) m_stepCondition->release();
    m_stepCondition = object;
}
