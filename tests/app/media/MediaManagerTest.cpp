/*
 * Tests the media manager against an audio engine that logs its calls. A sound type and an
 * argument give a file path, which is then played as scene music, a material sound, a career sound
 * or a plain effect, each with rules on what it replaces or blocks. Timed parts, such as the
 * one-second material sound and the delayed attack sound, are driven by advance. Random choices
 * come from values queued in advance, and the player's sound settings and a busy voice recorder
 * are switched to see what stays silent.
 */
#include <algorithm>

#include "MediaTestSupport.h"
#include "ui/widgets/ButtonSounds.h"
#include "ui/widgets/UDPageCell.h"

using mediatest::MediaTest;

namespace {
// Keeps the log's order, so back() on the result is the latest matching call.
std::vector<std::string> linesStarting(const std::vector<std::string>& log, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : log)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

// Only its type and item id matter here, so no picture is needed.
UDPageCell* bareCell(int type) {
    // Autoreleased, so a test that steps frames has to retain the cell.
    UDPageCell* cell = new UDPageCell();
    cell->autorelease();
    cell->setCellType(type);
    return cell;
}

std::vector<std::string> effectPaths(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    // The prefix is 11 characters long, and the path runs from there to the next space. Without a
    // further space substr takes the rest of the line.
    for (const std::string& line : linesStarting(log, "playEffect ")) out.push_back(line.substr(11, line.find(' ', 11) - 11));
    return out;
}
}  // namespace

TEST_F(MediaTest, PathTableByTypeArgumentAndRandomVariant) {
    struct Case {
        int type;
        int argument;
        uint32_t random;
        const char* path;
    };
    // Types 2 to 6 are numbered from 0 in the file name, so type 6 gives caizhi_4. For type 9 the
    // career shifts the variant: random 2 gives 3 for career 2 but 2 for career 1.
    const Case cases[] = {
        {0, 0, 0, "music/scene/1.ogg"},
        {1, 1, 0, "music/scene/1.ogg"},
        {1, 3, 0, "music/scene/3.ogg"},
        {2, 0, 0, "music/material/caizhi_0.ogg"},
        {6, 0, 0, "music/material/caizhi_4.ogg"},
        {7, 3, 0, "music/attack/career3_self_1.ogg"},
        {7, 3, 2, "music/attack/career3_self_2.ogg"},   // bit 1 picks the variant
        {7, 3, 1, "music/attack/career3_self_1.ogg"},   // bit 0 does not
        {8, 0, 4, "music/attack/career0_attack_1.ogg"}, // careers 0 and 2 have one first attack
        {8, 1, 4, "music/attack/career1_attack_3.ogg"}, // (4 / 2) % 3 + 1
        {8, 3, 6, "music/attack/career3_attack_1.ogg"},
        {9, 2, 0, "music/attack/career2_attack_2.ogg"},
        {9, 2, 2, "music/attack/career2_attack_3.ogg"},
        {9, 1, 2, "music/attack/career1_attack_2.ogg"},
        {10, 0, 2, "music/attack/career0_buff_2.ogg"},
        {11, 2, 0, "music/attack/career2_dead.ogg"},
        {12, 0, 0, "music/uiAction/remind.ogg"},
        {13, 0, 0, "music/uiAction/equip_mend.ogg"},
        {14, 0, 0, "music/uiAction/equip_forging.ogg"},
        {15, 0, 0, "music/uiAction/get_title.ogg"},
        {16, 0, 0, "music/uiAction/groove_fail.ogg"},
        {17, 0, 0, "music/uiAction/level_up.ogg"},
        {18, 0, 0, "music/uiAction/open_ui.ogg"},
        {19, 0, 0, "music/uiAction/touchButton.ogg"},
    };
    for (const Case& c : cases) {
        // One random value is queued per case, so a variant depends on nothing drawn earlier.
        setRandoms({c.random});
        EXPECT_EQ(media_manager::Instance()->GetAudioPathByType(c.type, c.argument), c.path)
            << "type " << c.type << " argument " << c.argument;
    }
}

