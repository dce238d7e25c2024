// The receive thread without the decoders: unscramble or inflate, split into messages and hand
// each to a handler that only counts it, on frames of random field bytes, next to bare zlib
// uncompress of the same bodies. The full downlink with every message decoded is bench/downlink.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <zlib.h>

#include "WireCodec.h"
#include "BareLibraries.h"
#include "net/ByteBuffer.h"
#include "net/DownlinkFrame.h"
#include "net/EmptyMessageHandler.h"
#include "net/GameMessageFactory.h"
#include "net/Message.h"

namespace {

// Counts dispatches; the decoders belong to their own benchmarks.
class CountingHandler : public EmptyMessageHandler {
public:
#define CNT_BODY(NAME) \
    void doHandle_##NAME(ByteBuffer& in) override { ++count; }
#define CNT_BODY_SEQ(NAME) \
    void doHandle_##NAME(ByteBuffer& in, int32_t seqNum) override { ++count; }
#define X(NAME, TYPE, PROTOCOL, CALL, ...) CNT_##CALL(NAME)
#include "net/IncomingMessages.def"
#undef X
#undef CNT_BODY_SEQ
#undef CNT_BODY
    long count = 0;
};

struct Frame {
    uint8_t flag;
    std::vector<char> body;
    uint32_t rawLength; // zlib frames only
};

const uint32_t kTypes[] = {0x80000004u, 0x00001E30u, 0x80000011u, 0x00000020u, 0x00000021u, 0x80000023u};

// A play session's mix: small scrambled frames of a few messages, and larger
// compressed ones (map changes, lists) of many.
std::vector<Frame> makeFrames(bool xorFrames, bool zlibFrames)
{
    std::mt19937 rng(1234);
    std::vector<Frame> frames;
    for (int f = 0; f < 64; ++f) {
        bool compressed = (f % 2) == 1;
        if ((compressed && !zlibFrames) || (!compressed && !xorFrames)) {
            continue;
        }
        wire::Bytes block;
        int count = compressed ? 8 + int(rng() % 24) : 2 + int(rng() % 6);
        for (int m = 0; m < count; ++m) {
            wire::Bytes payload;
            int fields = 4 + int(rng() % (compressed ? 60 : 12));
            for (int i = 0; i < fields; ++i) {
                wire::put32(payload, rng() % 1000);
                if (i % 5 == 0) {
                    wire::putString(payload, "player_" + std::to_string(rng() % 50));
                }
            }
            wire::putBytes(block, wire::message(kTypes[rng() % 6], m, payload));
        }
        wire::Bytes frame = compressed ? wire::zlibFrame(block) : wire::xorFrame(uint8_t(1 + rng() % 254), block);
        Frame out;
        out.flag = frame[0];
        out.body.assign(frame.begin() + 5, frame.end());
        out.rawLength = uint32_t(block.size());
        frames.push_back(std::move(out));
    }
    return frames;
}

void runDownlink(benchmark::State& state, bool xorFrames, bool zlibFrames)
{
    std::vector<Frame> frames = makeFrames(xorFrames, zlibFrames);
    std::vector<char> body;
    CountingHandler handler;
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const Frame& f : frames) {
            // The receive thread unscrambles in its own body buffer.
            body = f.body;
            downlink::decodeBody(f.flag, body.data(), uint32_t(body.size()), [&](Message* raw) {
                std::unique_ptr<Message> m(raw);
                GameMessageFactory::handleMessage(m.get(), &handler);
            });
            bytes += int64_t(f.body.size());
        }
    }
    benchmark::DoNotOptimize(handler.count);
    state.SetBytesProcessed(bytes);
}

void BM_DownlinkMix(benchmark::State& state) { runDownlink(state, true, true); }
void BM_DownlinkZlib(benchmark::State& state) { runDownlink(state, false, true); }

void BM_BareUncompress(benchmark::State& state)
{
    std::vector<Frame> frames = makeFrames(false, true);
    std::vector<char> body;
    std::unique_ptr<char[]> inflate(new char[downlink::kMaxRawLength]);
    int64_t bytes = 0;
    for (auto _ : state) {
        benchbare::uncompressBodies(frames, body, inflate.get());
        benchmark::DoNotOptimize(inflate.get());
        for (const Frame& f : frames) bytes += int64_t(f.body.size());
    }
    state.SetBytesProcessed(bytes);
}

BENCHMARK(BM_DownlinkMix);
BENCHMARK(BM_DownlinkZlib);
BENCHMARK(BM_BareUncompress);

// Keeps each run's time per iteration so the ratio can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            times[r.benchmark_name()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto zl = reporter.times.find("BM_DownlinkZlib");
    auto bare = reporter.times.find("BM_BareUncompress");
    if (zl != reporter.times.end() && bare != reporter.times.end() && bare->second > 0) {
        std::printf("downlink path (zlib frames) / bare uncompress of the same bodies: %.2f\n",
                    zl->second / bare->second);
    }
    benchmark::Shutdown();
    return 0;
}
