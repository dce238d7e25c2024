// Revive options, quest-cycle texts, the server's end of auto-battle, map effects and the
// minimap's monster areas on the real game scene.
// They stay on the scene world (tests/world/scene): they need the map scene and its roles, which
// the shipped world does not build; they open no window.
#include "HandlerWorld.h"

#include "LayoutBuilder.h"
#include "core/CCArray.h"
#include "features/quests/Task.h"
#include "net/GameMessageFactory.h"
#include "net/NetworkLogic.h"
#include "features/quests/TaskManager.h"
#include "resources/CBAnimationManager.h"
#include "resources/ResTextureCache.h"
#include "roles/Effect.h"
#include "roles/HangSettingManager.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "ui/TipsCenter.h"
#include "ui/UICenter.h"
#include "ui/WaitingLayer.h"
#include "world/GMapLayer.h"
#include "world/MiniMapDataManager.h"
#include "app/player_setting_manager.h"
#include "world/scene/SceneWorld.h"

namespace handlertest {
namespace {

constexpr uint32_t kReliveReq = 0x00000215u;
constexpr uint32_t kQuestCycleReq = 0x00000219u;
constexpr uint32_t kStopAutoBattleReq = 0x00000703u;
constexpr uint32_t kEffectOnPlaceReq = 0x00000710u;
constexpr uint32_t kEffectOnRoleReq = 0x00000711u;
constexpr uint32_t kMapMonstersRes = 0x80000928u;
// Must be the id makeHero gives the hero, because the effect on a role is sent to this id and
// expected at the hero's position.
constexpr int32_t kHeroId = 7001;
// Setting number given to set_deny; while it is denied, effects sent to a place on the map are not
// shown.
constexpr int kDenyEffectsSetting = 5;

// Each test sends messages to handler while a hero stands on a visible map, then checks the stores
// or the map's children. SetUp also writes the "spark" effect that the effect messages name.
class WorldSideHandlersTest : public scenetest::SceneWorld {
protected:
    void SetUp() override
    {
        SceneWorld::SetUp();
        // A fatal failure in the base SetUp does not end this one, and the hero and scene below
        // need a complete world.
        if (HasFatalFailure()) return;
        makeHero();
        GameScene* scene = enterWorld();
        ASSERT_NE(scene, nullptr);
        // The map appears only after some frames, so its pointer is taken once it exists and is
        // visible.
        ASSERT_TRUE(stepUntil([&] { return scene->getMap() && scene->getMap()->isVisible(); }));
        map = scene->getMap();
        // A minimal effect file with one 0.2 second "start" sequence. Without it, the messages
        // naming "spark" would have nothing to load.
        LayoutNode root(Effect::kClassName);
        LayoutBuilder builder(root);
        builder.sequence("start", 0.2f);
        writeFile(std::string(Effect::kFolder) + "/spark.ccbi", builder.text());
    }
    void TearDown() override
    {
        // The director swaps scenes on a following frame, so frames are stepped to let the old map
        // and its roles go before the singletons below are destroyed.
        director()->replaceScene(cocos2d::CCScene::create());
        stepFrames(2);
        // These stores outlive a test: quest 61 or a running auto-battle would otherwise be
        // carried into the next one.
        TaskManager::DestoryInstance();
        MiniMapDataManager::DestoryInstance();
        RoleManager::DestoryInstance();
        HangSettingManager::DestoryInstance();
        SkillCenter::DestoryInstance();
        UICenter::DestoryInstance();
        TipsCenter::DestoryInstance();
        WaitingLayer::purgeInstance();
        CBAnimationManager::purgeAnimationManager();
        ResTextureCache::purgeShared();
        ResFrameCache::purgeShared();
        SceneWorld::TearDown();
    }
    void deliver(uint32_t type, const Wire& body) { dispatch(handler, type, body.bytes()); }
    // Looks only at the map's direct children. The pointers are borrowed and stay good only while
    // the map holds the effects.
    std::vector<Effect*> effectsOnMap()
    {
        std::vector<Effect*> found;
        cocos2d::CCObject* child = nullptr;
        CCARRAY_FOREACH(map->getChildren(), child) {
            // The map's own effects (teleporters) are not the server's.
            auto* effect = dynamic_cast<Effect*>(child);
            if (effect != nullptr && effect->getName() == "spark") found.push_back(effect);
        }
        return found;
    }