TEST_F(MediaTest, UnknownTypeOrArgumentGivesNoPathAndItsLogLine) {
    struct Case {
        int type;
        int argument;
        const char* log;
    };
    // Two messages are told apart: a type outside 0 to 19, and a known type whose argument has no
    // file, such as scene 4 or career 4.
    const Case cases[] = {
        {20, 0, "invalid GAME_MUSIC_SECOND_TYPE: 20"},
        {-1, 0, "invalid GAME_MUSIC_SECOND_TYPE: -1"},
        {1, 4, "could not find audio by GAME_MUSIC_SECOND_TYPE: 1"},
        {1, 0, "could not find audio by GAME_MUSIC_SECOND_TYPE: 1"},
        {7, 4, "could not find audio by GAME_MUSIC_SECOND_TYPE: 7"},
        {11, -1, "could not find audio by GAME_MUSIC_SECOND_TYPE: 11"},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(media_manager::Instance()->GetAudioPathByType(c.type, c.argument), "");
        // Playing fails with 0 and, as the check after the loop shows, never reaches the audio
        // engine.
        EXPECT_EQ(media_manager::Instance()->playGameMusicByType(c.type, c.argument, false), 0);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.log), std::string::npos) << err;
    }
    EXPECT_TRUE(linesStarting(audioLog(), "play").empty());
}

TEST_F(MediaTest, SceneMusicStartsOnceAndChangesWithThePath) {
    media_manager* media = media_manager::Instance();
    EXPECT_EQ(media->playGameMusicByType(0, 0, true), 1);
    EXPECT_EQ(audio()->backgroundMusicPath(), "music/scene/1.ogg");
    EXPECT_TRUE(audio()->isBackgroundMusicLooping());
    // Scene music is started at a fifth of full volume, the level that voice playback later
    // returns to.
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.2f);
    EXPECT_EQ(media->getCurMusicPath(), "music/scene/1.ogg");

    audio()->clearCallLog();
    // Asking for music that already plays reports success without touching the engine.
    EXPECT_EQ(media->playGameMusicByType(0, 0, true), 1);
    EXPECT_EQ(media->playGameMusicByType(1, 1, true), 1);  // the same file by number
    EXPECT_TRUE(audioLog().empty());

    EXPECT_EQ(media->playGameMusicByType(1, 2, true), 1);
    // A different path stops and releases the old music before the new file starts.
    EXPECT_EQ(linesStarting(audioLog(), "stopBackgroundMusic release").size(), 1u);
    EXPECT_EQ(audio()->backgroundMusicPath(), "music/scene/2.ogg");

    // A stopped player starts the same file again.
    media->stopBgdMusic();
    // Cleared after the stop, so that only the new start is counted.
    audio()->clearCallLog();
    media->playGameMusicByType(1, 2, false);
    EXPECT_EQ(linesStarting(audioLog(), "playBackgroundMusic ").size(), 1u);
}

