#include "VersionTestSupport.h"
#include "startup/AppDelegate.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "entry/SdkLogo.h"
#include "ext/CCScriptSupport.h"
#include "ext/SimpleAudioEngine.h"

using namespace vtest;
USING_NS_CC;

namespace {

class StartSceneTest : public VersionTest {
protected:
    CCNode* firstChildOfRunningScene() {
        CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0));
    }
};

}  // namespace

TEST_F(StartSceneTest, StartSceneIsDarkAndGoesOnToTheLoginScene) {
    CCDirector* director = CCDirector::sharedDirector();
    director->runWithScene(ViroraScene::scene());
    director->stepFrames(1);
    auto* start = dynamic_cast<ViroraScene*>(firstChildOfRunningScene());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getColor().r, 17);
    EXPECT_EQ(start->getOpacity(), 255);
    EXPECT_EQ(start->getContentSize().width, director->getWinSize().width);
    ASSERT_EQ(start->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<CCLayerColor*>(static_cast<CCNode*>(start->getChildren()->objectAtIndex(0))), nullptr);
    EXPECT_EQ(logins, 1) << "once on stage it goes on";

    testing::internal::CaptureStderr();
    director->stepFrames(2);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(dynamic_cast<ViroraScene*>(firstChildOfRunningScene()), nullptr);
    EXPECT_NE(log.find("~ViroraScene"), std::string::npos) << log;
    EXPECT_EQ(logins, 1);
}

TEST_F(StartSceneTest, WithoutALoginSceneTheStartSceneStays) {
    ViroraScene::setLoginScene(nullptr);
    CCDirector* director = CCDirector::sharedDirector();
    director->runWithScene(ViroraScene::scene());
    director->stepFrames(3);
    EXPECT_NE(dynamic_cast<ViroraScene*>(firstChildOfRunningScene()), nullptr);
}

TEST_F(StartSceneTest, VersionCheckEndsOnTheStartScene) {
    prepareRoot(5, 5);
    serveVersion(versionAnswer(5, 5));
    ViroraScene::setLoginScene(nullptr);
    start();
    ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<ViroraScene*>(firstChildOfRunningScene()) || alertShown(); }));
    EXPECT_FALSE(alertShown()) << alertText();
    EXPECT_FALSE(layer->isStepScheduled());
}

TEST_F(StartSceneTest, SplashHandsOverToTheVersionCheckAtLaunch) {
    prepareRoot(5, 5);
    {
        AppDelegate app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        CCDirector* director = CCDirector::sharedDirector();
        director->stepFrames(45);
        EXPECT_NE(dynamic_cast<SdkLogo*>(firstChildOfRunningScene()), nullptr);
        director->stepFrames(55);
        EXPECT_NE(dynamic_cast<CheckVersionLayer*>(firstChildOfRunningScene()), nullptr);
        director->purgeDirector();
    }
    cocos2d::extension::CCHttpClient::destroyInstance();
    media_manager::DestoryInstance();
    player_setting_manager::DestoryInstance();
    CocosDenshion::SimpleAudioEngine::end();
    CCScriptEngineManager::purgeSharedManager();
    SdkLogo::setNextScene(nullptr);
}
