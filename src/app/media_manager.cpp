/*
 * Turns a sound type into a file path and plays it through SimpleAudioEngine. playGameMusicByType
 * checks for a busy voice, asks GetAudioPathByType for the path and then follows one of four
 * routes: scene music, a material sound, a career sound or a plain effect. The material and career
 * routes each keep an effect id, where -1 means the slot is free. Two scheduler callbacks,
 * stopMaterialMusic and playSecondAttack, finish what an earlier call began and unschedule
 * themselves so that they run once.
 */
#include "app/media_manager.h"

#include <cstdio>
#include <random>
#include <utility>

#include "app/player_setting_manager.h"
#include "core/CCDirector.h"
#include "core/CCScheduler.h"
#include "core/ccMacros.h"
#include "ext/SimpleAudioEngine.h"

USING_NS_CC;
using CocosDenshion::SimpleAudioEngine;

namespace {
constexpr int kLastType = kMusicTouchButton;
constexpr int kCareerCount = 4;

// Indexed by type - kMusicRemind, so the order has to follow the enum: kMusicRemind (12) is entry
// 0 and kMusicTouchButton (19) entry 7.
const char* const kUiActionFiles[] = {"remind",     "equip_mend", "equip_forging", "get_title",
                                      "groove_fail", "level_up",   "open_ui",       "touchButton"};

SimpleAudioEngine* audio() { return SimpleAudioEngine::sharedEngine(); }

bool isCareer(int career) { return career >= 0 && career < kCareerCount; }

std::string format(const char* pattern, int a, int b) {
    // snprintf cuts a longer name to 63 characters; a pattern with one place ignores b.
    char name[64];
    std::snprintf(name, sizeof(name), pattern, a, b);
    return name;
}

CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }
}  // namespace

media_manager::media_manager() {
    // An empty source selects the built-in generator, so nextRandom has something to call from the
    // start.
    setRandomSource(nullptr);
}

media_manager::~media_manager() = default;

void media_manager::setRandomSource(RandomSource source) {
    if (source) {
        m_random = std::move(source);
        return;
    }
    // Shared, so copies of the function advance the same engine instead of repeating its numbers.
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    m_random = [engine] { return static_cast<uint32_t>((*engine)()); };
}

void media_manager::setCellMaterialLookup(CellMaterialLookup lookup) { m_cellMaterial = std::move(lookup); }

// installButtonSounds and playMaterialMusicByPageCell plug into the toolkit's buttons and cells,
// so they are defined beside them (src/ui/widgets/ButtonSounds.cpp).

uint32_t media_manager::nextRandom() { return m_random(); }

bool media_manager::isVoiceBusy() { return voiceBusy && voiceBusy(); }

bool media_manager::musicOff() { return player_setting_manager::shared()->is_deny(kSettingDenyMusic); }
bool media_manager::effectsOff() { return player_setting_manager::shared()->is_deny(kSettingDenyEffects); }

