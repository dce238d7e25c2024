// The map layer over real map files: creation and registration, the fixed polygons, the arena
// reload, tile-id arithmetic (flipped maps and clamping included), the hide grid, the way-line
// test and the teleporter lookup.
#include <gtest/gtest.h>

#include "MapWorld.h"
#include "NpkWriter.h"
#include "core/CCArray.h"
#include "world/GTelepoter.h"
#include "world/LandObject.h"

using namespace cocos2d;
using maptest::MapWorld;

namespace {

mapdata::MapPlan bigMap() {
    // 2048 x 1536: 8 x 6 tiles.
    mapdata::MapPlan plan = mapdata::sampleMap();
    // The plan's counts are one more than the 32-pixel cells that span the map: (65 - 1) * 32 =
    // 2048 and (49 - 1) * 32 = 1536. Tiles of 256 pixels divide these into 8 and 6.
    plan.columns = 65;
    plan.rows = 49;
    return plan;
}

}  // namespace

class GMapLayerTest : public MapWorld {};

TEST_F(GMapLayerTest, CreatedLayerIsTheCurrentMapAndHiddenUntilItsTilesShow) {
    writeMap("plain", mapdata::sampleMap());
    GMapLayer* map = makeMap("plain");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(Global::Instance()->getMap(), map);
    EXPECT_FALSE(map->isVisible());
    EXPECT_TRUE(map->isTracking());
    EXPECT_EQ(map->getMapName(), "plain");
    EXPECT_EQ(map->getResName(), "plain");
    EXPECT_EQ(map->getShowName(), "Sample Plain");
    EXPECT_TRUE(map->getContentSize().equals(CCSize(1024, 768)));
    EXPECT_EQ(map->getTileColumns(), 4);
    EXPECT_EQ(map->getTileRows(), 3);
    EXPECT_EQ(map->getReservedByte(), 0);

    // Links are entered in both waypoints.
    std::vector<Navigator>& waypoints = map->getNavigators();
    ASSERT_EQ(waypoints.size(), 8u);
    EXPECT_EQ(waypoints[0].getNeighborId(), (std::vector<int16_t>{1, 7}));
    EXPECT_EQ(waypoints[0].getNeighborLen(), (std::vector<int16_t>{150, 150}));
    EXPECT_EQ(waypoints[3].getIndex(), 3);

    // The teleporter is a child at 15 minus its layer y, with its record.
    ASSERT_EQ(map->getTelepoters()->count(), 1u);
    auto* gate = dynamic_cast<GTelepoter*>(map->getTelepoters()->objectAtIndex(0));
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->getParent(), map);
    // Map files measure y from the top, layers from the bottom: file y 384 is layer y 768 - 384 =
    // 384, so z is 15 - 384 = -369. Gates lower on the screen thus get a higher z and draw in
    // front.
    EXPECT_EQ(gate->getZOrder(), 15 - (768 - 384));
    EXPECT_EQ(gate->getId(), 0);
    EXPECT_EQ(gate->getMapName(), "mapB");
    EXPECT_TRUE(gate->getTargetPos().equals(CCPoint(200, 300)));

    // Leaving the stage clears the current map.
    step();
    ASSERT_TRUE(map->isRunning());
    map->removeFromParentAndCleanup(true);
    EXPECT_EQ(Global::Instance()->getMap(), nullptr);
}

TEST_F(GMapLayerTest, MissingBadOrUnsafeMapsGiveNoLayer) {
    writeMap("plain", mapdata::sampleMap());
    GMapLayer* current = makeMap("plain");
    ASSERT_NE(current, nullptr);
    mapdata::Bytes cut = mapdata::mapFile(mapdata::sampleMap());
    cut.resize(cut.size() - 3);
    write("full/map/cut.dat", cut);
    // A complete map that "../../secret" would reach from full/map, so the refusal must come from
    // the name and not from the content.
    write("secret.dat", mapdata::mapFile(mapdata::sampleMap()));
    for (const char* name : {"nowhere", "cut", "../../secret", "a/b", ""}) {
        EXPECT_EQ(GMapLayer::create(name), nullptr) << name;
        EXPECT_EQ(Global::Instance()->getMap(), current) << name;
    }
}

