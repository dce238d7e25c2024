// Background music and sound effects by sound type, over the engine's audio player: the player's
// toggles, silence while a voice message records or plays, one material sound at a time and a
// career's attack sound a moment after its shout.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/Singleton.h"
#include "core/CCObject.h"

class UDPageCell;

enum GAME_MUSIC_SECOND_TYPE {
    kMusicScene = 0,
    kMusicSceneNumber = 1,
    kMusicMaterialFirst = 2,
    kMusicMaterialLast = 6,
    kMusicCareerSelf = 7,
    kMusicCareerAttack = 8,
    kMusicCareerAttackSecond = 9,
    kMusicCareerBuff = 10,
    kMusicCareerDead = 11,
    kMusicRemind = 12,
    kMusicEquipMend = 13,
    kMusicEquipForging = 14,
    kMusicGetTitle = 15,
    kMusicGrooveFail = 16,
    kMusicLevelUp = 17,
    kMusicOpenUi = 18,
    kMusicTouchButton = 19,
};

class media_manager : public cocos2d::CCObject, public Utility::Singleton<media_manager> {
    friend class Utility::Singleton<media_manager>;

public:
    static constexpr float kMusicVolume = 0.2f;
    static constexpr float kMaterialSeconds = 1.0f;
    static constexpr float kSecondAttackSeconds = 0.2f;
    // Chance in percent that a career's attack starts with its shout.
    static constexpr int kShoutPercent = 30;

    // The source of the variants' random numbers; tests give a fixed sequence.
    using RandomSource = std::function<uint32_t()>;
    void setRandomSource(RandomSource source);
    // The material number (0 to 4) of the bag item shown by a bag cell, or -1 when the cell is no
    // bag item cell or its item is not in the bag. Installed by the bag; without it no cell sounds.
    using CellMaterialLookup = std::function<int(UDPageCell* cell)>;
    void setCellMaterialLookup(CellMaterialLookup lookup);
    // Routes the buttons' and grid cells' sound requests here.
    void installButtonSounds();
    // Whether a voice message records or plays now; installed by the voice feature at start-up.
    // The game's sounds stay silent meanwhile. Unset, no voice is busy.
    static inline bool (*voiceBusy)() = nullptr;

    std::string GetAudioPathByType(int type, int argument);
    int playGameMusicByType(int type, int argument, bool loop);
    int playMaterialMusicByPageCell(UDPageCell* cell);
    void playFightMusicByCareerType(int career, int type);
    int play_effect(const std::string& path);

    void pauseAllMusic();
    void resumeAllMusic();
    void pauseBgdMusic();
    void resumeBgMusic();
    void stopBgdMusic();
    void re_start_play_music();
    void replaySceneMusic();
    void setLowerVolume(float volume);
    void setNormalVolume();

    int getMaterialEffectId() const { return m_materialEffectId; }
    int getAttackEffectId() const { return m_attackEffectId; }
    const std::string& getCurMusicPath() const { return m_curMusicPath; }
    const std::string& getPendingAttackPath() const { return m_pendingAttackPath; }

    ~media_manager() override;

private:
    media_manager();
    bool isVoiceBusy();
    static bool musicOff();
    static bool effectsOff();
    uint32_t nextRandom();
    void stopMaterialMusic(float dt);
    void playSecondAttack(float dt);

    int m_materialEffectId = -1;
    bool m_materialEffectIsOurs = false;
    int m_attackEffectId = -1;
    std::string m_curMusicPath;
    std::string m_pendingAttackPath;
    float m_normalMusicVolume = 0;
    float m_normalEffectsVolume = 0;
    RandomSource m_random;
    CellMaterialLookup m_cellMaterial;
};
