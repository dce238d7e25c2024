// The engine object the scheduler calls for the skill centre's timers.
#pragma once
#include "core/CCObject.h"
#include "roles/SkillCenter.h"

class SkillCenterClock : public cocos2d::CCObject {
public:
    void beginScheduleTimer(float dt) { SkillCenter::Instance()->beginScheduleTimer(dt); }
    void timerEnd(float dt) { SkillCenter::Instance()->timerEnd(dt); }
    void effectShowFired(float dt) { SkillCenter::Instance()->effectShowFired(dt); }
    void shakeEffectCallBack(float dt) { SkillCenter::Instance()->shakeEffectCallBack(dt); }
};