TEST_F(GMapLayerTest, MapWithoutPolygonsGetsTheTwoFixedOnes) {
    mapdata::MapPlan plan = mapdata::sampleMap();
    plan.polygons.clear();
    writeMap("open", plan);
    GMapLayer* map = makeMap("open");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getPolygons(), MapFile::debugPolygons(1024, 768));
}

TEST_F(GMapLayerTest, ArenaReadsItsClosedFileAndReloadsTheOpenOne) {
    // No file has the bare name "qunxianlunjian", so the layer has to pick the _close file itself.
    // The open plan starts as a copy and then differs by its name, one polygon less, two more
    // gates and one ornament less, which are the figures checked after the reload.
    mapdata::MapPlan closed = mapdata::sampleMap();
    closed.showName = "closed";
    mapdata::MapPlan open = closed;
    open.showName = "open";
    open.polygons.pop_back();
    open.teleporters.push_back({{300, 300}, "mapC", "To C", {1, 2}});
    open.teleporters.push_back({{400, 300}, "mapD", "To D", {3, 4}});
    open.ornaments.pop_back();
    writeMap("qunxianlunjian_close", closed);
    writeMap("qunxianlunjian_open", open);
    GMapLayer* map = makeMap("qunxianlunjian");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getShowName(), "closed");
    map->startLoad(nullptr);
    ASSERT_NE(map->getFloorNode(), nullptr);
    EXPECT_EQ(map->getFloorNode()->getChildrenCount(), 2u);
    auto* oldGate = map->getTelepoters()->objectAtIndex(0);
    // The reload drops the map's reference, so the gate is held to let its parent be checked
    // afterwards.
    oldGate->retain();
    const unsigned childrenBefore = map->getChildrenCount();

    ASSERT_TRUE(map->reloadConfigs("qunxianlunjian_open"));
    EXPECT_EQ(map->getShowName(), "open");
    EXPECT_EQ(map->getPolygons().size(), 1u);
    EXPECT_EQ(map->getTelepoters()->count(), 3u);
    EXPECT_EQ(static_cast<CCNode*>(oldGate)->getParent(), nullptr);  // the old gates left the layer
    oldGate->release();
    EXPECT_EQ(map->getFloorNode()->getChildrenCount(), 1u);  // ornaments made again
    // The building stays; two gates more.
    EXPECT_EQ(map->getChildrenCount(), childrenBefore + 2);

    // A bad file leaves the map as it was.
    write("full/map/broken.dat", mapdata::Bytes{1, 2, 3});
    // A reload has to accept the whole file before it touches the map; clearing first would lose
    // the three gates on failure.
    EXPECT_FALSE(map->reloadConfigs("broken"));
    EXPECT_EQ(map->getShowName(), "open");
    EXPECT_EQ(map->getTelepoters()->count(), 3u);
    EXPECT_EQ(map->getNavigators().size(), 8u);
}

TEST_F(GMapLayerTest, FloorObjectsAndBuildingsArePlacedByLayerY) {
    writeMap("plain", mapdata::sampleMap());
    GMapLayer* map = makeMap("plain");
    ASSERT_NE(map, nullptr);
    write("map/plain/0.jpg", mapdata::tileJpeg(10));  // any; only placement matters here
    map->startLoad(nullptr);
    CCNode* floor = map->getFloorNode();
    ASSERT_NE(floor, nullptr);
    // The result, -767, is behind objects whose z is minus their layer y, as long as that y is
    // below 767.
    EXPECT_EQ(floor->getZOrder(), 1 - 768);
    ASSERT_EQ(floor->getChildrenCount(), 2u);
    CCObject* child = nullptr;
    CCARRAY_FOREACH(floor->getChildren(), child) {
        auto* ornament = dynamic_cast<LandObject*>(child);
        ASSERT_NE(ornament, nullptr);
        EXPECT_EQ(ornament->getAnimationId(), -1);  // no building table loaded
        EXPECT_EQ(ornament->getZOrder(), -int(ornament->getPosition().y));
    }
    // Children can be reordered by z, so the ornament at file y 650, layer y 118, is accepted at
    // either index.
    EXPECT_TRUE(dynamic_cast<CCNode*>(floor->getChildren()->objectAtIndex(0))->getPosition().equals(CCPoint(150, 768 - 650)) ||
                dynamic_cast<CCNode*>(floor->getChildren()->objectAtIndex(1))->getPosition().equals(CCPoint(150, 768 - 650)));
    int buildings = 0;
    CCARRAY_FOREACH(map->getChildren(), child) {
        if (auto* building = dynamic_cast<LandObject*>(child)) {
            ++buildings;
            EXPECT_EQ(building->getZOrder(), -(768 - 600));
        }
    }
    EXPECT_EQ(buildings, 1);
}

