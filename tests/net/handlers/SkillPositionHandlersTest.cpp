// Skill table ends, skill breaks, forced positions, map relocations, the arena map and the unlock
// countdown on the real game scene.
// They stay on the scene world (tests/world/scene): they need the map scene and its roles, which
// the shipped world does not build; the one screen they show is the scene's own loading screen.
#include "HandlerWorld.h"

#include "core/CCNotificationCenter.h"
#include "features/quests/ui/InstanceConfig.h"
#include "resources/CBAnimationManager.h"
#include "resources/ResTextureCache.h"
#include "roles/CMonster.h"
#include "roles/BattleSystem.h"
#include "roles/HangSettingManager.h"
#include "roles/Hero.h"
#include "roles/Player.h"
#include "net/records/PlayerBattleAgent.h"
#include "roles/RapeEffect.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "net/messages/SkillMessages.h"
#include "ui/TipsCenter.h"
#include "ui/UICenter.h"
#include "ui/UIHandle.h"
#include "ui/WaitingLayer.h"
#include "hud/CountDownNumbers.h"
#include "world/GMapLayer.h"
#include "world/MiniMap.h"
#include "world/scene/SceneWorld.h"

namespace handlertest {
namespace {

// Types with the top bit set are answers to the request with the same low bits: kBuffInfoReq 0x52
// leaves the client, and kBuffInfoRes 0x80000052 brings the description back.
constexpr uint32_t kEnterGameRes = 0x80000023u;
constexpr uint32_t kAroundChange = 0x20u;
constexpr uint32_t kActiveSkillData = 0x41u;
constexpr uint32_t kBuffAddReq = 0x50u;
constexpr uint32_t kBuffRemoveReq = 0x51u;
constexpr uint32_t kBuffInfoRes = 0x80000052u;
constexpr uint32_t kBuffQueryRes = 0x80000053u;
constexpr uint32_t kBuffInfoReq = 0x52u;
constexpr uint32_t kSkillBreak = 0x44u;
constexpr uint32_t kTargetSkillBroadcast = 0x43u;
constexpr uint32_t kSetPosition = 0xC1u;
constexpr uint32_t kNextLocation = 0xC2u;
constexpr uint32_t kArenaState = 0x00000603u;
constexpr uint32_t kInstanceState = 0x00000606u;
constexpr uint32_t kLockTimeUp = 0x00000942u;
// makeHero() has to give the hero this id, since the buff, break, cast and pull tests address him
// by it and compare against it.
constexpr int32_t kHeroId = 7001;

// Counts the notifications of one name.
class Heard : public cocos2d::CCObject {
public:
    // The centre calls back through the raw this pointer, so the destructor must unregister before
    // the object goes; otherwise a later post would run on a dead object. The null object argument
    // means that no particular sender is asked for.
    explicit Heard(const char* name)
    {
        cocos2d::CCNotificationCenter::sharedNotificationCenter()->addObserver(
            this, callfuncO_selector(Heard::heard), name, nullptr);
    }
    ~Heard() override { cocos2d::CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(this); }
    void heard(cocos2d::CCObject*) { ++count; }
    int count = 0;
};

class SkillPositionHandlersTest : public scenetest::SceneWorld {
protected:
    // Builds the world in the order the tests depend on: the hero exists before the world is
    // entered, and the map is visible before its pointer is kept.
    void SetUp() override
    {
        SceneWorld::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // checked here before anything is built on a broken world.
        if (HasFatalFailure()) return;
        makeHero();
        scene = enterWorld();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(stepUntil([&] { return scene->getMap() && scene->getMap()->isVisible(); }));
        map = scene->getMap();
        // The game entered, the first loading screen goes.
        deliver(kEnterGameRes, Wire().str("").count(0).block("").i8(0));
        // The relocation test takes a missing loading screen as proof that none was opened, so the
        // first one has to be gone before any test body starts.
        ASSERT_TRUE(stepUntil([&] { return loadingOf(scene) == nullptr; }));
    }
    // The order matters. The scene is swapped and two frames run first, so that the old scene is
    // let go while the managers still exist; only then are the singletons and caches destroyed,
    // and the base world last.
    void TearDown() override
    {
        director()->replaceScene(cocos2d::CCScene::create());
        stepFrames(2);
        // This flag is static and the instance test sets it, so it would carry over into the next
        // test.
        MiniMap::isInstanceMap = false;
        RoleManager::DestoryInstance();
        HangSettingManager::DestoryInstance();
        SkillCenter::DestoryInstance();
        InstanceConfig::DestoryInstance();
        UICenter::DestoryInstance();
        TipsCenter::DestoryInstance();
        WaitingLayer::purgeInstance();
        CBAnimationManager::purgeAnimationManager();
        ResTextureCache::purgeShared();
        ResFrameCache::purgeShared();
        SceneWorld::TearDown();
    }
    void deliver(uint32_t type, const Wire& body) { dispatch(handler, type, body.bytes()); }
    // Message positions count y from the top of the map and scene positions from the bottom. A y
    // of 150 on the wire is therefore height() - 150 in the scene.
    float height() const { return static_cast<float>(map->getMapHeight()); }
    RoleBase* monster(int32_t id) { return RoleManager::Instance()->getRole(id, kRoleTypeMonster); }
    // Puts one monster in view through the around-change message. The body is a row of counted
    // lists: an empty one, the monster list with a single entry, then eight empty ones, whose
    // counts still have to be written.
    void addMonster(int32_t id)
    {
        Wire w;
        w.count(0).count(1).i32(id).str("Wolf").i8(1).i8(0).i8(3).i16(12).i8(0).i32(0).i8(0x80).i8(0).i8(0).i8(0)
            .i8(0).i32(500).i32(600).i32(600).i32(500).i8(1).i8(0).i8(0).i8(0).i8(0).i8(0).i8(0).i32(0).str("");
        w.count(0).count(0).count(0).count(0).count(0).count(0).count(0).count(0);
        deliver(kAroundChange, w);
    }

