// The minimap window on the shipped program, opened by the HUD's map button over a sample map: it
// follows the screen, a tap on the picture walks the hero there or starts a route when the picture
// shows another map, its NPC list walks to the chosen NPC, and its world tab shows the shipped
// world page. The map, its list and its pictures are the case's own (written first on the search
// paths): their exact sizes pin the view, the scale and the points the taps land on.
#include <gtest/gtest.h>

#include <cstring>

#include "MapFileWriter.h"
#include "ShippedMapWorld.h"
#include "core/CCTouch.h"
#include "core/CCTouchSimulator.h"
#include "ext/CCScrollView.h"
#include "world/GMiniMapSprite.h"
#include "world/MiniMap.h"
#include "world/NpcListView.h"
#include "world/WorldMap.h"

using namespace cocos2d;
using shippedmap::ShippedMapWorld;

namespace {

constexpr uint32_t kAutoControlReq = 0x700;

const char* const kMaps = R"({"allMap": [
  {"mapname": "plain", "titlename": "Old Plain", "width": 1024, "height": 768},
  {"mapname": "bare", "titlename": "Bare", "width": 500, "height": 400}]})";

class MiniMapWindowTest : public ShippedMapWorld {
protected:
    void SetUp() override {
        ShippedMapWorld::SetUp();
        if (HasFatalFailure()) return;
        writeFile(MiniMapDataManager::kConfigFile, kMaps);
        write("map/map_mini/plain_mini.jpg", mapdata::tileJpeg(90, 256));
        write("map/map_mini/bare_mini.jpg", mapdata::tileJpeg(60, 256));
        // The sample map in the demo map's place, the hero on it.
        mapdata::MapPlan plan = mapdata::sampleMap();
        plan.teleporters = {{{850, 384}, "bare", "To bare", {200, 300}}};
        write("full/map/plain.dat", mapdata::mapFile(plan));
        hero->removeFromParentAndCleanup(false);
        map->removeFromParentAndCleanup(true);
        map = GMapLayer::create("plain");
        ASSERT_NE(map, nullptr);
        sceneHandler()->addChild(map, -1);
        map->setVisible(true);
        hero->setPosition(CCPoint(200, 384));
        map->addChild(hero, 10);
        stepFrames(1);
        window = open();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        window = nullptr;
        ShippedMapWorld::TearDown();
    }
    void write(const std::string& name, const mapdata::Bytes& bytes) {
        ASSERT_TRUE(mapdata::writeFile(resourceRoot() + "/" + name, bytes));
    }
    // The HUD's map button, after any open minimap is closed.
    MiniMap* open() {
        if (MiniMap::singleton) MiniMap::singleton->removeFromParent();
        hud()->openMiniMap();
        return MiniMap::singleton;
    }
    MoveManager* move() { return hero->getMoveManager(); }
    void step() { stepFrames(1); }
    void advance(float seconds) { director()->advance(seconds); }
    // The hero's auto-walk notices the server has got.
    size_t autoControls() {
        link.server.waitForRequests(1);
        size_t n = 0;
        for (int i = 0; i < 100 && n == 0; ++i) {
            for (const wire::Request& r : link.server.requests()) n += r.type == kAutoControlReq ? 1 : 0;
            if (n == 0) link.server.waitForRequests(link.server.requests().size() + 1, std::chrono::milliseconds(20));
        }
        return n;
    }
    // A touch at a point of the shown picture: down, optionally dragged, up.
    void tapPicture(const CCPoint& onPicture, bool drag = false) {
        const CCPoint world = window->getCurrent()->convertToWorldSpace(onPicture);
        const CCPoint view = CCDirector::sharedDirector()->convertToUI(world);
        CCTouch touch;
        touch.setTouchInfo(1, view.x, view.y);
        ASSERT_TRUE(window->ccTouchBegan(&touch, nullptr));
        if (drag) {
            touch.setTouchInfo(1, view.x + 30, view.y);
            window->ccTouchMoved(&touch, nullptr);
        }
        window->ccTouchEnded(&touch, nullptr);
    }
    // An NPC at a layer point of the map.
    void addNpc(int id, const CCPoint& at, const std::string& name) {
        auto record = std::make_unique<ClientNPC>();
        record->id = id;
        record->name = name;
        NPC* npc = NPC::create(std::move(record));
        npc->setPosition(at);
        map->addChild(npc, 5);
    }
    MiniMap* window = nullptr;
};

}  // namespace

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
    Global::Instance()->getMap()->setPosition(CCPoint(-40, -20));
    step();
    EXPECT_TRUE(window->getMapView()->getContentOffset().equals(CCPoint(-2, 43)));
}

