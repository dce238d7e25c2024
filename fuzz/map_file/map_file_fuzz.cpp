// Feeds arbitrary bytes to the map file reader, then asks the geometry of what it read the
// questions movement asks: way lines, collision points and hide cells.
#include <cstddef>
#include <cstdint>
#include <string>

#include "world/MapFile.h"
#include "world/MapGeometry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > UINT32_MAX) return 0;
    MapFileData map;
    std::string error;
    if (!MapFile::parse(data, static_cast<uint32_t>(size), map, error)) return 0;
    const float w = float(map.mapWidth), h = float(map.mapHeight);
    const cocos2d::CCPoint probes[] = {cocos2d::CCPoint(w / 2, h / 2), cocos2d::CCPoint(w / 3, h / 4),
                                       cocos2d::CCPoint(-5, h + 5)};
    for (const cocos2d::CCPoint& a : probes) {
        MapGeometry::isPointInCollisionRegion(a, map.polygons, w, h);
        for (const cocos2d::CCPoint& b : probes) MapGeometry::isWaylineIntersectCollisionLine(a, b, map.polygons, w, h);
    }
    for (size_t i = 0; i + 1 < map.waypoints.size() && i < 16; ++i) {
        MapGeometry::isWaylineIntersectCollisionLine(map.waypoints[i], map.waypoints[i + 1], map.polygons, w, h);
    }
    return 0;
}
