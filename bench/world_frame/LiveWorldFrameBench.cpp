// The world frame as the game makes it: the program's own launch, the hero on the demo map, and
// 200 roles (120 players, 80 monsters) brought into view by AROUND_CHANGE_REQ through the real
// dispatch, each with the name plate the game gives it. Every frame 30 MOVETRACE_NOTIFY_REQ
// messages give roles new walks: they are queued as the receive thread queues them (not counted),
// and the frame takes them through the pump and the dispatch, steps the actions and draws. The
// figure is main-thread CPU per frame (the GL driver rasterizes on its own threads) beside the
// 22.2 ms frame at 45 fps. With argument 0 the plates are hidden, which shows their share.
#include <benchmark/benchmark.h>
#include <GLES2/gl2.h>
#include <time.h>


#include <string>
#include <vector>

#include "ThreadClock.h"
#include "LiveWorld.h"
#include "WireCodec.h"
#include "app/Global.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"
#include "net/IncomingType.h"
#include "net/NetworkLogic.h"
#include "net/RecvQueue.h"
#include "roles/HeadTitle.h"
#include "roles/RoleBase.h"
#include "roles/RoleManager.h"

USING_NS_CC;

namespace {

constexpr int kPlayers = 120;
constexpr int kMonsters = 80;
constexpr int kMessages = 30;
constexpr int kSettleFrames = 135;  // three seconds: past the first ones, which run lighter
constexpr int32_t kFirstPlayer = 100000;
constexpr int32_t kFirstMonster = 200000;
constexpr double kFrameMs = 1000.0 / 45;

using benchclock::threadCpuMs;

// Map points (y down) inside the first screen of the demo map, where the hero stands.
int32_t spotX(int i) { return 40 + i * 37 % 880; }
int32_t spotY(int i) { return 60 + i * 53 % 540; }

wire::Bytes arrival() {
    wire::Bytes b;
    wire::put32(b, kPlayers);
    for (int i = 0; i < kPlayers; ++i) {
        liveworld::putPlayer(b, kFirstPlayer + i, "player_" + std::to_string(i), int16_t(1 + i % 60), spotX(i), spotY(i));
    }
    wire::put32(b, kMonsters);
    for (int i = 0; i < kMonsters; ++i) {
        liveworld::putMonster(b, kFirstMonster + i, i % 2 ? "Wolf" : "Boar", spotX(kPlayers + i),
                              spotY(kPlayers + i));
    }
    for (int i = 0; i < 8; ++i) wire::put32(b, 0);  // summoned .. dart cars, the lists that left, traces
    return b;
}

// A walk of three points for the role, from now to two seconds on.
wire::Bytes walk(int role, int k) {
    const bool player = role < kPlayers;
    wire::Bytes b;
    wire::put8(b, player ? uint8_t(kRoleTypePlayer) : uint8_t(kRoleTypeMonster));
    wire::put32(b, uint32_t(player ? kFirstPlayer + role : kFirstMonster + role - kPlayers));
    const int64_t now = Global::Instance()->getServerTime();
    wire::put64(b, uint64_t(now));
    wire::put64(b, uint64_t(now + 2000));
    const int32_t x0 = spotX(role), y0 = spotY(role);
    const int32_t xs[3] = {x0, 40 + (x0 + 60 + k * 13) % 880, 40 + (x0 + 20) % 880};
    const int32_t ys[3] = {y0, 60 + (y0 + 40) % 540, 60 + (y0 + 90 + k * 7) % 540};
    wire::put32(b, 2);
    for (int s = 0; s < 2; ++s) wire::put16(b, 80);
    for (const int32_t* axis : {xs, ys}) {
        wire::put32(b, 3);
        for (int p = 0; p < 3; ++p) wire::put16(b, uint16_t(axis[p]));
    }
    return b;
}

void BM_LiveWorldFrame(benchmark::State& state) {
    liveworld::launchProgram(960, 640);
    liveworld::enterMap();
    {
        const wire::Bytes frame = wire::xorFrame(0x5A, wire::message(IncomingType::AROUND_CHANGE_REQ, 1, arrival()));
        liveworld::feedFrames(frame.data(), frame.size(), false);
    }
    RoleManager* roles = RoleManager::Instance();
    if (roles->getPlayerList().size() < size_t(kPlayers) || roles->getMonsterList().size() < size_t(kMonsters)) {
        state.SkipWithError("the roles did not come into view");
        return;
    }
    for (const RoleManager::RoleList* list : {&roles->getPlayerList(), &roles->getMonsterList()}) {
        for (const auto& [id, role] : *list) role->getTitleLabel()->setVisible(state.range(0) != 0);
    }
    // The ground's tiles and the figures' sheets come through the loader workers, a few a frame.
    liveworld::step(kSettleFrames);
    RecvQueue* queue = NetworkLogic::recvQueue();
    int next = 0, seq = 2, k = 0;
    double cpuMs = 0;
    for (auto _ : state) {
        wire::Bytes block;
        for (int m = 0; m < kMessages; ++m, next = (next + 7) % (kPlayers + kMonsters)) {
            wire::putBytes(block, wire::message(IncomingType::MOVETRACE_NOTIFY_REQ, seq++, walk(next, k++)));
        }
        const wire::Bytes frame = wire::xorFrame(0x5A, block);
        liveworld::queueFrames(frame.data(), frame.size());
        const double t0 = threadCpuMs();
        liveworld::step(1);
        cpuMs += threadCpuMs() - t0;
        if (queue->pendingCount() != 0) {
            state.SkipWithError("the frame left messages in the queue");
            return;
        }
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    const double perFrame = cpuMs / double(state.iterations());
    state.counters["main_cpu_ms"] = perFrame;
    state.counters["budget_share"] = perFrame / kFrameMs;
    state.counters["roles"] = double(roles->getPlayerList().size() + roles->getMonsterList().size());
    const CCGLRenderer* renderer = CCGLRenderer::sharedRenderer();
    state.counters["draw_calls"] = double(renderer->drawCallsInLastFrame());
    state.counters["nodes_drawn"] = double(renderer->lastFrameLog().size());
}
// Argument 1: as in the game; 0: the plates hidden, to show their share of the frame.
BENCHMARK(BM_LiveWorldFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
