// The skill centre over the scripted game server and the virtual clock: what each cast sends,
// cool-downs and the queued skill, the hero's states, costs, the pull and rush checks, the
// automatic attack's global cool-down, upgrades and the buff store.
#include <gtest/gtest.h>

#include "CombatWorld.h"
#include "app/player_setting_manager.h"
#include "features/quests/TaskManager.h"

// Exercises the skill centre from its lookups to its casts, comparing what useSkill() returns,
// what it queues and what the server receives. A cast that cannot go out now may be replaced by
// the normal attack while the wanted skill waits in getSkillUseNext(), and the automatic attack's
// timer takes it up later. The normal attack's request leaves about half a second after its cast,
// while the bolt's leaves at once, so the waits in the tests depend on the skill. stopAutoAttack()
// keeps repeats out of later readings, and sentSkills() empties the log it reads.
USING_NS_CC;
using namespace combattest;

namespace {

class SkillCenterTest : public CombatWorld {};

TEST_F(SkillCenterTest, LookupsByIdIndexAndLevel) {
    struct Icon { int id; const char* name; };
    // The icon number is not always the id's last digits: 50000113 and 50000413 share icon 013,
    // while 50000101 keeps 101 and 50000700 has a file name of its own.
    for (const Icon& c : {Icon{50000113, "skill_icon_013.png"}, Icon{50000413, "skill_icon_013.png"},
                          Icon{50000101, "skill_icon_101.png"}, Icon{50000700, "catch_pet.png"},
                          Icon{50000600, "skill_icon_600.png"}})
        EXPECT_EQ(skills->getIconNameBySkillId(c.id), c.name) << c.id;

    struct Career { int career; int normal; int third; };
    // From index 1 on, the id's last digits are (career + 1) * 100 + index, so career 2 at index 3
    // gives 303. Index 0 does not follow this: careers 0 and 2 use 50000600, careers 1 and 3 use
    // 50000500.
    for (const Career& c : {Career{0, 50000600, 50000103}, Career{1, 50000500, 50000203},
                            Career{2, 50000600, 50000303}, Career{3, 50000500, 50000403}}) {
        hero->getInfo()->setCareer(static_cast<int8_t>(c.career));
        EXPECT_EQ(skills->getSkillIdAtIndex(0), c.normal) << c.career;
        EXPECT_EQ(skills->getSkillIdAtIndex(3), c.third) << c.career;
    }
    struct Damage { int career; std::vector<int> notDamage; };
    // Each row lists the indices that do no damage. Career 4 is outside the known four, and every
    // index tested for it is refused.
    for (const Damage& c : {Damage{0, {}}, Damage{1, {2}}, Damage{2, {2, 4}}, Damage{3, {2, 4}},
                            Damage{4, {0, 1, 2, 3, 4, 5}}}) {
        hero->getInfo()->setCareer(static_cast<int8_t>(c.career));
        for (int index = 0; index <= 5; ++index) {
            const bool expected = std::find(c.notDamage.begin(), c.notDamage.end(), index) == c.notDamage.end();
            EXPECT_EQ(skills->isDamageSkill(index), expected) << c.career << " index " << index;
        }
    }
    // The bolt belongs to career 0, and the lookups below find its level by index, so the career
    // is put back first.
    hero->getInfo()->setCareer(0);

    // Short ids are looked up with the skill base added.
    EXPECT_EQ(skills->getActiveSkillById(101), skills->getActiveSkillById(kBolt));
    EXPECT_EQ(skills->getSkillById(kBolt), skills->getActiveSkillById(kBolt));
    EXPECT_EQ(skills->getActiveSkillById(50000199), nullptr);
    EXPECT_EQ(skills->getSkillType(kBolt), -1) << "no panel record";

    // One byte per panel index: index 0 has level 0 and index 1 level 3. The length is passed
    // because the leading zero byte would otherwise end the string at once.
    hero->getInfo()->setSkillCurLevels(std::string("\0\3", 2));
    EXPECT_EQ(skills->getSkillLevelBySkillId(kBolt, true), 3);
    // The id gives index 9, past the two bytes of the table, and reads as level 0. So does index
    // -1.
    EXPECT_EQ(skills->getSkillLevelBySkillId(50000109, true), 0) << "beyond the level table";
    EXPECT_EQ(skills->getSkillLevelAtIndex(-1, true), 0);

    // Cool-downs: missing skill, level 0, level beyond the table, raised to a second, as given.
    EXPECT_EQ(skills->getColdDuration(SkillCenter::kGlobalCoolDownKey), 1);
    EXPECT_EQ(skills->getColdDuration(50000199), 0);
    EXPECT_EQ(skills->getColdDuration(kNormal), 0) << "level 0 of the normal attack";
    EXPECT_EQ(skills->getColdDuration(kBolt), 0) << "level 3 is beyond a one-level table";
    hero->getInfo()->setSkillCurLevels(std::string("\1\1\1", 3));
    // Cool-down times are given in milliseconds, one entry per level: level 1 reads 1200 and gives
    // 1.2 seconds.
    EXPECT_FLOAT_EQ(skills->getColdDuration(kBolt), 1.2f);
    skills->setActiveSkill(rangeSkill(50000102, 300, 0, 100));
    // 300 milliseconds would be 0.3 seconds, which is below the least cool-down of a learned skill
    // and becomes 1.
    EXPECT_FLOAT_EQ(skills->getColdDuration(50000102), 1.0f);

    EXPECT_TRUE(SkillCenter::getDeltaFromDirection(1).equals(CCPoint(0, -20)));
    EXPECT_TRUE(SkillCenter::getDeltaFromDirection(3).equals(CCPoint(20, 0)));
    // A direction without a step gives a zero offset rather than an error.
    EXPECT_TRUE(SkillCenter::getDeltaFromDirection(7).equals(CCPoint(0, 0)));
}

TEST_F(SkillCenterTest, CoolingSkillQueuesAndTheNormalAttackGoesFirst) {
    CMonster* wolf = addMonster(7, CCPoint(600, 500));
    hero->setTarget(wolf);
    notes().listen(SkillCenter::kUseSkillNotification);

    ASSERT_EQ(skills->useSkill(kBolt, true), skills->getActiveSkillById(kBolt));
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kBolt});
    EXPECT_EQ(notes().count(SkillCenter::kUseSkillNotification), 1);
    EXPECT_TRUE(skills->isSkillColding(kBolt));

    advance(0.3);
    // At 0.3 seconds the bolt still cools until 1.2. The return value is the skill really cast,
    // the normal attack, and not the one asked for; the bolt is kept as the next one.
    EXPECT_EQ(skills->useSkill(kBolt, true), skills->getActiveSkillById(kNormal));
    EXPECT_EQ(skills->getSkillUseNext(), kBolt);
    EXPECT_EQ(notes().count(SkillCenter::kUseSkillNotification), 2) << "a cool-down of 0 counts as a second";
    // The normal attack's request leaves with its effect, half a second on.
    advance(0.6);
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kNormal});

    // A second after the normal attack the queued skill is cold and goes out.
    advance(0.45);
    // By now 0.3 + 0.6 + 0.45 = 1.35 seconds have passed. The bolt was cold at 1.2 and the second
    // of the normal attack, cast at 0.3, ended at 1.3, so the queued cast falls just before this
    // reading.
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kBolt});
    EXPECT_EQ(notes().count(SkillCenter::kUseSkillNotification), 3);
    // The queue is emptied once its skill is cast, yet the automatic attack stays on until it is
    // stopped.
    EXPECT_EQ(skills->getSkillUseNext(), SkillCenter::kNoSkill);
    EXPECT_TRUE(skills->getIsAutoAttack());

    skills->stopAutoAttack();
    // Two seconds are longer than either cool-down, so a timer still running would have cast by
    // now.
    advance(2);
    EXPECT_TRUE(sentSkills().empty()) << "the automatic attack stopped";
}

