// Roles around the hero on the real game scene: coming into view and leaving it, field changes,
// traces, NPC visibility, floating numbers, monster deaths and the monster position list. On the
// scene world, which builds the map scene and its roles (the shipped world does not); the HUD's own
// reactions are HudHandlersTest's, on the shipped HUD.
#include <limits>

#include "HandlerWorld.h"

#include "core/CCArray.h"
#include "net/GameMessageFactory.h"
#include "roles/Wing.h"
#include "roles/Team.h"
#include "hud/DynamicMenu.h"
#include "resources/CBAnimationManager.h"
#include "resources/ResTextureCache.h"
#include "roles/CMonster.h"
#include "roles/Effect.h"
#include "roles/TargetHeadView.h"
#include "hud/MainUIPage.h"
#include "hud/panels/TargetInfo.h"
#include "ui/widgets/UDButton.h"
#include "net/messages/SkillMessages.h"
#include "roles/Floater.h"
#include "gfx/CCSpriteBatchNode.h"
#include "LayoutBuilder.h"
#include "UiFrames.h"
#include "roles/HangSettingManager.h"
#include "roles/HeadTitle.h"
#include "roles/NPC.h"
#include "roles/Player.h"
#include "roles/RoleManager.h"
#include "roles/SkillCenter.h"
#include "ui/TipsCenter.h"
#include "ui/UICenter.h"
#include "ui/WaitingLayer.h"
#include "world/GMapLayer.h"
#include "world/scene/SceneWorld.h"
#include "support/Eventually.h"

namespace handlertest {
namespace {

// Plays the server towards a client standing in a real map scene and checks the roles, their
// records and their figures. Bodies are built by the helpers and handed to the handler; the
// outcome is read from RoleManager, which finds a role by id and kind, and from the children of
// the map, which show what is drawn. Messages count y from the top while nodes count it from the
// bottom, so expectations often use the map's height minus y. Effects, throws and walks need
// frames or clock time after the message before they can be checked.
constexpr uint32_t kAroundChange = 0x20u;
constexpr uint32_t kSelfChange = 0x21u;
constexpr uint32_t kNpcChange = 0x25u;
constexpr uint32_t kFloatNumber = 0x26u;
constexpr uint32_t kDestineTime = 0x27u;
constexpr uint32_t kAroundFieldChange = 0x28u;
constexpr uint32_t kMoveTrace = 0x29u;
constexpr uint32_t kMoveTo = 0x2Au;
constexpr uint32_t kNpcEnter = 0x2Bu;
constexpr uint32_t kNpcLeave = 0x2Cu;
constexpr uint32_t kMonsterDie = 0x2Du;
constexpr uint32_t kMonsterPosition = 0x8000002Eu;
constexpr int32_t kHeroId = 7001;

// Coordinates are in map space, with y counted from the top, as the server sends them.
struct PlayerSpec {
    int32_t id;
    std::string name;
    int level;
    int x;
    int y;
    bool dead = false;
};

void playerBody(Wire& w, const PlayerSpec& p)
{
    // One player entry in the order the decoder reads it: after the level comes the dead flag, and
    // x and y follow the four numbers 100, 100, 50, 50. Adding or dropping a field here moves all
    // entries and lists behind it in the same body.
    w.i32(p.id).str(p.name).i8(1).i8(0).i8(0).i16(0).block("").i16(p.level).i8(p.dead ? 1 : 0).i8(0).i8(0).i8(0)
        .i8(0).i8(0).i8(0).i8(0).i8(0).i32(100).i32(100).i32(50).i32(50).i32(p.x).i32(p.y).i8(1).i8(0).i32(0)
        .str("").str("").i8(0).str("").i16(200).i16(0).i8(0).i8(0).i8(0).i8(0).i8(0).i8(0).i8(0).i32(0).i8(0)
        .i8(0).i64(0);
}

void monsterBody(Wire& w, int32_t id, const std::string& name, int x, int y)
{
    // The layout is not a player's with another id: the entry is shorter, and x and y come right
    // after 500 and 600.
    w.i32(id).str(name).i8(1).i8(0).i8(3).i16(12).i8(0).i32(0).i8(0x80).i8(0).i8(0).i8(0).i8(0).i32(500).i32(600)
        .i32(x).i32(y).i8(1).i8(0).i8(0).i8(0).i8(0).i8(0).i8(0).i32(0).str("");
}

// What one AROUND_CHANGE_REQ carries, filled by chained calls.
struct Around {
    // The setters return a reference to the object itself, so a chain may start on a temporary as
    // long as it is used up in the same expression, as in aroundBody(Around().with(...)).
    Around& with(std::vector<PlayerSpec> v) { players = std::move(v); return *this; }
    Around& withMonsters(std::vector<std::tuple<int32_t, int, int>> v) { monsters = std::move(v); return *this; }
    Around& left(std::vector<int32_t> p, std::vector<int32_t> m) { leftPlayers = std::move(p); leftMonsters = std::move(m); return *this; }
    Around& withTraces(std::vector<std::pair<int, int32_t>> v) { traces = std::move(v); return *this; }

