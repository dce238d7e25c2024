// The team battlefield's sign-up list and standings report as the server opens them through the
// real dispatch, and the requests they send back.
#include <string>
#include <vector>

#include "ShippedHandlerWorld.h"
#include "UiFrames.h"
#include "features/gangs/LJ_ArenaJoin.h"
#include "features/gangs/Lj_ArenaBattleReport.h"
#include "gfx/CCLabelTTF.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/CommonRewardWin.h"
#include "ui/widgets/UDButton.h"

USING_NS_CC;

namespace handlertest {
namespace {

// The list answer both opens and refreshes the sign-up window. Its request number also serves the
// actions: a string and an action byte, 1 to sign up and 3 for the free double score.
constexpr uint32_t kListRes = 0x80000604u;
constexpr uint32_t kReportRes = 0x80000605u;
constexpr uint32_t kListReq = 0x00000604u;
constexpr int kFramesPerSecond = 45;

// State 0 can still be joined, 1 is signed up and can be cancelled, 2 shows no button.
struct Battle {
    std::string id;
    std::string signUp;
    std::string start;
    int state;
};

Wire battleList(const std::vector<Battle>& battles) {
    Wire body;
    body.count(static_cast<int64_t>(battles.size()));
    for (const Battle& b : battles) body.str(b.id).str(b.signUp).str(b.start).i8(b.state);
    return body;
}

struct Player {
    int id;
    std::string name;
    int kills;
    int flags;
};

// Side 0 is Red with 120 and side 1 is Blue with 80, followed by the two player lists in the same
// order. List type 3 is sent for a running battle and 4 for a finished one.
Wire report(int listType, const std::vector<Player>& first, const std::vector<Player>& second) {
    Wire body;
    body.str("").i32(0).i8(listType).count(2).i8(0).str("Red").i32(120).i8(1).str("Blue").i32(80);
    for (const auto* list : {&first, &second}) {
        body.count(static_cast<int64_t>(list->size()));
        for (const Player& p : *list) body.i32(p.id).str(p.name).i8(1).i16(p.kills).i16(p.flags).i32(7).i32(9);
    }
    return body;
}

class BattlefieldWindowsTest : public ShippedHandlerWorld {
protected:
    void SetUp() override {
        ShippedHandlerWorld::SetUp();
        NetworkLogic::setHandler(&handler);
        Hero* hero = Hero::makeInstance();
        hero->getInfo()->setId(500);
        hero->getInfo()->setName("Me");
    }
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        NetworkLogic::setHandler(nullptr);
        Hero::clearInstance();
        ShippedHandlerWorld::TearDown();
    }

    // Needs an open sign-up window, as it goes through the window's instance. Gives null when the
    // table has no cell at that index or the cell holds no row under the row tag.
    LJ_ArenaJoinBar* barAt(unsigned index) {
        cocos2d::extension::CCTableViewCell* cell = LJ_ArenaJoin::m_instance->getTable()->cellAtIndex(index);
        return cell ? dynamic_cast<LJ_ArenaJoinBar*>(cell->getChildByTag(LJ_ArenaJoin::kRowTag)) : nullptr;
    }
};

TEST_F(BattlefieldWindowsTest, TheSignUpListOpensSignsUpAndKeepsItsPlaceOnRefresh) {
    std::vector<Battle> battles;
    for (int i = 1; i <= 10; ++i) battles.push_back({"b" + std::to_string(i), "12:00", "23:55", i == 2 ? 0 : 2});
    deliver(kListRes, battleList(battles));
    LJ_ArenaJoin* list = LJ_ArenaJoin::m_instance;
    ASSERT_NE(list, nullptr) << "the server's list opens the window";
    EXPECT_EQ(list->getArenaList().size(), 10u);
    // Ten items less the first two leave eight rows of 98 below: 294 - 784 = -490. Item 2 is the
    // one battle in state 0.
    EXPECT_FLOAT_EQ(list->getTable()->getContentOffset().y, 294 + 98 * (2 - 10)) << "item 2 on the top row";

    // The rows run from the top in message order: the last table index holds item 1.
    LJ_ArenaJoinBar* second = barAt(8);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getID(), "b2");
    // The end is ten minutes after the start: 23:55 is minute 1435, and 1445 prints as 24:05
    // without wrapping to 00:05.
    EXPECT_STREQ(second->getEndTime()->getString(), "24:05");
    EXPECT_STREQ(second->getJoinState()->getString(), "未报名");
    EXPECT_TRUE(second->getJoinButton()->isVisible());
    EXPECT_EQ(second->getJoinButton()->getTag(), 1);
    LJ_ArenaJoinBar* closed = barAt(7);
    ASSERT_NE(closed, nullptr);
    EXPECT_FALSE(closed->getJoinButton()->isVisible()) << "state 2 has no button";

