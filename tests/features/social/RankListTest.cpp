/*
 * Checks the static rank store by itself, without a window, a hero or the message dispatch.
 * Catalogue groups go in through setRankStruct and rows through takeRankInfo or setRankInfo; both
 * are then read back by group and ranking number. The stored data is shared by all tests of the
 * process, so the fixture resets it after each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/social/RankList.h"

namespace {

std::unique_ptr<RankShowInfo> row(int32_t id, const std::string& name) {
    auto r = std::make_unique<RankShowInfo>();
    r->value1 = id;
    r->name = name;
    return r;
}

class RankListTest : public ::testing::Test {
protected:
    void TearDown() override { RankList::reset(); }
};

TEST_F(RankListTest, RankingNamesSplitIntoNameAndValueTitle) {
    std::vector<std::unique_ptr<RankStructA>> ranks;
    auto heroes = std::make_unique<RankStructA>();
    heroes->name = "Heroes";
    // Only the first comma splits: "Wealth,Gold,coins" gives the name "Wealth" and the title
    // "Gold,coins". Without a comma the name serves as both.
    heroes->subRanks = {"Level,Hero level", "Power", "Wealth,Gold,coins"};
    ranks.push_back(std::move(heroes));
    // A null group is skipped and takes no index, so three pushed entries make two groups and
    // "Gangs" lands at index 1.
    ranks.push_back(nullptr);
    auto gangs = std::make_unique<RankStructA>();
    gangs->name = "Gangs";
    ranks.push_back(std::move(gangs));
    RankList::setRankStruct(ranks);

    ASSERT_EQ(RankList::groupCount(), 2u);
    const RankList::Group* group = RankList::getRankAtIndex(0);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->rankings.size(), 3u);
    struct Case {
        const char* name;
        const char* title;
    };
    const Case expect[] = {{"Level", "Hero level"}, {"Power", "Power"}, {"Wealth", "Gold,coins"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(group->rankings[i].name, expect[i].name);
        EXPECT_EQ(group->rankings[i].valueTitle, expect[i].title);
    }
    EXPECT_EQ(RankList::getRankAtIndex(1)->name, "Gangs");
    EXPECT_EQ(RankList::getRankAtIndex(2), nullptr);
    EXPECT_EQ(RankList::getRankAtIndex(-1), nullptr);
}

TEST_F(RankListTest, AnswersReplaceTheRowsWithTheOwnEntryLast) {
    RankShowInfo own;
    own.value1 = 100;
    own.name = "Hero";
    own.value3 = 51;
    struct Case {
        const char* name;
        int group;
        bool hasGang;
        size_t rows;
    };
    // Group 0 keeps the own entry although hasGang is false; only group 1 depends on it. The last
    // case writes to the same ranking as the one before and must bring it from three rows to two.
    for (const Case& c : {Case{"a player ranking", 0, false, 3}, Case{"gang ranking with a gang", 1, true, 3},
                          Case{"gang ranking without a gang", 1, false, 2}}) {
        RankList::Rows rows;
        rows.push_back(row(1, "Ann"));
        rows.push_back(row(2, "Bo"));
        RankList::takeRankInfo(c.group, 0, own, rows, c.hasGang);
        const RankList::Rows* held = RankList::getRankInfos(c.group, 0);
        ASSERT_NE(held, nullptr) << c.name;
        EXPECT_EQ(held->size(), c.rows) << c.name;
        if (c.rows == 3) {
            EXPECT_EQ(held->back()->value1, 100) << c.name;
        }
    }
    // A new answer replaces the old rows.
    RankList::Rows one;
    one.push_back(row(9, "Cy"));
    RankList::setRankInfo(0, 0, one);
    // The first case left three rows here, so a size of 1 proves replacement and not appending.
    ASSERT_EQ(RankList::getRankInfos(0, 0)->size(), 1u);
    EXPECT_EQ(RankList::getRankInfos(0, 0)->front()->name, "Cy");
    // A ranking that never had an answer gives null, not an empty list.
    EXPECT_EQ(RankList::getRankInfos(0, 1), nullptr);

    EXPECT_EQ(RankList::placeText(50), "50");
    // 50 is the last place shown as a number.
    EXPECT_EQ(RankList::placeText(51), "50+");
    EXPECT_EQ(RankList::placeText(1), "1");
}

}  // namespace
