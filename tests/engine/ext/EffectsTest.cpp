/*
 * Builds particle systems from property lists written on the spot, and a motion streak from plain
 * parameters, then steps the director frame by frame and checks what is still alive. Time is
 * counted in frames of 1/45 s, so lifetimes turn into exact frame numbers. The fixture points the
 * resource root at a temporary folder, which is why the tests can load their lists by relative
 * names.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ExtTestSupport.h"
#include "ext/CCParticleSystemQuad.h"
#include "gfx/CCFileUtils.h"

USING_NS_CC;

namespace {

class ExtEffectsTest : public exttest::ExtTest {
protected:
    void SetUp() override {
        ExtTest::SetUp();
        // The process id and the test name keep runs at the same time, and tests within one run,
        // out of each other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("effects_test_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "particle");
        CCFileUtils::sharedFileUtils()->setResourceRoot(dir.string());
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        ExtTest::TearDown();
    }
    // Writes a small list in which the three timing values vary and the rest is fixed. The target
    // folder must exist already, because the stream does not create it and its failure would go
    // unnoticed here.
    void writePlist(const std::string& name, float duration, float life, float lifeVar) {
        std::ofstream(dir / name) << R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
<key>duration</key><real>)" << duration << R"(</real>
<key>particleLifespan</key><real>)" << life << R"(</real>
<key>particleLifespanVariance</key><real>)" << lifeVar << R"(</real>
<key>maxParticles</key><real>90</real>
<key>speed</key><real>120</real>
<key>textureFileName</key><string>fire.png</string>
</dict></plist>)";
    }
    std::filesystem::path dir;
};

TEST_F(ExtEffectsTest, ParticlesReadTheirPropertyListAndRemoveThemselvesAfterDurationPlusLife) {
    writePlist("particle/fire.plist", 1.0f, 0.4f, 0.1f);
    CCParticleSystemQuad* fire = CCParticleSystemQuad::create("particle/fire.plist");
    ASSERT_NE(fire, nullptr);
    EXPECT_FLOAT_EQ(fire->getDuration(), 1.0f);
    EXPECT_FLOAT_EQ(fire->getLife(), 0.4f);
    EXPECT_FLOAT_EQ(fire->getSpeed(), 120);
    EXPECT_EQ(fire->getTotalParticles(), 90u);
    EXPECT_EQ(fire->getTextureFileName(), "fire.png");
    EXPECT_EQ(fire->getTexture(), nullptr);  // no such image: drawn without one
    fire->setPositionType(kCCPositionTypeRelative);
    fire->setAutoRemoveOnFinish(true);
    scene()->addChild(fire);

    // 1 s of emission at 45 frames per second, then 0.5 s for the last particles to die.
    director()->stepFrames(44);
    EXPECT_TRUE(fire->isActive());
    EXPECT_GT(fire->getParticleCount(), 0u);
    // Frame 45 completes the 1 s of emission; after 44 frames only about 0.98 s had passed.
    director()->stepFrames(1);
    EXPECT_FALSE(fire->isActive());
    // The longest life is 0.4 + 0.1 = 0.5 s, or 22.5 frames. After 22 more frames a particle may
    // still live, and the 23rd is the first by which none can, so the system removes itself then.
    director()->stepFrames(22);
    EXPECT_EQ(fire->getParent(), scene());
    director()->stepFrames(1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(ExtEffectsTest, ResetStartsAgainAndEndlessSystemsKeepEmitting) {
    // The duration of -1 makes the system endless, and a variance of 0 gives its particles the
    // same life of 2 s.
    writePlist("particle/smoke.plist", -1.0f, 2.0f, 0.0f);
    CCParticleSystemQuad* smoke = CCParticleSystemQuad::create("particle/smoke.plist");
    ASSERT_NE(smoke, nullptr);
    scene()->addChild(smoke);
    // About 11 s, several lifetimes, so the system has had time to fill up to its maximum.
    director()->stepFrames(500);
    EXPECT_TRUE(smoke->isActive());
    EXPECT_EQ(smoke->getParticleCount(), smoke->getTotalParticles());
    smoke->stopSystem();
    // A life of 2 s is 90 frames; one more makes sure that the particles born last are gone.
    director()->stepFrames(91);
    EXPECT_EQ(smoke->getParticleCount(), 0u);
    EXPECT_EQ(smoke->getParent(), scene());  // auto-remove is off
    smoke->resetSystem();
    EXPECT_TRUE(smoke->isActive());
    EXPECT_FLOAT_EQ(smoke->getElapsed(), 0);
}

TEST_F(ExtEffectsTest, MissingOrBrokenPropertyListsGiveNull) {
    std::ofstream(dir / "particle" / "broken.plist") << "<plist><dict><key>duration";
    // The unnamed stream is destroyed at the end of the statement, which leaves a closed file of
    // zero bytes before anything reads it.
    std::ofstream(dir / "particle" / "empty.plist");
    for (const char* name : {"particle/absent.plist", "particle/broken.plist", "particle/empty.plist", "", "particle"})
        EXPECT_EQ(CCParticleSystemQuad::create(name), nullptr) << name;
}

TEST_F(ExtEffectsTest, MotionStreakKeepsItsParametersAndRecentPoints) {
    CCMotionStreak* streak = CCMotionStreak::create(1.0f, 1.0f, 5.0f, ccc3(255, 200, 0), "png/dot_0.png");
    ASSERT_NE(streak, nullptr);
    EXPECT_FLOAT_EQ(streak->getFade(), 1.0f);
    EXPECT_FLOAT_EQ(streak->getStroke(), 5.0f);
    EXPECT_EQ(streak->getColor(), ccc3(255, 200, 0));
    scene()->addChild(streak);
    for (int i = 0; i < 10; ++i) {
        // Each step moves 10 units, more than the minimum segment of 1, so each frame adds a
        // point. Ten frames are about 0.22 s, well inside the fade time of 1 s, so none has
        // expired yet.
        streak->setPosition(CCPoint(10.0f * i, 0));
        director()->stepFrames(1);
    }
    EXPECT_EQ(streak->getPointCount(), 10u);
    // 46 frames are about 1.02 s, just past the fade time.
    director()->stepFrames(46);  // every point is older than the fade time
    EXPECT_EQ(streak->getPointCount(), 1u);  // only the point where the node stands
    streak->reset();
    EXPECT_EQ(streak->getPointCount(), 0u);
}

}  // namespace
