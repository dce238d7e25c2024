// Shared pieces of the downloader and release tests: a temporary resource root plugged into
// the storage seam, and a frame pump over the director's virtual clock.
#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/CCDirector.h"
#include "resources/DownloadStorage.h"

namespace dltest {

namespace fs = std::filesystem;

// Seconds of the virtual clock per frame.
constexpr float kFrame = 0.05f;

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string patternBytes(size_t size, uint32_t seed) {
    std::string out(size, '\0');
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out[i] = static_cast<char>(x & 0xff);
    }
    return out;
}

// A fresh resource root under a temporary folder for each test, and the storage seam pointed
// at it with plenty of free space unless a test says otherwise.
class StorageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dltest-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        base = pattern;
        root = base / "root";
        fs::create_directories(root);
        const std::string rootText = root.string() + "/";
        DownloadStorage::setRootProvider([rootText] { return rootText; });
        DownloadStorage::setFreeSpaceProvider([this](const std::string&) { return freeSpace.load(); });
    }

    void TearDown() override {
        cocos2d::CCDirector::sharedDirector()->purgeDirector();
        DownloadStorage::resetProviders();
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }

    // Steps frames until done() holds, waiting on the workers between frames; false after
    // maxFrames.
    bool pump(const std::function<bool()>& done, const std::function<bool(std::chrono::milliseconds)>& wait,
              int maxFrames = 4000) {
        auto* director = cocos2d::CCDirector::sharedDirector();
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            director->step(kFrame);
            wait(std::chrono::milliseconds(20));
        }
        return done();
    }

    fs::path base;
    fs::path root;
    std::atomic<int64_t> freeSpace{int64_t(1) << 40};
};

}  // namespace dltest
