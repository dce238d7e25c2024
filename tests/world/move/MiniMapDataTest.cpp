// The map configuration file (titles, sizes, NPCs by function, teleporters) and the walk to a
// chosen NPC that the map window asks for.
#include <gtest/gtest.h>

#include <fstream>

#include "MoveWorld.h"
#include "roles/Team.h"
#include "world/GMiniMapSprite.h"
#include "world/MapTileThread.h"
#include "world/MiniMapDataManager.h"

using namespace cocos2d;
using namespace movetest;

namespace {

const char* const kTwoMaps = R"({"allMap": [
  {"mapname": "plain", "titlename": "Old Plain", "width": 1024, "height": 768,
   "npc": [
     {"name": "Smith", "title": "Forger,forge.png", "x": 100, "y": 200, "funType": 1, "funName": "forge", "funIndex": 3},
     {"name": "Guard", "title": "Gate guard", "x": 300, "y": 400, "funType": 0, "funName": "", "funIndex": 0},
     {"name": "Elder", "title": "", "x": 500, "y": 600, "funType": 1, "funName": "talk", "funIndex": 1},
     {"name": "Keeper", "title": "Dungeon", "x": 10, "y": 20, "funType": 2, "funName": "copy", "funIndex": 7},
     {"name": "Baker", "title": "", "x": 30, "y": 40, "funType": 3, "funName": "bread", "funIndex": 2}],
   "transfer": [{"name": "To B", "x": 850, "y": 384}]},
  {"mapname": "bare", "titlename": "Bare", "width": 500, "height": 400},
  {"titlename": "no name"},
  "not an object",
  {"mapname": "dup", "titlename": "first", "width": 1, "height": 1},
  {"mapname": "dup", "titlename": "second", "width": "wide", "height": 2, "npc": "none", "transfer": [7]}
]})";

}  // namespace

class MiniMapDataTest : public MoveWorld {
protected:
    void TearDown() override {
        MiniMapDataManager::DestoryInstance();
        MoveWorld::TearDown();
    }
    void writeConfig(const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path(MiniMapDataManager::kConfigFile)).parent_path());
        std::ofstream(path(MiniMapDataManager::kConfigFile), std::ios::binary) << text;
    }
    MiniMapDataManager* data() { return MiniMapDataManager::Instance(); }
    static std::vector<std::string> names(const std::vector<const NpcConfig*>& list) {
        std::vector<std::string> out;
        for (const NpcConfig* npc : list) out.push_back(npc->getName());
        return out;
    }
};

TEST_F(MiniMapDataTest, FileGivesEachMapItsNpcsByFunctionAndItsTeleporters) {
    writeConfig(kTwoMaps);
    ASSERT_EQ(data()->getConfigs().size(), 3u) << "plain, bare and dup; entries without a name are skipped";
    MapConfig* plain = data()->getMapConfig("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getMapTitle(), "Old Plain");
    EXPECT_EQ(plain->getMapWidth(), 1024);
    EXPECT_EQ(plain->getMapHeight(), 768);
    ASSERT_EQ(plain->getNpcList().size(), 5u);
    const NpcConfig& smith = plain->getNpcList()[0];
    EXPECT_EQ(smith.getTitle(), "Forger") << "up to the comma";
    EXPECT_EQ(plain->getNpcList()[1].getTitle(), "Gate guard");
    EXPECT_EQ(smith.getX(), 100);
    EXPECT_EQ(smith.getY(), 568) << "layer y";
    EXPECT_EQ(smith.getFunName(), "forge");
    EXPECT_EQ(names(plain->getFunctionNpcList()), (std::vector<std::string>{"Elder", "Smith"}));
    EXPECT_EQ(names(plain->getCopyNpcList()), (std::vector<std::string>{"Keeper"}));
    EXPECT_EQ(names(plain->getCommonNpcList()), (std::vector<std::string>{"Baker"}));
    ASSERT_EQ(plain->getTransferList().size(), 1u);
    EXPECT_EQ(plain->getTransferList()[0].getName(), "To B");
    EXPECT_EQ(plain->getTransferList()[0].getY(), 384);

    MapConfig* bare = data()->getMapConfig("bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->getNpcList().empty());
    EXPECT_TRUE(bare->getTransferList().empty());

    MapConfig* dup = data()->getMapConfig("dup");
    ASSERT_NE(dup, nullptr);
    EXPECT_EQ(dup->getMapTitle(), "second");
    EXPECT_EQ(dup->getMapWidth(), 0) << "a width that is no number";
    EXPECT_TRUE(dup->getNpcList().empty());
    EXPECT_EQ(dup->getTransferList().size(), 0u);
    EXPECT_EQ(data()->getMapConfig("nowhere"), nullptr);
}

TEST_F(MiniMapDataTest, ExchangeSortOrdersEveryFunctionList) {
    std::vector<NpcConfig> npcs;
    for (int index : {5, 3, 9, 1, 3, 0}) {
        NpcConfig npc;
        npc.name = std::to_string(index);
        npc.funType = MapConfig::kFunction;
        npc.funIndex = index;
        npcs.push_back(npc);
    }
    MapConfig config;
    config.setNpcList(npcs);
    std::vector<int32_t> order;
    for (const NpcConfig* npc : config.getFunctionNpcList()) order.push_back(npc->getFunIndex());
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 3, 3, 5, 9}));
}

