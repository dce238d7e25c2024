// Shared fixture: a fresh director at 45 frames per second, and a check that every engine
// object a test made is gone by its end.
#pragma once

#include <gtest/gtest.h>

#include "core/core.h"

namespace coretest {

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cocos2d::CCDirector* director = cocos2d::CCDirector::sharedDirector();
    director->purgeDirector();
    director->setAnimationInterval(1.0 / 45);
    cocos2d::CCNotificationCenter::sharedNotificationCenter();  // a process-wide singleton
    m_liveAtStart = cocos2d::CCObject::liveCount();
  }
  void TearDown() override {
    cocos2d::CCDirector::sharedDirector()->purgeDirector();
    EXPECT_EQ(cocos2d::CCObject::liveCount(), m_liveAtStart) << "engine objects leaked by the test";
  }
  cocos2d::CCDirector* director() { return cocos2d::CCDirector::sharedDirector(); }
  // A running scene with the node under it, entered by one frame.
  cocos2d::CCScene* runScene() {
    cocos2d::CCScene* scene = cocos2d::CCScene::create();
    director()->runWithScene(scene);
    director()->stepFrames(1);
    return scene;
  }

 private:
  long m_liveAtStart = 0;
};

}  // namespace coretest
