// A headless scene of 200 x 100 points drawn through the GL renderer, with roots in temp folders.
#pragma once
#include <gtest/gtest.h>

#include "GfxTestSupport.h"
#include "core/CCAutoreleasePool.h"
#include "core/CCDirector.h"
#include "core/CCEGLView.h"
#include "core/CCScene.h"
#include "gfx/CCFileUtils.h"
#include "gfx/CCFontMetrics.h"
#include "gfx/CCGLContext.h"
#include "gfx/CCGLRenderer.h"
#include "gfx/CCImage.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTextureCache.h"

// Tests built on this fixture share the engine's singletons, so SetUp points them at a new folder
// and TearDown empties them again.
class GfxScene : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    void SetUp() override {
        using namespace cocos2d;
        CCFileUtils::purgeFileUtils();
        CCFileUtils::sharedFileUtils()->setResourceRoot(res.path());
        CCFileUtils::sharedFileUtils()->setWritablePath(res.path() + "writable");
        CCEGLView::sharedOpenGLView()->setFrameSize(kWidth, kHeight);
        CCDirector::sharedDirector()->setOpenGLView(CCEGLView::sharedOpenGLView());
        CCGLRenderer::ensureInstalled();
        // If no context can be made, the test body is skipped but TearDown still runs, with scene
        // still null.
        ASSERT_TRUE(CCGLContext::ensure()) << CCGLContext::lastError();
        scene = CCScene::create();
        // This extra reference keeps scene valid for the test whatever the director does with its
        // own; TearDown gives it back.
        scene->retain();
        CCDirector::sharedDirector()->runWithScene(scene);
    }

    void TearDown() override {
        using namespace cocos2d;
        CCDirector::sharedDirector()->purgeDirector();
        CC_SAFE_RELEASE_NULL(scene);
        CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        // Stopping the worker before the cache is emptied keeps a late load from adding a texture
        // afterwards.
        CCTextureCache::sharedTextureCache()->stopWorker();
        CCTextureCache::sharedTextureCache()->removeAllTextures();
        // Undoes a test's switch to the fixed metric, which would otherwise change label sizes in
        // later tests.
        CCFontMetrics::useFreeType();
        CCPoolManager::sharedPoolManager()->finalize();
        CCFileUtils::purgeFileUtils();
    }

    // A PNG of one colour in the resource root.
    std::string solidPng(const std::string& name, int w, int h, std::vector<unsigned char> rgba) {
        res.write(name, gfxtest::encodePng(w, h, 4, gfxtest::solid(w, h, 4, std::move(rgba))));
        return name;
    }

    // Steps one frame and reads the screenshot back through the PNG it writes.
    void frameAndScreenshot() {
        using namespace cocos2d;
        CCDirector::sharedDirector()->stepFrames(1);
        std::string path = res.path() + "shot.png";
        ASSERT_TRUE(CCGLRenderer::sharedRenderer()->saveScreenshot(path));
        // Keeps a copy of the picture outside the temp folder when the variable names a target
        // file.
        if (const char* keep = std::getenv("GFX_TEST_KEEP_SHOT")) std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
        // A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_TRUE(shot.initWithImageFileThreadSafe(path.c_str())) << shot.lastError();
        ASSERT_EQ(shot.getWidth(), kWidth);
        ASSERT_EQ(shot.getHeight(), kHeight);
    }

    // The screenshot's pixel at GL point (x, y), origin bottom-left.
    std::vector<int> pixel(int x, int y) {
        int channels = shot.hasAlpha() ? 4 : 3;
        // Image rows run from the top while y counts from the bottom, so y = 0 reads row 99. With
        // 4 channels, point (2, 0) starts at byte (99 * 200 + 2) * 4 = 79208. x must be 0 to 199,
        // y 0 to 99, and a screenshot must have been loaded.
        const unsigned char* p = shot.getData() + (size_t(kHeight - 1 - y) * kWidth + size_t(x)) * size_t(channels);
        return {p[0], p[1], p[2]};
    }

    gfxtest::TempDir res;
    cocos2d::CCScene* scene = nullptr;
    cocos2d::CCImage shot;
};
