// Shared fixture of the extension tests: a fresh director at 45 frames per second with a running
// scene, and a check that every engine object a test made is gone by its end.
#pragma once
#include <gtest/gtest.h>

#include "core/core.h"
#include "ext/CCHttpClient.h"
#include "ext/CCNodeLoaderLibrary.h"
#include "gfx/CCAnimation.h"
#include "gfx/CCConfiguration.h"
#include "gfx/CCGLProgram.h"
#include "gfx/CCLabelBMFont.h"
#include "gfx/CCSpriteFrameCache.h"
#include "gfx/CCTextureCache.h"

namespace exttest {

class ExtTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->purgeDirector();
        director()->setAnimationInterval(1.0 / 45);
        m_liveAtStart = cocos2d::CCObject::liveCount();
        m_scene = cocos2d::CCScene::create();
        director()->runWithScene(m_scene);
        director()->stepFrames(1);
    }
    void TearDown() override {
        director()->purgeDirector();
        // Shared caches made during the test are not leaks; drop them before counting.
        cocos2d::extension::CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary();
        cocos2d::extension::CCHttpClient::destroyInstance();
        cocos2d::CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        cocos2d::CCTextureCache::purgeSharedTextureCache();
        cocos2d::CCAnimationCache::purgeSharedAnimationCache();
        cocos2d::CCBMFontConfiguration::purgeCachedData();
        cocos2d::CCShaderCache::purgeSharedShaderCache();
        cocos2d::CCConfiguration::purgeConfiguration();
        director()->purgeDirector();
        EXPECT_EQ(cocos2d::CCObject::liveCount(), m_liveAtStart) << "engine objects leaked by the test";
    }
    static cocos2d::CCDirector* director() { return cocos2d::CCDirector::sharedDirector(); }
    cocos2d::CCScene* scene() { return m_scene; }

private:
    long m_liveAtStart = 0;
    cocos2d::CCScene* m_scene = nullptr;
};

}  // namespace exttest