TEST_F(SkillCenterTest, RequestsCarryIndexTargetAndItsWirePosition) {
    CMonster* wolf = addMonster(7, CCPoint(600, 450));
    hero->setTarget(wolf);
    ASSERT_NE(skills->useSkill(kBolt, true), nullptr);
    // The HUD's target head asks for the wolf's buffs beside the skill request.
    std::vector<wire::Request> got;
    for (const wire::Request& r : sent())
        if (r.type != kBuffQueryReq) got.push_back(r);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].type, kTargetSkillReq);
    const wire::Bytes& b = got[0].body;
    // The 19 bytes are a marker (0), the target's kind (1), its id (2 to 5), x (6 to 9), y (10 to
    // 13), the skill's panel index (14) and the skill id (15 to 18), with the numbers in
    // big-endian order. sentSkills() relies on the same length and offset.
    ASSERT_EQ(b.size(), 19u);
    EXPECT_EQ(b[0], SkillCenter::kTargetSkillMarker);
    EXPECT_EQ(b[1], kRoleTypeMonster);
    EXPECT_EQ(int32At(b, 2), 7);
    EXPECT_EQ(int32At(b, 6), 600);
    // The y is compared with the synchronised position and not with the 450 the wolf was placed
    // at.
    EXPECT_EQ(int32At(b, 10), static_cast<int32_t>(wolf->getSynPosition().y));
    EXPECT_EQ(b[14], 1) << "index";
    EXPECT_EQ(int32At(b, 15), kBolt);

    auto self = std::make_unique<SelfSkill>();
    self->setID(50000102);
    self->setSelectTargetType(0);
    self->setCdTime({2000});
    skills->setActiveSkill(std::move(self));
    ASSERT_NE(skills->useSkill(50000102, true), nullptr);
    got = sent();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kSelfSkillReq);
    // Without a target the body shrinks to one index byte and the four-byte skill id. The index 2
    // follows from the id 50000102.
    ASSERT_EQ(got[0].body.size(), 5u);
    EXPECT_EQ(got[0].body[0], 2);
    EXPECT_EQ(int32At(got[0].body, 1), 50000102);
    EXPECT_EQ(hero->getTargetId(), hero->getId()) << "a self skill aims at the hero";
}

