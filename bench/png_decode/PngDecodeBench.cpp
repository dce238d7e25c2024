// PNG files decoded by the texture loader's image class (the file read in one piece, decoded
// from memory, alpha premultiplied) against libpng alone reading the same file, on pictures
// like the game's sheets: figures on clear ground with soft edges (RGBA) and opaque ground
// (RGB), with grain, or flat-coloured sheets that compress well (the premultiply pass weighs
// more there). Each iteration decodes four files both ways, file by file, the side that goes
// first alternating, so both see the same machine; speed_ratio is libpng's time over the
// client's (1.0: as fast as libpng).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "AnimDataWriter.h"
#include "BareLibraries.h"
#include "gfx/CCImage.h"

namespace fs = std::filesystem;

namespace {

// Blobs of figures with a soft rim over a clear ground, or a noisy ground of grass and stone;
// flat: each figure one colour, no grain.
animdata::Bytes picture(int side, int channels, bool flat, int variant) {
    animdata::Bytes px(size_t(side) * size_t(side) * size_t(channels));
    uint32_t noise = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int cell = side / 4, cx = x % cell - cell / 2, cy = y % cell - cell / 2;
            const double r = std::sqrt(double(cx * cx + cy * cy)) / (cell / 2.5);
            uint8_t* p = &px[(size_t(y) * size_t(side) + size_t(x)) * size_t(channels)];
            const uint8_t grain = uint8_t(noise >> 28);
            if (flat) {
                const int figure = (x / cell) * 5 + (y / cell) * 3 + variant;
                p[0] = uint8_t(40 + figure * 37 % 200);
                p[1] = uint8_t(60 + figure * 53 % 180);
                p[2] = uint8_t(30 + figure * 71 % 210);
            } else {
                p[0] = uint8_t(90 + (x * 3 + y + variant) % 80 + grain);
                p[1] = uint8_t(120 + (y * 5) % 60 + grain);
                p[2] = uint8_t(60 + (x + y * 2) % 70);
            }
            if (channels == 4) p[3] = r < 0.8 ? 255 : r < 1.0 ? uint8_t(255 * (1.0 - r) / 0.2) : 0;
        }
    }
    return px;
}

void BM_PngDecode(benchmark::State& state) {
    const int side = int(state.range(0)), channels = int(state.range(1));
    const bool flat = state.range(2) != 0;
    constexpr int kFiles = 4;
    std::vector<fs::path> files;
    for (int v = 0; v < kFiles; ++v) {
        files.push_back(fs::temp_directory_path() / ("bench_png_" + std::to_string(::getpid()) + "_" + std::to_string(side) +
                                                     "_" + std::to_string(channels) + "_" + std::to_string(flat) + "_" +
                                                     std::to_string(v) + ".png"));
        animdata::writeFile(files.back().string(), animdata::png(side, side, channels, picture(side, channels, flat, v)));
    }
    std::vector<unsigned char> pixels;
    double clientS = 0, libpngS = 0;
    bool ok = true;
    using Clock = std::chrono::steady_clock;
    const auto client = [&](const fs::path& file) {
        const auto t0 = Clock::now();
        cocos2d::CCImage image;
        ok = ok && image.initWithImageFileThreadSafe(file.c_str());
        benchmark::DoNotOptimize(image.getData());
        clientS += std::chrono::duration<double>(Clock::now() - t0).count();
    };
    const auto bare = [&](const fs::path& file) {
        const auto t0 = Clock::now();
        ok = ok && benchbare::decodePngFile(file.c_str(), pixels);
        benchmark::DoNotOptimize(pixels.data());
        libpngS += std::chrono::duration<double>(Clock::now() - t0).count();
    };
    size_t turn = 0;
    for (auto _ : state) {
        for (const fs::path& file : files) {
            if (turn++ % 2 == 0) {
                client(file);
                bare(file);
            } else {
                bare(file);
                client(file);
            }
        }
        if (!ok) {
            state.SkipWithError("a decoder failed");
            break;
        }
    }
    const double n = double(state.iterations()) * kFiles;
    state.counters["client_ms"] = clientS / n * 1e3;
    state.counters["libpng_ms"] = libpngS / n * 1e3;
    state.counters["speed_ratio"] = clientS > 0 ? libpngS / clientS : 0;
    state.SetLabel(std::to_string(side) + (channels == 4 ? " RGBA" : " RGB") + (flat ? " flat" : " grain"));
    std::error_code ignored;
    for (const fs::path& file : files) fs::remove(file, ignored);
}
BENCHMARK(BM_PngDecode)
    ->Args({256, 4, 0})->Args({512, 4, 0})->Args({1024, 4, 0})->Args({256, 3, 0})
    ->Args({256, 4, 1})->Args({512, 4, 1})->Args({1024, 4, 1})->Args({256, 3, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