    std::vector<PlayerSpec> players;
    std::vector<std::tuple<int32_t, int, int>> monsters;  // id, x, y
    std::vector<int32_t> leftPlayers;
    std::vector<int32_t> leftMonsters;
    // role type, id: a two-point trace along the top of the map
    std::vector<std::pair<int, int32_t>> traces;
};

// Traces arrive ten seconds after the server's now.
Wire aroundBody(const Around& a)
{
    const int64_t arrival = Global::Instance()->getServerTime() + 10000;
    Wire w;
    w.count(static_cast<int64_t>(a.players.size()));
    for (const PlayerSpec& p : a.players) {
        playerBody(w, p);
    }
    w.count(static_cast<int64_t>(a.monsters.size()));
    for (const auto& [id, x, y] : a.monsters) {
        monsterBody(w, id, "Wolf" + std::to_string(id), x, y);
    }
    // Four lists that these tests leave empty stand between the monsters and those who left. Their
    // zero counts have to be written, or the count of the players who left would be read as the
    // first of them.
    w.count(0).count(0).count(0).count(0);
    w.count(static_cast<int64_t>(a.leftPlayers.size()));
    for (int32_t id : a.leftPlayers) w.i32(id);
    w.count(static_cast<int64_t>(a.leftMonsters.size()));
    for (int32_t id : a.leftMonsters) w.i32(id);
    w.count(0).count(static_cast<int64_t>(a.traces.size()));
    for (const auto& [type, id] : a.traces) {
        // After the arrival come three lists of 16-bit numbers: the second holds the x values, 200
        // and 300, and the third the y values, one for each x.
        w.i8(type).i32(id).i64(arrival).i16s({100}).i16s({200, 300}).i16s({400, 400});
    }
    return w;
}

std::string be32(int32_t v)
{
    std::string s(4, '\0');
    // Most significant byte first: for 123 the shifts are 24, 16, 8 and 0, giving 00 00 00 7B. The
    // mask cuts off what the shift leaves above the byte, sign bits included.
    for (int i = 0; i < 4; ++i) s[static_cast<size_t>(i)] = static_cast<char>((v >> (8 * (3 - i))) & 0xFF);
    return s;
}

class PresenceHandlersTest : public scenetest::SceneWorld {
protected:
    void SetUp() override
    {
        SceneWorld::SetUp();
        if (HasFatalFailure()) return;
        // The hero is made before the world is entered. The map shows some frames later, so the
        // wait ends the set-up when there is something for roles to stand on.
        makeHero();
        GameScene* scene = enterWorld();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(stepUntil([&] { return scene->getMap() && scene->getMap()->isVisible(); }));
        map = scene->getMap();
        ASSERT_EQ(Global::Instance()->getMap(), map);
    }
    void TearDown() override
    {
        // An empty scene takes over first and gets two frames, so that the game scene is gone
        // before the singletons its roles and views draw on are destroyed.
        director()->replaceScene(cocos2d::CCScene::create());
        stepFrames(2);
        // Tests may leave a team, settings or loaded effects in statics; dropping them here keeps
        // the next test from starting with them.
        Team::setTeam(nullptr);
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
    RoleBase* role(int32_t id, int kind) { return RoleManager::Instance()->getRole(id, kind); }
    // Counts figures among the map's children, where a doubled one shows up; a lookup by id
    // returns one role and would hide it. The hero is left out, so a count of 0 for his id means
    // that no second figure of him was made.
    int rolesOnMap(int32_t id, int kind)
    {
        int n = 0;
        cocos2d::CCObject* child = nullptr;
        CCARRAY_FOREACH(map->getChildren(), child) {
            auto* r = dynamic_cast<RoleBase*>(child);
            if (r != nullptr && r != Hero::Instance() && r->getId() == id && r->getRoleType() == kind) ++n;
        }
        return n;
    }
    float height() const { return static_cast<float>(map->getMapHeight()); }

    MessageHandler handler;
    GMapLayer* map = nullptr;
};

TEST_F(PresenceHandlersTest, RolesEnterAndLeaveTheView)
{
    // The hero's own id is in the list of players: that entry has to end in his existing record,
    // setting his level to 33, and not in a new figure.
    deliver(kAroundChange, aroundBody(Around().with({{kHeroId, "Me", 33, 300, 400}, {501, "Other", 20, 200, 300}}).withMonsters({{77, 600, 500}, {78, 650, 500}})));
    ASSERT_EQ(Hero::Instance()->getInfo()->getLevel(), 33) << "the hero's own record updates the hero";
    EXPECT_EQ(rolesOnMap(kHeroId, kRoleTypePlayer), 0) << "no second hero";

    auto* other = dynamic_cast<Player*>(role(501, kRoleTypePlayer));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getParent(), map);
    EXPECT_TRUE(other->getInfo()->getInited());
    EXPECT_EQ(other->getInfo()->getMapShowName(), map->getShowName());
    EXPECT_FLOAT_EQ(other->getPositionY(), height() - 300) << "map y turned into node y";
    auto* wolf = dynamic_cast<CMonster*>(role(77, kRoleTypeMonster));
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->getParent(), map);

    // The same ids again: each figure is replaced, not doubled.
    deliver(kAroundChange, aroundBody(Around().with({{501, "Other", 21, 200, 300}}).withMonsters({{77, 600, 500}})));
    EXPECT_EQ(rolesOnMap(501, kRoleTypePlayer), 1);
    EXPECT_EQ(rolesOnMap(77, kRoleTypeMonster), 1);
    EXPECT_EQ(dynamic_cast<Player*>(role(501, kRoleTypePlayer))->getInfo()->getLevel(), 21);

