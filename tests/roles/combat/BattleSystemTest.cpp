// The battle system's touch choice, the second tap's attack, the chosen role's following and
// the server's attackable flags, over the scripted game server.
#include <gtest/gtest.h>

#include "CombatWorld.h"

USING_NS_CC;
using namespace combattest;

namespace {

class BattleSystemTest : public CombatWorld {
protected:
    void touch(std::initializer_list<RoleBase*> roles) {
        BattleSystem* battle = BattleSystem::Instance();
        for (RoleBase* role : roles) battle->getChoosedRoles().push_back(role);
        battle->touchOnRolesEnd();
        EXPECT_TRUE(battle->getChoosedRoles().empty());
    }
};

TEST_F(BattleSystemTest, ANpcWinsTheTouchElseTheRoleDrawnInFront) {
    CMonster* back = addMonster(7, CCPoint(700, 500));
    CMonster* front = addMonster(8, CCPoint(700, 480));
    back->setZOrder(5);
    front->setZOrder(9);
    touch({back, front});
    EXPECT_EQ(hero->getTarget(), front);
    EXPECT_EQ(BattleSystem::Instance()->getChoosedId(), 8);

    NPC* elder = addNpc(30, CCPoint(900, 500));
    elder->setZOrder(1);
    touch({front, elder, back});
    EXPECT_EQ(hero->getTarget(), elder);
    EXPECT_TRUE(hero->getIsDoubleChoosedTarget()) << "an NPC is walked to";
    EXPECT_EQ(BattleSystem::Instance()->getChoosedKind(), kRoleTypeNPC);
    skills->stopAutoAttack();
    expectLogLines();
}

TEST_F(BattleSystemTest, SecondTapAttacksOncePerSecond) {
    CMonster* wolf = addMonster(7, CCPoint(600, 500));
    touch({wolf});
    EXPECT_EQ(hero->getTarget(), wolf);
    EXPECT_FALSE(hero->getIsDoubleChoosedTarget());
    EXPECT_TRUE(sent().empty()) << "the first tap only selects";

    touch({wolf});
    advance(0.6);
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kNormal});
    skills->stopAutoAttack();
    touch({wolf});  // within the second: nothing new
    advance(0.6);
    EXPECT_TRUE(sentSkills().empty());
    touch({wolf});  // past it
    advance(0.6);
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kNormal});
    skills->stopAutoAttack();
    expectLogLines();
}

TEST_F(BattleSystemTest, ChosenRoleLeavingClearsTheChoice) {
    CMonster* wolf = addMonster(7, CCPoint(600, 500));
    BattleSystem::Instance()->setRoleChoosed(wolf);
    stepFrames(2);
    EXPECT_EQ(BattleSystem::Instance()->getChoosedId(), 7);
    wolf->setVisible(false);
    stepFrames(2);
    EXPECT_EQ(BattleSystem::Instance()->getChoosedId(), -1);
    expectLogLines();
}

TEST_F(BattleSystemTest, AttackableFlagsFillTheEnemyList) {
    BattleSystem* battle = BattleSystem::Instance();
    struct Step { int8_t flag; int32_t id; std::vector<int32_t> expect; };
    for (const Step& s : {Step{1, 5, {5}}, Step{1, 5, {5}}, Step{1, 6, {5, 6}}, Step{2, 7, {5, 6}},
                          Step{0, 5, {6}}, Step{0, 9, {6}}}) {
        battle->updateEnemyList(s.flag, kRoleTypePlayer, s.id);
        EXPECT_EQ(battle->getEnemyList(), s.expect) << int(s.flag) << " " << s.id;
    }
}

}  // namespace
