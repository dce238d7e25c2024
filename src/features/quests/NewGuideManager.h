// The tutorial runner: the player's finished set of the seventeen guides and the one guide that
// runs at a time. Guide checks raised around the game are matched against the server's trigger
// table; a started guide is driven once per frame by its step routine. The server keeps the
// finished set; nothing is stored on the device.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCGeometry.h"
#include "core/CCObject.h"
#include "features/quests/GuideStep.h"

namespace cocos2d {
class CCArray;
class CCNode;
}  // namespace cocos2d

// How the guide view shows a step: 0 dims the screen but for the target, 1 leaves it undimmed.
enum GuideType : int {
    kGuideTypeDimmed = 0,
    kGuideTypeUndimmed = 1,
};
// Direction of the pointing finger, 0 to 3; other values keep the finger as drawn.
using GuideArrowDir = int;

// What one shown step hands to the guide view: the lines of the current step, the target (a node
// or a screen rectangle), the view type, the finger's direction and the spot it points at.
struct GuideStepShow {
    std::vector<std::string> lines;
    cocos2d::CCNode* node = nullptr;
    cocos2d::CCRect rect;
    GuideType viewType = kGuideTypeDimmed;
    GuideArrowDir dir = 0;
    cocos2d::CCPoint anchor;
};

class NewGuideManager : public cocos2d::CCObject, public Utility::Singleton<NewGuideManager> {
    friend class Utility::Singleton<NewGuideManager>;

public:
    static constexpr int kGuideCount = GuideStep::kGuideCount;
    static constexpr int kNoGuide = -1;
    static constexpr uint8_t kNoReportedStep = 255;
    static constexpr const char* kGuideFinishNotification = "guide_finish";
    static constexpr const char* kTargetClickNotification = "guide_target_step_trigger";
    static constexpr const char* kGuideCheckNotification = "notify_guide_check";
    // The tutorial's sprite sheet, kept by the resource manager under its "plist/" folder.
    static constexpr const char* kGuideSheet = "guide";
    // Above this hero level the tutorial has nothing left to teach.
    static constexpr int kLastGuideLevel = 50;
    static constexpr int kDeadState = 2;

    enum TriggerType : int {
        kTriggerQuestState = 0,
        kTriggerItemObtained = 1,
        kTriggerButtonShown = 2,
        kTriggerHeroLevel = 3,
    };

    bool isGuideFinish(GuideId id) const;
    bool isAllGuideFinish() const;
    // -1 taken as unsigned is above 16, so "none" never counts as running.
    bool isGuideing() const;

    int getRunningGuideId() const { return m_runningGuide; }
    uint8_t getCurStep() const { return m_curStep; }
    cocos2d::CCObject* getCurStepConditionData() const { return m_stepCondition; }
    int64_t getFinishedSet() const { return m_finished; }
    uint8_t getReportedStep() const { return m_reportedStep; }

    // The server's finished set: listens for guide checks and keeps the guide sheet loaded while
    // any guide is left, and lets both go once all are done.
    void setDefaultState(int64_t finished);

    // One guide check, [trigger type, first parameter, second parameter] of boxed integers.
    void checkGuide(cocos2d::CCArray* check);
    // Observer of "notify_guide_check".
    void conditionTrigger(cocos2d::CCObject* object);
    // The extra start condition of a guide; the second parameter is the check's.
    bool canStartGuide(GuideId id, int secondParam) const;

    void startGuide(GuideId id);
    void addStep() { ++m_curStep; }
    // Marks the running guide finished (reporting the whole set once) and stops it.
    void finishGuide();
    void stopGuide();

    // Points the current step at a node (its on-screen box) or at a screen rectangle through the
    // guide view. False when no guide runs, the running guide has no trigger entry or the node is
    // missing. prepareStep gives what is shown.
    bool showStep(cocos2d::CCNode* node, GuideArrowDir dir, const cocos2d::CCPoint& anchor);
    bool showStep(const cocos2d::CCRect& rect, GuideArrowDir dir, const cocos2d::CCPoint& anchor);
    std::optional<GuideStepShow> prepareStep(cocos2d::CCNode* node, GuideArrowDir dir,
                                             const cocos2d::CCPoint& anchor) const;
    std::optional<GuideStepShow> prepareStep(const cocos2d::CCRect& rect, GuideArrowDir dir,
                                             const cocos2d::CCPoint& anchor) const;

    // Observer of the target-click notice while a guide runs: keeps the posted object.
    void stepCondition(cocos2d::CCObject* object);

    // Readies the screen for a guide: no auto attack, no walk, no windows, no prompts.
    void guideReady();
    // The per-frame loop of the running guide.
    void guideingLoop(float seconds);

protected:
    NewGuideManager();
    ~NewGuideManager() override;

private:
    void setStepCondition(cocos2d::CCObject* object);
    std::optional<GuideStepShow> prepareStep(GuideStepShow show) const;
    // The guide a check picks, or kNoGuide.
    GuideId matchCheck(int triggerType, int firstParam, int secondParam) const;
    GuideId matchButtonTag(int firstParam, int buttonTag) const;

    int64_t m_finished = 0;
    int m_runningGuide = kNoGuide;
    uint8_t m_curStep = 1;
    uint8_t m_reportedStep = kNoReportedStep;
    cocos2d::CCObject* m_stepCondition = nullptr;
};