    // Traces go to the roles they name; one for a role not in view is dropped.
    deliver(kAroundChange, aroundBody(Around().withTraces({{kRoleTypeMonster, 78}, {kRoleTypeMonster, 999}})));
    ASSERT_NE(role(78, kRoleTypeMonster)->getTrace(), nullptr);
    EXPECT_EQ(role(78, kRoleTypeMonster)->getTrace()->xs, (std::vector<int16_t>{200, 300}));

    // 12345 was not in view: an unknown id among those who left is passed over, and 501 beside it
    // still goes.
    deliver(kAroundChange, aroundBody(Around().left({501, 12345}, {77})));
    EXPECT_EQ(role(501, kRoleTypePlayer), nullptr);
    EXPECT_EQ(rolesOnMap(501, kRoleTypePlayer), 0);
    EXPECT_EQ(role(77, kRoleTypeMonster), nullptr);
    EXPECT_NE(role(78, kRoleTypeMonster), nullptr) << "the monster that did not leave stays";
    EXPECT_EQ(Hero::Instance()->getParent(), map);
}

TEST_F(PresenceHandlersTest, FieldChangesReachTheRecordsTheyName)
{
    deliver(kAroundChange, aroundBody(Around().with({{501, "Other", 20, 200, 300}}).withMonsters({{77, 600, 500}})));
    Wire changes;
    // Each change is role kind, id, field number, a zero byte and a block with the value. Field
    // numbers belong to the kind: hp is 19 for a player and 13 for a monster. The last entry
    // reuses id 77 under the NPC kind; had it been matched by id alone, the monster's hp would be
    // 5 and not 123.
    changes.count(5)
        .i8(kRoleTypePlayer).i32(501).i8(2).i8(0).block(std::string("\x00\x2A", 2))      // level 42
        .i8(kRoleTypePlayer).i32(kHeroId).i8(19).i8(0).block(be32(77))                  // the hero's hp
        .i8(kRoleTypeMonster).i32(77).i8(13).i8(0).block(be32(123))                       // hp 123
        .i8(kRoleTypeMonster).i32(999).i8(13).i8(0).block(be32(5))                        // not in view
        .i8(kRoleTypeNPC).i32(77).i8(13).i8(0).block(be32(5));                            // kind not handled
    deliver(kAroundFieldChange, changes);
    EXPECT_EQ(dynamic_cast<Player*>(role(501, kRoleTypePlayer))->getInfo()->getLevel(), 42);
    EXPECT_EQ(dynamic_cast<CMonster*>(role(77, kRoleTypeMonster))->getInfo()->getHp(), 123);
    EXPECT_EQ(Hero::Instance()->getInfo()->getHp(), 77);

    // The hero's own changes carry neither kind nor id, just field, zero byte and value; field 3
    // is his gold.
    deliver(kSelfChange, Wire().count(1).i8(3).i8(0).block(be32(9876)));
    EXPECT_EQ(Hero::Instance()->getInfo()->getGoldcoin(), 9876);
}

TEST_F(PresenceHandlersTest, TracesAndArrivalTimes)
{
    deliver(kAroundChange, aroundBody(Around().with({{501, "Other", 20, 200, 300}, {502, "Ghost", 20, 250, 300, true}})));
    Wire trace;
    // The trace body is built once and appended raw, without a length, behind a kind and an id, so
    // the three messages differ in their receiver and nothing else.
    trace.i64(0).i64(Global::Instance()->getServerTime() + 10000).i16s({100}).i16s({200, 300}).i16s({300, 300});
    Wire toOther;
    toOther.i8(kRoleTypePlayer).i32(501).raw(std::string(trace.bytes().begin(), trace.bytes().end()));
    deliver(kMoveTrace, toOther);
    ASSERT_NE(role(501, kRoleTypePlayer)->getTrace(), nullptr);
    EXPECT_EQ(role(501, kRoleTypePlayer)->getTrace()->ys.front(), static_cast<int16_t>(height() - 300)) << "in node y";

    Wire toDead;
    toDead.i8(kRoleTypePlayer).i32(502).raw(std::string(trace.bytes().begin(), trace.bytes().end()));
    deliver(kMoveTrace, toDead);
    EXPECT_EQ(role(502, kRoleTypePlayer)->getTrace(), nullptr) << "a dead player does not walk";

    Wire toNobody;
    toNobody.i8(kRoleTypePlayer).i32(999).raw(std::string(trace.bytes().begin(), trace.bytes().end()));
    deliver(kMoveTrace, toNobody);

    const int64_t later = Global::Instance()->getServerTime() + 20000;
    // Just the arrival time of the running trace is moved, from 10 to 20 seconds ahead; its points
    // are not sent again.
    deliver(kDestineTime, Wire().i8(kRoleTypePlayer).i32(501).i64(later));
    ASSERT_NE(role(501, kRoleTypePlayer)->getTrace(), nullptr);
    EXPECT_EQ(role(501, kRoleTypePlayer)->getTrace()->arrivalTime, later);
    deliver(kDestineTime, Wire().i8(kRoleTypePlayer).i32(999).i64(1));
}

TEST_F(PresenceHandlersTest, NpcsEnterHideShowAndLeave)
{
    Wire enter;
    // The text 3,T,5 is taken apart below into the function ids 3 and 5 and the transport name T.
    // The last byte, 2, becomes the state.
    enter.i32(9001).i32(0).str("Elder,gold").str("head").str("Elder Wang").str("").i8(0).i8(1).i8(0).i32(500)
        .i32(300).i8(0).str("3,T,5").i8(2);
    deliver(kNpcEnter, enter);
    auto* npc = dynamic_cast<NPC*>(role(9001, kRoleTypeNPC));
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->getParent(), map);
    EXPECT_EQ(npc->getState(), 2);
    EXPECT_EQ(npc->getInfo()->titlePair, "Elder,gold") << "an NPC entering later keeps its title pair whole";
    EXPECT_EQ(npc->getTransFuncIds(), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(npc->getTransport(), (std::vector<std::string>{"T"}));

    // The first list hides and the second shows. 4242 is no NPC on this map and is passed over.
    // The title is checked by itself because isVisible tells a node's own flag, and nothing about
    // the nodes around it.
    deliver(kNpcChange, Wire().i32s({9001, 4242}).i32s({}));
    EXPECT_FALSE(npc->isVisible());
    EXPECT_FALSE(npc->getTitleLabel()->isVisible());
    deliver(kNpcChange, Wire().i32s({}).i32s({9001}));
    EXPECT_TRUE(npc->isVisible());
    EXPECT_TRUE(npc->getTitleLabel()->isVisible());

    deliver(kNpcLeave, Wire().i32(4242));
    deliver(kNpcLeave, Wire().i32(9001));
    EXPECT_EQ(role(9001, kRoleTypeNPC), nullptr);
    EXPECT_EQ(rolesOnMap(9001, kRoleTypeNPC), 0);
}

TEST_F(PresenceHandlersTest, RolesAtTheEndsOfTheCoordinateRangeStillTakeAPlaceOnTheMap)
{
    constexpr int32_t kLow = std::numeric_limits<int32_t>::min();
    constexpr int32_t kHigh = std::numeric_limits<int32_t>::max();
    // With y at the lowest value, height minus y is above 2,147,483,647 and does not fit in 32
    // bits; the flip from map to node coordinates is what these places put to the test.
    const std::pair<int32_t, int32_t> places[] = {{kLow, kLow}, {kHigh, kHigh}, {0, kLow}, {kLow, kHigh}};
    int32_t id = 9100;
    for (const auto& [x, y] : places) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        Wire enter;
        enter.i32(id).i32(0).str("Elder,gold").str("head").str("Elder").str("").i8(0).i8(1).i8(0).i32(x).i32(y).i8(0)
            .str("").i8(2);
        deliver(kNpcEnter, enter);
        // NPC, player and monster share one id here. Kinds are kept apart, so each of the three
        // still gets its own figure.
        deliver(kAroundChange, aroundBody(Around().with({{id, "Far", 10, x, y}}).withMonsters({{id, x, y}})));
        EXPECT_EQ(rolesOnMap(id, kRoleTypeNPC), 1);
        EXPECT_EQ(rolesOnMap(id, kRoleTypePlayer), 1);
        EXPECT_EQ(rolesOnMap(id, kRoleTypeMonster), 1);
        // A trace at the ends of its numbers' ranges: arrival before any start, points off any map.
        Wire trace;
        trace.i64(std::numeric_limits<int64_t>::max()).i64(std::numeric_limits<int64_t>::min()).i16s({100})
            .i16s({std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()})
            .i16s({std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()});
        Wire toPlayer;
        toPlayer.i8(kRoleTypePlayer).i32(id).raw(std::string(trace.bytes().begin(), trace.bytes().end()));
        deliver(kMoveTrace, toPlayer);
        ++id;
    }
    // Drawn frames reorder every role by its place and walk the traces.
    stepFrames(2);
}

