// The whole downlink of a play session: frame head, inflate, split, and every message decoded
// into its record by the game's decoders, against bare zlib uncompress of the same bodies.
// Two streams, built with the scripted server's codec: what a busy field sends (walks of roles
// and monsters, field changes, damage numbers and monsters coming into view, in frames of one
// server tick each), and the arrival on a crowded map (20-60 monsters coming into view a frame). The setup decodes every message once and refuses the stream unless
// each is read to its last byte. Each iteration runs both over the whole stream, one after
// the other; cost_ratio is the downlink's time over uncompress's (target at most 1.25).
#include <benchmark/benchmark.h>

#include <chrono>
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
#include "net/messages/PresenceMessages.h"

namespace {

// Takes each decoded record and drops it, as a handler that is done with it.
class DecodingHandler : public EmptyMessageHandler {
public:
    void handle_AROUND_CHANGE_REQ(AroundChange& change) override { records += change.monsters.size() + change.traces.size(); }
    void handle_NPC_CHANGE_REQ(std::vector<int32_t>& hide, std::vector<int32_t>& show) override { records += hide.size() + show.size(); }
    void handle_FLOAT_NUMBER_NOTIFY_REQ(int8_t, int32_t, int32_t number, int8_t) override { records += size_t(number & 1); }
    void handle_DESTINE_TIME_CHANGED_REQ(int8_t, int32_t, int64_t) override { ++records; }
    void handle_AROUND_FIELD_CHANGE_REQ(std::vector<std::unique_ptr<FieldChangeEvent>>& events) override { records += events.size(); }
    void handle_MOVETRACE_NOTIFY_REQ(MoveTrace4Client& trace) override { records += trace.xs.size(); }
    size_t records = 0;
};

struct Frame {
    uint8_t flag;
    std::vector<char> body;
    uint32_t rawLength;
    int messages;
};

using wire::Bytes;

void put8(Bytes& b, int v) { wire::put8(b, uint8_t(v)); }

void path(Bytes& b, std::mt19937& rng) {
    const int points = 2 + int(rng() % 6);
    wire::put32(b, uint32_t(points - 1));
    for (int i = 0; i + 1 < points; ++i) wire::put16(b, uint16_t(60 + rng() % 400));
    for (int axis = 0; axis < 2; ++axis) {
        wire::put32(b, uint32_t(points));
        for (int i = 0; i < points; ++i) wire::put16(b, uint16_t(200 + rng() % 6000));
    }
}

Bytes moveTrace(std::mt19937& rng) {
    Bytes b;
    put8(b, 1 + int(rng() % 2));
    wire::put32(b, 10000 + rng() % 500);
    wire::put64(b, 1700000000000ull + rng() % 100000);
    wire::put64(b, 1700000002000ull + rng() % 100000);
    path(b, rng);
    return b;
}

Bytes floatNumber(std::mt19937& rng) {
    Bytes b;
    put8(b, 2);
    wire::put32(b, 20000 + rng() % 300);
    wire::put32(b, rng() % 5000);
    put8(b, int(rng() % 4));
    return b;
}

Bytes destineTime(std::mt19937& rng) {
    Bytes b;
    put8(b, 1);
    wire::put32(b, 10000 + rng() % 500);
    wire::put64(b, 1700000003000ull + rng() % 100000);
    return b;
}

Bytes fieldChanges(std::mt19937& rng) {
    Bytes b;
    const int n = 1 + int(rng() % 6);
    wire::put32(b, uint32_t(n));
    for (int i = 0; i < n; ++i) {
        put8(b, 1 + int(rng() % 2));
        wire::put32(b, 10000 + rng() % 500);
        put8(b, int(rng() % 60));
        put8(b, 0);
        wire::put32(b, 4);
        wire::put32(b, rng() % 100000);
    }
    return b;
}

void monster(Bytes& b, std::mt19937& rng) {
    wire::put32(b, 20000 + rng() % 300);
    wire::putString(b, "monster_" + std::to_string(rng() % 40));
    put8(b, int(rng() % 3));
    put8(b, int(rng() % 4));
    put8(b, 0);
    wire::put16(b, uint16_t(1 + rng() % 80));
    put8(b, 0);
    wire::put32(b, 0);
    put8(b, 128);
    put8(b, 0);
    for (int i = 0; i < 3; ++i) put8(b, 0);
    wire::put32(b, 500 + rng() % 5000);
    wire::put32(b, 6000);
    wire::put32(b, 200 + rng() % 6000);
    wire::put32(b, 200 + rng() % 6000);
    put8(b, int(rng() % 8));
    for (int i = 0; i < 6; ++i) put8(b, 0);
    wire::put32(b, 0);
    wire::putString(b, rng() % 4 == 0 ? "player_" + std::to_string(rng() % 50) : std::string());
}

Bytes aroundChange(std::mt19937& rng) {
    Bytes b;
    wire::put32(b, 0);  // players
    const int monsters = int(rng() % 6);
    wire::put32(b, uint32_t(monsters));
    for (int i = 0; i < monsters; ++i) monster(b, rng);
    for (int i = 0; i < 4; ++i) wire::put32(b, 0);  // summoned, souls, summoned entities, dart cars
    const int left = int(rng() % 3);
    wire::put32(b, 0);
    wire::put32(b, uint32_t(left));
    for (int i = 0; i < left; ++i) wire::put32(b, 20000 + rng() % 300);
    wire::put32(b, 0);
    const int traces = int(rng() % 4);
    wire::put32(b, uint32_t(traces));
    for (int i = 0; i < traces; ++i) {
        put8(b, 2);
        wire::put32(b, 20000 + rng() % 300);
        wire::put64(b, 1700000002000ull + rng() % 100000);
        path(b, rng);
    }
    return b;
}

Bytes npcChange(std::mt19937& rng) {
    Bytes b;
    for (int list = 0; list < 2; ++list) {
        const int n = int(rng() % 3);
        wire::put32(b, uint32_t(n));
        for (int i = 0; i < n; ++i) wire::put32(b, 300 + rng() % 50);
    }
    return b;
}

Bytes crowdArrival(std::mt19937& rng) {
    Bytes b;
    wire::put32(b, 0);  // players
    const int monsters = 20 + int(rng() % 41);
    wire::put32(b, uint32_t(monsters));
    for (int i = 0; i < monsters; ++i) monster(b, rng);
    for (int i = 0; i < 7; ++i) wire::put32(b, 0);  // summoned .. dart cars, left lists
    wire::put32(b, 0);  // traces
    return b;
}

Frame frameOf(const Bytes& block, int count) {
    const Bytes frame = wire::zlibFrame(block);
    return {frame[0], std::vector<char>(frame.begin() + 5, frame.end()), uint32_t(block.size()), count};
}

// A tick of a busy field: mostly walks and numbers, now and then monsters coming into view.
std::vector<Frame> playStream() {
    std::mt19937 rng(2024);
    std::vector<Frame> frames;
    int seq = 0;
    for (int f = 0; f < 200; ++f) {
        Bytes block;
        const int count = 4 + int(rng() % 36);
        for (int m = 0; m < count; ++m) {
            const uint32_t pick = rng() % 100;
            if (pick < 40) wire::putBytes(block, wire::message(0x29, seq++, moveTrace(rng)));
            else if (pick < 62) wire::putBytes(block, wire::message(0x26, seq++, floatNumber(rng)));
            else if (pick < 80) wire::putBytes(block, wire::message(0x28, seq++, fieldChanges(rng)));
            else if (pick < 88) wire::putBytes(block, wire::message(0x27, seq++, destineTime(rng)));
            else if (pick < 97) wire::putBytes(block, wire::message(0x20, seq++, aroundChange(rng)));
            else wire::putBytes(block, wire::message(0x25, seq++, npcChange(rng)));
        }
        frames.push_back(frameOf(block, count));
    }
    return frames;
}

// Arriving on a crowded map: each frame brings 20-60 monsters into view, with a few walks and
// numbers beside them.
std::vector<Frame> arrivalStream() {
    std::mt19937 rng(77);
    std::vector<Frame> frames;
    int seq = 0;
    for (int f = 0; f < 120; ++f) {
        Bytes block;
        wire::putBytes(block, wire::message(0x20, seq++, crowdArrival(rng)));
        const int others = int(rng() % 6);
        for (int m = 0; m < others; ++m) {
            if (m % 2 == 0) wire::putBytes(block, wire::message(0x29, seq++, moveTrace(rng)));
            else wire::putBytes(block, wire::message(0x26, seq++, floatNumber(rng)));
        }
        frames.push_back(frameOf(block, others + 1));
    }
    return frames;
}

void BM_Downlink(benchmark::State& state) {
    const std::vector<Frame> frames = state.range(0) == 0 ? playStream() : arrivalStream();
    std::unique_ptr<char[]> inflate(new char[downlink::kMaxRawLength]);
    DecodingHandler handler;
    // Every message decoded, each to its last byte.
    size_t messages = 0, wireBytes = 0;
    for (const Frame& f : frames) {
        std::vector<char> body = f.body;
        size_t seen = 0;
        bool whole = true;
        const downlink::FrameError e =
            downlink::decodeBody(f.flag, body.data(), uint32_t(body.size()), [&](Message* raw) {
                std::unique_ptr<Message> m(raw);
                GameMessageFactory::handleMessage(m.get(), &handler);
                whole = whole && m->getBuffer().good() && m->getBuffer().remaining() == 0;
                ++seen;
            });
        if (e != downlink::FrameError::None || !whole || seen != size_t(f.messages)) {
            state.SkipWithError("the stream does not decode whole");
            return;
        }
        messages += seen;
        wireBytes += f.body.size();
    }
    using Clock = std::chrono::steady_clock;
    double downlinkS = 0, bareS = 0;
    std::vector<char> body;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const Frame& f : frames) {
            body = f.body;
            downlink::decodeBody(f.flag, body.data(), uint32_t(body.size()), [&](Message* raw) {
                std::unique_ptr<Message> m(raw);
                GameMessageFactory::handleMessage(m.get(), &handler);
            });
        }
        const auto t1 = Clock::now();
        benchbare::uncompressBodies(frames, body, inflate.get());
        benchmark::DoNotOptimize(inflate.get());
        const auto t2 = Clock::now();
        downlinkS += std::chrono::duration<double>(t1 - t0).count();
        bareS += std::chrono::duration<double>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(handler.records);
    const double n = double(state.iterations());
    state.counters["downlink_us"] = downlinkS / n * 1e6;
    state.counters["uncompress_us"] = bareS / n * 1e6;
    state.counters["cost_ratio"] = bareS > 0 ? downlinkS / bareS : 0;
    state.counters["messages"] = double(messages);
    state.counters["wire_KiB"] = double(wireBytes) / 1024.0;
    state.SetLabel(state.range(0) == 0 ? "play" : "crowded_arrival");
}
// 0: the play stream, 1: the crowded arrival.
BENCHMARK(BM_Downlink)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