std::string media_manager::GetAudioPathByType(int type, int argument) {
    // This check also keeps the kUiActionFiles index below within the table.
    if (type < 0 || type > kLastType) {
        CCLog("media_manager::GetAudioPathByType: invalid GAME_MUSIC_SECOND_TYPE: %d", type);
        return "";
    }
    std::string folder;
    std::string name;
    // Two-way variants take bit 1 of the random number, three-way ones (random / 2) % 3 + 1.
    auto twoWay = [this] { return static_cast<int>((nextRandom() >> 1) & 1u) + 1; };
    // For example, 10 gives 10 / 2 = 5, then 5 % 3 = 2 and so variant 3; twoWay shifts 6 to 3,
    // whose lowest bit gives variant 2.
    auto threeWay = [this] { return static_cast<int>((nextRandom() / 2) % 3) + 1; };
    switch (type) {
        case kMusicScene:
            folder = "music/scene/";
            name = "1";
            break;
        case kMusicSceneNumber:
            folder = "music/scene/";
            // Another argument leaves the name empty, which ends in the log line and "" below; a
            // career outside 0 to 3 does the same.
            if (argument >= 1 && argument <= 3) name = std::to_string(argument);
            break;
        case kMusicCareerSelf:
            folder = "music/attack/";
            if (isCareer(argument)) name = format("career%d_self_%d", argument, twoWay());
            break;
        case kMusicCareerAttack:
            folder = "music/attack/";
            if (isCareer(argument)) {
                // Careers 0 and 2 have the fixed variant 1 here and draw no random number.
                int variant = (argument == 0 || argument == 2) ? 1 : threeWay();
                name = format("career%d_attack_%d", argument, variant);
            }
            break;
        case kMusicCareerAttackSecond:
            folder = "music/attack/";
            if (isCareer(argument)) {
                // Careers 0 and 2 get 2 or 3, never the 1 used by kMusicCareerAttack; careers 1
                // and 3 draw from 1 to 3 in both cases.
                int variant = (argument == 0 || argument == 2) ? twoWay() + 1 : threeWay();
                name = format("career%d_attack_%d", argument, variant);
            }
            break;
        case kMusicCareerBuff:
            folder = "music/attack/";
            if (isCareer(argument)) name = format("career%d_buff_%d", argument, twoWay());
            break;
        case kMusicCareerDead:
            folder = "music/attack/";
            if (isCareer(argument)) name = format("career%d_dead", argument, 0);
            break;
        default:
            if (type >= kMusicMaterialFirst && type <= kMusicMaterialLast) {
                folder = "music/material/";
                // Types 2 to 6 become caizhi_0 to caizhi_4.
                name = format("caizhi_%d", type - kMusicMaterialFirst, 0);
            } else {
                folder = "music/uiAction/";
                name = kUiActionFiles[type - kMusicRemind];
            }
            break;
    }
    if (name.empty()) {
        CCLog("media_manager::GetAudioPathByType: could not find audio by GAME_MUSIC_SECOND_TYPE: %d", type);
        return "";
    }
    return folder + name + ".ogg";
}

// Returns 0 when a voice is busy, no path is found or a material sound still holds its slot. A 1
// means the request was accepted, even if a setting kept it silent.
int media_manager::playGameMusicByType(int type, int argument, bool loop) {
    if (isVoiceBusy()) return 0;
    std::string path = GetAudioPathByType(type, argument);
    if (path.empty()) return 0;

    if (type == kMusicScene || type == kMusicSceneNumber) {
        // The same track goes on playing undisturbed. With music off the path is not remembered,
        // so replaySceneMusic keeps to the last track requested while music was on.
        if (!musicOff() && (!audio()->isBackgroundMusicPlaying() || path != m_curMusicPath)) {
            audio()->stopBackgroundMusic(true);
            audio()->setBackgroundMusicVolume(kMusicVolume);
            audio()->playBackgroundMusic(path.c_str(), loop);
            m_curMusicPath = path;
        }
        return 1;
    }
    if (type >= kMusicMaterialFirst && type <= kMusicMaterialLast) {
        if (m_materialEffectId != -1) return 0;
        // With effects off this is the attack sound's id, which the material stop must not stop.
        m_materialEffectIsOurs = !effectsOff();
        m_materialEffectId = play_effect(path);
        // Unscheduled first, so that the full second counts from this sound even if an earlier
        // stop was still pending.
        scheduler()->unscheduleSelector(schedule_selector(media_manager::stopMaterialMusic), this);
        scheduler()->scheduleSelector(schedule_selector(media_manager::stopMaterialMusic), this, kMaterialSeconds, false);
        return 1;
    }
    if (type == kMusicCareerAttackSecond) return 1;  // only ever the delayed second sound
    if (type >= kMusicCareerSelf && type <= kMusicCareerDead) {
        // A new career sound cuts off the previous one; with effects off the slot then stays free.
        if (m_attackEffectId != -1) {
            audio()->stopEffect(static_cast<unsigned int>(m_attackEffectId));
            m_attackEffectId = -1;
        }
        if (!effectsOff()) m_attackEffectId = static_cast<int>(audio()->playEffect(path.c_str()));
        return 1;
    }
    play_effect(path);
    return 1;
}

int media_manager::play_effect(const std::string& path) {
    // No new sound starts here, and the returned id may belong to an older attack sound or be -1.
    if (effectsOff()) return m_attackEffectId;
    return static_cast<int>(audio()->playEffect(path.c_str()));
}

