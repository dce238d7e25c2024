// One frame of the world as the main thread pays for it: 200 role figures on the map layer,
// each with its name plate (the game's HeadTitle with a stroked name label), 30 move orders
// from the server (each stops the role's walk and starts a new one, as the move handler does),
// then the actions stepped and the scene drawn. The figure is main-thread CPU time per frame
// (the GL driver rasterizes on its own threads), beside the frame budget at 45 frames a second:
// budget_share is the part of a 22.2 ms frame spent, to be at most 0.10. The orders reach the
// roles as calls, not through the message dispatch; bench/net_split and the downlink rows
// cover the network side. With argument 0 the plates are hidden, which shows their share.
#include <benchmark/benchmark.h>
#include <time.h>

#include <string>
#include <vector>

#include "ThreadClock.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCLayer.h"
#include "core/CCScene.h"
#include "core/CCActionInterval.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCSprite.h"
#include "gfx/CCTexture2D.h"
#include "roles/HeadTitle.h"

USING_NS_CC;

namespace {

constexpr int kRoles = 200;
constexpr int kOrders = 30;
constexpr int kWalkTag = 7;
constexpr double kFrameMs = 1000.0 / 45;

using benchclock::threadCpuMs;

void BM_WorldFrame(benchmark::State& state) {
    CCEGLView::sharedOpenGLView()->setFrameSize(960, 640);
    CCGLRenderer::ensureInstalled();
    if (!CCGLContext::ensure()) {
        state.SkipWithError("no GL context");
        return;
    }
    std::vector<unsigned char> pixels(64 * 96 * 4, 0x80);
    auto* texture = new CCTexture2D();
    texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 64, 96, CCSizeMake(64, 96));
    CCScene* scene = CCScene::create();
    CCLayer* map = CCLayer::create();
    scene->addChild(map);
    std::vector<CCSprite*> figures;
    std::vector<HeadTitle*> plates;
    for (int i = 0; i < kRoles; ++i) {
        CCSprite* figure = CCSprite::createWithTexture(texture);
        figure->setPosition(ccp(float(40 + i * 37 % 880), float(40 + i * 53 % 560)));
        map->addChild(figure, -int(figure->getPositionY()));
        HeadTitle* plate = HeadTitle::create();
        plate->setName("player_" + std::to_string(i));
        plate->setVisible(state.range(0) != 0);
        map->addChild(plate, 1000);
        figures.push_back(figure);
        plates.push_back(plate);
    }
    CCDirector* director = CCDirector::sharedDirector();
    director->runWithScene(scene);
    director->stepFrames(1);
    int next = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        const double t0 = threadCpuMs();
        for (int k = 0; k < kOrders; ++k, next = (next + 7) % kRoles) {
            CCSprite* figure = figures[size_t(next)];
            figure->stopActionByTag(kWalkTag);
            CCAction* walk = CCMoveTo::create(0.5f, ccp(float(40 + (next * 91 + k) % 880), float(40 + (next * 29) % 560)));
            walk->setTag(kWalkTag);
            figure->runAction(walk);
        }
        for (int i = 0; i < kRoles; ++i) {
            const CCPoint& at = figures[size_t(i)]->getPosition();
            plates[size_t(i)]->setPosition(ccp(at.x, at.y + 100));
        }
        director->stepFrames(1);
        cpuMs += threadCpuMs() - t0;
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    const double perFrame = cpuMs / double(state.iterations());
    state.counters["main_cpu_ms"] = perFrame;
    state.counters["budget_share"] = perFrame / kFrameMs;
    director->purgeDirector();
    texture->release();
    CCPoolManager::sharedPoolManager()->finalize();
}
// Argument 1: as in the game; 0: the plates hidden, to show their share of the frame.
BENCHMARK(BM_WorldFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
