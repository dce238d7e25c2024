// Another player in view: the server's record placed on the map, walking the traces the server
// sends. It registers itself with the role registry while on stage and follows team changes.
#pragma once
#include <memory>

#include "roles/PlayerBase.h"
#include "roles/SkillCenter.h"

class Player : public PlayerBase {
public:
    static constexpr const char* kTeamChange = "teamChange";

    // A new player at the record's X, Y (map coordinates, turned into node ones by
    // addToCurrentMap), owning the record; null without one.
    static Player* create(std::unique_ptr<PlayerBattleAgent> record);

    // Team-mates of the hero are friendly; enemies and red names are red; others grey.
    cocos2d::ccColor3B get_color() override;
    void onEnter() override;
    void onExit() override;

    void playerValueChanged(kPlayerMem member) override;
    void animationFinish(int kind) override;
    void attack(char kind) override;
    // Drops what the player was casting: facing, a second attack, a rush, the rope and the skill
    // waiting for its preparation.
    void skillBreakoff();
    // Plays the skill for this player once the preparation (seconds) is over: facing stops, a
    // second attack returns to standing, and the skill centre plays the skill.
    void prepareForSkill(const SkillArguments& arguments, float delay);
    bool hasPreparedSkill() const { return m_preparedSkillId != SkillCenter::kNoSkill; }

private:
    void preparedSkillDue(float dt);
    SkillArguments m_prepared;
    // The skill is looked up again when due: the store may have been refilled meanwhile.
    int m_preparedSkillId = SkillCenter::kNoSkill;
    void teamChanged(cocos2d::CCObject*);
};
