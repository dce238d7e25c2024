// The map file reader: every section read back in order, coordinates converted where the file
// means layer space, and every count or length that does not fit refused without reading past
// the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "MapFileWriter.h"
#include "world/MapFile.h"

using cocos2d::CCPoint;

namespace {

bool parse(const mapdata::MapPlan& plan, MapFileData& out, std::string& error) {
    const mapdata::Bytes bytes = mapdata::mapFile(plan);
    return MapFile::parse(bytes.data(), uint32_t(bytes.size()), out, error);
}

void expectPoint(const CCPoint& p, float x, float y) {
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, y);
}

}  // namespace

TEST(MapFileTest, SampleReadsBackEverySection) {
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.header = {1, 2, 3};
    plan.reservedByte = 42;
    plan.allowFly = true;
    plan.skippedPairs = 3;
    plan.otherPlanes = 0x00;  // marked values in the dropped planes must not count
    plan.trailing = {9, 9, 9, 9};
    MapFileData m;
    std::string error;
    ASSERT_TRUE(parse(plan, m, error)) << error;

    EXPECT_EQ(m.showName, "Sample Plain");
    EXPECT_EQ(m.reservedByte, 42);
    EXPECT_TRUE(m.allowBattle);
    EXPECT_TRUE(m.allowFly);
    EXPECT_EQ(m.mapWidth, 1024);
    EXPECT_EQ(m.mapHeight, 768);
    EXPECT_EQ(m.stallTax, "5%");

    ASSERT_EQ(m.polygons.size(), 2u);
    ASSERT_EQ(m.polygons[1].size(), 4u);
    expectPoint(m.polygons[1][0], 412, 768 - 284);
    expectPoint(m.polygons[1][2], 612, 768 - 484);

    ASSERT_EQ(m.waypoints.size(), 8u);
    expectPoint(m.waypoints[0], 362, 768 - 234);
    expectPoint(m.waypoints[7], 362, 768 - 384);
    ASSERT_EQ(m.links.size(), 8u);
    EXPECT_EQ(m.links[7].a, 7);
    EXPECT_EQ(m.links[7].b, 0);
    EXPECT_EQ(m.links[7].length, 150);

    ASSERT_EQ(m.teleporters.size(), 1u);
    expectPoint(m.teleporters[0].position, 850, 768 - 384);
    EXPECT_EQ(m.teleporters[0].targetMap, "mapB");
    EXPECT_EQ(m.teleporters[0].showName, "To B");
    expectPoint(m.teleporters[0].targetPosition, 200, 300);  // stays in the target's map coordinates

    ASSERT_EQ(m.stallAreaNames, std::vector<std::string>{"market"});
    ASSERT_EQ(m.stallArea.size(), 3u);
    expectPoint(m.stallArea[2], 250, 200);  // left in map coordinates

    // Cells (column, row): 0x00, 0x80, 0x01 at (5..7, 4) and 0x7E at (5, 5) are marked; 0xFF at
    // (8, 4) is free like 0x7F. Ids are row x (1024 / 32 + 1) + column, ascending.
    EXPECT_EQ(m.markedCells, (std::vector<int32_t>{4 * 33 + 5, 4 * 33 + 6, 4 * 33 + 7, 5 * 33 + 5}));

    ASSERT_EQ(m.ornaments.size(), 2u);
    EXPECT_EQ(m.ornaments[1].number, 4);
    EXPECT_EQ(m.ornaments[1].group, 1);
    EXPECT_FLOAT_EQ(m.ornaments[1].x, 800);
    EXPECT_FLOAT_EQ(m.ornaments[1].y, 768 - 120);
    ASSERT_EQ(m.buildings.size(), 1u);
    EXPECT_EQ(m.buildings[0].group, 2);
    EXPECT_FLOAT_EQ(m.buildings[0].y, 768 - 600);
}

TEST(MapFileTest, FileWithNothingInItLoads) {
    mapdata::MapPlan plan;
    plan.columns = 9;
    plan.rows = 5;
    plan.stallTax.clear();
    plan.showName.clear();
    MapFileData m;
    std::string error;
    ASSERT_TRUE(parse(plan, m, error)) << error;
    EXPECT_EQ(m.mapWidth, 256);
    EXPECT_EQ(m.mapHeight, 128);
    EXPECT_TRUE(m.polygons.empty());
    EXPECT_TRUE(m.waypoints.empty());
    EXPECT_TRUE(m.teleporters.empty());
    EXPECT_TRUE(m.stallArea.empty());
    EXPECT_TRUE(m.markedCells.empty());
    EXPECT_TRUE(m.ornaments.empty());
    EXPECT_TRUE(m.buildings.empty());
}

