/*
 * Runs the splash scene at 45 frames per second and checks its hold, its fade and the single
 * hand-over to the next scene. The fixture installs a function that counts hand-overs and makes
 * the next scene; the tests step the director and read the splash's state between frames. That
 * function is held statically and refers to the fixture, so it is taken out again before the
 * fixture goes away.
 */
#include "AppTestSupport.h"
#include "core/CCScene.h"
#include "entry/SdkLogo.h"
#include "gfx/CCSprite.h"

using apptest::AppTest;
USING_NS_CC;

namespace {

class SdkLogoTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        CCDirector::sharedDirector()->setAnimationInterval(1.0 / 45);
        SdkLogo::setNextScene([this] {
            ++handOvers;
            next = CCScene::create();
            return next;
        });
    }
    void TearDown() override {
        SdkLogo::setNextScene(nullptr);
        AppTest::TearDown();
    }
    SdkLogo* run(const char* image) {
        CCScene* scene = SdkLogo::createWithSpriteFrameName(image);
        CCDirector::sharedDirector()->runWithScene(scene);
        // The splash is expected as the scene's first child; another type gives null, which the
        // tests assert on before using the pointer.
        return dynamic_cast<SdkLogo*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)));
    }
    int handOvers = 0;
    CCScene* next = nullptr;
};

}  // namespace

TEST_F(SdkLogoTest, HoldsFadesAndHandsOverAfterTwoSeconds) {
    std::filesystem::copy_file(std::filesystem::path(CLIENT_BINARY_DIR) / "res/png/sp_logo.png",
                               resRoot() / "logo.png");
    SdkLogo* splash = run("logo.png");
    ASSERT_NE(splash, nullptr);
    ASSERT_NE(splash->getLogo(), nullptr);
    // 480 x 320 on a 960 x 640 window: scaled by the larger ratio, centred.
    EXPECT_FLOAT_EQ(splash->getLogo()->getScale(), 2.0f);
    CCDirector* director = CCDirector::sharedDirector();
    int fadedFrames = 0;
    int lastOpacity = 255;
    // The cap of 200 frames, about 4.4 s, ends the loop if the hand-over never comes.
    while (!splash->hasHandedOver() && director->getTotalFrames() < 200) {
        director->stepFrames(1);
        if (splash->getElapsed() <= SdkLogo::kFadeStart) {
            EXPECT_EQ(splash->getLogoOpacity(), 255) << splash->getElapsed();
        } else if (!splash->hasHandedOver() || splash->getLogoOpacity() != lastOpacity) {
            EXPECT_EQ(splash->getLogoOpacity(), lastOpacity - 2) << splash->getElapsed();
            ++fadedFrames;
        }
        lastOpacity = splash->getLogoOpacity();
    }
    ASSERT_TRUE(splash->hasHandedOver());
    EXPECT_GT(splash->getElapsed(), SdkLogo::kHandOver);
    // The margin of 0.05 s is 2.25 frames, so the hand-over may come at most two frames past its
    // time.
    EXPECT_LT(splash->getElapsed(), SdkLogo::kHandOver + 0.05f);
    EXPECT_GT(splash->getLogoOpacity(), 0) << "the hand-over does not wait for the fade";
    EXPECT_GT(fadedFrames, 30);
    EXPECT_EQ(handOvers, 1);
    director->stepFrames(1);
    EXPECT_EQ(director->getRunningScene(), next) << "the version check is pushed over the splash";
    director->stepFrames(45);
    EXPECT_EQ(handOvers, 1) << "once";
    director->purgeDirector();
}

TEST_F(SdkLogoTest, AMissingImageStillGivesAWhiteSplashThatHandsOver) {
    SdkLogo* splash = run("png/missing.png");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->getLogo(), nullptr);
    EXPECT_EQ(splash->getColor().r, 255);
    EXPECT_EQ(splash->getOpacity(), 255);
    CCDirector::sharedDirector()->advance(2.1);
    EXPECT_TRUE(splash->hasHandedOver());
    EXPECT_EQ(handOvers, 1);
    CCDirector::sharedDirector()->purgeDirector();
}
