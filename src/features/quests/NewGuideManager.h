// The tutorial runner: the player's finished set of the seventeen guides and the one guide that
// runs at a time. The server keeps the finished set; nothing is stored on the device.
#pragma once
#include <cstdint>

#include "app/Singleton.h"
#include "core/CCObject.h"

namespace cocos2d {
class CCArray;
}

using GuideId = int;

class NewGuideManager : public cocos2d::CCObject, public Utility::Singleton<NewGuideManager> {
    friend class Utility::Singleton<NewGuideManager>;

public:
    static constexpr int kGuideCount = 17;
    static constexpr int kNoGuide = -1;
    static constexpr uint8_t kNoReportedStep = 255;
    static constexpr const char* kGuideFinishNotification = "guide_finish";
    static constexpr const char* kTargetClickNotification = "guide_target_step_trigger";

    bool isGuideFinish(GuideId id) const;
    bool isAllGuideFinish() const;
    // -1 taken as unsigned is above 16, so "none" never counts as running.
    bool isGuideing() const;

    int getRunningGuideId() const { return m_runningGuide; }
    uint8_t getCurStep() const { return m_curStep; }
    cocos2d::CCObject* getCurStepConditionData() const { return m_stepCondition; }
    int64_t getFinishedSet() const { return m_finished; }

    void setDefaultState(int64_t finished);

    void startGuide(GuideId id);
    void addStep() { ++m_curStep; }
    // Marks the running guide finished (reporting the whole set once) and stops it.
    void finishGuide();
    void stopGuide();

    // Observer of the target-click notice while a guide runs: keeps the posted object.
    void stepCondition(cocos2d::CCObject* object);

protected:
    NewGuideManager() = default;
    ~NewGuideManager() override;

private:
    void setStepCondition(cocos2d::CCObject* object);

    int64_t m_finished = 0;
    int m_runningGuide = kNoGuide;
    uint8_t m_curStep = 1;
    uint8_t m_reportedStep = kNoReportedStep;
    cocos2d::CCObject* m_stepCondition = nullptr;
};
