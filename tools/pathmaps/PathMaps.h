// Maps for the path search, shaped like the game's large maps: a side x side grid of waypoints
// 200 pixels apart, as a braided maze of thin walls, an open field with scattered rocks, or
// long walls with a gap at alternating ends, or a serpentine of a few bare walls with one-cell
// gaps at alternating ends; and blocked walks across them. Shared by the path
// tests and the path benchmark.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "MapFileWriter.h"
#include "core/CCGeometry.h"

class GMapLayer;

namespace pathmaps {

enum class Kind { Maze, Sparse, LongWalls, Serpentine };

const char* kindName(Kind kind);

mapdata::MapPlan plan(Kind kind, int side, uint32_t seed);

// A retained layer holding the plan's polygons and waypoints as the map file gives them; the
// caller releases it.
GMapLayer* layerOf(const mapdata::MapPlan& plan);

using Query = std::pair<cocos2d::CCPoint, cocos2d::CCPoint>;

// count walks between points near random waypoints (in layer coordinates) whose straight line
// is blocked.
std::vector<Query> blockedQueries(GMapLayer* layer, int count, uint32_t seed);

}  // namespace pathmaps
