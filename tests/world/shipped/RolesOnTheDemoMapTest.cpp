// What the roles show on the demo map from the shipped layouts, effects and frames: the NPCs'
// quest marks, the hero's path-finding effect and wing, the gate, a monster's blood bar when it
// strikes, the level-up and buff effects and the one-shot effects that end by themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShippedMapWorld.h"
#include "Wire.h"
#include "core/CCArray.h"
#include "ext/CCBAnimationManager.h"
#include "net/handlers/MessageHandler.h"
#include "net/messages/PresenceMessages.h"
#include "roles/CMonster.h"
#include "roles/Effect.h"
#include "roles/HeadTitle.h"
#include "roles/PlayerBase.h"
#include "roles/Wing.h"
#include "ui/widgets/RatioBar.h"
#include "world/GTelepoter.h"
#include "world/GameScene.h"

USING_NS_CC;
using cocos2d::extension::CCBAnimationManager;
using shippedmap::ShippedMapWorld;

namespace {

constexpr uint32_t kAroundFieldChangeReq = 0x28u;

class RolesOnTheDemoMapTest : public ShippedMapWorld {
protected:
    // Looks the mark up in two steps, first the row of flags on the plate and then the task flag
    // in that row. The result is null when the role has no row or when the child under the tag is
    // not a TaskFlag.
    static TaskFlag* questFlag(RoleBase* role) {
        CCNode* row = role->getTitleLabel()->getChildByTag(HeadTitle::kTagFlags);
        return row ? dynamic_cast<TaskFlag*>(row->getChildByTag(kTitleFlagTask)) : nullptr;
    }
    // The animation manager of a node read from a layout is kept as the node's user object. A null
    // node, or one without such a manager, gives null, which EXPECT_STREQ reports as a mismatch
    // instead of crashing.
    static const char* runningTimeline(CCNode* node) {
        auto* manager = dynamic_cast<CCBAnimationManager*>(node ? node->getUserObject() : nullptr);
        return manager ? manager->getRunningSequenceName() : nullptr;
    }
    // The monster takes over the record, and the map retains the monster as its child. The
    // returned pointer is therefore borrowed and holds only while the monster stays on the map.
    CMonster* addMonster(int id, int8_t grade, int hp, int totalHp) {
        auto record = std::make_unique<Monster>();
        record->setId(id);
        record->setName("Grey Wolf");
        record->setMonsterQuailty(grade);
        record->setPoliticalCamp(1);
        record->setHp(hp);
        record->setTotalHP(totalHp);
        CMonster* monster = CMonster::create(std::move(record));
        monster->setPosition(CCPoint(400, 500));
        map->addChild(monster);
        return monster;
    }
    MessageHandler handler;
};

}  // namespace

TEST_F(RolesOnTheDemoMapTest, NpcsCarryTheirQuestMarksAndTheHeroItsPathEffectAndWing) {
    placeNpcs();
    stepFrames(2);
    struct Case {
        int id;
        const char* timeline;
    };
    for (const Case& c : {Case{9001, "e_yellow"}, Case{9002, "q_blue"}}) {
        RoleBase* npc = RoleManager::Instance()->getRole(c.id, kRoleTypeNPC);
        ASSERT_NE(npc, nullptr) << c.id;
        TaskFlag* flag = questFlag(npc);
        ASSERT_NE(flag, nullptr) << "the shipped quest mark over " << c.id;
        EXPECT_STREQ(runningTimeline(flag), c.timeline) << c.id;
        // The tests count 45 frames to the second, so this checks that the timeline is still
        // running one second later and did not play just once.
        stepFrames(45);
        EXPECT_STREQ(runningTimeline(flag), c.timeline) << "the mark keeps bobbing";
    }
    // The walk to an NPC shows the path effect over the hero's plate.
    HeadTitle* plate = hero->getTitleLabel();
    plate->setAutoFindingWay(true);
    CCNode* effect = plate->getChildByTag(HeadTitle::kTagAutoFind);
    ASSERT_NE(dynamic_cast<AutoFindWayEffect*>(effect), nullptr);
    EXPECT_STREQ(runningTimeline(effect), "run");
    plate->setAutoFindingWay(false);

    Wing* wing = Wing::create(1);
    ASSERT_NE(wing, nullptr) << "wing 1 ships";
    ASSERT_NE(wing->getImageNode(), nullptr);
    hero->addChild(wing);
    // Direction 3 has no picture side of its own here: it plays the "right" timeline with the
    // wing's image mirrored, so both are checked.
    wing->setDirection(3);
    EXPECT_STREQ(runningTimeline(wing), "right");
    EXPECT_TRUE(wing->getImageNode()->isFlipX());
}