TEST_F(GMapLayerTest, TileIdArithmetic) {
    writeMap("big", bigMap());
    GMapLayer* map = makeMap("big");
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getTileColumns(), 8);
    ASSERT_EQ(map->getTileRows(), 6);

    struct Case {
        CCPoint at;
        bool flipped;
        int id;
    };
    // Ids count row by row from the top left, id = row * 8 + column, after the layer's y is turned
    // over. (300, 1236) is map y 300, so row 1, column 1 and id 9; flipped, the column is 7 - 1 =
    // 6 and the id 14. (2048, 1536) is pulled to (2038, 1526), which is column 7 of row 0.
    const Case cases[] = {
        {CCPoint(0, 1535), false, 0},       // top-left
        {CCPoint(300, 1536 - 300), false, 8 + 1},
        {CCPoint(2047, 0), false, 47},     // bottom-right
        {CCPoint(-500, 5000), false, 0},   // outside: the nearest edge tile
        {CCPoint(9000, -9000), false, 47},
        {CCPoint(2048, 1536), false, 7},   // at the size: size - 10
        {CCPoint(0, 1535), true, 7},       // flipped: columns count from the right
        {CCPoint(2047, 1535), true, 0},
        {CCPoint(300, 1536 - 300), true, 8 + 6},
    };
    for (const Case& c : cases) {
        map->setIsFlipped(c.flipped);
        EXPECT_EQ(map->imageIdAt(c.at), c.id) << c.at.x << "," << c.at.y << (c.flipped ? " flipped" : "");
    }

    map->setIsFlipped(false);
    EXPECT_EQ(map->rowOfId(19), 2);
    EXPECT_EQ(map->columOfId(19), 3);
    // Id 19 is placed by its lower left corner: x = 3 * 256 = 768 and y = 1536 - (2 + 1) * 256 =
    // 768. On the flipped map the tile covers x 1024 to 1280, and the position is its right edge,
    // 1280.
    EXPECT_TRUE(map->posOfId(19).equals(CCPoint(768, 1536 - 768)));
    map->setIsFlipped(true);
    EXPECT_TRUE(map->posOfId(19).equals(CCPoint(2048 - 768, 1536 - 768)));
    EXPECT_EQ(map->tilePathOf(19), "map/big/19");

    const int corners[4] = {9, 11, 25, 27};
    // The corners 9 and 27 span rows 1 to 3 and columns 1 to 3, and the block between them is
    // listed row by row.
    EXPECT_EQ(map->getIds(corners), (std::vector<int>{9, 10, 11, 17, 18, 19, 25, 26, 27}));
}

TEST_F(GMapLayerTest, ViewCornersFollowTheLayerAndSwapOnFlippedMaps) {
    writeMap("big", bigMap());
    GMapLayer* map = makeMap("big");
    ASSERT_NE(map, nullptr);
    // Layer at (-400, -300): the view rectangle spans layer x 350..1410, y 250..990, so map y
    // 546..1286: rows 2..5, columns 1..5.
    map->setPosition(CCPoint(-400, -300));
    int ids[4];
    map->getVertexIds(ids);
    EXPECT_EQ(ids[0], 2 * 8 + 1);
    EXPECT_EQ(ids[1], 2 * 8 + 5);
    EXPECT_EQ(ids[2], 5 * 8 + 1);
    EXPECT_EQ(ids[3], 5 * 8 + 5);

    // Flipped: map x 2048 - 1410 .. 2048 - 350 = 638..1698, columns 2..6; the top-left id is
    // the one under the view's right edge.
    map->setIsFlipped(true);
    // The ids keep the order top left, top right, bottom left, bottom right with the smaller
    // column first, which is the order getIds is given its corners in.
    map->getVertexIds(ids);
    EXPECT_EQ(ids[0], 2 * 8 + 2);
    EXPECT_EQ(ids[1], 2 * 8 + 6);
    EXPECT_EQ(ids[2], 5 * 8 + 2);
    EXPECT_EQ(ids[3], 5 * 8 + 6);
}