TEST_F(MediaTest, MusicSwitchedOffStartsNothingButCountsAsHandled) {
    player_setting_manager::shared()->set_deny(kSettingDenyMusic, true, false);
    // The answer is still 1: the request was dealt with, although the setting kept it silent.
    EXPECT_EQ(media_manager::Instance()->playGameMusicByType(0, 0, true), 1);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(linesStarting(audioLog(), "playBackgroundMusic").empty());
    // A replay goes by the same setting and must not bring the music back.
    media_manager::Instance()->replaySceneMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(MediaTest, OneMaterialSoundAtATimeStoppedAfterOneSecond) {
    media_manager* media = media_manager::Instance();
    EXPECT_EQ(media->playGameMusicByType(2, 0, false), 1);
    int first = media->getMaterialEffectId();
    EXPECT_GT(first, 0);
    advance(0.9);
    // At 0.9 s the first sound still holds the single material slot, so this one is dropped and
    // not queued.
    EXPECT_EQ(media->playGameMusicByType(4, 0, false), 0);
    EXPECT_EQ(effectPaths(audioLog()), std::vector<std::string>{"music/material/caizhi_0.ogg"});

    // Now 1.1 s have passed: the timer has stopped the effect and set the id to -1, which frees
    // the slot.
    advance(0.2);
    EXPECT_EQ(media->getMaterialEffectId(), -1);
    EXPECT_EQ(audio()->effectState(first), CocosDenshion::SimpleAudioEngine::State::stopped);
    EXPECT_EQ(media->playGameMusicByType(4, 0, false), 1);
    EXPECT_EQ(effectPaths(audioLog()).back(), "music/material/caizhi_2.ogg");
}

TEST_F(MediaTest, AttackSoundFollowsTheShoutAfterAFifthOfASecondAndIsReplaced) {
    media_manager* media = media_manager::Instance();
    // Shout chance 0 (< 30), shout variant 1; attack variant (4 / 2) % 3 + 1 = 3.
    setRandoms({0, 0, 4});
    media->playFightMusicByCareerType(1, 8);
    // Only the shout plays at once; the attack path waits as pending.
    EXPECT_EQ(effectPaths(audioLog()), std::vector<std::string>{"music/attack/career1_self_1.ogg"});
    EXPECT_EQ(media->getPendingAttackPath(), "music/attack/career1_attack_3.ogg");

    advance(0.1);
    EXPECT_EQ(effectPaths(audioLog()).size(), 1u);
    // No shout this time ((60 / 2) % 100 = 30); the new attack replaces the pending one and the
    // 0.2 s start again from now.
    setRandoms({60, 0});
    media->playFightMusicByCareerType(1, 9);
    // This is 0.25 s after the first attack but only 0.15 s after the second, so silence shows
    // that the delay was started again.
    advance(0.15);
    EXPECT_EQ(effectPaths(audioLog()).size(), 1u);
    // With 0.25 s since the second attack the sound is due. Variant 3 of the first attack never
    // plays.
    advance(0.1);
    EXPECT_EQ(effectPaths(audioLog()), (std::vector<std::string>{"music/attack/career1_self_1.ogg",
                                                                 "music/attack/career1_attack_1.ogg"}));
    EXPECT_EQ(media->getPendingAttackPath(), "");
    // The delayed sound fires once and does not repeat.
    advance(0.5);
    EXPECT_EQ(effectPaths(audioLog()).size(), 2u);
}

TEST_F(MediaTest, FightSoundsIgnoreOtherTypesAndCareers) {
    media_manager* media = media_manager::Instance();
    // Careers 4 and -1 lie just outside the range 0 to 3, and types 7 and 10 just outside the two
    // attack types 8 and 9.
    for (auto [career, type] : {std::pair{4, 8}, std::pair{-1, 9}, std::pair{0, 7}, std::pair{0, 10}}) {
        media->playFightMusicByCareerType(career, type);
        EXPECT_EQ(media->getPendingAttackPath(), "");
    }
    advance(0.5);
    EXPECT_TRUE(effectPaths(audioLog()).empty());
}

TEST_F(MediaTest, CareerSoundCutsOffThePreviousOne) {
    media_manager* media = media_manager::Instance();
    media->playGameMusicByType(10, 0, false);
    // Remembered because the next career sound overwrites the manager's id.
    int buff = media->getAttackEffectId();
    media->playGameMusicByType(11, 0, false);
    EXPECT_EQ(audio()->effectState(buff), CocosDenshion::SimpleAudioEngine::State::stopped);
    EXPECT_NE(media->getAttackEffectId(), buff);
    // Type 9 is only the delayed second sound.
    audio()->clearCallLog();
    // Asked for directly, type 9 answers 1 but neither plays a file nor cuts off the current
    // sound.
    EXPECT_EQ(media->playGameMusicByType(9, 0, false), 1);
    EXPECT_TRUE(audioLog().empty());
}

TEST_F(MediaTest, EffectsSwitchedOffPlayNothing) {
    player_setting_manager::shared()->set_deny(kSettingDenyEffects, true, false);
    media_manager* media = media_manager::Instance();
    // Effects that are switched off count as handled too, so each type answers 1.
    for (int type : {7, 8, 10, 11, 12, 17, 19}) EXPECT_EQ(media->playGameMusicByType(type, 1, false), 1) << type;
    // Minus one here, as no attack sound was played before the effects went off.
    EXPECT_EQ(media->play_effect("music/uiAction/remind.ogg"), -1);
    media->playFightMusicByCareerType(1, 8);
    advance(0.5);
    EXPECT_TRUE(effectPaths(audioLog()).empty());
    // Nothing of ours to stop when the material "sound" ends.
    media->playGameMusicByType(2, 0, false);
    // The material timer runs out after one second even though no sound was started, and must not
    // stop anything.
    advance(1.1);
    EXPECT_TRUE(linesStarting(audioLog(), "stopEffect").empty());
}

TEST_F(MediaTest, MaterialStopLeavesTheAttackSoundPlayingWhenEffectsWentOff) {
    media_manager* media = media_manager::Instance();
    media->playGameMusicByType(11, 1, false);
    // A real effect, started while effects were still on.
    int attack = media->getAttackEffectId();
    player_setting_manager::shared()->set_deny(kSettingDenyEffects, true, false);
    EXPECT_EQ(media->playGameMusicByType(3, 0, false), 1);
    EXPECT_EQ(media->getMaterialEffectId(), attack);  // what play_effect answers with effects off
    // The borrowed attack id fills the material slot, so a second material sound is refused.
    EXPECT_EQ(media->playGameMusicByType(3, 0, false), 0);
    advance(1.1);
    EXPECT_EQ(media->getMaterialEffectId(), -1);
    // Stopping by the stored id would have cut off the attack sound; with effects off the timer
    // only clears the id.
    EXPECT_EQ(audio()->effectState(attack), CocosDenshion::SimpleAudioEngine::State::playing);
}

TEST_F(MediaTest, VoiceBusyPlaysNothing) {
    // Recording and playing back a voice message are tried separately, as either alone must
    // silence the game.
    for (auto [recording, playing] : {std::pair{true, false}, std::pair{false, true}}) {
        // The voice manager of the previous round has to go before a busy one takes its place.
        TalkingRecordeManager::DestoryInstance();
        new mediatest::BusyVoice(recording, playing);
        media_manager* media = media_manager::Instance();
        // The answer is 0 here, unlike the 1 given when a setting keeps the sound off.
        for (int type : {0, 2, 8, 12}) EXPECT_EQ(media->playGameMusicByType(type, 1, true), 0);
        media->playFightMusicByCareerType(1, 8);
        EXPECT_EQ(media->getPendingAttackPath(), "");
        UDPageCell* cell = bareCell(0);
        // The lookup gives a valid material, so the 0 below is due to the busy voice and not to a
        // missing bag.
        media->setCellMaterialLookup([](UDPageCell*) { return 1; });
        EXPECT_EQ(media->playMaterialMusicByPageCell(cell), 0);
        advance(0.5);
        EXPECT_TRUE(linesStarting(audioLog(), "play").empty());
    }
}

TEST_F(MediaTest, MaterialSoundOfABagCell) {
    media_manager* media = media_manager::Instance();
    EXPECT_EQ(media->playMaterialMusicByPageCell(nullptr), 0);
    UDPageCell* cell = bareCell(0);
    cell->retain();  // lives across frames
    EXPECT_EQ(media->playMaterialMusicByPageCell(cell), 0);  // no bag to ask

    // Only item 7 has a material; -1 stands for none, as the next check with item 8 shows.
    media->setCellMaterialLookup([](UDPageCell* c) { return c->getIdentifier() == 7 ? 3 : -1; });
    cell->setIdentifier(8);
    EXPECT_EQ(media->playMaterialMusicByPageCell(cell), 0);
    for (int type : {-1, 1, 3, 4}) {
        cell->setCellType(type);
        // The item is one with a material, so each refusal in this loop comes from the cell type
        // alone.
        cell->setIdentifier(7);
        EXPECT_EQ(media->playMaterialMusicByPageCell(cell), 0) << type;
    }
    cell->setCellType(0);
    EXPECT_EQ(media->playMaterialMusicByPageCell(cell), 1);
    // Material 3 from the lookup ends up as caizhi_3.
    EXPECT_EQ(effectPaths(audioLog()), std::vector<std::string>{"music/material/caizhi_3.ogg"});

    // The grids reach it through the button sounds.
    media->installButtonSounds();
    // Waits out the first material sound, which would otherwise block the one asked for next.
    advance(1.1);
    ButtonSounds::playMaterialMusicByPageCell(cell);
    ButtonSounds::playEffect(ButtonSounds::kTouchButton);
    // The direct call, the one through the grids' hook and the button touch.
    EXPECT_EQ(effectPaths(audioLog()).size(), 3u);
    EXPECT_EQ(effectPaths(audioLog()).back(), "music/uiAction/touchButton.ogg");
    // The hooks are static and would outlast this test, so both are cleared.
    ButtonSounds::setEffectPlayer(nullptr);
    ButtonSounds::setCellPlayer(nullptr);
    cell->release();
}

TEST_F(MediaTest, VoicePlaybackLowersTheMusicAndRestoresIt) {
    media_manager* media = media_manager::Instance();
    media->setLowerVolume(0.05f);  // no music: nothing changes
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);

    media->playGameMusicByType(0, 0, true);
    ::testing::internal::CaptureStderr();
    // Lowering takes effect only with music playing, unlike the call at the top of the test.
    media->setLowerVolume(0.05f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.05f);
    media->setLowerVolume(0.5f);  // never louder
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.05f);
    // A negative volume is raised to 0.
    media->setLowerVolume(-1.0f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.0f);
    media->setNormalVolume();
    std::string err = ::testing::internal::GetCapturedStderr();
    // Back to the 0.2 from before the first lowering, not to one of the steps between.
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.2f);
    EXPECT_NE(err.find("volume : 0.050000"), std::string::npos) << err;
    EXPECT_NE(err.find("_bgNormalVolume : "), std::string::npos) << err;
}

