// Releasing a 50 MB archive through ResReleaseManager (worker thread, checked names, temporary
// files and renames, main-thread polling) against extracting it with minizip in a bare loop.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <unzip.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CCDirector.h"
#include "resources/DownloadStorage.h"
#include "resources/ResReleaseManager.h"
#include "zipbuilder/ZipBuilder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 200;
constexpr size_t kFileBytes = 256 * 1024;  // 200 x 256 KiB = 50 MiB

// Text-like bytes that deflate to about a third, like the game's data and scripts.
std::string fileContent(int index) {
    std::string out;
    out.reserve(kFileBytes);
    uint32_t x = static_cast<uint32_t>(index) * 2654435761u + 7;
    static const char* words[] = {"sprite ", "frame ", "0.25 ", "map ", "npc_", "quest ", "\n", "{\"id\":", "},"};
    while (out.size() < kFileBytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        out += words[x % 9];
        if (x % 7 == 0) out += std::to_string(x % 100000);
    }
    out.resize(kFileBytes);
    return out;
}

struct Fixture {
    fs::path base;
    fs::path archive;
    Fixture() {
        char pattern[] = "/tmp/zip-release-bench-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        base = pattern;
        archive = base / "pack.zip";
        testpeer::ZipBuilder zip;
        for (int i = 0; i < kFiles; ++i)
            zip.add("Resources/data/d" + std::to_string(i % 10) + "/f" + std::to_string(i) + ".txt", fileContent(i));
        if (!zip.write(archive.string())) std::abort();
    }
    ~Fixture() {
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }
    fs::path freshRoot(const char* name) const {
        fs::path root = base / name;
        std::error_code ignored;
        fs::remove_all(root, ignored);
        fs::create_directories(root);
        return root;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

struct Waiter : ResReleaseManagerDelegate {
    bool done = false;
    bool ok = false;
    void releaseFinished() override { done = ok = true; }
    void releaseFailed(int) override { done = true; }
};

void BM_ResReleaseManager(benchmark::State& state) {
    Fixture& f = fixture();
    auto* director = cocos2d::CCDirector::sharedDirector();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path root = f.freshRoot("managed");
        const std::string rootText = root.string() + "/";
        DownloadStorage::setRootProvider([rootText] { return rootText; });
        // The release deletes the downloaded archive; each round gets its own link to it.
        const fs::path copy = f.base / "round.zip";
        fs::remove(copy);
        fs::create_hard_link(f.archive, copy);
        auto* manager = new ResReleaseManager();
        Waiter waiter;
        manager->setDelegate(&waiter);
        state.ResumeTiming();

        manager->releaseAppResource2Local(copy.string(), false);
        while (!waiter.done) {
            director->step(0.03f);
            manager->waitForActivity(std::chrono::milliseconds(5));
        }

        state.PauseTiming();
        if (!waiter.ok) state.SkipWithError("release failed");
        manager->release();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kFiles * kFileBytes));
    DownloadStorage::resetProviders();
}

void BM_BareMinizipLoop(benchmark::State& state) {
    Fixture& f = fixture();
    std::vector<char> buffer(kFileBytes);
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path root = f.freshRoot("bare");
        state.ResumeTiming();

        unzFile zip = unzOpen64(f.archive.c_str());
        char name[512];
        for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
            unz_file_info64 info{};
            unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
            fs::path target = root / (name + 10);  // past "Resources/"
            fs::create_directories(target.parent_path());
            unzOpenCurrentFile(zip);
            FILE* out = std::fopen(target.c_str(), "wb");
            int n;
            while ((n = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
                std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out);
            std::fclose(out);
            unzCloseCurrentFile(zip);
        }
        unzClose(zip);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kFiles * kFileBytes));
}

}  // namespace

BENCHMARK(BM_ResReleaseManager)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareMinizipLoop)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
