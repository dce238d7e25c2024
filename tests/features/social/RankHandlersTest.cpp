// The rank catalogue and rows arriving through the real dispatch.
#include <string>
#include <vector>

#include "HandlerWorld.h"
#include "features/social/RankList.h"
#include "roles/Hero.h"

namespace handlertest {
namespace {

constexpr uint32_t kRankStructRes = 0x80000601u;
constexpr uint32_t kRankInfoRes = 0x80000602u;

void row(Wire& w, int32_t id, const std::string& name, int32_t place) {
    w.i32(id).str(name).i8(1).str("Wolves").i32(place).str(std::to_string(1000 - place));
}

class RankHandlersTest : public HandlerWorld {
protected:
    void TearDown() override {
        RankList::reset();
        HandlerWorld::TearDown();
    }
};

TEST_F(RankHandlersTest, TheCatalogueIsSplitAndRowsCarryTheOwnEntryLastUnlessGanglessInTheGangGroup) {
    Wire catalogue;
    catalogue.count(2).str("Players").strs({"Level,Lv", "Power"}).str("Gangs").strs({"Wealth,Funds"});
    deliver(kRankStructRes, catalogue);
    ASSERT_EQ(RankList::groupCount(), 2u);
    const RankList::Group* players = RankList::getRankAtIndex(0);
    ASSERT_NE(players, nullptr);
    ASSERT_EQ(players->rankings.size(), 2u);
    EXPECT_EQ(players->rankings[0].name, "Level");
    EXPECT_EQ(players->rankings[0].valueTitle, "Lv");
    EXPECT_EQ(players->rankings[1].valueTitle, "Power") << "a name without comma is its own value title";
    EXPECT_EQ(RankList::getRankAtIndex(2), nullptr);

    struct Case {
        const char* name;
        int group;
        std::string heroGang;
        size_t rows;  // the two listed, plus the own entry when appended
    };
    for (const Case& c : {Case{"players", 0, "", 3}, Case{"gangs with a gang", 1, "Wolves", 3},
                          Case{"gangs without a gang", 1, "", 2}}) {
        Hero::makeInstance();
        Hero::Instance()->getInfo()->setGangName(c.heroGang);
        Wire body;
        body.i16(c.group).i16(0).str("whatever");
        row(body, 7001, "Me", 51);
        body.count(2);
        row(body, 1, "Ann", 1);
        row(body, 2, "Bo", 2);
        deliver(kRankInfoRes, body);
        const RankList::Rows* rows = RankList::getRankInfos(c.group, 0);
        ASSERT_NE(rows, nullptr) << c.name;
        ASSERT_EQ(rows->size(), c.rows) << c.name;
        if (c.rows == 3) {
            EXPECT_EQ(rows->back()->name, "Me") << c.name;
        }
        Hero::clearInstance();
    }
    EXPECT_EQ(RankList::placeText(51), "50+");
}

}  // namespace
}  // namespace handlertest