TEST_F(PresenceHandlersTest, FloatingNumbersTakeTheHerosKinds)
{
    deliver(kAroundChange, aroundBody(Around().withMonsters({{77, 600, 500}})));

    // The kind sent and the kind shown differ for the hero: 0 on him is shown as 6, while 0 on a
    // monster stays 0.
    struct Case { const char* name; int32_t id; int type; int8_t kind; int8_t shown; };
    for (const Case& c : {Case{"hit on the hero", kHeroId, kRoleTypePlayer, 0, 6},
                          Case{"hit on a monster", 77, kRoleTypeMonster, 0, 0}}) {
        SCOPED_TRACE(c.name);
        RoleBase* target = role(c.id, c.type);
        ASSERT_NE(target, nullptr);
        const size_t before = target->getFloaters().size();
        deliver(kFloatNumber, Wire().i8(c.type).i32(c.id).i32(25).i8(c.kind));
        ASSERT_EQ(target->getFloaters().size(), before + 1);
        EXPECT_EQ(target->getFloaters().back()->getKind(), c.shown);
    }
    deliver(kFloatNumber, Wire().i8(kRoleTypeMonster).i32(999).i32(25).i8(0));
}

TEST_F(PresenceHandlersTest, ADyingMonsterIsThrownAtMost150AlongTheLine)
{
    deliver(kAroundChange, aroundBody(Around().withMonsters({{77, 600, 500}, {78, 650, 500}, {79, 700, 500}})));
    RoleBase* killer = role(78, kRoleTypeMonster);
    const cocos2d::CCPoint delta(10, 0);
    // The throw is measured from this point. The monster at 10 from it stays where it is; the one
    // at 300 ends at 150, having covered 150.
    const cocos2d::CCPoint target = Hero::Instance()->getMoveManager()->getExtendDestinationByDelta(delta);

    struct Case { const char* name; int32_t id; float away; bool thrown; cocos2d::CCPoint end; };
    for (const Case& c : {Case{"10 away", 77, 10, false, target + cocos2d::CCPoint(10, 0)},
                          Case{"300 away", 79, 300, true, target + cocos2d::CCPoint(150, 0)}}) {
        SCOPED_TRACE(c.name);
        RoleBase* dying = role(c.id, kRoleTypeMonster);
        ASSERT_NE(dying, nullptr);
        // A thrown monster is removed from the map, which could free it; the extra hold lets its
        // position and parent be read afterwards. Its own actions are stopped so that nothing but
        // the throw moves it.
        dying->retain();
        dying->stopAllActions();
        dying->setPosition(target + cocos2d::CCPoint(c.away, 0));
        // Puts the killer 10 to the left, so the line from killer to victim has the same direction
        // as delta.
        killer->setPosition(dying->getPosition() - delta);
        deliver(kMonsterDie, Wire().i8(kRoleTypeMonster).i32(c.id).i8(kRoleTypeMonster).i32(78));
        director()->advance(1.0);
        EXPECT_NEAR(dying->getPositionX(), c.end.x, 0.5f);
        EXPECT_NEAR(dying->getPositionY(), c.end.y, 0.5f);
        // A thrown monster leaves the map where it lands.
        EXPECT_EQ(dying->getParent() == nullptr, c.thrown);
        dying->release();
    }
    deliver(kMonsterDie, Wire().i8(kRoleTypeMonster).i32(77).i8(kRoleTypePlayer).i32(999));
}