TEST_F(MiniMapDataTest, MissingOrMalformedFilesGiveNoMaps) {
    for (const char* text : {"", "{", "[1, 2]", R"({"maps": []})", R"({"allMap": {"mapname": "x"}})",
                             R"({"allMap": [[[[]]]]})"}) {
        writeConfig(text);
        data()->readAllMapConfig();
        EXPECT_TRUE(data()->getConfigs().empty()) << text;
    }
    std::filesystem::remove(path(MiniMapDataManager::kConfigFile));
    data()->readAllMapConfig();
    EXPECT_TRUE(data()->getConfigs().empty());
}

TEST_F(MiniMapDataTest, WalkToAnNpcOnTheCurrentMapEndsWithTheNpcChosen) {
    writeConfig(kTwoMaps);
    ASSERT_NE(enterMap("plain"), nullptr);
    makeHero(CCPoint(200, 200));
    NPC* elder = addNpc(61, CCPoint(600, 200), "Elder");

    data()->moveToNpc("plain", "", CCPoint());
    data()->moveToNpc("", "Elder", CCPoint());
    EXPECT_FALSE(move()->getFindingWay()) << "a name is missing";

    data()->moveToNpc("plain", "Elder", CCPoint());
    EXPECT_TRUE(move()->getFindingWay());
    EXPECT_EQ(move()->getRequester(), data());
    EXPECT_EQ(hero->getTarget(), elder);
    EXPECT_TRUE(hero->getIsDoubleChoosedTarget());
    EXPECT_TRUE(move()->getIsMoving());
    EXPECT_NEAR(move()->getDestination().x, 530, 0.01) << "the contact point, 70 pixels short";
    advance(3);
    EXPECT_FALSE(move()->getFindingWay());
    EXPECT_TRUE(data()->getTargetNpcName().empty());
    EXPECT_EQ(hero->getTarget(), elder);

    // An NPC that is not on the map breaks the walk off.
    data()->moveToNpc("plain", "Ghost", CCPoint());
    EXPECT_FALSE(move()->getFindingWay());
    EXPECT_TRUE(data()->getTargetNpcName().empty());
    hero->setTarget(nullptr);
}

TEST_F(MiniMapDataTest, PointOnTheTargetMapIsGivenInLayerCoordinatesEveryTime) {
    writeConfig(kTwoMaps);
    ASSERT_NE(enterMap("bare"), nullptr);
    makeHero(CCPoint(200, 384));
    data()->moveToNpc("bare", "Someone", CCPoint(300, 200));
    EXPECT_NEAR(move()->getDestination().y, 568, 0.01);
    for (int call = 0; call < 2; ++call) {
        CCPoint p = data()->getTargetPosOnTargetMap();
        EXPECT_EQ(p.x, 300);
        EXPECT_EQ(p.y, 568) << "call " << call;
    }
    EXPECT_EQ(data()->getTargetPoint().y, 200) << "kept in map coordinates";
}

class MiniMapPictureTest : public MiniMapDataTest {
protected:
    void SetUp() override {
        MiniMapDataTest::SetUp();
        if (HasFatalFailure()) return;
        writeConfig(kTwoMaps);
    }
    void TearDown() override {
        MapTileThread::purgeInstance();
        MiniMapDataTest::TearDown();
    }
};

TEST_F(MiniMapPictureTest, PictureNeedsAConfigurationAndAnImageAndScalesToTheMap) {
    EXPECT_EQ(data()->getMiniMapSprite("nowhere"), nullptr);
    EXPECT_EQ(data()->getMiniMapSprite("plain"), nullptr) << "no picture";
    write("map/map_mini/plain_mini.jpg", mapdata::tileJpeg(90, 256));
    GMiniMapSprite* picture = data()->getMiniMapSprite("plain");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(data()->getLastConfig(), data()->getMapConfig("plain"));
    EXPECT_FLOAT_EQ(picture->getViewScale(), 0.25f) << "256 picture pixels for the 1024 of the map";
    EXPECT_FLOAT_EQ(Global::Instance()->getMiniScale(), 0.25f);
    EXPECT_EQ(picture->getCurMapResName(), "plain");
    EXPECT_EQ(picture->getMapShowName(), "Old Plain");
}