TEST(MapFileTest, EveryTruncationIsRefused) {
    const mapdata::Bytes full = mapdata::mapFile(mapdata::sampleMap());
    MapFileData m;
    std::string error;
    ASSERT_TRUE(MapFile::parse(full.data(), uint32_t(full.size()), m, error));
    for (size_t length = 0; length < full.size(); ++length) {
        MapFileData cut;
        cut.showName = "untouched";
        std::string why;
        // A copy of exactly the prefix, so ASan sees any read past it.
        std::vector<uint8_t> prefix(full.begin(), full.begin() + std::ptrdiff_t(length));
        EXPECT_FALSE(MapFile::parse(prefix.data(), uint32_t(prefix.size()), cut, why)) << length;
        EXPECT_FALSE(why.empty()) << length;
        EXPECT_EQ(cut.showName, "untouched") << length;
    }
}

TEST(MapFileTest, BadCountsAndSizesAreRefused) {
    struct Case {
        const char* name;
        std::function<void(mapdata::MapPlan&)> change;
    };
    const Case cases[] = {
        {"negative polygon count", [](mapdata::MapPlan& s) { s.polygonCount = -1; }},
        {"polygon count past the end", [](mapdata::MapPlan& s) { s.polygonCount = 30000; }},
        {"negative waypoint count", [](mapdata::MapPlan& s) { s.waypointCount = -5; }},
        {"waypoint count past the end", [](mapdata::MapPlan& s) { s.waypointCount = 32000; }},
        {"zero cell width", [](mapdata::MapPlan& s) { s.cellWidth = 0; }},
        {"negative cell height", [](mapdata::MapPlan& s) { s.cellHeight = -32; }},
        {"one grid column", [](mapdata::MapPlan& s) { s.columns = 1; }},
        {"negative grid rows", [](mapdata::MapPlan& s) { s.rows = -3; }},
        {"map wider than allowed", [](mapdata::MapPlan& s) { s.cellWidth = 127, s.columns = 32767; }},
    };
    for (const Case& c : cases) {
        mapdata::MapPlan plan = mapdata::sampleMap();
        c.change(plan);
        MapFileData m;
        std::string error;
        EXPECT_FALSE(parse(plan, m, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(MapFileTest, LinksToMissingWaypointsAndEmptyPolygonsAreDropped) {
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.links.push_back({2, 8, 10});    // past the last waypoint
    plan.links.push_back({-1, 3, 10});
    plan.links.push_back({1, 3, -4});    // a negative length would make costs run backwards
    plan.polygons.insert(plan.polygons.begin() + 1, mapdata::Polygon{});
    MapFileData m;
    std::string error;
    ASSERT_TRUE(parse(plan, m, error)) << error;
    EXPECT_EQ(m.links.size(), 8u);
    ASSERT_EQ(m.polygons.size(), 2u);
    EXPECT_EQ(m.polygons[1].size(), 4u);
}

TEST(MapFileTest, NarrowCellsKeepTheMarkedListSorted) {
    // With 8-pixel cells the id stride (width / 32 + 1) is shorter than a row of the grid, so
    // neighbouring rows give overlapping ids; the list must still suit a binary search.
    mapdata::MapPlan plan;
    plan.cellWidth = 8;
    plan.columns = 65;  // 512 px: stride 17
    plan.rows = 4;
    plan.cells = {{40, 0, 0}, {5, 1, 0}, {30, 1, 0}, {6, 2, 0}};  // ids 40, 22, 47, 40
    MapFileData m;
    std::string error;
    ASSERT_TRUE(parse(plan, m, error)) << error;
    EXPECT_TRUE(std::is_sorted(m.markedCells.begin(), m.markedCells.end()));
    EXPECT_EQ(m.markedCells, (std::vector<int32_t>{22, 40, 47}));
}

TEST(MapFileTest, FileNamesAndDebugPolygons) {
    EXPECT_EQ(MapFile::fileNameFor("qunxianlunjian"), "qunxianlunjian_close");
    EXPECT_EQ(MapFile::fileNameFor("xinshoucun"), "xinshoucun");
    EXPECT_EQ(MapFile::pathFor("a_1"), "full/map/a_1.dat");

    const std::vector<MapPolygon> debug = MapFile::debugPolygons(1000, 800);
    ASSERT_EQ(debug.size(), 2u);
    ASSERT_EQ(debug[0].size(), 12u);
    expectPoint(debug[0][0], 0, 200);
    expectPoint(debug[0][3], 1000, 800);
    expectPoint(debug[0][7], 100, 700);
    expectPoint(debug[0][8], 800, 700);
    expectPoint(debug[0][9], 800, 100);
    expectPoint(debug[0][11], 100, 200);
    ASSERT_EQ(debug[1].size(), 4u);
    expectPoint(debug[1][2], 100, 300);
}
