// The rank catalogue and rows arriving through the real dispatch.
#include <string>
#include <vector>

#include "HandlerWorld.h"
#include "SocialFixture.h"
#include "features/social/PlayerMenu.h"
#include "features/social/RankList.h"
#include "features/social/SocialWindows.h"
#include "gfx/CCLabelTTF.h"
#include "hud/MainUIPage.h"
#include "resources/ResManager.h"
#include "roles/Hero.h"
#include "ui/UIHandle.h"

namespace handlertest {
namespace {

// The catalogue of groups and rankings comes under the first number, the rows of one ranking under
// the second.
constexpr uint32_t kRankStructRes = 0x80000601u;
constexpr uint32_t kRankInfoRes = 0x80000602u;

// Writes one rank entry, with a value text derived from the place: place 2 gives "998", which the
// window test expects in Bo's last column. The i8(1) is the career, shown there as "Blade", entry
// 1 of the test's career names.
void row(Wire& w, int32_t id, const std::string& name, int32_t place) {
    w.i32(id).str(name).i8(1).str("Wolves").i32(place).str(std::to_string(1000 - place));
}

// RANK_INFO_RES of a ranking: the hero's own entry (place 51), then Ann and Bo in places 1 and 2.
Wire annAndBo(int group, int ranking, const std::string& rankName) {
    Wire body;
    body.i16(group).i16(ranking).str(rankName);
    row(body, 7001, "Me", 51);
    // Counts the listed rows only. The hero's own entry stands before the count and is not part of
    // it.
    body.count(2);
    row(body, 1, "Ann", 1);
    row(body, 2, "Bo", 2);
    return body;
}

class RankHandlersTest : public ShippedHandlerWorld {
protected:
    void TearDown() override {
        root()->removeAllChildrenWithCleanup(true);
        // The catalogue and rows are held statically and would carry over into the next test,
        // where the rank button is expected to open nothing without a catalogue.
        RankList::reset();
        ShippedHandlerWorld::TearDown();
    }
};

TEST_F(RankHandlersTest, TheCatalogueIsSplitAndRowsCarryTheOwnEntryLastUnlessGanglessInTheGangGroup) {
    Wire catalogue;
    // Each group is its name followed by the list of its ranking names. A ranking name may hold a
    // value title after a comma, so "Level,Lv" becomes "Level" with the title "Lv".
    catalogue.count(2).str("Players").strs({"Level,Lv", "Power"}).str("Gangs").strs({"Wealth,Funds"});
    deliver(kRankStructRes, catalogue);
    ASSERT_EQ(RankList::groupCount(), 2u);
    const RankList::Group* players = RankList::getRankAtIndex(0);
    ASSERT_NE(players, nullptr);
    ASSERT_EQ(players->rankings.size(), 2u);
    EXPECT_EQ(players->rankings[0].name, "Level");
    EXPECT_EQ(players->rankings[0].valueTitle, "Lv");
    EXPECT_EQ(players->rankings[1].valueTitle, "Power") << "a name without comma is its own value title";
    // Two groups make 2 the first index past the end.
    EXPECT_EQ(RankList::getRankAtIndex(2), nullptr);

    struct Case {
        const char* name;
        int group;
        std::string heroGang;
        size_t rows;  // the two listed, plus the own entry when appended
    };
    // The own entry is appended in group 0 even without a gang. In group 1 it needs a gang, so the
    // same answer leaves three rows for "Wolves" and two for an empty gang name.
    for (const Case& c : {Case{"players", 0, "", 3}, Case{"gangs with a gang", 1, "Wolves", 3},
                          Case{"gangs without a gang", 1, "", 2}}) {
        Hero::makeInstance();
        // The gang name must be set before the answer is delivered, as the rows are expected to be
        // complete once it has been handled.
        Hero::Instance()->getInfo()->setGangName(c.heroGang);
        // The rows are looked up by group and ranking number, so the ranking name in the answer
        // can be anything.
        deliver(kRankInfoRes, annAndBo(c.group, 0, "whatever"));
        const RankList::Rows* rows = RankList::getRankInfos(c.group, 0);
        ASSERT_NE(rows, nullptr) << c.name;
        ASSERT_EQ(rows->size(), c.rows) << c.name;
        if (c.rows == 3) {
            EXPECT_EQ(rows->back()->name, "Me") << c.name;
        }
        // Each case starts with a hero of its own, so a gang name cannot pass from one case to the
        // next.
        Hero::clearInstance();
    }
    EXPECT_EQ(RankList::placeText(51), "50+");
}

TEST_F(RankHandlersTest, TheRankButtonShowsTheChosenRankingsRowsAndTheOwnPlace) {
    ResManager::registerCCBClass();
    registerSocialWindows();
    useShippedLayout("ccb/ccb/RankList.ccbi");
    // The player menu's layout is needed as well, because touching a row below opens that menu.
    useShippedLayout("ccb/player/PlayerMenu.ccbi");
    ASSERT_TRUE(socialtest::writeStrings(
        resourceRoot(), "<key>careerMgr</key><array><string>None</string><string>Blade</string></array>"
                        "<key>gang</key><string>Gang</string><key>career</key><string>Career</string>"
                        "<key>roleTitle</key><string>Name</string><key>gangNameTitle</key><string>Gang name</string>"));
    Hero::makeInstance();
    // The same id as the own entry in annAndBo, which makes that entry the hero's.
    Hero::Instance()->getInfo()->setId(7001);
    hud()->button_rank(nullptr);
    EXPECT_EQ(RankList::openedView, nullptr) << "nothing without the catalogue";

    Wire catalogue;
    // The body is filled in two statements; the fourth group that count(4) announces is added on
    // the next line.
    catalogue.count(4).str("Players").strs({"Level,Lv", "Power"}).str("Pets").strs({"Pet"}).str("Misc").strs({"A"});
    catalogue.str("Gangs").strs({"Wealth,Funds", "Size"});
    deliver(kRankStructRes, catalogue);
    // Clears the record, so the single request checked below can only come from opening the
    // window.
    sent();
    hud()->button_rank(nullptr);
    RankList* window = RankList::openedView;
    ASSERT_NE(window, nullptr);
    std::vector<wire::Request> got = sent();
    ASSERT_EQ(got.size(), 1u) << "the first ranking is asked for";
    wire::Reader ask(got[0].body);
    // Reads both 16-bit numbers at once. As both are zero, their order does not matter to this
    // check.
    EXPECT_EQ(ask.u32(), 0u) << "group 0, ranking 0 as two 16-bit numbers";
    EXPECT_STREQ(window->getValueTitle(2)->getString(), "Lv");

    deliver(kRankInfoRes, annAndBo(0, 0, "Level"));
    ASSERT_NE(window->getTable(), nullptr);
    // The store holds three rows here. The last is the hero's own and is shown through getOwnRow,
    // which leaves Ann and Bo for the table.
    EXPECT_EQ(window->numberOfCellsInTableView(window->getTable()), 2u) << "the own entry is not a table row";
    // Cell 1 is Bo: his place, name, career and value, the last being 1000 - 2.
    EXPECT_EQ(window->rowTexts(window->getTable()->cellAtIndex(1)),
              (std::vector<std::string>{"2", "Bo", "Blade", "998"}));
    ASSERT_NE(window->getOwnRow(), nullptr);
    // The child with tag 20 shows the place. The own entry stands at 51 and is shown as "50+".
    auto* ownPlace = dynamic_cast<cocos2d::CCLabelTTF*>(window->getOwnRow()->getChildByTag(20));
    ASSERT_NE(ownPlace, nullptr);
    EXPECT_STREQ(ownPlace->getString(), "50+");

    // Touching another player's row opens his menu.
    window->tableCellTouched(window->getTable(), window->getTable()->cellAtIndex(0));
    EXPECT_EQ(window->getSelectedRow(), 0);
    PlayerMenu* menu = nullptr;
    cocos2d::CCArray* children = window->getChildren();
    // Stops at the first menu, which is enough as no other has been opened yet.
    for (unsigned i = 0; children && i < children->count() && !menu; ++i) menu = dynamic_cast<PlayerMenu*>(children->objectAtIndex(i));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPlayerId(), 1);