TEST_F(SkillCenterTest, CostIsCheckedAgainstMpAndTheAutomaticAttackWantsMore) {
    CMonster* wolf = addMonster(7, CCPoint(600, 500));
    // The bolt costs 30 and the automatic attack's check is strict: 30 fails and 31 passes. A cast
    // by useSkill() accepts equality, so further down 29 is refused and 30 goes out.
    hero->getInfo()->setMp(30);
    EXPECT_FALSE(skills->validateSkillCanCast(kBolt, 1)) << "the automatic attack needs more MP than the cost";
    hero->getInfo()->setMp(31);
    EXPECT_TRUE(skills->validateSkillCanCast(kBolt, 1));
    // The cost table has one entry, for level 1. Level 2 has no cost to read and level 0 means not
    // learned, so both are refused despite enough MP.
    EXPECT_FALSE(skills->validateSkillCanCast(kBolt, 2)) << "level beyond the cost table";
    EXPECT_FALSE(skills->validateSkillCanCast(kBolt, 0));

    hero->getInfo()->setMp(29);
    hero->setTarget(wolf);
    EXPECT_EQ(skills->useSkill(kBolt, true), nullptr);
    EXPECT_EQ(skills->getSkillUseNext(), kBolt) << "an enemy skill short of MP waits for the automatic attack";
    skills->stopAutoAttack();
    // Empties the log, so that the next reading shows only the cast that is paid for.
    sent();

    hero->getInfo()->setMp(30);
    hero->setTarget(wolf);
    EXPECT_NE(skills->useSkill(kBolt, true), nullptr) << "exactly the cost is enough for a cast";
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kBolt});
    EXPECT_FALSE(skills->validateSkillCanCast(kBolt, 1)) << "cooling now";
}

