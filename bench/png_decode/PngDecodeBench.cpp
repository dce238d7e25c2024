// PNG files decoded by the texture loader's image class (the file read in one piece, decoded
// from memory, alpha premultiplied) against libpng alone reading the same file, on pictures
// like the game's sheets: figures on clear ground with soft edges (RGBA) and opaque ground
// (RGB). Each iteration decodes the file both ways, one after the other, so both see the same
// machine; speed_ratio is libpng's time over the client's (1.0: as fast as libpng).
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

// Blobs of figures with a soft rim over a clear ground, or a noisy ground of grass and stone.
animdata::Bytes picture(int side, int channels) {
    animdata::Bytes px(size_t(side) * size_t(side) * size_t(channels));
    uint32_t noise = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int cell = side / 4, cx = x % cell - cell / 2, cy = y % cell - cell / 2;
            const double r = std::sqrt(double(cx * cx + cy * cy)) / (cell / 2.5);
            uint8_t* p = &px[(size_t(y) * size_t(side) + size_t(x)) * size_t(channels)];
            const uint8_t grain = uint8_t(noise >> 28);
            p[0] = uint8_t(90 + (x * 3 + y) % 80 + grain);
            p[1] = uint8_t(120 + (y * 5) % 60 + grain);
            p[2] = uint8_t(60 + (x + y * 2) % 70);
            if (channels == 4) p[3] = r < 0.8 ? 255 : r < 1.0 ? uint8_t(255 * (1.0 - r) / 0.2) : 0;
        }
    }
    return px;
}

void BM_PngDecode(benchmark::State& state) {
    const int side = int(state.range(0)), channels = int(state.range(1));
    const fs::path file = fs::temp_directory_path() /
                          ("bench_png_" + std::to_string(::getpid()) + "_" + std::to_string(side) + "_" +
                           std::to_string(channels) + ".png");
    animdata::writeFile(file.string(), animdata::png(side, side, channels, picture(side, channels)));
    std::vector<unsigned char> pixels;
    double clientS = 0, libpngS = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        cocos2d::CCImage image;
        if (!image.initWithImageFileThreadSafe(file.c_str())) {
            state.SkipWithError("the image class failed");
            break;
        }
        benchmark::DoNotOptimize(image.getData());
        const auto t1 = Clock::now();
        if (!benchbare::decodePngFile(file.c_str(), pixels)) {
            state.SkipWithError("libpng failed");
            break;
        }
        benchmark::DoNotOptimize(pixels.data());
        const auto t2 = Clock::now();
        clientS += std::chrono::duration<double>(t1 - t0).count();
        libpngS += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    state.counters["client_ms"] = clientS / n * 1e3;
    state.counters["libpng_ms"] = libpngS / n * 1e3;
    state.counters["speed_ratio"] = clientS > 0 ? libpngS / clientS : 0;
    state.SetLabel(std::to_string(side) + (channels == 4 ? " RGBA" : " RGB"));
    std::error_code ignored;
    fs::remove(file, ignored);
}
BENCHMARK(BM_PngDecode)->Args({256, 4})->Args({512, 4})->Args({1024, 4})->Args({256, 3})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