    // The gang ranking of the last group: titles follow, a ranking past the group sends nothing.
    window->touchedNode(3, 1);
    EXPECT_STREQ(window->getValueTitle(3)->getString(), "Gang name");
    EXPECT_FALSE(window->getValueTitle(1)->isVisible());
    EXPECT_EQ(sent().size(), 1u);
    // Group 3 has two rankings, 0 and 1, so 5 names none. The line before emptied the record, so
    // any request sent now would be seen.
    window->touchedNode(3, 5);
    EXPECT_TRUE(sent().empty());

    // The gang group while the hero has no gang: no own entry, so every row is a ranked gang.
    window->touchedNode(1, 0);
    // Drops the request that choosing the ranking has just sent.
    sent();
    deliver(kRankInfoRes, annAndBo(1, 0, "Pet"));
    ASSERT_NE(window->getTable(), nullptr);
    // The hero was given no gang name, so the store holds just the two listed rows for group 1.
    // Taking the last row as the hero's own, as in group 0, would leave one cell and hide Bo.
    EXPECT_EQ(window->numberOfCellsInTableView(window->getTable()), 2u) << "the last ranked row is not hidden";
    EXPECT_EQ(window->rowTexts(window->getTable()->cellAtIndex(1))[1], "Bo");
    EXPECT_EQ(window->getOwnRow(), nullptr);
    window->tableCellTouched(window->getTable(), window->getTable()->cellAtIndex(1));
    PlayerMenu* last = nullptr;
    children = window->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i) {
        // Matches by player id and goes through all children, because Ann's menu from the earlier
        // touch may still be among them.
        if (auto* m = dynamic_cast<PlayerMenu*>(children->objectAtIndex(i)); m && m->getPlayerId() == 2) last = m;
    }
    EXPECT_NE(last, nullptr) << "its menu opens too";
}

}  // namespace
}  // namespace handlertest
