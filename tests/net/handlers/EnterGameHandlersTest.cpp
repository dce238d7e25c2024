// World entry on the real game scene: the scene built for the map the server names, then the
// NPCs placed and the game entered, then quest marks over them.
// They stay on the scene world (tests/world/scene): they need the map scene and its roles, which
// the shipped world does not build; they open no window.
#include "HandlerWorld.h"

#include "features/items/BagDataManager.h"
#include "features/quests/TaskManager.h"
#include "features/quests/WelcomeView.h"
#include "features/social/ChatManager.h"
#include "resources/CBAnimationManager.h"
#include "resources/ResTextureCache.h"
#include "roles/NPC.h"
#include "roles/Wing.h"
#include "roles/RoleManager.h"
#include "ui/TipsCenter.h"
#include "ui/UICenter.h"
#include "ui/WaitingLayer.h"
#include "world/GMapLayer.h"
#include "world/scene/SceneWorld.h"

namespace handlertest {
namespace {

constexpr uint32_t kEnterWorldRes = 0x80000F05u;
constexpr uint32_t kEnterGameRes = 0x80000023u;
constexpr uint32_t kNpcHeadStateReq = 0x80000112u;
constexpr int kNpcRoleType = 4;

struct NpcSpec {
    int32_t id;
    std::string titlePair;
    std::string transports;
};

Wire enterGame(const std::string& showName, std::vector<NpcSpec> npcs, const std::string& states, int8_t mapType)
{
    Wire w;
    w.str(showName).count(static_cast<int64_t>(npcs.size()));
    for (const NpcSpec& n : npcs) {
        w.i32(n.id).i32(0).str(n.titlePair).str("head").str("npc" + std::to_string(n.id)).str("").i8(0).i8(1).i8(0)
            .i32(200).i32(300).i8(0).str(n.transports);
    }
    return w.block(states).i8(mapType);
}

class EnterGameHandlersTest : public scenetest::SceneWorld {
protected:
    void TearDown() override
    {
        // The map and its roles leave first; the stores they reached go after them.
        director()->replaceScene(cocos2d::CCScene::create());
        stepFrames(2);
        RoleManager::DestoryInstance();
        TaskManager::DestoryInstance();
        BagDataManager::DestoryInstance();
        ChatManager::DestoryInstance();
        UICenter::DestoryInstance();
        TipsCenter::DestoryInstance();
        WaitingLayer::purgeInstance();
        CBAnimationManager::purgeAnimationManager();
        ResTextureCache::purgeShared();
        ResFrameCache::purgeShared();
        SceneWorld::TearDown();
        WelcomeView::showUIFlag = false;
    }
    void deliver(uint32_t type, const Wire& body) { dispatch(handler, type, body.bytes()); }
    NPC* npc(int32_t id) { return dynamic_cast<NPC*>(RoleManager::Instance()->getRole(id, kNpcRoleType)); }

    MessageHandler handler;
};

TEST_F(EnterGameHandlersTest, TheNamedMapIsBuiltAndTheNpcsEnterWithTheGame)
{
    makeHero();
    deliver(kEnterWorldRes, Wire().str(kMapName).i32(300).i32(400));
    EXPECT_TRUE(Hero::Instance()->getPosition().equals(cocos2d::CCPoint(300, 400))) << "placed as sent";
    ASSERT_NE(WaitingLayer::existing(), nullptr);
    EXPECT_NE(WaitingLayer::existing()->getParent(), nullptr);
    stepFrames(1);
    GameScene* scene = GameScene::openedView;
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getMapName(), kMapName);
    ASSERT_TRUE(stepUntil([&] { return scene->getMap() && scene->getMap()->isVisible(); }));
    ASSERT_TRUE(scene->isFirstEnter());

    // Two NPCs, one state byte: the second has no quest mark.
    deliver(kEnterGameRes, enterGame("Town", {{81, "Elder,elder", "3,T,5,U"}, {82, "Guard", "7"}}, "\x02", 3));
    EXPECT_FALSE(scene->isFirstEnter()) << "the game is entered";
    EXPECT_EQ(scene->getMap()->getShowName(), "Town");
    EXPECT_EQ(scene->getMap()->getMapType(), 3);

    NPC* elder = npc(81);
    ASSERT_NE(elder, nullptr);
    EXPECT_EQ(elder->getParent(), scene->getMap());
    EXPECT_EQ(elder->getIndex(), 0);
    EXPECT_EQ(elder->getInfo()->titlePair, "Elder");
    EXPECT_EQ(elder->getInfo()->titleImageName, "elder");
    EXPECT_EQ(elder->getState(), 2);
    EXPECT_EQ(elder->getTransFuncIds(), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(elder->getTransport(), (std::vector<std::string>{"T", "U"}));

    NPC* guard = npc(82);
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->getIndex(), 1);
    EXPECT_EQ(guard->getInfo()->titlePair, "Guard");
    EXPECT_TRUE(guard->getInfo()->titleImageName.empty());
    EXPECT_EQ(guard->getState(), 0);
    EXPECT_EQ(guard->getTransFuncIds(), (std::vector<int32_t>{7})) << "a function id without its target";
    EXPECT_TRUE(guard->getTransport().empty());

    // Quest marks: an NPC not on the map is passed over.
    deliver(kNpcHeadStateReq, Wire().count(2).i32(82).i8(4).i32(99).i8(1));
    EXPECT_EQ(guard->getState(), 4);
    EXPECT_EQ(elder->getState(), 2);

    // An empty show name keeps what the map shows.
    deliver(kEnterGameRes, enterGame("", {}, "", 5));
    EXPECT_EQ(scene->getMap()->getShowName(), "Town");
    EXPECT_EQ(scene->getMap()->getMapType(), 3);
}

} // namespace
} // namespace handlertest