TEST_F(MediaTest, PauseAndResumeHonourTheToggles) {
    media_manager* media = media_manager::Instance();
    media->playGameMusicByType(0, 0, true);
    media->playGameMusicByType(12, 0, false);
    media->pauseAllMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPaused());
    EXPECT_EQ(linesStarting(audioLog(), "pauseAllEffects").size(), 1u);

    player_setting_manager::shared()->set_deny(kSettingDenyMusic, true, false);
    player_setting_manager::shared()->set_deny(kSettingDenyEffects, true, false);
    // With both settings denying sound a resume leaves the music paused and never reaches the
    // effects.
    media->resumeAllMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPaused());
    EXPECT_TRUE(linesStarting(audioLog(), "resumeAllEffects").empty());

    player_setting_manager::shared()->set_deny(kSettingDenyMusic, false, false);
    player_setting_manager::shared()->set_deny(kSettingDenyEffects, false, false);
    // The earlier refused resume lost nothing: once the settings allow it, music and effects both
    // go on.
    media->resumeAllMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(linesStarting(audioLog(), "resumeAllEffects").size(), 1u);

    media->pauseBgdMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPaused());
    media->resumeBgMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    audio()->clearCallLog();
    media->replaySceneMusic();
    // The stop has to come first, because a request for the path already playing is ignored.
    EXPECT_EQ(audioLog().front(), "stopBackgroundMusic release");
    EXPECT_EQ(audio()->backgroundMusicPath(), "music/scene/1.ogg");
    EXPECT_TRUE(audio()->isBackgroundMusicLooping());
}