    MessageHandler handler;
    GameScene* scene = nullptr;
    GMapLayer* map = nullptr;
};

// Builds a skill table part that carries no skills. The part number and the number of parts come
// first, and each of the seven lists still needs its zero count.
Wire skillPart(int part, int count)
{
    Wire w;
    w.i32(part).i32(count);
    for (int list = 0; list < 7; ++list) w.count(0);
    return w;
}

TEST_F(SkillPositionHandlersTest, TheSkillTableGoesToTheSkillCentreAndEndsWithItsLastPart)
{
    Heard done("recvSkillEnd");
    // Part 1 of 2 carries one self skill, the last of the seven lists.
    Wire first;
    first.i32(1).i32(2);
    for (int list = 0; list < 6; ++list) first.count(0);
    // The skill has two entries in each per-level array. The fourth array, 3000 and 2500, is the
    // one read back below as the cooldown times.
    first.count(1).i32(50000801).i32s({10, 12}).i32s({0, 0}).i32s({500, 500}).i32s({3000, 2500}).i16s({80, 90}).i8(2)
        .str("heal").i8(1).i8(3);
    deliver(kActiveSkillData, first);
    EXPECT_EQ(done.count, 0);
    // The skill can be looked up after part 1 of 2, so parts are stored as they arrive, while the
    // end notification waits until part number and part count are equal.
    ActiveSkill* heal = SkillCenter::Instance()->getActiveSkillById(50000801);
    ASSERT_NE(heal, nullptr);
    EXPECT_NE(dynamic_cast<SelfSkill*>(heal), nullptr);
    EXPECT_EQ(heal->getEffectType(), "heal");
    EXPECT_EQ(heal->getCdTime(), (std::vector<int32_t>{3000, 2500}));
    deliver(kActiveSkillData, skillPart(2, 2));
    EXPECT_EQ(done.count, 1);
}

// The same body serves both buffs of the hero test: the buff's own id, the id of its shared
// description, and its time. The description id decides whether the client has to ask.
Wire buffBody(int64_t iid, int16_t description, int64_t time)
{
    return Wire().i64(iid).i16(description).i64(time).i8(0).str("");
}

TEST_F(SkillPositionHandlersTest, AHeroBuffWaitsForItsDescription)
{
    SkillCenter* skills = SkillCenter::Instance();
    // Reading the sent requests also empties them, so this call drops what the set-up sent and the
    // next one holds only what the buff caused.
    sentRequests(link);
    deliver(kBuffAddReq, buffBody(900, 31, 5000));
    std::vector<wire::Request> got = sentRequests(link);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, kBuffInfoReq);
    ASSERT_EQ(got[0].body.size(), 2u);
    // The description id travels as two bytes, high byte first: 0x00 and 0x1F give 31. The casts
    // to uint8_t keep a byte above 0x7F from being sign-extended.
    EXPECT_EQ((uint8_t(got[0].body[0]) << 8) | uint8_t(got[0].body[1]), 31) << "the description asked for";
    ASSERT_NE(skills->getBuff(900), nullptr);
    EXPECT_EQ(skills->getBuff(900)->getTargetId(), kHeroId) << "waiting with the hero as its target";
    EXPECT_FALSE(skills->isBuffShowing(900));

