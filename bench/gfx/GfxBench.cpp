// Costs the frame loop pays for textures and drawing: uploads by size and format (the game
// allows one per frame), PNG decode, and a frame of many sprites through the GL renderer.
#include <vector>

#include <benchmark/benchmark.h>

#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCScene.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCImage.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTexture2D.h"

// Times texture uploads, a plain memory copy, PNG decoding and whole sprite frames. Each benchmark
// builds its input before the state loop, so setup stays out of the measured time. The upload and
// sprite runs need a GL context and skip themselves without one; they end every iteration with
// glFinish so that queued GL work is counted. The copy and decode runs do not ask for a context.
USING_NS_CC;

namespace {

void upload(benchmark::State& state, CCTexture2DPixelFormat format, unsigned bytesPerPixel) {
    if (!CCGLContext::ensure()) {
        state.SkipWithError("no GL context");
        return;
    }
    auto side = static_cast<unsigned>(state.range(0));
    // The cast comes first so that the product is computed as size_t. A side of 1024 gives 4 MiB
    // at four bytes per pixel and 2 MiB at two.
    std::vector<unsigned char> pixels(size_t(side) * side * bytesPerPixel, 0x7f);
    for (auto _ : state) {
        auto* texture = new CCTexture2D();
        texture->initWithData(pixels.data(), format, side, side, CCSizeMake(side, side));
        // GL may only queue the upload; waiting here keeps its cost inside this iteration.
        glFinish();
        // Drops the reference from new. Without it each pass would keep another texture, 16 MiB
        // for a 2048 side in RGBA8888.
        texture->release();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixels.size()));
}

void BM_UploadRGBA8888(benchmark::State& state) { upload(state, kCCTexture2DPixelFormat_RGBA8888, 4); }
void BM_UploadRGBA4444(benchmark::State& state) { upload(state, kCCTexture2DPixelFormat_RGBA4444, 2); }
BENCHMARK(BM_UploadRGBA8888)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UploadRGBA4444)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

// Baseline for the upload numbers: the same bytes copied in memory.
void BM_CopyBaseline(benchmark::State& state) {
    auto side = static_cast<size_t>(state.range(0));
    // Four bytes per pixel match the RGBA8888 uploads; an RGBA4444 upload of the same side moves
    // half as much, so compare by bytes per second.
    std::vector<unsigned char> from(side * side * 4, 0x7f), to(side * side * 4);
    for (auto _ : state) {
        std::copy(from.begin(), from.end(), to.begin());
        benchmark::DoNotOptimize(to.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(from.size()));
}
BENCHMARK(BM_CopyBaseline)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

void BM_DecodePng(benchmark::State& state) {
    // A 512 x 512 RGBA picture, encoded once by the image class itself.
    std::vector<unsigned char> raw(512 * 512 * 4);
    for (size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<unsigned char>(i * 31 % 251);
    CCImage source;
    source.initWithImageData(raw.data(), int(raw.size()), CCImage::kFmtRawData, 512, 512);
    const char* path = "/tmp/gfx_bench_decode.png";
    source.saveToFile(path, false);
    for (auto _ : state) {
        CCImage image;
        // The image is new on every pass, so the time covers reading the file, decoding it and
        // freeing the pixels.
        benchmark::DoNotOptimize(image.initWithImageFileThreadSafe(path));
    }
}
BENCHMARK(BM_DecodePng)->Unit(benchmark::kMillisecond);

void BM_FrameOfSprites(benchmark::State& state) {
    CCEGLView::sharedOpenGLView()->setFrameSize(960, 640);
    CCGLRenderer::ensureInstalled();
    if (!CCGLContext::ensure()) {
        state.SkipWithError("no GL context");
        return;
    }
    const unsigned char white[4 * 4 * 4] = {};
    auto* texture = new CCTexture2D();
    texture->initWithData(white, kCCTexture2DPixelFormat_RGBA8888, 4, 4, CCSizeMake(4, 4));
    CCScene* scene = CCScene::create();
    for (int i = 0; i < state.range(0); ++i) {
        CCSprite* sprite = CCSprite::createWithTexture(texture);
        // The remainders keep every position inside the 960 x 640 frame: sprite 100 lands at (700,
        // 20).
        sprite->setPosition(ccp(float(i * 7 % 960), float(i * 13 % 640)));
        scene->addChild(sprite);
    }
    CCDirector* director = CCDirector::sharedDirector();
    director->runWithScene(scene);
    for (auto _ : state) {
        director->stepFrames(1);
        glFinish();
    }
    // The library may call this function several times while it settles the iteration count, so
    // each call takes down its director, texture reference and autoreleased objects.
    director->purgeDirector();
    texture->release();
    CCPoolManager::sharedPoolManager()->finalize();
}
BENCHMARK(BM_FrameOfSprites)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
