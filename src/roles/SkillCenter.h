// The hero's skill centre: the skill and skill-panel records, cast times and cool-downs, the
// hero's buffs with their descriptions, every skill use of the hero and the display of the skill
// uses the server broadcasts, and the hero's automatic attack.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "core/CCGeometry.h"
#include "core/CCObject.h"
#include "net/messages/SkillMessages.h"
#include "roles/ProgressBar.h"

class RoleBase;
namespace cocos2d {
class CCTexture2D;
}

class PassiveSkill : public SkillBase {};

// A prepared cast, carried to the end of its progress bar.
class SkillArgu : public cocos2d::CCObject {
public:
    static SkillArgu* create();
    virtual int getSkillId() const { return m_skillId; }
    virtual void setSkillId(int v) { m_skillId = v; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int v) { m_level = v; }
    virtual int getTargetId() const { return m_targetId; }
    virtual void setTargetId(int v) { m_targetId = v; }
    virtual int getCasterId() const { return m_casterId; }
    virtual void setCasterId(int v) { m_casterId = v; }
    virtual int getCasterType() const { return m_casterType; }
    virtual void setCasterType(int v) { m_casterType = v; }
    virtual int getTargetType() const { return m_targetType; }
    virtual void setTargetType(int v) { m_targetType = v; }

private:
    int m_skillId = 0, m_level = 0, m_targetId = 0, m_casterId = 0, m_casterType = 0, m_targetType = 0;
};

// What a player's prepared cast needs at the end of its preparation.
struct SkillArguments {
    ActiveSkill* skill = nullptr;
    int targetId = 0;
    int targetType = 0;
    int level = 0;
};

class SkillCenterClock;

// Not an engine object itself: its timers run on a small engine object made at the first timer,
// so a centre that never timed anything holds no engine object.
class SkillCenter : public ProgressBarDelegate, public Utility::Singleton<SkillCenter> {
    friend class Utility::Singleton<SkillCenter>;

public:
    static constexpr int kNoSkill = -1;
    static constexpr int kSkillIdBase = 50000000;
    // Not a skill: the key of the hero's last cast of any skill (the global cool-down).
    static constexpr int kGlobalCoolDownKey = 55555555;
    static constexpr int kPetCatchSkill = 50000700;
    static constexpr int kSwordAttack = 50000500;  // normal attack of careers 1 and 3
    static constexpr int kMagicAttack = 50000600;  // normal attack of careers 0 and 2
    static constexpr int kGlobalCoolDownMs = 1000;
    static constexpr float kRetrySeconds = 1.0f;
    static constexpr int kTooNearPixels = 100;
    static constexpr int8_t kTargetSkillMarker = 125;
    static constexpr int kPreparingState = 4;
    static constexpr const char* kUseSkillNotification = "useSkill";
    static constexpr const char* kBuffIconFormat = "icon/buff/%d.pvr.ccz";

    ~SkillCenter() override;
    void beginScheduleTimer(float dt);
    void effectShowFired(float dt);

    // Skill store; the centre owns what it is given.
    void setActiveSkill(ActiveSkill* skill);
    void setActiveSkill(std::unique_ptr<ActiveSkill> skill) { setActiveSkill(skill.release()); }
    ActiveSkill* getActiveSkillById(int id) const;
    void setPassiveSkill(PassiveSkill* skill);
    PassiveSkill* getPassiveSkill(int id) const;
    SkillBase* getSkillById(int id) const;
    void setSkillInfo(SkillPanelInfoBean* info);
    void setSkillInfo(std::unique_ptr<SkillPanelInfoBean> info) { setSkillInfo(info.release()); }
    SkillPanelInfoBean* getSkillInfo(int id) const;
    int getSkillType(int id) const;
    int getSkillIdAtIndex(int index) const;
    std::string getIconNameBySkillId(int id) const;
    int getSkillLevelAtIndex(char index, bool current) const;
    int getSkillLevelBySkillId(int id, bool current) const;
    bool isSkillCanUpgrade(int id) const;
    bool hasSkillCanUpgrade() const;
    bool isDamageSkill(int index) const;

    // Cool-down.
    float getColdDuration(int id) const;
    int64_t getCastOriginTime(int id) const;
    void saveCastOriginTime(int id);
    bool isSkillColding(int id) const;
    bool validateSkillCanCast(int id, int level) const;