    // The description releases the waiting buff: it is shown, and the target id and type that
    // marked it as waiting both go back to -1. The time from the first message is kept.
    deliver(kBuffInfoRes, Wire().i16(31).str("Shield").str("Takes hits").i32(7).i8(0));
    EXPECT_TRUE(skills->isBuffShowing(900));
    EXPECT_EQ(skills->getBuff(900)->getTargetId(), -1);
    EXPECT_EQ(skills->getBuff(900)->getTargetType(), -1);
    EXPECT_EQ(skills->getBuff(900)->getTime(), 5000);

    // With the description known a second buff shows at once and asks for nothing.
    deliver(kBuffAddReq, buffBody(901, 31, 6000));
    EXPECT_TRUE(sentRequests(link).empty());
    EXPECT_TRUE(skills->isBuffShowing(901));

    deliver(kBuffRemoveReq, Wire().i64(900).i16(0));
    EXPECT_FALSE(skills->isBuffExist(900));
    EXPECT_FALSE(skills->isBuffShowing(900));
}

// The query answer names the role, here monster 77, and then its buffs. The buff waits and is
// released just as the hero's is, but its arrival on display depends on whose it is.
TEST_F(SkillPositionHandlersTest, BuffsOfARoleTheTargetHeadDoesNotShowAreOnlyStored)
{
    SkillCenter* skills = SkillCenter::Instance();
    sentRequests(link);
    deliver(kBuffQueryRes, Wire().i8(kRoleTypeMonster).i32(77).count(1).i64(902).i16(32).i64(1).i8(0).str(""));
    ASSERT_NE(skills->getBuff(902), nullptr);
    EXPECT_EQ(skills->getBuff(902)->getTargetId(), 77) << "waiting for its description";
    EXPECT_EQ(typesOf(sentRequests(link)), (std::vector<uint32_t>{kBuffInfoReq}));
    deliver(kBuffInfoRes, Wire().i16(32).str("Slow").str("").i32(8).i8(0));
    EXPECT_FALSE(skills->isBuffShowing(902)) << "not the hero's";
    EXPECT_EQ(skills->getBuff(902)->getTargetId(), -1);
}

TEST_F(SkillPositionHandlersTest, SkillBreaksReachOnlyPlayers)
{
    SkillCenter* skills = SkillCenter::Instance();
    skills->setRunningSkillId(50000500);
    // Both messages carry the hero's id, so only the role type can decide whether the running
    // skill is cleared.
    deliver(kSkillBreak, Wire().i8(kRoleTypeMonster).i32(kHeroId).i32(0));
    EXPECT_EQ(skills->getRunningSkillId(), 50000500) << "another caster type only warns";
    deliver(kSkillBreak, Wire().i8(kRoleTypePlayer).i32(kHeroId).i32(0));
    EXPECT_EQ(skills->getRunningSkillId(), SkillCenter::kNoSkill) << "the hero's cast is broken off";
    // No player 4242 exists. Nothing is asserted, as the message only has to be handled without
    // harm.
    deliver(kSkillBreak, Wire().i8(kRoleTypePlayer).i32(4242).i32(0));
}

TEST_F(SkillPositionHandlersTest, APlayerCastingWhileAutoBattleRunsIsStruckBack)
{
    auto record = std::make_unique<PlayerBattleAgent>();
    record->setId(4300);
    record->setName("raider");
    // A camp one above the hero's makes the raider an enemy. The assertion below checks this
    // first, because the fight-back expectations would otherwise fail for an unrelated reason.
    record->setPoliticalCamp(static_cast<int8_t>(Hero::Instance()->getInfo()->getPoliticalCamp() + 1));
    Player* raider = Player::create(std::move(record));
    raider->setPosition(Hero::Instance()->getPosition() + cocos2d::CCPoint(60, 0));
    map->addChild(raider);
    ASSERT_TRUE(BattleSystem::Instance()->isEnemy(raider, false));
    // Sends the same cast on the hero each time, always with id 4300, and varies only the caster
    // type. A fight back against the monster cast would therefore mean that the type was ignored.
    auto cast = [&](int8_t casterType) {
        deliver(kTargetSkillBroadcast,
                Wire().i8(casterType).i32(4300).i8(kRoleTypePlayer).i32(kHeroId).i32(0).i32(0).i32(0).i32(1));
    };
    HangSettingManager* hang = HangSettingManager::Instance();
    cast(kRoleTypePlayer);
    EXPECT_FALSE(hang->getIsFightingBack()) << "no auto-battle, no fight back";
    hang->startHang();
    cast(kRoleTypeMonster);
    EXPECT_FALSE(hang->getIsFightingBack()) << "only players are struck back";
    cast(kRoleTypePlayer);
    EXPECT_TRUE(hang->getIsFightingBack());
    EXPECT_EQ(hang->getFightBackTarget(), 4300);
    hang->doStopHang();
}

TEST_F(SkillPositionHandlersTest, ForcedPositionsStandTheRoleThere)
{
    addMonster(77);
    RoleBase* wolf = monster(77);
    ASSERT_NE(wolf, nullptr);
    // The layer is shown first so that its removal can be seen. The object itself stays alive, so
    // the check is for a missing parent.
    WaitingLayer::instance()->show("", -1);
    deliver(kSetPosition, Wire().i8(kRoleTypeMonster).i32(77).i32(250).i32(150));
    EXPECT_FLOAT_EQ(wolf->getPositionX(), 250);
    EXPECT_FLOAT_EQ(wolf->getPositionY(), height() - 150);
    EXPECT_EQ(WaitingLayer::existing()->getParent(), nullptr) << "the waiting layer goes";

    deliver(kSetPosition, Wire().i8(kRoleTypePlayer).i32(kHeroId).i32(260).i32(160));
    // The monster's position is read straight after the message, but the hero's is awaited over
    // frames, as his need not be in place at once.
    ASSERT_TRUE(stepUntil([&] { return Hero::Instance()->getPosition().equals(cocos2d::CCPoint(260, height() - 160)); }));

    WaitingLayer::instance()->show("", -1);
    deliver(kSetPosition, Wire().i8(kRoleTypeMonster).i32(999).i32(1).i32(1));
    EXPECT_EQ(WaitingLayer::existing()->getParent(), nullptr) << "also for a role not in view";
}

TEST_F(SkillPositionHandlersTest, ARelocationShowsTheLoadingScreenUnlessTheHeroIsThere)
{
    Hero* hero = Hero::Instance();
    const cocos2d::CCPoint at = hero->getPosition();
    HangSettingManager::Instance()->startHang();
    // Sends the hero's own position back, with y turned to count from the top. The casts drop any
    // fraction, since the message carries whole pixels.
    deliver(kNextLocation, Wire().str(kMapName).i32(static_cast<int>(at.x)).i32(static_cast<int>(height() - at.y)));
    EXPECT_EQ(loadingOf(scene), nullptr) << "already standing there";
    EXPECT_TRUE(HangSettingManager::Instance()->isHanging());

    // Auto attack is switched on, and auto-battle is still running from above, so the checks below
    // show that the relocation stops both.
    SkillCenter::Instance()->setIsAutoAttack(true);
    // The map name is the same as before, so the loading screen here comes from the different
    // position alone.
    deliver(kNextLocation, Wire().str(kMapName).i32(200).i32(300));
    LoadingLayer* loading = loadingOf(scene);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getMapName(), kMapName);
    EXPECT_FLOAT_EQ(loading->getEstimate(), 1.0f);
    EXPECT_FALSE(HangSettingManager::Instance()->isHanging());
    EXPECT_FALSE(SkillCenter::Instance()->getIsAutoAttack());
    EXPECT_FALSE(hero->getMoveManager()->isMoving());
}