TEST_F(RolesOnTheDemoMapTest, TheGateIsTheShippedTeleporter) {
    std::vector<GTelepoter*> gates;
    CCArray* children = map->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (auto* gate = dynamic_cast<GTelepoter*>(children->objectAtIndex(i))) gates.push_back(gate);
    // Has to be an ASSERT, because the checks below index gates[0], which does not exist when the
    // map has no gate.
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_STREQ(runningTimeline(gates[0]), "idle") << "read from its layout, not the bare fallback";
    EXPECT_EQ(gates[0]->getShowName(), "To B");
}

TEST_F(RolesOnTheDemoMapTest, AMonstersBloodBarShowsWhenItStrikesAndFollowsItsHealth) {
    CMonster* wolf = addMonster(501, 1, 90, 90);
    stepFrames(1);
    HeadTitle* plate = wolf->getTitleLabel();
    CCNode* bar = plate->getChildByTag(HeadTitle::kTagBlood);
    ASSERT_NE(bar, nullptr) << "a monster's plate has its blood bar";
    RatioBar* ratio = plate->getBloodRatio();
    ASSERT_NE(ratio, nullptr);
    EXPECT_FLOAT_EQ(ratio->getShownRatio(), 1.0f) << "filled at once";
    EXPECT_FLOAT_EQ(bar->getContentSize().width, HeadTitle::kBloodBackWidth);
    EXPECT_FALSE(bar->isVisible()) << "hidden until the monster strikes";

    wolf->showTitleLabelForAMoment();
    // Only the record changes and nothing is called on the plate, so the bar has to pick the new
    // health up by itself in the coming frames. The target ratio becomes 45 / 90 = 0.5 at once,
    // while the shown ratio is still on its way down from 1.
    wolf->getInfo()->setHp(45);
    stepFrames(2);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FLOAT_EQ(ratio->getRatio(), 0.5f);
    EXPECT_LT(ratio->getShownRatio(), 1.0f) << "it shrinks towards the health";
    EXPECT_GT(ratio->getShownRatio(), 0.5f) << "a step a frame";
    // 225 frames are the 5 s of the moment, on top of the 2 already stepped. That is also long
    // enough for the shown ratio to arrive at 0.5.
    stepFrames(45 * 5);
    EXPECT_FALSE(bar->isVisible()) << "hidden again after 5 s";
    EXPECT_FLOAT_EQ(ratio->getShownRatio(), 0.5f);

    // A record without total health reads as empty, not as a division by zero.
    CMonster* odd = addMonster(502, 1, 10, 0);
    stepFrames(1);
    ASSERT_NE(odd->getTitleLabel()->getBloodRatio(), nullptr);
    EXPECT_FLOAT_EQ(odd->getTitleLabel()->getBloodRatio()->getRatio(), 0.0f);
}

