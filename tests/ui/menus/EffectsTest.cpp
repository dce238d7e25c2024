/*
 * Checks light, particle, loading and touch effects by stepping frames and comparing positions
 * with the distance a dot should have covered by then. A frame lasts 1/45 s, so 45 frames make one
 * second and the expected places follow from side length, duration or speed. SetUp writes one
 * small particle file under each name the widgets load, which keeps the tests independent of the
 * shipped particles. TouchEffect and Global outlive a single widget, so TearDown destroys both
 * before the stage goes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "UiWorld.h"
#include "app/Global.h"
#include "core/CCTouch.h"
#include "ui/widgets/LoadingSign.h"
#include "ui/widgets/OutsideLight.h"
#include "ui/widgets/PanelStyleOne.h"
#include "ui/widgets/SkyFire.h"
#include "ui/widgets/Particles.h"
#include "world/TouchEffect.h"
#include "world/GMapLayer.h"

USING_NS_CC;

namespace {

// At most 8 particles that live half a second. A duration of -1 makes a cocos2d emitter run
// without end, so it does not finish by itself during a test.
const char* kPlist =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
    "<key>maxParticles</key><real>8</real><key>duration</key><real>-1</real>"
    "<key>particleLifespan</key><real>0.5</real></dict></plist>\n";

// Reads a resource from the client's source tree. A file that cannot be opened gives an empty
// string, not an error.
std::string shipped(const std::string& relative) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Widget tests on UiWorld: the effects read particle files of their own, small and exact.
class EffectsTest : public uitest::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // Mana_1 stands here without a companion file, and ParticleKinds relies on that for a kind
        // that cannot be made.
        for (const char* name : {"dotParticle", "dotParticleBig", "starParticle", "dotParticle1", "random_dot",
                                 "EnhanceStars", "EquipmentIcon", "BigIconSelected_1", "BigIconSelected_2", "Cure_1",
                                 "Cure_2", "Mana_1"}) {
            writeFile(std::string("data/particle/") + name + ".plist", kPlist);
        }
    }
    void TearDown() override {
        // Goes first because show() hangs the shared effect under the map that Global holds.
        TouchEffect::purge();
        Global::DestoryInstance();
        UiWorld::TearDown();
    }
    // Uses the checked at(), so a missing system raises an exception instead of reading past the
    // vector's end.
    static CCPoint at(const std::vector<CCParticleSystem*>& systems, size_t i) { return systems.at(i)->getPosition(); }
};

// The default tolerance suits places that are set directly. Checks made after a movement pass a
// wider one, since a frame seldom ends exactly on a corner.
void expectPoint(const CCPoint& got, float x, float y, float tolerance = 0.01f) {
    EXPECT_NEAR(got.x, x, tolerance);
    EXPECT_NEAR(got.y, y, tolerance);
}

TEST_F(EffectsTest, OutsideLightChasesRoundTheCorners) {
    // The corners lie 3 points inside the box and run clockwise from the bottom left: for 100 x 50
    // the far values are 97 and 47.
    const std::vector<CCPoint> corners = outsideLightCorners(CCSize(100, 50));
    ASSERT_EQ(corners.size(), 4u);
    expectPoint(corners[0], 3, 3);
    expectPoint(corners[1], 3, 47);
    expectPoint(corners[2], 97, 47);
    expectPoint(corners[3], 97, 3);

    OutsideLight* light = OutsideLight::create(CCSize(100, 50));
    ASSERT_NE(light, nullptr);
    light->reSet();
    ASSERT_EQ(light->getSystems().size(), 4u);
    // Dot i is still on corner i, because reSet places the dots before it rotates its corner list.
    for (size_t i = 0; i < 4; ++i) expectPoint(at(light->getSystems(), i), corners[i].x, corners[i].y);
    expectPoint(light->getCorners()[0], 3, 47);  // rotated once

    // Entry rebuilds and runs: dot 0 starts on (3, 47) and reaches (97, 47) after 0.6 s.
    root()->addChild(light, 1);
    expectPoint(at(light->getSystems(), 0), 3, 47);
    expectPoint(at(light->getSystems(), 3), 3, 3);
    // 14 frames are 0.31 s, about half of the 0.6 s side.
    stepFrames(14);
    EXPECT_GT(at(light->getSystems(), 0).x, 3);
    EXPECT_LT(at(light->getSystems(), 0).x, 97);
    // An action takes its first step on the frame after it starts.
    stepFrames(14);  // 0.6 s in all
    expectPoint(at(light->getSystems(), 0), 97, 47, 0.5f);
    stepFrames(28);  // the next side
    // This side is 44 points long and the one before was 94, yet both fit into 28 frames: a side
    // takes a fixed time, not a fixed speed.
    expectPoint(at(light->getSystems(), 0), 97, 3, 0.5f);
    // Dot 3 started one corner behind dot 0 and has also passed two sides: (3, 3), (3, 47), (97,
    // 47).
    expectPoint(at(light->getSystems(), 3), 97, 47, 0.5f);

    light->removeFromParentAndCleanup(true);
}

TEST_F(EffectsTest, OutsideLightBigMovesAtItsSpeed) {
    OutsideLightBig* light = OutsideLightBig::create(CCSize(240, 60));
    ASSERT_NE(light, nullptr);
    // create() centres the light in the given size, half of 240 x 60, so it fits a parent of that
    // size without being moved.
    expectPoint(light->getPosition(), 120, 30);
    expectPoint(light->getAnchorPoint(), 0.5f, 0.5f);
    root()->addChild(light, 1);
    // Two dots on opposite corners. Both are checked again after two sides, when they have changed
    // places.
    ASSERT_EQ(light->getSystems().size(), 2u);
    expectPoint(at(light->getSystems(), 0), 3, 57);
    expectPoint(at(light->getSystems(), 1), 237, 3);
    // A horizontal side is 234 / 120 = 1.95 s: not there at 1.91 s.
    stepFrames(86);
    EXPECT_LT(at(light->getSystems(), 0).x, 236);
    stepFrames(4);  // 2.0 s: on the vertical side of 54 / 120 = 0.45 s
    EXPECT_NEAR(at(light->getSystems(), 0).x, 237, 0.01f);
    stepFrames(10);  // 2.22 s: about 0.27 s into the side
    // Expected y is 57 - 54 * 0.27 / 0.45, about 24. One frame moves 120 / 45 = 2.7 points, so the
    // tolerance of 7 allows for a lag of two frames.
    EXPECT_NEAR(at(light->getSystems(), 0).y, 57 - 54 * (100.0f / 45 - 1.95f) / 0.45f, 7.0f);
    stepFrames(12);  // 2.49 s: done
    expectPoint(at(light->getSystems(), 0), 237, 3, 0.5f);
    expectPoint(at(light->getSystems(), 1), 3, 57, 0.5f);
}

TEST_F(EffectsTest, OneLineStarTravelsToTheNextCorner) {
    OutsideLightOneLine* light = OutsideLightOneLine::create(CCSize(120, 60));
    root()->addChild(light, 1);
    CCNode* star = light->getChildByTag(OutsideLightOneLine::kSystemTag);
    ASSERT_NE(star, nullptr);
    expectPoint(star->getPosition(), 3, 3);
    // Up the left side first: 54 / 60 = 0.9 s, then along the top: 114 / 60 = 1.9 s.
    stepFrames(42);
    expectPoint(star->getPosition(), 3, 57, 0.5f);
    // 129 frames in all are 2.87 s, just past 0.9 + 1.9 = 2.8 s.
    stepFrames(87);
    expectPoint(star->getPosition(), 117, 57, 0.5f);
    light->removeFromParentAndCleanup(true);
}

TEST_F(EffectsTest, LightTrailsRunRoundHalfATurnApart) {
    OutsideLight1* light = OutsideLight1::create(CCSize(20, 12));
    root()->addChild(light, 1);
    // Stops the light's own timer, so that the tick calls below are the only ones that move the
    // trails.
    light->unscheduleAllSelectors();
    ASSERT_NE(light->getTrailA(), nullptr);
    // Trail B is trail A mirrored through the middle of the 20 x 12 box: b = (20 - ax, 12 - ay),
    // so A at (5, 12) puts B at (15, 0).
    struct Step { int side; float offset; float ax, ay, bx, by; };
    // One row per tick. Along a side the offset changes by 6. A tick that enters a new side draws
    // the trail on the corner itself but sets the offset 7 points before it: -7 on the top, 12 + 7
    // = 19 on the right, 20 + 7 = 27 on the bottom. The next tick can therefore draw it one point
    // outside the box, as at (-1, 12).
    const Step steps[] = {
        {0, 6, 0, 6, 20, 6},    {1, -7, 0, 12, 20, 0},  {1, -1, -1, 12, 21, 0},  {1, 5, 5, 12, 15, 0},
        {1, 11, 11, 12, 9, 0},  {1, 17, 17, 12, 3, 0},  {2, 19, 20, 12, 0, 0},   {2, 13, 20, 13, 0, -1},
        {2, 7, 20, 7, 0, 5},    {2, 1, 20, 1, 0, 11},   {3, 27, 20, 0, 0, 12},   {3, 21, 21, 0, -1, 12},
    };
    for (const Step& s : steps) {
        light->tick(0.01f);
        EXPECT_EQ(light->getSide(), s.side);
        EXPECT_FLOAT_EQ(light->getOffset(), s.offset);
        expectPoint(light->getTrailA()->getPosition(), s.ax, s.ay);
        expectPoint(light->getTrailB()->getPosition(), s.bx, s.by);
    }
    light->removeFromParentAndCleanup(true);
}

TEST_F(EffectsTest, RotateLightOrbitsItsOrigin) {
    RotateLight* light = RotateLight::create(40);
    root()->addChild(light, 1);
    ASSERT_EQ(light->getChildrenCount(), 1u);
    auto* sprite = static_cast<CCNode*>(light->getChildren()->objectAtIndex(0));
    // The radius is the start height: the sprite begins straight above the origin, and its two
    // children ride along with it.
    expectPoint(sprite->getPosition(), 0, 40);
    EXPECT_EQ(sprite->getChildrenCount(), 2u);
    // 45 frames make the second, and one more is needed because the action takes its first step a
    // frame late.
    stepFrames(46);  // 1 s: half a turn
    // A frame turns 180 / 45 = 4 degrees, about 2.8 points at radius 40, so the tolerance allows
    // for one frame.
    expectPoint(sprite->getPosition(), 0, -40, 4.0f);
    stepFrames(45);
    expectPoint(sprite->getPosition(), 0, 40, 4.0f);
    EXPECT_GT(sprite->getPositionY(), 30);
}

TEST_F(EffectsTest, ParticleKinds) {
    struct Case { int type; bool made; bool removes; bool child; };
    // Kinds 0 and 3 remove themselves when finished, and kinds 2 and 3 carry a child system.
    // Unknown numbers, negative ones included, give null.
    for (const Case& c : {Case{0, true, true, false}, Case{1, true, false, false}, Case{2, true, false, true},
                          Case{3, true, true, true}, Case{4, false, false, false}, Case{5, false, false, false},
                          Case{-1, false, false, false}}) {
        SCOPED_TRACE(c.type);
        Particles* effect = Particles::create(c.type);
        ASSERT_EQ(effect != nullptr, c.made);  // Mana's child file is missing here
        if (!effect) continue;
        EXPECT_EQ(effect->isAutoRemoveOnFinish(), c.removes);
        EXPECT_EQ(effect->getChildByTag(Particles::kChildTag) != nullptr, c.child);
    }
}

TEST_F(EffectsTest, LoadingSignKeyIsTakenOver) {
    // No frame is stepped in this test: the signs are read after their removal without a retain,
    // while the autorelease pool of cocos2d-x still holds them.
    LoadingSign* first = LoadingSign::create();
    LoadingSign* second = LoadingSign::create();
    first->setKey("bag");
    root()->addChild(first, 1);
    EXPECT_TRUE(LoadingSign::isSignAdded("bag"));
    EXPECT_EQ(second->getKey(), LoadingSign::kDefaultKey);
    root()->addChild(second, 1);  // keyless: registers under "default"
    EXPECT_TRUE(LoadingSign::isSignAdded("default"));
    second->setKey("bag");
    // One key belongs to one sign: the newcomer takes the key and the earlier holder is removed
    // from the stage.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), root());
    EXPECT_EQ(second->getKey(), "bag");
    // Changing the key also gives up the old entry, so a sign is not listed twice.
    EXPECT_FALSE(LoadingSign::isSignAdded("default"));
    // Taking its own key again keeps the sign on screen.
    second->setKey("bag");
    EXPECT_EQ(second->getParent(), root());
    EXPECT_TRUE(LoadingSign::isSignAdded("bag"));

    LoadingSign::removeSign("bag");
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_FALSE(LoadingSign::isSignAdded("bag"));
    LoadingSign::removeSign("nothing");  // an unknown key is a no-op

    // A sign that leaves the stage leaves the table.
    LoadingSign* third = LoadingSign::create();
    third->setKey("mail");
    root()->addChild(third, 1);
    // Removed as a plain node, not through removeSign, so the sign itself has to clear its entry.
    third->removeFromParentAndCleanup(true);
    EXPECT_FALSE(LoadingSign::isSignAdded("mail"));
}

TEST_F(EffectsTest, TouchEffectHidesWhenTheShineEnds) {
    // The shipped layout is used here, as the frame counts below depend on the length of its
    // sequence.
    writeFile("ccb/ccb/TouchEffect.ccbi", shipped("ccb/ccb/TouchEffect.ccbi"));
    GMapLayer* map = GMapLayer::create();
    sceneHandler()->addChild(map);
    // show() adds the effect to Global's map, so the map must be set before the first call.
    Global::Instance()->setMap(map);

    TouchEffect::show(CCPoint(300, 200));
    TouchEffect* effect = TouchEffect::sharedEffect();
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->getAnimationMger(), nullptr);
    EXPECT_EQ(effect->getParent(), map);
    EXPECT_TRUE(effect->isVisible());
    expectPoint(effect->getPosition(), 300, 200);
    // 10 frames are 0.22 s, inside the sequence; the 20 after them make 0.67 s, past its end.
    stepFrames(10);
    EXPECT_TRUE(effect->isVisible());
    stepFrames(20);  // past the 0.5 s sequence
    EXPECT_FALSE(effect->isVisible());

    // Shown again from the start, and the same instance after a remove.
    TouchEffect::show(CCPoint(100, 100));
    EXPECT_TRUE(effect->isVisible());
    // Only detaches the effect. The instance is kept, so the next show() puts the same one back on
    // the map.
    TouchEffect::remove();
    EXPECT_EQ(effect->getParent(), nullptr);
    TouchEffect::show(CCPoint(120, 100));
    EXPECT_EQ(TouchEffect::sharedEffect(), effect);
    EXPECT_EQ(effect->getParent(), map);
    Global::Instance()->setMap(nullptr);
}

TEST_F(EffectsTest, PanelHeadOrCloseArea) {
    CCNode* panel = CCNode::create();
    panel->setContentSize(CCSize(200, 100));
    panel->setPosition(CCPoint(100, 100));
    root()->addChild(panel, 1);
    PanelStyleOne style;
    CCTouch* inside = touch().down(0, CCPoint(150, 150));
    EXPECT_TRUE(style.checkTouchInHeadOrClose(inside, panel));
    // The touch is on the panel, but without a head child the flag stays false: the return value
    // and the flag answer different questions.
    EXPECT_FALSE(style.isTouchInHeadOrClose());
    touch().up(0);

    CCNode* head = CCNode::create();
    head->setContentSize(CCSize(200, 20));
    head->setPosition(CCPoint(0, 80));
    // The head is found by its tag. On screen it covers y 180 to 200, so the touch at y 190 hits
    // it.
    panel->addChild(head, 0, PanelStyleOne::kHeadTag);
    CCTouch* onHead = touch().down(0, CCPoint(150, 190));
    EXPECT_TRUE(style.checkTouchInHeadOrClose(onHead, panel));
    EXPECT_TRUE(style.isTouchInHeadOrClose());
    touch().up(0);
    CCTouch* outside = touch().down(0, CCPoint(500, 500));
    EXPECT_FALSE(style.checkTouchInHeadOrClose(outside, panel));
    // The same style object still held true from the touch before, so each check must write the
    // flag anew.
    EXPECT_FALSE(style.isTouchInHeadOrClose());
    touch().up(0);
}

TEST_F(EffectsTest, SkyFireFlockFallsThreeTimesAndLeaves) {
    writeFile("SkyFire.plist", kPlist);
    CCNode* parent = CCNode::create();
    root()->addChild(parent, 1);
    ParticleSkyFireflock* flock = ParticleSkyFireflock::create();
    parent->addChild(flock);
    // The flock leaves its parent during the frames below, so the test's own reference keeps it
    // readable.
    flock->retain();
    flock->fallTo(CCPoint(400, 100));
    // Collected anew on each call, since the parent's children change while the flock drops its
    // fires.
    auto fires = [&] {
        std::vector<ParticleSkyFire*> out;
        CCObject* child = nullptr;
        CCARRAY_FOREACH(parent->getChildren(), child) {
            if (auto* fire = dynamic_cast<ParticleSkyFire*>(child)) out.push_back(fire);
        }
        return out;
    };
    ASSERT_EQ(fires().size(), 1u);
    // A fire starts 200 points right of and 640 above its target. The fall is the root of 200² +
    // 640², about 670 points.
    expectPoint(fires()[0]->getPosition(), 600, 740);
    EXPECT_EQ(fires()[0]->getFileName(), "SkyFire.plist");
    stepFrames(8);  // past 0.05 s and 0.1 s
    EXPECT_EQ(flock->getCount(), 3);
    EXPECT_EQ(flock->getParent(), nullptr);
    flock->release();
    std::vector<ParticleSkyFire*> three = fires();
    ASSERT_EQ(three.size(), 3u);
    // 670 points at 1000 a second take 0.67 s, about 30 frames; 34 leave some to spare for the
    // fire that started last.
    stepFrames(34);  // each fall is 670 points at 1000 a second
    expectPoint(three[0]->getPosition(), 400, 100, 0.5f);
    // The second and third fires land 100 points left and right of the target, in the order in
    // which they were added.
    expectPoint(three[1]->getPosition(), 300, 100, 0.5f);
    expectPoint(three[2]->getPosition(), 500, 100, 0.5f);
    EXPECT_TRUE(three[0]->isAutoRemoveOnFinish());
}

}  // namespace
