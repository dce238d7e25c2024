// Writer of the binary map files "full/map/<name>.dat" and their tile images, for tests, fuzz
// seeds and benchmarks. It has its own big-endian codec and shares no code with the client.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mapdata {

using Bytes = std::vector<uint8_t>;

// Map coordinates: origin at the top-left, y down.
struct Point {
    int16_t x = 0;
    int16_t y = 0;
};

struct Polygon {
    uint8_t lead = 0;  // the byte before the point count
    std::vector<Point> points;
};

struct Link {
    int16_t a = 0;
    int16_t b = 0;
    int16_t length = 0;
};

struct Teleporter {
    Point at;
    std::string targetMap;
    std::string showName;
    Point target;
};

struct StallArea {
    std::string name;
    std::vector<Point> points;
};

struct LandObject {
    int16_t number = 0;
    int8_t group = 0;
    Point at;
};

// A cell of the first grid plane other than the free value 0x7F.
struct Cell {
    int column = 0;
    int row = 0;
    uint8_t value = 0;
};

struct MapPlan {
    Bytes header;
    std::string showName = "Sample";
    int8_t reservedByte = 0;
    bool allowBattle = true;
    bool allowFly = false;
    int8_t cellWidth = 32;
    int8_t cellHeight = 32;
    int16_t columns = 33;  // map width = cell width x (columns - 1)
    int16_t rows = 25;
    std::string stallTax = "5%";
    std::vector<Polygon> polygons;
    std::vector<Point> waypoints;
    std::vector<Link> links;
    std::vector<Teleporter> teleporters;
    std::vector<StallArea> stallAreas;
    uint8_t skippedPairs = 0;  // section 13
    std::vector<Cell> cells;
    // Fills the second and third planes, which the client must read and drop.
    uint8_t otherPlanes = 0x00;
    std::vector<LandObject> ornaments;
    std::vector<LandObject> buildings;
    Bytes trailing;
    // Counts written instead of the real ones, for corrupt files.
    std::optional<int16_t> polygonCount;
    std::optional<int16_t> waypointCount;
};

Bytes mapFile(const MapPlan& plan);

// A 1024 x 768 map: a frame-shaped border polygon 100 pixels wide, a square obstacle in the
// middle (412..612 x 284..484), eight waypoints round it linked in a ring with lengths of at
// least the straight distance, one teleporter to "mapB", one stall area, a few marked cells, two
// ornaments and one building.
MapPlan sampleMap();

// A 256 x 256 baseline JPEG of one colour.
Bytes tileJpeg(uint8_t shade, int side = 256);
// A baseline JPEG of the given RGB pixels (width x height x 3 bytes, top row first).
Bytes rgbJpeg(int width, int height, const std::vector<uint8_t>& pixels);

bool writeFile(const std::string& path, const Bytes& bytes);

}  // namespace mapdata