TEST_F(PresenceHandlersTest, AutoExploreWalksToTheNearestMonsterPlace)
{
    Hero* hero = Hero::Instance();
    // The hero stands on the row of the places offered: their y of 150 is node y height minus 150.
    // Of (800, 150) and (250, 150) the second is 50 away and the first 600.
    hero->setPosition(cocos2d::CCPoint(200, height() - 150));
    // Unpaired x values are passed over.
    RoleManager::Instance()->setAutoExplore(0);
    deliver(kMonsterPosition, Wire().i16s({800, 250, 900}).i16s({150, 150}));
    EXPECT_FALSE(hero->getMoveManager()->isMoving()) << "auto-explore is off";

    RoleManager::Instance()->setAutoExplore(1);
    deliver(kMonsterPosition, Wire().i16s({800, 250, 900}).i16s({150, 150}));
    EXPECT_TRUE(hero->getMoveManager()->isMoving());
    stepUntil([&] { return !hero->getMoveManager()->isMoving(); }, 200);
    EXPECT_NEAR(hero->getPositionX(), 250, 2);
    EXPECT_NEAR(hero->getPositionY(), height() - 150, 2);

    // With a monster in view the hero stays where it is.
    deliver(kAroundChange, aroundBody(Around().withMonsters({{77, 600, 500}})));
    deliver(kMonsterPosition, Wire().i16s({800}).i16s({150}));
    EXPECT_FALSE(hero->getMoveManager()->isMoving());
}

TEST_F(PresenceHandlersTest, ATeamMoveStopsAutoBattleAndRoutesTheHero)
{
    // Auto battle runs first, so that its stopping can be seen.
    HangSettingManager::Instance()->startHang();
    deliver(kMoveTo, Wire().str(kMapName).i32(200).i32(300));
    EXPECT_FALSE(HangSettingManager::Instance()->isHanging());
    MoveManager* move = Hero::Instance()->getMoveManager();
    EXPECT_EQ(move->getTargetMap(), kMapName);
    EXPECT_TRUE(move->getHasTargetPoint());
    // The point is kept as sent, 200 and 300, without turning y into node y.
    EXPECT_TRUE(move->getTargetPoint().equals(cocos2d::CCPoint(200, 300)));
    EXPECT_EQ(move->getRequester(), nullptr) << "no team to follow";
}

// Before the map layer exists: no roles are made, and a team move waits for the map.
class PresenceBeforeTheMapTest : public ShippedHandlerWorld {
protected:
    void SetUp() override
    {
        ShippedHandlerWorld::SetUp();
        if (HasFatalFailure()) return;
        // A team move is kept by the hero's move manager, so a hero is needed even without a map.
        auto record = std::make_unique<PlayerBattleAgent>();
        record->setId(kHeroId);
        Hero::makeInstance(std::move(record));
    }
};

TEST_F(PresenceBeforeTheMapTest, NoRolesAndASavedTeamMove)
{
    ASSERT_EQ(Global::Instance()->getMap(), nullptr);
    dispatch(handler, kAroundChange, aroundBody(Around().with({{501, "Other", 20, 200, 300}}).withMonsters({{77, 600, 500}})).bytes());
    EXPECT_TRUE(RoleManager::Instance()->getPlayerList().empty());
    EXPECT_TRUE(RoleManager::Instance()->getMonsterList().empty());

    // A follower of the team (not its captain) goes with the team.
    auto team = std::make_unique<Team>();
    // The captain's id 9 is not the hero's 7001, which makes him a follower; with no map to route
    // on, the name is put by as the saved map and the target stays empty.
    team->setCaptainId(9);
    team->set_team_follow(true);
    Team::setTeam(std::move(team));
    dispatch(handler, kMoveTo, Wire().str("mapB").i32(200).i32(300).bytes());
    MoveManager* move = Hero::Instance()->getMoveManager();
    EXPECT_EQ(move->getSavedMapName(), "mapB");
    EXPECT_EQ(move->getTargetMap(), "") << "no route starts before the map";
}

} // namespace
} // namespace handlertest