TEST_F(SkillCenterTest, SilencedHeroKeepsTheNormalAttackAndADizzyOneRetries) {
    CMonster* wolf = addMonster(7, CCPoint(600, 500));
    hero->setTarget(wolf);
    hero->getInfo()->setSilence(true);
    // Silence blocks the bolt but not the normal attack, so the outcome is the same as for a
    // cooling skill: the normal attack goes out and the bolt waits.
    EXPECT_EQ(skills->useSkill(kBolt, true), skills->getActiveSkillById(kNormal));
    EXPECT_EQ(skills->getSkillUseNext(), kBolt);
    skills->stopAutoAttack();
    advance(0.6);
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kNormal});
    hero->getInfo()->setSilence(false);

    hero->setTarget(wolf);
    hero->getInfo()->setDizz(true);
    // A dizzy hero casts nothing at all, not even the normal attack, hence the null. A retry is
    // left to the timer.
    EXPECT_EQ(skills->useSkill(kBolt, true), nullptr);
    advance(0.5);
    hero->getInfo()->setDizz(false);
    // The stun's start broke off what the hero did, its target too; the player chooses it again.
    EXPECT_EQ(hero->getTarget(), nullptr);
    // Has to happen before the retry fires, since the retry needs a target. The stun is lifted
    // half a second in, also ahead of it.
    hero->setTarget(wolf);
    // The retry a second later casts the normal attack on the hero's target.
    advance(1.2);
    // The reading is 0.5 + 1.2 = 1.7 seconds after the refused use: the retry comes at about 1
    // second and its request half a second later.
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kNormal});
    skills->stopAutoAttack();
}

TEST_F(SkillCenterTest, PullFromTooNearBecomesANormalAttackAndNoTargetShowsATip) {
    auto pull = std::make_unique<TargetChangePositionSkill>();
    pull->setID(50000103);
    pull->setSelectTargetType(2);
    pull->setCastRange({300});
    pull->setCdTime({3000});
    skills->setActiveSkill(std::move(pull));
    // The wolf is 50 units away, well inside the range of 300, so the refusal comes from being too
    // near and not from the range.
    CMonster* wolf = addMonster(7, CCPoint(550, 500));
    hero->setTarget(wolf);
    // Tips are counted in the standard error, so the capture has to start right before the call
    // and end right after it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(skills->useSkill(50000103, true), skills->getActiveSkillById(kNormal));
    EXPECT_EQ(tipsIn(testing::internal::GetCapturedStderr()), 1u) << "tooNear";
    skills->stopAutoAttack();
    advance(0.6);
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kNormal});

    wolf->removeFromParentAndCleanup(true);
    // Removing the wolf and clearing the target leaves nobody to aim at, neither chosen nor to be
    // found on the map.
    hero->setTarget(nullptr);
    advance(1.1);  // past the normal attack's cool-down
    testing::internal::CaptureStderr();
    EXPECT_EQ(skills->useSkill(kBolt, true), nullptr);
    EXPECT_EQ(tipsIn(testing::internal::GetCapturedStderr()), 1u) << "skill_noTarget";
    // The same call fails the same way, but auto-battle would repeat it again and again, so the
    // tip is held back.
    HangSettingManager::Instance()->startHang();
    testing::internal::CaptureStderr();
    EXPECT_EQ(skills->useSkill(kBolt, true), nullptr);
    EXPECT_EQ(tipsIn(testing::internal::GetCapturedStderr()), 0u) << "no tip while auto-battle runs";
    EXPECT_TRUE(sentSkills().empty());
}