void media_manager::stopMaterialMusic(float) {
    scheduler()->unscheduleSelector(schedule_selector(media_manager::stopMaterialMusic), this);
    if (m_materialEffectIsOurs && m_materialEffectId > 0)
        audio()->stopEffect(static_cast<unsigned int>(m_materialEffectId));
    // Freed even when nothing was stopped; otherwise playGameMusicByType would refuse later
    // material sounds.
    m_materialEffectId = -1;
}

void media_manager::playFightMusicByCareerType(int career, int type) {
    if (isVoiceBusy()) return;
    if ((type != kMusicCareerAttack && type != kMusicCareerAttackSecond) || !isCareer(career)) return;
    // 58 gives 29 and shouts; 60 gives 30 and does not.
    if (static_cast<int>((nextRandom() / 2) % 100) < kShoutPercent) playGameMusicByType(kMusicCareerSelf, career, false);
    // The variant is chosen now and played later. Another attack within the 0.2 seconds replaces
    // the path and restarts the wait, so only the latest one sounds.
    m_pendingAttackPath = GetAudioPathByType(type, career);
    scheduler()->unscheduleSelector(schedule_selector(media_manager::playSecondAttack), this);
    scheduler()->scheduleSelector(schedule_selector(media_manager::playSecondAttack), this, kSecondAttackSeconds, false);
}

void media_manager::playSecondAttack(float) {
    scheduler()->unscheduleSelector(schedule_selector(media_manager::playSecondAttack), this);
    if (m_pendingAttackPath.empty()) return;
    std::string path = std::move(m_pendingAttackPath);
    // A moved-from string has unspecified content, and an empty path is what marks that nothing is
    // pending.
    m_pendingAttackPath.clear();
    // The id is not stored, so the next career sound does not stop this one. The effects setting
    // is read at this moment, not when the attack was requested.
    play_effect(path);
}

void media_manager::pauseAllMusic() {
    if (audio()->isBackgroundMusicPlaying()) audio()->pauseBackgroundMusic();
    audio()->pauseAllEffects();
}

void media_manager::resumeAllMusic() {
    // Music or effects switched off during the pause are not resumed.
    if (!musicOff() && !audio()->isBackgroundMusicPlaying()) audio()->resumeBackgroundMusic();
    if (!effectsOff()) audio()->resumeAllEffects();
}

void media_manager::pauseBgdMusic() {
    if (audio()->isBackgroundMusicPlaying()) audio()->pauseBackgroundMusic();
}

void media_manager::resumeBgMusic() {
    if (!audio()->isBackgroundMusicPlaying()) audio()->resumeBackgroundMusic();
}

// m_curMusicPath is kept, so replaySceneMusic can start the track again.
void media_manager::stopBgdMusic() { audio()->stopBackgroundMusic(false); }

// Only stops the track and sets the volume; starting one is left to the caller, as in
// replaySceneMusic.
void media_manager::re_start_play_music() {
    audio()->stopBackgroundMusic(true);
    audio()->setBackgroundMusicVolume(kMusicVolume);
}

void media_manager::replaySceneMusic() {
    if (isVoiceBusy() || musicOff() || m_curMusicPath.empty()) return;
    re_start_play_music();
    // Loops, whatever loop value the track was first started with.
    audio()->playBackgroundMusic(m_curMusicPath.c_str(), true);
}

void media_manager::setLowerVolume(float volume) {
    if (!audio()->isBackgroundMusicPlaying()) return;
    if (volume < 0) volume = 0;
    m_normalMusicVolume = audio()->getBackgroundMusicVolume();
    m_normalEffectsVolume = audio()->getEffectsVolume();
    // Only ever lowers: at 0.2, a request for 0.5 changes nothing, while 0.05 takes effect.
    if (volume < m_normalMusicVolume) audio()->setBackgroundMusicVolume(volume);
    CCLog("volume : %f", volume);
}

void media_manager::setNormalVolume() {
    CCLog("_bgNormalVolume : %f", m_normalMusicVolume);
    // Goes back to the constant, not to the saved volume, which a second setLowerVolume call
    // overwrites with the already lowered one.
    if (audio()->isBackgroundMusicPlaying()) audio()->setBackgroundMusicVolume(kMusicVolume);
}
