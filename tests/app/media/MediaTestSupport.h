// A fresh audio player, settings store and sound manager per test, over a temporary writable folder.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/DataCenter.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "core/CCDirector.h"
#include "ext/SimpleAudioEngine.h"
#include "features/social/TalkingRecordeManager.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCUserDefault.h"

namespace mediatest {

// A voice manager that says a clip is being recorded or played.
class BusyVoice : public TalkingRecordeManager {
public:
    // Building a stub is enough to put it in place, since the constructor hands itself to
    // setInstance; its two answers stay as given from then on.
    BusyVoice(bool recording, bool playing) : m_recording(recording), m_playing(playing) { setInstance(this); }
    bool getIsRecording() override { return m_recording; }
    bool getIsPlaying() override { return m_playing; }

private:
    bool m_recording;
    bool m_playing;
};

class MediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name make up the folder, such as
        // media-tests/MediaTest.OutOfRangeSettingsAreIgnored, and it is emptied first so that
        // files of an earlier run cannot feed this one.
        m_base = std::filesystem::path(CLIENT_BINARY_DIR) / "media-tests" /
                 (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(m_base);
        std::filesystem::create_directories(m_base);
        reset();
        TalkingRecordeManager::installVoiceHooks();
        cocos2d::CCFileUtils::sharedFileUtils()->setWritablePath(m_base.string() + "/");
    }
    void TearDown() override { reset(); }

    // Runs before and after a test, so that no test inherits another's singletons. The settings
    // manager has to go before DataCenter: it writes unsaved changes into that store as it is
    // destroyed, and with the store gone first they would be lost.
    void reset() {
        cocos2d::CCDirector::sharedDirector()->purgeDirector();
        media_manager::DestoryInstance();
        player_setting_manager::DestoryInstance();
        TalkingRecordeManager::DestoryInstance();
        DataCenter::DestoryInstance();
        cocos2d::CCUserDefault::purgeSharedUserDefault();
        CocosDenshion::SimpleAudioEngine::end();
    }

    // Random numbers handed out in order, then zeros.
    void setRandoms(std::vector<uint32_t> values) {
        // The lambda outlives this call, so the queue is held by a shared pointer, and copies of
        // the lambda draw from the same queue. setRandoms({5, 9}) yields 5, 9, 0, 0 and so on.
        auto queue = std::make_shared<std::deque<uint32_t>>(values.begin(), values.end());
        media_manager::Instance()->setRandomSource([queue]() -> uint32_t {
            if (queue->empty()) return 0;
            uint32_t v = queue->front();
            queue->pop_front();
            return v;
        });
    }

    static CocosDenshion::SimpleAudioEngine* audio() { return CocosDenshion::SimpleAudioEngine::sharedEngine(); }
    static const std::vector<std::string>& audioLog() { return audio()->callLog(); }
    static void advance(double seconds) { cocos2d::CCDirector::sharedDirector()->advance(seconds); }

private:
    std::filesystem::path m_base;
};

}  // namespace mediatest
