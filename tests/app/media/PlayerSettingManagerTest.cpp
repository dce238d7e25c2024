/*
 * Drives the settings manager through first run, loading, changing and saving, and checks its
 * flags both in memory and as the text of zeros and ones kept in DataCenter. In that text the
 * character at position i is flag i. A change made with a false last argument stays in memory
 * until a later save or the manager's destruction writes it. Where a change has to reach the file,
 * the manager must therefore be destroyed before the store.
 */
#include "MediaTestSupport.h"

using mediatest::MediaTest;

namespace {
// The manager writes flag texts of zeros and ones, so the default "none" shows that nothing has
// been saved yet.
std::string storedFlags() { return DataCenter::Instance()->getStringForKey(kSaveDataPlayerToggles, "none"); }

// Everything dropped and read again from the file, as after a restart.
void restart() {
    // The manager goes first because its destruction may still write to DataCenter; the other way
    // round the pending change would be dropped.
    player_setting_manager::DestoryInstance();
    DataCenter::DestoryInstance();
    cocos2d::CCUserDefault::purgeSharedUserDefault();
}
}  // namespace

TEST_F(MediaTest, FirstRunTurnsOnlyFlagElevenOnAndSetsTheVolumes) {
    player_setting_manager* settings = player_setting_manager::shared();
    settings->init_settings();
    for (int i = 0; i < kSettingCount; ++i) EXPECT_EQ(settings->is_deny(i), i == kSettingWindowOption11) << i;
    EXPECT_EQ(settings->getQuality(), 0);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
}

TEST_F(MediaTest, StoredFlagTextsOfEveryLength) {
    struct Case {
        const char* text;
        const char* expect;  // the 13 flags read back
    };
    // In the first case characters 0, 2 and 9 are set and flags 10 to 12 have no character of
    // their own: 11 comes out on, 10 and 12 off. Characters after the thirteenth are ignored.
    const Case cases[] = {
        {"1010000001", "1010000001010"},     // ten characters: flag 11 forced on
        {"00000000011", "0000000001100"},    // eleven: flags 11 and 12 absent
        {"0000000000001", "0000000000001"},
        {"x0 00000000000", "1010000000000"},  // anything but "0" counts as set
        {"11111111111111111", "1111111111111"},
    };
    for (const Case& c : cases) {
        player_setting_manager::DestoryInstance();  // saves what it held: write the text after
        // The setter takes the text first and the key second, while getStringForKey takes its key
        // first.
        DataCenter::Instance()->setStringForKey(c.text, kSaveDataPlayerToggles);
        player_setting_manager* settings = player_setting_manager::shared();
        settings->init_settings();
        std::string got;
        for (int i = 0; i < kSettingCount; ++i) got += settings->is_deny(i) ? '1' : '0';
        EXPECT_EQ(got, c.expect) << c.text;
    }
}

TEST_F(MediaTest, OutOfRangeSettingsAreIgnored) {
    player_setting_manager* settings = player_setting_manager::shared();
    settings->init_settings();
    for (int setting : {-1, 13, 1000}) {
        settings->set_deny(setting, true, true);
        EXPECT_FALSE(settings->is_deny(setting));
    }
    EXPECT_EQ(storedFlags(), "none");  // ignored entirely, the save as well
}

TEST_F(MediaTest, SettingsSavedOnRequestSurviveARestart) {
    player_setting_manager* settings = player_setting_manager::shared();
    settings->init_settings();
    settings->set_deny(kSettingDenyMusic, true, false);
    EXPECT_EQ(storedFlags(), "none");
    settings->set_deny(kSettingDenyOtherPlayers, true, true);
    // Flags 0, 9 and 11 are on: the two changed here and the one a first run turns on. A save
    // writes the whole set, so the music change held in memory goes out with it.
    EXPECT_EQ(storedFlags(), "1000000001010");

    settings->set_deny(kSettingDenyEffects, true, false);
    settings->setQuality(2);
    settings->save_settings();
    restart();
    settings = player_setting_manager::shared();
    settings->init_settings();
    EXPECT_TRUE(settings->is_deny(kSettingDenyOtherPlayers));
    EXPECT_TRUE(settings->is_deny(kSettingDenyMusic));
    EXPECT_TRUE(settings->is_deny(kSettingDenyEffects));
    EXPECT_TRUE(settings->is_deny(kSettingWindowOption11));
    EXPECT_FALSE(settings->is_deny(kSettingDenyChat));
    EXPECT_EQ(settings->getQuality(), 2);
}

TEST_F(MediaTest, UnsavedChangeIsWrittenWhenTheManagerGoes) {
    player_setting_manager* settings = player_setting_manager::shared();
    settings->init_settings();
    settings->set_deny(kSettingDenyChat, true, false);
    restart();
    player_setting_manager::shared()->init_settings();
    EXPECT_TRUE(player_setting_manager::shared()->is_deny(kSettingDenyChat));

    // With the store already gone the manager leaves without writing or recreating it.
    player_setting_manager::shared()->set_deny(kSettingDenyTrade, true, false);
    DataCenter::DestoryInstance();
    player_setting_manager::DestoryInstance();
    EXPECT_EQ(DataCenter::existing(), nullptr);
}
