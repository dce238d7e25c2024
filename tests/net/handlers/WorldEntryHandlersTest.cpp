// Role list and world-entry messages through the real dispatch, over the shipped program's role
// screens.
#include "HandlerWorld.h"

#include "app/DataCenter.h"
#include "app/media_manager.h"
#include "app/player_setting_manager.h"
#include "entry/roles/ShippedRoleWorld.h"
#include "features/pets/PetDataManager.h"
#include "roles/Hero.h"
#include "net/records/PlayerBattleAgent.h"
#include "world/MoveManager.h"

namespace handlertest {
namespace {

// A reply's type is its request's type with the top bit set: 0x80000011 answers 0x11, and
// 0x8000AA00 answers 0xAA00. kBattleAgentReq has no top bit although the client receives it here.
constexpr uint32_t kGetPlayersRes = 0x80000011u;
constexpr uint32_t kSelectPlayerRes = 0x80000012u;
constexpr uint32_t kDeletePlayerRes = 0x80000013u;
constexpr uint32_t kBattleAgentReq = 0x00000F06u;
constexpr uint32_t kTopologyRes = 0x8000AA00u;

// The id is repeated in the name, so role 7 is "Role7", and the other fields are the same for each
// role. With no ids the body is the count alone.
Wire roleList(std::vector<int32_t> ids)
{
    Wire w;
    w.count(static_cast<int64_t>(ids.size()));
    for (int32_t id : ids) {
        w.i32(id).str("Role" + std::to_string(id)).i8(1).i8(0).i16(12).block("").str("Town");
    }
    return w;
}

// Ids keep the order of the global list, so comparing the result with a vector checks the order as
// well as the members.
std::vector<int32_t> globalRoleIds()
{
    std::vector<int32_t> ids;
    for (const PlayerBaseInfoPojo* role : Global::Instance()->getRoleList()) {
        ids.push_back(role->getPlayerId());
    }
    return ids;
}

// Each test feeds server messages to handler through deliver, then looks at the global state, at
// the screens, or at the requests the client sent over link.
class WorldEntryHandlersTest : public rolestest::ShippedRoleWorld {
protected:
    void SetUp() override
    {
        ShippedRoleWorld::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the link would start on a half-built world.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(link.start());
    }
    void TearDown() override
    {
        link.stop();
        // The screens leave the stage first: leaving, they reach the sound and settings singletons.
        if (cocos2d::CCScene* scene = director()->getRunningScene()) {
            scene->removeAllChildrenWithCleanup(true);
        }
        director()->purgeDirector();
        // These stores outlive a test. Left alone, the map graph or the hero of one test would
        // still be there when the next one checks for its own.
        MoveManager::clearTopology();
        Hero::clearInstance();
        PetDataManager::DestoryInstance();
        player_setting_manager::DestoryInstance();
        media_manager::DestoryInstance();
        DataCenter::DestoryInstance();
        ShippedRoleWorld::TearDown();
    }
    void deliver(uint32_t type, const Wire& body) { dispatch(handler, type, body.bytes()); }

