/*
 * Builds a rope effect out of overlapping joints between a caster and a target, and checks its
 * geometry frame by frame and the ways it ends. The rope is made from a start point, a target and
 * a height offset, then linked to the caster through setRape and added to the map. From then on
 * each stepped frame turns and stretches it towards the target. Removing either role from the map
 * breaks the links and takes the rope off the map.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EffectsWorld.h"
#include "roles/RapeEffect.h"

USING_NS_CC;
using effectstest::EffectsWorld;

namespace {
// The rope of the shipped joint picture, 40 pixels long.
class RapeEffectTest : public EffectsWorld {};

TEST_F(RapeEffectTest, JointsOverlapAndTheRopeFollowsItsTarget) {
    // Without a target there is no rope at all, so callers have to expect null from create.
    EXPECT_EQ(RapeEffect::create(CCPoint(), nullptr, 0), nullptr);
    effectstest::TestRole* caster = addRole(1, CCPoint(100, 100));
    effectstest::TestRole* target = addRole(2, CCPoint(400, 100));
    // The 50 raises the target's end: the rope runs 300 across and 50 up, about 304 long. Nine
    // joints would reach 280, so it takes ten.
    RapeEffect* rope = RapeEffect::create(caster->getPosition(), target, 50);
    ASSERT_NE(rope, nullptr);
    // Ten joints of 40 overlapping by 10: 10 × 30 + 10.
    EXPECT_FLOAT_EQ(rope->getLength(), 310);
    CCNode* batch = static_cast<CCNode*>(rope->getChildren()->objectAtIndex(0));
    ASSERT_EQ(batch->getChildrenCount(), 10u);
    // Joint i stands at 30 i with z-order 10 - i: each lies over the next.
    for (unsigned i = 0; i < 10; ++i) {
        auto* joint = static_cast<CCNode*>(batch->getChildren()->objectAtIndex(i));
        EXPECT_FLOAT_EQ(joint->getPositionX(), 30.f * float(10 - joint->getZOrder())) << i;
        EXPECT_EQ(joint->getAnchorPoint(), CCPoint(0, 0.5f));
    }

    caster->setRape(rope);
    caster->setIsPulling(true);
    EXPECT_EQ(rope->getCaster(), caster);
    map->addChild(rope);
    // Keeps the rope readable after it has left the map; the release at the end balances it.
    rope->retain();
    stepFrames(1);
    const float distance = CCPoint(300, 50).getLength();
    // Rotation counts clockwise in degrees, so a rope rising to the right has a negative angle,
    // here about -9.5.
    EXPECT_NEAR(rope->getRotation(), -std::atan2(50.f, 300.f) * 57.29578f, 0.01f);
    EXPECT_NEAR(rope->getScaleX(), distance / 310, 1e-4f);

    target->setPosition(CCPoint(100, 350));
    stepFrames(1);
    // The target is now straight above the start: 250 up plus the offset of 50 gives 300, and the
    // angle is -90.
    EXPECT_NEAR(rope->getRotation(), -90, 0.01f);
    EXPECT_NEAR(rope->getScaleX(), 300.f / 310, 1e-4f);

    // The target leaves: the rope lets go, the caster's pull ends and the rope is gone.
    target->removeFromParentAndCleanup(true);
    stepFrames(1);
    EXPECT_EQ(caster->getRape(), nullptr);
    EXPECT_FALSE(caster->getIsPulling());
    EXPECT_EQ(rope->getParent(), nullptr);
    EXPECT_EQ(rope->getTarget(), nullptr);
    EXPECT_EQ(rope->getCaster(), nullptr);
    rope->release();
}

TEST_F(RapeEffectTest, TheCasterLeavingTakesItsRopeAlong) {
    effectstest::TestRole* caster = addRole(1, CCPoint(100, 100));
    effectstest::TestRole* target = addRole(2, CCPoint(400, 100));
    RapeEffect* rope = RapeEffect::create(caster->getPosition(), target, 0);
    caster->setRape(rope);
    map->addChild(rope);
    rope->retain();
    stepFrames(1);
    caster->removeFromParentAndCleanup(true);
    // No frame has run since the caster left, so the rope must have been detached during the
    // removal itself.
    EXPECT_EQ(rope->getParent(), nullptr);
    EXPECT_EQ(rope->getCaster(), nullptr);
    stepFrames(2);
    rope->release();
}
}  // namespace
