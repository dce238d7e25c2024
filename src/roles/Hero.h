// The player's own figure: one instance for the process. It adds the movement manager, following a
// target, the contact-range test used before attacks and talks, the red-name countdown, the death
// handling and the notifications that keep the HUD current.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "roles/Player.h"
#include "roles/PlayerBase.h"
#include "world/MoveManager.h"

// What the server offers when the hero died.
struct HeroDeadInfo {
    std::vector<std::string> options;
    std::vector<int8_t> codes;
    int8_t reviveTime = int8_t(255);
    std::string comment;
};

class Hero : public PlayerBase, public MoveManagerProtocol {
public:
    // After the move: the NPC being talked to, once out of sight, closes its dialog.
    void setPosition(const cocos2d::CCPoint& position) override;
    using PlayerBase::setPosition;
    static constexpr const char* kPropertyChanged = "propertyChanged";
    static constexpr const char* kCanUpgrade = "canUpgrade";
    static constexpr const char* kMpChanged = "mpChg";
    static constexpr const char* kSkillLevelChanged = "skillLevelChg";
    static constexpr const char* kGangSkillLevelChanged = "gangSkillLevelChg";
    static constexpr const char* kLevelUpPrompt = "tips_levelup.png";
    static constexpr int kUpgradeLevel = 10;
    static constexpr int kGuideLevel = 50;
    static constexpr int kLevelUpMusic = 17;
    static constexpr int kDeathMusic = 11;
    static constexpr int kDeathBreakoff = 4;
    static constexpr int kTeamRequestButton = 3;
    static constexpr int kDeathLayerTag = 26;
    // Default skills whose cast range is the hero's contact distance.
    static constexpr int kDefaultRangeSkillA = 50000600;  // careers 0 and 2
    static constexpr int kDefaultRangeSkillB = 50000500;
    // The name blinks through the last seconds of the red-name time.
    static constexpr int64_t kBlinkSeconds = 10;
    static constexpr float kRedNameTick = 1.0f;
    // Following: stop nearer than this, walk again farther than that.
    static constexpr float kFollowStop = 30;
    static constexpr float kFollowResume = 200;
    // Other players hide while this display switch is off.
    static constexpr int kDenyPlayersSetting = 0;

    // Null before the world entry made the hero.
    static Hero* Instance() { return s_instance; }
    // Creates the hero once; later calls give the same one.
    static Hero* makeInstance();
    // The server's record of the hero: the hero takes it, marks it inited, recomputes its speed and
    // contact distance and reports the role to the platform SDK.
    static Hero* makeInstance(std::unique_ptr<PlayerBattleAgent> record);
    static void purgeInstance();
    static void clearInstance() { purgeInstance(); }
    Hero();
    ~Hero() override;

    void setInfo(std::unique_ptr<PlayerBattleAgent> info) override;
    // Drops the cached figures, the plate, the stall and the wing (the map changes).
    void discardDatas();
    // The server sent the hero's own record again: only the changed values are copied and
    // announced. The caller keeps the record.
    void resetSpecificVariables(const PlayerBattleAgent& record);
    void resetSpecificVariables(const PlayerBattleAgent* record) {
        if (record) resetSpecificVariables(*record);
    }

    cocos2d::ccColor3B get_color() override;
    void onEnter() override;
    void draw() override;
    // Every change of the hero's record ends with "propertyChanged" and the member number.
    void playerValueChanged(kPlayerMem member) override;
    void moveWithDirectionID(int direction) override;
    void animationFinish(int kind) override;
    void attack(char kind) override;

    void follow(RoleBase* role);
    // Whether the role is within the range; out of range, with moveIfNot, the hero rushes to the
    // contact point. With standTest only the distance against the stand interval counts.
    bool isInContactRange(RoleBase* role, bool moveIfNot, bool standTest, int range);
    bool isInPolygon(const MapPolygon& polygon);
    void updatePVPMode();
    HeroDeadInfo& get_dead_info() { return m_deadInfo; }
    int64_t getRedNameCountdown() const { return m_redNameCountdown; }
    int getLastContactRange() const { return m_lastContactRange; }

    MoveManager* getMoveManager() { return m_moveManager; }
    void setIsDoubleChoosedTarget(bool chosen) { m_doubleChosen = chosen; }
    bool getIsDoubleChoosedTarget() const { return m_doubleChosen; }
    const cocos2d::CCPoint& getBirthPos() const { return m_birthPos; }
    void setBirthPos(const cocos2d::CCPoint& v) { m_birthPos = v; }
    bool getFollowing() const { return m_following; }
    void setFollowing(bool v) { m_following = v; }
    // A reference: labels follow the value while it changes.
    const int& getGangHelptribute() const { return m_gangHelptribute; }
    void setGangHelptribute(const int& v) { m_gangHelptribute = v; }
    int getGangBuild() const { return m_gangBuild; }
    void setGangBuild(const int& v) { m_gangBuild = v; }
    int getGangPost() const { return m_gangPost; }
    void setGangPost(const int& v) { m_gangPost = v; }
    int getSummonId() const { return m_summonId; }
    void setSummonId(int v) { m_summonId = v; }

    void redNameTick(float dt);
    // The cast range of the career's default skill, when it is a range skill, becomes the
    // contact distance.
    void takeDefaultSkillRange();

private:
    void deadChanged();
    void guideCheck();
    void updateTeamButton();
    void followStep();
    void showOtherPlayers();
    // Where the hero stands in contact with the role at the range; zero when already in range.
    cocos2d::CCPoint contactPoint(RoleBase* role, int range);

    static inline Hero* s_instance = nullptr;
    MoveManager* m_moveManager = nullptr;  // owned
    bool m_doubleChosen = false;
    cocos2d::CCPoint m_birthPos;
    bool m_following = false;
    int m_gangHelptribute = 0;
    int m_gangBuild = 0;
    int m_gangPost = -1;
    int m_summonId = 0;
    HeroDeadInfo m_deadInfo;
    int64_t m_redNameCountdown = 0;
    int m_lastContactRange = 0;
    bool m_othersHidden = false;
};
