// A temporary resource root for the data-side tests, with writers for its files.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/Strings.h"
#include "gfx/CCFileUtils.h"
#include "resources/ResManager.h"

#include "DataFileWriter.h"
#include "NpkWriter.h"

// Each test gets its own directory, named from the process id and the test name, and CCFileUtils
// is pointed at it, so test processes running side by side do not share files. The singletons are
// purged afterwards, so nothing a test loaded from its files reaches the next one.
class ResDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = std::filesystem::temp_directory_path() /
                 ("res_data_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left behind by an earlier run with the same process id would mix its files
        // into this test.
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        cocos2d::CCFileUtils::sharedFileUtils()->setResourceRoot(m_root.string());
    }
    void TearDown() override {
        Strings::purgeShared();
        ResManager::purgeShared();
        cocos2d::CCFileUtils::purgeFileUtils();
        std::filesystem::remove_all(m_root);
    }

    std::string path(const std::string& name) const { return (m_root / name).string(); }
    void writeText(const std::string& name, const std::string& text) const {
        // An ofstream does not create directories, so a name with a folder in it needs them made
        // first.
        std::filesystem::create_directories((m_root / name).parent_path());
        std::ofstream(path(name), std::ios::binary | std::ios::trunc) << text;
    }
    void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
        // A failed ASSERT returns only from this helper: the test is marked as failed, but its
        // body goes on.
        ASSERT_TRUE(fixtures::writeBytes(path(name), bytes));
    }
    // "data/config.cmd" holding the given entries, compressed and enciphered as shipped.
    void writeConfigPackage(const std::vector<std::pair<std::string, std::string>>& entries,
                            int32_t version = 27) const {
        fixtures::NpkWriter writer(version);
        for (const auto& [name, text] : entries) writer.add(name, text, 0x1010);
        ASSERT_TRUE(writer.writeFile(path(ResManager::kConfigPackage)));
    }

    std::filesystem::path m_root;
};