namespace handlertest {
namespace {

// A plain figure, so the role has bounds to draw a trail from.
void giveFigure(RoleBase* role)
{
    // The frame has to be registered under this name beforehand. An assertion that fails here
    // returns from this helper and not from the calling test.
    cocos2d::CCSprite* figure = cocos2d::CCSprite::createWithSpriteFrameName("wolf_figure.png");
    ASSERT_NE(figure, nullptr);
    role->getProfile()->addChild(figure);
}

class RoleShowTest : public PresenceHandlersTest {
protected:
    // A buff effect that loops on the role until the buff ends.
    void writeBuffEffect(const char* name)
    {
        // Writes a small layout under the name the role will look for, with one half-second
        // sequence that names itself as its successor and so repeats.
        LayoutNode root(Effect::kClassName);
        root.child(LayoutNode("CCNode").tag(7));
        LayoutBuilder builder(root);
        builder.sequence("start", 0.5f, true, "start");
        writeFile(std::string(Effect::kFolder) + "/" + name + ".ccbi", builder.text());
    }
};

} // namespace

TEST_F(RoleShowTest, ControlFlagsFromTheServerShowTheirBuffEffects)
{
    // The effect files have to be in place before a flag goes up, since the effect is then loaded
    // by its name.
    for (const char* name : {"xuanyun", "dingshen", "chenmo", "jiasu", "jiansu"}) writeBuffEffect(name);
    deliver(kAroundChange, aroundBody(Around().withMonsters({{77, 600, 500}, {78, 650, 500}})));
    RoleBase* wolf = role(77, kRoleTypeMonster);
    ASSERT_NE(wolf, nullptr);
    const std::string on(1, '\x01'), off(1, '\x00');

    // Monster fields 7 to 12 are bind, stun, silence, speed-up, slow-down and burning.
    struct Case { int field; int type; };
    // Field numbers and effect types are not in the same order: field 8, the stun, is type 0 and
    // field 7, the bind, type 1. The type is also the index into kBuffEffectNames.
    for (const Case& c : {Case{8, 0}, Case{7, 1}, Case{9, 2}, Case{10, 3}, Case{11, 4}}) {
        SCOPED_TRACE(c.type);
        deliver(kAroundFieldChange, Wire().count(1).i8(kRoleTypeMonster).i32(77).i8(c.field).i8(0).block(on));
        stepFrames(1);
        cocos2d::CCNode* effect = wolf->getBuffEffectByType(c.type);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->getParent(), wolf);
        EXPECT_EQ(dynamic_cast<Effect*>(effect)->getName(), RoleBase::kBuffEffectNames[c.type]);
        stepFrames(2);
        EXPECT_EQ(wolf->getBuffEffectByType(c.type), effect) << "shown once while the flag stays on";
    }
    EXPECT_EQ(role(78, kRoleTypeMonster)->getBuffEffectByType(0), nullptr) << "only the role the change names";

    deliver(kAroundFieldChange, Wire().count(1).i8(kRoleTypeMonster).i32(77).i8(8).i8(0).block(off));
    stepFrames(1);
    EXPECT_EQ(wolf->getBuffEffectByType(0), nullptr);
    EXPECT_NE(wolf->getBuffEffectByType(1), nullptr);

    // Burning's effect cannot be read here (a broken file before the shipped one): logged once,
    // nothing shown, the other buffs stay.
    writeFile(std::string(Effect::kFolder) + "/ranshao.ccbi", "not a layout");
    expectLogLines();
    deliver(kAroundFieldChange, Wire().count(1).i8(kRoleTypeMonster).i32(77).i8(12).i8(0).block(on));
    stepFrames(3);
    EXPECT_EQ(wolf->getBuffEffectByType(5), nullptr);
    EXPECT_NE(wolf->getBuffEffectByType(1), nullptr);

    // Leaving the view takes every effect with the role.
    cocos2d::CCNode* bind = wolf->getBuffEffectByType(1);
    // Role and effect are held here because leaving the view lets go of them, and both are looked
    // at afterwards.
    bind->retain();
    wolf->retain();
    deliver(kAroundChange, aroundBody(Around().left({}, {77})));
    EXPECT_EQ(wolf->getBuffEffectByType(1), nullptr);
    EXPECT_EQ(bind->getParent(), nullptr);
    bind->release();
    wolf->release();
}

