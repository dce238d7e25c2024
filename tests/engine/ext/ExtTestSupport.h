// Shared fixture of the extension tests: a fresh director at 45 frames per second with a running
// scene, and a check that every engine object a test made is gone by its end.
#pragma once
#include <gtest/gtest.h>

#include "core/core.h"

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
        EXPECT_EQ(cocos2d::CCObject::liveCount(), m_liveAtStart) << "engine objects leaked by the test";
    }
    static cocos2d::CCDirector* director() { return cocos2d::CCDirector::sharedDirector(); }
    cocos2d::CCScene* scene() { return m_scene; }

private:
    long m_liveAtStart = 0;
    cocos2d::CCScene* m_scene = nullptr;
};

}  // namespace exttest
