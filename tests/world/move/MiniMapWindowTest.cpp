// The minimap window over the sample map: it follows the screen, and a tap on the picture walks
// the hero there, or starts a route when the picture shows another map.
#include <gtest/gtest.h>

#include <fstream>

#include "MoveWorld.h"
#include "core/CCTouch.h"
#include "ext/CCScrollView.h"
#include "world/GMiniMapSprite.h"
#include "world/MapTileThread.h"
#include "world/MiniMap.h"
#include "world/NpcListView.h"
#include "world/WorldMap.h"
#include "core/CCTouchSimulator.h"
#include "ui/fixture/UiFrames.h"
#include "ui/widgets/UDButton.h"
#include "resources/ResManager.h"

using namespace cocos2d;
using namespace movetest;

namespace {

// The walk that expects this request below is only 84 pixels long, from (200, 384) to (200, 300).
// MoveManagerTest sees it for a plain walk of 1000 pixels but not of 999, so length alone does not
// account for it here.
constexpr uint32_t kAutoControlReq = 0x700;

// The width sets the picture's scale: a 256-pixel picture of "plain" gives 256 / 1024 = 0.25, and
// of "bare" 256 / 500 = 0.512. The expected points in the tests rest on these two numbers.
const char* const kMaps = R"({"allMap": [
  {"mapname": "plain", "titlename": "Old Plain", "width": 1024, "height": 768},
  {"mapname": "bare", "titlename": "Bare", "width": 500, "height": 400}]})";

}  // namespace

class MiniMapWindowTest : public MoveWorld {
protected:
    // The config and both pictures are on disk before the window is created, and the map and hero
    // exist by then too, so the window can open on "plain".
    void SetUp() override {
        MoveWorld::SetUp();
        // A fatal assertion in the base leaves only the base's SetUp, so without this check the
        // rest would run on a half-built world.
        if (HasFatalFailure()) return;
        write(MiniMapDataManager::kConfigFile, mapdata::Bytes(kMaps, kMaps + std::strlen(kMaps)));
        write("map/map_mini/plain_mini.jpg", mapdata::tileJpeg(90, 256));
        write("map/map_mini/bare_mini.jpg", mapdata::tileJpeg(60, 256));
        mapdata::MapPlan plan = mapdata::sampleMap();
        // The one gate of "plain" leads to "bare". The route test expects the hero to head for its
        // x of 850.
        plan.teleporters = {{{850, 384}, "bare", "To bare", {200, 300}}};
        ASSERT_NE(enterMap("plain", plan), nullptr);
        makeHero(CCPoint(200, 384));
        window = MiniMap::create();
        ASSERT_NE(window, nullptr);
        scene->addChild(window);
    }
    // This runs even when SetUp stopped early, hence the null check. The two singletons are
    // dropped so that one test's config and tiles do not reach the next.
    void TearDown() override {
        if (window) window->removeFromParent();
        MiniMapDataManager::DestoryInstance();
        MapTileThread::purgeInstance();
        MoveWorld::TearDown();
    }
    // A touch at a point of the shown picture: down, optionally dragged, up.
    void tapPicture(const CCPoint& onPicture, bool drag = false) {
        const CCPoint world = window->getCurrent()->convertToWorldSpace(onPicture);
        // A touch carries view coordinates with y from the top, while world space has y from the
        // bottom, so the point is converted before it is put in the touch.
        const CCPoint view = CCDirector::sharedDirector()->convertToUI(world);
        CCTouch touch;
        touch.setTouchInfo(1, view.x, view.y);
        // The touch goes straight to the window's handlers. A refused touch ends only this helper,
        // with the failure recorded, and the calling test carries on.
        ASSERT_TRUE(window->ccTouchBegan(&touch, nullptr));
        if (drag) {
            // The finger is also lifted here, 30 pixels to the right, and does not return to where
            // it went down.
            touch.setTouchInfo(1, view.x + 30, view.y);
            window->ccTouchMoved(&touch, nullptr);
        }
        window->ccTouchEnded(&touch, nullptr);
    }
    // The scene holds the window. A test that rebuilds it must assign the new one here, because
    // TearDown removes whatever this points to.
    MiniMap* window = nullptr;
};

TEST_F(MiniMapWindowTest, OpensOnTheCurrentMapAndFollowsTheScreen) {
    ASSERT_NE(window->getCurrent(), nullptr);
    EXPECT_EQ(window->getSelectedTag(), MiniMap::kSceneTab);
    EXPECT_TRUE(window->getIsCurrentMap());
    EXPECT_EQ(window->getCurrent()->getCurMapResName(), "plain");
    // A picture smaller than the view: the view shrinks to it and is centred.
    EXPECT_TRUE(window->getMapView()->getViewSize().equals(CCSize(256, 256)));
    EXPECT_TRUE(window->getMapView()->getPosition().equals(CCPoint(290, 85)));
    // Map layer at (0, 0), scale 0.25: (256 - 960 x 0.25, 256 - 640 x 0.25) / 2.
    step();
    EXPECT_TRUE(window->getMapView()->getContentOffset().equals(CCPoint(8, 48)));
    // The picture moves by a quarter of the map's shift: 8 - 40 x 0.25 = -2 and 48 - 20 x 0.25 =
    // 43. Picture and view are both 256 wide, so the offset is not held to the picture's edges.
    Global::Instance()->getMap()->setPosition(CCPoint(-40, -20));
    step();
    EXPECT_TRUE(window->getMapView()->getContentOffset().equals(CCPoint(-2, 43)));
}

