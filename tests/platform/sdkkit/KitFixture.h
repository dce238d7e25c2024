// Shared setup of the kit's tests: records what reaches the game, the Java side and the log, and
// puts every kit singleton back afterwards.
#pragma once
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdkkit/KitText.h"
#include "platform/sdkkit/WendrelNotify.h"
#include "platform/sdkkit/wdl_PlatformControl.h"

namespace kittest {

// Collects what the kit sends out during a test and resets the kit around it. SetUp points the
// kit's three outlets at one recorder, whose static callbacks append to three lists under a single
// mutex. Tests read those lists through getters that return copies. TearDown destroys the
// singletons first and unhooks the callbacks last.
struct GameNote {
    int type;
    int code;
    std::string message;
};

// The getters copy under the lock, so a test can loop over a result while the kit keeps appending.
class KitRecorder {
public:
    std::vector<GameNote> game() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_game;
    }
    std::vector<std::string> java() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_java;
    }
    std::vector<std::string> log() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_log;
    }
    std::string joinedLog() const {
        std::string all;
        for (const std::string& line : log()) all += line + "\n";
        return all;
    }
    // Takes no lock itself: game() locks, and a second lock on the same std::mutex from one thread
    // would deadlock.
    bool hasGame(int type) const {
        for (const GameNote& note : game()) {
            if (note.type == type) return true;
        }
        return false;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_game.clear();
        m_java.clear();
        m_log.clear();
    }

    static void onGame(const sp_platform::_wendrel_CallBackNotifyData& data, void* sender);
    static void onJava(const std::string& text, void* user) {
        auto* self = static_cast<KitRecorder*>(user);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_java.push_back(text);
    }
    static void onLog(const std::string& line, void* user) {
        auto* self = static_cast<KitRecorder*>(user);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_log.push_back(line);
    }

    // The recorder onGame writes to; null outside a running test, which makes late notes fall
    // away.
    static KitRecorder* current;

private:
    mutable std::mutex m_mutex;
    std::vector<GameNote> m_game;
    std::vector<std::string> m_java;
    std::vector<std::string> m_log;
};

inline KitRecorder* KitRecorder::current = nullptr;

inline void KitRecorder::onGame(const sp_platform::_wendrel_CallBackNotifyData& data, void*) {
    KitRecorder* self = current;
    if (!self) return;
    std::lock_guard<std::mutex> lock(self->m_mutex);
    self->m_game.push_back(GameNote{data.notifyType, data.notifyCode, data.message});
}

class KitTest : public ::testing::Test {
protected:
    // The final clear drops anything reported while the callbacks were being installed, so a test
    // starts with empty lists.
    void SetUp() override {
        KitRecorder::current = &recorder;
        sp_platform::InitNotifyCallBack(&KitRecorder::onGame, &recorder);
        sp_platform::setJavaCallBack(&KitRecorder::onJava, &recorder);
        sp_platform::setKitPrinter(&KitRecorder::onLog, &recorder);
        recorder.clear();
    }
    // The callbacks stay installed until the singletons are gone, so whatever those report while
    // shutting down still lands in a live recorder.
    void TearDown() override {
        sp_platform::wdl_PlatformControl::destroySingleton();
        http_net::wdl_NetSystem::destroySingleton();
        http_net::wdl_EventSystem::destroySingleton();
        sp_platform::Platform_Android::destroySingleton();
        sp_platform::wdl_UserInfo::DestroySingleton();
        sp_platform::ClearNotifyCallBack();
        sp_platform::setJavaCallBack(nullptr, nullptr);
        sp_platform::setKitPrinter(nullptr, nullptr);
        KitRecorder::current = nullptr;
    }

    KitRecorder recorder;
};

}  // namespace kittest
