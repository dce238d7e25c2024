// A role that a cut-scene script puts on the map for the length of the scene: an NPC or a
// monster made from the script's values, with its record (name, look or monster type, camp,
// direction, state). Its walks and attacks tell the cut-scene player when they end.
#pragma once
#include <memory>
#include <string>

#include "net/messages/WorldEntryMessages.h"
#include "roles/Monster.h"
#include "roles/RoleBase.h"

class MovieActor : public RoleBase {
public:
    // Scripted monsters belong to no side.
    static constexpr int8_t kActorCamp = 99;
    // How long an attack animation plays when the figure gives no time of its own.
    static constexpr float kAttackSeconds = 0.6f;
    static constexpr char kAttackKind = 3;

    static MovieActor* createNpc(int id, const std::string& name, uint8_t look);
    static MovieActor* createMonster(int id, const std::string& name, uint8_t monsterType, uint8_t direction);

    int getId() override;
    std::string getName() override;
    void setState(int state) override;
    int politicalCamp() override;
    void attack(char kind) override;
    void animationFinish(int kind) override;
    void endOfMoveToCallback(cocos2d::CCNode* moved) override;

    // One of the two is set, by the kind.
    const ClientNPC* getNpcRecord() const { return m_npc.get(); }
    Monster* getMonsterRecord() const { return m_monster.get(); }
    int8_t getDirection() const;
    void setDirection(int8_t direction);
    int8_t getRecordState() const;

private:
    void attackEnded(float dt);

    std::unique_ptr<ClientNPC> m_npc;
    std::unique_ptr<Monster> m_monster;
    int8_t m_npcDirection = kDirectionDown;
    char m_attackKind = 0;
};
