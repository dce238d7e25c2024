#include "app/player_setting_manager.h"

#include <string>

#include "app/DataCenter.h"
#include "ext/SimpleAudioEngine.h"

using CocosDenshion::SimpleAudioEngine;

player_setting_manager::player_setting_manager() {
    // The store is made first, so it is dropped after us at exit and the last save still lands.
    DataCenter::Instance();
}

player_setting_manager::~player_setting_manager() {
    // Only into a store that still exists: recreating it during exit would write nothing lasting.
    if (DataCenter::existing()) save_settings();
}

void player_setting_manager::init_settings() {
    std::string flags = DataCenter::Instance()->getStringForKey(kSaveDataPlayerToggles, "");
    for (size_t i = 0; i < m_deny.size(); ++i) m_deny[i] = i < flags.size() && flags[i] != '0';
    if (flags.size() <= kShortFlagsText) m_deny[kSettingWindowOption11] = true;
    m_quality = DataCenter::Instance()->getValueForKey(kSaveDataGraphicsQuality, 0);

    SimpleAudioEngine* audio = SimpleAudioEngine::sharedEngine();
    audio->setBackgroundMusicVolume(kMusicVolume);
    audio->setEffectsVolume(kEffectsVolume);
}

bool player_setting_manager::is_deny(int setting) const {
    if (setting < 0 || setting >= kSettingCount) return false;
    return m_deny[setting];
}

void player_setting_manager::set_deny(int setting, bool value, bool save) {
    if (setting < 0 || setting >= kSettingCount) return;
    m_deny[setting] = value;
    if (save) save_settings();
}

void player_setting_manager::save_settings() {
    DataCenter* store = DataCenter::Instance();
    store->setValueForKey(m_quality, kSaveDataGraphicsQuality);
    std::string flags;
    for (bool deny : m_deny) flags += deny ? '1' : '0';
    store->setStringForKey(flags, kSaveDataPlayerToggles);
}
