// Sheets through the game's loader (decode and frames on the worker, one upload per frame on the
// main thread, frames stepped back to back) against decoding the same PNG files with libpng
// alone in a bare loop. Both report images per second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AnimDataWriter.h"
#include "BareLibraries.h"
#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCScene.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"
#include "resources/GTexture.h"
#include "resources/ResTextureCache.h"

namespace fs = std::filesystem;
using namespace cocos2d;

namespace {

// Compares loading sheets through the texture cache with decoding the same PNG files directly. The
// first call to root() writes the sheets to a temporary directory that both benchmarks read and
// main deletes at the end. The loader run queues every sheet, steps the director until the
// callback has counted them all, then empties both caches with the clock paused so that the next
// iteration loads from the files again.
constexpr int kSheets = 16;
constexpr int kSide = 256;

class Scene : public CCScene {
public:
    void visit() override {
        // Cleared before the children are visited, so that a flag set in one frame does not carry
        // over into the next.
        s_loadedImageInThisFrame = false;
        CCScene::visit();
    }
};

class Callback : public CCObject {
public:
    void loaded(CCObject*) { ++count; }
    int count = 0;
};

const fs::path& root() {
    // The static initialiser writes the files once per process, and the process id keeps parallel
    // runs apart.
    static fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("bench_texture_loader_" + std::to_string(::getpid()));
        fs::create_directories(d);
        for (int i = 0; i < kSheets; ++i) {
            animdata::Bytes pixels(size_t(kSide) * kSide * 4);
            // The sheet number shifts the pattern so that sheets differ. For sheet 1 and k = 512
            // the value is 15879 ^ 1 = 15878, stored as 6.
            for (size_t k = 0; k < pixels.size(); ++k) pixels[k] = uint8_t((k * 31 + size_t(i) * 7) ^ (k >> 9));
            std::string base = (d / ("full/aniPlist/s" + std::to_string(i))).string();
            animdata::writeFile(base + ".png", animdata::png(kSide, kSide, 4, pixels));
            std::vector<animdata::SheetFrame> frames;
            // Sixteen 64-pixel tiles fill the 256-pixel sheet. The factor 100 keeps names unique
            // across sheets: sheet 3, frame 5 is x305.png at (64, 64).
            for (int f = 0; f < 16; ++f) frames.push_back({"x" + std::to_string(i * 100 + f) + ".png", (f % 4) * 64, (f / 4) * 64, 64, 64});
            animdata::writeFile(base + ".plist", animdata::sheetPlist(frames, 2));
        }
        return d;
    }();
    return dir;
}

bool decodeWithLibpng(const std::string& file) {
    std::vector<unsigned char> pixels;
    uint32_t width = 0;
    const bool ok = benchbare::decodePngFile(file.c_str(), pixels, &width);
    benchmark::DoNotOptimize(pixels.data());
    return ok && width == kSide;
}

void BM_LibpngDecode(benchmark::State& state) {
    const fs::path& dir = root();
    for (auto _ : state) {
        for (int i = 0; i < kSheets; ++i) {
            if (!decodeWithLibpng((dir / ("full/aniPlist/s" + std::to_string(i) + ".png")).string())) {
                state.SkipWithError("libpng failed");
                return;
            }
        }
    }
    state.counters["images/s"] = benchmark::Counter(double(state.iterations()) * kSheets, benchmark::Counter::kIsRate);
}

void BM_ResTextureLoader(benchmark::State& state) {
    CCFileUtils::sharedFileUtils()->setResourceRoot(root().string() + "/");
    CCEGLView::sharedOpenGLView()->setFrameSize(64, 64);
    CCDirector* director = CCDirector::sharedDirector();
    director->setOpenGLView(CCEGLView::sharedOpenGLView());
    CCGLRenderer::ensureInstalled();
    if (!CCGLContext::ensure()) {
        state.SkipWithError("no GL ES 2 context");
        return;
    }
    auto* scene = new Scene();
    scene->init();
    director->runWithScene(scene);
    auto* target = new Callback();
    for (auto _ : state) {
        ResTextureCache* cache = ResTextureCache::shared();
        // Must be reset before queueing, since the loop below stops on this count.
        target->count = 0;
        for (int i = 0; i < kSheets; ++i) {
            std::string base = "full/aniPlist/s" + std::to_string(i);
            cache->addBatchImagesAsync((base + ".plist").c_str(), (base + ".png").c_str(), target,
                                       callfuncO_selector(Callback::loaded));
        }
        // The frame limit ends the wait if a callback never comes.
        for (int frames = 0; target->count < kSheets && frames < 100000; ++frames) director->stepFrames(1);
        state.PauseTiming();
        // Without this the next pass could be served from the caches.
        ResTextureCache::purgeShared();
        ResFrameCache::purgeShared();
        state.ResumeTiming();
    }
    state.counters["images/s"] = benchmark::Counter(double(state.iterations()) * kSheets, benchmark::Counter::kIsRate);
    target->release();
    director->purgeDirector();
    scene->release();
}

}  // namespace

BENCHMARK(BM_LibpngDecode)->Unit(benchmark::kMillisecond);
// Decoding happens on a worker, which the main thread's CPU time would miss, so the rate is taken
// over wall time.
BENCHMARK(BM_ResTextureLoader)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // If no benchmark called root() before, this call creates the files and then removes them. The
    // error code keeps a failed removal from throwing.
    fs::remove_all(root(), ec);
    return 0;
}
