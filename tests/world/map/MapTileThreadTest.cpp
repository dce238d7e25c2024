// The tile thread alone: newest tile first and one a frame, a map change drops everything in
// flight, a bad tile gives nothing, and the worker never misses a wake-up or outlives its owner.
#include <gtest/gtest.h>

#include "MapWorld.h"
#include "resources/GTexture.h"

using namespace cocos2d;
using maptest::MapWorld;

class MapTileThreadTest : public MapWorld {
protected:
    MapTileThread* loader() { return MapTileThread::shared(); }
    void writeTile(const std::string& name, uint8_t shade = 60) { write("tiles/" + name + ".jpg", mapdata::tileJpeg(shade, 64)); }
};

TEST_F(MapTileThreadTest, NewestFirstAndOnePerFrame) {
    writeTile("a");
    writeTile("b");
    loader()->addTileFiles({"tiles/a", "tiles/b"}, {7, 9});
    loader()->startLoad();
    ASSERT_TRUE(loader()->waitUntilIdle(5000));
    ASSERT_EQ(loader()->readyCount(), 2u);

    s_loadedImageInThisFrame = false;
    CCTexture2D* newest = loader()->getTileTexture();
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(MapTileThread::tileIdOf(newest), 9);
    EXPECT_NE(newest->getName(), 0u);  // uploaded on this thread
    EXPECT_TRUE(s_loadedImageInThisFrame);
    EXPECT_EQ(loader()->getTileTexture(), nullptr);  // the frame's upload is spent

    s_loadedImageInThisFrame = false;
    CCTexture2D* older = loader()->getTileTexture();
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(MapTileThread::tileIdOf(older), 7);
    EXPECT_EQ(older->getPixelsWide(), 64u);

    // Another loader's upload in this frame holds the tile back too.
    writeTile("c");
    loader()->addTileFile("tiles/c", 3);
    loader()->startLoad();
    ASSERT_TRUE(loader()->waitUntilIdle(5000));
    s_loadedImageInThisFrame = true;
    EXPECT_EQ(loader()->getTileTexture(), nullptr);
    EXPECT_EQ(loader()->readyCount(), 1u);
}

TEST_F(MapTileThreadTest, MapChangeDropsQueuedRunningAndReadyTiles) {
    std::vector<std::string> paths;
    std::vector<int> ids;
    for (int i = 0; i < 12; ++i) {
        writeTile("t" + std::to_string(i), uint8_t(i * 10));
        paths.push_back("tiles/t" + std::to_string(i));
        ids.push_back(i);
    }
    // Whether the worker has not started, is inside the batch or has finished, nothing survives.
    loader()->addTileFiles(paths, ids);
    loader()->startLoad();
    loader()->removeAllLoadedTiles();
    ASSERT_TRUE(loader()->waitUntilIdle(5000));
    EXPECT_EQ(loader()->readyCount(), 0u);

    // Finished tiles waiting for upload go too.
    loader()->addTileFiles(paths, ids);
    loader()->startLoad();
    ASSERT_TRUE(loader()->waitUntilIdle(5000));
    EXPECT_EQ(loader()->readyCount(), 12u);
    loader()->removeAllLoadedTiles();
    EXPECT_EQ(loader()->readyCount(), 0u);
    s_loadedImageInThisFrame = false;
    EXPECT_EQ(loader()->getTileTexture(), nullptr);
}

TEST_F(MapTileThreadTest, MissingBrokenAndUnknownTilesGiveNothing) {
    write("tiles/broken.jpg", mapdata::Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 0});
    writeTile("good");
    loader()->addTileFiles({"tiles/missing", "tiles/broken", "tiles/good"}, {1, 2, 3});
    loader()->setTileFormat(9);
    loader()->addTileFile("tiles/good", 4);
    loader()->setTileFormat(MapTileThread::kTileFormatJPG);
    loader()->startLoad();
    ASSERT_TRUE(loader()->waitUntilIdle(5000));
    ASSERT_EQ(loader()->readyCount(), 1u);
    s_loadedImageInThisFrame = false;
    EXPECT_EQ(MapTileThread::tileIdOf(loader()->getTileTexture()), 3);
}

TEST_F(MapTileThreadTest, NoWakeUpIsLost) {
    writeTile("w", 200);
    // Each round hands in work just as the worker may be going to sleep; every round must finish.
    for (int round = 0; round < 150; ++round) {
        loader()->addTileFile("tiles/w", round);
        loader()->startLoad();
        ASSERT_TRUE(loader()->waitUntilIdle(5000)) << "round " << round;
        loader()->removeAllLoadedTiles();
    }
}

TEST_F(MapTileThreadTest, PurgeJoinsAWorkerInTheMiddleOfABatch) {
    for (int i = 0; i < 6; ++i) writeTile("p" + std::to_string(i));
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 6; ++i) loader()->addTileFile("tiles/p" + std::to_string(i), i);
        loader()->startLoad();
        MapTileThread::purgeInstance();  // whatever it had made is freed, the thread joined
    }
}
