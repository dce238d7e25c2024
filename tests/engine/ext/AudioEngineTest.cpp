/*
 * Drives the shared audio engine through music, volume and effect calls and reads the outcome back
 * from its getters, with the call log showing what was asked for. The engine is a singleton, so
 * state would leak from test to test; TearDown ends it, and the next fixture fetches a new one
 * while it is constructed. Nothing listens for sound: the checks concern recorded state.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ext/SimpleAudioEngine.h"

using CocosDenshion::SimpleAudioEngine;
using State = SimpleAudioEngine::State;

class ExtAudioEngineTest : public ::testing::Test {
protected:
    void TearDown() override { SimpleAudioEngine::end(); }
    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
};

TEST_F(ExtAudioEngineTest, BackgroundMusicFollowsPlayPauseResumeStop) {
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("music/login.mp3", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicLooping());
    EXPECT_EQ(audio->backgroundMusicPath(), "music/login.mp3");
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic(true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->backgroundMusicPath(), "");
    // Resuming stopped music does not start it again.
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // The log holds calls as they were made, not their effect: the last resume appears although
    // the music stayed stopped.
    std::vector<std::string> expected = {"playBackgroundMusic music/login.mp3 loop", "pauseBackgroundMusic",
                                         "resumeBackgroundMusic", "stopBackgroundMusic release",
                                         "resumeBackgroundMusic"};
    EXPECT_EQ(audio->callLog(), expected);
}

TEST_F(ExtAudioEngineTest, VolumesAreClampedToTheMixerRange) {
    struct Case { float in; float out; };
    // NaN needs its own case because it fails every ordered comparison and can slip through a
    // plain clamp; it must become 0. Otherwise -1 rises to 0 and 3 drops to 1.
    for (Case c : {Case{0.5f, 0.5f}, Case{-1.0f, 0.0f}, Case{3.0f, 1.0f}, Case{std::nanf(""), 0.0f}}) {
        audio->setBackgroundMusicVolume(c.in);
        audio->setEffectsVolume(c.in);
        EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), c.out) << c.in;
        EXPECT_FLOAT_EQ(audio->getEffectsVolume(), c.out) << c.in;
    }
}

TEST_F(ExtAudioEngineTest, EffectsHaveDistinctIdsAndTheirOwnState) {
    unsigned a = audio->playEffect("sound/click.ogg");
    unsigned b = audio->playEffect("sound/coin.ogg", true);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    // 0 is the id for an effect that was not started, so a real effect may never get it.
    EXPECT_EQ(audio->playEffect(""), 0u);
    EXPECT_EQ(audio->effectPath(b), "sound/coin.ogg");

    audio->pauseAllEffects();
    EXPECT_EQ(audio->effectState(a), State::paused);
    EXPECT_EQ(audio->effectState(b), State::paused);
    audio->resumeEffect(a);
    EXPECT_EQ(audio->effectState(a), State::playing);
    // The first effect already plays and the second is still paused, so this shows that the
    // collective call picks up what the single resume left.
    audio->resumeAllEffects();
    EXPECT_EQ(audio->effectState(b), State::playing);

    audio->stopEffect(a);
    EXPECT_EQ(audio->effectState(a), State::stopped);
    EXPECT_EQ(audio->activeEffectCount(), 1u);
    // Stopping an unknown id is harmless.
    audio->stopEffect(12345);

    audio->preloadEffect("sound/coin.ogg");
    EXPECT_TRUE(audio->isEffectPreloaded("sound/coin.ogg"));
    audio->unloadEffect("sound/coin.ogg");
    EXPECT_FALSE(audio->isEffectPreloaded("sound/coin.ogg"));
    // Unloading a file also stops the effect still playing from it, here the looping one.
    EXPECT_EQ(audio->effectState(b), State::stopped);
}

TEST_F(ExtAudioEngineTest, EndStartsAFreshEngine) {
    audio->playBackgroundMusic("a.mp3");
    SimpleAudioEngine::end();
    SimpleAudioEngine* fresh = SimpleAudioEngine::sharedEngine();
    EXPECT_FALSE(fresh->isBackgroundMusicPlaying());
    EXPECT_TRUE(fresh->callLog().empty());
    // The old pointer belongs to the ended engine, so the fixture is moved to the live one.
    audio = fresh;
}