TEST_F(SkillCenterTest, AutomaticAttackHonoursTheGlobalCoolDown) {
    CMonster* wolf = addMonster(7, CCPoint(600, 500));
    hero->setTarget(wolf);
    ASSERT_NE(skills->useSkill(kBolt, true), nullptr);
    sent();
    // Ends the repetition the cast began, so a later attack can only come from the autoAttack()
    // call below.
    skills->stopAutoAttack();
    advance(0.3);
    // Only 0.3 seconds after the bolt this call casts nothing. It notes the next skill and leaves
    // the cast to a timer, which is why the automatic attack does not count as running yet.
    skills->autoAttack();
    EXPECT_EQ(skills->getSkillUseNext(), kNormal) << "no quest and no auto-battle: the normal attack";
    EXPECT_NEAR(skills->getTimerInterval(), 0.3f, 0.02f);
    EXPECT_FALSE(skills->getIsAutoAttack());
    advance(0.2);
    EXPECT_TRUE(sentSkills().empty()) << "within the global cool-down";
    // The re-armed timer casts the normal attack, whose request leaves with its effect.
    advance(0.8);
    // Read at 0.3 + 0.2 + 0.8 = 1.3 seconds after the bolt, with exactly one normal attack sent in
    // that time.
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kNormal});
    skills->stopAutoAttack();
}

TEST_F(SkillCenterTest, AnAngerSkillTheHeroCannotAffordGivesWayToTheNormalAttack) {
    // With a quest current the automatic attack chooses by MP alone, so it picks the anger skill.
    auto anger = rangeSkill(kBolt, 1200, 0, 200);
    anger->setAngerSpend({50});
    // Takes the place of the bolt registered in SetUp(): the same id, but with a cost of 50 anger
    // and no MP. Choosing by MP therefore accepts it, and the refusal comes only at the cast.
    skills->setActiveSkill(std::move(anger));
    hero->getInfo()->setCurAnger(10);
    TaskManager::Instance()->setCurTaskId(12);
    CMonster* wolf = addMonster(7, CCPoint(600, 500));
    hero->setTarget(wolf);

    skills->autoAttack();
    // The refused skill stays queued although the normal attack was cast in its place, so each
    // later attack tries it again first.
    EXPECT_EQ(skills->getSkillUseNext(), kBolt) << "kept for when the anger is there";
    advance(0.6);
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kNormal});

    // The timer's next attack meets the same refusal and again casts the normal attack.
    advance(1.0);
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kNormal});
    hero->getInfo()->setCurAnger(50);
    advance(1.0);
    // The attacks come about a second apart. The first two send the normal attack at about 0.5 and
    // 1.5 seconds. At 1.6 the anger reaches 50, exactly the cost, and the attack at about 2 sends
    // the bolt without that delay.
    EXPECT_EQ(sentSkills(), std::vector<int32_t>{kBolt});
    skills->stopAutoAttack();
    TaskManager::DestoryInstance();
}

TEST_F(SkillCenterTest, WithSkillEffectsOffEveryCastStillSendsItsRequest) {
    skills->setActiveSkill(rangeSkill<VerticalEffectSkill>(50000102, 2000, 0, 200));
    CMonster* wolf = addMonster(7, CCPoint(600, 500));
    // Two settings and two skills make four casts. Effects are switched off first and on last, so
    // the setting ends as allowed.
    for (bool effectsOff : {true, false}) {
        player_setting_manager::Instance()->set_deny(kSettingDenySkillEffects, effectsOff, false);
        for (int id : {kNormal, 50000102}) {
            // The target is set again for each cast, so that no cast depends on what the previous
            // one left.
            hero->setTarget(wolf);
            ASSERT_NE(skills->useSkill(id, true), nullptr) << id;
            skills->stopAutoAttack();
            advance(0.6);
            EXPECT_EQ(sentSkills(), std::vector<int32_t>{id}) << id << (effectsOff ? " effects off" : " effects on");
            // Together with the 0.6 above this makes 3.1 seconds, longer than the 2 seconds of the
            // effect skill.
            advance(2.5);  // past the cool-downs
        }
    }
}