TEST_F(MiniMapWindowTest, TapWalksOnTheCurrentMapButADragDoesNot) {
    step();
    tapPicture(CCPoint(50, 75), true);
    EXPECT_FALSE(move()->getIsMoving());
    EXPECT_FALSE(window->getIsCurrentMap()) << "a touch in the picture stops the following";

    // Following is still off after the drag, so this also shows that a tap walks without it. The
    // target is the picture point over the scale: 50 / 0.25 = 200 and 75 / 0.25 = 300.
    tapPicture(CCPoint(50, 75));
    ASSERT_TRUE(move()->getIsMoving());
    EXPECT_NEAR(move()->getDestination().x, 200, 0.01);
    EXPECT_NEAR(move()->getDestination().y, 300, 0.01);
    EXPECT_EQ(requestsOf(kAutoControlReq, 1).size(), 1u);
}

TEST_F(MiniMapWindowTest, TapOnAnotherMapsPictureStartsARouteThere) {
    // The last list holds the indexes of the maps this one leads to, so the two maps link to each
    // other. The graph is static and is cleared in MoveWorld's TearDown.
    MoveManager::addMapUnit({0, "plain", "", 1, {1}});
    MoveManager::addMapUnit({1, "bare", "", 1, {0}});
    window->setMap(MiniMapDataManager::Instance()->getMiniMapSprite("bare"));
    EXPECT_FALSE(window->getIsCurrentMap());
    const float scale = window->getCurrent()->getViewScale();
    EXPECT_FLOAT_EQ(scale, 256.0f / 500);
    tapPicture(CCPoint(51.2f, 51.2f));
    EXPECT_TRUE(move()->getFindingWay());
    EXPECT_EQ(move()->getTargetMap(), "bare");
    // Picture y turned into map y: 256 / scale - 100.
    EXPECT_NEAR(move()->getPosOnTargetMap().x, 100, 0.01);
    // The 500 is the picture's height over the scale, 256 / 0.512, not the height of 400 in the
    // config. The tap lies 51.2 / 0.512 = 100 up from the bottom, which leaves 400 from the top.
    EXPECT_NEAR(move()->getPosOnTargetMap().y, 500 - 100, 0.01);
    EXPECT_NEAR(move()->getDestination().x, 850, 0.01) << "the gate to bare";
    EXPECT_NEAR(window->getCurrent()->getTouchedPos().x, 51.2f, 0.01);
}

TEST_F(MiniMapWindowTest, NpcListGroupsTheMapsNpcsAndWalksToTheChosenOne) {
    const char* const withNpcs = R"({"allMap": [
      {"mapname": "plain", "titlename": "Old Plain", "width": 1024, "height": 768, "npc": [
        {"name": "Baker", "title": "", "x": 300, "y": 300, "funType": 3, "funName": "", "funIndex": 1},
        {"name": "Smith", "title": "", "x": 600, "y": 200, "funType": 1, "funName": "", "funIndex": 2},
        {"name": "Elder", "title": "", "x": 250, "y": 600, "funType": 1, "funName": "", "funIndex": 1}]}]})";
    write(MiniMapDataManager::kConfigFile, mapdata::Bytes(withNpcs, withNpcs + std::strlen(withNpcs)));
    // The order matters: the new file is written, then read, and only then is the window made
    // again, so its list is built from these three NPCs.
    MiniMapDataManager::Instance()->readAllMapConfig();
    window->removeFromParent();
    window = MiniMap::create();
    scene->addChild(window);
    NpcListView* list = window->getNpcList();
    ASSERT_NE(list, nullptr);
    // Function NPCs first, then (no dungeon NPCs) the common ones.
    ASSERT_NE(list->npcAt(0, 1), nullptr);
    // Elder comes after Smith in the config but has the lower funIndex, and must be listed first.
    EXPECT_EQ(list->npcAt(0, 0)->getName(), "Elder");
    EXPECT_EQ(list->npcAt(0, 1)->getName(), "Smith");
    EXPECT_EQ(list->npcAt(1, 0)->getName(), "Baker");
    EXPECT_EQ(list->npcAt(2, 0), nullptr);
    // A closed root shows no rows for its NPCs, yet npcAt has just found them, so it does not
    // depend on what is unfolded.
    EXPECT_EQ(list->getTree()->getRows().size(), 2u) << "two roots, both closed";

    // The arrow slides the list out by its width in 0.3 s, and back.
    step();
    const float closedX = list->getPositionX();
    list->menuCallBack();
    EXPECT_TRUE(list->isOpen());
    // Longer than the 0.3 s slide, so the list has come to rest when its position is read.
    advance(0.4f);
    EXPECT_FLOAT_EQ(list->getPositionX(), list->getContentSize().width);

    // Choosing an NPC walks there and closes the list.
    addNpc(77, CCPoint(600, 568), "Smith");
    // Group 0, place 1 is Smith. The config counts y from the top, so his 200 is 768 - 200 = 568
    // on the layer, where the NPC was just added.
    list->touchedNode(0, 1);
    EXPECT_TRUE(move()->getFindingWay());
    EXPECT_EQ(MiniMapDataManager::Instance()->getTargetNpcName(), "Smith");
    EXPECT_FALSE(list->isOpen());
    advance(0.4f);
    EXPECT_FLOAT_EQ(list->getPositionX(), closedX);
    // Any target the choice left on the hero is dropped before TearDown takes the world apart.
    hero->setTarget(nullptr);
}

