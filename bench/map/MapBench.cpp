// The map's hot paths: reading a large map file, one way-line test across a map, and the path
// search on maps of 5,041 waypoints, set beside the plain search (open list scanned for its
// minimum, every line tested against every edge) in the same run.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "ThreadClock.h"
#include "MapFileWriter.h"
#include "PathMaps.h"
#include "world/GMapLayer.h"
#include "world/GPathFinder.h"
#include "world/MapFile.h"
#include "world/MapGeometry.h"

namespace {

// Times map parsing, a single line test and the path search on generated maps, with the benchmark
// argument choosing the map kind. All three pass the same side and the same last argument to the
// plan, so equal arguments mean maps built from equal plans. The line test and the path search
// also time a plain counterpart by hand outside the state loop and report it as counters. The path
// search compares both walks for every query before timing starts, and a difference ends the run
// with an error.
constexpr int kSide = 71;  // 5,041 waypoints
constexpr int kQueries = 60;

// A bare cast with no range check: the registrations pass 0 to 3, so those must stay valid kinds.
pathmaps::Kind kindOf(const benchmark::State& state) { return pathmaps::Kind(state.range(0)); }

void BM_ParseMapFile(benchmark::State& state) {
    const mapdata::Bytes file = mapdata::mapFile(pathmaps::plan(kindOf(state), kSide, 1));
    for (auto _ : state) {
        // A new result and error string on each pass keep one parse from building on the last;
        // their construction and destruction are part of the time.
        MapFileData data;
        std::string error;
        benchmark::DoNotOptimize(MapFile::parse(file.data(), uint32_t(file.size()), data, error));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
    state.SetLabel(pathmaps::kindName(kindOf(state)));
}
BENCHMARK(BM_ParseMapFile)->DenseRange(0, 3);

// Corner to corner, through the edge index and through every edge.
void BM_WaylineAcrossMap(benchmark::State& state) {
    GMapLayer* layer = pathmaps::layerOf(pathmaps::plan(kindOf(state), kSide, 1));
    const cocos2d::CCPoint near(150, 150), far(float(layer->getMapWidth() - 150), float(layer->getMapHeight() - 170));
    for (auto _ : state) benchmark::DoNotOptimize(layer->isWaylineIntersectCollisionLine(near, far));
    const auto t0 = std::chrono::steady_clock::now();
    constexpr int kPlainRuns = 200;
    // Runs after the state loop, so it does not add to the benchmark's own time. The mean is taken
    // over 200 runs: 1,000 us in total would be reported as 5 us.
    for (int i = 0; i < kPlainRuns; ++i) {
        benchmark::DoNotOptimize(MapGeometry::isWaylineIntersectCollisionLine(
            near, far, layer->getPolygons(), float(layer->getMapWidth()), float(layer->getMapHeight())));
    }
    const double plainUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() /
                           kPlainRuns;
    size_t edges = 0;
    for (const MapPolygon& polygon : layer->getPolygons()) edges += polygon.size();
    state.counters["edges"] = double(edges);
    state.counters["every_edge_us"] = plainUs;
    state.SetLabel(pathmaps::kindName(kindOf(state)));
    // The benchmark owns the layer it got from layerOf and must release it on every way out.
    layer->release();
}
BENCHMARK(BM_WaylineAcrossMap)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

using benchclock::threadCpuMs;

// Nearest-rank percentile. The vector is taken by value so that sorting leaves the caller's
// samples in order, and it must not be empty. With 60 samples, p = 0.99 gives 0.99 * 59 + 0.5 =
// 58.91, so index 58, the second largest.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[at];
}

// One iteration walks all 60 queries with the client's search. The plain search runs the same
// queries once per run beside it; its walks must equal the client's, point for point.
void BM_PathSearch(benchmark::State& state) {
    GMapLayer* layer = pathmaps::layerOf(pathmaps::plan(kindOf(state), kSide, 1));
    const std::vector<pathmaps::Query> queries = pathmaps::blockedQueries(layer, kQueries, 7);
    GPathFinder finder;
    std::vector<double> plainMs;
    size_t points = 0, found = 0;
    for (const pathmaps::Query& q : queries) {
        // Thread CPU time leaves out the spells when the thread is not scheduled, which matters
        // for samples taken only once per query.
        const double c0 = threadCpuMs();
        const std::vector<cocos2d::CCPoint> plain = GPathFinder::findNavigatorPathByListScan(layer, q.first, q.second);
        plainMs.push_back(threadCpuMs() - c0);
        const std::vector<cocos2d::CCPoint> fast = finder.findNavigatorPath(layer, q.first, q.second);
        // The sizes must be compared first: this form of std::equal reads as many points from the
        // plain walk as the fast one has. Coordinates must match exactly, with no tolerance.
        if (fast.size() != plain.size() || !std::equal(fast.begin(), fast.end(), plain.begin(), [](auto& a, auto& b) {
                return a.x == b.x && a.y == b.y;
            })) {
            state.SkipWithError("the search's walk differs from the plain search's");
            layer->release();
            return;
        }
        points += plain.size();
        // An empty walk means no way was found; two empty walks count as equal.
        found += plain.empty() ? 0 : 1;
    }
    std::vector<double> fastMs, fastWallMs;
    for (auto _ : state) {
        for (const pathmaps::Query& q : queries) {
            // The wall clock is read inside the CPU interval, so the CPU sample also carries the
            // clock reads and one push_back. Samples from all iterations gather in the same
            // vectors, 60 more per pass.
            const double c0 = threadCpuMs();
            const auto t0 = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(finder.findNavigatorPath(layer, q.first, q.second));
            fastWallMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            fastMs.push_back(threadCpuMs() - c0);
        }
    }
    double fastSum = 0, plainSum = 0;
    for (double v : fastMs) fastSum += v;
    for (double v : plainMs) plainSum += v;
    // The two means rest on different sample counts, one pass for the plain search and every
    // iteration for the client's. Means of 3 ms and 0.5 ms give a speedup of 6.
    const double fastMean = fastSum / double(fastMs.size()), plainMean = plainSum / double(plainMs.size());
    state.counters["p50_ms"] = percentile(fastMs, 0.50);
    state.counters["p99_ms"] = percentile(fastMs, 0.99);
    state.counters["p99_wall_ms"] = percentile(fastWallMs, 0.99);
    state.counters["plain_p50_ms"] = percentile(plainMs, 0.50);
    state.counters["plain_p99_ms"] = percentile(plainMs, 0.99);
    state.counters["speedup"] = plainMean / fastMean;
    state.counters["walks_found"] = double(found);
    // Divides by all queries, including those without a walk: 50 walks of 12 points over 60
    // queries give 10.
    state.counters["points_per_walk"] = double(points) / double(queries.size());
    state.SetLabel(pathmaps::kindName(kindOf(state)));
    layer->release();
}
BENCHMARK(BM_PathSearch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
