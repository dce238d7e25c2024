// What the end of the hero's walk starts: the queued skill of a running automatic attack, the
// attack after an exploring walk, and auto-battle's next look round after its own walk.
#include <gtest/gtest.h>

#include "CombatWorld.h"
#include "roles/Player.h"
#include "ui/TipsCenter.h"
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
    // A player of another camp on the map, right of the hero.
    Player* raiderOnMap(int id) {
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(id);
        record->setName("raider");
        record->setPoliticalCamp(2);
        Player* raider = Player::create(std::move(record));
        raider->setPosition(CCPoint(900, 500));
        map->addChild(raider);
        return raider;
    }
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
}

TEST_F(WalkEndTest, AnAutoBattleWalkEndsTheFightBackAndLooksRoundAgain) {
    HangSettingManager* hang = HangSettingManager::Instance();
    // With a pick-up option on and nothing to pick up, the look round goes on to fight or walk home.
    hang->setSettingByType(kHangPickFirst, true);
    hang->startHang();
    skills->stopAutoAttack();
    // A player of another camp attacked the hero, so auto-battle fights back.
    Player* raider = raiderOnMap(40);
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
}

TEST_F(WalkEndTest, AutoBattleWalksHomeOnlyWhereTheMapAllowsAndEndsItsFightBackEitherWay) {
    struct Case {
        int8_t mapType;
        bool walksHome;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.mapType);
        map->setMapType(c.mapType);
        HangSettingManager* hang = HangSettingManager::Instance();
        // Neither pick-up kind on: the look round still fights or walks home.
        for (int type = 0; type < HangSettingManager::kSettingCount; ++type) hang->setSettingByType(type, false);
        hero->setPosition(CCPoint(500, 500));
        hang->startHang();
        skills->stopAutoAttack();
        hero->setPosition(CCPoint(800, 500));
        hang->checkAutoPick(1);
        EXPECT_EQ(move()->getIsMoving(), c.walksHome);
        move()->stopMove();

        Player* raider = raiderOnMap(41);
        hang->fightBack(41);
        ASSERT_TRUE(hang->getIsFightingBack());
        raider->removeFromParentAndCleanup(true);
        hang->checkFightBackState(0.5f);
        EXPECT_EQ(move()->getIsMoving(), c.walksHome);
        // Walking home keeps the fight back open until the hero is back; staying ends it at once.
        EXPECT_EQ(hang->getIsFightingBack(), c.walksHome);
        EXPECT_EQ(hang->getFightBackTarget(), c.walksHome ? 41 : HangSettingManager::kNoFightBack);
        move()->stopMove();

        TipsCenter::Instance();
        testing::internal::CaptureStderr();
        hang->doStopHang();
        hang->doStopHang();
        EXPECT_EQ(tipsIn(testing::internal::GetCapturedStderr()), 1u) << "only a running auto-battle tells it stopped";
        sent();
    }
    map->setMapType(0);
}

}  // namespace
