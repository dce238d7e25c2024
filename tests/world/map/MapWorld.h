// A headless GL scene over a temporary resource root for the map tests: map files and tiles are
// written there with the map data writer. The scene clears the one-upload-per-frame and the
// one-new-animation flags at the start of every drawing pass, as the game scene does.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "MapFileWriter.h"
#include "app/Global.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCScene.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCTextureCache.h"
#include "resources/GTexture.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "world/GMapLayer.h"
#include "world/LandObject.h"
#include "world/MapTileThread.h"

namespace maptest {

class FrameScene : public cocos2d::CCScene {
public:
    static FrameScene* create() {
        auto* scene = new FrameScene();
        scene->init();
        scene->autorelease();
        return scene;
    }
    void visit() override {
        s_loadedImageInThisFrame = false;
        s_addNewAnimationInThisFrame = false;
        cocos2d::CCScene::visit();
    }
};

class CountingDelegate : public GMapDelegate {
public:
    void mapCreateFinished() override { ++finished; }
    int finished = 0;
};

class MapWorld : public ::testing::Test {
protected:
    // The window: 960 x 640, so the view rectangle is 1060 x 740 from (-50, -50).
    static constexpr int kWinWidth = 960;
    static constexpr int kWinHeight = 640;

    void SetUp() override {
        using namespace cocos2d;
        m_root = std::filesystem::temp_directory_path() /
                 ("map_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        CCFileUtils::purgeFileUtils();
        CCFileUtils::sharedFileUtils()->setResourceRoot(m_root.string() + "/");
        CCEGLView::sharedOpenGLView()->setFrameSize(kWinWidth, kWinHeight);
        CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
        CCGLRenderer::ensureInstalled();
        ASSERT_TRUE(CCGLContext::ensure()) << CCGLContext::lastError();
        scene = FrameScene::create();
        scene->retain();
        CCDirector::sharedDirector()->runWithScene(scene);
        s_loadedImageInThisFrame = false;
    }

    void TearDown() override {
        using namespace cocos2d;
        MapTileThread::purgeInstance();
        Hero::clearInstance();
        CCDirector::sharedDirector()->purgeDirector();
        CC_SAFE_RELEASE_NULL(scene);
        Global::Instance()->setMap(nullptr);
        ResManager::purgeShared();
        CCTextureCache::sharedTextureCache()->removeAllTextures();
        CCPoolManager::sharedPoolManager()->finalize();
        CCFileUtils::purgeFileUtils();
        std::filesystem::remove_all(m_root);
        s_loadedImageInThisFrame = false;
    }

    std::string path(const std::string& name) const { return (m_root / name).string(); }
    void write(const std::string& name, const mapdata::Bytes& bytes) const {
        ASSERT_TRUE(mapdata::writeFile(path(name), bytes));
    }
    void writeMap(const std::string& fileName, const mapdata::MapPlan& plan) const {
        write("full/map/" + fileName + ".dat", mapdata::mapFile(plan));
    }
    // A tile image for every id of a map of columns x rows tiles.
    void writeTiles(const std::string& resName, int columns, int rows) const {
        const mapdata::Bytes jpeg = mapdata::tileJpeg(90);
        for (int id = 0; id < columns * rows; ++id) write("map/" + resName + "/" + std::to_string(id) + ".jpg", jpeg);
    }
    // Adds the map to the scene, as the game scene does.
    GMapLayer* makeMap(const std::string& name) {
        GMapLayer* map = GMapLayer::create(name);
        if (map) scene->addChild(map, -2);
        return map;
    }
    // Runs frames until the condition holds, letting the tile worker finish between them.
    template <class Condition>
    bool stepUntil(Condition done, int maxFrames = 300) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            MapTileThread::shared()->waitUntilIdle(2000);
            cocos2d::CCDirector::sharedDirector()->stepFrames(1);
        }
        return done();
    }
    void step(int frames = 1) { cocos2d::CCDirector::sharedDirector()->stepFrames(unsigned(frames)); }

    std::filesystem::path m_root;
    cocos2d::CCScene* scene = nullptr;
};

}  // namespace maptest