    // Use. Null when nothing was done.
    ActiveSkill* useSkill(int id, int level, int casterId, int casterType, int targetId, int targetType, bool direct);
    ActiveSkill* useSkill(int id, bool direct);
    void doSkill(ActiveSkill* skill, int casterId, int casterType, int targetId, int targetType, int level);
    void autoAttack();
    // Ends the automatic attack; the next skill it would have cast is forgotten.
    void stopAutoAttack();
    void timerForUseSkill(float seconds);
    void timerEnd(float dt);
    // Drops the skill being cast: a skill preparation or gathering bar breaks off, a rush and a
    // pull end. Safe when nothing is cast.
    void skillBreakOff();
    void sendSkillRequest(int id);
    void postUseSkillNotifi(int id);
    void progressEndCallback(cocos2d::CCObject* object) override;
    void addSkillEffect(RoleBase* caster, RoleBase* target, ActiveSkill* skill);
    void shakeEffectCallBack(float dt);
    static cocos2d::CCPoint getDeltaFromDirection(int direction);

    bool getIsAutoAttack() const { return m_autoAttack; }
    void setIsAutoAttack(bool on) { m_autoAttack = on; }
    int getSkillUseNext() const { return m_skillUseNext; }
    void setSkillUseNext(int id) { m_skillUseNext = id; }
    int getRunningSkillId() const { return m_runningSkillId; }
    void setRunningSkillId(int id) { m_runningSkillId = id; }
    int getLastShownSkillId() const { return m_lastShownSkillId; }
    void setLastShownSkillId(int id) { m_lastShownSkillId = id; }
    bool getCheckingBuff() const { return m_checkingBuff; }
    void setCheckingBuff(bool on) { m_checkingBuff = on; }
    float getTimerInterval() const { return m_timerInterval; }

    // Buffs of the hero.
    void setBuff(const Buff& buff);
    const Buff* getBuff(int64_t iid) const;
    bool isBuffExist(int64_t iid) const { return m_buffs.count(iid) != 0; }
    const std::map<int64_t, Buff>& getBuffs() const { return m_buffs; }
    std::vector<Buff> getBuffsById(int16_t type) const;
    void setBuffDes(const BuffDescription& description, int type);
    const BuffDescription* getBuffDes(int16_t type) const;
    bool isBuffDesExist(int type) const { return m_buffDescriptions.count(static_cast<int16_t>(type)) != 0; }
    bool isBuffInfoFull(int64_t iid) const;
    void addBuff(const int64_t& iid);
    void removeBuff(int64_t iid);
    bool isBuffShowing(int64_t iid) const;
    const std::vector<int64_t>& getShowingBuff() const { return m_showingBuffs; }
    void clearShowingBuffs() { m_showingBuffs.clear(); }
    static cocos2d::CCTexture2D* getBuffImg(int icon);

private:
    SkillCenter() = default;
    static int fullId(int id) { return id <= 999 ? id + kSkillIdBase : id; }
    int normalAttackId() const { return getSkillIdAtIndex(0); }
    SkillCenterClock* clock();
    void skillEffectShow(RoleBase* caster, int targetId, int targetType, ActiveSkill* skill);
    ActiveSkill* useOtherRoleSkill(ActiveSkill* skill, RoleBase* caster, int casterType, RoleBase* target,
                                   int targetType, int level);

    std::map<int, std::unique_ptr<ActiveSkill>> m_activeSkills;
    std::map<int, std::unique_ptr<PassiveSkill>> m_passiveSkills;
    std::map<int, std::unique_ptr<SkillPanelInfoBean>> m_skillInfos;
    std::map<int, int64_t> m_castTimes;
    std::map<int64_t, Buff> m_buffs;
    std::map<int16_t, BuffDescription> m_buffDescriptions;
    std::vector<int64_t> m_showingBuffs;

    SkillCenterClock* m_clock = nullptr;  // retained
    bool m_autoAttack = false;
    int m_skillUseNext = kNoSkill;
    int m_runningSkillId = kNoSkill;
    int m_lastShownSkillId = kNoSkill;
    float m_timerInterval = 0;
    bool m_checkingBuff = false;
    bool m_choosingAttack = false;  // an automatic attack is choosing and casting

    // Effect displays and players' prepared casts waiting for their delay, fired in order.
    struct PendingEffect {
        int casterId, casterType, targetId, targetType, skillId, level;
        float left;
        bool cast;
    };
    void queueDelayed(const PendingEffect& pending);
    std::vector<PendingEffect> m_pendingEffects;
};
