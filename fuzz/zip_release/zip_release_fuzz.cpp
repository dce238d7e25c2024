// Releases arbitrary bytes as a downloaded archive into a temporary root: the release must end
// in exactly one callback and write nothing outside the root.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/CCDirector.h"
#include "resources/DownloadStorage.h"
#include "resources/ResReleaseManager.h"

namespace fs = std::filesystem;

namespace {

struct Recorder : ResReleaseManagerDelegate {
    int finals = 0;
    void releaseFinished() override { ++finals; }
    void releaseFailed(int) override { ++finals; }
};

struct Sandbox {
    fs::path base;
    fs::path root;
    Sandbox() {
        char pattern[] = "/tmp/zip-release-fuzz-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        base = pattern;
        root = base / "root";
        const std::string rootText = root.string() + "/";
        DownloadStorage::setRootProvider([rootText] { return rootText; });
        DownloadStorage::setFreeSpaceProvider([](const std::string&) { return int64_t(1) << 30; });
    }
    ~Sandbox() {
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Sandbox sandbox;
    std::error_code ignored;
    fs::remove_all(sandbox.root, ignored);
    fs::create_directories(sandbox.root);
    const fs::path archive = sandbox.base / "input.zip";
    std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    auto* director = cocos2d::CCDirector::sharedDirector();
    auto* manager = new ResReleaseManager();
    Recorder recorder;
    manager->setDelegate(&recorder);
    if (!manager->releaseAppResource2Local(archive.string(), false)) std::abort();
    for (int i = 0; i < 20000 && recorder.finals == 0; ++i) {
        director->step(0.03f);
        manager->waitForActivity(std::chrono::milliseconds(1));
    }
    director->step(0.03f);
    if (recorder.finals != 1) std::abort();
    manager->release();

    for (const auto& entry : fs::directory_iterator(sandbox.base))
        if (entry.path() != sandbox.root && entry.path() != archive) std::abort();
    fs::remove(archive, ignored);
    return 0;
}
