// What the end of the hero's walk starts: the queued skill of a running automatic attack, the
// attack after an exploring walk, and auto-battle's next look round after its own walk.
#include <gtest/gtest.h>

#include "CombatWorld.h"
#include "roles/Player.h"
#include "world/MoveManager.h"

USING_NS_CC;
using namespace combattest;

namespace {

class WalkEndTest : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        hero->getInfo()->setSpeed(200);
    }
    MoveManager* move() { return hero->getMoveManager(); }
    // A walk to the right, just to its end (200 pixels a second).
    void walk(float pixels = 100, int style = 0) {
        const float x = hero->getPositionX() + pixels;
        ASSERT_TRUE(move()->moveTo(CCPoint(x, hero->getPositionY()), style));
        advance(pixels / 200 + 0.03);
        if (style == 0) {
            ASSERT_NEAR(hero->getPositionX(), x, 0.5f);
        }
    }
};

TEST_F(WalkEndTest, ARunningAutomaticAttackCastsItsQueuedSkillWhereTheWalkEnds) {
    CMonster* wolf = addMonster(7, CCPoint(650, 500));
    hero->setTarget(wolf);
    hero->setIsDoubleChoosedTarget(false);
    skills->setIsAutoAttack(true);
    skills->setSkillUseNext(kBolt);
    walk();
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kBolt});
    skills->stopAutoAttack();
    expectLogLines();
}

TEST_F(WalkEndTest, AnExploringWalkEndsInAnAttack) {
    CMonster* wolf = addMonster(7, CCPoint(650, 500));
    hero->setTarget(wolf);
    RoleManager::Instance()->setAutoExplore(1);
    walk();
    EXPECT_EQ(RoleManager::Instance()->getAutoExplore(), 0);
    EXPECT_TRUE(skills->getIsAutoAttack());
    advance(0.6);
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kNormal}) << "the normal attack, no quest being run";
    skills->stopAutoAttack();
    expectLogLines();
}

TEST_F(WalkEndTest, AnAutoBattleWalkEndsTheFightBackAndLooksRoundAgain) {
    HangSettingManager* hang = HangSettingManager::Instance();
    // With a pick-up option on and nothing to pick up, the look round goes on to fight or walk home.
    hang->setSettingByType(kHangPickFirst, true);
    hang->startHang();
    skills->stopAutoAttack();
    // A player of another camp attacked the hero, so auto-battle fights back.
    auto record = std::make_unique<PlayerBattleAgent>();
    record->setId(40);
    record->setName("raider");
    record->setPoliticalCamp(2);
    Player* raider = Player::create(std::move(record));
    raider->setPosition(CCPoint(900, 500));
    map->addChild(raider);
    hang->fightBack(40);
    ASSERT_TRUE(hang->getIsFightingBack());
    raider->removeFromParentAndCleanup(true);
    skills->stopAutoAttack();
    sent();

    // Both before the fight back's own half-second check.
    walk(60, HangSettingManager::kBackHomeMoveStyle);
    EXPECT_FALSE(move()->getIsMoving());
    EXPECT_FALSE(hang->getIsFightingBack());
    // This walk ends beyond the start point's reach: the look round walks the hero back home.
    walk(60, HangSettingManager::kBackHomeMoveStyle);
    EXPECT_TRUE(move()->getIsMoving()) << "walking back to where auto-battle started";
    advance(0.7);
    EXPECT_NEAR(hero->getPositionX(), 500, 1);
    hang->doStopHang();
    expectLogLines();
}

}  // namespace
