// A fresh game state per test: a temporary resource root and writable folder, a purged director
// and none of the game's singletons left over from the previous case.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/DataCenter.h"
#include "app/Global.h"
#include "app/Scheduler.h"
#include "app/Strings.h"
#include "core/CCDirector.h"
#include "core/CCNotificationCenter.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCUserDefault.h"
#include "resources/CBFileUtils.h"
#include "resources/MapResManager.h"
#include "resources/ResManager.h"
#include "shell/DesktopShell.h"

namespace apptest {

// Missing parent folders are created first, so a test can name a deep path in one step. Binary
// mode writes the bytes as given, which matters for texts holding carriage returns or NUL.
inline void writeText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a caller for whom that matters must
// check for emptiness itself.
inline std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_base = std::filesystem::path(CLIENT_BINARY_DIR) / "app-tests" /
                 (std::string(info->test_suite_name()) + "." + info->name());
        // The folder is named after suite and test and nothing removes it afterwards, so files of
        // an earlier run may still be in it and must go before the new folders are made.
        std::filesystem::remove_all(m_base);
        std::filesystem::create_directories(resRoot());
        std::filesystem::create_directories(writable());
        resetGameState();
        shell::DesktopShell::shared().setSettings(shell::DesktopShellSettings());
        shell::DesktopShell::shared().clearCalls();
        cocos2d::CCDirector::sharedDirector()->purgeDirector();
    }
    void TearDown() override {
        resetGameState();
        cocos2d::CCDirector::sharedDirector()->purgeDirector();
    }

    // Singletons go first and the paths are set after, so that whatever is created next works in
    // this test's folders. The CCFileUtils instance itself is kept, which is why its paths are
    // overwritten. It needs m_base, so SetUp fills that before calling.
    void resetGameState() {
        Global::DestoryInstance();
        Scheduler::DestoryInstance();
        DataCenter::DestoryInstance();
        MapResManager::DestoryInstance();
        Strings::purgeShared();
        ResManager::purgeShared();
        CBFileUtils::purgeSharedCBFileUtils();
        cocos2d::CCUserDefault::purgeSharedUserDefault();
        cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
        files->setResourceRoot(resRoot().string());
        files->setWritablePath(writable().string() + "/");
        files->setSearchPaths({resRoot().string()});
    }

    std::filesystem::path base() const { return m_base; }
    std::filesystem::path resRoot() const { return m_base / "res"; }
    std::filesystem::path writable() const { return m_base / "writable"; }
    void writeRes(const std::string& name, const std::string& text) { writeText(resRoot() / name, text); }

private:
    std::filesystem::path m_base;
};

}  // namespace apptest
