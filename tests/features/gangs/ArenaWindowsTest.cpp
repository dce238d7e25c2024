// The arena as the HUD's arena button opens it: its standing, opponents, a challenge, the result
// notice, and the rank list and fight records panels, all through the real dispatch.
#include <string>
#include <vector>

#include "ShippedHandlerWorld.h"
#include "UiFrames.h"
#include "app/Global.h"
#include "features/gangs/ui/Competition.h"
#include "features/gangs/ui/GangWindows.h"
#include "gfx/CCLabelTTF.h"
#include "hud/HudWindows.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "hud/panels/SystemHelp.h"
#include "ui/widgets/ScrollIndicator.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace handlertest {
namespace {

// An answer carries its request's number with the top bit set, so 0x930 is answered by 0x80000930.
// The low digit picks the message within the arena's group.
constexpr uint32_t kOpponentsRes = 0x80000930u;
constexpr uint32_t kMineRes = 0x80000931u;
constexpr uint32_t kFightRes = 0x80000932u;
constexpr uint32_t kAddRes = 0x80000933u;
constexpr uint32_t kClearRes = 0x80000934u;
constexpr uint32_t kRankRes = 0x80000935u;
constexpr uint32_t kRecordRes = 0x80000936u;
constexpr uint32_t kOpponentsReq = 0x00000930u;
constexpr uint32_t kMineReq = 0x00000931u;
constexpr uint32_t kFightReq = 0x00000932u;
constexpr uint32_t kRankReq = 0x00000935u;
constexpr uint32_t kRecordReq = 0x00000936u;
constexpr int kFramesPerSecond = 45;

// Masking off the low four bits keeps types 0x930 to 0x93F and drops other traffic, for example
// 0x604. Order is kept, so the tests can compare the exact sequence of requests.
std::vector<wire::Request> arenaRequests(const std::vector<wire::Request>& all) {
    std::vector<wire::Request> arena;
    for (const wire::Request& r : all) {
        if ((r.type & 0xFFFFFFF0u) == 0x930u) arena.push_back(r);
    }
    return arena;
}

// Builds the opponents answer: a count, then for each pair an id, a name, an i8, the ranking and
// two more numbers. {12, 30} becomes id 12, name P12, ranking 30. Entries go out in the order
// given, so a caller can send them unsorted.
Wire opponents(std::initializer_list<std::pair<int, int>> idAndRanking) {
    Wire body;
    body.count(static_cast<int64_t>(idAndRanking.size()));
    for (const auto& [id, ranking] : idAndRanking) body.i32(id).str("P" + std::to_string(id)).i8(1).i32(ranking).i32(50).i32(900);
    return body;
}

Wire ranks(std::initializer_list<std::pair<int, int>> idAndRanking) {
    Wire body;
    body.count(static_cast<int64_t>(idAndRanking.size()));
    for (const auto& [id, ranking] : idAndRanking) body.i32(id).str("R" + std::to_string(id)).i8(0).i32(ranking).i32(700);
    return body;
}

// One fight seen from the hero's side. A smaller ranking is better, so after 20 and before 40 is a
// rise, while after 9 and before 5 is a fall. A challenged value of 1 means the opponent started
// the fight.
struct Fight {
    std::string opponent;
    int challenged;
    int won;
    int after;
    int before;
    int64_t time;
};

// The kind goes out ahead of the count. These tests use kind 1 for the record that brings up the
// result notice after a fight, and kind 0 for the list behind the records panel.
Wire records(int kind, const std::vector<Fight>& fights) {
    Wire body;
    body.i8(kind).count(static_cast<int64_t>(fights.size()));
    for (const Fight& f : fights) body.str(f.opponent).i8(f.challenged).i8(f.won).i32(f.after).i32(f.before).i64(f.time);
    return body;
}

class ArenaWindowsTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        NetworkLogic::setHandler(&handler);
        Hero* hero = Hero::makeInstance();
        hero->getInfo()->setId(500);
        hero->getInfo()->setName("Me");
    }
    void TearDown() override {
        // The windows go first, while the handler and the hero they were opened with still exist.
        root()->removeAllChildrenWithCleanup(true);
        NetworkLogic::setHandler(nullptr);
        Hero::clearInstance();
        ShippedHandlerWorld::TearDown();
    }

    // What the HUD's arena button does for a hero of level 40 and above.
    Competition* openArena() {
        // A layout that can't be read gives null, which the tests catch with ASSERT_NE. The single
        // frame runs after the window has joined the root.
        CCNode* window = hud::readWindow("Competition", "ccb/ccb/");
        if (!window) return nullptr;
        root()->addChild(window);
        stepFrames(1);
        return Competition::singleton;
    }
};

