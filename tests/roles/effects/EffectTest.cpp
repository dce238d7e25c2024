/*
 * Checks how an effect is loaded, placed, played and removed, using small layouts written for the
 * cases. Creating an effect picks a direction file from the start and target points; adding it to
 * a map or a role hands its ground, back and front layers to other parents; its timelines then run
 * from start through flight to end. The cases move time on with stepFrames, at 45 frames a second,
 * so a 0.2 s timeline lasts 9 frames. Effects remove themselves when they finish, so a case that
 * looks at one afterwards retains it first and releases it last.
 */
#include <gtest/gtest.h>

#include <string>

#include "EffectsWorld.h"
#include "LayoutBuilder.h"
#include "gfx/CCSprite.h"
#include "roles/Effect.h"

USING_NS_CC;
using effectstest::EffectsWorld;

namespace {
class EffectTest : public EffectsWorld {
protected:
    // An effect layout of the case's own (its folder comes first on the search paths): the cases pin
    // direction variants, repeats, offsets and timelines no shipped effect holds. Children tagged
    // ground, back and front and a plain one, and one timeline per name.
    // "fly" loops through its chain until the flight ends.
    void writeEffect(const std::string& name, std::initializer_list<const char*> timelines, int repeat = 0,
                     int offset = 0) {
        LayoutNode root(Effect::kClassName);
        // A zero leaves the property out of the layout altogether, so the effect keeps its own
        // default.
        if (repeat) root.customInt("repeat", repeat);
        if (offset) root.customInt("offset", offset);
        // Tags 0, 1 and 2 become layers and leave the effect when it is added to a map; the child
        // tagged 7 has no layer and stays with it.
        for (int tag : {0, 1, 2, 7}) root.child(LayoutNode("CCNode").tag(tag));
        LayoutBuilder builder(root);
        // The other timelines name no successor, so the effect itself has to start whatever
        // follows them.
        for (const char* timeline : timelines)
            builder.sequence(timeline, 0.2f, false, std::string(timeline) == "fly" ? "fly" : "");
        writeFile(std::string(Effect::kFolder) + "/" + name + ".ccbi", builder.text());
    }
};

// The diagonals belong to left and right: 45 and 135 degrees still count as horizontal, and up
// begins just past 45, as the 45.5 row shows. Angles are in degrees from the right, negative in
// the lower half.
TEST(EffectDirection, AnglesFallIntoFourDirections) {
    struct Case {
        float angle;
        char direction;
    };
    for (const Case& c : {Case{90, Effect::kUp}, Case{45, Effect::kRight}, Case{-45, Effect::kRight}, Case{0, Effect::kRight},
                          Case{45.5f, Effect::kUp}, Case{135, Effect::kLeft}, Case{180, Effect::kLeft},
                          Case{-135, Effect::kLeft}, Case{-90, Effect::kDown}})
        EXPECT_EQ(Effect::directionOf(c.angle), c.direction) << c.angle;
    // The angle is that of the second point seen from the first, with y growing upwards.
    EXPECT_FLOAT_EQ(Effect::angleOf(CCPoint(10, 10), CCPoint(10, 110)), 90);
}

TEST_F(EffectTest, NamesPickTheirDirectionVariantAndUnsafeNamesLoadNothing) {
    // There is no bolt_right file, so a shot to the right has to fall back on bolt_left. The ring
    // has no direction files at all and loads under its plain name.
    for (const char* file : {"bolt_up", "bolt_down", "bolt_left", "ring"}) writeEffect(file, {"start"});
    struct Case {
        const char* name;
        CCPoint target;
        const char* loaded;  // null: nothing loads
        bool divided;
        char direction;
    };
    // Each row starts at (100, 100). A target at (200, 200) lies at 45 degrees and so counts as
    // right; (-100, 100) lies at 180 and (100, -100) at -90. The direction is set even for the
    // undivided ring, and a .ccbi ending is dropped from the name. The direction 0 in the rows
    // that load nothing is never compared.
    for (const Case& c : {Case{"bolt", CCPoint(100, 200), "bolt_up", true, Effect::kUp},
                          Case{"bolt", CCPoint(200, 200), "bolt_left", true, Effect::kRight},
                          Case{"bolt", CCPoint(-100, 100), "bolt_left", true, Effect::kLeft},
                          Case{"bolt", CCPoint(100, -100), "bolt_down", true, Effect::kDown},
                          Case{"ring.ccbi", CCPoint(100, 300), "ring", false, Effect::kUp},
                          Case{"ring", CCPoint(300, 100), "ring", false, Effect::kRight},
                          Case{"../bolt_up", CCPoint(100, 200), nullptr, false, 0},
                          Case{"", CCPoint(100, 200), nullptr, false, 0},
                          Case{"none", CCPoint(100, 200), nullptr, false, 0}}) {
        Effect* effect = Effect::create(c.name, CCPoint(100, 100), c.target);
        if (!c.loaded) {
            EXPECT_EQ(effect, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(effect, nullptr) << c.name;
        EXPECT_EQ(effect->getName(), c.loaded);
        EXPECT_EQ(effect->getDivided(), c.divided) << c.name;
        EXPECT_EQ(effect->getDirection(), c.direction) << c.name;
        // Two points are enough to make an effect fly, whether or not it has direction files. The
        // one-argument create below gives neither flight nor direction.
        EXPECT_TRUE(effect->getCanFly());
        EXPECT_EQ(effect->getTargetPos(), c.target);
    }
    EXPECT_EQ(Effect::create("../ring"), nullptr);
    Effect* plain = Effect::create("ring");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->getCanFly());
    EXPECT_EQ(plain->getDirection(), Effect::kNoDirection);
}

TEST_F(EffectTest, RepeatedTimelineThenTheEffectRemovesItselfWithItsLayers) {
    writeEffect("hit", {"play"}, 3);
    Effect* effect = Effect::create("hit");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getRepeat(), 3);
    // The effect leaves its parent after the third play, and without this reference the checks
    // after that would read a freed object. The front layer is retained below for the same reason.
    effect->retain();
    effect->addToMap(map, CCPoint(200, 300), 50);
    EXPECT_EQ(effect->getParent(), map);
    ASSERT_NE(effect->getLayer(Effect::kTagGround), nullptr);
    // The ground layer goes far down the map's order, at one minus the map's height, while back
    // and front sit one below and one above the order passed in: 49 and 51 around 50.
    EXPECT_EQ(effect->getLayer(Effect::kTagGround)->getZOrder(), 1 - int(map->getContentSize().height));
    EXPECT_EQ(effect->getLayer(Effect::kTagBack)->getZOrder(), 49);
    EXPECT_EQ(effect->getLayer(Effect::kTagFront)->getZOrder(), 51);
    EXPECT_EQ(effect->getLayer(Effect::kTagFront)->getPosition(), CCPoint(200, 300));
    EXPECT_EQ(effect->getChildrenCount(), 1u) << "the untagged child stays";
    CCNode* front = effect->getLayer(Effect::kTagFront);
    front->retain();

    // The frame counts below start from here, as the timeline is run by name at this point.
    effect->getAniMger()->runAnimationsForSequenceNamed("play");
    stepFrames(9 * 2);  // two of the three plays of 0.2 s
    EXPECT_EQ(effect->getParent(), map);
    // Three plays take 27 frames. 18 have passed, so 12 more reach 30 and leave three frames for
    // the removal.
    stepFrames(9 + 3);
    EXPECT_EQ(effect->getParent(), nullptr) << "gone after the third play";
    EXPECT_EQ(front->getParent(), nullptr);
    front->release();
    effect->release();
}

TEST_F(EffectTest, AFlightGoesStartFlyEndAndStopsShortByItsOffset) {
    writeEffect("arrow", {"start", "fly", "end"}, 0, 100);
    Effect* effect = Effect::create("arrow", CCPoint(100, 100), CCPoint(600, 100));
    ASSERT_NE(effect, nullptr);
    effect->retain();
    // A flying effect ignores the position passed here: its carrier starts at the first point
    // given to create, as checked below.
    effect->addToMap(map, CCPoint(), 10);
    CCNode* carrier = effect->getCarrier();
    carrier->retain();
    // In flight the layers hang on a separate carrier node, which is what moves. It needs its own
    // retain, since it goes away at the end too.
    ASSERT_NE(carrier, effect);
    EXPECT_EQ(carrier->getParent(), map);
    EXPECT_EQ(carrier->getPosition(), CCPoint(100, 100));
    EXPECT_EQ(effect->getLayer(Effect::kTagFront)->getParent(), carrier);
    EXPECT_STREQ(effect->getAniMger()->getRunningSequenceName(), "start");

    // The way is 500 pixels less the offset of 100. The 400 left take 0.4 s, or 18 frames, so the
    // flight is over about 27 frames in, and the 20 steps that follow reach frame 30, inside the 9
    // frames of "end".
    stepFrames(10);  // start ends; 400 pixels at 1000 a second
    EXPECT_STREQ(effect->getAniMger()->getRunningSequenceName(), "fly");
    stepFrames(20);
    EXPECT_EQ(carrier->getPosition(), CCPoint(500, 100)) << "100 short of the target";
    EXPECT_STREQ(effect->getAniMger()->getRunningSequenceName(), "end");
    EXPECT_EQ(effect->getLayer(Effect::kTagFront)->getParent(), map) << "layers stay behind on the map";
    EXPECT_EQ(effect->getLayer(Effect::kTagFront)->getPosition(), CCPoint(500, 100));
    stepFrames(12);
    EXPECT_EQ(carrier->getParent(), nullptr);
    carrier->release();
    effect->release();
}

// `repeat` counts the plays of the first timeline only: "start" plays twice, "end" once.
TEST_F(EffectTest, RepeatAppliesToTheFirstTimelineOnly) {
    writeEffect("dart", {"start", "fly", "end"}, 2);
    Effect* effect = Effect::create("dart", CCPoint(100, 100), CCPoint(150, 100));
    ASSERT_NE(effect, nullptr);
    effect->retain();
    effect->addToMap(map, CCPoint(), 10);
    CCNode* carrier = effect->getCarrier();
    carrier->retain();
    int startFrames = 0, endFrames = 0;
    // Counts the frames each timeline is seen running, until the carrier leaves the map. The limit
    // of 400 frames keeps an effect that never ends from hanging the test.
    for (int frame = 0; frame < 400 && carrier->getParent(); ++frame) {
        // No timeline may be running between two others, and a null name must not reach
        // std::string.
        const char* running = effect->getAniMger()->getRunningSequenceName();
        const std::string name = running ? running : "";
        startFrames += name == "start" ? 1 : 0;
        endFrames += name == "end" ? 1 : 0;
        stepFrames(1);
    }
    EXPECT_EQ(carrier->getParent(), nullptr) << "the effect ended";
    ASSERT_GT(endFrames, 0);
    // The bounds allow a frame of drift. With 18 frames of "start" and 9 of "end", 18 >= 17 and 9
    // <= 10 hold; a single "start" would give 9 >= 17 and a doubled "end" 18 <= 10, and both fail.
    EXPECT_GE(startFrames, 2 * endFrames - 1) << "start played twice";
    EXPECT_LE(endFrames, startFrames / 2 + 1) << "end played once";
    carrier->release();
    effect->release();
}

TEST_F(EffectTest, AnAttachedEffectGoesTheFrameAfterItsRoleHides) {
    writeEffect("aura", {"loop"});
    effectstest::TestRole* role = addRole(3, CCPoint(300, 300));
    Effect* effect = Effect::create("aura");
    ASSERT_NE(effect, nullptr);
    effect->retain();
    effect->addToRole(role);
    EXPECT_EQ(effect->getParent(), role);
    // The ground layer belongs to the map rather than the role, so it does not move with the role
    // by itself and the effect has to carry the position over every frame.
    EXPECT_EQ(effect->getLayer(Effect::kTagGround)->getParent(), map);
    EXPECT_EQ(effect->getLayer(Effect::kTagBack)->getParent(), role);
    EXPECT_EQ(effect->getLayer(Effect::kTagBack)->getZOrder(), -10);
    EXPECT_EQ(effect->getLayer(Effect::kTagFront)->getZOrder(), 10);
    EXPECT_EQ(effect->getFollowedTarget(), role);

    role->setPosition(CCPoint(320, 310));
    stepFrames(1);
    EXPECT_EQ(effect->getLayer(Effect::kTagGround)->getPosition(), CCPoint(320, 310)) << "the ground follows";
    role->setVisible(false);
    stepFrames(1);
    stepFrames(1);
    EXPECT_EQ(effect->getParent(), nullptr);
    // The link to the role must be gone as well, or the effect would keep pointing at a role that
    // may be deleted before it.
    EXPECT_EQ(effect->getFollowedTarget(), nullptr);
    effect->release();
}
}  // namespace