    MessageHandler handler;
    ConnectedServer link;
};

// Both deliveries carry the same body, so the shorter second list can come only from state the
// client kept after the first.
TEST_F(WorldEntryHandlersTest, TheFirstSelectionAsksForTheSharedTablesAndLaterOnesOnlyForTheRolesData)
{
    // The order counts, since whole vectors are compared. 0x2016 stands twice because two such
    // requests go out, told apart by their first byte below.
    const std::vector<uint32_t> roleData = {0x00000045u, 0x00000101u, 0x00000102u, 0x00000300u, 0x00000810u,
                                            0x00002016u, 0x00002016u};
    // Six types come before the seven of roleData, which makes the 13 requests asserted below. A
    // later selection sends 1 + 7 = 8.
    std::vector<uint32_t> first = {0x00000F05u, 0x0000AA00u, 0x00000040u, 0x00000601u, 0x00000433u, 0x00000210u};
    first.insert(first.end(), roleData.begin(), roleData.end());
    std::vector<uint32_t> later = {0x00000F05u};
    later.insert(later.end(), roleData.begin(), roleData.end());

    deliver(kSelectPlayerRes, Wire().i32(0));
    // The requests are collected before the second delivery, so that the next call returns only
    // what the second one caused.
    std::vector<wire::Request> got = sentRequests(link);
    EXPECT_EQ(typesOf(got), first);
    deliver(kSelectPlayerRes, Wire().i32(0));
    EXPECT_EQ(typesOf(sentRequests(link)), later);

    // Indexes 6, 11 and 12 are read next, so a wrong size has to stop the test here.
    ASSERT_EQ(got.size(), 13u);
    // Index 6 is the first entry of roleData, 0x45. Its body is a two-byte panel number, a
    // four-byte count and then that many four-byte page numbers.
    wire::Reader panel(got[6].body);
    EXPECT_EQ(panel.u8() << 8 | panel.u8(), 0u) << "panel 0";
    std::vector<uint32_t> pages(panel.u32());
    for (uint32_t& p : pages) {
        p = panel.u32();
    }
    EXPECT_EQ(pages, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5}));
    // The last two requests are the 0x2016 pair. Their bodies differ only in the first byte, 3 and
    // then 4; 0xFFFFFFFF is -1 read as unsigned.
    for (size_t i : {11u, 12u}) {
        wire::Reader mentor(got[i].body);
        EXPECT_EQ(mentor.u8(), i == 11 ? 3u : 4u);
        EXPECT_EQ(mentor.u32(), 0xFFFFFFFFu);
    }
}

TEST_F(WorldEntryHandlersTest, WithoutTheLoginSceneTheRoleListBringsItBackAtTheRoleChoice)
{
    deliver(kGetPlayersRes, roleList({1, 2}));
    // The scene change needs frames to run before the login scene can be found.
    stepFrames(3);
    EXPECT_EQ(globalRoleIds(), (std::vector<int32_t>{1, 2}));
    ASSERT_NE(LoginScene::openedView, nullptr);
    // The role choice may still be waiting for its figures. If it is, they are loaded and given
    // frames to appear; if it has opened already, the final check holds without this.
    if (GameChangeRole* waiting = GameChangeRole::waitingView()) {
        loadFigures(waiting);
        stepFrames(6);
    }
    EXPECT_NE(GameChangeRole::openedView, nullptr);
}

TEST_F(WorldEntryHandlersTest, OnTheLoginSceneTheRoleListOpensCreationOrTheChoiceByLoginStep)
{
    struct Case {
        const char* name;
        int step;
        std::vector<int32_t> roles;
        bool creation;
        bool choice;
    };
    // Creation is expected only for an empty list at step 4, and the choice only for the roles at
    // step 3. The other two rows must leave the current screen as it was.
    const Case cases[] = {
        {"no roles at the role-choice step", 4, {}, true, false},
        {"roles at the role-choice step", 4, {7}, false, false},
        {"no roles after the role choice", 5, {}, false, false},
        {"roles after the server list", 3, {7, 8}, false, true},
    };
    for (const Case& c : cases) {
        LoginScene* login = runLoginScene(3);
        ASSERT_NE(login, nullptr) << c.name;
        cocos2d::CCNode* before = login->currentScreen();
        // Set after the scene has started and just before the delivery, so the handler sees the
        // row's step whatever the start left there.
        Global::Instance()->setLoginSeq(c.step);
        deliver(kGetPlayersRes, roleList(c.roles));
        EXPECT_EQ(globalRoleIds(), c.roles) << c.name;
        // Checked before any frame runs: the choice must be waiting as soon as the message has
        // been handled.
        EXPECT_EQ(GameChangeRole::waitingView() != nullptr, c.choice) << c.name;
        if (GameChangeRole* waiting = GameChangeRole::waitingView()) {
            loadFigures(waiting);
            stepFrames(6);
        }
        // The new screen slides in, so the current screen is looked at only after the slide's full
        // time.
        advance(LoginScene::kSlideSeconds);
        EXPECT_EQ(dynamic_cast<GameCreateRole*>(login->currentScreen()) != nullptr, c.creation) << c.name;
        EXPECT_EQ(dynamic_cast<GameChangeRole*>(login->currentScreen()) != nullptr, c.choice) << c.name;
        if (!c.creation && !c.choice) {
            EXPECT_EQ(login->currentScreen(), before) << c.name;
        }
    }
}

