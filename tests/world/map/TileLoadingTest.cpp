// The map's tiles through the real tile thread: the first view appears one texture per frame,
// newest first, and tells the delegate once; tiles follow the view; flipped maps mirror their
// tiles; a broken tile keeps the first view waiting; a jump waits for the tiles around its target.
#include <gtest/gtest.h>

#include <set>

#include "MapWorld.h"
#include "gfx/CCSprite.h"

using namespace cocos2d;
using maptest::CountingDelegate;
using maptest::MapWorld;

class TileLoadingTest : public MapWorld {
protected:
    // 2048 x 1536, 8 x 6 tiles, every tile written.
    GMapLayer* makeBigMap(bool withTiles = true) {
        mapdata::MapPlan plan = mapdata::sampleMap();
        plan.columns = 65;
        plan.rows = 49;
        writeMap("big", plan);
        if (withTiles) writeTiles("big", 8, 6);
        return makeMap("big");
    }
    std::set<int> spriteIds(GMapLayer* map) {
        std::set<int> ids;
        for (const auto& entry : map->getTileSprites()) ids.insert(entry.first);
        return ids;
    }
    std::set<int> viewIds(GMapLayer* map) {
        const std::vector<int> ids = map->getIds(map->getLoadedCorners());
        return std::set<int>(ids.begin(), ids.end());
    }
};

TEST_F(TileLoadingTest, FirstViewArrivesOneTilePerFrameNewestFirst) {
    GMapLayer* map = makeBigMap();
    ASSERT_NE(map, nullptr);
    CountingDelegate delegate;
    map->startLoad(&delegate);
    EXPECT_TRUE(map->getFirstLoad());
    // At (0, 0) the view is layer x -50..1010, y -50..690: rows 3..5, columns 0..3.
    const std::vector<int> expected = {24, 25, 26, 27, 32, 33, 34, 35, 40, 41, 42, 43};
    ASSERT_EQ(map->getPendingTileIds(), expected);
    ASSERT_TRUE(MapTileThread::shared()->waitUntilIdle(5000));
    ASSERT_EQ(MapTileThread::shared()->readyCount(), expected.size());

    std::vector<int> order;
    for (size_t frame = 1; frame <= expected.size(); ++frame) {
        EXPECT_FALSE(map->isVisible());
        EXPECT_EQ(delegate.finished, 0);
        std::set<int> before = spriteIds(map);
        step();
        std::set<int> after = spriteIds(map);
        ASSERT_EQ(after.size(), frame) << "one tile per frame";
        for (int id : after) {
            if (!before.count(id)) order.push_back(id);
        }
    }
    EXPECT_EQ(order, std::vector<int>(expected.rbegin(), expected.rend()));
    EXPECT_TRUE(map->isVisible());
    EXPECT_FALSE(map->getFirstLoad());
    EXPECT_EQ(delegate.finished, 1);
    step(5);
    EXPECT_EQ(delegate.finished, 1);

    CCSprite* corner = map->getTileSprites().at(43);
    EXPECT_TRUE(corner->getPosition().equals(CCPoint(768, 0)));
    EXPECT_TRUE(corner->getAnchorPoint().equals(CCPoint(0, 0)));
    EXPECT_EQ(corner->getZOrder(), -1536);
    EXPECT_EQ(corner->getParent(), map);
}

TEST_F(TileLoadingTest, TilesFollowTheView) {
    GMapLayer* map = makeBigMap();
    ASSERT_NE(map, nullptr);
    CountingDelegate delegate;
    map->startLoad(&delegate);
    ASSERT_TRUE(stepUntil([&] { return delegate.finished == 1; }));
    const std::set<int> first = spriteIds(map);

    // A move that stays inside the loaded tiles changes nothing.
    map->setPosition(CCPoint(0, -20));
    step();
    EXPECT_EQ(spriteIds(map), first);

    // A step to the right asks for column 4; before those tiles are decoded the view jumps far
    // away, so the late ones are dropped instead of staying off screen.
    map->setPosition(CCPoint(-100, 0));
    step();
    EXPECT_EQ(map->getLoadedCorners()[1], 3 * 8 + 4);

    // Far away: the old tiles go at once, the new ones come.
    map->setPosition(CCPoint(-1000, -800));
    step();
    const std::set<int> wanted = viewIds(map);
    for (int id : spriteIds(map)) EXPECT_TRUE(wanted.count(id)) << id;
    ASSERT_TRUE(stepUntil([&] { return spriteIds(map) == wanted; }));
    step(20);
    EXPECT_EQ(spriteIds(map), wanted);
    EXPECT_EQ(delegate.finished, 1);
}