TEST_F(SkillPositionHandlersTest, InstancesFlagTheMinimapAndCountDownTheUnlock)
{
    deliver(kInstanceState, Wire().i32(1).i32(2));
    EXPECT_TRUE(MiniMap::isInstanceMap);

    // Server time is in milliseconds, so adding 10000 puts the unlock ten seconds ahead.
    const int64_t inTenSeconds = Global::Instance()->getServerTime() + 10000;
    deliver(kLockTimeUp, Wire().i64(inTenSeconds).i32(10).i8(1));
    EXPECT_EQ(UIHandle::Instance()->getChildByTag(CountDownNumbers::kTag), nullptr) << "only state 2 counts down";
    deliver(kLockTimeUp, Wire().i64(inTenSeconds).i32(10).i8(2));
    auto* countdown = dynamic_cast<CountDownNumbers*>(UIHandle::Instance()->getChildByTag(CountDownNumbers::kTag));
    ASSERT_NE(countdown, nullptr);
    const cocos2d::CCSize screen = director()->getWinSize();
    EXPECT_FLOAT_EQ(countdown->getPositionX(), screen.width / 2);
    EXPECT_FLOAT_EQ(countdown->getPositionY(), screen.height * 0.7f);
    // The countdown hangs on UIHandle and not on the map scene, so it is taken off here by hand.
    countdown->removeFromParent();

    // The fight starting on another map leaves that map's layout alone.
    const size_t polygons = map->getPolygons().size();
    deliver(kArenaState, Wire().i32(0).i8(3));
    EXPECT_EQ(map->getPolygons().size(), polygons);
}

} // namespace
} // namespace handlertest