TEST_F(GMapLayerTest, HideGridCellsAndClamping) {
    writeMap("plain", mapdata::sampleMap());
    GMapLayer* map = makeMap("plain");
    ASSERT_NE(map, nullptr);
    struct Case {
        CCPoint at;
        int cell;
        bool hidden;
    };
    // Cell (column 5, row 4) is marked: map x 160..191, map y 128..159.
    const Case cases[] = {
        {CCPoint(170, 768 - 140), 4 * 33 + 5, true},
        {CCPoint(200, 768 - 140), 4 * 33 + 6, true},    // 0x80
        {CCPoint(260, 768 - 140), 4 * 33 + 8, false},   // 0xFF is free
        {CCPoint(170, 768 - 170), 5 * 33 + 5, true},    // 0x7E
        {CCPoint(10, 10), 23 * 33 + 0, false},          // free
        {CCPoint(-50, 900), 0, false},                  // clamped to the top-left cell
        {CCPoint(5000, -20), (758 / 32) * 33 + 1014 / 32, false},
    };
    // A grid row holds 33 cells, the plan's column count, so the index is row * 33 + column.
    // Points beyond the far edges are pulled 10 pixels inside: (5000, -20) becomes x 1014 and map
    // y 758, which is row 23, column 31 and cell 790.
    for (const Case& c : cases) {
        EXPECT_EQ(map->tileIdAt(c.at), c.cell) << c.at.x << "," << c.at.y;
        EXPECT_EQ(map->isHidedAt(c.at), c.hidden) << c.at.x << "," << c.at.y;
    }
}

TEST_F(GMapLayerTest, WaylineTest) {
    writeMap("plain", mapdata::sampleMap());
    GMapLayer* map = makeMap("plain");
    ASSERT_NE(map, nullptr);
    // Layer coordinates; the obstacle spans x 412..612, y 284..484.
    struct Case {
        const char* name;
        CCPoint from, to;
        bool blocked;
    };
    // Both edge rows start on the obstacle's side at x 612, and the point 10 pixels behind the
    // start tells them apart: walking right it is 602, inside the obstacle; walking left it is
    // 622, outside, so the edge blocks. A way without length has no direction and counts as free
    // even inside the obstacle.
    const Case cases[] = {
        {"through the obstacle", CCPoint(300, 384), CCPoint(700, 384), true},
        {"above the obstacle", CCPoint(300, 520), CCPoint(700, 520), false},
        {"into the border ring", CCPoint(500, 600), CCPoint(500, 700), true},
        {"obstacle behind the start", CCPoint(620, 384), CCPoint(800, 384), false},
        // Standing on the obstacle's right edge and walking away: the start extended 10 pixels
        // back lies inside the obstacle, so the edge under the feet does not block.
        {"leaving from an edge", CCPoint(612, 384), CCPoint(800, 384), false},
        // Walking into the obstacle from its edge: blocked.
        {"entering from an edge", CCPoint(612, 384), CCPoint(500, 384), true},
        {"no length", CCPoint(500, 384), CCPoint(500, 384), false},
    };
    for (const Case& c : cases) EXPECT_EQ(map->isWaylineIntersectCollisionLine(c.from, c.to), c.blocked) << c.name;
}

TEST_F(GMapLayerTest, CollisionRegion) {
    writeMap("plain", mapdata::sampleMap());
    GMapLayer* map = makeMap("plain");
    ASSERT_NE(map, nullptr);
    struct Case {
        CCPoint at;
        bool inside;
    };
    const Case cases[] = {
        {CCPoint(300, 300), false}, {CCPoint(500, 384), true},  // the obstacle
        {CCPoint(60, 500), true},                              // the border ring
        {CCPoint(30, 500), true},                              // the 40-pixel band
        {CCPoint(1000, 700), true}, {CCPoint(800, 600), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map->isPointInCollisionRegion(c.at), c.inside) << c.at.x << "," << c.at.y;
        // MoveManager answers from the current map, so it must agree with the layer here and give
        // false once that map is cleared below.
        EXPECT_EQ(MoveManager::isPointInCollisionRegion(c.at), c.inside) << c.at.x << "," << c.at.y;
    }
    Global::Instance()->setMap(nullptr);
    EXPECT_FALSE(MoveManager::isPointInCollisionRegion(CCPoint(500, 384)));
}