namespace {
TEST_F(EffectTest, TheRightDirectionMirrorsTheLeftFileAndPrefersRightTimelines) {
    LayoutNode root(Effect::kClassName);
    root.customBool("flip", true).customBool("rotate", true);
    root.child(LayoutNode("CCSprite").tag(2));
    LayoutBuilder builder(root);
    // There is a "start_right" but no "start_left", so the left case falls back on plain "start".
    for (const char* timeline : {"start", "start_right", "fly", "end"}) builder.sequence(timeline, 0.2f);
    writeFile(std::string(Effect::kFolder) + "/slash_left.ccbi", builder.text());

    struct Case {
        CCPoint target;
        const char* start;
        bool flipped;
        float rotation;
    };
    for (const Case& c : {Case{CCPoint(200, 100), "start_right", true, 0}, Case{CCPoint(0, 100), "start", false, 0}}) {
        Effect* effect = Effect::create("slash", CCPoint(100, 100), c.target);
        ASSERT_NE(effect, nullptr);
        effect->addToMap(map, CCPoint(), 5);
        EXPECT_STREQ(effect->getAniMger()->getRunningSequenceName(), c.start);
        // The layer is a container: the sprite tagged 2 in the layout is its first child, not the
        // layer itself.
        auto* sprite = static_cast<CCSprite*>(effect->getLayer(Effect::kTagFront)->getChildren()->objectAtIndex(0));
        EXPECT_EQ(sprite->isFlipX(), c.flipped) << c.start;
        // Rotated to -angle on the right (0 here) and to 180 - angle on the left (180 - 180).
        EXPECT_FLOAT_EQ(effect->getCarrier()->getRotation(), c.rotation) << c.start;
        // Nothing is stepped here, so the effect would not end by itself and has to be taken off
        // the map before the next case.
        effect->removeEffectFromParent();
    }
}
}  // namespace

