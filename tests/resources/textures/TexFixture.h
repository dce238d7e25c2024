// A headless GL scene over a temporary resource root, for the texture and loader tests. Its
// scene clears the one-upload-per-frame flag at the start of every drawing pass, as the game's
// scenes do.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "AnimDataWriter.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCNotificationCenter.h"
#include "core/CCScene.h"
#include "core/CCString.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTextureCache.h"
#include "resources/CBAnimationManager.h"
#include "resources/GTexture.h"
#include "resources/ResManager.h"
#include "resources/ResTextureCache.h"

class UploadFlagScene : public cocos2d::CCScene {
public:
    static UploadFlagScene* create() {
        auto* scene = new UploadFlagScene();
        scene->init();
        scene->autorelease();
        return scene;
    }
    void visit() override {
        s_loadedImageInThisFrame = false;
        cocos2d::CCScene::visit();
    }
};

class TexFixture : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace cocos2d;
        m_root = std::filesystem::temp_directory_path() /
                 ("tex_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        CCFileUtils::purgeFileUtils();
        CCFileUtils::sharedFileUtils()->setResourceRoot(m_root.string() + "/");
        CCEGLView::sharedOpenGLView()->setFrameSize(200, 100);
        CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
        CCGLRenderer::ensureInstalled();
        ASSERT_TRUE(CCGLContext::ensure()) << CCGLContext::lastError();
        scene = UploadFlagScene::create();
        scene->retain();
        CCDirector::sharedDirector()->runWithScene(scene);
        s_loadedImageInThisFrame = false;
    }

    void TearDown() override {
        using namespace cocos2d;
        ResTextureCache::purgeShared();
        ResFrameCache::purgeShared();
        CBAnimationManager::purgeAnimationManager();
        ResManager::purgeShared();
        CCDirector::sharedDirector()->purgeDirector();
        CC_SAFE_RELEASE_NULL(scene);
        CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        CCTextureCache::sharedTextureCache()->removeAllTextures();
        CCPoolManager::sharedPoolManager()->finalize();
        CCFileUtils::purgeFileUtils();
        std::filesystem::remove_all(m_root);
        s_loadedImageInThisFrame = false;
    }

    std::string path(const std::string& name) const { return (m_root / name).string(); }
    void write(const std::string& name, const animdata::Bytes& bytes) const {
        ASSERT_TRUE(animdata::writeFile(path(name), bytes));
    }
    void write(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(animdata::writeFile(path(name), text));
    }
    // A sheet of 8 x 8 frames named prefix + id + ".png" under "full/aniPlist/".
    void writeSheet(const std::string& sheet, const std::string& prefix, const std::vector<int>& ids,
                    int format = 2) const {
        int w = 8 * int(ids.size());
        animdata::Bytes pixels(size_t(w) * 8 * 4, 200);
        std::vector<animdata::SheetFrame> frames;
        for (size_t i = 0; i < ids.size(); ++i) frames.push_back({prefix + std::to_string(ids[i]) + ".png", int(i) * 8, 0, 8, 8});
        write("full/aniPlist/" + sheet + ".png", animdata::png(w, 8, 4, pixels));
        write("full/aniPlist/" + sheet + ".plist", animdata::sheetPlist(frames, format));
    }
    // Runs frames until the condition holds, letting the worker finish between them.
    template <class Condition>
    bool stepUntil(Condition done, int maxFrames = 200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            ResTextureCache::shared()->waitForWorkerIdle(60000);
            cocos2d::CCDirector::sharedDirector()->stepFrames(1);
        }
        return done();
    }

    std::filesystem::path m_root;
    cocos2d::CCScene* scene = nullptr;
};

// Counts the loader's callbacks.
class LoadTarget : public cocos2d::CCObject {
public:
    void loaded(cocos2d::CCObject* path) {
        auto* s = dynamic_cast<cocos2d::CCString*>(path);
        names.push_back(s ? s->getCString() : "");
    }
    std::vector<std::string> names;
};