TEST_F(MiniMapPictureTest, ContentsComeOneKindPerFrameAndFollowTheHero) {
    write("map/map_mini/plain_mini.jpg", mapdata::tileJpeg(90, 256));
    ASSERT_NE(enterMap("plain"), nullptr);
    makeHero(CCPoint(200, 200));
    GMiniMapSprite* picture = data()->getMiniMapSprite("plain");
    ASSERT_NE(picture, nullptr);
    scene->addChild(picture);
    std::vector<wire::Request> asked = requestsOf(0x928, 1);
    ASSERT_EQ(asked.size(), 1u) << "no monster areas known for the map yet";
    EXPECT_EQ(wire::Reader(asked[0].body).str(), "plain");

    step();
    EXPECT_TRUE(picture->getNpcLabels().empty()) << "teleporters first";
    step();
    ASSERT_EQ(picture->getNpcLabels().size(), 5u);
    for (CCNode* name : picture->getNpcLabels()) {
        const float half = name->getContentSize().width / 2;
        EXPECT_GE(name->getPositionX(), half - 0.01f);
        EXPECT_LE(name->getPositionX(), 256 - half + 0.01f);
        EXPECT_LE(name->getPositionY(), 256.0f);
    }
    EXPECT_EQ(picture->getHeroMark(), nullptr);
    step();
    ASSERT_NE(picture->getHeroMark(), nullptr);
    EXPECT_TRUE(picture->getHeroMark()->getPosition().equals(CCPoint(50, 50)));

    // A straight walk of 25 picture pixels: dots 8 apart from the end back, stopping 4 short.
    ASSERT_TRUE(move()->moveTo(CCPoint(300, 200), 0));
    step();
    const std::vector<CCPoint>& dots = picture->getPathDots();
    ASSERT_GE(dots.size(), 3u);
    EXPECT_NEAR(dots[0].x, 75, 0.01);
    EXPECT_NEAR(dots[1].x, 67, 0.01);
    EXPECT_NEAR(picture->getPathEnd().x, 75, 0.01);
    move()->stopMove();
    step();
    EXPECT_TRUE(picture->getPathDots().empty());

    // Monsters in map coordinates replace the old marks.
    picture->refreshMonster({CCPoint(100, 168), CCPoint(400, 400)});
    picture->refreshMonster({CCPoint(100, 168)});
    ASSERT_EQ(picture->getMonsterMarks().size(), 1u);
    EXPECT_TRUE(picture->getMonsterMarks()[0]->getPosition().equals(CCPoint(25, 150)));

    MiniMapDataManager::MonsterAreas areas;
    auto area = std::make_unique<MonsterPointInfo>();
    area->name = "Wolf den";
    area->value1 = 12;
    area->value2 = 400;
    area->value3 = 168;
    areas.push_back(std::move(area));
    picture->refreshMonsterArea("elsewhere", areas);
    EXPECT_TRUE(picture->getAreaLabels().empty());
    picture->refreshMonsterArea("plain", areas);
    ASSERT_EQ(picture->getAreaLabels().size(), 2u);
    EXPECT_TRUE(picture->getAreaLabels()[0]->getPosition().equals(CCPoint(100, 150)));
    picture->removeFromParent();
}

TEST(MiniMapPathDots, DotsRunFromTheEndBackTowardsTheStart) {
    struct Case {
        float length;
        size_t dots;
    };
    for (const Case& c : {Case{0, 0}, Case{4, 0}, Case{4.5f, 1}, Case{12, 1}, Case{12.5f, 2}, Case{25, 3}}) {
        EXPECT_EQ(GMiniMapSprite::visit_line_points(CCPoint(0, 0), CCPoint(c.length, 0)).size(), c.dots) << c.length;
    }
}

TEST_F(MiniMapPictureTest, TeamMembersOnTheMapAreMarkedWhereverTheTeamLastSawThem) {
    write("map/map_mini/plain_mini.jpg", mapdata::tileJpeg(90, 256));
    ASSERT_NE(enterMap("plain"), nullptr);
    makeHero(CCPoint(200, 200));
    auto team = std::make_unique<Team>();
    team->setCaptian(601, {601, kHeroId, 602});
    for (auto [id, map] : {std::pair<int32_t, const char*>{601, "Old Plain"}, {602, "Elsewhere"}}) {
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(id);
        record->setName("m" + std::to_string(id));
        record->setMapShowName(map);
        record->setX(400);
        record->setY(168);
        team->addPlayerMap(std::move(record));
    }
    Team::setTeam(std::move(team));
    GMiniMapSprite* picture = data()->getMiniMapSprite("plain");
    ASSERT_NE(picture, nullptr);
    scene->addChild(picture);
    step();
    ASSERT_EQ(picture->getTeamMarks().size(), 1u) << "only the member on this map, and never the hero";
    EXPECT_TRUE(picture->getTeamMarks().at(601)->getPosition().equals(CCPoint(100, 150)));

    Team::getTeam()->removeMember(601);
    step();
    EXPECT_TRUE(picture->getTeamMarks().empty());
    Team::setTeam(nullptr);
    picture->removeFromParent();
}