namespace {
TEST_F(EffectTest, AFlightFollowsItsAttackTargetWhenItMoves) {
    writeEffect("orb", {"start", "fly", "end"});
    effectstest::TestRole* target = addRole(5, CCPoint(600, 100));
    Effect* effect = Effect::create("orb", CCPoint(100, 100), target->getPosition());
    ASSERT_NE(effect, nullptr);
    // Target and delta are set before the effect is added, since adding it starts the flight's
    // timelines. The point given to create is then only the first aim.
    effect->setAttackTarget(target);
    effect->setTargetPosDelta(CCPoint(0, 40));
    effect->retain();
    effect->addToMap(map, CCPoint(), 10);
    CCNode* carrier = effect->getCarrier();
    carrier->retain();
    stepFrames(10);  // flying now
    target->setPosition(CCPoint(300, 300));
    // From near (100, 100) to (300, 340) is about 312 pixels, or 28 frames, so 32 frames arrive
    // while "end" is still playing and the carrier is still on the map.
    stepFrames(32);  // about 300 pixels at 500 a second
    EXPECT_EQ(carrier->getPosition(), CCPoint(300, 340)) << "the target's position plus the delta";
    EXPECT_EQ(effect->getTargetPos(), CCPoint(300, 340));
    // The front layer takes its order from the target, not from the 10 passed to addToMap.
    EXPECT_EQ(effect->getLayer(Effect::kTagFront)->getZOrder(), target->getZOrder() + 1);
    stepFrames(12);
    EXPECT_EQ(carrier->getParent(), nullptr);
    carrier->release();
    effect->release();
}
}  // namespace