TEST_F(RoleShowTest, AStunOrABindBreaksOffTheHerosActionOnce)
{
    writeBuffEffect("xuanyun");
    deliver(kAroundChange, aroundBody(Around().withMonsters({{77, 600, 500}})));
    Hero* hero = Hero::Instance();
    RoleBase* wolf = role(77, kRoleTypeMonster);
    // The target stands for what the hero is doing: a break clears it, so setting it again shows
    // whether another break follows.
    hero->setTarget(wolf);
    // The hero's public field 16 is the stun.
    deliver(kAroundFieldChange, Wire().count(1).i8(kRoleTypePlayer).i32(kHeroId).i8(16).i8(0).block(std::string(1, '\x01')));
    stepFrames(1);
    EXPECT_NE(hero->getBuffEffectByType(0), nullptr);
    EXPECT_EQ(hero->getTarget(), nullptr) << "the stun broke off what the hero was doing";
    // The flag stays up for these three frames. The break belongs to the moment it goes up and
    // must not come back while it lasts.
    hero->setTarget(wolf);
    stepFrames(3);
    EXPECT_EQ(hero->getTarget(), wolf) << "not broken off again every frame";
    // Field 13, the bind, whose effect cannot be read here (a broken file before the shipped one):
    // it still breaks off once.
    writeFile(std::string(Effect::kFolder) + "/dingshen.ccbi", "not a layout");
    expectLogLines();
    deliver(kAroundFieldChange, Wire().count(1).i8(kRoleTypePlayer).i32(kHeroId).i8(13).i8(0).block(std::string(1, '\x01')));
    stepFrames(1);
    // The break must not depend on the effect being loaded: the target is cleared although no
    // effect of type 1 appears.
    EXPECT_EQ(hero->getTarget(), nullptr);
    EXPECT_EQ(hero->getBuffEffectByType(1), nullptr);
    hero->setTarget(wolf);
    stepFrames(3);
    EXPECT_EQ(hero->getTarget(), wolf);
    hero->setTarget(nullptr);
}

TEST_F(RoleShowTest, AThrownMonsterLeavesAFadingTrailThatGoesWithIt)
{
    // A box of the case's own stands in for the monster's animated figure: the trail copies whatever the role draws.
    uitest::addFrame("wolf_figure.png", 40, 60);
    deliver(kAroundChange, aroundBody(Around().withMonsters({{77, 600, 500}, {78, 650, 500}})));
    RoleBase* dying = role(77, kRoleTypeMonster);
    RoleBase* killer = role(78, kRoleTypeMonster);
    giveFigure(dying);
    stepFrames(1);
    dying->retain();
    dying->stopAllActions();
    const cocos2d::CCPoint target = Hero::Instance()->getMoveManager()->getExtendDestinationByDelta(cocos2d::CCPoint(10, 0));
    dying->setPosition(target + cocos2d::CCPoint(300, 0));
    killer->setPosition(dying->getPosition() - cocos2d::CCPoint(10, 0));
    deliver(kMonsterDie, Wire().i8(kRoleTypeMonster).i32(77).i8(kRoleTypeMonster).i32(78));
    ASSERT_TRUE(dying->isMoveWithMotionStreak());
    cocos2d::CCSpriteBatchNode* trail = dying->getMotionStreakBatch();
    // Held past the throw, at whose end the trail leaves the map and may be freed.
    trail->retain();
    EXPECT_EQ(trail->getParent(), map);
    stepFrames(5);
    EXPECT_EQ(trail->getChildrenCount(), 5u) << "one copy a frame";
    auto* newest = dynamic_cast<cocos2d::CCSprite*>(trail->getChildren()->lastObject());
    ASSERT_NE(newest, nullptr);
    EXPECT_TRUE(newest->isFlipY());
    // A batch node in cocos2d draws its children from one texture, so each copy has to use the
    // batch's own.
    EXPECT_TRUE(newest->getTexture() == trail->getTexture());
    auto* oldest = dynamic_cast<cocos2d::CCSprite*>(trail->getChildren()->objectAtIndex(0));
    EXPECT_LT(oldest->getOpacity(), newest->getOpacity()) << "older copies have faded further";

    // A monster in its trail stays on the map when the server says it left.
    deliver(kAroundChange, aroundBody(Around().left({}, {77})));
    // Removal by the server's message gives way to the throw, which takes the monster off the map
    // itself when it lands.
    EXPECT_EQ(dying->getParent(), map);
    // It lands 150 away, leaves the map, and its trail goes too.
    director()->advance(1.0);
    EXPECT_EQ(dying->getParent(), nullptr);
    EXPECT_EQ(trail->getParent(), nullptr);
    EXPECT_FALSE(dying->isMoveWithMotionStreak());
    trail->release();
    dying->release();
}

TEST_F(RoleShowTest, AnotherPlayersPreparedCastPlaysWhenDueUnlessTheServerBreaksIt)
{
    constexpr uint32_t kTargetSkillBroadcast = 0x43u;
    constexpr uint32_t kSkillBreak = 0x44u;
    constexpr int kSkill = 50000203;
    auto skill = std::make_unique<RangeSkill>();
    skill->setID(kSkill);
    // A preparation of 1000 milliseconds and a reach of 400; the caster at x 560 is 40 from the
    // monster at 600, well within it.
    skill->setPrepareTime({1000});
    skill->setCastRange({400});
    SkillCenter::Instance()->setActiveSkill(std::move(skill));
    deliver(kAroundChange, aroundBody(Around().with({{501, "Caster", 20, 560, 500}}).withMonsters({{77, 600, 500}})));
    auto* caster = dynamic_cast<Player*>(role(501, kRoleTypePlayer));
    ASSERT_NE(caster, nullptr);
    // Caster's kind and id, then the target's, two zeros, the skill and a 1. The same body is sent
    // twice, once to run to its end and once to be broken off.
    const Wire cast = Wire().i8(kRoleTypePlayer).i32(501).i8(kRoleTypeMonster).i32(77).i32(0).i32(0).i32(kSkill).i32(1);

    deliver(kTargetSkillBroadcast, cast);
    EXPECT_TRUE(caster->hasPreparedSkill());
    EXPECT_EQ(caster->getInfo()->getState(), 4) << "preparing";
    EXPECT_TRUE(caster->isFaceToTarget()) << "a range skill keeps facing its target while it prepares";
    director()->advance(0.5);
    EXPECT_TRUE(caster->hasPreparedSkill());
    // 0.5 and 0.6 make 1.1 seconds, just past the preparation of 1.0; after the first step alone
    // the skill had to be waiting still.
    director()->advance(0.6);
    EXPECT_FALSE(caster->hasPreparedSkill()) << "played once the preparation is over";
    EXPECT_FALSE(caster->isFaceToTarget());

    deliver(kTargetSkillBroadcast, cast);
    ASSERT_TRUE(caster->hasPreparedSkill());
    // The break names the caster and not the skill's target; it comes before the clock is moved
    // on, so the skill cannot have gone off by itself.
    deliver(kSkillBreak, Wire().i8(kRoleTypePlayer).i32(501).i32(0));
    EXPECT_FALSE(caster->hasPreparedSkill()) << "the break cancels the waiting skill";
    EXPECT_NE(caster->getInfo()->getState(), 4);
}