// The world tab: the shipped world page with the hero's region marked; touching a region shows
// its minimap, and a finger dragged off a region chooses nothing.
TEST_F(MiniMapWindowTest, TheWorldTabMarksTheHerosRegionAndATouchedRegionShowsItsMap) {
    const char* const maps = R"({"allMap": [
      {"mapname": "plain", "titlename": "Old Plain", "width": 1024, "height": 768},
      {"mapname": "jinling", "titlename": "Jinling", "width": 500, "height": 400}]})";
    write(MiniMapDataManager::kConfigFile, mapdata::Bytes(maps, maps + std::strlen(maps)));
    write("map/map_mini/jinling_mini.jpg", mapdata::tileJpeg(60, 256));
    MiniMapDataManager::Instance()->readAllMapConfig();
    // The regions come from the shipped layout, so the map names checked below must exist in it.
    std::ifstream shipped(std::string(CLIENT_SOURCE_DIR) + "/res/ccb/ccb/WorldMap.ccbi");
    const std::string layout(std::istreambuf_iterator<char>(shipped), {});
    write("ccb/ccb/WorldMap.ccbi", mapdata::Bytes(layout.begin(), layout.end()));
    ResManager::registerCCBClass();  // the start-up's table of layout classes
    for (const char* frame : {MiniMap::kTabFrame, MiniMap::kTabSelectedFrame}) uitest::addFrame(frame, 160, 40);
    // Only the name changes; the sample map stays. The world page marks the hero's region by this
    // name, although "hangzhou" has no entry in the config above.
    Global::Instance()->getMap()->setMapName("hangzhou");
    window->removeFromParent();
    window = MiniMap::create();
    scene->addChild(window);
    step();

    CCTouchSimulator touch;
    auto centre = [](CCNode* node) {
        return node->convertToWorldSpace(CCPoint(node->getContentSize().width / 2, node->getContentSize().height / 2));
    };
    touch.tap(centre(window->getChildByTag(MiniMap::kWorldTab)));
    WorldMap* world = window->getWorldMap();
    ASSERT_NE(world, nullptr) << "the world tab shows the world page";
    EXPECT_EQ(window->getSelectedTag(), MiniMap::kWorldTab);
    // With no picture shown on this tab, tapPicture cannot be used here.
    EXPECT_EQ(window->getCurrent(), nullptr);
    ASSERT_NE(world->getInMapItem(), nullptr);
    EXPECT_EQ(world->getInMapItem()->getMapResName(), "hangzhou");
    EXPECT_TRUE(world->getInMapItem()->getIsInMap());
    EXPECT_EQ(world->getMapItem("jinling")->getIsInMap(), false);
    EXPECT_EQ(world->getMapItem("luorixiagu"), nullptr) << "region 16 is a button, not a map";
    step();

    WorldMapItem* jinling = world->getMapItem("jinling");
    touch.down(0, centre(jinling));
    EXPECT_TRUE(jinling->isFocused());
    touch.move(0, centre(jinling) + CCPoint(400, 300));
    touch.up(0, centre(jinling) + CCPoint(400, 300));
    EXPECT_FALSE(jinling->isFocused());
    EXPECT_EQ(world->getSelectedItem(), nullptr) << "dragged off: nothing chosen";

    // Choosing a region switches the window back to the scene tab, so the page is held to keep it
    // and its items valid for the checks after the tap.
    world->retain();
    touch.tap(centre(jinling));
    EXPECT_EQ(world->getSelectedItem(), jinling);
    EXPECT_EQ(window->getSelectedTag(), MiniMap::kSceneTab);
    ASSERT_NE(window->getCurrent(), nullptr);
    EXPECT_EQ(window->getCurrent()->getCurMapResName(), "jinling");
    world->release();
}
