// A monster on the map, or a summon, a soul monster or an escort cart: the node of a Monster
// record, with its figure from the plain animations, its name and colour by grade, its plate
// rules and the cart's advance light.
#pragma once
#include <memory>
#include <string>

#include "net/records/Monster.h"
#include "roles/RoleBase.h"

class SummonedMonster;
class SoulMonster;
class DartCar;
class Shadow;

class CMonster : public RoleBase, public MonsterDelegate {
public:
    static constexpr int kMapping = 1;
    // A monster the system made for one player (a demon to slay) carries this CreateSystem.
    static constexpr int8_t kCreatedForPlayer = 1;
    // The political camp of monsters that are no one's enemy and wear no plate.
    static constexpr int kNeutralCamp = 99;
    static constexpr float kPlateMomentSeconds = 5;
    static constexpr const char* kDeathEffect = "siwang";
    static constexpr const char* kCartLight = "png/biaoche_light.png";
    static constexpr const char* kSummonNameKey = "setMonsterName";
    static constexpr const char* kCartNameKey = "dartCarTitle";
    // Summons of other players hide while this display switch is off.
    static constexpr int kDenySummonsSetting = 6;

    // A new monster at the record's X, Y (map coordinates), owning the record; null without one.
    static CMonster* create(std::unique_ptr<Monster> record);
    ~CMonster() override;

    Monster* getInfo() const { return m_info.get(); }
    // Takes the record, dropping the one held, and reads what kind of monster it is.
    void setInfo(std::unique_ptr<Monster> record);

    bool isSummon() const { return m_summon; }
    SummonedMonster* getSummonedInfo() const;
    bool isSoulMonster() const { return m_soul; }
    SoulMonster* getSoulInfo() const;
    bool isDartCar() const { return m_dartCar; }
    DartCar* getDartCarInfo() const;
    cocos2d::ccColor3B getDartCarColor() const;

    int getId() override { return m_info ? m_info->getId() : 0; }
    std::string getName() override;
    cocos2d::ccColor3B get_color() override;
    int politicalCamp() override { return m_info ? m_info->getPoliticalCamp() : 255; }
    bool getDead() override { return m_info && m_info->getDead(); }
    int getRoleLevel() override { return m_info ? m_info->getLevel() : -1; }
    int buffControlFlags() override { return m_info ? controlFlagBits(*m_info) : -1; }
    void setState(int state) override;
    void moveWithDirectionID(int direction) override;
    void faceDirection(int direction) override;
    void attack(char kind) override;
    void animationFinish(int kind) override;
    void flashMoveEnd() override;

    // Figure fields of mapping 1: monster type, state, direction; others -1.
    int getMappingFieldValue(int field) override;
    int getMappingID() override { return kMapping; }
    int getAnimationId() override;
    void doAnimation() override;
    void imagesLoadFinished(cocos2d::CCObject* key) override;

    void monsterValueChanged(kMonsterMem member) override;
    void titleLabelCreated(HeadTitle* plate) override;
    void hideTitleIfNeeded();
    void showTitleLabelForAMoment();
    void showDartCaraAdvanceLight(bool show);
    Shadow* getDartCarLight() const { return m_cartLight; }
    int getLastState() const { return m_lastState; }

    void onEnter() override;
    void onExit() override;
    void draw() override;

private:
    bool createdForHero() const;
    // Puts the loaded animation into the figure node; false when another monster already placed a
    // new figure this frame.
    bool placeFigure(CBAnimation* figure);
    void updateSummonVisibility();

    std::unique_ptr<Monster> m_info;
    int m_lastState = -1;
    bool m_summon = false;
    bool m_soul = false;
    bool m_dartCar = false;
    bool m_hiddenAsOthersSummon = false;
    Shadow* m_cartLight = nullptr;  // retained
};