namespace handlertest {
namespace {

// Reopening the unnamed namespace in the same source file continues the earlier one, so the
// fixture and kHeroId are still in reach.
constexpr uint32_t kSkillResult = 0x49u;

TEST_F(SkillPositionHandlersTest, APullThrowsTheRopeDrawsTheTargetInAndEndsWhereTheServerSaid)
{
    addMonster(77);
    RoleBase* wolf = monster(77);
    ASSERT_NE(wolf, nullptr);
    Hero* hero = Hero::Instance();
    // A known gap of 600 pixels gives the distance check below its starting value.
    hero->setPosition(wolf->getPosition() - cocos2d::CCPoint(600, 0));
    // After two leading zeros come the caster's type and id, the target's type and id, and the
    // landing point 300, 400 counted from the top left.
    const auto pull = [&](int32_t target) {
        return Wire().i32(0).i32(0).i8(kRoleTypePlayer).i32(kHeroId).i8(kRoleTypeMonster).i32(target).i32(300).i32(400);
    };
    deliver(kSkillResult, pull(4242));
    EXPECT_FALSE(hero->getIsPulling()) << "no such target: no rope";

    deliver(kSkillResult, pull(77));
    EXPECT_TRUE(hero->getIsPulling());
    ASSERT_NE(hero->getRape(), nullptr);
    EXPECT_EQ(hero->getRape()->getParent(), map);
    EXPECT_TRUE(wolf->getIsBeingPull());
    // At 2000 pixels a second, 0.1 seconds moves the wolf about 200 pixels, so the gap falls to
    // about 400 while the pull still runs.
    director()->advance(0.1);
    EXPECT_LT(wolf->getPosition().getDistance(hero->getPosition()), 600) << "drawn in";
    // The 500 pixels take 0.25 seconds and 0.4 have passed by now, so the pull has ended and both
    // flags and the rope are cleared.
    director()->advance(0.3);  // 500 pixels at 2000 a second
    EXPECT_FALSE(hero->getIsPulling());
    EXPECT_FALSE(wolf->getIsBeingPull());
    EXPECT_EQ(hero->getRape(), nullptr);
    // The final position comes from the message and not from the spot beside the hero where the
    // drag stopped.
    EXPECT_TRUE(wolf->getPosition().equals(cocos2d::CCPoint(300, height() - 400))) << "where the server put it";
}

}  // namespace
}  // namespace handlertest