TEST_F(ArenaWindowsTest, AChallengeRunsFromTheOpponentsToItsResult) {
    Competition* arena = openArena();
    ASSERT_NE(arena, nullptr);
    // Reading sent() also empties it, which is why the later check for no requests holds although
    // two went out here.
    EXPECT_EQ(typesOf(arenaRequests(sent())), (std::vector<uint32_t>{kMineReq, kOpponentsReq}));

    // The rankings arrive as 30, 10, 20 and the cards sort them to 10, 20, 30, so cards 0, 1 and 2
    // hold players 11, 13 and 12.
    deliver(kOpponentsRes, opponents({{12, 30}, {11, 10}, {13, 20}}));
    ASSERT_NE(arena->cellAtIndex(0)->getInfo(), nullptr);
    EXPECT_EQ(arena->cellAtIndex(0)->getInfo()->playerId, 11) << "sorted by ranking";
    EXPECT_EQ(arena->cellAtIndex(2)->getInfo()->playerId, 12);
    EXPECT_TRUE(arena->cellAtIndex(2)->isVisible());
    EXPECT_FALSE(arena->cellAtIndex(3)->isVisible()) << "three opponents leave the fourth card hidden";
    arena->cellAtIndex(0)->fightClicked();
    EXPECT_TRUE(arenaRequests(sent()).empty()) << "no challenge before the hero's ranking is known";

    // Server time is in milliseconds: 125500 is 125.5 seconds, shown as 02:05. The spare half
    // second keeps the clock off a whole-second edge, so 92 frames, about 2.04 seconds, leave some
    // 123.46 and show 02:03.
    const int64_t coldEnd = Global::Instance()->getServerTime() + 125500;
    // After the leading 0 come the ranking 40, the challenges left 3, the price 5 of adding one,
    // the end of the cooldown and the price 7 of clearing it.
    deliver(kMineRes, Wire().i32(0).i32(40).i32(3).i32(5).i64(coldEnd).i32(7));
    EXPECT_EQ(arena->getMyRanking(), 40);
    EXPECT_STREQ(arena->label("_leftTimes")->getString(), "3");
    EXPECT_STREQ(arena->label("_coldTimer")->getString(), "02:05");
    EXPECT_TRUE(arena->getColdTipNode()->isVisible());
    EXPECT_STREQ(arena->label("_addTimesDes")->getString(), "花费5元宝") << "a price of 5 keeps the layout's text";
    EXPECT_STREQ(arena->label("_clearColdDes")->getString(), "花费7元宝");
    stepFrames(kFramesPerSecond * 2 + 2);
    EXPECT_STREQ(arena->label("_coldTimer")->getString(), "02:03");
    deliver(kClearRes, Wire().i8(1).i32(9));
    EXPECT_FALSE(arena->getColdTipNode()->isVisible());
    EXPECT_STREQ(arena->label("_clearColdDes")->getString(), "花费9元宝");
    // The leading i8 is the success flag. With 0 the numbers that follow must be ignored; with 1
    // the next number becomes the challenges left.
    deliver(kAddRes, Wire().i8(0).i32(9).i32(9));
    EXPECT_STREQ(arena->label("_leftTimes")->getString(), "3") << "a refused purchase changes nothing";
    deliver(kAddRes, Wire().i8(1).i32(4).i32(6));
    EXPECT_STREQ(arena->label("_leftTimes")->getString(), "4");

    // Card 1 holds player 13 at ranking 20, so the request carries 13, the hero's own ranking 40
    // and the opponent's ranking 20, in that order.
    arena->cellAtIndex(1)->fightClicked();
    std::vector<wire::Request> asked = arenaRequests(sent());
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kFightReq}));
    wire::Reader fight(asked[0].body);
    EXPECT_EQ(fight.u32(), 13u);
    EXPECT_EQ(fight.u32(), 40u);
    EXPECT_EQ(fight.u32(), 20u);
    deliver(kFightRes, Wire().i8(1).str(""));

    deliver(kRecordRes, records(1, {{"P13", 0, 1, 20, 40, 1000}}));
    auto* result = dynamic_cast<CompetitionResult*>(root()->getChildByTag(CompetitionResult::kRootTag));
    ASSERT_NE(result, nullptr) << "the result notice follows the fight";
    EXPECT_EQ(result->getMoveSign(), "sign_jingji_paiming_shangsheng.png") << "from 40 up to 20";
    stepFrames(1);
    EXPECT_TRUE(showsButtonArt(result->getButton(), "button_short.png", "OK"));
    // Five seconds are 225 frames; the extra five carry the notice past its end.
    stepFrames(kFramesPerSecond * 5 + 5);
    EXPECT_EQ(root()->getChildByTag(CompetitionResult::kRootTag), nullptr) << "gone after five seconds";
}

TEST_F(ArenaWindowsTest, TheHelpButtonPopsTheHelpInOnceAtTheArenasCentre) {
    Competition* arena = openArena();
    ASSERT_NE(arena, nullptr);
    UDButton helpButton;
    helpButton.setTag(Competition::kHelp);
    arena->buttonClicked(&helpButton);
    SystemHelp* help = SystemHelp::singleton;
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getParent(), arena);
    EXPECT_EQ(help->getZOrder(), 1);
    EXPECT_EQ(help->getPosition(), CCPoint(arena->getContentSize().width / 2, arena->getContentSize().height / 2));
    EXPECT_LT(help->getScale(), 1.0f) << "it pops in";
    stepFrames(kFramesPerSecond);
    EXPECT_FLOAT_EQ(help->getScale(), 1.0f);
    arena->buttonClicked(&helpButton);
    EXPECT_EQ(SystemHelp::singleton, help) << "one help at a time";
}