TEST_F(SkillCenterTest, UpgradeNeedsPrerequisitesLevelExperienceAndMoney) {
    auto bean = [](int id, int level, int exp, int money, std::vector<int32_t> needs, int8_t maxLevel,
                   int8_t curLevel) {
        // The record's fields have neutral names: value3 is the hero level needed, value6 the
        // experience, value5 the money, byte1 the highest level and byte2 the current one. list2
        // holds pairs of a skill id and the level it must have.
        auto b = std::make_unique<SkillPanelInfoBean>();
        b->skillId = id;
        b->value3 = level;
        b->value6 = exp;
        b->value5 = money;
        b->list2 = std::move(needs);
        b->byte1 = maxLevel;
        b->byte2 = curLevel;
        return b;
    };
    PlayerBattleAgent* me = hero->getInfo();
    // The hero meets each demand of the bolt exactly: level 20, experience 500 and 60 + 40 = 100
    // in coins. Taking away a single point must therefore turn the answer to no.
    me->setLevel(20);
    me->setExp(500);
    me->setGoldcoin(60);
    me->setGoldcoinBill(40);
    skills->setSkillInfo(bean(kNormal, 1, 0, 0, {}, 5, 2));
    // The normal attack's current level is 2, which is just what the pair in the bolt's record
    // asks for. Later calls with the bolt's id replace its record.
    skills->setSkillInfo(bean(kBolt, 20, 500, 100, {kNormal, 2}, 5, 1));
    EXPECT_TRUE(skills->isSkillCanUpgrade(kBolt)) << "coins and bill coins together pay";
    EXPECT_TRUE(skills->hasSkillCanUpgrade());
    me->setGoldcoinBill(39);
    EXPECT_FALSE(skills->isSkillCanUpgrade(kBolt));
    // Each value is restored before the next is lowered, so every refusal has a single cause.
    me->setGoldcoinBill(40);
    me->setExp(499);
    EXPECT_FALSE(skills->isSkillCanUpgrade(kBolt));
    me->setExp(500);
    skills->setSkillInfo(bean(kBolt, 20, 500, 100, {kNormal, 3}, 5, 1));
    EXPECT_FALSE(skills->isSkillCanUpgrade(kBolt)) << "prerequisite level not reached";
    skills->setSkillInfo(bean(kBolt, 20, 500, 100, {50000105, 1}, 5, 1));
    EXPECT_FALSE(skills->isSkillCanUpgrade(kBolt)) << "prerequisite without a record";
    skills->setSkillInfo(bean(kBolt, 20, 500, 100, {}, 1, 1));
    EXPECT_FALSE(skills->isSkillCanUpgrade(kBolt)) << "at the maximum level";
    EXPECT_FALSE(skills->isSkillCanUpgrade(50000104)) << "no record";
}

TEST_F(SkillCenterTest, BuffsAreStoredShownAndRemoved) {
    Buff shield;
    // The id needs more than 32 bits. Cut down to 32 it would be 5, so every step below has to
    // carry the full 64 bits.
    shield.setIid(int64_t{1} << 40 | 5);
    shield.setDescriptionId(12);
    Buff other;
    other.setIid(9);
    other.setDescriptionId(3);
    skills->setBuff(shield);
    skills->setBuff(other);
    EXPECT_EQ(skills->getBuffsById(12).size(), 1u);
    // A buff is stored before its text is known and is full only once a description arrives. The
    // description is filed under the description id 12, not under the buff's own id.
    EXPECT_FALSE(skills->isBuffInfoFull(shield.getIid()));
    skills->setBuffDes(BuffDescription{"Shield", "Stops blows", 4, 0}, 12);
    EXPECT_TRUE(skills->isBuffInfoFull(shield.getIid()));
    EXPECT_EQ(skills->getBuffDes(12)->name, "Shield");

    skills->addBuff(shield.getIid());
    skills->addBuff(shield.getIid());
    skills->addBuff(int64_t{77});  // not stored: nothing
    // The second addBuff() with the same id changes nothing, and 77 is ignored because no such
    // buff is stored, so a single entry is shown.
    EXPECT_EQ(skills->getShowingBuff(), std::vector<int64_t>{shield.getIid()});
    // Removal clears both the store and the list of shown buffs. Removing the id again does
    // nothing and leaves the other buff in place.
    skills->removeBuff(shield.getIid());
    EXPECT_FALSE(skills->isBuffExist(shield.getIid()));
    EXPECT_TRUE(skills->getShowingBuff().empty());
    skills->removeBuff(shield.getIid());
    EXPECT_TRUE(skills->isBuffExist(9));
}

}  // namespace
