// The hero's skill centre, so far as breaking off the hero's action needs it: the automatic
// attack's on/off and next skill, the running skill, and breaking off a prepared cast.
// Casting, the buff store and the skill panels come with combat.
#pragma once

#include "app/Singleton.h"

class SkillCenter : public Utility::Singleton<SkillCenter> {
    friend class Utility::Singleton<SkillCenter>;

public:
    static constexpr int kNoSkill = -1;

    // Ends the automatic attack; the next skill it would have cast is forgotten.
    void stopAutoAttack();
    // Drops the skill being cast: a skill preparation or gathering bar breaks off, a rush and a
    // pull end. Safe when nothing is cast.
    void skillBreakOff();

    bool getIsAutoAttack() const { return m_autoAttack; }
    void setIsAutoAttack(bool on) { m_autoAttack = on; }
    int getSkillUseNext() const { return m_skillUseNext; }
    void setSkillUseNext(int id) { m_skillUseNext = id; }
    int getRunningSkillId() const { return m_runningSkillId; }
    void setRunningSkillId(int id) { m_runningSkillId = id; }
    int getLastShownSkillId() const { return m_lastShownSkillId; }
    void setLastShownSkillId(int id) { m_lastShownSkillId = id; }

private:
    SkillCenter() = default;

    bool m_autoAttack = false;
    int m_skillUseNext = kNoSkill;
    int m_runningSkillId = kNoSkill;
    int m_lastShownSkillId = kNoSkill;
};