// The scroll indicator a panel holds for its table, anchored at its foot on the panel's right edge.
ScrollIndicator* indicatorOf(CCNode* panel, CCNode* table) {
    // A node without children may give a null array, hence the test in the loop. Comparing targets
    // tells this table's indicator from one that follows another table.
    CCArray* children = panel->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        auto* indicator = dynamic_cast<ScrollIndicator*>(children->objectAtIndex(i));
        if (indicator && indicator->getTarget() == table) return indicator;
    }
    return nullptr;
}

TEST_F(ArenaWindowsTest, RankListPinsTheHeroAndRecordsShowNewestFirst) {
    Competition* arena = openArena();
    ASSERT_NE(arena, nullptr);
    sent();
    UDButton ranksButton;
    ranksButton.setTag(Competition::kRanks);
    arena->buttonClicked(&ranksButton);
    CompetitionRank* ranksPanel = CompetitionRank::singleton;
    ASSERT_NE(ranksPanel, nullptr);
    EXPECT_EQ(typesOf(arenaRequests(sent())), (std::vector<uint32_t>{kRankReq}));
    // Three entries arrive, but the hero's, id 500, goes to the pinned row, which leaves players 1
    // and 4 in the list.
    deliver(kRankRes, ranks({{500, 40}, {1, 1}, {4, 4}}));
    ASSERT_NE(ranksPanel->getOwnRow(), nullptr);
    EXPECT_TRUE(ranksPanel->getOwnRow()->isSelected()) << "the hero's own entry is pinned and selected";
    EXPECT_EQ(ranksPanel->getOwnRow()->shownId, 500);
    ASSERT_EQ(ranksPanel->getRecords().size(), 2u);
    deliver(kRankRes, ranks({{9, 9}}));
    EXPECT_EQ(ranksPanel->getRecords().size(), 2u) << "a second answer leaves the first list";
    struct Indicator {
        CCNode* panel;
        CCNode* table;
        float y;
    };
    auto expectIndicator = [&](const Indicator& at) {
        ASSERT_NE(at.table, nullptr);
        ScrollIndicator* indicator = indicatorOf(at.panel, at.table);
        ASSERT_NE(indicator, nullptr) << "the table has its scroll indicator";
        EXPECT_EQ(indicator->getAnchorPoint(), CCPoint(1, 0));
        EXPECT_EQ(indicator->getPosition(), CCPoint(at.panel->getContentSize().width, at.y));
    };
    expectIndicator({ranksPanel, ranksPanel->getTable(), 90});

    // Rows are filled outside the table, since setRankRow needs just a row and an entry. Ranking 1
    // gets a medal picture; ranking 4 gets none and shows its number.
    CompetitionRow medal;
    medal.init();
    CompetitionRank::setRankRow(&medal, *ranksPanel->getRecords()[0]);
    EXPECT_EQ(medal.spriteFrame(0), "sign_g.png");
    CompetitionRow fourth;
    fourth.init();
    CompetitionRank::setRankRow(&fourth, *ranksPanel->getRecords()[1]);
    EXPECT_EQ(fourth.spriteFrame(0), "");
    EXPECT_STREQ(fourth.labelAt(0, 0, 0)->getString(), "4");

    UDButton recordsButton;
    recordsButton.setTag(Competition::kRecords);
    arena->buttonClicked(&recordsButton);
    CompetitionReport* report = CompetitionReport::singleton;
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(typesOf(arenaRequests(sent())), (std::vector<uint32_t>{kRecordReq}));
    // Sent oldest first, with times 1000 and 1001, so the order checked next can't come from the
    // message order.
    deliver(kRecordRes, records(0, {{"Old", 0, 1, 5, 5, 1000}, {"New", 1, 0, 9, 5, 1001}}));
    ASSERT_EQ(report->getRecords().size(), 2u);
    EXPECT_EQ(report->getRecords()[0]->name, "New") << "newest first";
    expectIndicator({report, report->getTable(), 15});
    CompetitionRow row;
    row.init();
    CompetitionReport::setReportRow(&row, *report->getRecords()[0]);
    EXPECT_STREQ(row.labelAt(1, 0, 0)->getString(), "New") << "the opponent challenged: first";
    // Blue is the channel that separates white, at 255, from yellow, at 0.
    EXPECT_EQ(row.labelAt(1, 0, 0)->getColor().b, 255) << "white";
    EXPECT_STREQ(row.labelAt(2, 0, 0)->getString(), "Me");
    EXPECT_EQ(row.labelAt(2, 0, 0)->getColor().b, 0) << "the hero yellow";
    EXPECT_EQ(row.spriteFrame(1), "sign_jingji_paiming_xiajiang.png") << "5 down to 9";
    EXPECT_EQ(row.spriteFrame(0), "sign_jingji_shengfu_fu.png");
}

}  // namespace
}  // namespace handlertest
