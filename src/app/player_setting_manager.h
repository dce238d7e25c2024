// The player's on/off switches ("deny" flags: a set flag turns a feature off or hides something)
// and the graphics quality, kept in the settings store between runs.
#pragma once
#include <array>

#include "app/Singleton.h"

enum kSetting {
    kSettingDenyOtherPlayers = 0,
    kSettingDenyNameColours = 1,
    kSettingDenyTrade = 2,
    kSettingDenyChat = 3,
    kSettingDenyConfirmRequests = 4,
    kSettingDenySkillEffects = 5,
    kSettingDenyMonsters = 6,
    kSettingWindowOption7 = 7,
    kSettingWindowOption8 = 8,
    kSettingDenyMusic = 9,
    kSettingDenyEffects = 10,
    kSettingWindowOption11 = 11,
    kSettingDenyRedNameColour = 12,
    kSettingCount = 13,
};

class player_setting_manager : public Utility::Singleton<player_setting_manager> {
    friend class Utility::Singleton<player_setting_manager>;

public:
    static constexpr float kMusicVolume = 0.2f;
    static constexpr float kEffectsVolume = 1.0f;
    // A stored text this short is from a build before flag 11 existed, or there is none yet.
    static constexpr size_t kShortFlagsText = 10;

    void init_settings();
    bool is_deny(int setting) const;
    void set_deny(int setting, bool value, bool save);
    void save_settings();
    int getQuality() const { return m_quality; }
    void setQuality(int quality) { m_quality = quality; }

    ~player_setting_manager() override;

private:
    player_setting_manager();

    std::array<bool, kSettingCount> m_deny{};
    int m_quality = 0;
};