    MessageHandler handler;
    // Borrowed from the running scene, so it must not be used once TearDown has replaced that
    // scene.
    GMapLayer* map = nullptr;
};

TEST_F(WorldSideHandlersTest, ReviveOptionsReplaceTheHerosDeathInformation)
{
    Wire first;
    // The body holds the options, one code byte for each option, the time and the text. The second
    // message has one option fewer, so an entry left over from the first would show.
    first.strs({"Here", "Town"}).block(std::string("\x01\x02", 2)).i8(30).str("You fell.");
    dispatch(handler, kReliveReq, first.bytes(), 11);
    Wire second;
    second.strs({"Town"}).block(std::string("\x02", 1)).i8(10).str("Again.");
    dispatch(handler, kReliveReq, second.bytes(), 12);
    const HeroDeadInfo& info = Hero::Instance()->get_dead_info();
    EXPECT_EQ(info.options, (std::vector<std::string>{"Town"}));
    EXPECT_EQ(info.codes, (std::vector<int8_t>{2}));
    EXPECT_EQ(info.reviveTime, 10);
    EXPECT_EQ(info.comment, "Again.");
}

TEST_F(WorldSideHandlersTest, CycleTextsGrowTheQuestsDescription)
{
    Task task;
    task.setTaskId(61);
    task.setDescription("Slay wolves.");
    TaskManager::Instance()->addTask(task);
    // The first text is appended, the empty one changes nothing, and the one for quest 62, which
    // was not added, must not create a quest.
    deliver(kQuestCycleReq, Wire().i32(61).str(" (3/10)"));
    deliver(kQuestCycleReq, Wire().i32(61).str(""));
    deliver(kQuestCycleReq, Wire().i32(62).str(" (1/10)"));
    ASSERT_NE(TaskManager::Instance()->getTaskWithId(61), nullptr);
    EXPECT_EQ(TaskManager::Instance()->getTaskWithId(61)->getDescription(), "Slay wolves. (3/10)");
    EXPECT_EQ(TaskManager::Instance()->getTaskWithId(62), nullptr);
}

TEST_F(WorldSideHandlersTest, TheServerEndsAutoBattle)
{
    HangSettingManager::Instance()->startHang();
    deliver(kStopAutoBattleReq, Wire());
    EXPECT_FALSE(HangSettingManager::Instance()->isHanging());
    // The server ended it, so no stop goes back: the marker sent after arrives alone.
    constexpr uint32_t kLevelUpReq = 0x00000100u;
    NetworkLogic::send_message(GameMessageFactory::construct_LEVELUP_REQ());
    // Requests arrive in the order they were sent, so once the marker is here, a stop sent before
    // it would have been counted too.
    ASSERT_TRUE(waitForRequest(kLevelUpReq));
    EXPECT_EQ(countRequests(kStopAutoBattleReq), 0);
}

TEST_F(WorldSideHandlersTest, EffectsLandOnTheMapOrOnARole)
{
    // The server's y counts down from the top, while the scene's counts up from the bottom: y
    // equal to the height comes out as 1, and x stays 300.
    const int height = map->getMapHeight();
    // At the map's foot the effect stands one above it.
    deliver(kEffectOnPlaceReq, Wire().i32(300).i32(height).i8(0).str("spark"));
    std::vector<Effect*> effects = effectsOnMap();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_TRUE(effects[0]->getPosition().equals(cocos2d::CCPoint(300, 1)));
    // A negative order draws the effect before the map node itself and before its children of
    // order zero or higher.
    EXPECT_EQ(effects[0]->getZOrder(), -1);
    // Removed so that the rows below, which expect no effect, start from an empty map.
    effects[0]->removeFromParent();

    // Each row spoils one thing in a message that would otherwise show an effect: the setting, the
    // kind byte (1 for 0), or the name.
    struct Case { const char* name; Wire body; bool deny; };
    for (const Case& c : {Case{"hidden by the setting", Wire().i32(300).i32(100).i8(0).str("spark"), true},
                          Case{"another kind", Wire().i32(300).i32(100).i8(1).str("spark"), false},
                          Case{"a name that leaves its folder", Wire().i32(300).i32(100).i8(0).str("../spark"), false}}) {
        SCOPED_TRACE(c.name);
        // Set for each row, so in the last two rows effects are allowed and only the message
        // itself can be the reason that none appears.
        player_setting_manager::Instance()->set_deny(kDenyEffectsSetting, c.deny, false);
        deliver(kEffectOnPlaceReq, c.body);
        EXPECT_TRUE(effectsOnMap().empty());
    }
    player_setting_manager::Instance()->set_deny(kDenyEffectsSetting, false, false);

    deliver(kEffectOnRoleReq, Wire().i8(kRoleTypeMonster).i32(999).i8(0).str("spark"));
    EXPECT_TRUE(effectsOnMap().empty()) << "a role not on the map";
    deliver(kEffectOnRoleReq, Wire().i8(kRoleTypePlayer).i32(kHeroId).i8(0).str("spark"));
    effects = effectsOnMap();
    ASSERT_EQ(effects.size(), 1u);
    // The effect is a child of the map, not of the hero, and so its position can be compared
    // directly with the hero's.
    EXPECT_TRUE(effects[0]->getPosition().equals(Hero::Instance()->getPosition()));
}

TEST_F(WorldSideHandlersTest, MonsterAreasAreKeptForTheMinimap)
{
    // The body is the map's name, a count, and for each area a name and three numbers.
    deliver(kMapMonstersRes, Wire().str(kMapName).count(2).str("Wolf den").i32(10).i32(300).i32(200)
                                 .str("Bear cave").i32(20).i32(600).i32(500));
    const MiniMapDataManager::MonsterAreas* areas = MiniMapDataManager::Instance()->getMonsterAreas(kMapName);
    ASSERT_NE(areas, nullptr);
    ASSERT_EQ(areas->size(), 2u);
    // The second area is checked because its name is right only if the first record was read to
    // its exact end.
    EXPECT_EQ(areas->at(1)->name, "Bear cave");
}

} // namespace
} // namespace handlertest