TEST_F(WorldEntryHandlersTest, ADeletedRoleLeavesTheListAndTheMessageIsShown)
{
    ASSERT_NE(runLoginScene(3), nullptr);
    Global::Instance()->setLoginSeq(5);
    deliver(kGetPlayersRes, roleList({1, 2, 3}));
    struct Case {
        const char* name;
        int32_t id;
        int result;
        const char* message;
        std::vector<int32_t> left;
    };
    // The rows share one list and run in order: role 2 survives the refusal, goes in the second
    // row, and is still gone when the third row names an unknown id.
    const Case cases[] = {
        {"refused", 2, 0, "Cannot delete", {1, 2, 3}},
        {"deleted", 2, 1, "", {1, 3}},
        {"unknown role", 9, 1, "Gone", {1, 3}},
    };
    for (const Case& c : cases) {
        // Alerts of the previous row are cleared so that alertTexts holds only this row's message.
        // Before the first alert there may be no view at all.
        if (AlertView* alerts = AlertView::existing()) {
            alerts->closeViewAndClearAllData();
        }
        deliver(kDeletePlayerRes, Wire().i32(c.id).i8(c.result).str(c.message));
        EXPECT_EQ(globalRoleIds(), c.left) << c.name;
        // The first character decides: an empty message must raise no alert, as in the "deleted"
        // row.
        EXPECT_EQ(alertTexts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.name;
    }
}

TEST_F(WorldEntryHandlersTest, TheHeroRecordMakesTheHeroAndAsksForItsPets)
{
    // A record cut short after its level: the rest keeps the defaults.
    deliver(kBattleAgentReq, Wire().i32(42).str("Lia").i8(2).i8(1).i16(33));
    ASSERT_NE(Hero::Instance(), nullptr);
    EXPECT_EQ(Hero::Instance()->getId(), 42);
    EXPECT_EQ(Hero::Instance()->getInfo()->getLevel(), 33);
    EXPECT_TRUE(Hero::Instance()->getInfo()->getIsHero());
    EXPECT_EQ(Global::Instance()->getCurRole(), "Lia");
    EXPECT_EQ(typesOf(sentRequests(link)), (std::vector<uint32_t>{0x00000200u, 0x0000020Fu, 0x00000916u}))
        << "the pet list, the training rules, then the sign-in data the start-up's check asks for";

    // Open windows watch the record's fields by address, as the bag's money labels do.
    const int32_t* watched = &Hero::Instance()->getInfo()->getGoldcoin();
    // Only the level differs from the first record, 34 against 33, so the update can be seen while
    // the address taken before it is compared.
    deliver(kBattleAgentReq, Wire().i32(42).str("Lia").i8(2).i8(1).i16(34));
    EXPECT_EQ(Hero::Instance()->getInfo()->getLevel(), 34) << "every record replaces the last";
    EXPECT_EQ(&Hero::Instance()->getInfo()->getGoldcoin(), watched) << "in place, so what watches it stays valid";
    EXPECT_EQ(*watched, Hero::Instance()->getInfo()->getGoldcoin());
}

// The columns run side by side: names a, b, c; one second name; link counts 2, 0, 2; and one
// shared list 1, 2, 0. "a" takes 1 and 2, "b" takes nothing, and "c" finds only the 0 left.
TEST_F(WorldEntryHandlersTest, TheMapGraphIsStoredUnitByUnit)
{
    // "c" claims two links where one is left: it is not stored, and nothing is read past the list.
    deliver(kTopologyRes, Wire().strs({"a", "b", "c"}).strs({"A"}).block(std::string("\x02\x00\x02", 3)).i16s({1, 2, 0}));
    const auto& graph = MoveManager::getTopology();
    // at() throws for a missing key, so the count is asserted before the entry is read.
    ASSERT_EQ(graph.count("a"), 1u);
    EXPECT_EQ(graph.at("a").unit.links, (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(graph.at("a").unit.secondName, "A");
    ASSERT_EQ(graph.count("b"), 1u);
    // No links and no second name still make a valid entry: the list of second names is shorter
    // than the list of units, and "b" gets an empty one.
    EXPECT_TRUE(graph.at("b").unit.links.empty());
    EXPECT_TRUE(graph.at("b").unit.secondName.empty());
    EXPECT_EQ(graph.count("c"), 0u);
}

} // namespace
} // namespace handlertest
