// The map's hot paths: reading a large map file, the straight way-line test, and a waypoint
// search across a maze of obstacles.
#include <benchmark/benchmark.h>

#include "MapFileWriter.h"
#include "world/GMapLayer.h"
#include "world/GPathFinder.h"
#include "world/MapFile.h"
#include "world/MapGeometry.h"

namespace {

// A side x side grid of waypoints 200 pixels apart with a 60-pixel square obstacle in every
// third cell, over a map of (side + 1) x 200 pixels.
mapdata::MapPlan maze(int side) {
    mapdata::MapPlan m;
    const int size = (side + 1) * 200;
    m.columns = int16_t(size / 32 + 1);
    m.rows = m.columns;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const int16_t x = int16_t(200 + column * 200), y = int16_t(200 + row * 200);
            m.waypoints.push_back({x, y});
            const int16_t index = int16_t(row * side + column);
            if (column + 1 < side) m.links.push_back({index, int16_t(index + 1), 200});
            if (row + 1 < side) m.links.push_back({index, int16_t(index + side), 200});
            if ((row * 7 + column * 3) % 3 == 0 && row + 1 < side && column + 1 < side) {
                const int16_t cx = int16_t(x + 70), cy = int16_t(y + 70);
                m.polygons.push_back({0, {{cx, cy}, {int16_t(cx + 60), cy}, {int16_t(cx + 60), int16_t(cy + 60)},
                                          {cx, int16_t(cy + 60)}}});
            }
        }
    }
    return m;
}

void BM_ParseMapFile(benchmark::State& state) {
    const mapdata::Bytes file = mapdata::mapFile(maze(int(state.range(0))));
    for (auto _ : state) {
        MapFileData data;
        std::string error;
        benchmark::DoNotOptimize(MapFile::parse(file.data(), uint32_t(file.size()), data, error));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
}
BENCHMARK(BM_ParseMapFile)->Arg(10)->Arg(40);

struct MazeMap {
    explicit MazeMap(int side) {
        MapFileData data;
        std::string error;
        const mapdata::Bytes file = mapdata::mapFile(maze(side));
        MapFile::parse(file.data(), uint32_t(file.size()), data, error);
        layer = GMapLayer::create();
        layer->retain();
        layer->setMapWidth(data.mapWidth);
        layer->setMapHeight(data.mapHeight);
        layer->setPolygons(data.polygons);
        std::vector<Navigator> navigators;
        for (size_t i = 0; i < data.waypoints.size(); ++i) navigators.emplace_back(int32_t(i), data.waypoints[i]);
        for (const MapLink& link : data.links) {
            navigators[size_t(link.a)].setNeighborPoint(link.b, link.length);
            navigators[size_t(link.b)].setNeighborPoint(link.a, link.length);
        }
        layer->setNavigators(navigators);
        far = cocos2d::CCPoint(float(data.mapWidth - 150), float(data.mapHeight - 150));
    }
    ~MazeMap() { layer->release(); }
    GMapLayer* layer = nullptr;
    cocos2d::CCPoint near{150, 150};
    cocos2d::CCPoint far;
};

void BM_WaylineTest(benchmark::State& state) {
    MazeMap map(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(map.layer->isWaylineIntersectCollisionLine(map.near, map.far));
    state.counters["edges"] = double(map.layer->getPolygons().size() * 4);
}
BENCHMARK(BM_WaylineTest)->Arg(10)->Arg(40);

void BM_FindPathAcrossMaze(benchmark::State& state) {
    MazeMap map(int(state.range(0)));
    GPathFinder finder;
    size_t length = 0;
    for (auto _ : state) {
        std::vector<cocos2d::CCPoint> path = finder.findNavigatorPath(map.layer, map.near, map.far);
        length = path.size();
        benchmark::DoNotOptimize(path);
    }
    state.counters["points"] = double(length);
}
BENCHMARK(BM_FindPathAcrossMaze)->Arg(6)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