// On the scene world, not the shipped one: the roles in the head stand on a map, which only the
// scene world builds; the head and the button are the shipped page's.
TEST_F(RoleShowTest, ARoleInTheTargetHeadRefreshesItsBuffsAndKillerMode)
{
    constexpr uint32_t kBuffQuery = 0x53u;
    deliver(kAroundChange, aroundBody(Around()
        .with({{501, "Shown", 20, 560, 500}, {502, "Aside", 20, 600, 500}})
        .withMonsters({{77, 600, 520}, {78, 620, 520}})));
    MainUIPage* page = MainUIPage::existing();
    ASSERT_NE(page, nullptr);
    // The head and the challenge button of the shipped page's layout.
    auto* head = dynamic_cast<TargetInfo*>(page->getTargetInfo());
    ASSERT_NE(head, nullptr);
    UDButton* challenge = page->getChallengeBtn();
    ASSERT_NE(challenge, nullptr);
    ASSERT_TRUE(head->isRunning());
    EXPECT_EQ(TargetHeadView::current(), head);
    // Field 0 is the buff mark; only the role in the head asks again, as its own kind.
    struct Case {
        const char* name;
        int8_t kind;
        int32_t shown, aside;
        // The expected request: one byte for the kind, then the id with its high byte first. 501
        // is 0x01F5, hence 0, 0, 1, 0xF5.
        wire::Bytes body;
    };
    const Case cases[] = {
        {"monster", kRoleTypeMonster, 77, 78, wire::Bytes({1, 0, 0, 0, 77})},
        {"player", kRoleTypePlayer, 501, 502, wire::Bytes({0, 0, 0, 1, 0xF5})},
    };
    // Forgets every request sent so far, once the server has them: a marker sent after them arrives
    // last, since the connection keeps their order (LEVELUP_REQ, which the heads never send).
    auto quiet = [&] {
        NetworkLogic::send_message(GameMessageFactory::construct_LEVELUP_REQ());
        // Arrival on the server side takes time, so the marker is waited for; clearing sooner
        // would leave late requests to be counted with the next step.
        ASSERT_TRUE(testwait::eventually([&] {
            const std::vector<wire::Request> got = link.server.requests();
            return !got.empty() && got.back().type == 0x100u;
        }));
        link.server.clearRequests();
    };
    for (const Case& c : cases) {
        quiet();
        // Showing a role sends a query by itself. It is waited for and cleared, so that the one
        // counted further down comes from the field change.
        head->setTarget(role(c.shown, c.kind));
        ASSERT_TRUE(waitForRequest(kBuffQuery)) << c.name << ": the head asks when it is shown";
        quiet();
        // The role outside the head comes first in the list. Were it answered too, there would be
        // two queries; the one counted must have the body of the role in the head.
        deliver(kAroundFieldChange, Wire().count(2)
            .i8(c.kind).i32(c.aside).i8(0).i8(0).block(be32(3))
            .i8(c.kind).i32(c.shown).i8(0).i8(0).block(be32(3)));
        link.server.waitForRequests(1, testwait::kCeiling);
        EXPECT_EQ(countRequests(kBuffQuery), 1) << c.name;
        const std::vector<wire::Request> requests = link.server.requests();
        ASSERT_FALSE(requests.empty()) << c.name;
        EXPECT_EQ(requests.back().type, kBuffQuery) << c.name;
        EXPECT_EQ(requests.back().body, c.body) << c.name;
    }

    // Field 24, slaughter mode, shows on the head's killer-mode flag (the player is in the head).
    deliver(kAroundFieldChange, Wire().count(1).i8(kRoleTypePlayer).i32(501).i8(24).i8(0).block(std::string(1, '\x01')));
    EXPECT_TRUE(challenge->isVisible());
    deliver(kAroundFieldChange, Wire().count(1).i8(kRoleTypePlayer).i32(501).i8(24).i8(0).block(std::string(1, '\x00')));
    EXPECT_FALSE(challenge->isVisible());
    head->setTarget(nullptr);
    // Removing the head from the page would free it if the page were its sole holder; the retain
    // carries it over until it is added back.
    head->retain();
    head->removeFromParent();
    EXPECT_EQ(TargetHeadView::current(), nullptr) << "the head leaving the stage is the current one no more";
    page->addChild(head);  // back on the page, which keeps it
    head->release();
}

} // namespace handlertest