TEST_F(MiniMapWindowTest, TapWalksOnTheCurrentMapButADragDoesNot) {
    step();
    tapPicture(CCPoint(50, 75), true);
    EXPECT_FALSE(move()->getIsMoving());
    EXPECT_FALSE(window->getIsCurrentMap()) << "a touch in the picture stops the following";

    tapPicture(CCPoint(50, 75));
    ASSERT_TRUE(move()->getIsMoving());
    EXPECT_NEAR(move()->getDestination().x, 200, 0.01);
    EXPECT_NEAR(move()->getDestination().y, 300, 0.01);
    EXPECT_EQ(autoControls(), 1u);
}

TEST_F(MiniMapWindowTest, TapOnAnotherMapsPictureStartsARouteThere) {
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
    writeFile(MiniMapDataManager::kConfigFile, withNpcs);
    MiniMapDataManager::Instance()->readAllMapConfig();
    window = open();
    ASSERT_NE(window, nullptr);
    NpcListView* list = window->getNpcList();
    ASSERT_NE(list, nullptr);
    // Function NPCs first, then (no dungeon NPCs) the common ones.
    ASSERT_NE(list->npcAt(0, 1), nullptr);
    EXPECT_EQ(list->npcAt(0, 0)->getName(), "Elder");
    EXPECT_EQ(list->npcAt(0, 1)->getName(), "Smith");
    EXPECT_EQ(list->npcAt(1, 0)->getName(), "Baker");
    EXPECT_EQ(list->npcAt(2, 0), nullptr);
    EXPECT_EQ(list->getTree()->getRows().size(), 2u) << "two roots, both closed";

    // The arrow slides the list out by its width in 0.3 s, and back.
    step();
    const float closedX = list->getPositionX();
    list->menuCallBack();
    EXPECT_TRUE(list->isOpen());
    advance(0.4f);
    EXPECT_FLOAT_EQ(list->getPositionX(), list->getContentSize().width);

    // Choosing an NPC walks there and closes the list.
    addNpc(77, CCPoint(600, 568), "Smith");
    list->touchedNode(0, 1);
    EXPECT_TRUE(move()->getFindingWay());
    EXPECT_EQ(MiniMapDataManager::Instance()->getTargetNpcName(), "Smith");
    EXPECT_FALSE(list->isOpen());
    advance(0.4f);
    EXPECT_FLOAT_EQ(list->getPositionX(), closedX);
    hero->setTarget(nullptr);
}

// The world tab: the shipped world page and tabs with the hero's region marked; touching a region
// shows its minimap, and a finger dragged off a region chooses nothing. The regions name the
// game's maps, so the case's map list names one of them.
TEST_F(MiniMapWindowTest, TheWorldTabMarksTheHerosRegionAndATouchedRegionShowsItsMap) {
    const char* const maps = R"({"allMap": [
      {"mapname": "plain", "titlename": "Old Plain", "width": 1024, "height": 768},
      {"mapname": "jinling", "titlename": "Jinling", "width": 500, "height": 400}]})";
    writeFile(MiniMapDataManager::kConfigFile, maps);
    write("map/map_mini/jinling_mini.jpg", mapdata::tileJpeg(60, 256));
    MiniMapDataManager::Instance()->readAllMapConfig();
    Global::Instance()->getMap()->setMapName("hangzhou");
    window = open();
    ASSERT_NE(window, nullptr);
    step();

    CCTouchSimulator touch;
    auto centre = [](CCNode* node) {
        return node->convertToWorldSpace(CCPoint(node->getContentSize().width / 2, node->getContentSize().height / 2));
    };
    touch.tap(centre(window->getChildByTag(MiniMap::kWorldTab)));
    WorldMap* world = window->getWorldMap();
    ASSERT_NE(world, nullptr) << "the world tab shows the world page";
    EXPECT_EQ(window->getSelectedTag(), MiniMap::kWorldTab);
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

    world->retain();
    touch.tap(centre(jinling));
    EXPECT_EQ(world->getSelectedItem(), jinling);
    EXPECT_EQ(window->getSelectedTag(), MiniMap::kSceneTab);
    ASSERT_NE(window->getCurrent(), nullptr);
    EXPECT_EQ(window->getCurrent()->getCurMapResName(), "jinling");
    world->release();
}
