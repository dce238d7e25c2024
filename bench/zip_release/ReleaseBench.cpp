// Releasing a resource archive of 400 entries of mixed sizes (text 0.2-64 KiB, images
// 0.1-1 MiB) through ResReleaseManager (worker thread, checked names, temporary files and
// renames, the main thread stepping frames) against extracting it with minizip in a bare loop.
// Each iteration does six releases each way in pairs, the side that goes first alternating, so
// that a busy moment of the machine falls on both; speed_ratio is the median over the pairs of
// the bare loop's time over the manager's (1.0: as fast as the bare loop), so that a pair the
// machine disturbed on one side only does not move it.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <unzip.h>

#include <algorithm>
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

constexpr int kTexts = 300;
constexpr int kImages = 100;

uint32_t next(uint32_t& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// Text-like bytes that deflate to about a third, like the game's data and scripts.
std::string textContent(int index, size_t bytes) {
    std::string out;
    out.reserve(bytes + 16);
    uint32_t x = static_cast<uint32_t>(index) * 2654435761u + 7;
    static const char* words[] = {"sprite ", "frame ", "0.25 ", "map ", "npc_", "quest ", "\n", "{\"id\":", "},"};
    while (out.size() < bytes) {
        next(x);
        out += words[x % 9];
        if (x % 7 == 0) out += std::to_string(x % 100000);
    }
    out.resize(bytes);
    return out;
}

// Image-like bytes: already compressed, so they barely deflate.
std::string imageContent(int index, size_t bytes) {
    std::string out(bytes, '\0');
    uint32_t x = static_cast<uint32_t>(index) * 40503u + 11;
    for (size_t i = 0; i < bytes; ++i) out[i] = static_cast<char>(i % 64 < 8 ? 0 : next(x) & 0xff);
    return out;
}

int64_t g_archiveBytes = 0;

struct Fixture {
    fs::path base;
    fs::path archive;
    Fixture() {
        char pattern[] = "/tmp/zip-release-bench-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        base = pattern;
        archive = base / "pack.zip";
        testpeer::ZipBuilder zip;
        uint32_t x = 99;
        for (int i = 0; i < kTexts + kImages; ++i) {
            // Images are spread among the texts, as folders of a real pack mix them.
            if (i % 4 == 3) {
                const size_t bytes = 100 * 1024 + next(x) % (924 * 1024);
                zip.add("Resources/full/aniPlist/p" + std::to_string(i) + ".png", imageContent(i, bytes));
                g_archiveBytes += int64_t(bytes);
            } else {
                const size_t bytes = 200 + next(x) % (64 * 1024 - 200);
                zip.add("Resources/data/d" + std::to_string(i % 10) + "/f" + std::to_string(i) + ".txt",
                        textContent(i, bytes));
                g_archiveBytes += int64_t(bytes);
            }
        }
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

bool releaseWithManager(Fixture& f) {
    auto* director = cocos2d::CCDirector::sharedDirector();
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
    manager->releaseAppResource2Local(copy.string(), false);
    // The main thread steps a frame whenever the worker wakes it, or every 30 ms.
    while (!waiter.done) {
        director->step(0.03f);
        manager->waitForActivity(std::chrono::milliseconds(30));
    }
    manager->release();
    return waiter.ok;
}

bool releaseWithMinizip(Fixture& f, std::vector<char>& buffer) {
    const fs::path root = f.freshRoot("bare");
    unzFile zip = unzOpen64(f.archive.c_str());
    if (!zip) return false;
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
    return true;
}

void BM_ZipRelease(benchmark::State& state) {
    Fixture& f = fixture();
    std::vector<char> buffer(64 * 1024);
    using Clock = std::chrono::steady_clock;
    double managerS = 0, bareS = 0;
    constexpr int kRounds = 6;
    bool ok = true;
    double pairManagerS = 0, pairBareS = 0;
    const auto managed = [&] {
        const auto t0 = Clock::now();
        ok = ok && releaseWithManager(f);
        pairManagerS = std::chrono::duration<double>(Clock::now() - t0).count();
        managerS += pairManagerS;
    };
    const auto bare = [&] {
        const auto t0 = Clock::now();
        ok = ok && releaseWithMinizip(f, buffer);
        pairBareS = std::chrono::duration<double>(Clock::now() - t0).count();
        bareS += pairBareS;
    };
    std::vector<double> pairRatios;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            if (round % 2 == 0) {
                managed();
                bare();
            } else {
                bare();
                managed();
            }
            if (pairManagerS > 0) pairRatios.push_back(pairBareS / pairManagerS);
        }
        if (!ok) {
            state.SkipWithError("a release failed");
            break;
        }
    }
    const double n = double(state.iterations()) * kRounds;
    state.counters["manager_ms"] = managerS / n * 1e3;
    state.counters["minizip_ms"] = bareS / n * 1e3;
    std::sort(pairRatios.begin(), pairRatios.end());
    const size_t half = pairRatios.size() / 2;
    state.counters["speed_ratio"] =
        pairRatios.empty() ? 0 : pairRatios.size() % 2 ? pairRatios[half] : (pairRatios[half - 1] + pairRatios[half]) / 2;
    state.counters["pair_ratio_min"] = pairRatios.empty() ? 0 : pairRatios.front();
    state.counters["pair_ratio_max"] = pairRatios.empty() ? 0 : pairRatios.back();
    state.counters["entries"] = kTexts + kImages;
    state.counters["MiB"] = double(g_archiveBytes) / (1024.0 * 1024.0);
    DownloadStorage::resetProviders();
}

}  // namespace

BENCHMARK(BM_ZipRelease)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