TEST_F(TileLoadingTest, FlippedMapMirrorsItsTiles) {
    GMapLayer* map = makeBigMap();
    ASSERT_NE(map, nullptr);
    map->setIsFlipped(true);
    CountingDelegate delegate;
    map->startLoad(&delegate);
    // The view shows the far end of the file's columns, 4..7, mirrored.
    EXPECT_EQ(map->getPendingTileIds().front(), 28);
    EXPECT_EQ(map->getLoadedCorners()[0], 28);
    EXPECT_EQ(map->getLoadedCorners()[1], 31);
    ASSERT_TRUE(stepUntil([&] { return delegate.finished == 1; }));
    ASSERT_TRUE(map->getTileSprites().count(31));
    CCSprite* tile = map->getTileSprites().at(31);  // the file's last column, at the layer's left
    EXPECT_TRUE(tile->getAnchorPoint().equals(CCPoint(1, 0)));
    EXPECT_TRUE(tile->isFlipX());
    EXPECT_TRUE(tile->getPosition().equals(CCPoint(2048 - 256 * 7, 1536 - 256 * 4)));
}

TEST_F(TileLoadingTest, BrokenTileKeepsTheFirstViewWaiting) {
    GMapLayer* map = makeBigMap();
    ASSERT_NE(map, nullptr);
    write("map/big/33.jpg", mapdata::Bytes{0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3});
    CountingDelegate delegate;
    map->startLoad(&delegate);
    ASSERT_TRUE(stepUntil([&] { return map->getTileSprites().size() == 11; }));
    step(30);
    EXPECT_EQ(map->getTileSprites().size(), 11u);
    EXPECT_FALSE(map->getTileSprites().count(33));
    EXPECT_TRUE(map->getFirstLoad());
    EXPECT_FALSE(map->isVisible());
    EXPECT_EQ(delegate.finished, 0);
}

TEST_F(TileLoadingTest, JumpWaitsForTheTargetTilesThenFollowsTheHero) {
    GMapLayer* map = makeBigMap();
    ASSERT_NE(map, nullptr);
    Hero* hero = Hero::makeInstance();
    hero->setPosition(CCPoint(300, 300));
    map->addChild(hero);
    CountingDelegate delegate;
    map->startLoad(&delegate);
    ASSERT_TRUE(stepUntil([&] { return delegate.finished == 1; }));

    const CCPoint target(1800, 1300);
    map->moveHeroTo(target);
    EXPECT_TRUE(map->isJumping());
    EXPECT_TRUE(map->isTracking());
    EXPECT_FALSE(map->getPendingTileIds().empty());
    EXPECT_TRUE(map->getPosition().equals(CCPointZero));  // not before the tiles are there
    EXPECT_TRUE(hero->getPosition().equals(CCPoint(300, 300)));

    ASSERT_TRUE(stepUntil([&] { return !map->isJumping(); }));
    EXPECT_TRUE(hero->getPosition().equals(target));
    const CCPoint centred = map->layerPositionCentring(target);
    EXPECT_TRUE(map->getPosition().equals(centred));
    EXPECT_EQ(map->numberOfRunningActions(), 1u);  // the camera follows the hero again
    hero->setPosition(CCPoint(1500, 1000));
    step();
    EXPECT_TRUE(map->getPosition().equals(CCPoint(480 - 1500, 320 - 1040)));
}
