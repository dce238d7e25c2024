// The map loading screen: the shared percentage, the layout's placement, the bar and label that
// never fall behind the percentage, removal after it reaches 100, and the map change it starts.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "core/CCTouchDispatcher.h"
#include "gfx/CCLabelTTF.h"

using namespace cocos2d;
using scenetest::SceneWorld;

namespace {

// The screen on its own. Its class is not in the start-up's table: the map scene registers it
// just before reading it (GameScene::initWithMap), and so does this.
LoadingLayer* makeLoading() {
    registerLayoutClass<LoadingLayerLoader>(LoadingLayer::kClassName);
    return LoadingLayer::createFile(LoadingLayer::kClassName, LoadingLayer::kFolder);
}

class LoadingLayerTest : public SceneWorld {};

class WideLoadingLayerTest : public SceneWorld {
protected:
    WideLoadingLayerTest() : SceneWorld(1136, 640) {}
};

TEST_F(LoadingLayerTest, IncreaseStopsAtOneHundred) {
    struct Case { int start; int n; int expect; };
    for (const Case& c : {Case{0, 10, 10}, Case{89, 10, 99}, Case{95, 10, 100}, Case{100, 10, 100},
                          Case{20, 150, 100}, Case{99, 0, 99}}) {
        ASSERT_NE(makeLoading(), nullptr);  // every new screen starts from zero
        LoadingLayer::increase(c.start);
        LoadingLayer::increase(c.n);
        EXPECT_EQ(LoadingLayer::getCurPercent(), c.expect) << c.start << " + " << c.n;
    }
}

// The shipped layout's gap is lower than the shipped picture, so nothing moves there: a layout of
// the case's own, with a gap taller than the picture, shows the marks and bands closing in.
TEST_F(LoadingLayerTest, DesignWidthKeepsTheLayoutAndThePictureFillsTheGap) {
    writeFile("ccb/ccb/LoadingLayer.ccbi", scenetest::loadingLayout(1100, 0));
    LoadingLayer* loading = makeLoading();
    ASSERT_NE(loading, nullptr);
    // 960 wide: nothing is re-centred.
    EXPECT_FLOAT_EQ(loading->getChildByTag(5)->getPositionX(), 480);
    EXPECT_FLOAT_EQ(loading->getChildByTag(0)->getContentSize().width, 960);
    // The shipped 960 x 640 picture keeps its scale, inside the 1100 gap: 230 comes off each side.
    ASSERT_NE(loading->getPicture(), nullptr);
    ASSERT_TRUE(loading->getPicture()->getContentSize().equals(CCSize(960, 640)));
    EXPECT_FLOAT_EQ(loading->getPicture()->getScale(), 1);
    EXPECT_FLOAT_EQ(loading->getChildByTag(4)->getPositionY(), 230);
    EXPECT_FLOAT_EQ(loading->getChildByTag(3)->getPositionY(), 870);
    EXPECT_FLOAT_EQ(loading->getChildByTag(2)->getPositionY(), 350);
    EXPECT_FLOAT_EQ(loading->getChildByTag(0)->getContentSize().height, 640 - 870);
    EXPECT_FLOAT_EQ(loading->getChildByTag(1)->getContentSize().height, 230);
    EXPECT_TRUE(loading->getPicture()->getPosition().equals(CCPoint(480, 230)));
    EXPECT_TRUE(loading->getPicture()->getAnchorPoint().equals(CCPoint(0.5f, 0)));
    EXPECT_EQ(loading->getPicture()->getZOrder(), -1);
    // The shipped bar sits centred in its 600 x 20 holder at half its height.
    LoadingBar* bar = loading->getBar();
    ASSERT_NE(bar, nullptr);
    const float barWidth = bar->getContentSize().width;
    EXPECT_GT(barWidth, 0);
    EXPECT_TRUE(bar->getPosition().equals(CCPoint((600 - barWidth) / 2, 10)));
    EXPECT_FLOAT_EQ(loading->getLoadValue()->getFontSize(), LoadingLayer::kLabelFontSize);
}

TEST_F(LoadingLayerTest, ShippedLayoutGivesLabelBarAndPicture) {
    LoadingLayer* loading = makeLoading();
    ASSERT_NE(loading, nullptr);
    EXPECT_NE(loading->getLoadValue(), nullptr);
    ASSERT_NE(loading->getBar(), nullptr);
    ASSERT_NE(loading->getPicture(), nullptr);
    // The shipped picture is taller than the layout's gap: the marks stay where the layout puts them.
    EXPECT_FLOAT_EQ(loading->getChildByTag(4)->getPositionY(), 80);
    EXPECT_TRUE(loading->getPicture()->getPosition().equals(CCPoint(480, 80)));
    // The bar lies inside its holder.
    const CCSize holder = loading->getChildByTag(5)->getContentSize();
    EXPECT_GE(loading->getBar()->getPositionX(), 0);
    EXPECT_LE(loading->getBar()->getPositionX() + loading->getBar()->getContentSize().width, holder.width);
}

TEST_F(WideLoadingLayerTest, OtherWidthsRecentreAndWidenTheBands) {
    LoadingLayer* loading = makeLoading();
    ASSERT_NE(loading, nullptr);
    for (int tag = 2; tag <= 5; ++tag) EXPECT_FLOAT_EQ(loading->getChildByTag(tag)->getPositionX(), 568) << tag;
    EXPECT_TRUE(loading->getChildByTag(0)->getContentSize().equals(CCSize(1136, 80)));
    EXPECT_TRUE(loading->getChildByTag(1)->getContentSize().equals(CCSize(1136, 80)));
    // A picture taller than the gap leaves the marks where they are.
    EXPECT_FLOAT_EQ(loading->getChildByTag(4)->getPositionY(), 80);
}

TEST_F(LoadingLayerTest, LabelFollowsTheFurtherOfBarAndProgressThenTheScreenGoes) {
    LoadingLayer* loading = makeLoading();
    ASSERT_NE(loading, nullptr);
    loading->setEstimate(2);
    root()->getParent()->addChild(loading, 10, 4);
    LoadingBar* bar = loading->getBar();
    EXPECT_TRUE(bar->isRunning());

    // The bar creeps on its own: after about a second it is near half.
    stepFrames(45);
    const int crept = bar->getRatio();
    EXPECT_GE(crept, 45);
    EXPECT_LE(crept, 55);
    EXPECT_EQ(std::string(loading->getLoadValue()->getString()), std::to_string(crept));

    // Progress behind the bar leaves the bar ahead, and the label shows the bar.
    LoadingLayer::increase(20);
    stepFrames(1);
    EXPECT_GE(bar->getRatio(), crept);
    EXPECT_EQ(std::string(loading->getLoadValue()->getString()), std::to_string(bar->getRatio()));

    // Progress past the bar makes it jump there.
    LoadingLayer::increase(60);
    stepFrames(1);
    EXPECT_EQ(bar->getRatio(), 80);
    EXPECT_STREQ(loading->getLoadValue()->getString(), "80");

    LoadingLayer::increase(150);
    stepFrames(1);
    EXPECT_EQ(loading->getShownPercent(), 100);
    EXPECT_STREQ(loading->getLoadValue()->getString(), "100");
    EXPECT_NE(loading->getParent(), nullptr);
    stepFrames(6);  // 0.1 s later it has removed itself
    EXPECT_EQ(root()->getParent()->getChildByTag(4), nullptr);
}

TEST_F(LoadingLayerTest, NoEstimateStartsFullAndTheScreenTakesEveryTouch) {
    LoadingLayer* loading = makeLoading();
    ASSERT_NE(loading, nullptr);
    loading->setEstimate(0);
    root()->getParent()->addChild(loading, 10, 4);
    EXPECT_FALSE(loading->getBar()->isRunning());
    EXPECT_EQ(loading->getBar()->getRatio(), 100);

    const int before = sceneHandler()->began;
    touch().tap(CCPoint(450, 250));
    stepFrames(1);
    EXPECT_EQ(sceneHandler()->began, before) << "the screen swallows touches";
    loading->removeFromParentAndCleanup(true);
    touch().tap(CCPoint(450, 250));
    stepFrames(1);
    EXPECT_EQ(sceneHandler()->began, before + 1) << "its delegate goes with it";
}

TEST_F(LoadingLayerTest, ShowGoesOnTheGameLayerAndAMapChangeStartsOnTheFirstDrawing) {
    makeHero();
    GameScene* scene = enterWorld();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(stepUntil([&] { return scene->getMap() && scene->getMap()->isVisible(); }));
    scene->enterGame();
    stepFrames(10);
    ASSERT_EQ(loadingOf(scene), nullptr);

    writeMap("yishi", true);
    LoadingLayer* change = makeLoading();
    change->setMapName("yishi");
    change->setEstimate(1);
    change->show();
    EXPECT_EQ(loadingOf(scene), change);
    EXPECT_EQ(change->getZOrder(), 10);
    EXPECT_EQ(LoadingLayer::getCurPercent(), 0) << "a new screen starts from zero";
    EXPECT_EQ(scene->getMapName(), kMapName);
    stepFrames(1);
    EXPECT_EQ(scene->getMapName(), "yishi");
    ASSERT_NE(scene->getMap(), nullptr);
    EXPECT_EQ(scene->getMap()->getMapName(), "yishi");
    stepFrames(1);
    EXPECT_EQ(scene->getMap()->getMapName(), "yishi") << "the change runs once";
}

}  // namespace