TEST_F(GMapLayerTest, TeleporterNearestToTheHero) {
    mapdata::MapPlan plan = mapdata::sampleMap();
    // A second gate to mapB at x 150; the other is at x 850 and the same height. From x 200 they
    // are 50 and 650 pixels away horizontally, from x 800 the reverse, so the hero's side decides.
    plan.teleporters.push_back({{150, 384}, "mapB", "To B west", {1, 1}});
    writeMap("plain", plan);
    GMapLayer* map = makeMap("plain");
    ASSERT_NE(map, nullptr);
    // An unknown destination gives the zero point; it is asked for before this case makes its
    // hero.
    EXPECT_TRUE(map->getPosOfTeleporter("mapZ").equals(CCPointZero));
    Hero* hero = Hero::makeInstance();
    hero->setPosition(CCPoint(200, 300));
    EXPECT_TRUE(map->getPosOfTeleporter("mapB").equals(CCPoint(150, 768 - 384)));
    hero->setPosition(CCPoint(800, 300));
    EXPECT_TRUE(map->getPosOfTeleporter("mapB").equals(CCPoint(850, 768 - 384)));
}

TEST_F(GMapLayerTest, JumpPositionCentresThePointInsideTheMap) {
    writeMap("big", bigMap());
    GMapLayer* map = makeMap("big");
    ASSERT_NE(map, nullptr);
    struct Case {
        CCPoint point;
        CCPoint layer;
    };
    const Case cases[] = {
        {CCPoint(1000, 700), CCPoint(480 - 1000, 320 - 740)},
        {CCPoint(10, 10), CCPoint(0, 0)},                        // kept at the map's corner
        {CCPoint(2040, 1530), CCPoint(960 - 2048, 640 - 1536)},  // and at the far one
    };
    // The point lands at window x 480 but 40 pixels below half the height: (1000, 700) gives
    // (-520, -420), so window y 280. Near the edges the layer is held between 0 and window minus
    // map, here -1088 and -896, so nothing outside the map comes into view.
    for (const Case& c : cases) {
        EXPECT_TRUE(map->layerPositionCentring(c.point).equals(c.layer)) << c.point.x << "," << c.point.y;
    }
    // A map smaller than the window sits in its middle.
    mapdata::MapPlan smallPlan;
    smallPlan.columns = 17;  // 512 x 384
    smallPlan.rows = 13;
    writeMap("small", smallPlan);
    GMapLayer* small = GMapLayer::create("small");
    ASSERT_NE(small, nullptr);
    // The wanted point has no influence here: the offsets are 448 / 2 = 224 and 256 / 2 = 128.
    EXPECT_TRUE(small->layerPositionCentring(CCPoint(500, 10)).equals(CCPoint((960 - 512) / 2, (640 - 384) / 2)));
}

TEST_F(GMapLayerTest, ResourceConfigurationNamesTheTilesAndFlipsTheGround) {
    fixtures::NpkWriter package(27);
    package.add(ResManager::configEntryName(kConfigMapConfigs),
                R"({"mirror": {"resName": "mirror_res", "flip": true}, "odd": {"resName": "../../etc"}})", 0x1010);
    ASSERT_TRUE(package.writeFile(path(ResManager::kConfigPackage)));
    // Read once the package is on disk and before the layers are made, because their resource name
    // and flip are checked straight after creation.
    ResManager::Instance()->initMapConfigs();
    // The three files hold the same map, so differences in flip or tile path come from the
    // configuration.
    for (const char* name : {"mirror", "odd", "plain"}) writeMap(name, mapdata::sampleMap());

    GMapLayer* mirror = makeMap("mirror");
    ASSERT_NE(mirror, nullptr);
    EXPECT_TRUE(mirror->getIsFlipped());
    EXPECT_EQ(mirror->tilePathOf(3), "map/mirror_res/3");
    // A resource name that would leave the tile folder is not used.
    GMapLayer* odd = makeMap("odd");
    ASSERT_NE(odd, nullptr);
    // The "odd" entry has no flip key, so this also checks that flipping is off by default.
    EXPECT_FALSE(odd->getIsFlipped());
    EXPECT_EQ(odd->tilePathOf(3), "map/odd/3");
    // Without a configuration: its own name, not flipped.
    GMapLayer* plain = makeMap("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->getIsFlipped());
    EXPECT_EQ(plain->getResName(), "plain");
}
