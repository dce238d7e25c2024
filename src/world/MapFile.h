// The binary map file "full/map/<name>.dat": everything a map layer builds from it, read in one
// pass. The files arrive in downloaded archives, so every count and length is checked against
// what is left before anything is allocated; a bad file gives an error text and no data.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CCGeometry.h"

class GFileReader;

// A floor object or building: object number, group and its place on the layer.
struct sLandObject {
    int16_t number = 0;
    int8_t group = 0;
    float x = 0;
    float y = 0;
};

// A waypoint link as the file gives it; entered into both waypoints by the layer.
struct MapLink {
    int16_t a = 0;
    int16_t b = 0;
    int16_t length = 0;
};

struct MapTeleporterRecord {
    cocos2d::CCPoint position;       // layer coordinates
    std::string targetMap;
    std::string showName;
    cocos2d::CCPoint targetPosition;  // map coordinates on the target map
};

using MapPolygon = std::vector<cocos2d::CCPoint>;

struct MapFileData {
    std::string showName;
    int8_t reservedByte = -1;
    bool allowBattle = false;
    bool allowFly = false;
    int32_t mapWidth = 0;
    int32_t mapHeight = 0;
    std::string stallTax;
    std::vector<MapPolygon> polygons;      // layer coordinates; never an empty polygon
    std::vector<cocos2d::CCPoint> waypoints;  // layer coordinates, index = position
    std::vector<MapLink> links;            // both ends below the waypoint count
    std::vector<MapTeleporterRecord> teleporters;
    std::vector<cocos2d::CCPoint> stallArea;  // map coordinates, all areas in one list
    std::vector<std::string> stallAreaNames;
    std::vector<int32_t> markedCells;      // ascending, no repeats
    std::vector<sLandObject> ornaments;
    std::vector<sLandObject> buildings;
};

class MapFile {
public:
    // Side of a hide-grid cell, the only size the hide tests know.
    static constexpr int kHideCellSize = 32;
    // Larger maps are refused: tile and cell ids must stay well inside 32 bits.
    static constexpr int32_t kMaxMapSide = 1 << 16;

    // "full/map/" + file name + ".dat"; the arena map "qunxianlunjian" is read from its closed form.
    static std::string fileNameFor(const std::string& mapName);
    static std::string pathFor(const std::string& fileName);

    // Reads the whole file from the reader's offset. On failure returns false with the reason in
    // error and leaves out untouched.
    static bool parse(GFileReader& reader, MapFileData& out, std::string& error);
    static bool parse(const void* data, uint32_t length, MapFileData& out, std::string& error);

    // The two polygons a map without any of its own gets, for a map of width w and height h.
    static std::vector<MapPolygon> debugPolygons(float w, float h);
};