TEST_F(RolesOnTheDemoMapTest, ALevelChangePlaysTheLevelUpOnTheRoleAndBuffsShowWhileOn) {
    // The server tells the hero's new level as a field change of a player on the map.
    dispatch(handler, kAroundFieldChangeReq,
             Wire().count(1).i8(kRoleTypePlayer).i32(kHeroId).i8(2).i8(0).block(std::string("\x00\x2A", 2)).bytes());
    // The effect is a plain child of the hero with no tag to ask for, so it is found by its name
    // among the children.
    Effect* levelUp = nullptr;
    CCArray* children = hero->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        auto* effect = dynamic_cast<Effect*>(children->objectAtIndex(i));
        if (effect && effect->getName() == PlayerBase::kLevelUpEffect) levelUp = effect;
    }
    ASSERT_NE(levelUp, nullptr) << "the shipped level-up over the hero";
    // The effect leaves its parent when it ends, which could free it. The extra reference keeps
    // the pointer valid for the getParent check after that, and the release below balances it.
    // Only EXPECTs stand in between, so a failed check can't skip the release.
    levelUp->retain();
    stepFrames(45);
    EXPECT_EQ(levelUp->getParent(), hero) << "it plays a while";
    stepFrames(45);
    EXPECT_EQ(levelUp->getParent(), nullptr) << "and ends by itself";
    levelUp->release();

    // The hero's record says which control buffs hold; each shows its effect while it does.
    using Switch = void (*)(PlayerBattleAgent&, bool);
    // The order has to be that of the buff type numbers, because the same index picks the switch
    // here, the effect in getBuffEffectByType and the name in kBuffEffectNames.
    const Switch switches[RoleBase::kBuffTypeCount] = {
        [](PlayerBattleAgent& r, bool on) { r.setDizz(on); },       [](PlayerBattleAgent& r, bool on) { r.setHorde(on); },
        [](PlayerBattleAgent& r, bool on) { r.setSilence(on); },    [](PlayerBattleAgent& r, bool on) { r.setAccelerate(on); },
        [](PlayerBattleAgent& r, bool on) { r.setDecelerate(on); }, [](PlayerBattleAgent& r, bool on) { r.setIgnition(on); }};
    for (int type = 0; type < RoleBase::kBuffTypeCount; ++type) {
        switches[type](*hero->getInfo(), true);
        stepFrames(1);
        auto* buff = dynamic_cast<Effect*>(hero->getBuffEffectByType(type));
        ASSERT_NE(buff, nullptr) << RoleBase::kBuffEffectNames[type] << " ships";
        // These 90 frames are as long as the level-up above needed to end by itself, so an effect
        // that played only once would be gone by now.
        stepFrames(45 * 2);
        EXPECT_EQ(hero->getBuffEffectByType(type), buff);
        EXPECT_NE(buff->getParent(), nullptr) << "a buff's effect lasts while the buff does: " << buff->getName();
        // From here on buff is not used again, as switching the buff off may free its effect. The
        // check asks the hero instead.
        switches[type](*hero->getInfo(), false);
        stepFrames(1);
        EXPECT_EQ(hero->getBuffEffectByType(type), nullptr);
    }
}

TEST_F(RolesOnTheDemoMapTest, OneShotEffectsEndAndTheRingStays) {
    struct Case {
        const char* name;
        bool ends;
    };
    // The first three names have to be off the map within 90 frames, while the ring has to be
    // still there after the same time.
    for (const Case& c : {Case{GameScene::kTapMarker, true}, Case{CMonster::kDeathEffect, true},
                          Case{"shiyongwupin", true}, Case{BattleSystem::kRingEffect, false}}) {
        Effect* effect = Effect::create(c.name);
        ASSERT_NE(effect, nullptr) << c.name << " ships";
        // Keeps the effect alive past its own removal from the map, so that its parent can still
        // be read.
        effect->retain();
        effect->addToMap(map, CCPoint(300, 400), 0);
        stepFrames(45 * 2);
        EXPECT_EQ(effect->getParent() == nullptr, c.ends) << c.name;
        // Only an effect that is still on the map needs this. It takes the ring off before the
        // test gives up its own reference.
        if (effect->getParent()) effect->removeEffectFromParent();
        effect->release();
    }
}