    sent();
    // The callback is handed the join button's child with tag 0, not the join button; the action
    // byte 1 sent in the request matches the join button's own tag.
    auto* confirm = dynamic_cast<UDButton*>(second->getJoinButton()->getChildByTag(0));
    ASSERT_NE(confirm, nullptr);
    second->muneCallBack(confirm);
    std::vector<wire::Request> asked = sent();
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kListReq}));
    wire::Reader in(asked[0].body);
    EXPECT_EQ(in.str(), "b2");
    EXPECT_EQ(in.u8(), 1u) << "sign up";

    // An offset of -300 differs from the opening -490, so a refresh that placed the list afresh
    // would show up in the check below.
    list->getTable()->setContentOffset(CCPoint(0, -300), false);
    battles[1].state = 1;
    deliver(kListRes, battleList(battles));
    EXPECT_EQ(LJ_ArenaJoin::m_instance, list) << "refilled in place";
    EXPECT_FLOAT_EQ(list->getTable()->getContentOffset().y, -300) << "the list keeps its place";
    // A reused row follows its new item: signed up cancels, closed hides the button.
    LJ_ArenaJoinBar* reused = LJ_ArenaJoinBar::createFromLayout();
    ASSERT_NE(reused, nullptr);
    // The arena list keeps message order, unlike the table's indexes: entry 1 is b2, now in state
    // 1, and entry 2 is b3, in state 2.
    reused->initByTitleData(list->getArenaList()[1], false);
    EXPECT_TRUE(reused->getJoinButton()->isVisible());
    EXPECT_EQ(reused->getJoinButton()->getTag(), 0);
    reused->initByTitleData(list->getArenaList()[2], false);
    EXPECT_FALSE(reused->getJoinButton()->isVisible());

    struct Clock {
        const char* start;
        const char* end;
    };
    // Minutes are added to the parsed clock and printed again. 24:55 is minute 1495, and 1505
    // falls in hour 25, printed as 01:05, while hour 24 stays as it is. The text "bad" parses as
    // 0, hence 00:10.
    for (const Clock& c : {Clock{"09:05", "09:15"}, Clock{"24:55", "01:05"}, Clock{"bad", "00:10"}}) {
        EXPECT_EQ(LJ_ArenaJoinBar::intToTimeStr(LJ_ArenaJoinBar::timeStrToInt(c.start) + 10), c.end) << c.start;
    }
}

TEST_F(BattlefieldWindowsTest, TheReportShowsBothSidesAndTheEndScreen) {
    deliver(kReportRes, report(3, {{500, "Me", 2, 0}, {501, "Ann", 1, 1}}, {{600, "Bob", 0, 0}}));
    Lj_ArenaBattleReport* shown = Lj_ArenaBattleReport::openedView;
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->getItemDoubleBtn()->isVisible()) << "no double score while the battle runs";
    EXPECT_TRUE(shown->getCloseBtn()->isVisible());
    EXPECT_EQ(shown->numberOfCellsInTableView(shown->getLeftTable()), 1u) << "left: the second list";
    EXPECT_EQ(shown->numberOfCellsInTableView(shown->getRightTable()), 2u);
    EXPECT_STREQ(shown->teamValue(0)->getString(), "获得积分：80") << "side 1 on the left";
    EXPECT_STREQ(shown->teamValue(1)->getString(), "获得积分：120");

    // Type 4 swaps the close button for the double score button. The hero has 0 kills and 0 flags
    // here, which leaves that button visible but disabled.
    deliver(kReportRes, report(4, {{500, "Me", 0, 0}}, {{600, "Bob", 3, 0}}));
    Lj_ArenaBattleReport* end = Lj_ArenaBattleReport::openedView;
    ASSERT_NE(end, nullptr);
    EXPECT_NE(end, shown) << "a new report replaces the old";
    EXPECT_TRUE(end->getItemDoubleBtn()->isVisible());
    EXPECT_FALSE(end->getItemDoubleBtn()->isEnabled()) << "a hero who neither killed nor took a flag";
    EXPECT_FALSE(end->getCloseBtn()->isVisible());
    auto* row = dynamic_cast<Lj_ArenaBattleReportCell*>(
        end->getRightTable()->cellAtIndex(0)->getChildByTag(Lj_ArenaBattleReport::kRowTag));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isInactiveShown());
    EXPECT_EQ(row->label(0)->getColor().g, 0) << "the hero's row is red";
    EXPECT_EQ(end->getCountdown(), 30);
    // 47 frames are just over one second, taking 30 to 29. The next 32 seconds are more than the
    // 29 left, so the count has to stop at 0 instead of going negative.
    stepFrames(kFramesPerSecond + 2);
    EXPECT_EQ(end->getCountdown(), 29);
    stepFrames(kFramesPerSecond * 32);
    EXPECT_EQ(end->getCountdown(), 0) << "stays at 0";

    sent();
    end->getDoubleScoreFree();
    std::vector<wire::Request> asked = sent();
    ASSERT_EQ(typesOf(asked), (std::vector<uint32_t>{kListReq}));
    wire::Reader in(asked[0].body);
    EXPECT_EQ(in.str(), "");
    EXPECT_EQ(in.u8(), 3u);
}

TEST_F(BattlefieldWindowsTest, BattleAwardsAndCartResultsOpenTheRewardWindow) {
    // Counts the reward windows directly under the root at the moment of the call. The total
    // carries over, so the two messages that open nothing come first.
    auto rewardWindows = [this] {
        int count = 0;
        CCArray* children = root()->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i) {
            if (dynamic_cast<CommonRewardWin*>(children->objectAtIndex(i))) ++count;
        }
        return count;
    };
    deliver(0x00010005u, Wire().i8(5).str("").str("").i16(0).i32(0).i32(0).i32(0).i32(0).i16(0));
    EXPECT_EQ(rewardWindows(), 0) << "an unknown cart result opens nothing";
    deliver(0x00010001u, Wire().i32(77).i8(2).i16(0));
    EXPECT_EQ(rewardWindows(), 0) << "a cart not on the map changes nothing";
    // An award with an empty list still opens its window.
    deliver(0x00010015u, Wire().i8(1).count(0));
    EXPECT_EQ(rewardWindows(), 1) << "the battle's award window";
}

}  // namespace
}  // namespace handlertest
