// Monsters and NPCs without figures: colours by grade and kind, plates by grade and camp, the
// escort cart's light, monster actions, NPC quest flags and touches, and the enemy test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <type_traits>

#include "features/gangs/GangDataManager.h"
#include "features/gangs/OrganizationManager.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCImage.h"
#include "RolesWorld.h"
#include "net/messages/PresenceMessages.h"
#include "roles/CMonster.h"
#include "roles/HeadTitle.h"
#include "roles/NPC.h"
#include "roles/Player.h"
#include "roles/Shadow.h"
#include "roles/Wing.h"
#include "core/CCLayer.h"
#include "core/CCTouch.h"

USING_NS_CC;
using namespace rolestest;

namespace {

bool sameColour(const ccColor3B& a, const ccColor3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class MonsterNpcTest : public RolesWorldOn<uitest::ShippedWorld> {
protected:
    // The identity wrapper keeps fill out of template deduction. A plain lambda can then be
    // passed, and Record comes from the explicit argument or falls back to Monster.
    template <class Record = Monster>
    CMonster* addMonster(int id, std::type_identity_t<std::function<void(Record&)>> fill = nullptr,
                         const CCPoint& at = CCPoint(300, 300)) {
        auto record = std::make_unique<Record>();
        record->setId(id);
        record->setName("m" + std::to_string(id));
        // The record is filled before create, so the figure is built from its final values. It
        // then belongs to the monster, and later changes have to go through getInfo().
        if (fill) fill(*record);
        CMonster* monster = CMonster::create(std::move(record));
        monster->setPosition(at);
        map->addChild(monster);
        return monster;
    }
    NPC* addNpc(int id, int8_t state, int8_t hideMark = 0) {
        // Quest state and mark hiding are set on the record before the NPC exists, so the tests
        // also cover what a new NPC shows, not just what setState changes.
        auto record = std::make_unique<ClientNPC>();
        record->id = id;
        record->headName = "elder";
        record->name = "Elder Wu";
        record->questState = state;
        record->hideQuestMark = hideMark;
        record->x = 300;
        // The record counts y from the top of the map while the layer counts from the bottom, so
        // the NPC stands at layer (300, 300).
        record->y = kMapHeight - 300;
        NPC* npc = NPC::create(std::move(record));
        // Goes to whichever map Global holds at that moment, not necessarily the fixture's own;
        // the shadow test depends on this.
        npc->addToCurrentMap();
        return npc;
    }
    static TaskFlag* questFlag(RoleBase* role) {
        // Looks the flag up afresh on each call, since a change of state may replace or remove it.
        // Null means that there is no flag row, or that the row holds no quest flag.
        CCNode* row = role->getTitleLabel()->getChildByTag(HeadTitle::kTagFlags);
        return row ? dynamic_cast<TaskFlag*>(row->getChildByTag(kTitleFlagTask)) : nullptr;
    }
};

}  // namespace

TEST_F(MonsterNpcTest, MonsterColoursFollowGradeCampAndKind) {
    // The hero has to exist first, because the grade 0 rows below compare the monster's camp with
    // his.
    heroAt(CCPoint(100, 100));
    struct Case {
        const char* name;
        int8_t grade;
        int8_t camp;
        ccColor3B expect;
    };
    int id = 0;
    // A grade above 0 decides the colour by itself. At grade 0 the camp decides: camp 99 and the
    // hero's own camp 0 stay white, while camp 3 turns red.
    for (const Case& c : {Case{"grade 1", 1, 0, {38, 92, 255}}, Case{"grade 4", 4, 0, {255, 114, 255}},
                          Case{"grade 6", 6, 0, {255, 0, 255}}, Case{"grade 9", 9, 0, {255, 255, 255}},
                          Case{"grade 0, camp 99", 0, 99, {255, 255, 255}},
                          Case{"grade 0, another camp", 0, 3, {255, 76, 76}},
                          Case{"grade 0, the hero's camp", 0, 0, {255, 255, 255}}}) {
        CMonster* monster = addMonster(++id);
        // Grade and camp are set after the monster was created, so get_color has to work from the
        // current record and not from a colour kept since creation.
        monster->getInfo()->setMonsterQuailty(c.grade);
        monster->getInfo()->setPoliticalCamp(c.camp);
        EXPECT_TRUE(sameColour(monster->get_color(), c.expect)) << c.name;
    }
    // A cart wears its grade's colour whatever its enemy status.
    CMonster* cart = addMonster<DartCar>(50, [](DartCar& r) {
        // Grade 3 gives the colour expected below. Camp 99 is set as well, to show that it has no
        // say for a cart.
        r.setMonsterQuailty(3);
        r.setPoliticalCamp(99);
    });
    EXPECT_TRUE(cart->isDartCar());
    EXPECT_TRUE(sameColour(cart->get_color(), ccc3(255, 115, 115)));
    // A leaving summon is nobody's enemy.
    CMonster* summon = addMonster<SummonedMonster>(51, [](SummonedMonster& r) {
        // At grade 0, camp 3 gave the red of (255, 76, 76) in the table above. The byte set next
        // marks the summon as leaving and turns it white.
        r.setPoliticalCamp(3);
        r.ownByte = 1;
    });
    EXPECT_TRUE(summon->isSummon());
    EXPECT_TRUE(sameColour(summon->get_color(), ccc3(255, 255, 255)));
    expectLogLines();
}

TEST_F(MonsterNpcTest, NeutralMonsterShowsItsPlateOnlyForAMomentAfterAHit) {
    CMonster* monster = addMonster(1, [](Monster& r) { r.setPoliticalCamp(99); });
    HeadTitle* plate = monster->getTitleLabel();
    EXPECT_FALSE(plate->isVisible()) << "grade 0 of camp 99 wears no plate";
    // The plate comes up at once, without waiting for a frame.
    monster->showTitleLabelForAMoment();
    EXPECT_TRUE(plate->isVisible());
    // At 45 frames a second this is 4 seconds, still inside the moment. The 50 frames after it
    // bring the total to 230, about 5.1 seconds, just past the limit of 5.
    stepFrames(45 * 4);
    EXPECT_TRUE(plate->isVisible());
    stepFrames(50);
    EXPECT_FALSE(plate->isVisible()) << "hidden again after 5 s";

    // The same camp 99 hides a plain monster's plate, so what makes the difference here is the
    // kind of record.
    CMonster* summon = addMonster<SummonedMonster>(2, [](SummonedMonster& r) { r.setPoliticalCamp(99); });
    EXPECT_TRUE(summon->getTitleLabel()->isVisible()) << "summons keep their plate";
    expectLogLines();
}

TEST_F(MonsterNpcTest, AMissingShadowPictureIsLookedForOncePerMap) {
    // The demo art ships the shadow: the search leaves its folder out, so the picture is missing.
    const std::vector<std::string> shipped = CCFileUtils::sharedFileUtils()->getSearchPaths();
    std::vector<std::string> paths = shipped;
    // Drops every search folder in which the picture exists, so that no other folder can supply
    // it.
    paths.erase(std::remove_if(paths.begin(), paths.end(),
                               [](const std::string& p) { return std::filesystem::exists(p + Shadow::kPicture); }),
                paths.end());
    CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
    // The log is the evidence: each failed search names the picture there, so counting its name
    // counts the searches.
    testing::internal::CaptureStderr();
    addNpc(1, 0);
    addNpc(2, 0);
    // Two NPCs over 20 frames would leave dozens of entries if a missing picture were looked for
    // again each time.
    stepFrames(20);
    std::string log = testing::internal::GetCapturedStderr();
    auto tries = [](const std::string& text) {
        size_t n = 0;
        // Resumes one character after the last match, so the loop moves on and ends when no match
        // is left.
        for (size_t at = text.find(Shadow::kPicture); at != std::string::npos; at = text.find(Shadow::kPicture, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(tries(log), 1u) << "not for every role on every frame";

    // Another map looks again, and finds the picture once it is there.
    GMapLayer* next = GMapLayer::create();
    next->setMapWidth(4000);
    next->setMapHeight(kMapHeight);
    next->setMapName("next");
    director()->getRunningScene()->addChild(next);
    // Makes the new map the current one, which is where the next addNpc puts its NPC.
    Global::Instance()->setMap(next);
    // Eight by eight pixels of four bytes, all 255: a small opaque white picture, enough to be
    // loaded as a shadow.
    std::vector<unsigned char> pixels(8 * 8 * 4, 255);
    CCImage image;
    ASSERT_TRUE(image.initWithImageData(pixels.data(), static_cast<int>(pixels.size()), CCImage::kFmtRawData, 8, 8));
    // Saving does not rely on the folder being there: the test's resource root may have no png
    // folder yet.
    std::filesystem::create_directories(std::filesystem::path(resourceRoot()) / "png");
    ASSERT_TRUE(image.saveToFile((resourceRoot() + Shadow::kPicture).c_str(), false));
    NPC* later = addNpc(3, 0);
    stepFrames(3);
    // The earlier miss must not stick to the picture: the new map searches again and the NPC gets
    // its shadow.
    EXPECT_NE(later->getShadow(), nullptr);
    next->removeFromParentAndCleanup(true);
    // Global would otherwise still point to the removed map. The search paths are put back too,
    // since the file utilities are shared by all tests.
    Global::Instance()->setMap(map);
    CCFileUtils::sharedFileUtils()->setSearchPaths(shipped);
    expectLogLines();
}

TEST_F(MonsterNpcTest, MonsterActionsWriteTheRecordsState) {
    CMonster* monster = addMonster(1);
    Monster* info = monster->getInfo();
    // Moves and attacks are read back from the record, which holds the state and the direction.
    monster->moveWithDirectionID(kDirectionRight);
    EXPECT_EQ(info->getState(), kRoleStateWalk);
    EXPECT_EQ(info->getDirection(), kDirectionRight);
    // No direction means stop: the record goes back from walking to standing.
    monster->moveWithDirectionID(kDirectionNone);
    EXPECT_EQ(info->getState(), kRoleStateStand);

    // The attacker stands at the default (300, 300), so this target is 200 straight above it and
    // the attack has to turn it up.
    CMonster* target = addMonster(2, nullptr, CCPoint(300, 500));
    monster->setTarget(target);
    monster->attack(3);
    // The argument 3 of attack does not become the state; the record holds 2 all the same.
    EXPECT_EQ(info->getState(), 2) << "a monster attacks as its state 2";
    EXPECT_EQ(info->getDirection(), kDirectionUp) << "turned to its target";
    // The state lasts until its animation reports its end. Passing 2, the attack's own state,
    // returns the monster to standing.
    monster->animationFinish(2);
    EXPECT_EQ(info->getState(), kRoleStateStand);
    EXPECT_EQ(monster->getMappingFieldValue(0), info->getMonsterType());
    // Field 5 gives -1 where field 0 gives the monster's type.
    EXPECT_EQ(monster->getMappingFieldValue(5), -1);
    EXPECT_EQ(monster->getRoleLevel(), info->getLevel());
    expectLogLines();
}

TEST_F(MonsterNpcTest, CartLightLiesUnderTheCartAndGoesWithIt) {
    writeFile("png/biaoche_light.png", std::string());  // unreadable: no light
    CMonster* plain = addMonster(1);
    plain->showDartCaraAdvanceLight(true);
    EXPECT_EQ(plain->getDartCarLight(), nullptr) << "only carts have a light";
    CMonster* cart = addMonster<DartCar>(2, [](DartCar& r) { r.ownValue1 = 40; });
    cart->showDartCaraAdvanceLight(true);
    // The light's details are checked when there is one; with the picture unreadable the cart may
    // have none, and the removal check below must hold either way.
    if (Shadow* light = cart->getDartCarLight()) {
        // The light hangs on the map and not on the cart, so it can lie below the roles. For the
        // same reason it does not vanish with the cart's own children and has to be taken away
        // separately.
        EXPECT_EQ(light->getParent(), map);
        EXPECT_TRUE(light->isVisible());
        EXPECT_EQ(light->getZOrder(), 2 - kMapHeight);
    }
    cart->removeFromParentAndCleanup(true);
    EXPECT_EQ(cart->getDartCarLight(), nullptr);
    expectLogLines();
}

TEST_F(MonsterNpcTest, NpcQuestFlagFollowsItsStateUnlessTheRecordHidesIt) {
    NPC* npc = addNpc(9, 3);
    // Adding an NPC to the map also registers it under its id and type, and removing it at the end
    // of this test takes the entry out again.
    EXPECT_EQ(RoleManager::Instance()->getRole(9, kRoleTypeNPC), npc);
    TaskFlag* flag = questFlag(npc);
    ASSERT_NE(flag, nullptr);
    EXPECT_STREQ(flag->getAnimationManager()->getRunningSequenceName(), "e_yellow");
    // State 3 showed e_yellow; state 5 switches to q_blue, and state 0 leaves no flag at all. The
    // flag is fetched again after each change, as the old pointer may be gone.
    npc->setState(5);
    EXPECT_STREQ(questFlag(npc)->getAnimationManager()->getRunningSequenceName(), "q_blue");
    npc->setState(0);
    EXPECT_EQ(questFlag(npc), nullptr);
    EXPECT_TRUE(sameColour(npc->get_color(), NPC::kNameColour));

    // The third argument hides the mark. It must hold both for the state the record came with and
    // for a later setState.
    NPC* quiet = addNpc(10, 2, 1);
    EXPECT_EQ(questFlag(quiet), nullptr);
    quiet->setState(1);
    EXPECT_EQ(questFlag(quiet), nullptr);
    // Hiding concerns the display alone: the new state is still stored.
    EXPECT_EQ(quiet->getState(), 1);
    // Shadows come with the frames, so one has to pass before a missing shadow means anything.
    stepFrames(1);
    EXPECT_EQ(quiet->getShadow(), nullptr) << "the same byte drops the shadow";
    npc->removeFromParentAndCleanup(true);
    EXPECT_EQ(RoleManager::Instance()->getRole(9, kRoleTypeNPC), nullptr);
}

TEST_F(MonsterNpcTest, NpcInStateEightTakesNoTouch) {
    NPC* npc = addNpc(9, 8);
    // A painted body for the pixel test.
    CCLayerColor* body = CCLayerColor::create(ccc4(200, 0, 0, 255), 40, 40);
    // Centred on the NPC's position, so the touch below falls on opaque pixels and the picture
    // cannot be the reason for a refusal.
    body->setPosition(CCPoint(-20, -20));
    npc->getProfile()->addChild(body);
    CCTouch touch;
    const CCPoint at = map->convertToWorldSpace(npc->getPosition());
    // Touches count y from the top of the window and world points from the bottom, hence the flip.
    touch.setTouchInfo(0, at.x, director()->getWinSize().height - at.y);
    EXPECT_FALSE(npc->ccTouchBegan(&touch, nullptr));
    EXPECT_TRUE(BattleSystem::Instance()->getChoosedRoles().empty());
    // The state is the one thing that changes between the two touches, so it alone explains the
    // refusal. The accepted touch also puts the NPC among the chosen roles.
    npc->setState(2);
    EXPECT_TRUE(npc->ccTouchBegan(&touch, nullptr));
    EXPECT_EQ(BattleSystem::Instance()->getChoosedRoles().size(), 1u);
    // The battle system is a singleton, so a role left chosen would reach the next test as a
    // pointer to a figure that is gone.
    BattleSystem::Instance()->getChoosedRoles().clear();
    expectLogLines();
}

TEST_F(MonsterNpcTest, EnemyTestRules) {
    Hero* hero = heroAt(CCPoint(100, 100));
    // Well above the limit of 40, so that the hero's level plays no part until it is lowered
    // further down.
    hero->getInfo()->setLevel(45);
    BattleSystem* battle = BattleSystem::Instance();
    EXPECT_FALSE(battle->isEnemy(nullptr, false));
    EXPECT_FALSE(battle->isEnemy(hero, false));

    CMonster* wolf = addMonster(1);
    EXPECT_FALSE(battle->isEnemy(wolf, false)) << "the hero's own camp";
    // The list goes by role id, and an entry outweighs the shared camp.
    battle->addEnemy(1);
    EXPECT_TRUE(battle->isEnemy(wolf, false)) << "it attacked the hero";
    // With true as the second argument the attacker's entry does not count, and neither does the
    // red name further down.
    EXPECT_FALSE(battle->isEnemy(wolf, true));
    // The entry is removed so that the camp alone decides the next checks.
    battle->clearEnemyList();
    // Camp 99 is an enemy here, although the colour test shows a grade 0 monster of that camp in
    // white: the colour is no guide to this answer.
    wolf->getInfo()->setPoliticalCamp(99);
    EXPECT_TRUE(battle->isEnemy(wolf, false));
    EXPECT_TRUE(battle->canAttack(wolf));
    // Death closes canAttack although the camp has not changed.
    wolf->getInfo()->setDead(true);
    EXPECT_FALSE(battle->canAttack(wolf)) << "the dead cannot be attacked";

    // Players: only red names of level 40 or more, on maps that allow fighting.
    auto record = std::make_unique<PlayerBattleAgent>();
    // The record gets a red name and a gang, but no level: the level that counts below is the
    // hero's.
    record->setId(20);
    record->setRedname(true);
    record->setGangName("east");
    Player* red = Player::create(std::move(record));
    red->setPosition(CCPoint(200, 100));
    map->addChild(red);
    EXPECT_FALSE(battle->isEnemy(red, false)) << "the map forbids fighting";
    // This is the switch that the fighting rule reads, whatever its name suggests. Nothing else
    // changes between the two checks.
    map->setAllowFly(true);
    EXPECT_TRUE(battle->isEnemy(red, false)) << "a red name, and the hero has no gang";
    EXPECT_FALSE(battle->isEnemy(red, true));
    // An equal gang name protects even a red name. Another name, or none on the hero's side, does
    // not.
    hero->getInfo()->setGangName("east");
    EXPECT_FALSE(battle->isEnemy(red, false)) << "same gang";
    hero->getInfo()->setGangName("west");
    EXPECT_TRUE(battle->isEnemy(red, false));
    // One below the limit, with gang and map still as they were when the red name was an enemy.
    hero->getInfo()->setLevel(39);
    EXPECT_FALSE(battle->isEnemy(red, false)) << "a hero below 40 is spared the red names";

    // A summon counts as its owner; an owner off the map makes it harmless.
    CMonster* summon = addMonster<SummonedMonster>(30, [](SummonedMonster& r) { r.ownerId = 99; });
    // Owner 99 was never added to the map, so there is nobody whose standing the summon could take
    // on.
    EXPECT_FALSE(battle->isEnemy(summon, false));
    expectLogLines();
}

// The enemy test asks the gang's enemy list and the organisation's friends as the stores are at
// that moment: none made yet, filled, destroyed on leaving the world, made again empty.
TEST_F(MonsterNpcTest, EnemyTestAsksTheGangAndFriendStoresThatLive) {
    using Gangs = Utility::Singleton<GangDataManager>;
    using Friends = Utility::Singleton<OrganizationManager>;
    // An earlier test may have made the stores, so they are destroyed first to make the first case
    // true.
    Gangs::DestoryInstance();
    Friends::DestoryInstance();
    Hero* hero = heroAt(CCPoint(100, 100));
    hero->getInfo()->setLevel(45);
    // The level, the other gang and the open map together make a red name an enemy, so in the
    // cases below only the friend list can spare it.
    hero->getInfo()->setGangName("west");
    map->setAllowFly(true);
    // Both players get the same gang and place, and differ in id and red name, so a different
    // answer comes from those two.
    auto player = [&](int id, bool redName) {
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(id);
        record->setRedname(redName);
        record->setGangName("east");
        Player* figure = Player::create(std::move(record));
        figure->setPosition(CCPoint(200, 100));
        map->addChild(figure);
        return figure;
    };
    Player* rival = player(21, false);  // an enemy only through the gang's list
    Player* red = player(22, true);     // an enemy unless the hero's friend
    auto fill = [] {
        std::vector<std::unique_ptr<EnemyMember>> enemies;
        // One entry in each store turns both answers round: 21 becomes an enemy through the gang
        // and 22 is spared as a friend. The entry for 21 names the role type as well as the id.
        enemies.push_back(std::make_unique<EnemyMember>(EnemyMember{int8_t(kRoleTypePlayer), 21}));
        Gangs::Instance()->setGangEnemyMemberList(0, enemies);
        std::vector<std::unique_ptr<FriendPojo>> friends;
        friends.push_back(std::make_unique<FriendPojo>());
        friends.back()->playerId = 22;
        Friends::Instance()->applyFriendList(0, friends);
    };
    auto destroy = [] {
        Gangs::DestoryInstance();
        Friends::DestoryInstance();
    };
    auto remake = [] {
        // The first Instance() after a destruction makes a new, empty store, which has to answer
        // just as a missing one does.
        Gangs::Instance();
        Friends::Instance();
    };
    // The order matters, because each step starts from what the one before left behind. The
    // destroyed case comes right after the filled one, so a kept pointer or a remembered answer
    // would show there, and the last case proves that a store made again is really asked.
    const struct {
        const char* stores;
        std::function<void()> step;
        bool rivalIsEnemy, redIsEnemy;
    } cases[] = {
        {"not made yet", [] {}, false, true},
        {"filled", fill, true, false},
        {"destroyed", destroy, false, true},
        {"made again, empty", remake, false, true},
        {"filled again", fill, true, false},
    };
    // Fetched once for all five cases, so the same battle system has to follow the stores through
    // their changes.
    BattleSystem* battle = BattleSystem::Instance();
    for (const auto& c : cases) {
        c.step();
        EXPECT_EQ(battle->isEnemy(rival, false), c.rivalIsEnemy) << c.stores;
        EXPECT_EQ(battle->isEnemy(red, false), c.redIsEnemy) << c.stores;
    }
    // The last case leaves both stores filled, and they would otherwise outlive the test.
    destroy();
    expectLogLines();
}

TEST_F(MonsterNpcTest, TappingAnNpcsPlateWalksTheHeroThereOrStartsTheTalk) {
    // 500 to the right of the NPC and out of talking reach, so the first tap has to start a walk.
    Hero* hero = heroAt(CCPoint(800, 300));
    hero->getInfo()->setSpeed(200);
    NPC* npc = addNpc(9, 0);  // at layer (300, 300)
    stepFrames(1);
    HeadTitle* plate = npc->getTitleLabel();
    ASSERT_TRUE(plate->isTouchEnabled());
    CCNode* name = plate->getChildByTag(HeadTitle::kTagName);
    ASSERT_NE(name, nullptr);
    // The label's position is in the plate's space. The point 5 above it should meet the text, and
    // is turned into a window point for the tap.
    const CCPoint onName = plate->convertToWorldSpace(name->getPosition() + CCPoint(0, 5));
    // Listening starts before the first tap, so the count covers both: 0 after the far tap and 1
    // after the near one.
    notes().listen(MoveManager::kContactNotification);
    const int sceneTouches = sceneHandler()->began;
    touch().tap(onName);
    EXPECT_EQ(sceneHandler()->began, sceneTouches) << "the plate swallows the tap";
    EXPECT_EQ(hero->getTarget(), npc);
    EXPECT_TRUE(hero->getIsDoubleChoosedTarget());
    EXPECT_TRUE(hero->getMoveManager()->getIsMoving());
    // The walk ends within talking reach of the NPC and need not end on its exact spot.
    EXPECT_LE(hero->getMoveManager()->getDestination().getDistance(npc->getPosition()), HeadTitle::kTalkReach)
        << "walking up to the NPC";
    EXPECT_EQ(notes().count(MoveManager::kContactNotification), 0);

    // The first walk is still under way. Unless it is stopped, the check that the second tap
    // starts no walk would fail.
    hero->getMoveManager()->stopMove();
    hero->setPosition(CCPoint(350, 300));
    stepFrames(1);
    // The point is worked out again, since onName was taken with the hero elsewhere and would be
    // stale if the map has scrolled since.
    touch().tap(plate->convertToWorldSpace(name->getPosition() + CCPoint(0, 5)));
    EXPECT_FALSE(hero->getMoveManager()->getIsMoving());
    EXPECT_EQ(notes().count(MoveManager::kContactNotification), 1) << "within reach the talk starts";
    expectLogLines();
}
